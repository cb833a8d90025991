// Laying out a data set's records.
#include "tools/gsimport/dataset_layout.h"

#include "tools/gsimport/orderings.h"

namespace gs::importer {

namespace {

// A refusal message when a file would hold more records than it can address.
bool fits(size_t count, const char* file, std::string& problem) {
    if (count <= static_cast<size_t>(largestRecordCount)) return true;
    problem = std::string(file) + " would hold " + std::to_string(count) +
              " records, more than the 32767 a data set can address";
    return false;
}

}  // namespace

bool layOutDataSet(const std::vector<ImportedPlayer>& players, int firstYear, int lastYear,
                   DataSetImage& image, std::string& problem) {
    size_t battingCount = 0, pitchingCount = 0;
    for (const ImportedPlayer& player : players) {
        battingCount += player.batting.size();
        pitchingCount += player.pitching.size();
    }
    // The totals are checked before image is touched, so a refusal leaves the caller's image as it
    // was. Passing also means that every record number assigned below fits its int16_t.
    if (!fits(players.size(), "HEADER.DAT", problem) ||
        !fits(battingCount, "BATTER.DAT", problem) || !fits(pitchingCount, "PITCHER.DAT", problem))
        return false;

    image = DataSetImage{};
    image.batting.reserve(battingCount);
    image.pitching.reserve(pitchingCount);
    // The order yields positions in players, while the position reached in image.headers decides
    // the record number.
    for (int index : headerRecordOrder(players)) {
        const ImportedPlayer& player = players[index];
        PlayerHeader header = player.header;
        header.idNumber = static_cast<int16_t>(image.headers.size() + 1);
        if (!player.batting.empty()) {
            // Record numbers count from 1, so the size before the insert plus 1 is where this
            // player's block begins. With 3 seasons for the first batter and 2 for the next,
            // batRecord is 1 and then 4. A player with no batting seasons keeps the batRecord his
            // header came with.
            header.batRecord = static_cast<int16_t>(image.batting.size() + 1);
            image.batting.insert(image.batting.end(), player.batting.begin(), player.batting.end());
        }
        if (!player.pitching.empty()) {
            header.pitRecord = static_cast<int16_t>(image.pitching.size() + 1);
            image.pitching.insert(image.pitching.end(), player.pitching.begin(),
                                  player.pitching.end());
        }
        image.headers.push_back(header);
    }
    // The orderings need the finished headers, whose idNumber and record positions are set by now;
    // they also supply the batter and pitcher counts used below.
    Orderings orderings = buildOrderings(image.headers);
    image.sortIndex = std::move(orderings.sortIndex);
    image.initialIndex = orderings.initialIndex;
    image.control.lastYear = static_cast<int16_t>(lastYear);
    image.control.historyFlag = firstYear < 1960 ? 1 : 0;
    image.control.batterCount = static_cast<int16_t>(orderings.batterCount);
    image.control.pitcherCount = static_cast<int16_t>(orderings.pitcherCount);
    image.control.playerCount = static_cast<int16_t>(image.headers.size());
    return true;
}

}  // namespace gs::importer
