// The year-by-year form end to end: the real browser chains to the real gsform1 in a
// pseudo-terminal under a terminal emulator, over the demo league made by
// `gsimport --demo`; the form pages, prints to LPT1.PRN and chains back.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/data/testfiles.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;
using gs::testing::TempDir;

constexpr Millis printWait = 30000ms;  // a job polls the keyboard once a line

// The demo league in a program directory, and the real browser and form beside a
// stand-in menu.
class Installation {
  public:
    Installation() {
        const std::string command =
            std::string(GS_IMPORT) + " --demo " + programs_.slash() + " >/dev/null 2>&1";
        made_ = std::system(command.c_str()) == 0 && fs::exists(programs_.file("SETUP.REC"));
        for (const char* name : {"gsdisp", "gsform1"}) {
            fs::copy_file(std::string(GS_BIN_DIR) + "/" + name, bin_.file(name));
            ::chmod(bin_.file(name).c_str(), 0755);
        }
        std::ofstream(bin_.file("gsmenu")) << "#!/bin/sh\necho started > STARTED.gsmenu\n";
        ::chmod(bin_.file("gsmenu").c_str(), 0755);
    }
    bool made() const { return made_; }
    PtyOptions options(int rows = 25) const {
        PtyOptions o;
        o.program = bin_.file("gsdisp");
        o.directory = programs_.slash();
        o.rows = rows;
        return o;
    }
    std::string printed() const {
        std::ifstream in(programs_.file("LPT1.PRN"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

  private:
    TempDir programs_;
    TempDir bin_;
    bool made_ = false;
};

// Occurrences of a text.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Category, initial, player, display and format, each chosen with the keys given.
void chooseFirstPitcher(PtySession& s, bool compressed) {
    ASSERT_TRUE(s.waitForText("Statistical Category"));
    s.press(PtyKey::down);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Initial"));
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Pitcher"));
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Display"));
    if (compressed) s.press(PtyKey::down);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Format"));
    s.press(PtyKey::enter);
}

TEST(Form1Terminal, PitcherSeasonsPagedPrintedAndBack) {
    Installation inst;
    ASSERT_TRUE(inst.made()) << "gsimport --demo did not make a program directory";
    PtySession s(inst.options());
    ASSERT_TRUE(s.started());
    chooseFirstPitcher(s, false);

    // The seasons under the player's header, first screen of six.
    ASSERT_TRUE(s.waitForText("Year Tm Lg Age \u2502     G    GS    CG    GF      IP"));
    EXPECT_NE(s.rowText(2).find("Bats"), std::string::npos);
    EXPECT_NE(s.rowText(4).find("Pitcher"), std::string::npos);
    EXPECT_TRUE(s.waitForText("[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections"));
    EXPECT_NE(s.rowText(7).find(" 19"), std::string::npos);  // a season row

    // The seasonal row's years, worked out in the browser and carried to the form: (3 G +
    // 2 GS) / 200 of the career row, plus .005, to the even hundredth.
    // Rows read as words: the frame, "12" or "8.10", "Years", the frame, then the counts.
    const auto words = [](const std::string& text) {
        std::istringstream in(text);
        return std::vector<std::string>{std::istream_iterator<std::string>(in), {}};
    };
    const auto isCount = [](const std::string& w) {
        return !w.empty() &&
               std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string seasonal;
    long games = -1, starts = -1;
    for (int row = 6; row <= 24; ++row) {
        const std::vector<std::string> w = words(s.rowText(row));
        if (w.size() < 4 || w[2] != "Years") continue;
        if (isCount(w[1]) && w.size() >= 6 && isCount(w[4]) && isCount(w[5])) {
            games = std::stol(w[4]);
            starts = std::stol(w[5]);
        } else if (w[1].size() >= 4 && w[1][w[1].size() - 3] == '.') {
            seasonal = w[1];
        }
    }
    ASSERT_GT(games, 0) << describeScreen(s);
    const long hundredths = std::lrint((3.0 * games + 2.0 * starts) / 2.0 + 0.5);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%ld.%02ld", hundredths / 100, hundredths % 100);
    EXPECT_EQ(seasonal, expected) << describeScreen(s);

    s.press(PtyKey::right);
    ASSERT_TRUE(s.waitForText("   SO    BR     H    BB   IBB"));
    s.press(PtyKey::left);
    ASSERT_TRUE(s.waitForText("     G    GS    CG    GF      IP"));
    const int bells = s.bells();
    s.press(PtyKey::left);  // already the first screen
    ASSERT_TRUE(s.waitUntil([&] { return s.bells() > bells; }));

    s.press(PtyKey::f5);
    ASSERT_TRUE(s.waitForText("Begin Printing"));
    EXPECT_TRUE(s.waitForText("NOTE : All years will be printed"));
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitUntil(
        [&] {
            return count(inst.printed(), "Year Tm  Lg Age   ") == 6 &&
                   inst.printed().find("Page") != std::string::npos;
        },
        printWait));
    ASSERT_TRUE(s.waitForText("[F1] Cursor Help", printWait));
    const std::string job = inst.printed();
    EXPECT_NE(job.find("Almanac Pitching Report For "), std::string::npos);
    EXPECT_EQ(job.find("PRINTING TERMINATED"), std::string::npos);
    EXPECT_EQ(job.substr(job.size() - 2), "\r\n");

    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Initial"));
}

TEST(Form1Terminal, CompressedDisplayPrintsAtOnce) {
    Installation inst;
    ASSERT_TRUE(inst.made()) << "gsimport --demo did not make a program directory";
    PtySession s(inst.options(43));
    ASSERT_TRUE(s.started());
    chooseFirstPitcher(s, true);
    ASSERT_TRUE(s.waitForText("[F5] Print Report (No Confirmation)"));
    EXPECT_NE(s.rowText(41).find("(No Confirmation)"), std::string::npos);
    const int bells = s.bells();
    s.press(PtyKey::pageDown);  // every career fits the 43-row display
    ASSERT_TRUE(s.waitUntil([&] { return s.bells() > bells; }));

    s.press(PtyKey::f5);
    ASSERT_TRUE(
        s.waitUntil([&] { return count(inst.printed(), "Year Tm  Lg Age   ") == 6; }, printWait));
    EXPECT_EQ(s.screenText().find("Begin Printing"), std::string::npos);
    ASSERT_TRUE(s.waitForText("[F5] Print Report (No Confirmation)", printWait));
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("[ENTER] Select Initial"));
}

}  // namespace
}  // namespace gs::test
