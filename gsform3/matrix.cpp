// The matrix sheet: drawing, keys and printing.
#include "gsform3/matrix.h"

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

namespace gs::form3 {

namespace {

constexpr int labelColumn = 2;
// Where the other statistic's label starts: after basis 8 of the category.
constexpr int battingOtherColumn = 65;
constexpr int pitchingOtherColumn = 66;
// The footer of the page shows no page number.
constexpr int noPageNumber = 3;

}  // namespace

MatrixSheet::MatrixSheet(FormHandOver& block)
    : b_(block),
      window_(block.window),
      pitching_(block.category == 1),
      compressed_(block.compressedMode != 0),
      extraRows_(block.compressedMode != 0 ? block.extraRows : 0),
      seasonCount_(sheet::sheetSeasonCount(block)) {
    currentRow_ = std::clamp<int>(block.startRow, 1, seasonalRow());
}

int MatrixSheet::statOfEntry(int entry) const {
    const auto& order = pitching_ ? b_.pitchingColumnOrder : b_.battingColumnOrder;
    return (entry >= 1 && entry <= 32) ? order[entry] : 0;
}

float MatrixSheet::threshold(Threshold kind) const {
    const int k = static_cast<int>(kind);
    if (k <= 0 || k > 3) return 0.0f;
    const float t = b_.displayThresholds[k];
    return t != 0.0f ? t : displayThresholds[k];
}

// fieldingLines matters for batters alone; for pitchers, primary position 12 selects the relief
// heading whatever the screen.
Heading MatrixSheet::headingOf(bool fieldingLines) const {
    if (pitching_)
        return b_.header.primaryPosition == 12 ? Heading::reliefPitching : Heading::pitching;
    return fieldingLines ? Heading::battingFielding : Heading::batting;
}

void MatrixSheet::refuse() const {
    soundRefusal();
}

void MatrixSheet::start() {
    b_.returnFlag = 1;
    // The block holds the short name while the matrix runs, so that printCountLine picks it up
    // from statisticNames; the escape branch of handleKey puts the long name back before the form
    // ends.
    b_.statisticNames[0][groundedIntoDPStatistic] = shortGroundedIntoDPName;
    currentRow_ = std::clamp<int>(b_.startRow, 1, seasonalRow());
    screenNumber_ = 1;
    drawCaption();
    drawFrameParts();
    drawMatrix();
}

void MatrixSheet::drawCaption() {
    printState().sheetCaption = sheet::sheetCaption(b_, currentRow_);
    blankRows(b_.headingBackColour, 5, 5, 4, 74);
    paintText(b_.whiteColour, b_.headingBackColour, 5, 1, printState().sheetCaption, 1);
}

void MatrixSheet::drawFrameParts() {
    const int e = extraRows_;
    if (compressed_) {
        drawCompressedFrame(b_.categoryColour, b_.backColour, e);
        // Blanked after the frame, so rows 42 and 43 lose whatever the frame put there; the key
        // bar is drawn later still and is not touched by this.
        blankRows(b_.backColour, 42, 43, 1, 80);
    }
    drawFormKeyBar(b_, e, formKeyHelpText(compressed_, b_.returnTo));
    con().present();
}

// The entry plays two parts here: it indexes derivedLabels by line and is passed as the statistic
// number for basis 9, without going through the column order.
void MatrixSheet::drawOther(int entry) {
    Console& c = con();
    const int category = pitching_ ? 1 : 0;
    const std::string& label = b_.derivedLabels[category][entry];
    if (label.empty()) return;
    c.setColour(b_.categoryColour, b_.backColour);
    // Keeps the row the cursor is on, so this works only after drawLine has painted its label and
    // values there.
    c.locate(c.cursorRow(), pitching_ ? pitchingOtherColumn : battingOtherColumn);
    // The blanks make up for the different start columns: 65 plus two and 66 plus one both put the
    // label's text in column 67.
    c.write(pitching_ ? " " + label + " " : "  " + label);
    const OtherPicture* other = otherPicture(pitching_, entry);
    // A careerOnly figure keeps its label on the other rows but gets a value on careerRow() alone:
    // with 10 seasons that is row 11, not the seasonal row 12.
    if (other == nullptr || (other->careerOnly && currentRow_ != careerRow())) return;
    const ValueColours colours{b_.titleColour, b_.dimColour, b_.backColour};
    showStatValue(b_.stats.table, currentRow_, entry, 9, threshold(other->picture.threshold),
                  other->picture.picture, other->picture.shortPicture, colours);
}

// Builds the line from left to right at the cursor: label, basis columns, filler, other statistic.
// The value calls get no position, so the order of the steps decides the columns.
void MatrixSheet::drawLine(int entry, int screenRow) {
    Console& c = con();
    const int category = pitching_ ? 1 : 0;
    const int stat = statOfEntry(entry);
    const std::string abbreviation =
        stat >= 1 && stat <= 32 ? b_.statisticAbbreviations[category][stat] : "    ";
    paintText(b_.categoryColour, b_.backColour, screenRow, labelColumn, " " + abbreviation, 0);
    const bool fielding = !pitching_ && entry >= firstFieldingEntry;
    // Fielding lines fill three of the eight basis columns; the note or the gap further down takes
    // up the space after them.
    const int lastBasis = fielding ? 3 : 8;
    const ValueColours colours{b_.titleColour, b_.dimColour, b_.backColour};
    const auto& pictures = basisPictures(pitching_);
    for (int basis = 1; basis <= lastBasis; ++basis) {
        const Picture& p = pictures[basis];
        showStatValue(b_.stats.table, currentRow_, stat, basis, threshold(p.threshold), p.picture,
                      p.shortPicture, colours);
    }
    if (fielding) {
        if (entry == fieldingNoteEntry) {
            c.setColour(b_.frameColour, b_.backColour);
            c.write(fieldingNote);
        } else {
            c.setColour(b_.titleColour, b_.backColour);
            c.write(std::string(fieldingGap, ' '));
        }
    }
    drawOther(entry);
    c.setColour(b_.titleColour, b_.backColour);
}

void MatrixSheet::drawMatrix() {
    // The result says which entries belong to the screen and where they go: a first entry of 17
    // with a rowOffset of -9 would land on row 8, just under the heading on row 7.
    const ScreenLines lines = screenLines(pitching_, compressed_, screenNumber_, catcher());
    blankRows(b_.backColour, 7, 20 + extraRows_, 2, 78);
    paintText(b_.categoryColour, b_.backColour, 7, 2,
              screenHeading(headingOf(lines.fieldingHeading)), 0);
    for (int s = lines.firstEntry; s <= lines.lastEntry; ++s)
        drawLine(s, s + lines.rowOffset);
    con().setColour(b_.titleColour, b_.backColour);
    con().present();
}

void MatrixSheet::moveTo(int row) {
    currentRow_ = row;
    drawCaption();
    drawFrameParts();
    drawMatrix();
}

ScreenHelp MatrixSheet::help() const {
    ScreenHelp h = sheet::formHelp(
        "The Almanac, Matrix",
        "One season, the career totals or the career in seasonal notation as a matrix: a line "
        "for each count and a column for each base it is divided by, or divides, with the "
        "other statistics at the right. PgUp and PgDn step through the seasons and on to the "
        "two career lines.",
        keyHelpLines(), compressed_,
        {{"Home, End", "the first season, the career in seasonal notation"},
         {"PgUp, PgDn", "the line before or after"}},
        "the whole matrix of the line shown", b_.returnTo);
    h.about.push_back(pitching_ ? "ERA+ stands on the HR line, after ERP."
                                : "OBP stands on the H line, OPS+ on the 3B line above PRO.");
    h.about.push_back(std::string(sheet::againstLeagueNote));
    const int category = pitching_ ? 1 : 0;
    // The compressed display shows its entries on one screen, so others stays empty there:
    // screenNumber_ remains 1 because the up and down keys are refused.
    const int screens = compressed_ ? 1 : normalScreenCount;
    HelpGlossary lines{"Lines of this screen", {}};
    HelpGlossary columns{"Columns", {}};
    HelpGlossary others{"Lines of the other screens", {}};
    for (int screen = 1; screen <= screens; ++screen) {
        const ScreenLines shown = screenLines(pitching_, compressed_, screen, catcher());
        HelpGlossary& group = screen == screenNumber_ ? lines : others;
        for (int s = shown.firstEntry; s <= shown.lastEntry; ++s) {
            const int stat = statOfEntry(s);
            if (stat >= 1 && stat <= 32)
                group.abbreviations.push_back(b_.statisticAbbreviations[category][stat]);
            // Looked up by entry, not by stat, matching drawOther.
            if (!b_.derivedLabels[category][s].empty())
                group.abbreviations.push_back(b_.derivedLabels[category][s]);
            if (mayLackValue(pitching_, s, basis::other)) group.abbreviations.push_back("N/A");
        }
        for (std::string& term :
             sheet::headingTerms(screenHeading(headingOf(shown.fieldingHeading))))
            columns.abbreviations.push_back(std::move(term));
    }
    h.glossary = {lines, columns, sheet::seasonLineTerms(pitching_), others};
    return h;
}

bool MatrixSheet::handleKey(int code) {
    // Zero is a refused row key, a positive number the row to show; with a negative result the
    // code is left to the switch.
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
            // printMatrix returns from several places without restoring the display, so the redraw
            // is done here for all of them.
            printMatrix();
            drawFrameParts();
            drawMatrix();
            return true;
        case key::escape:
            // Undoes the change made in start(); a further way out of the form would need the same
            // line.
            b_.statisticNames[0][groundedIntoDPStatistic] = groundedIntoDPName;
            return false;
        case key::up:
            // Up and down page between the screens of the normal display, from 1 to
            // normalScreenCount without wrapping round; the row stays the same.
            if (compressed_ || screenNumber_ == 1) {
                refuse();
            } else {
                --screenNumber_;
                drawFrameParts();
                drawMatrix();
            }
            return true;
        case key::down:
            if (compressed_ || screenNumber_ == normalScreenCount) {
                refuse();
            } else {
                ++screenNumber_;
                drawFrameParts();
                drawMatrix();
            }
            return true;
        case key::left:
        case key::right:
            refuse();
            return true;
        default:
            return true;  // every other key is ignored
    }
}

