// The biographical lists: the line of one player, the page heading and the printing loop.
#include "gsrept/biographical.h"

#include "console/picture.h"
#include "data/codes.h"
#include "data/recordfile.h"
#include "data/recordimage.h"
#include "data/session.h"
#include "gsrept/reporttables.h"
#include "lib/print/printjob.h"

namespace gs::rept {

namespace {

// Where the columns of a line begin: the text so far is padded with blanks to this length.
constexpr int realNameAfter = 37;
// Positions count from the start of the line, margin included, so a margin of 5 leaves 32
// characters for the name before column 37, and the later columns do not move with the margin.
constexpr int positionAfter = 59;
constexpr int handsAfter = 67;
constexpr int headingRuleLength = 121;
constexpr int markerBlanks = 123;

// Pads text with blanks up to the length (never cuts it).
void padTo(std::string& text, int length) {
    // The test also protects the subtraction, which is unsigned and would wrap to a huge count for
    // a text longer than the length.
    if (static_cast<int>(text.size()) < length) text.append(length - text.size(), ' ');
}

// " Y " or " N " columns: "   Y " when the condition holds.
std::string_view flagColumn(bool yes) {
    return yes ? "   Y " : "   N ";
}

// Sends the page heading: title, underline, right-edge marker, column heading and its rule.
void printPageHeading(const std::string& margin, const std::string& title) {
    const PrintState& ps = printState();
    // The title ends in a carriage return without a line end, so the underscores sent next go over
    // the same line and underline it. The column heading and its rule work the same way.
    printText(margin + title + ps.carriageReturn);
    printText(ps.carriageReturn + margin + std::string(title.size(), '_') + ps.lineEnd +
              ps.lineEnd);
    printText(rightEdgeMarker() + ps.lineEnd);
    printText(std::string(biographicalHeading) + ps.carriageReturn);
    printText(margin + std::string(headingRuleLength, '_') + ps.lineEnd + ps.lineEnd);
}

}  // namespace

std::string rightEdgeMarker() {
    return std::string(markerBlanks, ' ') + "..DATA..";
}

// A code without a text gives two blanks, so that the column keeps its place.
std::string_view positionText(int code) {
    const std::string_view text = positionListText(code);
    return text.empty() ? "  " : text;
}

std::string_view monthText(int month) {
    const std::string_view text = monthAbbreviation(month);
    return text.empty() ? "   " : text;
}

std::string yearText(int year) {
    return formatNumber("####", static_cast<float>(year));
}

std::string listDate(int month, int day, int year) {
    std::string text(monthText(month));
    // A zero is put before a single digit to keep the dates aligned: day 5 of 1950 gives " 05,
    // 1950" after the month.
    if (day >= 0 && day <= 9) {
        text += " 0" + std::to_string(day);
    } else {
        text += decimalText(day);
    }
    return text + ", " + yearText(year);
}

// One index record holds a player number for each sort order. Reading records 1, 2, 3 and taking
// the same field from each gives the players in that order; any other report goes by name.
int listedHeader(int report, const SortIndexRecord& index) {
    switch (report) {
        case report::byPositionYear:
            return index.playerByPositionYear;
        case report::byPositionName:
            return index.playerByPositionName;
        default:
            return index.playerByName;
    }
}

std::string biographicalTitle(int report, int playerCount, std::string_view dataSetName) {
    std::string name(dataSetName);
    // The test for an empty name comes first, as back() is not allowed on an empty string.
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return reportTitle(report) + " (" + std::to_string(playerCount) +
           " Players, Data Set = " + name + ")";
}

std::string biographicalLine(const PlayerHeader& h, int marginWidth) {
    // A negative width counts as 0; converted to a string length it would become enormous.
    std::string line(marginWidth > 0 ? marginWidth : 0, ' ');
    line += h.lastName.trimmed() + ", " + h.firstName.trimmed();
    padTo(line, realNameAfter);
    line += h.realName.trimmed();
    padTo(line, positionAfter);
    line += positionText(h.primaryPosition);
    // Code 0 means no second position, and the slash is then left out too.
    if (h.secondaryPosition != 0) {
        line += "/";
        line += positionText(h.secondaryPosition);
    }
    padTo(line, handsAfter);
    line += h.bats.full() + " / " + h.throws.full() + "   ";
    line += listDate(h.birthMonth, h.birthDay, h.birthYear) + "   ";
    // The month alone decides whether a death date is printed. The 12 blanks match a date's width:
    // month 3, day with its blank 3, comma and blank 2, year 4.
    line +=
        h.deathMonth != 0 ? listDate(h.deathMonth, h.deathDay, h.deathYear) : std::string(12, ' ');
    line += "   ";
    line += yearText(h.firstYear) + " - " + yearText(h.lastYear);
    line += flagColumn(h.hallOfFame.full() == "Y");
    line += flagColumn(h.batRecord != 0);
    line += flagColumn(h.pitRecord != 0);
    return line;
}

bool printBiographicalList(int report, const SessionSettings& session) {
    // Both files are read whole before the first line: a file that cannot be read, or
    // changed while it was read, prints nothing.
    const RecordLengths lengths = recordLengths(session.dataSet.format);
    RecordImage headers;
    RecordImage index;
    if (headers.load(session.headerPath, lengths.header) != RecordImage::Status::loaded ||
        index.load(session.sortIndexPath, lengths.sortIndex) != RecordImage::Status::loaded) {
        return false;
    }
    PrintState& ps = printState();
    // With no players the loop does not run, so nothing is printed and the result is still true.
    const int playerCount = session.dataSet.playerCount;
    const std::string title =
        biographicalTitle(report, playerCount, session.setup.dataSetName.trimmed());
    int page = 1;
    for (int i = 1; i <= playerCount; ++i) {
        // Records count from 1, so a page starts where the remainder is 1: with 50 players to a
        // page, at 1, 51 and 101.
        if (i % playersPerPage == 1) {
            printPageHeading(ps.leftMargin, title);
            if (ps.printCancelled != 0) break;
        }
        SortIndexRecord entry;
        index.read(i, entry);
        PlayerHeader header;
        headers.read(listedHeader(report, entry), header);
        printText(biographicalLine(header, ps.marginWidth) + ps.lineEnd);
        if (ps.printCancelled != 0) break;
        // Tested before the full page, so a last player who also fills his page gets the
        // end-of-job footer alone, without a second eject.
        if (i == playerCount) {
            printPageFooter(page, 1, pageEnding::endOfJob);
        } else if (i % playersPerPage == 0) {
            printPageFooter(page, 1, pageEnding::ejectOnly);
        }
    }
    // A cancelled list also returns true; false means only that a file could not be loaded.
    if (ps.printCancelled != 0) endCancelledJob();
    return true;
}

}  // namespace gs::rept
