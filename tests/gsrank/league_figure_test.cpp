// Boards of OPS+, OBP and ERA+ over a hand-made league with its league file: the figures
// of each season and career as stats/adjusted works them out, the minimum of plate
// appearances, a season whose club the file does not know (shown N/A, below every known
// figure, whichever the order), and a set without the file or with a spoiled one, where
// OPS+ and ERA+ are N/A and every other board is as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/codes.h"
#include "data/leaguefile.h"
#include "gsrank/boardtexts.h"
#include "gsrank/ranking.h"
#include "stats/adjusted.h"
#include "tests/gsrank/rankfixture.h"

namespace gs::rank {
namespace {

using testing::League;
using testing::LeaguePlayer;
using testing::season;

// Statistic numbers count within a category: 38, 39 and 10 are asked of batting boards, 54 and 12
// of pitching boards. Number 39 is not the same statistic as 15, " On Base Average ", whose
// minimum is of at bats (see the last test).
constexpr int opsPlusStatistic = 38, onBaseStatistic = 39, eraPlusStatistic = 54;
constexpr int homeRunsStatistic = 10, runsAverageStatistic = 12;
// The club numbers used in both the season records and the league file. New York's 81 is used by
// players but is left out of the file's clubs, which makes its seasons the unknown ones.
constexpr int boston = 66, detroit = 73, newYork = 81, pittsburgh = 136;

// Games are fixed at 140. Plate appearances are not stored but follow from ab + bb + hbp + sh +
// sf, so a change to one of these arguments can move a player across a minimum: Able's 1960 gives
// 500 + 80 + 5 + 0 + 5 = 590. A nonzero team2 makes one record cover two clubs.
SeasonRecord batting(int team, int ab, int h, int d, int t, int hr, int bb, int hbp, int sh, int sf,
                     int team2 = 0) {
    return season(team,
                  {{bat::games, 140},
                   {bat::atBats, ab},
                   {bat::hits, h},
                   {bat::doubles, d},
                   {bat::triples, t},
                   {bat::homeRuns, hr},
                   {bat::walks, bb},
                   {bat::hitByPitch, hbp},
                   {bat::sacrificeHits, sh},
                   {bat::sacrificeFlies, sf}},
                  team2);
}

// Innings are passed times ten, so 1800 is 180 innings, while the boards' minimum is in whole
// innings: Irwin's 180 pass the 162 asked below.
SeasonRecord pitching(int team, int inningsX10, int er, int team2 = 0) {
    return season(team,
                  {{pit::games, 35},
                   {pit::gamesStarted, 33},
                   {pit::inningsPitchedX10, inningsX10},
                   {pit::earnedRuns, er}},
                  team2);
}

// The league of 1960 and 1961 (American and National) with three clubs the file knows;
// New York's seasons have no club record, so its players' figures are not known.
//   batters (batting records 1..7), in list order:
//     Al Able    1960 BOS, 1961 PIT   (two seasons, two leagues, two parks)
//     Bo Baker   1960 DET
//     Cy Cole    1960 BOS and PIT     (stints: 300 and 250 plate appearances)
//     Di Dunn    1960 NY              (club unknown)
//     Ed Eck     1960 DET             (exactly 502 plate appearances, 420 at bats)
//     Fa Finn    1960 DET             (501 plate appearances)
//   pitchers (pitching records 1..3): Gus Gray 1960 BOS, Hal Hart 1960 NY (club unknown),
//   Ike Irwin 1960 PIT.
class LeagueFigures : public ::testing::Test {
  protected:
    // The order of the players fixes two numberings that the tests rely on: the index in players
    // (Able 0 to Irwin 8) and the running record numbers within batting and pitching. Able's two
    // seasons take batting records 1 and 2, so Baker, at index 1, has record 3. A player or season
    // inserted in the middle shifts the numbers in the cases, the stints and the fixture's list.
    void SetUp() override {
        LeaguePlayer able{"Al", "Able", 9, 1960};
        able.batting = {batting(boston, 500, 150, 30, 5, 30, 80, 5, 0, 5),
                        batting(pittsburgh, 400, 110, 20, 2, 15, 50, 2, 3, 4)};
        LeaguePlayer baker{"Bo", "Baker", 6, 1960};
        baker.batting = {batting(detroit, 450, 140, 25, 10, 10, 60, 3, 4, 3)};
        LeaguePlayer cole{"Cy", "Cole", 7, 1960};
        cole.batting = {batting(boston, 480, 150, 35, 3, 25, 60, 4, 2, 4, pittsburgh)};
        LeaguePlayer dunn{"Di", "Dunn", 3, 1960};
        dunn.batting = {batting(newYork, 540, 170, 30, 5, 40, 50, 5, 0, 5)};
        LeaguePlayer eck{"Ed", "Eck", 4, 1960};
        eck.batting = {batting(detroit, 420, 120, 20, 4, 12, 60, 10, 5, 7)};
        LeaguePlayer finn{"Fa", "Finn", 5, 1960};
        finn.batting = {batting(detroit, 501, 180, 40, 8, 35, 0, 0, 0, 0)};
        LeaguePlayer gray{"Gus", "Gray", 1, 1960};
        gray.pitching = {pitching(boston, 2003, 60)};
        LeaguePlayer hart{"Hal", "Hart", 1, 1960};
        hart.pitching = {pitching(newYork, 2500, 50)};
        LeaguePlayer irwin{"Ike", "Irwin", 1, 1960};
        irwin.pitching = {pitching(pittsburgh, 1800, 70)};
        players = {able, baker, cole, dunn, eck, finn, gray, hart, irwin};
        for (const LeaguePlayer& p : players)
            league.add(p);
        source = league.write();
        source.dataSetPath = league.path();

        // The scale makes the leagues' batting differ: 400 gives 10400 at bats, 2700 hits and 260
        // home runs against 10000, 2600 and 240 at scale 0. The earned runs differ too: 3600 in
        // 24300 outs is 3600 * 27 / 24300 = 4.00 per nine innings, 3300 about 3.67. A figure
        // measured against the wrong league therefore comes out different.
        auto leagueSeason = [](int year, int lg, int er, int outs, int scale) {
            LeagueSeason s;
            s.season = static_cast<int16_t>(year);
            s.league = static_cast<int16_t>(lg);
            s.earnedRuns = er;
            s.outs = outs;
            s.atBats = 10000 + scale;
            s.hits = 2600 + scale / 4;
            s.doubles = 400;
            s.triples = 60;
            s.homeRuns = 240 + scale / 20;
            s.walks = 900;
            s.hitByPitch = 60;
            s.sacrificeFlies = 70;
            return s;
        };
        // The two factors are passed for each club and year, as Pittsburgh has 110 and 108 in 1960
        // but 92 and 94 in 1961.
        auto club = [](int year, int team, int bpf, int ppf) {
            return ClubSeason{static_cast<int16_t>(year), static_cast<int16_t>(team),
                              static_cast<int16_t>(bpf), static_cast<int16_t>(ppf), 154};
        };
        file.leagues = {leagueSeason(1960, americanLeague, 3600, 24300, 0),
                        leagueSeason(1960, nationalLeague, 3300, 24300, 400),
                        leagueSeason(1961, nationalLeague, 3500, 24300, 800)};
        // Each club a known figure depends on needs its record for that year. A record for New
        // York here would make Dunn's and Hart's figures known and break the N/A rows expected
        // below.
        file.clubs = {club(1960, boston, 104, 103), club(1960, detroit, 97, 98),
                      club(1960, pittsburgh, 110, 108), club(1961, pittsburgh, 92, 94)};
        // Both stints name batting record 4, Cole's only season. They must add up to his plate
        // appearances: 480 + 60 + 4 + 2 + 4 = 550 = 300 + 250.
        file.stints = {{Category::batting, 1960, 4, boston, 300},
                       {Category::batting, 1960, 4, pittsburgh, 250}};
        // Sorting comes before the check and the encoding, so both see the same order. The check
        // is fatal: a failure in SetUp keeps the test body from running, and a mistake in the
        // hand-made records shows here instead of as a wrong figure later.
        sortLeagueFile(file);
        ASSERT_EQ(leagueFileProblem(file, DataSetFormat::classic), "");
        writeLeagueFile(encodeLeagueFile(file, DataSetFormat::classic));
    }

