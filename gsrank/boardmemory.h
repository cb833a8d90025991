// What the Leader Board remembers beyond the run of one board: the choices of its windows,
// kept across runs of the program in BOARD.REC beside SETUP.REC, and the board on screen,
// kept in the hand-over block while the form of one of its leaders is open.
//
// BOARD.REC, 36 bytes, integers little-endian:
//   0  4  the signature "GSLB"
//   4  2  the layout's version, 1
//   6  2  the number of values that follow, 12
//   8 24  twelve 16-bit values: the items chosen in the Statistical Category, Top, League,
//         Hand and Position windows; the start year and the end year as seasons (1985,
//         1991); the items chosen in the Order, Statistic, Period, Minimum and Min Yrs
//         windows
//  32  4  a check: FNV-1a (32 bits) of bytes 0 to 31
// A file of another size, signature, version or count, whose check fails, or with an item
// outside its window (the statistic outside its category's list, the end year before the
// start year) is not used: the windows then start from their defaults. The years are
// brought within the seasons of the data set at hand.
//
// The kept board: its own signature "GSKB" and version, the same twelve values, then the
// first row shown, the highlighted row, the candidate and player-season counts and the
// ranked rows, each checked against what a search can give; anything else is refused.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gsrank/ranking.h"
#include "gsrank/request.h"
#include "gsrank/selection.h"

namespace gs::rank {

inline constexpr std::string_view choicesFileName = "BOARD.REC";
inline constexpr std::size_t choicesFileSize = 36;

// The request the windows make of the choices (the same values the steps set as the user
// walks them).
LeaderBoardRequest requestOf(const SelectionChoices& choices, SeasonRange seasons);

// The bytes of BOARD.REC for the choices.
std::array<uint8_t, choicesFileSize> encodeChoices(const SelectionChoices& choices,
                                                   SeasonRange seasons);
// The choices of BOARD.REC's bytes, their years within the seasons and the Minimum window
// opening on the item chosen; false, and the defaults, for bytes that are not such a file.
bool decodeChoices(std::span<const uint8_t> bytes, SeasonRange seasons, SelectionChoices& out);

// The choices kept in the file at path, or the defaults when it is missing, unreadable or
// not a choices file.
SelectionChoices loadChoices(const std::string& path, SeasonRange seasons);
// Replaces the file at path with the choices, written whole to a new file in its folder and
// renamed over it, so that a reader sees the old file or the new one, never a part; false
// when it cannot be written (nothing else is changed then).
bool saveChoices(const std::string& path, const SelectionChoices& choices, SeasonRange seasons);

// The board on screen while one of its leaders' form is open.
struct KeptBoard {
    SelectionChoices choices;
    LeaderBoard board;    // the ranked rows and the counts of the summary line
    int firstShown = 1;   // the row on the board's first line
    int highlighted = 1;  // the row under the highlight
};

// The kept board as bytes, and back; false (and an empty board) for anything that is not
// a board this program kept: a row count outside 1..topCount, a row no search gives, the
// highlight off the rows shown.
std::vector<uint8_t> encodeKeptBoard(const KeptBoard& kept, SeasonRange seasons);
bool decodeKeptBoard(std::span<const uint8_t> bytes, SeasonRange seasons, KeptBoard& out);

}  // namespace gs::rank
