// gsform1: the year-by-year form, started by the Almanac browser with the hand-over block
// and chaining back to it on ESC.
#include <cstdio>
#include <memory>
#include <string>

#include "console/terminal.h"
#include "gsdisp/handover.h"
#include "gsform1/yearform.h"
#include "lib/progend.h"
#include "lib/startup.h"

int main() {
    std::string error;
    const std::unique_ptr<gs::TerminalConsole> console = gs::TerminalConsole::open(&error);
    if (!console) {
        std::fprintf(stderr, "gsform1: %s\n", error.c_str());
        return 1;
    }
    gs::setConsole(console.get());
    const auto block = std::make_unique<gs::FormHandOver>();
    gs::receiveHandOver(*block);
    // Started any other way than by the browser there is no player to show.
    if (block->formNumber == 0) {
        gs::endProgramCleared();
    }
    gs::restoreSettings(*block, gs::session());
    gs::form1::runYearByYearForm(*block);
    gs::chainWithHandOver(*block, "gsdisp");
}
