// The position breakdowns: counting the debuts and printing the table page by page.
#include "gsrept/breakdown.h"

#include <algorithm>

#include "data/recordfile.h"
#include "data/session.h"
#include "gsrept/reporttables.h"
#include "lib/print/printjob.h"

namespace gs::rept {

namespace {

constexpr int decadePageLength = 15;
constexpr int seasonPageLength = 50;
constexpr int headingRuleLength = 72;

// Position code to print column: 0 none, 1 P ... 9 RF, 10 DH, 11 OF, 12 RP.
constexpr std::array<int, 13> columnOfPosition{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 0};

// A number right-aligned in a field of this width (wider numbers are written whole).
std::string rightAligned(const std::string& text, int width) {
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? std::string(pad, ' ') + text : text;
}

// Sends the page heading: a line end, the underlined title, two line ends, the column
// heading underlined and a line end.
void printPageHeading(const std::string& margin, const std::string& title) {
    const PrintState& ps = printState();
    printText(ps.lineEnd);
    printText(margin + title + ps.carriageReturn);
    printText(margin + std::string(title.size(), '_') + ps.lineEnd);
    printText(ps.lineEnd + ps.lineEnd);
    printText(margin + std::string(breakdownHeading) + ps.carriageReturn);
    printText(margin + std::string(headingRuleLength, '_') + ps.lineEnd);
    printText(ps.lineEnd);
}

// Sends the table, row by row with its page headings and footers. False when the user
// cancelled.
bool printRows(const Breakdown& b, const std::string& title) {
    PrintState& ps = printState();
    const int pageLength = b.pageLength();
    const bool decades = b.report == report::decadeBreakdown;
    int page = 1;
    for (int k = 1; k <= b.rowCount; ++k) {
        if (k % pageLength == 1) {
            printPageHeading(ps.leftMargin, title);
            if (ps.printCancelled != 0) return false;
        }
        if (k == b.rowCount - 1) {
            printText(ps.lineEnd);
        } else {
            printText(breakdownRowText(b, k) + ps.lineEnd);
            if (ps.printCancelled != 0) return false;
            if (decades && k != b.rowCount - 2) printText(ps.lineEnd);
        }
        if (!decades && k % pageLength == 0 && k < b.rowCount) {
            printPageFooter(page, 1, pageEnding::ejectOnly);
        }
    }
    if ((b.debutedBefore > 0 || b.ambidextrous) && !decades) printText(ps.lineEnd);
    if (b.debutedBefore > 0) printText(ps.leftMargin + earlierDebutsNote(b) + ps.lineEnd);
    if (b.ambidextrous) printText(ps.leftMargin + std::string(ambidextrousNote) + ps.lineEnd);
    printPageFooter(page, 1, pageEnding::endOfJob);
    return ps.printCancelled == 0;
}

}  // namespace

int Breakdown::pageLength() const {
    if (report == report::decadeBreakdown) return std::max(decadePageLength, rowCount);
    return seasonPageLength;
}

int positionColumn(int primaryPosition) {
    if (primaryPosition < 0 || primaryPosition >= static_cast<int>(columnOfPosition.size())) {
        return -1;
    }
    return columnOfPosition[primaryPosition];
}

Breakdown emptyBreakdown(int report, int lastYear, int firstSeason) {
    Breakdown b;
    b.report = report;
    if (report == report::decadeBreakdown) {
        b.firstSeason = firstDecade;
        const int lastDecadeRow = (lastYear - firstDecade) / 10 + 1;
        b.rowCount = std::max(decadeRows, lastDecadeRow) + 2;
    } else {
        b.firstSeason = firstSeason;
        // A last season before the first leaves only the empty row and the totals.
        // A last season beyond four-digit years (a damaged setup) ends at the last of them,
        // not tens of thousands of empty rows later.
        const int last = std::min(lastYear, lastBreakdownSeason);
        const int seasons = last >= b.firstSeason ? last - b.firstSeason + 1 : 0;
        b.rowCount = seasons + 2;
    }
    b.rows.assign(b.rowCount, BreakdownRow{});
    return b;
}

int breakdownRow(const Breakdown& b, int firstYear) {
    int row = 0;
    if (b.report == report::decadeBreakdown) {
        if (firstYear < b.firstSeason) return 0;
        row = (firstYear - b.firstSeason) / 10 + 1;
    } else {
        row = firstYear - b.firstSeason + 1;
    }
    // The row before the totals is printed empty; a debut that falls there (after the
    // last decade or season) still counts in the totals.
    return row >= 1 && row <= b.rowCount - 1 ? row : 0;
}

void countPlayer(Breakdown& b, const PlayerHeader& header) {
    if (header.throws.full() == "B") b.ambidextrous = true;
    const int row = breakdownRow(b, header.firstYear);
    const int column = positionColumn(header.primaryPosition);
    const bool before = header.firstYear < b.firstSeason;
    if ((row == 0 && !before) || column < 0) return;
    BreakdownRow& totals = b.rows[b.rowCount - 1];
    if (before) {
        b.debutedBefore += 1;
    } else {
        b.rows[row - 1][column] += 1;
        b.rows[row - 1][totalColumn] += 1;
    }
    totals[column] += 1;
    totals[totalColumn] += 1;
}

std::string breakdownRowText(const Breakdown& b, int k) {
    std::string text;
    if (k == b.rowCount) {
        text = "    Total";
    } else {
        const int step = b.report == report::decadeBreakdown ? 10 : 1;
        text = rightAligned(std::to_string(b.firstSeason + step * (k - 1)), 8) + " ";
    }
    for (int c = 0; c < positionColumns; ++c)
        text += rightAligned(std::to_string(b.at(k, c)), 5);
    return text + rightAligned(std::to_string(b.at(k, totalColumn)), 7);
}

std::string earlierDebutsNote(const Breakdown& b) {
    return "Note : The Total includes " + std::to_string(b.debutedBefore) +
           (b.debutedBefore == 1 ? " Player who debuted before " : " Players who debuted before ") +
           std::to_string(b.firstSeason);
}

std::string breakdownTitle(int report, std::string_view dataSetName) {
    std::string name(dataSetName);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return reportTitle(report) + " (Data Set = " + name + ")";
}

bool printBreakdown(int report, const SessionSettings& session) {
    RecordFile file;
    if (!file.open(session.headerPath, recordLengths(session.dataSet.format).header)) return false;
    std::vector<PlayerHeader> headers;
    if (!file.readAll(headers)) return false;  // unreadable, or changed while it was read
    file.close();
    Breakdown b = emptyBreakdown(report, session.setup.lastYear, firstSeason(session.setup));
    for (const PlayerHeader& header : headers)
        countPlayer(b, header);
    if (!printRows(b, breakdownTitle(report, session.setup.dataSetName.trimmed()))) {
        endCancelledJob();
    }
    return true;
}

}  // namespace gs::rept
