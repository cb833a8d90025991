// From a leader to his career, end to end: the real gsrank, gsform1 and gsdisp in a
// pseudo-terminal. ENTER on a row of the board of the most career home runs opens that
// player's year-by-year form, the same screen, cell for cell and colour for colour, as the
// browser shows for him but for the key-help bar, whose ESC returns to the Leader Board;
// ESC comes back to the board on the same page with the same row highlighted. Over the demo league,
// and over the 1960-1991 Lahman data set (Hank Aaron first, Mike Schmidt third; skipped, saying so,
// without the Lahman files).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

constexpr Millis formWait = 15000ms;  // the search and the statistics of a long career

const char* const boardHelp = "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections";
const char* const formHeading = "Year Tm Lg Age";
const char* const leaderFormHelp =
    "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Leader Board";
const char* const browserFormHelp =
    "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections";
constexpr int formHelpRow = 23;
constexpr int firstBoardRow = 9;
constexpr int batting = 11;  // the batting colour of scheme Blue: the board and its bar

// The installation with the Leader Board, the year-by-year form and the browser.
template <class Base>
class Programs : public Base {
  public:
    template <class... Args>
    explicit Programs(Args&&... args) : Base(std::forward<Args>(args)...) {
        for (const char* program : {"gsrank", "gsform1", "gsdisp"})
            Base::installProgram(program);
        Base::installStandIn("gsmenu");
    }
};

// Waits for a window's key help and for the program to wait, then presses the keys.
void at(PtySession& s, const std::string& help, const std::vector<PtyKey>& keys,
        const std::string& typed = "") {
    ASSERT_TRUE(s.waitForText(help, formWait)) << help << "\n" << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    if (!typed.empty()) s.type(typed);
    for (PtyKey k : keys)
        s.press(k);
}

// The selections to the board of the most home runs in a career, without a minimum:
// "h" four times in the Statistic window jumps to " Home Runs ".
void toCareerHomeRuns(PtySession& s) {
    for (const char* help :
         {"[ENTER] Select Statistical Category", "[ENTER] Select Top", "[ENTER] Select League",
          "[ENTER] Select Batting Stance", "[ENTER] Select Position", "[ENTER] Select Start Year",
          "[ENTER] Select End Year", "[ENTER] Select Order"}) {
        at(s, help, {PtyKey::enter});
    }
    at(s, "[ENTER] Select Statistic", {PtyKey::enter}, "hhhh");
    at(s, "[ENTER] Select Period", {PtyKey::down, PtyKey::enter});
    at(s, "[ENTER] Select Minimum At Bats", {PtyKey::home, PtyKey::enter});
    ASSERT_TRUE(s.waitForText(boardHelp, formWait)) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
}

// Columns from..to of a row as text, one character a cell.
std::string cells(const PtySession& s, int row, int from, int to) {
    std::string text;
    for (int c = from; c <= to; ++c)
        text += s.cellText(row, c);
    return text;
}

// The board's ten lines.
std::vector<std::string> boardLines(const PtySession& s) {
    std::vector<std::string> lines;
    for (int r = firstBoardRow; r < firstBoardRow + 10; ++r)
        lines.push_back(s.rowText(r));
    return lines;
}

// The name on a board line ("Hank Aaron"): from column 20 to the leader dots.
std::string nameOn(const PtySession& s, int row) {
    const std::string text = cells(s, row, 20, 46);
    return text.substr(0, text.find(" ."));
}

// The screen row of the highlight bar, 0 when there is none.
int barRow(const PtySession& s) {
    for (int r = firstBoardRow; r < firstBoardRow + 10; ++r) {
        if (s.colours(r, 40).background == batting) return r;
    }
    return 0;
}

// Every cell's text and colours but the key-help bar's, for comparing two screens, and the
// bar's text.
struct Screen {
    std::string text;
    std::vector<CellColours> colours;
    std::string bar;
};
bool sameButTheBar(const Screen& a, const Screen& b) {
    return a.text == b.text && a.colours == b.colours;
}
Screen screenOf(const PtySession& s) {
    Screen shown;
    for (int r = 1; r <= 24; ++r) {
        if (r == formHelpRow) continue;
        shown.text += s.rowText(r) + "\n";
        for (int c = 1; c <= 80; ++c)
            shown.colours.push_back(s.colours(r, c));
    }
    shown.bar = s.rowText(formHelpRow);
    return shown;
}

// ENTER on the highlighted row: the form of the player, shown once it is drawn.
Screen openForm(PtySession& s, const std::string& name) {
    s.press(PtyKey::enter);
    EXPECT_TRUE(s.waitUntil(
        [&] {
            return s.screenText().find(formHeading) != std::string::npos &&
                   s.rowText(2).find(" " + name + " ") != std::string::npos;
        },
        formWait))
        << name << "\n"
        << describeScreen(s);
    EXPECT_TRUE(s.waitForQuiet());
    return screenOf(s);
}

