// Windows: framed windows stacked on the display pages, with an optional selection list.
//
// The displayed page is the depth of the window stack: page 0 holds the program's screen,
// openWindow copies the displayed page to the next one up, draws the window there and shows
// it; closeWindow shows the page below again, untouched. Windows live on pages 1-6; page 7 is
// the scratch page on which a scrolled list is redrawn before it is copied back.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/session.h"

namespace gs {

// The caller's description of a window, filled before each opening; only choice is
// written back.
struct WindowRecord {
    int16_t mode = 0;      // 1 wait for a key, 2 selection list, else show and return
    int16_t edgeType = 0;  // 0 blank frame, 1 single line, 2 double line
    int16_t top = 0;       // row of the top frame line
    int16_t left = 0;      // column of the left frame line
    int16_t rows = 0;      // item lines visible; 0 = one per item
    int16_t width = 0;     // text width; 0 = the longest item
    int32_t count = 0;     // items used; 0 = all
    int16_t frameFg = 0;
    int16_t frameBg = 0;
    int16_t textFg = 0;
    int16_t textBg = 0;
    int16_t highFg = 0;
    int16_t highBg = 0;
    int16_t titleFg = 0;
    int16_t titleBg = 0;
    int16_t footFg = 0;
    int16_t footBg = 0;
    int32_t choice = 0;  // in: item highlighted first; out: key code, item, -1 or 0
    bool operator==(const WindowRecord&) const = default;
};
// The item count and the choice are 32 bits, so that a list of any length a data set can
// give is counted and chosen from whole.
static_assert(sizeof(WindowRecord) == 16 * sizeof(int16_t) + 2 * sizeof(int32_t));

namespace windowMode {
constexpr int waitForKey = 1;
constexpr int selection = 2;
constexpr int showOnly = 0;
}  // namespace windowMode

// Copies the five colour pairs (frame, text, highlight, title, footer) into the record.
void setWindowColours(WindowRecord& window, const std::array<ColourPair, 5>& colours);

// Where a selection list stands: the top frame row, the left frame column, the item lines
// visible (0 = one per item) and the text width (0 = the longest item).
struct SelectionPlace {
    int top = 0;
    int left = 0;
    int rows = 0;
    int width = 0;
};

// Sets the record up as a selection list with a single-line frame at the place, over
// count items (0 = all) with item `choice` highlighted first; the colours stay as they are.
void placeSelection(WindowRecord& window, const SelectionPlace& place, int count, int choice);

// A selection-list record as placeSelection sets it up, in the five colour pairs.
WindowRecord selectionWindow(const SelectionPlace& place, int count, int choice,
                             const std::array<ColourPair, 5>& colours);

// The messages with which an unusable window request stops the program.
inline constexpr std::string_view windowPageError = "Error: Windows - not enough video pages";
inline constexpr std::string_view windowListError =
    "Error: Windows - text array dimensioned incorrectly";
inline constexpr std::string_view windowPlaceError =
    "Error : Windows - part of window is off screen";
inline constexpr std::string_view windowEdgeError = "Error : Windows - Edge line type incorrect";

// The selection list's letter jump: the first item after s, then from item 1 to s, whose
// first non-blank character is the key's character (a letter in either case); 0 when none.
int letterJump(std::span<const std::string> items, int code, int s);

// What a selection list does with the character keys beyond its letter jump, and the
// footer it shows for the highlighted item; given to openWindow by a list that types ahead.
class SelectionTyping {
  public:
    // Where a character key leaves the list.
    struct Outcome {
        int item = 0;         // the item to highlight
        bool choose = false;  // the list ends with that item chosen, as after ENTER
    };
    virtual ~SelectionTyping() = default;
    // A key of code 1-255 other than ENTER and ESC, with item s highlighted.
    virtual Outcome typed(int code, int s) = 0;
    // Any other key: what was being typed ends.
    virtual void interrupted() = 0;
    // The footer while item s is highlighted; empty: the window's own footer.
    virtual std::string footer(int s) const = 0;
};

// Opens a window over items (item k is items[k - 1]; n = count, or all items when count is
// 0) with the title on the top frame line and the footer on the bottom one, and runs its
// mode: mode 1 waits for a key and stores its code in choice; mode 2 runs the selection
// list and stores the item chosen with ENTER or -1 after ESC; other modes store 0. The
// window stays displayed until closeWindow. A request that cannot be shown stops the program
// with one of the messages above.
// Formerly WINOPEN.
void openWindow(WindowRecord& window, std::span<const std::string> items, std::string_view title,
                std::string_view footer);

// The same, with the selection list's character keys and footer given to typing.
void openWindow(WindowRecord& window, std::span<const std::string> items, std::string_view title,
                std::string_view footer, SelectionTyping& typing);

// Closes the top window: shows the page below the displayed one; nothing on page 0.
// Formerly WINCLOSE.
void closeWindow();

// The video mode, the number of screen columns and the displayed page.
// Formerly VIDSTATE.
void videoState(int& mode, int& columns, int& page);

}  // namespace gs
