// The hub programs end to end: the real launcher, menu and configuration program in a
// pseudo-terminal under a terminal emulator, over a program directory made by
// `gsimport --demo`, seen as a user sees them.
#include <termios.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "data/dataset.h"
#include "data/records.h"
#include "data/session.h"
#include "tests/data/testfiles.h"
#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;
using gs::testing::readBytes;
using gs::testing::writeBytes;

// The two waits add up to 8 s, so 12 s leaves 4 s for starting programs and drawing their screens.
constexpr Millis noticeWait = 12000ms;  // a notice comes after timed waits of 3 and 5 s

// The order matters to one test: gsedit stands before gsrept here, and with both absent the
// launcher is expected to name gsedit. The launcher gstart is not in the list because the
// constructor installs it separately.
const std::vector<std::string> family{"gsmenu", "gsdisp", "gsform1", "gsform2", "gsform3",
                                      "gscomp", "gsrank", "gsedit",  "gsrept",  "gsopts"};

// The demo installation with the whole family of program files: copies of the real
// programs named and stand-ins for the rest, and the launcher.
class Installation : public DemoInstallation {
  public:
    explicit Installation(const std::vector<std::string>& real,
                          const std::vector<std::string>& missing = {})
        : DemoInstallation(GS_IMPORT, GS_BIN_DIR) {
        for (const std::string& name : family) {
            if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
            if (std::find(real.begin(), real.end(), name) != real.end()) {
                installProgram(name);
            } else {
                installStandIn(name);
            }
        }
        installProgram("gstart");
    }

    std::string setupPath() const { return path("SETUP.REC"); }
    // Reads the file again at each call, so a call made after a program has ended gives what that
    // program left on disk.
    SetupRecord setup() const {
        SetupRecord record;
        readSetup(record, setupPath());
        return record;
    }
    void setSetup(const SetupRecord& record) const { writeSetup(record, setupPath()); }
    // The demo setup with a chosen colour scheme and return code.
    void configure(int colourScheme, int menuReturnCode) const {
        // The record is read, changed in two fields and written back whole, so the data set name
        // and the printer settings of the demo survive.
        SetupRecord record = setup();
        record.colourScheme = static_cast<int16_t>(colourScheme);
        record.menuReturnCode = static_cast<int16_t>(menuReturnCode);
        setSetup(record);
    }
    std::string dataSetName() const { return setup().dataSetName.trimmed(); }
    void addDirectory(const std::string& name) const { fs::create_directory(path(name)); }
    // Both names are relative to the installation. A failing copy throws, which ends the test as a
    // failure.
    void copyDataSet(const std::string& from, const std::string& to) const {
        fs::copy(path(from), path(to), fs::copy_options::recursive);
    }
};

// A row of 80 code-page-437 characters with texts placed in it.
class RowPicture {
  public:
    // One byte stands for one screen column until utf8() converts the row; string positions could
    // not be used as columns after that, since a frame character then takes several bytes.
    RowPicture() : bytes_(80, ' ') {}
    // Columns count from 1, as in PtySession. The text overwrites as many characters as it has, so
    // the row stays 80 long as long as column - 1 + text.size() is at most 80; a longer text would
    // lengthen it.
    RowPicture& put(int column, const std::string& text) {
        bytes_.replace(static_cast<std::size_t>(column - 1), text.size(), text);
        return *this;
    }
    // An odd remainder goes to the right. The 27 characters of "Grandstand Baseball Almanac" leave
    // 53, and 53 / 2 + 1 puts the first at column 27. The text must not be longer than 80, because
    // the subtraction is unsigned.
    RowPicture& centre(const std::string& text) {
        return put(static_cast<int>(80 - text.size()) / 2 + 1, text);
    }
    std::string utf8() const { return cp437ToUtf8(bytes_); }

  private:
    std::string bytes_;
};

std::string repeat(char ch, int n) {
    return std::string(static_cast<std::size_t>(n), ch);
}

