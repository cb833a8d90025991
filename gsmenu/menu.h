// The main menu: the three modules, the task lists of two of them, the remembered place
// (menuReturnCode in SETUP.REC) and the question before leaving the system.
#pragma once

#include <string_view>

namespace gs {

// The codes the menu stores in menuReturnCode before starting a program or leaving.
namespace menuCode {
constexpr int almanac = 1;
constexpr int comparison = 21;
constexpr int leaderBoard = 22;
constexpr int edit = 31;
constexpr int report = 32;
constexpr int configure = 33;
constexpr int leave = 1;
}  // namespace menuCode

// The message shown when SETUP.REC cannot be rewritten.
inline constexpr std::string_view setupNotWrittenMessage = "Setup Parameter File Not Written";

// Runs the menu over the session settings of the start-up (session()), from the place
// menuReturnCode remembers, until the user starts a program (through switchAfterPleaseWait) or
// leaves (the screen cleared to grey on black). Either way the program ends here, after
// menuReturnCode has been written.
[[noreturn]] void runMenu();

}  // namespace gs
