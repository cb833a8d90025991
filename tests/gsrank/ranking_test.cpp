// The Leader Board's search over small hand-made leagues: the filters, the qualification
// minimums, the three periods, the bubble insertion with its ties and topCount, unknown
// counts, a career that starts before the data set's first season, runs created, and the
// ways a search ends without a board.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gsrank/ranking.h"
#include "stats/statistics.h"
#include "stats/stattable.h"
#include "tests/gsrank/rankfixture.h"

namespace gs::rank {
namespace {

using testing::League;
using testing::LeaguePlayer;
using testing::season;

// A ranked row as the tests compare it.
struct Row {
    // Name as first and last name joined by one blank, without the trailing blanks that rowsOf
    // cuts off.
    std::string name;
    // Meaning depends on the period searched: the year of a single season (1961), the number of
    // seasons behind a career total (3), or the seasons equivalent times 100 of a seasonal average
    // (50 for 81 games of batting).
    int yearOrCount;
    float amount;
    // Name and year or count must match exactly, while amounts may differ by less than 0.001,
    // because the expected ones are written out to about four decimals. A rate such as 4.0433
    // could not be compared for equality.
    bool operator==(const Row& o) const {
        return name == o.name && yearOrCount == o.yearOrCount &&
               std::abs(amount - o.amount) < 1e-3f;
    }
};
// GoogleTest uses this operator to print the rows of a failed comparison in readable form.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.name << ", " << r.yearOrCount << ", " << r.amount << "}";
}

// Turns a board into comparable rows. It goes by rowCount and not by the size of the table,
// because the table also holds entries that are not ranked: a topCount of 10 gives 11 entries, and
// a topCount above the number of units leaves empty ones.
std::vector<Row> rowsOf(const LeaderBoard& board) {
    std::vector<Row> rows;
    for (int k = 0; k < board.rowCount; ++k) {
        const RankedEntry& e = board.table[static_cast<std::size_t>(k)];
        std::string name = e.name;
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        rows.push_back({name, e.yearOrCount, e.amount});
    }
    return rows;
}

// Sets only what nearly every test varies. League, hand, position filter, order, topCount and the
// minimums keep the defaults of LeaderBoardRequest until a test assigns them.
LeaderBoardRequest requestFor(int category, int statistic, int periodChosen, int start = 1960,
                              int end = 1991) {
    LeaderBoardRequest r;
    r.category = category;
    r.statistic = statistic;
    r.period = periodChosen;
    r.startYear = start;
    r.endYear = end;
    return r;
}

// Records what the search showed and stops it at a chosen candidate.
class RecordingMonitor : public SearchMonitor {
  public:
    // Candidates are numbered from 1, so the default of 0 matches none of them and the search runs
    // to its end.
    explicit RecordingMonitor(int stopAt = 0) : stopAt_(stopAt) {}
    // Appends instead of overwriting, so that a test can also check that the search reports its
    // counts exactly once.
    void candidatesFound(int candidates, int seasons) override {
        found.push_back({candidates, seasons});
    }
    // A return of true asks the search to stop. The candidate is recorded before that decision, so
    // with stopAt 2 the list holds the first two candidates, including the one it stopped at.
    bool processing(int number, std::string_view name) override {
        shown.push_back(std::to_string(number) + " " + std::string(name));
        return number == stopAt_;
    }
    // Pairs of candidates and their seasons in range, one pair for each report.
    std::vector<std::pair<int, int>> found;
    std::vector<std::string> shown;

