// drawBox: single- or double-line boxes, outlined or filled, on the active page.
#pragma once

namespace gs {

// Box styles: 1 single outline, 2 double outline, 91 single filled, 92 double filled.
namespace boxStyle {
constexpr int single = 1;
constexpr int doubleLine = 2;
constexpr int singleFilled = 91;
constexpr int doubleFilled = 92;
}  // namespace boxStyle

// Draws a box of outer width `width` (corners included) from row `top` to row `bottom`,
// starting at column `left`, in fg on bg. Styles 2 and 92 use double lines, every other
// style single lines; 91 and 92 also blank the inside. Cursor visibility is unchanged.
// Formerly BOXER.
void drawBox(int fg, int bg, int top, int bottom, int left, int width, int style);

}  // namespace gs