// ESC from the form: the board again; its lines once it waits.
std::vector<std::string> backToBoard(PtySession& s) {
    s.press(PtyKey::escape);
    EXPECT_TRUE(s.waitForText(boardHelp, formWait)) << describeScreen(s);
    EXPECT_TRUE(s.waitForQuiet());
    return boardLines(s);
}

// The player's year-by-year form as the browser shows it: Batting, his name typed in the
// initial window ("Aaron, Hank"), the Normal display and the Almanac format.
Screen browserForm(PtyOptions options, const std::string& name) {
    PtySession s(options);
    const std::size_t space = name.find(' ');
    const std::string typed = name.substr(space + 1) + ", " + name.substr(0, space);
    at(s, "[ENTER] Select Statistical Category", {PtyKey::enter});
    at(s, "[ENTER] Select Initial", {}, typed);
    at(s, "[ENTER] Select Batter", {PtyKey::enter});
    at(s, "[ENTER] Select Display", {PtyKey::enter});
    at(s, "[ENTER] Select Format", {PtyKey::enter});
    EXPECT_TRUE(s.waitUntil([&] { return s.screenText().find(formHeading) != std::string::npos; },
                            formWait))
        << describeScreen(s);
    EXPECT_TRUE(s.waitForQuiet());
    return screenOf(s);
}

// The round trip: row 1's form and back, then row 3's; each form as the browser's.
template <class Installation>
void roundTrip(const Installation& inst, const std::string& first, const std::string& third) {
    PtySession s(inst.options("gsrank"));
    ASSERT_TRUE(s.started());
    toCareerHomeRuns(s);
    const std::vector<std::string> board = boardLines(s);
    ASSERT_EQ(barRow(s), firstBoardRow) << describeScreen(s);
    const std::string leader = nameOn(s, firstBoardRow);
    if (!first.empty()) {
        EXPECT_EQ(leader, first);
    }
    const Screen leaderForm = openForm(s, leader);
    EXPECT_NE(s.rowText(5).find(formHeading), std::string::npos);
    EXPECT_NE(leaderForm.bar.find(leaderFormHelp), std::string::npos) << describeScreen(s);

    EXPECT_EQ(backToBoard(s), board);
    EXPECT_EQ(barRow(s), firstBoardRow);
    s.press(PtyKey::down);
    s.press(PtyKey::down);
    ASSERT_TRUE(s.waitUntil([&] { return barRow(s) == firstBoardRow + 2; })) << describeScreen(s);
    const std::string thirdName = nameOn(s, firstBoardRow + 2);
    if (!third.empty()) {
        EXPECT_EQ(thirdName, third);
    }
    const Screen thirdForm = openForm(s, thirdName);
    EXPECT_NE(thirdForm.bar.find(leaderFormHelp), std::string::npos) << describeScreen(s);
    EXPECT_EQ(backToBoard(s), board);
    EXPECT_EQ(barRow(s), firstBoardRow + 2);

    // ESC: the selections, every choice kept; ESC again: the menu.
    s.press(PtyKey::escape);
    at(s, "[ENTER] Select Statistical Category", {PtyKey::escape});
    EXPECT_TRUE(s.waitUntil([&] { return inst.started("gsmenu"); })) << describeScreen(s);

    for (const auto& [name, fromBoard] : {std::pair{leader, leaderForm}, {thirdName, thirdForm}}) {
        const Screen fromBrowser = browserForm(inst.options("gsdisp"), name);
        EXPECT_TRUE(sameButTheBar(fromBrowser, fromBoard))
            << name << "'s form differs from the browser's";
        EXPECT_NE(fromBrowser.bar.find(browserFormHelp), std::string::npos) << fromBrowser.bar;
    }
}

TEST(LeaderTerminal, DemoLeagueLeadersOpenTheBrowsersFormAndComeBack) {
    Programs<DemoInstallation> inst(GS_IMPORT, GS_BIN_DIR);
    REQUIRE_INSTALLATION(inst);
    roundTrip(inst, "", "");
}

TEST(LeaderTerminal, LahmanCareerHomeRunsAaronFirstSchmidtThird) {
    const std::string lahman = GS_LAHMAN_DIR;
    if (const std::string why = LahmanInstallation::missing(lahman); !why.empty()) {
        GTEST_SKIP() << "SKIPPED: " << why << "; this test needs them";
    }
    Programs<LahmanInstallation> inst(GS_IMPORTER, GS_BIN_DIR, lahman);
    REQUIRE_INSTALLATION(inst);
    roundTrip(inst, "Hank Aaron", "Mike Schmidt");
}

}  // namespace
}  // namespace gs::test
