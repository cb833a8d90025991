// The special reports program: the selection screen, the print job every report shares and
// the way back to the main menu.
#pragma once

#include <string_view>

namespace gs::rept {

inline constexpr std::string_view screenTitle = "Special Reports";
inline constexpr std::string_view selectionKeyHelp =
    "  [F1] Help, [ESC] Exit Special Reports, [ENTER] Select Report";
inline constexpr std::string_view headerMissingMessage = "Player Biographical File Missing";
constexpr int dataSetRow = 18;

// Where the report window stands.
constexpr int menuTop = 8;
constexpr int menuLeft = 18;

// Draws the selection screen on page 0 with no window open: the frame titled "Special
// Reports", the key help and the current-data-set line on row 18.
void drawSelectionScreen();

// Runs one report: the files it reads are checked (a missing one shows its notice and
// starts the main menu), the print confirmation asks, the page settings are made and the
// report is printed. Returns when it is done, declined or cancelled.
void runReport(int report);

// The program after the start-up: the selection screen, opening on the first report, and
// the chosen reports until ESC starts the main menu.
[[noreturn]] void runSpecialReports();

// The whole program after the console is up: the start-up, the data set's examination and
// the reports.
[[noreturn]] void runGsrept();

}  // namespace gs::rept