bool MatrixSheet::printSectionHeading(std::string_view heading, int ruleLength) {
    PrintState& ps = printState();
    // The carriage return alone keeps the printer on the line, so the rule that follows underlines
    // the heading.
    printText(std::string(heading) + ps.carriageReturn);
    printText(ps.leftMargin + std::string(ruleLength, '_') + ps.lineEnd);
    return ps.printCancelled == 0;
}

void MatrixSheet::printCountLine(int entry) {
    PrintState& ps = printState();
    const int stat = statOfEntry(entry);
    const bool seasonal = currentRow_ == seasonalRow();
    const bool fielding = !pitching_ && entry >= firstFieldingEntry;
    // addStatisticToLine gathers the line in printLineText, so leftovers of the previous entry
    // must go first; the text is sent in one piece at the end.
    ps.printLineText.clear();
    // The first fielding entry brings its section heading with it. The heading goes straight to
    // printText and so stays out of the line being gathered.
    if (!pitching_ && entry == firstFieldingEntry) {
        printText(ps.lineEnd + std::string(printHeading(Heading::battingFielding)) +
                  ps.carriageReturn);
        printText(ps.leftMargin + std::string(printSectionRuleLength, '_') + ps.lineEnd);
    }
    const int category = pitching_ ? 1 : 0;
    const std::string& name =
        stat >= 1 && stat <= 32 ? b_.statisticNames[category][stat] : b_.emptyText;
    addStatisticToLine(name, printNameWidth, currentRow_, stat, 1, 0.0f,
                       seasonal ? printSeasonalCountPicture : printCountPicture,
                       seasonal ? printSeasonalCountPad : printCountPad);
    const int lastBasis = fielding ? 3 : 8;
    // An empty name of width 0 adds just the value, which continues the line begun with the count
    // as basis 1.
    for (int basis = 2; basis <= lastBasis; ++basis)
        addStatisticToLine("", 0, currentRow_, stat, basis, printThreshold, printBasisPicture,
                           printBasisPad);
    printText(ps.printLineText + ps.lineEnd);
}

