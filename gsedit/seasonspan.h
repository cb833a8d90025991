// Whether a season record is the player's own. A header names its seasons of a category by
// the record of its first season (batRecord or pitRecord; 0: none) and its career: one record
// a year, firstYear to lastYear. The editor writes a season only when the record is the one
// of that year in that span, the span lies within the file and no other player's span shares
// a record with it, so that a damaged header can never turn an edit onto another player.
// Record numbers are worked out in 64 bits, whatever the width the headers store them in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "data/session.h"

namespace gs {

// Why record `record` of a season file of `fileRecords` records may not be written as season
// `year` of the player of header record `chosen` (from 1) among `headers`, as a line of a
// message; empty when it may.
std::string seasonRecordProblem(const std::vector<PlayerHeader>& headers, int64_t chosen,
                                Category category, int64_t record, int year, int64_t fileRecords);

// The same over the data set's files as they are now (HEADER.DAT read whole, the length of
// the season file): the lines of the refusal under "Changes have not been Saved", empty when
// the record may be written.
std::vector<std::string> seasonRecordRefusal(const SessionSettings& settings, Category category,
                                             int64_t chosen, int64_t record, int year);

}  // namespace gs
