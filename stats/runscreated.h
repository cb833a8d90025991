// Runs Created of one batting season: the fourteen era versions, their choice by season,
// league and caught-stealing knowledge, and the outs-per-game factor of the season.
//
// Used by the statistics table (season rows) and by the Leader Board (season totals), which
// forms it for thousands of seasons a board: defined here, inline.
// Seasons before 1800 use the oldest version and factor (11, 25.5); the version and factor
// of 1955 on (1, 27) hold for every later season.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "data/codes.h"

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
inline int runsCreatedVersion(int year, int team1, bool caughtStealingUnknown);

// Outs per game of the season's era: 25.5 up to 1915, 26 for 1916..1932, 27 from 1933.
inline float outsPerGameFactor(int year);

// Runs Created of a season with the version chosen for it and its count of unknown inputs.
inline RunsCreatedResult computeRunsCreated(const RunsCreatedInputs& in, int year, int team1);

// Runs Created by a given version (1..14; any other gives 0 with no unknown inputs).
inline RunsCreatedResult runsCreatedByVersion(const RunsCreatedInputs& in, int version, int year);

// A bound the runs created of the inputs in a season of the year do not pass, in size
// either way, by 0.1% or more. It holds for inputs whose counts are all at least 0, with no
// more hits than at bats, no more intentional walks than walks, no more caught stealing and
// double plays than times on base, and plate appearances of at least their parts; -1 for
// any other inputs, which have no such bound. Then B is at least 0, A is at most H + BB +
// HBP and C at least AB + BB + HBP, and A / C is at least -0.02 (only versions 8 and 10 can
// go below 0). From 1955 on (version 1, A at least 0) the bound is 1.001 x A / C x B with
// the factors 0.26 and 0.52 for theirs; before, any version's: B' x max(OB, 0.02), where
// B' = 1.03 (TB + SB) + 0.27 (BB + HBP) + 0.86 SH + 0.53 SF, every factor more than the
// largest any version gives its count, and OB = (H + BB + HBP) / (AB + BB + HBP).
inline double runsCreatedBound(const RunsCreatedInputs& in, int year);

// The definitions. Each version forms integer sums first, multiplies them by its factors
// (kept as 32-bit reals, as the era formulas were tabulated) and combines A / C * B in
// double precision.
namespace runscreated_detail {

constexpr float f026 = 0.26f;
constexpr float f052 = 0.52f;
constexpr float f051 = 0.51f;
constexpr float f046 = 0.46f;
constexpr float f085 = 0.85f;
constexpr float f075 = 0.75f;
constexpr float f002 = 0.02f;
constexpr float f1025 = 1.025f;
constexpr float f096 = 0.96f;
constexpr float f093 = 0.93f;
constexpr float f095 = 0.95f;

// A set of inputs as a bit mask over rcinput indices.
constexpr uint32_t bit(int input) {
    return 1u << input;
}

constexpr uint32_t mH = bit(rcinput::hits);
constexpr uint32_t mAB = bit(rcinput::atBats);
constexpr uint32_t mBB = bit(rcinput::walks);
constexpr uint32_t mIBB = bit(rcinput::intentionalWalks);
constexpr uint32_t mHBP = bit(rcinput::hitByPitch);
constexpr uint32_t mSH = bit(rcinput::sacrificeHits);
constexpr uint32_t mSF = bit(rcinput::sacrificeFlies);
constexpr uint32_t mSB = bit(rcinput::stolenBases);
constexpr uint32_t mCS = bit(rcinput::caughtStealing);
constexpr uint32_t mGIDP = bit(rcinput::groundedIntoDP);
constexpr uint32_t mTB = bit(rcinput::totalBases);

// The inputs whose unknown marks count towards each version's mark, index = version.
constexpr std::array<uint32_t, 15> versionMarks{
    0,
    mH | mAB | mBB | mCS | mHBP | mGIDP | mTB | mIBB | mSH | mSF | mSB,  // 1
    mH | mAB | mBB | mCS | mHBP | mGIDP | mTB | mSH | mSF | mSB,         // 2
    mH | mAB | mBB | mCS | mHBP | mGIDP | mTB | mSH | mSB,               // 3
    mH | mAB | mBB | mCS | mHBP | mGIDP | mTB | mSH | mSB,               // 4
    mH | mAB | mBB | mCS | mHBP | mTB | mSH | mSB,                       // 5
    mH | mAB | mBB | mCS | mHBP | mTB | mSH | mSB,                       // 6
    mH | mAB | mBB | mHBP | mTB | mSH,                                   // 7
    mH | mAB | mBB | mHBP | mTB | mSH | mSB,                             // 8
    mH | mAB | mBB | mCS | mHBP | mTB | mSH | mSB,                       // 9
    mH | mAB | mBB | mHBP | mTB | mSH | mSB,                             // 10
    mH | mAB | mBB | mSH | mHBP | mTB | mSB,                             // 11, after 1886
    mH | mAB | mBB | mHBP | mGIDP | mTB | mSH,                           // 12
    mH | mAB | mBB | mHBP | mGIDP | mTB | mSH,                           // 13
    mH | mAB | mBB | mHBP | mTB | mSH,                                   // 14
};
// Version 11 in 1886 and before.
constexpr uint32_t version11EarlyMarks = mH | mAB | mBB | mTB;

}  // namespace runscreated_detail

