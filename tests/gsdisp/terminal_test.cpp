// The Almanac browser end to end: the real gsdisp in a pseudo-terminal under a terminal
// emulator, over the demo league made by `gsimport --demo`. The player forms are played
// by a stand-in that shows the block it received on row 7 and chains back on ESC; the
// menu by a script that leaves a file STARTED.gsmenu behind.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "data/dataset.h"
#include "data/session.h"
#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

constexpr Millis noticeWait = 12000ms;  // the missing-file notice stays 5 s

// The demo installation with the real gsdisp, the stand-in form under the three form
// names and the stand-in menu.
class Installation : public DemoInstallation {
  public:
    Installation() : DemoInstallation(GS_IMPORT, GS_BIN_DIR) {
        installProgram("gsdisp");
        for (const char* form : {"gsform1", "gsform2", "gsform3"}) {
            installProgram(form, "gsdisp_testform");
        }
        installStandIn("gsmenu");
    }

    bool menuStarted() const { return started("gsmenu"); }
    void removeDataFile(const std::string& name) const { fs::remove(path("DEMO/" + name)); }
    // Starts gsdisp on a screen of the rows.
    PtyOptions options(int rows = 25) const { return DemoInstallation::options("gsdisp", rows); }
};

// The demo league's colour scheme (" Blue  ").
const SchemeColours blue = schemeColours(1);

// True when the cell is in the selection bar's colours.
bool lit(const PtySession& s, int row, int column) {
    return s.colours(row, column) == CellColours{blue.barTextColour, blue.barBackColour, false};
}

// Waits until the row holds the text somewhere.
bool waitForRowText(PtySession& s, int row, const std::string& text) {
    return s.waitUntil([&] { return s.rowText(row).find(text) != std::string::npos; });
}

bool onScreen(const PtySession& s, const std::string& text) {
    return s.screenText().find(text) != std::string::npos;
}

// A report header row: the frame's sides and texts placed in it, as UTF-8.
std::string headerRow(const std::vector<std::pair<int, std::string>>& texts) {
    std::string row(80, ' ');
    row[0] = '\xB3';
    row[79] = '\xB3';
    for (const auto& [column, text] : texts) {
        row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    }
    return cp437ToUtf8(row);
}

int centred(const std::string& text) {
    return static_cast<int>(80 - text.size()) / 2 + 1;
}

// The keys of one level at a time: the help text the level shows, then the keys.
struct Step {
    const char* waitFor;
    std::vector<PtyKey> keys;
};

void walk(PtySession& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        ASSERT_TRUE(s.waitForText(step.waitFor)) << step.waitFor << "\n" << describeScreen(s);
        ASSERT_TRUE(s.waitForQuiet());
        for (PtyKey k : step.keys)
            s.press(k);
    }
}

const char* const categoryLevel = "[ENTER] Select Statistical Category";
const char* const initialLevel =
    "[F1] Help, [ESC] Return to Statistical Category, [ENTER] Select Initial";
const char* const batterLevel = "[F1] Help, [ESC] Select Initial, [ENTER] Select Batter";
const char* const displayLevel = "[F1] Help, [ESC] Select Batter, [ENTER] Select Display";
const char* const formatLevel = "[F1] Help, [ESC] Select Batter, [ENTER] Select Format";
const char* const yearLevel = "[F1] Help, [ESC] Select Format, [ENTER] Select Year";

TEST(BrowserTerminal, ChainToTheFormAndBackHighlightsEveryChoiceAndSkipsTheCalculation) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options());
    // Batting, A, the second batter (Lyle Aldergrove, header 40, 1966-1977), Normal,
    // Almanac.
    walk(s, {{categoryLevel, {PtyKey::enter}},
             {initialLevel, {PtyKey::enter}},
             {batterLevel, {PtyKey::down, PtyKey::enter}},
             {displayLevel, {PtyKey::enter}},
             {formatLevel, {PtyKey::enter}}});
    ASSERT_TRUE(s.waitForText("FORM gsform1")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_NE(s.rowText(7).find("FORM gsform1 header 40 row 1 year 1966 seasons 12 extra 0 "
                                "flag 0"),
              std::string::npos)
        << describeScreen(s);
    EXPECT_NE(s.rowText(8).find("Almanac Batting Report For "), std::string::npos);
    EXPECT_NE(s.rowText(11).find("Calculating Player Statistics"), std::string::npos);
    EXPECT_NE(s.rowText(2).find(" Lyle Aldergrove (Lyle Lynn) "), std::string::npos);
    EXPECT_NE(s.rowText(23).find("[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections"),
              std::string::npos);

    // Back from the form: the initial screen with A lit, then each earlier choice.
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText(initialLevel)) << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 12, 6); })) << describeScreen(s);
    EXPECT_EQ(s.cellText(12, 7), "A");
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText(batterLevel)) << describeScreen(s);
    // Five batters under A: rows 10 to 14, the second lit.
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 11, 16); })) << describeScreen(s);
    EXPECT_NE(s.rowText(11).find(" Aldergrove, Lyle "), std::string::npos);
    EXPECT_FALSE(lit(s, 10, 16));
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText(displayLevel)) << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 9, 45); })) << describeScreen(s);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText(formatLevel)) << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 13, 45); })) << describeScreen(s);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("flag 1")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_FALSE(onScreen(s, "Calculating")) << describeScreen(s);
    EXPECT_NE(s.rowText(7).find("FORM gsform1 header 40 row 1 year 1966 seasons 12"),
              std::string::npos);
}

