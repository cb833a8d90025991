// The single-season sheet: drawing, keys and printing.
#include "gsform2/sheet.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "forms/formframe.h"
#include "forms/formhelp.h"
#include "forms/reporttexts.h"
#include "forms/sheetcaption.h"
#include "forms/sheetprint.h"
#include "forms/sheetprogram.h"
#include "lib/dialogue/keys.h"
#include "lib/print/printjob.h"
#include "lib/print/sheetheading.h"
#include "lib/print/statisticline.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"
#include "stats/showstat.h"

namespace gs::form2 {

namespace {

constexpr char separatorBar = '\xB3';   // 179
constexpr char separatorFoot = '\xC1';  // 193
constexpr float printThreshold = 0.9995f;

}  // namespace

SingleSeasonSheet::SingleSeasonSheet(FormHandOver& block)
    : b_(block),
      window_(block.window),
      pitching_(block.category == 1),
      compressed_(block.compressedMode != 0),
      extraRows_(block.compressedMode != 0 ? block.extraRows : 0),
      seasonCount_(sheet::sheetSeasonCount(block)) {
    // seasonalRow() is the last row, so a player with 10 seasons has rows 1 to 12: a startRow of 0
    // opens row 1 and one of 15 opens row 12. The call works here because seasonCount_ is already
    // initialised.
    currentRow_ = std::clamp<int>(block.startRow, 1, seasonalRow());
}

// Counts one row per calendar year from the first: with firstYear 1980, row 3 is 1982.
int SingleSeasonSheet::currentYear() const {
    return b_.header.firstYear + currentRow_ - 1;
}

// Column orders are read from index 1. Entry 0 or 33 gives statistic 0, and since the order's own
// contents are not checked, callers test the result for 1 to 32 before using it as an index.
int SingleSeasonSheet::statOfEntry(int entry) const {
    const auto& order = pitching_ ? b_.pitchingColumnOrder : b_.battingColumnOrder;
    return (entry >= 1 && entry <= 32) ? order[entry] : 0;
}

// A non-zero threshold in the block wins; zero there counts as unset and falls back to the
// built-in table, so the block cannot ask for a threshold of zero. Kinds outside 1 to 3 get 0.
float SingleSeasonSheet::threshold(int kind) const {
    if (kind <= 0 || kind > 3) return 0.0f;
    const float t = b_.displayThresholds[kind];
    return t != 0.0f ? t : displayThresholds[kind];
}

void SingleSeasonSheet::refuse() const {
    soundRefusal();
}

void SingleSeasonSheet::start() {
    b_.returnFlag = 1;
    drawFrameParts();
    drawSheet();
}

void SingleSeasonSheet::drawFrameParts() {
    const int e = extraRows_;
    const int c = compressed_ ? 1 : 0;
    if (compressed_) {
        // Blank before drawing the frame: rows 10 to 43 are cleared across the full width, which
        // would wipe whatever the frame has there.
        blankRows(b_.backColour, 10, 43, 1, 80);
        drawCompressedFrame(b_.categoryColour, b_.backColour, e);
    }
    drawFormKeyBar(b_, e, formKeyHelpText(compressed_, b_.returnTo));
    blankRows(b_.backColour, 7, 19 + e, 3, 76);
    for (const int column : separatorColumns) {
        // With e = 0 the bar fills rows 6 to 20 and its foot takes row 21; with e = 22 the bar
        // would reach row 42 and the foot row 43.
        for (int row = 6; row <= 20 + e; ++row)
            paintText(b_.categoryColour, b_.backColour, row, column, std::string(1, separatorBar),
                      0);
        paintText(b_.categoryColour, b_.backColour, 21 + e, column, std::string(1, separatorFoot),
                  0);
    }
    for (const GroupHeading& h : groupHeadings(pitching_))
        paintText(b_.categoryColour, b_.backColour, h.row + h.compressedShift * c, h.column, h.text,
                  0);
    con().present();
}

void SingleSeasonSheet::drawCaption() {
    printState().sheetCaption = sheet::sheetCaption(b_, currentRow_);
    blankRows(b_.headingBackColour, 5, 5, 3, 76);
    paintText(b_.whiteColour, b_.headingBackColour, 5, 1, printState().sheetCaption, 1);
}

// Paints labels and values without clearing the area, so a change of row overwrites the previous
// figures in place; the cleared ground, bars and headings must already be there from
// drawFrameParts.
void SingleSeasonSheet::drawSheet() {
    Console& con = gs::con();
    drawCaption();
    const ValueColours colours{b_.titleColour, b_.dimColour, b_.backColour};
    const int category = pitching_ ? 1 : 0;
    for (const CountRun& run : countRuns(pitching_)) {
        for (int s = run.firstEntry; s <= run.lastEntry; ++s) {
            // The compressed display spaces the lines two rows apart: entries 3 and 4 fall on rows
            // 6 and 8 plus the offset, where the normal display has 3 and 4 plus its own offset.
            const int row = compressed_ ? 2 * s + run.compressedOffset : s + run.normalOffset;
            const int stat = statOfEntry(s);
            const std::string label =
                (stat >= 1 && stat <= 32 ? b_.statisticAbbreviations[category][stat] : "    ") +
                std::string(countLabelTail);
            paintText(b_.titleColour, b_.backColour, row, run.column, label, 0);
            // No position is passed: the value belongs after the label just painted, so the two
            // calls must stay together in this order.
            showStatValue(b_.stats.table, currentRow_, stat, 1, 0.0f, countPicture, "", colours);
        }
    }
    for (const ValueRun& run : valueRuns(pitching_, b_.header.primaryPosition)) {
        int k = 0;
        for (const NamedValue& v : run.values) {
            // Counted before the picture test, so an entry that has a label but no value still
            // takes up its row.
            ++k;
            const int row = compressed_ ? 2 * k + run.compressedOffset : k + run.normalOffset;
            paintText(b_.titleColour, b_.backColour, row, run.column, v.label, 0);
            if (v.picture.empty()) continue;
            showStatValue(b_.stats.table, currentRow_, v.stat, v.basis,
                          threshold(static_cast<int>(v.threshold)), v.picture, v.shortPicture,
                          colours);
        }
    }
    con.setColour(b_.titleColour, b_.backColour);
    con.present();
}

void SingleSeasonSheet::moveTo(int row) {
    currentRow_ = row;
    drawSheet();
}

ScreenHelp SingleSeasonSheet::help() const {
    // The compressed display has the same row keys: the Cursor Help lines serve both.
    ScreenHelp h = sheet::formHelp(
        "The Almanac, Single Year",
        "Every count of one season, of the career totals or of the career in seasonal "
        "notation, under its abbreviation, with the averages and percentages of that line. "
        "PgUp and PgDn step through the seasons and on to the two career lines.",
        keyHelpLines(), compressed_, {}, "the line shown", b_.returnTo);
    h.about.push_back(pitching_ ? "ERA+ stands at the foot of the rates on the right."
                                : "OPS+ stands at the foot of the batting counts, OBP at the "
                                  "foot of the other statistics.");
    h.about.push_back(std::string(sheet::againstLeagueNote));
    HelpGlossary shown{"On this sheet", {}};
    const int category = pitching_ ? 1 : 0;
    for (const CountRun& run : countRuns(pitching_)) {
        for (int s = run.firstEntry; s <= run.lastEntry; ++s) {
            const int stat = statOfEntry(s);
            if (stat >= 1 && stat <= 32)
                shown.abbreviations.push_back(b_.statisticAbbreviations[category][stat]);
        }
    }
    for (const ValueRun& run : valueRuns(pitching_, b_.header.primaryPosition)) {
        for (const NamedValue& v : run.values) {
            shown.abbreviations.push_back(sheet::labelTerm(v.label));
            if (v.picture.empty() || mayLackValue(pitching_, v.stat, v.basis))
                shown.abbreviations.push_back("N/A");
        }
    }
    h.glossary = {shown, sheet::seasonLineTerms(pitching_)};
    return h;
}

bool SingleSeasonSheet::handleKey(int code) {
    // A positive result is the row to show, 0 is a row key that has nowhere to go, and a negative
    // one means the code is no row key and falls to the switch.
    const int target = sheet::rowAfterKey(code, currentRow_, seasonalRow());
    if (target == 0) {
        refuse();
        return true;
    }
    if (target > 0) {
        moveTo(target);
        return true;
    }
    switch (code) {
        case key::f1:
            sheet::showFormHelp(b_, help(), extraRows_);
            return true;
        case key::f5:
            printSheet();
            return true;
        case key::escape:
            return false;
        // This sheet has a single screen, so arrows get the refusal sound, while keys unknown to
        // the form pass silently.
        case key::up:
        case key::down:
        case key::left:
        case key::right:
            refuse();
            return true;
        default:
            return true;  // every other key is ignored
    }
}

// Goes through the column order like the screen. The seasonal row has its own picture and pad, and
// an entry without a statistic is printed under emptyText rather than skipped.
void SingleSeasonSheet::printCounts(int firstEntry, int lastEntry) {
    const int category = pitching_ ? 1 : 0;
    const bool seasonal = currentRow_ == seasonalRow();
    for (int s = firstEntry; s <= lastEntry; ++s) {
        const int stat = statOfEntry(s);
        const std::string& name =
            stat >= 1 && stat <= 32 ? b_.statisticNames[category][stat] : b_.emptyText;
        addStatisticToLine(name, printCountNameWidth, currentRow_, stat, 1, 0.0f,
                           seasonal ? printSeasonalCountPicture : printCountPicture,
                           seasonal ? printSeasonalCountPad : printCountPad);
    }
}

void SingleSeasonSheet::printValue(const PrintValue& v) {
    if (v.kind == PrintKind::count) {
        const bool seasonal = currentRow_ == seasonalRow();
        // Here v.stat is the statistic's own number, not a column-order entry, and it indexes the
        // names unchecked, so tables of count lines must hold valid numbers.
        addStatisticToLine(b_.statisticNames[pitching_ ? 1 : 0][v.stat], printCountNameWidth,
                           currentRow_, v.stat, v.basis, 0.0f,
                           seasonal ? printSeasonalCountPicture : printCountPicture,
                           seasonal ? printSeasonalCountPad : printCountPad);
        return;
    }
    if (v.kind == PrintKind::notForFirstBase && b_.header.primaryPosition == 3) return;
    addStatisticToLine(v.name, printValueNameWidth, currentRow_, v.stat, v.basis, printThreshold,
                       v.picture, v.pad);
}

void SingleSeasonSheet::printFooter() {
    PrintState& ps = printState();
    const std::string underline = ps.leftMargin + std::string(printHeading.size(), '_');
    printText(underline + ps.lineEnd);
    // The date and time end under the end of the heading.
    std::string line = ps.leftMargin;
    if (ps.incompleteSeen != 0) line += printIncompleteLegend;
    const std::size_t end = ps.leftMargin.size() + printHeading.size();
    // Right-aligns the date: with a margin of 5, a heading of 70 and a text of 20, end is 75 and
    // start 55. The comparison keeps the unsigned subtraction from wrapping when the text is
    // longer than end; a legend reaching past start gets no padding.
    const std::size_t start = end > ps.dateTimeText.size() ? end - ps.dateTimeText.size() : 0;
    if (line.size() < start) line.append(start - line.size(), ' ');
    printText(line + ps.dateTimeText + ps.lineEnd);
    printText(ps.formFeed + ps.lineEnd);
}

void SingleSeasonSheet::printSheet() {
    PrintState& ps = printState();
    sheet::preparePrintState(b_, window_, extraRows_);
    ps.sheetCaption = sheet::sheetCaption(b_, currentRow_);
    if (!compressed_) {
        // Starting from 0 makes "no" the default: unless the dialogue sets an answer, nothing is
        // printed and the screen is drawn again.
        int answer = 0;
        confirmPrintJob(printKind::singleSeason, answer);
        if (answer == 0) {
            drawFrameParts();
            drawSheet();
            return;
        }
    } else {
        sheet::showCompressedPrintNotice(b_, extraRows_);
    }
    startPrintJob(printWidth, printMarginWidth, 0, 0);
    printText(ps.normalPitch + ps.lineEnd);
    printSheetHeading(sheet::printHeadingOf(b_));
    const std::string underline = ps.leftMargin + std::string(printHeading.size(), '_');
    // Ends in a carriage return without a line end, so the underline that follows is printed over
    // the same line.
    printText(ps.leftMargin + std::string(printHeading) + ps.carriageReturn);
    printText(underline + ps.lineEnd);
    // Nothing below prints the added items itself; in this mode that is left to
    // addStatisticToLine. Cleared before the footer, which prints whole lines of its own.
    ps.itemLineMode = 1;
    if (pitching_) {
        printCounts(1, pitchingCountsEnd);
        printText(ps.lineEnd);
        for (const PrintValue& v : printPitchingAverages())
            printValue(v);
    } else {
        printCounts(1, battingCountsEnd);
        printText(ps.lineEnd);
        for (const PrintValue& v : printBattingAverages())
            printValue(v);
        printText(ps.lineEnd + ps.leftMargin + std::string(printFieldingHeading) +
                  ps.carriageReturn);
        printText(underline + ps.lineEnd);
        // Carries on in the same column order just past the batting counts, so no entry is printed
        // twice or dropped between the sections.
        printCounts(battingCountsEnd + 1, fieldingCountsEnd);
        for (const PrintValue& v : printFieldingTail(b_.header.primaryPosition == 2))
            printValue(v);
    }
    ps.itemLineMode = 0;
    printFooter();
    // Tested once, after the footer: the calls above run through even when the job was cancelled
    // earlier.
    if (ps.printCancelled != 0) endCancelledJob();
    drawFrameParts();
    drawSheet();
}

void runSingleSeasonSheet(FormHandOver& block) {
    SingleSeasonSheet sheet(block);
    sheet.start();
    while (sheet.handleKey(waitKeyCode())) {
    }
}

}  // namespace gs::form2
