// The family over a wide data set end to end: the real programs in a pseudo-terminal over
// the generated league of tests/support/wide_fixture.h, whose batting records pass the
// 32,767 a classic set can address. The browser lists, scrolls and remembers the players
// and shows the seasons of a player stored beyond that record with the real year-by-year
// form; the editor saves such a season and the browser shows it; and every program that
// reads the data set refuses one that cannot be read, naming its folder and the fault.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "data/records.h"
#include "data/session.h"
#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/wide_fixture.h"
#include "tests/wide/widescreens.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

constexpr Millis messageWait = 12000ms;  // a message box or notice stays five seconds

// The generated wide league with the programs under test and a stand-in menu.
class Installation : public WideInstallation {
  public:
    explicit Installation(const std::vector<std::string>& programs)
        : WideInstallation(GS_IMPORT, GS_BIN_DIR) {
        for (const std::string& program : programs)
            installProgram(program);
        installStandIn("gsmenu");
    }
    std::string dataSet() const { return path("WIDE/"); }
};

// The star's header record number and header, found through the all-player list.
int starHeader(const Installation& inst, PlayerHeader& header) {
    DataSetShape shape;
    std::string problem;
    if (!examineDataSet(inst.dataSet(), shape, problem)) return 0;
    for (int i = 1; i <= shape.control.playerCount; ++i) {
        SortIndexRecord row;
        readSortIndex(inst.dataSet(), i, row);
        if (readHeader(inst.dataSet(), row.playerByName, header) &&
            header.lastName.trimmed() == wideStarLast &&
            header.firstName.trimmed() == wideStarFirst)
            return row.playerByName;
    }
    return 0;
}

// From the browser's category window to the star's year-by-year form, typing his name.
void toStarsForm(PtySession& s) {
    at(s, categoryLevel, {PtyKey::enter});
    toBattersForm(s, "longb");
}

// The home runs of a row of the form.
std::string homeRunsOf(const PtySession& s, int row) {
    return figureOf(s, row, homeRunFigure);
}

constexpr int letterL = 12;
constexpr int row2009 = 15;  // 2001 on row 7
constexpr int careerRow = 19;

TEST(WideBrowser, AListScrollsAndRemembersAndAStarBeyondRecord32767IsShownWhole) {
    Installation inst({"gsdisp", "gsform1"});
    REQUIRE_INSTALLATION(inst);
    PlayerHeader star;
    const int starNumber = starHeader(inst, star);
    ASSERT_GT(starNumber, 0);
    ASSERT_GT(star.batRecord, classicRecordLimit) << "every season of the star lies beyond";
    const std::string setupPath = inst.path("SETUP.REC");
    const std::vector<std::string> letter = letterItems(inst.dataSet(), 1, letterL);
    ASSERT_GT(letter.size(), 13u) << "the L window scrolls";
    ASSERT_NE(std::find(letter.begin(), letter.end(), " Longball, Rex "), letter.end());

    PtySession s(inst.options("gsdisp"));
    toStarsForm(s);
    EXPECT_NE(s.rowText(2).find(" Rex Longball "), std::string::npos) << describeScreen(s);
    EXPECT_NE(s.rowText(3).find(" 2001 to 2012 "), std::string::npos);
    EXPECT_NE(s.rowText(7).find(" 2001 NY  AL "), std::string::npos) << describeScreen(s);
    EXPECT_NE(s.rowText(row2009).find(" 2009 NY  AL "), std::string::npos);
    EXPECT_EQ(homeRunsOf(s, row2009), "79");
    EXPECT_EQ(homeRunsOf(s, careerRow), "690");

    // Back from the form: L lit, and its player window lit on the star again.
    s.press(PtyKey::escape);
    at(s, initialLevel, {});
    EXPECT_TRUE(lit(setupPath, s, 12, 6)) << describeScreen(s);
    EXPECT_EQ(s.cellText(12, 7), "L");
    s.press(PtyKey::enter);
    at(s, batterLevel, {});
    const int starRow = [&] {
        for (int r = 6; r <= 18; ++r) {
            if (lit(setupPath, s, r, 16)) return r;
        }
        return 0;
    }();
    ASSERT_GT(starRow, 0) << describeScreen(s);
    EXPECT_NE(s.rowText(starRow).find(" Longball, Rex "), std::string::npos) << describeScreen(s);
    // End and Home scroll the thirteen rows to the letter's last and first batters.
    s.press(PtyKey::end);
    ASSERT_TRUE(s.waitUntil([&] { return lit(setupPath, s, 18, 16); })) << describeScreen(s);
    EXPECT_NE(s.rowText(18).find(letter.back()), std::string::npos) << describeScreen(s);
    s.press(PtyKey::home);
    ASSERT_TRUE(s.waitUntil([&] { return lit(setupPath, s, 6, 16); })) << describeScreen(s);
    EXPECT_NE(s.rowText(6).find(letter.front()), std::string::npos) << describeScreen(s);
}

