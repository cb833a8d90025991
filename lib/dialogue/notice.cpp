// fullScreenNotice: the missing-file notice.
#include "lib/dialogue/notice.h"

#include <string>

#include "console/console.h"
#include "lib/dialogue/delay.h"
#include "lib/program/pleasewait.h"
#include "lib/program/programend.h"
#include "lib/screen/box.h"
#include "lib/screen/text.h"

namespace gs {

namespace {

// The text in upper case (ASCII letters only).
std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return out;
}

}  // namespace

void fullScreenNotice(std::string_view message, std::string_view nextProgram, int boxColour,
                      int textColour, int frameColour, int background) {
    // Both must be 0 for the defaults, which then replace all four colours, the given box and text
    // colours too. A frame colour of 0 on another background is kept.
    if (frameColour == 0 && background == 0) {
        boxColour = noticeDefaults::boxColour;
        textColour = noticeDefaults::textColour;
        frameColour = noticeDefaults::frameColour;
        background = noticeDefaults::background;
    }
    drawBox(frameColour, background, 1, 24, 1, screenColumns, boxStyle::singleFilled);
    const int length = static_cast<int>(message.size());
    // manualLine has 26 characters, so a shorter message still gets a width of 28; a message of 40
    // gets 42, and the box with its borders is 44 wide.
    const int w = length < 26 ? 28 : length + 2;
    drawBox(boxColour, background, 10, 13, (screenColumns - w) / 2, w + 2, boxStyle::singleFilled);
    paintText(textColour, background, 11, 1, message, 1);
    paintText(textColour, background, 12, 1, manualLine, 1);
    waitSeconds(5, 1);

    // The upper-case copy serves only the comparison; the program is started under the name as
    // given, with the colours chosen above.
    const std::string next = upperCase(nextProgram);
    // The caller goes on with the notice still on the screen.
    if (next.empty()) return;
    if (next == "END") endProgramCleared();
    switchAfterPleaseWait(nextProgram, boxColour, frameColour, background);
}

}  // namespace gs