// Chooses the era version of a season.
inline int runsCreatedVersion(int year, int team1, bool caughtStealingUnknown) {
    const bool american = isAmericanLeague(team1);
    if (year <= 1907) return 11;
    if (year <= 1912) return 10;
    if (year == 1913) return 8;
    if (year <= 1916) return caughtStealingUnknown ? 8 : 9;
    if (year <= 1919) return 8;
    if (year <= 1925) return 6;
    if (year == 1927) return 7;
    if (year <= 1930) return american ? 6 : 7;
    if (year <= 1932) return american ? 5 : 14;
    if (year <= 1938) return american ? 5 : 13;
    if (year == 1939) return american ? 4 : 12;
    if (year <= 1950) return american ? 3 : 12;
    if (year <= 1953) return 3;
    if (year == 1954) return 2;
    return 1;
}

// The outs-per-game factor of the season's era.
inline float outsPerGameFactor(int year) {
    if (year <= 1915) return 25.5f;
    if (year <= 1932) return 26.0f;
    return 27.0f;
}

// Runs Created with the version of the season.
inline RunsCreatedResult computeRunsCreated(const RunsCreatedInputs& in, int year, int team1) {
    const int version = runsCreatedVersion(year, team1, in.unknown[rcinput::caughtStealing]);
    return runsCreatedByVersion(in, version, year);
}

