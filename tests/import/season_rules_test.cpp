// Season records made from Lahman stints: teams of multi-team seasons, summed counts,
// unknown counts, gap years, innings in thirds and relief wins and losses.
#include <gtest/gtest.h>

#include "tests/import/fixture_league.h"

namespace gs::importer::testing {
namespace {

TEST(SeasonRules, StintsAreSummedAndTheTeamsKeptInStintOrder) {
    FixtureLeague league;
    // Every count is the plain sum of both stints, such as 60 + 70 = 130 games and 4 + 9 = 13 home
    // runs, and the season still takes one record.
    league.person("twoteam01", "Ray", "Twoteam")
        .batting("twoteam01", 1965, 1, "DET",
                 {{"G", "60"}, {"AB", "200"}, {"H", "50"}, {"HR", "4"}})
        .batting("twoteam01", 1965, 2, "CHN",
                 {{"G", "70"}, {"AB", "250"}, {"H", "70"}, {"HR", "9"}});
    const DataSetImage image = importImage(league.source(), 1960, 1991);
    const SeasonRecord& s = battingSeason(image, headerOf(image, "Twoteam"), 1965);
    EXPECT_EQ(s.field(bat::team1), 73);   // Detroit Tigers, the first stint
    EXPECT_EQ(s.field(bat::team2), 107);  // Chicago Cubs
    EXPECT_EQ(s.field(bat::games), 130);
    EXPECT_EQ(s.field(bat::atBats), 450);
    EXPECT_EQ(s.field(bat::hits), 120);
    EXPECT_EQ(s.field(bat::homeRuns), 13);
}

TEST(SeasonRules, ThreeAndFourTeamSeasonsGetTheirSpecialCodes) {
    // The codes depend on how many different clubs there were, not on how many stints. One or two
    // clubs are stored by their own codes. Three give a first team of 1, four or more give 2, and
    // the second team is then 0, so the clubs' names are lost.
    struct Case {
        std::vector<std::string> teams;
        int team1;
        int team2;
    } cases[] = {
        {{"NYA"}, 81, 0},
        {{"NYA", "BOS"}, 81, 66},
        {{"NYA", "BOS", "NYA"}, 81, 66},  // traded back: two clubs
        {{"NYA", "BOS", "DET"}, 1, 0},
        {{"NYA", "BOS", "DET", "CLE"}, 2, 0},
        {{"NYA", "BOS", "DET", "CLE", "CHN"}, 2, 0},
    };
    for (const Case& c : cases) {
        FixtureLeague league;
        league.person("moving01", "Moe", "Moving");
        // Batting and pitching get the same stints, because the team codes are worked out for both
        // files and must agree. Stint numbers start at 1, hence the added one.
        for (size_t i = 0; i < c.teams.size(); ++i) {
            league.batting("moving01", 1978, int(i) + 1, c.teams[i], {{"G", "10"}});
            league.pitching("moving01", 1978, int(i) + 1, c.teams[i], {{"G", "10"}});
        }
        const DataSetImage image = importImage(league.source(), 1960, 1991);
        const int h = headerOf(image, "Moving");
        // The batting field names serve for the pitching record as well: teams and games stand at
        // the same places in both.
        for (const SeasonRecord* s :
             {&battingSeason(image, h, 1978), &pitchingSeason(image, h, 1978)}) {
            EXPECT_EQ(s->field(bat::team1), c.team1) << c.teams.size() << " stints";
            EXPECT_EQ(s->field(bat::team2), c.team2) << c.teams.size() << " stints";
            // Games are added per stint even when a club comes up twice: the three stints with a
            // return to the first club give 30.
            EXPECT_EQ(s->field(bat::games), 10 * int(c.teams.size()));
        }
    }
}

TEST(SeasonRules, ACountAnyStintLacksIsUnknownForTheSeason) {
    FixtureLeague league;
    // An empty cell means the source does not know the count, which is different from zero. The
    // two 1961 stints lack different columns, so the unknown value has to win whether it comes
    // first or second. For sacrifice flies, unknown and 3 must give 9999, neither 3 nor 10002.
    league.person("lacking01", "Al", "Lacking")
        .batting("lacking01", 1961, 1, "NYA", {{"G", "50"}, {"SF", ""}, {"CS", "2"}})
        .batting("lacking01", 1961, 2, "BOS", {{"G", "40"}, {"SF", "3"}, {"CS", ""}})
        .batting("lacking01", 1962, 1, "BOS", {{"G", "90"}, {"IBB", ""}, {"SF", "4"}})
        .pitching("lacking01", 1962, 1, "BOS", {{"G", "2"}, {"BFP", ""}, {"IPouts", ""}});
    const DataSetImage image = importImage(league.source(), 1960, 1991);
    const int h = headerOf(image, "Lacking");
    const SeasonRecord& traded = battingSeason(image, h, 1961);
    EXPECT_EQ(traded.field(bat::games), 90);
    EXPECT_EQ(traded.field(bat::sacrificeFlies), 9999);
    EXPECT_EQ(traded.field(bat::caughtStealing), 9999);
    const SeasonRecord& single = battingSeason(image, h, 1962);
    EXPECT_EQ(single.field(bat::intentionalWalks), 9999);
    // One unknown column leaves the others of the same season alone.
    EXPECT_EQ(single.field(bat::sacrificeFlies), 4);
    const SeasonRecord& pitched = pitchingSeason(image, h, 1962);
    EXPECT_EQ(pitched.field(pit::battersFaced), 9999);
    EXPECT_EQ(pitched.field(pit::inningsPitchedX10), 9999);
    EXPECT_EQ(pitched.field(pit::games), 2);
}

TEST(SeasonRules, GapYearsHaveNoTeamAndZeroCounts) {
    FixtureLeague league;
    league.person("gappy01", "Gus", "Gappy")
        .batting("gappy01", 1963, 1, "PIT", {{"G", "100"}, {"AB", "300"}})
        .batting("gappy01", 1966, 1, "PIT", {{"G", "80"}, {"AB", "200"}})
        .pitching("gappy01", 1966, 1, "PIT", {{"G", "1"}, {"IPouts", "3"}});
    const DataSetImage image = importImage(league.source(), 1960, 1991);
    const int h = headerOf(image, "Gappy");
    const PlayerHeader& header = image.headers[h - 1];
    EXPECT_EQ(header.firstYear, 1963);
    EXPECT_EQ(header.lastYear, 1966);
    // One record for each year from 1963 to 1966, the two idle years included. The number is
    // asserted first because the lookups below depend on those records being there.
    ASSERT_EQ(image.batting.size(), 4u);
    ASSERT_EQ(image.pitching.size(), 4u);  // pitching spans the whole career too
    for (int year : {1964, 1965}) {
        // The whole record is compared, so a stray value in any field of a gap year fails the
        // test. Such a year is blank, not unknown: its counts are not 9999.
        EXPECT_EQ(battingSeason(image, h, year), SeasonRecord{}) << year;
        EXPECT_EQ(pitchingSeason(image, h, year), SeasonRecord{}) << year;
    }
    EXPECT_EQ(pitchingSeason(image, h, 1963), SeasonRecord{});  // batted, did not pitch
    EXPECT_EQ(battingSeason(image, h, 1966).field(bat::games), 80);
}

TEST(SeasonRules, InningsAreTenthsWithThirdsAsThreeAndSeven) {
    // Three outs make an inning, stored as ten; one out left over adds 3 and two add 7. So 601
    // outs are 200 innings and one out, stored as 2003, and 602 are stored as 2007. Over several
    // stints 100 + 200 + 1 = 301 outs give 1003. One stint with unknown outs makes the season's
    // innings unknown.
    struct Case {
        std::vector<std::string> outs;  // one per stint
        int stored;
    } cases[] = {
        {{"0"}, 0},
        {{"1"}, 3},
        {{"2"}, 7},
        {{"3"}, 10},
        {{"601"}, 2003},
        {{"602"}, 2007},
        {{"301", "302"}, 2010},  // outs summed first
        {{"100", "200", "1"}, 1003},
        {{"30", ""}, 9999},
    };
    for (const Case& c : cases) {
        FixtureLeague league;
        league.person("innings01", "Ira", "Innings");
        // One club per stint, so a case may have at most three stints unless this list grows with
        // it.
        const char* teams[] = {"NYA", "BOS", "DET"};
        for (size_t i = 0; i < c.outs.size(); ++i)
            league.pitching("innings01", 1970, int(i) + 1, teams[i],
                            {{"G", "5"}, {"IPouts", c.outs[i]}});
        const DataSetImage image = importImage(league.source(), 1960, 1991);
        // The league has a single player, so his header number is 1 and needs no lookup.
        EXPECT_EQ(pitchingSeason(image, 1, 1970).field(pit::inningsPitchedX10), c.stored)
            << c.outs[0];
    }
}

TEST(SeasonRules, ReliefWinsFollowTheSeasonsStarts) {
    // The source has no relief decisions, so they are derived from the season's total starts. With
    // no starts every win and loss came in relief; with a start in every game none did. Anything
    // between, or unknown starts, gives 9999, as the decisions cannot be divided. Wins and losses
    // are settled separately, so unknown wins leave 2 known losses standing.
    struct Case {
        const char* what;
        // Stints are added up before the rule is applied. Ten starts in the first stint and none
        // in the second make 10 starts in 30 games, hence unknown, although each stint alone would
        // have given an answer.
        std::vector<Fields> stints;
        int reliefWins;
        int reliefLosses;
    } cases[] = {
        {"relief only", {{{"G", "40"}, {"GS", "0"}, {"W", "5"}, {"L", "3"}}}, 5, 3},
        {"starts only", {{{"G", "30"}, {"GS", "30"}, {"W", "12"}, {"L", "9"}}}, 0, 0},
        {"both", {{{"G", "35"}, {"GS", "10"}, {"W", "6"}, {"L", "4"}}}, 9999, 9999},
        {"starts unknown", {{{"G", "35"}, {"GS", ""}, {"W", "6"}, {"L", "4"}}}, 9999, 9999},
        {"wins unknown in relief", {{{"G", "20"}, {"GS", "0"}, {"W", ""}, {"L", "2"}}}, 9999, 2},
        {"starter in one stint, reliever in the other",
         {{{"G", "10"}, {"GS", "10"}, {"W", "4"}, {"L", "4"}},
          {{"G", "20"}, {"GS", "0"}, {"W", "2"}, {"L", "1"}}},
         9999,
         9999},
        {"reliever in both stints",
         {{{"G", "10"}, {"GS", "0"}, {"W", "1"}, {"L", "0"}},
          {{"G", "20"}, {"GS", "0"}, {"W", "2"}, {"L", "1"}}},
         3,
         1},
    };
    for (const Case& c : cases) {
        FixtureLeague league;
        league.person("relief01", "Rod", "Relief");
        // Two clubs are enough for the cases above; a third stint would read past the end of this
        // list.
        const char* teams[] = {"NYA", "BOS"};
        for (size_t i = 0; i < c.stints.size(); ++i)
            league.pitching("relief01", 1975, int(i) + 1, teams[i], c.stints[i]);
        const DataSetImage image = importImage(league.source(), 1960, 1991);
        const SeasonRecord& s = pitchingSeason(image, 1, 1975);
        EXPECT_EQ(s.field(pit::reliefWins), c.reliefWins) << c.what;
        EXPECT_EQ(s.field(pit::reliefLosses), c.reliefLosses) << c.what;
    }
}

TEST(SeasonRules, FieldingCountsAreThoseAtThePrimaryPosition) {
    FixtureLeague league;
    // A catcher who also played first base; an outfielder (left field mostly) whose
    // fielding rows are for the whole outfield; a designated hitter; a pitcher.
    league.person("catcher01", "Cy", "Catcher")
        .batting("catcher01", 1980, 1, "NYA", {{"G", "120"}})
        .appearance("catcher01", 1980, "NYA", {{"G_c", "100"}, {"G_1b", "20"}})
        .fielding("catcher01", 1980, 1, "NYA", "C",
                  {{"G", "100"}, {"PO", "600"}, {"A", "60"}, {"E", "8"}, {"DP", "9"}, {"PB", "12"}})
        .fielding("catcher01", 1980, 1, "NYA", "1B", {{"G", "20"}, {"PO", "150"}, {"PB", ""}});
    // Left field has the most games, 120 against 25, so the primary position is 7. The source row
    // covers the outfield as a whole, and its 145 games are taken undivided.
    league.person("fielder01", "Lee", "Fielder")
        .batting("fielder01", 1980, 1, "BOS", {{"G", "150"}})
        .appearance("fielder01", 1980, "BOS", {{"G_lf", "120"}, {"G_rf", "25"}, {"G_of", "145"}})
        .fielding("fielder01", 1980, 1, "BOS", "OF",
                  {{"G", "145"}, {"PO", "280"}, {"A", "9"}, {"E", "4"}, {"DP", "2"}, {"PB", ""}});
    // With 140 games as designated hitter against 10 at first base the primary position is 10. It
    // has no fielding row, so the 80 putouts at first base are dropped and the counts are zero.
    league.person("hitter01", "Dee", "Hitter")
        .batting("hitter01", 1980, 1, "DET", {{"G", "150"}})
        .appearance("hitter01", 1980, "DET", {{"G_dh", "140"}, {"G_1b", "10"}})
        .fielding("hitter01", 1980, 1, "DET", "1B", {{"G", "10"}, {"PO", "80"}});
    // A pitcher's fielding is looked for in his batting record, like everyone else's. His empty
    // passed-ball cell must become 0 here, not the 9999 that an empty cell gives elsewhere.
    league.person("pitcher01", "Pat", "Pitcher")
        .batting("pitcher01", 1980, 1, "CLE", {{"G", "30"}})
        .pitching("pitcher01", 1980, 1, "CLE", {{"G", "30"}, {"GS", "30"}})
        .appearance("pitcher01", 1980, "CLE", {{"G_p", "30"}})
        .fielding("pitcher01", 1980, 1, "CLE", "P",
                  {{"G", "30"}, {"PO", "15"}, {"A", "40"}, {"E", "2"}, {"DP", "3"}, {"PB", ""}});
    const DataSetImage image = importImage(league.source(), 1960, 1991);
    struct Expect {
        const char* last;
        int position;
        // The order must match the six consecutive fields that begin at defensiveGames, because
        // the loop below reaches them by adding an index. For the catcher, 600 putouts and not 750
        // show that the row for first base stayed out.
        std::array<int, 6> counts;  // DG, PO, A, E, DP, PB
    } expected[] = {
        {"Catcher", 2, {100, 600, 60, 8, 9, 12}},
        {"Fielder", 7, {145, 280, 9, 4, 2, 0}},  // passed balls only for catchers
        {"Hitter", 10, {0, 0, 0, 0, 0, 0}},      // a designated hitter does not field
        {"Pitcher", 1, {30, 15, 40, 2, 3, 0}},
    };
    for (const Expect& e : expected) {
        const int h = headerOf(image, e.last);
        EXPECT_EQ(image.headers[h - 1].primaryPosition, e.position) << e.last;
        const SeasonRecord& s = battingSeason(image, h, 1980);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(s.field(bat::defensiveGames + i), e.counts[i]) << e.last << " field " << i;
    }
}

TEST(SeasonRules, CareersRunFromTheFirstSeasonToTheLastYearChosen) {
    FixtureLeague league;
    // Seasons before the first year chosen are kept once a player has one inside the range, while
    // those after the last year are dropped. This career therefore runs from 1955 to 1961.
    league.person("veteran01", "Vic", "Veteran")
        .batting("veteran01", 1955, 1, "NYA", {{"G", "50"}})
        .batting("veteran01", 1961, 1, "NYA", {{"G", "60"}})
        .batting("veteran01", 1995, 1, "NYA", {{"G", "70"}});
    league.person("oldtimer01", "Olaf", "Oldtimer")
        .batting("oldtimer01", 1958, 1, "BOS", {{"G", "9"}});
    league.person("future01", "Fritz", "Future").batting("future01", 1993, 1, "BOS", {{"G", "9"}});
    const DataSetImage image = importImage(league.source(), 1960, 1991);
    ASSERT_EQ(image.headers.size(), 1u);  // the others did not play in 1960-1991
    EXPECT_EQ(image.headers[0].firstYear, 1955);
    EXPECT_EQ(image.headers[0].lastYear, 1961);
    // Seven records for 1955 to 1961: two seasons played and five blank years between them.
    EXPECT_EQ(image.batting.size(), 7u);
    // The control record keeps the last year asked for, not the last year in which somebody
    // played, which here is 1961.
    EXPECT_EQ(image.control.lastYear, 1991);
    EXPECT_EQ(image.control.historyFlag, 0);
    // The same league asked for from 1959 sets the flag that stays 0 when the range starts in
    // 1960.
    EXPECT_EQ(importImage(league.source(), 1959, 1991).control.historyFlag, 1);
}

}  // namespace
}  // namespace gs::importer::testing
