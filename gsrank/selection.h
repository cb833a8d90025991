// The Leader Board program: three selection screens whose windows fill in the request, the
// board, and the way back to the main menu.
//
// The windows of a screen are opened one over the other and stay on screen after a choice;
// ESC closes the window and the one below it and opens that one again, so the user walks
// back one choice at a time. Screens 2 and 3 and the board start from page 0 with no window
// open. Every window remembers its last choice for the run of the program.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gsrank/request.h"
#include "lib/screen/windows.h"

namespace gs::rank {

inline constexpr std::string_view programTitle = "Player Lens Leader Board";
inline constexpr std::string_view categoryHelp =
    "[ESC] Exit Player Lens Leader Board, [ENTER] Select Statistical Category";
inline constexpr std::string_view sortIndexMissing = "Player Index  File Missing";
inline constexpr int dataSetLineRow = 18;

// Where a selection window stands and how many of its items show.
using WindowPlace = SelectionPlace;  // width 0: the longest item

// The item chosen last in each window.
struct SelectionChoices {
    int category = 1;
    int top = 1;
    int league = 1;
    int hand = 1;
    int position = 1;
    int startYear = 1;
    int endYear = 1;
    int order = 1;
    int statistic = 1;
    int period = 1;
    int minimum = 1;
    int minimumYears = 3;
    bool minimumRearmed = true;  // the Minimum window opens on the category's default
    bool operator==(const SelectionChoices&) const = default;
};

struct KeptBoard;
class BoardScreen;

// The data set's seasons the year windows offer.
struct SeasonRange {
    int first = 0;
    int last = 0;
};

class LeaderBoardProgram {
  public:
    // The program after the start-up, with its window record, the data set's years and the
    // choices of the last board (BOARD.REC in the program directory; the defaults when
    // there is none).
    LeaderBoardProgram();

    // The selections and boards, until ESC in the category window starts the menu.
    [[noreturn]] void run();
    // The board kept while a leader's form was open, as it was left, then the selections.
    [[noreturn]] void resume(const KeptBoard& kept);

    const LeaderBoardRequest& request() const { return request_; }
    const SelectionChoices& choices() const { return choices_; }
    SeasonRange seasons() const { return {firstSeason_, lastYear_}; }

  private:
    // The program with the seasons of its Start Year window.
    explicit LeaderBoardProgram(StartYears years);

    enum class Step {
        category,
        top,
        league,
        hand,
        position,
        startYear,
        endYear,
        order,
        statistic,
        period,
        minimum,
        minimumYears,
        board,
    };

    // One step per window, in the order the user walks them; each gives the next step.
    Step categoryStep();
    Step topStep();
    Step leagueStep();
    Step handStep();
    Step positionStep();
    Step startYearStep();
    Step endYearStep();
    Step orderStep();
    Step statisticStep();
    Step periodStep();
    Step minimumStep();
    Step minimumYearsStep();
    Step boardStep();
    // The keys of a board on screen until ESC, which leads back to the selections.
    Step boardKeys(BoardScreen& screen);
    // The year-by-year form of the highlighted leader, the board kept in the hand-over
    // block for the way back; returns (after the refusal tune) only when his header record
    // cannot be read.
    void openLeader(const BoardScreen& screen);

    // One window of the chain: its key help, then the window with `remembered` highlighted
    // (in a list of years, the digits typed form a year). The item chosen (now remembered),
    // or -1 after ESC, which closes closedOnEscape windows: this one and the one below it.
    int windowStep(std::string_view help, std::string_view title,
                   std::span<const std::string> items, const WindowPlace& place, int& remembered,
                   int closedOnEscape, bool yearList = false);
    // The key-help bar with a text.
    void showHelp(std::string_view text) const;
    // The main frame with the program's title.
    void drawTitle() const;
    // "Batting Stance" for batting and baserunning, "Throwing Arm" otherwise.
    std::string_view handCaption() const;
    // Closes the top windows, count of them.
    void closeWindows(int count) const;

    WindowRecord window_;
    SelectionChoices choices_;
    LeaderBoardRequest request_;
    int firstSeason_;  // the first season of the Start Year window
    int lastYear_;
    std::string choicesPath_;  // BOARD.REC in the program directory
    std::vector<std::string> startYears_;
    std::vector<std::string> endYears_;
};

// The whole program after the console is open: start-up, the index files' check, then the
// board kept in the hand-over block when a leader's form chained back, else the
// selections.
[[noreturn]] void runLeaderBoardProgram();

}  // namespace gs::rank
