// The consistency check of a data set on disk: file sizes, the counts of CONTROL.DAT, the
// sort index and initial index against the headers and their names, the season blocks
// against their files, codes against their tables and innings in thirds; and the league file,
// when the set has one (league_check.h).
#pragma once

#include <string>
#include <vector>

namespace gs::importer {

// Every inconsistency found in the data set folder, one plain sentence each; empty when
// there is none. Of a kind of problem that repeats, the first 20 are given and then a count
// of the rest.
std::vector<std::string> checkDataSet(const std::string& dataSetDirectory);

}  // namespace gs::importer
