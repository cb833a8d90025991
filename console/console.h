// The console: an 80-column colour text screen of eight pages, the keyboard as PC key
// codes, the clock, the speaker, the printer ports and the machine queries.
//
// Video memory (VideoMemory) is plain data: the pages, the active and visual page, the
// cursor, the colours and the row mode. Console holds a reference to one block and applies
// the screen operations to it (the writer, pure, in console.cpp). The two implementations
// differ only in where the block lives and in what lies behind the virtual operations:
//   TerminalConsole (terminal.h) shows the visual page on a real terminal through terminfo,
//     keeps the block in a segment that survives exec, reads real keys and the real clock;
//   HeadlessConsole (headless.h) keeps everything in memory for tests: pushed keys, a
//     clock driven by the test, recorded tunes.
// Rows and columns count from 1. Out-of-range values never crash: rows and columns are
// clamped to the screen, colours to 0-15; a page outside 0-7 makes the operation do nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/picture.h"

namespace gs {

constexpr int screenColumns = 80;
constexpr int normalRows = 25;
constexpr int compressedRows = 43;
constexpr int maxRows = compressedRows;
constexpr int pageCount = 8;

// One character cell: a code-page-437 byte and an attribute (background << 4 | foreground).
struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    int foreground() const { return attr & 0x0f; }
    int background() const { return attr >> 4; }
    bool operator==(const Cell&) const = default;
};

// The whole screen state, as video memory would hold it.
struct VideoMemory {
    static constexpr uint32_t magicValue = 0x47535644;  // "GSVD"
    uint32_t magic = magicValue;
    uint32_t size = sizeof(VideoMemory);
    int32_t rows = normalRows;
    int32_t activePage = 0;
    int32_t visualPage = 0;
    int32_t cursorRow = 1;
    int32_t cursorColumn = 1;
    int32_t cursorVisible = 1;
    int32_t foreground = 7;
    int32_t background = 0;
    Cell cells[pageCount][maxRows][screenColumns];
};

// Key codes: an ordinary key gives its character code, an extended key scan code * 256.
namespace key {
constexpr int none = 0;
constexpr int backspace = 8;
constexpr int enter = 13;
constexpr int escape = 27;
constexpr int home = 18176;
constexpr int up = 18432;
constexpr int pageUp = 18688;
constexpr int left = 19200;
constexpr int right = 19712;
constexpr int end = 20224;
constexpr int down = 20480;
constexpr int pageDown = 20736;
constexpr int f1 = 15104;
constexpr int f5 = 16128;
constexpr int f10 = 17408;
constexpr int f2 = 15360;
constexpr int f3 = 15616;
constexpr int f4 = 15872;
constexpr int f6 = 16384;
constexpr int f7 = 16640;
constexpr int f8 = 16896;
constexpr int f9 = 17152;
constexpr int f11 = 34048;
constexpr int f12 = 34304;
constexpr int insert = 20992;
constexpr int del = 21248;
// A typed character that code page 437 lacks: a key of its own, so that a field refuses it
// audibly instead of never hearing of it.
constexpr int unmappedCharacter = 0xFF00;
}  // namespace key

enum class AdapterClass { monochrome, hercules, cga, egaColour, egaMono, egaOther, vga, mcga };

class Console {
  public:
    explicit Console(VideoMemory& memory) : vm_(memory) {}
    virtual ~Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    VideoMemory& video() { return vm_; }
    const VideoMemory& video() const { return vm_; }

