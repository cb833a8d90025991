// The editor end to end: the real gsedit in a pseudo-terminal under a terminal emulator,
// over a copy of the demo league made by `gsimport --demo`. The menu is played by a script
// that leaves a file STARTED.gsmenu behind. Each test walks to a record, edits it, saves
// (or cancels), compares the data-set files with their bytes before, and walks to the
// record again to see what the editor reads back.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "data/records.h"
#include "tests/data/testfiles.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;
using gs::testing::readBytes;
using gs::testing::TempDir;

constexpr Millis messageWait = 10000ms;  // a message box stays a few seconds

const std::vector<std::string> dataFiles{"CONTROL.DAT", "SORTIDX.DAT", "HEADER.DAT",
                                         "BATTER.DAT",  "PITCHER.DAT", "HEADPTRS.DAT"};

// A program directory holding the demo league and a directory of program files with the
// real gsedit and a stand-in menu.
class Installation {
  public:
    Installation() {
        const std::string command =
            std::string(GS_IMPORT) + " --demo " + programs_.slash() + " >/dev/null 2>&1";
        made_ = std::system(command.c_str()) == 0 && fs::exists(programs_.file("SETUP.REC"));
        fs::copy_file(std::string(GS_BIN_DIR) + "/gsedit", bin_.file("gsedit"));
        ::chmod(bin_.file("gsedit").c_str(), 0755);
        std::ofstream(bin_.file("gsmenu")) << "#!/bin/sh\necho started > STARTED.gsmenu\n";
        ::chmod(bin_.file("gsmenu").c_str(), 0755);
    }

    bool made() const { return made_; }
    bool menuStarted() const { return fs::exists(programs_.file("STARTED.gsmenu")); }
    std::string dataSet() const { return programs_.file("DEMO/"); }
    PtyOptions options() const {
        PtyOptions o;
        o.program = bin_.file("gsedit");
        o.directory = programs_.slash();
        return o;
    }
    std::map<std::string, std::vector<uint8_t>> files() const {
        std::map<std::string, std::vector<uint8_t>> all;
        for (const std::string& name : dataFiles)
            all[name] = readBytes(dataSet() + name);
        return all;
    }

  private:
    TempDir programs_;
    TempDir bin_;
    bool made_ = false;
};

#define REQUIRE_INSTALLATION(inst) \
    ASSERT_TRUE((inst).made()) << "gsimport --demo did not make a program directory"

const char* const dataLevel = "[ESC] Exit Edit Player Data, [ENTER] Select Data";
const char* const bioInitialLevel = "[ESC] Return to Select Data, [ENTER] Select Initial";
const char* const bioPlayerLevel = "[ESC] Select Initial, [ENTER] Select Player";
const char* const categoryLevel = "[ESC] Return to Select Data, [ENTER] Select Statistical";
const char* const statInitialLevel = "[ESC] Select Statistical Category, [ENTER] Select Initial";
const char* const batterLevel = "[ESC] Select Initial, [ENTER] Select Batter";
const char* const yearLevel = "[ESC] Select Batter, [ENTER] Select Year";
const char* const editLevel = "[F10] Save All Changes, [ESC] Cancel Changes";
const char* const valueLevel = "[ESC] Select Field Number";

// Waits for a level's key help and for the program to wait for a key, then presses keys.
void at(PtySession& s, const char* help, std::vector<PtyKey> keys, Millis timeout = defaultWait) {
    ASSERT_TRUE(s.waitForText(help, timeout)) << help << "\n" << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    for (PtyKey k : keys)
        s.press(k);
}

// Types a value and ENTER at the prompt now shown.
void enter(PtySession& s, const std::string& typed) {
    s.type(typed);
    s.press(PtyKey::enter);
}

bool rowHas(const PtySession& s, int row, const std::string& text) {
    return s.rowText(row).find(text) != std::string::npos;
}

// The first header of a list of SORTIDX.DAT (all players or batters), as a record number.
int firstOfList(const Installation& inst, bool batters) {
    SortIndexRecord first;
    readSortIndex(inst.dataSet(), 1, first);
    return batters ? first.batterByName : first.playerByName;
}

