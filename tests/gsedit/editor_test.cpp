// The editor headless over the small league: the way to a header and to a season, the two
// edit screens, saving (the files afterwards compared byte for byte with the files before,
// changed only where the edit and the edited mark belong), cancelling, leaving without
// changes, a save that cannot be written, refusals at the prompts, and what each window
// highlights when it comes back.
#include "gsedit/editor.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.h"
#include "gsedit/editscreen.h"
#include "tests/data/heldlock.h"
#include "tests/gsedit/editleague.h"

namespace gs::testing {
namespace {

// Where a selection window shows its items.
struct Place {
    // The row of the window's top frame, which also carries its title; item k stands on row top +
    // k, so with top 10 the first item is on row 11.
    int top;
    // The column of the left frame. An item begins two columns further right, so with left 32 and
    // width 14 it fills columns 34 to 47.
    int left;
    // The number of items the test expects in the window. highlighted() searches these rows and no
    // others, so a value that is too small hides a lit item further down.
    int rows;
    // The full width of an item with its blanks, for example 14 for " Biographical " and 3 for " A
    // ".
    int width;
};
// The places hold for the small league as it is: a player more or less under a letter, or another
// season in a career, changes the height of the block and with it top and rows.
constexpr Place dataPlace{10, 32, 2, 14};
constexpr Place bioInitialPlace{11, 15, 1, 3};
constexpr Place threePlayersPlace{10, 28, 3, 22};  // a block of 3 in the band of 13 from row 5
constexpr Place categoryPlace{11, 5, 2, 10};
constexpr Place statInitialPlace{11, 23, 1, 3};
constexpr Place twoBattersPlace{10, 34, 2, 22};  // a block of 2 in the band of 9 from row 7
// The three year places fit the same centring with halves rounded down: 7 + (9 - 3) / 2 = 10 for
// three years, 7 + (9 - 2) / 2 = 10 for two and 7 + (9 - 1) / 2 = 11 for one.
constexpr Place threeYearsPlace{10, 63, 3, 10};
constexpr Place twoYearsPlace{10, 63, 2, 10};
constexpr Place oneYearPlace{11, 63, 1, 10};

// The colours of scheme Black.
constexpr int titleColour = 15;
// The colour expected on field numbers, on the data-set line and on the hint about unknown values.
constexpr int alertColour = 4;
constexpr int frameColour = 9;
// The same number as titleColour. The two names say which part of the screen is meant, but a check
// cannot tell a label in one from a value in the other.
constexpr int whiteColour = 15;

// The displayed item in the selection bar's colours (white on blue in scheme Black), or "".
std::string highlighted(const ScriptedConsole& c, const Place& p) {
    // Goes down the item rows and stops at the first lit one. Only the first cell of an item is
    // tested for its colours; the text is then read over the item's whole width.
    for (int k = 1; k <= p.rows; ++k) {
        const Cell cell = c.at(p.top + k, p.left + 2);
        if (cell.foreground() == 15 && cell.background() == 1) {
            std::string text = c.span(p.top + k, p.left + 2, p.left + 1 + p.width);
            // Item texts are padded to the window's width. The padding is cut and one blank put
            // back, so " Aaron, Hank" followed by ten blanks compares equal to " Aaron, Hank ",
            // whatever the width. An item of blanks alone comes out as " ", which stays distinct
            // from "" for no lit item.
            text.erase(text.find_last_not_of(' ') + 1);
            return text + " ";
        }
    }
    // Nothing lit at this place. A window that is not open, or stands elsewhere, therefore fails a
    // comparison with an item's text rather than passing by accident.
    return "";
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Every file of the league, as bytes.
std::map<std::string, std::vector<uint8_t>> snapshot(const EditLeague& league) {
    // Keyed by file name, so that two snapshots compare with == over all files at once, and a test
    // states its expectation by copying the first snapshot and changing single bytes in the copy.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const std::string& name : leagueFiles())
        files[name] = league.bytes(name);
    return files;
}

// The editor as its main runs it, to its end.
ProgramEnd runEditorProgram() {
    // Runs with the default options; a test that needs its own writer or waiting time calls
    // runGsedit itself.
    return runToEnd([] { runGsedit(); });
}

// The texts shown on rows 8 to 11 while the program waited on the clock (message boxes).
class BoxWatch {
  public:
    explicit BoxWatch(ScriptedConsole& c) {
        // The watcher keeps a pointer to this object, so a BoxWatch must be made before the editor
        // runs and stay alive until the run is over. Making another one on the same console sets a
        // new watcher in place of this one.
        c.setTickWatcher([this](ScriptedConsole& c) {
            // The message boxes come and go while no key is awaited, so a script step cannot look
            // at them. The rows are gathered at the ticks instead and judged after the run.
            for (int r = 8; r <= 11; ++r)
                rows_.insert(c.row(r));
        });
    }
    // Tells whether the text stood on one of the rows at some tick, not when or how often. The
    // match is within a single row, so a message of two lines needs two calls.
    bool saw(std::string_view text) const {
        for (const std::string& row : rows_)
            if (contains(row, text)) return true;
        return false;
    }

  private:
    // A set, since the same rows come again at tick after tick while a box stands.
    std::set<std::string> rows_;
};

// Keys of a value typed and ENTER.
std::vector<int> entry(std::string_view typed) {
    // A character serves as its own key code: entry("15") gives '1', '5' and ENTER.
    std::vector<int> keys(typed.begin(), typed.end());
    keys.push_back(key::enter);
    return keys;
}

// The editor ended by starting the menu.
void expectMenu(const ProgramEnd& end) {
    // Leaving the editor is not a plain return but a request to start another program, so the kind
    // of end is checked along with the program's name.
    EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
    EXPECT_EQ(end.program, "gsmenu");
    EXPECT_FALSE(end.keepBlock);
}

// Gives each test a league and a console of its own. A test first queues its steps on c and then
// runs the editor; the lambdas run during that run, not where they are written.
class EditorTest : public ::testing::Test {
  protected:
    // The expectations inside a step count only if the step is reached. Should the editor end too
    // soon, the remaining steps would be skipped without a word, and this check is what turns that
    // into a failure.
    void TearDown() override { EXPECT_TRUE(c.scriptDone()) << "the editor ended early"; }

    // The rest of a walk back from the initial window of the biographical flow to the menu.
    void leaveFromBioInitial() {
        // Adds two steps to the end of the script, so it is called after the test's own steps and
        // before the editor runs. The editor must by then be on its way to the initial window with
        // A lit, and no question may come in between.
        c.then([](ScriptedConsole& c) {
             EXPECT_EQ(highlighted(c, bioInitialPlace), " A ");
             c.pushKey(key::escape);
         }).then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, dataPlace), " Biographical ");
            c.pushKey(key::escape);
        });
    }
    // A new program directory for each test, so what one test saves or damages is not seen by the
    // next.
    EditLeague league;
    ScriptedConsole c;
};

