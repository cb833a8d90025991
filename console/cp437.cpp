// The code-page-437 table: control positions show the PC's pictographs, 127 the house,
// 128-255 the accented letters, line drawing, blocks and mathematical signs.
#include "console/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gs {

namespace {

// Indexed directly by the byte, 0 to 31. Entry 0 is a plain space, so a zero byte shows as a
// blank, and the reverse table leaves it out. Both directions of the conversion read this table
// and highGlyphs, so a changed entry alters output and input together.
constexpr char32_t lowGlyphs[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

// Indexed by byte minus 128, so the order is the mapping: byte 130 takes entry 2, U+00E9.
// Inserting or dropping an entry would shift every later glyph.
constexpr char32_t highGlyphs[128] = {
    // 128
    U'\u00C7',
    U'\u00FC',
    U'\u00E9',
    U'\u00E2',
    U'\u00E4',
    U'\u00E0',
    U'\u00E5',
    U'\u00E7',
    U'\u00EA',
    U'\u00EB',
    U'\u00E8',
    U'\u00EF',
    U'\u00EE',
    U'\u00EC',
    U'\u00C4',
    U'\u00C5',
    // 144
    U'\u00C9',
    U'\u00E6',
    U'\u00C6',
    U'\u00F4',
    U'\u00F6',
    U'\u00F2',
    U'\u00FB',
    U'\u00F9',
    U'\u00FF',
    U'\u00D6',
    U'\u00DC',
    U'\u00A2',
    U'\u00A3',
    U'\u00A5',
    U'\u20A7',
    U'\u0192',
    // 160
    U'\u00E1',
    U'\u00ED',
    U'\u00F3',
    U'\u00FA',
    U'\u00F1',
    U'\u00D1',
    U'\u00AA',
    U'\u00BA',
    U'\u00BF',
    U'\u2310',
    U'\u00AC',
    U'\u00BD',
    U'\u00BC',
    U'\u00A1',
    U'\u00AB',
    U'\u00BB',
    // 176
    U'\u2591',
    U'\u2592',
    U'\u2593',
    U'\u2502',
    U'\u2524',
    U'\u2561',
    U'\u2562',
    U'\u2556',
    U'\u2555',
    U'\u2563',
    U'\u2551',
    U'\u2557',
    U'\u255D',
    U'\u255C',
    U'\u255B',
    U'\u2510',
    // 192
    U'\u2514',
    U'\u2534',
    U'\u252C',
    U'\u251C',
    U'\u2500',
    U'\u253C',
    U'\u255E',
    U'\u255F',
    U'\u255A',
    U'\u2554',
    U'\u2569',
    U'\u2566',
    U'\u2560',
    U'\u2550',
    U'\u256C',
    U'\u2567',
    // 208
    U'\u2568',
    U'\u2564',
    U'\u2565',
    U'\u2559',
    U'\u2558',
    U'\u2552',
    U'\u2553',
    U'\u256B',
    U'\u256A',
    U'\u2518',
    U'\u250C',
    U'\u2588',
    U'\u2584',
    U'\u258C',
    U'\u2590',
    U'\u2580',
    // 224
    U'\u03B1',
    U'\u00DF',
    U'\u0393',
    U'\u03C0',
    U'\u03A3',
    U'\u03C3',
    U'\u00B5',
    U'\u03C4',
    U'\u03A6',
    U'\u0398',
    U'\u03A9',
    U'\u03B4',
    U'\u221E',
    U'\u03C6',
    U'\u03B5',
    U'\u2229',
    // 240
    U'\u2261',
    U'\u00B1',
    U'\u2265',
    U'\u2264',
    U'\u2320',
    U'\u2321',
    U'\u00F7',
    U'\u2248',
    U'\u00B0',
    U'\u2219',
    U'\u00B7',
    U'\u221A',
    U'\u207F',
    U'\u00B2',
    U'\u25A0',
    U'\u00A0',
};

// Code points above 127 with their bytes, sorted by code point, for input.
using ReverseTable = std::array<std::pair<char32_t, uint8_t>, 160>;

// Build the sorted reverse table once.
const ReverseTable& reverseTable() {
    // Built on the first call and shared afterwards; programs that only convert bytes to glyphs
    // never pay for the sort.
    static const ReverseTable table = [] {
        ReverseTable t{};
        std::size_t n = 0;
        // Starts at 1 because byte 0 shares the space with byte 32, and a typed space must give
        // 32. The array is filled exactly: 31 low entries, the house and 128 high ones make 160.
        for (int b = 1; b < 32; ++b)
            t[n++] = {lowGlyphs[b], static_cast<uint8_t>(b)};
        t[n++] = {U'\u2302', 127};
        for (int b = 128; b < 256; ++b)
            t[n++] = {highGlyphs[b - 128], static_cast<uint8_t>(b)};
        // Pairs order by code point first, which the binary search in unicodeToCp437 depends on.
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

}  // namespace

// Glyph of a byte.
char32_t cp437ToUnicode(uint8_t byte) {
    if (byte < 32) return lowGlyphs[byte];
    if (byte < 127) return byte;
    if (byte == 127) return U'\u2302';
    return highGlyphs[byte - 128];
}

// Byte of a code point.
int unicodeToCp437(char32_t codePoint) {
    // Printable ASCII maps to itself and is not in the table. Control code points and 127 fall
    // through, find no entry and give -1.
    if (codePoint >= 32 && codePoint < 127) return static_cast<int>(codePoint);
    const auto& table = reverseTable();
    // Byte 0 in the probe sorts before any stored byte, so the search lands on the entry of that
    // code point if there is one: U+00E9 finds 130.
    auto it =
        std::lower_bound(table.begin(), table.end(), std::pair<char32_t, uint8_t>{codePoint, 0});
    if (it != table.end() && it->first == codePoint) return it->second;
    return -1;
}

// Bytes 155 to 159 between the ranges are currency signs and the florin, not letters. A -1 from
// unicodeToCp437 gives false.
bool isCp437AccentedLetter(int byte) {
    // 128-154 Ç ü é â ä à å ç ê ë è ï î ì Ä Å É æ Æ ô ö ò û ù ÿ Ö Ü, 160-165 á í ó ú ñ Ñ,
    // 225 ß.
    return (byte >= 128 && byte <= 154) || (byte >= 160 && byte <= 165) || byte == 225;
}

// Letters whose capital the code page lacks, such as 133 (à) and 152 (ÿ), come back unchanged, as
// do capitals and signs.
uint8_t cp437UpperCase(uint8_t byte) {
    // Small letters of the code page with their capitals.
    static constexpr std::pair<uint8_t, uint8_t> capitals[] = {
        {129, 154}, {130, 144}, {132, 142}, {134, 143},
        {135, 128}, {145, 146}, {148, 153}, {164, 165},
    };
    if (byte >= 'a' && byte <= 'z') return static_cast<uint8_t>(byte - 'a' + 'A');
    for (const auto& [small, capital] : capitals)
        if (byte == small) return capital;
    return byte;
}

// UTF-8 encoding.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Six bits go in each continuation byte, the rest in the lead byte: U+2502 becomes E2 94
        // 82.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // No glyph in the tables reaches this branch; all lie below 0x10000.
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-8 of code-page-437 bytes.
std::string cp437ToUtf8(const std::string& bytes) {
    std::string out;
    for (char c : bytes)
        appendUtf8(out, cp437ToUnicode(static_cast<uint8_t>(c)));
    return out;
}

}  // namespace gs