// The main screen's frame row r (1-24) with nothing inside.
RowPicture frameRow(int r) {
    // Rows 1 to 21 form one single-lined box, with row 3 as a double rule that joins its sides;
    // rows 22 to 24 form a double-lined box for the key help. Row 2 and rows 4 to 20 match no case
    // and get the plain side lines of the last return.
    RowPicture row;
    if (r == 1) return row.put(1, "\xDA" + repeat('\xC4', 78) + "\xBF");
    if (r == 3) return row.put(1, "\xC6" + repeat('\xCD', 78) + "\xB5");
    if (r == 21) return row.put(1, "\xC0" + repeat('\xC4', 78) + "\xD9");
    if (r == 22) return row.put(1, "\xC9" + repeat('\xCD', 78) + "\xBB");
    if (r == 23) return row.put(1, "\xBA").put(80, "\xBA");
    if (r == 24) return row.put(1, "\xC8" + repeat('\xCD', 78) + "\xBC");
    return row.put(1, "\xB3").put(80, "\xB3");
}

// The lines of a single-line window whose left edge is at column left, over items of one
// width, with its title; line k is item k.
std::vector<std::string> windowLines(int left, const std::vector<std::string>& items,
                                     const std::string& title) {
    // The first item sets the width, so the list must not be empty and the items must be equally
    // long, or the right edge will not line up.
    const int w = static_cast<int>(items.front().size());
    std::string top = "\xDA" + repeat('\xC4', w + 2) + "\xBF";
    const int right = left + w + 3;
    // Gives the title's offset within the top line, not its screen column. With left 32 and items
    // of 15, right is 50; an 8-character title starts at (32 + 50 + 1 - 8) / 2 = 37, which is
    // offset 5.
    const int titleAt = (left + right + 1 - static_cast<int>(title.size())) / 2 - left;
    top.replace(static_cast<std::size_t>(titleAt), title.size(), title);
    std::vector<std::string> lines{top};
    for (const std::string& item : items)
        lines.push_back("\xB3 " + item + " \xB3");
    lines.push_back("\xC0" + repeat('\xC4', w + 2) + "\xD9");
    return lines;
}

// Compares the whole cell, so the third member has to be false as well as the two colours being
// right.
bool sameColours(const PtySession& s, int row, int column, int fg, int bg) {
    return s.colours(row, column) == CellColours{fg, bg, false};
}

// Scheme 1 (" Blue  "): the colours the tests set up.
const SchemeColours blue = schemeColours(1);

// True when item row r of a window whose items start at column is lit as the selection.
bool lit(const PtySession& s, int row, int column) {
    // Item text starts two columns right of the window's left edge, after the border and a space:
    // a window at 32 is asked about at column 34. This works where colours are sent; the terminals
    // without them show the bar in reverse video instead.
    return sameColours(s, row, column, blue.barTextColour, blue.barBackColour);
}

TEST(HubMenu, MainScreenRowByRow) {
    Installation inst({"gsmenu"});
    REQUIRE_INSTALLATION(inst);
    inst.configure(1, 1);
    // The setup has to be written before the session is made, since the program under test reads
    // it when it runs.
    PtySession s(inst.options("gsmenu"));
    ASSERT_TRUE(s.waitForText("Select Module")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());

    std::vector<RowPicture> rows;
    for (int r = 1; r <= 24; ++r)
        rows.push_back(frameRow(r));
    // Row 25 lies below both boxes and must be blank.
    rows.push_back(RowPicture());
    // The vector counts from 0 and the screen from 1, so rows[1] is screen row 2, rows[22] the
    // help line on row 23 and rows[16] the data set line on row 17.
    rows[1].centre("Grandstand Baseball Almanac");
    rows[22].centre("[F1] Help, [ESC] Exit Grandstand Baseball Almanac, [ENTER] Select Module");
    const auto window =
        windowLines(32, {" Almanac       ", " Player Lens   ", " Utilities     "}, " Module ");
    // Five lines go to screen rows 9 to 13: the top edge, the items on rows 10 to 12 and the
    // bottom edge.
    for (std::size_t k = 0; k < window.size(); ++k)
        rows[8 + k].put(32, window[k]);
    rows[16].centre(" Current Data Set is " + inst.dataSetName());
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(s.rowText(r), rows[static_cast<std::size_t>(r - 1)].utf8()) << "row " << r;
    }
    EXPECT_TRUE(sameColours(s, 2, 27, blue.titleColour, blue.backColour));
    EXPECT_TRUE(sameColours(s, 1, 1, blue.frameColour, blue.backColour));
    // Windows draw their frames in the title colour and their titles in the frame colour.
    EXPECT_TRUE(sameColours(s, 9, 32, blue.titleColour, blue.backColour));
    // The title " Module " starts with a space at column 37, so column 38 is its first letter.
    EXPECT_TRUE(sameColours(s, 9, 38, blue.frameColour, blue.backColour));
    EXPECT_TRUE(lit(s, 10, 34));
    EXPECT_TRUE(sameColours(s, 11, 34, blue.titleColour, blue.backColour));
    // With DEMO the centred text is 25 long and starts with a space at column 28; column 29 is the
    // "C" of "Current".
    EXPECT_TRUE(sameColours(s, 17, 29, blue.alertColour, blue.backColour));
    EXPECT_FALSE(s.cursor().visible);
}

