// The terminal console in a real terminal emulator: what the user sees (characters as
// Unicode, colours, cursor, bells), the keys it reads, and the terminal it leaves behind.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

// A probe session of the given size, with its first screen drawn.
struct Probe {
    explicit Probe(int rows = 25, int columns = 80, std::string term = "xterm-256color")
        : session(options(rows, columns, std::move(term))) {}
    static PtyOptions options(int rows, int columns, std::string term) {
        PtyOptions o;
        o.program = GS_CONSOLE_PROBE;
        o.rows = rows;
        o.columns = columns;
        o.term = std::move(term);
        return o;
    }
    // The probe ends every frame with its cursor shown at row 10, column 20: a frame is
    // complete when the cursor is there.
    bool settled() const {
        const CursorState c = session.cursor();
        return c.visible && c.row == 10 && c.column == 20;
    }
    // Wait for a text on a completed frame.
    bool shows(std::string_view text) {
        return session.waitUntil(
            [&] { return settled() && session.screenText().find(text) != std::string::npos; });
    }
    bool ready() { return shows("Probe page 0"); }
    // Wait for the probe's report of a key.
    bool report(std::string_view expected) {
        return session.waitUntil([&] {
            return settled() && session.rowText(20).substr(0, expected.size()) == expected;
        });
    }
    PtySession session;
};

TEST(Terminal, DrawsCharactersAsUnicodeColoursAndCursor) {
    Probe p;
    ASSERT_TRUE(p.ready()) << describeScreen(p.session);
    auto& s = p.session;
    EXPECT_TRUE(s.alternateScreen());
    const std::string boxes = "┌─┐│└┘╔═╗║╚╝╞╡█▄▀▌▐↑↓→";
    EXPECT_EQ(s.rowText(2).substr(0, boxes.size()), boxes);
    EXPECT_EQ(s.colours(1, 1), (CellColours{15, 1, false}));
    EXPECT_EQ(s.colours(2, 1).foreground, 14);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.cellText(3, 1 + 2 * i), "C");
        EXPECT_EQ(s.colours(3, 1 + 2 * i), (CellColours{i, 15 - i, false}));
    }
    // Every code 1-255 arrives as its glyph.
    std::string high;
    for (int b = 128; b < 208; ++b)
        high += static_cast<char>(b);
    std::string rest;
    for (int b = 208; b < 256; ++b)
        rest += static_cast<char>(b);
    for (int b = 1; b < 32; ++b)
        rest += static_cast<char>(b);
    rest += '\x7f';
    EXPECT_EQ(s.rowText(4), cp437ToUtf8(high));
    EXPECT_EQ(s.rowText(5), cp437ToUtf8(rest));
    EXPECT_EQ(s.cellText(4, 1), "Ç");
    EXPECT_EQ(s.cellText(5, 48), "\u00A0");
    EXPECT_EQ(s.cellText(5, 49), "☺");
    const CursorState cursor = s.cursor();
    EXPECT_EQ(cursor.row, 10);
    EXPECT_EQ(cursor.column, 20);
    EXPECT_TRUE(cursor.visible);
}

TEST(Terminal, HiddenPagesAppearOnlyWhenShown) {
    Probe p;
    ASSERT_TRUE(p.ready());
    auto& s = p.session;
    EXPECT_EQ(s.screenText().find("Page three"), std::string::npos);
    s.type("s");
    ASSERT_TRUE(p.shows("Page three")) << describeScreen(s);
    EXPECT_EQ(s.rowText(5).substr(9, 10), "Page three");
    EXPECT_EQ(s.colours(5, 10), (CellColours{14, 4, false}));
    EXPECT_EQ(s.colours(12, 70), (CellColours{14, 4, false}));
    s.type("0");
    EXPECT_TRUE(s.waitForText("Probe page 0"));
    EXPECT_EQ(s.screenText().find("Page three"), std::string::npos);
}

// A key sent and the code the probe must read.
struct KeyCase {
    const char* name;
    PtyKey key;
    int code;
};

