// Laying out a data set's records.
#include "tools/gsimport/dataset_layout.h"

#include "tools/gsimport/orderings.h"

namespace gs::importer {

namespace {

// A refusal message when a file would hold more records than the format can address.
bool fits(size_t count, DataSetFormat format, const char* file, std::string& problem) {
    const auto limit = static_cast<size_t>(recordLimit(format));
    // A count equal to the limit passes: 32767 records fit a classic data set, 32768 are refused.
    if (count <= limit) return true;
    problem = std::string(file) + " would hold " + std::to_string(count) +
              " records, more than the " + std::to_string(limit) +
              (format == DataSetFormat::wide ? " a wide data set" : " a data set") + " can address";
    return false;
}

}  // namespace

bool layOutDataSet(const std::vector<ImportedPlayer>& players, int firstYear, int lastYear,
                   DataSetImage& image, std::string& problem, DataSetFormat format) {
    // All three totals are checked before image is touched, so a refusal leaves the caller's image
    // as it was. The season totals also size the reservations below.
    size_t battingCount = 0, pitchingCount = 0;
    for (const ImportedPlayer& player : players) {
        battingCount += player.batting.size();
        pitchingCount += player.pitching.size();
    }
    if (!fits(players.size(), format, "HEADER.DAT", problem) ||
        !fits(battingCount, format, "BATTER.DAT", problem) ||
        !fits(pitchingCount, format, "PITCHER.DAT", problem))
        return false;

    // Starting from a fresh image drops whatever the caller's held, leagues included, so a league
    // file has to be added after this call.
    image = DataSetImage{};
    image.format = format;
    image.batting.reserve(battingCount);
    image.pitching.reserve(pitchingCount);
    for (int index : headerRecordOrder(players)) {
        const ImportedPlayer& player = players[index];
        PlayerHeader header = player.header;
        // Record numbers count from 1. The header is appended only at the end of the pass, so the
        // size before that plus one is its own number.
        header.idNumber = static_cast<int32_t>(image.headers.size() + 1);
        if (!player.batting.empty()) {
            // The block's first record is noted before its seasons are appended: with 5 batting
            // seasons already laid out, this player's begin at record 6. A player without seasons
            // keeps the value that came with the header.
            header.batRecord = static_cast<int32_t>(image.batting.size() + 1);
            image.batting.insert(image.batting.end(), player.batting.begin(), player.batting.end());
        }
        if (!player.pitching.empty()) {
            header.pitRecord = static_cast<int32_t>(image.pitching.size() + 1);
            image.pitching.insert(image.pitching.end(), player.pitching.begin(),
                                  player.pitching.end());
        }
        image.headers.push_back(header);
    }
    // The orderings are built from the finished headers, so this has to follow the loop that
    // numbers them.
    Orderings orderings = buildOrderings(image.headers);
    image.sortIndex = std::move(orderings.sortIndex);
    image.initialIndex = orderings.initialIndex;
    image.control.lastYear = static_cast<int16_t>(lastYear);
    // The bound is exclusive: 1959 gives 1, 1960 gives 0.
    image.control.historyFlag = firstYear < 1960 ? 1 : 0;
    image.control.controlWord3 = static_cast<int16_t>(firstYear);
    image.control.batterCount = orderings.batterCount;
    image.control.pitcherCount = orderings.pitcherCount;
    image.control.playerCount = static_cast<int32_t>(image.headers.size());
    return true;
}

}  // namespace gs::importer