  private:
    int stopAt_;
};

// Runs a search that must rank rows.
LeaderBoard ranked(const BoardSource& source, const LeaderBoardRequest& r) {
    // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. After
    // another outcome the test is marked failed and the board is still returned as the search left
    // it.
    SearchMonitor quiet;
    LeaderBoard board;
    EXPECT_EQ(runLeaderBoard(r, source, quiet, board), SearchOutcome::ranked);
    return board;
}

// Position of the statistic in the list of category 1, not a record field; the field that holds
// the count is bat::homeRuns.
constexpr int homeRuns = 10;       // batting statistic " Home Runs "
constexpr int battingAverage = 2;  // " Batting Average "

// Five batters across leagues, hands and positions (home runs by season):
//   Al Able    C  bats L   1960 BOS 10 | 1961 BOS + CHI NL 20 | 1962 LA NL 30
//   Bo Baker   SS bats R   1958 NY 50 | 1959 NY 45 | 1960 NY 25 | 1961 three teams 15
//   Cy Cole    RF bats B, throws L   1960 PIT NL 35 | 1961 two Baltimore AL codes 12
//   Di Dunn    P  bats R   1960 DET 1
//   Ed Eck     -  bats L   1961 PHI AA 5
class Filters : public ::testing::Test {
  protected:
    // Runs anew before each test of the fixture, so every test gets its own league and directory
    // and may delete files without disturbing the others.
    void SetUp() override {
        // Defensive games are set equal to games, which makes each season a fielding season as
        // well unless a test clears the field.
        auto bat = [](int team, int games, int atBats, int hr, int team2 = 0) {
            return season(team,
                          {{bat::games, games},
                           {bat::atBats, atBats},
                           {bat::homeRuns, hr},
                           {bat::defensiveGames, games}},
                          team2);
        };
        LeaguePlayer able{"Al", "Able", 2, 1960, 'L', 'R'};
        // The three seasons differ in league: 1960 counts as American, 1961 mixes two leagues and
        // so passes only the filter for any league, and 1962 counts as National.
        able.batting = {bat(66, 100, 400, 10), bat(66, 120, 450, 20, 107), bat(121, 130, 500, 30)};
        // Makes 1961 a season without fielding. Fielding searches must pass over it, while batting
        // searches still rank its 20 home runs.
        able.batting[1].setField(bat::defensiveGames, 0);
        LeaguePlayer baker{"Bo", "Baker", 6, 1958};
        // The two seasons before 1960 have the highest home run counts of the league. If the
        // search started at the player's first record instead of the record for the start year, 50
        // and 45 would lead the board.
        baker.batting = {bat(81, 150, 600, 50), bat(81, 150, 600, 45), bat(81, 140, 550, 25),
                         bat(1, 100, 350, 15)};
        LeaguePlayer cole{"Cy", "Cole", 9, 1960, 'B', 'L'};
        // Both codes of the 1961 season belong to the league of filter 2, so that season passes
        // it, unlike Able's mixed one.
        cole.batting = {bat(136, 150, 580, 35), bat(62, 140, 500, 12, 63)};
        LeaguePlayer dunn{"Di", "Dunn", 1, 1960};
        dunn.batting = {bat(73, 30, 60, 1)};
        // Position 0 stands for no position. Such a player passes the non-pitcher, infield and
        // outfield filters alike.
        LeaguePlayer eck{"Ed", "Eck", 0, 1961, 'L'};
        eck.batting = {bat(19, 50, 100, 5)};
        // Players are numbered and listed in the order they are added, so this order must stay
        // alphabetical by last name.
        league.add(able).add(baker).add(cole).add(dunn).add(eck);
        // Must come after the last add, since the files are written from the players held at that
        // moment.
        source = league.write();
    }
    League league;
    // Holds paths into the directory that league owns, so it is only of use while league exists.
    BoardSource source;
};

// Listed by falling home runs. The nine amounts all differ, so the expected order never rests on
// how ties are broken.
const Row cole60{"Cy Cole", 1960, 35}, able62{"Al Able", 1962, 30}, baker60{"Bo Baker", 1960, 25},
    able61{"Al Able", 1961, 20}, baker61{"Bo Baker", 1961, 15}, cole61{"Cy Cole", 1961, 12},
    able60{"Al Able", 1960, 10}, eck61{"Ed Eck", 1961, 5}, dunn60{"Di Dunn", 1960, 1};

// One filter setting with the rows it must leave, in board order.
struct FilterCase {
    const char* what;
    // 1 takes any league, 2 the American League, 3 the National League and 4 the American
    // Association.
    int league;
    // 'A' takes either hand. Otherwise the letter is compared with the batting hand in this test,
    // so a switch hitter ('B') is not found under 'L'.
    char hand;
    // -1 takes everyone, 0 non-pitchers, 13 the infield and 14 the outfield; 1 and 2 select
    // pitchers and catchers. The infield filter lets pitchers through too, which is why Dunn
    // appears there.
    int positionFilter;
    int start;
    int end;
    std::vector<Row> rows;
};

TEST_F(Filters, SingleSeasonHomeRunsByLeagueHandPositionAndYears) {
    const FilterCase cases[] = {
        {"everyone",
         1,
         'A',
         -1,
         1960,
         1991,
         {cole60, able62, baker60, able61, baker61, cole61, able60, eck61, dunn60}},
        {"American League: no mixed or three-team season",
         2,
         'A',
         -1,
         1960,
         1991,
         {baker60, cole61, able60, dunn60}},
        {"National League", 3, 'A', -1, 1960, 1991, {cole60, able62}},
        {"American Association", 4, 'A', -1, 1960, 1991, {eck61}},
        {"left-handed hitters", 1, 'L', -1, 1960, 1991, {able62, able61, able60, eck61}},
        {"switch hitters", 1, 'B', -1, 1960, 1991, {cole60, cole61}},
        {"catchers", 1, 'A', 2, 1960, 1991, {able62, able61, able60}},
        {"non-pitchers",
         1,
         'A',
         0,
         1960,
         1991,
         {cole60, able62, baker60, able61, baker61, cole61, able60, eck61}},
        {"pitchers", 1, 'A', 1, 1960, 1991, {dunn60}},
        {"infield: shortstop, pitcher and no position",
         1,
         'A',
         13,
         1960,
         1991,
         {baker60, baker61, eck61, dunn60}},
        {"outfield: right field and no position", 1, 'A', 14, 1960, 1991, {cole60, cole61, eck61}},
        {"1961 only", 1, 'A', -1, 1961, 1961, {able61, baker61, cole61, eck61}},
        {"1962 on", 1, 'A', -1, 1962, 1991, {able62}},
        {"1960 only: the seasons before the first season are never read",
         1,
         'A',
         -1,
         1960,
         1960,
         {cole60, baker60, able60, dunn60}},
    };
    for (const FilterCase& c : cases) {
        // Adds the description of the case to a failure message, since the loop runs them all
        // through the same line.
        SCOPED_TRACE(c.what);
        // topCount keeps its default here, which has to be at least nine for the first case to
        // show its whole list.
        LeaderBoardRequest r = requestFor(1, homeRuns, period::singleSeason, c.start, c.end);
        r.league = c.league;
        r.hand = c.hand;
        r.positionFilter = c.positionFilter;
        EXPECT_EQ(rowsOf(ranked(source, r)), c.rows);
    }
}

TEST_F(Filters, LeastOrderRunsTheOtherWay) {
    LeaderBoardRequest r = requestFor(1, homeRuns, period::singleSeason);
    r.order = order::least;
    // Four of the nine seasons are kept, now from the low end: 1, 5, 10 and 12 home runs.
    r.topCount = 4;
    EXPECT_EQ(rowsOf(ranked(source, r)), (std::vector<Row>{dunn60, eck61, able60, cole61}));
}

TEST_F(Filters, FieldingTestsTheThrowingArmAndSkipsSeasonsWithoutDefensiveGames) {
    LeaderBoardRequest r = requestFor(3, 2, period::singleSeason);  // " Defensive Games "
    // Cole bats from both sides but throws left, so he is found. Able and Eck bat left and throw
    // right, so a test of the batting hand would wrongly bring them in and lose Cole.
    r.hand = 'L';
    EXPECT_EQ(rowsOf(ranked(source, r)),
              (std::vector<Row>{{"Cy Cole", 1960, 150}, {"Cy Cole", 1961, 140}}));
    r.hand = 'A';
    // Able is the only catcher. His 1961 season has no defensive games and gives no row, which
    // leaves 130 and 100.
    r.positionFilter = 2;
    EXPECT_EQ(rowsOf(ranked(source, r)),
              (std::vector<Row>{{"Al Able", 1962, 130}, {"Al Able", 1960, 100}}));
}

// A player is a candidate when he passes the position filter and his career meets the years asked
// for. The nine seasons of the first case are Able's 3, Baker's 2 of 4, Cole's 2, and one each for
// Dunn and Eck.
TEST_F(Filters, CountsCandidatesAndTheirSeasonsInRange) {
    struct Case {
        int start, end, positionFilter, candidates, seasons;
    } cases[] = {
        {1960, 1991, -1, 5, 9},  // Baker's 1958 and 1959 are outside
        {1961, 1961, -1, 4, 4},  // Dunn ended in 1960
        {1962, 1991, -1, 1, 1},
        {1960, 1991, 2, 1, 3},
    };
    for (const Case& c : cases) {
        LeaderBoardRequest r = requestFor(1, homeRuns, period::singleSeason, c.start, c.end);
        r.positionFilter = c.positionFilter;
        RecordingMonitor monitor;
        LeaderBoard board;
        runLeaderBoard(r, source, monitor, board);
        EXPECT_EQ(board.candidateCount, c.candidates) << c.start << "-" << c.end;
        EXPECT_EQ(board.playerSeasonsInRange, c.seasons) << c.start << "-" << c.end;
        // ASSERT ends the test here if nothing was reported, because the next line reads the first
        // element.
        ASSERT_EQ(monitor.found.size(), 1u);
        EXPECT_EQ(monitor.found[0], std::make_pair(c.candidates, c.seasons));
        // The monitor never stops this search, so it must have been shown one name for each
        // candidate.
        EXPECT_EQ(monitor.shown.size(), static_cast<std::size_t>(c.candidates));
    }
}

// The team code of a row tells how the season was split: the code itself for one team, 999 for two
// teams when any league is allowed, and 998 for two teams within the chosen league. A three-team
// season keeps its stored code 1.
TEST_F(Filters, SingleSeasonRowsCarryAgeTeamAndCareer) {
    LeaderBoardRequest r = requestFor(1, homeRuns, period::singleSeason);
    struct Case {
        int league;
        // Counted from 1 as on the board, so the table index is one less.
        int row;
        int teamCode;
    } cases[] = {
        {1, 1, 136},  // Cole 1960, one team
        {1, 4, 999},  // Able 1961, two teams, any league
        {1, 5, 1},    // Baker 1961, three teams
        {2, 2, 998},  // Cole 1961, two teams of the chosen league
    };
    for (const Case& c : cases) {
        r.league = c.league;
        const LeaderBoard board = ranked(source, r);
        EXPECT_EQ(board.table[static_cast<std::size_t>(c.row - 1)].teamCode, c.teamCode)
            << "league " << c.league << " row " << c.row;
    }
    // The loop ends with league 2, under which Able's mixed 1961 season is filtered out and
    // table[3] would be another row.
    r.league = 1;
    const LeaderBoard board = ranked(source, r);
    const RankedEntry& able61 = board.table[3];
    // The fixture's default birth month is March, early enough for the age to be the plain
    // difference of the years, 26.
    EXPECT_EQ(able61.age, 1961 - 1935);
    EXPECT_EQ(able61.position, 2);
    // First and last year describe the player's career, not the season ranked in this row.
    EXPECT_EQ(able61.firstYear, 1960);
    EXPECT_EQ(able61.lastYear, 1962);
}

// The count in a row is the number of seasons added up. Baker shows 2 seasons and 25 + 15 = 40
// home runs; with 1958 and 1959 he would have 135 and lead the list.
TEST_F(Filters, CareerTotalsCountOnlyTheSeasonsInRange) {
    const LeaderBoardRequest r = requestFor(1, homeRuns, period::careerTotal);
    const LeaderBoard board = ranked(source, r);
    EXPECT_EQ(rowsOf(board), (std::vector<Row>{{"Al Able", 3, 60},
                                               {"Cy Cole", 2, 47},
                                               {"Bo Baker", 2, 40},
                                               {"Ed Eck", 1, 5},
                                               {"Di Dunn", 1, 1}}));
    // A total over several seasons has no single age or team, so both stay 0.
    for (int k = 0; k < board.rowCount; ++k) {
        EXPECT_EQ(board.table[static_cast<std::size_t>(k)].age, 0);
        EXPECT_EQ(board.table[static_cast<std::size_t>(k)].teamCode, 0);
    }
}

TEST_F(Filters, QualifiesOnAtBatsAgainstTheMinimum) {
    LeaderBoardRequest r = requestFor(1, homeRuns, period::singleSeason);
    // The minimum is inclusive: Able's 1962 and Cole's 1961 seasons have exactly 500 at bats and
    // stay, while Able's 1961 season with 450 drops out.
    r.minimumValue = 500;
    EXPECT_EQ(rowsOf(ranked(source, r)),
              (std::vector<Row>{cole60, able62, baker60, cole61}));  // 580, 500, 550, 500 at bats
    r.period = period::careerTotal;
    // For a career the minimum is held against the summed at bats: Able has 1350, Cole 580 + 500 =
    // 1080, and Baker only 550 + 350 = 900 in range.
    r.minimumValue = 1080;  // Cole's two seasons exactly
    EXPECT_EQ(rowsOf(ranked(source, r)),
              (std::vector<Row>{{"Al Able", 3, 60}, {"Cy Cole", 2, 47}}));
}

// Twelve players of one season each, in list order Aa .. Al, and Ac with a second equal season.
class Bubble : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value 9 occurs at players 2, 3, 5 and 9, and once more in the extra season of player
        // 3, which makes five equal amounts among thirteen seasons.
        const int hr[] = {5, 9, 9, 3, 9, 7, 1, 8, 9, 2, 6, 4};
        for (int i = 0; i < 12; ++i) {
            // The last names Aa to Al rise with the index, so the order of adding is also the name
            // order the fixture expects.
            LeaguePlayer p{"P" + std::to_string(i + 1), std::string("A") + char('a' + i), 5, 1960};
            p.batting = {season(66, {{bat::games, 10}, {bat::homeRuns, hr[i]}})};
            if (i == 2) p.batting.push_back(season(66, {{bat::games, 10}, {bat::homeRuns, 9}}));
            league.add(p);
        }
        source = league.write();
    }
    // Marks a 1961 row with '61, because player 3 has two rows that could not be told apart by
    // name alone.
    std::vector<std::string> names(const LeaderBoard& board) {
        std::vector<std::string> out;
        for (const Row& r : rowsOf(board))
            out.push_back(r.name + (r.yearOrCount == 1961 ? "'61" : ""));
        return out;
    }
    League league;
    BoardSource source;
};

