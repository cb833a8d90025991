// The browser headless over the mini league: the chain of windows down to a form, ESC one
// level at a time back to the menu, what a return from a form highlights, the Compressed
// display, letters without players, a change of category, the report header and the
// missing season file.
#include "gsdisp/browser.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "console/console.h"
#include "forms/formhandover.h"
#include "lib/program/handoverblock.h"
#include "tests/forms/carrier.h"
#include "tests/gsdisp/minileague.h"

namespace gs::testing {
namespace {

// Where a choice window shows its items.
struct Place {
    // The row of the window's top border, which also carries its title. Items start one row below,
    // so item k stands on row top + k.
    int top;
    // The left border's column. Item text starts two columns further right, so a window at 14 has
    // its text from column 16.
    int left;
    int rows;
    // The columns the bar covers, padding included. With left 14 and width 22 the text fills
    // columns 16 to 37.
    int width;
};
constexpr Place categoryPlace{10, 34, 2, 10};
constexpr Place initialPlace{11, 4, 1, 3};
// The player window's place depends on how many players the letter has: two start it on row 10,
// one on row 11. A changed league needs the matching Place here.
constexpr Place twoPlayersPlace{10, 14, 2, 22};
constexpr Place onePlayerPlace{11, 14, 1, 22};
constexpr Place displayPlace{8, 43, 2, 14};
constexpr Place formatPlace{12, 43, 3, 14};

// The displayed item in the selection bar's colours (white on blue in scheme Black), or "".
std::string highlighted(const ScriptedConsole& c, const Place& p) {
    // The first text cell of each row decides. It is enough because the bar colours the whole
    // item, leading blank included.
    for (int k = 1; k <= p.rows; ++k) {
        const Cell cell = c.at(p.top + k, p.left + 2);
        if (cell.foreground() == 15 && cell.background() == 1) {
            // Both ends of the span are included, hence left + 1 + width for the last column.
            std::string text = c.span(p.top + k, p.left + 2, p.left + 1 + p.width);
            // The bar pads a short item with blanks up to the window's width. They are cut off and
            // one is put back, so the 22 columns holding Aaron become " Aaron, Hank " and
            // expectations need not know the width. For an all-blank item the search gives npos,
            // npos + 1 wraps to 0, and the result is a single blank.
            text.erase(text.find_last_not_of(' ') + 1);
            return text + " ";
        }
    }
    // No item carries the bar. The empty string differs from any item text, so a comparison with
    // an expected name fails.
    return "";
}

// A row of page 0, whatever page is displayed.
std::string pageZeroRow(const ScriptedConsole& c, int row) {
    std::string text;
    // Columns count from 1 but string indexes from 0: column n is at index n - 1. A substr(27, 26)
    // on the result therefore reads columns 28 to 53.
    for (int col = 1; col <= screenColumns; ++col)
        text += static_cast<char>(c.cell(0, row, col).ch);
    return text;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The browser as its main runs it, to its end.
ProgramEnd runGsdisp(FormHandOver& block) {
    // The block is taken by reference, so a test can inspect it after the run. startBrowser is
    // left out when returnFlag is set, because the block then brings the choices of the earlier
    // run, which a fresh start would not keep.
    return runToEnd([&block] {
        receiveHandOver(block);
        if (block.returnFlag == 0) startBrowser(block);
        runBrowser(block);
    });
}

// What a form does with the block: it sets returnFlag at its start and chains back. With
// `listsLeft`, the block comes back as one whose lists were too long for the carrier.
void formReturns(bool listsLeft = false) {
    auto block = std::make_unique<FormHandOver>();
    receiveHandOver(*block);
    // This is the flag runGsdisp tests on the next run. Apart from it, and from the lists if they
    // are dropped, the block goes back as the browser left it.
    block->returnFlag = 1;
    if (listsLeft) block->lists = PlayerLists{};
    storeHandOver(*block);
}

// A test queues its steps on the console first and then runs the browser, which uses them up as it
// asks for keys. Checks inside a step see the screen as it stands at that moment; checks after the
// run see the final screen and the carrier.
class BrowserTest : public ::testing::Test {
  protected:
    // The carrier lives outside the fixture, so a block stored by one test would otherwise still
    // be there for the next.
    void SetUp() override { clearCarrier(); }
    // Expectations inside a step that is not reached do not run. Without this check, a browser
    // that stopped halfway would let a test pass with half its checks skipped.
    void TearDown() override { EXPECT_TRUE(c.scriptDone()) << "the browser ended early"; }
    MiniLeague league;
    ScriptedConsole c;
    // The block of the first run. Tests that come back from a form use a fresh one for the second
    // run, so what it knows of the first has to come through the carrier.
    std::unique_ptr<FormHandOver> block = std::make_unique<FormHandOver>();
};

// The path is Batting, letter A, Aaron, Normal, Almanac. Each step checks the window that is
// waiting and then pushes the keys that lead to the next one.
TEST_F(BrowserTest, ChainOfWindowsEndsInTheFormWithHeaderAndStatistics) {
    c.then([](ScriptedConsole& c) {
         EXPECT_TRUE(contains(c.row(2), "The Almanac"));
         EXPECT_EQ(c.row(17).substr(27, 25), " Current Data Set is MINI");
         EXPECT_TRUE(contains(c.row(23), "[ESC] Exit The Almanac, [ENTER] Select Statistical"));
         EXPECT_EQ(highlighted(c, categoryPlace), " Batting ");
         c.pushKey(key::enter);
     })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(10, 4, 10), "Initial");
            EXPECT_EQ(highlighted(c, initialPlace), " A ");
            EXPECT_TRUE(contains(c.row(23),
                                 "[ESC] Return to Statistical Category, [ENTER] "
                                 "Select Initial"));
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, twoPlayersPlace), " Abbott, Jim ");
            // Aaron is the second item under A, after Abbott, which is why the tests press Down
            // once to choose him.
            EXPECT_EQ(c.span(12, 16, 29), " Aaron, Hank  ");
            EXPECT_TRUE(contains(c.row(10), " Batter "));
            EXPECT_TRUE(
                contains(c.row(23), "[F1] Help, [ESC] Select Initial, [ENTER] Select Batter"));
            c.pushKeys({key::down, key::enter});
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, displayPlace), " Normal ");
            EXPECT_TRUE(contains(c.row(8), " Display "));
            EXPECT_TRUE(
                contains(c.row(23), "[F1] Help, [ESC] Select Batter, [ENTER] Select Display"));
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, formatPlace), " Almanac ");
            EXPECT_TRUE(
                contains(c.row(23), "[F1] Help, [ESC] Select Batter, [ENTER] Select Format"));
            c.pushKey(key::enter);
        });
    const ProgramEnd end = runGsdisp(*block);
    EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
    EXPECT_EQ(end.program, "gsform1");
    // The form takes the chosen player and his statistics from the block, so it has to survive the
    // change of program. On the way to the menu the flag is false instead.
    EXPECT_TRUE(end.keepBlock);

    // The report as the form finds it on page 0.
    EXPECT_EQ(c.rows(), normalRows);
    EXPECT_EQ(c.displayedPage(), 0);
    EXPECT_EQ(pageZeroRow(c, 2).substr(27, 26), " Hank Aaron (Henry Louis) ");
    EXPECT_EQ(pageZeroRow(c, 2).substr(1, 14), " Bats   Right ");
    EXPECT_EQ(pageZeroRow(c, 2).substr(62, 17), " b. Feb 05, 1934 ");
    EXPECT_EQ(pageZeroRow(c, 3).substr(33, 14), " 1954 to 1956 ");
    EXPECT_EQ(pageZeroRow(c, 4).substr(66, 13), "Hall of Fame ");
    // Column 67 is index 66 in the row string, so this is the H of "Hall of Fame" checked just
    // above.
    EXPECT_EQ(c.cell(0, 4, 67).foreground(), 15);
    EXPECT_EQ(pageZeroRow(c, 4).substr(33, 13), " Right Field ");
    EXPECT_EQ(c.cell(0, 5, 1).ch, 198);
    EXPECT_EQ(c.cell(0, 5, 80).ch, 181);
    EXPECT_EQ(c.cell(0, 5, 40).background(), 2);  // the batting colour in scheme Black
    EXPECT_EQ(c.cell(0, 21, 1).ch, 192);
    EXPECT_EQ(c.cell(0, 22, 1).ch, 201);
    EXPECT_EQ(pageZeroRow(c, 23).substr(2, 63),
              "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections");
    // The wait notice is still on page 0 when the browser ends. Later tests use this: its presence
    // shows that the statistics were computed, its absence that the calculation was skipped.
    EXPECT_TRUE(contains(pageZeroRow(c, 11), "Calculating Player Statistics"));
    EXPECT_TRUE(contains(pageZeroRow(c, 12), "Please Wait"));

    // Read from the carrier and not from the test's own block, since this is what the form would
    // receive.
    const auto carried = carriedBlock();
    EXPECT_EQ(carried->returnFlag, 0);
    EXPECT_EQ(carried->chosenHeader, mini::aaron);
    EXPECT_EQ(carried->lastComputedHeader, mini::aaron);
    EXPECT_EQ(carried->header.lastName.trimmed(), "Aaron");
    EXPECT_EQ(carried->formNumber, 1);
    EXPECT_EQ(carried->startRow, 1);
    EXPECT_EQ(carried->selectedYear, 1954);
    EXPECT_EQ(carried->seasonCount, 3);
    EXPECT_EQ(carried->stats.seasonCount(), 3);
    EXPECT_EQ(carried->stats.table.value(2, 1, 1), 153.0f);
    // The first argument picks the row: a season's number, as 2 above, or careerRow() for the
    // career figures.
    EXPECT_EQ(carried->stats.table.value(carried->stats.careerRow(), 3, 1), 520.0f);
    EXPECT_EQ(carried->stats.team1(1), 125);
    EXPECT_EQ(carried->reportTitle, "Almanac Batting Report For ");
    EXPECT_EQ(carried->categoryColour, 2);
    EXPECT_EQ(carried->titleColour, 15);
    EXPECT_EQ(carried->statisticNames[0][17], "Grounded into Double Plays");
}

