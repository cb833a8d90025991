// The two-step choice of a player: the initial window, the letter's block of the list, the
// name items read from HEADER.DAT and the player window.
#include "lib/playerchoice.h"

#include <string>

#include "data/playerlists.h"
#include "data/recordfile.h"
#include "lib/startup.h"
#include "lib/txtpaint.h"
#include "lib/windows.h"

namespace gs {

namespace {

// Letters are numbered from 1 to this count, and 0 means that none was chosen.
constexpr int letterCount = 26;
constexpr int initialItemWidth = 3;
constexpr int playerItemWidth = 22;

}  // namespace

// Calls the overload that takes the session and reports a status; for a missing index the notice
// gets that file's own message and path, with gsmenu as the next program.
void loadPlayerLists(PlayerLists& lists) {
    switch (loadPlayerLists(session(), lists)) {
        case PlayerListsStatus::loaded:
            return;
        case PlayerListsStatus::sortIndexMissing:
            missingFileNotice(sortIndexMissingMessage, "gsmenu", session().sortIndexPath);
            break;
        case PlayerListsStatus::initialIndexMissing:
            missingFileNotice(initialIndexMissingMessage, "gsmenu", session().initialIndexPath);
            break;
    }
}

// The index holds the last list position of each letter, so a block starts one after the end of
// the letter before. With ends 12 and 30 for letters 1 and 2, letter 2 has positions 13 to 30; a
// letter without players repeats the previous end, giving 31 to 30.
LetterBlock letterBlock(const PlayerLists& lists, PlayerListColumn column, int letter) {
    if (letter < 1 || letter > letterCount) return {};
    const int c = static_cast<int>(column);
    return {letter == 1 ? 1 : lists.initial(letter - 1, c) + 1, lists.initial(letter, c)};
}

// A short list is centred in the space: 6 names with a limit of 15 and base row 5 start at row (15
// - 6) / 2 + 5 = 9. From 15 names on, the window fills the space.
PlayerWindowPlace playerWindowPlace(const PlayerChoiceLayout& layout, int n) {
    if (n < layout.heightLimit) return {(layout.heightLimit - n) / 2 + layout.baseRow, n};
    return {layout.baseRow, layout.heightLimit};
}

std::string nameItem(const PlayerHeader& header) {
    return " " + header.lastName.trimmed() + ", " + header.firstName.trimmed() + " ";
}

// A remembered position counts only within its own letter's list, so a change of letter starts
// again at 1.
int playerPreselection(int letter, int previousLetter, int rememberedPosition, bool reset) {
    return (reset || letter != previousLetter) ? 1 : rememberedPosition;
}

// On a letter with players the window stays open and the caller has to close it; on 0 it is
// already closed. rememberedLetter changes only for a letter without players, so storing a
// successful choice is up to the caller.
int chooseInitial(const PlayerLists& lists, PlayerListColumn column,
                  const PlayerChoiceLayout& layout, WindowRecord& window,
                  const PlayerChoiceColours& colours, int& rememberedLetter) {
    std::vector<std::string> letters;
    letters.reserve(letterCount);
    for (const auto& item : lists.letterItems)
        letters.push_back(item.full());
    for (;;) {
        TXTPAINT(colours.frameColour, colours.backColour, layout.initialTop - 1, layout.initialLeft,
                 "Initial", 0);
        placeSelection(window, {layout.initialTop, layout.initialLeft, 1, initialItemWidth},
                       letterCount, rememberedLetter);
        WINOPEN(window, letters, "", "");
        const int letter = window.choice;
        if (letter < 1) {
            WINCLOSE();
            return 0;
        }
        if (!letterBlock(lists, column, letter).empty()) return letter;
        // No players under this letter: the window comes back on the same letter.
        WINCLOSE();
        rememberedLetter = letter;
    }
}

// items and headers are filled in step: the same index gives a player's name and his record
// number, which choosePlayer relies on.
NameList buildNameList(const PlayerLists& lists, PlayerListColumn column, int letter,
                       const RecordFile& headerFile) {
    NameList names;
    const LetterBlock block = letterBlock(lists, column, letter);
    names.items.reserve(block.size());
    names.headers.reserve(block.size());
    for (int position = block.first; position <= block.last; ++position) {
        const int h = lists.entry(static_cast<int>(column), position);
        // Declared anew for each name, so a failed read cannot show the player before.
        PlayerHeader header;
        headerFile.read(h, header);  // a record that cannot be read shows as blank names
        names.items.push_back(nameItem(header));
        names.headers.push_back(h);
    }
    return names;
}

// As in chooseInitial, the window is left open after a valid choice and closed otherwise; an empty
// list opens none.
PlayerChoice choosePlayer(const NameList& names, const PlayerChoiceLayout& layout,
                          std::string_view title, WindowRecord& window, int preselected) {
    const int n = static_cast<int>(names.items.size());
    if (n == 0) return {};
    const PlayerWindowPlace place = playerWindowPlace(layout, n);
    placeSelection(window, {place.top, layout.playerLeft, place.rows, playerItemWidth}, 0,
                   preselected);
    WINOPEN(window, names.items, title, "");
    const int chosen = window.choice;
    if (chosen < 1 || chosen > n) {
        WINCLOSE();
        return {};
    }
    // The choice counts from 1 and the vector from 0: choice 3 takes headers[2].
    return {chosen, names.headers[chosen - 1]};
}

}  // namespace gs
