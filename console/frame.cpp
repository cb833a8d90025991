// Frame rendering by difference with the last frame.
#include "console/frame.h"

#include <algorithm>

namespace gs {

namespace {

// PC colour number 0-7 to the ANSI colour number.
constexpr int ansiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A run of unchanged cells up to this length is sent again rather than jumped over.
constexpr int reprintGap = 4;

// The background most cells of a page's rows have.
int mostCommonBackground(const VideoMemory& vm, int page, int rows) {
    int count[16] = {};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < screenColumns; ++c)
            ++count[vm.cells[page][r][c].background()];
    return static_cast<int>(std::max_element(count, count + 16) - count);
}

// The cursor's row, within the screen mode.
int cursorRowOf(const VideoMemory& vm) {
    return std::clamp(static_cast<int>(vm.cursorRow), 1, static_cast<int>(vm.rows));
}

// What a page row holds: 3 the visible cursor, 2 some text, 1 box lines alone, 0 nothing
// to see (blanks, and texts in their own background colour).
int rowWeight(const VideoMemory& vm, int page, int row) {
    if (vm.cursorVisible != 0 && cursorRowOf(vm) == row) return 3;
    int weight = 0;
    for (const Cell& cell : vm.cells[page][row - 1]) {
        if (cell.ch == ' ' || cell.ch == 0 || cell.ch == 255) continue;
        if (cell.foreground() == cell.background()) continue;
        if (cell.ch < 0xB3 || cell.ch > 0xDA) return 2;  // outside the box-drawing set
        weight = 1;
    }
    return weight;
}

// The visual page, within 0-7.
int visualPageOf(const VideoMemory& vm) {
    return std::clamp(static_cast<int>(vm.visualPage), 0, pageCount - 1);
}

// The rows of the memory's screen mode.
int modeRowsOf(const VideoMemory& vm) {
    return vm.rows == compressedRows ? compressedRows : normalRows;
}

}  // namespace

// A writer for a terminal with these capabilities.
FrameWriter::FrameWriter(TermCaps caps)
    : caps_(std::move(caps)), glyphs_(glyphTable(caps_.codeset, caps_.alternate)) {
    for (const Glyph& g : glyphs_)
        anyAlternate_ = anyAlternate_ || g.alternate;
}

// New terminal size.
void FrameWriter::setTerminalSize(int rows, int columns) {
    if (rows == termRows_ && columns == termColumns_) return;
    termRows_ = rows;
    termColumns_ = columns;
    notice_ = false;  // a notice on screen was for the old size: it is drawn again
    invalidate(true);
}

// Next frame in full.
void FrameWriter::invalidate(bool clearFirst) {
    lastValid_ = false;
    clearFirst_ = clearFirst;
    forgetTerminalState();
}

// Unknown terminal state.
void FrameWriter::forgetTerminalState() {
    attr_ = -1;
    row_ = -1;
    column_ = -1;
    cursorShown_ = -1;
    alternate_ = -1;
}

// Big enough for the screen mode.
bool FrameWriter::fits(const VideoMemory& vm) const {
    return termRows_ >= rowsNeeded(modeRowsOf(vm)) && termColumns_ >= screenColumns;
}

// Row 25 of a 25-row screen may be left off.
int FrameWriter::rowsNeeded(int screenRows) {
    return screenRows == normalRows ? normalRows - 1 : screenRows;
}

// Rows 1-24, or 2-25 when row 25 holds more than row 1.
int FrameWriter::firstRowShown(const VideoMemory& vm, int termRows) {
    const int rows = modeRowsOf(vm);
    if (termRows >= rows) return 1;
    const int page = visualPageOf(vm);
    return rowWeight(vm, page, rows) > rowWeight(vm, page, 1) ? 2 : 1;
}

