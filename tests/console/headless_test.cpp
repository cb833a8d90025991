// The writer and the headless console: pages, the wrap rule, edges, keys, clock, tunes.
#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"

namespace gs {
namespace {

// The characters of columns from..to of a row of a page.
std::string slice(const HeadlessConsole& c, int page, int row, int from, int to) {
    // Columns count from 1 and both ends are included, so 78 to 80 becomes offset 77 and length 3.
    return c.rowText(page, row).substr(from - 1, to - from + 1);
}

TEST(Pages, CopiedPageShowsExactlyTheSourceColoursIncluded) {
    HeadlessConsole c;
    c.showPage(3);
    c.setColour(14, 1);
    c.locate(5, 10);
    c.write("Box \xDA\xC4\xBF");
    c.setColour(12, 9);
    c.locate(25, 1);
    c.write("bottom");
    c.copyPage(3, 4);
    c.showPage(4);
    EXPECT_EQ(c.displayedPage(), 4);
    for (int r = 1; r <= c.rows(); ++r)
        for (int col = 1; col <= 80; ++col)
            ASSERT_EQ(c.cell(4, r, col), c.cell(3, r, col));
    // "Box " takes columns 10 to 13 of row 5, which puts the corner character at column 14.
    EXPECT_EQ(c.cell(4, 5, 14).ch, 0xDA);
    EXPECT_EQ(c.cell(4, 5, 14).foreground(), 14);
    EXPECT_EQ(c.cell(4, 5, 14).background(), 1);
    // Background 9 must come through whole: backgrounds use the full range of 16 colours, not just
    // the lower eight.
    EXPECT_EQ(c.cell(4, 25, 1).background(), 9);
}

TEST(Pages, OutputToHiddenPageLeavesDisplayedPageAlone) {
    HeadlessConsole c;
    const std::string before = c.screenRow(1);
    // A page number of -1 means no change, so output moves to page 2 while page 0 stays on screen.
    // The later call with the arguments the other way round changes only the page shown.
    c.selectPages(2, -1);
    EXPECT_EQ(c.displayedPage(), 0);
    c.write("hidden");
    EXPECT_EQ(c.screenRow(1), before);
    EXPECT_EQ(slice(c, 2, 1, 1, 6), "hidden");
    c.selectPages(-1, 2);
    EXPECT_EQ(slice(c, c.displayedPage(), 1, 1, 6), "hidden");
}

TEST(Pages, OutOfRangePagesAreIgnored) {
    HeadlessConsole c;
    c.showPage(2);
    c.showPage(8);
    // Each bad number is ignored on its own terms: no exception and no clamping to a nearby page,
    // so both selections remain at 2.
    c.selectPages(-5, 99);
    c.copyPage(2, 8);
    c.copyPage(-1, 2);
    EXPECT_EQ(c.video().activePage, 2);
    EXPECT_EQ(c.displayedPage(), 2);
    // Reading a page that does not exist gives a default cell.
    EXPECT_EQ(c.cell(9, 1, 1), Cell{});
}

// Where a write starts and where it leaves the cursor.
struct WrapCase {
    const char* name;
    int row, column, length;
    int firstRow, firstColumn;  // cell of the first character
    int cursorRow, cursorColumn;
};

// A text too long for the rest of its row moves whole to the next row, unless it starts at column
// 1, is longer than 80 or is on the last row. From 2,72 only 9 columns are left, so 10 characters
// go to row 3 and end with the cursor at column 11. From 2,5 a text of 90 stays, puts 76 on row 2
// and 14 on row 3, and leaves the cursor at column 15.
TEST(Write, WrapRule) {
    const WrapCase cases[] = {
        {"80 at 2,2 goes to row 3", 2, 2, 80, 3, 1, 4, 1},
        {"fits the rest", 2, 71, 10, 2, 71, 3, 1},
        {"one too long moves", 2, 72, 10, 3, 1, 3, 11},
        {"longer than a row stays", 2, 5, 90, 2, 5, 3, 15},
        {"at column 1 stays", 7, 1, 80, 7, 1, 8, 1},
        {"last row does not move", 25, 75, 10, 25, 75, 25, 80},
        {"ends at bottom right", 25, 71, 10, 25, 71, 25, 80},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        HeadlessConsole c;
        c.locate(k.row, k.column);
        std::string text;
        for (int i = 0; i < k.length; ++i)
            text += static_cast<char>('A' + i % 26);
        c.write(text);
        EXPECT_EQ(c.cell(0, k.firstRow, k.firstColumn).ch, 'A');
        EXPECT_EQ(c.cursorRow(), k.cursorRow);
        EXPECT_EQ(c.cursorColumn(), k.cursorColumn);
    }
}

TEST(Write, EightyCharacterLineAtRowTwoColumnTwoFillsRowThree) {
    HeadlessConsole c;
    std::string line;
    for (int i = 0; i < 80; ++i)
        line += static_cast<char>('0' + i % 10);
    c.locate(2, 2);
    // Only 79 columns are free from column 2, so the line moves and row 2 stays blank. Filling row
    // 3 already takes the cursor to 4,1, and the line end must not add another row.
    c.writeLine(line);
    EXPECT_EQ(c.rowText(0, 3), line);
    EXPECT_EQ(c.rowText(0, 2), std::string(80, ' '));
    EXPECT_EQ(c.rowText(0, 4), std::string(80, ' '));
    EXPECT_EQ(c.cursorRow(), 4);  // one line end, not two
    EXPECT_EQ(c.cursorColumn(), 1);
}

TEST(Write, BottomRightNeverScrolls) {
    HeadlessConsole c;
    c.locate(1, 1);
    c.write("top");
    c.locate(25, 78);
    // The first three characters fill columns 78 to 80 and the rest is dropped; a scroll would
    // have pushed "top" off row 1.
    c.write("xyz-dropped");
    EXPECT_EQ(slice(c, 0, 25, 78, 80), "xyz");
    EXPECT_EQ(slice(c, 0, 1, 1, 3), "top");
    // On the last row a line end only returns the cursor to column 1.
    c.writeLine("");
    EXPECT_EQ(c.cursorRow(), 25);
    EXPECT_EQ(c.cursorColumn(), 1);
}

TEST(Write, UsesCurrentColoursAndBackgroundAloneKeepsForeground) {
    HeadlessConsole c;
    c.setColour(15, 4);
    c.write("a");
    c.setBackground(2);
    c.write("b");
    // The attribute holds the background in the high four bits and the foreground in the low four:
    // 15 on 4 is 0x4F, and background 2 alone makes it 0x2F.
    EXPECT_EQ(c.cell(0, 1, 1).attr, 0x4F);
    EXPECT_EQ(c.cell(0, 1, 2).attr, 0x2F);
    c.setColour(99, -3);  // clamped
    EXPECT_EQ(c.foreground(), 15);
    EXPECT_EQ(c.background(), 0);
}

TEST(Write, LocateClampsAndKeepsVisibilityUnlessAsked) {
    HeadlessConsole c;
    c.locate(0, 200);
    EXPECT_EQ(c.cursorRow(), 1);
    EXPECT_EQ(c.cursorColumn(), 80);
    c.locate(30, -4, false);
    EXPECT_EQ(c.cursorRow(), 25);
    EXPECT_EQ(c.cursorColumn(), 1);
    EXPECT_FALSE(c.cursorVisible());
    // Without the third argument the cursor stays hidden, as the call before left it.
    c.locate(3, 3);
    EXPECT_FALSE(c.cursorVisible());
}

TEST(Clear, ActivePageOnlyInCurrentBackground) {
    HeadlessConsole c;
    c.write("keep");
    c.selectPages(1, 0);
    c.setColour(14, 1);
    c.locate(9, 9);
    c.clear();
    EXPECT_EQ(c.cursorRow(), 1);
    EXPECT_EQ(c.cursorColumn(), 1);
    // Cleared cells are blanks in the current colours, here 14 on 1, which is 0x1E. Page 0 is
    // displayed but not active, so its text survives.
    EXPECT_EQ(c.cell(1, 25, 80), (Cell{' ', 0x1E}));
    EXPECT_EQ(slice(c, 0, 1, 1, 4), "keep");
}

TEST(Rows, ModeChangeClearsPagesAndSameModeKeepsThem) {
    HeadlessConsole c;
    c.showPage(2);
    c.write("x");
    c.setRows(25);
    EXPECT_EQ(c.cell(2, 1, 1).ch, 'x');
    // A real change of mode blanks the pages, hidden ones included, and goes back to showing page
    // 0.
    c.setRows(43);
    EXPECT_EQ(c.rows(), 43);
    EXPECT_EQ(c.displayedPage(), 0);
    EXPECT_EQ(c.cell(2, 1, 1), Cell{});
    c.locate(43, 1);
    EXPECT_EQ(c.cursorRow(), 43);
    // 30 is not a supported row count, so the call leaves the 43-row mode in place.
    c.setRows(30);
    EXPECT_EQ(c.rows(), 43);
    c.setRows(25);
    EXPECT_EQ(c.cursorRow(), 1);
    EXPECT_EQ(c.cell(0, 43, 1), Cell{});  // beyond the mode reads blank
}

TEST(Keys, PollingGivesTextsAndWaitLeavesScanCode) {
    HeadlessConsole c;
    EXPECT_EQ(c.pollKey(), "");
    c.pushKey(key::down);
    c.pushText("a");
    // The length is given because the text begins with a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(c.pollKey(), std::string("\0P", 2));
    EXPECT_EQ(c.pollKey(), "a");
    c.pushKey(key::f1);
    // For an extended key the wait returns 0 and leaves the scan code, 59 for F1, to be fetched by
    // the next poll.
    EXPECT_EQ(c.waitKey(), 0);
    EXPECT_EQ(c.pollKey(), std::string(1, 59));
    c.pushKeys({key::escape, key::enter});
    c.flushKeys();
    EXPECT_EQ(c.pollKey(), "");
    EXPECT_EQ(keyCode(std::string("\0H", 2)), key::up);
    EXPECT_EQ(keyCode("\x1b"), key::escape);
    EXPECT_EQ(keyCode(""), key::none);
}

TEST(Keys, EmptyPollLetsOneTickPass) {
    HeadlessConsole c;
    c.pollKey();
    c.pollKey();
    EXPECT_EQ(c.ticksElapsed(), 2);
}

TEST(Keys, IdleHookPlaysTheUserAndStallFailsLoudly) {
    HeadlessConsole c;
    int calls = 0;
    c.setIdleHook([&](HeadlessConsole& h) {
        if (++calls == 3) h.pushText("y");
    });
    EXPECT_EQ(c.waitKey(), 'y');
    EXPECT_EQ(calls, 3);
    // The first two hook calls bring no key and cost a tick each; the third supplies one, so the
    // wait ends without another tick.
    EXPECT_EQ(c.ticksElapsed(), 2);
    c.setIdleHook(nullptr);
    c.setIdleLimit(50);
    // With no hook and no key the wait could never end, so the idle limit turns it into an
    // exception.
    EXPECT_THROW(c.waitKey(), HeadlessStalled);
}

TEST(Clock, TickResolutionMidnightAndTexts) {
    HeadlessConsole c;
    c.setDate(1991, 12, 31);
    c.setSecondsSinceMidnight(9 * 3600 + 5 * 60 + 30.5);
    EXPECT_EQ(c.timeText(), "09:05:30");
    EXPECT_EQ(c.dateText(), "12-31-1991");
    const float s = c.secondsSinceMidnight();
    EXPECT_LE(s, 32730.5f);
    // The clock moves in ticks of about 0.055 seconds, so the time read may lag the time set by up
    // to one tick.
    EXPECT_GT(s, 32730.5f - 0.056f);
    c.setSecondsSinceMidnight(86399.9);
    // Three ticks are about 0.16 seconds, enough to pass midnight from 86399.9 and carry the date
    // into the next year.
    c.waitTicks(3);
    EXPECT_LT(c.secondsSinceMidnight(), 1.0f);
    EXPECT_EQ(c.dateText(), "01-01-1992");
    EXPECT_EQ(c.ticksElapsed(), 3);
    c.waitTicks(0);
    c.waitTicks(-4);
    EXPECT_EQ(c.ticksElapsed(), 3);
}

TEST(Speaker, OnlyTunesOneToTenPlay) {
    HeadlessConsole c;
    for (int t : {0, 11, -1, 2, 10, 1})
        c.playTune(t);
    EXPECT_EQ(c.tunes(), (std::vector<int>{2, 10, 1}));
}

TEST(Printer, InMemoryPortsReadyAndPartialSends) {
    HeadlessConsole c;
    EXPECT_TRUE(c.printerReady(1));
    EXPECT_EQ(c.sendToPrinter(1, "abc"), -1);
    // The ready check itself prints a blank and a backspace, which come before the text. Port 2
    // below is sent to without a check and has no such prefix.
    EXPECT_EQ(c.printed(1), " \babc");
    c.setPrinterCapacity(2, 5);
    // A send returns -1 when everything was taken, otherwise the number of characters accepted.
    EXPECT_EQ(c.sendToPrinter(2, "0123456789"), 5);
    EXPECT_EQ(c.printed(2), "01234");
    EXPECT_FALSE(c.printerReady(2));
    c.setPrinterReady(1, false);
    EXPECT_FALSE(c.printerReady(1));
    EXPECT_FALSE(c.printerReady(3));
    EXPECT_EQ(c.sendToPrinter(0, "x"), 0);
}

TEST(Machine, ReportsVgaWith256KB) {
    HeadlessConsole c;
    EXPECT_EQ(c.adapterClass(), AdapterClass::vga);
    EXPECT_EQ(c.egaMemoryKB(), 256);
}

}  // namespace
}  // namespace gs
