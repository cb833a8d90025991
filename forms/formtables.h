// The fixed tables of the year-by-year form: the column screens with their pictures and
// thresholds, the print blocks with their cells, the screen and print headings and the
// key-help lines.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace gs::form1 {

constexpr int battingScreenCount = 5;
constexpr int pitchingScreenCount = 6;

// Which display threshold a column uses: none for counts, else the one for 1, 2 or 3
// decimals (index into the hand-over block's displayThresholds).
enum class Threshold { none = 0, oneDecimal = 1, twoDecimals = 2, threeDecimals = 3 };

// One column of a screen. A count column names an entry of the category's column order;
// any other column names its (statistic, basis) pair directly.
struct ScreenColumn {
    int orderEntry;  // 1..32, or 0 for a direct pair
    int stat;
    int basis;
    std::string_view picture;
    std::string_view shortPicture;
    Threshold threshold;
};

// One cell of a printed block: a count (order entry) or a direct pair, with the picture,
// the leading spaces and the threshold of addStatisticToLine. Two kinds need their own handling.
enum class CellKind { value, innings, notForFirstBase };
struct PrintCell {
    int orderEntry;
    int stat;
    int basis;
    std::string_view picture;
    int pad;
    float threshold;
    CellKind kind = CellKind::value;
};

// The label headings written before every screen and print heading.
inline constexpr std::string_view screenLabelHeading = "Year Tm Lg Age    ";
inline constexpr std::string_view printLabelHeading = "Year Tm  Lg Age   ";

// Screen and print headings 1..12 (index 0 unused).
extern const std::array<std::string_view, 13> screenHeadings;
extern const std::array<std::string_view, 13> printHeadings;

// The heading number of a screen (or print block): pitching s, batting s + 6, batting
// screen 5 of a catcher 12.
int headingNumber(bool pitching, int screen, bool catcher);

// The columns of a screen (1-based screen number); batting screen 5 depends on the primary
// position (2 catcher, 3 first base: "   N/A" is written for RNG).
std::span<const ScreenColumn> screenColumns(bool pitching, int screen, bool catcher);
// The text written in place of the range column of a first baseman.
inline constexpr std::string_view firstBaseRangeText = "   N/A";

// The cells of a print block (1-based block number) in the order printed.
std::span<const PrintCell> printCells(bool pitching, int block, bool catcher);
// The cell text printed in place of a first baseman's range.
inline constexpr std::string_view firstBaseRangeCell = "      N/A ";

// The eight key-help lines of the pop-up.
const std::array<std::string, 8>& keyHelpLines();

}  // namespace gs::form1
