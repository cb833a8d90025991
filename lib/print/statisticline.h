// addStatisticToLine: statistics of the statistics table added to a print line, with the same
// picture rule as the screen and a "*" after a value that rests on unknown counts.
#pragma once

#include <string>
#include <string_view>

namespace gs {

// The text of one value as addStatisticToLine writes it, without its mark: below the threshold (and
// not negative) the short picture "." + decimals with the pad grown so that the point stays
// in its column ("." + zeros for 0); otherwise the picture, an overflow "%" turned into "-".
// pad is updated.
std::string printCellText(float value, float threshold, std::string_view picture, int& pad);

// Adds statValue(row, statistic, basis) of printState().statTable to printLineText: the
// label (after labelMargin, padded to labelWidth) when not empty, pad spaces, the value and
// "*" or a space (a figure without a value is written as noValueCell, with "*" when it
// is unknown). In item-line mode the line starts empty and is printed at once.
// Formerly PRNADD.
void addStatisticToLine(std::string_view label, int labelWidth, int row, int statistic, int basis,
                        float threshold, std::string_view picture, int pad);

}  // namespace gs
