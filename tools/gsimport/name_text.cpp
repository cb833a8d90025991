// Code-page-437 names: conversion from UTF-8 and folding for the name orders.
#include "tools/gsimport/name_text.h"

#include <cstdint>

namespace gs::importer {

namespace {

// Code-page-437 byte of a Unicode letter the code page holds, 0 when it holds none.
unsigned char cp437Letter(uint32_t cp) {
    struct Pair {
        uint32_t unicode;
        unsigned char cp437;
    };
    // The order of the pairs does not matter, since the lookup scans them all. No pair maps to 0,
    // which leaves 0 free to mean "not found".
    static constexpr Pair letters[] = {
        {0xC7, 0x80}, {0xFC, 0x81}, {0xE9, 0x82}, {0xE2, 0x83},  {0xE4, 0x84}, {0xE0, 0x85},
        {0xE5, 0x86}, {0xE7, 0x87}, {0xEA, 0x88}, {0xEB, 0x89},  {0xE8, 0x8A}, {0xEF, 0x8B},
        {0xEE, 0x8C}, {0xEC, 0x8D}, {0xC4, 0x8E}, {0xC5, 0x8F},  {0xC9, 0x90}, {0xE6, 0x91},
        {0xC6, 0x92}, {0xF4, 0x93}, {0xF6, 0x94}, {0xF2, 0x95},  {0xFB, 0x96}, {0xF9, 0x97},
        {0xFF, 0x98}, {0xD6, 0x99}, {0xDC, 0x9A}, {0x192, 0x9F}, {0xE1, 0xA0}, {0xED, 0xA1},
        {0xF3, 0xA2}, {0xFA, 0xA3}, {0xF1, 0xA4}, {0xD1, 0xA5},  {0xDF, 0xE1},
    };
    for (const Pair& pair : letters) {
        if (pair.unicode == cp) return pair.cp437;
    }
    return 0;
}

// Plain spelling of a character the code page lacks; "?" when there is none.
std::string_view plainSpelling(uint32_t cp) {
    // U+00C0..U+00FF and U+0100..U+017F by their base letters; '?' marks no single letter.
    static constexpr std::string_view latin1 =
        "AAAAAA?CEEEEIIII?NOOOOO??UUUUY??aaaaaa?ceeeeiiii?nooooo??uuuuy?y";
    static constexpr std::string_view extendedA =
        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo??"
        "RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
    // Both tables are indexed by the distance from the start of their range, so one character too
    // few or too many would shift every later letter.
    static_assert(latin1.size() == 0x40 && extendedA.size() == 0x80);
    // Runs before the table lookups, so that a spelling given here wins over the "?" the table
    // holds for the same character, as with U+00DE and "Th".
    switch (cp) {
        case 0xA0:
            return " ";
        case 0xC6:
            return "AE";
        case 0xD0:
            return "D";
        case 0xD8:
            return "O";
        case 0xDE:
            return "Th";
        case 0xF0:
            return "d";
        case 0xF8:
            return "o";
        case 0xFE:
            return "th";
        case 0x132:
            return "IJ";
        case 0x133:
            return "ij";
        case 0x152:
            return "OE";
        case 0x153:
            return "oe";
        case 0x2018:
        case 0x2019:
        case 0x02BC:
            return "'";
        case 0x201C:
        case 0x201D:
            return "\"";
        case 0x2010:
        case 0x2011:
        case 0x2013:
        case 0x2014:
            return "-";
        default:
            break;
    }
    if (cp >= 0xC0 && cp <= 0xFF) return latin1.substr(cp - 0xC0, 1);
    // For example, U+010D is at offset 13 and gives "c". The view points into static storage, so
    // it stays valid after the return.
    if (cp >= 0x100 && cp <= 0x17F) return extendedA.substr(cp - 0x100, 1);
    return "?";
}

// Decodes one UTF-8 character at text[pos], advancing pos; an invalid sequence yields its
// first byte as a Latin-1 character.
uint32_t nextCodePoint(std::string_view text, size_t& pos) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // break the range and mask tests below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    // Stays 0 for a byte that cannot start a character, such as a stray continuation byte, and so
    // makes the sequence invalid.
    int length = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    }
    // The length is checked before any following byte is read, so a character cut off at the end
    // of the text cannot lead past it.
    bool valid = length > 0 && pos + length <= text.size();
    for (int i = 1; valid && i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) valid = false;
        // Each continuation byte adds six bits: for 0xC3 0xA9 the lead leaves 3, and 3 * 64 + 0x29
        // gives 0xE9.
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Overlong forms are not valid UTF-8 either.
    if (valid && ((length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) ||
                  (length == 4 && cp < 0x10000))) {
        valid = false;
    }
    if (!valid) {
        // Only the lead byte is consumed, so the bytes after it are decoded afresh. A Latin-1 0xE9
        // followed by "n" yields U+00E9 and then "n".
        ++pos;
        return lead;
    }
    pos += length;
    return cp;
}

// Upper-case plain letters of one code-page-437 byte, "" for a non-letter.
std::string_view foldedLetters(unsigned char c) {
    static constexpr std::string_view upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (c >= 'A' && c <= 'Z') return upper.substr(c - 'A', 1);
    if (c >= 'a' && c <= 'z') return upper.substr(c - 'a', 1);
    // Code-page-437 bytes 0x80..0xA5: the accented letters; '.' marks a non-letter.
    static constexpr std::string_view accented = "CUEAAAACEEEIIIAAE**OOOUUYOU....FAIOUNN";
    static_assert(accented.size() == 0xA6 - 0x80);
    // Has to come before the table lookup, whose slots for these two bytes hold "*" only to keep
    // the later letters in place.
    if (c == 0x91 || c == 0x92) return "AE";
    if (c == 0xE1) return "SS";
    if (c >= 0x80 && c <= 0xA5) {
        std::string_view letter = accented.substr(c - 0x80, 1);
        return letter == "." ? std::string_view() : letter;
    }
    return {};
}

}  // namespace

std::string utf8ToCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        uint32_t cp = nextCodePoint(utf8, pos);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (unsigned char letter = cp437Letter(cp)) {
            // The code page's own letter is preferred to a plain spelling, so U+00E9 is stored as
            // 0x82 and not as "e".
            out += static_cast<char>(letter);
        } else {
            out += plainSpelling(cp);
        }
    }
    return out;
}

// Nothing takes the place of a dropped character, so "O'Neill" becomes "ONEILL", and "Van Dyke"
// and "Vandyke" fold alike.
std::string foldedName(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (char c : cp437)
        out += foldedLetters(static_cast<unsigned char>(c));
    return out;
}

int nameInitial(std::string_view cp437LastName) {
    for (char c : cp437LastName) {
        std::string_view letters = foldedLetters(static_cast<unsigned char>(c));
        // Folded letters are A to Z only, which keeps the result within 1..26; "d'Arnaud" gives 4.
        if (!letters.empty()) return letters[0] - 'A' + 1;
    }
    // A name without letters folds to the empty string, which sorts before all others, so listing
    // it under A agrees with the name order.
    return 1;
}

}  // namespace gs::importer