TEST_F(EditorTest, BiographicalSaveRewritesOnlyTheEditedFieldAndTheMark) {
    // Taken before the editor starts; the expectation at the end is built from it.
    const auto before = snapshot(league);
    BoxWatch boxes(c);
    // Each step looks at the screen that the keys of the step before led to, then pushes the keys
    // that lead to the next one.
    c.then([](ScriptedConsole& c) {
         EXPECT_TRUE(contains(c.row(2), "Edit Player Data"));
         // row() gives a string counted from 0, while at() and span() count columns from 1:
         // substr(28, 24) begins at column 29, the column whose colour the next check reads.
         EXPECT_EQ(c.row(17).substr(28, 24), "Current Data Set is EDIT");
         EXPECT_EQ(c.at(17, 29).foreground(), alertColour);
         EXPECT_TRUE(
             contains(c.row(23), "  [F1] Help, [ESC] Exit Edit Player Data, [ENTER] Select Data"));
         EXPECT_TRUE(contains(c.row(10), " Data "));
         EXPECT_EQ(highlighted(c, dataPlace), " Biographical ");
         c.pushKey(key::enter);
     })
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(contains(c.row(2), "Edit Biographical Data"));
            // span() includes both ends: columns 15 to 21 are the seven letters of "Initial".
            EXPECT_EQ(c.span(10, 15, 21), "Initial");
            EXPECT_EQ(highlighted(c, bioInitialPlace), " A ");
            EXPECT_TRUE(contains(
                c.row(23), "  [F1] Help, [ESC] Return to Select Data, [ENTER] Select Initial"));
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(contains(c.row(10), " Player "));
            EXPECT_EQ(highlighted(c, threePlayersPlace), " Aaron, Hank ");
            // Adams is the third item, on row 10 + 3. His name takes 12 of the 14 columns read,
            // and the two blanks after it are padding.
            EXPECT_EQ(c.span(13, 30, 43), " Adams, Babe  ");
            EXPECT_TRUE(
                contains(c.row(23), "  [F1] Help, [ESC] Select Initial, [ENTER] Select Player"));
            // The list runs by name: Aaron, Abbott, Adams. Two steps down therefore reach Adams,
            // although his header is record 2 of the file and not record 3.
            c.pushKeys({key::down, key::down, key::enter});
        })
        .then([](ScriptedConsole& c) {
            // The biographical screen of Babe Adams.
            EXPECT_EQ(c.row(2).substr(1, 78),
                      std::string(27, ' ') + "Babe Adams, 1884-1885, P" + std::string(27, ' '));
            // The field number takes two columns, right-aligned, so that " 1" and "10" line up.
            EXPECT_EQ(c.span(6, 7, 42), " 1  Real Name : Charles Benjamin    ");
            EXPECT_EQ(c.span(11, 7, 38), " 4  Secondary Position : 11 (OF)");
            // The line starts in column 7: columns 7 and 8 are the field number, the label begins
            // in column 11 and column 35 is the bracket of "(OF)", part of the value. One cell is
            // tested from each of the three parts.
            EXPECT_EQ(c.at(11, 7).foreground(), alertColour);
            EXPECT_EQ(c.at(11, 11).foreground(), titleColour);
            EXPECT_EQ(c.at(11, 35).foreground(), whiteColour);
            EXPECT_EQ(c.span(13, 7, 26), " 5  Hall of Fame : N");
            EXPECT_EQ(c.span(7, 50, 68), " 7  Birth Day   : 5");
            EXPECT_EQ(c.span(11, 50, 69), "10  Death Day   : 27");
            EXPECT_EQ(c.span(12, 50, 71), "11  Death Year  : 1968");
            EXPECT_EQ(c.span(18, 4, 20), "Field Number : ..");
            EXPECT_EQ(c.span(18, 43, 77), "Enter Field Number between 1 and 11");
            // The byte is converted to unsigned char before it is compared, because a plain char
            // may be signed; 0xC2 would then be negative and never equal the number. Index 40 is
            // column 41.
            EXPECT_EQ(static_cast<unsigned char>(c.row(16)[40]), 0xC2);
            EXPECT_EQ(static_cast<unsigned char>(c.row(18)[40]), 0xB3);
            EXPECT_EQ(static_cast<unsigned char>(c.row(21)[40]), 0xC1);
            EXPECT_EQ(c.at(16, 41).foreground(), frameColour);
            EXPECT_TRUE(
                contains(c.row(23), "  [F1] Help, [F10] Save All Changes, [ESC] Cancel Changes"));
            for (int k : entry("7"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            // The upper limit follows the date already in the header: leagueHeader() gives month 2
            // and the year 1884 - 20 = 1864, a leap year, hence 29.
            EXPECT_EQ(c.span(18, 43, 70), "Enter a day between 1 and 29");
            EXPECT_EQ(c.span(19, 4, 20), "New Value    : ..");
            EXPECT_TRUE(contains(c.row(23), "  [F1] Help, [ESC] Select Field Number"));
            for (int k : entry("15"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(7, 50, 69), " 7  Birth Day   : 15");
            EXPECT_EQ(c.span(18, 43, 77), "Enter Field Number between 1 and 11");
            // Once the value is accepted the value line is blank again, and the screen is back at
            // the field-number prompt, where F10 saves.
            EXPECT_EQ(c.span(19, 4, 20), std::string(17, ' '));
            c.pushKey(key::f10);
        })
        .then([](ScriptedConsole& c) {
            // Back at the initial window, the same letter and then the same player.
            EXPECT_EQ(highlighted(c, bioInitialPlace), " A ");
            // ENTER without a letter takes the A that is still lit, which leads to the next check:
            // the player window must come back on Adams, not on the first name.
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, threePlayersPlace), " Adams, Babe ");
            c.pushKey(key::escape);
        });
    leaveFromBioInitial();
    expectMenu(runEditorProgram());

    EXPECT_TRUE(boxes.saw(savedText));
    auto expected = before;
    // Records are numbered from 1 and offsets from 0, so header 2 starts one record length into
    // the file.
    const std::size_t adams = (league::adams - 1) * headerRecordLength;
    // In the classic header the birth day is the 16-bit number at byte 54 and the edited mark is
    // the byte at 73. Three bytes of this record may differ at most; the marked spare byte, for
    // one, must come through unchanged.
    putInt(expected["HEADER.DAT"], adams + 54, 15);
    expected["HEADER.DAT"][adams + 73] = 'Y';
    // Compares all the league's files, so a stray write into the index or season files fails here
    // too.
    EXPECT_EQ(snapshot(league), expected);
}

