// A disk that answers late, for end-to-end tests: preloaded into a program, it holds the
// first opening of one file until the test lets it go.
//
//   LD_PRELOAD=<this library> GS_HOLD_NAME=SORTIDX.DAT GS_HOLD_FIFO=<a FIFO>
//
// The first open of a path whose last component is GS_HOLD_NAME first opens the FIFO for
// reading, which blocks until the test opens it for writing; later opens go straight on.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool released = false;

// Whether the path names the held file.
bool isHeld(const char* path) {
    const char* name = std::getenv("GS_HOLD_NAME");
    if (released || path == nullptr || name == nullptr || std::getenv("GS_HOLD_FIFO") == nullptr) {
        return false;
    }
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash != nullptr ? slash + 1 : path, name) == 0;
}

// Waits, without using the processor, until the test opens the FIFO.
void holdFor(const char* path) {
    if (!isHeld(path)) return;
    released = true;
    using OpenFunction = int (*)(const char*, int, ...);
    const auto real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open"));
    const int fd = real(std::getenv("GS_HOLD_FIFO"), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
}

// The mode argument of an open that creates.
mode_t modeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE
               ? static_cast<mode_t>(va_arg(arguments, int))
               : 0;
}

// The next definition of an open function.
template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    holdFor(path);
    return next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    holdFor(path);
    return next<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    holdFor(path);
    return next<int (*)(int, const char*, int, ...)>("openat")(directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    holdFor(path);
    return next<int (*)(int, const char*, int, ...)>("openat64")(directory, path, flags, mode);
}

}  // extern "C"
