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

class BoardScreen {
  public:
    BoardScreen(const SessionSettings& session, const LeaderBoardRequest& request,
                WindowRecord& window);

    // Draws the board's frame, title lines and headings on page 0 and runs the search,
    // showing its progress; the keyboard buffer is emptied afterwards.
    SearchOutcome search();
    // After a search that ranked rows: the limitation note and the first ten rows.
    void showRanked();
    // One key on the board; false for ESC (back to the selections).
    bool handleKey(int key);
    // The rows firstShown.. on screen, with the board's key help.
    void display();
    // F5: the whole table on the printer, then the board again.
    void print();

    const LeaderBoard& board() const { return board_; }
    int firstShown() const { return firstShown_; }
    int boardColour() const { return boardColour_; }
    const std::array<std::string, 3>& titleLines() const { return titles_; }

  private:
    // The frame, rules, title lines, headings and the searching note on page 0.
    void drawFrame();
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
};

}  // namespace gs::rank
