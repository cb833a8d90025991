// paintText: a text written in given colours at a place, or centred on its row.
#pragma once

#include <string_view>

namespace gs {

// The column at which a text of this length starts when centred on an 80-column row:
// floor((80 - length) / 2) + 1, never left of column 1.
int centredColumn(int length);

// Writes text in fg on bg at `row`; with centre flag 1 the column is ignored and the text is
// centred. The cursor is hidden and left after the text.
// Formerly TXTPAINT.
void paintText(int fg, int bg, int row, int column, std::string_view text, int centre);

}  // namespace gs
