// Boxes, painted text, blanked rectangles and the screen frame.
#include <string>

#include "lib/screen/blankrows.h"
#include "lib/screen/box.h"
#include "lib/screen/boxchars.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"
#include "libtest.h"

namespace gs::testing {
namespace {

// Draws boxes, text, blank rectangles and frame halves on the fixture's console, then reads
// characters and colours back from the cells. Rows and columns count from 1, and text() takes a
// row with its first and last column. The drawing calls work on the console's current state, so
// colour, cursor place and cursor visibility after a call are checked as well as the picture.
// Where a test is about what must stay untouched, it fills the screen first, since damage to a
// blank screen would not show.
class Boxes : public LibTest {};

TEST_F(Boxes, StylesPickLinesAndFilling) {
    struct Case {
        int style;
        std::string top, middle, bottom;  // columns 3..7 of rows 2, 3 and 5
    };
    // Styles 1, 2 and 7 keep what was inside the box, while 91 and 92 blank it; 7 gives the same
    // picture as 1. The literals are split after \xB3 and \xBA because a following B, C or D would
    // be read as more hex digits.
    const Case cases[] = {
        {1, "\xDA\xC4\xC4\xC4\xBF",
         "\xB3"
         "BCD"
         "\xB3",
         "\xC0\xC4\xC4\xC4\xD9"},
        {2, "\xC9\xCD\xCD\xCD\xBB",
         "\xBA"
         "BCD"
         "\xBA",
         "\xC8\xCD\xCD\xCD\xBC"},
        {91, "\xDA\xC4\xC4\xC4\xBF", "\xB3   \xB3", "\xC0\xC4\xC4\xC4\xD9"},
        {92, "\xC9\xCD\xCD\xCD\xBB", "\xBA   \xBA", "\xC8\xCD\xCD\xCD\xBC"},
        {7, "\xDA\xC4\xC4\xC4\xBF",
         "\xB3"
         "BCD"
         "\xB3",
         "\xC0\xC4\xC4\xC4\xD9"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.style);
        c.setColour(7, 0);
        for (int r = 1; r <= 6; ++r) {
            c.locate(r, 1);
            // A falls in column 3 and E in column 7, so the sides cover those two and BCD is what
            // a box without filling leaves visible.
            c.write("xxABCDEFGHxx");
        }
        // Foreground 14 on background 1, rows 2 to 5, from column 3 with width 5, so the right
        // side is in column 7.
        drawBox(14, 1, 2, 5, 3, 5, k.style);
        EXPECT_EQ(text(2, 3, 7), k.top);
        EXPECT_EQ(text(3, 3, 7), k.middle);
        EXPECT_EQ(text(5, 3, 7), k.bottom);
        // Outside the box nothing changes.
        EXPECT_EQ(text(1, 1, 12), "xxABCDEFGHxx");
        EXPECT_EQ(text(6, 1, 12), "xxABCDEFGHxx");
        EXPECT_EQ(text(3, 1, 2), "xx");
        EXPECT_EQ(text(3, 8, 12), "FGHxx");
        EXPECT_EQ(at(2, 3).foreground(), 14);
        EXPECT_EQ(at(2, 3).background(), 1);
    }
}

TEST_F(Boxes, WidthTwoIsCornersAndSidesOnly) {
    drawBox(7, 0, 1, 4, 10, 2, 1);
    EXPECT_EQ(text(1, 10, 11), "\xDA\xBF");
    EXPECT_EQ(text(2, 10, 11), "\xB3\xB3");
    EXPECT_EQ(text(3, 10, 11), "\xB3\xB3");
    EXPECT_EQ(text(4, 10, 11), "\xC0\xD9");
    // The box ends in column 11; a top line drawn too long would show here.
    EXPECT_EQ(text(1, 12, 12), " ");
}

// Both starting states are tried, so a drawBox that forced the cursor either on or off would fail
// one half.
TEST_F(Boxes, CursorVisibilityIsLeftAlone) {
    c.setCursorVisible(true);
    drawBox(7, 0, 1, 3, 1, 10, 91);
    EXPECT_TRUE(c.cursorVisible());
    c.setCursorVisible(false);
    drawBox(7, 0, 1, 3, 1, 10, 1);
    EXPECT_FALSE(c.cursorVisible());
}

TEST_F(Boxes, CentringPutsAnOddRemainderOnTheRight) {
    struct Case {
        int length;
        int column;
    };
    // The column is (80 - length) / 2 + 1 in whole numbers: 27 gives 26 + 1 = 27, with 26 blanks
    // on the left and 27 on the right.
    const Case cases[] = {{27, 27}, {80, 1}, {79, 1}, {78, 2}, {1, 40}, {0, 41}, {26, 28}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.length);
        EXPECT_EQ(centredColumn(k.length), k.column);
        const std::string t(k.length, 'Q');
        c.clear();
        // Flag 1 centres the text and ignores the column passed, here 70.
        paintText(11, 2, 9, 70, t, 1);
        if (k.length > 0) {
            EXPECT_EQ(text(9, k.column, k.column + k.length - 1), t);
            // Text of 79 or 80 characters starts in column 1 and has no left neighbour to read.
            if (k.column > 1) {
                EXPECT_EQ(text(9, k.column - 1, k.column - 1), " ");
            }
            EXPECT_EQ(at(9, k.column).foreground(), 11);
            EXPECT_EQ(at(9, k.column).background(), 2);
        }
    }
}

TEST_F(Boxes, PlacedTextLeavesTheCursorAfterItHidden) {
    c.setCursorVisible(true);
    paintText(3, 4, 6, 12, "Hello", 0);
    EXPECT_EQ(text(6, 12, 16), "Hello");
    EXPECT_EQ(c.cursorRow(), 6);
    EXPECT_EQ(c.cursorColumn(), 17);
    EXPECT_FALSE(c.cursorVisible());
    paintText(3, 4, 7, 12, "Flag", 2);  // any flag but 1 uses the column
    EXPECT_EQ(text(7, 12, 15), "Flag");
}

TEST_F(Boxes, BlankRowsBlankAndKeepTheForeground) {
    paintBackground();
    c.setColour(13, 2);
    // Background 5, rows 3 and 4, six columns from 10, so columns 10 to 15. The foreground 13
    // comes from the setColour before it.
    blankRows(5, 3, 4, 10, 6);
    EXPECT_EQ(text(3, 10, 15), "      ");
    EXPECT_EQ(text(4, 10, 15), "      ");
    EXPECT_EQ(at(3, 10).background(), 5);
    EXPECT_EQ(at(3, 10).foreground(), 13);
    EXPECT_NE(text(2, 10, 15), "      ");
    EXPECT_NE(text(3, 16, 16), " ");
    EXPECT_NE(text(3, 9, 9), " ");
    EXPECT_EQ(c.foreground(), 13);
    EXPECT_EQ(c.background(), 5);
    EXPECT_FALSE(c.cursorVisible());
}

TEST_F(Boxes, FramePartDrawsOneHalfAndLeavesTheOther) {
    paintBackground();
    const std::vector<Cell> unframed = pageCells(0);
    const std::string title = "Grandstand Baseball Almanac";  // 27: starts at column 27
    drawFramePart(title, 15, 9, 1, framePart::mainFrame);
    EXPECT_EQ(text(1, 1, 2), "\xDA\xC4");
    EXPECT_EQ(text(1, 80, 80), "\xBF");
    EXPECT_EQ(text(21, 1, 1), "\xC0");
    EXPECT_EQ(text(3, 1, 80), "\xC6" + cp437::repeated('\xCD', 78) + "\xB5");
    EXPECT_EQ(at(3, 40).foreground(), 9);
    EXPECT_EQ(text(2, 27, 53), title);
    EXPECT_EQ(at(2, 27).foreground(), 15);
    EXPECT_EQ(text(10, 2, 79), std::string(78, ' '));
    EXPECT_EQ(at(10, 2).background(), 1);
    const std::vector<Cell> framed = pageCells(0);
    // Cells run row by row from index 0, so 21 * 80 is the first cell of row 22, just below the
    // main frame.
    for (std::size_t i = 21 * 80; i < 25 * 80; ++i)
        ASSERT_EQ(framed[i], unframed[i]) << "cell " << i;

    const std::string help = "[ESC] Exit Grandstand Baseball Almanac, [ENTER] Select Module";
    drawFramePart(help, 15, 9, 1, framePart::keyHelpBar);
    EXPECT_EQ(text(22, 1, 2), "\xC9\xCD");
    EXPECT_EQ(text(24, 80, 80), "\xBC");
    EXPECT_EQ(
        text(23, centredColumn(static_cast<int>(help.size())),
             centredColumn(static_cast<int>(help.size())) + static_cast<int>(help.size()) - 1),
        help);
    const std::vector<Cell> after = pageCells(0);
    // Compared with the framed page, not the unframed one: the bar must leave the half already
    // drawn alone, and row 25 belongs to neither half.
    for (std::size_t i = 0; i < 21 * 80; ++i)
        ASSERT_EQ(after[i], framed[i]) << "cell " << i;
    for (std::size_t i = 24 * 80; i < 25 * 80; ++i)
        ASSERT_EQ(after[i], framed[i]) << "row 25";
}

}  // namespace
}  // namespace gs::testing
