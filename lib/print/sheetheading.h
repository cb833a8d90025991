// printSheetHeading: the eight heading lines of a printed player sheet.
#pragma once

#include <string>

namespace gs {

// The player's texts of the heading (those of the report header on screen).
struct PrintHeading {
    std::string batsText;
    std::string playerTitle;
    std::string bornText;
    std::string throwsText;
    std::string careerYearsText;
    std::string diedText;
    std::string positionText;
    std::string hallOfFameText;
};

// Prints the heading block: " " + reportTitle centred, a blank line, bats / player / born,
// throws / career years / died, position and Hall of Fame, a blank line, sheetCaption
// centred and a blank line (texts of the print state and of heading).
// Formerly PRNHEAD.
void printSheetHeading(const PrintHeading& heading);

}  // namespace gs
