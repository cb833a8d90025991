// The parts of the player forms' help that the three forms share.
#include "forms/formhelp.h"

namespace gs::sheet {

// Builds the F1 help of the player forms and cuts headings and labels into glossary terms.
// formHelp sets title, about texts and cursor help, then appends the keys that formKeys words for
// the display and the way back; showFormHelp draws the finished help in the block's colours.
std::vector<HelpKey> formKeys(bool compressed, std::string_view printed, FormReturn returnTo) {
    const std::string print(printed);
    return {
        {"F1", "this help"},
        {"F5", compressed ? "print " + print + " at once (no confirmation; ESC stops it)"
                          : "print " + print + ", after the print confirmation"},
        {"ESC", returnTo == FormReturn::leaderBoard ? "return to the Leader Board"
                                                    : "return to the selections of The Almanac"},
    };
}

ScreenHelp formHelp(std::string_view title, std::string_view about,
                    std::span<const std::string> cursorLines, bool compressed,
                    const std::vector<HelpKey>& compressedKeys, std::string_view printed,
                    FormReturn returnTo) {
    ScreenHelp h;
    h.title = std::string(title);
    h.about = {std::string(about), std::string(incompleteNote)};
    // Either keys or cursorHelp is filled here, not both: a compressed display that brings no keys
    // of its own falls back on the cursor lines.
    if (compressed && !compressedKeys.empty()) {
        h.keys = compressedKeys;
    } else {
        h.cursorHelp.assign(cursorLines.begin(), cursorLines.end());
    }
    // The temporary vector lives until the loop ends, so its keys can be moved out; appended last,
    // they follow any cursor keys.
    for (HelpKey& k : formKeys(compressed, printed, returnTo))
        h.keys.push_back(std::move(k));
    return h;
}

std::vector<std::string> headingTerms(std::string_view heading) {
    std::vector<std::string> terms;
    std::size_t at = 0;
    while (at < heading.size()) {
        // For "  AVG    OBA" the first pass takes positions 2 to 5, the second 9 to 12, the end of
        // the text; trailing blanks leave nothing to find and end the loop.
        const std::size_t start = heading.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        std::size_t end = heading.find(' ', start);
        if (end == std::string_view::npos) end = heading.size();
        terms.emplace_back(heading.substr(start, end - start));
        at = end;
    }
    return terms;
}

std::string labelTerm(std::string_view label) {
    // Without a colon find gives npos, and substr then takes the whole label.
    return glossaryKey(label.substr(0, label.find(':')));
}

HelpGlossary seasonLineTerms(bool pitching) {
    HelpGlossary terms{"Season and career lines", {"Tm", "Lg", "2 Tms", "None", "Career Totals"}};
    if (pitching) {
        terms.abbreviations.insert(terms.abbreviations.end(),
                                   {"Years", "Career in Seasonal Notation"});
    } else {
        terms.abbreviations.insert(terms.abbreviations.end(),
                                   {"Years", "Career in Seasonal Notation", "Yrs Bat", "Yrs @ PP"});
    }
    return terms;
}

void showFormHelp(const FormHandOver& b, const ScreenHelp& help, int extraRows) {
    const KeyHelpColours colours{b.titleColour, b.whiteColour, b.backColour, b.categoryColour,
                                 extraRows};
    popUpKeyHelp(help, colours);
}

}  // namespace gs::sheet
