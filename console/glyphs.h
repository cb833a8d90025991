// How each code-page-437 byte is sent to the terminal. With a UTF-8 locale every byte is
// its Unicode glyph in UTF-8. With any other character set (LANG=C, Latin-1, ...):
//   - line drawing, blocks and arrows through the terminal's alternate character set
//     (acsc) where it has them; the double lines are drawn single there;
//   - every other character in the locale's own character set when it has it;
//   - what is left as its nearest ASCII look-alike (é as e, ╔ as +, █ as #).
#pragma once

#include <array>
#include <string>

namespace gs {

struct Glyph {
    std::string bytes;       // what to send
    bool alternate = false;  // sent inside the alternate character set
};

using GlyphTable = std::array<Glyph, 256>;

// The glyphs for a terminal showing the character set (a codeset name such as "UTF-8",
// "ANSI_X3.4-1968", "ISO-8859-1") whose alternate characters are given by VT100 character
// (TermCaps::alternate; all 0 when it has none).
GlyphTable glyphTable(const std::string& codeset, const std::array<char, 128>& alternate);

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG), "ANSI_X3.4-1968" for
// the C locale. A locale that is named but not installed counts as UTF-8 when its name
// says so.
std::string localeCodeset();

// True for the names of UTF-8.
bool isUtf8(const std::string& codeset);

}  // namespace gs
