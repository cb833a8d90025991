// How a program ends: back to the shell, or by starting another program in its place.
//
// Every path that ends a program goes through endProgram or startProgram (switching.h).
// A test installs an end hook: it is called instead of ending the process and must not
// return (it throws), so the paths that end a program run headless and can be checked.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gs {

// What ended the program.
struct ProgramEnd {
    enum class Kind { exit, start };
    Kind kind = Kind::exit;
    int status = 0;          // exit status (exit)
    std::string lastWords;   // a line for the shell after the screen is given back (exit)
    std::string program;     // the program started (start), e.g. "gsmenu"
    std::string path;        // its executable file (start)
    bool keepBlock = false;  // the hand-over block goes with it (start)
};

using EndHook = std::function<void(const ProgramEnd&)>;

// Installs the end hook (an empty hook restores the real ending); returns the previous one.
EndHook setEndHook(EndHook hook);

// Calls the end hook if one is installed; returns only when there is none.
void runEndHook(const ProgramEnd& end);

// Ends the program with an exit status, leaving the screen as it is; lastWords, if any,
// are written on standard error after the terminal is given back to the shell, after the
// words left by leaveLastWords. A program that leaves words ends with a status of at
// least 1: something failed.
[[noreturn]] void endProgram(int status, std::string_view lastWords = {});

// A line for standard error once the terminal is given back: what failed and what to do.
// The lines travel with the programs the family starts (in the environment, as
// lastWordsVariable) until one of them ends for good. A line already left is not added again.
void leaveLastWords(std::string_view line);
inline constexpr const char* lastWordsVariable = "GS_LAST_WORDS";

// The running program's name ("gstart"), to begin such a line.
std::string programName();

// Ends the program for good as the family does: colour 7 on 0, page 0 of the 25-row text
// mode shown and cleared, then endProgram(0).
[[noreturn]] void endProgramCleared();

}  // namespace gs
