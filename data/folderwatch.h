// Whether anything in a folder changed since a moment: a file in it written, cut, created,
// removed, renamed or given other attributes, or the folder itself removed or renamed.
//
// A reader that keeps a folder's files in memory between uses starts the watch before it
// reads them, so that a change made while it reads is seen too, and asks before each use.
#pragma once

#include <string>

namespace gs {

class FolderWatch {
  public:
    FolderWatch() = default;
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches the folder from now on, in place of any folder watched before; false when it
    // cannot be watched (no such folder, or the system's watches used up).
    bool start(const std::string& folder);
    // Stops watching; changed() then answers true.
    void stop();
    // Whether anything changed in the folder since start(); true when nothing is watched
    // or the system lost count of the changes.
    bool changed();

  private:
    int fd_ = -1;        // the inotify instance
    int watch_ = -1;     // its watch of the folder; -1 none
    bool seen_ = false;  // a change was reported since start()
};

}  // namespace gs
