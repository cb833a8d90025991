// The Leader Board across boards and programs, headless: started again it opens every
// window on the last board's choice (a damaged choices file: on the defaults), and ENTER
// on a leader chains to the year-by-year form with his report, the board kept in the
// hand-over block, which the form brings back to the same rows and highlight without a
// new search.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/formhandover.h"
#include "gsrank/board.h"
#include "gsrank/boardmemory.h"
#include "gsrank/selection.h"
#include "tests/forms/carrier.h"
#include "tests/gsrank/boarduser.h"

namespace gs::rank {
namespace {

using testing::batters;
using testing::boardHelp;
using testing::BoardUser;
using testing::carriedBlock;
using testing::clearCarrier;
using testing::escapes;
using testing::League;
using testing::RankDirectory;
using testing::runToEnd;

// The text of the highlighted line of a window's visible rows (scheme Black: the bar's
// background is 1), between the columns.
std::string highlighted(const BoardUser& u, int firstRow, int rows, int left, int right) {
    for (int r = firstRow; r < firstRow + rows; ++r)
        if (u.at(r, left).background() == 1) return u.span(r, left, right);
    return "";
}

// The windows in the order the user walks them: the key help that shows each, and where
// its highlighted item is read (first item row, visible rows, item columns).
struct WindowSeen {
    const char* help;
    int firstRow, rows, left, right;
};
const WindowSeen chain[] = {
    {"[ENTER] Select Statistical Category", 8, 4, 7, 29},
    {"[ENTER] Select Top", 8, 7, 37, 45},
    {"[ENTER] Select League", 8, 7, 53, 74},
    {"[ESC] Return to Previous Selections, [ENTER] Select ", 6, 4, 8, 15},  // stance or arm
    {"[ENTER] Select Position", 6, 14, 23, 41},
    {"[ENTER] Select Start Year", 6, 14, 48, 57},
    {"[ENTER] Select End Year", 6, 14, 64, 73},
    {"[ENTER] Select Order", 6, 2, 7, 22},
    {"[ENTER] Select Statistic", 6, 13, 29, 52},
    {"[ENTER] Select Period", 6, 3, 59, 73},
    {"[ENTER] Select Minimum ", 11, 8, 11, 18},
};

// Walks the windows with the keys given for each (ENTER after them), noting what each
// highlights when it opens.
void walk(BoardUser& u, const std::vector<std::vector<int>>& keys, std::vector<std::string>& seen) {
    for (std::size_t w = 0; w < std::size(chain); ++w) {
        const WindowSeen& at = chain[w];
        std::vector<int> pressed = w < keys.size() ? keys[w] : std::vector<int>{};
        pressed.push_back(key::enter);
        u.atHelp(
            at.help,
            [&seen, at](BoardUser& user) {
                seen.push_back(highlighted(user, at.firstRow, at.rows, at.left, at.right));
            },
            pressed);
    }
}

TEST(RankMemory, StartedAgainEveryWindowOpensOnTheLastBoardsChoice) {
    League league = batters(12);
    RankDirectory dir(league);
    // Twenty right-handed batters, 1960 to 1960, the least home runs in a career, no
    // minimum: the first run walks there from the defaults.
    const std::vector<std::vector<int>> keys{
        {},          {key::down}, {},
        {key::down}, {},          {},
        {key::end},  {key::down}, std::vector<int>(9, key::down),
        {key::down}, {key::home}};
    std::vector<std::string> first, second, third;
    std::vector<std::string> titles[2];
    const auto noteTitles = [&titles](int run) {
        return [&titles, run](BoardUser& user) {
            for (int r = 2; r <= 4; ++r)
                titles[run].push_back(user.row(r));
        };
    };
    {
        BoardUser u;
        walk(u, keys, first);
        u.atHelp(boardHelp, noteTitles(0), escapes);
        runToEnd([] { runLeaderBoardProgram(); });
        EXPECT_TRUE(u.done());
    }
    EXPECT_EQ(first, (std::vector<std::string>{
                         " Batting               ", " Ten     ", " Any League           ",
                         " Any    ", " All               ", "   1960   ", "   1991   ",
                         " Most / Highest ", " At Bats                ", " Single Season ",
                         "  4000  "}));  // a career's minimum: the windows before it chose one
    {
        // ENTER through every window redoes the last board.
        BoardUser u;
        walk(u, {}, second);
        u.atHelp(boardHelp, noteTitles(1), escapes);
        runToEnd([] { runLeaderBoardProgram(); });
        EXPECT_TRUE(u.done());
    }
    EXPECT_EQ(second,
              (std::vector<std::string>{
                  " Batting               ", " Twenty  ", " Any League           ", " Right  ",
                  " All               ", "   1960   ", "   1960   ", " Least / Lowest ",
                  " Home Runs              ", " Career Total  ", "  0     "}));
    EXPECT_EQ(titles[1], titles[0]);
    EXPECT_NE(titles[1][0].find("The Twenty Right Hand Hitting Players"), std::string::npos);

    // A damaged file: the defaults again.
    std::vector<uint8_t> damaged = testing::readBytes(dir.path("BOARD.REC"));
    ASSERT_EQ(damaged.size(), choicesFileSize);
    damaged[10] ^= 0x01;
    testing::writeBytes(dir.path("BOARD.REC"), damaged);
    {
        BoardUser u;
        walk(u, {}, third);
        u.atHelp(boardHelp, escapes);
        runToEnd([] { runLeaderBoardProgram(); });
        EXPECT_TRUE(u.done());
    }
    std::vector<std::string> defaults = first;
    defaults[10] = "  400   ";  // a single season's default minimum
    EXPECT_EQ(third, defaults);
}

TEST(RankMemory, TheRequestOfTheChoicesIsTheRequestTheWindowsMade) {
    League league = batters(12);
    RankDirectory dir(league);
    performStartUp(DataSetLineForm::plain);
    LeaderBoardProgram program;
    BoardUser u;
    std::vector<std::string> seen;
    walk(u,
         {{key::end},
          {key::down},
          {key::down},
          {key::down, key::down},
          {key::end},
          {key::down},
          {key::down},
          {},
          {key::down},
          {key::down, key::down},
          {key::up}},
         seen);
    u.atHelp("[ENTER] Select Minimum Seasonal Years", {key::down, key::enter});
    LeaderBoardRequest made;
    SelectionChoices choices;
    u.when([](BoardUser& user) { return user.row(23).find("[ESC]") != std::string::npos; },
           [&](BoardUser& user) {
               made = program.request();
               choices = program.choices();
               for (const int k : escapes)
                   user.pushKey(k);
           });
    runToEnd([&program] { program.run(); });
    EXPECT_EQ(made.category, 4);
    EXPECT_EQ(made.period, period::seasonalAverage);
    EXPECT_EQ(requestOf(choices, program.seasons()), made);
}

// The board of 25 batters' home runs in 1960: thirty of them, no minimum.
void walkToHomeRunBoard(BoardUser& u, std::vector<std::string>& seen) {
    walk(u,
         {{},
          {key::down, key::down},
          {},
          {},
          {},
          {},
          {key::end},
          {},
          std::vector<int>(9, key::down),
          {},
          {key::home}},
         seen);
}

// The board's ten lines.
std::vector<std::string> boardLines(const BoardUser& u) {
    std::vector<std::string> lines;
    for (int r = boardRow::firstShownRow; r < boardRow::firstShownRow + boardRow::visibleRows; ++r)
        lines.push_back(u.row(r));
    return lines;
}

// True when the highlight bar (scheme Black, batting: background 2) is on the screen row.
bool barOn(const BoardUser& u, int row) {
    return u.at(row, 40).background() == 2;
}

class LeaderForm : public ::testing::Test {
  protected:
    void SetUp() override { clearCarrier(); }
    void TearDown() override { clearCarrier(); }
};

TEST_F(LeaderForm, EnterOpensTheLeadersFormAndItsReturnShowsTheBoardAsItWasLeft) {
    League league = batters(25);
    RankDirectory dir(league);
    dir.addPrograms({"gsform1"});
    std::vector<std::string> left, seen;
    std::string reportTitle;
    {
        BoardUser u;
        walkToHomeRunBoard(u, seen);
        // PgDn: rows 11 to 20 with the highlight on row 11; Down twice: row 13, on the
        // board's third line.
        u.atHelp(boardHelp, {key::pageDown, key::down, key::down});
        u.when([](BoardUser& user) { return barOn(user, 11); },
               [&left](BoardUser& user) {
                   left = boardLines(user);
                   user.pushKey(key::enter);
               });
        const ProgramEnd end = runToEnd([] { runLeaderBoardProgram(); });
        EXPECT_TRUE(u.done());
        EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
        EXPECT_EQ(end.program, "gsform1");
        EXPECT_TRUE(end.keepBlock);
        reportTitle = u.row(2);
    }
    ASSERT_EQ(left.size(), 10u);
    EXPECT_EQ(left[2].substr(2, 25), " 13   SS   1960  Al Ba13 ");
    // The report of the leader as the browser leaves it for the form.
    EXPECT_NE(reportTitle.find(" Al Ba13 "), std::string::npos) << reportTitle;
    std::unique_ptr<FormHandOver> block = carriedBlock();
    EXPECT_EQ(block->returnTo, FormReturn::leaderBoard);
    EXPECT_EQ(block->header.lastName.trimmed(), "Ba13");
    EXPECT_EQ(block->category, 0);
    EXPECT_EQ(block->formNumber, 1);
    EXPECT_EQ(block->startRow, 1);
    EXPECT_EQ(block->seasonCount, 1);
    EXPECT_EQ(block->lastComputedHeader, block->chosenHeader);
    EXPECT_EQ(block->stats.table.value(1, 6, 1), 48.0f);  // his home runs in 1960
    EXPECT_EQ(block->returnFlag, 0);
    EXPECT_FALSE(block->keptState.empty());

    // The form sets returnFlag and chains back. Without BATTER.DAT a search could not run:
    // the board comes back from the block alone.
    block->returnFlag = 1;
    storeHandOver(*block);
    std::filesystem::remove(dir.dataFile("BATTER.DAT"));
    std::vector<std::string> back;
    std::string topItem, summary;
    {
        BoardUser u;
        u.atHelp(boardHelp,
                 [&](BoardUser& user) {
                     back = boardLines(user);
                     summary = user.row(20);
                 },
                 {key::escape});
        u.atHelp("[ENTER] Select Statistical Category", {key::enter});
        u.atHelp(
            "[ENTER] Select Top",
            [&](BoardUser& user) { topItem = highlighted(user, 8, 7, 37, 45); }, escapes);
        const ProgramEnd end = runToEnd([] { runLeaderBoardProgram(); });
        EXPECT_TRUE(u.done());
        EXPECT_EQ(end.program, "gsmenu");
    }
    EXPECT_EQ(back, left);
    EXPECT_NE(summary.find("25 players (25 years) met the criteria"), std::string::npos) << summary;
    EXPECT_EQ(topItem, " Thirty  ");
}

TEST_F(LeaderForm, ABlockThatIsNotTheBoardsStartsTheSelections) {
    League league = batters(12);
    RankDirectory dir(league);
    // The board's block as a form would bring it back, spoiled one way or another.
    KeptBoard kept;
    kept.board.table.assign(11, RankedEntry{});
    kept.board.rowCount = 1;
    kept.board.candidateCount = 1;
    kept.board.table[0].yearOrCount = 1960;
    kept.board.table[0].header = 1;
    const struct {
        const char* what;
        std::function<void(FormHandOver&)> spoil;
    } cases[] = {
        {"the block as it comes (the board)", [](FormHandOver&) {}},
        {"no return flag", [](FormHandOver& b) { b.returnFlag = 0; }},
        {"the browser's way back", [](FormHandOver& b) { b.returnTo = FormReturn::browser; }},
        {"kept bytes that are not a board", [](FormHandOver& b) { b.keptState.resize(10); }},
    };
    for (const auto& c : cases) {
        auto block = std::make_unique<FormHandOver>();
        block->formNumber = 1;
        block->returnFlag = 1;
        block->returnTo = FormReturn::leaderBoard;
        block->keptState = encodeKeptBoard(kept, {1960, 1991});
        c.spoil(*block);
        storeHandOver(*block);
        BoardUser u;
        bool board = false;
        u.when([](BoardUser& user) { return user.row(23).find("[ESC]") != std::string::npos; },
               [&board](BoardUser& user) {
                   board = user.row(23).find(boardHelp) != std::string::npos;
                   for (const int k : escapes)
                       user.pushKey(k);
               });
        runToEnd([] { runLeaderBoardProgram(); });
        EXPECT_EQ(board, std::string(c.what) == "the block as it comes (the board)") << c.what;
        clearCarrier();
    }
}

}  // namespace
}  // namespace gs::rank
