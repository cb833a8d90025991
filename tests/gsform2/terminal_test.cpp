// The single-season sheet end to end: the real browser and the real gsform2 in a
// pseudo-terminal over the demo league, as a user reaches the sheet, steps through the
// rows, calls the key help, prints, and goes back to the browser.
#include <string>

#include <gtest/gtest.h>

#include "tests/gsform2/forminstallation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

// Looks at the screen as it stands at this moment and does not wait, so a caller has to wait for
// the program to finish drawing first.
bool onScreen(const PtySession& s, const std::string& text) {
    return s.screenText().find(text) != std::string::npos;
}

TEST(SheetTerminal, UserStepsThroughTheSheetPrintsItAndGoesBack) {
    FormInstallation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options());
    // Batting, A, Gene Ackerly (1960 to 1968), Normal, Single Year, 1960.
    walk(s, {{categoryLevel, {PtyKey::enter}},
             {initialLevel, {PtyKey::enter}},
             {playerLevel, {PtyKey::enter}},
             {displayLevel, {PtyKey::enter}},
             {formatLevel, {PtyKey::down, PtyKey::enter}},
             {yearLevel, {PtyKey::enter}}});
    ASSERT_TRUE(s.waitForText("1960 : Detroit Tigers, American League (Age 21)"))
        << describeScreen(s);
    // The heading can arrive before the rest of the sheet, and the checks below read the screen
    // once without waiting, so the output has to settle first.
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_TRUE(onScreen(s, "Primary Position")) << describeScreen(s);
    EXPECT_NE(s.rowText(9).find("G     :"), std::string::npos) << describeScreen(s);
    EXPECT_NE(s.rowText(9).find("AVG   :"), std::string::npos);
    EXPECT_NE(s.rowText(23).find(normalKeys), std::string::npos);

    // 1960 is the first row, so there is no earlier year to go to.
    EXPECT_TRUE(refused(s, PtyKey::pageUp));
    EXPECT_TRUE(refused(s, PtyKey::up));
    s.press(PtyKey::pageDown);
    EXPECT_TRUE(s.waitForText("1961 : Detroit Tigers, American League (Age 22)"))
        << describeScreen(s);
    // End jumps past the seasons and the career totals to the last row, which is why Page Down is
    // refused next and one Page Up lands on the totals. The printing below relies on the sheet
    // standing on that row.
    s.press(PtyKey::end);
    EXPECT_TRUE(s.waitForText("Career in Seasonal Notation (")) << describeScreen(s);
    EXPECT_TRUE(refused(s, PtyKey::pageDown));
    s.press(PtyKey::pageUp);
    EXPECT_TRUE(s.waitForText("Career Totals (9 Years)")) << describeScreen(s);

    s.press(PtyKey::f1);
    EXPECT_TRUE(s.waitForText("PgUp  = Prior Year")) << describeScreen(s);
    EXPECT_TRUE(s.waitForText("[ESC] Close Help"));
    s.press(PtyKey::escape);
    // Waits for the help text to disappear; waiting for the sheet's own text would not prove that
    // the help window has closed.
    EXPECT_TRUE(s.waitUntil([&] { return !onScreen(s, "PgUp  = Prior Year"); }))
        << describeScreen(s);

    s.press(PtyKey::f5);
    ASSERT_TRUE(s.waitForText("Please Align Paper and Confirm")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::enter);
    // The job counts as finished once the printout ends with the page eject and a line end. The
    // size test comes first because size() - 3 would wrap round on a shorter printout and compare
    // would throw.
    ASSERT_TRUE(s.waitUntil([&] {
        const std::string out = inst.printout();
        return out.size() >= 3 && out.compare(out.size() - 3, 3, "\f\r\n") == 0;
    })) << inst.printout();
    const std::string out = inst.printout();
    EXPECT_NE(out.find("Single Year Batting Report For"), std::string::npos);
    EXPECT_NE(out.find(" Career Totals (9 Years)"), std::string::npos);
    EXPECT_NE(out.find("Grounded into Double Plays"), std::string::npos);
    EXPECT_NE(out.find("Fielding at Primary Position"), std::string::npos);
    // Printing must leave the sheet on the row it was on, with its key line restored.
    EXPECT_TRUE(s.waitForText("Career Totals (9 Years)")) << describeScreen(s);
    EXPECT_TRUE(s.waitForText(normalKeys)) << describeScreen(s);

    s.press(PtyKey::escape);
    EXPECT_TRUE(s.waitForText(initialLevel)) << describeScreen(s);
    // The way from browser to sheet and back must not drop out of the alternate screen, or the
    // user's shell would show in between.
    EXPECT_EQ(s.alternateScreenExits(), 0);
}

}  // namespace
}  // namespace gs::test
