// The family on a terminal of 80 x 24, the size most terminal emulators open at: every
// screen of every program whole (its frame's top line on row 1, the key-help bar's bottom
// line on row 24), the cursor where the typing goes, a resize to 25 rows and back redrawn,
// and the too-small notice below 80 x 24. The real programs in a pseudo-terminal under a
// terminal emulator, over the demo league made by `gsimport --demo`, in a colour terminal
// and in a vt100.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

// The demo installation with every program of the family.
class Installation : public DemoInstallation {
  public:
    // The base class takes the importer and the directory of the built programs. All eleven
    // programs are installed because one starts another: the first test begins in gstart, reaches
    // the menu and opens a module from there.
    Installation() : DemoInstallation(GS_IMPORT, GS_BIN_DIR) {
        for (const char* name : {"gstart", "gsmenu", "gsdisp", "gsform1", "gsform2", "gsform3",
                                 "gscomp", "gsrank", "gsedit", "gsrept", "gsopts"})
            installProgram(name);
    }
    // A program on a terminal of 80 x 24 of the type.
    PtyOptions options24(const std::string& program, const std::string& term) const {
        // The row count goes through options(); only the terminal type is replaced afterwards.
        PtyOptions o = options(program, 24);
        o.term = term;
        return o;
    }
};

// The glyph is a string because a line-drawing character takes several bytes in UTF-8, which a
// single char cannot hold. A count of zero gives an empty string.
std::string repeated(const std::string& glyph, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += glyph;
    return s;
}

// One corner, 78 line glyphs and one corner make exactly 80 columns, so this can be compared with
// a whole row and a single stray cell fails the match.
const std::string keyBarBottom = "╚" + repeated("═", 78) + "╝";
// The single-line counterpart, which the title screen has on row 24 in place of a key-help bar.
const std::string frameBottom = "└" + repeated("─", 78) + "┘";

// Finds the text anywhere in the row; the column is not checked.
bool rowHas(const PtySession& s, int row, const std::string& text) {
    return s.rowText(row).find(text) != std::string::npos;
}

// A screen of the standard layout seen whole on 24 rows: the frame's top-left corner on
// row 1, the key help (or the part of it given) inside the bar on row 23, the bar's bottom
// line on row 24.
::testing::AssertionResult whole(const PtySession& s, const std::string& keyHelp) {
    // The size comes first, as the checks below use fixed rows. A test that has resized the
    // terminal to 43 rows must therefore go back to 24 before it calls this or walk().
    if (s.rows() != 24) return ::testing::AssertionFailure() << s.rows() << " rows";
    // The notice is told apart from a badly drawn screen, so that a failure says which of the two
    // happened.
    if (s.screenText().find("Terminal too small") != std::string::npos)
        return ::testing::AssertionFailure() << "the notice\n" << describeScreen(s);
    // Both sides of the bar are checked at columns 1 and 80 of row 23, and row 24 must match in
    // full. An empty keyHelp would match any row 23.
    if (s.cellText(1, 1) != "┌" || s.cellText(23, 1) != "║" || s.cellText(23, 80) != "║" ||
        !rowHas(s, 23, keyHelp) || s.rowText(24) != keyBarBottom)
        return ::testing::AssertionFailure() << "not whole\n" << describeScreen(s);
    return ::testing::AssertionSuccess();
}

// One screen of a walk: a text it shows (waited for), the key help it ends with, texts
// that must be on given rows, then the keys pressed there.
struct Step {
    // Looked for anywhere on the screen, so a short word such as "Top" is only distinctive
    // together with the key help.
    std::string shows;
    std::string keyHelp;
    // Pairs and not a map, since one row may be listed more than once: the comparison looks for
    // both batters' names on row 2.
    std::vector<std::pair<int, std::string>> rows;
    // Sent after the checks. An empty list leaves the screen standing for the checks the test
    // makes itself.
    std::vector<PtyKey> keys;
};

