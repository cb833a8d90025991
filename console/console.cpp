// The writer: the screen operations of Console applied to its VideoMemory block, and the
// program-wide console pointer. Pure data manipulation; no terminal, no clock.
#include "console/console.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace gs {

namespace {

// True when p names one of the eight pages.
bool validPage(int p) {
    return p >= 0 && p < pageCount;
}

// The colour number held within 0-15.
int clampColour(int c) {
    return std::clamp(c, 0, 15);
}

// The attribute byte of a foreground and background.
uint8_t attribute(int foreground, int background) {
    return static_cast<uint8_t>((background << 4) | foreground);
}

// Fill every cell of rows 1..maxRows of a page with one cell value.
void fillPage(VideoMemory& vm, int page, Cell value) {
    for (auto& row : vm.cells[page])
        for (auto& c : row)
            c = value;
}

Console* currentConsole = nullptr;

}  // namespace

// Make a page active, visible or both.
void Console::selectPages(int active, int visual) {
    if (active != -1 && validPage(active)) vm_.activePage = active;
    if (visual != -1 && validPage(visual)) vm_.visualPage = visual;
}

// Show page p: active and visual at once.
void Console::showPage(int page) {
    if (!validPage(page)) return;
    vm_.activePage = page;
    vm_.visualPage = page;
}

// Switch between 25 and 43 rows; a real change clears all pages like a mode set.
void Console::setRows(int rows) {
    if (rows != normalRows && rows != compressedRows) return;
    if (rows == vm_.rows) return;
    vm_.rows = rows;
    for (int p = 0; p < pageCount; ++p)
        fillPage(vm_, p, Cell{});
    vm_.activePage = 0;
    vm_.visualPage = 0;
    vm_.cursorRow = 1;
    vm_.cursorColumn = 1;
}

// Colours for later output.
void Console::setColour(int foreground, int background) {
    vm_.foreground = clampColour(foreground);
    vm_.background = clampColour(background);
}

// Background for later output, foreground kept.
void Console::setBackground(int background) {
    vm_.background = clampColour(background);
}

// Cursor to row, column (clamped to the screen).
void Console::locate(int row, int column) {
    vm_.cursorRow = std::clamp(row, 1, static_cast<int>(vm_.rows));
    vm_.cursorColumn = std::clamp(column, 1, screenColumns);
}

// Cursor to row, column and show or hide it.
void Console::locate(int row, int column, bool visible) {
    locate(row, column);
    setCursorVisible(visible);
}

// Show or hide the cursor.
void Console::setCursorVisible(bool visible) {
    vm_.cursorVisible = visible ? 1 : 0;
}

// Write text at the cursor; returns true when the last character moved the cursor on to
// the next row (the line end is then already done).
bool Console::put(std::string_view text) {
    if (text.empty()) return false;
    const int rows = vm_.rows;
    int row = std::clamp(static_cast<int>(vm_.cursorRow), 1, rows);
    int col = std::clamp(static_cast<int>(vm_.cursorColumn), 1, screenColumns);
    const int length = static_cast<int>(text.size());
    if (length <= screenColumns && col + length - 1 > screenColumns && row < rows) {
        ++row;
        col = 1;
    }
    const int page = validPage(vm_.activePage) ? vm_.activePage : 0;
    const uint8_t attr = attribute(clampColour(vm_.foreground), clampColour(vm_.background));
    bool full = false;
    bool wrapped = false;
    for (char ch : text) {
        if (full) break;
        vm_.cells[page][row - 1][col - 1] = Cell{static_cast<uint8_t>(ch), attr};
        wrapped = false;
        if (col < screenColumns) {
            ++col;
        } else if (row < rows) {
            ++row;
            col = 1;
            wrapped = true;
        } else {
            full = true;
        }
    }
    vm_.cursorRow = row;
    vm_.cursorColumn = col;
    return wrapped;
}

// Write text at the cursor.
void Console::write(std::string_view text) {
    put(text);
}

// Write text and end the line.
void Console::writeLine(std::string_view text) {
    if (put(text)) return;
    vm_.cursorRow = std::min(static_cast<int>(vm_.cursorRow) + 1, static_cast<int>(vm_.rows));
    vm_.cursorColumn = 1;
}

// Clear the active page in the current colours; cursor home.
void Console::clear() {
    const int page = validPage(vm_.activePage) ? vm_.activePage : 0;
    fillPage(vm_, page,
             Cell{' ', attribute(clampColour(vm_.foreground), clampColour(vm_.background))});
    vm_.cursorRow = 1;
    vm_.cursorColumn = 1;
}

// Copy one page's cells to another.
void Console::copyPage(int from, int to) {
    if (!validPage(from) || !validPage(to) || from == to) return;
    std::copy(&vm_.cells[from][0][0], &vm_.cells[from][0][0] + maxRows * screenColumns,
              &vm_.cells[to][0][0]);
}

// A cell of a page, blank when out of range.
Cell Console::cell(int page, int row, int column) const {
    if (!validPage(page) || row < 1 || row > vm_.rows || column < 1 || column > screenColumns)
        return Cell{};
    return vm_.cells[page][row - 1][column - 1];
}

// Discard waiting keys by polling until none is left.
void Console::flushKeys() {
    while (!pollKey().empty()) {
    }
}

// The program's console.
Console& con() {
    if (currentConsole == nullptr) {
        std::fputs("console used before it was set\n", stderr);
        std::abort();
    }
    return *currentConsole;
}

// Set the program's console.
void setConsole(Console* console) {
    currentConsole = console;
}

}  // namespace gs