TEST_F(Bubble, KeepsTheBestTopCountAndEqualAmountsInTheOrderProcessed) {
    LeaderBoardRequest r = requestFor(1, homeRuns, period::singleSeason);
    // Ten of thirteen seasons fit, so the ones with 3, 2 and 1 home runs fall off. A later equal
    // amount goes below the earlier ones: the five nines appear in player order, with 1960 before
    // 1961 for player 3.
    r.topCount = 10;
    const LeaderBoard board = ranked(source, r);
    EXPECT_EQ(names(board),
              (std::vector<std::string>{"P2 Ab", "P3 Ac", "P3 Ac'61", "P5 Ae", "P9 Ai", "P8 Ah",
                                        "P6 Af", "P11 Ak", "P1 Aa", "P12 Al"}));
    EXPECT_EQ(board.rowCount, 10);
    // The table is one entry longer than topCount, so its size must not be taken for the number of
    // ranked rows.
    EXPECT_EQ(board.table.size(), 11u);
}

TEST_F(Bubble, ATopCountAboveTheUnitsLeavesEmptyRowsThatAreNotCounted) {
    LeaderBoardRequest r = requestFor(1, homeRuns, period::singleSeason);
    r.topCount = 20;
    const LeaderBoard board = ranked(source, r);
    EXPECT_EQ(board.rowCount, 13);
    // The season with 1 home run is the thirteenth and last ranked. Only the first five characters
    // are compared, because the name in the table may be padded with blanks.
    EXPECT_EQ(board.table[12].name.substr(0, 5), "P7 Ag");
    for (std::size_t k = 13; k < 20; ++k) {
        EXPECT_TRUE(board.table[k].empty());
        // An unused entry keeps the filler amount of a search for the most, which is lower than
        // any count a season can give.
        EXPECT_EQ(board.table[k].amount, -99999.0f);
    }
    r.order = order::least;
    r.topCount = 5;
    const LeaderBoard least = ranked(source, r);
    EXPECT_EQ(names(least),
              (std::vector<std::string>{"P7 Ag", "P10 Aj", "P4 Ad", "P12 Al", "P1 Aa"}));
}