TEST(WideEditor, ASeasonBeyondRecord32767IsSavedAndTheBrowserShowsIt) {
    Installation inst({"gsedit", "gsdisp", "gsform1"});
    REQUIRE_INSTALLATION(inst);
    PlayerHeader star;
    const int starNumber = starHeader(inst, star);
    ASSERT_GT(starNumber, 0);
    const int record = seasonRecord(star, Category::batting, wideStarBestYear);
    ASSERT_GT(record, classicRecordLimit);
    BattingSeason before;
    ASSERT_TRUE(readBattingSeason(inst.dataSet(), record, before));
    ASSERT_EQ(before.field(bat::homeRuns), wideStarBestHomeRuns);

    {
        PtySession s(inst.options("gsedit"));
        at(s, "[ESC] Exit Edit Player Data, [ENTER] Select Data", {PtyKey::down, PtyKey::enter});
        at(s, "[ESC] Return to Select Data, [ENTER] Select Statistical", {PtyKey::enter});
        at(s, "[ESC] Select Statistical Category, [ENTER] Select Initial", {});
        s.type("longb");
        at(s, batterLevel, {PtyKey::enter});
        at(s, "[ESC] Select Batter, [ENTER] Select Year", {});
        for (int year = 2001; year < wideStarBestYear; ++year)
            s.press(PtyKey::down);
        s.press(PtyKey::enter);
        at(s, "[F10] Save All Changes, [ESC] Cancel Changes", {});
        EXPECT_NE(s.rowText(2).find("Rex Longball - 2009 "), std::string::npos)
            << describeScreen(s);
        EXPECT_NE(s.rowText(12).find("8 Home Runs   : 79"), std::string::npos) << describeScreen(s);
        s.type("8");
        s.press(PtyKey::enter);
        at(s, "[ESC] Select Field Number", {});
        s.type("80");
        s.press(PtyKey::enter);
        ASSERT_TRUE(s.waitUntil([&] {
            return s.rowText(12).find("8 Home Runs   : 80") != std::string::npos;
        })) << describeScreen(s);
        at(s, "[F10] Save All Changes, [ESC] Cancel Changes", {PtyKey::f10});
        ASSERT_TRUE(s.waitForText("Changes have been Saved")) << describeScreen(s);
        at(s, "[ESC] Return to Select Data, [ENTER] Select Statistical", {PtyKey::escape},
           messageWait);
        at(s, "[ESC] Exit Edit Player Data, [ENTER] Select Data", {PtyKey::escape});
        ASSERT_TRUE(s.waitUntil([&] { return inst.started("gsmenu"); })) << describeScreen(s);
    }
    BattingSeason after;
    ASSERT_TRUE(readBattingSeason(inst.dataSet(), record, after));
    BattingSeason expected = before;
    expected.setField(bat::homeRuns, 80);
    EXPECT_EQ(after, expected);
    PlayerHeader marked;
    ASSERT_TRUE(readHeader(inst.dataSet(), starNumber, marked));
    EXPECT_EQ(marked.editFlag.full(), "Y");

    PtySession s(inst.options("gsdisp"));
    toStarsForm(s);
    EXPECT_EQ(homeRunsOf(s, row2009), "80") << describeScreen(s);
    EXPECT_EQ(homeRunsOf(s, careerRow), "691") << describeScreen(s);
}

// Each program that reads the data set, over a wide set whose HEADER.DAT ends inside a
// record: the notice names the folder and the fault, and the menu starts.
class WideRefusal : public ::testing::TestWithParam<const char*> {};

TEST_P(WideRefusal, ASetThatCannotBeReadIsRefusedWithItsFolderAndFault) {
    Installation inst({GetParam()});
    REQUIRE_INSTALLATION(inst);
    const std::string header = inst.dataSet() + headerFileName;
    fs::resize_file(header, fs::file_size(header) - 5);
    PtySession s(inst.options(GetParam()));
    ASSERT_TRUE(s.waitForText("Data Set Cannot Be Read")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    const std::string screen = s.screenText();
    EXPECT_NE(screen.find("The data set " + fs::canonical(inst.dataSet()).string()),
              std::string::npos)
        << describeScreen(s);
    EXPECT_NE(screen.find("not a whole number of 81-byte records"), std::string::npos)
        << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return inst.started("gsmenu"); }, messageWait))
        << describeScreen(s);
}

INSTANTIATE_TEST_SUITE_P(Programs, WideRefusal,
                         ::testing::Values("gsdisp", "gscomp", "gsedit", "gsrept"));

}  // namespace
}  // namespace gs::test
