// Fixed-length record files over POSIX descriptors, read and written with pread/pwrite.
#include "data/recordfile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gs {

namespace {

// Open flags of a mode.
int openFlags(RecordFile::Mode mode) {
    switch (mode) {
        case RecordFile::Mode::readOnly:
            return O_RDONLY | O_CLOEXEC;
        case RecordFile::Mode::readWrite:
            return O_RDWR | O_CLOEXEC;
        case RecordFile::Mode::create:
            return O_RDWR | O_CREAT | O_CLOEXEC;
    }
    // Reached only by a value outside the enumeration, which gets the mode that can neither write
    // nor create.
    return O_RDONLY | O_CLOEXEC;
}

// Reads exactly size bytes at offset; false on a short read or an error.
bool readExactly(int fd, uint8_t* bytes, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        // pread may deliver fewer bytes than asked for, so each pass resumes after those already
        // received.
        const ssize_t got = ::pread(fd, bytes + done, size - done, offset + done);
        if (got < 0 && errno == EINTR) continue;
        // A result of 0 is the end of the file; without this exit the loop would never finish on a
        // file that is too short.
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// Writes exactly size bytes at offset; false on a short write or an error.
bool writeExactly(int fd, const uint8_t* bytes, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::pwrite(fd, bytes + done, size - done, offset + done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Byte offset of record n (from 1).
off_t recordOffset(int n, int length) {
    // Both factors are widened before multiplying, so a large file's offset does not overflow int.
    // Record 3 of length 100 starts at byte 200.
    return static_cast<off_t>(n - 1) * static_cast<off_t>(length);
}

}  // namespace

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_),
      path_(std::move(other.path_)),
      openedSize_(other.openedSize_),
      length_(other.length_),
      writable_(other.writable_) {
    // The source gives up the descriptor, otherwise its destructor would close the file under the
    // new owner.
    other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    // Without this test a self-move would close the very descriptor it is meant to keep.
    if (this != &other) {
        close();
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        openedSize_ = other.openedSize_;
        length_ = other.length_;
        writable_ = other.writable_;
        other.fd_ = -1;
    }
    return *this;
}

bool RecordFile::open(const std::string& path, int recordLength, Mode mode) {
    // The previous file is let go first, so a failed open leaves the object closed rather than on
    // its old file.
    close();
    if (recordLength <= 0 || path.empty()) return false;
    // Opened without blocking, so that a FIFO or device in place of the file is refused at
    // once instead of waiting for a writer; a regular file then goes back to plain access.
    int fd;
    do {
        fd = ::open(path.c_str(), openFlags(mode) | O_NONBLOCK, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat info {};
    // The check is made on the descriptor, not the path, so it applies to the file actually opened
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    path_ = path;
    // This is the baseline that readWholeInto later compares the file's length with.
    openedSize_ = info.st_size;
    length_ = recordLength;
    writable_ = mode != Mode::readOnly;
    return true;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
    length_ = 0;
    writable_ = false;
}

int RecordFile::count() const {
    // A closed file has a length_ of 0, so this test also prevents a division by zero below.
    if (fd_ < 0) return 0;
    // The size is asked of the system on each call, so the count follows a file that grows or
    // shrinks while open. 1050 bytes at length 100 make 10 records.
    const long long records = size() / length_;
    return records > INT_MAX ? INT_MAX : static_cast<int>(records);
}

long long RecordFile::size() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0 || info.st_size <= 0) return 0;
    return static_cast<long long>(info.st_size);
}

bool RecordFile::readBytes(int n, uint8_t* bytes) const {
    if (fd_ < 0) return false;
    const auto size = static_cast<std::size_t>(length_);
    if (n >= 1 && readExactly(fd_, bytes, size, recordOffset(n, length_))) return true;
    // A short read may already have filled part of the buffer, as with a partial record at the end
    // of the file, so all of it is cleared.
    std::memset(bytes, 0, size);
    return false;
}

bool RecordFile::writeBytes(int n, const uint8_t* bytes) {
    // The comparison with count() is what keeps the file from growing, since pwrite past the end
    // would extend it.
    if (fd_ < 0 || !writable_ || n < 1 || n > count()) return false;
    return writeExactly(fd_, bytes, static_cast<std::size_t>(length_), recordOffset(n, length_));
}

RecordFile::WholeRead RecordFile::readWholeInto(uint8_t* (*sized)(void*, std::size_t),
                                                void* context) const {
    struct stat before {};
    if (fd_ < 0 || ::fstat(fd_, &before) != 0) return WholeRead::failed;
    if (before.st_size != openedSize_) return WholeRead::changed;
    // Bytes after the last whole record are left out of the read.
    const off_t records = before.st_size > 0 ? before.st_size / length_ : 0;
    const auto size = static_cast<std::size_t>(records) * static_cast<std::size_t>(length_);
    // The buffer is requested even for size 0, but then nothing is read into it, as its start may
    // be null.
    uint8_t* bytes = sized(context, size);
    if (size > 0 && !readExactly(fd_, bytes, size, 0)) {
        // Shorter than when the read began: the file was cut meanwhile.
        struct stat now {};
        const bool cut = ::fstat(fd_, &now) == 0 && now.st_size < before.st_size;
        return cut ? WholeRead::changed : WholeRead::failed;
    }
    struct stat after {};
    struct stat named {};
    // The path is looked up again and must lead to the same device and inode, which exposes a file
    // renamed over this one; a link count of 0 means it was deleted.
    const bool same = ::fstat(fd_, &after) == 0 && after.st_size == before.st_size &&
                      after.st_nlink > 0 && ::stat(path_.c_str(), &named) == 0 &&
                      named.st_dev == after.st_dev && named.st_ino == after.st_ino;
    return same ? WholeRead::read : WholeRead::changed;
}

bool RecordFile::lockRecord(int n) {
    if (fd_ < 0 || !writable_ || n < 1) return false;
    // The zeroed structure matters: open-file-description locks require l_pid to be 0.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = recordOffset(n, length_);
    lock.l_len = length_;
#ifdef F_OFD_SETLKW
    // This kind of lock belongs to the open file instead of the process, so two openings within
    // one process exclude each other too.
    const int command = F_OFD_SETLKW;
#else
    const int command = F_SETLKW;
#endif
    int result;
    do {
        result = ::fcntl(fd_, command, &lock);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool createRecordFile(const std::string& path, int recordLength,
                      const std::vector<uint8_t>& bytes) {
    // Bytes that do not divide into whole records are rejected before anything on disk is touched.
    if (recordLength <= 0 || bytes.size() % static_cast<std::size_t>(recordLength) != 0) {
        return false;
    }
    // The temporary name is in the same directory, so the rename stays within one file system and
    // replaces the target in a single step.
    const std::string temporary = path + ".new";
    int fd;
    do {
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    const bool written = bytes.empty() || writeExactly(fd, bytes.data(), bytes.size(), 0);
    // The close runs even after a failed write, and its result counts because some write errors
    // are reported only then.
    const bool closed = ::close(fd) == 0;
    if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    // On failure only the temporary file is removed; whatever was at path is still there.
    std::remove(temporary.c_str());
    return false;
}

}  // namespace gs
