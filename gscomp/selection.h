// The Comparison program: the choice of a category and of two players, each by the initial
// of his last name and then from the players of that letter, and the comparison screen.
//
// The choices are a stack of windows. ENTER opens the next window over the current one;
// ESC closes the top window and makes the one below it active again with its last choice
// highlighted. ESC in the category window starts the menu; ESC on the comparison screen
// goes back to the second player's window. Every window remembers its last choice for the
// run of the program, for each category; the same player may be chosen twice.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/playerlists.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "gscomp/comparelines.h"
#include "lib/choice/playerchoice.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/screen/windows.h"

namespace gs::compare {

inline constexpr std::string_view programTitle = "Player Lens Comparison";
inline constexpr std::string_view categoryHelp =
    "[ESC] Exit Player Lens Comparison, [ENTER] Select Statistical Category";
inline constexpr int dataSetLineRow = 18;

// Where the two players' windows stand: the first on the left, the second on the right.
inline constexpr PlayerChoiceLayout firstChoiceLayout = browserChoiceLayout;
inline constexpr PlayerChoiceLayout secondChoiceLayout{11, 42, 13, 5, 52};

// What a player's windows remember: the letter highlighted, and the position chosen last
// with the letter it was chosen under.
struct RememberedPlayer {
    int letter = 1;
    int position = 1;
    int chosenLetter = 0;
};

class ComparisonProgram {
  public:
    // The player lists of the session's data set and the constant tables; missing index
    // files show their notice and start the menu.
    ComparisonProgram();

    // The category window, then the players, until ESC in the category window starts the
    // menu.
    [[noreturn]] void run();

  private:
    bool pitching() const { return category_ == 2; }
    PlayerListColumn column() const {
        return pitching() ? PlayerListColumn::pitchers : PlayerListColumn::batters;
    }
    // What player `which` (0 first, 1 second) of the current category remembers.
    RememberedPlayer& remembered(int which) { return remembered_[pitching() ? 1 : 0][which]; }
    // The key-help bar of a level, on the page now displayed.
    void showHelp(std::string_view text) const;

    // The category screen and window; ESC starts the menu.
    void categoryScreen();
    // The players' screen, until ESC in the first player's initial window.
    void playerScreen();
    // A player's initial window, until ESC there.
    void initialLevel(int which);
    // A player's window over the players of a letter, until ESC there.
    void playerLevel(int which, int letter);
    // The comparison of the two chosen players, until ESC.
    void compare();

    std::unique_ptr<PlayerLists> lists_;
    StatisticTables tables_;
    WindowRecord window_;
    RecordFile headerFile_;
    TypedName typed_;   // letters typed in an initial window, for the player window
    int category_ = 1;  // 1 batting, 2 pitching
    std::array<std::array<RememberedPlayer, 2>, 2> remembered_{};
    std::array<PlayerHeader, 2> chosen_{};
};

// The whole program after the console is open: start-up, lists, choices.
[[noreturn]] void runComparisonProgram();

}  // namespace gs::compare
