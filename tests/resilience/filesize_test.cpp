// Every program under a file-size limit of 512 bytes (`ulimit -f 1`), the real program in
// a pseudo-terminal over the demo league: it starts and shows its screen though its screen
// segment cannot be sized, goes on when a write fails past the limit, and leaves by its
// keys. None is ended by SIGXFSZ.
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

constexpr Millis screenWait = 15000ms;

// A screen to wait for, then the keys (or the text) to give it.
struct Step {
    std::string shown;
    std::vector<PtyKey> keys;
    std::string typed = {};
    bool moving = false;  // the screen never rests (the launcher's tagline)
};

struct Case {
    const char* name;
    const char* program;
    std::vector<std::string> others;  // real programs it starts (the menu is a stand-in)
    std::vector<Step> steps;          // the last one leaves the program
};

const char* const menuLevel =
    "[F1] Help, [ESC] Exit Grandstand Baseball Almanac, [ENTER] Select Module";
const char* const reportsLevel = "[F1] Help, [ESC] Exit Special Reports, [ENTER] Select Report";

const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"gstart", "gstart", {}, {{"Version 1.00", {}, "u", true}}},
        {"gsmenu", "gsmenu", {}, {{menuLevel, {PtyKey::escape}}, {"Ready to Leave", {}, "y"}}},
        {"gsopts",
         "gsopts",
         {},
         {{"[F1] Help, [ESC] Exit Configuration Options, [ENTER] Select Option",
           {PtyKey::escape}}}},
        {"gsdisp", "gsdisp", {}, {{"[ENTER] Select Statistical Category", {PtyKey::escape}}}},
        // Started without a form to show, a form starts the browser.
        {"gsform1",
         "gsform1",
         {"gsdisp"},
         {{"[ENTER] Select Statistical Category", {PtyKey::escape}}}},
        {"gscomp", "gscomp", {}, {{"Select Statistical Category", {PtyKey::escape}}}},
        {"gsrank", "gsrank", {}, {{"[ENTER] Select Statistical Category", {PtyKey::escape}}}},
        {"gsedit",
         "gsedit",
         {},
         {{"[F1] Help, [ESC] Exit Edit Player Data, [ENTER] Select Data", {PtyKey::escape}}}},
        // The report's first page is more than the limit: the port cannot take it and its
        // window says why, the printing is cancelled, and the reports go on.
        {"gsrept",
         "gsrept",
         {},
         {{reportsLevel, {PtyKey::enter}},
          {"Begin Printing", {PtyKey::enter}},
          {".. PRINTER NOT READY ..", {}},
          {"File too large", {PtyKey::escape}},
          {"Printing Has Been", {}},
          {reportsLevel, {PtyKey::escape}}}},
    };
    return all;
}

class FileSizeLimit : public ::testing::TestWithParam<Case> {};

TEST_P(FileSizeLimit, TheProgramStartsShowsItsScreenAndLeavesByItsKeys) {
    const Case& k = GetParam();
    DemoInstallation inst(GS_IMPORT, GS_BIN_DIR);
    REQUIRE_INSTALLATION(inst);
    inst.installProgram(k.program);
    for (const std::string& other : k.others)
        inst.installProgram(other);
    // Every other program of the family a stand-in (the launcher looks for them all).
    for (const char* name : {"gsmenu", "gsdisp", "gsform1", "gsform2", "gsform3", "gscomp",
                             "gsrank", "gsedit", "gsrept", "gsopts"}) {
        if (name != std::string(k.program) &&
            std::find(k.others.begin(), k.others.end(), name) == k.others.end())
            inst.installStandIn(name);
    }

    PtyOptions o = inst.options(k.program);
    o.arguments = {"-c", "ulimit -f 1 && exec " + o.program};
    o.program = "/bin/sh";
    o.separateErrors = true;
    PtySession s(o);
    ASSERT_TRUE(s.started());
    for (const Step& step : k.steps) {
        ASSERT_TRUE(s.waitForText(step.shown, screenWait)) << step.shown << "\n"
                                                           << describeScreen(s);
        if (!step.moving) {
            ASSERT_TRUE(s.waitForQuiet());
        }
        if (!step.typed.empty()) s.type(step.typed);
        for (PtyKey key : step.keys)
            s.press(key);
    }
    const std::optional<int> status = s.waitExit(screenWait);
    ASSERT_TRUE(status.has_value()) << describeScreen(s);
    EXPECT_FALSE(WIFSIGNALED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << *status << " " << s.errorText() << "\n"
        << describeScreen(s);
    if (std::string(k.program) != "gsmenu") {
        EXPECT_TRUE(inst.started("gsmenu"));
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, FileSizeLimit, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gs::test
