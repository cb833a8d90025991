// The configuration program headless: the directory window, the control record copy, the
// printer type and port, the colour schemes, and the failures that must write nothing.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.h"
#include "data/files.h"
#include "gsopts/options.h"
#include "lib/screen/text.h"
#include "tests/hub/headless_user.h"

namespace gs::testing {
namespace {

// Column of the directory window's left frame. Its items start two columns further right, at 34,
// after a blank.
constexpr int directoryLeft = 32;

// Gives each field its own value, so that swapped or missed fields show in a comparison. Seed 3
// gives last year 1993, flag 3, word -3, counts 103, 53 and 143, then 21 and -24. The casts are
// needed because arithmetic on int16_t yields int, which braces do not narrow silently.
ControlRecord controlRecord(int16_t seed) {
    return {static_cast<int16_t>(1990 + seed), seed,
            static_cast<int16_t>(-seed),       static_cast<int16_t>(100 + seed),
            static_cast<int16_t>(50 + seed),   static_cast<int16_t>(140 + seed),
            static_cast<int16_t>(7 * seed),    static_cast<int16_t>(-8 * seed)};
}

// Runs the configuration program after its start-up, to its end.
ProgramEnd runOptionsToEnd() {
    // Start-up and program share one body, so an end raised in either is caught. Directory, setup
    // file and console must be in place before the call.
    return runToEnd([] {
        performStartUp(DataSetLineForm::plain);
        runOptions();
    });
}

// The row of the visual page whose cell at column holds the highlight colours, or 0.
int highlightedRow(const ScriptedConsole& c, int column) {
    // Rows count from 1, so 0 is free to mean that no cell in the column is lit. The topmost match
    // wins, which makes the choice of column matter when windows overlap.
    const SessionSettings& s = session();
    for (int r = 1; r <= normalRows; ++r) {
        const Cell cell = c.at(r, column);
        if (cell.foreground() == s.barTextColour && cell.background() == s.barBackColour) return r;
    }
    return 0;
}

// The highlighted item text of a window whose items start at column, width characters.
std::string highlightedItem(const ScriptedConsole& c, int column, int width) {
    const int r = highlightedRow(c, column);
    // The last column is inclusive: column 34 with width 14 reads 34 to 47. A width below the
    // item's full length compares just its beginning.
    return r == 0 ? "" : c.span(r, column, column + width - 1);
}

// True when a text appears anywhere on the visual page.
bool onScreen(const ScriptedConsole& c, const std::string& text) {
    for (int r = 1; r <= normalRows; ++r) {
        if (c.row(r).find(text) != std::string::npos) return true;
    }
    return false;
}

// Watches every timed wait for a text and remembers whether it was shown.
struct Seen {
    bool shown = false;
    void watch(ScriptedConsole& c, const std::string& text) {
        // The text is copied but this object is captured by its address, so it must stay in place
        // until the run is over. Setting a watcher replaces the one the console had.
        c.setTickWatcher([this, text](ScriptedConsole& user) {
            if (onScreen(user, text)) shown = true;
        });
    }
};

TEST(OptionsDirectoryWindow, PlaceFollowsTheNumberOfDirectories) {
    struct Case {
        int directories;
        DirectoryWindowPlace place;
    };
    // Each place is the frame's top row and the number of item rows. The top is 11 less half the
    // rows, rounded down: 4 directories give 11 - 2 = 9. Rows stop at 9, so 12 and 200 directories
    // get the same window as 9, at top row 7.
    const std::vector<Case> cases{{1, {11, 1}}, {2, {10, 2}}, {3, {10, 3}}, {4, {9, 4}},
                                  {8, {7, 8}},  {9, {7, 9}},  {12, {7, 9}}, {200, {7, 9}}};
    for (const Case& t : cases) {
        EXPECT_EQ(directoryWindowPlace(t.directories), t.place) << t.directories;
    }
}

TEST(OptionsDirectoryWindow, PlainNamesOnly) {
    struct Case {
        std::string name;
        bool plain;
    };
    // Twelve characters is the longest name that fits the setup record's field, and thirteen is
    // refused. An inner blank is allowed. Names that would lead to another directory, and names
    // with a separator, a control character or a byte outside ASCII, are not.
    const std::vector<Case> cases{
        {"DEMO", true}, {"AL 91", true},      {"TWELVECHARS1", true}, {"THIRTEENCHARS", false},
        {"", false},    {".", false},         {"..", false},          {"A\\B", false},
        {"A/B", false}, {"TAB\tNAME", false}, {"caf\xC3\xA9", false},
    };
    for (const Case& t : cases)
        EXPECT_EQ(isPlainDataSetName(t.name), t.plain) << t.name;
}

TEST(OptionsDirectoryWindow, DirectoriesAreSortedByName) {
    ProgramDirectory dir;
    // A name too long for the 12-character field is never offered, so never cut short.
    for (const char* name : {"ZED", "AL91", "demo", "B", ".hidden", "THIRTEENCHARS"}) {
        dir.addDirectory(name);
    }
    // A regular file with an otherwise acceptable name, which must be left out because it is not a
    // directory.
    writeBytes(dir.path("NOTADIR"), {1, 2, 3});
    // The order is by byte value, so capitals come before small letters and "demo" follows "ZED".
    // Each name is padded to the 12 characters of the field.
    const std::vector<std::string> expected{"AL91        ", "B           ", "ZED         ",
                                            "demo        "};
    EXPECT_EQ(dataDirectories(currentDirectory()), expected);
}

TEST(OptionsDataDirectory, ChoosingADataSetCopiesItsControlRecordAndKeepsTheRest) {
    ProgramDirectory dir;
    // Different seeds make the two control records differ in every field, so a copy taken from the
    // wrong directory would be noticed. The sample setup names DEMO as the current data set.
    dir.addDataSet("AL91", controlRecord(3));
    dir.addDataSet("DEMO", controlRecord(5));
    dir.addDirectory("NL");
    const SetupRecord before = dir.storedSetup();
    ScriptedConsole c;
    c.keys({key::enter})
        .then([](ScriptedConsole& user) {
            // Three directories: rows 3 from top 10, the current data set highlighted, each
            // data set with its seasons beside its name (a folder without a control record
            // with none).
            EXPECT_EQ(user.at(10, directoryLeft).ch, 0xDA);
            // Three items below the top frame on row 10 fill rows 11 to 13, which puts the bottom
            // frame on row 14.
            EXPECT_EQ(user.at(14, directoryLeft).ch, 0xC0);
            EXPECT_EQ(user.at(10, directoryLeft + 27).ch, 0xBF);
            // An item is 24 characters wide, columns 34 to 57. This span takes in the blank on
            // each side as well, 26 characters between the frames.
            EXPECT_EQ(user.span(11, directoryLeft + 1, directoryLeft + 26),
                      "  AL91         1876-1993  ");
            EXPECT_EQ(user.span(12, directoryLeft + 2, directoryLeft + 25),
                      " DEMO         1876-1995 ");
            EXPECT_EQ(user.span(13, directoryLeft + 2, directoryLeft + 25),
                      " NL                     ");
            EXPECT_EQ(highlightedRow(user, directoryLeft + 2), 12);
            // Width 14 covers the name with its surrounding blanks and leaves out the seasons.
            EXPECT_EQ(highlightedItem(user, directoryLeft + 2, 14), " DEMO         ");
            EXPECT_NE(user.row(10).find(" Directory "), std::string::npos);
            EXPECT_NE(
                user.row(23).find("  [F1] Help, [ESC] Return to Option, [ENTER] Select Directory"),
                std::string::npos);
            user.pushKeys({key::up, key::enter});
        })
        .then([](ScriptedConsole& user) {
            EXPECT_NE(user.row(17).find("Current Data Set is AL91"), std::string::npos);
            // Opens the directory window a second time in the same run, which shows that the
            // session, and not just the file, has taken the new name.
            user.pushKey(key::enter);
        })
        .then([](ScriptedConsole& user) {
            // The new current data set is highlighted next time.
            EXPECT_EQ(highlightedItem(user, directoryLeft + 2, 14), " AL91         ");
            // The first ESC closes the directory window, the second leaves the program and starts
            // the menu.
            user.pushKeys({key::escape, key::escape});
        });
    dir.addPrograms({"gsmenu"});
    const ProgramEnd end = runOptionsToEnd();
    EXPECT_TRUE(c.scriptDone());
    EXPECT_EQ(end.program, "gsmenu");

    const std::vector<uint8_t> bytes = dir.setupBytes();
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(setupRecordLength));
    const auto control = encode(controlRecord(3));
    // The copied control words begin at offset 22 of the setup record. Comparing raw bytes checks
    // their place in the file, which reading back through the same record code could not.
    EXPECT_TRUE(std::equal(control.begin(), control.end(), bytes.begin() + 22));
    // Built from the record as it was before the run, so the printer, colour, return code and
    // spare fields are checked to be unchanged.
    SetupRecord expected = before;
    expected.dataSetName.assign("AL91");
    const ControlRecord copied = controlRecord(3);
    expected.lastYear = copied.lastYear;
    expected.historyFlag = copied.historyFlag;
    expected.controlWord3 = copied.controlWord3;
    expected.batterCount = copied.batterCount;
    expected.pitcherCount = copied.pitcherCount;
    expected.playerCount = copied.playerCount;
    expected.controlWord7 = copied.controlWord7;
    expected.controlWord8 = copied.controlWord8;
    EXPECT_EQ(dir.storedSetup(), expected);
}

TEST(OptionsDirectoryWindow, EachDataSetShowsItsSeasons) {
    ProgramDirectory dir;
    struct Case {
        std::string name;
        std::vector<uint8_t> control;  // none: no CONTROL.DAT
        std::string seasons;
    };
    // With no first season recorded, the range is expected to start at 1960.
    ControlRecord from1960;  // made before the first season was recorded: historyFlag 0
    from1960.lastYear = 1991;
    ControlRecord recorded;
    recorded.lastYear = 2024;
    // Here this word is the first season. The batter count of 40000 lies above 32767, the largest
    // signed 16-bit value, and must not disturb the years.
    recorded.controlWord3 = 2004;
    recorded.batterCount = 40000;
    // First and last season are equal, so a single year is expected instead of a range.
    ControlRecord oneSeason = recorded;
    oneSeason.lastYear = 2004;
    // A generic lambda, so that one helper serves the results of both encode and encodeWide.
    const auto bytes = [](const auto& encoded) {
        return std::vector<uint8_t>(encoded.begin(), encoded.end());
    };
    ControlRecord whole = recorded;
    whole.controlWord3 = 1876;
    // The last three give no seasons: no control file, one too short to be a record, and one that
    // ends right after the wide signature. All three must yield an empty text and no error.
    const std::vector<Case> cases{
        {"OLD", bytes(encode(from1960)), "1960-1991"},
        {"MLB0424", bytes(encode(recorded)), "2004-2024"},
        {"MLB04", bytes(encode(oneSeason)), "2004"},
        {"MLB", bytes(encodeWide(whole)), "1876-2024"},
        {"NONE", {}, ""},
        {"SHORT", {0xc7, 0x07, 0, 0}, ""},
        {"BROKEN", std::vector<uint8_t>(wideSignature.begin(), wideSignature.end()), ""},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        dir.addDirectory(t.name);
        if (!t.control.empty()) writeBytes(dir.path(t.name + "/CONTROL.DAT"), t.control);
        EXPECT_EQ(dataSetSeasons(dir.path(t.name) + "/"), t.seasons);
        // The item is a blank, the name in 12, a blank, the seasons in 9 and a blank, 24
        // characters in all. Missing seasons leave blanks, so every line has the same width.
        const std::string item = directoryItem(FixedText<12>(t.name).full(), t.seasons);
        EXPECT_EQ(item,
                  " " + FixedText<12>(t.name).full() + " " + FixedText<9>(t.seasons).full() + " ");
    }
}

TEST(OptionsDataDirectory, ChoosingAWideDataSetMarksItsCountsInTheSetup) {
    ProgramDirectory dir;
    // The fields follow the order of controlRecord(): last year 2024, flag 1, first season 1876,
    // then the three counts and the last two words.
    ControlRecord whole{2024, 1, 1876, 20790, 10701, 20790, 7, -8};
    dir.addDirectory("MLB");
    writeRecordFile(dir.path("MLB/CONTROL.DAT"), encodeWide(whole));
    // A second, ordinary data set to start from, so that choosing MLB is a real change. It sorts
    // after MLB, and Up from it reaches the wide one.
    dir.addDataSet("ZZ", controlRecord(5));
    SetupRecord setup = dir.storedSetup();
    setup.dataSetName.assign("ZZ");
    dir.writeSetupFile(setup);
    ScriptedConsole c;
    c.keys({key::enter})
        .then([](ScriptedConsole& user) {
            EXPECT_EQ(user.span(11, directoryLeft + 2, directoryLeft + 25),
                      " MLB          1876-2024 ");
            user.pushKeys({key::up, key::enter});
        })
        .then([](ScriptedConsole& user) {
            EXPECT_NE(user.row(17).find("Current Data Set is MLB"), std::string::npos);
            user.pushKey(key::escape);
        });
    dir.addPrograms({"gsmenu"});
    runOptionsToEnd();
    EXPECT_TRUE(c.scriptDone());
    SetupRecord expected = setup;
    expected.dataSetName.assign("MLB");
    // The expectation uses the program's own copy function, so the comparison shows that the
    // window applies it in the wide format. The checks after it pin the mark and the years
    // independently.
    copyControlIntoSetup(whole, DataSetFormat::wide, expected);
    EXPECT_EQ(dir.storedSetup(), expected);
    EXPECT_TRUE(setupMarksWideSet(dir.storedSetup()));
    EXPECT_EQ(dir.storedSetup().controlWord3, 1876);
    EXPECT_EQ(dir.storedSetup().lastYear, 2024);
}

TEST(OptionsDataDirectory, ADirectoryWithoutAUsableControlFileChangesNothing) {
    struct Case {
        std::string name;
        std::vector<uint8_t> control;  // none: no CONTROL.DAT at all
        bool hasControl;
        std::string notice;
        std::string detail;  // also on the screen with it ("": nothing more)
    };
    // A control record marked wide that is not whole is said to be so, with its folder.
    std::vector<uint8_t> cutWide(wideSignature.begin(), wideSignature.end());
    // The signature stays but the record ends at 20 bytes, so the file is recognised as wide and
    // then found incomplete.
    cutWide.resize(20, 0);
    const std::vector<Case> cases{
        {"NL", {}, false, "Control Parameter File Missing", ""},
        {"SHORT", {1, 2, 3, 4}, true, "Control Parameter File Missing", ""},
        {"CUT", cutWide, true, "Data Set Cannot Be Read", "/CUT cannot be read: CONTROL.DAT"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        ProgramDirectory dir;
        dir.addDataSet("DEMO", controlRecord(5));
        dir.addDirectory(t.name);
        if (t.hasControl) writeBytes(dir.path(t.name + "/CONTROL.DAT"), t.control);
        // Kept as raw bytes, so that even a rewrite with the same meaning but other bytes would be
        // noticed.
        const std::vector<uint8_t> before = dir.setupBytes();
        ScriptedConsole c;
        bool shown = false;
        c.setTickWatcher([&](ScriptedConsole& user) {
            // Both texts must be on the screen during the same wait. Seen one after the other,
            // they would not count.
            if (onScreen(user, t.notice) && onScreen(user, t.detail)) shown = true;
        });
        c.keys({key::enter})
            .then([&](ScriptedConsole& user) {
                // DEMO sorts first; the other directory is the second line.
                user.pushKeys({key::down, key::enter});
            })
            .then([](ScriptedConsole& user) {
                // The current data set is still named after the refusal, and one ESC is enough to
                // leave because the directory window has closed.
                EXPECT_NE(user.row(17).find("Current Data Set is DEMO"), std::string::npos);
                user.pushKey(key::escape);
            });
        runOptionsToEnd();
        EXPECT_TRUE(c.scriptDone());
        EXPECT_TRUE(shown);
        EXPECT_EQ(dir.setupBytes(), before);
    }
}

TEST(OptionsDataDirectory, NoSubdirectoryIsReportedAndNothingWritten) {
    // The program directory holds SETUP.REC and no folder, so there is nothing to offer.
    ProgramDirectory dir;
    const std::vector<uint8_t> before = dir.setupBytes();
    ScriptedConsole c;
    Seen message;
    message.watch(c, "NO Data Directory Exists");
    c.keys({key::enter}).then([](ScriptedConsole& user) {
        // Back on the main screen with the options window.
        EXPECT_NE(user.row(2).find("Configuration Options"), std::string::npos);
        EXPECT_EQ(highlightedItem(user, 33, 16), " Data Directory ");
        // A single ESC ends the program, since no directory window was opened over the options.
        user.pushKey(key::escape);
    });
    runOptionsToEnd();
    EXPECT_TRUE(c.scriptDone());
    EXPECT_TRUE(message.shown);
    EXPECT_EQ(dir.setupBytes(), before);
}

TEST(OptionsDataDirectory, TwelveDirectoriesFillNineRowsAndScrollToTheCurrentOne) {
    SetupRecord setup = sampleSetup();
    setup.dataSetName.assign("D12");
    ProgramDirectory dir(setup);
    for (int i = 1; i <= 12; ++i) {
        // The added zero makes the order by name equal the order by number. Without it D10 would
        // sort before D2.
        dir.addDataSet((i < 10 ? "D0" : "D") + std::to_string(i),
                       controlRecord(static_cast<int16_t>(i)));
    }
    ScriptedConsole c;
    c.keys({key::enter}).then([](ScriptedConsole& user) {
        EXPECT_EQ(user.at(7, directoryLeft).ch, 0xDA);
        EXPECT_EQ(user.at(17, directoryLeft).ch, 0xC0);
        // Nine rows from row 8 to row 16 show the end of the list, D04 to D12, so the current data
        // set is on the last row.
        EXPECT_EQ(user.span(8, directoryLeft + 2, directoryLeft + 15), " D04          ");
        EXPECT_EQ(highlightedRow(user, directoryLeft + 2), 16);
        EXPECT_EQ(highlightedItem(user, directoryLeft + 2, 14), " D12          ");
        user.pushKeys({key::home});
    });
    c.then([](ScriptedConsole& user) {
        // Home must scroll the list as well as move the bar, as D01 was outside the window before.
        EXPECT_EQ(user.span(8, directoryLeft + 2, directoryLeft + 15), " D01          ");
        user.pushKeys({key::escape, key::escape});
    });
    runOptionsToEnd();
    EXPECT_TRUE(c.scriptDone());
}

TEST(OptionsDataDirectory, ANameThatIsNotPlainIsRefusedWithTheTune) {
    ProgramDirectory dir;
    // The backslash is an ordinary character in a Linux folder name, so this directory exists and
    // has a valid control record. The name alone is the reason for the refusal.
    dir.addDataSet("A\\B", controlRecord(2));
    const std::vector<uint8_t> before = dir.setupBytes();
    ScriptedConsole c;
    c.keys({key::enter}).keys({key::enter}).then([](ScriptedConsole& user) {
        // Comparing the whole list also proves that the tune was played once and that no other
        // was.
        EXPECT_EQ(user.tunes(), std::vector<int>{2});
        user.pushKey(key::escape);
    });
    runOptionsToEnd();
    EXPECT_TRUE(c.scriptDone());
    EXPECT_EQ(dir.setupBytes(), before);
}

TEST(OptionsPrinter, EscapeInThePortWindowAsksForTheTypeAgainAndWritesNothing) {
    ProgramDirectory dir;
    const std::vector<uint8_t> before = dir.setupBytes();
    ScriptedConsole c;
    // The options window opens on Data Directory, and Down moves to Printer Type.
    c.keys({key::down, key::enter})
        .then([](ScriptedConsole& user) {
            // Lit because the sample setup stores printer type 1. Down then picks the other type,
            // which the rest of the test abandons.
            EXPECT_EQ(highlightedItem(user, 27, 13), " HP LaserJet ");
            EXPECT_NE(user.row(23).find(
                          "  [F1] Help, [ESC] Return to Option, [ENTER] Select Printer Type"),
                      std::string::npos);
            user.pushKeys({key::down, key::enter});
        })
        .then([](ScriptedConsole& user) {
            // The port window over the type window, its key help, the stored port lit.
            EXPECT_EQ(user.displayedPage(), 2);
            EXPECT_EQ(highlightedItem(user, 49, 7), " LPT1: ");
            EXPECT_NE(
                user.row(23).find(
                    "  [F1] Help, [ESC] Select Printer Type, [ENTER] Select Printer Port Number"),
                std::string::npos);
            user.pushKey(key::escape);
        })
        .then([](ScriptedConsole& user) {
            EXPECT_EQ(user.displayedPage(), 1);
            // The type chosen before stays lit after the return, although it has not been stored.
            EXPECT_EQ(highlightedItem(user, 27, 13), " Any Other   ");
            EXPECT_NE(user.row(23).find("Select Printer Type"), std::string::npos);
            user.pushKey(key::escape);
        })
        .then([&](ScriptedConsole& user) {
            EXPECT_EQ(user.displayedPage(), 1);
            EXPECT_EQ(highlightedItem(user, 33, 13), " Printer Type");
            // Checked while the program still runs, before the colour change that does write the
            // file.
            EXPECT_EQ(dir.setupBytes(), before);
            // A later write of another option does not carry the abandoned type.
            user.pushKeys({key::down, key::enter});
        })
        .keys({key::end, key::enter})
        .keys({key::escape});
    runOptionsToEnd();
    EXPECT_TRUE(c.scriptDone());
    // The colour write has gone through, so scheme 4 is stored, while type and port are still the
    // original 1 and 1.
    const SetupRecord stored = dir.storedSetup();
    EXPECT_EQ(stored.colourScheme, 4);
    EXPECT_EQ(stored.printerType, 1);
    EXPECT_EQ(stored.printerPort, 1);
}

TEST(OptionsPrinter, TypeThenPortWritesBothAndTheStartUpFollows) {
    SetupRecord setup = sampleSetup();
    setup.printerType = 0;  // highlights the first type
    ProgramDirectory dir(setup);
    ScriptedConsole c;
    c.keys({key::down, key::enter})
        .then([](ScriptedConsole& user) {
            EXPECT_EQ(highlightedItem(user, 27, 13), " HP LaserJet ");
            user.pushKeys({key::down, key::enter});
        })
        .keys({key::down, key::enter})
        .then([](ScriptedConsole& user) {
            EXPECT_EQ(user.displayedPage(), 1);
            // The session already holds the settings for the new type and port, before the program
            // ends or is started again.
            EXPECT_EQ(session().normalPitch, "\x12");
            EXPECT_EQ(session().printerPortName, "LPT2:");
            user.pushKey(key::escape);
        });
    runOptionsToEnd();
    EXPECT_TRUE(c.scriptDone());
    // Type and port are the second item of their lists, so both become 2. The other fields must
    // equal the setup the test began with.
    SetupRecord expected = setup;
    expected.printerType = 2;
    expected.printerPort = 2;
    EXPECT_EQ(dir.storedSetup(), expected);
}

TEST(OptionsColours, MonoIsWrittenAndTheScreenRedrawnInIt) {
    ProgramDirectory dir;
    ScriptedConsole c;
    // End reaches the last option, Screen Color. Blue is lit in its window because the sample
    // setup holds scheme 1.
    c.keys({key::end, key::enter})
        .then([](ScriptedConsole& user) {
            EXPECT_EQ(highlightedItem(user, 37, 7), " Blue  ");
            EXPECT_NE(
                user.row(23).find("  [F1] Help, [ESC] Return to Option, [ENTER] Select Color"),
                std::string::npos);
            user.pushKeys({key::end, key::enter});
        })
        .then([](ScriptedConsole& user) {
            // Mono: title 0 on 7, frame 15 on 7, the data-set line 15 on 7.
            const int titleColumn = centredColumn(22);
            EXPECT_EQ(user.span(2, titleColumn, titleColumn + 21), " Configuration Options");
            // The title begins with a blank, so its first letter is one column on. In an attribute
            // the high digit is the background and the low one the foreground: 0x70 is 0 on 7.
            EXPECT_EQ(user.at(2, titleColumn + 1).attr, 0x70);
            EXPECT_EQ(user.at(1, 1).attr, 0x7F);
            // "Current Data Set is DEMO" has 24 characters, which gives the column where the
            // centred line starts.
            EXPECT_EQ(user.at(17, centredColumn(24)).attr, 0x7F);
            EXPECT_EQ(user.at(25, 1).background(), 7);
            EXPECT_EQ(highlightedItem(user, 33, 13), " Screen Color");
            user.pushKey(key::escape);
        });
    runOptionsToEnd();
    EXPECT_TRUE(c.scriptDone());
    SetupRecord expected = sampleSetup();
    expected.colourScheme = 4;
    EXPECT_EQ(dir.storedSetup(), expected);
}

TEST(OptionsSetupWrite, AFailedWriteIsShownAndNothingChanges) {
    ProgramDirectory dir;
    ScriptedConsole c;
    Seen message;
    message.watch(c, std::string(setupNotWrittenText));
    c.keys({key::end, key::enter}).then([&](ScriptedConsole& user) {
        // The colour window is already open at this point, so everything up to the choice works
        // and the write is the first thing to fail.
        std::filesystem::remove(dir.setupPath());
        user.pushKeys({key::end, key::enter});
    });
    c.then([](ScriptedConsole& user) {
        // Still the old scheme (1, blue) on the main screen.
        EXPECT_EQ(user.at(1, 1).attr, 0x1E);
        EXPECT_EQ(session().setup.colourScheme, 1);
        user.pushKey(key::escape);
    });
    runOptionsToEnd();
    EXPECT_TRUE(c.scriptDone());
    EXPECT_TRUE(message.shown);
    // The write must not create a fresh file in place of the missing one.
    EXPECT_FALSE(std::filesystem::exists(dir.setupPath()));
}

TEST(OptionsLeave, EscapeStartsTheMenuAndLeavesItsCode) {
    SetupRecord setup = sampleSetup();
    // Code 33 makes the menu open on Configure, so it has to survive this program for the user to
    // come back to the same item.
    setup.menuReturnCode = 33;
    ProgramDirectory dir(setup);
    dir.addPrograms({"gsmenu"});
    ScriptedConsole c;
    c.keys({key::escape});
    const ProgramEnd end = runOptionsToEnd();
    EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
    EXPECT_EQ(end.program, "gsmenu");
    // The console object outlives the run, so the last screen can still be read: the waiting
    // notice stays up for the program that takes over.
    EXPECT_EQ(c.row(12).find("Please Wait ...") != std::string::npos, true);
    EXPECT_EQ(dir.storedSetup(), setup);
}

}  // namespace
}  // namespace gs::testing
