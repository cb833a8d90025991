// SETUP.REC's copy of CONTROL.DAT: a copy that no longer agrees with the data set's
// CONTROL.DAT, in either format, is found and put into words.
#include <gtest/gtest.h>

#include <vector>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "data/setupcopy.h"
#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::TempDir;
using testing::writeBytes;

// lastYear 1991, historyFlag 0, controlWord3 1976, 2400 batters, 1300 pitchers, 3137
// players, controlWord7 7, controlWord8 8.
ControlRecord classicControl() {
    // Every number here fits a signed 16-bit field, so a classic copy in SETUP.REC can hold each
    // one exactly and the comparison has no rounding or cutting to allow for.
    return ControlRecord{1991, 0, 1976, 2400, 1300, 3137, 7, 8};
}

// A wide set's record: counts beyond 16 bits.
ControlRecord wideControl() {
    // 40000 is beyond the 32767 that a signed 16-bit field can hold, but 20000 is not. The
    // pitchers therefore show that the format decides whether a count is marked, not its size: the
    // cases below expect -1 for them too.
    return ControlRecord{2024, 1, 1876, 40000, 20000, 40000, 0, 0};
}

// The setup chosen for a set of that record and format, named AL91.
SetupRecord chosenFor(const ControlRecord& control, DataSetFormat format) {
    SetupRecord setup;
    setup.dataSetName.assign("AL91");
    // The format decides what is copied. A classic set gives its three counts as they are, while a
    // wide one gives -1 for each; the years, the flag and the two control words are copied in both
    // formats.
    copyControlIntoSetup(control, format, setup);
    return setup;
}

constexpr auto classic = DataSetFormat::classic;
constexpr auto wide = DataSetFormat::wide;

