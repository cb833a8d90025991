// Printing: confirmation, line output with the printer-not-ready loop, page footers and the
// cancellation notice.
#include "lib/print/printjob.h"

#include "data/session.h"

#include <array>
#include <string>
#include <vector>

#include "console/console.h"
#include "lib/dialogue/keys.h"
#include "lib/dialogue/messagebox.h"
#include "lib/print/datetime.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"

namespace gs {

namespace {

// Runs a print job around one shared PrintState: the settings are copied in, the user confirms,
// the geometry is fixed and the lines go out through printText. That method hands its text to
// sendWithRetry, which loops on the not-ready window until the port has taken it or the user gives
// up. Giving up sets printCancelled, and later printText calls then return at once, so page code
// can run to its end without checking. startPrintJob clears the flag and must come before a job's
// first line. The question and the not-ready window share one window record, so its choice is
// saved around them.
constexpr int printerTune = 6;

// What the confirmation of each kind clears and where its window stands.
struct ConfirmLayout {
    // Rows firstRow to lastRow are blanked before the question and again before the PRINTING box,
    // so the prompt at windowTop - 1 must lie inside them to be wiped.
    int firstRow;
    int lastRow;
    int windowTop;
    bool redrawFrame;
};
// Indexed by the kind number itself, so the order must follow printKind and entry 0 has to stay as
// a filler.
constexpr std::array<ConfirmLayout, 7> confirmLayouts{{
    {6, 20, 11, true},   // (no kind 0: treated as kind 1)
    {6, 20, 11, true},   // 1 year-by-year form
    {6, 20, 11, true},   // 2 single-season sheet
    {6, 20, 11, true},   // 3 matrix sheet
    {9, 18, 12, false},  // 4 Leader Board
    {7, 20, 11, false},  // 5 special reports
    {7, 20, 12, false},  // 6 not used
}};

// The colours of the print boxes.
int boxText(const PrintState& ps) {
    // The test is >= 0 because -1 means not set; colour 0 remains a colour a program can choose.
    return ps.boxTextColour >= 0 ? ps.boxTextColour : ps.whiteColour;
}
int boxBack(const PrintState& ps) {
    return ps.boxBackColour >= 0 ? ps.boxBackColour : ps.categoryColour;
}

const ConfirmLayout& layoutFor(int kind) {
    // A kind outside 1 to 6 falls back to entry 1, which keeps the index inside the table.
    return confirmLayouts[(kind >= 1 && kind <= 6) ? kind : 1];
}

// The texts of the two message boxes, 25 characters each.
const std::array<std::string, 2> printingLines{"        PRINTING         ",
                                               "       Please Hold       "};
const std::array<std::string, 2> cancelledLines{"    Printing Has Been    ",
                                                "        Cancelled        "};

// The system's reason a port failed, centred in the not-ready window's 25 columns (cut to
// them when longer).
std::string faultLine(const std::string& reason) {
    constexpr std::size_t width = 25;
    const std::string text = reason.substr(0, width);
    // An odd remainder goes to the right: a reason of 10 characters gets (25 - 10) / 2 = 7 blanks
    // before it and 8 after. The cut to width comes first, as these unsigned subtractions would
    // wrap for a longer text.
    const std::size_t left = (width - text.size()) / 2;
    return std::string(left, ' ') + text + std::string(width - left - text.size(), ' ');
}

// Shows the printer-not-ready window and waits for a key; true when it was ESC. When the
// port failed for a reason the user can mend (a full disk, a file size limit, no
// permission), the reason is its last line.
bool notReadyWindowCancels() {
    PrintState& ps = printState();
    WindowRecord& w = printWindow();
    std::vector<std::string> lines{" .. PRINTER NOT READY .. ", " Press Any Key To Resume ",
                                   "   or ESCAPE to Cancel   "};
    if (const std::string reason = con().printerFault(ps.printerPort); !reason.empty())
        lines.push_back(faultLine(reason));
    w.mode = windowMode::waitForKey;
    w.edgeType = 1;
    w.top = 11;
    w.left = 26;
    // rows and count both follow the list: 3 lines, or 4 with the reason.
    w.rows = static_cast<int16_t>(lines.size());
    w.width = 0;
    w.count = static_cast<int32_t>(lines.size());
    w.frameFg = static_cast<int16_t>(boxText(ps));
    w.frameBg = static_cast<int16_t>(boxBack(ps));
    w.textFg = static_cast<int16_t>(boxText(ps));
    w.textBg = static_cast<int16_t>(boxBack(ps));
    openWindow(w, lines, "", "");
    // In this mode choice carries the key pressed, which replaces the caller's choice; printText
    // puts that one back.
    const int pressed = w.choice;
    closeWindow();
    return pressed == key::escape;
}

// Sends text to the port until all of it went out, showing the not-ready window after every
// failed test or send. False when the user cancelled with ESC.
bool sendWithRetry(std::string_view text, bool& windowShown) {
    PrintState& ps = printState();
    Console& c = con();
    // The results of the test and of the send are kept in the state because endCancelledJob reads
    // them to decide whether a closing line can go out.
    ps.printerReady = c.printerReady(ps.printerPort) ? -1 : 0;
    while (ps.printerReady == 0) {
        c.playTune(printerTune);
        windowShown = true;
        if (notReadyWindowCancels()) return false;
        ps.printerReady = c.printerReady(ps.printerPort) ? -1 : 0;
    }
    std::string_view rest = text;
    ps.charsSent = c.sendToPrinter(ps.printerPort, rest);
    // From here on the send result alone decides; the ready test is not repeated for this text.
    while (ps.charsSent != -1) {
        c.playTune(printerTune);
        windowShown = true;
        if (notReadyWindowCancels()) return false;
        // Only what did not go out is sent again.
        const auto sent = static_cast<std::size_t>(ps.charsSent < 0 ? 0 : ps.charsSent);
        // The count is capped because remove_prefix past the end is undefined. If 30 of 80
        // characters went out, the next send starts at the 31st.
        rest.remove_prefix(sent < rest.size() ? sent : rest.size());
        ps.charsSent = c.sendToPrinter(ps.printerPort, rest);
    }
    return true;
}

}  // namespace

PrintState& printState() {
    // Built on first use and kept for the program's life, so a field holds its value from one job
    // to the next until something sets it.
    static PrintState state;
    return state;
}

// Box colours, extraRows, statTable and the heading texts keep their earlier values here;
// usePrintSettings resets them. The window is held by pointer, so the record must outlive its use
// by the dialogs.
void usePrinter(int printerPort, const PrinterStrings& printer, const SchemeColours& colours,
                int categoryColour, int playerCount, WindowRecord& window) {
    PrintState& ps = printState();
    ps.printerPort = printerPort;
    // The cast assigns just the PrinterStrings base and leaves the job's own fields alone.
    static_cast<PrinterStrings&>(ps) = printer;
    ps.titleColour = colours.titleColour;
    ps.backColour = colours.backColour;
    ps.frameColour = colours.frameColour;
    ps.alertColour = colours.alertColour;
    ps.whiteColour = colours.whiteColour;
    ps.categoryColour = categoryColour;
    ps.playerCount = playerCount;
    ps.window = &window;
}

void usePrintSettings(const SessionSettings& s, int categoryColour, WindowRecord& window) {
    // The session settings serve twice, as printer strings and as colours. A port setting other
    // than 2 becomes port 1.
    usePrinter(s.setup.printerPort == 2 ? 2 : 1, s, s, categoryColour, s.dataSet.playerCount,
               window);
    PrintState& ps = printState();
    // With -1 in both, boxText and boxBack fall back to whiteColour on categoryColour.
    ps.boxTextColour = ps.boxBackColour = -1;
    ps.extraRows = 0;
    ps.statTable = nullptr;
    ps.reportTitle.clear();
    ps.printTitleLine.clear();
    ps.sheetCaption.clear();
}

WindowRecord& printWindow() {
    static WindowRecord own;
    PrintState& ps = printState();
    return ps.window != nullptr ? *ps.window : own;
}

std::string confirmationNote(int kind, int reportChoice, int playerCount) {
    switch (kind) {
        case printKind::yearByYear:
            return "NOTE : All years will be printed";
        case printKind::singleSeason:
        case printKind::matrix:
            return "NOTE : Only the currently displayed year will be printed";
        case printKind::specialReport:
            if (reportChoice >= 1 && reportChoice <= 3) {
                // Rounds up to pages of 50 players: 120 players give 169 / 50 = 3 pages, 100 give
                // 149 / 50 = 2.
                const int pages = playerCount > 0 ? (playerCount + 49) / 50 : 0;
                return "NOTE : This report is " + std::to_string(pages) + " pages long";
            }
            return "";
        default:
            return "";
    }
}

void confirmPrintJob(int kind, int& answer) {
    PrintState& ps = printState();
    WindowRecord& w = printWindow();
    const ConfirmLayout& layout = layoutFor(kind);
    if (layout.redrawFrame) {
        drawCompressedFrame(ps.categoryColour, ps.backColour, ps.extraRows);
    }
    blankRows(ps.backColour, layout.firstRow, layout.lastRow, 2, 78);
    drawFramePart("  [ESC] Cancel Printing, [ENTER] Confirm Printing", ps.titleColour,
                  ps.categoryColour, ps.backColour, framePart::keyHelpBar);
    // Here w.choice still holds the caller's report choice, so the note must be made before the
    // record is reused for the question.
    const std::string note = confirmationNote(kind, w.choice, ps.playerCount);
    if (!note.empty()) paintText(ps.alertColour, ps.backColour, 16, 1, note, 1);
    paintText(ps.frameColour, ps.backColour, layout.windowTop - 1, 1,
              "Please Align Paper and Confirm", 1);

    static const std::array<std::string, 2> items{" Begin Printing ", " Cancel Request "};
    const int32_t savedChoice = w.choice;
    placeSelection(w, {layout.windowTop, 31, 2, 0}, 2, 1);
    openWindow(w, items, "", "");
    const int chosen = w.choice;
    closeWindow();
    // Put back before the answer is examined, so the caller's choice survives both a yes and a no.
    w.choice = savedChoice;

    // Any result other than item 1, Begin Printing, counts as a refusal.
    if (chosen != 1) {
        answer = 0;
        return;
    }
    answer = 1;
    drawFramePart("[ESC] Cancel Print", ps.titleColour, ps.categoryColour, ps.backColour,
                  framePart::keyHelpBar);
    blankRows(ps.backColour, layout.firstRow, layout.lastRow, 2, 78);
    showMessageBox(printingLines, 2, layout.windowTop, boxText(ps), boxText(ps), boxBack(ps),
                   0.01f);
}

void printText(std::string_view text) {
    PrintState& ps = printState();
    if (ps.printCancelled != 0) return;
    // The poll comes before the send, so when ESC is found the text in hand is not printed.
    if (pollKeyCode() == key::escape) {
        ps.printCancelled = 1;
        return;
    }
    WindowRecord& w = printWindow();
    const int32_t savedChoice = w.choice;
    bool windowShown = false;
    if (!sendWithRetry(text, windowShown)) ps.printCancelled = 1;
    if (windowShown) {
        // The window's own settings are undone; its top row stays for endCancelledJob.
        w.choice = savedChoice;
        w.frameFg = static_cast<int16_t>(ps.titleColour);
        w.frameBg = static_cast<int16_t>(ps.backColour);
        w.textFg = static_cast<int16_t>(ps.titleColour);
        w.textBg = static_cast<int16_t>(ps.backColour);
    }
}

std::string headingLine(int printWidth, int marginWidth, std::string_view left,
                        std::string_view centre, std::string_view right) {
    const int width = printWidth > 0 ? printWidth : 0;
    std::string line(width, ' ');
    // Places text with its first character in column `column` (1-based), widening the line
    // when the text runs past it.
    auto place = [&line](int column, std::string_view text) {
        for (int i = 0; i < static_cast<int>(text.size()); ++i) {
            const int at = column - 1 + i;
            // Characters left of column 1 are dropped, as can happen when the centre text is wider
            // than the page.
            if (at < 0) continue;
            if (at >= static_cast<int>(line.size())) line.resize(at + 1, ' ');
            line[at] = text[i];
        }
    };
    // Last column a placed text uses (0 for none).
    auto lastColumn = [](int column, std::string_view text) {
        return text.empty() ? 0 : column + static_cast<int>(text.size()) - 1;
    };
    place(marginWidth, left);
    int used = lastColumn(marginWidth, left);
    // A long name or title never writes over the text before it: it starts one blank later.
    const int shift = printWidth == 132 ? 3 : 1;
    const int length = static_cast<int>(centre.size());
    const int room = printWidth - length;
    // Rounds down for negative room too, where plain division would round towards zero: room -3
    // gives -(4 / 2) = -2.
    const int half = room >= 0 ? room / 2 : -((-room + 1) / 2);
    // With printWidth 80 and 20 characters, room is 60 and half 30, so the text starts in column
    // 30 + 1 + 1 = 32.
    int centreColumn = half + shift + 1;
    // If the left text ends in column 40, a start in column 32 moves to 42 and column 41 stays
    // blank.
    if (!centre.empty() && used > 0 && centreColumn <= used + 1) centreColumn = used + 2;
    place(centreColumn, centre);
    // An empty centre text yields 0, so the maximum keeps the end of the left text for the check
    // below.
    used = std::max(used, lastColumn(centreColumn, centre));
    int rightColumn = printWidth - static_cast<int>(right.size());
    if (!right.empty() && used > 0 && rightColumn <= used + 1) rightColumn = used + 2;
    place(rightColumn, right);
    return line;
}

void printHeadingLine(std::string_view left, std::string_view centre, std::string_view right) {
    PrintState& ps = printState();
    printText(headingLine(ps.printWidth, ps.marginWidth, left, centre, right) + ps.lineEnd);
}

void printPageFooter(int& page, int showPage, int ending) {
    PrintState& ps = printState();
    // The lower bound of 0 matters because a negative length would turn into a huge unsigned
    // count.
    printText(ps.leftMargin + std::string(std::max(0, ps.printWidth - ps.ruleInset), '_') +
              ps.lineEnd);
    const std::string pageText = showPage == 1 ? "   Page " + std::to_string(page) : "";
    const std::string tail = ps.dateTimeText + pageText;
    std::string line = ps.incompleteSeen != 0 ? ps.leftMargin + "* = Incomplete Data" : "";
    const int end = ps.printWidth - ps.footInset - 1;
    // With printWidth 80, footInset 0 and a 34-character tail, end is 79 and padTo 45, so the tail
    // fills columns 46 to 79. A legend longer than padTo is not cut; it pushes the tail right.
    const int padTo = end - static_cast<int>(tail.size());
    if (static_cast<int>(line.size()) < padTo) line.append(padTo - line.size(), ' ');
    printText(line + tail + ps.lineEnd);
    switch (ending) {
        case pageEnding::morePages: {
            printText(ps.formFeed + ps.lineEnd);
            printPageHeading();
            break;
        }
        case pageEnding::endOfJob:
            printText(ps.formFeed + ps.printerReset + ps.lineEnd);
            break;
        default:
            printText(ps.formFeed + ps.lineEnd);
            break;
    }
    // Also reached after a cancel, since only the sends are dropped.
    page += 1;
    // Cleared per page, so the legend appears only under pages that carry a mark.
    ps.incompleteSeen = 0;
}

void endCancelledJob() {
    PrintState& ps = printState();
    Console& c = con();
    c.playTune(printerTune);
    // Cancelling from the not-ready window leaves one of these two short of -1, and then nothing
    // more is sent.
    if (ps.charsSent == -1 && ps.printerReady == -1) {
        const std::string line =
            "      PRINTING TERMINATED ........." + ps.formFeed + ps.printerReset + ps.lineEnd;
        // Goes straight to the port because printText drops its text once printCancelled is set.
        c.sendToPrinter(ps.printerPort, line);
    }
    showMessageBox(cancelledLines, 2, printWindow().top, boxText(ps), boxText(ps), boxBack(ps),
                   0.75f);
}

void startPrintJob(int printWidth, int marginWidth, int ruleInset, int footInset) {
    PrintState& ps = printState();
    ps.printCancelled = 0;
    ps.itemLineMode = 0;
    ps.incompleteSeen = 0;
    ps.printWidth = printWidth;
    ps.marginWidth = marginWidth;
    // A negative margin counts as none.
    ps.leftMargin.assign(marginWidth > 0 ? marginWidth : 0, ' ');
    ps.labelMargin = ps.leftMargin;
    ps.ruleInset = ruleInset;
    ps.footInset = footInset;
    int length = 0;
    // Read once per job, so its footers show the same time however long printing takes.
    currentDateTime(ps.dateTimeText, length);
}

void printPageHeading() {
    PrintState& ps = printState();
    const std::string heading = ps.reportTitle + ps.printTitleLine;
    printText(ps.leftMargin + heading + ps.carriageReturn);
    // The rule takes its length from the same string as the heading, so the two stay equally long.
    printText(ps.leftMargin + std::string(heading.size(), '_') + ps.lineEnd);
}

}  // namespace gs
