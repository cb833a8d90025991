// The screen writer of one statistics-table value.
#include "stats/showstat.h"

#include "console/console.h"

namespace gs {

// Writes one value in its colour and picture at the cursor.
void showStatValue(const StatTable& table, int row, int stat, int basis, float threshold,
                   std::string_view picture, std::string_view shortPicture,
                   const ValueColours& colours) {
    const float v = table.value(row, stat, basis);
    const int foreground =
        table.isIncomplete(row, stat, basis) ? colours.dimColour : colours.titleColour;
    con().setColour(foreground, colours.backColour);
    if (!table.hasValue(row, stat, basis)) {
        con().write(noValueCell(picture));
        return;
    }
    con().writeUsing(pictureFor(v, threshold, picture, shortPicture), {v});
}

}  // namespace gs