// The function returns void because the ASSERT macros need that. Steps run in order, and each one
// relies on the keys of the step before to bring up its screen.
void walk(PtySession& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shows);
        // Both texts must be there at the same moment. Waiting for the first alone could be
        // satisfied by the previous screen, as "Initial" or "Yrs Bat" may still be visible beneath
        // or before the next window.
        ASSERT_TRUE(s.waitUntil([&] {
            return s.screenText().find(step.shows) != std::string::npos &&
                   rowHas(s, 23, step.keyHelp);
        })) << describeScreen(s);
        // The awaited texts can arrive before the rest of the screen is drawn, so the row checks
        // wait until output has stopped.
        ASSERT_TRUE(s.waitForQuiet());
        EXPECT_TRUE(whole(s, step.keyHelp));
        for (const auto& [row, text] : step.rows)
            EXPECT_TRUE(rowHas(s, row, text)) << "row " << row << ": " << text << "\n"
                                              << describeScreen(s);
        // The keys go out back to back with no look at the screen between them; a later key may
        // already be meant for the window that the earlier one opens or uncovers.
        for (PtyKey k : step.keys)
            s.press(k);
    }
}

// Shared by the player forms, the comparison and the leader board, so a change of this wording in
// the programs touches most walks here.
const std::string formKeys = "[F5] Print Report, [ESC] Return to Selections";
// The F1 help over a screen: its footer on row 23, the bar's sides and bottom around it.
const std::string helpKeys = "[ESC] Close Help";
// The bar of the print confirmation, reached with F5 from a form or with ENTER from the reports
// menu.
const std::string confirmKeys = "[ESC] Cancel Printing, [ENTER] Confirm Printing";

class Terminal24 : public ::testing::TestWithParam<const char*> {
  protected:
    // The parameter is the terminal type, handed to the program through options24().
    std::string term() const { return GetParam(); }
};

TEST_P(Terminal24, TheTitleAndTheMenuAreWholeAndAResizeTo25RowsAndBackRedraws) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options24("gstart", term()));
    // The title's figure moves: the frame and the texts are waited for, not a quiet.
    ASSERT_TRUE(s.waitUntil([&] {
        // Four marks from the top row to the bottom row together show that the whole title has
        // been drawn, even while the figure keeps moving.
        return s.cellText(1, 1) == "┌" && rowHas(s, 14, "Grandstand Baseball Almanac") &&
               rowHas(s, 15, "Version 1.00") && s.rowText(24) == frameBottom;
    })) << describeScreen(s);
    s.press(PtyKey::enter);
    const std::string menuKeys = "[ENTER] Select Module";
    walk(s, {{"Module", menuKeys, {{2, "Grandstand Baseball Almanac"}, {10, "Almanac"}}, {}}});

    // 25 rows show row 25 blank below the bar; back at 24 the bar's bottom is row 24 again.
    s.resize(25, 80);
    // The layout keeps to the upper 24 rows when the terminal grows, so the bar's bottom line must
    // be on row 24 and not move down to row 25.
    ASSERT_TRUE(s.waitUntil([&] { return s.rowText(24) == keyBarBottom; })) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_EQ(s.rowText(25), std::string(80, ' '));
    EXPECT_TRUE(rowHas(s, 17, "Current Data Set is DEMO"));
    s.resize(24, 80);
    // The menu reads the same before and after this resize, so there is no new text to wait for; a
    // quiet terminal is the sign that the redraw is over.
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_TRUE(whole(s, menuKeys));
    EXPECT_TRUE(rowHas(s, 17, "Current Data Set is DEMO"));

    // One column short: the notice; a key typed then is dropped; the menu comes back whole
    // and ENTER opens the module that was lit.
    s.resize(24, 79);
    // The notice names columns first, while resize() takes rows first: resize(24, 79) is reported
    // as "79 x 24".
    ASSERT_TRUE(s.waitForText("80 columns x 24 rows (now 79 x 24)")) << describeScreen(s);
    // Had this key reached the menu, the light would have moved down and the ENTER below would
    // open another module than "The Almanac", which the last step expects on row 2.
    s.press(PtyKey::down);
    ASSERT_TRUE(s.waitForQuiet());
    s.resize(24, 80);
    walk(s, {{"Module", menuKeys, {}, {PtyKey::enter}},
             {"Statistical Category",
              "[ENTER] Select Statistical Category",
              {{2, "The Almanac"}},
              {}}});
}

