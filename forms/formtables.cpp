// The column screens, print blocks, headings and key help of the year-by-year form.
#include "forms/formtables.h"

#include "stats/stattable.h"

namespace gs::form1 {

namespace {

using T = Threshold;
// Limits for the rate cells of the print blocks, each the value from which rounding reaches one:
// with three decimals 0.9994 still gives .999, while 0.9996 gives 1.000 and needs a digit before
// the point. Cells of plain counts carry 0 instead.
constexpr float three = 0.9995f;
// The same limit for two decimals: 0.994 rounds to .99, 0.996 to 1.00.
constexpr float two = 0.995f;
// The same limit for one decimal: 0.94 rounds to .9, 0.96 to 1.0.
constexpr float one = 0.95f;

// Batting screens.
constexpr ScreenColumn battingScreen1[] = {
    {1, 0, basis::count, "######", "", T::none},  {2, 0, basis::count, "######", "", T::none},
    {3, 0, basis::count, "######", "", T::none},  {4, 0, basis::count, "#####", "", T::none},
    {5, 0, basis::count, "#####", "", T::none},   {6, 0, basis::count, "#####", "", T::none},
    {7, 0, basis::count, "#####", "", T::none},   {8, 0, basis::count, "#####", "", T::none},
    {9, 0, basis::count, "######", "", T::none},  {10, 0, basis::count, "#####", "", T::none},
    {11, 0, basis::count, "######", "", T::none},
};
// A column names its value in one of two ways: a first number above 0 is an entry of the
// category's column order, while 0 leaves the choice to the second number and the basis. The
// pictures of every screen add up to 60 characters, here 5+5+5+4+4+5+4+4+4+5+5+4+6, so widening
// one column means narrowing another and moving its heading.
constexpr ScreenColumn battingScreen2[] = {
    {12, 0, basis::count, "#####", "", T::none},
    {13, 0, basis::count, "#####", "", T::none},
    {14, 0, basis::count, "#####", "", T::none},
    {15, 0, basis::count, "####", "", T::none},
    {16, 0, basis::count, "####", "", T::none},
    {17, 0, basis::count, "#####", "", T::none},
    {18, 0, basis::count, "####", "", T::none},
    {19, 0, basis::count, "####", "", T::none},
    {20, 0, basis::count, "####", "", T::none},
    {21, 0, basis::count, "#####", "", T::none},
    {22, 0, basis::count, "#####", "", T::none},
    {23, 0, basis::count, "####", "", T::none},
    {0, bother::stolenBasePercent, basis::other, "####.#", "    .#", T::oneDecimal},
};
// Values from bother go with basis::other, those from bstat with a count or a per-something basis;
// the two are separate lists, so a mixed pair would pick another statistic. Where a column has two
// pictures, they are equally wide, which keeps the decimal point in place when the digit before it
// is dropped.
constexpr ScreenColumn battingScreen3[] = {
    {0, bstat::hits, basis::perAtBat, "##.###", "  .###", T::threeDecimals},
    {0, bother::onBaseAverage, basis::other, "###.###", "   .###", T::threeDecimals},
    {0, bstat::totalBases, basis::perAtBat, "###.###", "   .###", T::threeDecimals},
    {0, bother::production, basis::other, " ###.###", "    .###", T::threeDecimals},
    {0, bother::totalAverage, basis::other, "###.###", "   .###", T::threeDecimals},
    {0, bother::isolatedPower, basis::other, "##.###", "  .###", T::threeDecimals},
    {0, bother::secondaryAverage, basis::other, "##.###", "  .###", T::threeDecimals},
    {0, bother::runsCreated, basis::other, "######", "", T::none},
    {0, bother::runsCreatedPerGame, basis::other, "####.##", "    .##", T::twoDecimals},
};
// One statistic can fill several columns through its basis: 30 home runs in 500 at bats and 600
// plate appearances give .060 in the first column and .050 in the second.
constexpr ScreenColumn battingScreen4[] = {
    {0, bstat::homeRuns, basis::perAtBat, "###.###", "   .###", T::threeDecimals},
    {0, bstat::homeRuns, basis::perPlateAppearance, "###.###", "   .###", T::threeDecimals},
    {0, bstat::strikeouts, basis::perPlateAppearance, " ###.###", "    .###", T::threeDecimals},
    {0, bstat::walks, basis::perPlateAppearance, "####.###", "    .###", T::threeDecimals},
    {0, bstat::hits, basis::perPlateAppearance, "####.###", "    .###", T::threeDecimals},
    {0, bstat::runs, basis::perGame, "###.###", "   .###", T::threeDecimals},
    {0, bstat::runsBattedIn, basis::perGame, "###.###", "   .###", T::threeDecimals},
    {0, bother::strikeoutsPerWalk, basis::other, " ###.###", "    .###", T::threeDecimals},
};
// Fielding of a catcher, under heading 12. Passed balls come eighth and push the fielding average
// and chances per game one place to the right of where the other list has them, so this list and
// heading 11 must not be paired.
constexpr ScreenColumn battingScreen5Catcher[] = {
    {24, 0, basis::count, "######", "", T::none},
    {25, 0, basis::count, "######", "", T::none},
    {26, 0, basis::count, "######", "", T::none},
    {27, 0, basis::count, "#####", "", T::none},
    {28, 0, basis::count, "######", "", T::none},
    {29, 0, basis::count, "######", "", T::none},
    {30, 0, basis::count, "#####", "", T::none},
    {0, bstat::passedBalls, basis::count, "######", "", T::none},
    {0, bother::fieldingAverage, basis::other, "###.###", "   .###", T::threeDecimals},
    {0, bstat::totalChances, basis::perGame, " ###.##", "    .##", T::twoDecimals},
};
// Fielding at the other positions, under heading 11. It has ten columns like the catcher's list,
// but without passed balls and with successful chances per game at the end.
constexpr ScreenColumn battingScreen5Other[] = {
    {24, 0, basis::count, "######", "", T::none},
    {25, 0, basis::count, "######", "", T::none},
    {26, 0, basis::count, "######", "", T::none},
    {27, 0, basis::count, "#####", "", T::none},
    {28, 0, basis::count, "######", "", T::none},
    {29, 0, basis::count, "######", "", T::none},
    {30, 0, basis::count, "#####", "", T::none},
    {0, bother::fieldingAverage, basis::other, "###.###", "   .###", T::threeDecimals},
    {0, bstat::totalChances, basis::perGame, " ###.##", "    .##", T::twoDecimals},
    {0, bstat::successfulChances, basis::perGame, "###.##", "   .##", T::twoDecimals},
};

// Pitching screens. Column c of the count columns uses order entry c for c < 3 and c + 1
// otherwise (games in relief, entry 3, is shown on screen 4).
constexpr ScreenColumn pitchingScreen1[] = {
    {1, 0, basis::count, "######", "", T::none},   {2, 0, basis::count, "######", "", T::none},
    {4, 0, basis::count, "######", "", T::none},   {5, 0, basis::count, "######", "", T::none},
    {6, 0, basis::count, "  ######", "", T::none}, {7, 0, basis::count, "  ######", "", T::none},
    {8, 0, basis::count, " ######", "", T::none},  {9, 0, basis::count, " ######", "", T::none},
    {10, 0, basis::count, "######", "", T::none},
};
// Continues the column order at entry 11, where screen 1 stopped. The leading blank of the first
// picture and the narrower last one still make 60 characters: 7, eight times 6, and 5.
constexpr ScreenColumn pitchingScreen2[] = {
    {11, 0, basis::count, " ######", "", T::none}, {12, 0, basis::count, "######", "", T::none},
    {13, 0, basis::count, "######", "", T::none},  {14, 0, basis::count, "######", "", T::none},
    {15, 0, basis::count, "######", "", T::none},  {16, 0, basis::count, "######", "", T::none},
    {17, 0, basis::count, "######", "", T::none},  {18, 0, basis::count, "######", "", T::none},
    {19, 0, basis::count, "######", "", T::none},  {20, 0, basis::count, "#####", "", T::none},
};
// Entries 21 and 22 are the last ones taken from the column order; from the third column on, the
// statistic is named directly, so changing the order does not move those columns.
constexpr ScreenColumn pitchingScreen3[] = {
    {21, 0, basis::count, "######", "", T::none},
    {22, 0, basis::count, "#####", "", T::none},
    {0, pother::winLossPercent, basis::other, "###.###", "   .###", T::threeDecimals},
    {0, pstat::startingWins, basis::count, " ######", "", T::none},
    {0, pstat::startingLosses, basis::count, "#####", "", T::none},
    {0, pother::startingWinLossPercent, basis::other, "###.###", "   .###", T::threeDecimals},
    {0, pstat::decisions, basis::count, " ######", "", T::none},
    {0, pother::decisionPercent, basis::other, " ####.##", "     .##", T::twoDecimals},
    {0, pother::completeGamesPercent, basis::other, "#####.##", "     .##", T::twoDecimals},
};
// Shutouts open this screen, whereas the printout has them in block 3; a change to one layout
// therefore does not carry over to the other. Games in relief, left out of screen 1, appear here
// as the third column.
constexpr ScreenColumn pitchingScreen4[] = {
    {0, pstat::shutouts, basis::count, "#####", "", T::none},
    {0, pother::shutoutPercent, basis::other, "####.##", "    .##", T::twoDecimals},
    {0, pstat::gamesInRelief, basis::count, " ######", "", T::none},
    {0, pstat::reliefWins, basis::count, "#####", "", T::none},
    {0, pstat::reliefLosses, basis::count, "#####", "", T::none},
    {0, pother::reliefWinLossPercent, basis::other, "###.###", "   .###", T::threeDecimals},
    {0, pstat::saves, basis::count, " #####", "", T::none},
    {0, pstat::reliefWinsPlusSaves, basis::count, "#####", "", T::none},
    {0, pstat::reliefPoints, basis::count, "#####", "", T::none},
    {0, pother::gamesFinishedPercent, basis::other, " ####.##", "     .##", T::twoDecimals},
};
// Each column scales a count to nine innings: 60 earned runs in 180 innings give 3.00. The order
// must stay that of heading 5, since nothing but position ties a value to its label.
constexpr ScreenColumn pitchingScreen5[] = {
    {0, pstat::runs, basis::perNineInnings, "####.##", "    .##", T::twoDecimals},
    {0, pstat::earnedRuns, basis::perNineInnings, "####.##", "    .##", T::twoDecimals},
    {0, pstat::homeRuns, basis::perNineInnings, "#####.##", "     .##", T::twoDecimals},
    {0, pstat::battersFaced, basis::perNineInnings, "#####.##", "     .##", T::twoDecimals},
    {0, pstat::baserunners, basis::perNineInnings, "#####.##", "     .##", T::twoDecimals},
    {0, pstat::hits, basis::perNineInnings, "####.##", "    .##", T::twoDecimals},
    {0, pstat::walks, basis::perNineInnings, "####.##", "    .##", T::twoDecimals},
    {0, pstat::strikeouts, basis::perNineInnings, "#####.##", "     .##", T::twoDecimals},
};
// The first six rates show three decimals, so that 0.124 and 0.118 stay apart where two decimals
// would show .12 for both. The last two columns return to two decimals and to basis::other.
constexpr ScreenColumn pitchingScreen6[] = {
    {0, pstat::intentionalWalks, basis::perNineInnings, "###.###", "   .###", T::threeDecimals},
    {0, pstat::hitBatsmen, basis::perNineInnings, "####.###", "    .###", T::threeDecimals},
    {0, pstat::sacrificeHits, basis::perNineInnings, "###.###", "   .###", T::threeDecimals},
    {0, pstat::sacrificeFlies, basis::perNineInnings, "####.###", "    .###", T::threeDecimals},
    {0, pstat::wildPitches, basis::perNineInnings, "###.###", "   .###", T::threeDecimals},
    {0, pstat::balks, basis::perNineInnings, "###.###", "   .###", T::threeDecimals},
    {0, pother::strikeoutsPerWalk, basis::other, "#####.##", "     .##", T::twoDecimals},
    {0, pother::unearnedRunPercent, basis::other, "#####.##", "     .##", T::twoDecimals},
};

// Print blocks.
constexpr PrintCell battingBlock1[] = {
    {1, 0, basis::count, "###,###", 1, 0},  {2, 0, basis::count, "###,###", 1, 0},
    {3, 0, basis::count, "###,###", 1, 0},  {4, 0, basis::count, "###,###", 1, 0},
    {5, 0, basis::count, "###,###", 1, 0},  {6, 0, basis::count, "###,###", 1, 0},
    {7, 0, basis::count, "###,###", 1, 0},  {8, 0, basis::count, "###,###", 1, 0},
    {9, 0, basis::count, "###,###", 1, 0},  {10, 0, basis::count, "###,###", 1, 0},
    {11, 0, basis::count, "###,###", 1, 0},
};
// Print pictures have thousands separators, unlike those of the screens. Adding the number after
// the picture and one more character gives the step between print headings: 6+1+1 = 8 for the
// counts here, 6+3+1 = 10 for the last cell.
constexpr PrintCell battingBlock2[] = {
    {12, 0, basis::count, "##,###", 1, 0},
    {13, 0, basis::count, "##,###", 1, 0},
    {14, 0, basis::count, "##,###", 1, 0},
    {15, 0, basis::count, "##,###", 1, 0},
    {16, 0, basis::count, "##,###", 1, 0},
    {17, 0, basis::count, "##,###", 1, 0},
    {18, 0, basis::count, "##,###", 1, 0},
    {19, 0, basis::count, "##,###", 1, 0},
    {20, 0, basis::count, "##,###", 1, 0},
    {21, 0, basis::count, "##,###", 1, 0},
    {22, 0, basis::count, "##,###", 1, 0},
    {23, 0, basis::count, "##,###", 1, 0},
    {0, bother::stolenBasePercent, basis::other, "###.##", 3, two},
};
// The number after the picture makes up for its width, so that all cells keep the same step: 5+5,
// 7+3, 8+2 and 6+4 each give 10, and the headings stand 11 apart. A changed picture needs that
// number changed the other way.
constexpr PrintCell battingBlock3[] = {
    {0, bstat::hits, basis::perAtBat, "#.###", 5, three},
    {0, bother::onBaseAverage, basis::other, "#.###", 5, three},
    {0, bstat::totalBases, basis::perAtBat, "#.###", 5, three},
    {0, bother::production, basis::other, "#.###", 5, three},
    {0, bother::totalAverage, basis::other, "###.###", 3, three},
    {0, bother::isolatedPower, basis::other, "#.###", 5, three},
    {0, bother::secondaryAverage, basis::other, "#.###", 5, three},
    {0, bother::runsCreated, basis::other, "#,###.##", 2, one},
    {0, bother::runsCreatedPerGame, basis::other, "###.##", 4, two},
};
// Holds the same eight rates in the same order as batting screen 4. Each cell takes 6+4
// characters, which matches the 11 from one heading to the next.
constexpr PrintCell battingBlock4[] = {
    {0, bstat::homeRuns, basis::perAtBat, "##.###", 4, three},
    {0, bstat::homeRuns, basis::perPlateAppearance, "##.###", 4, three},
    {0, bstat::strikeouts, basis::perPlateAppearance, "##.###", 4, three},
    {0, bstat::walks, basis::perPlateAppearance, "##.###", 4, three},
    {0, bstat::hits, basis::perPlateAppearance, "##.###", 4, three},
    {0, bstat::runs, basis::perGame, "##.###", 4, three},
    {0, bstat::runsBattedIn, basis::perGame, "##.###", 4, three},
    {0, bother::strikeoutsPerWalk, basis::other, "##.###", 4, three},
};
// Follows the catcher's screen and adds a last cell, gamesAtPrimaryPercent, that the screen does
// not have. Its heading is entry 12 of printHeadings, where PB stands between DP and FLD.
constexpr PrintCell battingBlock5Catcher[] = {
    {24, 0, basis::count, "###,###", 1, 0},
    {25, 0, basis::count, "###,###", 1, 0},
    {26, 0, basis::count, "###,###", 1, 0},
    {27, 0, basis::count, "###,###", 1, 0},
    {28, 0, basis::count, "###,###", 1, 0},
    {29, 0, basis::count, "###,###", 1, 0},
    {30, 0, basis::count, "###,###", 1, 0},
    {0, bstat::passedBalls, basis::count, "#,###", 4, 0},
    {0, bother::fieldingAverage, basis::other, "#.###", 4, three},
    {0, bstat::totalChances, basis::perGame, "###.##", 3, two},
    {0, bother::gamesAtPrimaryPercent, basis::other, "###.##", 3, two},
};
// The cell for successful chances per game carries a kind of its own, notForFirstBase, because it
// does not apply to that position; the heading RNG is the same for every player of this block, so
// the cell must keep its place in the list.
constexpr PrintCell battingBlock5Other[] = {
    {24, 0, basis::count, "###,###", 1, 0},
    {25, 0, basis::count, "###,###", 1, 0},
    {26, 0, basis::count, "###,###", 1, 0},
    {27, 0, basis::count, "###,###", 1, 0},
    {28, 0, basis::count, "###,###", 1, 0},
    {29, 0, basis::count, "###,###", 1, 0},
    {30, 0, basis::count, "###,###", 1, 0},
    {0, bother::fieldingAverage, basis::other, "#.###", 4, three},
    {0, bstat::totalChances, basis::perGame, "###.##", 3, two},
    {0, bstat::successfulChances, basis::perGame, "###.##", 3, two, CellKind::notForFirstBase},
    {0, bother::gamesAtPrimaryPercent, basis::other, "###.##", 3, two},
};
// Entry 3 is skipped as on the screen, because games in relief have a cell in block 4. The innings
// cell has its own kind and one decimal; at 8+2 characters it is two wider than its neighbours,
// hence the step of 11 before IP in the heading against 9 elsewhere.
constexpr PrintCell pitchingBlock1[] = {
    {1, 0, basis::count, "###,###", 1, 0},
    {2, 0, basis::count, "###,###", 1, 0},
    {4, 0, basis::count, "###,###", 1, 0},
    {5, 0, basis::count, "###,###", 1, 0},
    {6, 0, basis::count, "##,###.#", 2, 0, CellKind::innings},
    {7, 0, basis::count, "###,###", 1, 0},
    {8, 0, basis::count, "###,###", 1, 0},
    {9, 0, basis::count, "###,###", 1, 0},
    {10, 0, basis::count, "###,###", 1, 0},
};
// Ten equal cells for entries 11 to 20, the same entries as pitching screen 2. A uniform 7+1
// characters matches the uniform heading step of 9.
constexpr PrintCell pitchingBlock2[] = {
    {11, 0, basis::count, "###,###", 1, 0}, {12, 0, basis::count, "###,###", 1, 0},
    {13, 0, basis::count, "###,###", 1, 0}, {14, 0, basis::count, "###,###", 1, 0},
    {15, 0, basis::count, "###,###", 1, 0}, {16, 0, basis::count, "###,###", 1, 0},
    {17, 0, basis::count, "###,###", 1, 0}, {18, 0, basis::count, "###,###", 1, 0},
    {19, 0, basis::count, "###,###", 1, 0}, {20, 0, basis::count, "###,###", 1, 0},
};
// Eleven cells against nine columns on screen 3: shutouts and their percentage are put in before
// the complete games percentage. The heading for this block has SHO and SHOP in the same place, so
// screen heading 3 would not fit it.
constexpr PrintCell pitchingBlock3[] = {
    {21, 0, basis::count, "###,###", 1, 0},
    {22, 0, basis::count, "###,###", 1, 0},
    {0, pother::winLossPercent, basis::other, "#.###", 3, three},
    {0, pstat::startingWins, basis::count, "###,###", 1, 0},
    {0, pstat::startingLosses, basis::count, "###,###", 1, 0},
    {0, pother::startingWinLossPercent, basis::other, "#.###", 3, three},
    {0, pstat::decisions, basis::count, "###,###", 1, 0},
    {0, pother::decisionPercent, basis::other, "###.##", 2, two},
    {0, pstat::shutouts, basis::count, "###,###", 1, 0},
    {0, pother::shutoutPercent, basis::other, "###.##", 2, two},
    {0, pother::completeGamesPercent, basis::other, "###.##", 2, two},
};
// Starts with games in relief, as the shutout cells of screen 4 are already in block 3; eight
// cells remain of that screen's ten columns.
constexpr PrintCell pitchingBlock4[] = {
    {0, pstat::gamesInRelief, basis::count, "###,###", 1, 0},
    {0, pstat::reliefWins, basis::count, "###,###", 1, 0},
    {0, pstat::reliefLosses, basis::count, "###,###", 1, 0},
    {0, pother::reliefWinLossPercent, basis::other, "#.###", 3, three},
    {0, pstat::saves, basis::count, "###,###", 1, 0},
    {0, pstat::reliefWinsPlusSaves, basis::count, "###,###", 1, 0},
    {0, pstat::reliefPoints, basis::count, "###,###", 1, 0},
    {0, pother::gamesFinishedPercent, basis::other, "###.##", 2, two},
};
// Same rates and order as pitching screen 5. All are limited by the two-decimal threshold, in line
// with their pictures.
constexpr PrintCell pitchingBlock5[] = {
    {0, pstat::runs, basis::perNineInnings, "###.##", 4, two},
    {0, pstat::earnedRuns, basis::perNineInnings, "###.##", 4, two},
    {0, pstat::homeRuns, basis::perNineInnings, "###.##", 4, two},
    {0, pstat::battersFaced, basis::perNineInnings, "###.##", 4, two},
    {0, pstat::baserunners, basis::perNineInnings, "###.##", 4, two},
    {0, pstat::hits, basis::perNineInnings, "###.##", 4, two},
    {0, pstat::walks, basis::perNineInnings, "###.##", 4, two},
    {0, pstat::strikeouts, basis::perNineInnings, "###.##", 4, two},
};
// Adds earnedRunPercent as a ninth cell that screen 6 lacks. The threshold follows the decimals of
// each picture: three for the first six cells, two for the last three.
constexpr PrintCell pitchingBlock6[] = {
    {0, pstat::intentionalWalks, basis::perNineInnings, "##.###", 4, three},
    {0, pstat::hitBatsmen, basis::perNineInnings, "##.###", 4, three},
    {0, pstat::sacrificeHits, basis::perNineInnings, "##.###", 4, three},
    {0, pstat::sacrificeFlies, basis::perNineInnings, "##.###", 4, three},
    {0, pstat::wildPitches, basis::perNineInnings, "##.###", 4, three},
    {0, pstat::balks, basis::perNineInnings, "##.###", 4, three},
    {0, pother::strikeoutsPerWalk, basis::other, "###.##", 4, two},
    {0, pother::unearnedRunPercent, basis::other, "###.##", 4, two},
    {0, pother::earnedRunPercent, basis::other, "###.##", 4, two},
};

}  // namespace

// Indexed by headingNumber: 1 to 6 pitching, 7 to 11 batting, 12 the catcher's fielding; entry 0
// stays empty because numbering starts at 1. Labels must keep the order of the column lists. None
// has a blank inside, so headingTerms would give exactly one term for each column.
const std::array<std::string_view, 13> screenHeadings{
    "",
    "   G    GS    CG    GF      IP      BF      R     ER    HR",
    "   SO    BR     H    BB   IBB    HB    SH    SF    WP   BK",
    "   W    L    PCT     SW   SL   SPCT    DEC    DECP     CGP",
    "SHO   SHOP    GIR   RW   RL   RPCT    S  RW+S RPTS     GFP",
    "  R/9    ERA    HR/9    BF/9    BR/9    H/9   BB/9    SO/9",
    "IBB/9   HBP/9   SH/9    SF/9   WP/9   BK/9   SO/BB    UERP",
    "   G    PA    AB    H   1B   2B   3B   HR    EB   TB    OM",
    "  R  RBI   BB IBB  HBP  SO  SH  SF GIDP  ASB  SB  CS   SBP",
    " AVG    OBA    SLG     PRO     TA   ISO  SECA    RC   RC/G",
    "HR/AB  HR/PA   SO/PA   BB/PA    H/PA    R/G  RBI/G   SO/BB",
    "  DG    PO     A    E    SC    TC   DP    FLD   TC/G   RNG",
    "  DG    PO     A    E    SC    TC   DP    PB    FLD   TC/G",
};

// Same numbering as screenHeadings, but the labels follow the print blocks, which differ in
// places, for example GAPP after batting fielding and ERP in pitching block 6. Neighbouring
// literals without a comma between them join into one heading; a comma added there would shift
// every later entry.
const std::array<std::string_view, 13> printHeadings{
    "",
    "     G       GS       CG       GF         IP       BF        R       ER       HR",
    "    SO       BR        H       BB      IBB       HB       SH       SF       WP       BK",
    "     W        L      PCT       SW       SL     SPCT      DEC     DECP      SHO     SHOP"
    "      CGP",
    "   GIR       RW       RL     RPCT        S     RW+S     RPTS      GFP",
    "     R/9        ERA       HR/9       BF/9       BR/9        H/9       BB/9       SO/9",
    "   IBB/9      HBP/9       SH/9       SF/9       WP/9       BK/9      SO/BB       UERP"
    "        ERP",
    "     G       PA       AB        H       1B       2B       3B       HR       EB       TB"
    "       OM",
    "    R     RBI      BB     IBB     HBP      SO      SH      SF    GIDP     ASB      SB"
    "      CS       SBP",
    "     AVG        OBA        SLG        PRO         TA        ISO       SECA         RC"
    "       RC/G",
    "   HR/AB      HR/PA      SO/PA      BB/PA       H/PA        R/G      RBI/G      SO/BB",
    "    DG       PO        A        E       SC       TC       DP       FLD      TC/G"
    "       RNG      GAPP",
    "    DG       PO        A        E       SC       TC       DP        PB       FLD"
    "      TC/G      GAPP",
};

// Maps a screen or block to its place in the heading arrays. Batting screens 1 to 5 give 7 to 11,
// and a catcher's screen 5 gives 12 instead of 11. The number is not checked, so callers must keep
// to 1..6 for pitching and 1..5 for batting.
int headingNumber(bool pitching, int screen, bool catcher) {
    if (pitching) return screen;
    // Tested before the general rule, which would give 11 and put the label FLD over the passed
    // balls.
    if (screen == 5 && catcher) return 12;
    return screen + 6;
}

// Chooses the list to be shown under screenHeadings[headingNumber(...)] for the same three
// arguments. The span refers to constant arrays that last as long as the program, so callers may
// keep it. The catcher argument matters only on batting screen 5.
std::span<const ScreenColumn> screenColumns(bool pitching, int screen, bool catcher) {
    if (pitching) {
        switch (screen) {
            case 1:
                return pitchingScreen1;
            case 2:
                return pitchingScreen2;
            case 3:
                return pitchingScreen3;
            case 4:
                return pitchingScreen4;
            case 5:
                return pitchingScreen5;
            case 6:
                return pitchingScreen6;
            default:
                // A number without a screen gives an empty span, so a loop over the columns simply
                // does nothing.
                return {};
        }
    }
    switch (screen) {
        case 1:
            return battingScreen1;
        case 2:
            return battingScreen2;
        case 3:
            return battingScreen3;
        case 4:
            return battingScreen4;
        case 5:
            // Both sides are made spans first: bare arrays of different lengths would turn into
            // pointers in the conditional and lose their size. This way either list can grow on
            // its own.
            return catcher ? std::span<const ScreenColumn>(battingScreen5Catcher)
                           : std::span<const ScreenColumn>(battingScreen5Other);
        default:
            return {};
    }
}

// The counterpart of screenColumns for the printout, with the same numbering, the same catcher
// rule and an empty span for an unknown block. Its cells belong with printHeadings, not with the
// screen headings.
std::span<const PrintCell> printCells(bool pitching, int block, bool catcher) {
    if (pitching) {
        switch (block) {
            case 1:
                return pitchingBlock1;
            case 2:
                return pitchingBlock2;
            case 3:
                return pitchingBlock3;
            case 4:
                return pitchingBlock4;
            case 5:
                return pitchingBlock5;
            case 6:
                return pitchingBlock6;
            default:
                return {};
        }
    }
    switch (block) {
        case 1:
            return battingBlock1;
        case 2:
            return battingBlock2;
        case 3:
            return battingBlock3;
        case 4:
            return battingBlock4;
        case 5:
            // The catcher's list must be chosen by the same flag that is given to headingNumber,
            // or the last four values stand under the wrong labels.
            return catcher ? std::span<const PrintCell>(battingBlock5Catcher)
                           : std::span<const PrintCell>(battingBlock5Other);
        default:
            return {};
    }
}

// The lines are built at the first call and kept, so the returned reference stays valid for later
// calls. Codes 18, 19, 1A and 1B (hex) are the up, down, right and left arrows of the PC character
// set; they show as arrows only where the output draws control codes as glyphs.
const std::array<std::string, 8>& keyHelpLines() {
    static const std::array<std::string, 8> lines{
        "Home  = First Year",
        "End   = Last  Year",
        std::string(1, '\x18') + "     = Up    1 Year",
        std::string(1, '\x19') + "     = Down  1 Year",
        "PgUp  = Up    12 Years",
        "PgDn  = Down  12 Years",
        std::string(1, '\x1B') + "     = Left  1 Screen",
        std::string(1, '\x1A') + "     = Right 1 Screen",
    };
    return lines;
}

}  // namespace gs::form1
