// The Leader Board's screens headless: the chain of selection windows with its ways back,
// the remembered and re-armed choices, the board with its progress, rows, colours and
// keys, the key help, the messages of searches that rank nothing and the missing files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/picture.h"
#include "gsrank/board.h"
#include "gsrank/boardtexts.h"
#include "gsrank/help.h"
#include "gsrank/selection.h"
#include "lib/dialogue/keyhelp.h"
#include "tests/gsrank/boarduser.h"
#include "tests/lib/helpcheck.h"

namespace gs::rank {
namespace {

using testing::batters;
using testing::boardHelp;
using testing::BoardUser;
using testing::escapes;
using testing::League;
using testing::RankDirectory;
using testing::runToEnd;

// The key-help bar of each window of the chain, in order, and of the board.
const std::vector<std::string> chainHelp{
    "[ESC] Exit Player Lens Leader Board, [ENTER] Select Statistical Category",
    "[F1] Help, [ESC] Select Statistical Categories, [ENTER] Select Top",
    "[F1] Help, [ESC] Select Top, [ENTER] Select League",
    "[ESC] Return to Previous Selections, [ENTER] Select Batting Stance",
    "[F1] Help, [ESC] Select Batting Stance, [ENTER] Select Position",
    "[F1] Help, [ESC] Select Position, [ENTER] Select Start Year",
    "[F1] Help, [ESC] Select Start Year, [ENTER] Select End Year",
    "[F1] Help, [ESC] Return to Previous Selections, [ENTER] Select Order",
    "[F1] Help, [ESC] Select Order, [ENTER] Select Statistic",
    "[F1] Help, [ESC] Select Statistic, [ENTER] Select Period",
    "[F1] Help, [ESC] Select Period, [ENTER] Select Minimum At Bats",
    "[ESC] Select Minimum At Bats, [ENTER] Select Minimum Seasonal Years",
};
// Positions in chainHelp, which also index the tables of the tests below. A window added to the
// chain or moved in it shifts these constants together with the plain numbers 4, 7, 8 and 12 used
// further down.
constexpr int categoryWindow = 0, hand = 3, startYear = 5, endYear = 6, period = 9, minimum = 10,
              minimumYears = 11;

// Walks the chain with ENTER from window `first` up to window `last` (indices in
// chainHelp), choosing Seasonal Avg on the way when asked.
void walk(BoardUser& u, int first, int last, bool seasonal = false) {
    // Window `last` itself is left unanswered, so the caller queues its own step for it: walkTo(u,
    // startYear) answers windows 0 to 4 and stops with window 5 open. The steps are only queued
    // here; they are played once the program runs.
    for (int w = first; w < last; ++w) {
        // Two Downs and ENTER take the third period. That choice is what makes the Minimum
        // Seasonal Years window follow Minimum At Bats; with a plain ENTER the board comes
        // straight after window 10.
        if (w == period && seasonal) {
            u.atHelp(chainHelp[w], {key::down, key::down, key::enter});
        } else {
            u.atHelp(chainHelp[w], {key::enter});
        }
    }
}
// The walk starts at the category window, so this fits a fresh program and also one that has just
// come back from the board, since ESC there lands on window 0.
void walkTo(BoardUser& u, int last, bool seasonal = false) {
    walk(u, 0, last, seasonal);
}

TEST(RankWindows, EscapeFromEachWindowGoesBackOneChoice) {
    // The chain is spread over three screens that start at windows 0, 3 and 7, and the page counts
    // the windows open on the current one. ESC inside a screen closes one window (6 to 5, page 3),
    // while ESC in a screen's first window goes to the first window of the screen before (7 to 3,
    // page 1).
    struct Case {
        int window;  // where ESC is pressed (index in chainHelp; 12: the board)
        int landing;
        int page;  // displayed page after it: the windows open
    } cases[] = {
        {1, 0, 1}, {2, 1, 2}, {3, 0, 1}, {4, 3, 1},  {5, 4, 2},   {6, 5, 3},
        {7, 3, 1}, {8, 7, 1}, {9, 8, 2}, {10, 9, 3}, {11, 10, 4}, {12, 0, 1},
    };
    // League, directory and user are built anew for each case, so a choice or a queued step of one
    // case cannot reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE("ESC in window " + std::to_string(c.window));
        League league = batters(3);
        RankDirectory dir(league);
        BoardUser u;
        // Case 12 is cut to 11: windows 0 to 10 get a plain ENTER and the board follows. Case 11
        // has the same bound but asks for Seasonal Avg, so the walk ends in the Minimum Seasonal
        // Years window instead.
        walkTo(u, std::min(c.window, minimumYears), c.window == minimumYears);
        u.atHelp(c.window == 12 ? boardHelp : chainHelp[static_cast<std::size_t>(c.window)],
                 {key::escape});
        // Stays -1 when the landing window never appears, a value no case expects.
        int page = -1;
        // The page is read while the landing window is open, before the escapes back out of the
        // rest of the chain and let the program end.
        u.atHelp(
            chainHelp[static_cast<std::size_t>(c.landing)],
            [&page](BoardUser& user) { page = user.displayedPage(); }, escapes);
        const ProgramEnd end = runToEnd([] { runLeaderBoardProgram(); });
        EXPECT_TRUE(u.done());
        EXPECT_EQ(page, c.page);
        EXPECT_EQ(end.program, "gsmenu");
    }
}

TEST(RankWindows, WindowsStandWhereTheScreensPutThem) {
    League league = batters(3);
    RankDirectory dir(league);
    BoardUser u;
    std::vector<std::string> seen;
    // The top-left corner of the newest window and the frame below it.
    auto corner = [&seen](int row, int column) {
        // The row and column are captured by value because the step runs long after corner() has
        // returned; only `seen` outlives the queueing and may be held by reference.
        return [&seen, row, column](BoardUser& user) {
            seen.push_back(user.span(row, column, column) + user.span(row + 1, column, column));
        };
    };
    // One corner per window, in the order of chainHelp. The row changes with the screen: 7 for the
    // first, 5 for the next two, and 10 for the two minimum windows.
    const struct {
        int row, column;
    } corners[] = {{7, 5},  {7, 35}, {7, 51}, {5, 6},  {5, 21}, {5, 46},
                   {5, 62}, {5, 5},  {5, 27}, {5, 57}, {10, 9}, {10, 61}};
    // Runs through window 11 inclusive, so the period step has to pick Seasonal Avg or the last
    // window would not open.
    for (int w = 0; w <= minimumYears; ++w) {
        const std::vector<int> keys = w == period
                                          ? std::vector<int>{key::down, key::down, key::enter}
                                          : std::vector<int>{key::enter};
        // The corner is read before the keys go out, while window w is still the newest one. The
        // last step escapes instead of choosing, which ends the program without a search.
        u.atHelp(chainHelp[static_cast<std::size_t>(w)], corner(corners[w].row, corners[w].column),
                 w == minimumYears ? escapes : keys);
    }
    runToEnd([] { runLeaderBoardProgram(); });
    EXPECT_TRUE(u.done());
    // Guards the loop below, which would otherwise pass over a window that was never seen.
    ASSERT_EQ(seen.size(), 12u);
    for (std::size_t w = 0; w < seen.size(); ++w)
        EXPECT_EQ(seen[w], "\xDA\xB3") << "window " << w;
}

TEST(RankWindows, ScreenTextsAndCaptions) {
    League league = batters(3);
    RankDirectory dir(league);
    BoardUser u;
    std::string dataSetLine, caption, pitchingHelp, pitchingCaption, title;
    u.atHelp(chainHelp[0],
             [&](BoardUser& user) {
                 dataSetLine = user.row(18);
                 title = user.row(2);
             },
             {key::enter});
    u.atHelp(chainHelp[1], {key::enter});
    u.atHelp(chainHelp[2], {key::enter});
    // ESC in the first window of the second screen returns to the category window, so one run can
    // go on and see the pitching wording of the same window.
    u.atHelp(chainHelp[3], [&](BoardUser& user) { caption = user.span(4, 5, 18); }, {key::escape});
    u.atHelp(chainHelp[0], {key::end, key::enter});  // Pitching
    u.atHelp(chainHelp[1], {key::enter});
    u.atHelp(chainHelp[2], {key::enter});
    // A pitching category renames the hand window, so chainHelp[3] would not match here. This
    // fragment is enough to recognise the bar; its full wording is checked on row 23 at the end.
    u.atHelp("[ENTER] Select Throwing Arm ",
             [&](BoardUser& user) {
                 pitchingHelp = user.row(23);
                 pitchingCaption = user.span(4, 6, 17);
             },
             {key::enter});
    u.atHelp("[ESC] Select Throwing Arm, [ENTER] Select Position", escapes);
    runToEnd([] { runLeaderBoardProgram(); });
    EXPECT_TRUE(u.done());
    // row() gives the 80 columns as a string counted from 0, so a centred text of 24 characters
    // starts at (80 - 24) / 2 = 28.
    EXPECT_EQ(title.substr(28, 24), "Player Lens Leader Board");
    EXPECT_EQ(dataSetLine.substr(28, 24), "Current Data Set is RANK");
    EXPECT_EQ(caption, "Batting Stance");
    EXPECT_EQ(pitchingCaption, "Throwing Arm");
    EXPECT_NE(
        pitchingHelp.find("  [ESC] Return to Previous Selections, [ENTER] Select Throwing Arm "),
        std::string::npos);
}

TEST(RankWindows, StartYearsBeginAtTheDataSetsFirstSeason) {
    // The second argument of RankDirectory decides the first season offered: 0 gives a set that
    // starts in 1960, 1 one that starts in 1876.
    for (const auto& [history, first] : {std::pair{0, "1960"}, std::pair{1, "1876"}}) {
        League league = batters(3);
        RankDirectory dir(league, history);
        BoardUser u;
        std::string firstItem, lastEndItem;
        walkTo(u, startYear);
        // Columns 48 to 57 are the ten characters of an item: three blanks, the year, three
        // blanks. The first item stands on row 6, one below the frame at row 5.
        u.atHelp(chainHelp[startYear], [&](BoardUser& user) { firstItem = user.span(6, 48, 57); },
                 {key::enter});
        // End years are listed newest first, so the top item is the last season of the set
        // whatever the start year was.
        u.atHelp(
            chainHelp[endYear], [&](BoardUser& user) { lastEndItem = user.span(6, 64, 73); },
            escapes);
        runToEnd([] { runLeaderBoardProgram(); });
        EXPECT_EQ(firstItem, std::string("   ") + first + "   ");
        EXPECT_EQ(lastEndItem, "   1991   ");
    }
}

// The item of a window whose background is the highlight's (scheme Black: 1).
int highlightedRow(const BoardUser& u, int firstRow, int rows, int column) {
    // Only one column is probed, so it must lie inside the window. The result counts from 1 like
    // the item numbers: a highlight on screen row 8 with firstRow 6 gives 3.
    for (int r = firstRow; r < firstRow + rows; ++r)
        if (u.at(r, column).background() == 1) return r - firstRow + 1;
    // No highlight found; 0 is never an item number, so callers can tell it apart.
    return 0;
}

// A set that records its first season opens the Start Year window on it and offers the
// seasons it holds before (a player's earlier career); a set made before sets recorded it
// reads as it always did.
TEST(RankWindows, StartYearsReachEarlierCareersOfASetThatRecordsItsFirstSeason) {
    const struct {
        const char* what;
        int recordedFirst;  // controlWord3; 0: a set made before it was recorded
        bool earlyCareer;   // a player from 1955 on
        const char* firstItem;
    } cases[] = {
        {"recorded, with a career from 1955", 1960, true, "   1955   "},
        {"recorded, no earlier career", 1960, false, "   1960   "},
        {"made before, with a career from 1955", 0, true, "   1960   "},
    };
    for (const auto& c : cases) {
        League league = batters(3);
        if (c.earlyCareer) {
            // The career runs from 1955 to 1961, so it starts before the 1960 recorded for the set
            // but also reaches into it.
            testing::LeaguePlayer early{"Ed", "Early", 3, 1955};
            for (int year = 1955; year <= 1961; ++year)
                early.batting.push_back(
                    testing::season(66, {{bat::games, 50}, {bat::atBats, 100}}));
            league.add(early);
        }
        RankDirectory dir(league);
        // The stored setup is read back, changed in one field and written again before
        // performStartUp and the program object, so that the run sees the value of this case.
        SetupRecord setup = dir.storedSetup();
        setup.controlWord3 = static_cast<int16_t>(c.recordedFirst);
        dir.writeSetupFile(setup);
        performStartUp(DataSetLineForm::plain);
        // The program object is run directly, after its own performStartUp, because its request
        // and seasons are examined once the run is over.
        LeaderBoardProgram program;
        BoardUser u;
        std::string firstItem, opening;
        walkTo(u, startYear);
        // The window opens on its highlighted item; Home shows the first.
        u.atHelp(chainHelp[startYear],
                 [&](BoardUser& user) {
                     // Items count from 1 and the first is on screen row 6, hence 5 + row. Without
                     // a highlight `opening` stays empty and the check below fails.
                     const int row = highlightedRow(user, 6, 14, 48);
                     if (row > 0) opening = user.span(5 + row, 48, 57);
                 },
                 {key::enter});
        // The first visit chose the opening year with ENTER; ESC in the End Year window reopens
        // Start Year so that the top of its list can be looked at as well.
        u.atHelp(chainHelp[endYear], {key::escape});
        // Home and the reading are two steps on the same help bar, because a step looks at the
        // screen before its own keys are pressed.
        u.atHelp(chainHelp[startYear], {key::home});
        u.atHelp(
            chainHelp[startYear], [&](BoardUser& user) { firstItem = user.span(6, 48, 57); },
            escapes);
        runToEnd([&program] { program.run(); });
        EXPECT_EQ(firstItem, c.firstItem) << c.what;
        EXPECT_EQ(opening, "   1960   ") << c.what;
        // Home only moved the highlight and the window was then left with ESC, so the year taken
        // by ENTER on the first visit still stands.
        EXPECT_EQ(program.request().startYear, 1960) << c.what;
        // std::stoi skips the leading blanks and stops at the trailing ones, so "   1955   " reads
        // as 1955.
        EXPECT_EQ(program.seasons().first, std::stoi(c.firstItem)) << c.what;
    }
}

TEST(RankWindows, EndYearsFollowTheStartYearAndKeepTheirChoiceWithin) {
    League league = batters(3);
    RankDirectory dir(league);
    performStartUp(DataSetLineForm::plain);
    LeaderBoardProgram program;
    BoardUser u;
    int clamped = 0;
    std::string items;
    walkTo(u, startYear);
    u.atHelp(chainHelp[startYear], {key::enter});  // 1960
    // Four Downs carry the choice well past the second item. The later start year of 1990 leaves
    // just two end years, so the remembered choice no longer fits and has to be brought back into
    // the list.
    u.atHelp(chainHelp[endYear], {key::down, key::down, key::down, key::down, key::enter});
    u.atHelp(chainHelp[7], {key::escape});                            // back to screen 2
    u.atHelp(chainHelp[hand], {key::enter});                          // the same hand
    u.atHelp(chainHelp[4], {key::enter});                             // the same position
    // End goes to 1991, the last start year, and Up steps back to 1990.
    u.atHelp(chainHelp[startYear], {key::end, key::up, key::enter});  // 1990
    u.atHelp(chainHelp[endYear],
             [&](BoardUser& user) {
                 // Only the two rows that can hold an item are searched, so the highlight must be
                 // on 1991 (1) or 1990 (2).
                 clamped = highlightedRow(user, 6, 2, 64);
                 // Row 8 is read at column 62, the window's left edge. A frame corner there proves
                 // the list ends after two items.
                 items =
                     user.span(6, 64, 73) + "|" + user.span(7, 64, 73) + "|" + user.span(8, 62, 62);
             },
             {key::enter});
    u.atHelp(chainHelp[7], escapes);
    runToEnd([&program] { program.run(); });
    EXPECT_EQ(items, "   1991   |   1990   |\xC0");  // two items, then the bottom frame
    EXPECT_EQ(clamped, 2);
    EXPECT_EQ(program.request().startYear, 1990);
    EXPECT_EQ(program.request().endYear, 1990);
    // The remembered choice is an item number, not a year: item 2 of 1991, 1990.
    EXPECT_EQ(program.choices().endYear, 2);
}

TEST(RankWindows, MinimumOpensOnTheDefaultAfterACategoryChangeOrBackingOut) {
    League league = batters(3);
    RankDirectory dir(league);
    performStartUp(DataSetLineForm::plain);
    LeaderBoardProgram program;
    BoardUser u;
    std::vector<int> highlighted;
    // Records the highlighted item of the minimum window each time it opens. The items start on
    // row 11, below the frame at row 10.
    auto look = [&highlighted](BoardUser& user) {
        highlighted.push_back(highlightedRow(user, 11, 8, 11));
    };
    walkTo(u, minimum);
    u.atHelp(chainHelp[minimum], look, {key::up, key::enter});  // default 6, take 5
    u.atHelp(boardHelp, {key::escape});
    // ESC on the board leads back to the category window, so the whole chain is answered again
    // with the choices it offers.
    walkTo(u, minimum);  // the same category: the choice is remembered
    u.atHelp(chainHelp[minimum], look, {key::escape});  // 5; backing out re-arms
    u.atHelp(chainHelp[period], {key::enter});
    u.atHelp(chainHelp[minimum], look, {key::enter});  // 6 again
    u.atHelp(boardHelp, {key::escape});
    u.atHelp(chainHelp[0], {key::down, key::down, key::enter});  // Fielding: a new category
    // Fielding is walked by hand because its bars differ from chainHelp in windows 3 and 4. Window
    // 8 also records its highlight, to show that the statistic starts again at item 1 after a
    // change of category.
    for (int w = 1; w < minimum; ++w) {
        if (w == 8) {
            u.atHelp(
                chainHelp[8],
                [&](BoardUser& user) { highlighted.push_back(highlightedRow(user, 6, 12, 29)); },
                {key::enter});
        } else {
            u.atHelp(w == hand ? "[ENTER] Select Throwing Arm "
                     : w == 4  ? "[ESC] Select Throwing Arm, [ENTER] Select Position"
                               : chainHelp[static_cast<std::size_t>(w)],
                     {key::enter});
        }
    }
    // Fielding asks for games instead of at bats, so the last window has a bar of its own. Its
    // default is item 6 too.
    u.atHelp("[ENTER] Select Minimum Defensive Games", look, escapes);
    runToEnd([&program] { program.run(); });
    EXPECT_TRUE(u.done());
    // In step order: 6 on the first visit, 5 remembered, 6 after backing out, 1 for the statistic
    // of the new category, and 6 for its minimum.
    EXPECT_EQ(highlighted, (std::vector<int>{6, 5, 6, 1, 6}));
}

// A board of a league, headless, straight from the board screen.
class BoardTest : public ::testing::Test {
  protected:
    // Builds the board without the selection windows: settings from the directory, then the window
    // colours, then the screen, which is searched before its rows are shown. It can be called
    // again in one test, as each assignment replaces the former directory or screen. The ASSERT
    // needs a void function and leaves only open(), not the calling test.
    void open(League& league, const LeaderBoardRequest& r) {
        dir = std::make_unique<RankDirectory>(league);
        s = dir->settings();
        setWindowColours(window, s.windowColours);
        screen = std::make_unique<BoardScreen>(s, r, window);
        ASSERT_EQ(screen->search(), SearchOutcome::ranked);
        screen->showRanked();
    }
    // A request that takes in the whole league from 1960 to 1991. Tests pass a `top` larger than
    // the league to get every player on the board, and change single fields of the returned copy
    // for other boards.
    static LeaderBoardRequest homeRuns(int top, int periodChosen = period::singleSeason) {
        LeaderBoardRequest r;
        r.category = 1;
        r.statistic = 10;
        r.period = periodChosen;
        r.topCount = top;
        r.startYear = 1960;
        r.endYear = 1991;
        return r;
    }
    // The rank field of a screen row.
    std::string rankAt(int row) const { return u.span(row, 3, 5); }