TEST(EditorTerminal, BirthDayEditedSavedAndReadBack) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    const int h = firstOfList(inst, false);
    PlayerHeader header;
    ASSERT_TRUE(readHeader(inst.dataSet(), h, header));
    ASSERT_GE(header.birthMonth, 1);
    const int day = header.birthDay == 15 ? 16 : 15;
    const std::string dayText = std::to_string(day);
    const auto before = inst.files();

    PtySession s(inst.options());
    at(s, dataLevel, {PtyKey::enter});
    at(s, bioInitialLevel, {PtyKey::enter});
    at(s, bioPlayerLevel, {PtyKey::enter});
    at(s, editLevel, {});
    EXPECT_TRUE(rowHas(s, 2, header.firstName.trimmed() + " " + header.lastName.trimmed()))
        << describeScreen(s);
    EXPECT_TRUE(rowHas(s, 18, "Field Number : ..")) << describeScreen(s);
    // Field 12 does not exist: the bell, and the prompt again.
    const int bells = s.bells();
    enter(s, "12");
    ASSERT_TRUE(s.waitUntil([&] { return s.bells() > bells; })) << describeScreen(s);
    enter(s, "7");
    at(s, valueLevel, {});
    EXPECT_TRUE(rowHas(s, 18, "Enter a day between 1 and ")) << describeScreen(s);
    enter(s, dayText);
    ASSERT_TRUE(s.waitUntil([&] { return rowHas(s, 7, " 7  Birth Day   : " + dayText); }))
        << describeScreen(s);
    ASSERT_TRUE(s.waitForText("Field Number : .."));
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::f10);
    ASSERT_TRUE(s.waitForText("Changes have been Saved")) << describeScreen(s);

    // Back at the initial window once the message is gone; the file holds the new day and
    // the edited mark, and nothing else changed.
    at(s, bioInitialLevel, {}, messageWait);
    auto expected = before;
    const std::size_t record = static_cast<std::size_t>(h - 1) * headerRecordLength;
    expected["HEADER.DAT"][record + 54] = static_cast<uint8_t>(day);
    expected["HEADER.DAT"][record + 55] = 0;
    expected["HEADER.DAT"][record + 73] = 'Y';
    EXPECT_EQ(inst.files(), expected);

    // The same player again: his screen shows what was saved.
    s.press(PtyKey::enter);
    at(s, bioPlayerLevel, {PtyKey::enter});
    at(s, editLevel, {});
    EXPECT_TRUE(rowHas(s, 7, " 7  Birth Day   : " + dayText)) << describeScreen(s);
    s.press(PtyKey::escape);
    at(s, bioInitialLevel, {PtyKey::escape});
    at(s, dataLevel, {PtyKey::escape});
    ASSERT_TRUE(s.waitUntil([&] { return inst.menuStarted(); })) << describeScreen(s);
}

