// The statistics table of one player in one category, with the numbering of its
// statistics and bases.
//
// The table holds a 32-bit real value and a 16-bit incomplete mark for every
// (row, statistic, basis). Rows 1..seasonCount are the player's seasons in calendar order,
// then the career-totals row and the career-in-seasonal-notation row; statistics run 1..32
// and bases 1..9, all 1-based. A career of up to 29 seasons gives the standard 31 rows; a
// longer one simply gives more rows. Storage is contiguous, row after row, each row
// statistic after statistic, each statistic basis after basis, so the whole table can be
// copied as two flat arrays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace gs {

constexpr int statisticCount = 32;
constexpr int basisCount = 9;
// The seasons and rows of a table for a career of standard length.
constexpr int standardSeasonCount = 29;
constexpr int standardRowCount = standardSeasonCount + 2;
// Bound on the season rows of one table; a header whose career spans more calendar years
// than this is treated as spanning this many.
constexpr int maxSeasonCount = 200;

// Statistics 1..24 are the counts of a season record, fields 3..26 (after the two teams):
// statistic n holds field n + countFieldOffset.
constexpr int countFieldOffset = bat::team2;
constexpr int countStatisticCount = SeasonRecord::fieldCount - countFieldOffset;
static_assert(int{pit::team1} == bat::team1 && int{pit::team2} == bat::team2 &&
              int{pit::games} == bat::games);

// The statistic that holds a count field of a season record.
constexpr int countStatistic(int field) {
    return field - countFieldOffset;
}

// Bases: what a statistic is divided by (batting names; the pitching meaning in comments).
namespace basis {
enum : int {
    count = 1,                // the count itself
    perGame = 2,              // count / G (fielding: / DG)
    gamesPer = 3,             // G / count (fielding: DG /)
    perPlateAppearance = 4,   // count / PA; pitching: count / GS (reliever: / GIR)
    plateAppearancesPer = 5,  // PA / count; pitching: GS (GIR) / count
    perAtBat = 6,             // count / AB; pitching: count / IP
    atBatsPer = 7,            // AB / count; pitching: IP / count
    perHit = 8,               // count / H; pitching: count / IP * 9
    other = 9,                // the other statistics (averages, percentages, runs created)
    perStart = perPlateAppearance,
    startsPer = plateAppearancesPer,
    perInning = perAtBat,
    inningsPer = atBatsPer,
    perNineInnings = perHit,
};
}  // namespace basis

// Batting statistics 1..32: 1..24 are the record's count fields, 25..32 computed counts.
namespace bstat {
enum : int {
    games = countStatistic(bat::games),
    atBats = countStatistic(bat::atBats),
    hits = countStatistic(bat::hits),
    doubles = countStatistic(bat::doubles),
    triples = countStatistic(bat::triples),
    homeRuns = countStatistic(bat::homeRuns),
    runs = countStatistic(bat::runs),
    runsBattedIn = countStatistic(bat::runsBattedIn),
    walks = countStatistic(bat::walks),
    intentionalWalks = countStatistic(bat::intentionalWalks),
    hitByPitch = countStatistic(bat::hitByPitch),
    strikeouts = countStatistic(bat::strikeouts),
    sacrificeHits = countStatistic(bat::sacrificeHits),
    sacrificeFlies = countStatistic(bat::sacrificeFlies),
    stolenBases = countStatistic(bat::stolenBases),
    caughtStealing = countStatistic(bat::caughtStealing),
    groundedIntoDP = countStatistic(bat::groundedIntoDP),
    defensiveGames = countStatistic(bat::defensiveGames),
    putOuts = countStatistic(bat::putOuts),
    assists = countStatistic(bat::assists),
    errors = countStatistic(bat::errors),
    doublePlays = countStatistic(bat::doublePlays),
    passedBalls = countStatistic(bat::passedBalls),
    unusedWord = countStatistic(bat::unnamed26),
    plateAppearances,  // 25: the first computed count
    singles,
    extraBaseHits,
    totalBases,
    outsMade,
    successfulChances,
    totalChances,
    attemptedSteals
};
}  // namespace bstat

