// The key-help bar under a player form, shared by the three forms and their print notice.
#pragma once

#include <string_view>

#include "forms/formhandover.h"

namespace gs {

// A double box over rows 22 to 24 (moved down by extraRows in the compressed display) in the
// category's colour, with the text centred on its middle row in the title colour.
void drawFormKeyBar(const FormHandOver& b, int extraRows, std::string_view text);

}  // namespace gs
