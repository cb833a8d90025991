// Choosing a player in two steps: the initial letter of his last name from a one-line list
// of 26 letters, then the player among those of that letter, each shown as "Last, First".
//
// The lists come from PlayerLists (data/playerlists.h), loaded once at start. The browser,
// the editor and the comparison program call these with their own window places
// (PlayerChoiceLayout); the remembered letter and position belong to the caller. Both
// windows are selection lists of the window manager with a single-line frame; the initial
// window stays open while the player window is shown.
//
// Both windows type ahead (lib/choice/typeahead.h): in the player window the letters typed find
// the name; in the initial window a second letter opens that initial's player window at
// the first name matching the letters, where the typing goes on. Where a player window
// holds the same name more than once, its bottom frame shows the highlighted namesake's
// career years and primary position.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/choice/typeahead.h"

namespace gs {

struct PlayerLists;
struct PlayerHeader;
struct WindowRecord;
class RecordFile;

inline constexpr const char* sortIndexMissingMessage = "Player Index  File Missing";
inline constexpr const char* initialIndexMissingMessage = "Player A-Z Index File Missing";

// Loads the lists of the session's data set (data/playerlists.h). A missing SORTIDX.DAT or
// HEADPTRS.DAT shows its missing-file notice and starts the main menu; it returns only
// when the lists are loaded.
void loadPlayerLists(PlayerLists& lists);

// Where a caller puts the two windows.
struct PlayerChoiceLayout {
    int initialTop;   // top frame row of the initial window
    int initialLeft;  // left column of the initial window
    int heightLimit;  // most item rows the player window shows
    int baseRow;      // top frame row of a player window of heightLimit rows
    int playerLeft;   // left column of the player window
};

// What the F1 help of the initial window and of the player window says of them.
inline constexpr std::string_view initialWindowAbout =
    "The initial of the player's last name. Letters typed quickly find a name at once: the "
    "initial's list of players opens at the first name that begins with them.";
inline constexpr std::string_view playerWindowAbout =
    "The players of the initial, by last name. Where two share a name, the window's bottom "
    "line shows the career years and primary position of the one highlighted.";

// The places used by each caller.
inline constexpr PlayerChoiceLayout browserChoiceLayout{11, 4, 13, 5, 14};
inline constexpr PlayerChoiceLayout editorBiographyChoiceLayout{11, 15, 13, 5, 28};
inline constexpr PlayerChoiceLayout editorStatisticsChoiceLayout{11, 23, 9, 7, 34};

// Which list a choice runs over: the column of the initial table.
enum class PlayerListColumn { batters = 1, pitchers = 2, allPlayers = 3 };

// The list positions first..last of one letter; empty when last < first.
struct LetterBlock {
    int first = 1;
    int last = 0;
    int size() const { return last >= first ? last - first + 1 : 0; }
    bool empty() const { return last < first; }
};

// The block of letter 1..26 in the given list; a letter outside 1..26 gives an empty block.
LetterBlock letterBlock(const PlayerLists& lists, PlayerListColumn column, int letter);

// Visible rows and top frame row of a player window for a block of n players.
struct PlayerWindowPlace {
    int top;
    int rows;
};
PlayerWindowPlace playerWindowPlace(const PlayerChoiceLayout& layout, int n);

// One item of the player window: a space, the trimmed last name, ", ", the trimmed first
// name and a space.
std::string nameItem(const PlayerHeader& header);

// The item highlighted first in the player window: 1 when the letter differs from the
// letter of the previous choice or the caller asks for a reset, else the position chosen
// before.
int playerPreselection(int letter, int previousLetter, int rememberedPosition, bool reset);

// The colours and window record a choice draws with.
struct PlayerChoiceColours {
    int frameColour;  // the word "Initial"
    int backColour;
};

// Letters typed in the initial window that go on in the player window they open: the
// prefix with the time of its last key, and the first name it matched.
struct TypedName {
    TypeAhead typing;
    int position = 0;  // in the letter's block; 0 when the initial was chosen otherwise
};

// Shows the initial window with rememberedLetter highlighted and returns the letter 1..26
// the user chose, or 0 after ESC (the window is then closed). A letter without players in
// the list is stored in rememberedLetter and shown again. On a letter with players the
// window stays open and the caller closes it later with closeWindow. Two or more letters
// typed choose the letter of the first one when a name of its players (read from the open
// HEADER.DAT) begins with them, and leave the prefix and that name in `typed` for the
// player window; when none does, the refusal tune sounds and the window stays.
int chooseInitial(const PlayerLists& lists, PlayerListColumn column,
                  const PlayerChoiceLayout& layout, WindowRecord& window,
                  const PlayerChoiceColours& colours, int& rememberedLetter,
                  const RecordFile& headerFile, TypedName& typed);

// The names and header record numbers of one letter's players, read from the open
// HEADER.DAT.
struct NameList {
    std::vector<std::string> items;     // items[0] is item 1
    std::vector<int> headers;           // header record number of each item
    std::vector<std::string> namesake;  // an item's career caption when its name is there
                                        // more than once, else ""
};

// What tells namesakes apart: " 1964-1978 2B " (career years, primary position), " 1990 C "
// for one season; unknown years or position are left out, "" when nothing is known.
std::string careerCaption(const PlayerHeader& header);
NameList buildNameList(const PlayerLists& lists, PlayerListColumn column, int letter,
                       const RecordFile& headerFile);

// The outcome of a player choice: the position in the letter's block (1..n) and the
// player's header record number, or position 0 after ESC.
struct PlayerChoice {
    int position = 0;
    int header = 0;
    bool chosen() const { return position > 0; }
};

// Shows the player window over names with item `preselected` highlighted. After ENTER the
// window stays open (the caller closes it with closeWindow); after ESC it is closed and the
// caller closes the initial window. An empty name list returns at once with no choice.
// Letters typed in the initial window that opened it (`typed`) highlight their name first
// instead, and the typing goes on; they are used once.
PlayerChoice choosePlayer(const NameList& names, const PlayerChoiceLayout& layout,
                          std::string_view title, WindowRecord& window, int preselected,
                          TypedName& typed);
// The same, with nothing typed before.
PlayerChoice choosePlayer(const NameList& names, const PlayerChoiceLayout& layout,
                          std::string_view title, WindowRecord& window, int preselected);

}  // namespace gs
