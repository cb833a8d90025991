// The group headings, value runs, print lines and key help of the single-season sheet.
#include "forms/sheettables.h"

#include "stats/stattable.h"

namespace gs::form2 {

namespace {

using T = Threshold;

// The tables in this file describe the sheet as data: headings, runs of counts by statistic index,
// runs of named values, and the lines of the printed sheet. The functions at the end choose among
// them by category and position. A heading of two lines is two entries on successive rows:
// "Fielding at" on 7 and "Primary Position" on 8, with 45 and 42 as starting columns so that the
// shorter text stands centred over the longer.
constexpr GroupHeading battingHeadings[] = {
    {"Batting", 8, 1, 7},      {"Batting and", 7, 1, 25},      {"Baserunning", 8, 1, 25},
    {"Fielding at", 7, 1, 45}, {"Primary Position", 8, 1, 42}, {"Other  Stats", 8, 1, 65},
};
// These headings start higher than the batting ones, on row 6, which fits the pitching counts:
// they begin one row higher too in their second and third runs.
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
    {"PB    : ", bstat::passedBalls, basis::count, "#####", "", T::none},
    {"FLD   : ", bother::fieldingAverage, basis::other, "#.###", " .###", T::threeDecimals},
    {"TC/G  : ", bstat::totalChances, basis::perGame, "##.##", "  .##", T::twoDecimals},
    {"GAPP  : ", bother::gamesAtPrimaryPercent, basis::other, "###.#", "   .#", T::oneDecimal},
};
// Range takes the place of the catcher's passed balls. All three fielding tables have four lines,
// so the runs below can place any of them with the same numbers.
constexpr NamedValue fielderFielding[] = {
    {"FLD   : ", bother::fieldingAverage, basis::other, "#.###", " .###", T::threeDecimals},
    {"TC/G  : ", bstat::totalChances, basis::perGame, "##.##", "  .##", T::twoDecimals},
    {"RNG   : ", bstat::successfulChances, basis::perGame, "##.##", "  .##", T::twoDecimals},
    {"GAPP  : ", bother::gamesAtPrimaryPercent, basis::other, "###.#", "   .#", T::oneDecimal},
};
// A first baseman's range is not a measure of his fielding.
constexpr NamedValue firstBaseFielding[] = {
    {"FLD   : ", bother::fieldingAverage, basis::other, "#.###", " .###", T::threeDecimals},
    {"TC/G  : ", bstat::totalChances, basis::perGame, "##.##", "  .##", T::twoDecimals},
    {"RNG   :   N/A", 0, 0, "", "", T::none},
    {"GAPP  : ", bother::gamesAtPrimaryPercent, basis::other, "###.#", "   .#", T::oneDecimal},
};
// Every picture is seven characters wide, which keeps the right edge of the column straight
// although the decimals differ; " ######" has a leading space for that reason. The short pictures
// have the same width as their long ones, so a value below 1 does not shift.
constexpr NamedValue battingOthers[] = {
    {"AVG   :", bstat::hits, basis::perAtBat, "###.###", "   .###", T::threeDecimals},
    {"OBA   :", bother::onBaseAverage, basis::other, "###.###", "   .###", T::threeDecimals},
    {"SLG   :", bstat::totalBases, basis::perAtBat, "###.###", "   .###", T::threeDecimals},
    {"PRO   :", bother::production, basis::other, "###.###", "   .###", T::threeDecimals},
    {"TA    :", bother::totalAverage, basis::other, "###.###", "   .###", T::threeDecimals},
    {"ISO   :", bother::isolatedPower, basis::other, "###.###", "   .###", T::threeDecimals},
    {"SECA  :", bother::secondaryAverage, basis::other, "###.###", "   .###", T::threeDecimals},
    {"RC    :", bother::runsCreated, basis::other, " ######", "", T::none},
    {"RC/G  :", bother::runsCreatedPerGame, basis::other, "####.##", "    .##", T::twoDecimals},
    {"SBP   :", bother::stolenBasePercent, basis::other, "#####.#", "     .#", T::oneDecimal},
    {"SO/BB :", bother::strikeoutsPerWalk, basis::other, "###.###", "   .###", T::threeDecimals},
    {"OBP   :", bother::onBasePercentage, basis::other, "###.###", "   .###", T::threeDecimals},
};
// OPS+ closes the batting column, a whole number standing like the counts above it.
constexpr NamedValue battingAgainstLeague[] = {
    {"OPS+  : ", bother::opsPlus, basis::other, "#####", "", T::none},
};

// Kept apart from the rates because these three lines go under the won and lost counts in the
// column at 44, not in the column at 64.
constexpr NamedValue pitchingPercents[] = {
    {"PCT   :", pother::winLossPercent, basis::other, "##.###", "  .###", T::threeDecimals},
    {"SPCT  :", pother::startingWinLossPercent, basis::other, "##.###", "  .###", T::threeDecimals},
    {"RPCT  :", pother::reliefWinLossPercent, basis::other, "##.###", "  .###", T::threeDecimals},
};
// Only ERA+ is a whole number, so it has no short picture and no threshold. Its six places match
// the width of the two-decimal pictures above it.
constexpr NamedValue pitchingRates[] = {
    {"DECP  : ", pother::decisionPercent, basis::other, "###.##", "   .##", T::twoDecimals},
    {"SHOP  : ", pother::shutoutPercent, basis::other, "###.##", "   .##", T::twoDecimals},
    {"CGP   : ", pother::completeGamesPercent, basis::other, "###.##", "   .##", T::twoDecimals},
    {"GFP   : ", pother::gamesFinishedPercent, basis::other, "###.##", "   .##", T::twoDecimals},
    {"R /9  : ", pstat::runs, basis::perNineInnings, "###.##", "   .##", T::twoDecimals},
    {"ERA   : ", pstat::earnedRuns, basis::perNineInnings, "###.##", "   .##", T::twoDecimals},
    {"HR/9  : ", pstat::homeRuns, basis::perNineInnings, "###.##", "   .##", T::twoDecimals},
    {"SO/9  : ", pstat::strikeouts, basis::perNineInnings, "###.##", "   .##", T::twoDecimals},
    {"BF/9  : ", pstat::battersFaced, basis::perNineInnings, "###.##", "   .##", T::twoDecimals},
    {"BR/9  : ", pstat::baserunners, basis::perNineInnings, "###.##", "   .##", T::twoDecimals},
    {"H /9  : ", pstat::hits, basis::perNineInnings, "###.##", "   .##", T::twoDecimals},
    {"BB/9  : ", pstat::walks, basis::perNineInnings, "###.##", "   .##", T::twoDecimals},
    {"SO/BB : ", pother::strikeoutsPerWalk, basis::other, "###.##", "   .##", T::twoDecimals},
    {"ERA+  : ", pother::eraPlus, basis::other, "######", "", T::none},
};

// The numbers continue the count runs of the same column. The last count at column 4 has index 11,
// and 11 + 8 = 19 is where OPS+ carries on; in the other layout 2 * 11 + 9 = 31. The fielding
// lines follow index 30 likewise: 30 - 15 = 15 and 2 * 30 - 37 = 23. Adding a count to a column
// means raising these numbers too.
constexpr ValueRun catcherRuns[] = {
    {catcherFielding, 44, 15, 23}, {battingOthers, 64, 8, 9}, {battingAgainstLeague, 4, 19, 31}};
// Differs from the catcher's runs in the fielding table alone; a change of place belongs in all
// three batting sets.
constexpr ValueRun fielderRuns[] = {
    {fielderFielding, 44, 15, 23}, {battingOthers, 64, 8, 9}, {battingAgainstLeague, 4, 19, 31}};
constexpr ValueRun firstBaseRuns[] = {
    {firstBaseFielding, 44, 15, 23}, {battingOthers, 64, 8, 9}, {battingAgainstLeague, 4, 19, 31}};
// The percents follow the last count of their column, index 31: 31 - 14 = 17 and 2 * 31 - 31 = 31.
constexpr ValueRun pitchingRuns[] = {{pitchingPercents, 44, 17, 31}, {pitchingRates, 64, 6, 9}};

using K = PrintKind;

// In every line the picture's length and the last number add up to 12: "#.###" with 7, "###.###"
// with 5, "#,###.###" with 3. That keeps the right edges of the values in line, so a new or wider
// picture needs its last number adjusted to match. Most averages that the screen shows with one or
// two decimals have three here.
constexpr PrintValue battingAverages[] = {
    {"Batting Average", bstat::hits, basis::perAtBat, "#.###", 7},
    {"On Base Average", bother::onBaseAverage, basis::other, "#.###", 7},
    {"Slugging Average", bstat::totalBases, basis::perAtBat, "#.###", 7},
    {"Production", bother::production, basis::other, "#.###", 7},
    {"Total Average", bother::totalAverage, basis::other, "###.###", 5},
    {"Isolated Power", bother::isolatedPower, basis::other, "#.###", 7},
    {"Secondary Average", bother::secondaryAverage, basis::other, "#.###", 7},
    {"Runs Created     ", bother::runsCreated, basis::other, "#,###.###", 3},
    {"Runs Created / Game", bother::runsCreatedPerGame, basis::other, "##.###", 6},
    {"Stolen Base Percentage", bother::stolenBasePercent, basis::other, "###.###", 5},
    {"Strikeouts / Walks", bother::strikeoutsPerWalk, basis::other, "##.###", 6},
    {"On Base Percentage", bother::onBasePercentage, basis::other, "#.###", 7},
    {"On Base Plus Slugging vs League", bother::opsPlus, basis::other, "#####", 7},
};
// Passed balls are a plain count, so this entry is of kind count with its label and picture left
// empty. It stands first, ahead of the averages. There is no Range line for a catcher, just as on
// the screen.
constexpr PrintValue catcherTail[] = {
    {"", bstat::passedBalls, basis::count, "", 0, K::count},
    {"Fielding Average", bother::fieldingAverage, basis::other, "#.###", 7},
    {"Total Chances / Game", bstat::totalChances, basis::perGame, "##.###", 6},
    {"Games at Primary Position Percent", bother::gamesAtPrimaryPercent, basis::other, "###.###",
     5},
};
// One table serves every position but catcher, first base included. Range therefore carries the
// kind notForFirstBase, where the screen uses a separate table with "N/A" in that place.
constexpr PrintValue fielderTail[] = {
    {"Fielding Average", bother::fieldingAverage, basis::other, "#.###", 7},
    {"Total Chances / Game", bstat::totalChances, basis::perGame, "##.###", 6},
    {"Range", bstat::successfulChances, basis::perGame, "#.###", 7, K::notForFirstBase},
    {"Games at Primary Position Percent", bother::gamesAtPrimaryPercent, basis::other, "###.###",
     5},
};
// The names before the slash are padded to 15 characters, so the slashes of the "/ 9" lines and of
// "/ Walks" stand under each other. The rule of 12 from the batting averages holds here too:
// "##.###" goes with 6 and "#####" with 7.
constexpr PrintValue pitchingAverages[] = {
    {"Win/Loss Percent", pother::winLossPercent, basis::other, "#.###", 7},
    {"Starting Win/Loss Percent", pother::startingWinLossPercent, basis::other, "#.###", 7},
    {"Relief Win/Loss Percent", pother::reliefWinLossPercent, basis::other, "#.###", 7},
    {"Decision Percent", pother::decisionPercent, basis::other, "###.###", 5},
    {"Shutout Percent", pother::shutoutPercent, basis::other, "###.###", 5},
    {"Complete Games Percent", pother::completeGamesPercent, basis::other, "###.###", 5},
    {"Games Finished Percent", pother::gamesFinishedPercent, basis::other, "###.###", 5},
    {"Runs           / 9", pstat::runs, basis::perNineInnings, "###.###", 5},
    {"Earned Run Average", pstat::earnedRuns, basis::perNineInnings, "###.###", 5},
    {"Home Runs      / 9", pstat::homeRuns, basis::perNineInnings, "###.###", 5},
    {"Strikeouts     / 9", pstat::strikeouts, basis::perNineInnings, "###.###", 5},
    {"Batters Faced  / 9", pstat::battersFaced, basis::perNineInnings, "###.###", 5},
    {"Baserunners    / 9", pstat::baserunners, basis::perNineInnings, "###.###", 5},
    {"Hits           / 9", pstat::hits, basis::perNineInnings, "###.###", 5},
    {"Walks          / 9", pstat::walks, basis::perNineInnings, "###.###", 5},
    {"Strikeouts     / Walks", pother::strikeoutsPerWalk, basis::other, "##.###", 6},
    {"Earned Run Average vs League", pother::eraPlus, basis::other, "#####", 7},
};

}  // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it.
// Two returns are used because the tables differ in length, and a conditional expression would
// reduce them to pointers without a size.
std::span<const GroupHeading> groupHeadings(bool pitching) {
    if (pitching) return pitchingHeadings;
    return battingHeadings;
}