TEST(SetupCopy, ACopyThatNoLongerAgreesIsFoundInEitherFormat) {
    struct Case {
        const char* what;
        ControlRecord control;  // CONTROL.DAT now
        DataSetFormat format;   // CONTROL.DAT's format
        SetupRecord setup;      // SETUP.REC
        // Each entry holds the label, the value in SETUP.REC, the value in CONTROL.DAT and the
        // value a true copy would hold. The last two part only for the counts of a wide set:
        // {"batters", 2400, 40000, -1} means 2400 was found, 40000 is the real count and -1 was
        // due.
        std::vector<SetupCopyDifference> differences;
        const char* words;  // the differences as words
    };
    // Only these three fields are changed after a true copy is made, so the pitchers, still 1300
    // on both sides, must not appear among the differences.
    SetupRecord stale = chosenFor(classicControl(), classic);
    stale.playerCount = 4921;
    stale.batterCount = 4921;
    stale.lastYear = 1990;
    SetupRecord cut = chosenFor(wideControl(), wide);
    // 40000 - 65536 = -25536, which is neither the real count nor the mark -1, so it has to be
    // reported as a difference.
    cut.batterCount = static_cast<int16_t>(wideControl().batterCount);  // cut to 16 bits
    // The differences are compared as ordered lists, so they must come in the record's field
    // order, from the last year to control word 8. A value of -1 in SETUP.REC is worded "marked
    // -1" instead of being printed as a count.
    const Case cases[] = {
        {"classic, chosen for it",
         classicControl(),
         classic,
         chosenFor(classicControl(), classic),
         {},
         ""},
        {"classic, replaced by a set of 1960 to 1991 after it was chosen",
         classicControl(),
         classic,
         stale,
         {{"last year", 1990, 1991, 1991},
          {"batters", 4921, 2400, 2400},
          {"players", 4921, 3137, 3137}},
         "last year 1990 where CONTROL.DAT has 1991, 4921 batters where CONTROL.DAT has 2400, "
         "4921 players where CONTROL.DAT has 3137"},
        {"wide, chosen for it: the counts marked, not copied",
         wideControl(),
         wide,
         chosenFor(wideControl(), wide),
         {},
         ""},
        {"wide, replacing the classic set chosen",
         wideControl(),
         wide,
         chosenFor(classicControl(), classic),
         {{"last year", 1991, 2024, 2024},
          {"history flag", 0, 1, 1},
          {"first season", 1976, 1876, 1876},
          {"batters", 2400, 40000, -1},
          {"pitchers", 1300, 20000, -1},
          {"players", 3137, 40000, -1},
          {"control word 7", 7, 0, 0},
          {"control word 8", 8, 0, 0}},
         "last year 1991 where CONTROL.DAT has 2024, history flag 0 where CONTROL.DAT has 1, "
         "first season 1976 where CONTROL.DAT has 1876, 2400 batters where CONTROL.DAT has "
         "40000, 1300 pitchers where CONTROL.DAT has 20000, 3137 players where CONTROL.DAT has "
         "40000, control word 7 7 where CONTROL.DAT has 0, control word 8 8 where CONTROL.DAT "
         "has 0"},
        {"wide, its count cut to 16 bits",
         wideControl(),
         wide,
         cut,
         {{"batters", -25536, 40000, -1}},
         "-25536 batters where CONTROL.DAT has 40000"},
        {"classic, replacing the wide set chosen",
         classicControl(),
         classic,
         chosenFor(classicControl(), wide),
         {{"batters", -1, 2400, 2400}, {"pitchers", -1, 1300, 1300}, {"players", -1, 3137, 3137}},
         "batters marked -1 where CONTROL.DAT has 2400, pitchers marked -1 where CONTROL.DAT has "
         "1300, players marked -1 where CONTROL.DAT has 3137"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeBytes(dir.file(controlFileName), encodeRecord(c.control, c.format));
        ControlRecord read;
        // The format starts as the opposite of the one expected, so the check below passes only if
        // compareSetupCopy really sets it from the file.
        DataSetFormat format = c.format == wide ? classic : wide;
        const SetupCopyState state = compareSetupCopy(c.setup, dir.slash(), read, format);
        EXPECT_EQ(read, c.control) << c.what;
        EXPECT_EQ(format, c.format) << c.what;
        EXPECT_EQ(state, c.differences.empty() ? SetupCopyState::agrees : SetupCopyState::differs)
            << c.what;
        // The record and format just read from the file are used here, so this also shows that
        // what compareSetupCopy hands back is enough to work out the differences.
        EXPECT_EQ(setupCopyDifferences(c.setup, read, format), c.differences) << c.what;
        // The words are made from the case's expected list and not from the computed one, so a
        // mistake in the comparison cannot hide or cause one in the wording.
        EXPECT_EQ(describeSetupCopyDifferences(c.differences), c.words) << c.what;
    }
}

TEST(SetupCopy, TheStaleCopyIsPutIntoWordsForTheProgramsAndANoControlIsNoAnswer) {
    TempDir dir;
    const auto control = encodeRecord(classicControl(), classic);
    writeBytes(dir.file(controlFileName), control);
    SetupRecord setup = chosenFor(classicControl(), classic);
    setup.playerCount = 4921;
    // The first text names the directory, both at its start and in the gsimport command, and so
    // needs the path. The notice checked after it takes no path and leaves the command out.
    EXPECT_EQ(staleSetupWords("/games/gs/", setup, classicControl(), classic),
              "SETUP.REC in /games/gs/ holds counts of the data set AL91 that its CONTROL.DAT no "
              "longer has (4921 players where CONTROL.DAT has 3137); CONTROL.DAT's were used "
              "instead: to mend SETUP.REC, choose the data set again in Utilities > Configure > "
              "Data Directory, or check the data set with `gsimport --check /games/gs/ AL91`");
    EXPECT_EQ(staleSetupNoticeText(setup, classicControl(), classic),
              "SETUP.REC holds counts of the data set AL91 that its CONTROL.DAT no longer has "
              "(4921 players where CONTROL.DAT has 3137), so CONTROL.DAT's are used. To mend "
              "SETUP.REC, choose the data set again in Utilities > Configure > Data Directory.");

    // A CONTROL.DAT missing, cut short, or marked wide but damaged is no answer either way.
    ControlRecord read;
    DataSetFormat format;
    // writeBytes truncates, so this replaces the good file with one a single byte shorter. The
    // setup still has its wrong player count, yet the answer must be noControl and not differs.
    writeBytes(dir.file(controlFileName), std::vector<uint8_t>(control.begin(), control.end() - 1));
    EXPECT_EQ(compareSetupCopy(setup, dir.slash(), read, format), SetupCopyState::noControl);
    EXPECT_EQ(compareSetupCopy(setup, dir.slash() + "none/", read, format),
              SetupCopyState::noControl);
    std::vector<uint8_t> damaged = encodeRecord(wideControl(), wide);
    damaged.pop_back();
    writeBytes(dir.file(controlFileName), damaged);
    // The setup passed here is a true copy of the wide record, so an undamaged file would give
    // agrees. Only the missing last byte leads to noControl.
    EXPECT_EQ(compareSetupCopy(chosenFor(wideControl(), wide), dir.slash(), read, format),
              SetupCopyState::noControl);
}

}  // namespace
}  // namespace gs
