// The folder watch, on inotify.
#include "data/folderwatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace gs {

FolderWatch::~FolderWatch() {
    stop();
}

bool FolderWatch::start(const std::string& folder) {
    stop();
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return false;
    // Every way a file of the folder can come to hold other bytes, and the folder itself
    // going away (IN_IGNORED and IN_Q_OVERFLOW come whatever the mask).
    constexpr uint32_t events = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(fd_, folder.c_str(), events) < 0) {
        stop();
        return false;
    }
    seen_ = false;
    return true;
}

void FolderWatch::stop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool FolderWatch::changed() {
    if (fd_ < 0) return true;
    // Any event at all is a change; the queue is emptied so that it never fills.
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, events, sizeof events);
        if (n > 0) {
            seen_ = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) break;
        // The watch itself failed: nothing can be trusted from now on.
        stop();
        return true;
    }
    return seen_;
}

}  // namespace gs
