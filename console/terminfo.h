// The terminal's capabilities as the console uses them: the strings for the alternate
// screen, cursor, attributes and colours, cursor motion, the alternate character set, and
// the key strings with their PC key codes. Taken from terminfo (the ncurses terminfo
// level, without curses' own screen) for $TERM, with the ANSI forms wherever terminfo has
// nothing.
//
// Every string is stored as terminfo's tputs sends it: padding ("$<5>") is turned into the
// terminal's pad characters where the terminal needs them and never appears as text.
// Colours are only there when the terminal has them (`colors`); without, the attribute
// strings for bold and reverse video stand in for them (see FrameWriter).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gs {

struct TermCaps {
    std::string enterScreen;      // alternate screen on (smcup), alternate characters on (enacs)
    std::string leaveScreen;      // alternate screen off (rmcup)
    std::string hideCursor;       // civis
    std::string showCursor;       // cnorm
    std::string resetAttributes;  // sgr0 (also ends the alternate character set)
    std::string clearScreen;      // clear
    std::string clearToEnd;       // ed: from the cursor to the end of the screen
    std::string bell;             // bel
    std::string keypadOn;         // smkx
    std::string keypadOff;        // rmkx
    std::string wrapOff;          // rmam
    std::string wrapOn;           // smam
    std::string bold;             // bold (bright foregrounds without 16 colours)
    std::string reverse;          // rev, else smso (highlights without colours)
    // 0: no colours; 8; 16 or more: bright colours have their own numbers.
    int colours = 8;
    // Foreground and background by ANSI colour number 0-15 (8-15 only with 16 colours).
    std::array<std::string, 16> foreground;
    std::array<std::string, 16> background;
    // Alternate character set: the strings that start and end it, and for each VT100
    // line-drawing character ('q' horizontal line, 'l' upper-left corner, ...) the
    // character that draws it there, 0 when the terminal has none (acsc).
    std::string startAlternate;  // smacs
    std::string endAlternate;    // rmacs
    std::array<char, 128> alternate{};
    // Cursor to row, column (both from 1).
    std::function<std::string(int, int)> moveTo;
    // Key strings the terminal sends, with the PC key codes they stand for.
    std::vector<std::pair<std::string, int>> keys;
    // The character set the terminal shows, from the locale ("UTF-8", "ANSI_X3.4-1968", ...).
    std::string codeset = "UTF-8";
    bool fromTerminfo = false;
};

// Capabilities of the terminal on fd for $TERM and the locale's character set; ANSI forms
// fill what is missing.
TermCaps loadTermCaps(int fd);

// Capabilities of a named terminal type from the terminfo database, as loadTermCaps gives
// them for a terminal of that type (the tests' captured entries).
TermCaps loadTermCapsOf(const std::string& term);

// The ANSI (xterm) forms alone, 16 colours.
TermCaps ansiTermCaps();

}  // namespace gs
