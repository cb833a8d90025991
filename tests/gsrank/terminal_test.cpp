// The Leader Board end to end: the real gsrank in a pseudo-terminal under a terminal
// emulator, over the demo league made by `gsimport --demo`, beside a stand-in menu. The
// user walks the selection windows to a board, scrolls it, asks for the key help, prints
// it to LPT1.PRN and goes back to the selections and the menu. The printed board is
// compared byte for byte with the page written out by hand from the demo league's records.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/wide_fixture.h"

namespace gs::test {
namespace {

constexpr Millis printWait = 30000ms;  // a job polls the keyboard once a line

// The demo league in a program directory, the real gsrank beside a stand-in menu.
class Installation : public DemoInstallation {
  public:
    Installation() : DemoInstallation(GS_IMPORT, GS_BIN_DIR) {
        installProgram("gsrank");
        installStandIn("gsmenu");
    }
    PtyOptions options() const { return DemoInstallation::options("gsrank"); }
    std::string file(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool menuStarted() const { return started("gsmenu"); }
};

// Whether a text has the form of a pattern: "0" a digit, "X" "A" or "P", anything else itself.
bool hasForm(const std::string& text, const std::string& pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i], p = pattern[i];
        const bool ok = p == '0'   ? (c >= '0' && c <= '9')
                        : p == 'X' ? (c == 'A' || c == 'P')
                                   : c == p;
        if (!ok) return false;
    }
    return true;
}

// Waits for a window's key help, then presses the keys.
void at(PtySession& s, const std::string& help, const std::vector<PtyKey>& keys) {
    ASSERT_TRUE(s.waitForText(help)) << describeScreen(s);
    for (PtyKey k : keys)
        s.press(k);
}

TEST(RankTerminal, SelectionsToABoardItsKeysAndBackToTheMenu) {
    Installation inst;
    ASSERT_TRUE(inst.made()) << "gsimport --demo did not make a program directory";
    PtySession s(inst.options());
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.waitForText("Current Data Set is DEMO"));
    ASSERT_TRUE(s.waitForText("Player Lens Leader Board"));
    at(s, "[ENTER] Select Statistical Category", {PtyKey::enter});
    at(s, "[ENTER] Select Top", {PtyKey::enter});
    at(s, "[ENTER] Select League", {PtyKey::enter});
    at(s, "[ENTER] Select Batting Stance", {PtyKey::enter});
    at(s, "[ENTER] Select Position", {PtyKey::enter});
    at(s, "[ENTER] Select Start Year", {PtyKey::enter});
    at(s, "[ENTER] Select End Year", {PtyKey::enter});
    at(s, "[ENTER] Select Order", {PtyKey::enter});
    at(s, "[ENTER] Select Statistic", {PtyKey::enter});
    at(s, "[ENTER] Select Period", {PtyKey::enter});
    at(s, "[ENTER] Select Minimum At Bats", {PtyKey::enter});  // the default 400

    // The ten most at bats in a season of the demo league, worked out from its records.
    ASSERT_TRUE(s.waitForText("[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections"))
        << describeScreen(s);
    EXPECT_NE(s.rowText(2).find("\u2502                               The Ten Players"),
              std::string::npos);
    EXPECT_NE(s.rowText(3).find("with the Most At Bats in a Single Season"), std::string::npos);
    EXPECT_NE(s.rowText(4).find("between 1960 and 1991 with at least 400 At Bats"),
              std::string::npos);
    EXPECT_EQ(s.rowText(9),
              "\u2502   1   SS   1985  Bob Mortlake .............       628    28  BOS AL  "
              "1978-88 \u2502");
    EXPECT_NE(s.rowText(16).find("   8   RF   1979  Leon Nightingale"), std::string::npos);
    EXPECT_NE(s.rowText(17).find("       3B   1968  Mickey O'Duggery .........       616"),
              std::string::npos);
    EXPECT_NE(s.rowText(18).find("  10    C   1986  Harv Pellington"), std::string::npos);
    EXPECT_NE(s.rowText(20).find("115 players (1162 years) met the criteria excluding AB's"),
              std::string::npos);
    EXPECT_EQ(s.colours(16, 5).foreground, 11);  // a rank in the batting colour of scheme Blue

