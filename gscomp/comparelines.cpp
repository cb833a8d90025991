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

constexpr ValueLine battingValueLines[] = {
    {"AVG", "Batting Average", 3, 6, B::higher, {2, 0}},
    {"OBA", "On Base Average", 1, 9, B::higher, {2, 9}},
    {"SLG", "Slugging Average", 28, 6, B::higher, {2, 0}},
    {"PRO", "Production", 8, 9, B::higher, {2, 9}},
    {"TA", "Total Average", 9, 9, B::higher, {2, 0}},
    {"ISO", "Isolated Power", 2, 9, B::higher, {2, 0}},
    {"SECA", "Secondary Average", 3, 9, B::higher, {2, 0}},
    {"RC", "Runs Created", 5, 9, B::higher, {25, 0}},
    {"RC/G", "Runs Created / Game", 6, 9, B::higher, {29, 0}},
    {"SBP", "Stolen Base Percentage", 21, 9, B::higher, {15, 16}},
    {"SO/BB", "Strikeouts / Walks", 17, 9, B::lower, {9, 0}},
    {"FLD", "Fielding Average", 24, 9, B::higher, {31, 0}},
    {"TC/G", "Total Chances / Game", 31, 2, B::neither, {18, 0}},
    {"RNG", "Range", 30, 2, B::higher, {18, 0}, A::notFirstBase},
    {"GAPP", "Games at Primary Position Percent", 25, 9, B::neither, {1, 0}},
    {"AGAP", "Average Games at Position", 26, 9, B::neither, {18, 0}},
};

constexpr ValueLine pitchingValueLines[] = {
    {"PCT", "Win/Loss Percent", 21, 9, B::higher, {19, 20}},
    {"SPCT", "Starting Win/Loss Percent", 23, 9, B::higher, {28, 29}},
    {"RPCT", "Relief Win/Loss Percent", 27, 9, B::higher, {23, 24}},
    {"DECP", "Decision Percent", 25, 9, B::neither, {2, 0}},
    {"SHOP", "Shutout Percent", 26, 9, B::higher, {2, 0}},
    {"CGP", "Complete Games Percent", 4, 9, B::higher, {2, 0}},
    {"GFP", "Games Finished Percent", 5, 9, B::neither, {31, 0}},
    {"UERP", "Unearned Run Percent", 8, 9, B::neither, {8, 0}},
    {"ERP", "Earned Run Percent", 9, 9, B::neither, {8, 0}},
    {"ERA", "Earned Run Average", 9, 8, B::lower, {5, 0}},
    {"R/9", "Runs per 9 Innings", 8, 8, B::lower, {5, 0}},
    {"HR/9", "Home Runs per 9 Innings", 10, 8, B::lower, {5, 0}},
    {"SO/9", "Strikeouts per 9 Innings", 14, 8, B::higher, {5, 0}},
    {"BF/9", "Batters Faced per 9 Innings", 6, 8, B::lower, {5, 0}},
    {"BR/9", "Baserunners per 9 Innings", 25, 8, B::lower, {5, 0}},
    {"H/9", "Hits per 9 Innings", 7, 8, B::lower, {5, 0}},
    {"BB/9", "Walks per 9 Innings", 11, 8, B::lower, {5, 0}},
    {"SO/BB", "Strikeouts / Walks", 11, 9, B::higher, {11, 0}},
};

// The threshold of a sheet's threshold kind (0 none, 1 to 3 decimals).
float thresholdOf(int kind) {
    return kind >= 1 && kind <= 3 ? displayThresholds[static_cast<std::size_t>(kind)]
                                  : countThreshold;
}

// Digits after the point of a picture.
int decimalsOf(std::string_view picture) {
    const std::size_t point = picture.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
}

// A sheet's picture with its threshold and decimals.
ValuePicture makePicture(std::string_view picture, std::string_view shortPicture, int kind) {
    return {picture, shortPicture, thresholdOf(kind), decimalsOf(picture)};
}

// The text without its trailing spaces.
std::string trimmed(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

ValuePicture pictureOf(bool pitching, int stat, int basis) {
    if (basis == basis::count) return makePicture(form2::countPicture, "", 0);
    // The catcher's sheet and any other fielder's sheet between them show every value.
    for (const int position : {2, 0}) {
        for (const form2::ValueRun& run : form2::valueRuns(pitching, position)) {
            for (const form2::NamedValue& v : run.values) {
                if (v.stat == stat && v.basis == basis && !v.picture.empty())
                    return makePicture(v.picture, v.shortPicture, static_cast<int>(v.threshold));
            }
        }
    }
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
    loadConstantTables(*block);
    StatisticTables tables;
    tables.abbreviations = block->statisticAbbreviations;
    tables.names = block->statisticNames;
    tables.battingOrder = block->battingColumnOrder;
    tables.pitchingOrder = block->pitchingColumnOrder;
    return tables;
}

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
    auto shown = [&](Applies applies) {
        return appliesTo(applies, firstPosition) || appliesTo(applies, secondPosition);
    };
    std::vector<ComparisonLine> lines;
    for (int entry = 1; entry <= statisticCount; ++entry) {
        const int stat = order[static_cast<std::size_t>(entry)];
        if (stat < 1 || stat > statisticCount) continue;
        const std::string& name = tables.names[category][static_cast<std::size_t>(stat)];
        const CountRule& rule = rules[static_cast<std::size_t>(stat)];
        if (name.empty() || !shown(rule.applies)) continue;
        lines.push_back({trimmed(tables.abbreviations[category][static_cast<std::size_t>(stat)]),
                         name, stat, basis::count, pictureOf(pitching, stat, basis::count),
                         rule.better, DefinedBy{}, rule.applies});
    }
    const std::span<const ValueLine> values =
        pitching ? std::span<const ValueLine>(pitchingValueLines) : battingValueLines;
    for (const ValueLine& v : values) {
        if (!shown(v.applies)) continue;
        lines.push_back({std::string(v.abbreviation), std::string(v.name), v.stat, v.basis,
                         pictureOf(pitching, v.stat, v.basis), v.better, v.definedBy, v.applies});
    }
    return lines;
}

bool meaningful(const ComparisonLine& line, const StatTable& table, int row, int primaryPosition) {
    if (!appliesTo(line.applies, primaryPosition)) return false;
    if (line.definedBy[0] == 0) return true;
    for (const int count : line.definedBy) {
        if (count != 0 && table.value(row, count, basis::count) != 0.0f) return true;
    }
    return false;
}

int betterSide(const ComparisonLine& line, const WeighedValue& first, const WeighedValue& second) {
    if (line.better == Better::neither || !first.meaningful || !second.meaningful) return 0;
    // Judged on the values as written, so that two values that read alike are alike.
    const double scale = std::pow(10.0, line.picture.decimals);
    const long long a = std::llround(static_cast<double>(first.value) * scale);
    const long long b = std::llround(static_cast<double>(second.value) * scale);
    if (a == b) return 0;
    const bool recordCount = line.basis == basis::count && line.stat <= countStatisticCount;
    if (recordCount && (a < b ? first : second).incomplete) return 0;
    return ((a > b) == (line.better == Better::higher)) ? 1 : 2;
}

}  // namespace gs::compare
