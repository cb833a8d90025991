// The main menu headless: where the remembered code opens the menu, what ENTER starts and
// stores, the way back from a task list, the leave question, and SETUP.REC rewrites.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.h"
#include "gsmenu/menu.h"
#include "tests/hub/headless_user.h"

namespace gs::testing {
namespace {

// A list window of the menu as it appears: where its items are and how wide.
struct ListPlace {
    // The frame's upper-left corner is at top and left. Items start one row below and two columns
    // to the right of it, so the first module stands at row 10, column 34.
    int top;
    int left;
    int rows;
    // Length of an item as drawn, padding included. The texts expected from highlighted() must be
    // padded to it, as " Edit      " is to 11.
    int width;
};
constexpr ListPlace modules{9, 32, 3, 15};
// This frame starts on row 10 and the module window's on row 9, both at column 32. A corner found
// at row 9, column 32 therefore belongs to the module window.
constexpr ListPlace playerLensTasks{10, 32, 2, 15};
constexpr ListPlace utilityTasks{9, 34, 3, 11};

// The text of the highlighted item of a list on the visual page, or "" when none is.
std::string highlighted(const ScriptedConsole& c, const ListPlace& list) {
    // The bar colours belong to the running session, so they are read at each call. The result
    // means something only while the program waits inside a script step.
    const SessionSettings& s = session();
    for (int k = 1; k <= list.rows; ++k) {
        // One cell per row is enough, because the bar also covers the blank in front of the item's
        // text.
        const Cell cell = c.at(list.top + k, list.left + 2);
        if (cell.foreground() == s.barTextColour && cell.background() == s.barBackColour) {
            // Both columns are inclusive: for the modules this reads 34 to 48, which is 15
            // characters.
            return c.span(list.top + k, list.left + 2, list.left + 1 + list.width);
        }
    }
    return "";
}

// True when a text appears anywhere on the visual page.
bool onScreen(const ScriptedConsole& c, const std::string& text) {
    // Each row is searched by itself, so a text broken over two rows is not found.
    for (int r = 1; r <= normalRows; ++r) {
        if (c.row(r).find(text) != std::string::npos) return true;
    }
    return false;
}

// A setup record with another return code.
SetupRecord setupWithCode(int code) {
    SetupRecord setup = sampleSetup();
    setup.menuReturnCode = static_cast<int16_t>(code);
    return setup;
}

// Runs the menu after the start-up, to its end.
ProgramEnd runMenuToEnd() {
    // The start-up runs inside the body too, so an end raised there is also caught. The program
    // directory and the scripted console must exist before this call.
    return runToEnd([] {
        performStartUp(DataSetLineForm::leadingSpace);
        runMenu();
    });
}

// One remembered code with the list and item it must light, the program ENTER must then start, and
// the code that must be in SETUP.REC afterwards.
struct OpeningCase {
    int storedCode;
    const ListPlace* list;
    std::string highlight;
    std::string started;
    int codeWritten;
};

TEST(MenuOpening, RememberedCodeChoosesTheListAndEnterStartsAndStores) {
    // Codes in the twenties open the Player Lens tasks and those in the thirties the utilities,
    // with an unknown task falling back to the first: 29 lights Comparison and writes 21. The rest
    // open the module list on Almanac, among them the edges 19 and 40 and the negative -21, which
    // must not be taken for 21.
    const std::vector<OpeningCase> cases{
        {1, &modules, " Almanac       ", "gsdisp", 1},
        {0, &modules, " Almanac       ", "gsdisp", 1},
        {19, &modules, " Almanac       ", "gsdisp", 1},
        {40, &modules, " Almanac       ", "gsdisp", 1},
        {-21, &modules, " Almanac       ", "gsdisp", 1},
        {20, &playerLensTasks, " Comparison    ", "gscomp", 21},
        {21, &playerLensTasks, " Comparison    ", "gscomp", 21},
        {22, &playerLensTasks, " Leader Board  ", "gsrank", 22},
        {29, &playerLensTasks, " Comparison    ", "gscomp", 21},
        {30, &utilityTasks, " Edit      ", "gsedit", 31},
        {31, &utilityTasks, " Edit      ", "gsedit", 31},
        {32, &utilityTasks, " Report    ", "gsrept", 32},
        {33, &utilityTasks, " Configure ", "gsopts", 33},
        {39, &utilityTasks, " Edit      ", "gsedit", 31},
    };
    for (const OpeningCase& t : cases) {
        SCOPED_TRACE("stored code " + std::to_string(t.storedCode));
        ProgramDirectory dir(setupWithCode(t.storedCode));
        dir.addPrograms({t.started});
        ScriptedConsole c;
        c.then([&](ScriptedConsole& user) {
            // The step runs while the menu waits for its first key, so this is the opening screen
            // before any input has changed it.
            EXPECT_EQ(highlighted(user, *t.list), t.highlight);
            // A task list opened from the code stands alone: no module window's corner.
            EXPECT_EQ(user.at(modules.top, modules.left).ch == 0xDA, t.list == &modules);
            user.pushKey(key::enter);
        });
        const ProgramEnd end = runMenuToEnd();
        // Had the menu ended without asking for a key, the checks inside the step would never have
        // run. An empty script proves that they did.
        EXPECT_TRUE(c.scriptDone());
        EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
        EXPECT_EQ(end.program, t.started);
        // Read back from the file, not from the session. For stored code 20 it must be 21, the
        // code of the task actually started.
        EXPECT_EQ(dir.storedSetup().menuReturnCode, t.codeWritten);
    }
}

// Takes the remembered code through both lists: 22 opens on Leader Board, ESC goes back to Player
// Lens, and ENTER opens the tasks again, now on Comparison. The code written is then 21, not the
// remembered 22.
TEST(MenuOpening, EscapeFromARememberedTaskLandsOnItsModuleAndTheTaskIsUsedOnce) {
    struct Case {
        int storedCode;
        const ListPlace* list;
        std::string module;
        std::string firstTask;
        std::string started;
        int codeWritten;
    };
    const std::vector<Case> cases{
        {22, &playerLensTasks, " Player Lens   ", " Comparison    ", "gscomp", 21},
        {33, &utilityTasks, " Utilities     ", " Edit      ", "gsedit", 31},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE("stored code " + std::to_string(t.storedCode));
        ProgramDirectory dir(setupWithCode(t.storedCode));
        dir.addPrograms({t.started});
        ScriptedConsole c;
        c.keys({key::escape})
            .then([&](ScriptedConsole& user) {
                EXPECT_EQ(highlighted(user, modules), t.module);
                EXPECT_EQ(user.displayedPage(), 1);
                EXPECT_NE(user.row(23).find("[ESC] Exit Grandstand Baseball Almanac"),
                          std::string::npos);
                user.pushKey(key::enter);
            })
            .then([&](ScriptedConsole& user) {
                EXPECT_EQ(highlighted(user, *t.list), t.firstTask);
                EXPECT_NE(
                    user.row(23).find("[F1] Help, [ESC] Return to Modules, [ENTER] Select Task"),
                    std::string::npos);
                user.pushKey(key::enter);
            });
        const ProgramEnd end = runMenuToEnd();
        EXPECT_TRUE(c.scriptDone());
        EXPECT_EQ(end.program, t.started);
        EXPECT_EQ(dir.storedSetup().menuReturnCode, t.codeWritten);
    }
}

TEST(MenuKeys, TypingULightsUtilitiesAndEnterOpensItsTasks) {
    ProgramDirectory dir;
    dir.addPrograms({"gsrept"});
    ScriptedConsole c;
    // A small letter must find the item that begins with the capital. The sample setup remembers
    // code 1, so Almanac is lit before the key.
    c.keys({'u'})
        .then([](ScriptedConsole& user) {
            EXPECT_EQ(highlighted(user, modules), " Utilities     ");
            user.pushKey(key::enter);
        })
        .then([](ScriptedConsole& user) {
            EXPECT_EQ(highlighted(user, utilityTasks), " Edit      ");
            // Both keys are queued at once. The next script step is asked for only when no key is
            // waiting, so ENTER needs no step of its own.
            user.pushKeys({key::down, key::enter});
        });
    const ProgramEnd end = runMenuToEnd();
    EXPECT_EQ(end.program, "gsrept");
    EXPECT_EQ(dir.storedSetup().menuReturnCode, 32);
}

// The leave question on row 17, in the alert colour.
void expectLeaveQuestion(const ScriptedConsole& user) {
    EXPECT_EQ(user.span(17, 31, 52), "Ready to Leave (Y/N) ?");
    EXPECT_EQ(user.at(17, 31).foreground(), session().alertColour);
    // The question takes the row of the data set line. Blanks from column 2 up to the question
    // show that nothing of that line is left beside it.
    EXPECT_EQ(user.span(17, 2, 30), std::string(29, ' '));
}

TEST(MenuLeave, OtherKeysAskAgainNoTenTimesKeepsTheMenuAndYesLeavesWithCodeOne) {
    // Code 5 differs from the 1 expected at the end, so that 1 must have been written on leaving.
    ProgramDirectory dir(setupWithCode(5));
    ScriptedConsole c;
    c.keys({key::escape}).then([](ScriptedConsole& user) {
        expectLeaveQuestion(user);
        user.pushKey('x');
    });
    c.then([](ScriptedConsole& user) {
        expectLeaveQuestion(user);
        user.pushKey(key::f1);  // an extended key is another key too
    });
    // Each round adds two steps, the answer and then a look at the menu with a new ESC. The tenth
    // ESC brings up the question that 'y' answers after the loop.
    for (int i = 0; i < 10; ++i) {
        // The counter is captured by value because the steps run long after the loop has ended.
        c.then([i](ScriptedConsole& user) {
            expectLeaveQuestion(user);
            user.pushKey(i % 2 == 0 ? 'N' : 'n');
        });
        c.then([](ScriptedConsole& user) {
            // Each "N" closes the module window before it opens again.
            EXPECT_EQ(user.displayedPage(), 1);
            EXPECT_EQ(highlighted(user, modules), " Almanac       ");
            EXPECT_NE(user.row(17).find(" Current Data Set is DEMO"), std::string::npos);
            user.pushKey(key::escape);
        });
    }
    c.then([](ScriptedConsole& user) { user.pushKey('y'); });
    const ProgramEnd end = runMenuToEnd();
    EXPECT_TRUE(c.scriptDone());
    EXPECT_EQ(end.kind, ProgramEnd::Kind::exit);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(c.displayedPage(), 0);
    EXPECT_TRUE(clearedGreyOnBlack(c));
    EXPECT_EQ(dir.storedSetup().menuReturnCode, 1);
}

TEST(MenuSetupWrite, OnlyTheReturnCodeChangesInTheFile) {
    ProgramDirectory dir;
    // Every byte of the record distinct, and bytes beyond the record that must stay.
    std::vector<uint8_t> bytes = patternBytes(setupRecordLength + 10, 4);
    // The word is stored low byte first: 1 in byte 12 and 0 in byte 13 give scheme 1 in place of
    // the pattern's value.
    bytes[12] = 1;  // colour scheme 1
    bytes[13] = 0;
    bytes[18] = 22;  // remembered code 22
    bytes[19] = 0;
    writeBytes(dir.setupPath(), bytes);
    dir.addPrograms({"gsrank"});
    ScriptedConsole c;
    c.keys({key::enter});
    const ProgramEnd end = runMenuToEnd();
    EXPECT_EQ(end.program, "gsrank");
    std::vector<uint8_t> expected = bytes;
    // The code started equals the code remembered, so the whole file must come back unchanged, the
    // ten bytes after the record included.
    expected[18] = 22;
    expected[19] = 0;
    EXPECT_EQ(dir.setupBytes(), expected);

    // The same after a start that changes the code.
    ScriptedConsole again;
    // ESC lands on Player Lens, Up moves to Almanac, and ENTER starts it with code 1.
    again.keys({key::escape}).keys({key::up, key::enter});
    dir.addPrograms({"gsdisp"});
    EXPECT_EQ(runMenuToEnd().program, "gsdisp");
    expected[18] = 1;
    EXPECT_EQ(dir.setupBytes(), expected);
}

TEST(MenuSetupWrite, AChangeMadeMeanwhileByAnotherSessionIsKept) {
    ProgramDirectory dir;
    dir.addPrograms({"gsdisp"});
    SetupRecord changed = sampleSetup();
    changed.dataSetName.assign("AL91");
    changed.lastYear = 1995;
    ScriptedConsole c;
    c.then([&](ScriptedConsole& user) {
        // The start-up has already read the old record when this step replaces the file. Writing
        // that copy back whole would lose AL91 and 1995.
        dir.writeSetupFile(changed);
        user.pushKey(key::enter);
    });
    EXPECT_EQ(runMenuToEnd().program, "gsdisp");
    changed.menuReturnCode = 1;
    EXPECT_EQ(dir.storedSetup(), changed);
}

TEST(MenuSetupWrite, AFailedWriteIsShownAndTheProgramStillStarts) {
    ProgramDirectory dir;
    dir.addPrograms({"gsdisp"});
    ScriptedConsole c;
    bool shown = false;
    // The message appears during a timed wait, where no script step runs, so the tick watcher has
    // to look for it. The flag stays set once the text has been seen.
    c.setTickWatcher([&](ScriptedConsole& user) {
        if (onScreen(user, std::string(setupNotWrittenMessage))) shown = true;
    });
    c.then([&](ScriptedConsole& user) {
        // Removed only after the start-up has read it, so the menu opens normally and just the
        // later write fails.
        std::filesystem::remove(dir.setupPath());
        user.pushKey(key::enter);
    });
    const ProgramEnd end = runMenuToEnd();
    EXPECT_TRUE(shown);
    EXPECT_EQ(end.program, "gsdisp");
    // The failed write must not leave a new file behind either.
    EXPECT_FALSE(std::filesystem::exists(dir.setupPath()));
}

}  // namespace
}  // namespace gs::testing
