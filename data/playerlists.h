// The player lists of a data set: the batters, the pitchers and all players in name order
// (header record numbers), the initial table that cuts each list into letter blocks, and
// the 26 letter items. Loaded once at program start from SORTIDX.DAT and HEADPTRS.DAT, in
// the set's format.
//
// Each list is as long as its count: the lists are sized when they are loaded, so that a
// wide data set's lists hold every player it has. Positions are 1-based as in the data set.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/records.h"
#include "data/session.h"

namespace gs {

// Columns of the initial table: which list a letter block belongs to.
namespace listColumn {
constexpr int batters = 1;
constexpr int pitchers = 2;
constexpr int allPlayers = 3;
}  // namespace listColumn

struct PlayerLists {
    // Position p of each list is element p - 1.
    std::vector<int32_t> batterList;
    std::vector<int32_t> pitcherList;
    std::vector<int32_t> playerList;
    // Entry (k, c) at [k - 1][c - 1]: the list position of the last player of initial k in
    // the list of column c.
    std::array<std::array<int32_t, 3>, 26> initialTable{};
    // Item k: a space, the letter with code 64 + k, a space.
    std::array<FixedText<3>, 26> letterItems;

    // Number of positions in the list of a column (0 for an unknown column).
    int count(int column) const;
    // The header record number at a position of a column's list; 0 outside the list.
    int entry(int column, int position) const;
    // initialTable(k, c); 0 for k = 0 (before "A") and for anything outside the table.
    int initial(int letter, int column) const;

    bool operator==(const PlayerLists&) const = default;
};

// What loading found missing.
enum class PlayerListsStatus { loaded, sortIndexMissing, initialIndexMissing };

// Fills the lists from the data set of the session, in its format and with its counts
// (session.dataSet): SORTIDX.DAT records 1 to the largest of the three counts, the three
// records of HEADPTRS.DAT and the letter items. A negative count gives an empty list; a
// count beyond both the records of SORTIDX.DAT and the classic limit is cut to the larger
// of the two, so that a damaged count asks for no more memory than the file could fill.
// Positions beyond the file's records hold 0. Stops at the first file that is missing.
PlayerListsStatus loadPlayerLists(const SessionSettings& session, PlayerLists& lists);

}  // namespace gs
