// showMessageBox: the timed message box.
#include "lib/dialogue/messagebox.h"

#include <algorithm>

#include "console/console.h"
#include "lib/dialogue/delay.h"
#include "lib/screen/box.h"
#include "lib/screen/text.h"

namespace gs {

// Does not remove the box after the wait; clearing it is left to the caller.
void showMessageBox(std::span<const std::string> lines, int count, int top, int boxColour,
                    int textColour, int background, float factor) {
    drawMessageBox(lines, count, top, boxColour, textColour, background);
    waitSeconds(5, factor);
}

void drawMessageBox(std::span<const std::string> lines, int count, int top, int boxColour,
                    int textColour, int background) {
    // Keeps the loops inside the span; a count of 0 or less draws an empty box of two border rows.
    count = std::clamp(count, 0, static_cast<int>(lines.size()));
    int longest = 0;
    for (int i = 0; i < count; ++i)
        longest = std::max(longest, static_cast<int>(lines[i].size()));
    // One blank on each side of the longest line; the borders add two more, so 20 characters make
    // a box 24 wide.
    const int w = longest + 2;
    drawBox(boxColour, background, top, top + count + 1, (screenColumns - w) / 2, w + 2,
            boxStyle::singleFilled);
    for (int i = 1; i <= count; ++i)
        paintText(textColour, background, top + i, 1, lines[i - 1], 1);
}

}  // namespace gs