TEST_F(EditorTest, StatisticalSaveRewritesTheSeasonAndMarksTheHeader) {
    const auto before = snapshot(league);
    BoxWatch boxes(c);
    // Statistical is the second item of the data window, one step below the Biographical that is
    // lit at the start.
    c.keys({key::down, key::enter})
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(contains(c.row(2), "Edit Statistical Data"));
            EXPECT_EQ(c.span(10, 6, 16), "Statistical");
            EXPECT_EQ(c.at(10, 6).foreground(), frameColour);
            EXPECT_EQ(c.row(19).substr(20, 39), "Batting includes Baserunning & Fielding");
            EXPECT_TRUE(contains(c.row(11), " Category "));
            EXPECT_EQ(highlighted(c, categoryPlace), " Batting ");
            EXPECT_TRUE(contains(
                c.row(23),
                "  [F1] Help, [ESC] Return to Select Data, [ENTER] Select Statistical Category"));
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(10, 23, 29), "Initial");
            EXPECT_EQ(highlighted(c, statInitialPlace), " A ");
            EXPECT_TRUE(
                contains(c.row(23),
                         "  [F1] Help, [ESC] Select Statistical Category, [ENTER] Select Initial"));
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(contains(c.row(10), " Batter "));
            EXPECT_EQ(highlighted(c, twoBattersPlace), " Aaron, Hank ");
            EXPECT_TRUE(
                contains(c.row(23), "  [F1] Help, [ESC] Select Initial, [ENTER] Select Batter"));
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(contains(c.row(10), " Year "));
            // Aaron's career is 1954 to 1956, so the window lists three years and the third, 1956,
            // is on row 10 + 3. One step down gives 1955, the second record of BATTER.DAT.
            EXPECT_EQ(highlighted(c, threeYearsPlace), " 1954 ");
            EXPECT_EQ(c.span(13, 65, 70), " 1956 ");
            EXPECT_TRUE(
                contains(c.row(23), "  [F1] Help, [ESC] Select Batter, [ENTER] Select Year"));
            c.pushKeys({key::down, key::enter});
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.row(2).substr(2, 51),
                      "Hank Aaron - 1955 Milwaukee Braves, National League");
            EXPECT_EQ(c.span(2, 77, 78), "RF");
            EXPECT_EQ(c.span(5, 3, 21), "1 Lg/Tm No. 1 : 125");
            EXPECT_EQ(c.at(5, 3).foreground(), alertColour);
            EXPECT_EQ(c.at(5, 5).foreground(), titleColour);
            // The value comes from leagueSeason() with seed 2: field 8 is (2 * 7 + 8 * 3) % 90 + 1
            // = 39. In the same way field 25 is (14 + 75) % 90 + 1 = 90.
            EXPECT_EQ(c.span(12, 3, 20), "8 Home Runs   : 39");
            EXPECT_EQ(c.span(5, 26, 29), "10 R");
            EXPECT_EQ(c.span(11, 54, 76), "25 Passed Balls    : 90");
            EXPECT_EQ(c.span(12, 54, 78), std::string(25, ' '));  // field 26 is not shown
            EXPECT_EQ(c.span(18, 3, 19), "Field Number : ..");
            EXPECT_EQ(c.span(18, 34, 70), "Enter a Field Number between 1 and 25");
            EXPECT_EQ(static_cast<unsigned char>(c.row(16)[22]), 0xC2);
            EXPECT_EQ(static_cast<unsigned char>(c.row(20)[22]), 0xB3);
            EXPECT_EQ(static_cast<unsigned char>(c.row(21)[22]), 0xC1);
            // A batting season has no field 26 to edit.
            for (int k : entry("26"))
                c.pushKey(k);
            // The refused 26 must leave the prompt empty. If its digits stayed, the 8 that follows
            // would not be read as field 8.
            for (int k : entry("8"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(18, 35, 68), "Current Field MAXIMUM Value :   99");
            EXPECT_EQ(c.span(19, 35, 68), "When a value is unknown enter 9999");
            EXPECT_EQ(c.at(19, 35).foreground(), alertColour);
            // Four places although the maximum is 99, since 9999 for an unknown value must fit as
            // well.
            EXPECT_EQ(c.span(19, 3, 21), "New Value    : ....");
            EXPECT_TRUE(contains(c.row(23), "  [F1] Help, [ESC] Select Field Number"));
            for (int k : entry("100"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            // Two refusals so far, the field number 26 and the value 100, each with tune 2. Note
            // the round brackets: vector<int>(2, 2) is two elements of value 2, the same as {2,
            // 2}.
            EXPECT_EQ(c.tunes(), std::vector<int>(2, 2));
            EXPECT_EQ(c.span(19, 3, 21), "New Value    : ....");
            for (int k : entry("44"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(12, 3, 20), "8 Home Runs   : 44");
            c.pushKey(key::f10);
        })
        .then([](ScriptedConsole& c) {
            // Back at the category window; the same player keeps his year.
            EXPECT_EQ(highlighted(c, categoryPlace), " Batting ");
            c.pushKey(key::enter);
        })
        .keys({key::enter})
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, twoBattersPlace), " Aaron, Hank ");
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            // The year is kept along with the player: choosing Aaron again lights the 1955 just
            // edited and not 1954.
            EXPECT_EQ(highlighted(c, threeYearsPlace), " 1955 ");
            c.pushKey(key::escape);  // back to the player window
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, twoBattersPlace), " Aaron, Hank ");
            c.pushKeys({key::down, key::enter});  // another player: his first year
        })
        .then([](ScriptedConsole& c) {
            // Abbott played in 1948 alone, so the window has one line and sits a row lower than
            // Aaron's.
            EXPECT_EQ(highlighted(c, oneYearPlace), " 1948 ");
            c.pushKey(key::escape);
        })
        .keys({key::escape})
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, statInitialPlace), " A ");
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, categoryPlace), " Batting ");
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, dataPlace), " Statistical ");
            c.pushKey(key::escape);
        });
    expectMenu(runEditorProgram());

    EXPECT_TRUE(boxes.saw(savedText));
    auto expected = before;
    // Field n of a season is the 16-bit number at byte 2 * (n - 1), so home runs, field 8, are at
    // byte 14. The season is record 2, one record length into the file.
    putInt(expected["BATTER.DAT"], (2 - 1) * seasonRecordLength + 14, 44);
    // A season's save also touches the player's header, but there the mark is the one byte that
    // may change.
    expected["HEADER.DAT"][(league::aaron - 1) * headerRecordLength + 73] = 'Y';
    EXPECT_EQ(snapshot(league), expected);
}

