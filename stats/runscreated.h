// Runs Created of one batting season: the fourteen era versions, their choice by season,
// league and caught-stealing knowledge, and the outs-per-game factor of the season.
//
// Used by the statistics table (season rows) and by the Leader Board (season totals).
// Seasons before 1800 use the oldest version and factor (11, 25.5); the version and factor
// of 1955 on (1, 27) hold for every later season.
#pragma once

#include <array>

namespace gs {

// The counts Runs Created reads, as indices into RunsCreatedInputs.
namespace rcinput {
enum : int {
    atBats,
    hits,
    walks,
    intentionalWalks,
    hitByPitch,
    sacrificeHits,
    sacrificeFlies,
    stolenBases,
    caughtStealing,
    groundedIntoDP,
    plateAppearances,
    totalBases,
    count
};
}  // namespace rcinput

// One season's counts (whole numbers, unknown ones as 0) and whether each is unknown.
struct RunsCreatedInputs {
    std::array<int, rcinput::count> value{};
    std::array<bool, rcinput::count> unknown{};
};

struct RunsCreatedResult {
    float runsCreated = 0;  // A / C * B, or 0 when C is 0
    int unknownCount = 0;   // how many of the version's inputs are unknown
    int version = 0;        // 1..14
};

// The version of a season: by year; in 1926..1950 by league (whether team1 is an American
// League code by the team table); in 1914..1916 by whether caught stealing is unknown.
int runsCreatedVersion(int year, int team1, bool caughtStealingUnknown);

// Outs per game of the season's era: 25.5 up to 1915, 26 for 1916..1932, 27 from 1933.
float outsPerGameFactor(int year);

// Runs Created of a season with the version chosen for it and its count of unknown inputs.
RunsCreatedResult computeRunsCreated(const RunsCreatedInputs& in, int year, int team1);

// Runs Created by a given version (1..14; any other gives 0 with no unknown inputs).
RunsCreatedResult runsCreatedByVersion(const RunsCreatedInputs& in, int version, int year);

}  // namespace gs
