// PGMEXIT: the hand-over screen of a program switch.
#include "lib/pgmexit.h"

#include "console/console.h"
#include "lib/boxer.h"
#include "lib/switching.h"
#include "lib/txtpaint.h"

namespace gs {

// Brings the console back to the normal row count and page 0 before painting, so the frame fits
// the screen being shown, then gives control to startProgram for good.
void PGMEXIT(std::string_view program, int textColour, int boxColour, int background) {
    Console& c = con();
    c.setRows(normalRows);
    c.showPage(0);
    BOXER(boxColour, background, 1, 24, 1, screenColumns, boxStyle::singleFilled);
    TXTPAINT(textColour, background, 12, 1, pleaseWaitText, 1);
    startProgram(program, HandOver::drop);
}

}  // namespace gs
