// switchAfterPleaseWait: the "Please Wait ..." screen, then the named program in place of this one.
#pragma once

#include <string_view>

namespace gs {

inline constexpr std::string_view pleaseWaitText = "Please Wait ...";

// Shows page 0 of the text mode (dropping any open windows), frames the whole screen,
// writes "Please Wait ..." centred on row 12 and starts the program (a lower-case name
// such as "gsmenu") from nothing, without the hand-over block.
// Formerly PGMEXIT.
[[noreturn]] void switchAfterPleaseWait(std::string_view program, int textColour, int boxColour,
                                        int background);

}  // namespace gs
