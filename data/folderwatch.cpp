// The folder watch, on inotify.
#include "data/folderwatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace gs {

FolderWatch::~FolderWatch() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderWatch::start(const std::string& folder, const std::vector<std::string>& files) {
    // One inotify instance for the life of the watch, its watches moved from folder to
    // folder: closing an instance waits for the kernel to let go of it, milliseconds.
    if (fd_ < 0) fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return false;
    stop();
    seen_ = false;
    // Every way a file of the folder can come to hold other bytes, and the folder itself
    // going away (IN_IGNORED and IN_Q_OVERFLOW come whatever the mask).
    constexpr uint32_t inFolder = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                  IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    const int folderWatch = ::inotify_add_watch(fd_, folder.c_str(), inFolder);
    if (folderWatch < 0) return false;
    watches_.push_back(folderWatch);
    // A file's own watch sees its bytes or attributes change by whatever name.
    for (const std::string& file : files) {
        const int w = ::inotify_add_watch(fd_, file.c_str(), IN_MODIFY | IN_ATTRIB);
        if (w >= 0) watches_.push_back(w);
    }
    return true;
}

void FolderWatch::stop() {
    if (fd_ >= 0) {
        for (int w : watches_)
            ::inotify_rm_watch(fd_, w);
    }
    watches_.clear();
    // The events of the watches let go of (their IN_IGNORED among them) are read and
    // dropped.
    changed();
}

bool FolderWatch::changed() {
    if (fd_ < 0) return true;
    // Any event of a watch is a change; the queue is emptied so that it never fills.
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, events, sizeof events);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) break;
        if (n <= 0) {
            // The instance itself failed: nothing can be trusted from now on.
            ::close(fd_);
            fd_ = -1;
            watches_.clear();
            return true;
        }
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            inotify_event event;
            std::memcpy(&event, events + at, sizeof event);
            const bool ours =
                std::find(watches_.begin(), watches_.end(), event.wd) != watches_.end();
            if (ours || (event.mask & IN_Q_OVERFLOW) != 0) seen_ = true;
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    return watches_.empty() || seen_;
}

}  // namespace gs