// "Terminal too small ..." fitted to the terminal.
std::vector<std::string> FrameWriter::noticeLines(int rows, int termRows, int termColumns) {
    const std::string text = "Terminal too small: this screen needs 80 columns x " +
                             std::to_string(rows) + " rows (now " + std::to_string(termColumns) +
                             " x " + std::to_string(termRows) + ")";
    const std::size_t width = static_cast<std::size_t>(std::max(termColumns, 1));
    const std::size_t height = static_cast<std::size_t>(std::max(termRows, 1));
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        if (lines.size() + 1 == height) {
            lines.push_back(text.substr(at, width));  // the last row: as much as fits
            break;
        }
        std::size_t end = std::min(text.size(), at + width);
        if (end < text.size()) {
            const std::size_t space = text.rfind(' ', end);
            if (space != std::string::npos && space > at) end = space;
        }
        lines.push_back(text.substr(at, end - at));
        at = end;
        while (at < text.size() && text[at] == ' ')
            ++at;
    }
    return lines;
}

// sgr0.
void FrameWriter::resetAttributes(std::string& out) {
    out += caps_.resetAttributes;
    alternate_ = 0;
}

// A cell's glyph.
void FrameWriter::putCell(const Cell& cell, std::string& out) {
    if (caps_.colours == 0 && cell.foreground() == cell.background()) {
        // Without colours such a text would show: it stays hidden as in colour.
        if (anyAlternate_ && alternate_ != 0) {
            out += caps_.endAlternate;
            alternate_ = 0;
        }
        out += ' ';
        return;
    }
    const Glyph& g = glyphs_[cell.ch];
    if (anyAlternate_) {
        const int wanted = g.alternate ? 1 : 0;
        if (alternate_ != wanted) {
            out += g.alternate ? caps_.startAlternate : caps_.endAlternate;
            alternate_ = wanted;
        }
    }
    out += g.bytes;
}

// Colour change.
void FrameWriter::setAttribute(uint8_t attr, std::string& out) {
    if (attr == attr_) return;
    if (caps_.colours == 0) {
        setMonochromeAttribute(attr, out);
        return;
    }
    const int fg = attr & 0x0f;
    const int bg = attr >> 4;
    const int oldFg = attr_ < 0 ? -1 : (attr_ & 0x0f);
    const int oldBg = attr_ < 0 ? -1 : (attr_ >> 4);
    if (caps_.colours >= 16) {
        if (attr_ < 0) resetAttributes(out);
        if (fg != oldFg) out += caps_.foreground[ansiOf[fg & 7] + (fg & 8)];
        if (bg != oldBg) out += caps_.background[ansiOf[bg & 7] + (bg & 8)];
    } else {
        // Bold cannot be switched off alone: reset, then set all of it again.
        const bool boldChange = attr_ < 0 || ((fg & 8) != (oldFg & 8));
        if (boldChange) {
            resetAttributes(out);
            if (fg & 8) out += caps_.bold;
        }
        if (boldChange || (fg & 7) != (oldFg & 7)) out += caps_.foreground[ansiOf[fg & 7]];
        if (boldChange || (bg & 7) != (oldBg & 7)) out += caps_.background[ansiOf[bg & 7]];
    }
    attr_ = attr;
}

// Bold and reverse video for a cell attribute.
void FrameWriter::setMonochromeAttribute(uint8_t attr, std::string& out) {
    auto look = [this](int a) {
        return ((a & 0x08) ? 1 : 0) | ((a >> 4) != normalBackground_ ? 2 : 0);
    };
    const int wanted = look(attr);
    if (attr_ < 0 || look(attr_) != wanted) {
        resetAttributes(out);
        if (wanted & 1) out += caps_.bold;
        if (wanted & 2) out += caps_.reverse;
    }
    attr_ = attr;
}

// Cursor motion when needed.
void FrameWriter::moveTo(int row, int column, std::string& out) {
    if (row == row_ && column == column_) return;
    out += caps_.moveTo(row, column);
    row_ = row;
    column_ = column;
}

