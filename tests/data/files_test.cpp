// File-system queries: file existence, the current directory, subdirectory listing and the
// program's own directory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/files.h"
#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::TempDir;
using testing::writeBytes;

// Changes the current directory for the life of the object.
class CurrentDirectoryScope {
  public:
    // The old directory is saved in the initialiser list, before the body changes it. If the
    // change fails, this overload throws and the test fails.
    explicit CurrentDirectoryScope(const std::string& path)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    // The error_code overload is used because an exception leaving a destructor would end the
    // program. Tests declare the scope after their TempDir, so it is destroyed first and the
    // process has left the directory before TempDir's own cleanup.
    ~CurrentDirectoryScope() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }

  private:
    std::filesystem::path previous_;
};

TEST(FilesTest, FileExistsOnlyForRegularFiles) {
    TempDir dir;
    writeBytes(dir.file("SETUP.REC"), {1, 2, 3});
    std::filesystem::create_directory(dir.file("AL91"));
    EXPECT_TRUE(fileExists(dir.file("SETUP.REC")));
    // This expects a case-sensitive file system, as is usual on Linux.
    EXPECT_FALSE(fileExists(dir.file("setup.rec")));
    EXPECT_FALSE(fileExists(dir.file("MISSING.DAT")));
    EXPECT_FALSE(fileExists(dir.file("AL91")));
    EXPECT_FALSE(fileExists(""));
    CurrentDirectoryScope scope(dir.slash());
    EXPECT_TRUE(fileExists("SETUP.REC"));  // a bare name is taken from the current directory
    EXPECT_FALSE(fileExists("AL91"));
}

TEST(FilesTest, CurrentDirectoryIsAbsoluteWithATrailingSlash) {
    TempDir dir;
    {
        CurrentDirectoryScope scope(dir.slash());
        // The temporary path may contain symbolic links, so it is resolved before the comparison.
        const std::string expected = std::filesystem::canonical(dir.slash()).string() + "/";
        EXPECT_EQ(currentDirectory(), expected);
    }
    CurrentDirectoryScope root("/");
    // The root already ends in a slash and must not get a second one.
    EXPECT_EQ(currentDirectory(), "/");
}

TEST(FilesTest, SubdirectoriesArePaddedAndHiddenOnesLeftOut) {
    TempDir dir;
    // Names are padded with spaces to 12 characters. The 12-character name fits exactly, while the
    // 13-character one is left out rather than cut short, since a cut name would no longer open
    // the directory.
    for (const char* name : {"AL91", "NL1990", "EXACTLY12CHR", "THIRTEENCHARS", ".hidden", "A B"}) {
        std::filesystem::create_directory(dir.file(name));
    }
    writeBytes(dir.file("FILE.DAT"), {0});
    // A link counts as what it points to: LINKED is listed, FILELINK is not.
    std::filesystem::create_directory_symlink(dir.file("AL91"), dir.file("LINKED"));
    std::filesystem::create_symlink(dir.file("FILE.DAT"), dir.file("FILELINK"));

    std::vector<std::string> names = listSubdirectories(dir.slash());
    // Directory entries come in no fixed order, so they are sorted before comparing.
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected = {"A B         ", "AL91        ", "EXACTLY12CHR",
                                               "LINKED      ", "NL1990      "};
    EXPECT_EQ(names, expected);
    // The directory may be named with or without its trailing slash.
    EXPECT_EQ(listSubdirectories(dir.file("")).size(), expected.size());
    EXPECT_EQ(listSubdirectories(dir.slash().substr(0, dir.slash().size() - 1)).size(),
              expected.size());
}

TEST(FilesTest, UnreadableDirectoriesListNothing) {
    TempDir dir;
    writeBytes(dir.file("FILE.DAT"), {0});
    EXPECT_TRUE(listSubdirectories(dir.file("MISSING")).empty());
    EXPECT_TRUE(listSubdirectories(dir.file("FILE.DAT")).empty());
    // An existing directory without subdirectories gives the same empty list as a missing one, so
    // callers cannot tell the two apart by the result.
    EXPECT_TRUE(listSubdirectories(dir.slash()).empty());
}

TEST(FilesTest, ExecutableDirectoryHoldsTheRunningProgram) {
    const std::string directory = executableDirectory();
    // Calling front() or back() on an empty string is undefined, so the test must stop here if
    // nothing was found.
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.front(), '/');
    EXPECT_EQ(directory.back(), '/');
    // This ties the test to its binary's name: the executable must be called data_tests.
    EXPECT_TRUE(fileExists(directory + "data_tests"));
}

}  // namespace
}  // namespace gs
