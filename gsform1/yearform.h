// The year-by-year form: a player's seasons as a grid, one line per season and the career
// lines below, with the statistics spread over column screens paged with the arrow keys;
// F5 prints every screen for every year, ESC goes back to the browser.
//
// Everything shown comes from the hand-over block; the form keeps its own window record
// (a copy of the block's) so that the block goes back unchanged apart from returnFlag.
#pragma once

#include <optional>
#include <string>

#include "forms/formhandover.h"
#include "gsform1/rowlabels.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/screen/windows.h"

namespace gs::form1 {

class YearByYearForm {
  public:
    explicit YearByYearForm(FormHandOver& block);

    // Sets returnFlag, draws the first screen.
    void start();
    // Draws the key line, the heading row, the separator and the visible data lines.
    void draw();
    // Acts on one key code; false when the form is to end (ESC).
    bool handleKey(int code);
    // Prints every block for every year (F5), then draws the screen again.
    void printReport();

    int screenNumber() const { return screenNumber_; }
    int screenCount() const { return pitching_ ? 6 : 5; }
    int topRow() const { return topRow_; }
    int seasonCount() const { return seasonCount_; }
    int seasonalRow() const { return seasonCount_ + 2; }
    int careerRow() const { return seasonCount_ + 1; }
    // The last row shown on the screen.
    int lastVisibleRow() const;
    // The label of a table row on the current screen.
    std::string screenLabel(int row) const;
    // The label of a printed line for a row of block `block` (not for merged gap years).
    std::string printLabel(int row, int block) const;
    // Printed season lines: seasons less the gap years merged into the following season.
    int printedSeasonLines() const;

    // The screen and top row a navigation key leads to; none when the key is refused.
    struct View {
        int screen;
        int top;
    };
    std::optional<View> moveFor(int code) const;

    // The F1 help: the Cursor Help lines, the other keys, and the terms of the column
    // screen shown, of the season and career lines and of the other column screens.
    ScreenHelp help() const;

  private:
    SeasonLabel seasonLabelOf(int row) const;
    bool isGapYear(int row) const;
    int statOf(int orderEntry, int stat) const;
    void refuse() const;
    void drawKeyLine();
    void drawDataLine(int row);
    void printBlock(int block);
    void printRowLine(int block, int cellsRow, const std::string& label);

    FormHandOver& b_;
    WindowRecord window_;
    bool pitching_;
    bool compressed_;
    int extraRows_;
    int seasonCount_;
    int screenNumber_ = 1;
    int topRow_ = 1;
};

// Runs the form until ESC: start, then keys.
void runYearByYearForm(FormHandOver& block);

}  // namespace gs::form1
