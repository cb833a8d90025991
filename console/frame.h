// The frame writer: turns the visual page of a VideoMemory block into terminal output,
// remembering the last frame so that each frame sends only the cells that changed (and
// the cursor and attribute changes they need). It writes into a string; the terminal
// console sends that string. Code-page-437 bytes become UTF-8 glyphs; PC colours become
// the terminal's (a bright background is shown bright on a 16-colour terminal, else as
// its dark twin; a bright foreground on an 8-colour terminal is the dark one in bold).
#pragma once

#include <string>

#include "console/console.h"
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
    // True when the last render showed the too-small notice instead of the page.
    bool showingNotice() const { return notice_; }
    // The notice shown when the terminal is smaller than rows x 80.
    static std::string noticeText(int rows, int termRows, int termColumns);
    const TermCaps& caps() const { return caps_; }

  private:
    // Append the attribute change for a cell attribute.
    void setAttribute(uint8_t attr, std::string& out);
    // Append a cursor motion to row, column unless the terminal cursor is there.
    void moveTo(int row, int column, std::string& out);
    // Append the cursor's visibility and place.
    void placeCursor(const VideoMemory& vm, std::string& out);

    TermCaps caps_;
    int termRows_ = normalRows;
    int termColumns_ = screenColumns;
    Cell last_[maxRows][screenColumns];
    bool lastValid_ = false;
    bool clearFirst_ = true;
    int lastRows_ = 0;
    int attr_ = -1;  // attribute the terminal has now, -1 unknown
    int row_ = -1;   // terminal cursor, -1 unknown
    int column_ = -1;
    int cursorShown_ = -1;  // visibility the terminal has now, -1 unknown
    bool notice_ = false;
};

}  // namespace gs