// The windows from year back to players lie on pages 5, 4, 3 and 2, while initial and category
// share page 1. Each ESC must bring back the earlier window with its choice still highlighted, and
// a last one at the category starts the menu.
TEST_F(BrowserTest, EscapeGoesBackOneWindowAtATimeToTheMenu) {
    // Down to the year window (Abbott, one season), then ESC at every level.
    c.keys({key::enter})
        .keys({key::enter})
        .keys({key::enter})
        .keys({key::enter})
        .keys({key::down, key::enter})
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.displayedPage(), 5);
            // Abbott's one season gives three items, so the window starts on row 10 with 1927 on
            // row 11 and Seasonal on row 13.
            EXPECT_EQ(highlighted(c, Place{10, 64, 3, 10}), " 1927 ");
            EXPECT_EQ(c.span(13, 66, 75), " Seasonal ");
            EXPECT_TRUE(contains(c.row(23), "[F1] Help, [ESC] Select Format, [ENTER] Select Year"));
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.displayedPage(), 4);
            EXPECT_EQ(highlighted(c, formatPlace), " Single Year ");
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.displayedPage(), 3);
            EXPECT_EQ(highlighted(c, displayPlace), " Normal ");
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.displayedPage(), 2);
            EXPECT_EQ(highlighted(c, twoPlayersPlace), " Abbott, Jim ");
            EXPECT_TRUE(contains(c.row(23), "Select Batter"));
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.displayedPage(), 1);
            EXPECT_EQ(highlighted(c, initialPlace), " A ");
            EXPECT_TRUE(contains(c.row(23), "Select Initial"));
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.displayedPage(), 1);
            EXPECT_EQ(highlighted(c, categoryPlace), " Batting ");
            EXPECT_TRUE(contains(c.row(19), " Batting includes Baserunning & Fielding"));
            c.pushKey(key::escape);
        });
    const ProgramEnd end = runGsdisp(*block);
    EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
    EXPECT_EQ(end.program, "gsmenu");
    EXPECT_FALSE(end.keepBlock);
    EXPECT_TRUE(c.scriptDone());
}

