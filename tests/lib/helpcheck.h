// Checks of what a screen's F1 help says: that a term stands in it with its glossary
// meaning, as the help window lays it out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lib/dialogue/glossary.h"
#include "lib/dialogue/keyhelp.h"

namespace gs::testing {

// The text of the help entry of a term: the rest of its line and the lines wrapped under
// it, joined by single blanks; empty when no line begins with the term.
inline std::string helpEntry(const std::vector<std::string>& lines, const std::string& term) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        const std::string head = "  " + term;
        if (line.compare(0, head.size(), head) != 0) continue;
        if (line.size() > head.size() && line.compare(head.size(), 2, "  ") != 0) continue;
        const std::size_t column = line.find_first_not_of(' ', head.size());
        std::string entry = column == std::string::npos ? "" : line.substr(column);
        for (std::size_t next = k + 1; next < lines.size(); ++next) {
            const std::string& more = lines[next];
            const std::size_t start = more.find_first_not_of(' ');
            if (start == std::string::npos || start <= 2) break;
            entry += (entry.empty() ? "" : " ") + more.substr(start);
        }
        return entry;
    }
    return "";
}

// Whether the help explains the term: the glossary knows it and the help shows it with
// that meaning.
inline ::testing::AssertionResult explains(const ScreenHelp& help, std::string_view shown,
                                           GlossaryKind kind = GlossaryKind::statistic) {
    const std::string term = glossaryKey(shown);
    const std::string meaning = glossaryMeaning(term, kind);
    if (meaning.empty()) {
        return ::testing::AssertionFailure() << "the glossary has no entry for \"" << term << "\"";
    }
    const std::string entry = helpEntry(helpLines(help), term);
    if (entry != glossaryScreenText(meaning)) {
        return ::testing::AssertionFailure() << "the help of \"" << help.title << "\" shows \""
                                             << term << "\" as \"" << entry << "\"";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace gs::testing
