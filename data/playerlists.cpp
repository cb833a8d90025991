// Loading the player lists from the sort index and the initial index.
#include "data/playerlists.h"

#include <algorithm>

#include "data/files.h"
#include "data/recordfile.h"
#include "data/recordimage.h"

namespace gs {

namespace {

// The length a list of a stored count gets over a sort index of `records` records.
std::size_t listLength(int32_t stored, int records) {
    // The count is clamped while still signed, because a negative value cast straight to size_t
    // would become an enormous length.
    return static_cast<std::size_t>(std::clamp(stored, 0, std::max(records, classicRecordLimit)));
}

}  // namespace

int PlayerLists::count(int column) const {
    switch (column) {
        case listColumn::batters:
            return static_cast<int>(batterList.size());
        case listColumn::pitchers:
            return static_cast<int>(pitcherList.size());
        case listColumn::allPlayers:
            return static_cast<int>(playerList.size());
        default:
            return 0;
    }
}

int PlayerLists::entry(int column, int position) const {
    // count() gives 0 for an unknown column, so every position fails here and the default case
    // below is reached only for allPlayers.
    if (position < 1 || position > count(column)) return 0;
    const auto p = static_cast<std::size_t>(position - 1);
    switch (column) {
        case listColumn::batters:
            return batterList[p];
        case listColumn::pitchers:
            return pitcherList[p];
        default:
            return playerList[p];
    }
}

int PlayerLists::initial(int letter, int column) const {
    // Because letter 0 gives 0, a letter's block runs from initial(k - 1) + 1 to initial(k) even
    // for "A". If "A" holds 40 and "B" holds 95, the "B" block is positions 41 to 95.
    if (letter < 1 || letter > 26 || column < 1 || column > 3) return 0;
    return initialTable[letter - 1][column - 1];
}

PlayerListsStatus loadPlayerLists(const SessionSettings& session, PlayerLists& lists) {
    if (!fileExists(session.sortIndexPath)) return PlayerListsStatus::sortIndexMissing;
    const RecordLengths lengths = recordLengths(session.dataSet.format);
    {
        RecordImage file;
        // A file that exists but cannot be loaded is reported just like a missing one.
        if (file.load(session.sortIndexPath, lengths.sortIndex) != RecordImage::Status::loaded) {
            return PlayerListsStatus::sortIndexMissing;
        }
        const int records = file.count();
        const DataSetCounts& counts = session.dataSet;
        // Filling with zeros drops what an earlier load left and supplies the value of positions
        // the file does not reach.
        lists.batterList.assign(listLength(counts.batterCount, records), 0);
        lists.pitcherList.assign(listLength(counts.pitcherCount, records), 0);
        lists.playerList.assign(listLength(counts.playerCount, records), 0);
        // With lists of 700, 400 and 1000 and a file of 900 records, 900 records are read and the
        // last 100 entries of the longest list stay 0.
        const std::size_t last = std::min<std::size_t>(
            static_cast<std::size_t>(records),
            std::max({lists.batterList.size(), lists.pitcherList.size(), lists.playerList.size()}));
        SortIndexRecord record;
        for (std::size_t i = 0; i < last; ++i) {
            // One record carries an entry for each of the three lists, so a list that has reached
            // its own length is skipped while longer ones go on filling.
            file.read(static_cast<int>(i) + 1, record);
            if (i < lists.batterList.size()) lists.batterList[i] = record.batterByName;
            if (i < lists.pitcherList.size()) lists.pitcherList[i] = record.pitcherByName;
            if (i < lists.playerList.size()) lists.playerList[i] = record.playerByName;
        }
    }

    // Returning from here on leaves the three lists filled but the initial table and letter items
    // untouched.
    if (!fileExists(session.initialIndexPath)) return PlayerListsStatus::initialIndexMissing;
    {
        RecordImage file;
        if (file.load(session.initialIndexPath, lengths.initialIndex) !=
            RecordImage::Status::loaded) {
            return PlayerListsStatus::initialIndexMissing;
        }
        // The file holds one record per column with 26 letters in it, while the table is indexed
        // by letter first.
        for (int column = 1; column <= 3; ++column) {
            InitialIndexRecord record;
            file.read(column, record);  // a record beyond the file reads as zeros
            for (int k = 1; k <= 26; ++k)
                lists.initialTable[k - 1][column - 1] = record.at(k);
        }
    }

    for (int k = 1; k <= 26; ++k) {
        lists.letterItems[k - 1] = std::string{' ', static_cast<char>(64 + k), ' '};
    }
    return PlayerListsStatus::loaded;
}

}  // namespace gs