TEST(HubMenu, RememberedLeaderBoardOpensItsTaskListAndEscapeLandsOnPlayerLens) {
    Installation inst({"gsmenu"});
    REQUIRE_INSTALLATION(inst);
    // The tens of the code give the module and the units the task: 22 is the second module, Player
    // Lens, and its second task, Leader Board.
    inst.configure(1, 22);
    PtySession s(inst.options("gsmenu"));
    ASSERT_TRUE(s.waitForText("[F1] Help, [ESC] Return to Modules, [ENTER] Select Task"))
        << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    // The task list alone over the main screen: rows 10-13 from column 32.
    const auto window = windowLines(32, {" Comparison    ", " Leader Board  "}, " Task ");
    for (std::size_t k = 0; k < window.size(); ++k) {
        EXPECT_EQ(s.rowText(10 + static_cast<int>(k)),
                  frameRow(10 + static_cast<int>(k)).put(32, window[k]).utf8());
    }
    // Row 9 would hold the top edge of the module window, so an empty frame row shows that this
    // window is not on the screen with the task list.
    EXPECT_EQ(s.rowText(9), frameRow(9).utf8());
    EXPECT_TRUE(lit(s, 12, 34));
    EXPECT_FALSE(lit(s, 11, 34));

    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("Select Module")) << describeScreen(s);
    // The bar may be drawn after the help line changes, so its position is waited for rather than
    // checked once.
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 11, 34); })) << describeScreen(s);
    EXPECT_NE(s.rowText(11).find("Player Lens"), std::string::npos);
    EXPECT_FALSE(lit(s, 10, 34));
}

TEST(HubMenu, NoTenTimesKeepsTheMenuThenYesLeavesWithCodeOneAndACleanTerminal) {
    Installation inst({"gsmenu"});
    REQUIRE_INSTALLATION(inst);
    // Code 33 opens the third task list, so one Escape is needed to reach the modules, where the
    // bar is on Utilities, row 12.
    inst.configure(1, 33);
    // Taken before the program starts, so the comparison further down covers the menu's start as
    // well as the ten refusals.
    const std::vector<uint8_t> before = readBytes(inst.setupPath());
    PtySession s(inst.options("gsmenu"));
    ASSERT_TRUE(s.waitForText("Select Task")) << describeScreen(s);
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("Select Module")) << describeScreen(s);
    const std::string dataSetRow = s.rowText(17);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        s.press(PtyKey::escape);
        ASSERT_TRUE(s.waitForText("Ready to Leave (Y/N) ?")) << describeScreen(s);
        // The question takes the place of the data set line. Its column is given outright, since
        // centre() would put these 22 characters at column 30, one to the left.
        EXPECT_EQ(s.rowText(17), frameRow(17).put(31, "Ready to Leave (Y/N) ?").utf8());
        // The rounds answer with a small "n", except the fourth, which tries a key that is no
        // answer and then a capital "N"; both cases of the letter are thus covered.
        s.type(i == 3 ? "x" : "n");
        if (i == 3) {
            // Another key: the question is simply asked again.
            ASSERT_TRUE(s.waitForQuiet());
            EXPECT_NE(s.screenText().find("Ready to Leave (Y/N) ?"), std::string::npos);
            s.type("N");
        }
        // The menu is whole again when the covered row is back and the bar is where it was.
        // Waiting for both keeps the next Escape from being sent while the question is still up.
        ASSERT_TRUE(s.waitForRow(17, dataSetRow)) << describeScreen(s);
        ASSERT_TRUE(s.waitUntil([&] { return lit(s, 12, 34); })) << describeScreen(s);
    }
    EXPECT_EQ(readBytes(inst.setupPath()), before);

    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("Ready to Leave (Y/N) ?"));
    s.type("Y");
    const auto status = s.waitExit();
    ASSERT_TRUE(status.has_value()) << describeScreen(s);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    std::vector<uint8_t> expected = before;
    // The return code lies at bytes 18 and 19, low byte first, and goes from 33 to 1. The rest of
    // the file must come back byte for byte.
    expected[18] = 1;
    expected[19] = 0;
    EXPECT_EQ(readBytes(inst.setupPath()), expected);
    // Back to the shell: the normal screen, a visible cursor, the usual line modes.
    EXPECT_FALSE(s.alternateScreen());
    EXPECT_TRUE(s.cursor().visible);
    EXPECT_EQ(s.screenText().find("Grandstand"), std::string::npos);
    const termios modes = s.terminalModes();
    // ICANON and ECHO are the line editing and echo of an ordinary shell; a program that left them
    // off would leave the user typing blind.
    EXPECT_TRUE(modes.c_lflag & ICANON);
    EXPECT_TRUE(modes.c_lflag & ECHO);
}

