// The orders of a data set: the order of the header records, the five columns of the sort
// index and the three records of the initial index.
//
// Name order is by the folded last name, then the folded first name (accents and case
// folded, non-letters ignored), then the header record number, which is a stable tie-break:
// header records are ordered by first season, then by name, then by the source's player id.
// Position orders are by primary position code, then by first season or by name.
#pragma once

#include <array>
#include <vector>

#include "data/records.h"
#include "tools/gsimport/player_assembly.h"

namespace gs::importer {

// The index into players of header record 1, 2, ...: by first season, then name, then id.
std::vector<int> headerRecordOrder(const std::vector<ImportedPlayer>& players);

struct Orderings {
    std::vector<SortIndexRecord> sortIndex;          // one per header record
    std::array<InitialIndexRecord, 3> initialIndex;  // batter, pitcher and all-player lists
    int batterCount = 0;
    int pitcherCount = 0;
};

// The sort index and initial index of headers in record order (record n = headers[n - 1]);
// batters are the headers with batRecord set, pitchers those with pitRecord set.
Orderings buildOrderings(const std::vector<PlayerHeader>& headers);

// The initial index entries of a list of header record numbers in name order: entry k is
// the number of list entries whose last name's initial is letter k or an earlier one.
InitialIndexRecord initialIndexOf(const std::vector<int>& list,
                                  const std::vector<PlayerHeader>& headers);

}  // namespace gs::importer