TEST_P(Terminal24, TheBrowserListsAndEveryFormAreWhole) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options24("gsdisp", term()));
    // The way from the initials to the choice of format, walked three times. HOME puts the light
    // on the first entry wherever an earlier pass left it, so each pass takes the same batter and
    // the first display.
    const std::vector<Step> toFormat = {
        {"Initial", "[ENTER] Select Initial", {}, {PtyKey::enter}},
        {"Batter", "[ENTER] Select Batter", {{14, "Ashdown, Tom"}}, {PtyKey::home, PtyKey::enter}},
        {"Display", "[ENTER] Select Display", {{10, "Compressed"}}, {PtyKey::home, PtyKey::enter}},
    };
    // The category is chosen just once: ESC from a form leads back to the initials, where toFormat
    // begins.
    walk(s, {{"Statistical Category",
              "[ENTER] Select Statistical Category",
              {{19, "Batting includes Baserunning & Fielding"}},
              {PtyKey::enter}}});
    walk(s, toFormat);
    // The first format. The form appears three times here: after the selections, after the help is
    // closed and after printing is cancelled, which shows that it comes back whole from under each
    // window. Only the last ESC leaves it.
    walk(s, {{"Format", "[ENTER] Select Format", {{15, "Matrix"}}, {PtyKey::home, PtyKey::enter}},
             {"Yrs Bat",
              formKeys,
              {{2, "Gene Ackerly"}, {16, "9     Years"}, {17, "1.85  Yrs Bat"}},
              {PtyKey::f1}},
             {"Right 1 Screen",
              helpKeys,
              {{2, "Help: The Almanac, Year by Year"}, {11, "Right 1 Screen"}},
              {PtyKey::escape}},
             {"Yrs Bat", formKeys, {}, {PtyKey::f5}},
             {"NOTE : All years will be printed", confirmKeys, {}, {PtyKey::escape}},
             {"Yrs Bat", formKeys, {}, {PtyKey::escape}}});
    // The single-season sheet through the year window, then the matrix.
    walk(s, toFormat);
    // HOME and then DOWN selects the second format, which asks for a year before it shows the
    // sheet.
    walk(s,
         {{"Format", "[ENTER] Select Format", {}, {PtyKey::home, PtyKey::down, PtyKey::enter}},
          {"Seasonal", "[ENTER] Select Year", {{17, "Seasonal"}}, {PtyKey::home, PtyKey::enter}},
          {"Other  Stats", formKeys, {{19, "SO/BB : 10.000"}, {20, "CS    :     0"}}, {PtyKey::f1}},
          {"Next  Year", helpKeys, {{2, "Help: The Almanac, Single Year"}}, {PtyKey::escape}},
          {"SO/BB", formKeys, {}, {PtyKey::escape}}});
    walk(s, toFormat);
    // END selects the last format, the matrix, which also goes through the year window.
    walk(s, {{"Format", "[ENTER] Select Format", {}, {PtyKey::end, PtyKey::enter}},
             {"Seasonal", "[ENTER] Select Year", {}, {PtyKey::home, PtyKey::enter}},
             {"Count", formKeys, {{19, "OM      51"}}, {PtyKey::escape}}});

    // The Compressed display still needs 43 rows: the notice says so; at 43 rows the form
    // shows, and back on the selections the 24 rows are whole again.
    walk(s, {{"Initial", "[ENTER] Select Initial", {}, {PtyKey::enter}},
             {"Batter", "[ENTER] Select Batter", {}, {PtyKey::home, PtyKey::enter}},
             {"Display", "[ENTER] Select Display", {}, {PtyKey::end, PtyKey::enter}},
             {"Format", "[ENTER] Select Format", {}, {PtyKey::home, PtyKey::enter}}});
    // walk() cannot be used from here until the terminal is back at 24 rows: the notice has no key
    // help on row 23, and whole() refuses a screen of 43 rows. Hence the direct waits.
    ASSERT_TRUE(s.waitForText("80 columns x 43 rows (now 80 x 24)")) << describeScreen(s);
    s.resize(43, 80);
    ASSERT_TRUE(s.waitForText("Yrs Bat")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::escape);
    // The selections must be up before the terminal shrinks; with the form still showing, 24 rows
    // would bring the notice back.
    ASSERT_TRUE(s.waitForText("[ENTER] Select Initial")) << describeScreen(s);
    s.resize(24, 80);
    walk(s, {{"Initial", "[ENTER] Select Initial", {}, {}}});
}

