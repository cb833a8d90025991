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
#include "tests/data/heldlock.h"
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
    std::string dataFile(const std::string& name) const { return dataSet() + name; }
    // Every directory and file of the installation readable and writable by any user.
    void openToEveryone() const {
        for (const std::string& dir : {programs_.slash(), bin_.slash(), dataSet()})
            ::chmod(dir.c_str(), 0777);
        for (const auto& entry : fs::recursive_directory_iterator(programs_.slash()))
            if (entry.is_regular_file()) ::chmod(entry.path().c_str(), 0666);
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

const char* const dataLevel = "[F1] Help, [ESC] Exit Edit Player Data, [ENTER] Select Data";
const char* const bioInitialLevel =
    "[F1] Help, [ESC] Return to Select Data, [ENTER] Select Initial";
const char* const bioPlayerLevel = "[F1] Help, [ESC] Select Initial, [ENTER] Select Player";
const char* const categoryLevel = "[ESC] Return to Select Data, [ENTER] Select Statistical";
const char* const statInitialLevel =
    "[F1] Help, [ESC] Select Statistical Category, [ENTER] Select Initial";
const char* const batterLevel = "[F1] Help, [ESC] Select Initial, [ENTER] Select Batter";
const char* const yearLevel = "[F1] Help, [ESC] Select Batter, [ENTER] Select Year";
const char* const editLevel = "[F1] Help, [F10] Save All Changes, [ESC] Cancel Changes";
const char* const valueLevel = "[F1] Help, [ESC] Select Field Number";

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

// Walks a fresh session to the biographical screen of the first player of the list.
void toBiography(PtySession& s) {
    at(s, dataLevel, {PtyKey::enter});
    at(s, bioInitialLevel, {PtyKey::enter});
    at(s, bioPlayerLevel, {PtyKey::enter});
    at(s, editLevel, {});
}

// Walks a session from the data screen to a season of the first batter, or of the batter
// whose name is typed in the initial window: the year `downs` below the first.
void toSeason(PtySession& s, int downs, const std::string& typed = "") {
    at(s, dataLevel, {PtyKey::down, PtyKey::enter});
    at(s, categoryLevel, {PtyKey::enter});
    if (typed.empty()) {
        at(s, statInitialLevel, {PtyKey::enter});
    } else {
        at(s, statInitialLevel, {});
        s.type(typed);
    }
    at(s, batterLevel, {PtyKey::enter});
    at(s, yearLevel, {});
    for (int i = 0; i < downs; ++i)
        s.press(PtyKey::down);
    s.press(PtyKey::enter);
    at(s, editLevel, {});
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
    toBiography(s);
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
    toSeason(s, 0);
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
    toBiography(s);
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

const char* const changedElsewhere = "Player Record Changed Elsewhere";

// The first season record of the first batter.
int firstSeasonRecord(const Installation& inst) {
    PlayerHeader header;
    readHeader(inst.dataSet(), firstOfList(inst, true), header);
    return header.batRecord;
}

// After a "not saved" box: the edit screen is back and waits for a field number.
bool boxGone(PtySession& s) {
    return s.waitUntil(
               [&] {
                   return s.screenText().find("Changes have not been Saved") == std::string::npos;
               },
               messageWait) &&
           s.waitForText("Field Number : ..") && s.waitForQuiet();
}

// At the field-number prompt: field f gets the value, shown on the row as `shown`.
void setField(PtySession& s, int f, const std::string& value, int row, const std::string& shown) {
    enter(s, std::to_string(f));
    at(s, valueLevel, {});
    enter(s, value);
    ASSERT_TRUE(s.waitUntil([&] { return rowHas(s, row, shown); })) << describeScreen(s);
    ASSERT_TRUE(s.waitForText("Field Number : .."));
    ASSERT_TRUE(s.waitForQuiet());
}

// The bytes of a data file with one record replaced.
template <class Record>
void replaceRecord(std::vector<uint8_t>& file, int number, const Record& record) {
    const auto bytes = encode(record);
    std::copy(bytes.begin(), bytes.end(),
              file.begin() + static_cast<std::ptrdiff_t>(number - 1) * bytes.size());
}

TEST(EditorTerminal, AnAccentedNameIsStoredInTheCodePageAndShownBack) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    const int h = firstOfList(inst, false);
    PlayerHeader header;
    ASSERT_TRUE(readHeader(inst.dataSet(), h, header));
    auto expected = inst.files();

    PtySession s(inst.options());
    toBiography(s);
    enter(s, "1");
    at(s, valueLevel, {});
    // "€" is not in the code page: refused with the bell, not dropped unheard.
    const int bells = s.bells();
    s.type("Pe\u20ac");
    ASSERT_TRUE(s.waitUntil([&] { return s.bells() > bells; })) << describeScreen(s);
    enter(s, "\u00f1a");
    ASSERT_TRUE(s.waitUntil([&] { return rowHas(s, 6, "Real Name : Pe\u00f1a"); }))
        << describeScreen(s);
    ASSERT_TRUE(s.waitForText("Field Number : .."));
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::f10);
    ASSERT_TRUE(s.waitForText("Changes have been Saved")) << describeScreen(s);
    at(s, bioInitialLevel, {}, messageWait);

    // Stored as the code page's bytes: P e 164 a.
    PlayerHeader saved = header;
    saved.realName.assign(
        "Pe\xa4"
        "a");
    saved.editFlag.assign("Y");
    replaceRecord(expected["HEADER.DAT"], h, saved);
    EXPECT_EQ(inst.files(), expected);

    // Read back: the glyph again.
    s.press(PtyKey::enter);
    at(s, bioPlayerLevel, {PtyKey::enter});
    at(s, editLevel, {});
    EXPECT_TRUE(rowHas(s, 6, "Real Name : Pe\u00f1a")) << describeScreen(s);
}