// Two runs share one console but not one block. The second run must find letter, player and
// display highlighted from the carried block and reuse its statistics.
TEST_F(BrowserTest, ReturnFromAFormHighlightsEveryChoiceAndSkipsTheCalculation) {
    // Aaron in the Compressed display: the report runs on 43 rows.
    c.keys({key::enter})
        .keys({key::enter})
        .keys({key::down, key::enter})
        .keys({key::down, key::enter})
        .keys({key::enter});
    ProgramEnd end = runGsdisp(*block);
    EXPECT_EQ(end.program, "gsform1");
    EXPECT_EQ(c.rows(), compressedRows);
    EXPECT_EQ(c.cell(0, 39, 1).ch, 192);  // the frame ends on row 21 + 18
    EXPECT_EQ(c.cell(0, 40, 1).ch, 201);  // the key-help box takes rows 40 to 42
    EXPECT_EQ(c.cell(0, 42, 80).ch, 188);
    EXPECT_EQ(pageZeroRow(c, 41).substr(2, 74),
              "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections");
    EXPECT_TRUE(contains(pageZeroRow(c, 11), "Calculating Player Statistics"));
    // The 18 rows by which the 43-row screen exceeds the normal 25. The form needs them to find
    // the frame's lower end.
    EXPECT_EQ(carriedBlock()->extraRows, 18);

    formReturns();
    c.then([](ScriptedConsole& c) {
         EXPECT_EQ(c.rows(), normalRows);  // back to 25 rows at the initial screen
         EXPECT_EQ(c.displayedPage(), 1);
         EXPECT_EQ(highlighted(c, initialPlace), " A ");
         c.pushKey(key::enter);
     })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, twoPlayersPlace), " Aaron, Hank ");
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, displayPlace), " Compressed ");
            // Up moves from Compressed to Normal, so this second report is laid out on 25 rows and
            // extraRows must fall back to 0.
            c.pushKeys({key::up, key::enter});
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, formatPlace), " Almanac ");
            c.pushKey(key::enter);
        });
    auto returned = std::make_unique<FormHandOver>();
    end = runGsdisp(*returned);
    EXPECT_EQ(end.program, "gsform1");
    EXPECT_EQ(c.rows(), normalRows);
    // Same player and same category as in the first run, so the carried statistics still hold and
    // no wait notice is drawn.
    EXPECT_FALSE(contains(pageZeroRow(c, 11), "Calculating"));
    EXPECT_EQ(pageZeroRow(c, 2).substr(27, 26), " Hank Aaron (Henry Louis) ");
    const auto carried = carriedBlock();
    EXPECT_EQ(carried->returnFlag, 1);
    EXPECT_EQ(carried->stats.seasonCount(), 3);
    EXPECT_EQ(carried->lists.count(listColumn::batters), 4);
    EXPECT_EQ(carried->extraRows, 0);
}

