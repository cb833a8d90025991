// The three biographical lists: one line per player, fifty players a page, in the order of
// one column of SORTIDX.DAT.
#pragma once

#include <string>
#include <string_view>

#include "data/records.h"

namespace gs {
struct SessionSettings;
}

namespace gs::rept {

// The column heading of the lists and the line that marks the right edge of the page.
inline constexpr std::string_view biographicalHeading =
    "          Last Name, First Name      Real Name             Pos    Bat/Thr"
    "  Born           Died           Career       HOF  Bat  Pit";
std::string rightEdgeMarker();

// The position text of a code 0..12 ("None ", "P ", "C ", "1B" ... "RP"); an unknown code
// gives two blanks.
std::string_view positionText(int code);
// The month text of 1..12 ("Jan" ... "Dec"); any other month gives three blanks.
std::string_view monthText(int month);
// A date as the lists print it: "Jan 05, 1920".
std::string listDate(int month, int day, int year);
// A year in its four columns; a year of a damaged header that needs more keeps the width
// in the formatter's way ("%768" for -32768).
std::string yearText(int year);

// The header record number the list of this report takes from a SORTIDX.DAT record.
int listedHeader(int report, const SortIndexRecord& index);

// The page title: report title + " (480 Players, Data Set = DEMO)".
std::string biographicalTitle(int report, int playerCount, std::string_view dataSetName);

// A player's line, margin included, without its line end.
std::string biographicalLine(const PlayerHeader& header, int marginWidth);

// Prints the list of the report over the session's data set (the job is set up), and
// endCancelledJob when the user cancels. False when a file could not be opened.
bool printBiographicalList(int report, const SessionSettings& session);

}  // namespace gs::rept