// The runs of a category cover its indexes without gap or overlap: 1 to 11, 12 to 23 and 24 to 30
// for batting. The fourth number levels their tops: 1 + 8, 12 - 3 and 24 - 15 all give 9. The
// fifth does so with the index doubled: 2 + 9, 24 - 13 and 48 - 37 all give 11. Moving an index
// from one run to the next means changing both offsets.
std::span<const CountRun> countRuns(bool pitching) {
    if (pitching) return pitchingCounts;
    return battingCounts;
}

// Pitching is tested first, so the position has no effect on a pitching sheet. Positions 2 and 3
// have their own fielding lines; any other code, 0 included, gets the general ones.
std::span<const ValueRun> valueRuns(bool pitching, int primaryPosition) {
    if (pitching) return pitchingRuns;
    if (primaryPosition == 2) return catcherRuns;
    if (primaryPosition == 3) return firstBaseRuns;
    return fielderRuns;
}

std::span<const PrintValue> printBattingAverages() {
    return battingAverages;
}

// The flag separates catchers only. A first baseman gets the general tail, and the code that
// prints it has to heed the kind of the Range entry.
std::span<const PrintValue> printFieldingTail(bool catcher) {
    if (catcher) return catcherTail;
    return fielderTail;
}

std::span<const PrintValue> printPitchingAverages() {
    return pitchingAverages;
}

const std::array<std::string, 8>& keyHelpLines() {
    // Built on the first call and kept, so the returned reference stays valid. The codes 0x18,
    // 0x19, 0x1B and 0x1A are the up, down, left and right arrows of code page 437. Each key name
    // is padded to six characters to keep the equals signs in line. The texts must agree with
    // rowAfterKey, where Home leads to row 1, End to the seasonal row, and PgUp and PgDn move by
    // one.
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
