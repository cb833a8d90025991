// Each program that reads the data set, over a SETUP.REC whose copy of CONTROL.DAT was left
// by a larger set of the same name: the notice says what differs and how to mend it, then
// the program's own screen comes, and ESC leads to the menu. (The reports' figures over
// such a copy are checked with the reports.)
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

constexpr Millis noticeWait = 15000ms;  // the notice stays five seconds

struct Case {
    const char* program;
    const char* screen;  // its first screen's key help
};

class StaleSetup : public ::testing::TestWithParam<Case> {};

TEST_P(StaleSetup, TheNoticeSaysWhatDiffersAndHowToMendItThenTheProgramGoesOn) {
    const Case& k = GetParam();
    DemoInstallation inst(GS_IMPORT, GS_BIN_DIR);
    REQUIRE_INSTALLATION(inst);
    inst.installProgram(k.program);
    inst.installStandIn("gsmenu");
    {
        std::fstream setup(inst.path("SETUP.REC"), std::ios::binary | std::ios::in | std::ios::out);
        // The players (bytes 32-33, a little-endian 16-bit word): 300.
        const char players[] = {44, 1};
        setup.seekp(32);
        setup.write(players, sizeof players);
        ASSERT_TRUE(setup.good());
    }
    PtySession s(inst.options(k.program));
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.waitForText("Setup Parameter File Is Out of Date")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_NE(s.screenText().find("300 players where CONTROL.DAT has 115"), std::string::npos)
        << describeScreen(s);
    EXPECT_NE(s.screenText().find("mend SETUP.REC"), std::string::npos) << describeScreen(s);
    ASSERT_TRUE(s.waitForText(k.screen, noticeWait)) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::escape);
    EXPECT_TRUE(s.waitUntil([&] { return inst.started("gsmenu"); })) << describeScreen(s);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StaleSetup,
    ::testing::Values(Case{"gsdisp", "[ENTER] Select Statistical Category"},
                      Case{"gscomp", "Select Statistical Category"},
                      Case{"gsedit", "[F1] Help, [ESC] Exit Edit Player Data, [ENTER] Select Data"},
                      Case{"gsrank",
                           "[ESC] Exit Player Lens Leader Board, [ENTER] Select Statistical "
                           "Category"},
                      Case{"gsrept",
                           "[F1] Help, [ESC] Exit Special Reports, [ENTER] Select Report"}),
    [](const auto& info) { return std::string(info.param.program); });

}  // namespace
}  // namespace gs::test
