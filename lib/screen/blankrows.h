// blankRows: blanks a rectangle in a background colour.
#pragma once

namespace gs {

// Sets background bg (the foreground stays) and writes `width` spaces from `column` on every
// row from firstRow to lastRow, with the cursor hidden.
// Formerly LINPAINT.
void blankRows(int bg, int firstRow, int lastRow, int column, int width);

}  // namespace gs
