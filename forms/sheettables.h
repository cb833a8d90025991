// The fixed tables of the single-season sheet: the group headings, the runs of count
// lines and of named values with their screen positions and pictures, the printed lines
// with their names and pictures, and the key help.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace gs::form2 {

// Which display threshold a value uses: none for counts, else the one for 1, 2 or 3
// decimals (index into the hand-over block's displayThresholds).
enum class Threshold { none = 0, oneDecimal = 1, twoDecimals = 2, threeDecimals = 3 };

// A heading word of a group: its row in the normal display, moved down by
// compressedShift rows in the compressed one.
struct GroupHeading {
    std::string_view text;
    int row;
    int compressedShift;
    int column;
};

// A run of count lines: entries first..last of the category's column order at `column`;
// entry s stands on row s + normalOffset, or 2s + compressedOffset when compressed.
struct CountRun {
    int firstEntry;
    int lastEntry;
    int column;
    int normalOffset;
    int compressedOffset;
};

// One value with its label: (stat, basis) written with the picture, or the short picture
// below the threshold. A value without picture is a label standing alone.
struct NamedValue {
    std::string_view label;
    int stat;
    int basis;
    std::string_view picture;
    std::string_view shortPicture;
    Threshold threshold;
};

// A run of named values at `column`; value k (from 1) on row k + normalOffset, or
// 2k + compressedOffset when compressed.
struct ValueRun {
    std::span<const NamedValue> values;
    int column;
    int normalOffset;
    int compressedOffset;
};

// The screen of one category: headings, count runs and value runs. The fielding run of a
// batter depends on his primary position (2 catcher, 3 first base).
std::span<const GroupHeading> groupHeadings(bool pitching);
std::span<const CountRun> countRuns(bool pitching);
std::span<const ValueRun> valueRuns(bool pitching, int primaryPosition);

// The picture of every count on the screen.
inline constexpr std::string_view countPicture = "#####";
// The text after a count's four-character abbreviation.
inline constexpr std::string_view countLabelTail = "  : ";

// Columns of the vertical bars between the four groups.
inline constexpr std::array<int, 3> separatorColumns{20, 40, 60};

// A printed value: its name padded to the value width of its section, (stat, basis), the
// picture and the spaces before the value. A count takes its name from the statistic
// names and the count picture; a line kept from a first baseman's sheet is left out.
enum class PrintKind { value, count, notForFirstBase };
struct PrintValue {
    std::string_view name;
    int stat;
    int basis;
    std::string_view picture;
    int pad;
    PrintKind kind = PrintKind::value;
};

// Widths of the name before a count and before any other value.
constexpr int printCountNameWidth = 38;
constexpr int printValueNameWidth = 33;
// Count pictures with their pads: every row but the seasonal row, and the seasonal row.
inline constexpr std::string_view printCountPicture = "##,###";
constexpr int printCountPad = 1;
inline constexpr std::string_view printSeasonalCountPicture = "#,###.#";
constexpr int printSeasonalCountPad = 0;

// The averages of the batting list, the lines that end a batter's fielding section
// (catcher or any other player), and the averages of the pitching list.
std::span<const PrintValue> printBattingAverages();
std::span<const PrintValue> printFieldingTail(bool catcher);
std::span<const PrintValue> printPitchingAverages();

// Entries of the column orders printed: batting 1..23 then the fielding 24..30, pitching
// 1..31.
constexpr int battingCountsEnd = 23;
constexpr int fieldingCountsEnd = 30;
constexpr int pitchingCountsEnd = 31;

// Printed page: width, margin and the texts.
constexpr int printWidth = 80;
constexpr int printMarginWidth = 19;
inline constexpr std::string_view printHeading = "Statistic                               Value";
inline constexpr std::string_view printFieldingHeading = "Fielding at Primary Position";
inline constexpr std::string_view printIncompleteLegend = "* = Incomplete Data";

// The eight key-help lines of the pop-up.
const std::array<std::string, 8>& keyHelpLines();

}  // namespace gs::form2
