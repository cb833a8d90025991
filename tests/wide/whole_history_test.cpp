// The family over the whole history, 1876 to the last season of the Lahman files, in one
// wide data set made by the importer: the browser's S lists with their ends and a position
// deep in them remembered, the year-by-year forms of Cap Anson (1876-1897) and Albert Pujols
// (2001-2022, 703 home runs), and the comparison of Babe Ruth with Barry Bonds, each in the
// real programs in a pseudo-terminal. Skips loudly when the files are absent.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "data/records.h"
#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"
#include "tests/wide/widescreens.h"

namespace gs::test {
namespace {

// The whole history with the programs under test and a stand-in menu.
class Installation : public WholeHistoryInstallation {
  public:
    explicit Installation(const std::vector<std::string>& programs)
        : WholeHistoryInstallation(GS_IMPORT, GS_BIN_DIR, GS_LAHMAN_DIR) {
        for (const std::string& program : programs)
            installProgram(program);
        installStandIn("gsmenu");
    }
    std::string dataSet() const { return path("MLB/"); }
};

#define REQUIRE_WHOLE_HISTORY(inst)                                                           \
    do {                                                                                      \
        if (const std::string why = LahmanInstallation::missing(GS_LAHMAN_DIR); !why.empty()) \
            GTEST_SKIP() << "SKIPPED: the whole history needs " << why;                       \
        ASSERT_TRUE((inst).made()) << "gsimport --lahman did not make the whole history";     \
    } while (false)

TEST(WholeHistoryBrowser, TheSListsEndsAndAPositionDeepInThemRemembered) {
    Installation inst({"gsdisp", "gsform1"});
    REQUIRE_WHOLE_HISTORY(inst);
    constexpr int letterS = 19;
    const std::string setupPath = inst.path("SETUP.REC");
    PtySession s(inst.options("gsdisp"));
    const struct {
        int item;  // of the category window
        const char* level;
        std::size_t about;  // the S block holds about so many
    } categories[] = {{1, batterLevel, 2000}, {2, "[ENTER] Select Pitcher", 1000}};
    for (const auto& category : categories) {
        SCOPED_TRACE(category.level);
        const std::vector<std::string> items = letterItems(inst.dataSet(), category.item, letterS);
        EXPECT_GT(items.size(), category.about);
        EXPECT_LT(items.size(), category.about + category.about / 10);
        at(s, categoryLevel, {});
        if (category.item == 2) s.press(PtyKey::down);
        s.press(PtyKey::enter);
        at(s, initialLevel, {});
        s.type("S");
        s.press(PtyKey::enter);
        at(s, category.level, {});
        EXPECT_TRUE(onRow(s, 6, items.front())) << describeScreen(s);
        EXPECT_TRUE(onRow(s, 18, items[12])) << describeScreen(s);
        s.press(PtyKey::end);
        ASSERT_TRUE(s.waitUntil([&] { return lit(setupPath, s, 18, 16); })) << describeScreen(s);
        EXPECT_TRUE(onRow(s, 18, items.back())) << describeScreen(s);
        EXPECT_TRUE(onRow(s, 6, items[items.size() - 13])) << describeScreen(s);
        s.press(PtyKey::home);
        ASSERT_TRUE(s.waitUntil([&] { return lit(setupPath, s, 6, 16); })) << describeScreen(s);
        EXPECT_TRUE(onRow(s, 6, items.front())) << describeScreen(s);
        s.press(PtyKey::escape);
        at(s, initialLevel, {PtyKey::escape});
    }

    // Sammy Sosa, some 1,300 batters into the S block: to his form and back, and the player
    // window opens on him again.
    const std::vector<std::string> batters = letterItems(inst.dataSet(), 1, letterS);
    const auto sosa = std::find(batters.begin(), batters.end(), " Sosa, Sammy ");
    ASSERT_NE(sosa, batters.end());
    EXPECT_GT(sosa - batters.begin(), 1000);
    at(s, categoryLevel, {PtyKey::home, PtyKey::enter});
    toBattersForm(s, "sosa, sa");
    EXPECT_TRUE(onRow(s, 2, " Sammy Sosa ")) << describeScreen(s);
    s.press(PtyKey::escape);
    at(s, initialLevel, {PtyKey::enter});
    at(s, batterLevel, {});
    const int row = rowOf(s, " Sosa, Sammy ");
    ASSERT_GT(row, 0) << describeScreen(s);
    EXPECT_TRUE(lit(setupPath, s, row, 16)) << describeScreen(s);
}

TEST(WholeHistoryBrowser, TheFormsOfCapAnsonAndAlbertPujolsFromOneSet) {
    Installation inst({"gsdisp", "gsform1"});
    REQUIRE_WHOLE_HISTORY(inst);
    PtySession s(inst.options("gsdisp"));
    const struct {
        const char* typed;
        const char* name;
        const char* career;
        const char* firstRow;
        const char* homeRuns;
    } players[] = {
        {"anson", " Cap Anson ", " 1876 to 1897 ", " 1876 CHI NL 24 ", "97"},
        {"pujols", " Albert Pujols ", " 2001 to 2022 ", " 2001 STL NL 21 ", "703"},
    };
    at(s, categoryLevel, {PtyKey::enter});
    for (const auto& p : players) {
        SCOPED_TRACE(p.name);
        toBattersForm(s, p.typed);
        EXPECT_TRUE(onRow(s, 2, p.name)) << describeScreen(s);
        EXPECT_TRUE(onRow(s, 3, p.career)) << describeScreen(s);
        EXPECT_TRUE(onRow(s, 7, p.firstRow)) << describeScreen(s);
        // Twenty-two seasons: the career row is on the second page.
        s.press(PtyKey::pageDown);
        ASSERT_TRUE(s.waitUntil([&] { return rowOf(s, " 22    Years ") > 0; }))
            << describeScreen(s);
        EXPECT_EQ(figureOf(s, rowOf(s, " 22    Years "), homeRunFigure), p.homeRuns)
            << describeScreen(s);
        s.press(PtyKey::escape);
    }
}

TEST(WholeHistoryComparison, BabeRuthWithBarryBonds) {
    Installation inst({"gscomp"});
    REQUIRE_WHOLE_HISTORY(inst);
    PtySession s(inst.options("gscomp"));
    at(s, "[ENTER] Select Statistical Category", {PtyKey::enter});
    at(s, "[ENTER] Select Initial", {});
    s.type("ruth, b");
    at(s, "[ENTER] Select First Batter", {PtyKey::enter});
    at(s, "[ENTER] Select Initial", {});
    s.type("bonds, ba");
    at(s, "[ENTER] Select Second Batter", {PtyKey::enter});
    at(s, formLevel, {});
    EXPECT_TRUE(onRow(s, 2, "Babe Ruth")) << describeScreen(s);
    EXPECT_TRUE(onRow(s, 2, "Barry Bonds")) << describeScreen(s);
    EXPECT_TRUE(onRow(s, 3, "1914 to 1935")) << describeScreen(s);
    EXPECT_TRUE(onRow(s, 3, "1986 to 2007")) << describeScreen(s);
    const int homeRuns = rowOf(s, "Home Runs");
    ASSERT_GT(homeRuns, 0) << describeScreen(s);
    EXPECT_TRUE(onRow(s, homeRuns, " 714 ")) << describeScreen(s);
    EXPECT_TRUE(onRow(s, homeRuns, " 762 ")) << describeScreen(s);
}

}  // namespace
}  // namespace gs::test
