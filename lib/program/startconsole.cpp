// The program's terminal console, kept for the program's life.
#include "lib/program/startconsole.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/terminal.h"

namespace gs {

TerminalConsole& startConsole() {
    // Never destroyed: the console gives the terminal back from its own exit handler, and
    // a destructor run among the other statics at exit could outlive what it uses.
    static TerminalConsole* console = nullptr;
    if (console == nullptr) {
        std::string error;
        console = TerminalConsole::open(&error).release();
        if (console == nullptr) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        setConsole(console);
    }
    return *console;
}

}  // namespace gs
