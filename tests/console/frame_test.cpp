// Frame writer: what a full frame drawn in place sends when the terminal is taller than
// the screen mode (a 25-row program after a 43-row one), the notice of a terminal too
// small, and the 24 rows of a 25-row screen a 24-row terminal shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/frame.h"
#include "console/headless.h"
#include "console/terminfo.h"

namespace gs {
namespace {

// One size pair and whether the first render must wipe the terminal rows under the mode. With 43
// terminal rows and a 25-row mode, rows 26 to 43 can still hold what an earlier program drew; with
// equal heights there is no such row.
struct BelowTheMode {
    int terminalRows;
    int modeRows;
    bool clearsBelow;
};

class FrameBelowTheMode : public ::testing::TestWithParam<BelowTheMode> {};

TEST_P(FrameBelowTheMode, RowsBelowTheModeAreClearedOnlyWhenThereAreAny) {
    const BelowTheMode c = GetParam();
    const TermCaps caps = ansiTermCaps();
    FrameWriter writer(caps);
    writer.setTerminalSize(c.terminalRows, 80);
    auto vm = std::make_unique<VideoMemory>();
    vm->rows = c.modeRows;
    writer.invalidate(false);  // as a program taking over the screen of another
    std::string out;
    writer.render(*vm, out);
    // The cursor move and the clear must stand next to each other in the output to be found. For a
    // 25-row mode the move goes to row 26, column 1, so the clear leaves the picture itself alone.
    const std::string clearBelow = caps.moveTo(c.modeRows + 1, 1) + caps.clearToEnd;
    // Comparing the two truth values checks both directions: a missing clear fails the taller
    // terminals, a needless one fails the equal heights.
    EXPECT_EQ(out.find(clearBelow) != std::string::npos, c.clearsBelow);
    EXPECT_EQ(out.find(caps.clearScreen), std::string::npos) << "drawn in place, no flicker";
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameBelowTheMode,
                         ::testing::Values(BelowTheMode{43, 25, true}, BelowTheMode{50, 43, true},
                                           BelowTheMode{25, 25, false},
                                           BelowTheMode{43, 43, false}));

// A terminal too small for the screen and the notice lines it must show.
struct NoticeCase {
    // Terminal rows, not mode rows: a 25-row screen counts as 24 here.
    int rows;  // needed
    int termRows;
    int termColumns;
    // The exact lines, trailing blanks included, because they are compared as whole strings.
    std::vector<std::string> lines;
};

TEST(FrameNotice, TheNoticeFitsTheTerminalItIsShownOn) {
    // The full sentence is 72 characters when each number has two digits, so 79 columns take it on
    // one line, while 70 columns break it after 68. When the rows run out, the last line is cut at
    // the terminal's width instead of at a word: on 24 x 2 it keeps a trailing blank to reach 24
    // characters, and on 8 x 3 it ends as "small: t".
    const NoticeCase cases[] = {
        {24,
         20,
         70,
         {"Terminal too small: this screen needs 80 columns x 24 rows (now 70 x", "20)"}},
        {24, 24, 79, {"Terminal too small: this screen needs 80 columns x 24 rows (now 79 x 24)"}},
        {43,
         30,
         100,
         {"Terminal too small: this screen needs 80 columns x 43 rows (now 100 x 30)"}},
        {24,
         10,
         24,
         {"Terminal too small: this", "screen needs 80 columns", "x 24 rows (now 24 x 10)"}},
        {24, 2, 24, {"Terminal too small: this", "screen needs 80 columns "}},
        {24, 3, 8, {"Terminal", "too", "small: t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.termColumns) + " x " + std::to_string(c.termRows));
        const auto lines = FrameWriter::noticeLines(c.rows, c.termRows, c.termColumns);
        EXPECT_EQ(lines, c.lines);
        EXPECT_LE(static_cast<int>(lines.size()), c.termRows);
        for (const auto& line : lines)
            EXPECT_LE(static_cast<int>(line.size()), c.termColumns) << line;
    }
}

// A terminal resized from one size too small to another: the notice is drawn again for
// the new size, not left as the terminal rewrapped the old one.
TEST(FrameNotice, IsDrawnAgainForEachSizeTooSmall) {
    const TermCaps caps = ansiTermCaps();
    // The same writer serves all four sizes, so from the second size on it starts with another
    // size's notice on the terminal.
    FrameWriter writer(caps);
    auto vm = std::make_unique<VideoMemory>();
    vm->rows = 25;
    // The 20 x 4 entry is the tight one: the wrapped notice takes exactly four lines, so its last
    // line lands on the terminal's last row.
    const struct {
        int rows;
        int columns;
        const char* last;  // the notice's last line
    } sizes[] = {{20, 70, "20)"},
                 {10, 40, "columns x 24 rows (now 40 x 10)"},
                 {4, 20, "(now 20 x 4)"},
                 {6, 30, "rows (now 30 x 6)"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.columns) + " x " + std::to_string(size.rows));
        writer.setTerminalSize(size.rows, size.columns);
        std::string out;
        writer.render(*vm, out);
        // The needed height is 24 although the mode has 25 rows; passing the mode's own number
        // would produce a different text.
        const auto lines = FrameWriter::noticeLines(24, size.rows, size.columns);
        // Stops the test here on an empty result, since calling back() on an empty vector is
        // undefined.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), size.last);
        // Unlike a picture drawn in place, a notice for a new size has to wipe the terminal, or
        // pieces of the rewrapped old one would stay around it.
        EXPECT_NE(out.find(caps.clearScreen), std::string::npos);
        // The last line must be sent to the row equal to the line count, which places the notice
        // at the top with one terminal row per line.
        EXPECT_NE(out.find(caps.moveTo(static_cast<int>(lines.size()), 1) + lines.back()),
                  std::string::npos);
        std::string again;
        writer.render(*vm, again);
        EXPECT_EQ(again, "") << "the same size: nothing more is sent";
    }
}

// The terminal the writer's ANSI output (ansiTermCaps) leaves: one glyph per cell, the
// cursor, and whether anything was sent to a row the terminal does not have.
class AnsiScreen {
  public:
    // The call to clear also gives the cell grid its size, so it has to happen before a glyph is
    // put or a row is read.
    explicit AnsiScreen(int rows) : rows_(rows) { clear(1); }

    // Splits the bytes into control sequences and UTF-8 glyphs. Nothing is carried over between
    // calls, so a sequence or glyph must be complete within one string; screen contents and cursor
    // do carry over.
    void feed(const std::string& bytes) {
        std::size_t i = 0;
        while (i < bytes.size()) {
            if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
                std::size_t end = i + 2;
                // A control sequence ends at its first byte from '@' to '~'; digits, ';' and '?'
                // lie below that range. ESC [ 3;10H thus reaches control as "3;10" and 'H'.
                while (end < bytes.size() && !(bytes[end] >= '@' && bytes[end] <= '~'))
                    ++end;
                control(bytes.substr(i + 2, end - i - 2), bytes[end]);
                i = end + 1;
                continue;
            }
            const auto lead = static_cast<unsigned char>(bytes[i]);
            // The lead byte tells the glyph's length: 0xE2, which starts the box-drawing
            // characters, gives 3. Stepping by whole glyphs keeps a continuation byte from being
            // taken for a lead.
            const std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
            // Control bytes below 0x20 are skipped without moving the cursor.
            if (lead >= 0x20) put(bytes.substr(i, length));
            i += length;
        }
    }
    // Text of a 1-based row without its trailing blanks. On a blank row the search returns npos,
    // and adding 1 wraps it to 0, which gives an empty string.
    std::string row(int r) const {
        std::string text;
        for (const auto& cell : cells_[r - 1])
            text += cell;
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    bool cursorVisible() const { return visible_; }
    bool wentOutside() const { return outside_; }

  private:
    // Follows cursor moves, clears and cursor visibility; other sequences, such as colours, change
    // nothing here.
    void control(const std::string& parameters, char final) {
        if (final == 'H') {
            // std::stoi stops at the semicolon, so "3;10" yields row 3. A missing row or column
            // means 1.
            row_ = parameters.empty() ? 1 : std::stoi(parameters);
            const auto semicolon = parameters.find(';');
            column_ =
                semicolon == std::string::npos ? 1 : std::stoi(parameters.substr(semicolon + 1));
            // Once set, the flag stays set, so a single check at the end covers everything fed
            // before it.
            outside_ = outside_ || row_ > rows_;
        } else if (final == 'J') {
            // Without the parameter 2, clearing starts at the cursor's row and takes that row
            // whole, which fits a clear sent from column 1.
            clear(parameters == "2" ? 1 : row_);
        } else if (parameters == "?25") {
            visible_ = final == 'h';
        }
    }
    void clear(int fromRow) {
        cells_.resize(static_cast<std::size_t>(rows_));
        for (int r = fromRow; r <= rows_; ++r)
            cells_[r - 1].assign(80, " ");
    }
    void put(const std::string& glyph) {
        // After column 80 the cursor rests at 81 and further glyphs are dropped until the next
        // move; nothing wraps to the next row.
        if (row_ < 1 || row_ > rows_ || column_ > 80) return;
        cells_[row_ - 1][column_ - 1] = glyph;
        ++column_;
    }

    int rows_;
    // Each cell is a string because one glyph can take several UTF-8 bytes.
    std::vector<std::vector<std::string>> cells_;
    int row_ = 1;
    int column_ = 1;
    bool visible_ = true;
    bool outside_ = false;
};

// The screen every program shares: the frame on rows 1-21 with its title on row 2, the
// key-help bar on rows 22-24, row 25 blank; the cursor hidden.
void standardScreen(HeadlessConsole& c) {
    c.setColour(7, 1);
    c.clear();
    // The screen is written in code page 437 bytes, while the terminal receives UTF-8: 0xB3 is
    // expected back as U+2502 and 0xC8 as U+255A.
    const std::string line(78, '\xC4');
    c.locate(1, 1);
    c.write("\xDA" + line + "\xBF");
    for (int row = 2; row <= 20; ++row) {
        c.locate(row, 1);
        c.write("\xB3");
        c.locate(row, 80);
        c.write("\xB3");
    }
    c.locate(2, 30);
    c.write("Title on row 2");
    c.locate(21, 1);
    c.write("\xC0" + line + "\xD9");
    c.locate(22, 1);
    c.write("\xC9" + std::string(78, '\xCD') + "\xBB");
    c.locate(23, 20);
    c.write("[ESC] Exit, [ENTER] Select");
    c.locate(24, 1);
    c.write("\xC8" + std::string(78, '\xCD') + "\xBC");
    c.setCursorVisible(false);
}

// A row written over with a text (blanks included) in the console's colours.
void fillRow(HeadlessConsole& c, int row, const std::string& text) {
    // Passing the current visibility on keeps the cursor as the caller left it. The cursor does
    // end up on this row, so a caller that cares about its place must move it afterwards.
    c.locate(row, 1, c.cursorVisible());
    // Blanking the full width first means a short text leaves no old characters behind, and an
    // empty text blanks the row.
    c.write(std::string(80, ' '));
    c.locate(row, 1, c.cursorVisible());
    c.write(text);
}

struct RowsCase {
    const char* what;
    std::function<void(HeadlessConsole&)> draw;
    int terminalRows;
    int firstRow;  // page row on the terminal's first row
};

// Together the cases fix an order of weight between rows 1 and 25: a visible cursor beats text,
// text beats box lines, and box lines beat a blank row. On a tie the terminal shows rows 1 to 24.
TEST(FrameRows, A24RowTerminalShowsTheRowsThatHoldMore) {
    const std::string boxLine = "\xC0" + std::string(78, '\xC4') + "\xD9";
    const RowsCase cases[] = {
        {"the standard screen", standardScreen, 24, 1},
        {"text on row 25 under a blank row 1",
         [](HeadlessConsole& c) { fillRow(c, 25, " Note on row 25"); }, 24, 2},
        {"box lines on row 25 under a blank row 1",
         [&](HeadlessConsole& c) { fillRow(c, 25, boxLine); }, 24, 2},
        {"box lines on rows 1 and 25",
         [&](HeadlessConsole& c) {
             standardScreen(c);
             fillRow(c, 25, boxLine);
         },
         24, 1},
        {"text on row 25 under the frame's top line",
         [](HeadlessConsole& c) {
             standardScreen(c);
             fillRow(c, 25, " Note on row 25");
         },
         24, 2},
        {"text on rows 1 and 25",
         [](HeadlessConsole& c) {
             fillRow(c, 1, "Row 1");
             fillRow(c, 25, "Row 25");
         },
         24, 1},
        {"the cursor on row 25 under text on row 1",
         [](HeadlessConsole& c) {
             fillRow(c, 1, "Row 1");
             c.locate(25, 10, true);
         },
         24, 2},
        {"a hidden cursor on row 25",
         [](HeadlessConsole& c) {
             standardScreen(c);
             c.locate(25, 10, false);
         },
         24, 1},
        {"the cursor on row 1 over text on row 25",
         [](HeadlessConsole& c) {
             fillRow(c, 25, "Row 25");
             c.locate(1, 5, true);
         },
         24, 1},
        {"text on row 25 in its own background colour",
         [](HeadlessConsole& c) {
             // Foreground and background are the same colour, so the text cannot be seen and the
             // row must count as blank.
             c.setColour(1, 1);
             fillRow(c, 25, "Unseen");
         },
         24, 1},
        {"text on row 25 of a page not shown",
         [](HeadlessConsole& c) {
             standardScreen(c);
             // Drawing goes to page 3 while page 0 stays displayed, so row 25 of the visible page
             // is still blank.
             c.selectPages(3, 0);
             fillRow(c, 25, "Row 25 out of sight");
         },
         24, 1},
        {"a terminal of 25 rows", [](HeadlessConsole& c) { fillRow(c, 25, "Row 25"); }, 25, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessConsole console;
        // Hidden beforehand, so the cursor weighs in only where a case shows it.
        console.setCursorVisible(false);
        c.draw(console);
        EXPECT_EQ(FrameWriter::firstRowShown(console.video(), c.terminalRows), c.firstRow);
    }
}

TEST(FrameRows, TheTerminalShowsThoseRowsWithTheCursorAmongThem) {
    HeadlessConsole c;
    standardScreen(c);
    c.locate(23, 10, true);
    // The title starts at column 30: 28 blanks fill columns 2 to 29, the 14 characters end at
    // column 43, and 36 blanks reach column 79.
    const std::string titleRow =
        "\u2502" + std::string(28, ' ') + "Title on row 2" + std::string(36, ' ') + "\u2502";
    FrameWriter writer(ansiTermCaps());
    writer.setTerminalSize(24, 80);
    AnsiScreen screen(24);
    std::string out;
    writer.render(c.video(), out);
    screen.feed(out);
    EXPECT_EQ(screen.row(2), titleRow);
    EXPECT_NE(screen.row(23).find("[ESC] Exit, [ENTER] Select"), std::string::npos);
    // A box glyph is three bytes in UTF-8, so three bytes are one cell.
    EXPECT_EQ(screen.row(24).substr(0, 3), "\u255A");
    EXPECT_EQ(screen.cursorRow(), 23);
    EXPECT_EQ(screen.cursorColumn(), 10);
    EXPECT_TRUE(screen.cursorVisible());

    // Row 25 comes to hold text while row 1 is blanked: rows 2-25 are drawn in place.
    c.setColour(7, 1);
    fillRow(c, 1, "");
    fillRow(c, 25, " Note on row 25");
    // fillRow left the visible cursor on row 25, which alone would decide which rows are shown;
    // moving it back leaves the decision to the text.
    c.locate(23, 10, true);
    out.clear();
    writer.render(c.video(), out);
    EXPECT_EQ(out.find(ansiTermCaps().clearScreen), std::string::npos) << "no flicker";
    screen.feed(out);
    EXPECT_EQ(screen.row(1), titleRow);
    EXPECT_EQ(screen.row(24), " Note on row 25");
    // Page row 23 appears on terminal row 22 because the view now begins at page row 2.
    EXPECT_EQ(screen.cursorRow(), 22);
    EXPECT_TRUE(screen.cursorVisible());

    // Row 25 blank again: back to rows 1-24.
    fillRow(c, 25, "");
    c.locate(23, 10, true);
    out.clear();
    writer.render(c.video(), out);
    screen.feed(out);
    // The same screen model is kept, so a title left over from the shifted view would show up
    // here.
    EXPECT_EQ(screen.row(1), "");
    EXPECT_EQ(screen.row(2).substr(0, 3), "\u2502");
    EXPECT_EQ(screen.row(24).substr(0, 3), "\u255A");
    EXPECT_EQ(screen.cursorRow(), 23);
    EXPECT_FALSE(screen.wentOutside()) << "nothing is sent below row 24";

    // A terminal made taller shows all 25 rows; one a column short, the notice.
    fillRow(c, 25, " Note on row 25");
    c.locate(23, 10, true);
    writer.setTerminalSize(25, 80);
    // The new model starts blank, so these checks pass only if the size change makes the writer
    // send the rows again.
    AnsiScreen tall(25);
    out.clear();
    writer.render(c.video(), out);
    tall.feed(out);
    EXPECT_EQ(tall.row(2), titleRow);
    EXPECT_EQ(tall.row(25), " Note on row 25");
    EXPECT_EQ(tall.cursorRow(), 23);
    writer.setTerminalSize(24, 79);
    AnsiScreen narrow(24);
    out.clear();
    writer.render(c.video(), out);
    narrow.feed(out);
    EXPECT_EQ(narrow.row(1),
              "Terminal too small: this screen needs 80 columns x 24 rows (now 79 x 24)");
    EXPECT_FALSE(narrow.cursorVisible());
}

// The size each screen mode needs: 24 rows show a 25-row screen, 43 rows the 43-row one.
TEST(FrameRows, TheSmallestTerminalForEachMode) {
    // The 25-row mode can give up one row, so 24 is its limit; the 43-row mode needs its full
    // height, and 42 already fails.
    const struct {
        int mode;
        int rows;
        int columns;
        bool fits;
    } cases[] = {{25, 24, 80, true},  {25, 23, 80, false}, {25, 24, 79, false}, {25, 25, 80, true},
                 {43, 42, 80, false}, {43, 24, 80, false}, {43, 43, 80, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " rows on " + std::to_string(c.columns) + " x " +
                     std::to_string(c.rows));
        HeadlessConsole console;
        console.setRows(c.mode);
        FrameWriter writer(ansiTermCaps());
        writer.setTerminalSize(c.rows, c.columns);
        EXPECT_EQ(writer.fits(console.video()), c.fits);
        std::string out;
        writer.render(console.video(), out);
        // Checked after render, as the notice has to agree with what fits reported beforehand.
        EXPECT_EQ(writer.showingNotice(), !c.fits);
    }
}

}  // namespace
}  // namespace gs