TEST_P(Terminal24, TheComparisonIsWhole) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options24("gscomp", term()));
    // The second list is left one entry further down, so that two different players are compared.
    // The help is expected with its top corner on row 2 and its bottom corner on row 23, inside
    // the sides of the key bar.
    walk(s, {{"Statistical Category", "[ENTER] Select Statistical Category", {}, {PtyKey::enter}},
             {"Initial", "[ENTER] Select Initial", {}, {PtyKey::enter}},
             {"First Batter", "[ENTER] Select First Batter", {}, {PtyKey::enter}},
             {"Initial", "[ENTER] Select Initial", {}, {PtyKey::enter}},
             {"Second Batter", "[ENTER] Select Second Batter", {}, {PtyKey::down, PtyKey::enter}},
             {"Career Totals",
              formKeys,
              {{2, "Gene Ackerly"}, {2, "Lyle Aldergrove"}, {20, "BB    Walks"}, {20, "↓"}},
              {PtyKey::f1}},
             {"PgDn  = Seasonal", helpKeys, {{2, "┌"}, {23, "└"}}, {PtyKey::escape}},
             {"Career Totals", formKeys, {}, {}}});
}

TEST_P(Terminal24, TheLeaderBoardWindowsAndBoardAreWhole) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options24("gsrank", term()));
    // ENTER accepts the entry lit when each of the eleven windows opens, so the 115 players and
    // 1162 years depend on those defaults as well as on the demo league. The ten players fill rows
    // 9 to 18, which is why the first and the last of them are checked there.
    walk(s,
         {{"Statistical Category", "[ENTER] Select Statistical Category", {}, {PtyKey::enter}},
          {"Top", "[ENTER] Select Top", {{14, "200"}}, {PtyKey::enter}},
          {"League", "[ENTER] Select League", {{14, "Federal League"}}, {PtyKey::enter}},
          {"Batting Stance", "[ENTER] Select Batting Stance", {}, {PtyKey::enter}},
          {"Position", "[ENTER] Select Position", {{19, "Reliever"}}, {PtyKey::enter}},
          {"Start Year", "[ENTER] Select Start Year", {{19, "1973"}}, {PtyKey::enter}},
          {"End Year", "[ENTER] Select End Year", {{19, "1978"}}, {PtyKey::enter}},
          {"Order", "[ENTER] Select Order", {}, {PtyKey::enter}},
          {"Statistic", "[ENTER] Select Statistic", {{18, "Intentional Walks"}}, {PtyKey::enter}},
          {"Period", "[ENTER] Select Period", {}, {PtyKey::enter}},
          {"Min AB", "[ENTER] Select Minimum At Bats", {{18, "500"}}, {PtyKey::enter}},
          {"The Ten Players",
           formKeys,
           {{9, "Bob Mortlake"},
            {18, "Harv Pellington"},
            {20, "115 players (1162 years) met the criteria"}},
           {PtyKey::f1}},
          {"Down  10 Players", helpKeys, {{2, "Help: Leader Board"}}, {PtyKey::escape}},
          {"The Ten Players", formKeys, {}, {PtyKey::f5}},
          {"Begin Printing", confirmKeys, {{20, "115 players"}}, {PtyKey::escape}},
          {"The Ten Players", formKeys, {}, {}}});
}