// Pitchers around three innings a game: a starter and a reliever with 30 innings in 10 games
// in 1960 and 30 1/3 innings in 10 games in 1961.
TEST(PitchingRanking, StartersPitchMoreThanThreeInningsAGameAndRelieversNoMore) {
    League league;
    // The count is innings times ten with the thirds in the last digit: 300 is 30 innings and 303
    // is 30 1/3, so ten games give exactly 3 or just over 3 innings a game.
    auto pitched = [](int inningsX10) {
        return season(73, {{pit::games, 10}, {pit::inningsPitchedX10, inningsX10}});
    };
    LeaguePlayer relief{"Rollie", "Relief", 12, 1960};
    relief.pitching = {pitched(300), pitched(303)};
    LeaguePlayer starter{"Stan", "Starter", 1, 1960};
    starter.pitching = {pitched(300), pitched(303)};
    league.add(relief).add(starter);
    const BoardSource source = league.write();
    // Games are ranked because all four seasons have 10 of them: the rows then show only which
    // seasons passed the filter, in list order.
    LeaderBoardRequest r = requestFor(4, 17, period::singleSeason);  // " Games Played "
    struct Case {
        // 11 asks for position 1 and more than three innings a game, 12 for position 12 and at
        // most three. The starter's 1960 and the reliever's 1961 season therefore match neither.
        // Filter 1 takes both players whatever their innings.
        int positionFilter;
        std::vector<Row> rows;
    } cases[] = {
        {11, {{"Stan Starter", 1961, 10}}},
        {12, {{"Rollie Relief", 1960, 10}}},
        {1,
         {{"Rollie Relief", 1960, 10},
          {"Rollie Relief", 1961, 10},
          {"Stan Starter", 1960, 10},
          {"Stan Starter", 1961, 10}}},
    };
    for (const Case& c : cases) {
        r.positionFilter = c.positionFilter;
        EXPECT_EQ(rowsOf(ranked(source, r)), c.rows) << "filter " << c.positionFilter;
    }
    // Over a career only the position decides, so the starter's 1960 season counts again and his
    // total is 20 games.
    r.positionFilter = 11;
    r.period = period::careerTotal;  // the innings a game are a single-season test only
    EXPECT_EQ(rowsOf(ranked(source, r)), (std::vector<Row>{{"Stan Starter", 2, 20}}));
}

