// The F1 help of the player forms: what the three forms' helps share (their keys beside the
// cursor keys, the terms of the season and career lines, the words of a heading) and the
// help window in the block's colours.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/formhandover.h"
#include "lib/dialogue/keyhelp.h"

namespace gs::sheet {

// F1, F5 (printing `printed`) and ESC of a form, in the normal or the compressed display;
// ESC leads back to returnTo.
std::vector<HelpKey> formKeys(bool compressed, std::string_view printed, FormReturn returnTo);

// The start of a form's help: its title; what it shows, then the note on the dim colour;
// its Cursor Help lines, or in the compressed display the cursor keys given for it (none
// given: the same Cursor Help lines); then F1, F5 and ESC (back to returnTo).
ScreenHelp formHelp(std::string_view title, std::string_view about,
                    std::span<const std::string> cursorLines, bool compressed,
                    const std::vector<HelpKey>& compressedKeys, std::string_view printed,
                    FormReturn returnTo);

// The words of a heading, each a term: "  AVG    OBA" gives AVG and OBA.
std::vector<std::string> headingTerms(std::string_view heading);

// The term of a label: its text before the colon, as the glossary takes it ("R /9  : "
// gives R/9).
std::string labelTerm(std::string_view label);

// The terms of the season lines (club, league, the two-club and gap-year texts) and of the
// career lines of a category.
HelpGlossary seasonLineTerms(bool pitching);

// What the dim colour of a value says, for the forms' about texts.
inline constexpr std::string_view incompleteNote =
    "A value in the dim colour is incomplete: a count it is made of is not known for some "
    "season.";

// Shows a form's help over its screen, white on the category colour.
void showFormHelp(const FormHandOver& block, const ScreenHelp& help, int extraRows);

}  // namespace gs::sheet
