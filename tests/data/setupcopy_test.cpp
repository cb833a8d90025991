// SETUP.REC's copy of CONTROL.DAT: the copy is bytes 22 to 37 exactly, and a copy that no
// longer agrees with the data set's CONTROL.DAT is found and put into words.
#include <gtest/gtest.h>

#include <vector>

#include "data/dataset.h"
#include "data/setupcopy.h"
#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::TempDir;
using testing::writeBytes;

// lastYear 1991, historyFlag 0, controlWord3 3, 2400 batters, 1300 pitchers, 3137 players,
// controlWord7 7, controlWord8 8.
ControlRecord sampleControl() {
    return ControlRecord{1991, 0, 3, 2400, 1300, 3137, 7, 8};
}

TEST(SetupCopy, TheCopyIsBytes22To37OfSetupAndNothingElseChanges) {
    SetupRecord setup;
    setup.dataSetName.assign("AL91");
    setup.colourScheme = 3;
    setup.setupSpare = 77;
    const auto before = encode(setup);
    copyControlIntoSetup(sampleControl(), setup);
    const auto after = encode(setup);
    const auto control = encode(sampleControl());
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 22, after.begin()));
    EXPECT_TRUE(std::equal(control.begin(), control.end(), after.begin() + 22));
    EXPECT_EQ(setupControlCopy(setup), sampleControl());
}

TEST(SetupCopy, AStaleCopyIsFoundAndPutIntoWords) {
    TempDir dir;
    const auto control = encode(sampleControl());
    writeBytes(dir.file(controlFileName), std::vector<uint8_t>(control.begin(), control.end()));
    SetupRecord setup;
    setup.dataSetName.assign("AL91");
    copyControlIntoSetup(sampleControl(), setup);
    ControlRecord read;
    EXPECT_EQ(compareSetupCopy(setup, dir.slash(), read), SetupCopyState::agrees);
    EXPECT_EQ(read, sampleControl());

    // The set replaced by one of 1960 to 1991 after SETUP.REC was made for it.
    setup.playerCount = 4921;
    setup.batterCount = 4921;
    setup.lastYear = 1990;
    EXPECT_EQ(compareSetupCopy(setup, dir.slash(), read), SetupCopyState::differs);
    EXPECT_EQ(setupCopyDifferences(setup, read),
              (std::vector<SetupCopyDifference>{
                  {"last year", 1990, 1991}, {"batters", 4921, 2400}, {"players", 4921, 3137}}));
    EXPECT_EQ(staleSetupWords("/games/gs/", setup, read),
              "SETUP.REC in /games/gs/ holds counts of the data set AL91 that its CONTROL.DAT no "
              "longer has (last year 1990 where CONTROL.DAT has 1991, 4921 batters where "
              "CONTROL.DAT has 2400, 4921 players where CONTROL.DAT has 3137), so lists and "
              "reports would run past its players: choose the data set again in Utilities > "
              "Configure > Data Directory, or check it with `gsimport --check /games/gs/ AL91`");

    // A CONTROL.DAT missing or cut short is no answer either way.
    writeBytes(dir.file(controlFileName), std::vector<uint8_t>(control.begin(), control.end() - 1));
    EXPECT_EQ(compareSetupCopy(setup, dir.slash(), read), SetupCopyState::noControl);
    EXPECT_EQ(compareSetupCopy(setup, dir.slash() + "none/", read), SetupCopyState::noControl);
}

}  // namespace
}  // namespace gs
