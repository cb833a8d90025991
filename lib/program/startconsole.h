// The start of every program's main: the real terminal as the program's console.
#pragma once

namespace gs {

class TerminalConsole;

// Opens the terminal console and makes it the program's console (con()). Without a
// terminal it writes why on standard error and ends the program with status 1.
TerminalConsole& startConsole();

}  // namespace gs
