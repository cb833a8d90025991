// The folder watch: every way a file of the folder can change is seen, and a quiet folder
// stays quiet.
#include "data/folderwatch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::TempDir;

struct FolderEvent {
    const char* what;
    // What happens in the watched folder d (SEASONS.DAT in it, watched as a file too) or
    // in another folder elsewhere.
    std::function<void(const TempDir& d, const TempDir& elsewhere)> happen;
    bool seen;
    // Before the watch starts: SEASONS.DAT made another name of a file elsewhere.
    std::function<void(const TempDir& d, const TempDir& elsewhere)> before = nullptr;
};

// SEASONS.DAT written in place through a path.
void writeInPlace(const std::string& path) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.put('x');
}

TEST(FolderWatch, SeesEveryChangeOfTheFolderAndNothingElse) {
    using D = const TempDir&;
    const FolderEvent events[] = {
        {"nothing", [](D, D) {}, false},
        {"a file only read", [](D d, D) { testing::readBytes(d.file("SEASONS.DAT")); }, false},
        {"a file in another folder written",
         [](D, D elsewhere) { testing::writeBytes(elsewhere.file("OTHER.DAT"), {1}); }, false},
        {"a file written in place", [](D d, D) { writeInPlace(d.file("SEASONS.DAT")); }, true},
        {"a file cut short", [](D d, D) { std::filesystem::resize_file(d.file("SEASONS.DAT"), 1); },
         true},
        {"a file made", [](D d, D) { testing::writeBytes(d.file("NEW.DAT"), {1}); }, true},
        {"a file removed", [](D d, D) { std::filesystem::remove(d.file("SEASONS.DAT")); }, true},
        {"a file renamed over another",
         [](D d, D) {
             testing::writeBytes(d.file("SEASONS.NEW"), {7});
             std::filesystem::rename(d.file("SEASONS.NEW"), d.file("SEASONS.DAT"));
         },
         true},
        {"a file's permissions changed",
         [](D d, D) { ::chmod(d.file("SEASONS.DAT").c_str(), 0600); }, true},
        {"the folder removed", [](D d, D) { std::filesystem::remove_all(d.slash()); }, true},
        {"a file written through a hard link in another folder",
         [](D, D elsewhere) { writeInPlace(elsewhere.file("LINKED.DAT")); }, true,
         [](D d, D elsewhere) {
             std::filesystem::create_hard_link(d.file("SEASONS.DAT"), elsewhere.file("LINKED.DAT"));
         }},
        {"the file a symbolic link in the folder names, written",
         [](D, D elsewhere) { writeInPlace(elsewhere.file("TARGET.DAT")); }, true,
         [](D d, D elsewhere) {
             testing::writeBytes(elsewhere.file("TARGET.DAT"), {1, 2, 3, 4});
             std::filesystem::remove(d.file("SEASONS.DAT"));
             std::filesystem::create_symlink(elsewhere.file("TARGET.DAT"), d.file("SEASONS.DAT"));
         }},
    };
    for (const FolderEvent& e : events) {
        SCOPED_TRACE(e.what);
        const TempDir dir, elsewhere;
        testing::writeBytes(dir.file("SEASONS.DAT"), {1, 2, 3, 4});
        if (e.before) e.before(dir, elsewhere);
        FolderWatch watch;
        ASSERT_TRUE(watch.start(dir.slash(), {dir.file("SEASONS.DAT")}));
        EXPECT_FALSE(watch.changed());
        e.happen(dir, elsewhere);
        EXPECT_EQ(watch.changed(), e.seen);
        // A change stays seen until the watch starts again.
        EXPECT_EQ(watch.changed(), e.seen);
    }
}

TEST(FolderWatch, AFolderThatCannotBeWatchedIsAlwaysChanged) {
    const TempDir dir;
    FolderWatch watch;
    EXPECT_FALSE(watch.start(dir.file("none")));
    EXPECT_TRUE(watch.changed());
    testing::writeBytes(dir.file("FILE.DAT"), {1});
    EXPECT_FALSE(watch.start(dir.file("FILE.DAT")));  // a file, not a folder
    EXPECT_TRUE(watch.changed());
    ASSERT_TRUE(watch.start(dir.slash()));
    EXPECT_FALSE(watch.changed());
    watch.stop();
    EXPECT_TRUE(watch.changed());
}

}  // namespace
}  // namespace gs
