// Printing: the printing protocol shared by every program that prints.
//
// One PrintState per program (printState()) holds the job's flags and page geometry and the
// program-wide values the library reads: the printer port and control strings, the colours
// of the dialogs and the program's window record. The program fills it before a job, runs
// confirmPrintJob, sets the geometry with startPrintJob, sends its lines with printText
// (and addStatisticToLine of statisticline.h, printHeadingLine, printSheetHeading of
// sheetheading.h), ends pages with printPageFooter and, when printCancelled is set, reports
// with endCancelledJob.
//
// Every line goes through printText: it polls the keyboard once (ESC cancels the job), tests
// the printer until it is ready and sends the line, resending only what did not go out;
// a failed test or send shows the not-ready window until a key (ESC cancels).
#pragma once

#include <string>
#include <string_view>

#include "data/session.h"
#include "lib/screen/windows.h"

namespace gs {

class StatTable;

// Confirmation kinds: the screen that asks before a job.
namespace printKind {
constexpr int yearByYear = 1;
constexpr int singleSeason = 2;
constexpr int matrix = 3;
constexpr int leaderBoard = 4;
constexpr int specialReport = 5;
constexpr int unused = 6;
}  // namespace printKind

// Page endings of printPageFooter.
namespace pageEnding {
constexpr int morePages = 0;  // form feed, then the continuation heading
constexpr int endOfJob = 1;   // form feed and printer reset
constexpr int ejectOnly = 2;  // form feed
}  // namespace pageEnding

struct PrintState : PrinterStrings {
    // No pitch or reset strings until a program sets them; the usual line and page endings.
    PrintState() : PrinterStrings(printerStrings(0, 1)) {}

    // The job.
    int printCancelled = 0;  // 1 once the user cancelled; every later line is dropped
    int printerReady = 0;    // last ready test: -1 ready, 0 not ready
    int charsSent = 0;       // last send: -1 all sent, else the count sent
    // Page geometry, set by startPrintJob.
    int printWidth = 80;
    int marginWidth = 0;
    std::string leftMargin;   // marginWidth spaces
    std::string labelMargin;  // placed before a labelled statistics line
    int ruleInset = 0;        // the footer rule is printWidth - ruleInset long
    int footInset = 0;        // the footer's date and page end footInset + 1 before printWidth
    std::string dateTimeText;
    int incompleteSeen = 0;  // a "*" was printed on this page
    int itemLineMode = 0;    // 1: every addStatisticToLine prints its own line
    std::string printLineText;
    // Heading texts.
    std::string reportTitle;
    std::string printTitleLine;
    std::string sheetCaption;

    // The printer: port 1 or 2 (its control strings are the base).
    int printerPort = 1;

    // Colours of the dialogs and the row offset of the 43-row display.
    int titleColour = 15;
    int backColour = 0;
    int frameColour = 9;
    int alertColour = 4;
    int whiteColour = 15;
    int categoryColour = 2;
    int extraRows = 0;
    // The pair of the print boxes ("PRINTING", the not-ready window, the cancelled notice):
    // whiteColour on categoryColour unless a program sets its own (-1: not set).
    int boxTextColour = -1;
    int boxBackColour = -1;

    // Players in the data set (the special reports' page count).
    int playerCount = 0;
    // The program's window record; the library's own when null.
    WindowRecord* window = nullptr;
    // The statistics table addStatisticToLine reads.
    const StatTable* statTable = nullptr;
};

// The program's print state.
PrintState& printState();

// Sets the print state for a program working from the session settings: the port, the
// printer strings, the dialogue colours (categoryColour for the print windows), the player
// count and the window record the dialogues use; no statistics table, no heading texts.
void usePrintSettings(const SessionSettings& session, int categoryColour, WindowRecord& window);
// The part of the print state every program sets before a job: the port, the printer
// strings, the dialogue colours (categoryColour for the print windows), the player count
// and the window record the dialogues use.
void usePrinter(int printerPort, const PrinterStrings& printer, const SchemeColours& colours,
                int categoryColour, int playerCount, WindowRecord& window);
// The window record the library uses: the program's, or its own when none is set.
WindowRecord& printWindow();

// Asks before a job: answer 1 to print, 0 not to. Kind is one of printKind.
// Formerly PRNCONFIRM.
void confirmPrintJob(int kind, int& answer);
// The note line a confirmation of this kind shows on row 16 ("" for none).
std::string confirmationNote(int kind, int reportChoice, int playerCount);

// Sends one line (the caller includes lineEnd or carriageReturn).
// Formerly PRNLINE.
void printText(std::string_view text);

// Prints one heading line of width printWidth: left text from column marginWidth, centre
// text centred (shifted by 3 on 132-character pages, else by 1), right text ending in
// column printWidth - 1.
// Formerly PRNHLINE.
void printHeadingLine(std::string_view left, std::string_view centre, std::string_view right);
// The line printHeadingLine sends, without its lineEnd.
std::string headingLine(int printWidth, int marginWidth, std::string_view left,
                        std::string_view centre, std::string_view right);

// Ends a page: rule, footer line with the incomplete legend, date, time and (show page 1)
// the page number, then the ending (pageEnding). The page number grows by one.
// Formerly PRNFOOT.
void printPageFooter(int& page, int showPage, int ending);

// After a cancelled job: tune 6, "PRINTING TERMINATED" when the last send was complete and
// the printer ready, and the cancellation notice.
// Formerly PRNCANCEL.
void endCancelledJob();

// Starts a job's page set-up: clears printCancelled, itemLineMode and incompleteSeen, sets
// the geometry and both margins (marginWidth spaces) and fills dateTimeText.
void startPrintJob(int printWidth, int marginWidth, int ruleInset, int footInset);
// Sends the page heading: leftMargin + reportTitle + printTitleLine + carriageReturn, then
// leftMargin and as many "_" as reportTitle + printTitleLine are long + lineEnd.
void printPageHeading();

}  // namespace gs