// The same two saves over the league in the wide format: the header at its own length with
// the edited mark at its own offset, and a season stored beyond record 32,767.
class WideEditorTest : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_TRUE(c.scriptDone()) << "the editor ended early"; }

    WideEditLeague league;
    ScriptedConsole c;
};

TEST_F(WideEditorTest, SavesWriteTheWideHeaderItsMarkAndASeasonBeyondRecord32767) {
    using Files = std::map<std::string, std::vector<uint8_t>>;
    const std::size_t adams = (league::adams - 1) * wideHeaderRecordLength;
    // Wide headers are longer than classic ones, so the offsets must be counted with their own
    // record length; headerRecordLength would point into the wrong player.
    const std::size_t aaron = (league::aaron - 1) * wideHeaderRecordLength;
    const std::size_t aaron1955 = widenedBatterRecords + 2;  // the second of his seasons
    // Guards the test's purpose: if widenedBatterRecords were made smaller, the test would go on
    // passing without reaching a record number beyond 16 signed bits.
    ASSERT_GT(aaron1955, 32767u);
    // One walk through the editor, with what it types and what its save must write. The steps
    // below are shared, so a further case needs only its data here.
    struct Case {
        const char* what;
        std::vector<int> path;  // keys from the data screen to the edit screen
        std::string identity;   // the edit screen's row 2, from column 2
        std::string field, value;
        // Where the editor returns after a save differs: the initial window for biographical data,
        // the category window for statistical data. Both are two ESC keys away from the menu,
        // which is why the last step can be the same.
        Place back;  // the window the editor comes back to, and its item
        const char* backItem;
        std::function<void(Files&)> change;  // what the save writes
    };
    const std::vector<Case> cases{
        {"Babe Adams's birth day: the header at 81 bytes, its mark at 79",
         {key::enter, key::enter, key::down, key::down, key::enter},
         std::string(26, ' ') + "Babe Adams, 1884-1885, P",
         "7",
         "15",
         bioInitialPlace,
         " A ",
         [&](Files& f) {
             // In the wide header the birth day is at byte 56 and the mark at 79, against 54 and
             // 73 in the classic one.
             putInt(f["HEADER.DAT"], adams + 56, 15);
             f["HEADER.DAT"][adams + 79] = 'Y';
         }},
        {"Hank Aaron's home runs of 1955, stored at record 40002",
         {key::down, key::enter, key::enter, key::enter, key::enter, key::down, key::enter},
         "Hank Aaron - 1955 Milwaukee Braves, National League",
         "8",
         "44",
         categoryPlace,
         " Batting ",
         [&](Files& f) {
             // Record 40002 starts 40001 record lengths into the file. The season record itself is
             // laid out as in the classic format, so home runs are again at byte 14.
             putInt(f["BATTER.DAT"], (aaron1955 - 1) * seasonRecordLength + 14, 44);
             f["HEADER.DAT"][aaron + 79] = 'Y';
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Taken anew for each case, because the cases share one league: the second starts from
        // files in which Babe Adams is already changed and marked.
        const Files before = snapshot(league);
        BoxWatch boxes(c);
        // The step lambdas capture k by reference. That holds because the editor runs to its end
        // within the same pass of the loop.
        c.keys(k.path)
            .then([&](ScriptedConsole& c) {
                EXPECT_EQ(c.row(2).substr(2, k.identity.size()), k.identity);
                // The field number and then the value, each closed with ENTER, so the two prompts
                // are answered within one step.
                for (const std::string& typed : {k.field, k.value}) {
                    for (int key : entry(typed))
                        c.pushKey(key);
                }
                c.pushKey(key::f10);
            })
            .then([&](ScriptedConsole& c) {
                EXPECT_EQ(highlighted(c, k.back), k.backItem);
                c.pushKeys({key::escape, key::escape});
            });
        EXPECT_EQ(runEditorProgram().program, "gsmenu");
        EXPECT_TRUE(boxes.saw(savedText));
        Files expected = before;
        k.change(expected);
        EXPECT_EQ(snapshot(league), expected);
    }
}

TEST_F(EditorTest, PitchingInningsInThirdsAndTheLastField) {
    const auto before = snapshot(league);
    // Two windows, each left from its second item: Statistical, then Pitching.
    c.keys({key::down, key::enter})
        .keys({key::down, key::enter})
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(contains(c.row(23), "[ENTER] Select Initial"));
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(contains(c.row(11), " Pitcher "));  // one pitcher under A
            EXPECT_TRUE(
                contains(c.row(23), "  [F1] Help, [ESC] Select Initial, [ENTER] Select Pitcher"));
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            // Adams's pitRecord is 1 and his career 1884 to 1885, so the first year is the first
            // record of PITCHER.DAT.
            EXPECT_EQ(highlighted(c, twoYearsPlace), " 1884 ");
            EXPECT_TRUE(
                contains(c.row(23), "  [F1] Help, [ESC] Select Pitcher, [ENTER] Select Year"));
            c.pushKey(key::enter);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.row(2).substr(2, 59),
                      "Babe Adams - 1884 Altoona Mountain Citys, Union Association");
            // The position ends in column 78: one letter for P here, two columns for the RF of the
            // batting screen.
            EXPECT_EQ(c.span(2, 78, 78), "P");
            // The field holds innings times ten with the thirds rounded: 200 innings and two
            // thirds are 2007. This is why the last digit can be 0, 3 or 7.
            EXPECT_EQ(c.span(11, 3, 23), "7 Inn. Pitched *10 : ");
            // Pitching seasons have a field 26 that may be edited, unlike batting seasons, and so
            // the prompt's range ends at 26.
            EXPECT_EQ(c.span(12, 56, 57), "26");
            EXPECT_EQ(c.span(18, 34, 70), "Enter a Field Number between 1 and 26");
            for (int k : entry("7"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(18, 35, 68), "Current Field MAXIMUM Value : 9997");
            EXPECT_EQ(c.span(20, 32, 72), "Innings Pitched MUST end with a 0, 3 or 7");
            // 2005 lies below the maximum of 9997, so the last digit is the sole reason for
            // refusing it.
            for (int k : entry("2005"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.tunes(), std::vector<int>{2});
            for (int k : entry("2007"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(11, 3, 27), "7 Inn. Pitched *10 : 2007");
            for (int k : entry("26"))
                c.pushKey(k);
        })
        .keys(entry("99"))
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(12, 56, 76), "26 Relief Losses : 99");
            c.pushKey(key::f10);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, categoryPlace), " Pitching ");
            c.pushKey(key::escape);
        })
        .keys({key::escape});
    expectMenu(runEditorProgram());

    auto expected = before;
    // The season is record 1, so the offsets count from the start of the file: field 7 at 2 * 6 =
    // 12 and field 26 at 2 * 25 = 50.
    putInt(expected["PITCHER.DAT"], 12, 2007);
    putInt(expected["PITCHER.DAT"], 50, 99);
    expected["HEADER.DAT"][(league::adams - 1) * headerRecordLength + 73] = 'Y';
    EXPECT_EQ(snapshot(league), expected);
}

