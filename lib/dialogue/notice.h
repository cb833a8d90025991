// fullScreenNotice: the full-screen notice for a missing file or another fatal condition, and what
// follows it.
#pragma once

#include <string_view>

namespace gs {

inline constexpr std::string_view manualLine = "Please consult your Manual";

// The colours of a notice shown before any colour scheme is known.
namespace noticeDefaults {
constexpr int boxColour = 0;
constexpr int textColour = 4;
constexpr int frameColour = 1;
constexpr int background = 7;
}  // namespace noticeDefaults

// Frames the whole screen, shows the message and "Please consult your Manual" in a box on
// rows 10-13 for 5 seconds, then by nextProgram (compared in upper case): "" returns,
// "END" clears the screen and ends the program, any other name starts that program with
// switchAfterPleaseWait. Frame colour and background both 0 select the default colours.
// Formerly NOFILE.
void fullScreenNotice(std::string_view message, std::string_view nextProgram, int boxColour,
                      int textColour, int frameColour, int background);

}  // namespace gs
