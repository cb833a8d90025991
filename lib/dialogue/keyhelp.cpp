// popUpKeyHelp: the key-help window and the key-help bar around it.
#include "lib/dialogue/keyhelp.h"

#include "console/console.h"
#include "lib/screen/box.h"
#include "lib/screen/text.h"

namespace gs {

namespace {

// The key-help bar at the bottom of the screen (moved down on a 43-row screen).
void paintKeyHelpBar(const KeyHelpColours& colours, std::string_view text) {
    const int top = colours.extraRows + 22;
    drawBox(colours.categoryColour, colours.backColour, top, top + 2, 1, screenColumns,
            boxStyle::doubleFilled);
    paintText(colours.titleColour, colours.backColour, top + 1, 1, text, 1);
}

}  // namespace

void popUpKeyHelp(int kind, std::span<const std::string> helpLines, const KeyHelpColours& colours,
                  WindowRecord& window) {
    paintKeyHelpBar(colours, keyHelpWaitText);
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
    openWindow(window, helpLines, "", "");
    closeWindow();
    window.frameFg = static_cast<int16_t>(colours.titleColour);
    window.frameBg = static_cast<int16_t>(colours.backColour);
    window.textFg = static_cast<int16_t>(colours.titleColour);
    window.textBg = static_cast<int16_t>(colours.backColour);
    window.choice = keptChoice;
    paintKeyHelpBar(colours, standardKeyHelpText);
}

}  // namespace gs