// Unknown counts: an innings count of 9999, a caught-stealing count of 9999, a doubles count
// of 9999.
class Unknown : public ::testing::Test {
  protected:
    void SetUp() override {
        LeaguePlayer pitcher{"Ike", "Inning", 1, 1960};
        // The seasons run from 1960 to 1963, with only the first one's innings unknown. Last
        // digits 3 and 7 stand for one and two thirds, so 2003 is 200 1/3 innings and 2007 is 200
        // 2/3.
        pitcher.pitching = {
            season(73, {{pit::games, 10}, {pit::inningsPitchedX10, 9999}, {pit::strikeouts, 50}}),
            season(73, {{pit::games, 20}, {pit::inningsPitchedX10, 500}, {pit::strikeouts, 80}}),
            season(73, {{pit::games, 30}, {pit::inningsPitchedX10, 2003}, {pit::strikeouts, 90}}),
            season(73, {{pit::games, 30}, {pit::inningsPitchedX10, 2007}, {pit::strikeouts, 90}}),
        };
        LeaguePlayer runner{"Sal", "Stealer", 8, 1960};
        runner.batting = {season(66, {{bat::games, 100},
                                      {bat::atBats, 300},
                                      {bat::hits, 90},
                                      {bat::doubles, 9999},
                                      {bat::stolenBases, 20},
                                      {bat::caughtStealing, 9999}})};
        // His caught stealing is a known 0, so his 100 percent is real. Stealer's would also come
        // out as 100, but only because an unknown count was taken as 0.
        LeaguePlayer clean{"Tom", "Thief", 8, 1960};
        clean.batting = {season(66, {{bat::games, 100},
                                     {bat::atBats, 300},
                                     {bat::hits, 80},
                                     {bat::stolenBases, 10},
                                     {bat::caughtStealing, 0}})};
        league.add(pitcher).add(runner).add(clean);
        source = league.write();
    }
    League league;
    BoardSource source;
};

