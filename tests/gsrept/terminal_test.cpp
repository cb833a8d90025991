// The special reports end to end: the real gsrept in a pseudo-terminal under a terminal
// emulator, over the demo league made by `gsimport --demo`, beside a stand-in menu. The
// selection screen, a report sent to LPT1.PRN, and ESC back to the menu.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

constexpr Millis printWait = 30000ms;  // a job polls the keyboard once a line

// The demo league in a program directory; the real gsrept and a menu that only says it
// was started.
class Installation : public DemoInstallation {
  public:
    Installation() : DemoInstallation(GS_IMPORT, GS_BIN_DIR) {
        installProgram("gsrept");
        installStandIn("gsmenu");
    }
    PtyOptions options() const { return DemoInstallation::options("gsrept"); }
    std::string printed() const {
        std::ifstream in(path("LPT1.PRN"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool menuStarted() const { return started("gsmenu"); }
};

// Occurrences of a text.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(ReportsTerminal, ListPrintedToThePortAndEscapeToTheMenu) {
    Installation inst;
    ASSERT_TRUE(inst.made()) << "gsimport --demo did not make a program directory";
    PtySession s(inst.options());
    ASSERT_TRUE(s.started());

    ASSERT_TRUE(s.waitForText("[F1] Help, [ESC] Exit Special Reports, [ENTER] Select Report"))
        << describeScreen(s);
    EXPECT_TRUE(s.waitForText("Special Reports"));
    EXPECT_TRUE(s.waitForText("Current Data Set is DEMO"));
    EXPECT_EQ(s.cellText(18, 29), "C");  // 24 characters centred: from column 29
    EXPECT_NE(s.rowText(8).find("\u250c\u2500\u2500"), std::string::npos);
    EXPECT_NE(s.rowText(8).find(" Report "), std::string::npos);
    EXPECT_NE(s.rowText(9).find("  Biographical Data by Last Name            "), std::string::npos);
    EXPECT_NE(s.rowText(14).find("  Data Storage Requirements Analysis        "),
              std::string::npos);

    // The demo league's 115 players make three pages.
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("Begin Printing")) << describeScreen(s);
    EXPECT_TRUE(s.waitForText("NOTE : This report is 3 pages long"));
    EXPECT_TRUE(s.waitForText("Please Align Paper and Confirm"));
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitUntil(
        [&] {
            const std::string job = inst.printed();
            return job.size() > 5 && job.find("   Page 3\r\n") != std::string::npos &&
                   job.substr(job.size() - 5) == "\f\x1b@\r\n";
        },
        printWait));
    const std::string job = inst.printed();
    EXPECT_EQ(count(job, "Biographical Data by Last Name (115 Players, Data Set = DEMO)\r"), 3);
    EXPECT_EQ(count(job, "..DATA..\r\n"), 3);
    EXPECT_EQ(count(job, "\f"), 3);
    EXPECT_EQ(job.find("PRINTING TERMINATED"), std::string::npos);
    EXPECT_EQ(job.substr(0, 5), " \b\x0f\r\n");  // compressed pitch of the demo's printer

    // Back on the selection screen; ESC starts the menu.
    ASSERT_TRUE(
        s.waitForText("[F1] Help, [ESC] Exit Special Reports, [ENTER] Select Report", printWait));
    EXPECT_TRUE(s.waitForText("Biographical Data by Last Name"));
    s.press(PtyKey::escape);
    EXPECT_TRUE(s.waitForText("Please Wait ..."));
    EXPECT_TRUE(s.waitUntil([&] { return inst.menuStarted(); }));
}

// SETUP.REC's copy of CONTROL.DAT left from a larger set of the same name (the set was
// replaced after it was chosen): the start-up says so, and the report holds the players
// the set has, as CONTROL.DAT counts them, not the 300 the copy claims.
TEST(ReportsTerminal, AStaleSetupCopyIsSaidSoAndTheReportHoldsTheSetsPlayers) {
    Installation inst;
    ASSERT_TRUE(inst.made()) << "gsimport --demo did not make a program directory";
    {
        std::fstream setup(inst.path("SETUP.REC"), std::ios::binary | std::ios::in | std::ios::out);
        // Batters, pitchers and players (bytes 28-33, little-endian 16-bit words): 300 each.
        const char counts[] = {44, 1, 44, 1, 44, 1};
        setup.seekp(28);
        setup.write(counts, sizeof counts);
        ASSERT_TRUE(setup.good());
    }
    PtySession s(inst.options());
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.waitForText("Setup Parameter File Is Out of Date")) << describeScreen(s);
    EXPECT_TRUE(s.waitForText("300 players where CONTROL.DAT has 115")) << describeScreen(s);

    // The notice stays five seconds.
    ASSERT_TRUE(
        s.waitForText("[F1] Help, [ESC] Exit Special Reports, [ENTER] Select Report", printWait))
        << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("NOTE : This report is 3 pages long")) << describeScreen(s);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitUntil(
        [&] {
            const std::string job = inst.printed();
            return job.size() > 5 && job.substr(job.size() - 5) == "\f\x1b@\r\n";
        },
        printWait));
    const std::string job = inst.printed();
    EXPECT_EQ(count(job, "Biographical Data by Last Name (115 Players, Data Set = DEMO)\r"), 3);
    EXPECT_EQ(count(job, "\f"), 3);
}

}  // namespace
}  // namespace gs::test
