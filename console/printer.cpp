// Printer ports over files, devices and FIFOs, all non-blocking so that a printer that is
// not there can never hang a program.
#include "console/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace gs {

namespace {

// Milliseconds to wait for a full port to drain before the second try of a character.
constexpr int drainWaitMs = 110;

// A reader that went away must give EPIPE, not kill the program.
void ignoreBrokenPipes() {
    static const bool done = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

// True when port is 1 or 2.
bool validPort(int port) {
    return port >= 1 && port <= PrinterPorts::portCount;
}

// Errors that say what to mend where the port's file lies; the others (ENXIO: no reader,
// EAGAIN: full, EPIPE: the reader went, ENOENT: a link to nothing) are a printer not there.
bool mendable(int error) {
    switch (error) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EIO:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Ports in a directory.
PrinterPorts::PrinterPorts(std::string directory) : directory_(std::move(directory)) {
    if (directory_.empty()) directory_ = ".";
}

// Close the descriptors.
PrinterPorts::~PrinterPorts() {
    close();
}

// "<directory>/LPTn.PRN".
std::string PrinterPorts::path(int port) const {
    return directory_ + "/LPT" + std::to_string(port) + ".PRN";
}

// Close both ports.
void PrinterPorts::close() {
    for (int& fd : fd_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Forget a port after an error.
void PrinterPorts::drop(int port) {
    int& fd = fd_[port - 1];
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::string faultText(int error) {
    return error != 0 ? std::string(std::strerror(error)) : std::string{};
}

void PrinterPorts::noteFailure(int port, int error) {
    fault_[port - 1] = mendable(error) ? error : 0;
}

int PrinterPorts::fault(int port) const {
    return validPort(port) ? fault_[port - 1] : 0;
}

// Descriptor of a port; reopened when the file behind the path changed since it was opened.
int PrinterPorts::open(int port) {
    ignoreBrokenPipes();
    int& fd = fd_[port - 1];
    const std::string file = path(port);
    if (fd >= 0) {
        struct stat byPath {};
        struct stat byFd {};
        if (::stat(file.c_str(), &byPath) == 0 && ::fstat(fd, &byFd) == 0 &&
            byPath.st_dev == byFd.st_dev && byPath.st_ino == byFd.st_ino)
            return fd;
        drop(port);
    }
    // A missing port file is created, but never through a symbolic link: a link is
    // followed only to a file, device or FIFO that exists, so a dangling link cannot make
    // the program create a file wherever it points.
    constexpr int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    fd = ::open(file.c_str(), flags | O_CREAT | O_NOFOLLOW, 0666);
    if (fd < 0 && errno == ELOOP) fd = ::open(file.c_str(), flags);
    if (fd < 0) noteFailure(port, errno);
    return fd;
}

// Space and backspace, each tried once.
bool PrinterPorts::ready(int port) {
    if (!validPort(port)) return false;
    fault_[port - 1] = 0;
    int fd = open(port);
    if (fd < 0) return false;
    for (char c : {' ', '\b'}) {
        ssize_t n = ::write(fd, &c, 1);
        if (n != 1) {
            const int error = n < 0 ? errno : 0;
            noteFailure(port, error);
            if (n < 0 && error != EAGAIN && error != EWOULDBLOCK) drop(port);
            return false;
        }
    }
    return true;
}

// Send the text, counting exactly what the port took.
int PrinterPorts::send(int port, std::string_view text) {
    if (!validPort(port)) return 0;
    fault_[port - 1] = 0;
    int fd = open(port);
    if (fd < 0) return 0;
    std::size_t sent = 0;
    bool retried = false;
    while (sent < text.size()) {
        ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            retried = false;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        const bool full = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        if (!full && n < 0) {
            noteFailure(port, errno);
            drop(port);
            break;
        }
        if (retried) break;
        retried = true;
        if (full) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, drainWaitMs);
        }
    }
    return sent == text.size() ? -1 : static_cast<int>(sent);
}

}  // namespace gs