void MatrixSheet::printOtherItems(std::span<const PrintOther> items) {
    for (const PrintOther& item : items) {
        // On paper a careerOnly item is left out together with its name, while the screen keeps
        // the label.
        if (item.careerOnly && currentRow_ != careerRow()) continue;
        addStatisticToLine(item.name, printOtherNameWidth, currentRow_, item.number, 9,
                           printThreshold, item.picture, item.pad);
    }
}

void MatrixSheet::printMatrix() {
    PrintState& ps = printState();
    sheet::preparePrintState(b_, window_, extraRows_);
    ps.sheetCaption = sheet::sheetCaption(b_, currentRow_);
    if (!compressed_) {
        int answer = 0;
        confirmPrintJob(printKind::matrix, answer);
        // No job has been started yet, so there is nothing to cancel; the redraw is left to
        // handleKey.
        if (answer == 0) return;
    } else {
        sheet::showCompressedPrintNotice(b_, extraRows_);
    }
    startPrintJob(printWidth, printMarginWidth, printRuleInset, printFootInset);
    printText(ps.compressedPitch + ps.lineEnd);
    printSheetHeading(sheet::printHeadingOf(b_));

    // Asks for the compressed layout even in the normal display, because its single screen covers
    // the entries in one run and the printout is not split by screen.
    const ScreenLines all = screenLines(pitching_, true, 1, catcher());
    if (!printSectionHeading(printHeading(headingOf(false)), printRuleLength)) {
        endCancelledJob();
        return;
    }
    for (int s = all.firstEntry; s <= all.lastEntry; ++s) {
        printCountLine(s);
        // Checked after each line so that a cancelled job stops early; a cancelled exit has to
        // call endCancelledJob before returning.
        if (ps.printCancelled != 0) {
            endCancelledJob();
            return;
        }
    }

    // The count lines were gathered in printLineText with the mode off; the items below have no
    // printText of their own, so they rely on it being on.
    ps.itemLineMode = 1;
    if (!pitching_) printOtherItems(printFieldingOthers());
    printText(ps.lineEnd + std::string(printOtherHeading) + ps.carriageReturn);
    printText(ps.leftMargin + std::string(printSectionRuleLength, '_') + ps.lineEnd);
    printOtherItems(printOthers(pitching_));
    ps.itemLineMode = 0;
    if (ps.printCancelled != 0) {
        endCancelledJob();
        return;
    }

    int page = 0;
    printPageFooter(page, noPageNumber, pageEnding::endOfJob);
    if (ps.printCancelled != 0) endCancelledJob();
}

void runMatrixSheet(FormHandOver& block) {
    MatrixSheet sheet(block);
    sheet.start();
    // Ends only on escape, the branch that also restores the name changed by start().
    while (sheet.handleKey(waitKeyCode())) {
    }
}

}  // namespace gs::form3