TEST(HubMenu, TypingUThenEnterOpensTheUtilitiesAndATaskIsStartedAfterItsCodeIsWritten) {
    Installation inst({"gsmenu"});
    REQUIRE_INSTALLATION(inst);
    inst.configure(1, 1);
    PtySession s(inst.options("gsmenu"));
    ASSERT_TRUE(s.waitForText("Select Module")) << describeScreen(s);
    // A letter moves the bar to the item starting with it but opens nothing; Enter does that. The
    // wait in between makes sure the letter has been acted on.
    s.type("U");
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 12, 34); })) << describeScreen(s);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[F1] Help, [ESC] Return to Modules, [ENTER] Select Task"))
        << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    // These items are 11 wide, not 15, so the window starts at column 34 and its items at column
    // 36.
    const auto window = windowLines(34, {" Edit      ", " Report    ", " Configure "}, " Task ");
    for (std::size_t k = 0; k < window.size(); ++k) {
        EXPECT_EQ(s.rowText(9 + static_cast<int>(k)),
                  frameRow(9 + static_cast<int>(k)).put(34, window[k]).utf8());
    }
    EXPECT_TRUE(lit(s, 10, 36));
    // One step down from Edit is Report, the second task of the third module, hence the code 32
    // expected below.
    s.press(PtyKey::down);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("Please Wait ...")) << describeScreen(s);
    // What was started and what was written are looked at after the exit, when the session's
    // program can no longer change them.
    ASSERT_TRUE(s.waitExit().has_value());
    EXPECT_TRUE(inst.started("gsrept"));
    EXPECT_EQ(inst.setup().menuReturnCode, 32);
}

TEST(HubLauncher, TaglineScrollsUntilAKeyThenTheMenuStartsWithoutThatKey) {
    Installation inst({"gsmenu"});
    REQUIRE_INSTALLATION(inst);
    inst.configure(1, 1);
    PtySession s(inst.options("gstart"));
    ASSERT_TRUE(s.waitForText("Version 1.00")) << describeScreen(s);
    EXPECT_NE(s.screenText().find("Grandstand Baseball Almanac"), std::string::npos);
    // Two consecutive rotations of the tagline in the diamond's centre.
    auto centre = [&] { return s.rowText(8); };
    // The diamond shows 14 characters of the tagline on this row, and the text may first have to
    // come round to this point, so this wait is longer than the next. The second text is the same
    // stretch moved one character to the left.
    ASSERT_TRUE(
        s.waitUntil([&] { return centre().find("With PLAYER LE") != std::string::npos; }, 8000ms))
        << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return centre().find("ith PLAYER LEN") != std::string::npos; }))
        << describeScreen(s);
    s.type("u");
    ASSERT_TRUE(s.waitForText("Select Module")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    // The "u" went to the launcher only: the menu lights " Almanac", not " Utilities".
    EXPECT_TRUE(lit(s, 10, 34)) << describeScreen(s);
    EXPECT_FALSE(lit(s, 12, 34));
    EXPECT_EQ(s.screenText().find("Please Wait"), std::string::npos);
}

