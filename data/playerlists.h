// The player lists of a data set: the batters, the pitchers and all players in name order
// (header record numbers), the initial table that cuts each list into letter blocks, and
// the 26 letter items. Loaded once at program start from SORTIDX.DAT and HEADPTRS.DAT.
//
// PlayerLists is a plain fixed-size block (no pointers), so a program can keep it inside a
// block that survives a program switch. Positions are 1-based as in the data set.
#pragma once

#include <array>
#include <cstdint>

#include "data/records.h"
#include "data/session.h"

namespace gs {

// The largest list a data set can hold (record numbers are 16-bit).
constexpr int maxPlayerListLength = 32767;

// Columns of the initial table: which list a letter block belongs to.
namespace listColumn {
constexpr int batters = 1;
constexpr int pitchers = 2;
constexpr int allPlayers = 3;
}  // namespace listColumn

struct PlayerLists {
    int16_t batterCount = 0;
    int16_t pitcherCount = 0;
    int16_t playerCount = 0;
    // Position p of each list is element p - 1.
    std::array<int16_t, maxPlayerListLength> batterList{};
    std::array<int16_t, maxPlayerListLength> pitcherList{};
    std::array<int16_t, maxPlayerListLength> playerList{};
    // Entry (k, c) at [k - 1][c - 1]: the list position of the last player of initial k in
    // the list of column c.
    std::array<std::array<int16_t, 3>, 26> initialTable{};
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

// Fills the lists from the data set of the session: SORTIDX.DAT records 1 to the largest
// of the setup's three counts (counts outside 0..32767 are cut into it), the three records
// of HEADPTRS.DAT and the letter items. Stops at the first file that is missing.
PlayerListsStatus loadPlayerLists(const SessionSettings& session, PlayerLists& lists);

}  // namespace gs
