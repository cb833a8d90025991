// The two-step choice of a player: the initial window, the letter's block of the list, the
// name items read from HEADER.DAT and the player window, both windows typing ahead.
#include "lib/choice/playerchoice.h"

#include <map>
#include <string>

#include "data/codes.h"
#include "data/playerlists.h"
#include "data/recordfile.h"
#include "lib/dialogue/fieldinput.h"
#include "lib/program/startup.h"
#include "lib/screen/text.h"
#include "lib/screen/windows.h"

namespace gs {

namespace {

// Leads from an initial letter to the header record number of one player. The usual path is
// chooseInitial, then buildNameList for the letter it returns, then choosePlayer over those names;
// a TypedName carries letters typed in the first window into the second. Letter blocks come from
// letterBlock, and positions count from 1 within a block. The two typing classes are handed to
// openWindow and search normalised copies of the names. A successful choice leaves its window open
// for the caller to close.
constexpr int letterCount = 26;
constexpr int initialItemWidth = 3;
constexpr int playerItemWidth = 22;

// The search keys of a list's items.
std::vector<std::string> searchKeys(const std::vector<std::string>& items) {
    // The keys keep the order of the items, so a match at key k is item k. Case, spaces and
    // apostrophes drop out: " O'Hara, Al " becomes "OHARA,AL".
    std::vector<std::string> keys;
    keys.reserve(items.size());
    for (const std::string& item : items)
        keys.push_back(searchKey(item));
    return keys;
}

// The player window's typing: the letters find a name; the footer tells namesakes apart.
class NameTyping : public SelectionTyping {
  public:
    // The keys are built once here, while names and typing are held by reference: both must
    // outlive the window, and the items must not change meanwhile.
    NameTyping(const NameList& names, TypeAhead& typing)
        : names_(names), keys_(searchKeys(names.items)), typing_(typing) {}

    Outcome typed(int code, int s) override {
        const auto search = [this](std::string_view key, int current) {
            return firstMatch(keys_, key, current);
        };
        // The search starts at the current item and wraps round, so the highlight stays put while
        // its name still matches. The false means that typing here moves the highlight but does
        // not choose.
        return {typeKeyNow(typing_, code, s, names_.items, search).item, false};
    }
    void interrupted() override { typing_.end(); }
    std::string footer(int s) const override {
        const auto k = static_cast<std::size_t>(s - 1);
        return s >= 1 && k < names_.namesake.size() ? names_.namesake[k] : std::string();
    }

  private:
    const NameList& names_;
    std::vector<std::string> keys_;
    TypeAhead& typing_;
};

// The initial window's typing: one letter jumps to its initial; more letters choose the
// initial when one of its players' names begins with them.
class InitialTyping : public SelectionTyping {
  public:
    InitialTyping(const PlayerLists& lists, PlayerListColumn column, const RecordFile& headerFile,
                  const std::vector<std::string>& letters, TypedName& typed)
        : lists_(lists),
          column_(column),
          headerFile_(headerFile),
          letters_(letters),
          typed_(typed) {}

    Outcome typed(int code, int s) override {
        const auto search = [this](std::string_view key, int letter) {
            // Runs for a prefix of several letters; a single first letter jumps without a search.
            // With S highlighted as 19, typing M looks for "SM" among the names of letter 19, from
            // the first on. A hit stores the name's position but returns 19, because this window's
            // items are letters.
            typed_.position = firstMatch(keysOf(letter), key, 1);
            return typed_.position == 0 ? 0 : letter;
        };
        const int item = typeKeyNow(typed_.typing, code, s, letters_, search).item;
        // The position is read after typeKeyNow, whose search may have just set it. Above 0 it
        // chooses the initial, which opens the way to the player window.
        return {item, typed_.position > 0};
    }
    void interrupted() override { typed_.typing.end(); }
    std::string footer(int) const override { return {}; }

  private:
    // The search keys of a letter's names, read once for each letter tried.
    const std::vector<std::string>& keysOf(int letter) {
        // Holds the keys of one letter at a time, since a miss reads a header for every player of
        // that letter. The starting value 0 matches no letter, so the first call reads.
        if (letter != keysLetter_) {
            keys_ = searchKeys(buildNameList(lists_, column_, letter, headerFile_).items);
            keysLetter_ = letter;
        }
        return keys_;
    }

