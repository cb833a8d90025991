// The storage analysis: how many season records the data set holds and how many bytes its
// files need, from the header of every player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/dataset.h"
#include "data/records.h"

namespace gs {
struct SessionSettings;
}

namespace gs::rept {

// The figures of the analysis. Sums are 32-bit; averages single precision.
struct StorageFigures {
    int32_t battingYears = 0;
    int32_t pitchingYears = 0;
    float yearsPerBatter = 0;
    int32_t bytesPerBatter = 0;
    float yearsPerPitcher = 0;
    int32_t bytesPerPitcher = 0;
    int32_t battingBytes = 0;
    int32_t pitchingBytes = 0;
    int32_t headerBytes = 0;
    int32_t indexBytes = 0;
    int32_t otherBytes = 0;
    int32_t bytesNeeded = 0;
    bool operator==(const StorageFigures&) const = default;
};

// The figures of these headers with the data set's counts, its files taken at the record
// lengths of its format. A count of 0 batters or pitchers gives averages of 0; a sum too
// large for 32 bits stays at the largest value.
StorageFigures storageFigures(const std::vector<PlayerHeader>& headers,
                              const DataSetCounts& counts);

// One printed line of the analysis, without the margin and the line end, and whether an
// empty line follows it.
struct StorageLine {
    std::string text;
    bool gapAfter = false;
};

// The sixteen lines: label and value, with the data set's counts and name.
std::vector<StorageLine> storageLines(const StorageFigures& figures, const DataSetCounts& counts,
                                      std::string_view dataSetName);

// Reads every header of HEADER.DAT and prints the analysis (the job is set up), with
// endCancelledJob when the user cancels. False when HEADER.DAT could not be opened.
bool printStorageAnalysis(const SessionSettings& session);

}  // namespace gs::rept
