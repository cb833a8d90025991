// The matrix sheet on the headless console: the lines of each screen with their bases and
// other statistics, the fielding lines, the headings of starters and relievers, the
// compressed screen, the keys between screens and rows and those refused, the key help,
// and the block handed back with the full GIDP name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/formhelp.h"
#include "gsform3/matrix.h"
#include "tests/gsform2/sheetblock.h"
#include "tests/lib/helpcheck.h"

namespace gs {
namespace {

using form3::fieldingNote;
using form3::MatrixSheet;
using testing::battingSeason;
using testing::battingSeasons;
using testing::pitchingSeason;
using testing::sheetBlock;
using testing::SheetPlayer;

// The headings are 78 characters long, the width of columns 2 to 79, so they compare directly with
// line(). A basis has two columns: "/G" is the statistic divided by games, "G/" is games divided
// by the statistic.
const std::string battingHeading =
    "      Count     /G      G/    /PA     PA/    /AB     AB/     /H  Other  Stats ";
// Fielding has defensive games as its only basis; the columns of the other bases stay blank.
const std::string fieldingHeading =
    "      Count    /DG     DG/                                       Other  Stats ";
const std::string startingHeading =
    "      Count     /G      G/    /GS     GS/    /IP      IP/     /9 Other  Stats ";
// Differs from the starter's heading only in the second basis, which is GIR in place of GS.
const std::string reliefHeading =
    "      Count     /G      G/   /GIR    GIR/    /IP      IP/     /9 Other  Stats ";
// The blank stretch of a fielding line between DG/ and the other statistic. It covers five basis
// columns of 7, 8, 7, 8 and 7 characters, which makes 37.
const std::string gap(37, ' ');

// Compares rows as whole strings, so a value that slips by one column fails the test even when its
// digits are right.
class MatrixScreen : public testing::SheetTest {
  protected:
    // Columns 2 to 79 of a row.
    std::string line(int row) const { return text(row, 2, 79); }
};

// The 23 batting lines are split over two screens, 11 from G to OM and 12 from R to CS, and the
// fielding lines make the third. Down moves from one screen to the next on the same row.
TEST_F(MatrixScreen, BattingScreensOfARegular) {
    SheetPlayer p;
    p.seasons = {battingSeason(66)};
    auto b = sheetBlock(p, 3);
    MatrixSheet sheet(*b);
    sheet.start();
    EXPECT_EQ(line(7), battingHeading);
    // G: 150 games, 578 plate appearances, 500 at bats, 150 hits; OBA 215/565.
    EXPECT_EQ(line(9),
              " G      150  1.000    1.00   .260    3.85   .300    3.33  1.000  OBA     .381 ");
    // 578 plate appearances in 150 games give 3.853 a game and .26 games for one; over 500 at bats
    // they give 1.156 and .87.
    EXPECT_EQ(line(10),
              " PA     578  3.853     .26  1.000    1.00  1.156     .87  3.853  ISO     .200 ");
    EXPECT_EQ(text(19, 2, 6), " OM  ");
    // On the normal display the lines begin on row 9 and row 8 stays blank; the compressed display
    // starts on row 8.
    EXPECT_EQ(line(8), std::string(78, ' '));
    // The label and the count have different colours: column 3 is the G of the label, column 12
    // the last digit of 150.
    EXPECT_EQ(c.cell(0, 9, 3).foreground(), testing::fixtureBatting);
    EXPECT_EQ(c.cell(0, 9, 12).foreground(), testing::fixtureTitle);

    EXPECT_TRUE(sheet.handleKey(key::down));
    EXPECT_EQ(line(7), battingHeading);
    EXPECT_EQ(text(9, 2, 6), " R   ");
    EXPECT_EQ(text(14, 2, 6), " SO  ");
    EXPECT_EQ(text(14, 65, 71), "  SO/BB");
    EXPECT_EQ(text(18, 65, 71), "  SBP  ");
    EXPECT_EQ(text(20, 2, 6), " CS  ");

    EXPECT_TRUE(sheet.handleKey(key::down));
    EXPECT_EQ(sheet.screenNumber(), 3);
    EXPECT_EQ(line(7), fieldingHeading);
    EXPECT_EQ(line(9), " DG     140  1.000    1.00" + gap + "  FLD     .985 ");
    // GAPP is the share of games played at the primary position: 140 of 150 is 93.3 percent.
    EXPECT_EQ(line(10), " PO     300  2.143     .47" + gap + "  GAPP    93.3 ");
    // AGAP keeps its label on a season's row but has no value there.
    EXPECT_EQ(line(11), " A       20   .143    7.00" + gap + "  AGAP         ");
    // DP is the seventh and last fielding line of a player who is not a catcher. It has no other
    // statistic beside it, so the note takes that space and part of the gap.
    EXPECT_EQ(line(15),
              " DP      30   .214    4.67   Fielding Statistics are for Primary Position     ");
    // Column 31 holds the first letter of the note, which is drawn in the frame colour and not in
    // that of a statistic.
    EXPECT_EQ(c.cell(0, 15, 31).foreground(), testing::fixtureFrame);
    EXPECT_EQ(line(16), std::string(78, ' '));
    // A refused key plays a tune, so an empty list shows that both Down keys were accepted.
    EXPECT_TRUE(takeTunes().empty());
}

// Passed balls add an eighth line below DP for position 2 only; 14 in 140 defensive games give
// .100 and 10.00.
TEST_F(MatrixScreen, CatcherHasEightFieldingLinesEndingWithPassedBalls) {
    SeasonRecord s = battingSeason(66);
    s.setField(bat::passedBalls, 14);
    SheetPlayer p;
    p.primaryPosition = 2;
    p.seasons = {s};
    auto b = sheetBlock(p, 3);
    MatrixSheet sheet(*b);
    sheet.start();
    sheet.handleKey(key::down);
    sheet.handleKey(key::down);
    EXPECT_EQ(text(15, 2, 6), " DP  ");
    // This line has neither an other statistic nor the note, so its last 15 columns are blank.
    EXPECT_EQ(line(16), " PB      14   .100   10.00" + gap + std::string(15, ' '));
    EXPECT_EQ(line(17), std::string(78, ' '));
}

TEST_F(MatrixScreen, AverageGamesAtPositionOnlyOnTheCareerTotals) {
    SheetPlayer p;
    p.seasons = battingSeasons(2);
    auto b = sheetBlock(p, 3);
    MatrixSheet sheet(*b);
    sheet.start();
    sheet.handleKey(key::down);
    sheet.handleKey(key::down);
    // 280 defensive games over 300/162 seasons: 151.2 a season.
    const std::vector<std::pair<int, std::string>> rows = {
        {1, "  AGAP        "}, {2, "  AGAP        "}, {3, "  AGAP     151"}, {4, "  AGAP        "}};
    // The sheet already stands on row 1 for the first entry, so Page Down is pressed only from the
    // second on. With two seasons, row 3 is the career totals and row 4 the seasonal notation.
    // Paging keeps the fielding screen up, so row 11 can be read again without further keys.
    for (const auto& [row, shown] : rows) {
        if (sheet.currentRow() != row) sheet.handleKey(key::pageDown);
        ASSERT_EQ(sheet.currentRow(), row);
        EXPECT_EQ(text(11, 65, 78), shown) << row;
    }
}

// Position 1 gets the starter's bases and position 12 the reliever's. Only the heading and the
// second pair of bases change; the other statistics are the same for both.
TEST_F(MatrixScreen, StarterAndRelieverHeadingsAndBases) {
    struct Case {
        int position;
        const std::string& heading;
        std::string cgLine;
    };
    // For the starter 5 / 35 is .14 and 5 / 30 is .17; the reliever's second basis gives 5 / 5, or
    // 1.00. The last column counts nine innings: 5 * 9 / 200.67 is .22. CGP stays on starts for
    // both, so it is 16.67 in either case.
    const std::vector<Case> cases = {
        // CG 5 of 35 games, 30 starts, 200 2/3 innings; CGP 5/30.
        {1, startingHeading,
         " CG       5    .14    7.00    .17    6.00    .02    40.13    .22 CGP    16.67 "},
        // A reliever's per-start bases use his 5 games in relief.
        {12, reliefHeading,
         " CG       5    .14    7.00   1.00    1.00    .02    40.13    .22 CGP    16.67 "},
    };
    for (const Case& k : cases) {
        SheetPlayer p;
        p.category = 1;
        p.primaryPosition = k.position;
        p.seasons = {pitchingSeason(66)};
        auto b = sheetBlock(p, 3);
        MatrixSheet sheet(*b);
        sheet.start();
        EXPECT_EQ(line(7), k.heading) << k.position;
        EXPECT_EQ(line(12), k.cgLine) << k.position;
        // The 200 2/3 innings are rounded to a whole number in the count column, while the ratios
        // use the exact value, as the 40.13 of the CG line shows.
        EXPECT_EQ(text(14, 2, 12), " IP     201");
        sheet.handleKey(key::down);
        EXPECT_EQ(line(7), k.heading);
        EXPECT_EQ(text(9, 2, 12), " SO     150");
        // A pitcher's other statistics start in column 66, one to the right of a batter's.
        EXPECT_EQ(text(9, 66, 78), " SO/BB   2.14");
        sheet.handleKey(key::down);
        EXPECT_EQ(text(9, 2, 12), " W       15");
        EXPECT_EQ(text(9, 66, 78), " PCT     .600");
        EXPECT_EQ(text(19, 2, 12), " RPTS     2");
        // The 31 pitching lines are split 10, 10 and 11, so the third screen ends with RPTS on row
        // 19.
        EXPECT_EQ(line(20), std::string(78, ' '));
    }
}

TEST_F(MatrixScreen, CompressedShowsEveryLineAndRefusesTheArrows) {
    struct Case {
        int category;
        int position;
        int lastRow;
    };
    // The lines start on row 8. A batter has 23 batting and 7 fielding lines, 30 in all, and ends
    // on row 37; a catcher's passed balls and a pitcher's 31 lines reach row 38.
    for (const Case k : {Case{0, 4, 37}, Case{0, 2, 38}, Case{1, 1, 38}}) {
        SheetPlayer p;
        p.category = k.category;
        p.primaryPosition = k.position;
        p.compressed = true;
        p.seasons = {k.category == 1 ? pitchingSeason(66) : battingSeason(66)};
        auto b = sheetBlock(p, 3);
        // The compressed screen goes down to row 41, so the console gets its size before the sheet
        // draws on it.
        sizeFor(*b);
        MatrixSheet sheet(*b);
        sheet.start();
        EXPECT_EQ(line(7), k.category == 1 ? startingHeading : battingHeading);
        EXPECT_EQ(text(8, 2, 6), " G   ");
        EXPECT_NE(text(k.lastRow, 2, 6), "     ") << k.position;
        // Below the last line: a blank row, or the frame on row 39.
        if (k.lastRow < 38) {
            EXPECT_EQ(line(k.lastRow + 1), std::string(78, ' ')) << k.position;
        }
        EXPECT_EQ(text(41, 4, 77),
                  "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections");
        // 192 is the lower left corner of a frame in code page 437, so the last line on row 38 has
        // not overwritten the frame.
        EXPECT_EQ(c.cell(0, 39, 1).ch, 192);
        const std::string before = line(20);
        // One screen holds everything, so there is nowhere for an arrow to go. handleKey still
        // returns true, since a refused key does not end the sheet, and takeTunes must hand over
        // just the one tune of this key.
        for (const int arrow : {key::up, key::down, key::left, key::right}) {
            EXPECT_TRUE(sheet.handleKey(arrow));
            EXPECT_EQ(takeTunes(), std::vector<int>{2}) << arrow;
        }
        EXPECT_EQ(sheet.screenNumber(), 1);
        EXPECT_EQ(line(20), before);
    }
    // The batter's fielding lines follow on the same screen: DG on row 31, the note on DP.
    SheetPlayer p;
    p.compressed = true;
    p.seasons = {battingSeason(66)};
    auto b = sheetBlock(p, 3);
    MatrixSheet sheet(*b);
    sheet.start();
    EXPECT_EQ(line(31), " DG     140  1.000    1.00" + gap + "  FLD     .985 ");
    EXPECT_EQ(text(37, 28, 74), "   Fielding Statistics are for Primary Position");
}

// Twelve seasons fill rows 1 to 12, the career totals are row 13 and the seasonal notation row 14.
// Row and screen are independent: the paging keys change the row, Up and Down the screen.
TEST_F(MatrixScreen, RowKeysKeepTheScreenAndRunThroughTheCareerRows) {
    SheetPlayer p;
    p.seasons = battingSeasons(12);
    p.startRow = 12;
    auto b = sheetBlock(p, 3);
    MatrixSheet sheet(*b);
    sheet.start();
    EXPECT_EQ(caption(), "1996 : Boston Red Sox, American League (Age 36)");
    sheet.handleKey(key::down);
    sheet.handleKey(key::down);
    EXPECT_TRUE(sheet.handleKey(key::pageDown));
    EXPECT_EQ(caption(), "Career Totals (12 Years)");
    EXPECT_EQ(sheet.screenNumber(), 3);
    EXPECT_EQ(line(7), fieldingHeading);
    // 12 seasons of 140 defensive games make 1680.
    EXPECT_EQ(text(9, 2, 12), " DG    1680");
    EXPECT_TRUE(sheet.handleKey(key::pageDown));
    // The years are rounded up to hundredths: 1800 games / 162 is 11.111 and shows as 11.12, 1680
    // / 162 is 10.370 and shows as 10.38. Rounding to nearest would fail here.
    EXPECT_EQ(caption(), "Career in Seasonal Notation (11.12 Batting Years, 10.38 Fielding Years)");
    EXPECT_TRUE(takeTunes().empty());
    EXPECT_TRUE(sheet.handleKey(key::pageDown));
    EXPECT_EQ(takeTunes(), std::vector<int>{2});
    // The third screen is the last one, so Down is refused here, and so is End when the sheet
    // already stands on the last row.
    EXPECT_TRUE(sheet.handleKey(key::down));
    EXPECT_EQ(takeTunes(), std::vector<int>{2});
    EXPECT_TRUE(sheet.handleKey(key::end));
    EXPECT_EQ(takeTunes(), std::vector<int>{2});
    EXPECT_TRUE(sheet.handleKey(key::home));
    EXPECT_EQ(sheet.currentRow(), 1);
    EXPECT_EQ(sheet.screenNumber(), 3);
    EXPECT_EQ(caption(), "1985 : Boston Red Sox, American League (Age 25)");
    // Home and Page Up are refused because row 1 is already reached; Left and Right have no
    // function on this sheet.
    for (const int k : {key::home, key::pageUp, key::left, key::right}) {
        EXPECT_TRUE(sheet.handleKey(k));
        EXPECT_EQ(takeTunes(), std::vector<int>{2}) << k;
    }
    // Two Up keys go from screen 3 to screen 1 and the third is refused, so one tune is expected
    // for all three.
    EXPECT_TRUE(sheet.handleKey(key::up));
    EXPECT_TRUE(sheet.handleKey(key::up));
    EXPECT_TRUE(sheet.handleKey(key::up));
    EXPECT_EQ(takeTunes(), std::vector<int>{2});
    EXPECT_EQ(sheet.screenNumber(), 1);
    EXPECT_EQ(sheet.currentRow(), 1);
}

// With four seasons End goes to row 6, and two Page Ups pass the totals to the 1988 season. Coming
// from rows without a year, the sheet has to work out year and age afresh. A player born in July
// 1960 counts as 27 in 1988, not 28.
TEST_F(MatrixScreen, EndThenPageUpTwiceGivesTheLastSeasonsAge) {
    SheetPlayer p;
    p.birthMonth = 7;
    p.seasons = battingSeasons(4);
    auto b = sheetBlock(p, 3);
    MatrixSheet sheet(*b);
    sheet.start();
    sheet.handleKey(key::end);
    sheet.handleKey(key::pageUp);
    sheet.handleKey(key::pageUp);
    EXPECT_EQ(sheet.currentRow(), 4);
    EXPECT_EQ(sheet.currentYear(), 1988);
    EXPECT_EQ(caption(), "1988 : Boston Red Sox, American League (Age 27)");
    // The band behind the caption runs from column 4 to column 77.
    b->headingBackColour = 5;
    // The colour is changed in the block after the sheet has started, so the caption must take it
    // from there when it is drawn. Columns 3 and 78 show that the band does not spill over its
    // ends.
    sheet.drawCaption();
    EXPECT_EQ(c.cell(0, 5, 4).background(), 5);
    EXPECT_EQ(c.cell(0, 5, 77).background(), 5);
    EXPECT_NE(c.cell(0, 5, 3).background(), 5);
    EXPECT_NE(c.cell(0, 5, 78).background(), 5);
}

TEST_F(MatrixScreen, HelpBeginsWithTheCursorHelp) {
    SheetPlayer p;
    p.seasons = battingSeasons(2);
    auto b = sheetBlock(p, 3);
    MatrixSheet sheet(*b);
    sheet.start();
    const std::vector<std::string> rows =
        firstHelpPage([&sheet] { EXPECT_TRUE(sheet.handleKey(key::f1)); });
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_NE(rows[0].find(" Help: The Almanac, Matrix "), std::string::npos);
    // The codes 18, 19, 1A and 1B are the up, down, right and left arrows of code page 437. The
    // lines start on the third row of the window, six characters in.
    const std::vector<std::string> lines{"Home  = First Year",      "End   = Seasonal",
                                         "\x18     = Up    Screen", "\x19     = Down  Screen",
                                         "PgUp  = Prior Year ",     "PgDn  = Next  Year",
                                         "\x1A     = Inactive",     "\x1B     = Inactive"};
    for (std::size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(rows[k + 2].substr(6, lines[k].size()), lines[k]);
    // Closing the help must bring back the same screen with its heading.
    EXPECT_EQ(sheet.screenNumber(), 1);
    EXPECT_EQ(line(7), battingHeading);
}

// Every line label, column heading and other statistic of every screen is in the help
// with its meaning: a batter, a catcher, a starter and a reliever, and the compressed
// display.
TEST_F(MatrixScreen, HelpExplainsEveryLineAndColumnOfEveryScreen) {
    struct Case {
        const char* name;
        int category;
        int position;
        bool compressed;
    };
    for (const Case& k :
         {Case{"batter", 0, 4, false}, Case{"catcher", 0, 2, false}, Case{"starter", 1, 1, false},
          Case{"reliever", 1, 12, false}, Case{"compressed batter", 0, 4, true}}) {
        SCOPED_TRACE(k.name);
        SheetPlayer p;
        p.category = k.category;
        p.primaryPosition = k.position;
        p.compressed = k.compressed;
        p.seasons = {k.category == 1 ? pitchingSeason(66) : battingSeason(66)};
        auto b = sheetBlock(p, 3);
        sizeFor(*b);
        c.clear();  // nothing left of the case before
        MatrixSheet sheet(*b);
        sheet.start();
        // Read one column off, the label of the other statistic would be cut or would take in a
        // character of its neighbour.
        const int otherColumn = k.category == 1 ? 66 : 65;
        for (int screen = 1; screen <= (k.compressed ? 1 : 3); ++screen) {
            SCOPED_TRACE(screen);
            // The help is fetched again for each screen, as its explanations have to match the
            // lines now shown.
            const ScreenHelp help = sheet.help();
            // The terms are read from the heading on the screen and not from a list in the test,
            // so a basis added to the sheet without an explanation fails here. The three words
            // skipped are column titles and not bases.
            for (const std::string& term : sheet::headingTerms(line(7))) {
                if (term == "Count" || term == "Other" || term == "Stats") continue;
                EXPECT_TRUE(testing::explains(help, term));
            }
            // Covers rows 8 to 20 on the normal display and 8 to 38 on the compressed one. Blank
            // labels are passed over, since the screens do not have the same number of lines.
            for (int row = 8; row <= 20 + (k.compressed ? 18 : 0); ++row) {
                const std::string label = text(row, 2, 6);
                if (label != "     ") {
                    EXPECT_TRUE(testing::explains(help, label)) << row;
                }
                // The fielding note stands where the other statistic would.
                const std::string other = text(row, otherColumn, otherColumn + 6);
                if (other != "       " && line(row).find(fieldingNote) == std::string::npos) {
                    EXPECT_TRUE(testing::explains(help, other)) << row;
                }
            }
            // On the last screen this key is refused, which does not matter as the loop ends
            // there.
            sheet.handleKey(key::down);
        }
    }
}

// The full name has 26 characters, one more than the 25 columns a name gets in the printed matrix,
// so the sheet works with a shorter one and has to put the full one back for whoever uses the
// block next.
TEST_F(MatrixScreen, ShortGroundedIntoDPNameOnlyWhileTheMatrixRuns) {
    SheetPlayer p;
    p.seasons = battingSeasons(2);
    auto b = sheetBlock(p, 3);
    // The copy is taken before the sheet exists, while the block still has the full name. The
    // return flag is the one difference allowed at the end.
    FormHandOver expected = *b;
    expected.returnFlag = 1;
    MatrixSheet sheet(*b);
    sheet.start();
    EXPECT_EQ(b->statisticNames[0][17], "Grounded into DP's");
    EXPECT_EQ(b->returnFlag, 1);
    sheet.handleKey(key::pageDown);
    sheet.handleKey(key::down);
    // Escape is the key that makes handleKey return false, and by then the name must already be
    // restored.
    EXPECT_FALSE(sheet.handleKey(key::escape));
    EXPECT_EQ(b->statisticNames[0][17], "Grounded into Double Plays");
    // Comparing the whole block also catches a change to some other field that the paging or the
    // screen keys might leave behind.
    EXPECT_TRUE(*b == expected) << "the block differs";
}

}  // namespace
}  // namespace gs
