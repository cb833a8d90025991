// The comparison's line tables, the pictures borrowed from the sheets and the rule that
// says which value is the better one.
#include "gscomp/comparelines.h"

#include <cmath>
#include <memory>
#include <span>

#include "forms/matrixtables.h"
#include "forms/sheettables.h"
#include "stats/stattable.h"

namespace gs::compare {

namespace {

using B = Better;
using A = Applies;

// Decides which lines a comparison has and which side wins each of them. comparisonLines joins two
// sources, the counts in the column order of the loaded tables and the fixed value lines below,
// and gives each line its picture, its rule and the counts it rests on. For a line, the caller
// asks meaningful about each player and hands the results to betterSide, which compares the values
// rounded to the decimals of the line's picture. Nothing is remembered between calls; what the
// later steps need travels in the ComparisonLine.
constexpr std::array<CountRule, 33> battingCountRules{{
    {},                       // (none)
    {B::neither},             // G
    {B::neither},             // AB
    {B::higher},              // H
    {B::higher},              // 2B
    {B::higher},              // 3B
    {B::higher},              // HR
    {B::higher},              // R
    {B::higher},              // RBI
    {B::higher},              // BB
    {B::higher},              // IBB
    {B::higher},              // HBP
    {B::lower},               // SO
    {B::neither},             // SH
    {B::neither},             // SF
    {B::higher},              // SB
    {B::lower},               // CS
    {B::lower},               // GIDP
    {B::neither},             // DG
    {B::higher},              // PO
    {B::higher},              // A
    {B::lower},               // E
    {B::higher},              // DP
    {B::lower, A::catchers},  // PB
    {B::neither},             // (unused word)
    {B::neither},             // PA
    {B::higher},              // 1B
    {B::higher},              // EB
    {B::higher},              // TB
    {B::neither},             // OM
    {B::higher},              // SC
    {B::neither},             // TC
    {B::neither},             // ASB
}};

// Indexed by statistic number, not by column position, so a row must keep its place. The numbers
// differ between the categories: strikeouts are 14 here and 12 in the batting table, and the rule
// is the opposite one.
constexpr std::array<CountRule, 33> pitchingCountRules{{
    {},            // (none)
    {B::neither},  // G
    {B::neither},  // GS
    {B::higher},   // CG
    {B::neither},  // GF
    {B::neither},  // IP
    {B::neither},  // BF
    {B::lower},    // H
    {B::lower},    // R
    {B::lower},    // ER
    {B::lower},    // HR
    {B::lower},    // BB
    {B::lower},    // IBB
    {B::lower},    // HB
    {B::higher},   // SO
    {B::neither},  // SH
    {B::neither},  // SF
    {B::lower},    // WP
    {B::lower},    // BK
    {B::higher},   // W
    {B::lower},    // L
    {B::higher},   // SHO
    {B::higher},   // S
    {B::higher},   // RW
    {B::lower},    // RL
    {B::lower},    // BR
    {B::neither},  // DEC
    {B::higher},   // RW+S
    {B::higher},   // SW
    {B::lower},    // SL
    {B::higher},   // RPTS
    {B::neither},  // GIR
    {B::neither},  // (never filled)
}};

// A statistic number has to be read together with its basis: hits per at bat is AVG, while the
// bother numbers go with basis::other. The pair in braces names the counts of which one must not
// be 0, and {0, 0} sets no such condition. A row that ends there applies to everyone; RNG is the
// one row here that names another rule.
constexpr ValueLine battingValueLines[] = {
    {"AVG", "Batting Average", bstat::hits, basis::perAtBat, B::higher, {bstat::atBats, 0}},
    {"OBA",
     "On Base Average",
     bother::onBaseAverage,
     basis::other,
     B::higher,
     {bstat::atBats, bstat::walks}},
    {"SLG", "Slugging Average", bstat::totalBases, basis::perAtBat, B::higher, {bstat::atBats, 0}},
    {"PRO",
     "Production",
     bother::production,
     basis::other,
     B::higher,
     {bstat::atBats, bstat::walks}},
    {"TA", "Total Average", bother::totalAverage, basis::other, B::higher, {bstat::atBats, 0}},
    {"ISO", "Isolated Power", bother::isolatedPower, basis::other, B::higher, {bstat::atBats, 0}},
    {"SECA",
     "Secondary Average",
     bother::secondaryAverage,
     basis::other,
     B::higher,
     {bstat::atBats, 0}},
    {"RC",
     "Runs Created",
     bother::runsCreated,
     basis::other,
     B::higher,
     {bstat::plateAppearances, 0}},
    {"RC/G",
     "Runs Created / Game",
     bother::runsCreatedPerGame,
     basis::other,
     B::higher,
     {bstat::outsMade, 0}},
    {"SBP",
     "Stolen Base Percentage",
     bother::stolenBasePercent,
     basis::other,
     B::higher,
     {bstat::stolenBases, bstat::caughtStealing}},
    {"SO/BB",
     "Strikeouts / Walks",
     bother::strikeoutsPerWalk,
     basis::other,
     B::lower,
     {bstat::walks, 0}},
    {"FLD",
     "Fielding Average",
     bother::fieldingAverage,
     basis::other,
     B::higher,
     {bstat::totalChances, 0}},
    {"TC/G",
     "Total Chances / Game",
     bstat::totalChances,
     basis::perGame,
     B::neither,
     {bstat::defensiveGames, 0}},
    {"RNG",
     "Range",
     bstat::successfulChances,
     basis::perGame,
     B::higher,
     {bstat::defensiveGames, 0},
     A::notFirstBase},
    {"GAPP",
     "Games at Primary Position Percent",
     bother::gamesAtPrimaryPercent,
     basis::other,
     B::neither,
     {bstat::games, 0}},
    {"AGAP",
     "Average Games at Position",
     bother::averageGamesAtPosition,
     basis::other,
     B::neither,
     {bstat::defensiveGames, 0}},
    // The figures that can have no value tell so themselves (meaningful()).
    {"OBP", "On Base Percentage", bother::onBasePercentage, basis::other, B::higher, {0, 0}},
    {"OPS+", "On Base Plus Slugging vs League", bother::opsPlus, basis::other, B::higher, {0, 0}},
};

// Same layout as the batting lines. Where two counts are named, either will do: a pitcher with 0
// wins and 3 losses has a meaningful percentage of zero. The rates per nine innings all rest on
// innings pitched.
constexpr ValueLine pitchingValueLines[] = {
    {"PCT",
     "Win/Loss Percent",
     pother::winLossPercent,
     basis::other,
     B::higher,
     {pstat::wins, pstat::losses}},
    {"SPCT",
     "Starting Win/Loss Percent",
     pother::startingWinLossPercent,
     basis::other,
     B::higher,
     {pstat::startingWins, pstat::startingLosses}},
    {"RPCT",
     "Relief Win/Loss Percent",
     pother::reliefWinLossPercent,
     basis::other,
     B::higher,
     {pstat::reliefWins, pstat::reliefLosses}},
    {"DECP",
     "Decision Percent",
     pother::decisionPercent,
     basis::other,
     B::neither,
     {pstat::gamesStarted, 0}},
    {"SHOP",
     "Shutout Percent",
     pother::shutoutPercent,
     basis::other,
     B::higher,
     {pstat::gamesStarted, 0}},
    {"CGP",
     "Complete Games Percent",
     pother::completeGamesPercent,
     basis::other,
     B::higher,
     {pstat::gamesStarted, 0}},
    {"GFP",
     "Games Finished Percent",
     pother::gamesFinishedPercent,
     basis::other,
     B::neither,
     {pstat::gamesInRelief, 0}},
    {"UERP",
     "Unearned Run Percent",
     pother::unearnedRunPercent,
     basis::other,
     B::neither,
     {pstat::runs, 0}},
    {"ERP",
     "Earned Run Percent",
     pother::earnedRunPercent,
     basis::other,
     B::neither,
     {pstat::runs, 0}},
    {"ERA",
     "Earned Run Average",
     pstat::earnedRuns,
     basis::perNineInnings,
     B::lower,
     {pstat::inningsPitched, 0}},
    {"R/9",
     "Runs per 9 Innings",
     pstat::runs,
     basis::perNineInnings,
     B::lower,
     {pstat::inningsPitched, 0}},
    {"HR/9",
     "Home Runs per 9 Innings",
     pstat::homeRuns,
     basis::perNineInnings,
     B::lower,
     {pstat::inningsPitched, 0}},
    {"SO/9",
     "Strikeouts per 9 Innings",
     pstat::strikeouts,
     basis::perNineInnings,
     B::higher,
     {pstat::inningsPitched, 0}},
    {"BF/9",
     "Batters Faced per 9 Innings",
     pstat::battersFaced,
     basis::perNineInnings,
     B::lower,
     {pstat::inningsPitched, 0}},
    {"BR/9",
     "Baserunners per 9 Innings",
     pstat::baserunners,
     basis::perNineInnings,
     B::lower,
     {pstat::inningsPitched, 0}},
    {"H/9",
     "Hits per 9 Innings",
     pstat::hits,
     basis::perNineInnings,
     B::lower,
     {pstat::inningsPitched, 0}},
    {"BB/9",
     "Walks per 9 Innings",
     pstat::walks,
     basis::perNineInnings,
     B::lower,
     {pstat::inningsPitched, 0}},
    {"SO/BB",
     "Strikeouts / Walks",
     pother::strikeoutsPerWalk,
     basis::other,
     B::higher,
     {pstat::walks, 0}},
    {"ERA+", "Earned Run Average vs League", pother::eraPlus, basis::other, B::higher, {0, 0}},
};

// The threshold of a sheet's threshold kind (0 none, 1 to 3 decimals).
float thresholdOf(int kind) {
    // The kind is itself the index into displayThresholds; anything outside 1 to 3 falls back to
    // the threshold of a count.
    return kind >= 1 && kind <= 3 ? displayThresholds[static_cast<std::size_t>(kind)]
                                  : countThreshold;
}

// Digits after the point of a picture.
int decimalsOf(std::string_view picture) {
    // For ".###" the point is at 0 and the size is 4, which gives 4 - 0 - 1 = 3 decimals; "#####"
    // has no point and gives 0. betterSide rounds by this number, so it also decides which values
    // count as equal.
    const std::size_t point = picture.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
}

// A sheet's picture with its threshold and decimals.
ValuePicture makePicture(std::string_view picture, std::string_view shortPicture, int kind) {
    return {picture, shortPicture, thresholdOf(kind), decimalsOf(picture)};
}

// The text without its trailing spaces.
std::string trimmed(const std::string& text) {
    // A text that is empty or all spaces gives an empty string. Leading spaces are kept.
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

ValuePicture pictureOf(bool pitching, int stat, int basis) {
    // Before "::" the language looks up only namespaces, types and templates, so basis::count
    // still finds the scope of that name although the parameter hides it elsewhere.
    if (basis == basis::count) return makePicture(form2::countPicture, "", 0);
    // The catcher's sheet and any other fielder's sheet between them show every value.
    for (const int position : {2, 0}) {
        // The first match wins, so a value found on both sheets takes the catcher's picture.
        for (const form2::ValueRun& run : form2::valueRuns(pitching, position)) {
            for (const form2::NamedValue& v : run.values) {
                // An entry without a picture does not end the search; a later run, or the matrix
                // sheet below, may still supply one.
                if (v.stat == stat && v.basis == basis && !v.picture.empty())
                    return makePicture(v.picture, v.shortPicture, static_cast<int>(v.threshold));
            }
        }
    }
    // otherPicture is asked by statistic number alone, so the basis has to be checked here: the
    // same number under another basis is a different statistic.
    if (basis == basis::other) {
        if (const form3::OtherPicture* other = form3::otherPicture(pitching, stat)) {
            return makePicture(other->picture.picture, other->picture.shortPicture,
                               static_cast<int>(other->picture.threshold));
        }
    }
    return {};
}

StatisticTables loadStatisticTables() {
    // The block is large (the player lists alone are about 200 KB): kept off the stack.
    const auto block = std::make_unique<FormHandOver>();
    // The block is freed on return, so whatever the comparison needs from it has to be copied into
    // tables below.
    loadConstantTables(*block);
    StatisticTables tables;
    tables.abbreviations = block->statisticAbbreviations;
    tables.names = block->statisticNames;
    tables.battingOrder = block->battingColumnOrder;
    tables.pitchingOrder = block->pitchingColumnOrder;
    return tables;
}

// Position 2 is the catcher and 3 the first baseman. The answer is for one player; comparisonLines
// asks it for both to choose the lines, and meaningful asks it again for the player being weighed.
bool appliesTo(Applies applies, int primaryPosition) {
    switch (applies) {
        case Applies::catchers:
            return primaryPosition == 2;
        case Applies::notFirstBase:
            return primaryPosition != 3;
        default:
            return true;
    }
}

std::vector<ComparisonLine> comparisonLines(bool pitching, const StatisticTables& tables,
                                            int firstPosition, int secondPosition) {
    const int category = pitching ? 1 : 0;
    const auto& order = pitching ? tables.pitchingOrder : tables.battingOrder;
    const auto& rules = pitching ? pitchingCountRules : battingCountRules;
    // One player is enough to keep a line. Passed balls stay for a catcher (2) against a shortstop
    // (6), whose side then reads N/A; between two shortstops the line is left out.
    auto shown = [&](Applies applies) {
        return appliesTo(applies, firstPosition) || appliesTo(applies, secondPosition);
    };
    std::vector<ComparisonLine> lines;
    // Entry 0 of the order is unused, so the walk starts at 1. The entry is the place in the list,
    // the number stored there is the statistic.
    for (int entry = 1; entry <= statisticCount; ++entry) {
        const int stat = order[static_cast<std::size_t>(entry)];
        // The number indexes the names, abbreviations and rules below, so one out of range must be
        // dropped first. An entry of 0 simply yields no line.
        if (stat < 1 || stat > statisticCount) continue;
        const std::string& name = tables.names[category][static_cast<std::size_t>(stat)];
        const CountRule& rule = rules[static_cast<std::size_t>(stat)];
        if (name.empty() || !shown(rule.applies)) continue;
        // The empty DefinedBy sets no condition, so a count of 0 is a real figure: 0 home runs
        // against 5 is judged like any other pair.
        lines.push_back({trimmed(tables.abbreviations[category][static_cast<std::size_t>(stat)]),
                         name, stat, basis::count, pictureOf(pitching, stat, basis::count),
                         rule.better, DefinedBy{}, rule.applies});
    }
    // The two tables differ in length and so in type; naming the span on one side gives the
    // conditional a common type to convert to.
    const std::span<const ValueLine> values =
        pitching ? std::span<const ValueLine>(pitchingValueLines) : battingValueLines;
    for (const ValueLine& v : values) {
        if (!shown(v.applies)) continue;
        lines.push_back({std::string(v.abbreviation), std::string(v.name), v.stat, v.basis,
                         pictureOf(pitching, v.stat, v.basis), v.better, v.definedBy, v.applies});
    }
    return lines;
}

// The tests run from the cheapest to the most specific: the player's position, then whether the
// table has a value at all, then the counts the value rests on. A false here takes away the mark
// for both players, since betterSide needs two meaningful values.
bool meaningful(const ComparisonLine& line, const StatTable& table, int row, int primaryPosition) {
    if (!appliesTo(line.applies, primaryPosition)) return false;
    if (!table.hasValue(row, line.stat, line.basis)) return false;
    // Only the first slot is looked at, so a line resting on a single count must name it there; a
    // count in the second slot alone would be taken for no condition.
    if (line.definedBy[0] == 0) return true;
    for (const int count : line.definedBy) {
        // One count that is not 0 is enough: an on base average from 0 at bats and 4 walks has a
        // meaning. The zero slots are skipped because 0 is not a statistic number.
        if (count != 0 && table.value(row, count, basis::count) != 0.0f) return true;
    }
    return false;
}

int betterSide(const ComparisonLine& line, const WeighedValue& first, const WeighedValue& second) {
    if (line.better == Better::neither || !first.meaningful || !second.meaningful) return 0;
    // Judged on the values as written, so that two values that read alike are alike.
    const double scale = std::pow(10.0, line.picture.decimals);
    // With three decimals .2996 and .3004 both become 300 and nobody is marked, because both read
    // .300. Rounding to whole numbers also makes the equality test below exact.
    const long long a = std::llround(static_cast<double>(first.value) * scale);
    const long long b = std::llround(static_cast<double>(second.value) * scale);
    if (a == b) return 0;
    const bool recordCount = line.basis == basis::count && line.stat <= countStatisticCount;
    // An incomplete count can only be too low. If the first shows 40 with a season unknown and the
    // second 50, the 40 might really be 55, so there is no mark; if the 50 is the incomplete one,
    // it stays ahead whatever is added.
    if (recordCount && (a < b ? first : second).incomplete) return 0;
    // The first wins when both tests agree. For an earned run average of 3.10 against 4.20, a > b
    // is false and better is not higher, so the two are equal and the result is 1. Ties were
    // returned above, so a > b being false means a < b.
    return ((a > b) == (line.better == Better::higher)) ? 1 : 2;
}

}  // namespace gs::compare