TEST_F(EditorTest, CancellingAsksAndKeepsTheChangesUnlessYes) {
    const auto before = snapshot(league);
    BoxWatch boxes(c);
    c.keys({key::enter})
        .keys({key::enter})
        .keys({key::enter})  // Hank Aaron
        .keys(entry("5"))
        .keys(entry("n"))
        .then([](ScriptedConsole& c) {
            // The league gives Aaron a Y here, so N shows that the change was taken, and that a
            // small n is turned into a capital.
            EXPECT_EQ(c.span(13, 7, 26), " 5  Hall of Fame : N");
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(9, 27, 53), "Changes have not been Saved");
            EXPECT_EQ(c.span(10, 36, 45), "OK (Y/N)? ");
            // The edit screen is cleared away while the question stands, which is why the next
            // step checks that it is drawn again in full.
            EXPECT_EQ(c.span(5, 2, 79), std::string(78, ' '));
            EXPECT_TRUE(c.cursorVisible());
            // Neither Y nor N: a key that is not a yes must count as a no and keep the changes.
            c.pushKey('x');
        })
        .then([](ScriptedConsole& c) {
            // Anything but Y: the screen again with the change still made.
            EXPECT_EQ(c.span(13, 7, 26), " 5  Hall of Fame : N");
            EXPECT_EQ(c.span(18, 4, 20), "Field Number : ..");
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(10, 36, 45), "OK (Y/N)? ");
            // A small y is accepted as well; the test of the failed write answers with a capital
            // one.
            c.pushKey('y');
        });
    leaveFromBioInitial();
    expectMenu(runEditorProgram());
    EXPECT_FALSE(boxes.saw(savedText));
    EXPECT_EQ(snapshot(league), before);
}

TEST_F(EditorTest, LeavingWithoutChangesWritesNothingAndAsksNothing) {
    const auto before = snapshot(league);
    BoxWatch boxes(c);
    // F10 right after entering the statistical screen, ESC right after the biographical one.
    c.keys({key::down, key::enter})
        .keys({key::enter})
        .keys({key::enter})
        .keys({key::enter})
        .keys({key::enter})
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(contains(c.row(23), "[F10] Save All Changes"));
            // F10 with nothing changed must leave the screen as if by ESC, without a write and
            // without the message of a save.
            c.pushKey(key::f10);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, categoryPlace), " Batting ");
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, dataPlace), " Statistical ");
            // The data window comes back on Statistical, so one step up is needed to reach
            // Biographical.
            c.pushKeys({key::up, key::enter});
        })
        .keys({key::enter})
        .keys({key::enter})
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(contains(c.row(23), "[F10] Save All Changes"));
            // A value typed and taken back with ESC at the value prompt is no change.
            for (int k : entry("2"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            // The letter is typed but not entered. ESC here leaves the value prompt and not the
            // screen, and must drop the letter.
            c.pushKeys({'L', key::escape});
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(18, 43, 77), "Enter Field Number between 1 and 11");
            EXPECT_TRUE(contains(c.row(23), "[F10] Save All Changes"));
            c.pushKey(key::escape);
        });
    // The first step of this walk expects the initial window at once. A question about unsaved
    // changes would stand there instead and fail it.
    leaveFromBioInitial();
    expectMenu(runEditorProgram());
    EXPECT_FALSE(boxes.saw(savedText));
    EXPECT_FALSE(boxes.saw(notSavedText));
    EXPECT_EQ(snapshot(league), before);
}

