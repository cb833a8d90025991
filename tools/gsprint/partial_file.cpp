// The partial file: created with O_EXCL and O_NOFOLLOW, so that the name is new and no
// link is followed; its name is kept where a signal handler can remove it.
#include "tools/gsprint/partial_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>

namespace gs::print {

namespace {

constexpr int endingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// The partial file a signal ending the program removes; empty when none.
char pendingName[4096];

extern "C" void removePending(int signal) {
    if (pendingName[0] != '\0') ::unlink(pendingName);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Blocks the ending signals while the pending name changes together with the file.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (int s : endingSignals)
            sigaddset(&set, s);
        sigprocmask(SIG_BLOCK, &set, &before_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t before_;
};

void setPending(const std::string& name) {
    if (name.size() >= sizeof pendingName) return;
    std::memcpy(pendingName, name.c_str(), name.size() + 1);
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int s : endingSignals) {
        struct sigaction old {};
        sigaction(s, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;  // as under nohup: stays ignored
        struct sigaction action {};
        action.sa_handler = removePending;
        sigemptyset(&action.sa_mask);
        sigaction(s, &action, nullptr);
    }
}

std::string reason(int error) {
    return std::strerror(error != 0 ? error : EIO);
}

}  // namespace

PartialFile::~PartialFile() {
    discard();
}

bool PartialFile::create(const std::string& path, std::string& problem) {
    discard();
    path_ = path;
    const std::string base = path + ".partial-" + std::to_string(::getpid());
    std::random_device random;
    SignalsHeld held;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name = base;
        if (attempt > 0) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, "-%08x", static_cast<unsigned>(random()));
            name += suffix;
        }
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            partial_ = name;
        } else if (errno != EEXIST) {
            problem = "cannot write " + path + ": " + reason(errno);
            return false;
        }
    }
    if (fd < 0) {
        problem =
            "cannot write " + path + ": every name for its partial file is taken (" + base + "...)";
        return false;
    }
    setPending(partial_);
    out_ = ::fdopen(fd, "wb");
    if (!out_) {
        problem = "cannot write " + path + ": " + reason(errno);
        ::close(fd);
        discard();
        return false;
    }
    return true;
}

bool PartialFile::commit(std::string& problem) {
    if (!out_) {
        problem = "cannot write " + path_ + ": it was not created";
        return false;
    }
    int error = 0;
    if (std::fflush(out_) != 0 || std::ferror(out_))
        error = errno;
    else if (::fsync(::fileno(out_)) != 0)
        error = errno;
    if (std::fclose(out_) != 0 && error == 0) error = errno != 0 ? errno : EIO;
    out_ = nullptr;
    if (error == 0) {
        SignalsHeld held;
        if (std::rename(partial_.c_str(), path_.c_str()) == 0) {
            partial_.clear();
            pendingName[0] = '\0';
        } else {
            error = errno;
        }
    }
    if (error != 0) {
        problem = "cannot write " + path_ + ": " + reason(error);
        discard();
        return false;
    }
    // The new name on disk too; a folder that cannot be flushed keeps the file all the same.
    std::string folder = std::filesystem::path(path_).parent_path().string();
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void PartialFile::discard() {
    if (out_) std::fclose(out_);
    out_ = nullptr;
    if (partial_.empty()) return;
    SignalsHeld held;
    ::unlink(partial_.c_str());
    partial_.clear();
    pendingName[0] = '\0';
}

}  // namespace gs::print