TEST_P(Terminal24, TheEditorScreensAreWholeWithTheCursorInTheField) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options24("gsedit", term()));
    // Waits for the position instead of reading it once, because the cursor may be placed after
    // the text has been drawn. A hidden cursor does not count, even at the right place.
    auto cursorAt = [&](int row, int column) {
        return s.waitUntil([&] {
            const CursorState c = s.cursor();
            return c.visible && c.row == row && c.column == column;
        });
    };
    walk(s, {{"Biographical", "[ENTER] Select Data", {}, {PtyKey::enter}},
             {"Initial", "[ENTER] Select Initial", {}, {PtyKey::enter}},
             {"Player", "[ENTER] Select Player", {}, {PtyKey::enter}},
             {"Hall of Fame",
              "[ESC] Cancel Changes",
              {{2, "Gene Ackerly, 1960-1968, P"}, {18, "Enter Field Number between 1 and 11"}},
              {}}});
    // The cursor stands on the first place of the empty field; one typed digit moves it from
    // column 19 to column 20.
    EXPECT_TRUE(cursorAt(18, 19)) << describeScreen(s);
    s.type("1");
    // The field has two places filled with dots, so ".." becomes "1." after one digit.
    ASSERT_TRUE(s.waitForText("Field Number : 1.")) << describeScreen(s);
    EXPECT_TRUE(cursorAt(18, 20));
    s.press(PtyKey::enter);
    walk(s, {{"New Value",
              "[F1] Help, [ESC] Select Field Number",
              {{18, "Enter Players First and Middle Name"}},
              {}}});
    // The new value is typed one row lower, on row 19. Four letters take the cursor from column 19
    // to column 23.
    EXPECT_TRUE(cursorAt(19, 19)) << describeScreen(s);
    s.type("Gene");
    ASSERT_TRUE(s.waitForText("New Value    : Gene")) << describeScreen(s);
    EXPECT_TRUE(cursorAt(19, 23));
    s.press(PtyKey::escape);
    // The dots show that the field number is empty again after ESC. Two more ESCs lead back by way
    // of the initials to the choice of data, where END lights the statistical entry.
    walk(s, {{"Field Number : ..", "[ESC] Cancel Changes", {}, {PtyKey::escape}},
             {"Initial", "[ENTER] Select Initial", {}, {PtyKey::escape}},
             {"Statistical", "[ENTER] Select Data", {}, {PtyKey::end, PtyKey::enter}},
             {"Category", "[ENTER] Select Statistical Category", {}, {PtyKey::enter}},
             {"Initial", "[ENTER] Select Initial", {}, {PtyKey::enter}},
             {"Batter", "[ENTER] Select Batter", {}, {PtyKey::enter}},
             {"Year", "[ENTER] Select Year", {{16, "1968"}}, {PtyKey::home, PtyKey::enter}},
             {"Caught Stealing",
              "[ESC] Cancel Changes",
              {{13, "18 Caught Stealing : 9999"}, {18, "Enter a Field Number between 1 and 25"}},
              {}}});
    // In the statistical editor the input starts at column 18, one to the left of the biographical
    // screen.
    EXPECT_TRUE(cursorAt(18, 18)) << describeScreen(s);
    s.type("1");
    s.press(PtyKey::enter);
    // Opening field 1 is enough here: no value is typed, and the cursor must wait in the value's
    // row.
    walk(s, {{"Zero will reset all other Fields", "[F1] Help, [ESC] Select Field Number", {}, {}}});
    EXPECT_TRUE(cursorAt(19, 18)) << describeScreen(s);
}

