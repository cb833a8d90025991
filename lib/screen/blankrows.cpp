// blankRows: erasing part of the screen.
#include "lib/screen/blankrows.h"

#include <string>

#include "console/console.h"

namespace gs {

// Writes one prepared string of blanks on each row, both ends included; a firstRow greater than
// lastRow writes nothing, but the background still changes.
void blankRows(int bg, int firstRow, int lastRow, int column, int width) {
    Console& c = con();
    c.setBackground(bg);
    const std::string blanks(width > 0 ? width : 0, ' ');
    for (int row = firstRow; row <= lastRow; ++row) {
        c.locate(row, column, false);
        c.write(blanks);
    }
}

}  // namespace gs