// Cursor visibility and position.
void FrameWriter::placeCursor(const VideoMemory& vm, int firstRow, int shown, std::string& out) {
    const int row = cursorRowOf(vm) - firstRow + 1;
    const bool visible = vm.cursorVisible != 0 && row >= 1 && row <= shown;
    if (visible) {
        const int column = std::clamp(static_cast<int>(vm.cursorColumn), 1, screenColumns);
        moveTo(row, column, out);
    }
    if (cursorShown_ != (visible ? 1 : 0)) {
        out += visible ? caps_.showCursor : caps_.hideCursor;
        cursorShown_ = visible ? 1 : 0;
    }
}

// Bring the terminal up to date.
void FrameWriter::render(const VideoMemory& vm, std::string& out) {
    const int rows = modeRowsOf(vm);
    if (!fits(vm)) {
        if (!notice_) {
            resetAttributes(out);
            out += caps_.clearScreen;
            const auto lines = noticeLines(rowsNeeded(rows), termRows_, termColumns_);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                out += caps_.moveTo(static_cast<int>(i) + 1, 1);
                out += lines[i];
            }
            out += caps_.hideCursor;
            notice_ = true;
        }
        invalidate(true);
        return;
    }
    if (notice_) {
        notice_ = false;
        invalidate(true);
    }
    const int page = visualPageOf(vm);
    // The page rows the terminal shows: all of them, or 24 of a 25-row screen.
    const int shown = std::min(rows, termRows_);
    const int firstRow = firstRowShown(vm, termRows_);
    if (caps_.colours == 0) {
        // Which background is drawn normal; when that changes, every cell looks different.
        const int normal = mostCommonBackground(vm, page, rows);
        if (normal != normalBackground_) {
            normalBackground_ = normal;
            if (lastValid_) invalidate(false);
        }
    }
    bool full = false;
    if (!lastValid_ || rows != lastRows_ || firstRow != lastFirstRow_) {
        // A new mode clears the terminal; other rows of the same screen (24 of 25 rows)
        // are drawn over the old ones in place.
        full = true;
        if (lastValid_ ? rows != lastRows_ : clearFirst_) {
            resetAttributes(out);
            out += caps_.clearScreen;
        } else if (termRows_ > rows) {
            // Drawn in place over what an earlier program left: rows below the mode (a
            // 43-row screen before this 25-row one) are cleared, not left showing.
            resetAttributes(out);
            out += caps_.moveTo(rows + 1, 1);
            out += caps_.clearToEnd;
        }
        forgetTerminalState();
    }
    // While cells are drawn the cursor is hidden so that it does not flit about.
    const std::size_t before = out.size();
    for (int r = 0; r < shown; ++r) {
        const Cell* line = vm.cells[page][r + firstRow - 1];
        Cell* seen = last_[r];
        int c = 0;
        while (c < screenColumns) {
            if (!full && line[c] == seen[c]) {
                ++c;
                continue;
            }
            // Cells just passed on this row that did not change are sent again when that
            // is shorter than a cursor motion.
            if (row_ == r + 1 && column_ >= 1 && column_ <= c && c + 1 - column_ <= reprintGap) {
                for (int k = column_ - 1; k < c; ++k) {
                    setAttribute(line[k].attr, out);
                    putCell(line[k], out);
                }
                column_ = c + 1;
            }
            moveTo(r + 1, c + 1, out);
            setAttribute(line[c].attr, out);
            putCell(line[c], out);
            seen[c] = line[c];
            ++c;
            column_ = c + 1;
            if (column_ > screenColumns) row_ = -1;  // no auto-wrap: the position is unsure
        }
    }
    if (out.size() != before && cursorShown_ != 0) {
        // Hide while drawing: put the hide in front of the cells.
        out.insert(before, caps_.hideCursor);
        cursorShown_ = 0;
    }
    lastValid_ = true;
    lastRows_ = rows;
    lastFirstRow_ = firstRow;
    clearFirst_ = true;
    placeCursor(vm, firstRow, shown, out);
}

}  // namespace gs
