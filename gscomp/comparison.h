// The comparison screen: two players of one category side by side, one line per statistic
// with both values and a marker pointing at the better one, in two views (the career
// totals and the career in seasonal notation) switched with PgUp and PgDn; the list
// scrolls with Up, Down, Home and End; F1 shows the key help, F5 prints the view and ESC
// goes back to the selection.
//
// The screen is a full-screen page on top of the selection's windows: it is drawn on the
// page above the one displayed and closed like a window, so that ESC finds the selection
// exactly as it was left.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/session.h"
#include "gscomp/comparedplayer.h"
#include "gscomp/comparelines.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/screen/windows.h"

namespace gs::compare {

enum class View { career, seasonal };

// Rows and columns of the screen.
namespace layout {
constexpr int bandRow = 5;     // the view's title
constexpr int headingRow = 6;  // "Statistic" and the two column headings
constexpr int firstLineRow = 7;
constexpr int lastLineRow = 20;
constexpr int visibleLines = lastLineRow - firstLineRow + 1;
constexpr int abbreviationColumn = 4;
constexpr int nameColumn = 10;
constexpr int firstValueEnd = 56;  // each value ends in its column
constexpr int markerColumn = 60;
constexpr int secondValueEnd = 74;
constexpr int scrollMarkColumn = 77;  // arrows telling that the list goes on
}  // namespace layout

// The markers: character 17 points left at the first value, 16 right at the second.
constexpr char firstBetterMarker = '\x11';
constexpr char secondBetterMarker = '\x10';
// On paper the printer's own characters.
constexpr char firstBetterPrinted = '<';
constexpr char secondBetterPrinted = '>';

inline constexpr std::string_view keyLine =
    "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections";
inline constexpr std::string_view careerTitle = " Career Totals ";
inline constexpr std::string_view seasonalTitle = " Career in Seasonal Notation ";
inline constexpr std::string_view notApplicable = "N/A";

// The eight key-help lines of the pop-up.
const std::array<std::string, 8>& keyHelpLines();

// The page geometry of the printout.
namespace printLayout {
constexpr int width = 80;
constexpr int margin = 5;
constexpr int labelWidth = 39;  // abbreviation (6) and name (33)
constexpr int abbreviationWidth = 6;
constexpr int firstField = 14;   // the first value ends in column 58, its mark in 59
constexpr int secondField = 13;  // the second value ends in column 76, its mark in 77
constexpr int ruleInset = 8;     // the footer rule ends in column 77
constexpr int footInset = 2;     // so do the date, the time and the page
}  // namespace printLayout

class ComparisonScreen {
  public:
    ComparisonScreen(const SessionSettings& settings, bool pitching, const ComparedPlayer& first,
                     const ComparedPlayer& second, const StatisticTables& tables,
                     WindowRecord& window);

    // Draws the screen on the page above the displayed one and shows it.
    void open();
    // Closes the screen's page: the page below shows again.
    void close();
    // Everything: frame, header, view title, headings, lines and key line.
    void draw();
    // Acts on one key code; false when the screen is to end (ESC).
    bool handleKey(int code);
    // Prints the view on screen (F5), then draws the screen again.
    void print();

    View view() const { return view_; }
    int topLine() const { return top_; }
    int lastTopLine() const;
    const std::vector<ComparisonLine>& lines() const { return lines_; }
    // The table row of the view for a player: his career row or his seasonal row.
    int rowOf(const ComparedPlayer& player) const;
    // The heading over a player's values: his last name, or his seasonal years in the
    // seasonal view.
    std::string columnHeading(const ComparedPlayer& player) const;
    // Which value of a line is marked better (0 neither, 1 first, 2 second).
    int betterOf(const ComparisonLine& line) const;
    // The F1 help: the Cursor Help lines, the other keys and the lines' abbreviations.
    ScreenHelp help() const;

  private:
    // Tune 2: the key is refused.
    void refuse() const;
    // The first line Up, Down, Home or End would lead to; none for any other key.
    std::optional<int> scrollTarget(int code) const;
    // Shows the list from line `top` on.
    void scrollTo(int top);
    // Rows 2 to 4: each player's name, career years and position in his half.
    void drawHeader();
    // The view's title on the band, the heading row and the lines.
    void drawView();
    // The visible lines with the arrows that tell the list goes on.
    void drawLines();
    // One line: labels, both values and the marker.
    void drawLine(int row, const ComparisonLine& line);
    // A player's value ending in column `end`, or "N/A" where it does not apply.
    void drawValue(int row, const ComparedPlayer& player, const ComparisonLine& line, int end);
    // The key-help bar in the category colour.
    void drawKeyLine();
    // The print state filled from the session, for the dialogs and the printer.
    void preparePrintState();
    // One printed line: labels, both values with their marks and the marker.
    void printLine(const ComparisonLine& line);
    // A player's value added to the print line, right-aligned in a field of that width.
    void addPrintedValue(const ComparedPlayer& player, const ComparisonLine& line, int field);

    const SessionSettings& s_;
    bool pitching_;
    const ComparedPlayer& first_;
    const ComparedPlayer& second_;
    WindowRecord& window_;
    int categoryColour_;
    int headingBackColour_;
    std::vector<ComparisonLine> lines_;
    View view_ = View::career;
    int top_ = 1;
};

// Shows the comparison until ESC, then closes its page.
void runComparison(ComparisonScreen& screen);

}  // namespace gs::compare