// An unknown input counts as 0 and marks the result. A result of 0 that comes from it, or a stolen
// base percentage of 100 resting on it, is left out; other results are ranked with the mark.
// Stealer's singles are 90 hits less unknown doubles: 90, marked.
TEST_F(Unknown, AZeroResultingFromAnUnknownIsNotRanked) {
    struct Case {
        const char* what;
        int category, statistic, periodChosen;
        std::vector<Row> rows;
        // One flag for each expected row, telling whether its amount rests on an unknown count.
        std::vector<int> incomplete;
    } cases[] = {
        {"innings pitched, single seasons: the unknown one is 0 and left out",
         4,
         25,
         period::singleSeason,
         {{"Ike Inning", 1963, 200.6667f},
          {"Ike Inning", 1962, 200.3333f},
          {"Ike Inning", 1961, 50}},
         {0, 0, 0}},
        {"innings pitched, career: thirds add up, the unknown marks it",
         4,
         25,
         period::careerTotal,
         {{"Ike Inning", 4, 451}},
         {1}},
        {"strikeouts per nine with unknown innings: 0, left out",
         4,
         45,
         period::singleSeason,
         {{"Ike Inning", 1961, 14.4f},
          {"Ike Inning", 1962, 4.0433f},
          {"Ike Inning", 1963, 4.0366f}},
         {0, 0, 0}},
        {"strikeouts do not read the innings",
         4,
         43,
         period::singleSeason,
         {{"Ike Inning", 1962, 90},
          {"Ike Inning", 1963, 90},
          {"Ike Inning", 1961, 80},
          {"Ike Inning", 1960, 50}},
         {0, 0, 0, 0}},
        {"stolen base percent of 100 resting on an unknown is left out",
         2,
         4,
         period::singleSeason,
         {{"Tom Thief", 1960, 100}},
         {0}},
        {"stolen bases do not read caught stealing",
         2,
         3,
         period::singleSeason,
         {{"Sal Stealer", 1960, 20}, {"Tom Thief", 1960, 10}},
         {0, 0}},
        {"singles with unknown doubles are ranked, marked",
         1,
         28,
         period::singleSeason,
         {{"Sal Stealer", 1960, 90}, {"Tom Thief", 1960, 80}},
         {1, 0}},
        {"attempted steals with unknown caught stealing are marked",
         2,
         1,
         period::singleSeason,
         {{"Sal Stealer", 1960, 20}, {"Tom Thief", 1960, 10}},
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LeaderBoard board =
            ranked(source, requestFor(c.category, c.statistic, c.periodChosen));
        EXPECT_EQ(rowsOf(board), c.rows);
        // The second bound keeps a board that came out too short from being read past its end.
        // Only zero or nonzero is compared, not the exact value of the mark.
        for (std::size_t k = 0; k < c.incomplete.size() && k < board.table.size(); ++k)
            EXPECT_EQ(board.table[k].incomplete != 0, c.incomplete[k] != 0) << "row " << k + 1;
    }
}

// A single season's unknown value wipes what the field held, 120 becoming 0, because the season's
// figure is then not known. A career skips it and keeps adding, 120 + 30 = 150. Both set the
// unknown mark, and the career keeps it after later known values.
TEST(SeasonFields, UnknownValuesMarkAndClearOrAreLeftOut) {
    SeasonTotals t;
    t.clear();
    addSeasonField(period::singleSeason, 3, 120, t);
    addSeasonField(period::singleSeason, 3, 9999, t);
    EXPECT_EQ(t.value[3], 0.0f);
    EXPECT_EQ(t.unknown[3], 1);
    // Clears both the value and the mark, which the career half must find unset.
    t.clear();
    addSeasonField(period::careerTotal, 3, 120, t);
    addSeasonField(period::careerTotal, 3, 9999, t);
    addSeasonField(period::careerTotal, 3, 30, t);
    EXPECT_EQ(t.value[3], 150.0f);
    EXPECT_EQ(t.unknown[3], 1);
    addSeasonField(period::singleSeason, 27, 5, t);  // outside the totals: ignored
    // The thirds are the five-decimal constants .33333 and .66667. EXPECT_DOUBLE_EQ allows a few
    // units in the last place only, so an exact third would fail here.
    EXPECT_DOUBLE_EQ(inningsOf(2003), 200.33333);
    EXPECT_DOUBLE_EQ(inningsOf(2007), 200.66667);
    EXPECT_DOUBLE_EQ(inningsOf(2000), 200.0);
}

TEST(SeasonalAverage, SeasonsEquivalentAndItsDisplayValue) {
    // round(equivalent x 100 + 0.5), ties to even, on the counts.
    struct Case {
        const char* what;
        int category;
        // A pitcher's relief games count .6 and his starts 1, over 40 games a season. In the first
        // case that is (10 x .6 + 318) / 40 = 8.1, giving 810.5 and so 810.
        int games;  // G, or DG for fielding
        int starts;
        int display;
    } cases[] = {
        {"Moore 1960-1991: 810 + .5 goes to the even 810", 4, 328, 318, 810},
        {"Curtis 1960-1991: 856 + .5 to 856", 4, 438, 199, 856},
        {"Billingham 1960-1991: 1019 + .5 to 1020", 4, 476, 305, 1020},
        {"a pitcher's exact half: 1.5 + .5 is 2", 4, 1, 0, 2},
        {"81 games: 50 + .5 to the even 50", 1, 81, 0, 50},
        {"243 games: 150 + .5 to 150", 1, 243, 0, 150},
        {"100 games: 61.73 + .5", 1, 100, 0, 62},
        {"81 defensive games", 3, 81, 0, 50},
        {"no games", 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SeasonTotals t;
        t.clear();
        // Fielding reads the defensive games of the batting totals, pitching needs games and
        // starts, and batting needs games alone, so only the slots the category uses are filled.
        if (c.category == 3) {
            t.value[bstat::defensiveGames] = static_cast<float>(c.games);
        } else {
            t.value[c.category == 4 ? int{pstat::games} : int{bstat::games}] =
                static_cast<float>(c.games);
            if (c.category == 4) t.value[pstat::gamesStarted] = static_cast<float>(c.starts);
        }
        EXPECT_EQ(seasonsDisplayValue(c.category, t), c.display) << c.what;
    }
    SeasonTotals t;
    t.clear();
    t.value[pstat::games] = 30;
    t.value[pstat::gamesStarted] = 10;
    EXPECT_FLOAT_EQ(seasonsEquivalentOf(4, t), 0.55f);  // (20 x .6 + 10) / 40
    t.value[bstat::defensiveGames] = 81;
    EXPECT_FLOAT_EQ(seasonsEquivalentOf(3, t), 0.5f);
    // The 30 was stored under pstat::games and is read back as batting games, so both constants
    // must name the same slot of the totals.
    EXPECT_FLOAT_EQ(seasonsEquivalentOf(1, t), 30 / 162.0f);
}

// Batters of one 1960 season: 81, 162 and 100 games, and one whose games are unknown.
class Seasonal : public ::testing::Test {
  protected:
    // Nogames has an unknown games count, so no seasons equivalent can be formed for it. It has
    // enough home runs and at bats to appear, yet must be missing from the lists below.
    void SetUp() override {
        auto one = [](const char* last, int games, int atBats, int hits, int hr) {
            LeaguePlayer p{"Sy", last, 5, 1960};
            p.batting = {season(66, {{bat::games, games},
                                     {bat::atBats, atBats},
                                     {bat::hits, hits},
                                     {bat::homeRuns, hr}})};
            return p;
        };
        league.add(one("Full", 162, 600, 150, 30))
            .add(one("Half", 81, 300, 90, 20))
            .add(one("Nogames", 9999, 400, 100, 10))
            .add(one("Odd", 100, 400, 100, 10));
        source = league.write();
    }
    League league;
    BoardSource source;
};

TEST_F(Seasonal, CountsPerSeasonsEquivalentRatesAsTheyAreAndMinimums) {
    // Home runs are divided by the seasons equivalent: Half has 20 / 0.5 = 40, Full 30 / 1 and Odd
    // 10 / (100 / 162) = 16.2. The shorter season thus leads although it has fewer home runs.
    LeaderBoardRequest r = requestFor(1, homeRuns, period::seasonalAverage);
    EXPECT_EQ(rowsOf(ranked(source, r)),
              (std::vector<Row>{{"Sy Half", 50, 40}, {"Sy Full", 100, 30}, {"Sy Odd", 62, 16.2f}}));
    // An average is already a rate and is not divided again: Half stays at 90 / 300 = 0.3. Full
    // and Odd tie at 0.25 and keep their list order.
    r.statistic = battingAverage;
    EXPECT_EQ(
        rowsOf(ranked(source, r)),
        (std::vector<Row>{{"Sy Half", 50, 0.3f}, {"Sy Full", 100, 0.25f}, {"Sy Odd", 62, 0.25f}}));
    r.statistic = homeRuns;
    r.minimumSeasons = 0.6f;  // Half's 0.5 is short
    EXPECT_EQ(rowsOf(ranked(source, r)),
              (std::vector<Row>{{"Sy Full", 100, 30}, {"Sy Odd", 62, 16.2f}}));
    // Lifts the seasons minimum again, so that the next search tests the at bats alone.
    r.minimumSeasons = 0;
    // Odd has 400 / (100 / 162) = 648 at bats per season and passes, although Full's plain 600 is
    // the higher count.
    r.minimumValue = 610;  // at bats per season: Half 600, Full 600, Odd 648
    EXPECT_EQ(rowsOf(ranked(source, r)), (std::vector<Row>{{"Sy Odd", 62, 16.2f}}));
}

// A career with a gap year and fielding seasons with more defensive games than games.
TEST(CareerRanking, GapYearsAreNotCountedAndPrimePositionPercentStopsAt100) {
    League league;
    LeaguePlayer gap{"Gus", "Gap", 3, 1960};
    // A player's records are stored year after year, so the missing 1961 season needs an all-zero
    // record to keep the third one at 1962. It is not counted: the career shows 2 seasons.
    gap.batting = {
        season(66, {{bat::games, 160}, {bat::homeRuns, 10}, {bat::defensiveGames, 170}}),
        season(0, {}),
        season(66, {{bat::games, 50}, {bat::homeRuns, 5}, {bat::defensiveGames, 0}}),
    };
    league.add(gap);
    const BoardSource source = league.write();
    EXPECT_EQ(rowsOf(ranked(source, requestFor(1, homeRuns, period::careerTotal))),
              (std::vector<Row>{{"Gus Gap", 2, 15}}));
    // The 1962 season has no defensive games, so its 50 games must stay out as well; with them the
    // figure would be 170 / 210, about 81 percent, instead of one held at 100.
    EXPECT_EQ(rowsOf(ranked(source, requestFor(3, 6, period::careerTotal))),
              (std::vector<Row>{{"Gus Gap", 1, 100}}));  // 170 / 160, one fielding season
    EXPECT_EQ(rowsOf(ranked(source, requestFor(3, 6, period::singleSeason))),
              (std::vector<Row>{{"Gus Gap", 1960, 100}}));
}

// Birth months from July on take one year off: 1960 - 1935 - 1 = 24 for July against 25 for June.
// A birth year of 0 must be caught before the subtraction.
TEST(CareerRanking, AgeCountsFromTheYearAfterBirthForALateBirthday) {
    // Single 1960 seasons with 4, 3, 2 and 1 home runs, so the rows keep this order.
    const struct {
        const char* name;
        int birthYear;
        int birthMonth;
        int age;  // 0: shown as N/A
    } cases[] = {
        {"Jay July", 1935, 7, 24},
        {"Jim June", 1935, 6, 25},
        {"Ned Noyear", 0, 7, 0},  // an unknown birth year gives no age, not 1959
        {"Odd Oneyear", 0, 3, 0},
    };
    League league;
    // Hides the statistic number of the same name inside this test, which is why the request below
    // writes 10. It is lowered before each use, giving 4, 3, 2 and 1.
    int homeRuns = 5;
    for (const auto& c : cases) {
        const std::string name(c.name);
        // Splits at the blank into first and last name; the last names are in alphabetical order
        // as the list requires.
        LeaguePlayer p{name.substr(0, name.find(' ')), name.substr(name.find(' ') + 1), 5, 1960};
        p.birthYear = c.birthYear;
        p.birthMonth = c.birthMonth;
        p.batting = {season(66, {{bat::games, 10}, {bat::homeRuns, --homeRuns}})};
        league.add(p);
    }
    const LeaderBoard board = ranked(league.write(), requestFor(1, 10, period::singleSeason));
    // Ends the test if a row is missing, since the loop pairs the first four entries with the
    // cases.
    ASSERT_EQ(board.rowCount, 4);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(board.table[k].age, cases[k].age) << cases[k].name;
    }
}

// Runs created of a 1985 season (version 1), and a career over 1915 (caught stealing
// unknown: version 8, factor 25.5) and 1916 (version 9, factor 26), worked out by hand.
TEST(RunsCreatedRanking, SeasonAndCareerFigures) {
    League league;
    LeaguePlayer modern{"Mo", "Modern", 8, 1985};
    modern.batting = {season(66, {{bat::games, 150},
                                  {bat::atBats, 500},
                                  {bat::hits, 150},
                                  {bat::doubles, 30},
                                  {bat::triples, 5},
                                  {bat::homeRuns, 20},
                                  {bat::walks, 60},
                                  {bat::intentionalWalks, 10},
                                  {bat::hitByPitch, 5},
                                  {bat::sacrificeHits, 5},
                                  {bat::sacrificeFlies, 5},
                                  {bat::stolenBases, 20},
                                  {bat::caughtStealing, 10},
                                  {bat::groundedIntoDP, 10}})};
    LeaguePlayer early{"Ed", "Early", 8, 1915};
    early.batting = {
        season(110, {{bat::games, 120},
                     {bat::atBats, 400},
                     {bat::hits, 100},
                     {bat::doubles, 10},
                     {bat::triples, 5},
                     {bat::walks, 40},
                     {bat::hitByPitch, 2},
                     {bat::sacrificeHits, 10},
                     {bat::stolenBases, 20},
                     {bat::caughtStealing, 9999}}),
        season(110, {{bat::games, 140},
                     {bat::atBats, 500},
                     {bat::hits, 150},
                     {bat::doubles, 20},
                     {bat::triples, 10},
                     {bat::homeRuns, 2},
                     {bat::walks, 50},
                     {bat::hitByPitch, 3},
                     {bat::sacrificeHits, 15},
                     {bat::stolenBases, 30},
                     {bat::caughtStealing, 15}}),
    };
    league.add(early).add(modern);
    const BoardSource source = league.write();

    // The range of one year leaves only the modern player; the early career ended long before.
    LeaderBoardRequest r = requestFor(1, 19, period::singleSeason, 1985, 1985);
    // A = 195, B = 250 + .26 x 55 + .52 x 30 = 279.9, C = 575; outs 380 at 27 a game.
    EXPECT_EQ(rowsOf(ranked(source, r)), (std::vector<Row>{{"Mo Modern", 1985, 94.9226f}}));
    // Statistic 20 turns runs created into a figure per game through the outs: 94.9226 x 27 / 380
    // = 6.7445.
    r.statistic = 20;
    EXPECT_EQ(rowsOf(ranked(source, r)), (std::vector<Row>{{"Mo Modern", 1985, 6.7445f}}));

    // The range has to reach back past the helper's default of 1960 to take in 1915 and 1916. Each
    // season is worked out with its own version and the results are added, 43.1350 + 77.5335,
    // since one formula over the summed counts would give another figure.
    r = requestFor(1, 19, period::careerTotal, 1876, 1991);
    // 1915: 134 / 452 x 145.5 = 43.1350 over 310 outs; 1916: 188 / 568 x 234.25 = 77.5335
    // over 380 outs.
    LeaderBoard board = ranked(source, r);
    EXPECT_EQ(rowsOf(board),
              (std::vector<Row>{{"Ed Early", 2, 120.6684f}, {"Mo Modern", 1, 94.9226f}}));
    EXPECT_EQ(board.table[0].incomplete, 0);  // caught stealing is not an input of version 8
    // The career figure uses the mean of the two season factors, (25.5 + 26) / 2 = 25.75, over 310
    // + 380 = 690 outs. The order turns round, as the early player needed far more outs for his
    // runs.
    r.statistic = 20;                         // 120.6684 x 25.75 / 690
    EXPECT_EQ(rowsOf(ranked(source, r)),
              (std::vector<Row>{{"Mo Modern", 1, 6.7445f}, {"Ed Early", 2, 4.5032f}}));
}

// Sacrifice hits are an input for 1985, so their unknown count marks the row but does not remove
// it. This is the counterpart to the 1915 season, whose unknown caught stealing leaves no mark.
TEST(RunsCreatedRanking, AnUnknownInputMarksTheRunsCreated) {
    League league;
    LeaguePlayer modern{"Mo", "Modern", 8, 1985};
    modern.batting = {season(66, {{bat::games, 150},
                                  {bat::atBats, 500},
                                  {bat::hits, 150},
                                  {bat::walks, 60},
                                  {bat::sacrificeHits, 9999}})};
    league.add(modern);
    const LeaderBoard board =
        ranked(league.write(), requestFor(1, 19, period::careerTotal, 1985, 1985));
    EXPECT_NE(board.table[0].incomplete, 0);
}

// The ways a search ends without a board.
TEST_F(Filters, SearchesThatRankNothing) {
    SearchMonitor quiet;
    LeaderBoard board;
    // No career in the league reaches 1980, so the search ends before it has anyone to process.
    LeaderBoardRequest r = requestFor(1, homeRuns, period::singleSeason, 1980, 1991);
    EXPECT_EQ(runLeaderBoard(r, source, quiet, board), SearchOutcome::noCandidate);
    r = requestFor(1, homeRuns, period::singleSeason);
    // Players are found but none has this many at bats. The candidate count therefore stays at 5
    // while no row is ranked, which sets this outcome apart from noCandidate.
    r.minimumValue = 5000;
    EXPECT_EQ(runLeaderBoard(r, source, quiet, board), SearchOutcome::noneQualified);
    EXPECT_EQ(board.rowCount, 0);
    EXPECT_EQ(board.candidateCount, 5);

    // The stop comes at the second candidate, whose name has already been shown.
    RecordingMonitor stopper(2);
    r.minimumValue = 0;
    EXPECT_EQ(runLeaderBoard(r, source, stopper, board), SearchOutcome::cancelled);
    EXPECT_EQ(stopper.shown, (std::vector<std::string>{"1 Al Able", "2 Bo Baker"}));

    // The order of removal matters: with the header file still there, the missing batter file is
    // what gets reported. Once the header is gone too, the list files take precedence although the
    // batter file is missing as well.
    std::filesystem::remove(league.path() + "BATTER.DAT");
    EXPECT_EQ(runLeaderBoard(r, source, quiet, board), SearchOutcome::statisticFileMissing);
    std::filesystem::remove(league.path() + "HEADER.DAT");
    EXPECT_EQ(runLeaderBoard(r, source, quiet, board), SearchOutcome::listFilesMissing);
}

TEST_F(Filters, ListLengthsBeyondTheIndexAndBrokenRecordNumbersAreHarmless) {
    // A copy is changed, so the fixture's own source stays correct for the last search.
    BoardSource wrong = source;
    // The sort index holds five entries, one for each player. The search must pass over the other
    // 395 and still rank the same nine seasons.
    wrong.batterCount = 400;  // beyond SORTIDX.DAT: unreadable entries are skipped
    LeaderBoardRequest r = requestFor(1, homeRuns, period::singleSeason);
    EXPECT_EQ(ranked(wrong, r).rowCount, 9);
    // A negative length means an empty list, so the search finds no candidate.
    wrong.batterCount = -3;
    SearchMonitor quiet;
    LeaderBoard board;
    EXPECT_EQ(runLeaderBoard(r, wrong, quiet, board), SearchOutcome::noCandidate);
    // The five players are still candidates here, so the outcome is noneQualified and not
    // noCandidate.
    r.statistic = 99;  // not in the list: nothing to rank
    EXPECT_EQ(runLeaderBoard(r, source, quiet, board), SearchOutcome::noneQualified);
}

}  // namespace
}  // namespace gs::rank
