// The year-by-year form's printed report, byte for byte, for small hand-made players: a
// batter with a run of gap years, a catcher, a first baseman and a pitcher with thirds of
// innings and unknown counts; then the page breaks, ESC on the second page, a printer that
// is off and the compressed display. The expected bytes are written out from the layout
// rules (margins, labels, cell widths, pictures), not taken from the program.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/headless.h"
#include "gsform1/yearform.h"
#include "lib/print/printjob.h"
#include "tests/print/formfixtures.h"
#include "tests/print/printtest.h"

namespace gs {
namespace {

using form1::YearByYearForm;
using testing::makeBlock;
using testing::PlayerFixture;
using testing::seasonsFixture;
using testing::sentLines;
using testing::setStat;

// n copies of a text.
std::string times(int n, const std::string& text) {
    // Starts from an empty string, so a count of zero or less gives an empty text.
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

const std::string M(6, ' ');                               // the left margin
// Margin and rule together reach column 130, the same right edge that finalFooter measures its
// text against.
const std::string U = M + std::string(124, '_') + "\r\n";  // the underline of 124
const std::string stamp = "12-21-1991    01:30:00 PM";     // currentDateTime of the job
// Also the marker pageLayout searches for to find a block. It is 18 wide while a row's label is
// 16, which lines the headings up with the digits: "     G" ends 18 + 6 = 24 columns after the
// margin, and the last digit of the first 9-wide cell stands at 16 + 8 = 24.
const std::string labels = "Year Tm  Lg Age   ";

// Zero cells by picture and leading spaces; the short picture moves the point right.
const std::string z97 = "       0 ";    // "###,###" [1]
// A cell is its leading spaces, the width of its picture and one closing column that holds a blank
// or the "*" of an incomplete value: here 1 + 6 + 1 = 8.
const std::string z86 = "      0 ";     // "##,###" [1]
// A value below 1 loses the digit before the point and a blank stands in for it, so the cell keeps
// its 3 + 5 + 1 = 9 columns.
const std::string zr3 = "    .000 ";    // "#.###" [3]
const std::string zr4 = "     .000 ";   // "#.###" [4]
// One text serves three pictures because all of them fill 11 columns: 5 + 5 + 1, 3 + 7 + 1 and 4 +
// 6 + 1.
const std::string zr5 = "      .000 ";  // "#.###" [5], "###.###" [3], "##.###" [4]
const std::string zp2 = "     .00 ";    // "###.##" [2]
const std::string zp3 = "      .00 ";   // "###.##" [3]
// Both pictures come to 11 columns, 4 + 6 + 1 and 2 + 8 + 1, the comma counting as a position.
const std::string zp4 = "       .00 ";  // "###.##" [4], "#,###.##" [2]

// A block's two heading lines.
std::vector<std::string> blockHeading(const std::string& heading) {
    // The heading ends in a bare carriage return, so the underline that follows is printed over
    // the same paper line. The leading "\r\n" leaves the blank line between blocks. The two are
    // separate elements because the program sends them as separate lines, and sentLines treats
    // each element as one send.
    return {"\r\n" + M + labels + heading + "\r", U};
}

// The job's first lines: pitch and the underlined title.
std::vector<std::string> jobStart(const std::string& title) {
    // "<C>" is the fixture's compressed-pitch string. The title is underlined by overprinting,
    // like the block headings, but its rule is as long as the title and does not run the full
    // width.
    return {"<C>\r\n", M + title + "\r", M + std::string(title.size(), '_') + "\r\n"};
}

// The last footer of page n, with or without the legend.
std::vector<std::string> finalFooter(int page, bool legend) {
    const std::string pageText = "   Page " + std::to_string(page);
    // Without the legend the margin is not written by itself; it becomes part of the blanks
    // counted in room.
    const std::string left = legend ? M + "* = Incomplete Data" : "";
    // Pushes date and page number to end in column 130. On page 1 that is 130 - (25 + 9 + 25) = 71
    // blanks with the legend and 130 - (25 + 9) = 96 without it.
    const int room = 130 - static_cast<int>(stamp.size() + pageText.size() + left.size());
    // The form feed and the fixture's reset string "<R>" travel in one line that closes the job; a
    // page break in the middle of a job sends "\f\r\n" instead.
    return {U, left + std::string(room, ' ') + stamp + pageText + "\r\n", "\f<R>\r\n"};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

class FormPrintTest : public ::testing::Test {
  protected:
    // The print state is shared by the whole program, so a cancelled job or a pending "*" legend
    // from an earlier test would change this one's output if it were not cleared.
    void SetUp() override {
        printState() = PrintState{};
        resetConsole();
    }
    // A fresh console as the program's, its clock at the job's date and time.
    void resetConsole() {
        // The assignment destroys the previous console, so setConsole has to follow at once to
        // point the program at the new one. The new console also starts with no printed output,
        // which the loop over page layouts relies on.
        console_ = std::make_unique<HeadlessConsole>();
        setConsole(console_.get());
        console_->setDate(1991, 12, 21);
        // 13:30 in seconds, which the footer shows as "01:30:00 PM" on the twelve-hour clock.
        console_->setSecondsSinceMidnight(13 * 3600 + 30 * 60);
    }
    HeadlessConsole& console() { return *console_; }
    // The program's console pointer is cleared here, before the fixture's destructor frees the
    // console it refers to.
    void TearDown() override {
        printState() = PrintState{};
        setConsole(nullptr);
    }
    // F5 in the normal display, confirmed with " Begin Printing ".
    void printConfirmed(YearByYearForm& form) {
        // The key is queued first because handleKey runs the dialog and the whole job before it
        // returns. " Begin Printing " is the item already selected, so Enter alone accepts it.
        console().pushKey(key::enter);
        EXPECT_TRUE(form.handleKey(key::f5));
    }
    // Owns the console; setConsole receives just the raw pointer.
    std::unique_ptr<HeadlessConsole> console_;
};

// Eleven counts in 9-wide cells. Each name ends over the last digit of its column, leaving the
// mark column after it free.
const std::string battingHeading1 =
    "     G       PA       AB        H       1B       2B       3B       HR       EB       TB"
    "       OM";
// Twelve counts in 8-wide cells, then SBP with two decimals in a 10-wide cell.
const std::string battingHeading2 =
    "    R     RBI      BB     IBB     HBP      SO      SH      SF    GIDP     ASB      SB"
    "      CS       SBP";
// Nine 11-wide cells: seven ratios with three decimals, then RC and RC/G with two.
const std::string battingHeading3 =
    "     AVG        OBA        SLG        PRO         TA        ISO       SECA         RC"
    "       RC/G";
const std::string battingHeading4 =
    "   HR/AB      HR/PA      SO/PA      BB/PA       H/PA        R/G      RBI/G      SO/BB";
// Used for the second baseman and the first baseman; the seven counts are 9 wide, the four figures
// after them 10 wide.
const std::string fieldingHeading =
    "    DG       PO        A        E       SC       TC       DP       FLD      TC/G"
    "       RNG      GAPP";
// PB comes in before FLD and RNG is left out, so the catcher's block has eleven columns like the
// other fielders' and the same total width.
const std::string catcherHeading =
    "    DG       PO        A        E       SC       TC       DP        PB       FLD"
    "      TC/G      GAPP";

TEST_F(FormPrintTest, BatterWithGapYears) {
    // 1985 Boston, 1986 and 1987 not played, 1988 New York, 1989 two teams; born July 1960.
    PlayerFixture p;
    p.firstYear = 1985;
    p.birthYear = 1960;
    // A July birthday takes one year off the printed age: 1985 - 1960 = 25, but the row says 24.
    // The fielder born in March 1965 gets the full 1990 - 1965 = 25.
    p.birthMonth = 7;
    p.primaryPosition = 4;
    // A team of 0 marks a season that was not played. The last season also has an entry in team2,
    // so its label reads "2  Tms" and names neither a club nor a league.
    p.team1 = {66, 0, 0, 81, 81};
    p.team2 = {0, 0, 0, 0, 73};
    p.yearsPlayed = 3;
    // The label shows hundredths rounded up: 185.1852 hundredths become 186, printed as "1.86".
    // Rounding to the nearest would give 1.85.
    p.seasonalYears = 1.851852f;
    p.fieldingYears = 0.5864f;
    p.printTitleLine = "JOE BATTER";
    auto b = makeBlock(p);
    // Table rows 1 to 5 are the seasons from 1985 on, row 6 the career and row 7 the career in
    // seasonal notation. Nothing adds the seasons up here, so the career figures are set by hand
    // and need not agree with the rows above.
    FormHandOver& block = *b;
    // 1985
    setStat(block, 1, 1, 1, 100);           // G
    setStat(block, 1, 25, 1, 450);          // PA
    setStat(block, 1, 2, 1, 400);           // AB
    setStat(block, 1, 3, 1, 120);           // H
    setStat(block, 1, 6, 1, 10);            // HR
    setStat(block, 1, 28, 1, 1234);         // TB
    setStat(block, 1, 21, 9, 75);           // SBP
    setStat(block, 1, 3, 6, 0.3f);          // AVG
    setStat(block, 1, 1, 9, 0.35f);         // OBA
    setStat(block, 1, 5, 9, 60.5f);         // RC
    setStat(block, 1, 6, 6, 0.025f);        // HR/AB
    setStat(block, 1, 18, 1, 95);           // DG
    setStat(block, 1, 24, 9, 0.98f, true);  // FLD, resting on an unknown count
    setStat(block, 1, 25, 9, 95);           // GAPP
    // 1988
    setStat(block, 4, 1, 1, 50);
    setStat(block, 4, 2, 1, 100);
    setStat(block, 4, 3, 1, 25);
    setStat(block, 4, 3, 6, 0.25f);
    // 1989
    setStat(block, 5, 1, 1, 150);
    setStat(block, 5, 2, 1, 600);
    setStat(block, 5, 3, 1, 180);
    setStat(block, 5, 6, 1, 20);
    setStat(block, 5, 3, 6, 0.3f);
    // Career
    setStat(block, 6, 1, 1, 300);
    setStat(block, 6, 25, 1, 450);
    setStat(block, 6, 2, 1, 1100);
    setStat(block, 6, 3, 1, 325);
    setStat(block, 6, 6, 1, 30);
    setStat(block, 6, 28, 1, 1234);
    // Seven characters, "123,456", do not fit the six of the picture. The cell keeps its width and
    // shows "-3,456", where the "-" is the sign of overflow and not of a negative count.
    setStat(block, 6, 7, 1, 123456);  // R: too wide for "##,###"
    setStat(block, 6, 21, 9, 75);
    setStat(block, 6, 3, 6, 0.2954545f);
    setStat(block, 6, 1, 9, 1.25f);
    setStat(block, 6, 9, 9, 1.5f);  // TA
    setStat(block, 6, 5, 9, 60.5f);
    setStat(block, 6, 17, 9, 2.5f);  // SO/BB
    setStat(block, 6, 18, 1, 95);
    setStat(block, 6, 24, 9, 0.98f, true);
    setStat(block, 6, 25, 9, 31.666666f);
    // Career in seasonal notation
    setStat(block, 7, 1, 1, 162);
    setStat(block, 7, 2, 1, 594);
    setStat(block, 7, 3, 1, 175.5f);  // printed as 176
    setStat(block, 7, 3, 6, 0.2954545f);
    setStat(block, 7, 18, 1, 162);
    // A marked zero still prints as a value, ".000*", so the mark is shown whatever the number is.
    setStat(block, 7, 24, 9, 0, true);

    const std::string r1 = M + "1985 BOS AL  24 ";
    // The unplayed 1986 and 1987 share one line with the next season played. The figures on it are
    // those of 1988 alone, from table row 4, and the 1988 team is not named.
    const std::string gap = M + "1986 Thru  1988 ";
    const std::string r5 = M + "1989 2  Tms  28 ";
    const std::string career = M + "3     Years     ";
    // Rounded up from 1.851852. The fielding block replaces this label with its own, "Yrs @ PP",
    // taken from fieldingYears.
    const std::string seasonal = M + "1.86  Yrs Bat   ";

    std::vector<std::string> job = jobStart("Almanac Batting Report For JOE BATTER");
    append(job, blockHeading(battingHeading1));
    // The last season's line, r5, ends in "\r" alone so that the rule U is printed over it; the
    // other rows end in "\r\n". Every block of the report follows this pattern.
    append(job,
           {
               r1 + "     100 " + "     450 " + "     400 " + "     120 " + times(3, z97) +
                   "      10 " + z97 + "   1,234 " + z97 + "\r\n",
               gap + "      50 " + z97 + "     100 " + "      25 " + times(7, z97) + "\r\n",
               r5 + "     150 " + z97 + "     600 " + "     180 " + times(3, z97) + "      20 " +
                   times(3, z97) + "\r",
               U,
               career + "     300 " + "     450 " + "   1,100 " + "     325 " + times(3, z97) +
                   "      30 " + z97 + "   1,234 " + z97 + "\r\n",
               seasonal + "     162 " + z97 + "     594 " + "     176 " + times(7, z97) + "\r\n",
           });
    append(job, blockHeading(battingHeading2));
    // The career's R cell is the overflowing count; the eleven zero cells after it show that the
    // overflow did not shift the columns.
    append(job, {
                    r1 + times(12, z86) + "    75.00 " + "\r\n",
                    gap + times(12, z86) + zp3 + "\r\n",
                    r5 + times(12, z86) + zp3 + "\r",
                    U,
                    career + " -3,456 " + times(11, z86) + "    75.00 " + "\r\n",
                    seasonal + times(12, z86) + zp3 + "\r\n",
                });
    append(job, blockHeading(battingHeading3));
    // Ratios below 1 print without a leading digit, ".295", while 1.25 and 1.5 keep theirs. In
    // both cases the point stays in the same column.
    append(job,
           {
               r1 + "      .300 " + "      .350 " + times(5, zr5) + "     60.50 " + zp4 + "\r\n",
               gap + "      .250 " + times(6, zr5) + zp4 + zp4 + "\r\n",
               r5 + "      .300 " + times(6, zr5) + zp4 + zp4 + "\r",
               U,
               career + "      .295 " + "     1.250 " + zr5 + zr5 + "     1.500 " + zr5 + zr5 +
                   "     60.50 " + zp4 + "\r\n",
               seasonal + "      .295 " + times(6, zr5) + zp4 + zp4 + "\r\n",
           });
    append(job, blockHeading(battingHeading4));
    append(job, {
                    r1 + "      .025 " + times(7, zr5) + "\r\n",
                    gap + times(8, zr5) + "\r\n",
                    r5 + times(8, zr5) + "\r",
                    U,
                    career + times(7, zr5) + "     2.500 " + "\r\n",
                    seasonal + times(8, zr5) + "\r\n",
                });
    append(job, blockHeading(fieldingHeading));
    append(
        job,
        {
            r1 + "      95 " + times(6, z97) + "     .980*" + zp3 + zp3 + "    95.00 " + "\r\n",
            gap + times(7, z97) + zr4 + times(3, zp3) + "\r\n",
            r5 + times(7, z97) + zr4 + times(3, zp3) + "\r",
            U,
            career + "      95 " + times(6, z97) + "     .980*" + zp3 + zp3 + "    31.67 " + "\r\n",
            M + "0.59  Yrs @ PP  " + "     162 " + times(6, z97) + "     .000*" + times(3, zp3) +
                "\r\n",
        });
    // The legend is expected because the fielding block, printed on this page, holds values marked
    // "*".
    append(job, finalFooter(1, true));

    YearByYearForm form(block);
    form.start();
    printConfirmed(form);
    // Port 1 is the printer port set by makeBlock.
    EXPECT_EQ(console().printed(1), sentLines(job));
    // Five seasons make three printed lines, since 1986 to 1988 are merged into one. This count,
    // and not the number of seasons, decides the page breaks.
    EXPECT_EQ(form.printedSeasonLines(), 3);
    EXPECT_EQ(printState().printCancelled, 0);
}

// One season of a catcher or a first baseman: every block, the fielding block by position.
std::vector<std::string> oneSeasonFielderJob(const std::string& fieldingBlockHeading,
                                             const std::string& fieldingCells) {
    // With a single season this row is both first and last, so in each block below it ends in "\r"
    // and is overprinted by the rule.
    const std::string r1 = M + "1990 CHI NL  25 ";
    // One year takes the singular, padded with an extra blank so that the label stays 16 wide.
    const std::string career = M + "1     Year      ";
    // 0.9012 is 90.12 hundredths, rounded up to 0.91.
    const std::string seasonal = M + "0.91  Yrs Bat   ";
    std::vector<std::string> job = jobStart("Almanac Batting Report For JOE FIELDER");
    append(job, blockHeading(battingHeading1));
    append(job, {r1 + "     146 " + times(10, z97) + "\r", U,
                 career + "     146 " + times(10, z97) + "\r\n",
                 seasonal + "     162 " + times(10, z97) + "\r\n"});
    append(job, blockHeading(battingHeading2));
    append(job, {r1 + times(12, z86) + zp3 + "\r", U, career + times(12, z86) + zp3 + "\r\n",
                 seasonal + times(12, z86) + zp3 + "\r\n"});
    append(job, blockHeading(battingHeading3));
    append(job,
           {r1 + times(7, zr5) + zp4 + zp4 + "\r", U, career + times(7, zr5) + zp4 + zp4 + "\r\n",
            seasonal + times(7, zr5) + zp4 + zp4 + "\r\n"});
    append(job, blockHeading(battingHeading4));
    append(job, {r1 + times(8, zr5) + "\r", U, career + times(8, zr5) + "\r\n",
                 seasonal + times(8, zr5) + "\r\n"});
    append(job, blockHeading(fieldingBlockHeading));
    // The same cells serve all three rows because fielderBlock stores equal fielding figures in
    // each of them.
    append(job, {r1 + fieldingCells + "\r", U, career + fieldingCells + "\r\n",
                 M + "0.88  Yrs @ PP  " + fieldingCells + "\r\n"});
    // No value in these blocks is marked, so the footer carries no legend.
    append(job, finalFooter(1, false));
    return job;
}

// A fielder of 1990 (Chicago, born March 1965) with the same figures in all three rows.
std::unique_ptr<FormHandOver> fielderBlock(int position) {
    PlayerFixture p;
    p.firstYear = 1990;
    p.birthYear = 1965;
    p.birthMonth = 3;
    p.primaryPosition = position;
    p.team1 = {107};
    p.team2 = {0};
    p.yearsPlayed = 1;
    p.seasonalYears = 0.9012f;
    p.fieldingYears = 0.8765f;
    p.printTitleLine = "JOE FIELDER";
    auto b = makeBlock(p);
    // With one season, row 1 is the season, row 2 the career and row 3 the seasonal notation.
    for (int row = 1; row <= 3; ++row) {
        setStat(*b, row, 1, 1, row == 3 ? 162 : 146);  // G
        setStat(*b, row, 18, 1, 140);                  // DG
        setStat(*b, row, 19, 1, 1050);                 // PO
        // Stored for either position, though the first baseman's report must leave it out.
        setStat(*b, row, 23, 1, 12);                   // PB
        setStat(*b, row, 24, 9, 0.99f);                // FLD
        setStat(*b, row, 31, 2, 5.25f);                // TC/G
        // Stored for both positions although neither report shows 4.75: the catcher has no such
        // column and the first baseman gets "N/A". The tests thus prove that the position decides,
        // not a missing value.
        setStat(*b, row, 30, 2, 4.75f);                // RNG
        setStat(*b, row, 25, 9, 100);                  // GAPP
    }
    return b;
}

TEST_F(FormPrintTest, CatcherPrintsPassedBalls) {
    auto block = fielderBlock(2);
    YearByYearForm form(*block);
    form.start();
    printConfirmed(form);
    // DG and PO, five empty counts, then PB in a 10-wide cell ahead of FLD, TC/G and GAPP.
    const std::string cells =
        "     140 "
        "   1,050 " +
        times(5, z97) + "       12 " + "     .990 " + "     5.25 " + "   100.00 ";
    EXPECT_EQ(console().printed(1), sentLines(oneSeasonFielderJob(catcherHeading, cells)));
}

TEST_F(FormPrintTest, FirstBasemanHasNoRange) {
    auto block = fielderBlock(3);
    YearByYearForm form(*block);
    form.start();
    printConfirmed(form);
    // "N/A" is set flush right in the 10-wide RNG cell, so GAPP stays under its heading.
    const std::string cells =
        "     140 "
        "   1,050 " +
        times(5, z97) + "     .990 " + "     5.25 " + "      N/A " + "   100.00 ";
    EXPECT_EQ(console().printed(1), sentLines(oneSeasonFielderJob(fieldingHeading, cells)));
}

TEST_F(FormPrintTest, PitcherWithThirdsAndUnknownCounts) {
    // 1990 and 1991 for Detroit, born December 1962; batters faced unknown in 1991.
    PlayerFixture p;
    p.category = 1;
    p.firstYear = 1990;
    p.birthYear = 1962;
    // A December birthday lowers the printed age as July does: 1990 - 1962 = 28, but the row says
    // 27.
    p.birthMonth = 12;
    p.primaryPosition = 1;
    p.team1 = {73, 73};
    p.team2 = {0, 0};
    p.yearsPlayed = 2;
    p.seasonalYears = 1.4375f;
    p.printTitleLine = "JOE PITCHER";
    auto b = makeBlock(p);
    FormHandOver& block = *b;
    setStat(block, 1, 1, 1, 30);          // G
    setStat(block, 1, 2, 1, 30);          // GS
    setStat(block, 1, 3, 1, 5);           // CG
    // Innings of a season and of the career print thirds after the point: 200.66667 becomes
    // "200.2", meaning two thirds, and 100.33333 becomes "100.1".
    setStat(block, 1, 5, 1, 200.66667f);  // IP: 200 2/3
    setStat(block, 1, 19, 1, 15);         // W
    setStat(block, 1, 20, 1, 10);         // L
    setStat(block, 1, 21, 9, 0.6f);       // PCT
    setStat(block, 1, 9, 8, 3.45f);       // ERA
    setStat(block, 2, 5, 1, 100.33333f);  // IP: 100 1/3
    // The mark is what makes the cell read "0*"; the career and seasonal rows are marked
    // separately below, as the fixture does not carry marks over.
    setStat(block, 2, 6, 1, 0, true);     // BF unknown
    // 200 2/3 and 100 1/3 add up to whole innings, printed as "301.0".
    setStat(block, 3, 5, 1, 301.0f);
    setStat(block, 3, 6, 1, 0, true);
    setStat(block, 3, 19, 1, 15);
    setStat(block, 3, 20, 1, 10);
    setStat(block, 3, 21, 9, 0.6f);
    // An ordinary decimal, rounded to "150.7"; in thirds it would have read "150.2".
    setStat(block, 4, 5, 1, 150.66667f);  // the seasonal row prints its real value
    setStat(block, 4, 6, 1, 0, true);
    setStat(block, 4, 9, 8, 1.25f);

    const std::string r1 = M + "1990 DET AL  27 ";
    const std::string r2 = M + "1991 DET AL  28 ";
    const std::string career = M + "2     Years     ";
    const std::string seasonal = M + "1.44  Years     ";
    std::vector<std::string> job = jobStart("Almanac Pitching Report For JOE PITCHER");
    append(job, blockHeading("     G       GS       CG       GF         IP       BF        R"
                             "       ER       HR"));
    // IP has an 11-wide cell among the 9-wide counts, to make room for the point and the third.
    append(job, {
                    r1 + "      30 " + "      30 " + "       5 " + z97 + "     200.2 " +
                        times(4, z97) + "\r\n",
                    r2 + times(4, z97) + "     100.1 " + "       0*" + times(3, z97) + "\r",
                    U,
                    career + times(4, z97) + "     301.0 " + "       0*" + times(3, z97) + "\r\n",
                    seasonal + times(4, z97) + "     150.7 " + "       0*" + times(3, z97) + "\r\n",
                });
    append(job, blockHeading("    SO       BR        H       BB      IBB       HB       SH"
                             "       SF       WP       BK"));
    append(job, {r1 + times(10, z97) + "\r\n", r2 + times(10, z97) + "\r", U,
                 career + times(10, z97) + "\r\n", seasonal + times(10, z97) + "\r\n"});
    append(job, blockHeading("     W        L      PCT       SW       SL     SPCT      DEC"
                             "     DECP      SHO     SHOP      CGP"));
    // Counts alternate with a three-decimal ratio and two-decimal percentages, all in 9-wide
    // cells, so the block's width is 11 times 9.
    const std::string block3Zero =
        times(2, z97) + zr3 + times(2, z97) + zr3 + z97 + zp2 + z97 + zp2 + zp2;
    // DEC stays 0 beside 15 wins and 10 losses: the form prints what the table holds and does not
    // work out the sum itself.
    const std::string block3Wins =
        "      15 "
        "      10 "
        "    .600 " +
        times(2, z97) + zr3 + z97 + zp2 + z97 + zp2 + zp2;
    append(job, {r1 + block3Wins + "\r\n", r2 + block3Zero + "\r", U, career + block3Wins + "\r\n",
                 seasonal + block3Zero + "\r\n"});
    append(job, blockHeading("   GIR       RW       RL     RPCT        S     RW+S     RPTS"
                             "      GFP"));
    const std::string block4Zero = times(3, z97) + zr3 + times(3, z97) + zp2;
    append(job, {r1 + block4Zero + "\r\n", r2 + block4Zero + "\r", U, career + block4Zero + "\r\n",
                 seasonal + block4Zero + "\r\n"});
    append(job, blockHeading("     R/9        ERA       HR/9       BF/9       BR/9        H/9"
                             "       BB/9       SO/9"));
    // ERA is the second column, hence one empty cell before 3.45 and six after it.
    append(job, {r1 + zp4 + "      3.45 " + times(6, zp4) + "\r\n", r2 + times(8, zp4) + "\r", U,
                 career + times(8, zp4) + "\r\n",
                 seasonal + zp4 + "      1.25 " + times(6, zp4) + "\r\n"});
    append(job, blockHeading("   IBB/9      HBP/9       SH/9       SF/9       WP/9       BK/9"
                             "      SO/BB       UERP        ERP"));
    const std::string block6Zero = times(6, zr5) + times(3, zp4);
    append(job, {r1 + block6Zero + "\r\n", r2 + block6Zero + "\r", U, career + block6Zero + "\r\n",
                 seasonal + block6Zero + "\r\n"});
    // The marked BF cells in the first block bring the legend onto the page.
    append(job, finalFooter(1, true));

    YearByYearForm form(block);
    form.start();
    printConfirmed(form);
    EXPECT_EQ(console().printed(1), sentLines(job));
}

// The order of block headings ("B") and form feeds ("F") in a printed report.
std::string pageLayout(const std::string& printed) {
    // Scans byte by byte and records both kinds of event in the order they were sent, so "BBBFBBF"
    // reads as three blocks on page 1 and two on page 2.
    std::string layout;
    for (std::size_t at = 0; at < printed.size(); ++at) {
        if (printed[at] == '\f') layout += 'F';
        if (printed.compare(at, labels.size(), labels) == 0) layout += 'B';
    }
    return layout;
}

TEST_F(FormPrintTest, PageBreaksByPrintedSeasonLines) {
    struct Case {
        int category;
        int seasons;
        int gapYears;  // rows 2.. not played
        const char* layout;
    };
    // Batting has five blocks and pitching six. As the lines grow, fewer blocks share a page:
    // batting goes from all five at 5 lines to three and two at 6, two at a time at 15, and one a
    // page at 24 and 40.
    const Case cases[] = {
        {0, 5, 0, "BBBBBF"},        {0, 6, 0, "BBBFBBF"},
        {0, 8, 3, "BBBBBF"},  // 8 seasons, 3 of them gap years merged: 5 lines
        {0, 14, 0, "BBBFBBF"},      {0, 15, 0, "BBFBBFBF"},
        {1, 23, 0, "BBFBBFBBF"},    {0, 24, 0, "BFBFBFBFBF"},
        {1, 29, 0, "BFBFBFBFBFBF"}, {0, 40, 0, "BFBFBFBFBF"},
    };
    for (const Case& c : cases) {
        PlayerFixture p = seasonsFixture(c.category, c.seasons);
        // The index counts from 0, so r = 1 is the second season; the first stays played. With 8
        // seasons and 3 gaps, rows 2 to 5 form one line, giving 1 + 1 + 3 = 5.
        for (int r = 1; r <= c.gapYears; ++r)
            p.team1[r] = 0;
        auto block = makeBlock(p);
        // Without a new console, printed(1) would still hold the reports of the earlier cases.
        resetConsole();
        YearByYearForm form(*block);
        form.start();
        printConfirmed(form);
        const std::string printed = console().printed(1);
        EXPECT_EQ(pageLayout(printed), c.layout) << c.seasons;
        // Every page break repeats the underlined title and numbers the page.
        const std::string title = block->reportTitle + block->printTitleLine;
        // The title has to come straight after the form feed line, as the first thing on the new
        // page.
        const std::string heading = "\f\r\n" + sentLines({M + title + "\r"});
        int pages = 0;
        for (std::size_t at = printed.find("   Page "); at != std::string::npos;
             at = printed.find("   Page ", at + 1)) {
            ++pages;
            // The closing "\r" is part of the comparison so that "Page 1" cannot match the start
            // of "Page 10". The length is 8 for "   Page ", the digits, and 1 for the "\r".
            EXPECT_EQ(printed.compare(at, 9 + std::to_string(pages).size(),
                                      "   Page " + std::to_string(pages) + "\r"),
                      0);
        }
        const std::string layout = c.layout;
        const auto feeds = static_cast<int>(std::count(layout.begin(), layout.end(), 'F'));
        // Every page ends in a form feed, the last one included, so the two counts agree.
        EXPECT_EQ(pages, feeds) << c.seasons;
        std::size_t repeats = 0;
        for (std::size_t at = printed.find(heading); at != std::string::npos;
             at = printed.find(heading, at + 1))
            ++repeats;
        // One fewer than the feeds, because the first page's title follows the pitch line and not
        // a form feed.
        EXPECT_EQ(static_cast<int>(repeats), feeds - 1) << c.seasons;
    }
}

TEST_F(FormPrintTest, EscapeOnTheSecondPage) {
    // Six seasons give the layout "BBBFBBF", so a second page exists to be interrupted.
    auto block = makeBlock(seasonsFixture(0, 6));
    YearByYearForm form(*block);
    form.start();
    console().setIdleHook([](HeadlessConsole& c) {
        // Block 4 is the first block of page 2; ESC once its heading is out.
        if (c.printed(1).find("HR/AB") != std::string::npos) {
            // The hook removes itself after this key, so a single ESC is sent.
            c.pushKey(key::escape);
            c.setIdleHook(nullptr);
        }
    });
    const double before = console().exactSeconds();
    printConfirmed(form);
    const std::string printed = console().printed(1);
    // The heading went out; ESC was seen before its underline.
    const std::string end = sentLines({blockHeading(battingHeading4)[0]}) +
                            "      PRINTING TERMINATED .........\f<R>\r\n";
    // Stops the test here if the output is too short; the subtraction in the next line would
    // otherwise wrap around.
    ASSERT_GE(printed.size(), end.size());
    EXPECT_EQ(printed.substr(printed.size() - end.size()), end);
    EXPECT_EQ(pageLayout(printed), "BBBFBF");  // the last form feed ends the notice line
    // The cancelled page gets no footer, as lines after the ESC are dropped.
    EXPECT_EQ(printed.find("Page 2"), std::string::npos);
    EXPECT_EQ(console().tunes(), std::vector<int>{6});
    // The cancellation notice stays on the screen for 3.75 seconds before the form returns.
    EXPECT_GE(console().exactSeconds() - before, 3.75);
    // The form's screen comes back as it was.
    EXPECT_NE(console().screenRow(5).find("   G    PA    AB"), std::string::npos);
    EXPECT_NE(console().screenRow(23).find("[F1] Cursor Help"), std::string::npos);
    EXPECT_EQ(form.screenNumber(), 1);
}

TEST_F(FormPrintTest, CancelRequestPrintsNothing) {
    auto block = makeBlock(seasonsFixture(0, 3));
    YearByYearForm form(*block);
    form.start();
    // Moves to screen 2 first, so the checks below can tell a restored screen from one reset to
    // the start.
    form.handleKey(key::right);
    console().pushKeys({key::down, key::enter});
    // The key counts as handled even though the user cancelled and nothing was printed.
    EXPECT_TRUE(form.handleKey(key::f5));
    EXPECT_EQ(console().printed(1), "");
    EXPECT_EQ(form.screenNumber(), 2);
    EXPECT_NE(console().screenRow(5).find("  R  RBI   BB"), std::string::npos);
    EXPECT_NE(console().screenRow(23).find("[F1] Cursor Help"), std::string::npos);
}

TEST_F(FormPrintTest, CompressedDisplayPrintsWithoutConfirmation) {
    auto normal = makeBlock(seasonsFixture(1, 3));
    setStat(*normal, 2, 5, 1, 88.33333f);
    {
        YearByYearForm form(*normal);
        form.start();
        printConfirmed(form);
    }
    // Copied out now, because the console that holds it is about to be destroyed.
    const std::string normalJob = console().printed(1);

    resetConsole();
    console().setRows(43);
    auto compressed = makeBlock(seasonsFixture(1, 3));
    setStat(*compressed, 2, 5, 1, 88.33333f);
    compressed->compressedMode = 1;
    // 25 + 18 = 43 rows. The key help moves down by the same amount, from row 23 to row 41.
    compressed->extraRows = 18;
    YearByYearForm form(*compressed);
    form.start();
    std::vector<std::string> during;
    console().setIdleHook([&during](HeadlessConsole& c) {
        // Takes the screen once, at the first idle moment after output has begun, while the
        // printing message is still up.
        if (during.empty() && !c.printed(1).empty()) {
            during = {c.screenRow(12), c.screenRow(41), c.screenRow(30)};
        }
        // Checked on each idle call, so a dialog that appeared even briefly would fail the test.
        EXPECT_EQ(c.screenRow(12).find("Begin Printing"), std::string::npos);
    });
    // No Enter is queued, since this display starts printing without asking.
    EXPECT_TRUE(form.handleKey(key::f5));
    ASSERT_EQ(during.size(), 3u);
    EXPECT_NE(during[0].find("        PRINTING         "), std::string::npos);
    EXPECT_NE(during[1].find("[ESC] Cancel Print"), std::string::npos);
    // Inside the frame's two border columns the row must be blank: the statistics are cleared
    // while printing.
    EXPECT_EQ(during[2].substr(1, 78), std::string(78, ' '));
    // The screen mode must not affect the paper; both jobs are compared byte for byte.
    EXPECT_EQ(console().printed(1), normalJob);
    EXPECT_NE(normalJob.find("      88.1 "), std::string::npos);
    EXPECT_NE(console().screenRow(41).find("(No Confirmation)"), std::string::npos);
}

TEST_F(FormPrintTest, PrinterOffAtTheFirstLine) {
    // mkdtemp writes the final name into this array, so it cannot be a pointer to a literal.
    char name[] = "/tmp/gs-form1-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string dir = name;
    const std::string port = dir + "/LPT1.PRN";
    // A FIFO that nobody has open for reading refuses a non-blocking writer, which stands for a
    // printer switched off.
    ASSERT_EQ(mkfifo(port.c_str(), 0600), 0);
    console().usePrinterDirectory(dir);
    auto block = makeBlock(seasonsFixture(0, 2));
    YearByYearForm form(*block);
    form.start();
    int reader = -1;
    int windows = 0;
    console().setIdleHook([&](HeadlessConsole& c) {
        // The not-ready window is shown on another screen page, so page 0 means that it is not up.
        if (c.displayedPage() == 0) return;
        if (c.screenRow(12).find(" .. PRINTER NOT READY .. ") == std::string::npos) return;
        ++windows;
        // Non-blocking, so the open returns at once without waiting for a writer. The key after it
        // makes the program test the printer again, and must come second.
        reader = ::open(port.c_str(), O_RDONLY | O_NONBLOCK);  // the printer comes on
        c.pushKey(' ');
    });
    printConfirmed(form);
    ASSERT_GE(reader, 0);
    std::string received;
    char buffer[4096];
    // Nothing is read until the job has finished, so the whole report waits in the FIFO. The loop
    // ends at end of file or when no more data is ready.
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
        received.append(buffer, n);
    ::close(reader);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(windows, 1);
    // Two characters of the ready test and the five of "<C>\r\n": the first line arrived whole and
    // once, although the printer was off when it was tried.
    EXPECT_EQ(received.substr(0, 7), sentLines({"<C>\r\n"}));
    EXPECT_EQ(received.substr(received.size() - 6), "\f<R>\r\n");
    EXPECT_EQ(pageLayout(received), "BBBBBF");
}

}  // namespace
}  // namespace gs
