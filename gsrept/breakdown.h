// The two position breakdowns: debuts counted by primary position per decade (report 4) or
// per season (report 5), with row and column totals.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace gs {
struct SessionSettings;
}

namespace gs::rept {

// Columns 0..11 are the positions in print order, column 12 the row total.
constexpr int positionColumns = 12;
constexpr int totalColumn = 12;
using BreakdownRow = std::array<int, positionColumns + 1>;

// The first decade of report 4 and its fewest rows of decades (1870 to 1990); a data set
// reaching a later decade has a row for every decade up to its last season's.
constexpr int firstDecade = 1870;
constexpr int decadeRows = 13;

inline constexpr std::string_view breakdownHeading =
    "Year    RP    P    C   1B   2B   3B   SS   LF   CF   RF   OF   DH  Total";
inline constexpr std::string_view ambidextrousNote =
    "Note : In 1880, Ambidextrous Abel Quint is a Right Handed Pitcher";

// The counts of one report: rows 1..rowCount (row rowCount - 1 is printed empty, row
// rowCount holds the column totals) and whether any player throws with both hands.
struct Breakdown {
    int report = 0;
    int firstSeason = 0;  // the label of row 1: a decade (report 4) or a season (report 5)
    int rowCount = 0;
    std::vector<BreakdownRow> rows;  // rows[r - 1] is row r
    bool ambidextrous = false;
    int debutedBefore = 0;  // players before row 1: counted in the totals, named in a note

    // Rows a page: 50 for the seasons; the decades are one page (15 rows up to the 1990s).
    int pageLength() const;
    // Count of row r (1-based), column c (0..12).
    int at(int r, int c) const { return rows[r - 1][c]; }
};

// The column of a primary position: RP (12) and none (0) in column 0, DH (10) in column 11,
// OF (11) in column 10, the others in the column of their code; -1 for an unknown code.
int positionColumn(int primaryPosition);

// The last season a season breakdown has a row for: the last four-digit year.
constexpr int lastBreakdownSeason = 9999;

// An empty breakdown of the report for a data set with this last season (at most
// lastBreakdownSeason) and first season (firstSeason of records.h): the seasons run from
// the set's first season, the decades from firstDecade.
Breakdown emptyBreakdown(int report, int lastYear, int firstSeason);

// The row of a player's first season, or 0 when the report has no row for it. The row
// before the totals (the decade after the last one, or the season after the last) is a row like the
// others, only printed empty: its players count in the totals.
int breakdownRow(const Breakdown& breakdown, int firstYear);

// Counts one player: his row and column, the row total, the column total and the grand
// total. A player who debuted before the first row counts in the totals only (and in
// debutedBefore); one whose position has no column, or whose first season is after the
// table, is left out. His throwing hand counts for the note in any case.
void countPlayer(Breakdown& breakdown, const PlayerHeader& header);

// The printed text of row k (not the empty row), without its line end: the label (the
// decade or season right-aligned in 8 and a blank, or "    Total"), the position counts
// in 5 characters each and the row total in 7.
std::string breakdownRowText(const Breakdown& breakdown, int k);

// The note that closes a table whose totals include players who debuted before its first
// row: "Note : The Total includes 535 Players who debuted before 1960".
std::string earlierDebutsNote(const Breakdown& breakdown);

// The page heading text: the report title + " (Data Set = DEMO)".
std::string breakdownTitle(int report, std::string_view dataSetName);

// Counts every player of HEADER.DAT and prints the report (the job is set up), with
// endCancelledJob when the user cancels. False when HEADER.DAT could not be opened.
bool printBreakdown(int report, const SessionSettings& session);

}  // namespace gs::rept
