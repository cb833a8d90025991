// The common start-up every program performs: SETUP.REC read into the program-wide
// session settings, or the notice "Setup Parameter File Missing" and the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/session.h"

namespace gs {

inline constexpr const char* setupMissingMessage = "Setup Parameter File Missing";
inline constexpr const char* setupDamagedMessage = "Setup Parameter File SETUP.REC Is Damaged";
inline constexpr const char* dataSetUnreadableMessage = "Data Set Cannot Be Read";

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

// Finds the format and the counts of the session's data set (dataSetCounts) once, for a
// program that reads it, and keeps them in session().dataSet. A set that cannot be read
// in either format is refused: a notice names the folder and what is wrong, the same words
// go to standard error with how to check the set or choose another, and the menu starts.
// It returns only when the set can be read. When SETUP.REC's copy of the set's CONTROL.DAT
// is out of date (the set replaced after it was chosen), the notice "Setup Parameter File
// Is Out of Date" says what differs and how to mend it, the same goes to standard error,
// and session().setup and session().dataSet take CONTROL.DAT's words (the file is left).
void requireReadableDataSet();

// The lines of the refusal notice for a problem: the message, the problem cut into lines
// that fit the screen (at most twelve), and "Please consult your Manual".
std::vector<std::string> dataSetRefusalLines(std::string_view problem);
// Shows the refusal notice over the whole screen, framed, for five seconds, in the
// session's colours, and returns.
void dataSetRefusalNotice(std::string_view problem);

// The missing-file notice in the session's colours (the launcher's and the lists'
// colour choice): fullScreenNotice(message, next, titleColour, alertColour, frameColour,
// backColour). With the path of a data-set file, the line for standard error names the file and its
// folder and how to check the data set or choose another (dataSetFileWords).
void missingFileNotice(std::string_view message, std::string_view nextProgram,
                       std::string_view dataSetFile = {});

// The line for standard error about a missing or unreadable data-set file.
std::string dataSetFileWords(std::string_view message, std::string_view path);
// The line for standard error about a missing SETUP.REC in the directory.
std::string setupMissingWords(std::string_view directory);
// The line for standard error about a SETUP.REC in the directory shorter than its record.
std::string setupDamagedWords(std::string_view directory);

}  // namespace gs
