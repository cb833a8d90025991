// The matrix sheet: one row of the player's statistics table as a matrix — a line per
// statistic in the column order, a column per basis (the count, per game and games per,
// per plate appearance or start and its inverse, per at bat or inning and its inverse,
// per hit or nine innings) and the named averages and percentages beside them. The normal
// display spreads the lines over three screens (Up and Down), the compressed display
// shows them all; PgUp and PgDn step through the rows keeping the screen; F5 prints the
// whole matrix of the row on one wide page; ESC goes back to the browser.
//
// Everything shown comes from the hand-over block. While the sheet runs, GIDP is named
// "Grounded into DP's" in the block's statistic names; ESC puts the full name back.
#pragma once

#include <string>

#include "forms/formhandover.h"
#include "forms/matrixtables.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/screen/windows.h"

namespace gs::form3 {

class MatrixSheet {
  public:
    explicit MatrixSheet(FormHandOver& block);

    // Sets returnFlag and the short GIDP name; draws the caption, the frame parts and the
    // matrix of screen 1.
    void start();
    // The caption of the current row on row 5.
    void drawCaption();
    // The compressed frame, the key-help box and the key line.
    void drawFrameParts();
    // The heading and the lines of the current screen for the current row.
    void drawMatrix();
    // Acts on one key code; false when the form is to end (ESC, after the GIDP name is put
    // back).
    bool handleKey(int code);
    // Prints the whole matrix of the current row (F5), then draws the frame parts and the
    // matrix again.
    void printMatrix();
    // The F1 help: the Cursor Help lines, the other keys, the lines and columns of the
    // screen shown and the lines of the other screens.
    ScreenHelp help() const;

    int currentRow() const { return currentRow_; }
    int currentYear() const { return b_.header.firstYear + currentRow_ - 1; }
    int screenNumber() const { return screenNumber_; }
    int seasonCount() const { return seasonCount_; }
    int careerRow() const { return seasonCount_ + 1; }
    int seasonalRow() const { return seasonCount_ + 2; }
    // The heading of the category's lines: the fielding heading for a batter's fielding
    // lines, the relief heading for a relief pitcher.
    Heading headingOf(bool fieldingLines) const;

  private:
    // The statistic of an entry of the category's column order (0 outside it).
    int statOfEntry(int entry) const;
    // The display threshold of a kind (0 for counts).
    float threshold(Threshold kind) const;
    // True for a batter whose primary position is catcher (he has the PB line).
    bool catcher() const { return !pitching_ && b_.header.primaryPosition == 2; }
    // Tune 2 for a refused key.
    void refuse() const;
    // Shows another row on the same screen.
    void moveTo(int row);
    // The line of an entry on a screen row: label, bases, other statistic.
    void drawLine(int entry, int screenRow);
    // The other statistic of the entry's number at the end of its line, if it has one.
    void drawOther(int entry);
    // The printed line of an entry (with the fielding heading before DG).
    void printCountLine(int entry);
    // A printed heading with its underline; false when the job was cancelled.
    bool printSectionHeading(std::string_view heading, int ruleLength);
    // Printed other statistics, one line each.
    void printOtherItems(std::span<const PrintOther> items);

    FormHandOver& b_;
    WindowRecord window_;
    bool pitching_;
    bool compressed_;
    int extraRows_;
    int seasonCount_;
    int currentRow_ = 1;
    int screenNumber_ = 1;
};

// Runs the sheet until ESC: start, then keys.
void runMatrixSheet(FormHandOver& block);

}  // namespace gs::form3
