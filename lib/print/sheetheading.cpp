// printSheetHeading: the centred three-part heading lines of the single-season and matrix sheets.
#include "lib/print/sheetheading.h"

#include "lib/print/printjob.h"

namespace gs {

void printSheetHeading(const PrintHeading& heading) {
    PrintState& ps = printState();
    printHeadingLine("", " " + ps.reportTitle, "");
    printText(ps.lineEnd);
    printHeadingLine(heading.batsText, heading.playerTitle, heading.bornText);
    printHeadingLine(heading.throwsText, heading.careerYearsText, heading.diedText);
    printHeadingLine("", heading.positionText, heading.hallOfFameText);
    printText(ps.lineEnd);
    printHeadingLine("", ps.sheetCaption, "");
    printText(ps.lineEnd);
}

}  // namespace gs
