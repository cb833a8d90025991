// The group headings, value runs, print lines and key help of the single-season sheet.
#include "forms/sheettables.h"

namespace gs::form2 {

namespace {

using T = Threshold;

constexpr GroupHeading battingHeadings[] = {
    {"Batting", 8, 1, 7},      {"Batting and", 7, 1, 25},      {"Baserunning", 8, 1, 25},
    {"Fielding at", 7, 1, 45}, {"Primary Position", 8, 1, 42}, {"Other  Stats", 8, 1, 65},
};
constexpr GroupHeading pitchingHeadings[] = {
    {"How Much", 6, 2, 7},     {"He Pitched", 7, 2, 6},   {"What He Gave Up", 6, 3, 23},
    {"The Results", 6, 3, 45}, {"The Results", 6, 3, 66},
};

// Batting: G .. OM, R .. CS, DG .. DP.
constexpr CountRun battingCounts[] = {
    {1, 11, 4, 8, 9},
    {12, 23, 24, -3, -13},
    {24, 30, 44, -15, -37},
};
// Pitching: G .. BF, R .. BK, W .. RPTS.
constexpr CountRun pitchingCounts[] = {
    {1, 7, 4, 7, 9},
    {8, 20, 24, -1, -5},
    {21, 31, 44, -14, -31},
};

// GAPP has one decimal: its short picture is for values that round below 1 at one
// decimal, so it takes the one-decimal threshold (.95 to .995 would not fit "   .#").
constexpr NamedValue catcherFielding[] = {
    {"PB    : ", 23, 1, "#####", "", T::none},
    {"FLD   : ", 24, 9, "#.###", " .###", T::threeDecimals},
    {"TC/G  : ", 31, 2, "##.##", "  .##", T::twoDecimals},
    {"GAPP  : ", 25, 9, "###.#", "   .#", T::oneDecimal},
};
constexpr NamedValue fielderFielding[] = {
    {"FLD   : ", 24, 9, "#.###", " .###", T::threeDecimals},
    {"TC/G  : ", 31, 2, "##.##", "  .##", T::twoDecimals},
    {"RNG   : ", 30, 2, "##.##", "  .##", T::twoDecimals},
    {"GAPP  : ", 25, 9, "###.#", "   .#", T::oneDecimal},
};
// A first baseman's range is not a measure of his fielding.
constexpr NamedValue firstBaseFielding[] = {
    {"FLD   : ", 24, 9, "#.###", " .###", T::threeDecimals},
    {"TC/G  : ", 31, 2, "##.##", "  .##", T::twoDecimals},
    {"RNG   :   N/A", 0, 0, "", "", T::none},
    {"GAPP  : ", 25, 9, "###.#", "   .#", T::oneDecimal},
};
constexpr NamedValue battingOthers[] = {
    {"AVG   :", 3, 6, "###.###", "   .###", T::threeDecimals},
    {"OBA   :", 1, 9, "###.###", "   .###", T::threeDecimals},
    {"SLG   :", 28, 6, "###.###", "   .###", T::threeDecimals},
    {"PRO   :", 8, 9, "###.###", "   .###", T::threeDecimals},
    {"TA    :", 9, 9, "###.###", "   .###", T::threeDecimals},
    {"ISO   :", 2, 9, "###.###", "   .###", T::threeDecimals},
    {"SECA  :", 3, 9, "###.###", "   .###", T::threeDecimals},
    {"RC    :", 5, 9, " ######", "", T::none},
    {"RC/G  :", 6, 9, "####.##", "    .##", T::twoDecimals},
    {"SBP   :", 21, 9, "#####.#", "     .#", T::oneDecimal},
    {"SO/BB :", 17, 9, "###.###", "   .###", T::threeDecimals},
};

constexpr NamedValue pitchingPercents[] = {
    {"PCT   :", 21, 9, "##.###", "  .###", T::threeDecimals},
    {"SPCT  :", 23, 9, "##.###", "  .###", T::threeDecimals},
    {"RPCT  :", 27, 9, "##.###", "  .###", T::threeDecimals},
};
constexpr NamedValue pitchingRates[] = {
    {"DECP  : ", 25, 9, "###.##", "   .##", T::twoDecimals},
    {"SHOP  : ", 26, 9, "###.##", "   .##", T::twoDecimals},
    {"CGP   : ", 4, 9, "###.##", "   .##", T::twoDecimals},
    {"GFP   : ", 5, 9, "###.##", "   .##", T::twoDecimals},
    {"R /9  : ", 8, 8, "###.##", "   .##", T::twoDecimals},
    {"ERA   : ", 9, 8, "###.##", "   .##", T::twoDecimals},
    {"HR/9  : ", 10, 8, "###.##", "   .##", T::twoDecimals},
    {"SO/9  : ", 14, 8, "###.##", "   .##", T::twoDecimals},
    {"BF/9  : ", 6, 8, "###.##", "   .##", T::twoDecimals},
    {"BR/9  : ", 25, 8, "###.##", "   .##", T::twoDecimals},
    {"H /9  : ", 7, 8, "###.##", "   .##", T::twoDecimals},
    {"BB/9  : ", 11, 8, "###.##", "   .##", T::twoDecimals},
    {"SO/BB : ", 11, 9, "###.##", "   .##", T::twoDecimals},
};

constexpr ValueRun catcherRuns[] = {{catcherFielding, 44, 15, 23}, {battingOthers, 64, 8, 9}};
constexpr ValueRun fielderRuns[] = {{fielderFielding, 44, 15, 23}, {battingOthers, 64, 8, 9}};
constexpr ValueRun firstBaseRuns[] = {{firstBaseFielding, 44, 15, 23}, {battingOthers, 64, 8, 9}};
constexpr ValueRun pitchingRuns[] = {{pitchingPercents, 44, 17, 31}, {pitchingRates, 64, 6, 9}};

using K = PrintKind;

constexpr PrintValue battingAverages[] = {
    {"Batting Average", 3, 6, "#.###", 7},      {"On Base Average", 1, 9, "#.###", 7},
    {"Slugging Average", 28, 6, "#.###", 7},    {"Production", 8, 9, "#.###", 7},
    {"Total Average", 9, 9, "###.###", 5},      {"Isolated Power", 2, 9, "#.###", 7},
    {"Secondary Average", 3, 9, "#.###", 7},    {"Runs Created     ", 5, 9, "#,###.###", 3},
    {"Runs Created / Game", 6, 9, "##.###", 6}, {"Stolen Base Percentage", 21, 9, "###.###", 5},
    {"Strikeouts / Walks", 17, 9, "##.###", 6},
};
constexpr PrintValue catcherTail[] = {
    {"", 23, 1, "", 0, K::count},
    {"Fielding Average", 24, 9, "#.###", 7},
    {"Total Chances / Game", 31, 2, "##.###", 6},
    {"Games at Primary Position Percent", 25, 9, "###.###", 5},
};
constexpr PrintValue fielderTail[] = {
    {"Fielding Average", 24, 9, "#.###", 7},
    {"Total Chances / Game", 31, 2, "##.###", 6},
    {"Range", 30, 2, "#.###", 7, K::notForFirstBase},
    {"Games at Primary Position Percent", 25, 9, "###.###", 5},
};
constexpr PrintValue pitchingAverages[] = {
    {"Win/Loss Percent", 21, 9, "#.###", 7},
    {"Starting Win/Loss Percent", 23, 9, "#.###", 7},
    {"Relief Win/Loss Percent", 27, 9, "#.###", 7},
    {"Decision Percent", 25, 9, "###.###", 5},
    {"Shutout Percent", 26, 9, "###.###", 5},
    {"Complete Games Percent", 4, 9, "###.###", 5},
    {"Games Finished Percent", 5, 9, "###.###", 5},
    {"Runs           / 9", 8, 8, "###.###", 5},
    {"Earned Run Average", 9, 8, "###.###", 5},
    {"Home Runs      / 9", 10, 8, "###.###", 5},
    {"Strikeouts     / 9", 14, 8, "###.###", 5},
    {"Batters Faced  / 9", 6, 8, "###.###", 5},
    {"Baserunners    / 9", 25, 8, "###.###", 5},
    {"Hits           / 9", 7, 8, "###.###", 5},
    {"Walks          / 9", 11, 8, "###.###", 5},
    {"Strikeouts     / Walks", 11, 9, "##.###", 6},
};

}  // namespace

std::span<const GroupHeading> groupHeadings(bool pitching) {
    if (pitching) return pitchingHeadings;
    return battingHeadings;
}

std::span<const CountRun> countRuns(bool pitching) {
    if (pitching) return pitchingCounts;
    return battingCounts;
}

std::span<const ValueRun> valueRuns(bool pitching, int primaryPosition) {
    if (pitching) return pitchingRuns;
    if (primaryPosition == 2) return catcherRuns;
    if (primaryPosition == 3) return firstBaseRuns;
    return fielderRuns;
}

std::span<const PrintValue> printBattingAverages() {
    return battingAverages;
}

std::span<const PrintValue> printFieldingTail(bool catcher) {
    if (catcher) return catcherTail;
    return fielderTail;
}

std::span<const PrintValue> printPitchingAverages() {
    return pitchingAverages;
}

const std::array<std::string, 8>& keyHelpLines() {
    static const std::array<std::string, 8> lines{
        "Home  = First Year",
        "End   = Seasonal",
        std::string(1, '\x18') + "     = Inactive",
        std::string(1, '\x19') + "     = Inactive",
        "PgUp  = Prior Year",
        "PgDn  = Next  Year",
        std::string(1, '\x1B') + "     = Inactive",
        std::string(1, '\x1A') + "     = Inactive",
    };
    return lines;
}

}  // namespace gs::form2