TEST(HubLauncher, KeysTypedWhileTheTerminalIsTooSmallChangeNothing) {
    Installation inst({"gsmenu"});
    REQUIRE_INSTALLATION(inst);
    inst.configure(1, 1);
    // The second argument is the number of rows; with the 70 columns set next, both sizes are
    // below the 80 by 25 that resize() gives later.
    PtyOptions o = inst.options("gstart", 20);
    o.columns = 70;
    PtySession s(o);
    ASSERT_TRUE(s.waitForText("Terminal too small")) << describeScreen(s);
    // The line break is part of the expected text: at 70 columns the message wraps just before the
    // row count.
    EXPECT_NE(s.screenText().find("(now 70 x\n20)"), std::string::npos) << describeScreen(s);
    s.press(PtyKey::escape);
    s.press(PtyKey::enter);
    // The keys must be taken in while the terminal is still small. If the resize came first, they
    // could reach the title screen and the test would prove nothing.
    ASSERT_TRUE(s.waitForQuiet(300ms));
    s.resize(25, 80);
    ASSERT_TRUE(s.waitForText("Version 1.00")) << describeScreen(s);
    EXPECT_EQ(s.screenText().find("too small"), std::string::npos);
    EXPECT_NE(s.screenText().find("Grandstand Baseball Almanac"), std::string::npos);
    EXPECT_TRUE(s.running());
    // Had the Enter or Escape been kept, the launcher would have moved on or ended instead of
    // staying on its title screen.
    EXPECT_EQ(s.screenText().find("Select Module"), std::string::npos);
}

// One line on standard error, with every one of the texts in it.
void expectOneLineNaming(const std::string& errors, const std::vector<std::string>& texts) {
    // Needed before the next check: for an empty string find() gives npos and size() - 1 wraps to
    // the same value, so no output at all would pass as one line.
    ASSERT_FALSE(errors.empty());
    // The first line break has to be the last character, which rules out both a second line and an
    // unfinished one.
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    for (const std::string& text : texts)
        EXPECT_NE(errors.find(text), std::string::npos) << text << " in " << errors;
}

TEST(HubLauncher, AMissingProgramFileIsNamedAndTheMenuNeverStarts) {
    // The names are given in the reverse of the family's order, so the notice about gsedit shows
    // that the order of this list does not decide which one is reported.
    Installation inst({}, {"gsrept", "gsedit"});
    REQUIRE_INSTALLATION(inst);
    PtyOptions o = inst.options("gstart");
    // Keeps standard error apart from the screen, so that errorText() can tell when a message was
    // written and the screen text stays free of it.
    o.separateErrors = true;
    PtySession s(o);
    ASSERT_TRUE(s.waitForText("Version 1.00")) << describeScreen(s);
    ASSERT_TRUE(s.waitForText("Program File gsedit Missing", noticeWait)) << describeScreen(s);
    EXPECT_NE(s.screenText().find("Please consult your Manual"), std::string::npos);
    EXPECT_EQ(s.errorText(), "") << "nothing on standard error while the screen is the program's";
    const auto status = s.waitExit(noticeWait);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
    EXPECT_FALSE(inst.started("gsmenu"));
    EXPECT_FALSE(s.alternateScreen());
    // The directory of the program files, with its closing slash, which the message has to
    // contain.
    const std::string programs = o.program.substr(0, o.program.rfind('/') + 1);
    expectOneLineNaming(s.errorText(), {"gstart: ", "gsedit", programs, "scripts/run.sh"});
}

TEST(HubLauncher, WithoutSetupFileTheNoticeThenTheDirectoryAndTheFixOnStandardError) {
    Installation inst({"gsmenu"});
    REQUIRE_INSTALLATION(inst);
    gs::testing::TempDir elsewhere;  // a directory without SETUP.REC, as the repository root
    PtyOptions o = inst.options("gstart");
    // Changes the directory the launcher runs on, while the program file is still the one from the
    // installation; what is missing is the setup file alone.
    o.directory = elsewhere.slash();
    o.separateErrors = true;
    PtySession s(o);
    ASSERT_TRUE(s.waitForText("Setup Parameter File Missing")) << describeScreen(s);
    const auto status = s.waitExit(noticeWait);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
    EXPECT_FALSE(inst.started("gsmenu"));
    EXPECT_FALSE(s.alternateScreen());
    expectOneLineNaming(s.errorText(), {"gstart: ", "SETUP.REC", elsewhere.slash(),
                                        "gsimport --demo " + elsewhere.slash()});
}