TEST(Terminal, NamedKeysArriveAsPcKeyCodes) {
    const KeyCase cases[] = {
        {"Up", PtyKey::up, 18432},       {"Down", PtyKey::down, 20480},
        {"Left", PtyKey::left, 19200},   {"Right", PtyKey::right, 19712},
        {"Home", PtyKey::home, 18176},   {"End", PtyKey::end, 20224},
        {"PgUp", PtyKey::pageUp, 18688}, {"PgDn", PtyKey::pageDown, 20736},
        {"F1", PtyKey::f1, 15104},       {"F5", PtyKey::f5, 16128},
        {"F10", PtyKey::f10, 17408},     {"F12", PtyKey::f12, 34304},
        {"ENTER", PtyKey::enter, 13},    {"Backspace", PtyKey::backspace, 8},
        {"ESC", PtyKey::escape, 27},
    };
    Probe p;
    ASSERT_TRUE(p.ready());
    int count = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        p.session.press(k.key);
        ASSERT_TRUE(p.report("KEY " + std::to_string(k.code) + " #" + std::to_string(++count)))
            << p.session.rowText(20);
    }
}

// Raw bytes a terminal may send and the code the probe must read.
struct ByteCase {
    const char* name;
    std::string bytes;
    int code;
};

TEST(Terminal, CommonTerminalFormsAndTypedCharacters) {
    const ByteCase cases[] = {
        {"CSI up", "\x1b[A", 18432},
        {"SS3 down", "\x1bOB", 20480},
        {"vt home", "\x1b[1~", 18176},
        {"rxvt end", "\x1b[8~", 20224},
        {"ctrl right", "\x1b[1;5C", 19712},
        {"linux F1", "\x1b[[A", 15104},
        {"vt F5", "\x1b[15~", 16128},
        {"F10", "\x1b[21~", 17408},
        {"LF is ENTER", "\n", 13},
        {"CR is ENTER", "\r", 13},
        {"DEL is Backspace", "\x7f", 8},
        {"BS", "\x08", 8},
        {"letter", "z", 122},
        {"capital", "Y", 89},
        {"digit", "7", 55},
        {"e acute as code page 437", "é", 130},
    };
    Probe p;
    ASSERT_TRUE(p.ready());
    int count = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        p.session.sendBytes(k.bytes);
        ASSERT_TRUE(p.report("KEY " + std::to_string(k.code) + " #" + std::to_string(++count)))
            << p.session.rowText(20);
    }
}

TEST(Terminal, LoneEscapeIsDeliveredAndEscapeThenKeyIsTwoKeys) {
    Probe p;
    ASSERT_TRUE(p.ready());
    p.session.sendBytes("\x1b");
    ASSERT_TRUE(p.report("KEY 27 #1"));
    p.session.sendBytes("\x1bx");  // Alt+x: ESC, then x
    ASSERT_TRUE(p.report("KEY 120 #3"));
}

TEST(Terminal, TunesTwoAndSixRingTheBellOthersAreSilent) {
    // Output arrives in order: a bell from the silent tunes would be counted before the
    // bell of the tune after them.
    Probe p;
    ASSERT_TRUE(p.ready());
    auto& s = p.session;
    s.type("n");
    ASSERT_TRUE(p.report("KEY 110 #1"));
    s.type("b");
    ASSERT_TRUE(s.waitUntil([&] { return s.bells() >= 1; }));
    s.type("m");
    ASSERT_TRUE(s.waitUntil([&] { return s.bells() >= 2; }));
    s.type("z");
    ASSERT_TRUE(p.report("KEY 122 #4"));
    EXPECT_EQ(s.bells(), 2);
}

TEST(Terminal, CursorVisibilityFollowsTheConsole) {
    Probe p;
    ASSERT_TRUE(p.ready());
    p.session.type("h");
    ASSERT_TRUE(p.session.waitUntil([&] { return !p.session.cursor().visible; }));
    p.session.type("v");
    ASSERT_TRUE(p.session.waitUntil([&] { return p.session.cursor().visible; }));
    EXPECT_EQ(p.session.cursor().row, 10);
}