    // The highlight bar on row 1, in the board colour; PgDn takes it to the last of the
    // ten rows, and then there is nothing to page to.
    EXPECT_EQ(s.colours(9, 40).background, 11);
    EXPECT_EQ(s.colours(9, 40).foreground, 1);
    s.press(PtyKey::pageDown);
    ASSERT_TRUE(s.waitUntil([&] { return s.colours(18, 40).background == 11; }))
        << describeScreen(s);
    EXPECT_EQ(s.colours(9, 40).background, 1);
    const int bells = s.bells();
    s.press(PtyKey::pageDown);
    ASSERT_TRUE(s.waitUntil([&] { return s.bells() > bells; }));

    const std::string board = s.screenText();
    s.press(PtyKey::f1);
    ASSERT_TRUE(s.waitForText("Home = First Player"));
    EXPECT_TRUE(s.waitForText(" Help: Leader Board "));
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitUntil([&] { return s.screenText() == board; })) << describeScreen(s);

    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Statistical Category"));
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitUntil([&] { return inst.menuStarted(); })) << describeScreen(s);
    EXPECT_TRUE(s.waitExit().has_value());
}

// OPS+, the last batting statistic but one, through the real windows: its minimum window
// counts plate appearances, and the board shows the demo league's figures from the set's
// LEAGUES.DAT. With the file removed, the same board (its choices kept) shows them N/A.
TEST(RankTerminal, AnOpsPlusBoardWithAndWithoutTheLeagueFile) {
    Installation inst;
    ASSERT_TRUE(inst.made()) << "gsimport --demo did not make a program directory";
    ASSERT_TRUE(std::ifstream(inst.path("DEMO/LEAGUES.DAT")).good());
    PtySession s(inst.options());
    ASSERT_TRUE(s.started());
    const std::vector<std::string> windows = {"[ENTER] Select Statistical Category",
                                              "[ENTER] Select Top",
                                              "[ENTER] Select League",
                                              "[ENTER] Select Batting Stance",
                                              "[ENTER] Select Position",
                                              "[ENTER] Select Start Year",
                                              "[ENTER] Select End Year",
                                              "[ENTER] Select Order"};
    for (const std::string& help : windows)
        at(s, help, {PtyKey::enter});
    at(s, "[ENTER] Select Statistic", {PtyKey::end, PtyKey::up, PtyKey::enter});
    at(s, "[ENTER] Select Period", {PtyKey::enter});
    ASSERT_TRUE(s.waitForText(" Min PA ")) << describeScreen(s);
    at(s, "[ENTER] Select Minimum Plate Appearances", {PtyKey::enter});
    ASSERT_TRUE(s.waitForText("[F1] Cursor Help, [F5] Print Report")) << describeScreen(s);
    EXPECT_NE(s.rowText(3).find("with the Highest OPS+ in a Single Season"), std::string::npos);
    EXPECT_NE(s.rowText(4).find("with at least 400 Plate Appearances"), std::string::npos);
    EXPECT_NE(s.rowText(20).find("excluding PA's"), std::string::npos) << describeScreen(s);
    for (int row = 9; row <= 18; ++row)
        EXPECT_EQ(s.rowText(row).find("N/A"), std::string::npos) << describeScreen(s);

    ASSERT_TRUE(std::filesystem::remove(inst.path("DEMO/LEAGUES.DAT")));
    s.press(PtyKey::escape);
    for (const std::string& help : windows)
        at(s, help, {PtyKey::enter});
    at(s, "[ENTER] Select Statistic", {PtyKey::enter});
    at(s, "[ENTER] Select Period", {PtyKey::enter});
    at(s, "[ENTER] Select Minimum Plate Appearances", {PtyKey::enter});
    ASSERT_TRUE(s.waitForText("[F1] Cursor Help, [F5] Print Report")) << describeScreen(s);
    for (int row = 9; row <= 18; ++row)
        EXPECT_NE(s.rowText(row).find("       N/A "), std::string::npos) << describeScreen(s);
    s.press(PtyKey::escape);
    at(s, "[ENTER] Select Statistical Category", {PtyKey::escape});
    ASSERT_TRUE(s.waitUntil([&] { return inst.menuStarted(); })) << describeScreen(s);
    EXPECT_TRUE(s.waitExit().has_value());
}

