// A new file written beside the name it is for and put in its place whole. It is created
// under a name of its own that nothing may hold yet (an existing file or a link planted
// there is never written through: another name is taken), with the permissions the umask
// leaves of 0666; it is flushed to disk and renamed over its name only when finished.
// When anything fails, and when the program is ended by a signal meanwhile, the partial
// file is removed and whatever held the name before is left as it was.
#pragma once

#include <cstdio>
#include <string>

namespace gs::print {

class PartialFile {
  public:
    PartialFile() = default;
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // Creates the partial file for `path`; false with the reason when it cannot.
    bool create(const std::string& path, std::string& problem);

    // Where to write it; null before create and after commit.
    std::FILE* stream() const { return out_; }

    // Flushes the file to disk and renames it to its name; false with the reason, the
    // partial file removed, when it cannot.
    bool commit(std::string& problem);

    // Removes the partial file.
    void discard();

  private:
    std::string path_;
    std::string partial_;  // "PATH.partial-PID", or that with a random suffix when taken
    std::FILE* out_ = nullptr;
};

}  // namespace gs::print
