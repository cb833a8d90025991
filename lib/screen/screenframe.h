// drawFramePart: the two shared parts of a full screen, the main frame with its title and the
// key-help bar; drawCompressedFrame: the frame of the compressed display.
#pragma once

#include <string_view>

namespace gs {

namespace framePart {
constexpr int mainFrame = 1;  // any other value draws the key-help bar
constexpr int keyHelpBar = 0;
}  // namespace framePart

// which 1: filled single box over rows 1-21, the double rule on row 3 and the text centred
// on row 2. Any other which: filled double box over rows 22-24 with the text centred on row
// 23. The other half of the screen is not touched.
// Formerly TOPBOT.
void drawFramePart(std::string_view text, int textColour, int frameColour, int background,
                   int which);

// The frame of the compressed (43-row) display: a single box over rows 1 to 21 + extraRows,
// its sides joined on row 5 to the rule under the heading band.
void drawCompressedFrame(int frameColour, int background, int extraRows);

}  // namespace gs