// A block back from a form without the player lists (a data set too large for them to
// travel): the browser loads them again, and its choices stand as they were.
TEST_F(BrowserTest, ABlockBackWithoutItsListsHasThemLoadedAgain) {
    c.keys({key::enter}).keys({key::enter}).keys({key::down, key::enter}).keys({key::enter});
    c.keys({key::enter});
    EXPECT_EQ(runGsdisp(*block).program, "gsform1");
    formReturns(true);
    // Confirms the starting condition. If the block still had its lists, the rest would pass
    // without any loading being tested.
    ASSERT_TRUE(listsLeftBehind(*carriedBlock()));
    c.then([](ScriptedConsole& c) {
         EXPECT_EQ(highlighted(c, initialPlace), " A ");
         c.pushKey(key::enter);
     }).then([](ScriptedConsole& c) {
        EXPECT_EQ(highlighted(c, twoPlayersPlace), " Aaron, Hank ");
        // Three levels up: from the players to the initial, to the category, to the menu.
        c.pushKeys({key::escape, key::escape, key::escape});
    });
    auto returned = std::make_unique<FormHandOver>();
    EXPECT_EQ(runGsdisp(*returned).program, "gsmenu");
    // The run ends in the menu, so the reloaded lists are read from the block the browser worked
    // on and not from the carrier.
    EXPECT_EQ(returned->lists.count(listColumn::batters), 4);
    EXPECT_FALSE(listsLeftBehind(*returned));
}

// No batter starts with D, so Enter must not open an empty player window. The lower-case b that
// follows must select B just as a capital would.
TEST_F(BrowserTest, LetterWithoutPlayersKeepsTheInitialWindowOnThatLetter) {
    c.keys({key::enter})
        .keys({'D', key::enter})
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.displayedPage(), 1);
            EXPECT_EQ(highlighted(c, initialPlace), " D ");
            EXPECT_TRUE(contains(c.row(23), "Select Initial"));
            c.pushKeys({'b', key::enter});
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.displayedPage(), 2);
            EXPECT_EQ(highlighted(c, onePlayerPlace), " Banks, Ernie ");
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, initialPlace), " B ");
            c.pushKey(key::escape);
        })
        .keys({key::escape});
    const ProgramEnd end = runGsdisp(*block);
    EXPECT_EQ(end.program, "gsmenu");
    // Letters count from A as 1, so B is 2. The value stays in the block after the way back
    // through the category screen.
    EXPECT_EQ(block->rememberedLetter, 2);
}

