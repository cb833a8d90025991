// The check of a data set's league file (LEAGUES.DAT) against the set: that it can be read
// in the set's format, that every season a player played with a club has its club's park
// factors and its league's totals, that every season of more than one club has its clubs'
// stints, and that the stints belong to the seasons they name and add up to them.
#pragma once

#include <string>
#include <vector>

namespace gs::importer {

// Every inconsistency of the league file of the set in dataSetDirectory, one sentence each;
// empty when there is none and when the set has no league file. Of a kind that repeats, the
// first 20 are given and then a count of the rest.
std::vector<std::string> checkLeagueFile(const std::string& dataSetDirectory);

}  // namespace gs::importer