// With a disk that does not answer, the search screen is on the terminal all the same:
// it is sent before the first file of the search is opened.
TEST(RankTerminal, TheSearchScreenIsShownBeforeTheDiskAnswers) {
    Installation inst;
    ASSERT_TRUE(inst.made()) << "gsimport --demo did not make a program directory";
    const std::string fifo = inst.path("HOLD.FIFO");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    PtyOptions o = inst.options();
    const char* asan = std::getenv("ASAN_OPTIONS");
    o.environment = {
        "LD_PRELOAD=" GS_HOLD_LIBRARY, "GS_HOLD_NAME=SORTIDX.DAT", "GS_HOLD_FIFO=" + fifo,
        // The preloaded library comes before the sanitizer's runtime.
        std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan + std::string(":") : "") +
            "verify_asan_link_order=0"};
    PtySession s(o);
    ASSERT_TRUE(s.started());
    for (const char* help :
         {"[ENTER] Select Statistical Category", "[ENTER] Select Top", "[ENTER] Select League",
          "[ENTER] Select Batting Stance", "[ENTER] Select Position", "[ENTER] Select Start Year",
          "[ENTER] Select End Year", "[ENTER] Select Order", "[ENTER] Select Statistic",
          "[ENTER] Select Period", "[ENTER] Select Minimum At Bats"}) {
        at(s, help, {PtyKey::enter});
    }
    ASSERT_TRUE(s.waitForText("Searching Players ... Please Wait")) << describeScreen(s);
    EXPECT_NE(s.rowText(13).find("                      Searching Players ... Please Wait"),
              std::string::npos);
    EXPECT_NE(s.rowText(10).find("Current Data Set is DEMO"), std::string::npos)
        << describeScreen(s);
    // The program waits at the file; letting it go finishes the board. The screen is sent
    // just before the file is opened, so the program may reach the FIFO a moment later.
    int writer = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 &&
           errno == ENXIO && std::chrono::steady_clock::now() < deadline) {
        s.pump(std::chrono::milliseconds(10));
    }
    ASSERT_GE(writer, 0) << "gsrank is not waiting for SORTIDX.DAT";
    ::close(writer);
    EXPECT_TRUE(s.waitForText("[F1] Cursor Help, [F5] Print Report")) << describeScreen(s);
}