// Runs Created by one version: A (on base), B (advancement), C (opportunities).
inline RunsCreatedResult runsCreatedByVersion(const RunsCreatedInputs& in, int version, int year) {
    using namespace runscreated_detail;
    RunsCreatedResult result;
    if (version < 1 || version > 14) return result;
    result.version = version;

    const auto& v = in.value;
    const long ab = v[rcinput::atBats], h = v[rcinput::hits], bb = v[rcinput::walks];
    const long ibb = v[rcinput::intentionalWalks], hbp = v[rcinput::hitByPitch];
    const long sh = v[rcinput::sacrificeHits], sf = v[rcinput::sacrificeFlies];
    const long sb = v[rcinput::stolenBases], cs = v[rcinput::caughtStealing];
    const long gidp = v[rcinput::groundedIntoDP], pa = v[rcinput::plateAppearances];
    const long tb = v[rcinput::totalBases];
    auto f = [](float factor) { return static_cast<double>(factor); };

    double a = 0, b = 0;
    double c = static_cast<double>(pa - sf);
    switch (version) {
        case 1:
            a = static_cast<double>(h + bb + hbp - cs - gidp);
            b = tb + f(f026) * (bb - ibb + hbp) + f(f052) * (sh + sf + sb);
            c = static_cast<double>(pa);
            break;
        case 2:
            a = static_cast<double>(h + bb + hbp - cs - gidp);
            b = tb + f(f026) * (bb + hbp) + f(f052) * (sh + sf + sb);
            c = static_cast<double>(pa);
            break;
        case 3:
            a = static_cast<double>(h + bb + hbp - cs - gidp);
            b = f(f1025) * tb + f(f026) * (bb + hbp) + f(f052) * (sh + sb);
            break;
        case 4:
            a = static_cast<double>(h + bb + hbp - cs - gidp);
            b = tb + f(f026) * (bb + hbp) + f(f052) * (sh + sb);
            break;
        case 5:
            a = f(f096) * (h + bb + hbp - cs);
            b = tb + f(f026) * (bb + hbp) + f(f052) * (sh + sb);
            break;
        case 6:
            a = f(f096) * (h + bb + hbp - cs);
            b = tb + f(f026) * (bb + hbp) + f(f051) * (sh + sb);
            break;
        case 7:
            a = f(f093) * (h + bb + hbp);
            b = tb + f(f026) * (bb + hbp) + f(f046) * sh;
            break;
        case 8:
            a = (h + bb + hbp) - f(f002) * ab;
            b = tb + f(f085) * (sh + sb);
            break;
        case 9:
            a = static_cast<double>(h + bb + hbp - cs);
            b = tb + f(f085) * (sh + sb);
            break;
        case 10:
            a = (h + bb + hbp) - f(f002) * ab;
            b = f(f1025) * (tb + sb) + f(f075) * sh;
            break;
        case 11:
            a = static_cast<double>(h + bb + hbp);
            b = f(f1025) * (tb + sb) + f(f075) * sh;
            break;
        case 12:
            a = static_cast<double>(h + bb + hbp - gidp);
            b = tb + f(f026) * (bb + hbp) + f(f052) * sh;
            break;
        case 13:
            a = static_cast<double>(h + bb + hbp - gidp);
            b = f(f1025) * tb + f(f026) * (bb + hbp) + f(f052) * sh;
            break;
        case 14:
            a = f(f095) * (h + bb + hbp);
            b = f(f1025) * tb + f(f026) * (bb + hbp) + f(f052) * sh;
            break;
    }
    if (c != 0) result.runsCreated = static_cast<float>(a / c * b);

    const uint32_t marks =
        (version == 11 && year <= 1886) ? version11EarlyMarks : versionMarks[version];
    uint32_t unknown = 0;
#pragma GCC unroll 16
    for (int i = 0; i < rcinput::count; ++i)
        unknown |= static_cast<uint32_t>(in.unknown[i]) << i;
    result.unknownCount = std::popcount(marks & unknown);
    return result;
}

inline double runsCreatedBound(const RunsCreatedInputs& in, int year) {
    const auto& v = in.value;
    for (int i = 0; i < rcinput::count; ++i) {
        if (v[static_cast<std::size_t>(i)] < 0) return -1;
    }
    const long onBase = long{v[rcinput::hits]} + v[rcinput::walks] + v[rcinput::hitByPitch];
    const long parts = long{v[rcinput::atBats]} + v[rcinput::walks] + v[rcinput::hitByPitch] +
                       v[rcinput::sacrificeHits] + v[rcinput::sacrificeFlies];
    if (v[rcinput::hits] > v[rcinput::atBats] || v[rcinput::intentionalWalks] > v[rcinput::walks] ||
        long{v[rcinput::caughtStealing]} + v[rcinput::groundedIntoDP] > onBase ||
        v[rcinput::plateAppearances] < parts)
        return -1;
    if (year >= 1955) {
        const int c = v[rcinput::plateAppearances];
        if (c == 0) return 0;
        const long a = onBase - v[rcinput::caughtStealing] - v[rcinput::groundedIntoDP];
        const double b =
            v[rcinput::totalBases] +
            0.26 * (v[rcinput::walks] - v[rcinput::intentionalWalks] + v[rcinput::hitByPitch]) +
            0.52 *
                (v[rcinput::sacrificeHits] + v[rcinput::sacrificeFlies] + v[rcinput::stolenBases]);
        return 1.001 * (static_cast<double>(a) / c * b);
    }
    const double advance = 1.03 * (v[rcinput::totalBases] + v[rcinput::stolenBases]) +
                           0.27 * (v[rcinput::walks] + v[rcinput::hitByPitch]) +
                           0.86 * v[rcinput::sacrificeHits] + 0.53 * v[rcinput::sacrificeFlies];
    const long times = long{v[rcinput::atBats]} + v[rcinput::walks] + v[rcinput::hitByPitch];
    const double onBaseShare = times != 0 ? static_cast<double>(onBase) / times : 0.0;
    return advance * std::max(onBaseShare, 0.02);
}

}  // namespace gs
