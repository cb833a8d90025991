// The Comparison program headless over the demo league: the files it cannot do without.
// Each missing file shows its notice and starts the menu instead of failing later.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gscomp/selection.h"
#include "tests/hub/headless_user.h"

namespace gs::compare {
namespace {

namespace fs = std::filesystem;
using gs::testing::ScriptedConsole;
using gs::testing::TempDir;

// The demo league's program directory made the current directory, with a program
// directory holding a menu to start.
class DemoDirectory {
  public:
    DemoDirectory() : previous_(fs::current_path()) {
        const std::string command =
            std::string(GS_IMPORT) + " --demo " + dir_.slash() + " >/dev/null 2>&1";
        made_ = std::system(command.c_str()) == 0;
        fs::current_path(dir_.slash());
        gs::testing::writeProgramFile(programs_.file("gsmenu"));
        setProgramDirectory(programs_.slash());
    }
    ~DemoDirectory() {
        setProgramDirectory("");
        std::error_code ignored;
        fs::current_path(previous_, ignored);
    }
    bool made() const { return made_; }
    void remove(const std::string& name) const { fs::remove(dir_.file(name)); }

  private:
    TempDir dir_;
    TempDir programs_;
    fs::path previous_;
    bool made_ = false;
};

TEST(ComparisonProgram, MissingFilesShowTheirNoticeAndStartTheMenu) {
    struct Case {
        std::string file;
        std::vector<int> keys;  // what the user types before the file is needed
        std::string notice;
    };
    const int enter = key::enter;
    const Case cases[] = {
        {"DEMO/SORTIDX.DAT", {}, "Player Index  File Missing"},
        {"DEMO/HEADPTRS.DAT", {}, "Player A-Z Index File Missing"},
        {"DEMO/HEADER.DAT", {enter}, "Player Biographical File Missing"},
        {"DEMO/BATTER.DAT", {enter, enter, enter, enter, enter}, "Player Statistical File Missing"},
        {"DEMO/PITCHER.DAT",
         {key::down, enter, enter, enter, enter, enter},
         "Player Statistical File Missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        DemoDirectory demo;
        ASSERT_TRUE(demo.made()) << "gsimport --demo did not make a program directory";
        demo.remove(c.file);
        ScriptedConsole console;
        console.keys(c.keys);
        bool noticeShown = false;
        console.setTickWatcher([&](ScriptedConsole& con) {
            if (con.row(11).find(c.notice) != std::string::npos) noticeShown = true;
        });
        const ProgramEnd end = gs::testing::runToEnd([] { runComparisonProgram(); });
        EXPECT_TRUE(noticeShown);
        EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
        EXPECT_EQ(end.program, "gsmenu");
        EXPECT_NE(console.row(12).find("Please Wait ..."), std::string::npos);
    }
}

}  // namespace
}  // namespace gs::compare
