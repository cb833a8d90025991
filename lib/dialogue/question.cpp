// askOneKey: the one-key question at a place on the screen.
#include "lib/dialogue/question.h"

#include "console/console.h"
#include "lib/dialogue/keys.h"

namespace gs {

void askOneKey(std::string_view prompt, int row, int column, int cursorFlag, std::string& answer) {
    Console& c = con();
    if (cursorFlag == 1 || cursorFlag == 0) {
        c.locate(row, column, cursorFlag == 1);
    } else {
        c.locate(row, column);
    }
    c.write(prompt);
    // An extended key answers NUL; its scan code is read too so that it cannot come back
    // later as a letter.
    const int code = waitKeyCode();
    char ch = code > 255 ? '\0' : static_cast<char>(code);
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    answer.assign(1, ch);
    c.setCursorVisible(false);
}

}  // namespace gs
