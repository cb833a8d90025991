// The single-season sheet: one row of the player's statistics table — a season, the
// career totals or the career in seasonal notation — with every count under its
// abbreviation in four groups and the row's averages and percentages; PgUp and PgDn step
// through the rows, F5 prints the row as a list of full names, ESC goes back to the
// browser.
//
// Everything shown comes from the hand-over block; the form keeps its own window record
// (a copy of the block's) so that the block goes back unchanged apart from returnFlag.
#pragma once

#include <string>

#include "forms/formhandover.h"
#include "forms/sheettables.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/screen/windows.h"

namespace gs::form2 {

class SingleSeasonSheet {
  public:
    explicit SingleSeasonSheet(FormHandOver& block);

    // Sets returnFlag, draws the frame parts and the sheet.
    void start();
    // The key-help box, the cleared sheet area, the separators and the group headings.
    void drawFrameParts();
    // The caption and every value of the current row.
    void drawSheet();
    // Acts on one key code; false when the form is to end (ESC).
    bool handleKey(int code);
    // Prints the current row (F5), then draws the frame parts and the sheet again.
    void printSheet();
    // The F1 help: the Cursor Help lines, the other keys and the terms of the sheet.
    ScreenHelp help() const;

    int currentRow() const { return currentRow_; }
    // The calendar year of the current row (past the last season on the career rows).
    int currentYear() const;
    int seasonCount() const { return seasonCount_; }
    int careerRow() const { return seasonCount_ + 1; }
    int seasonalRow() const { return seasonCount_ + 2; }

  private:
    // The statistic of an entry of the category's column order (0 outside it).
    int statOfEntry(int entry) const;
    // The display threshold of a kind (1, 2 or 3 decimals; 0 for counts).
    float threshold(int kind) const;
    // Tune 2 for a refused key.
    void refuse() const;
    // Shows another row.
    void moveTo(int row);
    // The caption of the current row on row 5 (also the printed sheet's caption).
    void drawCaption();
    // Printed count lines of entries first..last of the column order.
    void printCounts(int firstEntry, int lastEntry);
    // One printed line of a named value (or of a count, or none for a first baseman).
    void printValue(const PrintValue& value);
    // The closing underline, the legend and date line and the form feed.
    void printFooter();

    FormHandOver& b_;
    WindowRecord window_;
    bool pitching_;
    bool compressed_;
    int extraRows_;
    int seasonCount_;
    int currentRow_ = 1;
};

// Runs the sheet until ESC: start, then keys.
void runSingleSeasonSheet(FormHandOver& block);

}  // namespace gs::form2
