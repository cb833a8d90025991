// PGMEXIT: the hand-over screen of a program switch.
#include "lib/program/pleasewait.h"

#include "console/console.h"
#include "lib/program/switching.h"
#include "lib/screen/box.h"
#include "lib/screen/text.h"

namespace gs {

void PGMEXIT(std::string_view program, int textColour, int boxColour, int background) {
    Console& c = con();
    c.setRows(normalRows);
    c.showPage(0);
    BOXER(boxColour, background, 1, 24, 1, screenColumns, boxStyle::singleFilled);
    TXTPAINT(textColour, background, 12, 1, pleaseWaitText, 1);
    startProgram(program, HandOver::drop);
}

}  // namespace gs
