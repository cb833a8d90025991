// The glossary: what every abbreviation on the screens means, in sections. The help window
// (keyhelp.h) takes the meaning of each abbreviation a screen shows from here, and the
// README's list of abbreviations is made from it (glossaryMarkdown, written by gsglossary),
// so the two never tell different stories.
//
// The texts are UTF-8 as the README shows them (−, ×); glossaryScreenText turns them into
// the code page of the screen. A new abbreviation is one line in its section's table in
// glossary.cpp; the README is then made again with `gsglossary --readme README.md`.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace gs {

// Statistics and the other words of the forms and boards, or the position codes (whose
// 1B is first base, not a single).
enum class GlossaryKind { statistic, position };

struct GlossaryEntry {
    std::string_view abbreviation;  // as a screen shows it, single blanks: "RC/G", "2 Tms"
    std::string_view meaning;       // its first phrase names it; a formula may follow a colon
};

struct GlossarySection {
    std::string_view title;  // the README's heading of the section
    GlossaryKind kind;
    std::span<const GlossaryEntry> entries;
    std::string_view note = "";  // a sentence the README gives after the table
};

// Every section, in the order of the README.
std::span<const GlossarySection> glossarySections();

// An abbreviation as the lookup takes it: blanks at the ends dropped, runs of blanks made
// one, and none around a "/" ("R /9" gives "R/9", "2  Tms" gives "2 Tms").
std::string glossaryKey(std::string_view abbreviation);

// The entry of an abbreviation of that kind, or none.
const GlossaryEntry* findGlossaryEntry(std::string_view abbreviation,
                                       GlossaryKind kind = GlossaryKind::statistic);

// What an abbreviation means: its entry's meaning, or for a count and a base joined by "/"
// that have entries of their own ("HR/9", "TC/G") the first phrases of both ("home runs per
// nine innings"). Empty when the glossary does not know it.
std::string glossaryMeaning(std::string_view abbreviation,
                            GlossaryKind kind = GlossaryKind::statistic);

// The first phrase of a meaning: up to its first colon, semicolon or parenthesis.
std::string_view firstPhrase(std::string_view meaning);

// A glossary text in code page 437 for the screen: − becomes "-", × "x" and … "...",
// every other character its code-page byte ("?" where the code page has none).
std::string glossaryScreenText(std::string_view utf8);

// The README's list of abbreviations: each section as a bold title, a table of abbreviation
// and meaning, and the section's note.
std::string glossaryMarkdown();

// The markers around that list in README.md.
inline constexpr std::string_view glossaryBeginMarker =
    "<!-- glossary: made from lib/dialogue/glossary.cpp by gsglossary; do not edit by hand -->";
inline constexpr std::string_view glossaryEndMarker = "<!-- end of glossary -->";

// README.md's text with the list between the markers made anew; false (and the text as it
// was) when the markers are not there in that order.
bool replaceReadmeGlossary(std::string& readme);

}  // namespace gs