    // Takes raw bytes instead of a LeagueFile so that a test can also write a spoiled file. An
    // existing file is replaced whole, and binary mode keeps the bytes from being changed as line
    // ends. The stream closes on return, before the next board is run.
    void writeLeagueFile(const std::vector<uint8_t>& bytes) const {
        std::ofstream out(league.path() + leagueFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // The years take in both of Able's seasons, and ten rows are more than any board here can
    // fill, so a player missing from a board was kept out by the minimum and not by the length of
    // the list.
    static LeaderBoardRequest request(int category, int statistic, int periodChosen, int minimum,
                                      int orderChosen = order::most) {
        LeaderBoardRequest r;
        r.category = category;
        r.statistic = statistic;
        r.period = periodChosen;
        r.minimumValue = minimum;
        r.order = orderChosen;
        r.startYear = 1960;
        r.endYear = 1961;
        r.topCount = 10;
        return r;
    }

    // For boards that must find somebody. The outcome is checked with EXPECT because a gtest
    // ASSERT cannot be used in a function that returns a value; after a failure the caller still
    // gets the board and goes on.
    LeaderBoard board(const LeaderBoardRequest& r) const {
        SearchMonitor quiet;
        LeaderBoard b;
        EXPECT_EQ(runLeaderBoard(r, source, quiet, b), SearchOutcome::ranked);
        return b;
    }

    // The season figure of player i's first season, as the sheets work it out.
    AdjustedFigure seasonFigure(int statistic, std::size_t i, int32_t record) const {
        // The index i and the record number are separate numberings, and both must mean the
        // player's first season: Cole is index 2, record 4. A pitcher has no batting seasons, so
        // the statistic must suit the player. On-base percentage uses neither year, record nor
        // league file.
        const LeaguePlayer& p = players[i];
        if (statistic == eraPlusStatistic)
            return seasonEraPlus(p.pitching[0], p.firstYear, record, &file);
        if (statistic == onBaseStatistic) return onBasePercentage(battingCounts(p.batting[0]));
        return seasonOpsPlus(p.batting[0], p.firstYear, record, &file);
    }

    // The players and the file are kept in memory as the source of the expected figures. Spoiling
    // the league file on disk leaves this copy whole, so it can be encoded again.
    std::vector<LeaguePlayer> players;
    League league;
    BoardSource source;
    LeagueFile file;
};

// Only blanks at the end go. Those in front stay, and the N/A checks count on them to see that the
// amount is set to the right.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The names of a board's rows, in order.
std::vector<std::string> namesOf(const LeaderBoard& b) {
    // The count comes from rowCount, not from the table's size, because a table can hold more
    // entries than the board has rows.
    std::vector<std::string> names;
    for (int k = 0; k < b.rowCount; ++k)
        names.push_back(trimmed(b.table[static_cast<std::size_t>(k)].name));
    return names;
}

// Each case works out its expected order from the stats functions instead of from written numbers,
// then compares the board row by row, in the entry, the screen text and the printed text.
TEST_F(LeagueFigures, SingleSeasonsRankByTheFigureAndAnUnknownClubRanksLastAsNA) {
    struct Case {
        const char* what;
        int category, statistic, orderChosen, minimum;
        // Players by fixture index and season record, the unknown one last.
        std::vector<std::pair<std::size_t, int32_t>> known;
        // Hal Hart and Di Dunn pass the minimum with 250 innings and 600 plate appearances, so
        // they belong on the board although their figure cannot be worked out.
        const char* unknown;  // "": none
    };
    // At 502 plate appearances Able appears once: his 1960 has 590, his 1961 only 400 + 50 + 2 + 3
    // + 4 = 459.
    const Case cases[] = {
        {"OPS+, most, 502 plate appearances: Eck's 502 qualify, Finn's 501 do not",
         boardCategory::batting,
         opsPlusStatistic,
         order::most,
         502,
         {{0, 1}, {1, 3}, {2, 4}, {4, 6}},
         "Di Dunn"},
        {"OPS+, least: the unknown season still last",
         boardCategory::batting,
         opsPlusStatistic,
         order::least,
         502,
         {{0, 1}, {1, 3}, {2, 4}, {4, 6}},
         "Di Dunn"},
        {"OBP needs no league: New York's season is known",
         boardCategory::batting,
         onBaseStatistic,
         order::most,
         502,
         {{0, 1}, {1, 3}, {2, 4}, {3, 5}, {4, 6}},
         ""},
        {"ERA+, most, 162 innings",
         boardCategory::pitching,
         eraPlusStatistic,
         order::most,
         162,
         {{6, 1}, {8, 3}},
         "Hal Hart"},
        {"ERA+, least",
         boardCategory::pitching,
         eraPlusStatistic,
         order::least,
         162,
         {{6, 1}, {8, 3}},
         "Hal Hart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LeaderBoardRequest r =
            request(c.category, c.statistic, period::singleSeason, c.minimum, c.orderChosen);
        const LeaderBoard b = board(r);
        // The expected order: the known figures by value (most or least), then the unknown.
        std::vector<std::pair<double, std::string>> expected;
        for (const auto& [i, record] : c.known) {
            const AdjustedFigure f = seasonFigure(c.statistic, i, record);
            ASSERT_TRUE(f.known) << players[i].last;
            expected.emplace_back(f.value, players[i].first + " " + players[i].last);
        }
        // The pairs are listed in list order and the sort is stable, so equal figures would stay
        // in list order.
        std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& x) {
            return c.orderChosen == order::most ? a.first > x.first : a.first < x.first;
        });
        // Counted before the unknown player is added: rows below this index are checked by value,
        // the one after them as N/A.
        const std::size_t knownCount = expected.size();
        // Added after the sort, since its 0 is only a filler that no check reads. Sorted with the
        // others it would come first on a board of the least.
        if (*c.unknown != '\0') expected.emplace_back(0, c.unknown);
        // Fatal, because the loop below indexes the board's table by the expected rows.
        ASSERT_EQ(b.rowCount, static_cast<int>(expected.size()));
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const RankedEntry& e = b.table[k];
            EXPECT_EQ(trimmed(e.name), expected[k].second) << "row " << k + 1;
            // The text functions number rows from 1, the table from 0.
            const std::string amount = boardRowText(r, b, static_cast<int>(k) + 1).amount;
            const std::string printed = printedRowText(r, b, static_cast<int>(k) + 1);
            if (k < knownCount) {
                // The tolerance is relative, so it suits both scales: 0.015 for an OPS+ of 150,
                // but 0.00004 for an on-base figure of .400.
                EXPECT_NEAR(e.amount, expected[k].first, 1e-4 * std::abs(expected[k].first));
                EXPECT_EQ(e.incomplete, 0);
                EXPECT_EQ(amount.find("N/A"), std::string::npos);
            } else {
                // The amount column is nine wide: six blanks, then N/A. The asterisk appears in
                // the printed row, checked below.
                EXPECT_EQ(amount, std::string(9 - 3, ' ') + "N/A");
                EXPECT_NE(e.incomplete, 0);
                EXPECT_NE(printed.find("N/A*"), std::string::npos) << printed;
            }
        }
    }
}

TEST_F(LeagueFigures, ACareerWeighsEachSeasonsLeagueAndParkByItsPlateAppearances) {
    // A minimum of 900 leaves Able alone with his 1049; the next highest, Dunn, has 600.
    const LeaderBoard b =
        board(request(boardCategory::batting, opsPlusStatistic, period::careerTotal, 900));
    ASSERT_EQ(namesOf(b), std::vector<std::string>{"Al Able"});
    // The header carries what the career figure needs to place the seasons: the years they span
    // and the number of the first batting record, from which Able's second season is record 2.
    PlayerHeader h;
    h.firstYear = 1960;
    h.lastYear = 1961;
    h.batRecord = 1;
    const AdjustedFigure career = careerOpsPlus(h, players[0].batting, &file);
    ASSERT_TRUE(career.known);
    EXPECT_NEAR(b.table[0].amount, career.value, 1e-4 * career.value);
    EXPECT_EQ(b.table[0].yearOrCount, 2);
    // Neither season's figure: the career is measured against both.
    for (int32_t record : {1, 2}) {
        // Record 1 is 1960 and record 2 is 1961. This works only because Able is added first and
        // his seasons follow each other without a gap.
        const int year = 1959 + record;
        const AdjustedFigure one =
            seasonOpsPlus(players[0].batting[record - 1], year, record, &file);
        EXPECT_GT(std::abs(one.value - career.value), 1.0) << year;
    }
    // The minimum is of plate appearances: 590 + 459 = 1049 qualify for 1049, not 1050.
    EXPECT_EQ(namesOf(board(
                  request(boardCategory::batting, opsPlusStatistic, period::careerTotal, 1049))),
              std::vector<std::string>{"Al Able"});
    // Run directly, as board() expects a ranked outcome and here nobody may qualify.
    LeaderBoard none;
    SearchMonitor quiet;
    EXPECT_EQ(
        runLeaderBoard(request(boardCategory::batting, opsPlusStatistic, period::careerTotal, 1050),
                       source, quiet, none),
        SearchOutcome::noneQualified);
}

TEST_F(LeagueFigures, WithoutTheLeagueFileOrWithASpoiledOneOpsAndEraPlusAreNAAndNothingElseMoves) {
    // Boards that need no league figures. They are run first with the file whole, and their tables
    // are the measure for each case below.
    const std::vector<LeaderBoardRequest> others = {
        request(boardCategory::batting, onBaseStatistic, period::singleSeason, 502),
        request(boardCategory::batting, homeRunsStatistic, period::singleSeason, 0),
        request(boardCategory::batting, onBaseStatistic, period::careerTotal, 0),
        request(boardCategory::pitching, runsAverageStatistic, period::singleSeason, 100,
                order::least),
    };
    std::vector<LeaderBoard> before;
    for (const LeaderBoardRequest& r : others)
        before.push_back(board(r));
    // The file is read for a board of OPS+ and kept; each change below is seen all the same.
    const LeaderBoardRequest opsPlus =
        request(boardCategory::batting, opsPlusStatistic, period::singleSeason, 502);
    EXPECT_EQ(trimmed(boardRowText(opsPlus, board(opsPlus), 1).amount).find("N/A"),
              std::string::npos);

    const std::string path = league.path() + leagueFileName;
    struct Case {
        const char* what;
        bool remove;
        std::vector<uint8_t> bytes;
    };
    // The cut file keeps a correct beginning and lacks just its last three bytes, so a check of
    // the start alone would not catch it. The cases can stand in any order: writing creates the
    // file anew after a removal.
    const Case cases[] = {
        {"no league file", true, {}},
        {"a file of other bytes", false, std::vector<uint8_t>(100, 'x')},
        {"a file cut short", false,
         [&] {
             std::vector<uint8_t> b = encodeLeagueFile(file, DataSetFormat::classic);
             b.resize(b.size() - 3);
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.remove) {
            std::filesystem::remove(path);
        } else {
            writeLeagueFile(c.bytes);
        }
        struct Figure {
            int category, statistic;
            std::vector<std::string> names;  // list order: no figure ranks above another
        };
        // The same names serve both periods. Finn's 501 miss the 502 either way, and Able passes
        // with 590 for the season and 1049 for the career. Without the file Dunn and Hart are no
        // longer last, as all the figures are equally unknown.
        const Figure figures[] = {
            {boardCategory::batting,
             opsPlusStatistic,
             {"Al Able", "Bo Baker", "Cy Cole", "Di Dunn", "Ed Eck"}},
            {boardCategory::pitching, eraPlusStatistic, {"Gus Gray", "Hal Hart", "Ike Irwin"}},
        };
        for (const Figure& f : figures) {
            for (const int periodChosen : {period::singleSeason, period::careerTotal}) {
                const LeaderBoardRequest r =
                    request(f.category, f.statistic, periodChosen,
                            f.category == boardCategory::pitching ? 162 : 502);
                const LeaderBoard b = board(r);
                EXPECT_EQ(namesOf(b), f.names) << f.statistic << " period " << periodChosen;
                for (int k = 1; k <= b.rowCount; ++k) {
                    EXPECT_EQ(trimmed(boardRowText(r, b, k).amount), std::string(6, ' ') + "N/A");
                    EXPECT_NE(b.table[static_cast<std::size_t>(k - 1)].incomplete, 0);
                }
            }
        }
        // Whole tables are compared for equality, with no tolerance: the state of the league file
        // must not change even a small part of these boards.
        for (std::size_t i = 0; i < others.size(); ++i)
            EXPECT_EQ(board(others[i]).table, before[i].table) << "board " << i;
    }
}

// Needs no league or files: the texts follow from the request alone. One request is changed step
// by step, so fields not set again, such as the years and the period, carry over to the later
// checks.
TEST(LeagueFigureTexts, TheMinimumOfOpsPlusAndObpIsOfPlateAppearances) {
    LeaderBoardRequest r;
    r.category = boardCategory::batting;
    r.statistic = opsPlusStatistic;
    r.period = period::singleSeason;
    r.startYear = 1960;
    r.endYear = 1991;
    r.minimumValue = 500;
    EXPECT_EQ(titleLine2(r), "with the Highest OPS+ in a Single Season");
    EXPECT_EQ(titleLine3(r), " between 1960 and 1991 with at least 500 Plate Appearances");
    EXPECT_EQ(exclusionList(r), "PA's");
    EXPECT_EQ(minimumTitle(r.category, r.statistic), " Min PA ");
    EXPECT_EQ(minimumLabel(r.category, onBaseStatistic), "Plate Appearances");
    // At bats stay the minimum of every other batting statistic, innings that of ERA+.
    r.statistic = 15;  // " On Base Average "
    EXPECT_EQ(titleLine3(r), " between 1960 and 1991 with at least 500 At Bats");
    EXPECT_EQ(minimumTitle(r.category, r.statistic), " Min AB ");
    // Category and statistic change together, since 54 is asked of pitching, and the new minimum
    // of 150 shows that the title takes its number from the request.
    r.category = boardCategory::pitching;
    r.statistic = eraPlusStatistic;
    r.minimumValue = 150;
    EXPECT_EQ(titleLine3(r), " between 1960 and 1991 with at least 150 Innings Pitched");
    EXPECT_EQ(minimumTitle(r.category, r.statistic), " Min IP ");
    EXPECT_EQ(titleLine2(r), "with the Highest ERA+ in a Single Season");
}

}  // namespace
}  // namespace gs::rank