    // --- Pages and row mode ---
    // Choose the active and the visual page; -1 leaves one unchanged.
    void selectPages(int active, int visual);
    // Show page p: it becomes both the active and the visual page.
    void showPage(int page);
    // 25 or 43 rows (80 columns in both); any other number is ignored. A change of mode
    // is a mode set: every page is cleared to grey on black, page 0 becomes active and
    // visual, the cursor goes to 1,1. Asking for the current mode changes nothing.
    void setRows(int rows);
    int rows() const { return vm_.rows; }
    // --- Colours ---
    // Colours for all later output; setBackground keeps the foreground.
    void setColour(int foreground, int background);
    void setBackground(int background);
    int foreground() const { return vm_.foreground; }
    int background() const { return vm_.background; }
    // --- Cursor ---
    // Cursor placement, with or without changing its visibility.
    void locate(int row, int column);
    void locate(int row, int column, bool visible);
    void setCursorVisible(bool visible);
    bool cursorVisible() const { return vm_.cursorVisible != 0; }
    // Cursor position.
    int cursorRow() const { return vm_.cursorRow; }
    int cursorColumn() const { return vm_.cursorColumn; }
    // --- Text output ---
    // Text at the cursor in the current colours (code-page-437 bytes, every byte a glyph,
    // none a control). A text that does not fit in the rest of the row but fits in a whole
    // row starts on the next row. The page never scrolls: past the bottom-right cell further
    // characters are dropped and the cursor stays on that cell; a new line on the last row
    // goes to its column 1. A text that ends exactly at column 80 leaves the cursor at
    // column 1 of the next row, and writeLine then adds no second line end.
    void write(std::string_view text);
    void writeLine(std::string_view text);
    // Formatted write of a picture with its arguments (picture.h), at the cursor.
    void writeUsing(std::string_view picture, std::initializer_list<PictureArg> args);
    // --- Whole pages and the video state ---
    // Clear the active page to spaces in the current background; cursor to 1,1.
    void clear();
    // Copy every cell of one page to another.
    void copyPage(int from, int to);
    // Video state.
    int videoMode() const { return 3; }
    int columns() const { return screenColumns; }
    int displayedPage() const { return vm_.visualPage; }
    // A cell of a page; out of range gives a blank cell.
    Cell cell(int page, int row, int column) const;

    // --- Keyboard ---
    // Next waiting key text: "" when none, one character, or NUL + scan code.
    virtual std::string pollKey() = 0;
    // Wait for a key and return its first character (0 for an extended key, whose
    // scan code then stays waiting).
    virtual int waitKey() = 0;
    // Discard every waiting key (polls until the poll returns empty; a console may
    // drain its queue more directly).
    virtual void flushKeys();

    // --- Clock ---
    // Seconds since midnight at clock-tick resolution.
    virtual float secondsSinceMidnight() = 0;
    // "12-21-1991" and "09:05:30".
    virtual std::string dateText() = 0;
    virtual std::string timeText() = 0;
    // Wait n clock ticks (about 55 ms each); n <= 0 returns at once.
    virtual void waitTicks(int n) = 0;

    // Seconds on a clock that never goes back, for pacing work that is drawn as it runs
    // (the terminal's monotonic clock; the headless console's own ticks).
    virtual double steadySeconds() = 0;

    // --- Speaker ---
    // Tune 1..10; any other number plays nothing.
    virtual void playTune(int tune) = 0;

    // --- Printer ports ---
    // Printer ready: a space and a backspace accepted by the port.
    virtual bool printerReady(int port) = 0;
    // Send text; -1 when all was sent, else the count sent before the first failure.
    virtual int sendToPrinter(int port, std::string_view text) = 0;
    // The system's reason the port's last test or send failed, when it is one the user can
    // mend ("No space left on device", "File too large", "Permission denied" ...); empty
    // for a printer that is off or busy, and after a test or send that went through.
    virtual std::string printerFault(int /*port*/) { return {}; }

    // --- Machine queries (the launcher's check of the display) ---
    virtual AdapterClass adapterClass() = 0;
    virtual int egaMemoryKB() = 0;

    // --- Showing the screen ---
    // Bring what the user sees up to date (the terminal sends the changed cells of the
    // visual page; headless does nothing). Key waits and tick waits call it themselves.
    virtual void present() {}

  private:
    // Write text at the cursor; true when the last character moved the cursor to a new row.
    bool put(std::string_view text);

    VideoMemory& vm_;
};

// The program's console, set once at start by the program or a test.
Console& con();
void setConsole(Console* console);

}  // namespace gs
