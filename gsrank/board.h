// The Leader Board screen: the frame and title lines drawn before the search, the progress
// of the search, the ranked rows ten at a time with their keys, the F1 key help and the
// F5 printout of the whole table.
#pragma once

#include <array>
#include <string>

#include "data/session.h"
#include "gsrank/ranking.h"
#include "gsrank/request.h"
#include "lib/screen/windows.h"

namespace gs::rank {

inline constexpr std::string_view searchingText = "Searching Players ... Please Wait";
inline constexpr std::string_view cancelSearchHelp = "[ESC] Cancel Leader Board Creation";
inline constexpr std::string_view noCandidateMessage = "No Players Available For Criteria Chosen";
inline constexpr std::string_view searchCancelledMessage =
    "Leader Board Creation Has Been Terminated";
inline constexpr std::string_view noneQualifiedMessage =
    "No players found that meet ALL the criteria";
// A data-set file that changed while the search read it (the editor or a copy at work).
inline constexpr std::string_view filesChangedMessage = "Data Set Changed During Search";
inline constexpr std::string_view statisticFileMissingMessage = "Player Statistical File Missing";
inline constexpr std::string_view headerFileMissingMessage = "Player Biographical File Missing";

// The screen rows of the board.
namespace boardRow {
constexpr int firstShownRow = 9;
constexpr int visibleRows = 10;
constexpr int progress = 13;
constexpr int summary = 20;
constexpr int note = 21;
}  // namespace boardRow

// The eight lines of the F1 key help.
std::array<std::string, 8> boardHelpLines();

// What a key on the board leads to.
enum class BoardAction {
    stay,        // the board stays (a move, the key help, the printout, a refusal)
    back,        // ESC: back to the selections
    openLeader,  // ENTER: the highlighted leader's year-by-year form
};

// The colour of the highlight bar's text, on the board colour: the back colour (the reverse
// of the ranks and leader dots), or the title colour where the back colour and the board
// colour are one colour on a terminal of eight colours (the Brown scheme's brown and yellow).
int highlightTextColour(const SessionSettings& session, int boardColour);

class BoardScreen {
  public:
    BoardScreen(const SessionSettings& session, const LeaderBoardRequest& request,
                WindowRecord& window);

    // Draws the board's frame, title lines and headings on page 0 and runs the search,
    // showing its progress; the keyboard buffer is emptied afterwards.
    SearchOutcome search();
    // After a search that ranked rows: the limitation note and the first ten rows, the
    // first one highlighted.
    void showRanked();
    // A board kept while a leader's form was open, shown again as it was left: its frame,
    // summary line and note, the same rows on screen and the same row highlighted.
    void showKept(LeaderBoard board, int firstShown, int highlighted);
    // One key on the board. Up and Down move the highlight a row, scrolling when it leaves
    // the ten rows shown; PgUp, PgDn, Home and End move it ten rows or to either end and
    // the rows shown with it; a move that is not possible sounds the refusal tune.
    BoardAction handleKey(int key);
    // The rows firstShown.. on screen with the highlight bar, and the board's key help.
    void display();
    // F5: the whole table on the printer, then the board again.
    void print();

    const LeaderBoard& board() const { return board_; }
    int firstShown() const { return firstShown_; }
    int highlighted() const { return highlighted_; }
    // The row under the highlight.
    const RankedEntry& highlightedEntry() const;
    int boardColour() const { return boardColour_; }
    const std::array<std::string, 3>& titleLines() const { return titles_; }

  private:
    // The frame, rules, title lines, headings and the searching note on page 0.
    void drawFrame();
    // The limitation note under the summary line, when it applies.
    void paintNote() const;
    // Moves the highlight to row `row` with row `first` on the board's first line.
    void moveTo(int first, int row);
    // The print state of the program for a job of this board.
    void preparePrintState();
    // The titles and the underlined headings at the top of a printed page.
    void printPageHeader();
    // A move that is not possible: tune 2.
    void refuse();

    const SessionSettings& s_;
    LeaderBoardRequest r_;
    WindowRecord& window_;
    int boardColour_;
    std::array<std::string, 3> titles_;
    std::array<std::string, 2> headings_;
    LeaderBoard board_;
    int firstShown_ = 1;
    int highlighted_ = 1;
};

}  // namespace gs::rank
