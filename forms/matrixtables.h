// The fixed tables of the matrix sheet: which entries of the column order each screen
// shows and where, the pictures of the bases and of the other statistics, the screen and
// print headings, the printed other statistics and the key help.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace gs::form3 {

constexpr int normalScreenCount = 3;

// Which display threshold a value uses: none for counts, else the one for 1, 2 or 3
// decimals (index into the hand-over block's displayThresholds).
enum class Threshold { none = 0, oneDecimal = 1, twoDecimals = 2, threeDecimals = 3 };

// A picture with its short form and threshold.
struct Picture {
    std::string_view picture;
    std::string_view shortPicture;
    Threshold threshold;
};

// The headings a screen (and the printout) can carry.
enum class Heading { batting, battingFielding, pitching, reliefPitching };

// The lines of a screen: entries first..last of the column order, entry s on row
// s + rowOffset, under a batting or a pitching heading (the fielding heading and the
// relief heading are chosen from these).
struct ScreenLines {
    int firstEntry;
    int lastEntry;
    int rowOffset;
    bool fieldingHeading;
};

// The lines of a screen (1..3 in the normal display; the compressed display has one).
// A catcher's fielding lines run one entry further, to PB.
ScreenLines screenLines(bool pitching, bool compressed, int screen, bool catcher);

// First batting entry of the fielding lines (DG), and the entry that carries the note.
constexpr int firstFieldingEntry = 24;
constexpr int fieldingNoteEntry = 30;
// The last entry of a batter (a catcher has PB as entry 31) and of a pitcher.
constexpr int battingLastEntry = 30;
constexpr int catcherLastEntry = 31;
constexpr int pitchingLastEntry = 31;

// Screen headings and the print headings of the four kinds, and the printed heading of
// the other statistics.
std::string_view screenHeading(Heading heading);
std::string_view printHeading(Heading heading);
inline constexpr std::string_view printOtherHeading =
    "       Other Statistics                                     Value";

// The fielding note written in place of bases 4 to 8 on the note's line, and the blank
// that stands there on the other fielding lines.
inline constexpr std::string_view fieldingNote = "   Fielding Statistics are for Primary Position";
constexpr int fieldingGap = 37;

// Pictures of bases 1..8 of a category (index 0 unused).
const std::array<Picture, 9>& basisPictures(bool pitching);

// The picture of other statistic `number` on the screen; careerOnly when it is written
// on the career row alone. False when the number has no other statistic.
struct OtherPicture {
    int number;
    Picture picture;
    bool careerOnly = false;
};
const OtherPicture* otherPicture(bool pitching, int number);

// A printed other statistic: its name, its number, and a picture and pad other than the
// usual ones when given.
struct PrintOther {
    std::string_view name;
    int number;
    std::string_view picture = "###.###";
    int pad = 5;
    bool careerOnly = false;
};
// The other statistics printed with the fielding lines (batting), and under the
// other-statistics heading.
std::span<const PrintOther> printFieldingOthers();
std::span<const PrintOther> printOthers(bool pitching);

// The printed page and its cells.
constexpr int printWidth = 132;
constexpr int printRuleInset = 9;
constexpr int printFootInset = 1;
constexpr int printMarginWidth = 7;
constexpr int printRuleLength = printWidth - printRuleInset;  // 123
constexpr int printSectionRuleLength = 58;  // the other-statistics heading less the margin
constexpr int printNameWidth = 25;
constexpr int printOtherNameWidth = 46;
inline constexpr std::string_view printCountPicture = "##,###";
constexpr int printCountPad = 1;
inline constexpr std::string_view printSeasonalCountPicture = "#,###.#";
constexpr int printSeasonalCountPad = 0;
inline constexpr std::string_view printBasisPicture = "###,###.###";
constexpr int printBasisPad = 1;
constexpr float printThreshold = 0.9995f;

// The name GIDP carries while the matrix runs, and its name everywhere else.
constexpr int groundedIntoDPStatistic = 17;
inline constexpr std::string_view shortGroundedIntoDPName = "Grounded into DP's";
inline constexpr std::string_view groundedIntoDPName = "Grounded into Double Plays";

// The eight key-help lines of the pop-up.
const std::array<std::string, 8>& keyHelpLines();

}  // namespace gs::form3
