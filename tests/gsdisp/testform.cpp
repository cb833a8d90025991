// A stand-in for the three player forms in the browser's end-to-end tests: it takes the
// block as a form does (returnFlag set at its start), writes what it received on row 7
// inside the report frame the browser left, and chains back to the browser on ESC.
#include <cstdio>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/terminal.h"
#include "forms/formhandover.h"
#include "lib/dialogue/keys.h"
#include "lib/program/startup.h"
#include "lib/program/switching.h"
#include "lib/screen/text.h"

int main(int, char** argv) {
    std::string error;
    const std::unique_ptr<gs::TerminalConsole> console = gs::TerminalConsole::open(&error);
    if (!console) {
        std::fprintf(stderr, "test form: %s\n", error.c_str());
        return 1;
    }
    gs::setConsole(console.get());
    const auto block = std::make_unique<gs::FormHandOver>();
    gs::receiveHandOver(*block);
    const int flagOnArrival = block->returnFlag;
    block->returnFlag = 1;
    gs::restoreSettings(*block, gs::session());

    std::string name = argv[0];
    name = name.substr(name.find_last_of('/') + 1);
    const gs::FormHandOver& b = *block;
    const std::string line = "FORM " + name + " header " + std::to_string(b.chosenHeader) +
                             " row " + std::to_string(b.startRow) + " year " +
                             std::to_string(b.selectedYear) + " seasons " +
                             std::to_string(b.stats.seasonCount()) + " extra " +
                             std::to_string(b.extraRows) + " flag " + std::to_string(flagOnArrival);
    gs::paintText(b.titleColour, b.backColour, 7, 3, line, 0);
    gs::paintText(b.titleColour, b.backColour, 8, 3, b.reportTitle, 0);
    while (gs::waitKeyCode() != gs::key::escape) {
    }
    gs::storeHandOver(*block);
    gs::chainProgram("gsdisp");
}