TEST(RankTerminal, APrintedBoardByteForByte) {
    Installation inst;
    ASSERT_TRUE(inst.made()) << "gsimport --demo did not make a program directory";
    PtySession s(inst.options());
    ASSERT_TRUE(s.started());
    // Pitching, twenty, any league, left arm, relievers, 1985 to 1991, most relief points in
    // a single season with at least 25 innings.
    at(s, "[ENTER] Select Statistical Category", {PtyKey::end, PtyKey::enter});
    at(s, "[ENTER] Select Top", {PtyKey::down, PtyKey::enter});
    at(s, "[ENTER] Select League", {PtyKey::enter});
    at(s, "[ENTER] Select Throwing Arm", {PtyKey::down, PtyKey::down, PtyKey::enter});
    at(s, "[ENTER] Select Position", {PtyKey::end, PtyKey::up, PtyKey::up, PtyKey::enter});
    at(s, "[ENTER] Select Start Year",
       {PtyKey::end, PtyKey::up, PtyKey::up, PtyKey::up, PtyKey::up, PtyKey::up, PtyKey::up,
        PtyKey::enter});
    at(s, "[ENTER] Select End Year", {PtyKey::enter});
    at(s, "[ENTER] Select Order", {PtyKey::enter});
    ASSERT_TRUE(s.waitForText("[ENTER] Select Statistic"));
    s.type("rr");
    s.press(PtyKey::enter);
    at(s, "[ENTER] Select Period", {PtyKey::enter});
    at(s, "[ENTER] Select Minimum Innings Pitched",
       {PtyKey::home, PtyKey::down, PtyKey::down, PtyKey::enter});

    ASSERT_TRUE(s.waitForText("[F1] Cursor Help, [F5] Print Report")) << describeScreen(s);
    EXPECT_NE(s.rowText(2).find("The Twenty Left Hand Throwing Relievers"), std::string::npos);
    EXPECT_NE(s.rowText(20).find("3 players (14 years) met the criteria excluding IP"),
              std::string::npos);
    EXPECT_NE(s.rowText(21).find(" but only 13 years including IP "), std::string::npos);
    EXPECT_EQ(s.colours(15, 55).foreground, 7);   // the incomplete amount, dimmed
    EXPECT_EQ(s.colours(14, 55).foreground, 15);  // a complete one
    s.press(PtyKey::end);
    ASSERT_TRUE(s.waitForText("  13   RP   1989  Zack Rutherglen"));

    s.press(PtyKey::f5);
    ASSERT_TRUE(s.waitForText("Begin Printing"));
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitUntil([&] { return inst.file("LPT1.PRN").find('\f') != std::string::npos; },
                            printWait));
    ASSERT_TRUE(s.waitForText("[F1] Cursor Help, [F5] Print Report", printWait));
    const std::string printed = inst.file("LPT1.PRN");

    // The footer's date and time are the job's: taken from the page, checked for their form.
    const std::size_t pageAt = printed.find("   Page 1\r\n");
    ASSERT_NE(pageAt, std::string::npos);
    ASSERT_GE(pageAt, 25u);
    const std::string stamp = printed.substr(pageAt - 25, 25);
    EXPECT_TRUE(hasForm(stamp, "00-00-0000    00:00:00 XM")) << stamp;

    const std::string M = "   ";
    const std::string rule = M + std::string(76, '_');
    auto row = [&M](const char* rank, const char* year, const std::string& name, const char* amount,
                    char mark, const char* age, const char* club, const char* career) {
        return M + rank + "   RP  " + year + "  " + name + " " +
               std::string(25 - name.size(), '.') + " " + amount + mark + age + club + " " +
               career + "\r\n";
    };
    const std::string ettwein = "Pete Ettwein", rutherglen = "Zack Rutherglen",
                      upcott = "Rex Upcott";
    const std::vector<std::string> lines{
        "\x12\r\n",
        std::string(20, ' ') + "The Twenty Left Hand Throwing Relievers\r\n",
        std::string(17, ' ') + "with the Most Relief Points in a Single Season\r\n",
        std::string(12, ' ') + " between 1985 and 1991 with at least 25 Innings Pitched\r\n",
        "\r\n",
        M + "     Pri " + std::string(68, ' ') + "\r\n",
        M + "Rank Pos   Year  Name                          Amount   Age  Tm  Lg   Career \r",
        rule + "\r\n\r\n",
        row("  1", " 1989", ettwein, "       33", ' ', "   27", "  MIN AL", " 1985-91"),
        row("  2", " 1986", ettwein, "       32", ' ', "   24", "  MIN AL", " 1985-91"),
        row("  3", " 1985", ettwein, "       21", ' ', "   23", "  MIN AL", " 1985-91"),
        row("   ", " 1990", ettwein, "       21", ' ', "   28", "  HOU NL", " 1985-91"),
        row("  5", " 1987", ettwein, "       16", ' ', "   25", "  MIN AL", " 1985-91"),
        row("  6", " 1991", ettwein, "       15", ' ', "   29", "  HOU NL", " 1985-91"),
        row("  7", " 1988", ettwein, "       12", '*', "   26", "  MIN AL", " 1985-91"),
        row("  8", " 1991", rutherglen, "        4", ' ', "   24", "  CHI NL", " 1988-91"),
        row("  9", " 1988", rutherglen, "        3", '*', "   21", "  STL NL", " 1988-91"),
        row("   ", " 1990", rutherglen, "        3", ' ', "   23", "  CHI NL", " 1988-91"),
        row(" 11", " 1990", upcott, "        1", ' ', "   22", "  PIT NL", " 1989-91"),
        row(" 12", " 1991", upcott, "        0", ' ', "   23", "  PIT NL", " 1989-91"),
        row(" 13", " 1989", rutherglen, "       -2", ' ', "   22", "  STL NL", " 1988-91"),
        rule + "\r\n",
        M + "* = Incomplete Data" + std::string(23, ' ') + stamp + "   Page 1\r\n",
        "\f\r\n",
    };
    std::string expected;
    for (const std::string& line : lines)
        expected += " \b" + line;  // each line follows the port's ready test
    EXPECT_EQ(printed, expected);

    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Statistical Category"));
}

