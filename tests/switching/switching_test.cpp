// Program switching in a real terminal: stand-in programs chained and switched in one
// pseudo-terminal, the hand-over block and the screen seen by each, the "Please Wait ..."
// screen, and the notice for a program that cannot be started.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "data/recordfile.h"
#include "data/records.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

using namespace std::chrono_literals;

// A program directory with a SETUP.REC, removed at the end.
class ProgramDir {
  public:
    ProgramDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gsswitch-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        SetupRecord setup;
        setup.dataSetName = "DEMO";
        setup.colourScheme = 1;
        setup.printerType = 2;
        setup.printerPort = 1;
        createRecordFile(path_ + "/SETUP.REC", std::vector<SetupRecord>{setup});
    }
    ~ProgramDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// A session running the stand-in program of the given name.
PtyOptions probe(const std::string& program, const ProgramDir& dir) {
    PtyOptions o;
    o.program = std::string(PROBE_DIR) + program;
    o.directory = dir.path();
    return o;
}

// Waits for a row to begin with the text.
bool waitForStatus(PtySession& s, const std::string& status, Millis timeout = defaultWait) {
    return s.waitUntil([&] { return s.rowText(3).rfind(status, 0) == 0; }, timeout);
}

TEST(Switching, BlockSurvivesTwoChainsAndTheScreenGoesAlong) {
    ProgramDir dir;
    PtySession s(probe("gsdisp", dir));
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(waitForStatus(s, "gsdisp flag=0 hops=0 trail= block=fresh startup=yes"))
        << describeScreen(s);
    ASSERT_TRUE(s.waitForText("left by gsdisp"));

    s.type("a");
    ASSERT_TRUE(waitForStatus(s, "gsform1 flag=0 hops=1 trail=gsdisp block=intact startup=no"))
        << describeScreen(s);
    // The browser's screen is still there under the form's marks, colours included.
    EXPECT_NE(s.rowText(6).find("left by gsdisp"), std::string::npos) << describeScreen(s);
    EXPECT_NE(s.rowText(7).find("left by gsform1"), std::string::npos);
    EXPECT_EQ(s.colours(6, 2).foreground, 14);
    EXPECT_EQ(s.colours(6, 2).background, 4);
    EXPECT_TRUE(s.alternateScreen());

    s.type("b");
    ASSERT_TRUE(
        waitForStatus(s, "gsdisp flag=1 hops=2 trail=gsdisp,gsform1 block=intact startup=no"))
        << describeScreen(s);
    EXPECT_NE(s.rowText(6).find("left by gsdisp"), std::string::npos);
    EXPECT_NE(s.rowText(7).find("left by gsform1"), std::string::npos);
    EXPECT_NE(s.rowText(8).find("left by gsdisp"), std::string::npos);

    // Nothing of the hand-over was written into the program directory.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"SETUP.REC"});

    s.type("q");
    const auto status = s.waitExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
    EXPECT_FALSE(s.alternateScreen());
}

TEST(Switching, SwitchShowsPleaseWaitAndStartsFromNothing) {
    ProgramDir dir;
    PtySession s(probe("gsdisp", dir));
    ASSERT_TRUE(waitForStatus(s, "gsdisp flag=0 hops=0"));
    s.type("a");
    ASSERT_TRUE(waitForStatus(s, "gsform1 flag=0 hops=1"));
    s.type("b");
    ASSERT_TRUE(waitForStatus(s, "gsdisp flag=1 hops=2"));

    // The browser switches to itself: a new start with an empty block and the start-up.
    s.type("w");
    ASSERT_TRUE(waitForStatus(s, "gsdisp flag=0 hops=0 trail= block=fresh startup=yes"))
        << describeScreen(s);
    // The "Please Wait ..." screen stays until the next program draws over it.
    EXPECT_EQ(s.cellText(12, 33) + s.cellText(12, 47), "P.") << describeScreen(s);
    EXPECT_NE(s.rowText(12).find("Please Wait ..."), std::string::npos);
    EXPECT_EQ(s.colours(12, 33).foreground, 15);  // titleColour of scheme 1
    EXPECT_EQ(s.colours(12, 33).background, 1);   // on backColour
    EXPECT_EQ(s.cellText(1, 1), "\u250c");        // the whole screen framed
    EXPECT_EQ(s.colours(1, 1).foreground, 14);
    EXPECT_EQ(s.rowText(7).find("left by gsform1"), std::string::npos);

    // A switch to the menu, which starts fresh too.
    s.type("m");
    ASSERT_TRUE(waitForStatus(s, "gsmenu flag=0 hops=0 trail= block=fresh startup=yes"))
        << describeScreen(s);
}

TEST(Switching, AProgramThatCannotStartIsReportedAndTheMenuStarts) {
    ProgramDir dir;
    PtySession s(probe("gsdisp", dir));
    ASSERT_TRUE(waitForStatus(s, "gsdisp flag=0"));
    s.type("x");
    ASSERT_TRUE(s.waitForText("Program File gsnothere Missing")) << describeScreen(s);
    EXPECT_TRUE(s.waitForText("Please consult your Manual"));
    // After the notice's five seconds: "Please Wait ..." and the menu.
    ASSERT_TRUE(waitForStatus(s, "gsmenu flag=0 hops=0 trail= block=fresh startup=yes", 10s))
        << describeScreen(s);
    EXPECT_TRUE(s.running());
}

TEST(Switching, TwoUsersInOneDirectoryNeverShareABlock) {
    ProgramDir dir;
    PtySession first(probe("gsdisp", dir));
    PtySession second(probe("gsdisp", dir));
    ASSERT_TRUE(waitForStatus(first, "gsdisp flag=0 hops=0"));
    ASSERT_TRUE(waitForStatus(second, "gsdisp flag=0 hops=0"));
    first.type("a");
    ASSERT_TRUE(waitForStatus(first, "gsform1 flag=0 hops=1 trail=gsdisp block=intact"));
    // The second user starts a form of his own: it sees only his block.
    second.type("a");
    ASSERT_TRUE(waitForStatus(second, "gsform1 flag=0 hops=1 trail=gsdisp block=intact"));
    first.type("b");
    ASSERT_TRUE(waitForStatus(first, "gsdisp flag=1 hops=2 trail=gsdisp,gsform1 block=intact"));
    // A third start from the shell in the same directory finds nothing.
    PtySession third(probe("gsform1", dir));
    ASSERT_TRUE(waitForStatus(third, "gsform1 flag=0 hops=0 trail= block=fresh"));
    EXPECT_NE(second.rowText(3).find("hops=1"), std::string::npos);
}

}  // namespace
}  // namespace gs::test
