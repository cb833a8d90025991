// The single-season sheet on the headless console: the captions of seasons and career
// rows, the keys that step through the rows and those refused, the places of the counts
// and values in both displays, the fielding column by position, the key help, and the
// block handed back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/formhelp.h"
#include "gsform2/sheet.h"
#include "tests/gsform2/sheetblock.h"
#include "tests/lib/helpcheck.h"

namespace gs {
namespace {

using form2::SingleSeasonSheet;
using testing::battingSeason;
using testing::battingSeasons;
using testing::season;
using testing::sheetBlock;
using testing::SheetPlayer;

// Names the suite and adds nothing to SheetTest. Google Test builds a new fixture for each test,
// so every test starts with its own console, empty of tunes, at the fixed date and time set in
// SetUp.
class SheetScreen : public testing::SheetTest {};

// Rows count from 1: the seasons first, then the career totals, then the seasonal row. With 12
// seasons these are rows 1 to 12, 13 and 14, and 14 is where Page Down stops.
TEST_F(SheetScreen, PageDownRunsThroughCareerAndSeasonalRowsToTheEnd) {
    SheetPlayer p;
    p.seasons = battingSeasons(12);
    // Opens on the last season, 1985 + 12 - 1 = 1996, so one Page Down reaches the career row.
    p.startRow = 12;
    auto b = sheetBlock(p);
    SingleSeasonSheet sheet(*b);
    sheet.start();
    EXPECT_EQ(caption(), "1996 : Boston Red Sox, American League (Age 36)");
    EXPECT_TRUE(sheet.handleKey(key::pageDown));
    EXPECT_EQ(caption(), "Career Totals (12 Years)");
    EXPECT_TRUE(sheet.handleKey(key::pageDown));
    // 1800 games over 162 and 1680 defensive games over 162, rounded up at the half.
    EXPECT_EQ(caption(), "Career in Seasonal Notation (11.12 Batting Years, 10.38 Fielding Years)");
    // The two accepted steps make no sound. The call also empties the list, so the tune found
    // below can only come from the refused key.
    EXPECT_TRUE(takeTunes().empty());
    // A refused key still returns true: the result says whether the sheet stays open, not whether
    // the key did anything.
    EXPECT_TRUE(sheet.handleKey(key::pageDown));
    EXPECT_EQ(takeTunes(), std::vector<int>{2});
    EXPECT_EQ(sheet.currentRow(), 14);
    EXPECT_EQ(caption(), "Career in Seasonal Notation (11.12 Batting Years, 10.38 Fielding Years)");
}

// Reaches row 5 by two routes, one step at a time and back from the end, to show that the caption
// depends on the row alone and not on the way there.
TEST_F(SheetScreen, EndThenPageUpTwiceGivesTheLastSeasonAsSteppingThere) {
    SheetPlayer p;
    p.birthMonth = 8;  // a birthday after the season's start: one year younger
    p.seasons = battingSeasons(5);
    auto b = sheetBlock(p);
    SingleSeasonSheet stepped(*b);
    stepped.start();
    for (int i = 0; i < 4; ++i)
        stepped.handleKey(key::pageDown);
    // Must be saved before the second sheet starts, because both draw on the same console and
    // caption() reads whatever was drawn last. Four steps from row 1 give 1985 + 4 = 1989, and the
    // age is 1989 - 1960 - 1 = 28.
    const std::string bySteps = caption();
    EXPECT_EQ(bySteps, "1989 : Boston Red Sox, American League (Age 28)");

    SingleSeasonSheet jumped(*b);
    jumped.start();
    // End goes to the seasonal row, 5 + 2 = 7, so two Page Ups pass the career row and land on the
    // last season.
    jumped.handleKey(key::end);
    jumped.handleKey(key::pageUp);
    jumped.handleKey(key::pageUp);
    EXPECT_EQ(jumped.currentRow(), 5);
    // The year follows the row shown; the block's selectedYear is still 1985, the year of its
    // start row.
    EXPECT_EQ(jumped.currentYear(), 1989);
    EXPECT_EQ(caption(), bySteps);
    // Nothing has emptied the list since the test began, so this covers the keys of both sheets.
    EXPECT_TRUE(takeTunes().empty());
}

// Page Up and Home are refused here because the sheet is already on row 1, while the four arrow
// keys are the ones the help lists as inactive.
TEST_F(SheetScreen, RefusedKeysPlayTuneTwoAndChangeNothing) {
    SheetPlayer p;
    p.seasons = battingSeasons(3);
    auto b = sheetBlock(p);
    SingleSeasonSheet sheet(*b);
    sheet.start();
    const std::string before = caption();
    for (const int k : {key::pageUp, key::home, key::up, key::down, key::left, key::right}) {
        EXPECT_TRUE(sheet.handleKey(k));
        // Emptying the list on each pass makes every key answer for exactly one tune of its own;
        // the key code is printed on failure.
        EXPECT_EQ(takeTunes(), std::vector<int>{2}) << k;
        EXPECT_EQ(sheet.currentRow(), 1);
    }
    EXPECT_EQ(caption(), before);
    // The first End moves silently from row 1 to row 5, and only the second, with nowhere left to
    // go, is refused. One tune for the two presses shows both.
    EXPECT_TRUE(sheet.handleKey(key::end));
    EXPECT_TRUE(sheet.handleKey(key::end));
    EXPECT_EQ(takeTunes(), std::vector<int>{2});
    EXPECT_TRUE(sheet.handleKey(key::home));
    EXPECT_EQ(sheet.currentRow(), 1);
    // Keys the sheet does not use are ignored without a sound.
    EXPECT_TRUE(sheet.handleKey('x'));
    EXPECT_TRUE(sheet.handleKey(key::f10));
    // Also covers the Home above, which was accepted and so had to be silent.
    EXPECT_TRUE(takeTunes().empty());
}

// One caption case: the seasons, the row shown and its caption.
struct CaptionCase {
    const char* name;
    int category;
    // One record a year from 1985 on. A record with team code 0 keeps its place as a year without
    // play, so the years after it do not shift.
    std::vector<SeasonRecord> seasons;
    // Counted from 1. The career row is the number of seasons plus 1 and the seasonal row is that
    // number plus 2, hence row 12 for ten seasons.
    int row;
    const char* expected;
};

TEST_F(SheetScreen, CaptionsOfSeasonsAndCareerRows) {
    // Every game is a start, so the length of the career in seasonal years rests on starts alone:
    // ten such seasons make 290.
    const SeasonRecord starter = season(66, {{pit::games, 29}, {pit::gamesStarted, 29}});
    // Ten of these make 400 starts, and 400 / 40 is exactly 10. The added half gives 1000.5
    // hundredths, which goes to the even 1000, and the caption drops the decimals.
    const SeasonRecord bigStarter = season(66, {{pit::games, 40}, {pit::gamesStarted, 40}});
    const std::vector<CaptionCase> cases = {
        {"one season", 0, {battingSeason(66)}, 2, "Career Totals (1 Year)"},
        {"two teams", 0, {battingSeason(66, 81)}, 1, "1985 : BOS AL, NY  AL (Age 25)"},
        {"gap year",
         0,
         {battingSeason(66), season(0, {})},
         2,
         "1986 : Did Not Play in Major Leagues (Age 26)"},
        {"union association",
         0,
         {battingSeason(30)},
         1,
         "1985 : Altoona Mountain Citys, Union Association (Age 25)"},
        {"american association",
         0,
         {battingSeason(29)},
         1,
         "1985 : Washington Statesmen, American Association (Age 25)"},
        {"national league",
         0,
         {battingSeason(66), battingSeason(97)},
         2,
         "1986 : Boston Braves, National League (Age 26)"},
        // Codes from 150 on take their league from the table's league column.
        {"a club of 1993 onward in the AL",
         0,
         {battingSeason(156)},
         1,
         "1985 : Los Angeles Angels of Anaheim, American League (Age 25)"},
        {"a club of 1993 onward in the NL",
         0,
         {battingSeason(150)},
         1,
         "1985 : Colorado Rockies, National League (Age 25)"},
        {"a code beyond the table", 0, {battingSeason(162)}, 1, "1985 :  (Age 25)"},
        // 290 starts over 40: 7.25 goes to 7.26 by the half added before rounding.
        {"seasons 7.25", 1, std::vector<SeasonRecord>(10, starter), 12,
         "Career in Seasonal Notation (7.26 Years)"},
        {"seasons 10", 1, std::vector<SeasonRecord>(10, bigStarter), 12,
         "Career in Seasonal Notation (10 Years)"},
    };
    for (const CaptionCase& k : cases) {
        SheetPlayer p;
        p.category = k.category;
        p.seasons = k.seasons;
        // Starting on the wanted row tests the caption by itself, without relying on the keys.
        p.startRow = k.row;
        auto b = sheetBlock(p);
        SingleSeasonSheet sheet(*b);
        sheet.start();
        EXPECT_EQ(caption(), k.expected) << k.name;
    }
}

TEST_F(SheetScreen, SeasonalYearsRoundUpAtTheHalfAndShowTheirShortestForm) {
    SheetPlayer p;
    p.seasons = battingSeasons(2);
    // Two seasons plus 2: the seasonal row, the one whose caption shows the years.
    p.startRow = 4;
    auto b = sheetBlock(p);
    // The years times 100: plus 0.5, to the nearest hundredth, an exact half to the even one.
    const std::vector<std::pair<double, const char*>> cases = {{926.4, "9.27"}, {725.0, "7.26"},
                                                               {850.0, "8.5"},  {1000.0, "10"},
                                                               {987.0, "9.88"}, {0.0, "0"}};
    for (const auto& [hundredths, shown] : cases) {
        // Overwrites what sheetBlock computed, so it has to come after that call. The half goes to
        // the even hundredth: 725 + 0.5 = 725.5 becomes 726, shown as 7.26, but 850 + 0.5 = 850.5
        // stays 850, shown as 8.5.
        b->stats.seasonalHundredths = hundredths;
        b->stats.fieldingHundredths = hundredths;
        SingleSeasonSheet sheet(*b);
        sheet.start();
        EXPECT_EQ(caption(), std::string("Career in Seasonal Notation (") + shown +
                                 " Batting Years, " + shown + " Fielding Years)")
            << hundredths;
    }
}

TEST_F(SheetScreen, CaptionIsCentredOnTheHeadingBand) {
    SheetPlayer p;
    p.seasons = battingSeasons(1);
    auto b = sheetBlock(p);
    // A colour picked by the test, to show that the band is painted from the block.
    b->headingBackColour = 4;
    SingleSeasonSheet sheet(*b);
    sheet.start();
    // " 1985 : Boston Red Sox, American League (Age 25)" is 48 long: columns 17 to 64.
    EXPECT_EQ(text(5, 17, 64), " 1985 : Boston Red Sox, American League (Age 25)");
    // Columns 3 and 78 lie well outside the caption, so the band must be filled across the row and
    // not just behind the text.
    EXPECT_EQ(c.cell(0, 5, 3).background(), 4);
    EXPECT_EQ(c.cell(0, 5, 78).background(), 4);
    // Column 20 is inside the caption: its text starts with a space in column 17, so this is the 8
    // of 1985.
    EXPECT_EQ(c.cell(0, 5, 20).foreground(), testing::fixtureWhite);
}

// The four groups start in columns 4, 24, 44 and 64. The first three are 13 columns wide and the
// last is 14, since its values have one more place.
TEST_F(SheetScreen, BattingGroupsInTheNormalDisplay) {
    SheetPlayer p;
    p.seasons = battingSeasons(1);
    auto b = sheetBlock(p);
    SingleSeasonSheet sheet(*b);
    sheet.start();
    EXPECT_EQ(text(8, 7, 13), "Batting");
    EXPECT_EQ(text(7, 25, 35), "Batting and");
    EXPECT_EQ(text(8, 25, 35), "Baserunning");
    EXPECT_EQ(text(7, 45, 55), "Fielding at");
    EXPECT_EQ(text(8, 42, 57), "Primary Position");
    EXPECT_EQ(text(8, 65, 76), "Other  Stats");
    // Counts of the column order: G PA AB H 1B ... on rows 9 to 19.
    EXPECT_EQ(text(9, 4, 16), "G     :   150");
    EXPECT_EQ(text(10, 4, 16), "PA    :   578");
    EXPECT_EQ(text(13, 4, 16), "1B    :    95");
    EXPECT_EQ(text(19, 4, 16), "OM    :   384");
    EXPECT_EQ(text(9, 24, 36), "R     :    90");
    EXPECT_EQ(text(17, 24, 36), "GIDP  :    12");
    EXPECT_EQ(text(18, 24, 36), "ASB   :    29");
    EXPECT_EQ(text(20, 24, 36), "CS    :     9");
    EXPECT_EQ(text(9, 44, 56), "DG    :   140");
    EXPECT_EQ(text(15, 44, 56), "DP    :    30");
    // FLD 320/325, TC/G 325/140, RNG 320/140, GAPP 140/150.
    EXPECT_EQ(text(16, 44, 56), "FLD   :  .985");
    EXPECT_EQ(text(17, 44, 56), "TC/G  :  2.32");
    EXPECT_EQ(text(18, 44, 56), "RNG   :  2.29");
    EXPECT_EQ(text(19, 44, 56), "GAPP  :  93.3");
    EXPECT_EQ(text(9, 64, 77), "AVG   :   .300");
    EXPECT_EQ(text(11, 64, 77), "SLG   :   .500");
    EXPECT_EQ(text(13, 64, 77), "TA    :   .903");
    // ASB 29 less CS 9 leaves 20 steals, and 20 / 29 is 69.0 percent.
    EXPECT_EQ(text(18, 64, 77), "SBP   :   69.0");
    EXPECT_EQ(text(19, 64, 77), "SO/BB :  1.667");
    // Separators, joined to the frame on row 21.
    for (const int column : {20, 40, 60}) {
        EXPECT_EQ(c.cell(0, 6, column).ch, 179);
        EXPECT_EQ(c.cell(0, 20, column).ch, 179);
        EXPECT_EQ(c.cell(0, 21, column).ch, 193);
    }
    EXPECT_EQ(text(23, 9, 71), "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections");
}

// An entry on row r of the normal display moves to row 2r - 7: 9 becomes 11, 19 becomes 31 and 20
// becomes 33. The frame's bottom and the key line just move down by the 18 extra rows, 21 to 39
// and 23 to 41.
TEST_F(SheetScreen, CompressedDisplayDoublesTheLineSpacing) {
    SheetPlayer p;
    p.compressed = true;
    p.seasons = battingSeasons(1);
    auto b = sheetBlock(p);
    // Has to precede start(), as the compressed sheet draws down to row 41 and the console needs
    // its 43 rows by then.
    sizeFor(*b);
    SingleSeasonSheet sheet(*b);
    sheet.start();
    EXPECT_EQ(text(9, 7, 13), "Batting");
    EXPECT_EQ(text(11, 4, 16), "G     :   150");
    EXPECT_EQ(text(12, 4, 16), "             ");
    EXPECT_EQ(text(13, 4, 16), "PA    :   578");
    EXPECT_EQ(text(31, 4, 16), "OM    :   384");
    EXPECT_EQ(text(11, 24, 36), "R     :    90");
    EXPECT_EQ(text(33, 24, 36), "CS    :     9");
    EXPECT_EQ(text(11, 44, 56), "DG    :   140");
    EXPECT_EQ(text(23, 44, 56), "DP    :    30");
    EXPECT_EQ(text(25, 44, 56), "FLD   :  .985");
    EXPECT_EQ(text(31, 44, 56), "GAPP  :  93.3");
    EXPECT_EQ(text(11, 64, 77), "AVG   :   .300");
    EXPECT_EQ(text(31, 64, 77), "SO/BB :  1.667");
    EXPECT_EQ(c.cell(0, 39, 20).ch, 193);
    EXPECT_EQ(c.cell(0, 5, 1).ch, 198);
    EXPECT_EQ(c.cell(0, 5, 80).ch, 181);
    EXPECT_EQ(text(41, 4, 77),
              "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections");
}

TEST_F(SheetScreen, PitchingGroupsInBothDisplays) {
    for (const bool compressed : {false, true}) {
        SheetPlayer p;
        p.category = 1;
        p.primaryPosition = 1;
        p.compressed = compressed;
        p.seasons = {testing::pitchingSeason(66)};
        auto b = sheetBlock(p);
        sizeFor(*b);
        SingleSeasonSheet sheet(*b);
        sheet.start();
        // Added rows for the headings in the compressed display: the two-line heading moves down
        // by 2 and the one-line headings by 3.
        const int cc = compressed ? 1 : 0;
        EXPECT_EQ(text(6 + 2 * cc, 7, 14), "How Much");
        EXPECT_EQ(text(7 + 2 * cc, 6, 15), "He Pitched");
        EXPECT_EQ(text(6 + 3 * cc, 23, 37), "What He Gave Up");
        EXPECT_EQ(text(6 + 3 * cc, 45, 55), "The Results");
        EXPECT_EQ(text(6 + 3 * cc, 66, 76), "The Results");
        // Row of entry s: s + offset normal, 2s + offset compressed.
        auto row = [compressed](int s, int normal, int packed) {
            // Counts are numbered through the first three columns, 1 to 31, so each column has its
            // own offset. Entry 8 opens the second column on row 8 - 1 = 7, or 2 * 8 - 5 = 11
            // compressed. The calculated values start again from 1.
            return compressed ? 2 * s + packed : s + normal;
        };
        EXPECT_EQ(text(row(1, 7, 9), 4, 16), "G     :    35");
        EXPECT_EQ(text(row(3, 7, 9), 4, 16), "GIR   :     5");
        // 200 2/3 innings are a whole number here.
        EXPECT_EQ(text(row(6, 7, 9), 4, 16), "IP    :   201");
        EXPECT_EQ(text(row(8, -1, -5), 24, 36), "R     :    90");
        EXPECT_EQ(text(row(20, -1, -5), 24, 36), "BK    :     1");
        EXPECT_EQ(text(row(21, -14, -31), 44, 56), "W     :    15");
        EXPECT_EQ(text(row(31, -14, -31), 44, 56), "RPTS  :     2");
        // Follows straight on from the counts: RPTS is on row 17 and PCT on 18, or 31 and 33
        // compressed.
        EXPECT_EQ(text(row(1, 17, 31), 44, 56), "PCT   :  .600");
        EXPECT_EQ(text(row(3, 17, 31), 44, 56), "RPCT  :  .667");
        EXPECT_EQ(text(row(1, 6, 9), 64, 77), "DECP  :  73.33");
        EXPECT_EQ(text(row(6, 6, 9), 64, 77), "ERA   :   3.59");
        EXPECT_EQ(text(row(13, 6, 9), 64, 77), "SO/BB :   2.14");
    }
}

// One fielding column case: the primary position and the texts of rows 16 to 19.
struct FieldingCase {
    int position;
    std::vector<std::string> rows;
};

// A catcher's passed balls take row 16, push FLD and TC/G down one row and displace RNG. A first
// baseman keeps the RNG label but gets N/A, and GAPP stays on row 19 for all three positions.
TEST_F(SheetScreen, FieldingColumnByPrimaryPosition) {
    SeasonRecord catcherSeason = battingSeason(66);
    // The same record serves every case, so positions 3 and 6 also show that passed balls on
    // record are not listed for them.
    catcherSeason.setField(bat::passedBalls, 11);
    const std::vector<FieldingCase> cases = {
        {2, {"PB    :    11", "FLD   :  .985", "TC/G  :  2.32", "GAPP  :  93.3"}},
        {3, {"FLD   :  .985", "TC/G  :  2.32", "RNG   :   N/A", "GAPP  :  93.3"}},
        {6, {"FLD   :  .985", "TC/G  :  2.32", "RNG   :  2.29", "GAPP  :  93.3"}},
    };
    for (const FieldingCase& k : cases) {
        SheetPlayer p;
        p.primaryPosition = k.position;
        p.seasons = {catcherSeason};
        auto b = sheetBlock(p);
        SingleSeasonSheet sheet(*b);
        sheet.start();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(text(16 + i, 44, 56), k.rows[i]) << k.position;
    }
}

TEST_F(SheetScreen, IncompleteValuesAreDimmed) {
    SeasonRecord s = battingSeason(66);
    s.setField(bat::sacrificeFlies, 9999);
    SheetPlayer p;
    p.seasons = {s};
    auto b = sheetBlock(p);
    SingleSeasonSheet sheet(*b);
    sheet.start();
    // Column 14 holds the first digit of a three-digit count, so this tests the colour of the
    // value; the label is tested in column 4.
    EXPECT_EQ(c.cell(0, 10, 14).foreground(), testing::fixtureDim);   // PA rests on SF
    EXPECT_EQ(c.cell(0, 9, 14).foreground(), testing::fixtureTitle);  // G does not
    EXPECT_EQ(c.cell(0, 10, 4).foreground(), testing::fixtureTitle);  // nor its label
}

TEST_F(SheetScreen, GamesAtPositionJustBelowOnePercentStaysInItsField) {
    // One defensive game in 104: GAPP .96, which rounds to 1.0 at one decimal.
    SeasonRecord s = battingSeason(66);
    s.setField(bat::games, 104);
    s.setField(bat::defensiveGames, 1);
    SheetPlayer p;
    p.seasons = {s};
    auto b = sheetBlock(p);
    SingleSeasonSheet sheet(*b);
    sheet.start();
    EXPECT_EQ(text(19, 44, 59), "GAPP  :   1.0   ");
    // The separator must still be there: a value printed too wide would have overwritten it.
    EXPECT_EQ(c.cell(0, 19, 60).ch, 179);
}

// The count must be divided by the unrounded years. 1156 * 162 / 300 is 624.24, while dividing by
// 1.85 would give 624.86 and show 625.
TEST_F(SheetScreen, SeasonalRowShowsWholeCounts) {
    SheetPlayer p;
    p.seasons = battingSeasons(2);
    p.startRow = 4;
    auto b = sheetBlock(p);
    SingleSeasonSheet sheet(*b);
    sheet.start();
    // 300 games in 1.85 seasons: 162 a season; 1156 plate appearances: 624.24.
    EXPECT_EQ(text(9, 4, 16), "G     :   162");
    EXPECT_EQ(text(10, 4, 16), "PA    :   624");
}

TEST_F(SheetScreen, HelpBeginsWithTheCursorHelpInBothDisplays) {
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        SheetPlayer p;
        p.seasons = battingSeasons(2);
        p.compressed = compressed;
        auto b = sheetBlock(p);
        sizeFor(*b);
        SingleSeasonSheet sheet(*b);
        sheet.start();
        // The help waits for a key inside handleKey, so the page is read by an idle hook, which
        // then sends the Escape that lets the call return.
        const std::vector<std::string> rows =
            firstHelpPage([&sheet] { EXPECT_TRUE(sheet.handleKey(key::f1)); });
        // An assertion that stops the test, because the lines below index into the rows. Index 0
        // is screen row 2.
        ASSERT_EQ(rows.size(), 22u);
        EXPECT_NE(rows[0].find(" Help: The Almanac, Single Year "), std::string::npos);
        EXPECT_EQ(rows[1].substr(4, 11), "Cursor Help");
        const std::vector<std::string> lines{"Home  = First Year",  "End   = Seasonal",
                                             "\x18     = Inactive", "\x19     = Inactive",
                                             "PgUp  = Prior Year",  "PgDn  = Next  Year",
                                             "\x1B     = Inactive", "\x1A     = Inactive"};
        for (std::size_t k = 0; k < lines.size(); ++k)
            EXPECT_EQ(rows[k + 2].substr(6, lines[k].size()), lines[k]);
        // Opening and closing the help leaves the sheet on its row.
        EXPECT_EQ(sheet.currentRow(), 1);
        EXPECT_TRUE(takeTunes().empty());
    }
}

// Every label on the sheet, and the career lines' captions, are in the help with their
// meanings: a batter, a catcher, a first baseman and a pitcher.
TEST_F(SheetScreen, HelpExplainsEveryLabelOfTheSheet) {
    struct Case {
        const char* name;
        int category;
        int position;
    };
    for (const Case& k : {Case{"batter", 0, 4}, Case{"catcher", 0, 2}, Case{"first baseman", 0, 3},
                          Case{"pitcher", 1, 1}}) {
        SCOPED_TRACE(k.name);
        SheetPlayer p;
        p.category = k.category;
        p.primaryPosition = k.position;
        p.seasons = {k.category == 1 ? testing::pitchingSeason(66) : battingSeason(66)};
        auto b = sheetBlock(p);
        c.clear();  // nothing left of the case before
        SingleSeasonSheet sheet(*b);
        sheet.start();
        const ScreenHelp help = sheet.help();
        int terms = 0;
        // Rows 6 to 20 lie between the heading band and the frame's bottom, and so take in both
        // the batting layout and the pitching one, which begins higher.
        for (int row = 6; row <= 20; ++row) {
            // Each of the four groups: "ABBR  : value".
            std::string rest = c.screenRow(row).substr(1, 78);
            // Cuts the row at each separator. The last piece has no separator after it, so rest
            // becomes empty and the loop ends.
            for (std::size_t bar;
                 (bar = rest.find('\xB3')) != std::string::npos || !rest.empty();) {
                const std::string cell = rest.substr(0, bar);
                rest = bar == std::string::npos ? "" : rest.substr(bar + 1);
                // Passes over headings and blank pieces. rest has already moved on, so continue
                // cannot loop on the same piece.
                if (cell.find(':') == std::string::npos) continue;
                EXPECT_TRUE(testing::explains(help, sheet::labelTerm(cell))) << cell;
                ++terms;
            }
        }
        // Without this the test would pass on an empty screen, where no label is found to check.
        EXPECT_GT(terms, 30);
        // The sheet is on its season row, so these captions are not on the screen and have to be
        // looked up by name.
        for (const char* caption : {"Career Totals", "Career in Seasonal Notation"})
            EXPECT_TRUE(testing::explains(help, caption));
        if (k.position == 3) {
            EXPECT_TRUE(testing::explains(help, "N/A"));
        }
    }
}

TEST_F(SheetScreen, EscapeHandsBackTheBlockWithOnlyReturnFlagSet) {
    SheetPlayer p;
    p.seasons = battingSeasons(3);
    auto b = sheetBlock(p);
    // Copied before the sheet exists, so any change it makes to the block shows up in the
    // comparison.
    FormHandOver expected = *b;
    expected.returnFlag = 1;
    SingleSeasonSheet sheet(*b);
    sheet.start();
    // Queued before F5 is handled, because the confirmation is read inside that call. The Escape
    // for the help is queued ahead of F1 for the same reason.
    c.pushKey(key::enter);  // confirms the print job
    sheet.handleKey(key::f5);
    c.pushKey(key::escape);  // closes the help
    sheet.handleKey(key::f1);
    // Leaves row 1 on purpose: the row reached must not be written back to the block's startRow or
    // selectedYear.
    sheet.handleKey(key::pageDown);
    // False tells the caller that the sheet is finished.
    EXPECT_FALSE(sheet.handleKey(key::escape));
    EXPECT_TRUE(*b == expected) << "the block differs";
}

}  // namespace
}  // namespace gs
