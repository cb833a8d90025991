// Test helpers for saves that meet another: a write lock on bytes of a file held by the test
// as another editor's save holds it, and the save journals left in a folder.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gs::testing {

// A write lock on `size` bytes at `offset` of a file, taken at once and held until the end.
class HeldLock {
  public:
    HeldLock(const std::string& path, int64_t offset, int64_t size)
        : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = static_cast<off_t>(offset);
        lock.l_len = static_cast<off_t>(size);
        held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &lock) == 0;
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return held_; }
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        held_ = false;
    }

  private:
    int fd_ = -1;
    bool held_ = false;
};

// The names of the save journals, whole or partial, in a folder.
inline std::vector<std::string> saveJournals(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".gsedit-save")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace gs::testing
