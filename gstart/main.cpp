// gstart: the launcher that starts the family, on the terminal.
#include <cstdio>
#include <memory>
#include <string>

#include "console/terminal.h"
#include "gstart/launcher.h"
#include "lib/startup.h"

int main() {
    std::string error;
    const std::unique_ptr<gs::TerminalConsole> console = gs::TerminalConsole::open(&error);
    if (!console) {
        std::fprintf(stderr, "gstart: %s\n", error.c_str());
        return 1;
    }
    gs::setConsole(console.get());
    gs::performStartUp(gs::DataSetLineForm::leadingSpace);
    gs::runLauncher();
}
