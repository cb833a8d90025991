// Code-page-437 glyphs for the terminal's character set.
#include "console/glyphs.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "console/cp437.h"

namespace gs {

namespace {

// The nearest ASCII character of every code-page-437 byte (0-31, then 127-255).
constexpr std::string_view lowAscii = " oo****.ooomfdd*><|!PS_|^v><L-^v";
constexpr std::string_view highAscii =
    "^"                  // 127 house
    "CueaaaaceeeiiiAA"   // 128
    "EaAooouuyOUcLYPf"   // 144
    "aiounNao?--%%!<>"   // 160
    ":%#|++++++|+++++"   // 176 shades, single and double lines
    "++++-++++++++=++"   // 192
    "+++++++++++#####"   // 208 corners, blocks
    "aBGpSsutFOOd8fen"   // 224 Greek and mathematical signs
    "=+><||/~o..vn2# ";  // 240
static_assert(lowAscii.size() == 32 && highAscii.size() == 129);

// The code-page-437 bytes that each VT100 line-drawing character stands in for; the double
// and mixed lines are drawn single.
struct Drawing {
    char vt100;
    std::string_view bytes;
};
constexpr Drawing drawings[] = {
    {'l', "\xDA\xC9\xD5\xD6"},      // upper left corners
    {'k', "\xBF\xBB\xB7\xB8"},      // upper right
    {'m', "\xC0\xC8\xD3\xD4"},      // lower left
    {'j', "\xD9\xBC\xBD\xBE"},      // lower right
    {'x', "\xB3\xBA"},              // vertical lines
    {'q', "\xC4\xCD"},              // horizontal lines
    {'t', "\xC3\xCC\xC6\xC7"},      // tees pointing right
    {'u', "\xB4\xB9\xB5\xB6"},      // tees pointing left
    {'w', "\xC2\xCB\xD1\xD2"},      // tees pointing down
    {'v', "\xC1\xCA\xCF\xD0"},      // tees pointing up
    {'n', "\xC5\xCE\xD7\xD8"},      // crossings
    {'0', "\xDB\xDC\xDD\xDE\xDF"},  // blocks
    {'a', "\xB0\xB1\xB2"},          // shades
    {'-', "\x18"},                  // arrows up, down, right, left
    {'.', "\x19"},
    {'+', "\x1A"},
    {',', "\x1B"},
};

// The VT100 line-drawing character of a box, block or arrow byte, 0 for the others.
char vt100Of(unsigned char byte) {
    for (const Drawing& d : drawings)
        if (d.bytes.find(static_cast<char>(byte)) != std::string_view::npos) return d.vt100;
    return 0;
}

// Bytes drawn through the alternate set before the locale's own character set is tried.
bool drawing(unsigned char byte) {
    return (byte >= 176 && byte <= 223) || (byte >= 24 && byte <= 27);
}

// The nearest ASCII character.
char asciiOf(unsigned char byte) {
    if (byte < 32) return lowAscii[byte];
    if (byte >= 127) return highAscii[byte - 127];
    return static_cast<char>(byte);
}

// Converts single characters from UTF-8 into the locale's character set.
class Converter {
  public:
    explicit Converter(const std::string& codeset) : cd_(iconv_open(codeset.c_str(), "UTF-8")) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // The character in the set, or "" when the set lacks it.
    std::string convert(char32_t codePoint) {
        if (!ok()) return "";
        std::string in;
        appendUtf8(in, codePoint);
        char out[16];
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return "";
        iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
        return std::string(out, static_cast<std::size_t>(outPtr - out));
    }

  private:
    iconv_t cd_;
};

}  // namespace

// UTF-8 under its usual names.
bool isUtf8(const std::string& codeset) {
    std::string s;
    for (char c : codeset)
        if (c != '-' && c != '_')
            s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s.find("utf8") != std::string::npos;
}

// The glyph of every byte.
GlyphTable glyphTable(const std::string& codeset, const std::array<char, 128>& alternate) {
    GlyphTable table;
    if (isUtf8(codeset)) {
        for (int b = 0; b < 256; ++b)
            appendUtf8(table[b].bytes, cp437ToUnicode(static_cast<uint8_t>(b)));
        return table;
    }
    Converter converter(codeset);
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        Glyph& g = table[b];
        const char vt = vt100Of(byte);
        const char viaAlternate = vt != 0 ? alternate[static_cast<unsigned char>(vt)] : 0;
        if (b >= 32 && b < 127) {
            g.bytes = std::string(1, static_cast<char>(b));
            continue;
        }
        if (drawing(byte) && viaAlternate != 0) {
            g = {std::string(1, viaAlternate), true};
            continue;
        }
        const char32_t cp = b == 0 ? U' ' : cp437ToUnicode(byte);
        std::string own = converter.convert(cp);
        if (!own.empty() && static_cast<unsigned char>(own[0]) >= 32 && own[0] != 127) {
            g.bytes = own;
        } else if (viaAlternate != 0) {
            g = {std::string(1, viaAlternate), true};
        } else {
            g.bytes = std::string(1, asciiOf(byte));
        }
    }
    return table;
}

// The locale's character set, without changing the program's locale.
std::string localeCodeset() {
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale != static_cast<locale_t>(nullptr)) {
        std::string codeset = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
        return codeset;
    }
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return isUtf8(value) ? "UTF-8" : "ANSI_X3.4-1968";
    }
    return "ANSI_X3.4-1968";
}

}  // namespace gs
