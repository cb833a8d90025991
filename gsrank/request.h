// The Leader Board request: what the selection windows fill in, and the values derived
// from it (the data set's first season, the pitcher flag, the filters, the qualification
// minimums and their threshold lists).
#pragma once

#include <array>
#include <string_view>

#include "data/records.h"
#include "gsrank/catalogue.h"

namespace gs::rank {

// What one ranked row stands for.
namespace period {
constexpr int singleSeason = 1;
constexpr int careerTotal = 2;
constexpr int seasonalAverage = 3;
}  // namespace period

// Direction of the ranking.
namespace order {
constexpr int most = 1;
constexpr int least = 2;
}  // namespace order

// The position filter: window item - 2.
namespace positionFilter {
constexpr int all = -1;
constexpr int nonPitcher = 0;
constexpr int pitcher = 1;
constexpr int catcher = 2;
constexpr int designatedHitter = 10;
constexpr int starter = 11;
constexpr int reliever = 12;
constexpr int infield = 13;
constexpr int outfield = 14;
}  // namespace positionFilter

// Leagues 1..7: any, American, National, American Association, Union Association, Players,
// Federal.
constexpr int anyLeague = 1;
constexpr int leagueCount = 7;

struct LeaderBoardRequest {
    int category = 1;  // boardCategory
    int topCount = 10;
    int league = anyLeague;
    char hand = 'A';  // 'A' any, 'R', 'L', 'B' both
    int positionFilter = positionFilter::all;
    int startYear = 1960;
    int endYear = 1960;
    int order = order::most;
    int statistic = 1;
    int period = period::singleSeason;
    int minimumValue = 0;
    float minimumSeasons = 0;
    bool operator==(const LeaderBoardRequest&) const = default;
};

// 1876 when the data set covers the seasons from 1876 on (historyFlag non-zero), else 1960:
// the first season of a set made before sets recorded their own.
int firstSeasonOf(int historyFlag);

// The seasons of the Start Year window: the first one it offers and the one it opens on.
struct StartYears {
    int first = 0;
    int opening = 0;
};
// A set that records its first season (firstSeasonRecorded) opens the window on it, and
// offers the seasons it holds before it too, the earlier careers of its players, from the
// earliest first season of a career it stores (earliestStored; 0 or a later season: none
// before). A set made before sets recorded their first season offers and opens on the
// season its historyFlag gives, as it always did.
StartYears startYearsOf(const SetupRecord& setup, int earliestStored);

// The pitcher flag: the position filter is Pitcher, Starter or Reliever.
bool pitcherFlag(int positionFilter);

// Whether a primary position passes the position filter.
inline bool positionAccepted(int filter, int p) {
    switch (filter) {
        case positionFilter::all:
            return true;
        case positionFilter::nonPitcher:
            return p != 1 && p != 12;
        case positionFilter::pitcher:
            return p == 1 || p == 12;
        case positionFilter::starter:
            return p == 1;
        case positionFilter::reliever:
            return p == 12;
        case positionFilter::infield:
            return p != 2 && !(p >= 7 && p <= 11);
        case positionFilter::outfield:
            return !(p >= 1 && p <= 6) && p != 10 && p != 12;
        default:
            return p == filter;  // catcher to designated hitter
    }
}

// Whether the player's hand passes: bats for batting and baserunning, throws for fielding
// and pitching; any hand ('A') passes everyone.
inline bool handAccepted(int category, char hand, char bats, char throws) {
    if (hand == 'A') return true;
    const bool byBats =
        category == boardCategory::batting || category == boardCategory::baserunning;
    return (byBats ? bats : throws) == hand;
}

// Whether a season's teams lie in the chosen league: always for any league; otherwise
// team1 of the league (the league column of the team table) and team2 0 or also of it.
// Codes 0..2 are in no league.
bool acceptsLeague(int team1, int team2, int league);

// Number of seasons of [firstYear, lastYear] that lie in [startYear, endYear].
inline int seasonsInRange(int firstYear, int lastYear, int startYear, int endYear) {
    const int from = firstYear > startYear ? firstYear : startYear;
    const int to = lastYear < endYear ? lastYear : endYear;
    return to >= from ? to - from + 1 : 0;
}

// Number of entries of each threshold list.
constexpr int thresholdEntryCount = 8;

// The threshold list of the request's category and position filter (innings: the
// starters' list for All, Pitcher and Starter, the others' list otherwise).
const std::array<int, thresholdEntryCount>& thresholdList(int category, int positionFilter);

// The minimum of threshold entry 1..8: entry x multiplier rounded, the multiplier 10 for
// Career Total and 1 otherwise, divided by 10 for batting and baserunning and by 2 for
// fielding when the pitcher flag is set.
int minimumValueOf(int category, int positionFilter, int period, int entry);

// The season fractions .0 to .7 of the Min Yrs window.
float seasonFraction(int entry);
// Years in range for the minimum seasons: endYear - startYear + 1, at most 25.
int yearsForMinimum(int startYear, int endYear);
// (years in range, at most 25) x fraction of entry 1..8.
float minimumSeasonsOf(int startYear, int endYear, int entry);

// The threshold entry the Minimum window opens on after its default is re-armed.
int defaultMinimumEntry(int category, int positionFilter);

}  // namespace gs::rank
