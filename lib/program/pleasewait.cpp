// switchAfterPleaseWait: the hand-over screen of a program switch.
#include "lib/program/pleasewait.h"

#include "console/console.h"
#include "lib/program/switching.h"
#include "lib/screen/box.h"
#include "lib/screen/text.h"

namespace gs {

// Sets the row count and page before drawing, and relies on startProgram not returning to keep its
// own noreturn promise.
void switchAfterPleaseWait(std::string_view program, int textColour, int boxColour,
                           int background) {
    Console& c = con();
    c.setRows(normalRows);
    c.showPage(0);
    drawBox(boxColour, background, 1, 24, 1, screenColumns, boxStyle::singleFilled);
    // Painted after the box, whose filled style would blank this row.
    paintText(textColour, background, 12, 1, pleaseWaitText, 1);
    startProgram(program, HandOver::drop);
}

}  // namespace gs
