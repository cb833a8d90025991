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
    std::function<void(const TempDir&)> happen;
    bool seen;
};

TEST(FolderWatch, SeesEveryChangeOfTheFolderAndNothingElse) {
    const FolderEvent events[] = {
        {"nothing", [](const TempDir&) {}, false},
        {"a file only read", [](const TempDir& d) { testing::readBytes(d.file("SEASONS.DAT")); },
         false},
        {"a file in another folder written",
         [](const TempDir&) {
             const TempDir other;
             testing::writeBytes(other.file("OTHER.DAT"), {1});
         },
         false},
        {"a file written in place",
         [](const TempDir& d) {
             std::fstream f(d.file("SEASONS.DAT"), std::ios::in | std::ios::out | std::ios::binary);
             f.put('x');
         },
         true},
        {"a file cut short",
         [](const TempDir& d) { std::filesystem::resize_file(d.file("SEASONS.DAT"), 1); }, true},
        {"a file made", [](const TempDir& d) { testing::writeBytes(d.file("NEW.DAT"), {1}); },
         true},
        {"a file removed", [](const TempDir& d) { std::filesystem::remove(d.file("SEASONS.DAT")); },
         true},
        {"a file renamed over another",
         [](const TempDir& d) {
             testing::writeBytes(d.file("SEASONS.NEW"), {7});
             std::filesystem::rename(d.file("SEASONS.NEW"), d.file("SEASONS.DAT"));
         },
         true},
        {"a file's permissions changed",
         [](const TempDir& d) { ::chmod(d.file("SEASONS.DAT").c_str(), 0600); }, true},
        {"the folder removed", [](const TempDir& d) { std::filesystem::remove_all(d.slash()); },
         true},
    };
    for (const FolderEvent& e : events) {
        SCOPED_TRACE(e.what);
        const TempDir dir;
        testing::writeBytes(dir.file("SEASONS.DAT"), {1, 2, 3, 4});
        FolderWatch watch;
        ASSERT_TRUE(watch.start(dir.slash()));
        EXPECT_FALSE(watch.changed());
        e.happen(dir);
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
