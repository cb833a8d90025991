// What the wide end-to-end tests read off the emulated screen: a level's key help before
// its keys, rows holding a text, the selection bar, the figures of a form's row and the
// items of a letter's player window.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "data/session.h"
#include "tests/gsform2/forminstallation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {

// Waits for a level's key help and for the program to wait for a key, then presses keys.
inline void at(PtySession& s, const char* help, const std::vector<PtyKey>& keys,
               Millis timeout = defaultWait) {
    ASSERT_TRUE(s.waitForText(help, timeout) && s.waitForQuiet()) << help << "\n"
                                                                  << describeScreen(s);
    ASSERT_TRUE(pressWhenShown(s, help, keys));
}

inline bool onRow(const PtySession& s, int row, const std::string& text) {
    return s.rowText(row).find(text) != std::string::npos;
}

// The first row of the screen holding the text, or 0.
inline int rowOf(const PtySession& s, const std::string& text) {
    for (int r = 1; r <= 25; ++r) {
        if (onRow(s, r, text)) return r;
    }
    return 0;
}

// True when the cell is in the selection bar's colours of the scheme that SETUP.REC names.
inline bool lit(const std::string& setupPath, const PtySession& s, int row, int column) {
    SetupRecord setup;
    readSetup(setup, setupPath);
    const SchemeColours scheme = schemeColours(setup.colourScheme);
    return s.colours(row, column) == CellColours{scheme.barTextColour, scheme.barBackColour, false};
}

// The k-th figure of a form's row after its label (the text before the second bar); ""
// when the row has none.
inline std::string figureOf(const PtySession& s, int row, int k) {
    const std::string text = s.rowText(row);
    const std::string bar = "\u2502";
    const std::size_t label = text.find(bar, bar.size());
    if (label == std::string::npos) return "";
    std::istringstream figures(text.substr(label + bar.size()));
    std::string figure;
    for (int i = 0; i < k && figures >> figure; ++i) {
    }
    return figure;
}
// The home runs of a year-by-year row: G, PA, AB, H, 1B, 2B, 3B, HR.
constexpr int homeRunFigure = 8;

// The player items of a list's letter block (list 1 the batters, 2 the pitchers), in list
// order, as the player window shows them.
inline std::vector<std::string> letterItems(const std::string& dataSet, int list, int letter) {
    InitialIndexRecord initials;
    readInitialIndex(dataSet, list, initials);
    std::vector<std::string> items;
    for (int i = initials.at(letter - 1) + 1; i <= initials.at(letter); ++i) {
        SortIndexRecord row;
        readSortIndex(dataSet, i, row);
        PlayerHeader h;
        readHeader(dataSet, list == 1 ? row.batterByName : row.pitcherByName, h);
        items.push_back(" " + h.lastName.trimmed() + ", " + h.firstName.trimmed() + " ");
    }
    return items;
}

// The player window of batters, in the browser and the editor (the browser's other levels
// are those of the forms' tests).
inline const char* const batterLevel = "[ESC] Select Initial, [ENTER] Select Batter";
inline const char* const formLevel = "[ESC] Return to Selections";

// From the browser's initial window to a batter's year-by-year form: his name typed, the
// Normal display and the Almanac.
inline void toBattersForm(PtySession& s, const std::string& typed) {
    at(s, initialLevel, {});
    s.type(typed);
    at(s, batterLevel, {PtyKey::enter});
    at(s, displayLevel, {PtyKey::enter});
    at(s, formatLevel, {PtyKey::enter});
    at(s, formLevel, {});
}

}  // namespace gs::test