TEST(EditorTerminal, HomeRunsEditedSavedAndReadBack) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    const int h = firstOfList(inst, true);
    PlayerHeader header;
    ASSERT_TRUE(readHeader(inst.dataSet(), h, header));
    BattingSeason season;
    ASSERT_TRUE(readBattingSeason(inst.dataSet(), header.batRecord, season));
    const int homeRuns = season.field(bat::homeRuns) == 42 ? 43 : 42;
    const auto before = inst.files();

    PtySession s(inst.options());
    at(s, dataLevel, {PtyKey::down, PtyKey::enter});
    at(s, categoryLevel, {PtyKey::enter});
    at(s, statInitialLevel, {PtyKey::enter});
    at(s, batterLevel, {PtyKey::enter});
    at(s, yearLevel, {PtyKey::enter});
    at(s, editLevel, {});
    EXPECT_TRUE(rowHas(s, 2, " - " + std::to_string(header.firstYear) + " ")) << describeScreen(s);
    enter(s, "8");
    at(s, valueLevel, {});
    EXPECT_TRUE(rowHas(s, 18, "Current Field MAXIMUM Value :   99")) << describeScreen(s);
    // Above the field's width and not 9999: the bell, and the value prompt again.
    const int bells = s.bells();
    enter(s, "100");
    ASSERT_TRUE(s.waitUntil([&] { return s.bells() > bells; })) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    enter(s, std::to_string(homeRuns));
    const std::string shown = "8 Home Runs   : " + std::to_string(homeRuns);
    ASSERT_TRUE(s.waitUntil([&] { return rowHas(s, 12, shown); })) << describeScreen(s);
    ASSERT_TRUE(s.waitForText("Field Number : .."));
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::f10);
    ASSERT_TRUE(s.waitForText("Changes have been Saved")) << describeScreen(s);

    at(s, categoryLevel, {}, messageWait);
    auto expected = before;
    const std::size_t record = static_cast<std::size_t>(header.batRecord - 1) * seasonRecordLength;
    expected["BATTER.DAT"][record + 14] = static_cast<uint8_t>(homeRuns);
    expected["BATTER.DAT"][record + 15] = 0;
    expected["HEADER.DAT"][static_cast<std::size_t>(h - 1) * headerRecordLength + 73] = 'Y';
    EXPECT_EQ(inst.files(), expected);

    // The same season again, every window on its earlier choice.
    s.press(PtyKey::enter);
    at(s, statInitialLevel, {PtyKey::enter});
    at(s, batterLevel, {PtyKey::enter});
    at(s, yearLevel, {PtyKey::enter});
    at(s, editLevel, {});
    EXPECT_TRUE(rowHas(s, 12, shown)) << describeScreen(s);
    s.press(PtyKey::escape);
    at(s, categoryLevel, {PtyKey::escape});
    at(s, dataLevel, {PtyKey::escape});
    ASSERT_TRUE(s.waitUntil([&] { return inst.menuStarted(); })) << describeScreen(s);
}

TEST(EditorTerminal, CancelledEditLeavesEveryFileAsItWas) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    const auto before = inst.files();
    PtySession s(inst.options());
    at(s, dataLevel, {PtyKey::enter});
    at(s, bioInitialLevel, {PtyKey::enter});
    at(s, bioPlayerLevel, {PtyKey::enter});
    at(s, editLevel, {});
    enter(s, "1");
    at(s, valueLevel, {});
    enter(s, "nobody at all");
    ASSERT_TRUE(s.waitUntil([&] { return rowHas(s, 6, "Real Name : Nobody at all"); }))
        << describeScreen(s);
    ASSERT_TRUE(s.waitForText("Field Number : .."));
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("OK (Y/N)? ")) << describeScreen(s);
    EXPECT_TRUE(rowHas(s, 9, "Changes have not been Saved"));
    ASSERT_TRUE(s.waitForQuiet());
    s.type("y");
    at(s, bioInitialLevel, {PtyKey::escape});
    at(s, dataLevel, {PtyKey::escape});
    ASSERT_TRUE(s.waitUntil([&] { return inst.menuStarted(); })) << describeScreen(s);
    EXPECT_EQ(inst.files(), before);
}

TEST(EditorTerminal, NameTypedInTheInitialWindowsReachesHisScreens) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options());
    // Biographical: "mayh" in the initial window opens the M list at Dutch Mayhall.
    at(s, dataLevel, {PtyKey::enter});
    at(s, bioInitialLevel, {});
    s.type("mayh");
    at(s, bioPlayerLevel, {PtyKey::enter});
    at(s, editLevel, {});
    EXPECT_TRUE(rowHas(s, 2, "Dutch Mayhall")) << describeScreen(s);
    // Statistical, batting: the same through the category's initial window.
    s.press(PtyKey::escape);
    at(s, bioInitialLevel, {PtyKey::escape});
    at(s, dataLevel, {PtyKey::down, PtyKey::enter});
    at(s, categoryLevel, {PtyKey::enter});
    at(s, statInitialLevel, {});
    s.type("mayh");
    at(s, batterLevel, {PtyKey::enter});
    at(s, yearLevel, {PtyKey::enter});
    at(s, editLevel, {});
    EXPECT_TRUE(rowHas(s, 2, "Dutch Mayhall")) << describeScreen(s);
}

}  // namespace
}  // namespace gs::test
