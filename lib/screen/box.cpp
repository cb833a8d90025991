// drawBox: frames drawn line by line at the cursor in one colour pair.
#include "lib/screen/box.h"

#include <string>

#include "console/console.h"
#include "lib/screen/boxchars.h"

namespace gs {

// Chooses the characters from the style, then draws the top edge, the sides and the bottom edge in
// one colour pair, which stays set afterwards.
void drawBox(int fg, int bg, int top, int bottom, int left, int width, int style) {
    using namespace cp437;
    // Line kind and filling are decided separately, so an unlisted style such as 5 falls through
    // to a single outline.
    const bool doubleLines = style == boxStyle::doubleLine || style == boxStyle::doubleFilled;
    const bool filled = style == boxStyle::singleFilled || style == boxStyle::doubleFilled;
    const char topLeft = doubleLines ? doubleTopLeft : singleTopLeft;
    const char topRight = doubleLines ? doubleTopRight : singleTopRight;
    const char bottomLeft = doubleLines ? doubleBottomLeft : singleBottomLeft;
    const char bottomRight = doubleLines ? doubleBottomRight : singleBottomRight;
    const char vertical = doubleLines ? doubleVertical : singleVertical;
    const char horizontal = doubleLines ? doubleHorizontal : singleHorizontal;

    Console& c = con();
    c.setColour(fg, bg);
    // The two corners count in the width: 80 leaves 78 between them.
    const int inner = width - 2;
    c.locate(top, left);
    c.write(topLeft + repeated(horizontal, inner) + topRight);
    const std::string side(1, vertical);
    const std::string filledLine = side + repeated(' ', inner) + side;
    for (int row = top + 1; row < bottom; ++row) {
        c.locate(row, left);
        if (filled) {
            c.write(filledLine);
        } else {
            // Just the two side cells are written, so whatever stands inside an outline stays;
            // with left 1 and width 80 the right side lands in column 80.
            c.write(side);
            c.locate(row, left + width - 1);
            c.write(side);
        }
    }
    c.locate(bottom, left);
    c.write(bottomLeft + repeated(horizontal, inner) + bottomRight);
}

}  // namespace gs