TEST(EditorTerminal, TwoEditorsOnOnePlayerTheSecondSaveIsRefused) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    const int h = firstOfList(inst, false);
    PlayerHeader header;
    ASSERT_TRUE(readHeader(inst.dataSet(), h, header));
    const std::string fame = header.hallOfFame.trimmed() == "Y" ? "N" : "Y";
    const std::string bats = header.bats.trimmed() == "B" ? "L" : "B";
    auto expected = inst.files();

    // Both editors show the player before either saves.
    PtySession a(inst.options());
    PtySession b(inst.options());
    toBiography(a);
    toBiography(b);
    setField(a, 5, fame, 13, "Hall of Fame : " + fame);
    setField(b, 2, bats, 8, "Bats   : " + bats);
    a.press(PtyKey::f10);
    ASSERT_TRUE(a.waitForText("Changes have been Saved")) << describeScreen(a);
    at(a, bioInitialLevel, {}, messageWait);

    b.press(PtyKey::f10);
    ASSERT_TRUE(b.waitForText(changedElsewhere)) << describeScreen(b);
    EXPECT_TRUE(b.waitForText("Changes have not been Saved")) << describeScreen(b);
    EXPECT_FALSE(b.waitForText("Changes have been Saved", 0ms));
    // The edit stays on screen, its change kept.
    ASSERT_TRUE(boxGone(b)) << describeScreen(b);
    EXPECT_TRUE(rowHas(b, 8, "Bats   : " + bats)) << describeScreen(b);

    // On disk: the first editor's change and its mark, nothing of the second's.
    PlayerHeader saved = header;
    saved.hallOfFame.assign(fame);
    saved.editFlag.assign("Y");
    replaceRecord(expected["HEADER.DAT"], h, saved);
    EXPECT_EQ(inst.files(), expected);

    // Refused again on a second try: the screen still started from the old record.
    b.press(PtyKey::f10);
    ASSERT_TRUE(b.waitForText(changedElsewhere)) << describeScreen(b);
    ASSERT_TRUE(boxGone(b)) << describeScreen(b);
    b.press(PtyKey::escape);
    ASSERT_TRUE(b.waitForText("OK (Y/N)? ")) << describeScreen(b);
    ASSERT_TRUE(b.waitForQuiet());
    b.type("y");
    at(b, bioInitialLevel, {});
    EXPECT_EQ(inst.files(), expected);
}