TEST(BrowserTerminal, EscapeStepsBackOneLevelAtATimeToTheMenu) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options());
    walk(s, {{categoryLevel, {PtyKey::enter}},
             {initialLevel, {PtyKey::enter}},
             {batterLevel, {PtyKey::enter}},
             {displayLevel, {PtyKey::enter}},
             {formatLevel, {PtyKey::down, PtyKey::enter}},
             {yearLevel, {PtyKey::escape}},
             {formatLevel, {PtyKey::escape}},
             {displayLevel, {PtyKey::escape}},
             {batterLevel, {PtyKey::escape}},
             {initialLevel, {PtyKey::escape}},
             {categoryLevel, {PtyKey::escape}}});
    ASSERT_TRUE(s.waitUntil([&] { return inst.menuStarted(); })) << describeScreen(s);
    EXPECT_TRUE(onScreen(s, "Please Wait ...")) << describeScreen(s);
}

TEST(BrowserTerminal, YearWindowOfALongCareerScrollsAndCareerGoesToTheSheet) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options());
    // Hollis Garthwaite, the second batter under G, played 1961 to 1990: thirty seasons,
    // more than the classic tables held.
    walk(s, {{categoryLevel, {PtyKey::enter}}, {initialLevel, {}}});
    s.type("G");
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText(batterLevel)) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::down);
    // Four batters under G: rows 10 to 13, the second lit.
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 11, 16); })) << describeScreen(s);
    EXPECT_NE(s.rowText(11).find(" Garthwaite, Hollis "), std::string::npos);
    s.press(PtyKey::enter);
    walk(s, {{displayLevel, {PtyKey::enter}}, {formatLevel, {PtyKey::down, PtyKey::enter}}});
    ASSERT_TRUE(s.waitForText(yearLevel)) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    // 32 items in 13 rows from row 5: the first year lit on row 6.
    EXPECT_TRUE(lit(s, 6, 66));
    EXPECT_NE(s.rowText(6).find(" 1961 "), std::string::npos);
    EXPECT_NE(s.rowText(18).find(" 1973 "), std::string::npos);
    s.press(PtyKey::end);
    ASSERT_TRUE(s.waitUntil([&] { return s.rowText(18).find(" Seasonal ") != std::string::npos; }))
        << describeScreen(s);
    s.press(PtyKey::up);
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 17, 66); })) << describeScreen(s);
    EXPECT_NE(s.rowText(17).find(" Career "), std::string::npos);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("FORM gsform2")) << describeScreen(s);
    EXPECT_TRUE(waitForRowText(s, 7, "header 21 row 31 year 1991 seasons 30")) << describeScreen(s);
    EXPECT_NE(s.rowText(8).find("Single Year Batting Report For "), std::string::npos);
}

TEST(BrowserTerminal, CompressedDisplayUsesFortyThreeRowsAndTheReturnTwentyFive) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options(43));
    walk(s, {{categoryLevel, {PtyKey::enter}},
             {initialLevel, {PtyKey::enter}},
             {batterLevel, {PtyKey::enter}},
             {displayLevel, {PtyKey::down, PtyKey::enter}},
             {formatLevel, {PtyKey::enter}}});
    ASSERT_TRUE(s.waitForText("FORM gsform1")) << describeScreen(s);
    ASSERT_TRUE(waitForRowText(s, 7, "extra 18")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_EQ(s.cellText(39, 1), "└") << describeScreen(s);
    EXPECT_EQ(s.cellText(40, 1), "╔");
    EXPECT_EQ(s.cellText(42, 80), "╝");
    EXPECT_NE(s.rowText(41).find(
                  "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections"),
              std::string::npos);
    EXPECT_EQ(s.cellText(21, 1), "│");

    s.press(PtyKey::escape);
    ASSERT_TRUE(waitForRowText(s, 23, initialLevel)) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_EQ(s.cellText(21, 1), "└") << describeScreen(s);
    EXPECT_EQ(s.cellText(25, 1), " ");
}

