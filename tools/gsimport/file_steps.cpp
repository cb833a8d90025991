// File-system steps with their errors: plain POSIX calls, each behind the step hook.
#include "tools/gsimport/file_steps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#ifndef RENAME_EXCHANGE
// For C library headers that lack the flag; the value is the one the kernel's renameat2 takes.
#define RENAME_EXCHANGE (1 << 1)
#endif

namespace gs::importer {

namespace {

// Asks the hook about a step: 0 to run it.
int ask(const StepHook& hook, StepKind kind, const std::string& path,
        const std::string& other = {}) {
    // An empty hook lets every step run. A nonzero answer is handed back as that step's error, and
    // the system call is then not made.
    return hook ? hook(FileStep{kind, path, other}) : 0;
}

// Writes all of size bytes to fd; 0 or the errno.
int writeAll(int fd, const void* bytes, std::size_t size, std::size_t offset, bool positioned) {
    // With positioned set, bytes go to offset and the descriptor's own position is not used;
    // otherwise offset has no effect on where they land.
    const char* at = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t n =
            positioned ? ::pwrite(fd, at, size, static_cast<off_t>(offset)) : ::write(fd, at, size);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take fewer bytes than asked: if 60 of 100 are taken, the next round writes
        // the other 40, from 60 further on.
        at += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::size_t>(n);
    }
    return 0;
}

// fsync of an open file, then its close; the first error.
int flushAndClose(int fd, const std::string& path, const StepHook& hook) {
    // A refusal by the hook skips the fsync but not the close, so the descriptor is released on
    // every path.
    int error = ask(hook, StepKind::flush, path);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

std::string systemReason(int error) {
    return std::strerror(error);
}

int writeNewFile(const std::string& path, const void* bytes, std::size_t size,
                 const StepHook& hook) {
    if (const int refused = ask(hook, StepKind::write, path)) return refused;
    // O_EXCL makes the open fail when anything already has this name, a symbolic link included.
    // That failure returns before the unlink below, so an existing file is left alone.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = writeAll(fd, bytes, size, 0, false);
    if (error != 0) {
        ::close(fd);
    } else {
        error = flushAndClose(fd, path, hook);
    }
    // Past the open the file is this call's own, so a failed write, flush or close takes it away
    // again.
    if (error != 0) ::unlink(path.c_str());
    return error;
}

int rewriteInPlace(const std::string& path, std::size_t offset, const void* bytes, std::size_t size,
                   const StepHook& hook) {
    if (const int refused = ask(hook, StepKind::write, path)) return refused;
    // Neither created nor truncated: the file must exist, and bytes outside the written range keep
    // their values.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = writeAll(fd, bytes, size, offset, true);
    if (error != 0) {
        ::close(fd);
        return error;
    }
    return flushAndClose(fd, path, hook);
}

int flushPath(const std::string& path, const StepHook& hook) {
    if (const int refused = ask(hook, StepKind::flush, path)) return refused;
    // Read-only, because a folder cannot be opened for writing, and fsync accepts such a
    // descriptor.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    // Some file systems cannot flush a folder; their entries are then as safe as they get.
    if (error == EINVAL) error = 0;
    ::close(fd);
    return error;
}

int moveEntry(const std::string& from, const std::string& to, const StepHook& hook) {
    if (const int refused = ask(hook, StepKind::move, from, to)) return refused;
    // rename replaces an existing file at the target in one step, but fails when the target is a
    // folder with entries in it.
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int exchangeEntries(const std::string& a, const std::string& b, const StepHook& hook) {
    if (const int refused = ask(hook, StepKind::exchange, a, b)) return refused;
    // Called by number, so no C library wrapper is needed. Both paths must exist; they trade
    // places in one step, with no moment at which either name is missing.
    const long done =
        ::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
    return done == 0 ? 0 : errno;
}

bool exchangeUnsupported(int error) {
    // These errors mean that the kernel or file system does not offer the exchange, so a caller
    // can turn to plain moves. Others, such as ENOENT or EACCES, are failures of the exchange
    // itself.
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

int removeTree(const std::string& path, const StepHook& hook) {
    struct stat status;
    // lstat does not follow links, so a symbolic link to a folder is unlinked itself and the
    // folder behind it stays. A missing path counts as removed, which lets an interrupted removal
    // be repeated.
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(status.st_mode)) {
        // The names are collected and the folder closed before anything is removed, so entries do
        // not vanish during the reading and no descriptor stays open through the recursion.
        std::vector<std::string> names;
        DIR* folder = ::opendir(path.c_str());
        if (folder == nullptr) return errno;
        while (const dirent* entry = ::readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(folder);
        // rmdir takes only empty folders, so the contents go first. The first error ends the
        // removal and leaves the remaining entries in place.
        for (const std::string& name : names)
            if (const int error = removeTree(path + "/" + name, hook)) return error;
        if (const int refused = ask(hook, StepKind::remove, path)) return refused;
        return ::rmdir(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    }
    if (const int refused = ask(hook, StepKind::remove, path)) return refused;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

// The inode number stays with an entry when it is renamed within a file system, so it can tell
// which of two folders is at a path after a move or exchange. When lstat fails, a default EntryId
// is returned.
EntryId entryId(const std::string& path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) return {};
    return {static_cast<uint64_t>(status.st_ino)};
}

}  // namespace gs::importer