TEST_F(EditorTest, AFailedBiographicalWriteIsShownAndNothingIsClaimed) {
    BoxWatch boxes(c);
    c.keys({key::enter})
        .keys({key::enter})
        .keys({key::down, key::down, key::enter})  // Babe Adams, header 2
        .then([this](ScriptedConsole& c) {
            // The file loses its second record while the user edits it.
            std::filesystem::resize_file(league.dataFile("HEADER.DAT"), headerRecordLength);
            for (int k : entry("7"))
                c.pushKey(k);
            for (int k : entry("15"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) { c.pushKey(key::f10); })
        .then([](ScriptedConsole& c) {
            // Still on the screen, the change kept, so the user may try again or cancel.
            EXPECT_EQ(c.span(7, 50, 69), " 7  Birth Day   : 15");
            EXPECT_EQ(c.span(18, 4, 20), "Field Number : ..");
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(10, 36, 45), "OK (Y/N)? ");
            c.pushKey('Y');
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, bioInitialPlace), " A ");
            c.pushKey(key::escape);
        })
        .keys({key::escape});
    // Read before the run, while the step that cuts the file is only queued, so this is the whole
    // file of five headers.
    const auto first = league.bytes("HEADER.DAT");
    expectMenu(runEditorProgram());
    EXPECT_TRUE(boxes.saw(notSavedText));
    EXPECT_TRUE(boxes.saw(headerNotWrittenText));
    EXPECT_FALSE(boxes.saw(savedText));
    // The file was neither extended nor changed.
    const auto after = league.bytes("HEADER.DAT");
    // An assertion that ends the test, because the comparison below walks over the length of
    // after: with one record it checks Aaron's header against the first record of the old file.
    ASSERT_EQ(after.size(), static_cast<std::size_t>(headerRecordLength));
    EXPECT_TRUE(std::equal(after.begin(), after.end(), first.begin()));
}

// The writes of the editor's saves, failing at one: write 0 of a statistical save is its
// journal's, 1 the season's, 2 the header's mark.
RecordWriter failingWrite(int failAt, int error) {
    // The counter belongs to the returned function and starts at 0, so each call of failingWrite()
    // gives a writer with a fresh count. With failAt 2 the writes 0 and 1 are carried out and the
    // third is refused.
    return [failAt, error, done = 0](int fd, int64_t offset, const uint8_t* bytes,
                                     std::size_t size) mutable {
        // Returns the error number without touching the file. One write fails and no more: the
        // count moves past failAt, so writes that come later through this writer, such as those
        // that put things back, are carried out.
        if (done++ == failAt) return error;
        // Zero means the write was done in full. pwrite takes the size before the offset, the
        // other way round from this function's own parameters.
        return ::pwrite(fd, bytes, size, offset) == static_cast<ssize_t>(size) ? 0 : errno;
    };
}

// Hank Aaron's 1955 season (BATTER.DAT record 2, his seasons 1 to 3) edited and saved, and
// the save refused: the box says why under "Changes have not been Saved", no file changes,
// no journal stays, and the change is still on screen to try again or cancel.
TEST(EditorRefusalTest, RefusedSeasonSavesSayWhyAndChangeNoFile) {
    struct Case {
        const char* name;
        std::function<void(EditLeague&)> damage;  // done before the editor starts
        RecordWriter writer;
        // When false, the lock made for the case is released before the editor starts.
        bool held;  // another editor's save holds the season and never ends
        // The texts that must appear in the message boxes, each one looked for on a single row.
        std::vector<std::string> lines;
    };
    const auto header = [](int player, std::size_t offset, int value) {
        // Captured by copy, since the returned function runs later, when the arguments of header()
        // are gone.
        return [=](EditLeague& league) {
            auto bytes = league.bytes("HEADER.DAT");
            putInt(bytes, (player - 1) * headerRecordLength + offset, value);
            writeBytes(league.dataFile("HEADER.DAT"), bytes);
        };
    };
    // Byte offset of the last year in the classic header. Setting it to 1960 makes Aaron's career
    // 1960 - 1954 + 1 = 7 seasons from record 1, one more than the six records of the file.
    constexpr std::size_t lastYear = 66;
    // Byte offset of the first batting record. Aaron's three seasons from record 4 would be 4 to
    // 6, which are Abbott's 4 and Cobb's 5 and 6; Cobb's two from record 3 would be 3 and 4, the
    // first of them Aaron's 1956.
    constexpr std::size_t batRecord = 69;
    const Case cases[] = {
        {"another editor's save is stuck",
         {},
         {},
         true,
         {"Another Editor's Save Did Not End in 2 Seconds",
          "Another save holds BATTER.DAT record 2"}},
        // His seasons moved onto Jim Abbott's and Ty Cobb's: 1955 would overwrite Cobb's 1905.
        {"his first record points into other players' seasons",
         header(league::aaron, batRecord, 4),
         {},
         false,
         {std::string(seasonRecordsDamagedText),
          "His seasons (BATTER.DAT records 4 to 6) overlap Jim Abbott's"}},
        {"another player's first record points into his seasons",
         header(league::cobb, batRecord, 3),
         {},
         false,
         {std::string(seasonRecordsDamagedText),
          "His seasons (BATTER.DAT records 1 to 3) overlap Ty Cobb's"}},
        {"his career runs beyond the file",
         header(league::aaron, lastYear, 1960),
         {},
         false,
         {std::string(seasonRecordsDamagedText),
          "BATTER.DAT holds 6 records; his seasons are records 1 to 7"}},
        {"no space for the journal",
         {},
         failingWrite(0, ENOSPC),
         false,
         {std::string(journalNotWrittenText), "No space left on device"}},
        {"no space for the season",
         {},
         failingWrite(1, ENOSPC),
         false,
         {std::string(seasonNotWrittenText), "No space left on device"}},
        {"the mark beyond the file-size limit",
         {},
         failingWrite(2, EFBIG),
         false,
         {std::string(headerNotWrittenText), "File too large"}},
    };
    // Here c is the case and console the scripted console; inside the step lambdas c is the
    // console again. League, lock and console are made anew for each case, so the damage of one
    // does not reach the next.
    for (const Case& c : cases) {
        EditLeague league;
        // An empty function would throw if it were called, and some cases have no damage to do.
        if (c.damage) c.damage(league);
        // Covers the second record of BATTER.DAT, offset and length both one record length:
        // exactly the season the script edits.
        HeldLock stuck(league.dataFile("BATTER.DAT"), seasonRecordLength, seasonRecordLength);
        if (!c.held) stuck.release();
        // Taken after the damage: a refused save must leave the files as the editor found them,
        // damaged headers included.
        const auto before = snapshot(league);
        ScriptedConsole console;
        BoxWatch boxes(console);
        console.keys({key::down, key::enter})
            .keys({key::enter})
            .keys({key::enter})
            .keys({key::enter})             // Hank Aaron
            .keys({key::down, key::enter})  // 1955
            .then([](ScriptedConsole& c) {
                for (int k : entry("8"))
                    c.pushKey(k);
                for (int k : entry("44"))
                    c.pushKey(k);
            })
            .then([](ScriptedConsole& c) { c.pushKey(key::f10); })
            .then([](ScriptedConsole& c) {
                // The refusal returns to the edit screen with 44 still there. Leaving it asks the
                // question again, and the Y of the next step gives up the change.
                EXPECT_EQ(c.span(12, 3, 20), "8 Home Runs   : 44");
                EXPECT_EQ(c.span(18, 3, 19), "Field Number : ..");
                c.pushKey(key::escape);
            })
            .keys({'Y'})
            .then([](ScriptedConsole& c) {
                EXPECT_EQ(highlighted(c, categoryPlace), " Batting ");
                c.pushKey(key::escape);
            })
            .keys({key::escape});
        EditorOptions options;
        options.writer = c.writer;
        // The number of seconds that the message of the stuck save names; the two must be changed
        // together.
        options.saveWaitSeconds = 2;
        expectMenu(runToEnd([&] { runGsedit(options); }));
        // This test has no fixture whose TearDown would do it, so the check for steps left over is
        // made here.
        EXPECT_TRUE(console.scriptDone()) << c.name;
        EXPECT_TRUE(boxes.saw(notSavedText)) << c.name;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(boxes.saw(line)) << c.name << ": " << line;
        // Checks both directions: the notice of waiting appears when the record is held and must
        // not appear in the other cases.
        EXPECT_EQ(boxes.saw(waitingText), c.held) << c.name;
        EXPECT_FALSE(boxes.saw(savedText)) << c.name;
        EXPECT_EQ(snapshot(league), before) << c.name;
        // The journal must go on refusal as well; one left behind would be taken for an
        // interrupted save at the next start.
        EXPECT_EQ(saveJournals(league.path("EDIT")), std::vector<std::string>{}) << c.name;
    }
}