TEST(BrowserTerminal, HeaderOfAPlayerWithRealNameDeathAndSecondaryPosition) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options());
    // Bud Calderwood, the first batter under C: a relief pitcher who also played right
    // field, with a real name and a death date.
    walk(s, {{categoryLevel, {PtyKey::enter}}, {initialLevel, {}}});
    s.type("c");
    s.press(PtyKey::enter);
    walk(s, {{batterLevel, {PtyKey::enter}},
             {displayLevel, {PtyKey::enter}},
             {formatLevel, {PtyKey::enter}}});
    ASSERT_TRUE(s.waitForText("FORM gsform1")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    const std::string title = " Bud Calderwood (Harold Eugene) ";
    const std::string years = " 1960 to 1970 ";
    const std::string position = "  Relief Pitcher / Right Field ";
    EXPECT_EQ(
        s.rowText(2),
        headerRow({{2, " Bats   Right "}, {centred(title), title}, {63, " b. Sep 06, 1936 "}}));
    EXPECT_EQ(
        s.rowText(3),
        headerRow({{2, " Throws Right "}, {centred(years), years}, {63, " d. Jul 07, 1985 "}}));
    EXPECT_EQ(s.rowText(4), headerRow({{centred(position), position}}));
    EXPECT_EQ(s.cellText(5, 1), "╞");
    EXPECT_EQ(s.cellText(5, 80), "╡");
    EXPECT_EQ(s.colours(5, 40).background, 0);  // the band is black in the Blue scheme
    EXPECT_EQ(s.colours(2, 40).foreground, blue.titleColour);
    EXPECT_EQ(s.colours(1, 1).foreground, blue.battingColour);
}

TEST(BrowserTerminal, HeaderOfAHallOfFamePitcher) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options());
    // Cal Bellweather, the first pitcher under B: in the Hall of Fame, no death date.
    walk(s, {{categoryLevel, {PtyKey::down, PtyKey::enter}}, {initialLevel, {}}});
    s.type("b");
    s.press(PtyKey::enter);
    walk(s, {{"[ENTER] Select Pitcher", {PtyKey::enter}},
             {"[F1] Help, [ESC] Select Pitcher, [ENTER] Select Display", {PtyKey::enter}},
             {"[F1] Help, [ESC] Select Pitcher, [ENTER] Select Format", {PtyKey::enter}}});
    ASSERT_TRUE(s.waitForText("FORM gsform1")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    const std::string position = " Pitcher ";
    EXPECT_EQ(s.rowText(4), headerRow({{centred(position), position}, {67, "Hall of Fame "}}));
    EXPECT_EQ(s.colours(4, 67).foreground, 15);
    EXPECT_EQ(s.rowText(3).substr(s.rowText(3).size() - 20).find("d."), std::string::npos);
    EXPECT_EQ(s.colours(1, 1).foreground, blue.pitchingColour);
    EXPECT_NE(s.rowText(8).find("Almanac Pitching Report For "), std::string::npos);
}

TEST(BrowserTerminal, LetterWithoutPlayersKeepsTheInitialWindow) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options());
    walk(s, {{categoryLevel, {PtyKey::enter}}, {initialLevel, {}}});
    s.type("Q");
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForQuiet());
    // No batter's name begins with Q: the initial window is there again on Q.
    EXPECT_TRUE(s.waitUntil([&] { return lit(s, 12, 6) && s.cellText(12, 7) == "Q"; }))
        << describeScreen(s);
    EXPECT_TRUE(onScreen(s, initialLevel));
    EXPECT_FALSE(onScreen(s, batterLevel));
    s.type("R");
    s.press(PtyKey::enter);
    EXPECT_TRUE(s.waitForText(batterLevel)) << describeScreen(s);
}

TEST(BrowserTerminal, MissingSeasonFileShowsTheNoticeThenTheMenu) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    inst.removeDataFile("PITCHER.DAT");
    PtySession s(inst.options());
    walk(s, {{categoryLevel, {PtyKey::down, PtyKey::enter}},
             {initialLevel, {PtyKey::enter}},
             {"[ENTER] Select Pitcher", {PtyKey::enter}},
             {"[ENTER] Select Display", {PtyKey::enter}},
             {"[ENTER] Select Format", {PtyKey::enter}}});
    ASSERT_TRUE(s.waitForText("Player Statistical File Missing", noticeWait)) << describeScreen(s);
    EXPECT_TRUE(onScreen(s, "Please consult your Manual"));
    ASSERT_TRUE(s.waitUntil([&] { return inst.menuStarted(); }, noticeWait)) << describeScreen(s);
}

}  // namespace
}  // namespace gs::test
