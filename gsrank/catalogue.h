// The Leader Board's statistics: the four category lists (batting, baserunning, fielding,
// pitching) with each statistic's label, kind, display picture and the rule that forms its
// value from the totals of the seasons taken into account.
//
// The totals are indexed as the counting fields of a season record: index k (1..24) is
// field k + 2, which is also statistic k of the player forms (bstat / pstat numbering of
// stats/stattable.h); index 25 holds runs created and 26 runs created per game.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace gs::rank {

// The categories a board ranks.
namespace boardCategory {
constexpr int batting = 1;
constexpr int baserunning = 2;
constexpr int fielding = 3;
constexpr int pitching = 4;
}  // namespace boardCategory

// Indices of the totals beyond the record fields.
namespace total {
constexpr int runsCreated = 25;
constexpr int runsCreatedPerGame = 26;
constexpr int count = 26;
}  // namespace total

// The totals of one ranked unit and the unknown marks of each total.
struct SeasonTotals {
    std::array<float, total::count + 1> value{};  // [0] unused
    std::array<int, total::count + 1> unknown{};  // non-zero: a season held 9999 there

    // Total k; 0 outside 1..26.
    double operator[](int k) const { return k >= 1 && k <= total::count ? value[k] : 0.0; }
    void clear() {
        value.fill(0);
        unknown.fill(0);
    }
    void clearMarks() { unknown.fill(0); }
};

// Counts are ranked "Most" / "Least" and divided by seasons in a seasonal average; rates
// are ranked "Highest" / "Lowest" and never divided.
enum class StatKind { count, rate };

// Display pictures 1..3.
namespace boardPicture {
constexpr int whole = 1;      // "#,###,###"
constexpr int average = 2;    // "#,###.###"
constexpr int twoPlaces = 3;  // "##,###.##"
}  // namespace boardPicture
// The text of display picture 1..3 (picture 1 for any other number).
std::string_view pictureText(int picture);

// The value of a statistic from the totals; every quotient is 0 when its divisor is 0.
using ValueRule = double (*)(const SeasonTotals&);

// The figures measured season by season against the league and park (or, for OBP, formed
// from the counts as the sheets form it), whose value no rule over the totals gives.
namespace leagueFigure {
constexpr int none = 0;
constexpr int opsPlus = 1;
constexpr int onBase = 2;
constexpr int eraPlus = 3;
}  // namespace leagueFigure

struct BoardStatistic {
    std::string_view label;  // the window text, blanks included; the title uses it as is
    StatKind kind;
    int picture;
    ValueRule value;
    uint32_t reads;                   // bit k: the rule reads total k (its unknown mark counts)
    int figure = leagueFigure::none;  // a figure of stats/adjusted instead of the rule
};

// The statistics of a category (1..4), statistic 1 first; empty for any other category.
std::span<const BoardStatistic> statisticList(int category);
// Statistic 1..n of a category; null outside the list.
const BoardStatistic* boardStatistic(int category, int statistic);

// The total 1..24 a statistic's value is, as it stands (" Home Runs " is the home-run
// total); 0 for one its rule forms otherwise.
int directTotal(const BoardStatistic& statistic);

// The incomplete mark of a value: the sum of the unknown marks of the totals it reads.
int statisticMark(const BoardStatistic& statistic, const SeasonTotals& totals);

// Whether a statistic's minimum counts plate appearances (AB + BB + HBP + SH + SF) rather
// than the category's at bats: OPS+ and OBP, whose divisors are plate appearances.
bool minimumCountsPlateAppearances(int category, int statistic);

// The statistic numbers that need runs created accumulated (batting only).
constexpr int runsCreatedStatistic = 19;
constexpr int runsCreatedPerGameStatistic = 20;
// The baserunning percentage, which is not ranked at 100 when it rests on an unknown.
constexpr int stolenBasePercentStatistic = 4;
// The fielding statistic whose title has no "at his Prime Position".
constexpr int primePositionPercentStatistic = 6;

}  // namespace gs::rank
