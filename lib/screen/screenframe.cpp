// drawFramePart: the main frame and the key-help bar.
#include "lib/screen/screenframe.h"

#include <string>

#include "console/console.h"
#include "lib/screen/box.h"
#include "lib/screen/boxchars.h"
#include "lib/screen/text.h"

namespace gs {

// Both frames start with drawBox and add their details on top; in the main frame and the key-help
// bar the filled box would otherwise blank the rule and the text.
void drawFramePart(std::string_view text, int textColour, int frameColour, int background,
                   int which) {
    if (which == framePart::mainFrame) {
        drawBox(frameColour, background, 1, 21, 1, screenColumns, boxStyle::singleFilled);
        using namespace cp437;
        // The rule covers the full width, so its joints replace the box's side characters on row
        // 3.
        paintText(frameColour, background, 3, 1,
                  mixedLeftJoint + repeated(doubleHorizontal, screenColumns - 2) + mixedRightJoint,
                  0);
        paintText(textColour, background, 2, 1, text, 1);
    } else {
        drawBox(frameColour, background, 22, 24, 1, screenColumns, boxStyle::doubleFilled);
        paintText(textColour, background, 23, 1, text, 1);
    }
}

// The outline style keeps what is already inside, and on row 5 just the two joints are written,
// not the rule between them.
void drawCompressedFrame(int frameColour, int background, int extraRows) {
    drawBox(frameColour, background, 1, 21 + extraRows, 1, screenColumns, boxStyle::single);
    paintText(frameColour, background, 5, 1, std::string(1, cp437::mixedLeftJoint), 0);
    paintText(frameColour, background, 5, screenColumns, std::string(1, cp437::mixedRightJoint), 0);
}

}  // namespace gs
