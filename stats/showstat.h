// The screen writer of one statistics-table value: the one place where a form turns a
// value of the table into text on the screen.
#pragma once

#include <string_view>

#include "stats/stattable.h"

namespace gs {

// The colour values a table value is written in (from the session settings).
struct ValueColours {
    int titleColour = 0;  // a complete value
    int dimColour = 0;    // a value resting on an unknown count
    int backColour = 0;
};

// Writes the value of (row, stat, basis) at the cursor of con(): in dimColour on backColour
// when it is marked incomplete, else titleColour on backColour (the colour stays set); with
// the short picture when 0 <= value < threshold, else the picture. The cursor ends after
// the value, so consecutive calls build a row of columns. A figure without a value is
// written as noValueText at the right of the picture's width.
void showStatValue(const StatTable& table, int row, int stat, int basis, float threshold,
                   std::string_view picture, std::string_view shortPicture,
                   const ValueColours& colours);

}  // namespace gs
