// The matrix sheet end to end: the real browser and the real gsform3 in a pseudo-terminal
// over the demo league, in the compressed display: the one screen of lines, the refused
// arrows, a row key, the printout without confirmation, and back in the browser the full
// GIDP name again in the single-season sheet's printout.
#include <string>

#include <gtest/gtest.h>

#include "tests/gsform2/forminstallation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

// The row label of a matrix line: columns 2 to 6, after the frame's side.
std::string label(const PtySession& s, int row) {
    return s.rowText(row).substr(3, 5);
}

// True once the printout holds a whole job: its form feed and the line end after it.
bool jobDone(const FormInstallation& inst) {
    const std::string out = inst.printout();
    const auto feed = out.rfind('\f');
    return feed != std::string::npos && out.size() >= 2 &&
           out.compare(out.size() - 2, 2, "\r\n") == 0;
}

TEST(MatrixTerminal, CompressedMatrixPrintsAtOnceAndPutsTheGidpNameBack) {
    FormInstallation inst;
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options(43));
    // Batting, A, Gene Ackerly (1960 to 1968), Compressed, Matrix, 1960.
    walk(s, {{categoryLevel, {PtyKey::enter}},
             {initialLevel, {PtyKey::enter}},
             {playerLevel, {PtyKey::enter}},
             {displayLevel, {PtyKey::down, PtyKey::enter}},
             {formatLevel, {PtyKey::down, PtyKey::down, PtyKey::enter}},
             {yearLevel, {PtyKey::enter}}});
    ASSERT_TRUE(s.waitForText("1960 : Detroit Tigers, American League (Age 21)"))
        << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_NE(s.rowText(7).find("Count     /G      G/    /PA"), std::string::npos)
        << describeScreen(s);
    EXPECT_EQ(label(s, 8), " G   ");
    EXPECT_EQ(label(s, 31), " DG  ");
    EXPECT_NE(s.rowText(37).find("Fielding Statistics are for Primary Position"),
              std::string::npos);
    EXPECT_NE(s.rowText(41).find(compressedKeys), std::string::npos);
    for (const PtyKey arrow : {PtyKey::up, PtyKey::down, PtyKey::left, PtyKey::right})
        EXPECT_TRUE(refused(s, arrow));
    // The help shows over the 43 rows too, and ESC takes it away.
    s.press(PtyKey::f1);
    ASSERT_TRUE(s.waitForText(" Help: The Almanac, Matrix ")) << describeScreen(s);
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitUntil([&] {
        return s.screenText().find(" Help: The Almanac, Matrix ") == std::string::npos;
    })) << describeScreen(s);
    s.press(PtyKey::pageDown);
    EXPECT_TRUE(s.waitForText("1961 : Detroit Tigers, American League (Age 22)"))
        << describeScreen(s);
    EXPECT_EQ(label(s, 8), " G   ");

    s.press(PtyKey::f5);
    ASSERT_TRUE(s.waitUntil([&] { return jobDone(inst); })) << inst.printout();
    std::string out = inst.printout();
    EXPECT_NE(out.find("Matrix Batting Report For"), std::string::npos);
    EXPECT_NE(out.find("1961 : Detroit Tigers, American League (Age 22)"), std::string::npos);
    EXPECT_NE(out.find("Grounded into DP's"), std::string::npos);
    EXPECT_NE(out.find("Other Statistics"), std::string::npos);
    EXPECT_EQ(out.find("Please Align"), std::string::npos);
    EXPECT_TRUE(s.waitUntil([&] { return label(s, 8) == " G   "; })) << describeScreen(s);

    // Back in the browser: the single-season sheet of the same player names GIDP in full.
    s.press(PtyKey::escape);
    inst.clearPrintout();
    walk(s, {{initialLevel, {PtyKey::enter}},
             {playerLevel, {PtyKey::enter}},
             {displayLevel, {PtyKey::up, PtyKey::enter}},
             {formatLevel, {PtyKey::up, PtyKey::enter}},
             {yearLevel, {PtyKey::enter}}});
    ASSERT_TRUE(s.waitForText(normalKeys)) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::f5);
    ASSERT_TRUE(s.waitForText("Please Align Paper and Confirm")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitUntil([&] { return jobDone(inst); })) << inst.printout();
    out = inst.printout();
    EXPECT_NE(out.find("Grounded into Double Plays"), std::string::npos);
    EXPECT_EQ(out.find("Grounded into DP's"), std::string::npos);
}

}  // namespace
}  // namespace gs::test
