// The key-help bar under a player form.
#include "forms/formframe.h"

#include "lib/screen/box.h"
#include "lib/screen/text.h"

namespace gs {

void drawFormKeyBar(const FormHandOver& b, int extraRows, std::string_view text) {
    drawBox(b.categoryColour, b.backColour, 22 + extraRows, 24 + extraRows, 1, 80,
            boxStyle::doubleFilled);
    paintText(b.titleColour, b.backColour, 23 + extraRows, 1, text, 1);
}

}  // namespace gs
