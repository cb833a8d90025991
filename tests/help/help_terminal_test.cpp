// The F1 help end to end, on a terminal of 80 x 24: over the title screen, the main menu,
// the year-by-year form and the editor's windows and prompts it shows what the keys do and
// what the abbreviations mean, and ESC leaves every cell of the screen as it was. The real
// programs in a pseudo-terminal under a terminal emulator, over the demo league made by
// `gsimport --demo`.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

// The demo installation: the programs these tests walk, stand-ins for the rest.
class Installation : public DemoInstallation {
  public:
    Installation() : DemoInstallation(GS_IMPORT, GS_BIN_DIR) {
        for (const char* name : {"gstart", "gsmenu", "gsdisp", "gsform1", "gsedit"})
            installProgram(name);
        for (const char* name : {"gsform2", "gsform3", "gscomp", "gsrank", "gsrept", "gsopts"})
            installStandIn(name);
    }
};

// Every cell of the screen: its text and colours.
struct Picture {
    std::vector<std::string> text;
    std::vector<CellColours> colours;
    bool operator==(const Picture&) const = default;
};

Picture picture(const PtySession& s) {
    Picture p;
    for (int row = 1; row <= s.rows(); ++row) {
        for (int column = 1; column <= s.columns(); ++column) {
            p.text.push_back(s.cellText(row, column));
            p.colours.push_back(s.colours(row, column));
        }
    }
    return p;
}

bool onScreen(const PtySession& s, const std::string& text) {
    return s.screenText().find(text) != std::string::npos;
}

// The help window whole on 24 rows: its frame from row 2 to row 23, the bottom line of the
// key-help bar (or of the title screen's frame) on row 24.
::testing::AssertionResult helpWhole(const PtySession& s, const std::string& title,
                                     const std::string& bottomCorner = "╚") {
    const std::string top = s.rowText(2);
    if (top.find(" Help: " + title + " ") == std::string::npos || s.cellText(2, 3) != "┌" ||
        s.cellText(23, 3) != "└" || s.cellText(23, 78) != "┘" ||
        s.cellText(24, 1) != bottomCorner ||
        s.rowText(23).find("[ESC] Close Help") == std::string::npos)
        return ::testing::AssertionFailure() << describeScreen(s);
    return ::testing::AssertionSuccess();
}

// Opens the help with F1 over a quiet screen, checks it, closes it with ESC and checks that
// the screen is back cell for cell.
void helpComesAndGoes(PtySession& s, const std::string& title,
                      const std::vector<std::string>& shown) {
    ASSERT_TRUE(s.waitForQuiet());
    const Picture before = picture(s);
    s.press(PtyKey::f1);
    ASSERT_TRUE(s.waitForText(" Help: " + title + " ")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_TRUE(helpWhole(s, title));
    for (const std::string& text : shown)
        EXPECT_TRUE(onScreen(s, text)) << text << "\n" << describeScreen(s);
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitUntil([&] { return picture(s) == before; })) << describeScreen(s);
}

TEST(HelpTerminal, TheMainMenuShowsItsKeysAndEscapeLeavesEveryCell) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options("gsmenu", 24));
    ASSERT_TRUE(
        s.waitForText("[F1] Help, [ESC] Exit Grandstand Baseball Almanac, [ENTER] Select "
                      "Module"))
        << describeScreen(s);
    helpComesAndGoes(s, "Main Menu",
                     {"Almanac: one player's statistics", "Up, Down", "Home, End",
                      "the next item that begins with it", "ESC         Exit Grandstand Baseball",
                      "ENTER       Select Module", "F1          this help"});
    // The module list goes on where it was: Down, ENTER opens the Player Lens tasks.
    s.press(PtyKey::down);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[F1] Help, [ESC] Return to Modules, [ENTER] Select Task"))
        << describeScreen(s);
    helpComesAndGoes(s, "Main Menu, Tasks", {"Leader Board: the players (or seasons)"});
}

TEST(HelpTerminal, TheYearByYearFormExplainsSecaAndRunsCreatedPerGame) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options("gsdisp", 24));
    for (const char* level :
         {"[ENTER] Select Statistical Category", "[ENTER] Select Initial", "[ENTER] Select Batter",
          "[ENTER] Select Display", "[ENTER] Select Format"}) {
        ASSERT_TRUE(s.waitForText(level)) << describeScreen(s);
        s.press(PtyKey::enter);
    }
    ASSERT_TRUE(s.waitForText("Yrs Bat")) << describeScreen(s);
    s.press(PtyKey::right);
    s.press(PtyKey::right);
    ASSERT_TRUE(s.waitForText("SECA    RC   RC/G")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    const Picture before = picture(s);
    s.press(PtyKey::f1);
    ASSERT_TRUE(s.waitForText("Home  = First Year")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_TRUE(helpWhole(s, "The Almanac, Year by Year"));
    // The terms of the column screen shown are on the next page.
    s.press(PtyKey::pageDown);
    ASSERT_TRUE(s.waitForText("Page 2 of")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    for (const char* entry :
         {"SECA  secondary average: (TB - H + SB + BB) / AB",
          "RC/G  runs created per game: RC / OM x the outs in a game of the era",
          "ISO   isolated power: SLG - AVG"})
        EXPECT_TRUE(onScreen(s, entry)) << entry << "\n" << describeScreen(s);
    // The seasonal notation of the seasonal line, a page on.
    s.press(PtyKey::pageDown);
    ASSERT_TRUE(s.waitForText("Page 3 of")) << describeScreen(s);
    EXPECT_TRUE(s.waitForText("a batter's career in standard seasons of 162 games: G / 162"))
        << describeScreen(s);
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitUntil([&] { return picture(s) == before; })) << describeScreen(s);
}

TEST(HelpTerminal, TheEditorsWindowsAndPromptsHaveTheirHelp) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options("gsedit", 24));
    ASSERT_TRUE(s.waitForText("[F1] Help, [ESC] Exit Edit Player Data, [ENTER] Select Data"))
        << describeScreen(s);
    helpComesAndGoes(s, "Edit Player Data", {"Biographical: a player's names"});
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Initial")) << describeScreen(s);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Player")) << describeScreen(s);
    helpComesAndGoes(s, "Edit Biographical Data",
                     {"letters", "typed quickly, find the first name that begins with them"});
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("Field Number : ")) << describeScreen(s);
    helpComesAndGoes(s, "Edit Biographical Data",
                     {"the number of the field to change", "saves all changes"});
    // The prompt goes on: a digit typed after the help is in the field.
    s.type("1");
    ASSERT_TRUE(s.waitForText("Field Number : 1")) << describeScreen(s);
}

TEST(HelpTerminal, TheTitleScreenOffersTheHelpAndAnyOtherKeyStartsTheMenu) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options("gstart", 24));
    ASSERT_TRUE(s.waitUntil([&] {
        return s.rowText(22).find("[F1] Help, [ANY OTHER KEY] Main Menu") != std::string::npos;
    })) << describeScreen(s);
    s.press(PtyKey::f1);
    ASSERT_TRUE(s.waitForText(" Help: Grandstand Baseball Almanac ")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_TRUE(helpWhole(s, "Grandstand Baseball Almanac", "└"));
    EXPECT_TRUE(onScreen(s, "Any key but F1 opens the main menu.")) << describeScreen(s);
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitUntil([&] { return !onScreen(s, " Help: "); })) << describeScreen(s);
    EXPECT_TRUE(onScreen(s, "Version 1.00"));
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Module")) << describeScreen(s);
}

}  // namespace
}  // namespace gs::test
