// A data set laid out in memory, record by record, exactly as its files will hold it: the
// six record files and, when it has one, the league file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/leaguefile.h"
#include "data/records.h"
#include "tools/gsimport/player_assembly.h"

namespace gs::importer {

// The most records a file of a classic data set can address with its 16-bit record numbers.
constexpr int largestRecordCount = classicRecordLimit;

struct DataSetImage {
    DataSetFormat format = DataSetFormat::classic;
    ControlRecord control;
    std::vector<SortIndexRecord> sortIndex;
    std::array<InitialIndexRecord, 3> initialIndex;
    std::vector<PlayerHeader> headers;
    std::vector<SeasonRecord> batting;
    std::vector<SeasonRecord> pitching;
    // LEAGUES.DAT, when the source has what it needs (tools/gsimport/league_file.h).
    std::optional<LeagueFile> leagues;
};

// Lays the players out in a format: header records in headerRecordOrder with idNumber =
// record number, each player's seasons as one block of BATTER.DAT and PITCHER.DAT in header
// order, the orderings, and the control record (lastYear; historyFlag 1 when firstYear is
// before 1960; controlWord3 the first season, firstYear). False when a file would hold more
// records than the format can address (32767 classic, 2147483647 wide).
bool layOutDataSet(const std::vector<ImportedPlayer>& players, int firstYear, int lastYear,
                   DataSetImage& image, std::string& problem,
                   DataSetFormat format = DataSetFormat::classic);

}  // namespace gs::importer
