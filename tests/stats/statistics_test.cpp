// The statistics table of small hand-made players: counts, computed counts, marks of
// unknown counts, seasonal notation, bases, other statistics, runs created and the size
// of the table. Expected figures are worked out by hand from the season counts.
#include "stats/statistics.h"

#include <gtest/gtest.h>

#include <string>

#include "stats/runscreated.h"
#include "tests/stats/fixtures.h"

namespace gs {
namespace {

using test::batting;
using test::pitching;
using test::regularBattingSeason;
using test::regularPitchingSeason;
using test::season;

// The team number matters to Runs Created in years when the leagues have different versions: in
// 1935 team 73 leads to version 5 and team 110 to version 13.
constexpr int detroit = 73;      // American League
constexpr int cincinnati = 110;  // National League

// One expected value of the table.
struct Expected {
    const char* what;
    int stat;
    // Bases run from 1 to 9. For batters 1 is the count itself, 2 and 3 are per game and games
    // per, 4 and 5 the same for plate appearances, 6 and 7 for at bats, and 8 is per hit. Pitchers
    // use 4 and 5 for starts, 6 and 7 for innings and 8 for nine innings. Basis 9 holds the other
    // statistics, with stat numbers of their own.
    int basis;
    double value;
};

// Checks a row against a list of expected values (to 1e-4 relative).
void expectRow(const PlayerStatistics& s, int row, std::initializer_list<Expected> list) {
    for (const Expected& e : list) {
        // The tolerance is relative above 1 and absolute below it: 578 may be off by 0.0578, an
        // average of .300 by 0.0001. Without the floor of 1, an expected 0 would allow no
        // difference at all.
        const double tolerance = 1e-4 * std::max(1.0, std::abs(e.value));
        EXPECT_NEAR(s.table.value(row, e.stat, e.basis), e.value, tolerance)
            << e.what << " in row " << row;
    }
}

TEST(BattingTable, RegularSeasonCountsBasesAndOtherStatistics) {
    const PlayerStatistics s = batting(1990, {regularBattingSeason(detroit)});
    ASSERT_EQ(s.seasonCount(), 1);
    EXPECT_EQ(s.yearsPlayed, 1);
    EXPECT_EQ(s.team1(1), detroit);
    // With one season the career totals equal that season's counts, so both rows must pass the
    // same list even though the career row is reached by adding up.
    for (int row : {1, s.careerRow()}) {
        // Outs made are 350 at bats without a hit plus 7 SH, 6 SF, 9 CS and 12 GIDP, 384 in all.
        // On-base average divides by 565, the 578 plate appearances without the 13 sacrifices.
        // Secondary average is (250 - 150 + 60 + 20) / 500, and total average is 250 + 60 + 5 + 20
        // over 350 + 9 + 12.
        expectRow(s, row,
                  {{"PA", bstat::plateAppearances, 1, 578},
                   {"1B", bstat::singles, 1, 95},
                   {"EB", bstat::extraBaseHits, 1, 55},
                   {"TB", bstat::totalBases, 1, 250},
                   {"OM", bstat::outsMade, 1, 384},
                   {"SC", bstat::successfulChances, 1, 320},
                   {"TC", bstat::totalChances, 1, 325},
                   {"ASB", bstat::attemptedSteals, 1, 29},
                   {"AVG", bstat::hits, 6, 0.3},
                   {"SLG", bstat::totalBases, 6, 0.5},
                   {"H/G", bstat::hits, 2, 1.0},
                   {"G/H", bstat::hits, 3, 1.0},
                   {"H/PA", bstat::hits, 4, 150.0 / 578},
                   {"PA/H", bstat::hits, 5, 578.0 / 150},
                   {"AB/H", bstat::hits, 7, 500.0 / 150},
                   {"H/H", bstat::hits, 8, 1.0},
                   {"RNG", bstat::successfulChances, 2, 320.0 / 140},
                   {"PO/DG", bstat::putOuts, 2, 300.0 / 140},
                   {"DG/PO", bstat::putOuts, 3, 140.0 / 300},
                   {"OBA", bother::onBaseAverage, 9, 215.0 / 565},
                   {"ISO", bother::isolatedPower, 9, 0.2},
                   {"SECA", bother::secondaryAverage, 9, 0.36},
                   {"RC", bother::runsCreated, 9, 94.64381},
                   {"RC/G", bother::runsCreatedPerGame, 9, 94.64381 / 384 * 27},
                   {"PRO", bother::production, 9, 215.0 / 565 + 0.5},
                   {"TA", bother::totalAverage, 9, 335.0 / 371},
                   {"SBP", bother::stolenBasePercent, 9, 2000.0 / 29},
                   {"FLD", bother::fieldingAverage, 9, 320.0 / 325},
                   {"GAPP", bother::gamesAtPrimaryPercent, 9, 1400.0 / 15},
                   {"AGAP", bother::averageGamesAtPosition, 9, 140 / (150.0 / 162)},
                   {"SO/BB", bother::strikeoutsPerWalk, 9, 100.0 / 60}});
    }
    // Stored as 32-bit reals: the average is exactly the single-precision .3.
    EXPECT_EQ(s.table.value(1, bstat::hits, basis::perAtBat), 0.3f);
    // Career length is measured in seasons of 162 games, not in calendar years: 150 games make
    // about 0.926 of a season. Fielding has its own length, taken from defensive games.
    EXPECT_FLOAT_EQ(s.seasonalYears, 150.0f / 162);
    EXPECT_FLOAT_EQ(s.fieldingYears, 140.0f / 162);
    EXPECT_FLOAT_EQ(s.careerOutsFactor, 27.0f);
}

TEST(BattingTable, SeasonalRowStatesTheCareerPer162Games) {
    // The second record is a gap year. It takes up row 2 but adds nothing to yearsPlayed, so three
    // calendar years give a career row 4 and a seasonal row 5. The games of the other two are
    // chosen to add up to twice 162: 150 + 174, and 140 + 184 in the field.
    const PlayerStatistics s = batting(1988, {regularBattingSeason(detroit), season(0, {}),
                                              season(detroit, {{bat::games, 174},
                                                               {bat::atBats, 400},
                                                               {bat::hits, 100},
                                                               {bat::defensiveGames, 184},
                                                               {bat::putOuts, 200}})});
    ASSERT_EQ(s.seasonalRow(), 5);
    EXPECT_EQ(s.yearsPlayed, 2);
    EXPECT_FLOAT_EQ(s.seasonalYears, 2.0f);  // 324 games
    EXPECT_FLOAT_EQ(s.fieldingYears, 2.0f);  // 324 defensive games
    // The same scale in hundredths of a season, held apart from the single-precision figure above:
    // 2.0 seasons are 200.
    EXPECT_EQ(s.seasonalHundredths, 200.0);
    EXPECT_EQ(s.fieldingHundredths, 200.0);
    const int seasonal = s.seasonalRow();
    expectRow(s, s.careerRow(), {{"G", bstat::games, 1, 324}, {"H", bstat::hits, 1, 250}});
    // Counts are halved here, such as 250 hits to 125, while ratios stay those of the career: 250
    // hits in 900 at bats give the same average in both rows. Seasonal Runs Created is the career
    // figure divided by the scale.
    expectRow(s, seasonal,
              {{"G", bstat::games, 1, 162},
               {"H", bstat::hits, 1, 125},
               {"PO", bstat::putOuts, 1, 250},
               {"AVG", bstat::hits, 6, 250.0 / 900},
               {"GAPP", bother::gamesAtPrimaryPercent, 9, 100},
               {"RC", bother::runsCreated, 9,
                s.table.value(s.careerRow(), bother::runsCreated, 9) / 2.0}});
    // The gap year is a row of zeros.
    for (int stat = 1; stat <= statisticCount; ++stat) {
        for (int b = 1; b <= basisCount; ++b)
            EXPECT_EQ(s.table.value(2, stat, b), 0.0f);
    }
}

TEST(BattingTable, FieldingCountsUseDefensiveGamesInTheSeasonalRow) {
    // 1000 games but only 405 at the primary position: fielding per 162 defensive games.
    const PlayerStatistics s = batting(1980, {season(detroit, {{bat::games, 500},
                                                               {bat::defensiveGames, 200},
                                                               {bat::putOuts, 400},
                                                               {bat::hits, 100}}),
                                              season(detroit, {{bat::games, 500},
                                                               {bat::defensiveGames, 205},
                                                               {bat::putOuts, 410},
                                                               {bat::hits, 100}})});
    // The two scales are far apart on purpose: 1000 / 162 is about 6.17 and 405 / 162 is 2.5.
    // Put-outs come to 810 / 2.5 = 324; dividing them by the scale for games would give about 131.
    expectRow(s, s.seasonalRow(),
              {{"H per 162 G", bstat::hits, 1, 200 / (1000.0 / 162)},
               {"PO per 162 DG", bstat::putOuts, 1, 810 / (405.0 / 162)},
               {"DG", bstat::defensiveGames, 1, 162}});
}

TEST(BattingTable, SeasonalGamesAtPrimaryPositionIsOneHundred) {
    // Whatever the two scales, games and defensive games both come out as 162.
    for (int games : {1, 7, 97, 161, 163, 1234, 2401, 3308}) {
        // The list includes more defensive games than games, such as 2222 against 1, so the result
        // must not depend on which scale is larger.
        for (int dg : {1, 3, 55, 641, 999, 2222}) {
            const PlayerStatistics s =
                batting(1970, {season(detroit, {{bat::games, games}, {bat::defensiveGames, dg}})});
            const float gapp =
                s.table.value(s.seasonalRow(), bother::gamesAtPrimaryPercent, basis::other);
            // Each 162 comes from a division in single precision and may land a hair off. The
            // upper limit is therefore exact, since a percentage above 100 must not appear, while
            // the check below leaves a little room underneath.
            EXPECT_LE(gapp, 100.0f) << games << " G, " << dg << " DG";
            EXPECT_NEAR(gapp, 100.0f, 5e-5) << games << " G, " << dg << " DG";
        }
    }
}

TEST(BattingTable, GuardedValuesStayZero) {
    struct Case {
        const char* what;
        SeasonRecord record;
        int stat;
        int basis;
        double expected;
    };
    // Most cases have a zero divisor, and the table must then hold 0 rather than infinity or a
    // NaN. The capped one would otherwise be 150 / 140, about 107 percent. A sacrifice fly alone
    // shows that two divisors differ: it is a plate appearance but does not count for on-base
    // average.
    const Case cases[] = {
        {"OBA with only a sacrifice fly", season(detroit, {{bat::sacrificeFlies, 1}}),
         bother::onBaseAverage, 9, 0},
        {"PA of only a sacrifice fly", season(detroit, {{bat::sacrificeFlies, 1}}),
         bstat::plateAppearances, 1, 1},
        {"GAPP above 100 is capped",
         season(detroit, {{bat::games, 140}, {bat::defensiveGames, 150}}),
         bother::gamesAtPrimaryPercent, 9, 100},
        {"GAPP with no games", season(detroit, {{bat::defensiveGames, 150}}),
         bother::gamesAtPrimaryPercent, 9, 0},
        {"AVG without at bats", season(detroit, {{bat::walks, 3}}), bstat::hits, 6, 0},
        {"SBP without attempts", season(detroit, {{bat::games, 3}}), bother::stolenBasePercent, 9,
         0},
        {"SBP of all steals", season(detroit, {{bat::stolenBases, 4}}), bother::stolenBasePercent,
         9, 100},
        {"TA without outs", season(detroit, {{bat::walks, 3}}), bother::totalAverage, 9, 0},
        {"FLD without chances", season(detroit, {{bat::games, 3}}), bother::fieldingAverage, 9, 0},
        {"SO/BB without walks", season(detroit, {{bat::strikeouts, 3}}), bother::strikeoutsPerWalk,
         9, 0},
        {"RC without plate appearances", season(detroit, {{bat::games, 3}}), bother::runsCreated, 9,
         0},
        {"G/count of a zero count", season(detroit, {{bat::games, 3}}), bstat::hits, 3, 0},
        {"G/H with hits", season(detroit, {{bat::games, 3}, {bat::hits, 2}}), bstat::hits, 3, 1.5},
        {"negative singles are kept", season(detroit, {{bat::hits, 1}, {bat::homeRuns, 3}}),
         bstat::singles, 1, -2},
    };
    for (const Case& c : cases) {
        const PlayerStatistics s = batting(1990, {c.record});
        // The table has just one season here, so row 1 shows the guard at work without any career
        // sums mixed in.
        EXPECT_NEAR(s.table.value(1, c.stat, c.basis), c.expected, 1e-6) << c.what;
    }
}

TEST(BattingTable, ComputedCountOf9999IsAKnownCount) {
    // 9000 + 999 gives exactly 9999, the number that stands for an unknown count in a season
    // record. That meaning belongs to the recorded fields; a computed sum that happens to reach it
    // must stay unmarked and still be added to the career.
    const PlayerStatistics s =
        batting(1990, {season(detroit, {{bat::atBats, 9000}, {bat::walks, 999}})});
    EXPECT_EQ(s.table.value(1, bstat::plateAppearances, 1), 9999.0f);
    EXPECT_EQ(s.table.mark(1, bstat::plateAppearances, 1), 0);
    EXPECT_EQ(s.table.value(s.careerRow(), bstat::plateAppearances, 1), 9999.0f);
}

TEST(BattingTable, UnknownCountsMarkTheirFixedDependents) {
    struct Case {
        const char* what;
        int field;
        std::vector<std::pair<int, int>> marked;
        std::vector<std::pair<int, int>> unmarked;
    };
    // Marks follow a fixed list of dependents, not the arithmetic. Unknown at bats mark plate
    // appearances and on-base average, yet hits per at bat stays unmarked although it divides by
    // them. The unmarked lists pin such gaps, so a rule that marked whatever reads the count would
    // fail here.
    const Case cases[] = {
        {"AB",
         bat::atBats,
         {{bstat::atBats, 1},
          {bstat::plateAppearances, 1},
          {bstat::outsMade, 1},
          {bother::onBaseAverage, 9},
          {bother::isolatedPower, 9},
          {bother::secondaryAverage, 9},
          {bother::production, 9},
          {bother::totalAverage, 9}},
         {{bstat::hits, 6}, {bstat::totalBases, 6}, {bstat::atBats, 2}, {bstat::hits, 1}}},
        {"HR",
         bat::homeRuns,
         {{bstat::homeRuns, 1},
          {bstat::singles, 1},
          {bstat::extraBaseHits, 1},
          {bstat::totalBases, 1},
          {bother::isolatedPower, 9},
          {bother::secondaryAverage, 9},
          {bother::production, 9}},
         {{bother::totalAverage, 9}, {bstat::homeRuns, 6}, {bstat::plateAppearances, 1}}},
        {"G",
         bat::games,
         {{bstat::games, 1}, {bother::gamesAtPrimaryPercent, 9}},
         {{bstat::hits, 2}, {bother::averageGamesAtPosition, 9}}},
        {"E",
         bat::errors,
         {{bstat::errors, 1}, {bstat::totalChances, 1}, {bother::fieldingAverage, 9}},
         {{bstat::successfulChances, 1}}},
        {"CS",
         bat::caughtStealing,
         {{bstat::outsMade, 1},
          {bother::totalAverage, 9},
          {bother::stolenBasePercent, 9},
          {bstat::attemptedSteals, 1}},
         {{bother::secondaryAverage, 9}}},
    };
    for (const Case& c : cases) {
        SeasonRecord unknown = regularBattingSeason(detroit);
        unknown.setField(c.field, unknownCount);
        const PlayerStatistics s = batting(1990, {regularBattingSeason(detroit), unknown});
        // One unknown season is enough to mark the career, and the seasonal row carries the mark
        // on. Row 1 has full counts and must stay unmarked, which shows that marks do not spread
        // to other seasons.
        for (int row : {2, s.careerRow(), s.seasonalRow()}) {
            for (auto [stat, b] : c.marked) {
                EXPECT_EQ(s.table.mark(row, stat, b), 1)
                    << c.what << ": " << stat << "," << b << " row " << row;
                EXPECT_EQ(s.table.mark(1, stat, b), 0) << c.what << ": known season";
            }
            for (auto [stat, b] : c.unmarked) {
                EXPECT_EQ(s.table.mark(row, stat, b), 0)
                    << c.what << ": " << stat << "," << b << " row " << row;
            }
        }
        // The unknown count is 0 in its season and not added to the career.
        const int stat = c.field - 2;
        // Field numbers in a season record are two higher than the numbers of the same counts in
        // the table, hence the subtraction above. The career value equals row 1 alone because the
        // unknown season adds nothing.
        EXPECT_EQ(s.table.value(2, stat, 1), 0.0f) << c.what;
        EXPECT_EQ(s.table.value(s.careerRow(), stat, 1), s.table.value(1, stat, 1)) << c.what;
    }
}

TEST(BattingTable, UnknownSacrificeFliesMarkEveryPlateAppearanceBasis) {
    SeasonRecord unknown = regularBattingSeason(detroit);
    unknown.setField(bat::sacrificeFlies, unknownCount);
    const PlayerStatistics s = batting(1990, {regularBattingSeason(detroit), unknown});
    // The six unknown flies count as 0, so 578 becomes 572. The value is still shown, and the mark
    // tells that it may be too low.
    EXPECT_FLOAT_EQ(s.table.value(2, bstat::plateAppearances, 1), 572);
    for (int row : {2, s.careerRow(), s.seasonalRow()}) {
        EXPECT_EQ(s.table.mark(row, bstat::plateAppearances, 1), 1) << row;
        EXPECT_EQ(s.table.mark(row, bstat::outsMade, 1), 1) << row;
        // Unlike unknown at bats in the test above, an unknown sacrifice fly count marks bases 4
        // and 5 for the whole range of statistics, because the divisor they share is in doubt.
        // Basis 6 stays unmarked, since at bats do not contain sacrifice flies.
        for (int stat = 1; stat <= statisticCount; ++stat) {
            EXPECT_EQ(s.table.mark(row, stat, basis::perPlateAppearance), 1) << row << " " << stat;
            EXPECT_EQ(s.table.mark(row, stat, basis::plateAppearancesPer), 1) << row << " " << stat;
            EXPECT_EQ(s.table.mark(row, stat, basis::perAtBat), 0) << row << " " << stat;
        }
    }
    for (int stat = 1; stat <= statisticCount; ++stat) {
        EXPECT_EQ(s.table.mark(1, stat, basis::perPlateAppearance), 0) << stat;
    }
    // Version 1 reads SF: the season's RC counts one unknown input and RC/G is marked.
    EXPECT_EQ(s.table.mark(2, bother::runsCreated, 9), 1);
    // This mark is a plain flag, while the one for Runs Created is a number of unknown inputs.
    // Both are 1 here, as a single input is missing.
    EXPECT_EQ(s.table.mark(2, bother::runsCreatedPerGame, 9), 1);
    EXPECT_EQ(s.table.mark(1, bother::runsCreated, 9), 0);
    EXPECT_EQ(s.table.mark(s.careerRow(), bother::runsCreated, 9), 1);
}

TEST(BattingTable, AllCountsUnknownGiveZerosWithMarks) {
    SeasonRecord unknown = season(detroit, {});
    // The loop covers the whole field range, with the unused and unnamed ones, so no field may let
    // its 9999 through as a value.
    for (int f = bat::games; f <= bat::unnamed26; ++f)
        unknown.setField(f, unknownCount);
    const PlayerStatistics s = batting(1990, {unknown});
    // The seasonal row is included because the career has no known games here: a scale of 0 must
    // leave zeros and not divide.
    for (int row = 1; row <= s.seasonalRow(); ++row) {
        for (int stat = 1; stat <= statisticCount; ++stat) {
            for (int b = 1; b <= basisCount; ++b) {
                EXPECT_EQ(s.table.value(row, stat, b), 0.0f) << row << " " << stat << " " << b;
            }
        }
    }
    EXPECT_EQ(s.table.mark(1, bstat::games, 1), 1);
    EXPECT_EQ(s.table.mark(1, bstat::unusedWord, 1), 1);
    EXPECT_EQ(s.table.mark(1, bstat::attemptedSteals, 1), 1);
    EXPECT_EQ(s.table.mark(1, bother::runsCreated, 9), 11);  // every input of version 1
    EXPECT_EQ(s.yearsPlayed, 1);                             // 9999 games is not 0
}

TEST(RunsCreatedTable, VersionByYearLeagueAndCaughtStealing) {
    // Checked through the season row: the expected RC is worked out from the version's
    // formula with AB 500, H 150, BB 60, IBB 8, HBP 5, SH 7, SF 6, SB 20, CS 9, GIDP 12,
    // TB 250 (CS unknown: 0).
    struct Case {
        int year;
        int team;
        bool csUnknown;
        double rc;
        double factor;
    };
    // Version 8 worked out by hand: 215 is hits, walks and hit batsmen; 572 is at bats plus those
    // walks, hit batsmen and 7 sacrifice hits, without flies; 27 is sacrifice hits plus steals.
    // That makes about 97.823.
    const double v8 = (215 - 0.02 * 500) / 572.0 * (250 + 0.85 * 27);
    // Three choices are pinned. In 1915 a known caught stealing count changes the version. The
    // factor moves from 25.5 to 26 in 1916 and to 27 in 1933, the formula staying the same across
    // the first step. In 1935 teams 62 and 90 take the American League figure but 61 and 91 do
    // not, which fixes both ends of that range.
    const Case cases[] = {
        {1915, cincinnati, true, v8, 25.5},      {1915, cincinnati, false, 98.30018, 25.5},
        {1915, detroit, false, 98.30018, 25.5},  {1916, cincinnati, false, 98.30018, 26},
        {1932, cincinnati, false, 98.83629, 26}, {1932, detroit, false, 97.13058, 26},
        {1933, cincinnati, false, 98.23141, 27}, {1935, detroit, false, 97.13058, 27},
        {1935, 62, false, 97.13058, 27},         {1935, 90, false, 97.13058, 27},
        {1935, 61, false, 98.23141, 27},         {1935, 91, false, 98.23141, 27},
        {1935, cincinnati, false, 98.23141, 27}, {1935, 1, false, 98.23141, 27},
        {1935, 2, false, 98.23141, 27},          {1990, cincinnati, false, 94.64381, 27},
    };
    for (const Case& c : cases) {
        SeasonRecord record = regularBattingSeason(c.team);
        if (c.csUnknown) record.setField(bat::caughtStealing, unknownCount);
        const PlayerStatistics s = batting(c.year, {record});
        const float rc = s.table.value(1, bother::runsCreated, 9);
        EXPECT_NEAR(rc, c.rc, 2e-4) << c.year << " team " << c.team;
        // An unknown caught stealing count is 0, so the 9 outs drop out of 384.
        const double outs = c.csUnknown ? 375 : 384;
        // The expected figure starts from the RC the table holds, not from the listed one, so the
        // looser tolerance above does not carry over into this check.
        EXPECT_NEAR(s.table.value(1, bother::runsCreatedPerGame, 9), rc / outs * c.factor, 1e-5)
            << c.year << " team " << c.team;
        EXPECT_FLOAT_EQ(s.careerOutsFactor, static_cast<float>(c.factor)) << c.year;
    }
}

TEST(RunsCreatedTable, CareerIsTheSumOfSeasonsWithTheAveragedFactor) {
    // National League: 1915 (factor 25.5, version 9), a gap year, a short 1917 (26,
    // version 8), gap years, 1933 (27, version 13).
    std::vector<SeasonRecord> seasons(19, season(0, {}));
    // Records are placed by year from 1915, so index 2 is 1917 and index 18 is 1933. The three
    // seasons differ in both version and factor, which makes a career figure taken from a single
    // year show up as wrong.
    seasons[0] = regularBattingSeason(cincinnati);
    seasons[2] =
        season(cincinnati, {{bat::games, 20}, {bat::atBats, 50}, {bat::hits, 5}, {bat::walks, 1}});
    seasons[18] = regularBattingSeason(cincinnati);
    const PlayerStatistics s = batting(1915, seasons);
    const double rc1915 = 98.30018;
    // 5 hits and 1 walk in 51 plate appearances, with 5 total bases: (6 - 1) / 51 x 5 is about
    // 0.49.
    const double rc1917 = (6 - 0.02 * 50) / 51.0 * 5;
    const double rc1933 = 98.23141;
    const int career = s.careerRow();
    EXPECT_NEAR(s.table.value(3, bother::runsCreated, 9), rc1917, 1e-6);
    const double rc = s.table.value(career, bother::runsCreated, 9);
    EXPECT_NEAR(rc, rc1915 + rc1917 + rc1933, 5e-4);
    // Not the Runs Created of the career totals (version 13 of 1933: 192.71).
    RunsCreatedInputs totals;
    // The three seasons added up by hand, in the order of the inputs: at bats 500 + 50 + 500, hits
    // 150 + 5 + 150, plate appearances 578 + 51 + 578. The season sum is about 197.02, roughly 4.3
    // above what one formula gives for these totals, so the two ways cannot be confused.
    totals.value = {1050, 305, 121, 16, 10, 14, 12, 40, 18, 24, 1207, 505};
    EXPECT_NEAR(computeRunsCreated(totals, 1933, cincinnati).runsCreated, 192.7143, 1e-3);
    EXPECT_GT(rc - 192.7143, 4.0);
    // RC/G of the career: its RC over its outs times the mean factor of the three seasons
    // with outs (the gap years have none).
    EXPECT_FLOAT_EQ(s.careerOutsFactor, (25.5f + 26 + 27) / 3);
    // The short 1917 brings 50 - 5 = 45 outs but weighs as much as the full seasons in the mean
    // factor: 78.5 / 3 = 26.1667. Weighting by outs would give about 26.24 and fail the check
    // below.
    const double outs = 384 + 45 + 384;
    EXPECT_NEAR(s.table.value(career, bother::runsCreatedPerGame, 9), rc / outs * 26.166667, 1e-4);
    EXPECT_FLOAT_EQ(s.seasonalYears, 320.0f / 162);
    // 150 + 20 + 150 games make the 320, about 1.975 seasons. RC is divided by that, and outs are
    // too, so the scale cancels in RC/G and the seasonal figure equals the career one.
    EXPECT_NEAR(s.table.value(s.seasonalRow(), bother::runsCreated, 9), rc / (320.0 / 162), 1e-3);
    // Seasonal RC/G: seasonal RC over seasonal OM, both per 162 games.
    EXPECT_NEAR(s.table.value(s.seasonalRow(), bother::runsCreatedPerGame, 9),
                rc / outs * 26.166667, 1e-4);
    EXPECT_EQ(s.table.mark(career, bother::runsCreated, 9), 0);
}

TEST(RunsCreatedTable, CareerMarkCountsUnknownInputsOfAllSeasons) {
    SeasonRecord first = regularBattingSeason(detroit);
    first.setField(bat::intentionalWalks, unknownCount);
    SeasonRecord second = regularBattingSeason(detroit);
    second.setField(bat::sacrificeHits, unknownCount);
    second.setField(bat::groundedIntoDP, unknownCount);
    // A season with full counts sits between the two others, so that their marks have to be added
    // across it.
    const PlayerStatistics s = batting(1980, {first, regularBattingSeason(detroit), second});
    EXPECT_EQ(s.table.mark(1, bother::runsCreated, 9), 1);
    EXPECT_EQ(s.table.mark(2, bother::runsCreated, 9), 0);
    EXPECT_EQ(s.table.mark(2, bother::runsCreatedPerGame, 9), 0);
    EXPECT_EQ(s.table.mark(3, bother::runsCreated, 9), 2);
    EXPECT_EQ(s.table.mark(3, bother::runsCreatedPerGame, 9), 1);
    // Inputs are counted per season and added: 1 + 0 + 2 = 3. The seasonal row does not keep that
    // number; its mark is 1, like the marks of RC/G, which stay at 1 for one unknown input or
    // several.
    EXPECT_EQ(s.table.mark(s.careerRow(), bother::runsCreated, 9), 3);
    EXPECT_EQ(s.table.mark(s.careerRow(), bother::runsCreatedPerGame, 9), 1);
    EXPECT_EQ(s.table.mark(s.seasonalRow(), bother::runsCreated, 9), 1);
    EXPECT_EQ(s.table.mark(s.seasonalRow(), bother::runsCreatedPerGame, 9), 1);
}

TEST(PitchingTable, InningsFromTenthsWithThirds) {
    const PlayerStatistics s =
        pitching(1980, {season(cincinnati, {{pit::inningsPitchedX10, 2003}}),
                        season(cincinnati, {{pit::inningsPitchedX10, 2007}}),
                        season(cincinnati, {{pit::inningsPitchedX10, 2000}}),
                        season(cincinnati, {{pit::inningsPitchedX10, unknownCount}}),
                        season(cincinnati, {{pit::inningsPitchedX10, 5}})});
    // Innings are stored times ten, and a last digit of 3 or 7 stands for one or two thirds: 2003
    // is 200 1/3, not 200.3. Other digits are plain tenths, as the last season shows, where 5
    // becomes 0.5.
    EXPECT_EQ(s.table.value(1, pstat::inningsPitched, 1), 200.33333f);
    EXPECT_EQ(s.table.value(2, pstat::inningsPitched, 1), 200.66667f);
    EXPECT_EQ(s.table.value(3, pstat::inningsPitched, 1), 200.0f);
    // The marker for an unknown count has to be recognised before the conversion, or 9999 would
    // enter the career as nearly a thousand innings.
    EXPECT_EQ(s.table.value(4, pstat::inningsPitched, 1), 0.0f);
    EXPECT_EQ(s.table.mark(4, pstat::inningsPitched, 1), 1);
    EXPECT_EQ(s.table.mark(3, pstat::inningsPitched, 1), 0);
    EXPECT_EQ(s.table.value(5, pstat::inningsPitched, 1), 0.5f);
    // 200.33333 + 200.66667 + 200 + 0.5; the unknown season adds 0 but marks the total.
    EXPECT_NEAR(s.table.value(s.careerRow(), pstat::inningsPitched, 1), 601.5, 1e-4);
    EXPECT_EQ(s.table.mark(s.careerRow(), pstat::inningsPitched, 1), 1);
}

TEST(PitchingTable, InningsConverterSharedWithTheLeaderBoard) {
    struct Case {
        int x10;
        double innings;
    } cases[] = {{2003, 200.33333}, {2007, 200.66667}, {2000, 200.0},     {3, 0.33333},
                 {7, 0.66667},      {0, 0.0},          {9997, 999.66667}, {1, 0.1}};
    // The tolerance is tight enough to tell thirds of five decimals from true ones: 0.33333 lies
    // about 3e-6 below 1/3, so returning an exact third would fail. The case 9997 is a real count
    // just below the unknown marker and must convert like any other.
    for (const Case& c : cases)
        EXPECT_NEAR(inningsOf(c.x10), c.innings, 1e-9) << c.x10;
}

TEST(PitchingTable, RegularSeasonCountsBasesAndOtherStatistics) {
    const PlayerStatistics s = pitching(1985, {regularPitchingSeason(cincinnati)});
    const double ip = 200.66667;
    for (int row : {1, s.careerRow()}) {
        // Starting figures are what is left after relief: 15 wins less 2 in relief give 13, 10
        // losses less 1 give 9, and decisions are those 22, not all 25. Relief points are 2 wins
        // plus 1 save less 1 loss. Games finished are measured against the 5 relief games,
        // complete games and shutouts against the 30 starts.
        expectRow(s, row,
                  {{"BR", pstat::baserunners, 1, 258},
                   {"SW", pstat::startingWins, 1, 13},
                   {"SL", pstat::startingLosses, 1, 9},
                   {"DEC", pstat::decisions, 1, 22},
                   {"RW+S", pstat::reliefWinsPlusSaves, 1, 3},
                   {"RPTS", pstat::reliefPoints, 1, 2},
                   {"GIR", pstat::gamesInRelief, 1, 5},
                   {"ERA", pstat::earnedRuns, 8, 80 / ip * 9},
                   {"R/9", pstat::runs, 8, 90 / ip * 9},
                   {"BR/9", pstat::baserunners, 8, 258 / ip * 9},
                   {"SO/IP", pstat::strikeouts, 6, 150 / ip},
                   {"IP/SO", pstat::strikeouts, 7, ip / 150},
                   {"W/G", pstat::wins, 2, 15.0 / 35},
                   {"G/W", pstat::wins, 3, 35.0 / 15},
                   {"W/GS", pstat::wins, 4, 0.5},
                   {"GS/W", pstat::wins, 5, 2},
                   {"CGP", pother::completeGamesPercent, 9, 500.0 / 30},
                   {"GFP", pother::gamesFinishedPercent, 9, 40},
                   {"UERP", pother::unearnedRunPercent, 9, 1000.0 / 90},
                   {"ERP", pother::earnedRunPercent, 9, 8000.0 / 90},
                   {"SO/BB", pother::strikeoutsPerWalk, 9, 150.0 / 70},
                   {"PCT", pother::winLossPercent, 9, 0.6},
                   {"SPCT", pother::startingWinLossPercent, 9, 13.0 / 22},
                   {"DECP", pother::decisionPercent, 9, 2200.0 / 30},
                   {"SHOP", pother::shutoutPercent, 9, 200.0 / 30},
                   {"RPCT", pother::reliefWinLossPercent, 9, 2.0 / 3}});
    }
    // A relief game weighs 0.6 of a start and 40 such units make a season, so a pitcher's scale
    // does not come from 162 games.
    EXPECT_FLOAT_EQ(s.seasonalYears, 0.825f);  // (5 x 0.6 + 30) / 40
    EXPECT_EQ(s.seasonalHundredths, 82.5);     // exactly, for the labels' rounding
    // Dividing by a scale below 1 raises the counts: 15 wins become about 18.2. The earned run
    // average is unchanged, because earned runs and innings grow alike.
    expectRow(s, s.seasonalRow(),
              {{"W", pstat::wins, 1, 15 / 0.825},
               {"GS", pstat::gamesStarted, 1, 30 / 0.825},
               {"ERA", pstat::earnedRuns, 8, 80 / ip * 9}});
    EXPECT_EQ(s.table.value(1, 6, basis::other), 0.0f);  // no runs created per game
    // The outs factor and the fielding scale are worked out for batters; for a pitcher they must
    // read 0.
    EXPECT_EQ(s.careerOutsFactor, 0.0f);
    EXPECT_EQ(s.fieldingYears, 0.0f);
}

TEST(PitchingTable, RelieverDividesByGamesInRelief) {
    // Position 12 is the reliever; position 1 stands for the ordinary case. The same season is
    // used for both, with 30 starts and 5 relief games, so a difference can come from the position
    // alone.
    for (int position : {1, 12}) {
        const PlayerStatistics s = pitching(1985, {regularPitchingSeason(cincinnati)}, position);
        const double starts = position == 12 ? 5 : 30;
        for (int row : {1, s.careerRow(), s.seasonalRow()}) {
            const double wins = s.table.value(row, pstat::wins, 1);
            // Bases 4 and 5 keep their names but change divisor. The expected ratio is built from
            // the same row of the table, so it also holds in the seasonal row, where both counts
            // are scaled.
            const double divisor =
                s.table.value(row, position == 12 ? pstat::gamesInRelief : pstat::gamesStarted, 1);
            EXPECT_NEAR(s.table.value(row, pstat::wins, basis::perStart), wins / divisor, 1e-5);
            EXPECT_NEAR(s.table.value(row, pstat::wins, basis::startsPer), divisor / wins, 1e-5);
        }
        EXPECT_NEAR(s.table.value(1, pstat::saves, basis::perStart), 1 / starts, 1e-6);
        // The percentages keep their own divisors.
        EXPECT_NEAR(s.table.value(1, pother::completeGamesPercent, 9), 500.0 / 30, 1e-4);
    }
}

TEST(PitchingTable, GuardsAndUnknownCounts) {
    // More earned runs than runs: neither percentage.
    PlayerStatistics s =
        pitching(1985, {season(cincinnati, {{pit::runs, 5}, {pit::earnedRuns, 6}})});
    // 5 runs with 6 earned would give -20 and 120 percent, so both are withheld. Equal counts, the
    // next case, are valid and give 0 and 100.
    EXPECT_EQ(s.table.value(1, pother::unearnedRunPercent, 9), 0.0f);
    EXPECT_EQ(s.table.value(1, pother::earnedRunPercent, 9), 0.0f);
    // All runs earned.
    s = pitching(1985, {season(cincinnati, {{pit::runs, 6}, {pit::earnedRuns, 6}})});
    EXPECT_EQ(s.table.value(1, pother::unearnedRunPercent, 9), 0.0f);
    EXPECT_EQ(s.table.value(1, pother::earnedRunPercent, 9), 100.0f);
    // Relief losses above relief wins and saves: negative relief points are kept.
    s = pitching(1985, {season(cincinnati, {{pit::reliefLosses, 3}, {pit::losses, 3}})});
    EXPECT_EQ(s.table.value(1, pstat::reliefPoints, 1), -3.0f);
    // No innings: no per-inning values.
    s = pitching(1985, {season(cincinnati, {{pit::games, 1}, {pit::earnedRuns, 3}})});
    EXPECT_EQ(s.table.value(1, pstat::earnedRuns, basis::perNineInnings), 0.0f);
    EXPECT_EQ(s.table.value(1, pstat::earnedRuns, basis::inningsPer), 0.0f);
    // The earned runs themselves are kept: without innings the per-inning bases are 0, but 3 runs
    // in 1 game still give 3.0 per game.
    EXPECT_EQ(s.table.value(1, pstat::earnedRuns, basis::perGame), 3.0f);

    // Unknown wins mark DEC, SW and the win percentages but not SL.
    SeasonRecord unknown = regularPitchingSeason(cincinnati);
    unknown.setField(pit::wins, unknownCount);
    s = pitching(1985, {unknown});
    for (auto [stat, b] : {std::pair<int, int>{pstat::wins, 1},
                           {pstat::decisions, 1},
                           {pstat::startingWins, 1},
                           {pother::winLossPercent, 9},
                           {pother::startingWinLossPercent, 9},
                           {pother::decisionPercent, 9}}) {
        // The marks rest on what each figure is made of: decisions and starting wins are derived
        // from total wins. Starting losses come from losses, and the relief percentage from relief
        // counts, so those two stay unmarked below.
        EXPECT_EQ(s.table.mark(1, stat, b), 1) << stat << "," << b;
        EXPECT_EQ(s.table.mark(s.seasonalRow(), stat, b), 1) << stat << "," << b;
    }
    EXPECT_EQ(s.table.mark(1, pstat::startingLosses, 1), 0);
    EXPECT_EQ(s.table.mark(1, pother::reliefWinLossPercent, 9), 0);
    EXPECT_EQ(s.table.value(1, pstat::startingWins, 1), -2.0f);  // 0 - 2 relief wins
    // Pitchers have no per-PA wholesale rule: bases 4 and 5 stay unmarked.
    EXPECT_EQ(s.table.mark(1, pstat::wins, basis::perStart), 0);
}

TEST(TableSize, TwentyNineSeasonsFillThirtyOneRows) {
    std::vector<SeasonRecord> seasons(29, regularBattingSeason(detroit));
    const PlayerStatistics s = batting(1960, seasons);
    // The career row and the seasonal row follow the seasons, so 29 seasons exactly fill the
    // standard 31 rows. Storage is rows x 32 statistics x 9 bases, 8928 elements here.
    EXPECT_EQ(s.seasonCount(), 29);
    EXPECT_EQ(s.careerRow(), 30);
    EXPECT_EQ(s.seasonalRow(), 31);
    EXPECT_EQ(s.table.rowCount(), standardRowCount);
    EXPECT_EQ(s.table.values().size(), std::size_t{31 * 32 * 9});
    EXPECT_EQ(s.table.value(29, bstat::hits, 1), 150.0f);
    EXPECT_EQ(s.table.value(30, bstat::hits, 1), 29 * 150.0f);
    // 150 hits in 150 games is one hit a game, so any length of such a career comes to 162 per 162
    // games.
    EXPECT_NEAR(s.table.value(31, bstat::hits, 1), 162, 1e-3);
    EXPECT_EQ(s.table.value(32, bstat::hits, 1), 0.0f);  // beyond the table
    EXPECT_EQ(s.yearsPlayed, 29);
}

TEST(TableSize, ALongerCareerGrowsTheTable) {
    // 32 calendar years, 1960 to 1991, with a gap year in 1975.
    std::vector<SeasonRecord> seasons(32, regularBattingSeason(detroit));
    // Rows count from 1 and the vector from 0: index 15 is row 16, the year 1975, and index 31 is
    // row 32, the year 1991.
    seasons[15] = season(0, {});
    seasons[31] = regularBattingSeason(cincinnati);
    const PlayerStatistics s = batting(1960, seasons);
    EXPECT_EQ(s.seasonCount(), 32);
    EXPECT_EQ(s.careerRow(), 33);
    EXPECT_EQ(s.seasonalRow(), 34);
    // 32 seasons need 34 rows, three more than the standard size. Marks must grow together with
    // the values, as both are reached by the same row, statistic and basis.
    EXPECT_EQ(s.table.values().size(), std::size_t{34 * 32 * 9});
    EXPECT_EQ(s.table.marks().size(), std::size_t{34 * 32 * 9});
    EXPECT_EQ(s.yearsPlayed, 31);
    EXPECT_EQ(s.team1(32), cincinnati);
    EXPECT_EQ(s.team1(16), 0);
    EXPECT_EQ(s.yearOfRow(32), 1991);
    EXPECT_EQ(s.table.value(33, bstat::hits, 1), 31 * 150.0f);
    EXPECT_NEAR(s.table.value(34, bother::gamesAtPrimaryPercent, 9), 100, 1e-4);
    // Both teams can share one figure because version 1 serves both leagues in these years, so the
    // sum is 31 equal seasons.
    EXPECT_NEAR(s.table.value(33, bother::runsCreated, 9), 31 * 94.64381, 0.01);
    // The flat storage holds the element at its offset.
    EXPECT_EQ(s.table.values()[StatTable::offset(33, bstat::hits, 1)], 31 * 150.0f);
}

TEST(TableSize, EmptyAndImpossibleCareersDoNotBreakTheTable) {
    PlayerStatistics s;
    // A last year before the first gives no seasons at all. The career and seasonal rows still
    // exist, as rows 1 and 2, and read as zeros.
    computePlayerStatistics(test::header(1990, 1989), Category::batting, {}, s);
    EXPECT_EQ(s.seasonCount(), 0);
    EXPECT_EQ(s.careerRow(), 1);
    EXPECT_EQ(s.table.value(2, bstat::games, 1), 0.0f);

    // Fewer records than the span: the rest are seasons not played.
    const std::vector<SeasonRecord> one{regularBattingSeason(detroit)};
    // The header's years decide the number of rows, not the records handed over: 1990 to 1992 make
    // three seasons with the career in row 4.
    computePlayerStatistics(test::header(1990, 1992), Category::batting, one, s);
    EXPECT_EQ(s.seasonCount(), 3);
    EXPECT_EQ(s.yearsPlayed, 1);
    EXPECT_EQ(s.table.value(4, bstat::hits, 1), 150.0f);

    computePlayerStatistics(test::header(-32768, 32767), Category::pitching, one, s);
    // The span of 65536 years is cut to the limit, which keeps damaged header years from asking
    // for a huge table.
    EXPECT_EQ(s.seasonCount(), maxSeasonCount);
    // Row, statistic and basis are all out of range here. Reading the table or a team outside its
    // limits returns 0, so callers need no check of their own before reading.
    EXPECT_EQ(s.table.value(-1, 0, 10), 0.0f);
    EXPECT_EQ(s.team1(0), 0);
    EXPECT_EQ(s.team1(maxSeasonCount + 1), 0);
}

TEST(TableSize, RecomputingClearsThePreviousPlayer) {
    PlayerStatistics s = batting(1960, std::vector<SeasonRecord>(5, regularBattingSeason(detroit)));
    // The same object is filled again with a shorter career. Row 2 was a season with 150 hits and
    // is now the career row of a player without hits, so anything left over would show there.
    computePlayerStatistics(test::header(1990, 1990), Category::batting,
                            std::vector<SeasonRecord>{season(detroit, {{bat::games, 1}})}, s);
    EXPECT_EQ(s.seasonCount(), 1);
    EXPECT_EQ(s.yearsPlayed, 1);
    EXPECT_EQ(s.table.value(2, bstat::hits, 1), 0.0f);
    // One game is scaled up to a full season: 1 / (1 / 162) = 162.
    EXPECT_FLOAT_EQ(s.table.value(3, bstat::games, 1), 162.0f);
}

}  // namespace
}  // namespace gs