TEST(EditorTerminal, TwoEditorsOnDifferentRecordsBothSave) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    const int h = firstOfList(inst, true);
    PlayerHeader header;
    ASSERT_TRUE(readHeader(inst.dataSet(), h, header));
    ASSERT_GE(seasonCount(header), 2) << "the first batter of the demo has one season";
    BattingSeason first, second;
    ASSERT_TRUE(readBattingSeason(inst.dataSet(), header.batRecord, first));
    ASSERT_TRUE(readBattingSeason(inst.dataSet(), header.batRecord + 1, second));
    auto expected = inst.files();

    PtySession a(inst.options());
    PtySession b(inst.options());
    toSeason(a, 0);
    toSeason(b, 1);
    const int runs = first.field(bat::homeRuns) == 33 ? 34 : 33;
    const int walks = second.field(bat::walks) == 99 ? 98 : 99;
    setField(a, 8, std::to_string(runs), 12, "Home Runs   : " + std::to_string(runs));
    setField(b, 11, std::to_string(walks), 6, "Walks           : " + std::to_string(walks));
    a.press(PtyKey::f10);
    ASSERT_TRUE(a.waitForText("Changes have been Saved")) << describeScreen(a);
    b.press(PtyKey::f10);
    ASSERT_TRUE(b.waitForText("Changes have been Saved")) << describeScreen(b);
    at(a, categoryLevel, {}, messageWait);
    at(b, categoryLevel, {}, messageWait);

    first.setField(bat::homeRuns, static_cast<int16_t>(runs));
    second.setField(bat::walks, static_cast<int16_t>(walks));
    replaceRecord(expected["BATTER.DAT"], header.batRecord, first);
    replaceRecord(expected["BATTER.DAT"], header.batRecord + 1, second);
    PlayerHeader marked = header;
    marked.editFlag.assign("Y");
    replaceRecord(expected["HEADER.DAT"], h, marked);
    EXPECT_EQ(inst.files(), expected);
}

TEST(EditorTerminal, WithTheSeasonFileUnwritableASaveChangesNoFile) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    // The program runs as an ordinary user even when the test runs as root, so that the
    // file's permissions bind it; the directories and the other files are open to it.
    PtyOptions o = inst.options();
    if (::geteuid() == 0) o.user = o.group = 65534;
    inst.openToEveryone();
    ASSERT_EQ(::chmod(inst.dataFile("BATTER.DAT").c_str(), 0444), 0);
    const auto before = inst.files();

    PtySession s(o);
    toSeason(s, 0);
    BattingSeason season;
    ASSERT_TRUE(readBattingSeason(inst.dataSet(), firstSeasonRecord(inst), season));
    const std::string runs = season.field(bat::homeRuns) == 42 ? "43" : "42";
    setField(s, 8, runs, 12, "Home Runs   : " + runs);
    s.press(PtyKey::f10);
    ASSERT_TRUE(s.waitForText("Player Statistical File Not Written")) << describeScreen(s);
    EXPECT_TRUE(s.waitForText("Changes have not been Saved"));
    EXPECT_TRUE(s.waitForText("Permission denied")) << describeScreen(s);
    ASSERT_TRUE(boxGone(s)) << describeScreen(s);
    EXPECT_TRUE(rowHas(s, 12, "Home Runs   : " + runs)) << describeScreen(s);
    EXPECT_EQ(inst.files(), before);
}

