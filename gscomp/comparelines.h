// The lines of a comparison: which statistics stand side by side and in which order, the
// picture each value is written with, and which of two values is the better one.
//
// The counts come first, in the category's column order of the constant tables; then the
// averages, percentages and rates. Every value keeps the picture and threshold of the
// single-season sheet for the same statistic (the matrix sheet's for the few statistics
// the single-season sheet does not show), so that the two programs write a value alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/formhandover.h"

namespace gs::compare {

// Which of two values is the better one: none for volume counts (games, at bats) that are
// neither better nor worse.
enum class Better : uint8_t { neither, higher, lower };

// Whom a statistic means something for: passed balls only for catchers; range not for a
// first baseman, whose put-outs come from taking throws. A value that means nothing for a
// player is shown as "N/A" and never marked.
enum class Applies : uint8_t { everyone, catchers, notFirstBase };

// The rule of a count, by statistic number (index 0 unused).
struct CountRule {
    Better better = Better::neither;
    Applies applies = Applies::everyone;
};

// The counts a value rests on: it has a meaning only when one of them is not 0 (an
// average without at bats, a fielding average without chances). A value without meaning
// is written as the sheets write it but never marked. 0 stands for no count.
using DefinedBy = std::array<int, 2>;

// A line of another statistic: its labels, where it lives in the table and its rules.
struct ValueLine {
    std::string_view abbreviation;
    std::string_view name;
    int stat;
    int basis;
    Better better;
    DefinedBy definedBy;
    Applies applies = Applies::everyone;
};

// How a value is written: picture, short picture, threshold and decimals shown.
struct ValuePicture {
    std::string_view picture;
    std::string_view shortPicture;
    float threshold = 0.0f;
    int decimals = 0;
};

// The picture of (stat, basis) in the category: "#####" for a count, else the single-season
// sheet's, else the matrix sheet's; an empty picture when no sheet shows the statistic.
ValuePicture pictureOf(bool pitching, int stat, int basis);

// The labels and orders the comparison takes from the constant tables.
struct StatisticTables {
    StatisticLabels abbreviations;
    StatisticLabels names;
    std::array<int16_t, 33> battingOrder{};
    std::array<int16_t, 33> pitchingOrder{};
};
// The tables as the browser hands them to the forms.
StatisticTables loadStatisticTables();

// One line as the screen and the page show it.
struct ComparisonLine {
    std::string abbreviation;  // trimmed
    std::string name;
    int stat = 0;
    int basis = 1;
    ValuePicture picture;
    Better better = Better::neither;
    DefinedBy definedBy{};
    Applies applies = Applies::everyone;
};

// True when the statistic means something for a player of this primary position.
bool appliesTo(Applies applies, int primaryPosition);

// The lines comparing two players of the category with these primary positions: every
// named count of the column order, then the other statistics; a line that applies to
// neither player is left out.
std::vector<ComparisonLine> comparisonLines(bool pitching, const StatisticTables& tables,
                                            int firstPosition, int secondPosition);

// Whether a line's value means something in a row of a player's table: it applies to his
// position and, for a value that rests on counts, one of them is not 0.
bool meaningful(const ComparisonLine& line, const StatTable& table, int row, int primaryPosition);

// One player's value of a line as the comparison weighs it.
struct WeighedValue {
    float value = 0.0f;
    bool meaningful = true;   // see meaningful()
    bool incomplete = false;  // rests on a count unknown in some season
};

// Which value is better as written: 0 neither (equal at the decimals shown, no clear
// meaning, a value without meaning for one of them, or a count whose unknown seasons could
// turn the order round), 1 the first, 2 the second.
//
// A count of the season records leaves out the seasons it is unknown in, so an incomplete
// count is at least what it shows: the order of two counts is sure only when the smaller
// one is complete. Other values are compared as written; their dim colour tells the rest.
int betterSide(const ComparisonLine& line, const WeighedValue& first, const WeighedValue& second);

}  // namespace gs::compare
