// The folder watch, on inotify.
#include "data/folderwatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gs {

FolderWatch::~FolderWatch() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderWatch::start(const std::string& folder) {
    // One inotify instance for the life of the watch, its watch moved from folder to
    // folder: closing an instance waits for the kernel to let go of it, milliseconds.
    if (fd_ < 0) fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return false;
    stop();
    // Every way a file of the folder can come to hold other bytes, and the folder itself
    // going away (IN_IGNORED and IN_Q_OVERFLOW come whatever the mask).
    constexpr uint32_t events = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    watch_ = ::inotify_add_watch(fd_, folder.c_str(), events);
    seen_ = false;
    return watch_ >= 0;
}

void FolderWatch::stop() {
    if (fd_ >= 0 && watch_ >= 0) ::inotify_rm_watch(fd_, watch_);
    watch_ = -1;
    // The events of the watch let go of (its IN_IGNORED among them) are read and dropped.
    changed();
}

bool FolderWatch::changed() {
    if (fd_ < 0) return true;
    // Any event of the watch is a change; the queue is emptied so that it never fills.
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, events, sizeof events);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) break;
        if (n <= 0) {
            // The instance itself failed: nothing can be trusted from now on.
            ::close(fd_);
            fd_ = -1;
            watch_ = -1;
            return true;
        }
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            inotify_event event;
            std::memcpy(&event, events + at, sizeof event);
            if (event.wd == watch_ || (event.mask & IN_Q_OVERFLOW) != 0) seen_ = true;
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    return watch_ < 0 || seen_;
}

}  // namespace gs
