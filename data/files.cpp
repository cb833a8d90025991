// File-system queries over POSIX: stat, getcwd, readdir and /proc/self/exe.
#include "data/files.h"

#include <climits>
#include <memory>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gs {

namespace {

// Adds a trailing "/" unless the path already ends in one.
std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// True when path names a directory (following symbolic links).
bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// True when a directory name fits the 12-character data-set name field unchanged.
bool fitsNameField(const std::string& name) {
    return !name.empty() && name.size() <= directoryNameWidth && name.back() != ' ';
}

}  // namespace

bool fileExists(const std::string& name) {
    struct stat info {};
    return !name.empty() && ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string currentDirectory() {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr) return "";
    return withSlash(buffer);
}

std::vector<std::string> listSubdirectories(const std::string& directory) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
    if (!dir) return names;
    const std::string base = withSlash(directory);
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || !fitsNameField(name)) continue;
        const bool directoryEntry =
            entry->d_type == DT_DIR ||
            ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) && isDirectory(base + name));
        if (!directoryEntry) continue;
        name.resize(directoryNameWidth, ' ');
        names.push_back(std::move(name));
    }
    return names;
}

std::string executableDirectory() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return "";
    std::string path(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return path.substr(0, slash + 1);
}

}  // namespace gs