    const PlayerLists& lists_;
    PlayerListColumn column_;
    const RecordFile& headerFile_;
    const std::vector<std::string>& letters_;
    TypedName& typed_;
    int keysLetter_ = 0;
    std::vector<std::string> keys_;
};

}  // namespace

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

LetterBlock letterBlock(const PlayerLists& lists, PlayerListColumn column, int letter) {
    if (letter < 1 || letter > letterCount) return {};
    const int c = static_cast<int>(column);
    // The table gives the last position of each letter, so a block starts one past the end of the
    // letter before; A has none before it and starts at 1. If A ends at 40 and B at 95, B is
    // 41..95. If C also ends at 95, it is 96..95, which is empty.
    return {letter == 1 ? 1 : lists.initial(letter - 1, c) + 1, lists.initial(letter, c)};
}

PlayerWindowPlace playerWindowPlace(const PlayerChoiceLayout& layout, int n) {
    // A short list is centred in the space of a full one. With a limit of 13 and base row 5, four
    // players give (13 - 4) / 2 + 5 = 9 as the top row; 13 or more start at row 5 and scroll
    // within 13 rows.
    if (n < layout.heightLimit) return {(layout.heightLimit - n) / 2 + layout.baseRow, n};
    return {layout.baseRow, layout.heightLimit};
}

std::string nameItem(const PlayerHeader& header) {
    return " " + header.lastName.trimmed() + ", " + header.firstName.trimmed() + " ";
}

int playerPreselection(int letter, int previousLetter, int rememberedPosition, bool reset) {
    // A remembered position counts within one letter's block, so it means nothing under another
    // letter.
    return (reset || letter != previousLetter) ? 1 : rememberedPosition;
}

int chooseInitial(const PlayerLists& lists, PlayerListColumn column,
                  const PlayerChoiceLayout& layout, WindowRecord& window,
                  const PlayerChoiceColours& colours, int& rememberedLetter,
                  const RecordFile& headerFile, TypedName& typed) {
    std::vector<std::string> letters;
    letters.reserve(letterCount);
    for (const auto& item : lists.letterItems)
        letters.push_back(item.full());
    for (;;) {
        paintText(colours.frameColour, colours.backColour, layout.initialTop - 1,
                  layout.initialLeft, "Initial", 0);
        placeSelection(window, {layout.initialTop, layout.initialLeft, 1, initialItemWidth},
                       letterCount, rememberedLetter);
        // Cleared on every round, so that a prefix or name left from an earlier choice cannot
        // reach the player window.
        typed = {};
        InitialTyping typing(lists, column, headerFile, letters, typed);
        openWindow(window, letters, "", "", typing);
        const int letter = window.choice;
        if (letter < 1) {
            closeWindow();
            return 0;
        }
        // rememberedLetter is not updated on success; the caller can still compare the new letter
        // with the previous one for playerPreselection.
        if (!letterBlock(lists, column, letter).empty()) return letter;
        // No players under this letter: the window comes back on the same letter.
        closeWindow();
        rememberedLetter = letter;
    }
}

NameList buildNameList(const PlayerLists& lists, PlayerListColumn column, int letter,
                       const RecordFile& headerFile) {
    NameList names;
    const LetterBlock block = letterBlock(lists, column, letter);
    names.items.reserve(block.size());
    names.headers.reserve(block.size());
    for (int position = block.first; position <= block.last; ++position) {
        const int h = lists.entry(static_cast<int>(column), position);
        // A new header for each position keeps a failed read from showing the names of the player
        // before.
        PlayerHeader header;
        headerFile.read(h, header);  // a record that cannot be read shows as blank names
        names.items.push_back(nameItem(header));
        names.headers.push_back(h);
        names.namesake.push_back(careerCaption(header));
    }
    // The keys are views into names.items, which is complete by now and must not change while the
    // map is in use. Captions are cleared in a second pass because a repeat is known only once all
    // items are counted.
    std::map<std::string_view, int> uses;
    for (const std::string& item : names.items)
        ++uses[item];
    for (std::size_t k = 0; k < names.items.size(); ++k) {
        if (uses[names.items[k]] < 2) names.namesake[k].clear();
    }
    return names;
}

std::string careerCaption(const PlayerHeader& header) {
    std::string caption;
    const auto addPart = [&caption](std::string_view part) {
        if (!part.empty()) caption += std::string(part) + " ";
    };
    const int first = header.firstYear;
    const int last = header.lastYear;
    // Years 1964 and 1978 give "1964-1978". Equal years, a missing one, or a last year before the
    // first give a single year: the first if it is known, else the last.
    if (first > 0 && last > first) {
        addPart(std::to_string(first) + "-" + std::to_string(last));
    } else if (first > 0 || last > 0) {
        addPart(std::to_string(first > 0 ? first : last));
    }
    // The range check keeps an unknown position code from being looked up.
    if (header.primaryPosition >= 1 && header.primaryPosition < positionCodeCount) {
        addPart(positionShort(header.primaryPosition));
    }
    return caption.empty() ? caption : " " + caption;
}

PlayerChoice choosePlayer(const NameList& names, const PlayerChoiceLayout& layout,
                          std::string_view title, WindowRecord& window, int preselected) {
    TypedName nothingTyped;
    return choosePlayer(names, layout, title, window, preselected, nothingTyped);
}

PlayerChoice choosePlayer(const NameList& names, const PlayerChoiceLayout& layout,
                          std::string_view title, WindowRecord& window, int preselected,
                          TypedName& typed) {
    const int n = static_cast<int>(names.items.size());
    // Returns before typed is touched or a window is opened, so there is nothing to close.
    if (n == 0) return {};
    if (typed.position >= 1 && typed.position <= n) {
        preselected = typed.position;
        // The places stored for backspace are still letter numbers from the initial window.
        // carryTo replaces them with this name's position, so erasing a letter stays on a valid
        // item.
        typed.typing.carryTo(preselected);
    } else {
        // A letter typed before the initial was chosen with ENTER would otherwise become the start
        // of the name typed here.
        typed.typing.end();
    }
    typed.position = 0;
    const PlayerWindowPlace place = playerWindowPlace(layout, n);
    placeSelection(window, {place.top, layout.playerLeft, place.rows, playerItemWidth}, 0,
                   preselected);
    NameTyping typing(names, typed.typing);
    openWindow(window, names.items, title, "", typing);
    const int chosen = window.choice;
    // Besides ESC this catches a choice beyond the list, which would read past the end of headers.
    if (chosen < 1 || chosen > n) {
        closeWindow();
        return {};
    }
    return {chosen, names.headers[chosen - 1]};
}

}  // namespace gs