    // Declared first, so the user exists before a screen is drawn and is destroyed after it.
    BoardUser u;
    std::unique_ptr<RankDirectory> dir;
    SessionSettings s;
    WindowRecord window;
    // Declared last, so it is destroyed before the settings, window and directory it was made
    // with.
    std::unique_ptr<BoardScreen> screen;
};

// The screen row of the highlight bar: the row whose background is the board colour.
int barRow(const BoardUser& u, int boardColour) {
    int found = 0;
    // Column 40 falls in the dots between name and amount. All ten lines are searched even after a
    // hit, so that a bar left behind on another row is noticed.
    for (int row = boardRow::firstShownRow; row < boardRow::firstShownRow + 10; ++row) {
        if (u.at(row, 40).background() == boardColour) {
            EXPECT_EQ(found, 0) << "a second bar on row " << row;
            found = row;
        }
    }
    // 0 means no bar was found; screen rows count from 1.
    return found;
}

TEST_F(BoardTest, MoveKeysMoveTheHighlightAndScrollWhenItLeavesTheRowsShown) {
    League league = batters(25);
    open(league, homeRuns(30));
    ASSERT_EQ(screen->board().rowCount, 25);
    // With 25 rows and ten lines the first shown row can be at most 16. PageDown moves both
    // numbers by ten within their limits: from 1 and 2 to 11 and 12, then to 16 (not 21) and 22.
    // PageUp does the same downwards: 6 and 14, then 1 (not -4) and 4, then 1 and 1. A key is
    // refused only when nothing moves.
    struct Step {
        int key;
        int firstShown;
        int highlighted;
        bool refused;
    } steps[] = {
        {key::up, 1, 1, true},          {key::home, 1, 1, true},
        {key::pageUp, 1, 1, true},      {key::down, 1, 2, false},
        {key::pageDown, 11, 12, false}, {key::pageDown, 16, 22, false},
        {key::down, 16, 23, false},     {key::end, 16, 25, false},
        {key::down, 16, 25, true},      {key::end, 16, 25, true},
        {key::pageDown, 16, 25, true},  {key::up, 16, 24, false},
        {key::pageUp, 6, 14, false},    {key::pageUp, 1, 4, false},
        {key::pageUp, 1, 1, false},     {key::end, 16, 25, false},
        {key::home, 1, 1, false},       {key::left, 1, 1, true},
        {key::right, 1, 1, true},       {'x', 1, 1, false},
        {key::f10, 1, 1, false},
    };
    for (const Step& step : steps) {
        // Tunes add up, so they are cleared to leave those of this one key.
        u.clearTunes();
        EXPECT_EQ(screen->handleKey(step.key), BoardAction::stay);
        EXPECT_EQ(screen->firstShown(), step.firstShown) << "key " << step.key;
        EXPECT_EQ(screen->highlighted(), step.highlighted) << "key " << step.key;
        // A refused key plays tune 2 exactly once. Keys the board has no use for, such as 'x' and
        // F10, stay silent, while Left and Right are refused aloud.
        EXPECT_EQ(u.tunes(), step.refused ? std::vector<int>{2} : std::vector<int>{})
            << "key " << step.key;
        // In this league a row's rank equals its number except for row 11, which ties with row 10
        // and shows a blank rank.
        EXPECT_EQ(rankAt(9), step.firstShown == 11 ? "   " : formatNumber("###", step.firstShown))
            << "key " << step.key;
        // The bar follows from the two numbers: first shown 11 and highlighted 12 put it on the
        // second line, 9 + 12 - 11 = 10.
        EXPECT_EQ(barRow(u, screen->boardColour()),
                  boardRow::firstShownRow + step.highlighted - step.firstShown)
            << "key " << step.key;
    }
    // Down from the last line shown scrolls one row and keeps the bar on it.
    for (int k = 1; k < 10; ++k)
        screen->handleKey(key::down);
    // The steps ended on row 1, so nine Downs reach the last line without scrolling.
    ASSERT_EQ(screen->highlighted(), 10);
    screen->handleKey(key::down);
    EXPECT_EQ(screen->firstShown(), 2);
    EXPECT_EQ(screen->highlighted(), 11);
    // Still the last line: 9 + 11 - 2 = 18.
    EXPECT_EQ(barRow(u, screen->boardColour()), 18);
    // Up from the first line shown scrolls back.
    for (int k = 0; k < 10; ++k)
        screen->handleKey(key::up);
    // Nine Ups bring the bar from 11 to 2, the first line shown; the tenth has to scroll.
    EXPECT_EQ(screen->firstShown(), 1);
    EXPECT_EQ(screen->highlighted(), 1);
    // ENTER only reports the action. The screen itself stays as it is, so the highlighted entry
    // can still be asked for afterwards.
    EXPECT_EQ(screen->handleKey(key::enter), BoardAction::openLeader);
    EXPECT_EQ(screen->highlightedEntry().name.substr(0, 7), "Al Ba01");
    EXPECT_EQ(screen->handleKey(key::escape), BoardAction::back);
}

TEST_F(BoardTest, EqualAmountsShowTheirRankOnceAlsoScrolledOffTheTop) {
    League league = batters(25);
    open(league, homeRuns(30));
    // Screen row 18 is the tenth line, the last row before the tie partner.
    EXPECT_EQ(rankAt(18), " 10");
    screen->handleKey(key::pageDown);  // rows 11 to 20
    ASSERT_EQ(screen->firstShown(), 11);
    EXPECT_EQ(rankAt(9), "   ");  // row 11 ties row 10, which is off the screen
    // The tied row uses up a place: ranks run 10, blank, 12.
    EXPECT_EQ(rankAt(10), " 12");
}

TEST_F(BoardTest, AShortBoardMovesOnlyTheHighlight) {
    League league = batters(7);
    open(league, homeRuns(10));
    ASSERT_EQ(screen->board().rowCount, 7);
    // Seven rows fit on the ten lines, so paging cannot scroll. PageDown from row 2 stops at 7 and
    // is refused only when pressed there again; Home, End and PageUp likewise work until the
    // highlight is already at its goal.
    struct Step {
        int key;
        int highlighted;
        bool refused;
    } steps[] = {{key::up, 1, true},    {key::home, 1, true},      {key::pageUp, 1, true},
                 {key::down, 2, false}, {key::pageDown, 7, false}, {key::pageDown, 7, true},
                 {key::end, 7, true},   {key::down, 7, true},      {key::home, 1, false},
                 {key::end, 7, false},  {key::pageUp, 1, false},   {key::left, 1, true},
                 {key::right, 1, true}};
    for (const Step& step : steps) {
        u.clearTunes();
        screen->handleKey(step.key);
        EXPECT_EQ(u.tunes(), step.refused ? std::vector<int>{2} : std::vector<int>{})
            << "key " << step.key;
        EXPECT_EQ(screen->highlighted(), step.highlighted) << "key " << step.key;
        EXPECT_EQ(screen->firstShown(), 1);
    }
    // The seventh row is on screen row 9 + 6 = 15. The line after it holds nothing but the frame
    // at columns 1 and 80.
    EXPECT_EQ(u.row(15).substr(2, 3), "  7");
    EXPECT_EQ(u.row(16), "\xB3" + std::string(78, ' ') + "\xB3");
}

TEST_F(BoardTest, RowsFramesAndColours) {
    League league = batters(7);
    LeaderBoardRequest r = homeRuns(10);
    r.statistic = 28;  // singles: the third player's doubles are unknown
    open(league, r);
    // The highlight starts on row 1; Down moves it to row 2 and leaves row 1 plain.
    for (int column = 2; column <= 79; ++column)
        ASSERT_EQ(u.at(9, column).background(), s.battingColour) << column;
    // Inside the bar the dimming gives way to the bar's own text colour; the dim colour shows
    // again once the bar has moved on.
    EXPECT_EQ(u.at(9, 54).foreground(), s.backColour);  // the dimmed amount too
    screen->handleKey(key::down);
    // Singles 100 - 20 - 0 - hr: the unknown-doubles player tops the board, dimmed.
    EXPECT_EQ(u.row(9).substr(2, 76),
              "  1   3B   1960  Al Ba03 ..................        42    25  BOS AL  1960-60");
    EXPECT_EQ(u.row(9).substr(5, 3), "   ");
    EXPECT_EQ(u.at(9, 3).foreground(), s.battingColour);   // rank
    EXPECT_EQ(u.at(9, 22).foreground(), s.titleColour);    // name
    EXPECT_EQ(u.at(9, 30).foreground(), s.battingColour);  // dots
    EXPECT_EQ(u.at(9, 54).foreground(), s.dimColour);      // amount
    // Row 11 is the nearest row outside the bar with a known amount, for comparison with the
    // dimmed one on row 9.
    EXPECT_EQ(u.at(11, 54).foreground(), s.titleColour);   // complete
    EXPECT_EQ(u.at(9, 58).foreground(), s.titleColour);    // age
    EXPECT_EQ(u.at(9, 2).background(), s.backColour);
    // The highlight bar across the board's width: the back colour on the board colour,
    // the frame beside it as it was.
    EXPECT_EQ(u.row(10).substr(2, 8), "  2   RF");
    // The bar covers columns 2 to 79, including the gaps between the fields; columns 1 and 80
    // belong to the frame.
    for (const int column : {2, 3, 22, 30, 54, 79})
        EXPECT_EQ(u.at(10, column).background(), s.battingColour) << column;
    for (const int column : {5, 22, 30, 54, 58})  // rank, name, dots, amount, age
        EXPECT_EQ(u.at(10, column).foreground(), s.backColour) << column;
    EXPECT_EQ(u.at(10, 1).background(), s.backColour);
    EXPECT_EQ(u.at(10, 80).foreground(), s.battingColour);
    EXPECT_EQ(u.row(5), s.doubleRule);
    EXPECT_EQ(u.row(8), s.singleRule);
    EXPECT_EQ(u.row(19), s.singleRule);
    EXPECT_EQ(u.at(1, 1).foreground(), s.battingColour);
    // The title speaks of the number asked for, ten, although only seven players are ranked.
    EXPECT_EQ(u.row(2).substr(32, 15), "The Ten Players");
    EXPECT_EQ(u.row(3).substr(20, 38), "with the Most Singles in a Single Seas");
    EXPECT_EQ(u.row(6).substr(2, 77), headingLines(1)[0]);
    EXPECT_EQ(u.row(7).substr(2, 77), headingLines(1)[1]);
    EXPECT_NE(u.row(20).find("7 players (7 years) met the criteria"), std::string::npos);
    // All seven players found are on the board, so the note has no reason to say that only some
    // are shown.
    EXPECT_EQ(u.row(21).find("but only"), std::string::npos);
    EXPECT_NE(u.row(23).find(boardHelp), std::string::npos);
}

// The bar's text is the back colour on the board colour, except where the two are one
// colour on a terminal of eight (Brown: brown and yellow), where it is the title colour;
// in every scheme and on both boards the text stands apart from the bar there.
TEST(BoardHighlight, TheBarsTextIsReadableInEverySchemeOnEightColours) {
    for (int scheme = 0; scheme < colourSchemeCount; ++scheme) {
        SetupRecord setup;
        setup.colourScheme = static_cast<int16_t>(scheme);
        const SessionSettings s = makeSessionSettings(setup, "/tmp/");
        for (const int board : {s.battingColour, s.pitchingColour}) {
            const int text = highlightTextColour(s, board);
            // Dropping the intensity bit leaves the eight basic colours: yellow 14 and brown 6
            // both become 6 and could not be told apart.
            EXPECT_NE(text & 7, board & 7) << "scheme " << scheme << " board " << board;
            EXPECT_EQ(text, scheme == 2 ? s.titleColour : s.backColour) << "scheme " << scheme;
        }
    }
}

TEST_F(BoardTest, CareerRowsHaveNoAgeNorClubAndTheNoteTellsWhatIsMissing) {
    League league = batters(7);
    LeaderBoardRequest r = homeRuns(10, period::careerTotal);
    r.league = 3;  // no National League season: nobody
    // The first search expects no result, which open() would treat as a failure, so the directory,
    // settings and screen are set up by hand here.
    dir = std::make_unique<RankDirectory>(league);
    s = dir->settings();
    BoardScreen none(s, r, window);
    EXPECT_EQ(none.search(), SearchOutcome::noneQualified);
    r.league = 1;
    // All seven players still pass this minimum, as the count in the note below shows.
    r.minimumValue = 400;
    open(league, r);
    // A career row has the number of years, 1, where a single-season row has its season, and N/A
    // for the age and club that belong to one season.
    EXPECT_EQ(u.row(9).substr(2, 76),
              "  1   1B      1  Al Ba01 ..................        60   N/A     N/A  1960-60");
    // Careers are counted by player alone, without the number of years that a single-season note
    // adds in brackets.
    EXPECT_NE(u.row(20).find("7 players met the criteria excluding AB's"), std::string::npos);
    EXPECT_EQ(u.row(21).find(" but only"), std::string::npos);  // every candidate is on it
}

TEST_F(BoardTest, HelpOverTheBoardBeginsWithItsCursorHelpAndLeavesTheBoard) {
    League league = batters(7);
    open(league, homeRuns(10));
    // All 25 x 80 cells are kept with their colours, so the comparison after the help also catches
    // a wrong colour.
    std::vector<Cell> before;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
            before.push_back(u.at(r, c));
    std::string title, first, last;
    Cell colours;
    // Must be queued before F1 is handled: the help waits for its own keys inside handleKey, and
    // the ESC pushed here is what lets that call return.
    u.when(
        [](BoardUser& user) {
            return user.row(2).find(" Help: Leader Board ") != std::string::npos;
        },
        [&](BoardUser& user) {
            title = user.row(2);
            first = user.span(4, 7, 25);
            last = user.span(11, 7, 21);
            colours = user.at(4, 7);
            user.pushKey(key::escape);
        });
    // Returns only after the help has been closed; the board stays the active screen.
    EXPECT_EQ(screen->handleKey(key::f1), BoardAction::stay);
    EXPECT_TRUE(u.done());
    EXPECT_EQ(first, "Home = First Player");
    EXPECT_EQ(last, "Enter= Player's");
    EXPECT_EQ(colours.foreground(), s.whiteColour);
    EXPECT_EQ(colours.background(), s.battingColour);
    std::vector<Cell> after;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
            after.push_back(u.at(r, c));
    EXPECT_TRUE(after == before) << "the board changed under its help";
    EXPECT_EQ(boardHelpLines()[2], "\x18    = Up    1 Player");
}

// The board's help explains its headings and every position and league its rows show,
// on a single-season and on a career board.
TEST_F(BoardTest, HelpExplainsTheHeadingsAndTheCodesOfTheRows) {
    League league = batters(7);
    for (const int p : {period::singleSeason, period::careerTotal}) {
        SCOPED_TRACE(p);
        open(league, homeRuns(10, p));
        // Built from the same request as the board, so help and rows speak of the same period.
        const ScreenHelp help = rank::boardScreenHelp(homeRuns(10, p));
        for (const char* term : {"Pri Pos", "Tm", "Lg"})
            EXPECT_TRUE(testing::explains(help, term));
        // Only career rows show a count of years and N/A, so only their help has to explain these.
        if (p == period::careerTotal) {
            EXPECT_TRUE(testing::explains(help, "No of Years"));
            EXPECT_TRUE(testing::explains(help, "N/A"));
        }
        for (int row = 9; row <= 15; ++row) {
            // The two-letter position starts at column 9. It is turned into the glossary's key
            // form first and looked up as a position, so an equal term of another kind does not
            // count.
            const std::string position = glossaryKey(u.row(row).substr(8, 2));
            EXPECT_TRUE(testing::explains(help, position, GlossaryKind::position)) << row;
        }
    }
    // These leagues are checked against the help directly, since the small test league does not
    // show them all on its rows.
    for (const char* league : {"AL", "NL", "AA", "UA", "PL", "FL"})
        EXPECT_TRUE(testing::explains(rank::boardScreenHelp(homeRuns(10)), league));
}

TEST(RankProgram, TheSearchShowsItsProgressAndSummary) {
    League league = batters(12);
    RankDirectory dir(league);
    BoardUser u;
    std::string progress, name, summary, help, searching;
    walkTo(u, minimum);
    u.atHelp(chainHelp[minimum], {key::home, key::enter});  // no minimum
    // The search runs on without waiting for a key, so all texts are taken in the one moment
    // player 2 is shown. With 12 players no other number starts with 2.
    u.when([](BoardUser& user) { return user.row(13).find("Number 2") != std::string::npos; },
           [&](BoardUser& user) {
               progress = user.row(13);
               name = user.row(14);
               summary = user.row(20);
               help = user.row(23);
               searching = user.row(10);
           });
    u.atHelp(boardHelp, escapes);
    runToEnd([] { runLeaderBoardProgram(); });
    EXPECT_TRUE(u.done());
    EXPECT_EQ(progress.substr(26, 27), " Processing Player Number 2");
    EXPECT_EQ(name.substr(36, 7), "Al Ba02");
    // Read while player 2 is being processed, yet it already gives the full count of 12.
    EXPECT_NE(summary.find("12 players (12 years) met the criteria"), std::string::npos);
    EXPECT_NE(help.find("[ESC] Cancel Leader Board Creation"), std::string::npos);
    EXPECT_EQ(searching.substr(28, 24), "Current Data Set is RANK");
}

TEST(RankProgram, SearchesThatRankNothingSayWhyAndStartAgain) {
    // Each case stops a search in its own way. Starting in 1991 leaves nobody, as the league's
    // seasons are from 1960; the last item of the minimum window is more than the players reach;
    // and ESC interrupts a search that would have ranked them.
    struct Case {
        const char* message;
        std::vector<int> startYearKeys;
        std::vector<int> minimumKeys;
        bool escapeWhileSearching;
    } cases[] = {
        {"No Players Available For Criteria Chosen", {key::end, key::enter}, {key::enter}, false},
        {"No players found that meet ALL the criteria",
         {key::enter},
         {key::end, key::enter},
         false},
        {"Leader Board Creation Has Been Terminated", {key::enter}, {key::enter}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        League league = batters(5);
        RankDirectory dir(league);
        BoardUser u;
        bool shown = false;
        // The message may be gone again by the end of the run, so each tick looks for it and one
        // sighting is remembered.
        u.watchTicks([&](BoardUser& user) {
            shown = shown || user.row(13).find(c.message) != std::string::npos;
        });
        walkTo(u, startYear);
        u.atHelp(chainHelp[startYear], c.startYearKeys);
        // Picks up after the start year, which had its own keys, and stops before the minimum,
        // which has them too.
        walk(u, endYear, minimum);
        u.atHelp(chainHelp[minimum], c.minimumKeys);
        if (c.escapeWhileSearching) {
            // Queued only for the interrupted search; in the other cases this step would hold up
            // those behind it.
            u.atHelp("[ESC] Cancel Leader Board Creation", {key::escape});
        }
        // After its message the program opens the category window again, where ESC leaves for the
        // menu.
        u.atHelp(chainHelp[0], {key::escape});
        const ProgramEnd end = runToEnd([] { runLeaderBoardProgram(); });
        EXPECT_TRUE(shown);
        EXPECT_EQ(end.program, "gsmenu");
    }
}

TEST(RankProgram, MissingFilesShowTheirNoticeAndStartTheMenu) {
    // atStart tells when the file is missed: the index and biographical files before a window
    // opens, the statistical file only once the chain has been answered and the search begins.
    struct Case {
        const char* file;
        const char* message;
        bool atStart;
    } cases[] = {
        {"SORTIDX.DAT", "Player Index  File Missing", true},
        {"HEADER.DAT", "Player Biographical File Missing", true},
        {"BATTER.DAT", "Player Statistical File Missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        League league = batters(3);
        RankDirectory dir(league);
        // Removed after RankDirectory has written the set, so just this one file is missing.
        std::filesystem::remove(dir.dataFile(c.file));
        BoardUser u;
        bool shown = false;
        u.watchTicks([&](BoardUser& user) {
            shown = shown || user.row(11).find(c.message) != std::string::npos;
        });
        // minimum + 1 means window 10 is answered as well, which starts the search. The other
        // cases queue no step, since no window is expected.
        if (!c.atStart) walkTo(u, minimum + 1);
        const ProgramEnd end = runToEnd([] { runLeaderBoardProgram(); });
        EXPECT_TRUE(shown);
        EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
        EXPECT_EQ(end.program, "gsmenu");
        EXPECT_TRUE(u.done());
    }
}

// A set the program cannot read (a wide CONTROL.DAT cut short) is refused at the start,
// naming what is wrong, and the menu starts; the board is never searched.
TEST(RankProgram, ASetThatCannotBeReadIsRefusedAtTheStart) {
    League league = batters(3);
    RankDirectory dir(league);
    // The signature at the front marks the file as a wide one, while 20 bytes are too few for it.
    // The write replaces the valid file made by RankDirectory.
    std::vector<uint8_t> control(20, 0);
    std::copy(wideSignature.begin(), wideSignature.end(), control.begin());
    testing::writeBytes(dir.dataFile("CONTROL.DAT"), control);
    BoardUser u;
    bool refused = false;
    // No keys are queued: the refusal has to appear and the program has to end without an answer
    // from the user.
    u.watchTicks(
        [&](BoardUser& user) { refused = refused || user.shows(dataSetUnreadableMessage); });
    const ProgramEnd end = runToEnd([] { runLeaderBoardProgram(); });
    EXPECT_TRUE(refused);
    EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
    EXPECT_EQ(end.program, "gsmenu");
}

}  // namespace
}  // namespace gs::rank
