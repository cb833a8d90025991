// The selection screen and the print job of the special reports.
#include "gsrept/reports.h"

#include <string>
#include <vector>

#include "console/console.h"
#include "data/recordfile.h"
#include "data/session.h"
#include "gsrept/biographical.h"
#include "gsrept/breakdown.h"
#include "gsrept/reporttables.h"
#include "gsrept/storage.h"
#include "lib/choice/playerchoice.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/print/printjob.h"
#include "lib/program/startup.h"
#include "lib/program/switching.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"
#include "lib/screen/windows.h"

namespace gs::rept {

namespace {

// The program-wide state: the window record the screens and the print dialogues share and
// the report last chosen.
struct ProgramState {
    WindowRecord window;
    int rememberedChoice = 1;
};

// The one instance of the program's state.
ProgramState& state() {
    static ProgramState program;
    return program;
}

// The print state filled from the session: printer, control strings, dialogue colours.
void preparePrintState() {
    const SessionSettings& s = session();
    // The reports have no category: the dialogues take the colour of the screen's frame.
    usePrintSettings(s, s.frameColour, state().window);
    // White on the frame colour is unreadable in several schemes (white on yellow, white on
    // white): the print boxes take the selection bar's pair, readable in every scheme.
    PrintState& ps = printState();
    ps.boxTextColour = s.barTextColour;
    ps.boxBackColour = s.barBackColour;
}

// True when the file opens for reading records of this length.
bool readable(const std::string& path, int recordLength) {
    RecordFile file;
    return file.open(path, recordLength);
}

// The missing-file notice of the first file of the report that cannot be read, then the
// main menu; returns when all can be read.
void checkFiles(int report) {
    const SessionSettings& s = session();
    const RecordLengths lengths = recordLengths(s.dataSet.format);
    if (!readable(s.headerPath, lengths.header)) {
        missingFileNotice(headerMissingMessage, "gsmenu", s.headerPath);
    }
    if (isBiographical(report) && !readable(s.sortIndexPath, lengths.sortIndex)) {
        missingFileNotice(sortIndexMissingMessage, "gsmenu", s.sortIndexPath);
    }
}

// The page settings of the report, the pitch string and the date and time of the footers.
void startJob(int report) {
    const PageSettings& page = pageSettings(report);
    PrintState& ps = printState();
    startPrintJob(page.lineWidth, page.marginWidth, page.ruleOffset, footerOffset);
    ps.reportTitle = reportTitle(report);
    printText((page.compressed ? ps.compressedPitch : ps.normalPitch) + ps.lineEnd);
}

// Prints the body of the report; false when its file could not be opened.
bool printReport(int report) {
    const SessionSettings& s = session();
    if (isBiographical(report)) return printBiographicalList(report, s);
    if (report == report::storageAnalysis) return printStorageAnalysis(s);
    return printBreakdown(report, s);
}

// The report window over the selection screen, opening on the remembered choice: the
// report chosen, or -1 after ESC. The window is closed again.
int chooseReport() {
    const SessionSettings& s = session();
    WindowRecord& w = state().window;
    setWindowColours(w, s.windowColours);
    placeSelection(w, {menuTop, menuLeft, reportCount, 0}, reportCount, state().rememberedChoice);
    const std::vector<std::string> items(reportNames.begin(), reportNames.end());
    ScreenHelp help = selectionHelp(screenTitle, "", selectionKeyHelp);
    help.about = {
        "The reports of the data set, printed to the printer port chosen in Configure "
        "(the file LPT1.PRN or LPT2.PRN in the program directory; gsprint shows it). "
        "Each asks for the print confirmation first; ESC cancels a report while it "
        "prints.",
        "Biographical Data: every player with his names, position, hands, birth, death, "
        "career and Hall of Fame, by last name, by position and year, or by position "
        "and name. Decade and Yearly Breakdown: the players who came up, by primary "
        "position. Data Storage Requirements Analysis: the records and bytes of the "
        "data set's files."};
    const HelpScope scope(std::move(help), w);
    openWindow(w, items, " Report ", "");
    const int chosen = w.choice;
    closeWindow();
    return chosen;
}

}  // namespace

void drawSelectionScreen() {
    const SessionSettings& s = session();
    Console& c = con();
    c.showPage(0);
    c.setColour(s.titleColour, s.backColour);
    c.clear();
    drawFramePart(screenTitle, s.titleColour, s.frameColour, s.backColour, framePart::mainFrame);
    drawFramePart(selectionKeyHelp, s.titleColour, s.frameColour, s.backColour,
                  framePart::keyHelpBar);
    paintText(s.alertColour, s.backColour, dataSetRow, 1, s.dataSetLine, 1);
}

void runReport(int report) {
    if (!isReport(report)) return;
    checkFiles(report);
    preparePrintState();
    // The confirmation's note reads the report chosen from the window record.
    state().window.choice = report;
    int answer = 0;
    confirmPrintJob(printKind::specialReport, answer);
    if (answer == 0) return;
    startJob(report);
    // The files were readable a moment ago; one that went meanwhile is reported all the same.
    if (!printReport(report))
        missingFileNotice(headerMissingMessage, "gsmenu", session().headerPath);
}

void runGsrept() {
    performStartUp(DataSetLineForm::plain);
    requireReadableDataSet();
    runSpecialReports();
}

void runSpecialReports() {
    state().rememberedChoice = 1;
    for (;;) {
        drawSelectionScreen();
        const int chosen = chooseReport();
        if (!isReport(chosen)) switchProgram("gsmenu");
        state().rememberedChoice = chosen;
        runReport(chosen);
    }
}

}  // namespace gs::rept
