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

// Checks how a setup record turns into the session's colours, printer strings, paths and drawing
// strings, and how start-up finds that record and its data set on disk. The SessionSettings tests
// pass records from setupFor straight to makeSessionSettings. The StartUp tests put real files in
// a scratch directory, run performStartUp there, then read the shared session() and what the
// watched console showed. The files must exist before performStartUp, and requireReadableDataSet
// comes after it, because it judges what start-up found. The last test needs neither files nor
// session: it checks only how a refusal is broken into lines.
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
    // The values are positional, in the field order of SchemeColours, with the back colour first:
    // scheme 1 starts with 1, scheme 3 with 7. Reordering the fields means reordering these rows
    // as well.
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
        // Looking at the settings as SchemeColours compares the whole row at once and leaves out
        // the members no scheme sets.
        EXPECT_EQ(static_cast<const SchemeColours&>(s), k.colours);
        EXPECT_EQ(s.whiteColour, 15);
        // Only the third pair leaves the normal background, for the bar's own. In scheme 4 title 0
        // on back 7 makes the first, second and fifth pair {0, 7}. The outer braces belong to
        // std::array, the next to the array inside it.
        const std::array<ColourPair, 5> pairs{{{k.colours.titleColour, k.colours.backColour},
                                               {k.colours.titleColour, k.colours.backColour},
                                               {k.colours.barTextColour, k.colours.barBackColour},
                                               {k.colours.frameColour, k.colours.backColour},
                                               {k.colours.titleColour, k.colours.backColour}}};
        EXPECT_EQ(s.windowColours, pairs);
    }
}

// Reads by name what the table above checks by position, so two fields swapped in both the type
// and the table would still be noticed here.
TEST(SessionSettings, MonoSchemeHasBlackCategoriesAndTitlesOnGrey) {
    const SessionSettings s = makeSessionSettings(setupFor("AL91", 4, 1, 1), "/");
    EXPECT_EQ(s.battingColour, 0);
    EXPECT_EQ(s.pitchingColour, 0);
    EXPECT_EQ(s.titleColour, 0);
    EXPECT_EQ(s.backColour, 7);
}

TEST(SessionSettings, PrinterStringsByType) {
    // Kept apart from the text that follows, because a hex escape swallows every hex digit after
    // it: ESC and E written in one literal would be read as the single escape \x1bE.
    const std::string esc = "\x1b";
    struct Case {
        int type;
        std::string normal, compressed, reset;
    };
    // Types 1 and 2 have strings of their own. The others tried, below, between and above them,
    // give three empty strings rather than falling back on a known printer.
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
    // The base ends in exactly one slash whatever was passed: "/" stays, "/gs" gains one,
    // "/home/u/gs//" loses one. Blanks at the end of the name go, and the twelve-character name
    // has none to lose. Slashes and backslashes become underscores, so "../../etc" is one folder
    // name, ".._.._etc", and its dots can stay; a name that is just ".." has the dots replaced
    // too.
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
        // The data-set path already ends in a slash, so file names are appended directly:
        // "/gs/AL91/" gives "/gs/AL91/CONTROL.DAT".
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
    // With no form given the line has its leading blank; the plain form must be asked for.
    EXPECT_EQ(makeSessionSettings(setup, "/").dataSetLine, " Current Data Set is AL91");
    EXPECT_EQ(makeSessionSettings(setup, "/", DataSetLineForm::plain).dataSetLine,
              "Current Data Set is AL91");
    // Called directly, the function trims the padded name by itself and does not rely on
    // makeSessionSettings having done so.
    EXPECT_EQ(dataSetLine("DEMO        ", DataSetLineForm::leadingSpace),
              " Current Data Set is DEMO");
}

