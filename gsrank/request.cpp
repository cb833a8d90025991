// Derived values of the Leader Board request: filters and qualification minimums.
#include "gsrank/request.h"

#include <algorithm>
#include <cmath>

#include "data/codes.h"
#include "gsrank/catalogue.h"

namespace gs::rank {

namespace {

// The league of the team table that each league choice 2..7 stands for.
constexpr std::array<League, leagueCount + 1> leagueOfChoice{
    noLeague,             // (unused)
    noLeague,             // any league
    americanLeague,       // 2
    nationalLeague,       // 3
    americanAssociation,  // 4
    unionAssociation,     // 5
    playersLeague,        // 6
    federalLeague,        // 7
};

// Entries count from 1 and the lists from 0, so entry 1 is the 0 at the head of each list and sets
// no minimum.
constexpr std::array<int, thresholdEntryCount> atBatThresholds{0, 50, 100, 250, 350, 400, 450, 500};
constexpr std::array<int, thresholdEntryCount> stealThresholds{0, 10, 20, 30, 40, 50, 60, 70};
constexpr std::array<int, thresholdEntryCount> gameThresholds{0, 20, 40, 60, 80, 100, 120, 140};
constexpr std::array<int, thresholdEntryCount> starterInnings{0, 25, 50, 100, 150, 200, 250, 300};
constexpr std::array<int, thresholdEntryCount> otherInnings{0, 10, 25, 50, 75, 100, 125, 150};

}  // namespace

int firstSeasonOf(int historyFlag) {
    return historyFlag != 0 ? 1876 : 1960;
}

// The first year of the pair reaches back to the earliest stored season only when the setup
// records a first season and a stored one is known; the second stays at the setup's. With 1960 in
// the setup, 1901 stored gives {1901, 1960} and 1975 stored gives {1960, 1960}.
StartYears startYearsOf(const SetupRecord& setup, int earliestStored) {
    const int first = firstSeason(setup);
    if (!firstSeasonRecorded(setup) || earliestStored <= 0) return {first, first};
    return {std::min(first, earliestStored), first};
}

bool pitcherFlag(int filter) {
    return filter == positionFilter::pitcher || filter == positionFilter::starter ||
           filter == positionFilter::reliever;
}

// A team2 of 0 means there was no second team. With two teams both must belong to the chosen
// league, so a season split between leagues passes only under any league.
bool acceptsLeague(int team1, int team2, int league) {
    if (league == anyLeague) return true;
    // Must come before the lookup, which it keeps within leagueOfChoice.
    if (league < 2 || league > leagueCount) return false;
    const League chosen = leagueOfChoice[static_cast<std::size_t>(league)];
    return leagueOf(team1) == chosen && (team2 == 0 || leagueOf(team2) == chosen);
}

const std::array<int, thresholdEntryCount>& thresholdList(int category, int filter) {
    switch (category) {
        case boardCategory::baserunning:
            return stealThresholds;
        case boardCategory::fielding:
            return gameThresholds;
        case boardCategory::pitching:
            // The remaining filters, relievers among them, get the lower innings list.
            return (filter == positionFilter::all || filter == positionFilter::pitcher ||
                    filter == positionFilter::starter)
                       ? starterInnings
                       : otherInnings;
        default:
            return atBatThresholds;
    }
}

// Career totals ask ten times the season figure. Fielding with a pitcher filter, entry 4, career:
// 60 x 10 / 2 = 300 games.
int minimumValueOf(int category, int filter, int periodChosen, int entry) {
    const auto& list = thresholdList(category, filter);
    // An entry below 1 reads the first threshold and one past the end the last.
    const int e = list[static_cast<std::size_t>(std::clamp(entry, 1, thresholdEntryCount) - 1)];
    // The multiplier as a fraction up / down, so that the rounding is exact.
    const int up = periodChosen == period::careerTotal ? 10 : 1;
    int down = 1;
    // Pitching itself is not scaled down, since its lists are already in innings.
    if (pitcherFlag(filter)) {
        if (category == boardCategory::batting || category == boardCategory::baserunning) {
            down = 10;
        } else if (category == boardCategory::fielding) {
            down = 2;
        }
    }
    return static_cast<int>(std::lround(static_cast<double>(e) * up / down));
}

float seasonFraction(int entry) {
    static constexpr std::array<float, thresholdEntryCount> fractions{0.0f, 0.1f, 0.2f, 0.3f,
                                                                      0.4f, 0.5f, 0.6f, 0.7f};
    return fractions[static_cast<std::size_t>(std::clamp(entry, 1, thresholdEntryCount) - 1)];
}

int yearsForMinimum(int startYear, int endYear) {
    // Both end years count, so 1990 to 1990 is 1; a reversed range gives 0, and beyond 25 years
    // the minimum stops growing.
    return std::clamp(endYear - startYear + 1, 0, 25);
}

// The result keeps its fraction: 1960 to 1999 with entry 6 is 25 x 0.5 = 12.5 seasons.
float minimumSeasonsOf(int startYear, int endYear, int entry) {
    return static_cast<float>(yearsForMinimum(startYear, endYear)) * seasonFraction(entry);
}

// Returns an entry number, not a threshold, so reordering or extending a list shifts the defaults.
// Batting's 6 means 400 at bats; a fielding pitcher's 3 means 40 games, which minimumValueOf
// halves to 20.
int defaultMinimumEntry(int category, int filter) {
    switch (category) {
        case boardCategory::baserunning:
            return 4;
        case boardCategory::fielding:
            if (filter == positionFilter::catcher) return 5;
            return pitcherFlag(filter) ? 3 : 6;
        case boardCategory::pitching:
            return 5;
        default:
            return 6;
    }
}

}  // namespace gs::rank
