// Passing from one program of the family to another: the running program ends and the
// named one starts in its place, in the same terminal, with the screen as this program
// left it. switchProgram starts it from nothing; chainProgram hands it the hand-over block
// (handoverblock.h) as it stands. Program files are the executables named by their lower-case
// names ("gsmenu") in the directory of the running executable.
#pragma once

#include <string>
#include <string_view>

namespace gs {

// Whether the hand-over block goes with the program started.
enum class HandOver { drop, keep };

// The directory program files are looked for in, ending in "/": the running executable's
// unless a test has set another.
std::string programDirectory();
void setProgramDirectory(std::string directory);

// The file of a program as the user finds it in the program directory: its name in lower
// case ("gsmenu").
std::string programFileName(std::string_view program);

// The notice text for a program file that cannot be started.
std::string programMissingMessage(std::string_view program);
// The line for standard error about it: the file, where it was looked for, what to do.
std::string programMissingWords(std::string_view program);

// Ends this program and starts the named one at once, with no "Please Wait ..." screen.
// A program that cannot be started is reported with the missing-file notice, after which
// the main menu is started instead (or the program ends when the menu itself is missing).
[[noreturn]] void startProgram(std::string_view program, HandOver handOver);

// The "Please Wait ..." screen in the session's colours, then the named program from
// nothing: it performs the full start-up and sees an empty hand-over block.
[[noreturn]] void switchProgram(std::string_view program);

// The named program starts with the hand-over block kept exactly as it stands.
[[noreturn]] void chainProgram(std::string_view program);

}  // namespace gs