// The final choice equals the first one, Aaron under Batting. The detour through Pitching must
// still drop the remembered player and his statistics.
TEST_F(BrowserTest, ChangeOfCategoryHighlightsTheFirstPlayerAndComputesAgain) {
    c.keys({key::enter}).keys({key::enter}).keys({key::down, key::enter}).keys({key::enter});
    c.keys({key::enter});
    runGsdisp(*block);
    formReturns();

    // Back to the category screen, Pitching and back to Batting, then the same player.
    c.keys({key::escape})
        .keys({key::down, key::enter})
        .keys({key::escape})
        .keys({key::up, key::enter})
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, initialPlace), " A ");
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            // Without the change of category the bar would stand on Aaron here, as it does after a
            // plain return from the form.
            EXPECT_EQ(highlighted(c, twoPlayersPlace), " Abbott, Jim ");
            c.pushKeys({key::down, key::enter});
        })
        .keys({key::enter})
        .keys({key::enter});
    auto returned = std::make_unique<FormHandOver>();
    const ProgramEnd end = runGsdisp(*returned);
    EXPECT_EQ(end.program, "gsform1");
    EXPECT_TRUE(contains(pageZeroRow(c, 11), "Calculating Player Statistics"));
    EXPECT_EQ(carriedBlock()->chosenHeader, mini::aaron);
}

TEST_F(BrowserTest, PitcherHeaderAndTheCareerItemOfTheYearWindow) {
    c.keys({key::down, key::enter})
        .keys({key::enter})
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, onePlayerPlace), " Adams, Babe ");
            EXPECT_TRUE(contains(c.row(11), " Pitcher "));
            EXPECT_TRUE(
                contains(c.row(23), "[F1] Help, [ESC] Select Initial, [ENTER] Select Pitcher"));
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(
                contains(c.row(23), "[F1] Help, [ESC] Select Pitcher, [ENTER] Select Display"));
            c.pushKey(key::enter);
        })
        .keys({key::down, key::enter})
        .then([](ScriptedConsole& c) {
            // The items are the seasons followed by Career and Seasonal, so two seasons make four,
            // on rows 10 to 13. One more item than for Abbott moves the top up a row.
            const Place years{9, 64, 4, 10};  // two seasons: four items from row 9
            EXPECT_EQ(highlighted(c, years), " 1906 ");
            EXPECT_EQ(c.span(12, 66, 75), " Career   ");
            // Two Downs from 1906 pass the second season and reach Career, the third item.
            c.pushKeys({key::down, key::down, key::enter});
        });
    const ProgramEnd end = runGsdisp(*block);
    EXPECT_EQ(end.program, "gsform2");
    EXPECT_EQ(pageZeroRow(c, 3).substr(62, 17), " d. Jul 27, 1968 ");
    EXPECT_EQ(pageZeroRow(c, 4).substr(29, 21), "  Pitcher / Outfield ");
    EXPECT_EQ(c.cell(0, 1, 1).foreground(), 13);   // the pitching colour frames the report
    EXPECT_EQ(c.cell(0, 5, 40).background(), 13);  // and fills the band in scheme Black
    const auto carried = carriedBlock();
    // Career is the third item, hence 3. selectedYear holds a season's year even though no single
    // season was chosen.
    EXPECT_EQ(carried->startRow, 3);
    EXPECT_EQ(carried->selectedYear, 1908);
    EXPECT_EQ(carried->reportTitle, "Single Year Pitching Report For ");
    EXPECT_EQ(carried->stats.category, Category::pitching);
    EXPECT_EQ(carried->stats.table.value(carried->stats.careerRow(), 1, 1), 23.0f);
}

// The loss shows up late: all five choices are still accepted, which TearDown confirms, and then
// the notice appears and the menu starts in place of a form.
TEST_F(BrowserTest, MissingSeasonFileShowsTheNoticeAndStartsTheMenu) {
    // The fixture has already written the league, so the file is removed here, before the browser
    // runs.
    std::remove(league.dataFile("PITCHER.DAT").c_str());
    bool noticeSeen = false;
    // A script step sees the screen when keys are asked for. The watcher looks on every tick, so
    // it also catches a notice that goes away by itself.
    c.setTickWatcher([&noticeSeen](ScriptedConsole& c) {
        if (contains(c.row(11), "Player Statistical File Missing")) noticeSeen = true;
    });
    c.keys({key::down, key::enter}).keys({key::enter}).keys({key::enter}).keys({key::enter});
    c.keys({key::enter});
    const ProgramEnd end = runGsdisp(*block);
    EXPECT_TRUE(noticeSeen);
    EXPECT_EQ(end.program, "gsmenu");
    EXPECT_FALSE(end.keepBlock);
}

}  // namespace
}  // namespace gs::testing