TEST_P(Terminal24, TheReportsMenuItsPrintMessagesAndTheConfigurationAreWhole) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    // The link leads to a name this test never creates. It has to be in place before the report is
    // printed, as the "PRINTER NOT READY" step depends on it.
    fs::create_symlink(inst.path("no-printer"), inst.path("LPT1.PRN"));  // not ready
    {
        // The block ends the report session before gsopts is started on the same installation.
        PtySession s(inst.options24("gsrept", term()));
        // ENTER on the confirmation really starts the print, which then stops at the printer
        // message. The "Printing Has Been" step presses nothing: the program goes back to the
        // reports menu by itself.
        walk(s, {{"Report",
                  "[ENTER] Select Report",
                  {{14, "Data Storage Requirements Analysis"}},
                  {PtyKey::enter}},
                 {"NOTE : This report is 3 pages long", confirmKeys, {}, {PtyKey::enter}},
                 {"PRINTER NOT READY",
                  "[ESC] Cancel Print",
                  {{14, "or ESCAPE to Cancel"}},
                  {PtyKey::escape}},
                 {"Printing Has Been", "[ESC] Cancel Print", {}, {}},
                 {"Report", "[ENTER] Select Report", {}, {}}});
    }
    PtySession s(inst.options24("gsopts", term()));
    // The directory, port and colour windows are left with ESC. At the port window two are sent,
    // the first for that window and the second for the printer types beneath it, so the options
    // are showing again for the next step.
    walk(s,
         {{"Option", "[ENTER] Select Option", {{17, "Current Data Set is DEMO"}}, {PtyKey::enter}},
          {"Directory", "[ENTER] Select Directory", {{12, "DEMO"}}, {PtyKey::escape}},
          {"Option", "[ENTER] Select Option", {}, {PtyKey::down, PtyKey::enter}},
          {"HP LaserJet", "[ENTER] Select Printer Type", {}, {PtyKey::enter}},
          {"LPT2:", "[ENTER] Select Printer Port Number", {}, {PtyKey::escape, PtyKey::escape}},
          {"Option", "[ENTER] Select Option", {}, {PtyKey::end, PtyKey::enter}},
          {"Mono", "[ENTER] Select Color", {{13, "Mono"}}, {PtyKey::escape}},
          {"Option", "[ENTER] Select Option", {}, {}}});
}

// Every TEST_P above runs once for each of these terminal types.
INSTANTIATE_TEST_SUITE_P(Terminals, Terminal24, ::testing::Values("xterm-256color", "vt100"),
                         [](const auto& info) {
                             // GoogleTest accepts no hyphen in a parameter's name, so
                             // "xterm-256color" is shortened to "xterm"; the names must also
                             // differ from each other.
                             return std::string(info.param) == "vt100" ? "vt100" : "xterm";
                         });

// Below 80 x 24 every program shows the notice and nothing of its screen.
TEST(Terminal24Notice, ATerminalBelow80x24ShowsTheSizeNeeded) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    // One case is a single column short and the other a single row short, so each limit is tested
    // on its own. The fields give rows first, the notice columns first.
    const struct {
        int rows;
        int columns;
        const char* notice;
    } sizes[] = {{24, 79, "80 columns x 24 rows (now 79 x 24)"},
                 {23, 80, "80 columns x 24 rows (now 80 x 23)"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.notice);
        // options() takes only the rows; the columns are set on the result, before the session
        // starts, so that the program sees the small size from its first drawing.
        PtyOptions o = inst.options("gsmenu", size.rows);
        o.columns = size.columns;
        PtySession s(o);
        ASSERT_TRUE(s.waitForText(size.notice)) << describeScreen(s);
        ASSERT_TRUE(s.waitForQuiet());
        // "Module" stands both in the menu and in its key help, so its absence shows that neither
        // was drawn beside the notice.
        EXPECT_EQ(s.screenText().find("Module"), std::string::npos) << describeScreen(s);
        // No key is pressed: enlarging the terminal must be enough to replace the notice with the
        // whole menu.
        s.resize(24, 80);
        ASSERT_TRUE(s.waitForText("[ENTER] Select Module")) << describeScreen(s);
        ASSERT_TRUE(s.waitForQuiet());
        EXPECT_TRUE(whole(s, "[ENTER] Select Module"));
    }
}

}  // namespace
}  // namespace gs::test
