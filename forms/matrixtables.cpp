// The screens, pictures, headings, printed other statistics and key help of the matrix
// sheet.
#include "forms/matrixtables.h"

#include <algorithm>

#include "stats/stattable.h"

namespace gs::form3 {

namespace {

using T = Threshold;

// Normal screens 1..3, then the compressed screen.
constexpr std::array<ScreenLines, 4> battingScreens{{
    {1, 11, 8, false},
    {12, 23, -3, false},
    {24, 30, -15, true},
    {1, 30, 7, false},
}};
// The offset turns an entry into its row: entry 11 on the second screen lands on row 11 - 2 = 9,
// the same first row as entry 1 on the first screen (1 + 8). The fourth element is the compressed
// screen, which puts entries 1 to 31 on rows 8 to 38, so the order of the elements matters to
// screenLines.
constexpr std::array<ScreenLines, 4> pitchingScreens{{
    {1, 10, 8, false},
    {11, 20, -2, false},
    {21, 31, -12, false},
    {1, 31, 7, false},
}};

// Each label from Count to /H ends where its column ends when the cells of battingBases follow one
// another: Count at 11, /G at 11 + 7 = 18, G/ at 18 + 8 = 26, and so on to /H at 63. Widening a
// picture means moving the labels after it.
constexpr std::string_view battingScreenHeading =
    "      Count     /G      G/    /PA     PA/    /AB     AB/     /H  Other  Stats ";
// The blank stretch after DG/ covers bases 4 to 8, whose widths 7 + 8 + 7 + 8 + 7 add up to
// fieldingGap, 37.
constexpr std::string_view fieldingScreenHeading =
    "      Count    /DG     DG/                                       Other  Stats ";
constexpr std::string_view pitchingScreenHeading =
    "      Count     /G      G/    /GS     GS/    /IP      IP/     /9 Other  Stats ";
constexpr std::string_view reliefScreenHeading =
    "      Count     /G      G/   /GIR    GIR/    /IP      IP/     /9 Other  Stats ";

// The two literals join into one string. The space ending the first belongs to the gap before /PA,
// which keeps the ratio labels ending 13 characters apart.
constexpr std::string_view battingPrintHeading =
    "       Statistic                  Count       /Games       Games/ "
    "         /PA          PA/     /At Bats     At Bats/        /Hits ";
constexpr std::string_view fieldingPrintHeading =
    "       Stat at Primary Position   Count   /Def Games   Def Games/";
constexpr std::string_view pitchingPrintHeading =
    "       Statistic                  Count       /Games       Games/ "
    "         /GS          GS/          /IP          IP/           /9 ";
constexpr std::string_view reliefPrintHeading =
    "       Statistic                  Count       /Games       Games/ "
    "        /GIR         GIR/          /IP          IP/           /9 ";

// Indexed directly by basis number, hence the empty element 0. Each short picture is as wide as
// its full one, so choosing either leaves the columns to its right in place.
constexpr std::array<Picture, 9> battingBases{{
    {"", "", T::none},
    {" #####", "", T::none},
    {"###.###", "   .###", T::threeDecimals},
    {"#####.##", "     .##", T::twoDecimals},
    {"###.###", "   .###", T::threeDecimals},
    {"#####.##", "     .##", T::twoDecimals},
    {"###.###", "   .###", T::threeDecimals},
    {"#####.##", "     .##", T::twoDecimals},
    {"###.###", "   .###", T::threeDecimals},
}};
// Base 7 (IP/) is 9 wide against 8 in the batting table; the pitching other statistics are 6 wide
// against 7, so both layouts come to the same total width.
constexpr std::array<Picture, 9> pitchingBases{{
    {"", "", T::none},
    {" #####", "", T::none},
    {"####.##", "    .##", T::twoDecimals},
    {"#####.##", "     .##", T::twoDecimals},
    {"####.##", "    .##", T::twoDecimals},
    {"#####.##", "     .##", T::twoDecimals},
    {"####.##", "    .##", T::twoDecimals},
    {"######.##", "      .##", T::twoDecimals},
    {"####.##", "    .##", T::twoDecimals},
}};

constexpr Picture threeDecimals{"###.###", "   .###", T::threeDecimals};
constexpr Picture wholeNumber{" ######", "", T::none};
constexpr Picture twoDecimals{"####.##", "    .##", T::twoDecimals};
constexpr Picture oneDecimal{"#####.#", "     .#", T::oneDecimal};
constexpr Picture percent{"###.##", "   .##", T::twoDecimals};
constexpr Picture winLoss{"##.###", "  .###", T::threeDecimals};
// One character narrower than wholeNumber, to match the 6-wide percent and winLoss pictures of the
// pitching column.
constexpr Picture pitchingWholeNumber{"######", "", T::none};

// Rows are found by number, not by position, so they may stand in any order.
constexpr OtherPicture battingOtherPictures[] = {
    {bother::onBaseAverage, threeDecimals},               // OBA
    {bother::isolatedPower, threeDecimals},               // ISO
    {bother::secondaryAverage, threeDecimals},            // SECA
    {bother::onBasePercentage, threeDecimals},            // OBP
    {bother::runsCreated, wholeNumber},                   // RC
    {bother::runsCreatedPerGame, twoDecimals},            // RC/G
    {bother::opsPlus, wholeNumber},                       // OPS+
    {bother::production, threeDecimals},                  // PRO
    {bother::totalAverage, threeDecimals},                // TA
    {bother::strikeoutsPerWalk, twoDecimals},             // SO/BB
    {bother::stolenBasePercent, oneDecimal},              // SBP
    {bother::fieldingAverage, threeDecimals},             // FLD
    {bother::gamesAtPrimaryPercent, oneDecimal},          // GAPP
    {bother::averageGamesAtPosition, wholeNumber, true},  // AGAP
};
// The strikeouts-per-walk ratio borrows the percent picture for its shape alone: 6 wide with two
// decimals.
constexpr OtherPicture pitchingOtherPictures[] = {
    {pother::completeGamesPercent, percent},    // CGP
    {pother::gamesFinishedPercent, percent},    // GFP
    {pother::unearnedRunPercent, percent},      // UERP
    {pother::earnedRunPercent, percent},        // ERP
    {pother::eraPlus, pitchingWholeNumber},     // ERA+
    {pother::strikeoutsPerWalk, percent},       // SO/BB
    {pother::winLossPercent, winLoss},          // PCT
    {pother::startingWinLossPercent, winLoss},  // SPCT
    {pother::decisionPercent, percent},         // DECP
    {pother::shutoutPercent, percent},          // SHOP
    {pother::reliefWinLossPercent, winLoss},    // RPCT
};

// The last row spells out the default picture and pad because careerOnly comes after them in
// PrintOther and the values are given by position.
constexpr PrintOther fieldingOthers[] = {
    {"Fielding Average", bother::fieldingAverage},
    {"Games at Primary Position Percent", bother::gamesAtPrimaryPercent},
    {"Average Games at Position", bother::averageGamesAtPosition, "###.###", 5, true},
};
// Picture and pad add up to 12 in every row: 7 + 5 by default, 9 + 3 for Runs Created. A wider
// picture needs a smaller pad to keep that sum.
constexpr PrintOther battingOthers[] = {
    {"On Base Average", bother::onBaseAverage},
    {"Isolated Power", bother::isolatedPower},
    {"Secondary Average", bother::secondaryAverage},
    {"Runs Created", bother::runsCreated, "#,###.###", 3},
    {"Runs Created / Game", bother::runsCreatedPerGame},
    {"Production", bother::production},
    {"Total Average", bother::totalAverage},
    {"Strikeouts / Walks", bother::strikeoutsPerWalk},
    {"Stolen Base Percentage", bother::stolenBasePercent},
    {"On Base Percentage", bother::onBasePercentage},
    {"On Base Plus Slugging vs League", bother::opsPlus, "#######", 5},
};
constexpr PrintOther pitchingOthers[] = {
    {"Complete Games Percent", pother::completeGamesPercent},
    {"Games Finished Percent", pother::gamesFinishedPercent},
    {"Unearned Run Percent", pother::unearnedRunPercent},
    {"Earned Run Percent", pother::earnedRunPercent},
    {"Strikeouts / Walks", pother::strikeoutsPerWalk},
    {"Win/Loss Percent", pother::winLossPercent},
    {"Starting Win/Loss Percent", pother::startingWinLossPercent},
    {"Decision Percent", pother::decisionPercent},
    {"Shutout Percent", pother::shutoutPercent},
    {"Relief Win/Loss Percent", pother::reliefWinLossPercent},
    {"Earned Run Average vs League", pother::eraPlus, "#######", 5},
};

}  // namespace

ScreenLines screenLines(bool pitching, bool compressed, int screen, bool catcher) {
    const auto& screens = pitching ? pitchingScreens : battingScreens;
    // A screen number out of range is pulled to the nearest normal screen, 0 to the first and 7 to
    // the third, so the index stays inside the table. The compressed display ignores the number.
    const int index = compressed ? 3 : std::clamp(screen, 1, normalScreenCount) - 1;
    ScreenLines lines = screens[index];
    // Only the third and the compressed batting screens end at entry 30, so a catcher's extra line
    // appears on those two and the others keep their range. The change is made to a local copy,
    // not to the shared table.
    if (!pitching && catcher && lines.lastEntry == battingLastEntry)
        lines.lastEntry = catcherLastEntry;
    return lines;
}

std::string_view screenHeading(Heading heading) {
    switch (heading) {
        case Heading::battingFielding:
            return fieldingScreenHeading;
        case Heading::pitching:
            return pitchingScreenHeading;
        case Heading::reliefPitching:
            return reliefScreenHeading;
        // Heading::batting arrives here, as would any value without a case of its own.
        default:
            return battingScreenHeading;
    }
}

std::string_view printHeading(Heading heading) {
    switch (heading) {
        case Heading::battingFielding:
            return fieldingPrintHeading;
        case Heading::pitching:
            return pitchingPrintHeading;
        case Heading::reliefPitching:
            return reliefPrintHeading;
        default:
            return battingPrintHeading;
    }
}

const std::array<Picture, 9>& basisPictures(bool pitching) {
    return pitching ? pitchingBases : battingBases;
}

// Returns the first row carrying the number, or null when there is none, so callers must test the
// result before using it. The pointer refers to a constant table and stays valid for the whole
// run.
const OtherPicture* otherPicture(bool pitching, int number) {
    // The two tables differ in length (14 and 11 rows) and so in type; turning both into spans
    // gives the conditional one common type.
    const std::span<const OtherPicture> table =
        pitching ? std::span<const OtherPicture>(pitchingOtherPictures)
                 : std::span<const OtherPicture>(battingOtherPictures);
    for (const OtherPicture& other : table)
        if (other.number == number) return &other;
    return nullptr;
}

std::span<const PrintOther> printFieldingOthers() {
    return fieldingOthers;
}

// The batting list leaves out the three fielding statistics, which come from printFieldingOthers;
// the pitching list is complete in itself.
std::span<const PrintOther> printOthers(bool pitching) {
    if (pitching) return pitchingOthers;
    return battingOthers;
}

const std::array<std::string, 8>& keyHelpLines() {
    // Built once, on the first call, and shared afterwards, so the returned reference stays valid.
    // The codes 0x18 to 0x1B show as up, down, right and left arrows in the PC character set;
    // under another character set these four lines would lose their key symbols.
    static const std::array<std::string, 8> lines{
        "Home  = First Year",
        "End   = Seasonal",
        std::string(1, '\x18') + "     = Up    Screen",
        std::string(1, '\x19') + "     = Down  Screen",
        "PgUp  = Prior Year ",
        "PgDn  = Next  Year",
        std::string(1, '\x1A') + "     = Inactive",
        std::string(1, '\x1B') + "     = Inactive",
    };
    return lines;
}

}  // namespace gs::form3
