// The Leader Board's request rules and texts: thresholds and their multipliers, the
// minimum's default entry, the league and position filters, the window items, the title
// lines, the summary line, the limitation note and the fields of a ranked row.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gsrank/boardtexts.h"
#include "gsrank/catalogue.h"
#include "gsrank/help.h"
#include "gsrank/request.h"
#include "tests/lib/helpcheck.h"

namespace gs::rank {
namespace {

// The category picks the counted quantity: 1 at bats, 2 attempted steals, 3 defensive games, 4
// innings pitched. A career multiplies the entry by ten, while a seasonal average keeps the
// single-season figure. For at bats and steals a pitcher filter (1, 11 or 12) divides by ten, so
// the sixth at-bats entry is 400 for a season, 4000 for a career, 40 for a pitcher's season and
// 400 for a pitcher's career. Defensive games and innings are not divided; there the filter
// chooses another list of figures.
TEST(Thresholds, EntriesTimesTheMultiplierOfPeriodAndPitcherFlag) {
    struct Case {
        const char* what;
        int category, filter, periodChosen;
        std::array<int, 8> minimums;
    } cases[] = {
        {"at bats, single season", 1, -1, 1, {0, 50, 100, 250, 350, 400, 450, 500}},
        {"at bats, career", 1, -1, 2, {0, 500, 1000, 2500, 3500, 4000, 4500, 5000}},
        {"at bats, pitchers, single season", 1, 1, 1, {0, 5, 10, 25, 35, 40, 45, 50}},
        {"at bats, pitchers, career", 1, 1, 2, {0, 50, 100, 250, 350, 400, 450, 500}},
        {"at bats, relievers, seasonal", 1, 12, 3, {0, 5, 10, 25, 35, 40, 45, 50}},
        {"attempted steals, starters", 2, 11, 1, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"attempted steals, career", 2, 0, 2, {0, 100, 200, 300, 400, 500, 600, 700}},
        {"defensive games, pitchers", 3, 1, 1, {0, 10, 20, 30, 40, 50, 60, 70}},
        {"defensive games, pitchers, career", 3, 1, 2, {0, 100, 200, 300, 400, 500, 600, 700}},
        {"defensive games, catchers", 3, 2, 1, {0, 20, 40, 60, 80, 100, 120, 140}},
        {"innings, all", 4, -1, 1, {0, 25, 50, 100, 150, 200, 250, 300}},
        {"innings, starters, career", 4, 11, 2, {0, 250, 500, 1000, 1500, 2000, 2500, 3000}},
        {"innings, relievers: the others' list, not divided",
         4,
         12,
         1,
         {0, 10, 25, 50, 75, 100, 125, 150}},
        {"innings, outfielders", 4, 14, 2, {0, 100, 250, 500, 750, 1000, 1250, 1500}},
    };
    for (const Case& c : cases) {
        // Window entries count from 1 and the array from 0, so entry 6 is compared with the sixth
        // figure of the case. Comparing whole arrays shows all eight values when one differs.
        std::array<int, 8> got{};
        for (int entry = 1; entry <= 8; ++entry)
            got[static_cast<std::size_t>(entry - 1)] =
                minimumValueOf(c.category, c.filter, c.periodChosen, entry);
        EXPECT_EQ(got, c.minimums) << c.what;
    }
}

// A default is an entry number, not a value, so what it means depends on the list the filter
// selects. Entry 5 of the innings window is 150 for all players but 75 for relievers, and entry 3
// of the defensive games window is 20 for pitchers.
TEST(Thresholds, DefaultEntriesAndTheWindowItems) {
    struct Case {
        int category, filter, entry;
    } cases[] = {{1, -1, 6}, {1, 1, 6}, {2, -1, 4}, {3, -1, 6}, {3, 1, 3},
                 {3, 12, 3}, {3, 2, 5}, {4, -1, 5}, {4, 12, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(defaultMinimumEntry(c.category, c.filter), c.entry)
            << c.category << " " << c.filter;

    // The items are a zero-based list, so index 5 is entry 6. They must show the values that
    // minimumValueOf returns for the same category, filter and period, or the user would choose
    // one figure and search with another.
    EXPECT_EQ(minimumItems(1, -1, 1)[5], "  400  ");
    EXPECT_EQ(minimumItems(1, -1, 2)[7], "  5000  ");
    EXPECT_EQ(minimumItems(2, -1, 1)[3], "  30   ");
    EXPECT_EQ(minimumItems(4, 12, 1)[0], "  0  ");
    EXPECT_EQ(minimumTitle(2), " Min ASB ");
    EXPECT_EQ(minimumLabel(3), "Defensive Games");

    // Years in range, at most 25, times .0 to .7.
    const auto tenYears = minimumYearsItems(1950, 1959);
    // Both end years count, so 1950 to 1959 is ten years, and the third item is 10 times 0.2.
    EXPECT_EQ(tenYears[0], "  0.0  ");
    EXPECT_EQ(tenYears[2], "  2.0  ");
    EXPECT_EQ(tenYears[7], "  7.0  ");
    // The range is 116 years, cut to 25, and 25 times 0.7 gives 17.5.
    EXPECT_EQ(minimumYearsItems(1876, 1991)[7], " 17.5  ");
    // The entry counts from 1: entry 3 stands for the factor 0.2, and 25 times 0.2 is 5. Below,
    // entry 6 of a one-year range gives 0.5.
    EXPECT_FLOAT_EQ(minimumSeasonsOf(1876, 1991, 3), 5.0f);
    EXPECT_FLOAT_EQ(minimumSeasonsOf(1960, 1960, 6), 0.5f);
    EXPECT_EQ(yearItem(1960), "   1960   ");
}

TEST(RequestFilters, LeaguesByTheTeamTablesLeagueColumn) {
    // A second team of 0 means the season was spent with one team. With two teams, both must
    // belong to the league: 66 and 90 pass for league 2, but 66 and 91 do not, since 91 is the
    // first number of the league 3 block. League 1 accepts the season whatever the league. The
    // pairs around 29/30, 42/43, 61/62 and 90/91 hold the block boundaries, and 150 and 160 show
    // that numbers above the blocks have leagues of their own.
    struct Case {
        int team1, team2, league;
        bool accepted;
    } cases[] = {
        {1, 0, 1, true},    {1, 0, 2, false},     {2, 0, 3, false},   {0, 0, 2, false},
        {66, 0, 2, true},   {66, 90, 2, true},    {66, 91, 2, false}, {62, 0, 3, false},
        {91, 149, 3, true}, {29, 0, 4, true},     {30, 0, 4, false},  {30, 0, 5, true},
        {42, 43, 5, false}, {43, 50, 6, true},    {51, 61, 7, true},  {61, 62, 7, false},
        {3, 0, 4, true},    {150, 0, 3, true},    {150, 0, 2, false}, {160, 0, 2, true},
        {160, 0, 3, false}, {117, 160, 2, false}, {160, 66, 2, true}, {162, 0, 2, false},
        {66, 0, 8, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(acceptsLeague(c.team1, c.team2, c.league), c.accepted)
            << c.team1 << "/" << c.team2 << " league " << c.league;
}

TEST(RequestFilters, PositionsAcceptedByEachFilter) {
    // For each filter, the primary positions 0..12 it accepts (x) and rejects (.).
    struct Case {
        // Filter numbers and position numbers part ways at 11: filter 11 means starters and
        // accepts position 1, while position 11 is a general outfielder, accepted by filter 14.
        // Filter 1 takes both position 1 and the relievers' 12. Filter 13, the infielders, also
        // lets pitchers through, and position 0 passes the broad filters -1, 0, 13 and 14.
        int filter;
        const char* accepted;
    } cases[] = {
        {-1, "xxxxxxxxxxxxx"}, {0, "x.xxxxxxxxxx."},  {1, ".x..........x"},  {2, "..x.........."},
        {6, "......x......"},  {10, "..........x.."}, {11, ".x..........."}, {12, "............x"},
        {13, "xx.xxxx.....x"}, {14, "x......xxx.x."},
    };
    for (const Case& c : cases) {
        std::string got;
        for (int p = 0; p <= 12; ++p)
            got += positionAccepted(c.filter, p) ? 'x' : '.';
        EXPECT_EQ(got, c.accepted) << "filter " << c.filter;
    }
    // The arguments after the category are the wanted hand, the batting hand and the throwing
    // hand. Batting boards look at the batting hand; fielding and pitching boards look at the
    // throwing hand. The same left-handed hitter who throws right therefore passes for category 1
    // and fails for category 4. The wanted hand 'A' accepts either.
    EXPECT_TRUE(handAccepted(1, 'L', 'L', 'R'));
    EXPECT_FALSE(handAccepted(4, 'L', 'L', 'R'));
    EXPECT_TRUE(handAccepted(3, 'L', 'R', 'L'));
    EXPECT_TRUE(handAccepted(2, 'A', 'B', 'B'));
    EXPECT_EQ(firstSeasonOf(0), 1960);
    EXPECT_EQ(firstSeasonOf(7), 1876);
}

// Builds a request with just the fields most cases need. The expected texts also rely on the
// defaults of the rest: ten players, league 1, no minimums, any hand and the order that puts the
// highest first.
LeaderBoardRequest request(int category, int statistic, int periodChosen) {
    LeaderBoardRequest r;
    r.category = category;
    r.statistic = statistic;
    r.period = periodChosen;
    r.startYear = 1950;
    r.endYear = 1960;
    return r;
}

TEST(Titles, TheThreeTitleLines) {
    // Statistic 29 is an average, so its title says "Highest", where a count such as home runs
    // says "Most". The leading blank of the third line is part of the text.
    LeaderBoardRequest r = request(1, 29, 1);
    r.hand = 'L';
    r.league = 2;
    r.positionFilter = 2;
    r.minimumValue = 400;
    EXPECT_EQ(titleLine1(r), "The Ten Left Hand Hitting American League Catchers");
    EXPECT_EQ(titleLine2(r), "with the Highest Slugging Average in a Single Season");
    EXPECT_EQ(titleLine3(r), " between 1950 and 1960 with at least 400 At Bats");

    // The hand's wording follows the category: "Hitting" for 1 and 2, "Throwing" for 3 and 4, and
    // "Switch Hitting" for 'B'. Hand 'A' and league 1 add no words, and filter -1 falls back to
    // "Players".
    struct Line1 {
        int category, top, league, filter;
        char hand;
        const char* text;
    } firsts[] = {
        {1, 10, 1, -1, 'A', "The Ten Players"},
        {4, 200, 3, 12, 'R', "The Two Hundred Right Hand Throwing National League Relievers"},
        {2, 100, 1, 3, 'B', "The One Hundred Switch Hitting First Basemen"},
        {3, 50, 7, 8, 'A', "The Fifty Federal League Center Fielders"},
        {1, 20, 1, 0, 'A', "The Twenty Non-Pitchers"},
        {1, 30, 4, 14, 'A', "The Thirty American Association Outfielders"},
        {1, 40, 1, 10, 'A', "The Forty Designated Hitters"},
        {3, 10, 1, 13, 'L', "The Ten Left Hand Throwing Infielders"},
    };
    for (const Line1& c : firsts) {
        LeaderBoardRequest q = request(c.category, 1, 1);
        q.topCount = c.top;
        q.league = c.league;
        q.positionFilter = c.filter;
        q.hand = c.hand;
        EXPECT_EQ(titleLine1(q), c.text);
    }

    // Order 2 turns "Most" into "Least" for a count and "Highest" into "Lowest" for a rate.
    struct Line2 {
        int category, statistic, periodChosen, orderChosen;
        const char* text;
    } seconds[] = {
        {1, 10, 1, 1, "with the Most Home Runs in a Single Season"},
        {1, 10, 2, 2, "with the Least Home Runs in a Career"},
        {4, 12, 3, 2, "with the Lowest Earned Run Average as a Seasonal Average"},
        {3, 1, 2, 1, "with the Most Assists at his Prime Position in a Career"},
        {3, 6, 1, 1, "with the Highest Games at Prime Pos Pct in a Single Season"},
    };
    for (const Line2& c : seconds) {
        LeaderBoardRequest q = request(c.category, c.statistic, c.periodChosen);
        q.order = c.orderChosen;
        EXPECT_EQ(titleLine2(q), c.text);
    }

    // Equal start and end years shorten "between ... and ..." to "in". The two minimums are worded
    // independently: with no quantity minimum the "with at least" part goes, but the years are
    // still added with "and".
    LeaderBoardRequest q = request(4, 1, 3);
    q.startYear = q.endYear = 1960;
    EXPECT_EQ(titleLine3(q), " in 1960");
    q.minimumValue = 150;
    q.minimumSeasons = 0.5f;
    EXPECT_EQ(titleLine3(q), " in 1960 with at least 150 Innings Pitched and 0.5 Years");
    q.category = 2;
    q.minimumValue = 0;
    q.minimumSeasons = 17.5f;
    EXPECT_EQ(titleLine3(q), " in 1960 and 17.5 Years");
}

TEST(Summary, ExclusionsSummaryAndLimitationNote) {
    // An exclusion is listed when its setting differs from the neutral one: a minimum of 0, league
    // 1, or 0 seasons. The comma before "and" stays even when just two are listed.
    struct Case {
        int minimumValue, league;
        float minimumSeasons;
        const char* excluded;
    } cases[] = {
        {0, 1, 0, ""},
        {400, 1, 0, "AB's"},
        {400, 2, 0, "AB's, and League"},
        {400, 2, 1.5f, "AB's, League, and Seasonal Years"},
        {0, 3, 0, "League"},
        {0, 3, 1.5f, "League, and Seasonal Years"},
        {0, 1, 1.5f, "Seasonal Years"},
        {400, 1, 1.5f, "AB's, and Seasonal Years"},
    };
    for (const Case& c : cases) {
        LeaderBoardRequest r = request(1, 1, 3);
        r.minimumValue = c.minimumValue;
        r.league = c.league;
        r.minimumSeasons = c.minimumSeasons;
        EXPECT_EQ(exclusionList(r), c.excluded);
    }

    // A career summary counts players alone, so the 900 seasons passed in do not appear. The
    // seasons minimum is still listed, although the period is not a seasonal average.
    LeaderBoardRequest r = request(1, 1, 2);
    r.minimumValue = 400;
    r.league = 2;
    r.minimumSeasons = 2.0f;
    EXPECT_EQ(summaryLine(r, 152, 900),
              "152 players met the criteria excluding AB's, League, and Seasonal Years");
    // With a single-season board the years are shown too, and one player takes the singular.
    r = request(4, 1, 1);
    EXPECT_EQ(summaryLine(r, 1, 3), "1 player (3 years) met the criteria");
    r.minimumValue = 25;
    EXPECT_EQ(summaryLine(r, 3, 14), "3 players (14 years) met the criteria excluding IP");

    // The note appears when the board has fewer rows than were asked for and more could have been
    // there without the minimum. Here 7 rows are short of 10, and 30 seasons lie in the range.
    LeaderBoard board;
    board.rowCount = 7;
    board.candidateCount = 9;
    board.playerSeasonsInRange = 30;
    r.topCount = 10;
    EXPECT_EQ(limitationNote(r, board), " but only 7 years including IP ");
    board.rowCount = 10;
    EXPECT_EQ(limitationNote(r, board), "");  // the board is full
    // The candidate count is still 9, so an empty note shows that a single-season board is
    // measured against the seasons in range.
    board.rowCount = 1;
    board.playerSeasonsInRange = 1;
    EXPECT_EQ(limitationNote(r, board), "");  // every season is on it
    // A career board is measured against the candidates instead: the seasons in range are still 1,
    // yet 3 candidates bring the note back.
    r.period = period::careerTotal;
    board.rowCount = 1;
    board.candidateCount = 3;
    EXPECT_EQ(limitationNote(r, board), " but only 1 player including IP ");
    board.candidateCount = 1;
    EXPECT_EQ(limitationNote(r, board), "");  // every candidate is on it
}

// Both periods' lines are 77 characters wide, so the columns after the year keep their places. A
// seasonal average shows a number of years as a career does, and so shares its headings.
TEST(Headings, ColumnHeadingsOfEachPeriod) {
    const auto single = headingLines(1);
    const auto career = headingLines(2);
    EXPECT_EQ(single[0], "     Pri " + std::string(68, ' '));
    EXPECT_EQ(career[0], "     Pri  No of " + std::string(61, ' '));
    EXPECT_EQ(single[1].size(), 77u);
    EXPECT_EQ(career[1].substr(0, 17), "Rank Pos  Years  ");
    EXPECT_EQ(headingLines(3), career);
}

// A table of three rows: a two-team season, a tie, an incomplete amount.
TEST(Rows, FieldsOnScreenAndOnPaper) {
    LeaderBoard board;
    RankedEntry a;
    a.position = 6;
    a.yearOrCount = 1961;
    a.name = "Bo Baker              ";
    // 0.3125 is exact in binary and lies halfway between two printed values, so the expected 0.313
    // pins rounding of halves upwards; rounding to even would give 0.312.
    a.amount = 0.3125f;
    a.firstYear = 1958;
    a.lastYear = 1961;
    a.age = 26;
    a.teamCode = rowTeam::twoTeamsInLeague;
    // The copy keeps the amount of the first row, which makes the second row a tie.
    RankedEntry b = a;
    b.name = "Christopher Columbusson";  // cut at 22 by the search; here as it stands
    b.name.resize(22);
    b.teamCode = 81;
    // A nonzero value marks the amount as incomplete. On paper that puts an asterisk in the column
    // that is otherwise blank.
    b.incomplete = 2;
    b.position = 12;
    b.lastYear = 2005;
    RankedEntry c = a;
    c.amount = 0.25f;
    c.teamCode = rowTeam::twoTeams;
    c.age = 0;
    c.position = 40;  // outside the codes: blank
    // Rows are asked for by number from 1, and the row count leaves the fourth, default entry off
    // the board.
    board.table = {a, b, c, RankedEntry{}};
    board.rowCount = 3;
    LeaderBoardRequest r = request(1, 2, 1);  // batting average
    r.league = 2;

    const BoardRowText first = boardRowText(r, board, 1);
    EXPECT_EQ(first.rank, "  1");
    EXPECT_EQ(first.position, "   SS ");
    EXPECT_EQ(first.yearOrCount, "  1961");
    EXPECT_EQ(first.name, "  Bo Baker ");
    // Name and dots together fill 25 columns once the name's padding is trimmed: 8 letters and 17
    // dots here, 22 and 3 in the next row.
    EXPECT_EQ(first.dots, std::string(17, '.') + " ");
    EXPECT_EQ(first.amount, "    0.313");
    EXPECT_EQ(first.age, "    26");
    EXPECT_EQ(first.club, "  2Tm AL");
    EXPECT_EQ(first.career, "  1958-61");
    const BoardRowText second = boardRowText(r, board, 2);
    // A tied row leaves its rank blank, and the next row takes its own place number: 3, not 2.
    EXPECT_EQ(second.rank, "   ");
    EXPECT_EQ(second.position, "   RP ");
    EXPECT_EQ(second.dots, "... ");
    EXPECT_EQ(second.club, "  NY  AL");
    EXPECT_EQ(second.career, "  1958-05");
    const BoardRowText third = boardRowText(r, board, 3);
    EXPECT_EQ(third.rank, "  3");
    EXPECT_EQ(third.position, "      ");
    EXPECT_EQ(third.age, "   N/A");
    EXPECT_EQ(third.club, "  2  Tms");
    // A damaged header's first season keeps the career column's width on the screen and on
    // paper.
    board.table[2].firstYear = -32768;
    // A year too long for four digits shows its last four after a percent sign, which takes one of
    // the leading blanks. The field stays 9 characters wide, as in "  1958-61".
    EXPECT_EQ(boardRowText(r, board, 3).career, " %2768-61");
    EXPECT_EQ(printedRowText(r, board, 3).size(), printedRowText(r, board, 1).size());
    board.table[2].firstYear = 7;
    EXPECT_EQ(boardRowText(r, board, 3).career, "     7-61");
    EXPECT_EQ(printedRowText(r, board, 3).size(), printedRowText(r, board, 1).size());
    // The whole printed third row is compared below, so the ordinary year has to be back by then.
    board.table[2].firstYear = 1958;

    EXPECT_EQ(printedRowText(r, board, 1), "  1   SS   1961  Bo Baker ................. " +
                                               std::string("    0.313 ") +
                                               "   26  2Tm AL  1958-61");
    EXPECT_EQ(printedRowText(r, board, 2),
              "      RP   1961  Christopher Columbusso ...     0.313*   26  NY  AL  1958-05");
    EXPECT_EQ(printedRowText(r, board, 3),
              "  3        1961  Bo Baker .................     0.250   N/A  2  Tms  1958-61");

    r.period = period::seasonalAverage;
    // For a seasonal average this field holds hundredths of a year: 162 is shown as 1.62.
    board.table[0].yearOrCount = 162;
    EXPECT_EQ(boardRowText(r, board, 1).yearOrCount, "  1.62");
    EXPECT_EQ(printedRowText(r, board, 1).substr(0, 16), "  1   SS   1.62 ");
    // Team code 0 means no team to name. The league is still shown if the board is limited to one;
    // with league 1 the column says N/A.
    board.table[0].teamCode = 0;
    EXPECT_EQ(boardRowText(r, board, 1).club, "  --- AL");
    r.league = 1;
    EXPECT_EQ(boardRowText(r, board, 1).club, "     N/A");
    r.statistic = 10;  // a count in a seasonal average: two places
    board.table[0].amount = 41.5f;
    EXPECT_EQ(boardRowText(r, board, 1).amount, "    41.50");
    // The same 41.5 is a whole count again in a career and is rounded to 42.
    r.period = period::careerTotal;
    EXPECT_EQ(boardRowText(r, board, 1).amount, "       42");
}

TEST(Items, WindowItemValues) {
    const int tops[] = {10, 20, 30, 40, 50, 100, 200};
    for (int item = 1; item <= 7; ++item)
        EXPECT_EQ(topCountOfItem(item), tops[item - 1]);
    const std::string hands{handOfItem(1), handOfItem(2), handOfItem(3), handOfItem(4)};
    EXPECT_EQ(hands, "ARLB");
    // The filter is the item number less 2, so the sixteen items run from -1 to 14.
    EXPECT_EQ(positionFilterOfItem(1), -1);
    EXPECT_EQ(positionFilterOfItem(16), 14);
    EXPECT_EQ(emptyTeamText(1), "     N/A");
    EXPECT_EQ(emptyTeamText(6), "  --- PL");
    EXPECT_EQ(boardPositionCode(11), "OF");
    // A code outside the table gives two blanks, which keeps the column's width.
    EXPECT_EQ(boardPositionCode(-1), "  ");
}

// The words of a text, split at its blanks.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    // The added blank closes the last word, which would otherwise be lost. Runs of blanks and the
    // padding of titles give no empty words.
    for (const char ch : text + " ") {
        if (ch != ' ') {
            word += ch;
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    return out;
}

// The help of each selection window says what it chooses and the keys of its bar, and
// explains the abbreviations its title and items show: the minimum windows' titles and the
// Statistic window's labels of every category (PA, G, DP, W/L, / 9).
TEST(Help, EverySelectionWindowExplainsItsTitleAndItsItems) {
    const std::string bar = "  [F1] Help, [ESC] Select Order, [ENTER] Select Statistic";
    for (const char* title :
         {" Statistical Category ", " Top ", " League ", "", " Position ", " Start Year ",
          " End Year ", " Order ", " Statistic ", " Period ", " Min Yrs "}) {
        SCOPED_TRACE(title);
        const ScreenHelp help = selectionWindowHelp(title, bar, LeaderBoardRequest{});
        // The next line reads the first paragraph, so a wrong count has to end the test here.
        ASSERT_EQ(help.about.size(), 1u);
        EXPECT_FALSE(help.about[0].empty());
        // Every title is given the same bar, so these entries must come from the bar's text and
        // not from the window's title.
        EXPECT_EQ(testing::helpEntry(helpLines(help), "ENTER"), "Select Statistic");
        EXPECT_EQ(testing::helpEntry(helpLines(help), "ESC"), "Select Order");
    }
    for (int category = boardCategory::batting; category <= boardCategory::pitching; ++category) {
        SCOPED_TRACE(category);
        LeaderBoardRequest request;
        request.category = category;
        // " Min AB ": Min and AB; " Min PA " of OPS+ (the last batting statistic but one).
        const int last = static_cast<int>(statisticList(category).size());
        for (const int statistic : {1, last - 1}) {
            const std::string minimum(minimumTitle(category, statistic));
            const ScreenHelp minimumHelp = selectionWindowHelp(minimum, bar, request);
            for (const std::string& term : words(minimum))
                EXPECT_TRUE(testing::explains(minimumHelp, term)) << minimum;
        }
        // Every capital abbreviation of a label, and "/ 9" as per nine innings.
        const ScreenHelp help = selectionWindowHelp(" Statistic ", bar, request);
        for (const BoardStatistic& statistic : statisticList(category)) {
            const std::string label = glossaryKey(statistic.label);
            for (const std::string& word : words(label)) {
                // W/L is a term of its own; Hits/PA and Balks/9 are words and bases.
                if (word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ/") == std::string::npos) {
                    EXPECT_TRUE(testing::explains(help, word)) << label;
                    continue;
                }
                std::size_t from = 0;
                // Splits a mixed word at its slashes: "Hits/PA" gives "Hits", which needs no
                // entry, and "PA", which does. After the last part the step wraps to 0, but the
                // loop ends before that value is used.
                for (std::size_t slash = 0; slash != std::string::npos; from = slash + 1) {
                    slash = word.find('/', from);
                    const std::string part = word.substr(from, slash - from);
                    // The search for a foreign character also finds none in an empty part, so
                    // emptiness has to be ruled out first, here and for the capitals.
                    const bool digits =
                        !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
                    const bool capitals =
                        !part.empty() &&
                        part.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
                    if (digits) {
                        // The slash is put back because the glossary term is the rate: "Balks/9"
                        // needs an entry for "/9".
                        EXPECT_TRUE(testing::explains(help, "/" + part)) << label;
                    }
                    if (capitals) {
                        EXPECT_TRUE(testing::explains(help, part)) << label;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace gs::rank
