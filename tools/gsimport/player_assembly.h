// Players of a data set assembled from the Lahman tables: each selected player's header and
// his batting and pitching seasons, one record for every calendar year of his career.
//
// A player is selected when he played in a season of the chosen range; his career runs from
// his first season (1876 at the earliest) to his last one up to the range's last year.
// Seasons sum the player's stints; a count that any stint lacks is unknown (9999). Fielding
// counts are those at the primary position (all outfield positions together for an
// outfielder, none for a designated hitter; passed balls only for catchers).
#pragma once

#include <string>
#include <vector>

#include "data/records.h"
#include "tools/gsimport/lahman_tables.h"

namespace gs::importer {

// The earliest season any data set holds.
constexpr int earliestSeason = 1876;
// The last season the importer reads when it is asked for the whole history: far enough
// beyond any file's latest season, which is where the history ends.
constexpr int latestReadableSeason = 9999;

struct ImportedPlayer {
    // Complete except idNumber, batRecord and pitRecord, which the layout assigns.
    PlayerHeader header;
    std::string sourceId;                // Lahman playerID
    std::vector<SeasonRecord> batting;   // firstYear..lastYear; empty when he never batted
    std::vector<SeasonRecord> pitching;  // likewise for pitching
};

// Assembles every player of firstYear..lastYear from tables read for earliestSeason..lastYear.
// False with one message for the first thing a data set cannot hold: a team-season without
// a team code, a stint of a team Teams.csv does not list, or a season count above 32767 (or a
// known count of exactly 9999, which would read as unknown).
bool assemblePlayers(const LahmanTables& tables, int firstYear, int lastYear,
                     std::vector<ImportedPlayer>& players, std::string& problem);

}  // namespace gs::importer
