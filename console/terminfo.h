// The terminal's capabilities as the console uses them: the strings for the alternate
// screen, cursor, attributes and colours, cursor motion, and the key strings with their PC
// key codes. Taken from terminfo (the ncurses terminfo level, without curses' own screen)
// for $TERM, with the ANSI forms wherever terminfo has nothing.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gs {

struct TermCaps {
    std::string enterScreen;      // alternate screen on (smcup)
    std::string leaveScreen;      // alternate screen off (rmcup)
    std::string hideCursor;       // civis
    std::string showCursor;       // cnorm
    std::string resetAttributes;  // sgr0
    std::string clearScreen;      // clear
    std::string clearToEnd;       // ed: from the cursor to the end of the screen
    std::string bell;             // bel
    std::string keypadOn;         // smkx
    std::string keypadOff;        // rmkx
    std::string wrapOff;          // rmam
    std::string wrapOn;           // smam
    std::string bold;             // bold (bright foregrounds on 8-colour terminals)
    int colours = 8;              // 16 or more: bright colours have their own numbers
    // Foreground and background by ANSI colour number 0-15 (8-15 only with 16 colours).
    std::array<std::string, 16> foreground;
    std::array<std::string, 16> background;
    // Cursor to row, column (both from 1).
    std::function<std::string(int, int)> moveTo;
    // Key strings the terminal sends, with the PC key codes they stand for.
    std::vector<std::pair<std::string, int>> keys;
    bool fromTerminfo = false;
};

// Capabilities of the terminal on fd for $TERM; ANSI forms fill what is missing.
TermCaps loadTermCaps(int fd);

// The ANSI (xterm) forms alone, 16 colours.
TermCaps ansiTermCaps();

}  // namespace gs