// The menu in a terminal type and locale: frame, window and selection bar as a user sees
// them, with no terminfo padding text anywhere.
struct TerminalCase {
    const char* term;
    const char* locale;
    // False for a terminal type without colours, where the selection has to show by reverse video.
    bool colours;
};

TEST(HubTerminals, TheMenuIsWholeAndItsSelectionVisibleInEveryTerminal) {
    // vt100 comes twice, once per locale, and the same line-drawing characters are expected from
    // both.
    const TerminalCase cases[] = {
        {"vt100", "LANG=C", false},         {"linux", "LANG=C", true},
        {"xterm-256color", "LANG=C", true}, {"screen", "LANG=C", true},
        {"vt100", "LANG=C.UTF-8", false},
    };
    Installation inst({"gsmenu"});
    REQUIRE_INSTALLATION(inst);
    inst.configure(1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.term) + " " + c.locale);
        PtyOptions o = inst.options("gsmenu");
        o.term = c.term;
        o.environment = {c.locale};
        PtySession s(o);
        ASSERT_TRUE(s.waitForText("Select Module")) << describeScreen(s);
        ASSERT_TRUE(s.waitForQuiet());
        // terminfo writes delays as "$<5>" inside its strings. A program that sends such a string
        // without processing it would leave this text on the screen.
        EXPECT_EQ(s.screenText().find("$<"), std::string::npos) << describeScreen(s);
        EXPECT_EQ(s.cellText(1, 1), "┌") << describeScreen(s);
        EXPECT_EQ(s.cellText(1, 80), "┐");
        EXPECT_EQ(s.cellText(2, 80), "│");
        EXPECT_EQ(s.cellText(9, 32), "┌");
        EXPECT_EQ(s.cellText(10, 1), "│");
        EXPECT_NE(s.rowText(10).find(" Almanac "), std::string::npos);
        // Row 10 holds the selected item and row 11 an ordinary one, so the two cells show whether
        // the bar can be told from the rest.
        const CellColours bar = s.colours(10, 34);
        const CellColours item = s.colours(11, 34);
        if (c.colours) {
            EXPECT_TRUE(lit(s, 10, 34));
        } else {
            EXPECT_TRUE(bar.reverse);
            EXPECT_FALSE(item.reverse);
            EXPECT_TRUE(item.bold) << "the bright title colour";
            EXPECT_EQ(item.background, -1) << "no colours sent";
        }
    }
}

TEST(HubMenu, AMissingDataSetFileIsNamedOnStandardErrorWhenTheFamilyEnds) {
    // gsmenu has to be the real program too, because gsrank hands over to it after the notice.
    Installation inst({"gsmenu", "gsrank"});
    REQUIRE_INSTALLATION(inst);
    inst.configure(1, 1);
    fs::remove(inst.path("DEMO/HEADER.DAT"));
    PtyOptions o = inst.options("gsrank");
    o.separateErrors = true;
    PtySession s(o);
    ASSERT_TRUE(s.waitForText("Player Biographical File Missing")) << describeScreen(s);
    ASSERT_TRUE(s.waitForText("Select Module", noticeWait)) << describeScreen(s);
    // The menu is a different program from the one that met the error, so the message has to
    // outlive the change from gsrank to gsmenu.
    EXPECT_EQ(s.errorText(), "") << "kept until the terminal is given back";
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("Ready to Leave (Y/N) ?")) << describeScreen(s);
    s.type("Y");
    const auto status = s.waitExit();
    ASSERT_TRUE(status.has_value()) << describeScreen(s);
    // The same way out of the menu gives status 0 when nothing went wrong; here the earlier error
    // decides the status.
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
    // The line starts with the name of the program that failed, not of the menu that was left
    // last.
    expectOneLineNaming(s.errorText(), {"gsrank: ", "HEADER.DAT", inst.path("DEMO/"),
                                        "gsimport --check " + inst.directory() + " DEMO",
                                        "Utilities > Configure > Data Directory"});
}

// The configuration program on its main screen.
bool optionsReady(PtySession& s) {
    // The help text alone could be matched while the rest is still being drawn, so the screen must
    // also come to rest before cells are looked at or keys sent.
    return s.waitForText("[ENTER] Select Option") && s.waitForQuiet();
}

