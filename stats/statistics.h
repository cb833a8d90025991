// Every statistic of one player in one category, computed once from his season records:
// the counts of each season and the counts derived from them, the career totals, the
// career in seasonal notation, the per-unit bases and the other statistics, including
// Runs Created.
//
// An unknown count (9999 in the record) enters no sum or ratio; it counts as 0 and the
// values that rest on it carry an incomplete mark. Every ratio is guarded by an exact
// comparison of its divisor with zero; a value whose guard fails stays 0.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/leaguefile.h"
#include "data/records.h"
#include "stats/stattable.h"

namespace gs {

// The statistics table of a player and the scalars kept beside it.
struct PlayerStatistics {
    Category category = Category::batting;
    int firstYear = 0;        // year of season row 1
    int primaryPosition = 0;  // from the header; 12 (relief pitcher) changes bases 4 and 5
    StatTable table;
    // team1 and team2 of each season row; index row - 1.
    std::vector<int16_t> rowTeam1;
    std::vector<int16_t> rowTeam2;
    int yearsPlayed = 0;      // season rows with games (batting: or defensive games)
    float seasonalYears = 0;  // the career in standard seasons
    float fieldingYears = 0;  // batting: defensive games of the career / 162
    // The same two figures times 100 in double, worked out on the counts, for the labels
    // that show them to two decimals: a pitcher's 1.5 G + GS is exact, so an exact half
    // stays a half instead of going wherever single-precision noise pushes it.
    double seasonalHundredths = 0;
    double fieldingHundredths = 0;
    float careerOutsFactor = 0;  // batting: mean outs-per-game factor of seasons with outs

    int seasonCount() const { return table.seasonCount(); }
    int careerRow() const { return table.careerRow(); }
    int seasonalRow() const { return table.seasonalRow(); }
    // Calendar year of a season row.
    int yearOfRow(int row) const { return firstYear + row - 1; }
    // team1 and team2 of a season row; 0 for any other row.
    int team1(int row) const;
    int team2(int row) const;

    bool operator==(const PlayerStatistics&) const = default;
};

// A career in standard seasons times 100, from whole counts: games (or defensive games) per
// 162, rounded once; a pitcher's ((G - GS) x 0.6 + GS) / 40 as (3 G + 2 GS) / 2, exact.
double battingSeasonsHundredths(double games);
double pitchingSeasonsHundredths(double games, double starts);

// Innings pitched from innings x 10 whose last digit counts thirds: 3 adds 0.03333 to a
// tenth of the value (200.3 + 0.03333 for 2003), 7 takes 0.03333 from it (200.7 - 0.03333
// for 2007), any other digit leaves the tenth as it is. 9999 (unknown) is not converted by
// the callers.
double inningsOf(int inningsX10);

// Number of season rows of a player: lastYear - firstYear + 1, bounded to
// 0..maxSeasonCount.
int seasonCountOf(const PlayerHeader& header);

// Computes the statistics of the player from his season records of the category, one per
// calendar year from firstYear in order. Seasons missing from the end of the list count as
// seasons not played; records beyond seasonCountOf(header) are ignored.
//
// The league file of the data set (none: null) gives OPS+ and ERA+ (stats/adjusted.h) of
// every row, beside OBP: batting other statistics onBasePercentage and opsPlus, pitching
// eraPlus. The career and seasonal rows hold the career figure. A figure that cannot be
// worked out carries noValueMark or unknownValueMark (stattable.h); one that rests on a
// count the season did not record is marked 1.
void computePlayerStatistics(const PlayerHeader& header, Category category,
                             std::span<const SeasonRecord> seasons, PlayerStatistics& out,
                             const LeagueFile* leagues = nullptr);

// Reads the player's season records of the category from the data set (dataSetPath ends
// in "/") and computes his statistics. A record that cannot be read counts as a season
// not played; the result is then false.
bool computePlayerStatistics(const std::string& dataSetPath, const PlayerHeader& header,
                             Category category, PlayerStatistics& out,
                             const LeagueFile* leagues = nullptr);

}  // namespace gs
