// paintText: placed and centred texts.
#include "lib/screen/text.h"

#include "console/console.h"

namespace gs {

int centredColumn(int length) {
    const int room = screenColumns - length;
    // Floor division, so an odd remainder leaves the extra space on the right.
    const int half = room >= 0 ? room / 2 : -((-room + 1) / 2);
    const int column = half + 1;
    return column < 1 ? 1 : column;
}

void paintText(int fg, int bg, int row, int column, std::string_view text, int centre) {
    Console& c = con();
    c.setColour(fg, bg);
    const int start = centre == 1 ? centredColumn(static_cast<int>(text.size())) : column;
    c.locate(row, start, false);
    c.write(text);
}

}  // namespace gs
