// The year-by-year form: drawing, keys and printing.
#include "gsform1/yearform.h"

#include <algorithm>
#include <optional>

#include "console/console.h"
#include "forms/formframe.h"
#include "forms/formhelp.h"
#include "forms/formtables.h"
#include "forms/reporttexts.h"
#include "forms/sheetprint.h"
#include "gsform1/rowlabels.h"
#include "lib/dialogue/keys.h"
#include "lib/print/printjob.h"
#include "lib/print/statisticline.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"
#include "stats/showstat.h"

namespace gs::form1 {

namespace {

constexpr int printWidth = 132;
constexpr int printMargin = 6;
constexpr int printRuleInset = 8;
constexpr int printFootInset = 1;
constexpr int underlineLength = 124;
constexpr char separatorBar = '\xB3';   // 179
constexpr char separatorFoot = '\xC1';  // 193

}  // namespace

// The season count is the smallest of the block's count, the table's count and maxSeasonCount, and
// not below 0, so a wrong count in the block cannot lead the rows past the table. Extra rows count
// only in compressed mode; elsewhere they are 0, and the row sums below can add them without
// asking for the mode.
YearByYearForm::YearByYearForm(FormHandOver& block)
    : b_(block),
      window_(block.window),
      pitching_(block.category == 1),
      compressed_(block.compressedMode != 0),
      extraRows_(block.compressedMode != 0 ? block.extraRows : 0),
      seasonCount_(std::clamp<int>(
          std::min<int>(block.seasonCount, block.stats.table.seasonCount()), 0, maxSeasonCount)) {
    const int last = seasonalRow();
    // The start row from the block is brought into the rows of the form. The inner maximum keeps
    // the upper limit from falling below 1, which std::clamp does not allow.
    topRow_ = std::clamp<int>(block.startRow, 1, std::max(1, last));
}

void YearByYearForm::start() {
    b_.returnFlag = 1;
    screenNumber_ = 1;
    draw();
}

// The view holds 13 rows plus the extra ones: from top row 1 without extras it runs to row 13, or
// to the seasonal row when that comes sooner.
int YearByYearForm::lastVisibleRow() const {
    return std::min(topRow_ + 12 + extraRows_, seasonalRow());
}

// A year counts as a gap only when both team codes are 0. Printing folds such years together,
// while the screen gives each its own line.
bool YearByYearForm::isGapYear(int row) const {
    return b_.stats.team1(row) == 0 && b_.stats.team2(row) == 0;
}

// Entry 0 means a fixed column, which keeps its own statistic. Entries 1 to 32 are looked up in
// the column order of the block, so the columns follow that order; any other entry gives statistic
// 0 instead of reading outside the order table.
int YearByYearForm::statOf(int orderEntry, int stat) const {
    if (orderEntry == 0) return stat;
    const auto& order = pitching_ ? b_.pitchingColumnOrder : b_.battingColumnOrder;
    return (orderEntry >= 1 && orderEntry <= 32) ? order[orderEntry] : 0;
}

void YearByYearForm::refuse() const {
    soundRefusal();
}

void YearByYearForm::drawKeyLine() {
    const int e = extraRows_;
    if (compressed_) {
        // This blanks the whole form area down to row 43, so draw must call drawKeyLine before it
        // paints headings and rows.
        blankRows(b_.backColour, 7, 43, 1, 80);
        drawCompressedFrame(b_.categoryColour, b_.backColour, e);
    }
    drawFormKeyBar(b_, e, formKeyHelpText(compressed_, b_.returnTo));
}

SeasonLabel YearByYearForm::seasonLabelOf(int row) const {
    SeasonLabel s;
    // Row 1 is the first career year: with firstYear 1980, row 3 is 1982.
    s.year = b_.header.firstYear + row - 1;
    s.team1 = b_.stats.team1(row);
    s.team2 = b_.stats.team2(row);
    // A team code outside the table leaves the abbreviation empty, and teamText then pads it to
    // blanks.
    if (s.team1 >= 0 && s.team1 < static_cast<int>(b_.teamAbbreviations.size()))
        s.teamAbbreviation = b_.teamAbbreviations[s.team1];
    s.birthYear = b_.header.birthYear;
    s.birthMonth = b_.header.birthMonth;
    return s;
}

std::string YearByYearForm::screenLabel(int row) const {
    if (row == careerRow()) return screenCareerLabel(b_.stats.yearsPlayed);
    if (row == seasonalRow()) {
        if (pitching_)
            return screenSeasonalLabel(b_.stats.seasonalHundredths, SeasonalKind::pitching);
        // Column screen 5 of a batter shows fielding, so its seasonal line counts the fielding
        // years and not the batting years.
        if (screenNumber_ == 5)
            return screenSeasonalLabel(b_.stats.fieldingHundredths, SeasonalKind::fielding);
        return screenSeasonalLabel(b_.stats.seasonalHundredths, SeasonalKind::batting);
    }
    return screenSeasonLabel(seasonLabelOf(row));
}

void YearByYearForm::drawDataLine(int row) {
    Console& c = con();
    // The top row of the view stands on screen row 7; with top row 5, row 8 is drawn on screen row
    // 10.
    const int screenRow = 7 + (row - topRow_);
    paintText(b_.titleColour, b_.backColour, screenRow, 3, screenLabel(row), 0);
    // The cursor is placed once, just right of the separator. The cells then follow one another
    // across the line, so a change in one cell's width moves those after it.
    c.locate(screenRow, 19);
    const bool catcher = b_.header.primaryPosition == 2;
    const bool firstBase = b_.header.primaryPosition == 3;
    const ValueColours colours{b_.titleColour, b_.dimColour, b_.backColour};
    for (const ScreenColumn& col : screenColumns(pitching_, screenNumber_, catcher)) {
        // A first baseman has no range figure, so a fixed text takes the place of this one cell
        // and the loop goes on with the next column.
        if (!pitching_ && screenNumber_ == 5 && firstBase && col.stat == 30 && col.basis == 2) {
            c.setColour(b_.titleColour, b_.backColour);
            c.write(firstBaseRangeText);
            continue;
        }
        const int k = static_cast<int>(col.threshold);
        // Threshold index 0 means no threshold. For any other index the value in the block is
        // used, and a 0 there falls back to the built-in table.
        float threshold = k == 0 ? 0.0f : b_.displayThresholds[k];
        if (k != 0 && threshold == 0.0f) threshold = displayThresholds[k];
        showStatValue(b_.stats.table, row, statOf(col.orderEntry, col.stat), col.basis, threshold,
                      col.picture, col.shortPicture, colours);
    }
    c.setColour(b_.titleColour, b_.backColour);
}

// The order is back to front: key line and frame, blanked areas, headings and separator, then the
// data lines over them. The picture is presented only once all of it is drawn.
void YearByYearForm::draw() {
    Console& c = con();
    const int e = extraRows_;
    drawKeyLine();
    const int heading = headingNumber(pitching_, screenNumber_, b_.header.primaryPosition == 2);
    blankRows(b_.headingBackColour, 5, 5, 3, 76);
    blankRows(b_.backColour, 6, 20 + e, 3, 76);
    paintText(b_.whiteColour, b_.headingBackColour, 5, 3,
              std::string(screenLabelHeading) + std::string(screenHeadings[heading]), 0);
    paintText(b_.whiteColour, b_.headingBackColour, 5, 18, std::string(1, separatorBar), 0);
    for (int row = 6; row <= 20 + e; ++row)
        paintText(b_.categoryColour, b_.backColour, row, 18, std::string(1, separatorBar), 0);
    paintText(b_.categoryColour, b_.backColour, 21 + e, 18, std::string(1, separatorFoot), 0);
    for (int row = topRow_; row <= lastVisibleRow(); ++row)
        drawDataLine(row);
    c.setColour(b_.titleColour, b_.backColour);
    c.present();
}

// Works out the view a key leads to without changing the form; no value means the key cannot move
// and is refused. Screens do not wrap round at either end.
std::optional<YearByYearForm::View> YearByYearForm::moveFor(int code) const {
    const int e = extraRows_;
    const int last = seasonalRow();
    // The rows all fit when there are no more than 13 plus the extra ones; the page keys are then
    // refused.
    const bool allFit = last <= 13 + e;
    const bool lastShown = topRow_ + 12 + e >= last;
    View v{screenNumber_, topRow_};
    switch (code) {
        case key::right:
            if (screenNumber_ == screenCount()) return std::nullopt;
            ++v.screen;
            return v;
        case key::left:
            if (screenNumber_ == 1) return std::nullopt;
            --v.screen;
            return v;
        case key::down:
            if (lastShown) return std::nullopt;
            ++v.top;
            return v;
        case key::up:
            if (topRow_ == 1) return std::nullopt;
            --v.top;
            return v;
        case key::pageDown:
            if (allFit || lastShown) return std::nullopt;
            v.top += 13;
            // Once the last row shows, the view moves to the last page.
            if (v.top + 12 + e >= last) v.top = std::max(1, seasonCount_ - 10 - e);
            return v;
        case key::pageUp:
            if (allFit || topRow_ == 1) return std::nullopt;
            // A page up from row 10 would reach -3 and stops at row 1.
            v.top = std::max(1, topRow_ - 13);
            return v;
        case key::home:
            if (compressed_ || topRow_ == 1) return std::nullopt;
            v.top = 1;
            return v;
        case key::end: {
            // Compressed mode refuses this key, so the extra rows are 0 whenever the target is
            // used and need not be subtracted as they are for a page down.
            const int target = std::max(1, seasonCount_ - 10);
            if (compressed_ || topRow_ == target) return std::nullopt;
            v.top = target;
            return v;
        }
        default:
            return std::nullopt;
    }
}

ScreenHelp YearByYearForm::help() const {
    const bool catcher = b_.header.primaryPosition == 2;
    ScreenHelp h = sheet::formHelp(
        "The Almanac, Year by Year",
        "One line for each season, then the career totals and the career in seasonal "
        "notation. The statistics stand on " +
            std::to_string(screenCount()) +
            " column screens, shown one at a time: the Left and Right arrows page through them.",
        keyHelpLines(), compressed_,
        {{"Up, Down", "a season up or down"},
         {"PgUp, PgDn", "13 seasons up or down"},
         {"Left, Right", "the column screen before or after"}},
        "every column screen for every season", b_.returnTo);
    HelpGlossary shown{"On this column screen", {}};
    HelpGlossary others{"On the other column screens", {}};
    // Every column screen is visited, so that the abbreviations of the one in view are set apart
    // from those of the rest. The glossary then lists the shown ones first, the season line's
    // terms next and the others last.
    for (int screen = 1; screen <= screenCount(); ++screen) {
        const int heading = headingNumber(pitching_, screen, catcher);
        HelpGlossary& group = screen == screenNumber_ ? shown : others;
        for (std::string& term : sheet::headingTerms(screenHeadings[heading]))
            group.abbreviations.push_back(std::move(term));
        // A first baseman's range is written "N/A".
        if (!pitching_ && screen == 5 && b_.header.primaryPosition == 3)
            group.abbreviations.push_back("N/A");
    }
    h.glossary = {shown, sheet::seasonLineTerms(pitching_), others};
    return h;
}

// The result tells runYearByYearForm whether to go on: only ESC gives false.
bool YearByYearForm::handleKey(int code) {
    switch (code) {
        case key::f1:
            sheet::showFormHelp(b_, help(), extraRows_);
            return true;
        case key::f5:
            printReport();
            return true;
        case key::escape:
            return false;
        case key::right:
        case key::left:
        case key::down:
        case key::up:
        case key::pageDown:
        case key::pageUp:
        case key::home:
        case key::end:
            // The view changes only when moveFor gives one, so a refused key leaves screen and top
            // row as they were and draws nothing.
            if (const std::optional<View> v = moveFor(code)) {
                screenNumber_ = v->screen;
                topRow_ = v->top;
                draw();
            } else {
                refuse();
            }
            return true;
        default:
            return true;  // F10 and every other key are ignored
    }
}

// The block is passed in because printing goes through all of them while screenNumber_ keeps the
// screen the user was on.
std::string YearByYearForm::printLabel(int row, int block) const {
    if (row == careerRow()) return printCareerLabel(b_.stats.yearsPlayed);
    if (row == seasonalRow()) {
        if (pitching_)
            return printSeasonalLabel(b_.stats.seasonalHundredths, SeasonalKind::pitching);
        if (block == 5)
            return printSeasonalLabel(b_.stats.fieldingHundredths, SeasonalKind::fielding);
        return printSeasonalLabel(b_.stats.seasonalHundredths, SeasonalKind::batting);
    }
    return printSeasonLabel(seasonLabelOf(row));
}

// A gap year adds no line of its own, as printBlock joins it to the season after it: 10 years with
// 3 gaps give 7 lines. The last year is not tested, because it is printed in any case; both loops
// must keep that same limit, or the page breaks would be chosen for a wrong count.
int YearByYearForm::printedSeasonLines() const {
    int lines = seasonCount_;
    for (int row = 1; row < seasonCount_; ++row)
        if (isGapYear(row)) --lines;
    return lines;
}

// The label and the row of the figures are separate, so that a run of gap years can carry its own
// label beside the figures of the season that ends it. The line is gathered in the shared print
// state, where addStatisticToLine also adds its cells.
void YearByYearForm::printRowLine(int block, int cellsRow, const std::string& label) {
    PrintState& ps = printState();
    const bool catcher = b_.header.primaryPosition == 2;
    const bool firstBase = b_.header.primaryPosition == 3;
    ps.printLineText = ps.leftMargin + label;
    for (const PrintCell& cell : printCells(pitching_, block, catcher)) {
        const int stat = statOf(cell.orderEntry, cell.stat);
        if (cell.kind == CellKind::notForFirstBase && firstBase) {
            ps.printLineText += firstBaseRangeCell;
        } else if (cell.kind == CellKind::innings) {
            float innings = b_.stats.table.value(cellsRow, stat, cell.basis);
            // Seasons and the career line show innings in thirds, as 200.2; the seasonal line is
            // an average and keeps its decimal fraction.
            if (cellsRow != seasonalRow()) innings = inningsNotation(innings);
            const bool marked = b_.stats.table.mark(cellsRow, stat, cell.basis) != 0;
            // A marked value gets an asterisk, and the flag records for the whole job that one was
            // printed. An unmarked value gets a blank instead, so both take the same width.
            if (marked) ps.incompleteSeen = 1;
            ps.printLineText += std::string(cell.pad, ' ') + formatNumber(cell.picture, innings) +
                                (marked ? '*' : ' ');
        } else {
            addStatisticToLine("", 0, cellsRow, stat, cell.basis, cell.threshold, cell.picture,
                               cell.pad);
        }
    }
    // The last season's line ends in a carriage return without a line end, so the underline is
    // printed on the same paper line and divides the seasons from the career lines.
    if (cellsRow == seasonCount_) {
        printText(ps.printLineText + ps.carriageReturn);
        printText(ps.leftMargin + std::string(underlineLength, '_') + ps.lineEnd);
    } else {
        printText(ps.printLineText + ps.lineEnd);
    }
}

void YearByYearForm::printBlock(int block) {
    PrintState& ps = printState();
    const int heading = headingNumber(pitching_, block, b_.header.primaryPosition == 2);
    printText(ps.lineEnd + ps.leftMargin + std::string(printLabelHeading) +
              std::string(printHeadings[heading]) + ps.carriageReturn);
    printText(ps.leftMargin + std::string(underlineLength, '_') + ps.lineEnd);
    // The cancel flag is tested before each row, so a cancelled job stops within a block and not
    // only at its end.
    for (int row = 1; row <= seasonalRow() && ps.printCancelled == 0; ++row) {
        if (row < seasonCount_ && isGapYear(row)) {
            // A run of gap years is printed with the season that follows it.
            const int firstGap = row;
            // Moves the loop's own row on to the season that ends the run. With first year 1943
            // and gaps in rows 1 to 3, row 4 is printed as "1943 Thru  1946" with the figures of
            // 1946. The limit keeps the row at the last season, so the career line is never taken
            // for part of a run.
            while (row < seasonCount_ && isGapYear(row))
                ++row;
            const int firstGapYear = b_.header.firstYear + firstGap - 1;
            const int seasonYear = b_.header.firstYear + row - 1;
            printRowLine(block, row, printGapRunLabel(firstGapYear, seasonYear));
            continue;
        }
        printRowLine(block, row, printLabel(row, block));
    }
}

// Prints every block whatever screen is in view, and each way out redraws the form, since the
// question or the notice has been shown over it.
void YearByYearForm::printReport() {
    PrintState& ps = printState();
    sheet::preparePrintState(b_, window_, extraRows_);
    if (!compressed_) {
        // The answer starts at 0, which means no: the form is redrawn and left before a print job
        // is started.
        int answer = 0;
        confirmPrintJob(printKind::yearByYear, answer);
        if (answer == 0) {
            draw();
            return;
        }
    } else {
        sheet::showCompressedPrintNotice(b_, extraRows_);
    }
    startPrintJob(printWidth, printMargin, printRuleInset, printFootInset);
    int page = 1;
    printText(ps.compressedPitch + ps.lineEnd);
    printPageHeading();
    const int blocks = screenCount();
    // The breaks are worked out once from the lines of one block, because each block prints the
    // same rows.
    const unsigned breaks = pageBreaksAfter(printedSeasonLines(), blocks);
    for (int block = 1; block <= blocks && ps.printCancelled == 0; ++block) {
        printBlock(block);
        // The last block's bit is never set, so it gets only the closing footer below and not two
        // footers in a row.
        if ((breaks & (1u << block)) != 0) printPageFooter(page, 1, pageEnding::morePages);
    }
    printPageFooter(page, 1, pageEnding::endOfJob);
    if (ps.printCancelled != 0) endCancelledJob();
    draw();
}

void runYearByYearForm(FormHandOver& block) {
    YearByYearForm form(block);
    form.start();
    // The loop has no body because handleKey does the work; the form ends when ESC makes it return
    // false.
    while (form.handleKey(waitKeyCode())) {
    }
}

}  // namespace gs::form1
