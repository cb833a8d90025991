// Loading the player lists from the sort index and the initial index.
#include "data/playerlists.h"

#include <algorithm>
#include <vector>

#include "data/files.h"
#include "data/recordfile.h"
#include "data/recordimage.h"

namespace gs {

namespace {

// A stored count cut into the size a list can have.
int16_t listLength(int16_t stored) {
    return static_cast<int16_t>(std::clamp<int>(stored, 0, maxPlayerListLength));
}

}  // namespace

int PlayerLists::count(int column) const {
    switch (column) {
        case listColumn::batters:
            return batterCount;
        case listColumn::pitchers:
            return pitcherCount;
        case listColumn::allPlayers:
            return playerCount;
        default:
            return 0;
    }
}

int PlayerLists::entry(int column, int position) const {
    if (position < 1 || position > count(column)) return 0;
    switch (column) {
        case listColumn::batters:
            return batterList[position - 1];
        case listColumn::pitchers:
            return pitcherList[position - 1];
        default:
            return playerList[position - 1];
    }
}

int PlayerLists::initial(int letter, int column) const {
    if (letter < 1 || letter > 26 || column < 1 || column > 3) return 0;
    return initialTable[letter - 1][column - 1];
}

PlayerListsStatus loadPlayerLists(const SessionSettings& session, PlayerLists& lists) {
    if (!fileExists(session.sortIndexPath)) return PlayerListsStatus::sortIndexMissing;
    lists.batterCount = listLength(session.setup.batterCount);
    lists.pitcherCount = listLength(session.setup.pitcherCount);
    lists.playerCount = listLength(session.setup.playerCount);
    lists.batterList.fill(0);
    lists.pitcherList.fill(0);
    lists.playerList.fill(0);
    {
        RecordFile file;
        std::vector<SortIndexRecord> records;
        if (!file.open(session.sortIndexPath, sortIndexRecordLength) || !file.readAll(records)) {
            return PlayerListsStatus::sortIndexMissing;
        }
        const int last =
            std::min<int>({static_cast<int>(records.size()),
                           std::max({lists.batterCount, lists.pitcherCount, lists.playerCount})});
        for (int i = 1; i <= last; ++i) {
            const SortIndexRecord& record = records[i - 1];
            if (i <= lists.batterCount) lists.batterList[i - 1] = record.batterByName;
            if (i <= lists.pitcherCount) lists.pitcherList[i - 1] = record.pitcherByName;
            if (i <= lists.playerCount) lists.playerList[i - 1] = record.playerByName;
        }
    }

    if (!fileExists(session.initialIndexPath)) return PlayerListsStatus::initialIndexMissing;
    {
        RecordImage file;
        if (file.load(session.initialIndexPath, initialIndexRecordLength) !=
            RecordImage::Status::loaded) {
            return PlayerListsStatus::initialIndexMissing;
        }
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
