// Start and end of the player-form programs, and the row keys of the single-row sheets.
#include "forms/sheetprogram.h"

#include <cstdio>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/terminal.h"
#include "lib/program/startup.h"
#include "lib/program/switching.h"

namespace gs::sheet {

int rowAfterKey(int code, int row, int seasonalRow) {
    switch (code) {
        case key::pageDown:
            return row >= seasonalRow ? 0 : row + 1;
        case key::pageUp:
            return row <= 1 ? 0 : row - 1;
        case key::home:
            return row == 1 ? 0 : 1;
        case key::end:
            return row == seasonalRow ? 0 : seasonalRow;
        default:
            return -1;
    }
}

int runFormProgram(std::string_view name, void (*runForm)(FormHandOver& block)) {
    std::string error;
    const std::unique_ptr<TerminalConsole> console = TerminalConsole::open(&error);
    if (!console) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name.size()), name.data(),
                     error.c_str());
        return 1;
    }
    setConsole(console.get());
    // The block is large; it lives for the whole program.
    static FormHandOver block;
    receiveHandOver(block);
    if (block.formNumber == 0) {
        performStartUp();
        switchProgram("gsdisp");
    }
    restoreSettings(block, session());
    runForm(block);
    chainWithHandOver(block, returnProgramName(block.returnTo));
}

}  // namespace gs::sheet
