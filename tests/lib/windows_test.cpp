// The window manager: the page stack, geometry and frames, the stop conditions in their
// order, and the selection list (wrap-around, page jumps, initials, ESC).
#include <string>
#include <vector>

#include "lib/screen/boxchars.h"
#include "lib/screen/windows.h"
#include "libtest.h"

namespace gs::testing {
namespace {

using Items = std::vector<std::string>;

// Items " Item 01" .. " Item nn".
Items numbered(int n) {
    // An n of 0 gives an empty list, which the stop condition cases rely on. The zero padding
    // keeps all names at 8 characters up to 99, so the window width does not change with n.
    Items items;
    for (int k = 1; k <= n; ++k)
        items.push_back(std::string(" Item ") + (k < 10 ? "0" : "") + std::to_string(k));
    return items;
}

// A record with distinct colours for every part, so the tests can tell them apart.
WindowRecord record(int mode, int top, int left, int rows = 0, int width = 0, int choice = 0) {
    // The count field is not set here, so a test that needs a particular count assigns it
    // afterwards. Rows 0 means one line for each item, and width 0 means the width of the longest
    // item.
    WindowRecord w;
    w.mode = static_cast<int16_t>(mode);
    w.edgeType = 1;
    w.top = static_cast<int16_t>(top);
    w.left = static_cast<int16_t>(left);
    w.rows = static_cast<int16_t>(rows);
    w.width = static_cast<int16_t>(width);
    // The highlight is the only part with background 3, the others share background 1. Tests find
    // the highlighted line by its background alone, so that difference has to stay.
    w.frameFg = 14, w.frameBg = 1;
    w.textFg = 15, w.textBg = 1;
    w.highFg = 0, w.highBg = 3;
    w.titleFg = 12, w.titleBg = 1;
    w.footFg = 10, w.footBg = 1;
    w.choice = choice;
    return w;
}

// Adds nothing to LibTest; it gives these tests their suite name and serves as the base of the
// parameterised Selection fixture.
class Windows : public LibTest {};

TEST_F(Windows, ThreeWindowsOpenAndCloseBackToTheUntouchedFirstScreen) {
    paintBackground();
    // Taken before the first window opens. The comparison at the end covers colours as well as
    // characters, so a window that drew on page 0 would show up even if the text matched.
    const std::vector<Cell> first = pageCells(0);
    const Items items = numbered(3);
    // Window k has its top left corner at row 2k, column 3k, and with 8-character items its right
    // edge is at 3k + 8 + 3 = 3k + 11. Window 1 starts at row 2 and window 2 only at row 4, so row
    // 3 stays uncovered and can be checked on page 3 after the loop.
    for (int k = 1; k <= 3; ++k) {
        WindowRecord w = record(0, 2 * k, 3 * k);
        openWindow(w, items, "", "");
        EXPECT_EQ(c.displayedPage(), k);
        EXPECT_EQ(w.choice, 0);
        EXPECT_EQ(text(2 * k + 1, 3 * k, 3 * k + 11), "\xB3  Item 01 \xB3");
    }
    // Each page holds the windows below it too.
    EXPECT_EQ(text(3, 3, 14, 3), "\xB3  Item 01 \xB3");
    // Windows close in the reverse order of opening, and each close goes back exactly one page.
    for (int k = 3; k >= 1; --k) {
        closeWindow();
        EXPECT_EQ(c.displayedPage(), k - 1);
    }
    EXPECT_EQ(pageCells(0), first);
    closeWindow();  // nothing open: nothing happens
    EXPECT_EQ(c.displayedPage(), 0);
}

TEST_F(Windows, GeometryFrameItemsAndCaptions) {
    const Items items{" Alpha ", " Be ", " Gamma Ray "};  // longest 11
    WindowRecord w = record(0, 5, 10);
    openWindow(w, items, " Title ", " Foot ");
    // right = 10 + 11 + 3 = 24, bottom = 5 + 3 + 1 = 9
    EXPECT_EQ(text(5, 10, 24).substr(0, 1), "\xDA");
    EXPECT_EQ(text(5, 24, 24), "\xBF");
    // The footer covers columns 14 to 19, so the bottom edge is checked in two pieces, one on each
    // side of it.
    EXPECT_EQ(text(9, 10, 13), "\xC0\xC4\xC4\xC4");
    EXPECT_EQ(text(9, 20, 24), "\xC4\xC4\xC4\xC4\xD9");
    // Item text starts two columns right of the left edge, here column 12, after one space. It is
    // padded to the longest item (11) and followed by one more space before the right edge.
    EXPECT_EQ(text(6, 10, 24), "\xB3  Alpha      \xB3");
    EXPECT_EQ(text(7, 10, 24), "\xB3  Be         \xB3");
    EXPECT_EQ(text(8, 10, 24), "\xB3  Gamma Ray  \xB3");
    EXPECT_EQ(text(6, 25, 25),
              std::string(1, c.rowText(0, 6)[24]));  // right of the frame untouched
    // Title " Title " (7) at (10 + 24 + 1 - 7) / 2 = 14; footer " Foot " (6) at 14 too.
    EXPECT_EQ(text(5, 14, 20), " Title ");
    EXPECT_EQ(at(5, 14).foreground(), 12);
    EXPECT_EQ(text(9, 14, 19), " Foot ");
    EXPECT_EQ(at(9, 14).foreground(), 10);
    EXPECT_EQ(at(6, 10).foreground(), 14);  // edge in frame colours
    EXPECT_EQ(at(6, 12).foreground(), 15);  // text in text colours
    EXPECT_EQ(at(6, 12).background(), 1);
    EXPECT_FALSE(c.cursorVisible());
}

TEST_F(Windows, RowsBeyondTheItemsAndFixedWidthCutOrPad) {
    const Items items{" Alpha Beta Gamma ", " B "};
    // Width 6 replaces the longest item in the geometry: right = 2 + 6 + 3 = 11, and three rows
    // put the bottom at 2 + 3 + 1 = 6. The first item is cut to its first 6 characters.
    WindowRecord w = record(0, 2, 2, 3, 6);
    openWindow(w, items, "", "");
    EXPECT_EQ(text(3, 2, 11), "\xB3  Alpha \xB3");
    EXPECT_EQ(text(4, 2, 11), "\xB3  B     \xB3");
    EXPECT_EQ(text(5, 2, 11), "\xB3        \xB3");  // a line below the last item
    EXPECT_EQ(text(6, 2, 2), "\xC0");
}

TEST_F(Windows, TitleLongerThanTheWindowIsCutToTheFullWidth) {
    const Items items{"abc"};
    WindowRecord w = record(0, 3, 5);  // right = 5 + 3 + 3 = 11: 7 columns
    openWindow(w, items, "0123456789", "");
    EXPECT_EQ(text(3, 5, 11), "0123456");  // starts at (5 + 11 + 1 - 7) / 2 = 5
    // Column 12 is the first one past the right edge. It must still match page 0, where index 11
    // is column 12 because the string counts from 0.
    EXPECT_EQ(text(3, 12, 12), std::string(1, c.rowText(0, 3)[11]));
}

TEST_F(Windows, FrameCharactersByEdgeType) {
    struct Case {
        int edge;
        std::string top, side, bottom;
    };
    const Case cases[] = {
        {0, "     ", " ", "     "},
        {1, "\xDA\xC4\xC4\xC4\xBF", "\xB3", "\xC0\xC4\xC4\xC4\xD9"},
        {2, "\xC9\xCD\xCD\xCD\xBB", "\xBA", "\xC8\xCD\xCD\xCD\xBC"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.edge);
        c.showPage(0);
        // A single one-character item gives right = 4 + 1 + 3 = 8 and bottom = 4 + 1 + 1 = 6, so
        // the frame rows are the five columns the table spells out.
        const Items items{"x"};
        WindowRecord w = record(0, 4, 4);
        w.edgeType = static_cast<int16_t>(k.edge);
        openWindow(w, items, "", "");
        EXPECT_EQ(text(4, 4, 8), k.top);
        EXPECT_EQ(text(5, 4, 4), k.side);
        EXPECT_EQ(text(5, 8, 8), k.side);
        EXPECT_EQ(text(6, 4, 8), k.bottom);
        // A blank frame still carries the frame colours.
        EXPECT_EQ(at(4, 4).background(), 1);
        EXPECT_EQ(at(5, 8).foreground(), 14);
        closeWindow();
    }
}

TEST_F(Windows, StopConditionsInTheirOrder) {
    struct Case {
        const char* name;
        int openBefore;
        int top, left, rows, width, edge, count;
        int itemCount;
        std::string_view message;
    };
    // The checks run in the order pages, list, place, edge. Rows with two errors prove it: six
    // open windows with an empty list must report the pages, and an empty list at row 0 with edge
    // 9 must report the list. The place limits are 25 rows and 80 columns: 22 + 3 + 1 = 26 and 70
    // + 8 + 3 = 81 are each one too far. A count of 0 is accepted for a list that has items.
    const Case cases[] = {
        {"seventh window", 6, 1, 1, 0, 0, 1, 0, 3, windowPageError},
        {"pages before the list", 6, 1, 1, 0, 0, 1, 0, 0, windowPageError},
        {"empty list", 0, 1, 1, 0, 0, 1, 0, 0, windowListError},
        {"count beyond the list", 0, 1, 1, 0, 0, 1, 4, 3, windowListError},
        {"negative count", 0, 1, 1, 0, 0, 1, -1, 3, windowListError},
        {"list before the place", 0, 0, 0, 0, 0, 9, 0, 0, windowListError},
        {"top row 0", 0, 0, 5, 0, 0, 1, 0, 3, windowPlaceError},
        {"left column 0", 0, 5, 0, 0, 0, 1, 0, 3, windowPlaceError},
        {"bottom row 26", 0, 22, 5, 0, 0, 1, 0, 3, windowPlaceError},
        {"right column 81", 0, 5, 70, 0, 8, 1, 0, 3, windowPlaceError},
        {"place before the edge", 0, 0, 5, 0, 0, 7, 0, 3, windowPlaceError},
        {"edge type 3", 0, 5, 5, 0, 0, 3, 0, 3, windowEdgeError},
        {"edge type -1", 0, 5, 5, 0, 0, -1, 0, 3, windowEdgeError},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // No closeWindow runs in this loop. The second case opens six windows again, so the stack
        // has to count as empty once page 0 is shown after a stop.
        c.showPage(0);
        c.clear();
        const Items three = numbered(3);
        for (int i = 0; i < k.openBefore; ++i) {
            WindowRecord w = record(0, 2 + i, 2 + i);
            openWindow(w, three, "", "");
        }
        // Fixes where the message will appear. The clear before it and the known cursor position
        // let the text be checked at row 7, column 1.
        c.locate(7, 1);
        const Items items = numbered(k.itemCount);
        WindowRecord w = record(0, k.top, k.left, k.rows, k.width);
        w.edgeType = static_cast<int16_t>(k.edge);
        w.count = k.count;
        // The call is expected to end the program, so endingOf runs it and hands back how it
        // ended, letting the loop go on to the next case.
        const ProgramEnd end = endingOf([&] { openWindow(w, items, "", ""); });
        EXPECT_EQ(end.kind, ProgramEnd::Kind::exit);
        EXPECT_NE(end.status, 0);
        EXPECT_EQ(c.displayedPage(), 0);
        EXPECT_EQ(c.video().activePage, 0);
        EXPECT_EQ(text(7, 1, static_cast<int>(k.message.size())), k.message);
        EXPECT_EQ(c.cursorRow(), 8);  // the message ends with a new line
        EXPECT_EQ(c.cursorColumn(), 1);
    }
}

TEST_F(Windows, WindowsReachTheSixthPageAndScrollOnTheScratchPage) {
    const Items three = numbered(3);
    // Five windows are open before the list, so the list takes the sixth page, the last one a
    // window can use.
    for (int i = 0; i < 5; ++i) {
        WindowRecord w = record(0, 2, 2 + i);
        openWindow(w, three, "", "");
    }
    const Items twenty = numbered(20);
    WindowRecord w = record(2, 5, 40, 9, 0, 1);
    // The keys must be queued before openWindow, because a mode 2 window reads them inside the
    // call and returns only on ENTER or ESC.
    c.pushKeys({key::end, key::enter});
    openWindow(w, twenty, "", "");
    EXPECT_EQ(c.displayedPage(), 6);
    EXPECT_EQ(w.choice, 20);
    // With 20 items in 9 rows the last view starts at 20 - 9 + 1 = 12, so item 12 is on row 6 and
    // item 20 on row 14.
    EXPECT_EQ(text(6, 42, 48), " Item 1");
    EXPECT_EQ(text(6, 42, 49), " Item 12");
    EXPECT_EQ(text(14, 42, 49), " Item 20");
}

// What a selection list shows after a run of keys.
struct SelectionCase {
    const char* name;
    Items items;
    int rows;
    // Preselected item, counted from 1. A value beyond the list starts at item 1.
    int choice;
    std::vector<int> keys;  // ENTER or ESC is added when missing
    // Expected choice, counted from 1, or -1 after ESC.
    int chosen;
    int firstVisible;     // item on the first line (0: not checked)
    int highlightedLine;  // line of the highlight (0: not checked)
};

// Test names instead of bytes in the listing.
void PrintTo(const SelectionCase& k, std::ostream* os) {
    *os << k.name;
}

// The leading spaces make the search look past blanks for an initial. Two items share the L so
// that repeated presses can step between them, one initial is lower case, and one item is blank
// and must not be found.
Items menuItems() {
    return {" Almanac ", " Leader Board", " player Editor", "   ", " Lens", " Reports"};
}

class Selection : public Windows, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(Selection, EndsOnTheExpectedItemAndView) {
    const SelectionCase& k = GetParam();
    constexpr int top = 3;
    constexpr int left = 20;
    WindowRecord w = record(2, top, left, k.rows, 0, k.choice);
    for (int code : k.keys)
        c.pushKey(code);
    // Without a closing ENTER or ESC the list would still be waiting for a key after the queue ran
    // out.
    if (k.keys.empty() || (k.keys.back() != key::enter && k.keys.back() != key::escape)) {
        c.pushKey(key::enter);
    }
    openWindow(w, k.items, "", "");
    EXPECT_EQ(w.choice, k.chosen);
    if (k.firstVisible > 0) {
        // Compares as many columns as the first item has characters. In a new case the item
        // expected on the first line must be at least that long, or the padding on the screen
        // makes the comparison fail.
        EXPECT_EQ(text(top + 1, left + 2, left + 1 + static_cast<int>(k.items[0].size())),
                  k.items[k.firstVisible - 1].substr(0, k.items[0].size()));
    }
    const int lines = k.rows == 0 ? static_cast<int>(k.items.size()) : k.rows;
    int highlighted = 0;
    // Looks at the first text column of each line. At most one line may have the highlight
    // background 3; the rest must be in the text colours 15 on 1 that record() sets.
    for (int line = 1; line <= lines; ++line) {
        const Cell cell = at(top + line, left + 2);
        if (cell.background() == 3) {
            EXPECT_EQ(highlighted, 0) << "two highlighted lines";
            highlighted = line;
        } else {
            EXPECT_EQ(cell.background(), 1);
            EXPECT_EQ(cell.foreground(), 15);
        }
    }
    if (k.highlightedLine > 0) {
        EXPECT_EQ(highlighted, k.highlightedLine);
    }
    // The list must have used up the whole queue, so it returned on the last key and not earlier.
    EXPECT_EQ(c.keysWaiting(), 0u);
}

const int up = key::up, down = key::down, pgUp = key::pageUp, pgDn = key::pageDown;
const int home = key::home, endKey = key::end, esc = key::escape;

INSTANTIATE_TEST_SUITE_P(
    Cases, Selection,
    ::testing::Values(
        SelectionCase{"up wraps to the last", numbered(3), 0, 1, {up}, 3, 1, 3},
        SelectionCase{"down wraps to the first", numbered(3), 0, 3, {down}, 1, 1, 1},
        SelectionCase{"enter keeps the preselection", numbered(3), 0, 2, {}, 2, 1, 2},
        SelectionCase{"choice out of range starts at 1", numbered(3), 0, 7, {}, 1, 1, 1},
        SelectionCase{"choice 15 of 20 in 9 rows", numbered(20), 9, 15, {}, 15, 12, 4},
        SelectionCase{"pgdn from 1", numbered(20), 9, 1, {pgDn}, 9, 9, 1},
        SelectionCase{"pgdn twice", numbered(20), 9, 1, {pgDn, pgDn}, 17, 12, 6},
        SelectionCase{"pgdn three times", numbered(20), 9, 1, {pgDn, pgDn, pgDn}, 20, 12, 9},
        SelectionCase{"pgup keeps one line of overlap", numbered(20), 9, 17, {pgUp}, 4, 4, 1},
        SelectionCase{"pgup near the top goes to 1", numbered(20), 9, 5, {pgUp}, 1, 1, 1},
        SelectionCase{"page keys do nothing in one row", numbered(5), 1, 3, {pgDn, pgUp}, 3, 3, 1},
        SelectionCase{"down past the view scrolls one line",
                      numbered(20),
                      9,
                      1,
                      {down, down, down, down, down, down, down, down, down},
                      10,
                      2,
                      9},
        SelectionCase{"up past the view scrolls one line", numbered(20), 9, 12, {up}, 11, 11, 1},
        SelectionCase{
            "up from the first wraps to the last page", numbered(20), 9, 1, {up}, 20, 12, 9},
        SelectionCase{"home and end", numbered(20), 9, 10, {endKey, home}, 1, 1, 1},
        SelectionCase{"end", numbered(20), 9, 10, {endKey}, 20, 12, 9},
        SelectionCase{"L finds the Leader Board", menuItems(), 0, 1, {'L'}, 2, 1, 2},
        SelectionCase{"L twice wraps back to it", menuItems(), 0, 1, {'L', 'L'}, 5, 1, 5},
        SelectionCase{"L three times wraps", menuItems(), 0, 1, {'L', 'L', 'L'}, 2, 1, 2},
        SelectionCase{"lower case counts as upper", menuItems(), 0, 1, {'l'}, 2, 1, 2},
        SelectionCase{"initials of items are upper-cased", menuItems(), 0, 1, {'P'}, 3, 1, 3},
        SelectionCase{"a letter no item has changes nothing", menuItems(), 0, 4, {'Z'}, 4, 1, 4},
        SelectionCase{"a blank item is never found", menuItems(), 0, 1, {' '}, 1, 1, 1},
        SelectionCase{"other extended keys do nothing", menuItems(), 0, 3, {key::f1}, 3, 1, 3},
        SelectionCase{"esc", numbered(3), 0, 2, {down, esc}, -1, 1, 3}),
    caseName<SelectionCase>);

TEST_F(Windows, EscLeavesTheWindowUpUntilCloseWindow) {
    paintBackground();
    const std::vector<Cell> first = pageCells(0);
    const Items items = numbered(3);
    WindowRecord w = record(2, 4, 4);
    c.pushKey(key::escape);
    openWindow(w, items, "", "");
    EXPECT_EQ(w.choice, -1);
    EXPECT_EQ(c.displayedPage(), 1);
    // The frame is still on page 1 after ESC; taking the window down is left to the caller.
    EXPECT_EQ(text(5, 4, 5), "\xB3 ");
    closeWindow();
    EXPECT_EQ(c.displayedPage(), 0);
    EXPECT_EQ(pageCells(0), first);
}

TEST_F(Windows, WaitModeReturnsTheKeyCodeAndOtherModesReturnAtOnce) {
    const Items items = numbered(2);
    struct Case {
        int mode;
        int key;
        int choice;
        std::size_t keysLeft;
    };
    const Case cases[] = {{1, 'x', 'x', 0},
                          {1, key::f1, key::f1, 0},
                          {1, key::down, key::down, 0},
                          {0, 'x', 0, 1},
                          {3, 'x', 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        // Modes 0 and 3 leave their key in the queue. Without the flush the mode 3 case would find
        // two keys waiting where it expects one.
        c.flushKeys();
        c.pushKey(k.key);
        // The choice starts at 5, so a result of 0 shows that openWindow has reset it and not just
        // left it alone.
        WindowRecord w = record(k.mode, 2, 2, 0, 0, 5);
        openWindow(w, items, "", "");
        EXPECT_EQ(w.choice, k.choice);
        EXPECT_EQ(c.keysWaiting(), k.keysLeft);
        closeWindow();
    }
}

TEST_F(Windows, CursorComesBackHidden) {
    // The position lies outside the window, which covers rows 2 to 6 and columns 2 to 13, so
    // drawing must put the cursor back where it was. Only its visibility may change.
    c.locate(17, 33, true);
    const Items items = numbered(3);
    WindowRecord w = record(0, 2, 2);
    openWindow(w, items, "", "");
    EXPECT_EQ(c.cursorRow(), 17);
    EXPECT_EQ(c.cursorColumn(), 33);
    EXPECT_FALSE(c.cursorVisible());
}

TEST_F(Windows, MovesWithinTheViewDrawNothingOutsideTheTwoLines) {
    const Items items = numbered(5);
    WindowRecord w = record(2, 2, 2, 0, 0, 1);
    c.pushKeys({key::down, key::enter});
    openWindow(w, items, "", "");
    EXPECT_EQ(w.choice, 2);
    // Column 4 is the first text column (left + 2), and items 1 and 2 are on rows 3 and 4.
    EXPECT_EQ(at(3, 4).background(), 1);  // item 1 back in text colours
    EXPECT_EQ(at(4, 4).background(), 3);  // item 2 highlighted
    EXPECT_EQ(at(4, 3).background(), 1);  // the space before the item is not highlighted
    EXPECT_EQ(text(4, 4, 11), " Item 02");
}

TEST_F(Windows, WindowColoursComeFromThePairs) {
    WindowRecord w;
    // Ten different numbers, so a swapped pair or an exchanged foreground and background fails.
    // The order is frame, text, highlight, title, footer, with the foreground first in each pair.
    const std::array<ColourPair, 5> pairs{{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}};
    setWindowColours(w, pairs);
    EXPECT_EQ(w.frameFg, 1);
    EXPECT_EQ(w.frameBg, 2);
    EXPECT_EQ(w.textFg, 3);
    EXPECT_EQ(w.textBg, 4);
    EXPECT_EQ(w.highFg, 5);
    EXPECT_EQ(w.highBg, 6);
    EXPECT_EQ(w.titleFg, 7);
    EXPECT_EQ(w.titleBg, 8);
    EXPECT_EQ(w.footFg, 9);
    EXPECT_EQ(w.footBg, 10);
}

}  // namespace
}  // namespace gs::testing
