// The texts and statistics of a compared player.
#include "gscomp/comparedplayer.h"

#include "data/codes.h"

namespace gs::compare {

// Builds a compared player in two steps: namedPlayer copies the header and derives the display
// texts from it, and comparedPlayer has the statistics computed straight into that result.
std::string careerYears(const PlayerHeader& header) {
    if (header.firstYear == header.lastYear) return std::to_string(header.firstYear);
    return std::to_string(header.firstYear) + " to " + std::to_string(header.lastYear);
}

ComparedPlayer namedPlayer(const PlayerHeader& header) {
    ComparedPlayer p;
    p.header = header;
    p.lastName = header.lastName.trimmed();
    p.name = header.firstName.trimmed();
    // The space goes in only between two non-empty names, so a player with just one gets no stray
    // blank.
    if (!p.name.empty() && !p.lastName.empty()) p.name += ' ';
    p.name += p.lastName;
    p.years = careerYears(header);
    p.position = std::string(positionLong(header.primaryPosition));
    return p;
}

ComparedPlayer comparedPlayer(const PlayerHeader& header, Category category,
                              const std::string& dataSetPath, const LeagueFile* leagues) {
    ComparedPlayer p = namedPlayer(header);
    computePlayerStatistics(dataSetPath, header, category, p.stats, leagues);
    return p;
}

}  // namespace gs::compare
