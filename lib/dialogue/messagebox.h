// showMessageBox: a short message in a filled, centred box, shown for a few seconds.
#pragma once

#include <span>
#include <string>

namespace gs {

// Draws lines 1..count (lines[0] is line 1) centred in a single-line filled box from row
// top to top + count + 1 and waits waitSeconds(5, factor). The box stays on the active page.
// Formerly MSGBOX.
void showMessageBox(std::span<const std::string> lines, int count, int top, int boxColour,
                    int textColour, int background, float factor);

// The box of showMessageBox without the wait, for a message that stays while work goes on.
void drawMessageBox(std::span<const std::string> lines, int count, int top, int boxColour,
                    int textColour, int background);

}  // namespace gs
