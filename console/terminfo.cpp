// The terminal's capabilities from terminfo over the ANSI defaults.
#include "console/terminfo.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "console/console.h"
#include "console/glyphs.h"

namespace gs {

namespace terminfo_access {
// Builds a TermCaps in two layers: the ANSI forms first, then whatever the loaded terminfo entry
// has over them. setup comes first, since the lookups read the entry it loaded; when it returns
// false, the ANSI set is used alone. The results are kept as strings, with cursor motion expanded
// in advance, so drawing within the table needs no further lookup.
bool setup(const char* term, int fd);
std::string string(const char* name);
int number(const char* name);
std::string apply(const std::string& capability, int a, int b);
std::string padded(const std::string& capability);
}  // namespace terminfo_access

namespace {

// A string capability as tputs sends it, or "" when the terminal has none.
std::string capability(const char* name) {
    return terminfo_access::padded(terminfo_access::string(name));
}

// The capability, or the fallback when terminfo has none.
std::string capabilityOr(const char* name, const std::string& fallback) {
    // Empty stands for missing here, so a capability defined as an empty string gets the fallback
    // too.
    std::string s = capability(name);
    return s.empty() ? fallback : s;
}

// ANSI cursor motion.
std::string ansiMove(int row, int column) {
    // Two ints of at most 11 characters, four fixed characters and the terminator make 27 bytes,
    // so nothing is cut off.
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[%d;%dH", row, column);
    return text;
}

// The key strings terminfo names, as PC key codes.
struct NamedKey {
    const char* capability;
    int code;
};
constexpr NamedKey namedKeys[] = {
    {"kcuu1", key::up},     {"kcud1", key::down}, {"kcub1", key::left},    {"kcuf1", key::right},
    {"khome", key::home},   {"kend", key::end},   {"kpp", key::pageUp},    {"knp", key::pageDown},
    {"kich1", key::insert}, {"kdch1", key::del},  {"kbs", key::backspace}, {"kent", key::enter},
    {"kf1", key::f1},       {"kf2", key::f2},     {"kf3", key::f3},        {"kf4", key::f4},
    {"kf5", key::f5},       {"kf6", key::f6},     {"kf7", key::f7},        {"kf8", key::f8},
    {"kf9", key::f9},       {"kf10", key::f10},   {"kf11", key::f11},      {"kf12", key::f12},
};

}  // namespace

// ANSI defaults.
TermCaps ansiTermCaps() {
    TermCaps caps;
    caps.enterScreen = "\x1b[?1049h";
    caps.leaveScreen = "\x1b[?1049l";
    caps.hideCursor = "\x1b[?25l";
    caps.showCursor = "\x1b[?25h";
    caps.resetAttributes = "\x1b[0m";
    caps.clearScreen = "\x1b[H\x1b[2J";
    caps.clearToEnd = "\x1b[J";
    caps.bell = "\a";
    caps.keypadOn = "";
    caps.keypadOff = "";
    caps.wrapOff = "\x1b[?7l";
    caps.wrapOn = "\x1b[?7h";
    caps.bold = "\x1b[1m";
    caps.reverse = "\x1b[7m";
    caps.colours = 16;
    for (int i = 0; i < 16; ++i) {
        // Colour 3 gives 33 and colour 11 gives 90 + 11 - 8 = 93; as backgrounds they are 43 and
        // 103.
        caps.foreground[i] = "\x1b[" + std::to_string(i < 8 ? 30 + i : 90 + i - 8) + "m";
        caps.background[i] = "\x1b[" + std::to_string(i < 8 ? 40 + i : 100 + i - 8) + "m";
    }
    caps.moveTo = ansiMove;
    return caps;
}

namespace {

// Cursor motion through cup: the positions of the screen (and the row below it) are worked
// out once, so that the strings do not depend on terminfo's state later.
std::function<std::string(int, int)> cursorMotion(const std::string& cup) {
    constexpr int tableRows = maxRows + 1;
    // Shared, so that copies of the returned function, and of the TermCaps holding it, use one
    // table.
    auto table = std::make_shared<std::vector<std::string>>();
    table->reserve(tableRows * screenColumns);
    // Rows and columns count from 1 here but from 0 in cup, hence the subtraction. An empty
    // expansion falls back to the ANSI form.
    auto motion = [cup](int row, int column) {
        std::string s = terminfo_access::padded(terminfo_access::apply(cup, row - 1, column - 1));
        return s.empty() ? ansiMove(row, column) : s;
    };
    // Row by row, the order the index below relies on: with 80 columns, row 2, column 5 is entry
    // 80 + 5 - 1 = 84.
    for (int r = 1; r <= tableRows; ++r)
        for (int c = 1; c <= screenColumns; ++c)
            table->push_back(motion(r, c));
    return [table, motion](int row, int column) -> std::string {
        if (row >= 1 && row <= tableRows && column >= 1 && column <= screenColumns)
            return (*table)[static_cast<std::size_t>((row - 1) * screenColumns + column - 1)];
        // Outside the table cup is expanded at the time of the call, so this path still needs the
        // entry loaded.
        return motion(row, column);
    };
}

// The entry loaded by terminfo_access::setup over the ANSI defaults.
TermCaps loadedTermCaps() {
    TermCaps caps = ansiTermCaps();
    caps.fromTerminfo = true;
    caps.enterScreen = capabilityOr("smcup", caps.enterScreen) + capability("enacs");
    caps.leaveScreen = capabilityOr("rmcup", caps.leaveScreen);
    caps.hideCursor = capabilityOr("civis", caps.hideCursor);
    caps.showCursor = capabilityOr("cnorm", caps.showCursor);
    caps.resetAttributes = capabilityOr("sgr0", caps.resetAttributes);
    caps.clearScreen = capabilityOr("clear", caps.clearScreen);
    caps.clearToEnd = capabilityOr("ed", caps.clearToEnd);
    caps.bell = capabilityOr("bel", caps.bell);
    caps.keypadOn = capability("smkx");
    caps.keypadOff = capability("rmkx");
    caps.wrapOff = capabilityOr("rmam", caps.wrapOff);
    caps.wrapOn = capabilityOr("smam", caps.wrapOn);
    // No ANSI fallback for bold or reverse: a terminal that names neither rev nor smso gets an
    // empty reverse string.
    caps.bold = capability("bold");
    caps.reverse = capabilityOr("rev", capability("smso"));

    // Colours only where the terminal says it has them.
    const int colours = terminfo_access::number("colors");
    const std::string setaf = terminfo_access::string("setaf");
    const std::string setab = terminfo_access::string("setab");
    // Rounded down to what the tables hold: 256 becomes 16, 8 stays 8, and 4 becomes 0, as does a
    // missing setaf or setab.
    caps.colours = colours < 8 || setaf.empty() || setab.empty() ? 0 : colours >= 16 ? 16 : 8;
    // Runs over all 16 slots so that those past the colour count lose their ANSI strings; with 8
    // colours, slots 8 to 15 end up empty.
    for (int i = 0; i < 16; ++i) {
        const bool has = i < caps.colours;
        caps.foreground[i] =
            has ? terminfo_access::padded(terminfo_access::apply(setaf, i, 0)) : "";
        caps.background[i] =
            has ? terminfo_access::padded(terminfo_access::apply(setab, i, 0)) : "";
    }

    const std::string acsc = terminfo_access::string("acsc");
    caps.startAlternate = capability("smacs");
    caps.endAlternate = capability("rmacs");
    // Without both strings the table stays zero, since the set could not be entered and left
    // again.
    if (!caps.startAlternate.empty() && !caps.endAlternate.empty()) {
        // acsc is a list of pairs, the VT100 character and then the one that draws it; an odd last
        // character is ignored.
        for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
            // Unsigned, so that a byte above 127 fails the range test instead of becoming a
            // negative index.
            const auto vt = static_cast<unsigned char>(acsc[i]);
            if (vt < 128) caps.alternate[vt] = acsc[i + 1];
        }
    }

    const std::string cup = terminfo_access::string("cup");
    if (!cup.empty()) caps.moveTo = cursorMotion(cup);
    for (const auto& k : namedKeys) {
        // Taken without padding, as these strings are matched against input, not sent.
        std::string s = terminfo_access::string(k.capability);
        if (!s.empty()) caps.keys.emplace_back(s, k.code);
    }
    return caps;
}

}  // namespace

// Terminfo for $TERM over the ANSI defaults.
TermCaps loadTermCaps(int fd) {
    TermCaps caps = terminfo_access::setup(nullptr, fd) ? loadedTermCaps() : ansiTermCaps();
    // Set on both paths, since the locale decides it and not the terminfo entry.
    caps.codeset = localeCodeset();
    return caps;
}

// Terminfo for a named type.
TermCaps loadTermCapsOf(const std::string& term) {
    // No terminal is involved, hence descriptor -1, and codeset keeps its UTF-8 default.
    if (!terminfo_access::setup(term.c_str(), -1)) return ansiTermCaps();
    return loadedTermCaps();
}

}  // namespace gs
