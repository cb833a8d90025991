// KEYPOP: the key-help window and the key-help bar around it.
#include "lib/dialogue/keyhelp.h"

#include "console/console.h"
#include "lib/screen/box.h"
#include "lib/screen/text.h"

namespace gs {

namespace {

// The key-help bar at the bottom of the screen (moved down on a 43-row screen).
void paintKeyHelpBar(const KeyPopColours& colours, std::string_view text) {
    const int top = colours.extraRows + 22;
    BOXER(colours.categoryColour, colours.backColour, top, top + 2, 1, screenColumns,
          boxStyle::doubleFilled);
    TXTPAINT(colours.titleColour, colours.backColour, top + 1, 1, text, 1);
}

}  // namespace

void KEYPOP(int kind, std::span<const std::string> helpLines, const KeyPopColours& colours,
            WindowRecord& window) {
    paintKeyHelpBar(colours, keyPopWaitText);
    const int16_t keptChoice = window.choice;
    window.mode = windowMode::waitForKey;
    window.edgeType = 1;
    window.top = 9;
    window.left = kind == 2 ? 28 : 29;
    window.rows = 8;
    window.width = 0;
    window.count = 8;
    window.frameFg = static_cast<int16_t>(colours.whiteColour);
    window.frameBg = static_cast<int16_t>(colours.categoryColour);
    window.textFg = static_cast<int16_t>(colours.whiteColour);
    window.textBg = static_cast<int16_t>(colours.categoryColour);
    WINOPEN(window, helpLines, "", "");
    WINCLOSE();
    window.frameFg = static_cast<int16_t>(colours.titleColour);
    window.frameBg = static_cast<int16_t>(colours.backColour);
    window.textFg = static_cast<int16_t>(colours.titleColour);
    window.textBg = static_cast<int16_t>(colours.backColour);
    window.choice = keptChoice;
    paintKeyHelpBar(colours, keyPopHelpText);
}

}  // namespace gs
