// Print-job set-up shared by the player forms.
#include "forms/sheetprint.h"

#include <array>
#include <string>

#include "forms/formframe.h"
#include "lib/dialogue/messagebox.h"
#include "lib/print/printjob.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/text.h"

namespace gs::sheet {

// Gathers from the hand-over block what a print job needs: the port, the shared print state, the
// heading texts and the notice of the compressed display. A port name decides before the setup
// does: "LPT2:" gives 2, while "LPT3:" falls back to the setup, where anything but 2 means port 1.
int printerPortOf(const FormHandOver& b) {
    const std::string& name = b.printerPortName;
    if (name.size() >= 4 && name.compare(0, 3, "LPT") == 0 && name[3] >= '1' && name[3] <= '2')
        return name[3] - '0';
    return b.setup.printerPort == 2 ? 2 : 1;
}

void preparePrintState(const FormHandOver& b, WindowRecord& window, int extraRows) {
    usePrinter(printerPortOf(b), b, b, b.categoryColour, b.dataSet.playerCount, window);
    PrintState& ps = printState();
    ps.extraRows = extraRows;
    // The print state keeps a pointer into the block, not a copy of the table, so the block must
    // stay alive while the state is used.
    ps.statTable = &b.stats.table;
    ps.reportTitle = b.reportTitle;
    ps.printTitleLine = b.printTitleLine;
}

PrintHeading printHeadingOf(const FormHandOver& b) {
    PrintHeading h;
    h.batsText = b.batsText;
    h.playerTitle = b.playerTitle;
    h.bornText = b.bornText;
    h.throwsText = b.throwsText;
    h.careerYearsText = b.careerYearsText;
    h.diedText = b.diedText;
    h.positionText = b.positionText;
    h.hallOfFameText = b.hallOfFameText;
    return h;
}

void showCompressedPrintNotice(const FormHandOver& b, int extraRows) {
    static const std::array<std::string, 2> printingLines{"        PRINTING         ",
                                                          "       Please Hold       "};
    // Blanked before the key bar and the message are drawn, so neither is wiped.
    blankRows(b.backColour, 6, 38, 2, 78);
    drawFormKeyBar(b, extraRows, "[ESC] Cancel Print");
    showMessageBox(printingLines, 2, 11, b.whiteColour, b.whiteColour, b.categoryColour, 0.01f);
}

}  // namespace gs::sheet
