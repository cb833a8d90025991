// Whether anything in a folder changed since a moment: a file in it written, cut, created,
// removed, renamed or given other attributes, or the folder itself removed or renamed.
//
// A reader that keeps a folder's files in memory between uses starts the watch before it
// reads them, so that a change made while it reads is seen too, and asks before each use.
// The files it reads are watched themselves as well: a write through another name of one
// (a hard link elsewhere, or the file a symbolic link in the folder names) is seen too.
#pragma once

#include <string>
#include <vector>

namespace gs {

class FolderWatch {
  public:
    FolderWatch() = default;
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches the folder and the files named (paths) from now on, in place of anything
    // watched before; false when the folder cannot be watched (no such folder, or the
    // system's watches used up). A file that does not exist yet is seen coming by the
    // folder's watch.
    bool start(const std::string& folder, const std::vector<std::string>& files = {});
    // Stops watching; changed() then answers true.
    void stop();
    // Whether anything changed since start(); true when nothing is watched or the system
    // lost count of the changes.
    bool changed();

  private:
    int fd_ = -1;               // the inotify instance
    std::vector<int> watches_;  // its watches: the folder's first; empty none
    bool seen_ = false;         // a change was reported since start()
};

}  // namespace gs