TEST(Terminal, PollingWaitsForATickInsteadOfSpinning) {
    Probe p;
    ASSERT_TRUE(p.ready());
    p.session.type("p");
    ASSERT_TRUE(p.session.waitForText("POLLS 6"));
    p.session.press(PtyKey::down);
    ASSERT_TRUE(p.shows("POLLED 20480 after ")) << describeScreen(p.session);
    const std::string line = p.session.rowText(21);
    int polls = 0, ms = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "POLLED 20480 after %d in %d ms", &polls, &ms), 2) << line;
    // Every empty poll waited (close to) a whole tick, but the first and the one after the
    // line drawn at the sixth.
    EXPECT_GE(polls, 6);
    EXPECT_GE(ms, (polls - 2) * 45);
}

TEST(Terminal, PollingBetweenDrawingDoesNotWait) {
    Probe p;
    ASSERT_TRUE(p.ready());
    p.session.type("w");
    ASSERT_TRUE(p.shows("WORKED 50 in ")) << describeScreen(p.session);
    int ms = 0;
    ASSERT_EQ(std::sscanf(p.session.rowText(21).c_str(), "WORKED 50 in %d ms", &ms), 1);
    // Fifty polls that each waited a tick would take 2.7 s; without waiting, milliseconds.
    EXPECT_LT(ms, 1000);
}

TEST(Terminal, TooSmallTerminalShowsNoticeAndRedrawsWhenLargeEnough) {
    Probe p(20, 70);
    auto& s = p.session;
    ASSERT_TRUE(s.waitForText("Terminal too small")) << describeScreen(s);
    EXPECT_NE(s.rowText(1).find("80 columns x 24 rows"), std::string::npos) << s.rowText(1);
    s.resize(25, 80);
    ASSERT_TRUE(p.ready()) << describeScreen(s);
    EXPECT_EQ(s.screenText().find("too small"), std::string::npos);
    EXPECT_EQ(s.colours(3, 3), (CellColours{1, 14, false}));
    // 43 rows need a taller terminal; the state is kept and shown once it fits.
    s.type("r");
    ASSERT_TRUE(s.waitForText("80 columns x 43 rows"));
    s.resize(43, 100);
    ASSERT_TRUE(s.waitForRow(43, "Row 43")) << describeScreen(s);
    EXPECT_EQ(s.screenText().find("Probe page 0"), std::string::npos);  // the mode set cleared it
}

TEST(Terminal, TooSmallNoticeIsWholeAndKeysTypedMeanwhileAreDropped) {
    Probe p(20, 70);
    auto& s = p.session;
    ASSERT_TRUE(s.waitForText("Terminal too small")) << describeScreen(s);
    const std::string notice = s.screenText();
    EXPECT_NE(notice.find("80 columns x 24 rows (now 70 x\n20)"), std::string::npos) << notice;
    // ESC and ENTER while the notice shows: read and dropped (the probe waits for keys and
    // reads them as they come; the quiet shows it drew nothing for them).
    s.press(PtyKey::escape);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForQuiet(300ms));
    EXPECT_EQ(s.screenText(), notice);
    s.resize(25, 80);
    ASSERT_TRUE(p.ready()) << describeScreen(s);
    EXPECT_EQ(s.rowText(20).find("KEY"), std::string::npos) << s.rowText(20);
    s.type("z");
    EXPECT_TRUE(p.report("KEY 122 #1")) << "the first key the probe read";
}

TEST(Terminal, EightColourTerminalShowsBrightBackgroundsAsDarkTwins) {
    Probe p(25, 80, "xterm");
    ASSERT_TRUE(p.ready());
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const CellColours c = p.session.colours(3, 1 + 2 * i);
        EXPECT_EQ(c.foreground, i & 7);
        EXPECT_EQ(c.bold, (i & 8) != 0);
        EXPECT_EQ(c.background, (15 - i) & 7);
    }
}

