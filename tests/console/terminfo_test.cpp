// Terminal output from the terminfo entries of real terminal types: the strings as tputs
// gives them (no padding text), colours only where the entry has them, the alternate
// character set, and frames drawn with all of it (reverse video without colours, line
// drawing outside UTF-8).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/frame.h"
#include "console/glyphs.h"
#include "console/terminfo.h"

namespace gs {
namespace {

// What a terminal type's entry gives, captured from its terminfo source.
struct EntryCase {
    const char* term;
    std::string clear;
    std::string reset;
    std::string bold;
    std::string reverse;
    int colours;
    std::string red;  // foreground 1 (ANSI red)
    std::string startAlternate;
    std::string endAlternate;
    char block;  // what draws the VT100 solid block ('0'), 0 when nothing
};

const EntryCase entryCases[] = {
    // vt100: every string padded ("\E[H\E[J$<50>", "\E[1m$<2>"), no colours.
    {"vt100", "\x1b[H\x1b[J", "\x1b[m\x0f", "\x1b[1m", "\x1b[7m", 0, "", "\x0e", "\x0f", 0},
    {"linux", "\x1b[H\x1b[J", "\x1b[m\x0f", "\x1b[1m", "\x1b[7m", 8, "\x1b[31m", "\x0e", "\x0f",
     '0'},
    {"xterm", "\x1b[H\x1b[2J", "\x1b(B\x1b[m", "\x1b[1m", "\x1b[7m", 8, "\x1b[31m", "\x1b(0",
     "\x1b(B", 0},
};

// Every string of the capabilities.
std::vector<std::string> allStrings(const TermCaps& caps) {
    std::vector<std::string> all{
        caps.enterScreen, caps.leaveScreen, caps.hideCursor, caps.showCursor, caps.resetAttributes,
        caps.clearScreen, caps.clearToEnd,  caps.bell,       caps.keypadOn,   caps.keypadOff,
        caps.wrapOff,     caps.wrapOn,      caps.bold,       caps.reverse,    caps.startAlternate,
        caps.endAlternate};
    all.insert(all.end(), caps.foreground.begin(), caps.foreground.end());
    all.insert(all.end(), caps.background.begin(), caps.background.end());
    for (int r = 1; r <= 44; ++r)
        all.push_back(caps.moveTo(r, r % 80 + 1));
    return all;
}

TEST(TerminfoEntries, StringsAsTputsSendsThemColoursOnlyWhereThereAreAny) {
    for (const auto& c : entryCases) {
        SCOPED_TRACE(c.term);
        const TermCaps caps = loadTermCapsOf(c.term);
        ASSERT_TRUE(caps.fromTerminfo) << "no terminfo entry for " << c.term;
        EXPECT_EQ(caps.clearScreen, c.clear);
        EXPECT_EQ(caps.resetAttributes, c.reset);
        EXPECT_EQ(caps.bold, c.bold);
        EXPECT_EQ(caps.reverse, c.reverse);
        EXPECT_EQ(caps.moveTo(3, 7), "\x1b[3;7H");
        EXPECT_EQ(caps.moveTo(44, 80), "\x1b[44;80H");
        EXPECT_EQ(caps.colours, c.colours);
        EXPECT_EQ(caps.foreground[1], c.red);
        EXPECT_EQ(caps.startAlternate, c.startAlternate);
        EXPECT_EQ(caps.endAlternate, c.endAlternate);
        EXPECT_EQ(caps.alternate['l'], 'l');
        EXPECT_EQ(caps.alternate['q'], 'q');
        EXPECT_EQ(caps.alternate['0'], c.block);
        for (const std::string& s : allStrings(caps))
            EXPECT_EQ(s.find("$<"), std::string::npos) << s;
    }
}

// A 25-row page as the programs draw it: a single-line box on the screen's background
// (blue) and a selection bar (black on cyan) with a bright title.
std::unique_ptr<VideoMemory> boxedPage() {
    auto vm = std::make_unique<VideoMemory>();
    for (auto& row : vm->cells[0])
        for (Cell& cell : row)
            cell = Cell{' ', 0x1e};
    const std::string top = "\xDA\xC4\xC4\xBF";
    for (std::size_t i = 0; i < top.size(); ++i)
        vm->cells[0][0][i] = Cell{static_cast<uint8_t>(top[i]), 0x1e};
    vm->cells[0][1][0] = Cell{'B', 0x30};   // the bar
    vm->cells[0][1][1] = Cell{'t', 0x1f};   // bright white title
    vm->cells[0][1][2] = Cell{'d', 0x17};   // dim text
    vm->cells[0][1][3] = Cell{'h', 0x11};   // in its own background colour
    vm->cells[0][1][4] = Cell{0x82, 0x1e};  // é
    vm->cursorVisible = 0;
    return vm;
}

// What a frame of boxedPage sends on a terminal type in a character set.
struct FrameCase {
    const char* term;
    const char* codeset;
    bool colour;           // colour strings sent
    std::string boxStart;  // what the top left corner is sent as
    std::string accented;  // what é is sent as
};

// True when the output sets a foreground or background colour (ESC [ 3n m or ESC [ 4n m).
bool hasColourString(const std::string& out) {
    for (char kind : {'3', '4'})
        for (char n = '0'; n <= '7'; ++n)
            if (out.find(std::string("\x1b[") + kind + n + "m") != std::string::npos) return true;
    return false;
}

const FrameCase frameCases[] = {
    {"vt100", "ANSI_X3.4-1968", false, "\x0el", "e"},
    {"vt100", "UTF-8", false, "\u250C", "\u00E9"},
    {"linux", "ANSI_X3.4-1968", true, "\x0el", "e"},
    {"xterm", "ANSI_X3.4-1968", true, "\x1b(0l", "e"},
    {"xterm", "ISO-8859-1", true, "\x1b(0l", "\xE9"},
    {"xterm", "UTF-8", true, "\u250C", "\u00E9"},
};

TEST(TerminfoFrames, ColoursOrReverseVideoAndLineDrawingForTheCharacterSet) {
    for (const auto& c : frameCases) {
        SCOPED_TRACE(std::string(c.term) + " " + c.codeset);
        TermCaps caps = loadTermCapsOf(c.term);
        caps.codeset = c.codeset;
        FrameWriter writer(caps);
        std::string out;
        writer.render(*boxedPage(), out);
        EXPECT_EQ(out.find("$<"), std::string::npos);
        EXPECT_EQ(hasColourString(out), c.colour);
        EXPECT_NE(out.find(c.boxStart), std::string::npos);
        EXPECT_NE(out.find(c.accented), std::string::npos);
        if (!c.colour) {
            // Row 2: the bar in reverse, the bright title bold (not reverse), the dim text
            // plain, the hidden text as a blank, the bright é bold.
            const std::string row2 = caps.moveTo(2, 1) + caps.resetAttributes + caps.reverse + "B" +
                                     caps.resetAttributes + caps.bold + "t" + caps.resetAttributes +
                                     "d " + caps.resetAttributes + caps.bold + c.accented;
            EXPECT_NE(out.find(row2), std::string::npos);
        }
    }
}

TEST(Glyphs, OutsideUtf8EveryByteIsOneCharacterOfTheSet) {
    const std::array<char, 128> none{};
    const GlyphTable ascii = glyphTable("ANSI_X3.4-1968", none);
    const std::string frame = "\xC9\xCD\xBB\xBA\xC8\xBC\xDA\xC4\xBF\xB3\xC0\xD9\xC6\xB5";
    std::string shown;
    for (char b : frame)
        shown += ascii[static_cast<uint8_t>(b)].bytes;
    EXPECT_EQ(shown, "+=+|+++-+|++++");
    EXPECT_EQ(ascii[0xDB].bytes, "#");
    EXPECT_EQ(ascii[0x18].bytes + ascii[0x19].bytes + ascii[0x1A].bytes, "^v>");
    EXPECT_EQ(ascii[0x80].bytes + ascii[0x81].bytes + ascii[0xA4].bytes, "Cun");
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        ASSERT_EQ(ascii[b].bytes.size(), 1u);
        EXPECT_GE(static_cast<unsigned char>(ascii[b].bytes[0]), 32);
        EXPECT_LT(static_cast<unsigned char>(ascii[b].bytes[0]), 127);
        EXPECT_FALSE(ascii[b].alternate);
    }
    const GlyphTable latin1 = glyphTable("ISO-8859-1", none);
    EXPECT_EQ(latin1[0x82].bytes, "\xE9");  // é in Latin-1
    EXPECT_EQ(latin1[0xE0].bytes, "a");     // α is not
    EXPECT_EQ(latin1[0xC4].bytes, "-");
}

}  // namespace
}  // namespace gs
