// Ending the program, with the end hook that lets tests observe it.
#include "lib/progend.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/console.h"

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
    con().present();
    // The console gives the terminal back on exit; the last words follow it.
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
