// Which team code of the data set stands for a Lahman team-season. The mapping is a table
// written out by hand and reviewed against the code table: every entry names a league, a
// Lahman teamID and a run of seasons, and the code whose league, city and years hold them.
#pragma once

#include <span>
#include <string_view>

namespace gs::importer {

// The last year of an entry whose club still plays: every later season belongs to it.
constexpr int openEnd = 9999;

struct TeamMappingEntry {
    std::string_view league;  // Lahman lgID: NL, AA, UA, PL, AL or FL
    std::string_view teamID;  // Lahman teamID
    int firstYear;
    int lastYear;  // openEnd when the club still plays
    int code;      // team code 3..161
};

// The whole mapping, in league and code order.
std::span<const TeamMappingEntry> teamMappingTable();

// The team code of a Lahman team-season; 0 when the mapping has none.
int teamCodeFor(std::string_view league, std::string_view teamID, int year);

}  // namespace gs::importer
