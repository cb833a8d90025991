// One of the two players of a comparison: his header, his statistics in the category and
// the texts that name him on the screen and on paper.
#pragma once

#include <string>

#include "data/leaguefile.h"
#include "data/records.h"
#include "stats/statistics.h"

namespace gs::compare {

struct ComparedPlayer {
    PlayerHeader header;
    PlayerStatistics stats;
    std::string name;      // first and last name: "Ned Cranmore"
    std::string lastName;  // "Cranmore"
    std::string years;     // "1960 to 1969", or the one year of a one-season career
    std::string position;  // long name of the primary position
};

// The career years of a header: "1960 to 1969", or "1975" when first and last agree.
std::string careerYears(const PlayerHeader& header);

// The player of a header with his texts; his statistics are left empty.
ComparedPlayer namedPlayer(const PlayerHeader& header);

// The player of a header with his statistics in the category, computed from the season
// file of the data set (dataSetPath ends in "/") and measured against its league file
// (none: null, OPS+ and ERA+ unknown). A season that cannot be read counts as a season not
// played.
ComparedPlayer comparedPlayer(const PlayerHeader& header, Category category,
                              const std::string& dataSetPath, const LeagueFile* leagues);

}  // namespace gs::compare