// Batting other statistics (basis 9).
namespace bother {
enum : int {
    onBaseAverage = 1,            // OBA
    isolatedPower = 2,            // ISO
    secondaryAverage = 3,         // SECA
    onBasePercentage = 4,         // OBP, the official rule (SF in the divisor)
    runsCreated = 5,              // RC
    runsCreatedPerGame = 6,       // RC/G
    opsPlus = 7,                  // OPS+, against the league and park
    production = 8,               // PRO
    totalAverage = 9,             // TA
    strikeoutsPerWalk = 17,       // SO/BB
    stolenBasePercent = 21,       // SBP
    fieldingAverage = 24,         // FLD
    gamesAtPrimaryPercent = 25,   // GAPP
    averageGamesAtPosition = 26,  // AGAP
};
}  // namespace bother

// Pitching statistics 1..32: 1..24 are the record's count fields, 25..31 computed counts,
// 32 never filled.
namespace pstat {
enum : int {
    games = countStatistic(pit::games),
    gamesStarted = countStatistic(pit::gamesStarted),
    completeGames = countStatistic(pit::completeGames),
    gamesFinished = countStatistic(pit::gamesFinished),
    inningsPitched = countStatistic(pit::inningsPitchedX10),  // innings, from innings x 10
    battersFaced = countStatistic(pit::battersFaced),
    hits = countStatistic(pit::hits),
    runs = countStatistic(pit::runs),
    earnedRuns = countStatistic(pit::earnedRuns),
    homeRuns = countStatistic(pit::homeRuns),
    walks = countStatistic(pit::walks),
    intentionalWalks = countStatistic(pit::intentionalWalks),
    hitBatsmen = countStatistic(pit::hitBatsmen),
    strikeouts = countStatistic(pit::strikeouts),
    sacrificeHits = countStatistic(pit::sacrificeHits),
    sacrificeFlies = countStatistic(pit::sacrificeFlies),
    wildPitches = countStatistic(pit::wildPitches),
    balks = countStatistic(pit::balks),
    wins = countStatistic(pit::wins),
    losses = countStatistic(pit::losses),
    shutouts = countStatistic(pit::shutouts),
    saves = countStatistic(pit::saves),
    reliefWins = countStatistic(pit::reliefWins),
    reliefLosses = countStatistic(pit::reliefLosses),
    baserunners,  // 25: the first computed count
    decisions,
    reliefWinsPlusSaves,
    startingWins,
    startingLosses,
    reliefPoints,
    gamesInRelief,
    unused
};
}  // namespace pstat

// Pitching other statistics (basis 9).
namespace pother {
enum : int {
    completeGamesPercent = 4,     // CGP
    gamesFinishedPercent = 5,     // GFP
    unearnedRunPercent = 8,       // UERP
    earnedRunPercent = 9,         // ERP
    eraPlus = 10,                 // ERA+, against the league and park
    strikeoutsPerWalk = 11,       // SO/BB
    winLossPercent = 21,          // PCT
    startingWinLossPercent = 23,  // SPCT
    decisionPercent = 25,         // DECP
    shutoutPercent = 26,          // SHOP
    reliefWinLossPercent = 27,    // RPCT
};
}  // namespace pother

// The figures measured against the league (OPS+, ERA+) and OBP can have no value at all, which
// their mark tells: there is nothing to work them out from (no at bats, no outs, no earned
// run: no value), or a count or the league figures they need are not known (unknown, which
// as a mark above 0 takes the colour of incomplete data). Either is written as noValueText.
// No other value carries these marks (Runs Created's count of unknown inputs stays far
// below unknownValueMark).
constexpr int16_t noValueMark = -1;
constexpr int16_t unknownValueMark = 9999;
inline constexpr std::string_view noValueText = "N/A";
// True for the figures that can be without a value: batting OBP and OPS+, pitching ERA+.
constexpr bool mayLackValue(bool pitching, int stat, int basis) {
    if (basis != basis::other) return false;
    return pitching ? stat == pother::eraPlus
                    : stat == bother::onBasePercentage || stat == bother::opsPlus;
}
// noValueText at the right of a cell as wide as the picture.
std::string noValueCell(std::string_view picture);