TEST(Terminal, NextProgramFindsTheScreenLeftAndTheTerminalAsItWas) {
    Probe p;
    ASSERT_TRUE(p.ready());
    auto& s = p.session;
    s.type("s");  // page 4 shown, so the carried state is not just page 0
    ASSERT_TRUE(p.shows("Page three"));
    s.type("x");
    ASSERT_TRUE(p.shows("Second program on the screen left")) << describeScreen(s);
    EXPECT_EQ(s.rowText(5).substr(9, 10), "Page three");
    EXPECT_EQ(s.colours(12, 70), (CellColours{14, 4, false}));
    EXPECT_EQ(s.colours(22, 1).foreground, 10);
    EXPECT_EQ(s.alternateScreenExits(), 0);
    EXPECT_TRUE(s.alternateScreen());
    // The second program reads keys and, at its end, restores the first one's modes.
    s.press(PtyKey::left);
    ASSERT_TRUE(p.report("KEY 19200 #1"));
    s.type("q");
    ASSERT_TRUE(s.waitExit().has_value());
    EXPECT_FALSE(s.alternateScreen());
    EXPECT_TRUE(s.terminalModes().c_lflag & ECHO);
}

TEST(Terminal, SuspendGivesTheTerminalBackAndContinueRedraws) {
    // The probe's process group has no parent in its session, so the kernel does not stop
    // it: the handler gives the terminal back, and takes it again at once as on SIGCONT.
    Probe p;
    ASSERT_TRUE(p.ready());
    auto& s = p.session;
    s.type("s");
    ASSERT_TRUE(p.shows("Page three"));
    s.signal(SIGTSTP);
    ASSERT_TRUE(s.waitUntil([&] {
        return s.alternateScreenExits() == 1 && s.alternateScreen() &&
               s.screenText().find("Page three") != std::string::npos;
    })) << describeScreen(s);
    EXPECT_FALSE(s.terminalModes().c_lflag & ICANON);
    s.press(PtyKey::pageDown);
    EXPECT_TRUE(p.report("KEY 20736 #2"));
}

TEST(Terminal, FailedExecLeavesTheConsoleWorking) {
    Probe p;
    ASSERT_TRUE(p.ready());
    p.session.type("X");
    ASSERT_TRUE(p.shows("EXEC FAILED 2")) << describeScreen(p.session);
    p.session.press(PtyKey::f1);
    ASSERT_TRUE(p.report("KEY 15104 #2"));
    EXPECT_TRUE(p.shows("Probe page 0"));
}

// The terminal as a shell needs it: normal screen, cursor shown, line mode and echo.
void expectRestored(PtySession& s) {
    EXPECT_FALSE(s.alternateScreen());
    EXPECT_TRUE(s.cursor().visible);
    const termios t = s.terminalModes();
    EXPECT_TRUE(t.c_lflag & ICANON);
    EXPECT_TRUE(t.c_lflag & ECHO);
}

TEST(Terminal, TerminalLeftRawByAnotherProgramIsGivenBackUsable) {
    PtyOptions o;
    o.program = "/bin/sh";
    o.arguments = {"-c", std::string("stty raw -echo && exec ") + GS_CONSOLE_PROBE};
    PtySession s(o);
    ASSERT_TRUE(s.waitForText("Probe page 0")) << describeScreen(s);
    s.type("q");
    ASSERT_TRUE(s.waitExit().has_value());
    expectRestored(s);
}

TEST(Terminal, EveryWayOutRestoresTheTerminal) {
    struct Ending {
        const char* name;
        std::string keys;  // typed, or empty for a signal
        int signal;
        int exitCode;  // -1 when the program ends by the signal
    };
    const Ending endings[] = {
        {"normal end", "q", 0, 0},    {"exit()", "e", 0, 3},        {"abort", "a", 0, -1},
        {"SIGTERM", "", SIGTERM, -1}, {"SIGHUP", "", SIGHUP, -1},   {"SIGINT", "", SIGINT, -1},
        {"Ctrl-C", "\x03", 0, -1},    {"SIGSEGV", "", SIGSEGV, -1},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        Probe p;
        ASSERT_TRUE(p.ready());
        ASSERT_TRUE(p.session.alternateScreen());
        if (!e.keys.empty()) p.session.sendBytes(e.keys);
        if (e.signal != 0) p.session.signal(e.signal);
        const auto status = p.session.waitExit();
        ASSERT_TRUE(status.has_value());
        if (e.exitCode >= 0) {
            EXPECT_TRUE(WIFEXITED(*status));
            EXPECT_EQ(WEXITSTATUS(*status), e.exitCode);
        } else {
            EXPECT_TRUE(WIFSIGNALED(*status));
        }
        expectRestored(p.session);
    }
}

}  // namespace
}  // namespace gs::test
