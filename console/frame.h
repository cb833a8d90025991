// The frame writer: turns the visual page of a VideoMemory block into terminal output,
// remembering the last frame so that each frame sends only the cells that changed (and
// the cursor and attribute changes they need). It writes into a string; the terminal
// console sends that string. Code-page-437 bytes become the glyphs of the terminal's
// character set (glyphs.h); PC colours become the terminal's (a bright background is shown
// bright on a 16-colour terminal, else as its dark twin; a bright foreground on an
// 8-colour terminal is the dark one in bold). On a terminal without colours the page's
// most common background is the normal one: cells on any other background (selection
// bars, highlighted texts, pop-ups) are in reverse video, bright foregrounds bold, and a
// text in its own background colour stays invisible.
//
// A 25-row screen also fits a terminal of 24 rows. The screens leave row 25 blank, so such
// a terminal shows rows 1-24; should row 25 hold more than row 1 (the cursor, then any
// text, then only box lines, in that order of weight), rows 2-25 are shown instead, the
// cursor moved with them.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "console/glyphs.h"
#include "console/terminfo.h"

namespace gs {

class FrameWriter {
  public:
    explicit FrameWriter(TermCaps caps);

    // The terminal's size; a change forces a full redraw.
    void setTerminalSize(int rows, int columns);
    int terminalRows() const { return termRows_; }
    int terminalColumns() const { return termColumns_; }
    // Forget the last frame: the next one is drawn in full, after clearing the terminal
    // when clearFirst (without, the cells are overwritten in place: no flicker).
    void invalidate(bool clearFirst = true);
    // Forget the terminal's attribute and cursor state (after something else wrote to it).
    void forgetTerminalState();
    // Append what brings the terminal up to date with the memory's visual page.
    void render(const VideoMemory& vm, std::string& out);
    // True when the terminal is large enough for the memory's screen mode.
    bool fits(const VideoMemory& vm) const;
    // The fewest terminal rows that show a screen of these rows: 24 for 25, else all.
    static int rowsNeeded(int screenRows);
    // The row of the visual page shown on the terminal's first row: 1, or 2 when a 25-row
    // screen on a 24-row terminal has more on row 25 than on row 1.
    static int firstRowShown(const VideoMemory& vm, int termRows);
    // True when the last render showed the too-small notice instead of the page.
    bool showingNotice() const { return notice_; }
    // The notice shown when the terminal is smaller than rows x 80 (rows: those needed),
    // as the lines of a terminal of that size: wrapped at spaces, long words and the last
    // line cut.
    static std::vector<std::string> noticeLines(int rows, int termRows, int termColumns);
    const TermCaps& caps() const { return caps_; }

  private:
    // Append the attribute change for a cell attribute.
    void setAttribute(uint8_t attr, std::string& out);
    // The same without colours: bold and reverse video.
    void setMonochromeAttribute(uint8_t attr, std::string& out);
    // Append sgr0 (which also ends the alternate character set).
    void resetAttributes(std::string& out);
    // Append the glyph of a cell (in or out of the alternate character set).
    void putCell(const Cell& cell, std::string& out);
    // Append a cursor motion to row, column unless the terminal cursor is there.
    void moveTo(int row, int column, std::string& out);
    // Append the cursor's visibility and place; firstRow and shown: the page rows on the
    // terminal (a cursor outside them is hidden).
    void placeCursor(const VideoMemory& vm, int firstRow, int shown, std::string& out);

    TermCaps caps_;
    GlyphTable glyphs_;
    bool anyAlternate_ = false;  // some glyph is drawn in the alternate character set
    int termRows_ = normalRows;
    int termColumns_ = screenColumns;
    Cell last_[maxRows][screenColumns];
    bool lastValid_ = false;
    bool clearFirst_ = true;
    int lastRows_ = 0;
    int attr_ = -1;  // attribute the terminal has now, -1 unknown
    int row_ = -1;   // terminal cursor, -1 unknown
    int column_ = -1;
    int cursorShown_ = -1;       // visibility the terminal has now, -1 unknown
    int alternate_ = -1;         // alternate character set on (1), off (0), unknown (-1)
    int normalBackground_ = -1;  // without colours: the background drawn normal
    bool notice_ = false;
    int lastFirstRow_ = 1;  // page row on the terminal's first row in the last frame
};

}  // namespace gs