// A save killed between the season and the header's mark, as the audit found it: the next
// start of the editor undoes the season and says so.
TEST_F(EditorTest, ASaveKilledBetweenSeasonAndMarkIsUndoneAtTheNextStart) {
    const auto before = snapshot(league);
    const std::string folder = league.path("EDIT") + "/";
    // The save runs in a child process because it has to die in the middle. The child leaves by
    // the signal or by _exit and so never runs on into the parent's checks or the test framework's
    // clean-up.
    const pid_t child = ::fork();
    if (child == 0) {
        // A season of one repeated byte, unlike the record in the league, so that a half-done save
        // can be told from the old state.
        std::vector<uint8_t> season(seasonRecordLength, 0x2a);
        SaveOptions options;
        options.journalFolder = folder;
        options.writer = [done = 0](int fd, int64_t offset, const uint8_t* bytes,
                                    std::size_t size) mutable {
            // By then the journal and the season are written. SIGKILL cannot be caught, so no
            // destructor or error path of the save can tidy up, just as when the power fails.
            if (done++ == 2) ::kill(::getpid(), SIGKILL);  // before the mark
            return ::pwrite(fd, bytes, size, offset) == static_cast<ssize_t>(size) ? 0 : errno;
        };
        // The same two changes a statistical save makes: the whole season record 2, and in Aaron's
        // header the single byte of the mark.
        saveGuarded({{folder + "BATTER.DAT", seasonRecordLength, 2, {}, season},
                     {folder + "HEADER.DAT",
                      headerRecordLength,
                      league::aaron,
                      {},
                      {},
                      headerEditFlagOffset(DataSetFormat::classic),
                      'Y'}},
                    options);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Fails if the child ended normally, which would mean that the save made fewer than three
    // writes and was never interrupted.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_NE(snapshot(league), before);  // the season changed, the header not marked

    BoxWatch boxes(c);
    // One ESC at the data window is enough: the undoing belongs to the start of the editor and
    // needs no key.
    c.keys({key::escape});
    expectMenu(runEditorProgram());
    EXPECT_TRUE(boxes.saw(interruptedUndoneText));
    EXPECT_TRUE(boxes.saw("Put back as before: BATTER.DAT record 2"));
    EXPECT_EQ(snapshot(league), before);
    EXPECT_EQ(saveJournals(folder), std::vector<std::string>{});
}

TEST_F(EditorTest, RefusalsAtTheFieldNumberAndValuePrompts) {
    const auto before = snapshot(league);
    c.keys({key::enter})
        .keys({key::enter})
        .keys({key::down, key::enter})  // Jim Abbott: no birth month, not dead
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(6, 50, 68), " 6  Birth Month : 0");
            // Field numbers 0 and 12, a day before its month, a death day and year before
            // a death month, and a letter: each refused at the field-number prompt.
            for (const char* f : {"0", "12", "7", "10", "11"}) {
                // Abbott has no birth month and no death date, so 7, 10 and 11 are valid numbers
                // that this header does not allow yet, while 0 and 12 are outside the range for
                // any player.
                for (int k : entry(f))
                    c.pushKey(k);
            }
            c.pushKey('x');
            c.pushKey(key::up);
        })
        .then([](ScriptedConsole& c) {
            // Five field numbers, the letter and the arrow key: seven refusals, one tune each.
            EXPECT_EQ(c.tunes(), std::vector<int>(7, 2));
            EXPECT_EQ(c.span(18, 43, 77), "Enter Field Number between 1 and 11");
            EXPECT_TRUE(contains(c.row(23), "[F10] Save All Changes"));
            // Starts the count again, so that the next check sees just the refusals at the value
            // prompt.
            c.clearTunes();
            for (int k : entry("2"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(18, 43, 71), "R = Right, L = Left, B = Both");
            // F10 and a wrong letter at the value prompt: refused, the prompt stays.
            c.pushKey(key::f10);
            for (int k : entry("X"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.tunes(), std::vector<int>(2, 2));
            // A single place, as the value is one letter. The dot is back, so the refused X has
            // been taken off the prompt.
            EXPECT_EQ(c.span(19, 4, 19), "New Value    : .");
            EXPECT_TRUE(contains(c.row(23), "[F1] Help, [ESC] Select Field Number"));
            c.pushKey(key::escape);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(18, 43, 78), "Enter Field Number between 1 and 11 ");
            c.pushKey(key::escape);
        });
    leaveFromBioInitial();
    expectMenu(runEditorProgram());
    EXPECT_EQ(snapshot(league), before);
}

