// The browser's choice rules over the hand-over block.
#include "gsdisp/choices.h"

#include <algorithm>

#include "lib/choice/playerchoice.h"

namespace gs {

namespace {

// Turns the item picked in each menu into fields of the hand-over block and works out what the
// next window highlights. Two flags link the steps: categoryChanged goes from chooseCategory to
// openPlayerWindow, and samePlayer from choosePlayerItem to openYearWindow. Every function works
// on the block passed in or on its arguments alone, so a choice outlasts the window that made it.
constexpr int yearWindowLimit = 13;  // most rows of the year window
constexpr int yearWindowBase = 5;    // its top row when full

}  // namespace

void resetChoices(FormHandOver& b) {
    b.rememberedCategory = 1;
    b.rememberedLetter = 1;
    b.rememberedPlayer = 1;
    b.rememberedFormat = 1;
    b.rememberedDisplay = 1;
    b.rememberedYear = 1;
    b.previousHeader = 1;
    b.lastComputedHeader = 0;
    b.category = 0;
    b.compressedMode = 0;
    b.extraRows = 0;
    b.categoryChanged = 0;
    b.samePlayer = 1;
}

void chooseCategory(FormHandOver& b, int item) {
    // Set here but not cleared when the same item is picked again; the mark waits for
    // openPlayerWindow to use it up.
    if (item != b.rememberedCategory) b.categoryChanged = 1;
    b.rememberedCategory = static_cast<int16_t>(item);
    b.category = static_cast<int16_t>(item - 1);
}

int openPlayerWindow(FormHandOver& b, int letter) {
    // Must run before rememberedLetter is overwritten below, or every letter would look like the
    // remembered one.
    int preselected = playerPreselection(letter, b.rememberedLetter, b.rememberedPlayer, false);
    if (b.categoryChanged != 0) {
        preselected = 1;
        b.lastComputedHeader = 0;
        b.categoryChanged = 0;
    }
    b.rememberedLetter = static_cast<int16_t>(letter);
    return preselected;
}

void choosePlayerItem(FormHandOver& b, int position, int headerNumber, const PlayerHeader& header) {
    b.chosenHeader = headerNumber;
    // Compare before previousHeader is replaced, otherwise each player would count as the same.
    b.samePlayer = b.chosenHeader == b.previousHeader ? 1 : 0;
    b.header = header;
    b.previousHeader = b.chosenHeader;
    b.rememberedPlayer = position;
    b.seasonCount = static_cast<int16_t>(shownSeasonCount(header));
}

void chooseDisplay(FormHandOver& b, int item) {
    const bool compressed = item == 2;
    b.compressedMode = compressed ? 1 : 0;
    b.extraRows = compressed ? compressedExtraRows : 0;
    b.rememberedDisplay = static_cast<int16_t>(item);
}

bool chooseFormat(FormHandOver& b, int item) {
    b.formNumber = static_cast<int16_t>(item);
    b.rememberedFormat = static_cast<int16_t>(item);
    if (item != 1) return true;
    b.startRow = 1;
    b.selectedYear = b.header.firstYear;
    return false;
}

std::vector<std::string> yearItems(const PlayerHeader& header) {
    std::vector<std::string> items;
    const int n = shownSeasonCount(header);
    items.reserve(n + 2);
    for (int r = 0; r < n; ++r)
        items.push_back(" " + std::to_string(header.firstYear + r) + " ");
    items.push_back(" Career ");
    items.push_back(" Seasonal ");
    return items;
}

YearWindowPlace yearWindowPlace(int seasons) {
    const int items = seasons + 2;
    // Centres a short list: 3 seasons give 5 rows from row (11 - 3) / 2 + 5 = 9. From 11 seasons
    // on, the window is full.
    if (items < yearWindowLimit) return {(11 - seasons) / 2 + yearWindowBase, items};
    return {yearWindowBase, yearWindowLimit};
}

int openYearWindow(FormHandOver& b) {
    const int preselected = b.samePlayer != 0 ? b.rememberedYear : 1;
    b.samePlayer = 1;
    return preselected;
}

void chooseYear(FormHandOver& b, int item) {
    const int n = b.seasonCount;
    if (item <= n) {
        b.selectedYear = static_cast<int16_t>(b.header.firstYear + item - 1);
    } else {
        // Career and Seasonal are coded as years past the last: with 1920-1922 and three items,
        // item 4 gives 1923 and item 5 gives 1924.
        b.selectedYear = static_cast<int16_t>(b.header.lastYear + (item == n + 1 ? 1 : 2));
    }
    b.startRow = static_cast<int16_t>(item);
    b.rememberedYear = static_cast<int16_t>(item);
}

}  // namespace gs
