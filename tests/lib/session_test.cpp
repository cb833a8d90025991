// Session settings from the setup record, and the start-up that reads SETUP.REC.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "data/session.h"
#include "lib/program/startup.h"
#include "lib/screen/text.h"
#include "libtest.h"

namespace gs::testing {
namespace {

SetupRecord setupFor(const std::string& name, int scheme, int printerType, int port) {
    SetupRecord s;
    s.dataSetName = name;
    s.colourScheme = static_cast<int16_t>(scheme);
    s.printerType = static_cast<int16_t>(printerType);
    s.printerPort = static_cast<int16_t>(port);
    s.batterCount = 120;
    return s;
}

TEST(SessionSettings, ColoursOfEveryScheme) {
    struct Case {
        int scheme;
        SchemeColours colours;
    };
    const Case cases[] = {
        {0, {0, 9, 15, 1, 15, 4, 15, 2, 13, 7}},
        {1, {1, 14, 0, 3, 15, 11, 15, 11, 14, 7}},
        {2, {6, 14, 15, 0, 0, 14, 15, 14, 14, 7}},
        {3, {7, 1, 15, 0, 0, 4, 15, 1, 4, 6}},
        {4, {7, 15, 15, 0, 0, 15, 15, 0, 0, 15}},
        // Outside 0-4: the readable fallback of scheme 1.
        {5, {1, 14, 0, 3, 15, 11, 15, 11, 14, 7}},
        {-1, {1, 14, 0, 3, 15, 11, 15, 11, 14, 7}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scheme);
        const SessionSettings s = makeSessionSettings(setupFor("AL91", k.scheme, 1, 1), "/gs/");
        EXPECT_EQ(static_cast<const SchemeColours&>(s), k.colours);
        EXPECT_EQ(s.whiteColour, 15);
        const std::array<ColourPair, 5> pairs{{{k.colours.titleColour, k.colours.backColour},
                                               {k.colours.titleColour, k.colours.backColour},
                                               {k.colours.barTextColour, k.colours.barBackColour},
                                               {k.colours.frameColour, k.colours.backColour},
                                               {k.colours.titleColour, k.colours.backColour}}};
        EXPECT_EQ(s.windowColours, pairs);
    }
}

TEST(SessionSettings, MonoSchemeHasBlackCategoriesAndTitlesOnGrey) {
    const SessionSettings s = makeSessionSettings(setupFor("AL91", 4, 1, 1), "/");
    EXPECT_EQ(s.battingColour, 0);
    EXPECT_EQ(s.pitchingColour, 0);
    EXPECT_EQ(s.titleColour, 0);
    EXPECT_EQ(s.backColour, 7);
}

TEST(SessionSettings, PrinterStringsByType) {
    const std::string esc = "\x1b";
    struct Case {
        int type;
        std::string normal, compressed, reset;
    };
    const Case cases[] = {
        {1, esc + "(8U" + esc + "(s0p10.00h12.0v0s0b3T", esc + "(8U" + esc + "(s0p16.67h8.5v0s0b0T",
         esc + "E"},
        {2, "\x12", "\x0f", esc + "@"},
        {0, "", "", ""},
        {3, "", "", ""},
        {-2, "", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        const SessionSettings s = makeSessionSettings(setupFor("AL91", 0, k.type, 2), "/gs");
        EXPECT_EQ(s.normalPitch, k.normal);
        EXPECT_EQ(s.compressedPitch, k.compressed);
        EXPECT_EQ(s.printerReset, k.reset);
    }
    EXPECT_EQ(makeSessionSettings(setupFor("X", 0, 1, 1), "/").printerPortName, "LPT1:");
    EXPECT_EQ(makeSessionSettings(setupFor("X", 0, 1, 2), "/").printerPortName, "LPT2:");
}

TEST(SessionSettings, PathsDropTheNamePaddingEverywhere) {
    struct Case {
        std::string directory;
        std::string name;
        std::string base, dataSet;
    };
    const Case cases[] = {
        {"/", "AL91", "/", "/AL91/"},
        {"/gs", "AL91", "/gs/", "/gs/AL91/"},
        {"/gs/", "AL91        ", "/gs/", "/gs/AL91/"},
        {"/home/u/gs//", "AL91  ", "/home/u/gs/", "/home/u/gs/AL91/"},
        {"/gs/", "TWELVECHARSX", "/gs/", "/gs/TWELVECHARSX/"},
        // A stored name never leads outside the program directory.
        {"/gs/", "..", "/gs/", "/gs/__/"},
        {"/gs/", "../../etc", "/gs/", "/gs/.._.._etc/"},
        {"/gs/", "/tmp", "/gs/", "/gs/_tmp/"},
        {"/gs/", "A\\B", "/gs/", "/gs/A_B/"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.directory + "|" + k.name);
        const SessionSettings s = makeSessionSettings(setupFor(k.name, 0, 1, 1), k.directory);
        EXPECT_EQ(s.basePath, k.base);
        EXPECT_EQ(s.dataSetPath, k.dataSet);
        EXPECT_EQ(s.controlPath, k.dataSet + "CONTROL.DAT");
        EXPECT_EQ(s.sortIndexPath, k.dataSet + "SORTIDX.DAT");
        EXPECT_EQ(s.headerPath, k.dataSet + "HEADER.DAT");
        EXPECT_EQ(s.batterPath, k.dataSet + "BATTER.DAT");
        EXPECT_EQ(s.pitcherPath, k.dataSet + "PITCHER.DAT");
        EXPECT_EQ(s.initialIndexPath, k.dataSet + "HEADPTRS.DAT");
    }
}

TEST(SessionSettings, DataSetLineInBothForms) {
    const SetupRecord setup = setupFor("AL91", 0, 1, 1);
    EXPECT_EQ(makeSessionSettings(setup, "/").dataSetLine, " Current Data Set is AL91");
    EXPECT_EQ(makeSessionSettings(setup, "/", DataSetLineForm::plain).dataSetLine,
              "Current Data Set is AL91");
    EXPECT_EQ(dataSetLine("DEMO        ", DataSetLineForm::leadingSpace),
              " Current Data Set is DEMO");
}

TEST(SessionSettings, DrawingAndControlStrings) {
    const SessionSettings s = makeSessionSettings(setupFor("AL91", 0, 1, 1), "/");
    EXPECT_EQ(s.doubleRule, "\xC6" + std::string(78, '\xCD') + "\xB5");
    EXPECT_EQ(s.singleRule, "\xC3" + std::string(78, '\xC4') + "\xB4");
    EXPECT_EQ(s.shortRule, "  " + std::string(5, '\xC4'));
    EXPECT_EQ(s.verticalBar, "\xB3");
    EXPECT_EQ(s.longRule, std::string(21, '\xC4'));
    EXPECT_EQ(s.carriageReturn, "\r");
    EXPECT_EQ(s.lineEnd, "\r\n");
    EXPECT_EQ(s.formFeed, "\f");
    EXPECT_EQ(s.emptyText, "");
    EXPECT_EQ(s.setup, setupFor("AL91", 0, 1, 1));
}

// Runs a test inside a fresh program directory.
class StartUp : public LibTest {
  protected:
    void SetUp() override {
        LibTest::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        LibTest::TearDown();
    }
    ScratchDir dir_;
    std::filesystem::path previous_;
};

TEST_F(StartUp, FillsTheSessionFromSetupAndTheCurrentDirectory) {
    ASSERT_TRUE(createRecordFile(dir_.path() + "SETUP.REC",
                                 std::vector<SetupRecord>{setupFor("DEMO   ", 3, 2, 2)}));
    performStartUp(DataSetLineForm::plain);
    const SessionSettings& s = session();
    const std::string base = std::filesystem::canonical(dir_.path()).string() + "/";
    EXPECT_EQ(s.basePath, base);
    EXPECT_EQ(s.headerPath, base + "DEMO/HEADER.DAT");
    EXPECT_EQ(s.backColour, 7);
    EXPECT_EQ(s.compressedPitch, "\x0f");
    EXPECT_EQ(s.printerPortName, "LPT2:");
    EXPECT_EQ(s.dataSetLine, "Current Data Set is DEMO");
    EXPECT_EQ(s.setup.batterCount, 120);
}

TEST_F(StartUp, MissingSetupShowsTheNoticeInDefaultColoursAndEnds) {
    c.showPage(2);
    const ProgramEnd end = endingOf([] { performStartUp(); });
    EXPECT_EQ(end.kind, ProgramEnd::Kind::exit);
    EXPECT_TRUE(c.wasShown(11, "Setup Parameter File Missing"));
    EXPECT_TRUE(c.wasShown(12, "Please consult your Manual"));
    // The notice in red on grey, then the screen cleared.
    EXPECT_TRUE(c.wasShown(11, "Setup Parameter File Missing", 4, 7));
    EXPECT_EQ(c.screenRow(11), std::string(80, ' '));
    EXPECT_EQ(c.displayedPage(), 0);
}

// A SETUP.REC cut short or emptied is damaged: the start-up names the file and ends instead
// of running on a blank setup. Bytes after the record are no damage (the menu keeps them).
TEST_F(StartUp, SetupShorterThanItsRecordIsReportedAsDamagedAndEnds) {
    const auto whole = encode(setupFor("DEMO", 3, 2, 2));
    for (const std::size_t size : {std::size_t{0}, std::size_t{20}, whole.size() - 1}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> bytes(whole.begin(), whole.end());
        bytes.resize(size, 0);
        ASSERT_TRUE(createRecordFile(dir_.path() + "SETUP.REC", 1, bytes));
        SetupRecord read = setupFor("OLD", 1, 1, 1);
        EXPECT_EQ(readSetupFile(read, dir_.path() + "SETUP.REC"), SetupFileState::damaged);
        EXPECT_EQ(read, SetupRecord{});
        const ProgramEnd end = endingOf([] { performStartUp(); });
        EXPECT_EQ(end.kind, ProgramEnd::Kind::exit);
        EXPECT_TRUE(c.wasShown(11, "Setup Parameter File SETUP.REC Is Damaged", 4, 7));
    }
    std::vector<uint8_t> longer(whole.begin(), whole.end());
    longer.resize(whole.size() + 10, 7);
    ASSERT_TRUE(createRecordFile(dir_.path() + "SETUP.REC", 1, longer));
    performStartUp();
    EXPECT_EQ(session().setup, setupFor("DEMO", 3, 2, 2));
}

TEST_F(StartUp, MissingFileNoticeUsesTheSessionColours) {
    session() = makeSessionSettings(setupFor("AL91", 1, 1, 1), "/");
    missingFileNotice("Player Biographical File Missing", "");
    EXPECT_EQ(at(1, 1).foreground(), 14);                   // frameColour
    EXPECT_EQ(at(1, 1).background(), 1);                    // backColour
    EXPECT_EQ(at(11, centredColumn(32)).foreground(), 11);  // alertColour
}

// The start-up of a program that reads the data set: the counts and format of a set it can
// read go into the session; a set it cannot read is refused with the folder and the fault
// on the screen and on standard error, and the menu starts.
TEST_F(StartUp, TheDataSetIsExaminedOnceAndASetThatCannotBeReadIsRefused) {
    programs.addProgram("gsmenu");
    const ControlRecord control{2024, 1, 1876, 3, 1, 4, 0, 0};
    struct Case {
        const char* what;
        DataSetFormat format;                            // of the files written
        bool setupMarksWide;                             // SETUP.REC's counts are the wide mark
        std::function<void(const std::string&)> damage;  // of the data-set folder
        std::string fault;                               // "" when the set is read
    };
    const auto cut = [](const char* file, int bytes) {
        return [=](const std::string& folder) {
            std::filesystem::resize_file(folder + file, static_cast<uintmax_t>(bytes));
        };
    };
    const auto none = [](const std::string&) {};
    const std::vector<Case> cases{
        {"a classic set", DataSetFormat::classic, false, none, ""},
        {"a wide set", DataSetFormat::wide, true, none, ""},
        {"a wide set SETUP.REC takes for classic", DataSetFormat::wide, false, none, ""},
        {"a wide HEADER.DAT cut inside a record", DataSetFormat::wide, true,
         cut("HEADER.DAT", 2 * wideHeaderRecordLength + 5),
         "HEADER.DAT is 167 bytes long, not a whole number of 81-byte records"},
        {"a wide CONTROL.DAT cut short", DataSetFormat::wide, true, cut("CONTROL.DAT", 20),
         "CONTROL.DAT"},
        {"a classic set SETUP.REC names as wide", DataSetFormat::classic, true, none,
         "SETUP.REC names it as a wide data set, but its CONTROL.DAT is classic"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ::unsetenv(lastWordsVariable);
        const std::string folder = dir_.path() + "SET/";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        SetupRecord setup = setupFor("SET", 1, 1, 1);
        copyControlIntoSetup(
            control, k.setupMarksWide ? DataSetFormat::wide : DataSetFormat::classic, setup);
        ASSERT_TRUE(createRecordFile(dir_.path() + "SETUP.REC", std::vector<SetupRecord>{setup}));
        ASSERT_TRUE(createRecordFile(folder + "CONTROL.DAT", std::vector<ControlRecord>{control},
                                     k.format));
        ASSERT_TRUE(
            createRecordFile(folder + "HEADER.DAT", std::vector<PlayerHeader>(4), k.format));
        ASSERT_TRUE(
            createRecordFile(folder + "SORTIDX.DAT", std::vector<SortIndexRecord>(4), k.format));
        k.damage(folder);
        performStartUp(DataSetLineForm::plain);
        if (k.fault.empty()) {
            requireReadableDataSet();
            EXPECT_EQ(session().dataSet, (DataSetCounts{k.format, 3, 1, 4}));
            continue;
        }
        const ProgramEnd end = endingOf([] { requireReadableDataSet(); });
        EXPECT_EQ(end.program, "gsmenu");
        bool shown = false;
        for (const auto& frame : c.frames()) {
            std::string screen;
            for (const std::string& row : frame)
                screen += row.substr(2, 76);
            shown = shown || (screen.find("Data Set Cannot Be Read") != std::string::npos &&
                              screen.find("SET cannot be read") != std::string::npos);
        }
        EXPECT_TRUE(shown) << "the notice names the folder";
        const char* words = std::getenv(lastWordsVariable);
        ASSERT_NE(words, nullptr);
        const std::string said = words;
        EXPECT_NE(said.find(std::filesystem::canonical(folder).string() + " cannot be read: "),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find(k.fault), std::string::npos) << said;
        EXPECT_NE(said.find("gsimport --check"), std::string::npos) << said;
    }
    ::unsetenv(lastWordsVariable);
}

// The problem is cut at spaces into lines that fit the notice's box, the first letter raised.
TEST(DataSetRefusal, TheLinesOfTheNotice) {
    const std::string problem =
        "the data set /a/long/program/directory/with/many/folders/MLB cannot be read: HEADER.DAT "
        "is 167 bytes long, not a whole number of 81-byte records";
    const std::vector<std::string> lines = dataSetRefusalLines(problem);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Data Set Cannot Be Read");
    EXPECT_EQ(lines[1], "The data set /a/long/program/directory/with/many/folders/MLB cannot be");
    EXPECT_EQ(lines[2],
              "read: HEADER.DAT is 167 bytes long, not a whole number of 81-byte records");
    EXPECT_EQ(lines[3], "Please consult your Manual");
    // A word longer than a line is cut where the line ends.
    const std::vector<std::string> cutWord = dataSetRefusalLines(std::string(100, 'x'));
    ASSERT_EQ(cutWord.size(), 4u);
    EXPECT_EQ(cutWord[1], "X" + std::string(73, 'x'));
    EXPECT_EQ(cutWord[2], std::string(26, 'x'));
}

}  // namespace
}  // namespace gs::testing
