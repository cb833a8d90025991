// The common start-up every program performs: SETUP.REC read into the program-wide
// session settings, or the notice "Setup Parameter File Missing" and the end.
#pragma once

#include <string_view>

#include "data/session.h"

namespace gs {

inline constexpr const char* setupMissingMessage = "Setup Parameter File Missing";
inline constexpr const char* setupDamagedMessage = "Setup Parameter File SETUP.REC Is Damaged";

// The program's session settings (one instance, program-wide). Filled by performStartUp;
// a program that skips the start-up (the player forms, the browser back from a form)
// copies its settings in from the hand-over block, since the switching and the notices
// draw with these colours.
SessionSettings& session();

// Reads SETUP.REC from the current directory and fills session() from it and the current
// directory. Without SETUP.REC it shows the missing-file notice in the default colours
// and ends the program; a SETUP.REC shorter than its record gets the damaged-file notice
// and the end the same way. It returns only when the settings are filled.
void performStartUp(DataSetLineForm form = DataSetLineForm::leadingSpace);

// The missing-file notice in the session's colours (the launcher's and the lists'
// colour choice): NOFILE(message, next, titleColour, alertColour, frameColour, backColour).
void missingFileNotice(std::string_view message, std::string_view nextProgram);

}  // namespace gs
