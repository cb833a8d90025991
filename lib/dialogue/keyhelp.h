// popUpKeyHelp: the F1 key-help pop-up of the player forms and the Leader Board.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lib/screen/windows.h"

namespace gs {

inline constexpr std::string_view keyHelpWaitText = "[ANY KEY] Continue";
inline constexpr std::string_view standardKeyHelpText =
    "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections";

// The program-wide values the pop-up draws with.
struct KeyHelpColours {
    int titleColour = 0;
    int whiteColour = 15;
    int backColour = 0;
    int categoryColour = 0;  // batting or pitching colour of what is shown
    int extraRows = 0;       // 18 on a 43-row screen, else 0
};

// Shows the eight help lines in a window (left column 28 for kind 2, else 29) over the
// screen, waits for any key and closes it; the key-help bar reads "[ANY KEY] Continue"
// meanwhile and the standard help text afterwards. The window record keeps its choice;
// its frame and text colours end as titleColour on backColour.
// Formerly KEYPOP.
void popUpKeyHelp(int kind, std::span<const std::string> helpLines, const KeyHelpColours& colours,
                  WindowRecord& window);

}  // namespace gs
