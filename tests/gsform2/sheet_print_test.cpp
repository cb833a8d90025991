// The single-season sheet's printout, byte for byte on the port file: a batter's season
// with an unknown count, a catcher's career totals, a first baseman's career in seasonal
// notation and a starter's season; then cancelling at the confirmation, the compressed
// display printing at once, and ESC while printing. The expected bytes are written out
// from the page's layout (margin, name widths, the value ending under "Value"), not taken
// from the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gsform2/sheet.h"
#include "tests/gsform2/sheetblock.h"
#include "tests/lib/libtest.h"
#include "tests/print/printtest.h"

namespace gs {
namespace {

using form2::SingleSeasonSheet;
using testing::battingSeason;
using testing::sentLines;
using testing::sheetBlock;
using testing::SheetPlayer;

// Initialised first because U below, and later the namespace-level seasonCounts through count(),
// read it while they are being built; statics of one source file are initialised in the order they
// stand. Nineteen spaces make the text begin in column 20, so the 45 underscores of U cover
// columns 20 to 64.
const std::string M(19, ' ');                             // the left margin
const std::string U = M + std::string(45, '_') + "\r\n";  // the heading's underline
const std::string stamp = "12-21-1991    01:30:00 PM";    // currentDateTime of the job

// Text padded with spaces to a width, or right-aligned in it.
std::string left(const std::string& text, std::size_t width) {
    // The comparison comes before the subtraction because sizes are unsigned: a text longer than
    // the width would otherwise ask for a huge number of spaces. Such a text is returned uncut,
    // and what follows it on the line shifts right. The same holds for right().
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}
std::string right(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// A line of the 80-column page with texts starting at the given columns.
std::string placed(const std::vector<std::pair<int, std::string>>& texts) {
    // Columns count from 1, hence the column - 1 in the loop. Texts overwrite blanks of the
    // 80-column line, so a short line still goes out at full width with trailing spaces, and where
    // two texts overlap the later one wins. A text that ran past column 80 would lengthen the
    // line.
    std::string line(80, ' ');
    for (const auto& [column, text] : texts)
        line.replace(column - 1, text.size(), text);
    return line + "\r\n";
}

// A count: its name in 38 columns, the count ending in column 64, then its mark.
std::string count(const std::string& name, const std::string& value, char mark = ' ') {
    // 19 + 38 + 7 = 64 puts the last digit in column 64 and the mark in column 65. An unmarked
    // count still ends with a space, so the bytes of both kinds of line have the same length.
    return M + left(name, 38) + right(value, 7) + mark + "\r\n";
}
// Any other value: its name in 33 columns, the value ending in column 64, then its mark.
std::string value(const std::string& name, const std::string& text, char mark = ' ') {
    // The split is 33 + 12 where count() has 38 + 7, which sums to the same 45 columns, so both
    // kinds end under the last letter of "Value" while longer values such as "189.288" have more
    // room.
    return M + left(name, 33) + right(text, 12) + mark + "\r\n";
}

// The pitch, the heading block with the caption and the column heading.
std::vector<std::string> pageStart(const std::string& title, int titleColumn,
                                   const std::string& caption, int captionColumn) {
    // The column heading ends in a carriage return without a line feed, so the underline that
    // follows is struck over the same printed line. The player's lines are fixed: "Second Base"
    // stays in the heading even in the tests that set primaryPosition to 1, 2 or 3, which affects
    // the figures listed below it.
    return {"<N>\r\n",
            placed({{titleColumn, title}}),
            "\r\n",
            placed({{19, " Bats   Right "}, {36, " Joe Player "}, {63, " b. Mar 04, 1960 "}}),
            placed({{19, " Throws Left  "}, {35, " 1985 to 1996 "}}),
            placed({{35, " Second Base "}, {67, "Hall of Fame "}}),
            "\r\n",
            placed({{captionColumn, caption}}),
            "\r\n",
            M + "Statistic                               Value\r",
            U};
}
// The blanks at both ends are part of the printed text and count towards its position. The start
// columns the tests pass follow (80 - length) / 2 + 2 in whole numbers: this title has 32
// characters and starts in 24 + 2 = 26, the pitching title has 33 and starts in 23 + 2 = 25. The
// captions obey the same rule; the 48 characters of the 1985 season give 18.
const std::string battingTitle = " Single Year Batting Report For ";
const std::string pitchingTitle = " Single Year Pitching Report For ";

// The underline, the legend (when a value was marked) and the date ending in column 64.
std::vector<std::string> pageEnd(bool legend) {
    // Both variants are padded to 39 columns, so the 25 characters of the stamp end in column 64
    // with or without the legend. The legend itself fills 19 + 19 = 38 columns, which leaves one
    // blank before the date. The form feed that ejects the page is an entry of its own.
    const std::string start = legend ? M + "* = Incomplete Data" : M;
    return {U, left(start, 39) + stamp + "\r\n", "\f\r\n"};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// Adds a scratch directory to the sheet fixture, so a printout lands in a file the test can read
// back. The tests with a full page build the expected lines first and then compare the entire
// file, so a single extra blank or line end fails them.
class SheetPrint : public testing::SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        // Has to happen before anything prints, since portFile() looks for the port file in this
        // directory.
        c.usePrinterDirectory(dir.path());
    }
    // What the port file holds.
    std::string portFile() const {
        // Binary mode keeps the carriage returns and line feeds as they were written. If the file
        // does not exist the stream yields nothing and the result is "", so an empty result means
        // that nothing was printed, whether or not a file was created. The name is appended
        // without a separator, so the directory path has to end in one.
        std::ifstream in(dir.path() + "LPT1.PRN", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Starts the sheet and prints with F5, confirming when the display asks.
    void print(FormHandOver& b) {
        SingleSeasonSheet sheet(b);
        sheet.start();
        // The answer is queued before F5 because handleKey() runs the whole print job before it
        // returns; there is no later moment at which the test could press a key. The compressed
        // display asks nothing, so a queued Enter would be left over there.
        if (b.compressedMode == 0) c.pushKey(key::enter);
        EXPECT_TRUE(sheet.handleKey(key::f5));
        // Shows that the confirmation really took the Enter: had the display not asked, the key
        // would still be waiting.
        EXPECT_EQ(c.keysWaiting(), 0u);
    }
    testing::ScratchDir dir;
};

// The batting counts of a regular's season with an unknown sacrifice-fly count.
const std::vector<std::string> seasonCounts = {
    count("Games", "150"),
    count("Plate Appearances", "572", '*'),
    count("At Bats", "500"),
    count("Hits", "150"),
    count("Singles", "95"),
    count("Doubles", "30"),
    count("Triples", "5"),
    count("Home Runs", "20"),
    count("Extra Base Hits", "55"),
    count("Total Bases", "250"),
    count("Outs Made", "378", '*'),
    count("Runs", "90"),
    count("Runs Batted In", "85"),
    count("Walks", "60"),
    count("Intentional Walks", "8"),
    count("Hit by Pitch", "5"),
    count("Strikeouts", "100"),
    count("Sacrifice Hits", "7"),
    count("Sacrifice Flies", "0", '*'),
    count("Grounded into Double Plays", "12"),
    count("Attempted Stolen Bases", "29"),
    count("Stolen Bases", "20"),
    count("Caught Stealing", "9"),
};

TEST_F(SheetPrint, BatterSeasonWithAnUnknownCount) {
    SeasonRecord s = battingSeason(66);
    // 9999 is the stored mark for an unknown count. It prints as 0 with an asterisk and enters
    // sums as 0: plate appearances are 500 + 60 + 5 + 7 + 0 = 572, where a known count of 6 would
    // give 578. Figures built on it carry the asterisk too.
    s.setField(bat::sacrificeFlies, 9999);
    SheetPlayer p;
    p.seasons = {s};
    auto b = sheetBlock(p);
    print(*b);

    std::vector<std::string> lines =
        pageStart(battingTitle, 26, " 1985 : Boston Red Sox, American League (Age 25)", 18);
    append(lines, seasonCounts);
    // The asterisk follows the formula, not the page. On Base Average is 215 / 565 = .381 and uses
    // no sacrifice flies, so it is unmarked; Runs Created / Game is 94.578 * 27 / 378 = 6.756 and
    // inherits the mark through both the runs and the outs.
    append(lines, {"\r\n",
                   value("Batting Average", ".300"),
                   value("On Base Average", ".381"),
                   value("Slugging Average", ".500"),
                   value("Production", ".881"),
                   value("Total Average", ".903"),
                   value("Isolated Power", ".200"),
                   value("Secondary Average", ".360"),
                   value("Runs Created", "94.578", '*'),
                   value("Runs Created / Game", "6.756", '*'),
                   value("Stolen Base Percentage", "68.966"),
                   value("Strikeouts / Walks", "1.667"),
                   "\r\n" + M + "Fielding at Primary Position\r",
                   U,
                   count("Defensive Games", "140"),
                   count("Put Outs", "300"),
                   count("Assists", "20"),
                   count("Errors", "5"),
                   count("Successful Chances", "320"),
                   count("Total Chances", "325"),
                   count("Double Plays", "30"),
                   value("Fielding Average", ".985"),
                   value("Total Chances / Game", "2.321"),
                   value("Range", "2.286"),
                   value("Games at Primary Position Percent", "93.333")});
    // The legend is expected here because at least one value above carries an asterisk; the other
    // full pages have none and pass false.
    append(lines, pageEnd(true));
    EXPECT_EQ(portFile(), sentLines(lines));
    // The sheet is drawn again afterwards.
    EXPECT_EQ(text(9, 4, 16), "G     :   150");
}

TEST_F(SheetPrint, CatcherCareerTotals) {
    SeasonRecord s = battingSeason(66);
    // Passed balls are set so that the catcher's extra line has something to show: 11 in both
    // seasons gives 22. That line replaces nothing in the other positions' lists, it is simply
    // absent there.
    s.setField(bat::passedBalls, 11);
    SheetPlayer p;
    p.primaryPosition = 2;
    p.seasons = {s, s};
    // Rows count from 1 and the seasons come first, so with two seasons row 3 is the career totals
    // and row 4 the seasonal notation.
    p.startRow = 3;
    auto b = sheetBlock(p);
    print(*b);

    std::vector<std::string> lines = pageStart(battingTitle, 26, " Career Totals (2 Years)", 30);
    // Counts are summed over the two equal seasons, while averages are worked out from the sums
    // and so match a single season: 300 / 1,000 is again .300. With the sacrifice flies known,
    // plate appearances are 2 * 578 = 1,156 and nothing is marked. Values from 1,000 up get a
    // comma. The fielding part has no Range line for this position.
    append(lines, {count("Games", "300"),
                   count("Plate Appearances", "1,156"),
                   count("At Bats", "1,000"),
                   count("Hits", "300"),
                   count("Singles", "190"),
                   count("Doubles", "60"),
                   count("Triples", "10"),
                   count("Home Runs", "40"),
                   count("Extra Base Hits", "110"),
                   count("Total Bases", "500"),
                   count("Outs Made", "768"),
                   count("Runs", "180"),
                   count("Runs Batted In", "170"),
                   count("Walks", "120"),
                   count("Intentional Walks", "16"),
                   count("Hit by Pitch", "10"),
                   count("Strikeouts", "200"),
                   count("Sacrifice Hits", "14"),
                   count("Sacrifice Flies", "12"),
                   count("Grounded into Double Plays", "24"),
                   count("Attempted Stolen Bases", "58"),
                   count("Stolen Bases", "40"),
                   count("Caught Stealing", "18"),
                   "\r\n",
                   value("Batting Average", ".300"),
                   value("On Base Average", ".381"),
                   value("Slugging Average", ".500"),
                   value("Production", ".881"),
                   value("Total Average", ".903"),
                   value("Isolated Power", ".200"),
                   value("Secondary Average", ".360"),
                   value("Runs Created", "189.288"),
                   value("Runs Created / Game", "6.655"),
                   value("Stolen Base Percentage", "68.966"),
                   value("Strikeouts / Walks", "1.667"),
                   "\r\n" + M + "Fielding at Primary Position\r",
                   U,
                   count("Defensive Games", "280"),
                   count("Put Outs", "600"),
                   count("Assists", "40"),
                   count("Errors", "10"),
                   count("Successful Chances", "640"),
                   count("Total Chances", "650"),
                   count("Double Plays", "60"),
                   count("Passed Balls", "22"),
                   value("Fielding Average", ".985"),
                   value("Total Chances / Game", "2.321"),
                   value("Games at Primary Position Percent", "93.333")});
    append(lines, pageEnd(false));
    EXPECT_EQ(portFile(), sentLines(lines));
}

TEST_F(SheetPrint, FirstBasemanInSeasonalNotation) {
    SheetPlayer p;
    p.primaryPosition = 3;
    p.seasons = {battingSeason(66), battingSeason(66)};
    // The row after the career totals, which scales the career to a season of 162 games.
    p.startRow = 4;
    auto b = sheetBlock(p);
    print(*b);

    // 300 games are 1.85 seasons of 162, 280 defensive games 1.73; counts with a decimal.
    std::vector<std::string> lines =
        pageStart(battingTitle, 26,
                  " Career in Seasonal Notation (1.86 Batting Years, 1.73 Fielding Years)", 7);
    // Batting counts are multiplied by 162 / 300 = .54, so 1,000 at bats become 540.0. Fielding
    // counts use their own factor, 162 / 280, so 600 put outs become 347.1. Ratios within one
    // group do not change, but Games at Primary Position Percent compares the two groups, both
    // scaled to 162 games, and therefore reads 100.000 instead of 93.333.
    append(lines, {count("Games", "162.0"),
                   count("Plate Appearances", "624.2"),
                   count("At Bats", "540.0"),
                   count("Hits", "162.0"),
                   count("Singles", "102.6"),
                   count("Doubles", "32.4"),
                   count("Triples", "5.4"),
                   count("Home Runs", "21.6"),
                   count("Extra Base Hits", "59.4"),
                   count("Total Bases", "270.0"),
                   count("Outs Made", "414.7"),
                   count("Runs", "97.2"),
                   count("Runs Batted In", "91.8"),
                   count("Walks", "64.8"),
                   count("Intentional Walks", "8.6"),
                   count("Hit by Pitch", "5.4"),
                   count("Strikeouts", "108.0"),
                   count("Sacrifice Hits", "7.6"),
                   count("Sacrifice Flies", "6.5"),
                   count("Grounded into Double Plays", "13.0"),
                   count("Attempted Stolen Bases", "31.3"),
                   count("Stolen Bases", "21.6"),
                   count("Caught Stealing", "9.7"),
                   "\r\n",
                   value("Batting Average", ".300"),
                   value("On Base Average", ".381"),
                   value("Slugging Average", ".500"),
                   value("Production", ".881"),
                   value("Total Average", ".903"),
                   value("Isolated Power", ".200"),
                   value("Secondary Average", ".360"),
                   value("Runs Created", "102.215"),
                   value("Runs Created / Game", "6.655"),
                   value("Stolen Base Percentage", "68.966"),
                   value("Strikeouts / Walks", "1.667"),
                   "\r\n" + M + "Fielding at Primary Position\r",
                   U,
                   count("Defensive Games", "162.0"),
                   count("Put Outs", "347.1"),
                   count("Assists", "23.1"),
                   count("Errors", "5.8"),
                   count("Successful Chances", "370.3"),
                   count("Total Chances", "376.1"),
                   count("Double Plays", "34.7"),
                   value("Fielding Average", ".985"),
                   value("Total Chances / Game", "2.321"),
                   value("Games at Primary Position Percent", "100.000")});
    append(lines, pageEnd(false));
    EXPECT_EQ(portFile(), sentLines(lines));
}

TEST_F(SheetPrint, StarterSeason) {
    SheetPlayer p;
    p.category = 1;
    // Set along with the category; the pitching page expected below ends after the rates, without
    // a fielding part.
    p.primaryPosition = 1;
    p.seasons = {testing::pitchingSeason(66)};
    auto b = sheetBlock(p);
    print(*b);

    std::vector<std::string> lines =
        pageStart(pitchingTitle, 25, " 1985 : Boston Red Sox, American League (Age 25)", 18);
    // Innings print as a whole number but the rates use the exact thirds: 80 earned runs * 9 / 200
    // 2/3 innings = 3.588, where 201 innings would give 3.582. Baserunners leave out intentional
    // walks: 190 + 70 + 4 - 6 = 258. Percentages of starts divide by 30, as in 22 / 30 = 73.333,
    // while Games Finished Percent divides by the 5 relief games.
    append(lines, {count("Games", "35"),
                   count("Games Started", "30"),
                   count("Games in Relief", "5"),
                   count("Complete Games", "5"),
                   count("Games Finished", "2"),
                   count("Innings Pitched", "201"),
                   count("Batters Faced", "850"),
                   count("Runs", "90"),
                   count("Earned Runs", "80"),
                   count("Home Runs", "20"),
                   count("Strikeouts", "150"),
                   count("Baserunners", "258"),
                   count("Hits", "190"),
                   count("Walks", "70"),
                   count("Intentional Walks", "6"),
                   count("Hit Batsmen", "4"),
                   count("Sacrifice Hits", "8"),
                   count("Sacrifice Flies", "5"),
                   count("Wild Pitches", "7"),
                   count("Balks", "1"),
                   count("Wins", "15"),
                   count("Losses", "10"),
                   count("Starting Wins", "13"),
                   count("Starting Losses", "9"),
                   count("Decisions", "22"),
                   count("Shutouts", "2"),
                   count("Relief Wins", "2"),
                   count("Relief Losses", "1"),
                   count("Saves", "1"),
                   count("Relief Wins Plus Saves", "3"),
                   count("Relief Points", "2"),
                   "\r\n",
                   value("Win/Loss Percent", ".600"),
                   value("Starting Win/Loss Percent", ".591"),
                   value("Relief Win/Loss Percent", ".667"),
                   value("Decision Percent", "73.333"),
                   value("Shutout Percent", "6.667"),
                   value("Complete Games Percent", "16.667"),
                   value("Games Finished Percent", "40.000"),
                   value("Runs           / 9", "4.037"),
                   value("Earned Run Average", "3.588"),
                   value("Home Runs      / 9", ".897"),
                   value("Strikeouts     / 9", "6.728"),
                   value("Batters Faced  / 9", "38.123"),
                   value("Baserunners    / 9", "11.571"),
                   value("Hits           / 9", "8.522"),
                   value("Walks          / 9", "3.140"),
                   value("Strikeouts     / Walks", "2.143")});
    append(lines, pageEnd(false));
    EXPECT_EQ(portFile(), sentLines(lines));
}

TEST_F(SheetPrint, CancelRequestPrintsNothingAndRedrawsTheSheet) {
    SheetPlayer p;
    p.seasons = {battingSeason(66)};
    auto b = sheetBlock(p);
    SingleSeasonSheet sheet(*b);
    sheet.start();
    // Queued before F5 for the same reason as in print(). The Down key moves off the choice that a
    // bare Enter would take, which is the one that prints.
    c.pushKeys({key::down, key::enter});  // " Cancel Request "
    // The key counts as handled although nothing was printed; the result does not tell a finished
    // report from a cancelled one.
    EXPECT_TRUE(sheet.handleKey(key::f5));
    EXPECT_EQ(portFile(), "");
    EXPECT_EQ(text(9, 4, 16), "G     :   150");
    EXPECT_EQ(text(23, 9, 71), "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections");
}

TEST_F(SheetPrint, CompressedDisplayPrintsWithoutAsking) {
    SheetPlayer p;
    p.compressed = true;
    p.seasons = {battingSeason(66)};
    auto b = sheetBlock(p);
    // Done before the sheet is drawn, because the compressed layout reaches further down than 25
    // rows: the checks at the end read its help text in row 41.
    sizeFor(*b);
    // Both messages are gone again by the time print() returns, so the hook searches the screen
    // whenever the console is idle and the flags remember a single sighting. Seeing "Please Hold"
    // also proves that the hook ran during the job, without which the missing alignment request
    // would mean nothing.
    bool askedToAlign = false;
    bool toldToHold = false;
    c.setIdleHook([&](HeadlessConsole& h) {
        for (int row = 1; row <= h.rows(); ++row) {
            askedToAlign |= h.screenRow(row).find("Please Align Paper") != std::string::npos;
            toldToHold |= h.screenRow(row).find("Please Hold") != std::string::npos;
        }
    });
    print(*b);
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    c.setIdleHook({});
    EXPECT_FALSE(askedToAlign);
    EXPECT_TRUE(toldToHold);
    const std::string out = portFile();
    // The first and the last line are checked with the space and backspace that go out ahead of
    // their text. The lengths 7 and 5 count those two bytes as well as the line end.
    EXPECT_EQ(out.substr(0, 7), " \b<N>\r\n");
    EXPECT_NE(out.find(count("Games", "150")), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 5), " \b\f\r\n");
    // The compressed sheet has this line in row 11, where the normal one has it in row 9.
    EXPECT_EQ(text(11, 4, 16), "G     :   150");
    EXPECT_EQ(text(41, 4, 77),
              "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections");
}

TEST_F(SheetPrint, EscapeWhilePrintingStopsTheReport) {
    SheetPlayer p;
    // The compressed display is used because it prints without a confirmation, so no answer has to
    // be queued and the first key the job meets is the ESC.
    p.compressed = true;
    p.seasons = {battingSeason(66)};
    auto b = sheetBlock(p);
    sizeFor(*b);
    SingleSeasonSheet sheet(*b);
    sheet.start();
    // Every line polls the keyboard first: ESC comes while the heading prints.
    int polls = 0;
    // Installed after start(), so that only polls made while F5 is handled are counted. Testing
    // for equality sends ESC once. At one poll a line, the fifth falls behind the title, which is
    // the second entry of pageStart(), and ahead of the first count, which comes after its eleven
    // entries.
    c.setIdleHook([&polls](HeadlessConsole& h) {
        if (++polls == 5) h.pushKey(key::escape);
    });
    EXPECT_TRUE(sheet.handleKey(key::f5));
    c.setIdleHook({});
    const std::string out = portFile();
    const std::string terminated = "      PRINTING TERMINATED .........\f<R>\r\n";
    // Stops the test here if the output is too short, since the subtraction below would wrap round
    // and substr() would throw.
    ASSERT_GE(out.size(), terminated.size());
    EXPECT_EQ(out.substr(out.size() - terminated.size()), terminated);
    EXPECT_NE(out.find(" Single Year Batting Report For "), std::string::npos);
    // "Games" is the first name in the list of counts, so its absence shows that the job ended
    // within the heading, while the title found above shows that it had begun.
    EXPECT_EQ(out.find("Games"), std::string::npos);
    EXPECT_EQ(c.tunes().back(), 6);
    EXPECT_EQ(text(11, 4, 16), "G     :   150");
}

}  // namespace
}  // namespace gs