TEST(EditorTerminal, AnEditorWhoseSaveMeetsAStuckOneSaysItWaitsAndGivesUp) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    const int record = firstSeasonRecord(inst);
    // Another editor's save holds the season and does not end.
    gs::testing::HeldLock stuck(inst.dataFile("BATTER.DAT"),
                                static_cast<int64_t>(record - 1) * seasonRecordLength,
                                seasonRecordLength);
    ASSERT_TRUE(stuck.held());
    const auto before = inst.files();

    PtySession s(inst.options());
    toSeason(s, 0);
    BattingSeason season;
    ASSERT_TRUE(readBattingSeason(inst.dataSet(), record, season));
    const int runs = season.field(bat::homeRuns) == 42 ? 43 : 42;
    const std::string shown = "Home Runs   : " + std::to_string(runs);
    setField(s, 8, std::to_string(runs), 12, shown);
    s.press(PtyKey::f10);
    ASSERT_TRUE(s.waitForText("Waiting for Another Editor's Save ...")) << describeScreen(s);
    // A few seconds later it gives up, with the reason, and nothing is written.
    ASSERT_TRUE(s.waitForText("Another Editor's Save Did Not End in 5 Seconds", messageWait))
        << describeScreen(s);
    EXPECT_TRUE(rowHas(s, 9, "Changes have not been Saved")) << describeScreen(s);
    EXPECT_TRUE(rowHas(s, 11, "Another save holds BATTER.DAT record " + std::to_string(record)))
        << describeScreen(s);
    EXPECT_EQ(inst.files(), before);
    // The screen takes keys again, the change kept; once the other save ends, F10 saves.
    ASSERT_TRUE(boxGone(s)) << describeScreen(s);
    EXPECT_TRUE(rowHas(s, 12, shown)) << describeScreen(s);
    s.press(PtyKey::f10);
    ASSERT_TRUE(s.waitForText("Waiting for Another Editor's Save ...")) << describeScreen(s);
    stuck.release();
    ASSERT_TRUE(s.waitForText("Changes have been Saved")) << describeScreen(s);
    at(s, categoryLevel, {}, messageWait);
    season.setField(bat::homeRuns, static_cast<int16_t>(runs));
    auto expected = before;
    replaceRecord(expected["BATTER.DAT"], record, season);
    PlayerHeader header;
    ASSERT_TRUE(readHeader(inst.dataSet(), firstOfList(inst, true), header));
    replaceRecord(expected["HEADER.DAT"], firstOfList(inst, true), header);
    EXPECT_EQ(header.editFlag.trimmed(), "Y");
    EXPECT_EQ(inst.files(), expected);
}

TEST(EditorTerminal, ASeasonBeyondTheFileSizeLimitIsNotWrittenAndTheEditorGoesOn) {
    Installation inst;
    REQUIRE_INSTALLATION(inst);
    // Dutch Mayhall's seasons lie beyond the first kilobytes of BATTER.DAT.
    PlayerHeader header;
    for (int h = 1; readHeader(inst.dataSet(), h, header); ++h)
        if (header.lastName.trimmed() == "Mayhall") break;
    ASSERT_EQ(header.lastName.trimmed(), "Mayhall");
    const int64_t offset = static_cast<int64_t>(header.batRecord - 1) * seasonRecordLength;
    const int64_t blocks = offset / 512;  // the shell's limit counts blocks of 512 bytes
    ASSERT_GE(blocks, 4) << "his seasons begin too early in the demo's BATTER.DAT";
    const auto before = inst.files();

    // The editor under a file-size limit that ends before his seasons.
    PtyOptions o = inst.options();
    o.arguments = {"-c", "ulimit -f " + std::to_string(blocks) + " && exec " + o.program};
    o.program = "/bin/sh";
    PtySession s(o);
    toSeason(s, 0, "mayh");
    setField(s, 3, "99", 7, "Games       : 99");
    s.press(PtyKey::f10);
    ASSERT_TRUE(s.waitForText("Player Statistical File Not Written")) << describeScreen(s);
    EXPECT_TRUE(rowHas(s, 9, "Changes have not been Saved")) << describeScreen(s);
    EXPECT_TRUE(rowHas(s, 11, "File too large")) << describeScreen(s);
    ASSERT_TRUE(boxGone(s)) << describeScreen(s);
    EXPECT_TRUE(rowHas(s, 7, "Games       : 99")) << describeScreen(s);
    EXPECT_EQ(inst.files(), before);
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("OK (Y/N)? ")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    s.type("y");
    at(s, categoryLevel, {});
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
    toSeason(s, 0, "mayh");
    EXPECT_TRUE(rowHas(s, 2, "Dutch Mayhall")) << describeScreen(s);
}

}  // namespace
}  // namespace gs::test