TEST(SessionSettings, DrawingAndControlStrings) {
    const SessionSettings s = makeSessionSettings(setupFor("AL91", 0, 1, 1), "/");
    // The two full rules are 1 + 78 + 1 = 80 characters, one whole screen row from end piece to
    // end piece.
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
        // Must be read before the change of directory, or TearDown would have nowhere to return
        // to.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override {
        // The current directory belongs to the whole process, so it is put back for the tests that
        // follow. Members are destroyed after TearDown, so the process has left the scratch
        // directory before dir_ goes.
        std::filesystem::current_path(previous_);
        LibTest::TearDown();
    }
    // File names are joined to its path without a separator, so the path has to end in a slash.
    ScratchDir dir_;
    std::filesystem::path previous_;
};

TEST_F(StartUp, FillsTheSessionFromSetupAndTheCurrentDirectory) {
    ASSERT_TRUE(createRecordFile(dir_.path() + "SETUP.REC",
                                 std::vector<SetupRecord>{setupFor("DEMO   ", 3, 2, 2)}));
    performStartUp(DataSetLineForm::plain);
    const SessionSettings& s = session();
    // The base path comes from the current directory, which the system reports with symbolic links
    // resolved; the scratch path needs the same treatment before the two can be equal.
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
    // Starts on another page, so that the check for page 0 at the end proves that the notice
    // switched pages.
    c.showPage(2);
    const ProgramEnd end = endingOf([] { performStartUp(); });
    EXPECT_EQ(end.kind, ProgramEnd::Kind::exit);
    // The screen is cleared before the program ends, so the text is looked for among what was
    // shown, while row 11 itself must be blank by then.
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
    // An empty file, one cut well inside the record, and one a single byte short, which is the
    // tightest case.
    for (const std::size_t size : {std::size_t{0}, std::size_t{20}, whole.size() - 1}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> bytes(whole.begin(), whole.end());
        bytes.resize(size, 0);
        ASSERT_TRUE(createRecordFile(dir_.path() + "SETUP.REC", 1, bytes));
        // Filled with other values first, so that the comparison with a blank record shows that a
        // damaged file resets the caller's record instead of leaving the old one.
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
    // session() gives a reference to the shared settings, so this assignment replaces them without
    // any start-up; the notice then takes its colours from scheme 1.
    session() = makeSessionSettings(setupFor("AL91", 1, 1, 1), "/");
    missingFileNotice("Player Biographical File Missing", "");
    EXPECT_EQ(at(1, 1).foreground(), 14);                   // frameColour
    EXPECT_EQ(at(1, 1).background(), 1);                    // backColour
    // 32 is the length of "Player Biographical File Missing", so this cell holds its first letter.
    EXPECT_EQ(at(11, centredColumn(32)).foreground(), 11);  // alertColour
}

// Whether a screen the console showed held the text inside its frame, its lines read as
// one text (each trimmed, joined by a space), so that words wrapped onto the next line of
// a box are found.
bool everShown(const WatchedConsole& console, const std::string& text) {
    for (const auto& frame : console.frames()) {
        std::string screen;
        for (const std::string& row : frame) {
            // Skips three columns on each side of an 80-column row (3 + 74 + 3), which drops the
            // frame. 74 is also the longest line a refusal notice has.
            const std::string inside = row.substr(3, 74);
            const std::size_t from = inside.find_first_not_of(' ');
            // A blank row adds nothing, and without this check substr would be given npos as its
            // start and throw.
            if (from == std::string::npos) continue;
            screen += inside.substr(from, inside.find_last_not_of(' ') - from + 1) + " ";
        }
        if (screen.find(text) != std::string::npos) return true;
    }
    return false;
}

// The start-up of a program that reads the data set: the counts and format of a set it can
// read go into the session; a set it cannot read is refused with the folder and the fault
// on the screen and on standard error, and the menu starts. A SETUP.REC whose copy of
// CONTROL.DAT is out of date is said so, and the program goes on with CONTROL.DAT's words.
TEST_F(StartUp, TheDataSetIsExaminedOnceAndASetThatCannotBeReadIsRefused) {
    programs.addProgram("gsmenu");
    // The 3, 1 and 4 come back as the counts expected in the session, and 4 is also the number of
    // HEADER.DAT and SORTIDX.DAT records written below. Change them together.
    const ControlRecord control{2024, 1, 1876, 3, 1, 4, 0, 0};
    // The set as it was when SETUP.REC was made for it: more players, fewer seasons.
    const ControlRecord before{2020, 1, 1876, 9, 5, 12, 0, 0};
    struct Case {
        const char* what;
        DataSetFormat format;                            // of the files written
        DataSetFormat chosenAs;                          // SETUP.REC's copy made for this format
        std::function<void(const std::string&)> damage;  // of the data-set folder
        std::string fault;                               // "" when the set is read
        bool replaced = false;   // SETUP.REC copied CONTROL.DAT before the set was replaced
        std::string stale = {};  // what the out-of-date notice says differs; "" no notice
    };
    const auto cut = [](const char* file, int bytes) {
        // Captures by copy, because the returned function runs long after cut has returned.
        return [=](const std::string& folder) {
            std::filesystem::resize_file(folder + file, static_cast<uintmax_t>(bytes));
        };
    };
    const auto none = [](const std::string&) {};
    const auto classic = DataSetFormat::classic, wide = DataSetFormat::wide;
    // The cut HEADER.DAT keeps two records of 81 bytes and 5 bytes of a third: 2 * 81 + 5 = 167,
    // the length its fault text names.
    const std::vector<Case> cases{
        {"a classic set", classic, classic, none, ""},
        {"a wide set", wide, wide, none, ""},
        {"a wide set SETUP.REC takes for classic", wide, classic, none, "", false,
         "3 batters where CONTROL.DAT has 3"},
        {"a classic set replaced after it was chosen", classic, classic, none, "", true,
         "last year 2020 where CONTROL.DAT has 2024, 9 batters where CONTROL.DAT has 3"},
        {"a wide set replaced after it was chosen", wide, wide, none, "", true,
         "last year 2020 where CONTROL.DAT has 2024"},
        {"a wide HEADER.DAT cut inside a record", wide, wide,
         cut("HEADER.DAT", 2 * wideHeaderRecordLength + 5),
         "HEADER.DAT is 167 bytes long, not a whole number of 81-byte records"},
        {"a wide CONTROL.DAT cut short", wide, wide, cut("CONTROL.DAT", 20), "CONTROL.DAT"},
        {"a classic set SETUP.REC names as wide", classic, wide, none,
         "SETUP.REC names it as a wide data set, but its CONTROL.DAT is classic"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ::unsetenv(lastWordsVariable);
        // everShown searches every frame kept, so a notice left from an earlier case would be
        // taken for this one's.
        c.clearFrames();
        const std::string folder = dir_.path() + "SET/";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        SetupRecord setup = setupFor("SET", 1, 1, 1);
        copyControlIntoSetup(k.replaced ? before : control, k.chosenAs, setup);
        ASSERT_TRUE(createRecordFile(dir_.path() + "SETUP.REC", std::vector<SetupRecord>{setup}));
        ASSERT_TRUE(createRecordFile(folder + "CONTROL.DAT", std::vector<ControlRecord>{control},
                                     k.format));
        ASSERT_TRUE(
            createRecordFile(folder + "HEADER.DAT", std::vector<PlayerHeader>(4), k.format));
        ASSERT_TRUE(
            createRecordFile(folder + "SORTIDX.DAT", std::vector<SortIndexRecord>(4), k.format));
        // Damage comes after all the files are written and before start-up looks at them.
        k.damage(folder);
        // Returns even when the set is faulty; the refusal comes only from requireReadableDataSet.
        performStartUp(DataSetLineForm::plain);
        if (k.fault.empty()) {
            requireReadableDataSet();
            EXPECT_EQ(session().dataSet, (DataSetCounts{k.format, 3, 1, 4}));
            const char* words = std::getenv(lastWordsVariable);
            // Compares two truths, so a notice that should not appear fails as surely as one that
            // is missing.
            EXPECT_EQ(everShown(c, "Setup Parameter File Is Out of Date"), !k.stale.empty());
            if (k.stale.empty()) {
                EXPECT_EQ(words, nullptr);
                EXPECT_EQ(session().setup, setup);
                continue;
            }
            // CONTROL.DAT's words in the session, SETUP.REC as it was.
            SetupRecord expected = setup;
            // Laid over SETUP.REC's own record, so name, colours and printer must survive while
            // the control words change to those of the real format.
            copyControlIntoSetup(control, k.format, expected);
            EXPECT_EQ(session().setup, expected);
            SetupRecord onDisk;
            ASSERT_TRUE(readSetup(onDisk, dir_.path() + "SETUP.REC"));
            EXPECT_EQ(onDisk, setup);
            EXPECT_TRUE(everShown(c, k.stale)) << "the notice says what differs";
            EXPECT_TRUE(everShown(c,
                                  "To mend SETUP.REC, choose the data set again in Utilities "
                                  "> Configure > Data Directory."));
            ASSERT_NE(words, nullptr);
            // Copied, because the next start-up could change the environment and with it the text
            // the pointer leads to.
            const std::string said = words;
            EXPECT_NE(said.find(k.stale), std::string::npos) << said;
            EXPECT_NE(said.find("choose the data set again in Utilities > Configure > Data "
                                "Directory, or check the data set with `gsimport --check " +
                                session().basePath + " SET`"),
                      std::string::npos)
                << said;
            // Started again in the family: said once.
            performStartUp(DataSetLineForm::plain);
            requireReadableDataSet();
            EXPECT_EQ(std::getenv(lastWordsVariable), said);
            continue;
        }
        const ProgramEnd end = endingOf([] { requireReadableDataSet(); });
        EXPECT_EQ(end.program, "gsmenu");
        EXPECT_TRUE(everShown(c, "Data Set Cannot Be Read") && everShown(c, "SET cannot be read"))
            << "the notice names the folder";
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
    // The first text line is 70 characters long; " read:" would make it 76, over the limit of 74,
    // so it moves down. The second takes 73.
    const std::vector<std::string> lines = dataSetRefusalLines(problem);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Data Set Cannot Be Read");
    EXPECT_EQ(lines[1], "The data set /a/long/program/directory/with/many/folders/MLB cannot be");
    EXPECT_EQ(lines[2],
              "read: HEADER.DAT is 167 bytes long, not a whole number of 81-byte records");
    EXPECT_EQ(lines[3], "Please consult your Manual");
    // A word longer than a line is cut where the line ends.
    const std::vector<std::string> cutWord = dataSetRefusalLines(std::string(100, 'x'));
    // One heading, 74 + 26 characters of the word, and the closing line.
    ASSERT_EQ(cutWord.size(), 4u);
    EXPECT_EQ(cutWord[1], "X" + std::string(73, 'x'));
    EXPECT_EQ(cutWord[2], std::string(26, 'x'));
    // A text longer than the box can hold (a program directory thousands of characters
    // long) keeps twelve lines, the last cut with " ...".
    const std::vector<std::string> cutShort = dataSetRefusalLines(std::string(2000, 'y'));
    // 2000 characters would need 28 lines of 74. Twelve are kept between heading and closing line,
    // 1 + 12 + 1 = 14, and the last gives up four characters to " ...": 70 + 4 = 74.
    ASSERT_EQ(cutShort.size(), 14u);
    EXPECT_EQ(cutShort[12], std::string(70, 'y') + " ...");
    EXPECT_EQ(cutShort[13], "Please consult your Manual");
}

}  // namespace
}  // namespace gs::testing