// True for the batting fielding statistics: DG, PO, A, E, DP, PB, the unused word, SC, TC.
constexpr bool isFieldingStatistic(int stat) {
    return (stat >= bstat::defensiveGames && stat <= bstat::unusedWord) ||
           stat == bstat::successfulChances || stat == bstat::totalChances;
}

// Thresholds below which a value is written with its short picture: counts, then values
// with one, two and three decimals (the smallest value that rounds to 1 at that many).
constexpr float countThreshold = 0.0f;
constexpr float oneDecimalThreshold = 0.95f;
constexpr float twoDecimalThreshold = 0.995f;
constexpr float threeDecimalThreshold = 0.9995f;
// The four display thresholds as the forms receive them: 1.0, .95, .995, .9995.
inline constexpr std::array<float, 4> displayThresholds{1.0f, oneDecimalThreshold,
                                                        twoDecimalThreshold, threeDecimalThreshold};

// The picture a value is written with: the short picture for 0 <= value < threshold, the
// full picture otherwise (negative values and values at or above the threshold).
std::string_view pictureFor(float value, float threshold, std::string_view picture,
                            std::string_view shortPicture);

class StatTable {
  public:
    StatTable() { reset(0); }
    explicit StatTable(int seasonCount) { reset(seasonCount); }

    // Sizes the table for seasonCount season rows (bounded to 0..maxSeasonCount) and sets
    // every value and mark to 0.
    void reset(int seasonCount);

    int seasonCount() const { return seasonCount_; }
    int careerRow() const { return seasonCount_ + 1; }
    int seasonalRow() const { return seasonCount_ + 2; }
    int rowCount() const { return seasonCount_ + 2; }

    // True when row, statistic and basis all lie inside the table.
    bool contains(int row, int stat, int basis) const {
        return row >= 1 && row <= rowCount() && stat >= 1 && stat <= statisticCount && basis >= 1 &&
               basis <= basisCount;
    }
    // Position of an element in the flat storage (the indices must be inside the table).
    static std::size_t offset(int row, int stat, int basis) {
        return (static_cast<std::size_t>(row - 1) * statisticCount + (stat - 1)) * basisCount +
               (basis - 1);
    }

    // The value and the mark of an element; 0 outside the table.
    float value(int row, int stat, int basis) const {
        return contains(row, stat, basis) ? values_[offset(row, stat, basis)] : 0.0f;
    }
    int16_t mark(int row, int stat, int basis) const {
        return contains(row, stat, basis) ? marks_[offset(row, stat, basis)] : 0;
    }
    // True when the value rests on at least one unknown count.
    bool isIncomplete(int row, int stat, int basis) const { return mark(row, stat, basis) > 0; }
    // False for a figure without a value (noValueMark, unknownValueMark).
    bool hasValue(int row, int stat, int basis) const {
        const int16_t m = mark(row, stat, basis);
        return m != noValueMark && m != unknownValueMark;
    }

    // Element writes; outside the table they change nothing.
    void setValue(int row, int stat, int basis, float v) {
        if (contains(row, stat, basis)) values_[offset(row, stat, basis)] = v;
    }
    void setMark(int row, int stat, int basis, int16_t m) {
        if (contains(row, stat, basis)) marks_[offset(row, stat, basis)] = m;
    }
    // Marks (row, stat, basis) and the same element of the career and seasonal rows.
    void markIncomplete(int row, int stat, int basis);

    // The flat storage: rowCount() * 32 * 9 elements each, in offset() order.
    std::span<const float> values() const { return values_; }
    std::span<float> values() { return values_; }
    std::span<const int16_t> marks() const { return marks_; }
    std::span<int16_t> marks() { return marks_; }

    bool operator==(const StatTable&) const = default;

  private:
    int seasonCount_ = 0;
    std::vector<float> values_;
    std::vector<int16_t> marks_;
};

}  // namespace gs