TEST_F(EditorTest, EmptyLetterKeepsTheInitialWindowAndMissingSeasonFileEndsInTheMenu) {
    // Removed before the editor starts, and yet the windows up to the player must still work,
    // since they need the header and index files only.
    std::filesystem::remove(league.dataFile("PITCHER.DAT"));
    BoxWatch notices(c);
    c.keys({key::down, key::enter})
        .keys({key::down, key::enter})  // pitching
        .then([](ScriptedConsole& c) {
            // In the index for pitchers the entry for A is 1 and for B to Z it is 2. C ends where
            // B ends, so no pitcher stands under it.
            c.pushKeys({'C', key::enter});  // no pitcher under C
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, statInitialPlace), " C ");
            c.pushKeys({'B', key::enter});
        })
        .then([](ScriptedConsole& c) {
            EXPECT_TRUE(contains(c.row(11), " Pitcher "));
            c.pushKey(key::enter);  // Gus Bell
        })
        .keys({key::enter});
    // The script pushes no ESC after the last ENTER: the editor has to show the notice and go to
    // the menu by itself.
    expectMenu(runEditorProgram());
    EXPECT_TRUE(notices.saw(seasonFileMissingText));
}

TEST_F(EditorTest, RecordsTheIndexCannotReachAreNotEdited) {
    // The first player of the all-player list points past the end of HEADER.DAT, and Ty
    // Cobb's seasons past the end of BATTER.DAT: neither is offered as a blank record.
    auto sort = league.bytes("SORTIDX.DAT");
    // Byte 8 of the first sort record is its playerByName. The league has five headers, so 99
    // points beyond them.
    putInt(sort, 8, 99);
    writeBytes(league.dataFile("SORTIDX.DAT"), sort);
    auto headers = league.bytes("HEADER.DAT");
    // Cobb's first batting record, at byte 69 of his header, set to 99 where BATTER.DAT holds six.
    putInt(headers, (league::cobb - 1) * headerRecordLength + 69, 99);
    writeBytes(league.dataFile("HEADER.DAT"), headers);
    const auto before = snapshot(league);
    BoxWatch boxes(c);
    c.keys({key::enter})
        .keys({key::enter})
        .keys({key::enter})  // the unreadable header
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(highlighted(c, bioInitialPlace), " A ");
            c.pushKey(key::escape);
        })
        .keys({key::down, key::enter})
        .keys({key::enter})
        .keys({'C', key::enter})
        .keys({key::enter})  // Ty Cobb
        .keys({key::enter})  // 1905: BATTER.DAT record 99
        .then([](ScriptedConsole& c) {
            // After the unreadable season the editor returns to the category window, as it does
            // after leaving an edit screen, and can be used further.
            EXPECT_EQ(highlighted(c, categoryPlace), " Batting ");
            c.pushKey(key::escape);
        })
        .keys({key::escape});
    expectMenu(runEditorProgram());
    EXPECT_TRUE(boxes.saw(recordNotFoundText));
    EXPECT_EQ(snapshot(league), before);
}

TEST_F(EditorTest, MissingHeaderFileEndsInTheMenu) {
    std::filesystem::remove(league.dataFile("HEADER.DAT"));
    BoxWatch notices(c);
    // One key is the whole script: choosing Biographical without a header file must end in the
    // menu with no further key.
    c.keys({key::enter});
    expectMenu(runEditorProgram());
    EXPECT_TRUE(notices.saw(headerFileMissingText));
}

TEST_F(EditorTest, SettingTheFirstTeamToZeroClearsTheSeasonOnSave) {
    const auto before = snapshot(league);
    c.keys({key::down, key::enter})
        .keys({key::enter})
        .keys({key::enter})
        .keys({key::down, key::enter})  // Jim Abbott
        .keys({key::enter})             // 1948, team 97
        .then([](ScriptedConsole& c) {
            // Cut after 43 characters, in the middle of "League".
            EXPECT_EQ(c.row(2).substr(2, 43), "Jim Abbott - 1948 Boston Braves, National L");
            for (int k : entry("1"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.span(18, 35, 68), "Current Field MAXIMUM Value :  161");
            EXPECT_EQ(c.span(19, 32, 71), "Consult your manual for valid Team Codes");
            EXPECT_EQ(c.span(20, 36, 67), "Zero will reset all other Fields");
            for (int k : entry("0"))
                c.pushKey(k);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.row(2).substr(2, 47), "Jim Abbott - 1948 Did Not Play in Major Leagues");
            // Field 9 was (4 * 7 + 9 * 3) % 90 + 1 = 56. The blank after the 0 shows that no digit
            // of the old number is left on the screen.
            EXPECT_EQ(c.span(13, 3, 20), "9 Runs Scored : 0 ");
            c.pushKey(key::f10);
        })
        .keys({key::escape})
        .keys({key::escape});
    expectMenu(runEditorProgram());

    auto expected = before;
    // Abbott's one season is record 4, three record lengths into the file.
    const std::size_t record = (4 - 1) * seasonRecordLength;
    // Fields 1 to 25 become zero, but field 26, here -300 - 4 = -304, and the tail bytes are not
    // on the batting screen and must stay as they were.
    for (int n = 1; n <= 25; ++n)
        putInt(expected["BATTER.DAT"], record + 2 * (n - 1), 0);
    expected["HEADER.DAT"][(league::abbott - 1) * headerRecordLength + 73] = 'Y';
    EXPECT_EQ(snapshot(league), expected);
}

}  // namespace
}  // namespace gs::testing