// The boards over the generated wide data set of the whole history (tests/support): about
// 39,600 batting records, the star's all beyond record 32,767. His 79 home runs of 2009
// lead the single seasons, his 690 the careers.
TEST(RankTerminal, BoardsOverAWideDataSetBeyondTheClassicLimit) {
    WideInstallation inst(GS_IMPORT, GS_BIN_DIR);
    ASSERT_TRUE(inst.made()) << inst.importOutput();
    inst.installProgram("gsrank");
    inst.installStandIn("gsmenu");
    PtySession s(inst.options("gsrank"));
    ASSERT_TRUE(s.started());
    for (int board = 0; board < 2; ++board) {
        const bool career = board == 1;
        // The windows' first choices, the whole history among them.
        for (const char* help : {"Statistical Category", "Top", "League", "Batting Stance",
                                 "Position", "Start Year", "End Year", "Order"}) {
            at(s, std::string("[ENTER] Select ") + help, {PtyKey::enter});
        }
        ASSERT_TRUE(s.waitForText("[ENTER] Select Statistic")) << describeScreen(s);
        if (!career) {
            for (int i = 1; i < 10; ++i)  // " Home Runs ", the tenth statistic
                s.press(PtyKey::down);
        }
        s.press(PtyKey::enter);
        if (career) {
            at(s, "[ENTER] Select Period", {PtyKey::home, PtyKey::down, PtyKey::enter});
        } else {
            at(s, "[ENTER] Select Period", {PtyKey::home, PtyKey::enter});
        }
        at(s, "[ENTER] Select Minimum At Bats", {PtyKey::enter});
        ASSERT_TRUE(s.waitForText("[F1] Cursor Help, [F5] Print Report")) << describeScreen(s);
        EXPECT_NE(s.rowText(3).find(career ? "with the Most Home Runs in a Career"
                                           : "with the Most Home Runs in a Single Season"),
                  std::string::npos)
            << describeScreen(s);
        EXPECT_NE(s.rowText(4).find("between 1876 and 2012"), std::string::npos)
            << describeScreen(s);
        if (career) {
            EXPECT_NE(s.rowText(9).find("   1   1B     12  Rex Longball ............."),
                      std::string::npos)
                << describeScreen(s);
            // Every row as the generated league's seasons give it: the player's home runs
            // over his career of at least 4,000 at bats, in order.
            const WideLeague league;
            std::multimap<std::string, int> careers;  // names repeat in the league
            std::vector<int> totals;
            for (const WidePlayer& p : league.players) {
                int homeRuns = 0, atBats = 0;
                for (const WideSeason& season : p.seasons) {
                    homeRuns += season.homeRuns;
                    atBats += season.atBats;
                }
                if (atBats < 4000) continue;
                careers.emplace(p.first + " " + p.last, homeRuns);
                totals.push_back(homeRuns);
            }
            std::sort(totals.rbegin(), totals.rend());
            for (int k = 0; k < 10; ++k) {
                const std::string row = s.rowText(9 + k);
                // The name follows the frame (three bytes of UTF-8) and 18 columns.
                const std::string name = row.substr(21, row.find(" .") - 21);
                const int expected = totals[static_cast<std::size_t>(k)];
                const auto [from, to] = careers.equal_range(name);
                EXPECT_TRUE(std::any_of(from, to, [&](const auto& c) {
                    return c.second == expected;
                })) << row;
                EXPECT_NE(row.find(" " + std::to_string(expected) + "   N/A"), std::string::npos)
                    << row;
            }
        } else {
            EXPECT_NE(s.rowText(9).find("   1   1B   2009  Rex Longball ............."),
                      std::string::npos)
                << describeScreen(s);
            EXPECT_NE(s.rowText(9).find("79    30  NY  AL  2001-12"), std::string::npos)
                << describeScreen(s);
            EXPECT_NE(s.rowText(20).find("3300 players (39600 years) met the criteria"),
                      std::string::npos)
                << describeScreen(s);
        }
        s.press(PtyKey::escape);
    }
    at(s, "[ENTER] Select Statistical Category", {PtyKey::escape});
    ASSERT_TRUE(s.waitUntil([&] { return inst.started("gsmenu"); })) << describeScreen(s);
}

}  // namespace
}  // namespace gs::test
