// Runs Created by version: the choice of version, the outs factor, each version's value
// for one set of counts, and which unknown inputs each version counts.
#include "stats/runscreated.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gs {
namespace {

TEST(RunsCreatedVersion, ByYearLeagueAndCaughtStealing) {
    struct Case {
        int year;
        int team;
        bool csUnknown;
        int version;
    };
    constexpr int al = 66, nl = 110;
    const Case cases[] = {
        {1700, nl, false, 11}, {1799, nl, false, 11}, {1800, nl, false, 11}, {1907, al, false, 11},
        {1908, nl, false, 10}, {1912, nl, false, 10}, {1913, nl, true, 8},   {1913, nl, false, 8},
        {1914, nl, true, 8},   {1914, nl, false, 9},  {1915, al, true, 8},   {1915, al, false, 9},
        {1916, 51, false, 9},  {1916, 51, true, 8},   {1917, nl, false, 8},  {1919, nl, false, 8},
        {1920, al, false, 6},  {1925, nl, false, 6},  {1926, al, false, 6},  {1926, nl, false, 7},
        {1927, al, false, 7},  {1928, al, false, 6},  {1930, nl, false, 7},  {1931, al, false, 5},
        {1932, nl, false, 14}, {1933, al, false, 5},  {1935, 62, false, 5},  {1935, 90, false, 5},
        {1935, 61, false, 13}, {1935, 91, false, 13}, {1935, 1, false, 13},  {1935, 2, false, 13},
        {1935, 0, false, 13},  {1938, nl, false, 13}, {1939, al, false, 4},  {1939, nl, false, 12},
        {1940, al, false, 3},  {1950, nl, false, 12}, {1951, nl, false, 3},  {1953, al, false, 3},
        {1954, nl, false, 2},  {1955, nl, false, 1},  {2000, al, false, 1},  {2001, al, false, 1},
        {2024, nl, false, 1},  {2024, 160, false, 1}, {1935, 160, false, 5}, {1935, 150, false, 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runsCreatedVersion(c.year, c.team, c.csUnknown), c.version)
            << c.year << " team " << c.team << (c.csUnknown ? " CS unknown" : "");
    }
}

TEST(RunsCreatedVersion, OutsPerGameFactorByEra) {
    const std::pair<int, float> cases[] = {{1700, 25.5f}, {1800, 25.5f}, {1915, 25.5f},
                                           {1916, 26.0f}, {1932, 26.0f}, {1933, 27.0f},
                                           {2000, 27.0f}, {2001, 27.0f}, {2024, 27.0f}};
    for (auto [year, factor] : cases)
        EXPECT_EQ(outsPerGameFactor(year), factor) << year;
}

// AB 500, H 150, BB 60, IBB 8, HBP 5, SH 7, SF 6, SB 20, CS 9, GIDP 12, PA 578, TB 250.
RunsCreatedInputs sampleSeason() {
    RunsCreatedInputs in;
    // The order must follow the rcinput indices. PA is consistent with the rest: 500 + 60 + 5 + 7
    // + 6 = 578, with IBB left out because those walks are already in BB.
    in.value = {500, 150, 60, 8, 5, 7, 6, 20, 9, 12, 578, 250};
    return in;
}

TEST(RunsCreatedVersion, EachVersionsValueAndUnknownInputs) {
    // value: worked out from the version's A / C * B with the sample counts;
    // unknown inputs counted when all are unknown, and when only IBB, SF, CS, GIDP, HBP or
    // PA is.
    struct Case {
        int version;
        int year;
        double value;
        // Number of unknown inputs expected when the named one is marked. The year matters here as
        // well as the version: version 11 counts HBP in 1900 but not in 1886, with the same runs
        // value.
        int all, ibb, sf, cs, gidp, hbp, pa;
    };
    const Case cases[] = {
        {1, 1990, 94.64381, 11, 1, 1, 1, 1, 1, 0},  {2, 1954, 95.34193, 10, 0, 1, 1, 1, 1, 0},
        {3, 1951, 97.40360, 9, 0, 0, 1, 1, 1, 0},   {4, 1939, 95.28384, 9, 0, 0, 1, 1, 1, 0},
        {5, 1935, 97.13058, 8, 0, 0, 1, 0, 1, 0},   {6, 1922, 97.03723, 8, 0, 0, 1, 0, 1, 0},
        {7, 1927, 94.42394, 6, 0, 0, 0, 0, 1, 0},   {8, 1913, 97.82299, 7, 0, 0, 0, 0, 1, 0},
        {9, 1915, 98.30018, 8, 0, 0, 1, 0, 1, 0},   {10, 1910, 101.06643, 7, 0, 0, 0, 0, 1, 0},
        {11, 1900, 105.99650, 7, 0, 0, 0, 0, 1, 0}, {11, 1886, 105.99650, 4, 0, 0, 0, 0, 0, 0},
        {12, 1945, 96.01332, 7, 0, 0, 0, 1, 1, 0},  {13, 1933, 98.23141, 7, 0, 0, 0, 1, 1, 0},
        {14, 1931, 98.83629, 6, 0, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        RunsCreatedInputs in = sampleSeason();
        const RunsCreatedResult known = runsCreatedByVersion(in, c.version, c.year);
        EXPECT_EQ(known.version, c.version);
        // Version 8 as an example: (215 - 0.02 * 500) / 572 * 272.95 = 97.82299.
        EXPECT_NEAR(known.runsCreated, c.value, 2e-4) << "version " << c.version;
        EXPECT_EQ(known.unknownCount, 0);

        // Each call starts from a fresh season, so marks from one check do not carry over to the
        // next. The values stay as they are; only the flags differ.
        auto unknownWith = [&](std::initializer_list<int> inputs) {
            RunsCreatedInputs marked = sampleSeason();
            for (int i : inputs)
                marked.unknown[i] = true;
            return runsCreatedByVersion(marked, c.version, c.year).unknownCount;
        };
        const std::string what =
            "version " + std::to_string(c.version) + " in " + std::to_string(c.year);
        // Marks the twelve inputs at once. Version 1 still expects 11, because PA is not counted
        // as an unknown input in these cases.
        EXPECT_EQ(unknownWith({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), c.all) << what;
        EXPECT_EQ(unknownWith({rcinput::intentionalWalks}), c.ibb) << what;
        EXPECT_EQ(unknownWith({rcinput::sacrificeFlies}), c.sf) << what;
        EXPECT_EQ(unknownWith({rcinput::caughtStealing}), c.cs) << what;
        EXPECT_EQ(unknownWith({rcinput::groundedIntoDP}), c.gidp) << what;
        EXPECT_EQ(unknownWith({rcinput::hitByPitch}), c.hbp) << what;
        EXPECT_EQ(unknownWith({rcinput::plateAppearances}), c.pa) << what;
        // The season's own choice gives the same figures for its year.
        if (c.year != 1886 && c.year != 1900) {
            // Team 66 is needed for 1935 and 1939, where the American League has versions 5 and 4;
            // team 110 would get 13 and 12.
            EXPECT_EQ(computeRunsCreated(in, c.year, (c.year == 1935 || c.year == 1939) ? 66 : 110)
                          .version,
                      c.version)
                << what;
        }
    }
}

// The hits and total bases are nonzero, so a zero result must come from the guard on the divisor
// and not from an empty product.
TEST(RunsCreatedVersion, NoOpportunitiesGiveZero) {
    RunsCreatedInputs in;
    in.value[rcinput::hits] = 3;
    in.value[rcinput::totalBases] = 3;
    for (int version = 1; version <= 14; ++version) {
        EXPECT_EQ(runsCreatedByVersion(in, version, 1950).runsCreated, 0.0f) << version;
    }
    // Only sacrifice flies: PA = SF, so the versions that subtract SF have no opportunities.
    in.value[rcinput::sacrificeFlies] = 2;
    // Version 3 divides by PA - SF = 2 - 2 = 0 and must give 0, while version 1 keeps the 2 plate
    // appearances and gives a nonzero value.
    in.value[rcinput::plateAppearances] = 2;
    EXPECT_EQ(runsCreatedByVersion(in, 3, 1950).runsCreated, 0.0f);
    EXPECT_NE(runsCreatedByVersion(in, 1, 1990).runsCreated, 0.0f);
    // Version numbers just outside 1 to 14 are accepted: 0 comes back as version 0, and 15 gives
    // no runs.
    EXPECT_EQ(runsCreatedByVersion(in, 0, 1990).version, 0);
    EXPECT_EQ(runsCreatedByVersion(in, 15, 1990).runsCreated, 0.0f);
}

// Inputs a batting season can hold (hits within at bats and so on), from a seed.
RunsCreatedInputs seasonInputs(uint32_t seed) {
    uint32_t state = seed * 2654435761u + 12345u;
    auto next = [&state](int high) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(high + 1));
    };
    RunsCreatedInputs in;
    auto& v = in.value;
    v[rcinput::atBats] = next(700);
    v[rcinput::hits] = next(v[rcinput::atBats]);
    v[rcinput::walks] = next(200);
    v[rcinput::intentionalWalks] = next(v[rcinput::walks]);
    v[rcinput::hitByPitch] = next(30);
    v[rcinput::sacrificeHits] = next(40);
    v[rcinput::sacrificeFlies] = next(20);
    v[rcinput::stolenBases] = next(130);
    const int onBase = v[rcinput::hits] + v[rcinput::walks] + v[rcinput::hitByPitch];
    v[rcinput::caughtStealing] = next(std::min(onBase, 40));
    v[rcinput::groundedIntoDP] = next(std::min(onBase - v[rcinput::caughtStealing], 30));
    v[rcinput::plateAppearances] = v[rcinput::atBats] + v[rcinput::walks] + v[rcinput::hitByPitch] +
                                   v[rcinput::sacrificeHits] + v[rcinput::sacrificeFlies];
    // Total bases from the hits: singles up to four bases each.
    v[rcinput::totalBases] = v[rcinput::hits] + next(3 * v[rcinput::hits]);
    return in;
}

// The bound holds for every season a batter can have, both ways: before 1955 for every
// version, from 1955 on for the season's; inputs outside what a season can hold have none.
TEST(RunsCreatedBound, NoSeasonPassesIt) {
    constexpr int american = 66, national = 133;  // Boston Red Sox, Philadelphia Phillies
    for (uint32_t seed = 0; seed < 20000; ++seed) {
        const RunsCreatedInputs in = seasonInputs(seed);
        for (const int year : {1880, 1900, 1910, 1915, 1925, 1931, 1939, 1950, 1954}) {
            const double bound = runsCreatedBound(in, year);
            ASSERT_GE(bound, 0) << seed << " " << year;
            for (int version = 1; version <= 14; ++version) {
                const float rc = runsCreatedByVersion(in, version, year).runsCreated;
                ASSERT_LE(std::fabs(rc) * 1.001, bound) << seed << " " << year << " v" << version;
            }
        }
        for (const int year : {1955, 1990, 2024}) {
            const double bound = runsCreatedBound(in, year);
            for (const int team : {american, national}) {
                const float rc = computeRunsCreated(in, year, team).runsCreated;
                ASSERT_GE(rc, 0) << seed << " " << year;
                ASSERT_LE(rc * 1.0009, bound) << seed << " " << year;
            }
        }
    }
    // Nothing but at bats and plate appearances: no runs created, a bound of 0.
    RunsCreatedInputs outs;
    outs.value[rcinput::atBats] = outs.value[rcinput::plateAppearances] = 500;
    EXPECT_EQ(runsCreatedBound(outs, 1900), 0.0);
    EXPECT_EQ(runsCreatedBound(outs, 2000), 0.0);
    const struct {
        const char* what;
        int input;
        int value;
    } outside[] = {
        {"a negative count", rcinput::stolenBases, -1},
        {"more hits than at bats", rcinput::hits, 800},
        {"more intentional walks than walks", rcinput::intentionalWalks, 300},
        {"more caught stealing than times on base", rcinput::caughtStealing, 2000},
        {"fewer plate appearances than their parts", rcinput::plateAppearances, 3},
    };
    for (const auto& c : outside) {
        RunsCreatedInputs in = seasonInputs(7);
        in.value[static_cast<std::size_t>(c.input)] = c.value;
        EXPECT_EQ(runsCreatedBound(in, 1900), -1) << c.what;
        EXPECT_EQ(runsCreatedBound(in, 2000), -1) << c.what;
    }
}

}  // namespace
}  // namespace gs
