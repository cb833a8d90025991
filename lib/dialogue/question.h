// askOneKey: a one-key question.
#pragma once

#include <string>
#include <string_view>

namespace gs {

// Places the cursor (shown for cursorFlag 1, hidden for 0, else unchanged), writes the
// prompt in the current colours, waits for one key and stores it upper-cased as a
// one-character answer (NUL for an extended key, whose scan code is consumed too), then
// hides the cursor.
// Formerly PROMPT1.
void askOneKey(std::string_view prompt, int row, int column, int cursorFlag, std::string& answer);

}  // namespace gs
