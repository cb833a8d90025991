// Ending the program, with the end hook that lets tests observe it.
#include "lib/progend.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/console.h"
#include "console/terminal.h"

namespace gs {

namespace {

EndHook& endHook() {
    static EndHook hook;
    return hook;
}

}  // namespace

EndHook setEndHook(EndHook hook) {
    return std::exchange(endHook(), std::move(hook));
}

void runEndHook(const ProgramEnd& end) {
    if (endHook()) endHook()(end);
}

void endProgram(int status, std::string_view lastWords) {
    ProgramEnd end;
    end.kind = ProgramEnd::Kind::exit;
    end.status = status;
    end.lastWords = std::string(lastWords);
    runEndHook(end);
    Console& c = con();
    c.present();
    // The terminal goes back to the shell first, so that the last words stay visible.
    if (auto* terminal = dynamic_cast<TerminalConsole*>(&c)) terminal->restore();
    if (!end.lastWords.empty()) std::fprintf(stderr, "%s\n", end.lastWords.c_str());
    std::exit(status);
}

void endProgramCleared() {
    Console& c = con();
    c.setColour(7, 0);
    c.setRows(normalRows);
    c.showPage(0);
    c.clear();
    endProgram(0);
}

}  // namespace gs
