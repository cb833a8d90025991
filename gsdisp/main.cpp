// gsdisp: the Almanac browser, on the terminal.
#include <cstdio>
#include <memory>
#include <string>

#include "console/terminal.h"
#include "forms/formhandover.h"
#include "gsdisp/browser.h"

int main() {
    std::string error;
    const std::unique_ptr<gs::TerminalConsole> console = gs::TerminalConsole::open(&error);
    if (!console) {
        std::fprintf(stderr, "gsdisp: %s\n", error.c_str());
        return 1;
    }
    gs::setConsole(console.get());
    // The block is large (the player lists alone are about 200 KB): kept off the stack.
    const auto block = std::make_unique<gs::FormHandOver>();
    gs::receiveHandOver(*block);
    if (block->returnFlag == 0) gs::startBrowser(*block);
    gs::runBrowser(*block);
}
