// PRNHEAD: the centred three-part heading lines of the single-season and matrix sheets.
#include "lib/print/sheetheading.h"

#include "lib/print/printjob.h"

namespace gs {

void PRNHEAD(const PrintHeading& heading) {
    PrintState& ps = printState();
    PRNHLINE("", " " + ps.reportTitle, "");
    PRNLINE(ps.lineEnd);
    PRNHLINE(heading.batsText, heading.playerTitle, heading.bornText);
    PRNHLINE(heading.throwsText, heading.careerYearsText, heading.diedText);
    PRNHLINE("", heading.positionText, heading.hallOfFameText);
    PRNLINE(ps.lineEnd);
    PRNHLINE("", ps.sheetCaption, "");
    PRNLINE(ps.lineEnd);
}

}  // namespace gs
