// A module not yet in this edition: performs the start-up, tells the user so in a message
// box and goes back to the main menu.
#include <string>

#include "lib/msgbox.h"
#include "lib/program.h"
#include "lib/startup.h"
#include "lib/switching.h"

int main() {
    gs::startConsole();
    gs::performStartUp();
    const gs::SessionSettings& s = gs::session();
    const std::string lines[] = {std::string(" The ") + GS_MODULE_TITLE + " ",
                                 " is not available in this edition "};
    gs::MSGBOX(lines, 2, 10, s.frameColour, s.alertColour, s.backColour, 0.6f);
    gs::switchProgram("gsmenu");
}