TEST(HubOptions, DirectoryWindowForOneThreeAndTwelveDirectories) {
    struct Case {
        int directories;
        int top;
        int rows;
    };
    // The window stays centred on row 12 as it grows: rows 11 to 13 for one directory, 10 to 14
    // for three and 7 to 17 for twelve, where nine items is the limit and the list scrolls.
    const std::vector<Case> cases{{1, 11, 1}, {3, 10, 3}, {12, 7, 9}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.directories);
        Installation inst({"gsopts"});
        REQUIRE_INSTALLATION(inst);
        inst.configure(1, 33);
        ASSERT_EQ(inst.dataSetName(), "DEMO");
        // DEMO sorts first; the others are plain directories, offered all the same.
        for (int i = 1; i < t.directories; ++i) {
            // Two digits keep the names in numeric order when sorted as text; otherwise X10 would
            // come before X2.
            inst.addDirectory("X" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        }
        PtySession s(inst.options("gsopts"));
        ASSERT_TRUE(optionsReady(s)) << describeScreen(s);
        s.press(PtyKey::enter);
        ASSERT_TRUE(s.waitForText("[ENTER] Select Directory")) << describeScreen(s);
        ASSERT_TRUE(s.waitForQuiet());
        const int bottom = t.top + t.rows + 1;
        EXPECT_EQ(s.cellText(t.top, 32), "┌");
        // Each item: the name in 12 and the seasons in 9 (none for a plain directory).
        EXPECT_EQ(s.cellText(t.top, 59), "┐");
        EXPECT_EQ(s.cellText(bottom, 32), "└");
        EXPECT_EQ(s.cellText(bottom, 59), "┘");
        EXPECT_NE(s.rowText(t.top).find(" Directory "), std::string::npos);
        // The 24 columns of an item are a space, the name in 12, a space, the seasons in 9 and a
        // space. The extra space at each end of this text is the window's own.
        EXPECT_NE(s.rowText(t.top + 1).find("  DEMO         1960-1991  "), std::string::npos);
        EXPECT_TRUE(lit(s, t.top + 1, 34));
        if (t.directories == 12) {
            // DEMO is on row 8 and X01 to X08 on rows 9 to 16, so X09 to X11 are still out of
            // view.
            EXPECT_NE(s.rowText(16).find(" X08 "), std::string::npos);
            s.press(PtyKey::end);
            ASSERT_TRUE(s.waitUntil([&] { return lit(s, 16, 34); })) << describeScreen(s);
            // End scrolls just far enough to show the last nine of the twelve, X03 to X11.
            EXPECT_NE(s.rowText(8).find(" X03 "), std::string::npos);
            EXPECT_NE(s.rowText(16).find(" X11 "), std::string::npos);
        }
    }
}

TEST(HubOptions, ChoosingADataSetCopiesItsControlRecordIntoTheSetup) {
    Installation inst({"gsopts"});
    REQUIRE_INSTALLATION(inst);
    inst.configure(1, 33);
    inst.copyDataSet("DEMO", "COPY");
    // The bytes run from 0x31 to 0x9A in steps of 7, all different and none zero, so a byte left
    // out, moved or swapped would show in the comparison. They replace the copied control record,
    // so the copy has to be made first.
    std::vector<uint8_t> control(16);
    for (std::size_t i = 0; i < control.size(); ++i)
        control[i] = static_cast<uint8_t>(0x31 + 7 * i);
    writeBytes(inst.path("COPY/CONTROL.DAT"), control);
    const std::vector<uint8_t> before = readBytes(inst.setupPath());

    PtySession s(inst.options("gsopts"));
    ASSERT_TRUE(optionsReady(s)) << describeScreen(s);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Directory")) << describeScreen(s);
    // COPY sorts before DEMO, the current data set on which the bar starts, so it is one step up.
    s.press(PtyKey::up);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("Current Data Set is COPY")) << describeScreen(s);

    std::vector<uint8_t> expected = before;
    // The name is padded with spaces to the 12 bytes at the start of the setup, and the 16 control
    // bytes go to offsets 22 to 37. Bytes 12 to 21, the return code among them, must not change.
    const std::string name = "COPY        ";
    std::copy(name.begin(), name.end(), expected.begin());
    std::copy(control.begin(), control.end(), expected.begin() + 22);
    EXPECT_EQ(readBytes(inst.setupPath()), expected);

    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitExit().has_value());
    EXPECT_TRUE(inst.started("gsmenu"));
    // Still 33, third module and third task, so the menu can open again at Configure, where the
    // user came from.
    EXPECT_EQ(inst.setup().menuReturnCode, 33);
}

TEST(HubOptions, PrinterTypeThenPortAndEscapeInThePortWindow) {
    Installation inst({"gsopts"});
    REQUIRE_INSTALLATION(inst);
    SetupRecord setup = inst.setup();
    setup.colourScheme = 1;
    // Type and port both start at 1, so that the later choice of 2 and 2 changes both fields and
    // neither can pass by being right already.
    setup.printerType = 1;
    setup.printerPort = 1;
    inst.setSetup(setup);
    const std::vector<uint8_t> before = readBytes(inst.setupPath());

    PtySession s(inst.options("gsopts"));
    ASSERT_TRUE(optionsReady(s)) << describeScreen(s);
    s.press(PtyKey::down);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Printer Type")) << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 11, 27); })) << describeScreen(s);  // HP LaserJet
    s.press(PtyKey::down);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Printer Port Number")) << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 11, 49); })) << describeScreen(s);  // LPT1:
    EXPECT_NE(s.rowText(10).find(" Port "), std::string::npos);
    // Escape here goes back one window, not to the main screen, and the type picked but not yet
    // saved stays lit.
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Printer Type")) << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 12, 27); })) << describeScreen(s);  // Any Other
    EXPECT_EQ(s.screenText().find(" Port "), std::string::npos);
    s.press(PtyKey::escape);
    ASSERT_TRUE(optionsReady(s)) << describeScreen(s);
    // Nothing may be written when a type is chosen, as the port can still be given up; a type
    // saved early would show here.
    EXPECT_EQ(readBytes(inst.setupPath()), before);

    // Again, now through to a port: both are written.
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Printer Type")) << describeScreen(s);
    // The main screen's bar is still on the printer option, so no Down was needed before Enter
    // this time. One step from the stored type 1 gives type 2, and the same step in the port
    // window gives port 2.
    s.press(PtyKey::down);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Printer Port Number")) << describeScreen(s);
    s.press(PtyKey::down);
    s.press(PtyKey::enter);
    ASSERT_TRUE(optionsReady(s)) << describeScreen(s);
    SetupRecord expected = setup;
    expected.printerType = 2;
    expected.printerPort = 2;
    EXPECT_EQ(inst.setup(), expected);
}

TEST(HubOptions, MonoIsWrittenAndTheScreenRedrawnInItAtOnce) {
    Installation inst({"gsopts"});
    REQUIRE_INSTALLATION(inst);
    inst.configure(1, 33);
    // Read before the program runs, so that the final comparison lets the colour scheme differ and
    // no other field.
    SetupRecord expected = inst.setup();
    PtySession s(inst.options("gsopts"));
    ASSERT_TRUE(optionsReady(s)) << describeScreen(s);
    EXPECT_TRUE(sameColours(s, 1, 1, blue.frameColour, blue.backColour));
    s.press(PtyKey::end);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Color")) << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 10, 37); })) << describeScreen(s);  // Blue
    s.press(PtyKey::end);
    s.press(PtyKey::enter);
    const SchemeColours mono = schemeColours(4);
    // The frame colour is waited for first because the help text cannot tell the old drawing of
    // the main screen from the new one.
    ASSERT_TRUE(s.waitUntil([&] {
        return sameColours(s, 1, 1, mono.frameColour, mono.backColour);
    })) << describeScreen(s);
    ASSERT_TRUE(optionsReady(s));
    // One cell each from the title, the data set line, the key help and the bar shows that the
    // whole screen was redrawn, not just the frame.
    EXPECT_TRUE(sameColours(s, 2, 30, mono.titleColour, mono.backColour));
    EXPECT_TRUE(sameColours(s, 17, 30, mono.alertColour, mono.backColour));
    EXPECT_TRUE(sameColours(s, 23, 40, mono.titleColour, mono.backColour));
    EXPECT_TRUE(sameColours(s, 12, 33, mono.barTextColour, mono.barBackColour));  // Screen Colors
    expected.colourScheme = 4;
    EXPECT_EQ(inst.setup(), expected);
}

}  // namespace
}  // namespace gs::test
