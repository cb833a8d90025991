// Finding a player by typing his name, end to end: the real gsdisp in a pseudo-terminal,
// over the demo league and over the 1960-1991 Lahman data set (skipped, saying so, where
// the Lahman files are not there).

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "data/session.h"
#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

const char* const categoryLevel = "[ENTER] Select Statistical Category";
const char* const initialLevel =
    "[F1] Help, [ESC] Return to Statistical Category, [ENTER] Select Initial";
const char* const batterLevel = "[F1] Help, [ESC] Select Initial, [ENTER] Select Batter";

constexpr int nameColumn = 16;  // the first column of an item in the browser's player window
constexpr int nameWidth = 22;
constexpr int initialRow = 12;  // the initial window's letter line
constexpr int initialLetterColumn = 7;

// The demo league's colour scheme (" Blue  ").
const SchemeColours blue = schemeColours(1);

bool lit(const PtySession& s, int row, int column) {
    return s.colours(row, column) == CellColours{blue.barTextColour, blue.barBackColour, false};
}

// The row of the lit name in the player window, or 0.
int litRow(const PtySession& s) {
    for (int row = 2; row <= 24; ++row) {
        if (lit(s, row, nameColumn)) return row;
    }
    return 0;
}

// The lit name of the player window without its blanks, or "".
std::string litName(const PtySession& s) {
    const int row = litRow(s);
    if (row == 0) return "";
    std::string name;
    for (int c = nameColumn; c < nameColumn + nameWidth; ++c)
        name += s.cellText(row, c);
    name.erase(name.find_last_not_of(' ') + 1);
    return name.substr(std::min(name.size(), name.find_first_not_of(' ')));
}

// Waits for the level's key help and for the program to wait for a key.
void reach(PtySession& s, const char* level) {
    ASSERT_TRUE(s.waitForText(level)) << level << "\n" << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
}

// From the category window on to the batters' initial window.
void startAtInitialWindow(PtySession& s) {
    reach(s, categoryLevel);
    s.press(PtyKey::enter);
    reach(s, initialLevel);
}

// From the initial window: the letters typed, then ENTER when asked, open a player window.
void openList(PtySession& s, const std::string& letters, bool enter) {
    s.type(letters);
    if (enter) s.press(PtyKey::enter);
    reach(s, batterLevel);
}

// From a player window back to the initial window.
void back(PtySession& s) {
    s.press(PtyKey::escape);
    reach(s, initialLevel);
}

// Waits until the player window lights the name.
::testing::AssertionResult lights(PtySession& s, const std::string& name) {
    if (s.waitUntil([&] { return litName(s) == name; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << name << "\" is not lit; \"" << litName(s) << "\" is\n"
           << describeScreen(s);
}

// The line of the player window's bottom frame below the lit name (the row of the first
// frame line under it whose name column holds no letter).
std::string bottomFrameBelow(const PtySession& s, int row) {
    for (int r = row + 1; r <= 24; ++r) {
        const std::string left = s.cellText(r, nameColumn - 2);
        if (left != "\u2502") return s.rowText(r);
    }
    return "";
}

// Waits until the player window's bottom frame shows the text.
::testing::AssertionResult framed(PtySession& s, const std::string& text) {
    const auto shown = [&] {
        return bottomFrameBelow(s, litRow(s)).find(text) != std::string::npos;
    };
    if (s.waitUntil(shown)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << text << "\" on the bottom frame\n"
                                         << describeScreen(s);
}

// The installation with the real gsdisp; the forms and the menu are not reached.
template <class Base>
class Browser : public Base {
  public:
    template <class... Args>
    explicit Browser(Args&&... args) : Base(std::forward<Args>(args)...) {
        Base::installProgram("gsdisp");
        Base::installStandIn("gsmenu");
    }
};

TEST(TypeAheadTerminal, DemoLeagueNamesLettersAndNamesakes) {
    Browser<DemoInstallation> inst(GS_IMPORT, GS_BIN_DIR);
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options("gsdisp"));
    startAtInitialWindow(s);

    // Letters in the initial window open the M list at the name.
    openList(s, "mayh", false);
    EXPECT_TRUE(lights(s, "Mayhall, Dutch"));

    // "L" twice in the initial window stays on L, as the letter jump did; in the L list it
    // moves two names on.
    back(s);
    s.type("LL");
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_EQ(s.cellText(initialRow, initialLetterColumn), "L") << describeScreen(s);
    EXPECT_TRUE(lit(s, initialRow, initialLetterColumn));
    EXPECT_NE(s.screenText().find(initialLevel), std::string::npos) << describeScreen(s);
    openList(s, "", true);
    const int first = litRow(s);
    s.type("LL");
    ASSERT_TRUE(s.waitUntil([&] { return litRow(s) == first + 2; })) << describeScreen(s);

    // The two Jim Brackenburys: each one's career on the bottom frame when lit.
    back(s);
    openList(s, "brack", false);
    ASSERT_TRUE(lights(s, "Brackenbury, Jim"));
    const int row = litRow(s);
    EXPECT_TRUE(framed(s, " 1960-1965 "));
    s.press(PtyKey::down);
    ASSERT_TRUE(s.waitUntil([&] { return litRow(s) == row + 1; })) << describeScreen(s);
    EXPECT_EQ(litName(s), "Brackenbury, Jim");
    EXPECT_TRUE(framed(s, " 1984-1991 "));
    // The name before them is nobody's namesake: the frame is plain again.
    s.press(PtyKey::up);
    s.press(PtyKey::up);
    ASSERT_TRUE(s.waitUntil([&] { return litRow(s) == row - 1; })) << describeScreen(s);
    EXPECT_TRUE(s.waitUntil([&] {
        return bottomFrameBelow(s, row).find("19") == std::string::npos;
    })) << describeScreen(s);
}

TEST(TypeAheadTerminal, LahmanSetFindsMaysBrockAndTheAlomars) {
    const std::string lahman = GS_LAHMAN_DIR;
    if (const std::string why = LahmanInstallation::missing(lahman); !why.empty()) {
        GTEST_SKIP() << "SKIPPED: " << why << "; this test needs them";
    }
    Browser<LahmanInstallation> inst(GS_IMPORTER, GS_BIN_DIR, lahman);
    REQUIRE_INSTALLATION(inst);
    PtySession s(inst.options("gsdisp"));
    startAtInitialWindow(s);

    // "M", ENTER, then "mays" in the M list.
    openList(s, "M", true);
    s.type("mays");
    EXPECT_TRUE(lights(s, "Mays, Willie"));

    // "brock" in the B list finds the first Brock in list order, Greg; Lou is the next name,
    // and "brock, l" finds him at once (typed in the initial window, on into the list).
    back(s);
    openList(s, "B", true);
    s.type("brock");
    EXPECT_TRUE(lights(s, "Brock, Greg"));
    s.press(PtyKey::down);
    EXPECT_TRUE(lights(s, "Brock, Lou"));
    back(s);
    openList(s, "brock, l", false);
    EXPECT_TRUE(lights(s, "Brock, Lou"));

    // "mays" in the initial window opens the M list on him.
    back(s);
    openList(s, "mays", false);
    EXPECT_TRUE(lights(s, "Mays, Willie"));

    // The two Sandy Alomars, father and son, by their careers.
    back(s);
    openList(s, "alomar, s", false);
    ASSERT_TRUE(lights(s, "Alomar, Sandy"));
    EXPECT_TRUE(framed(s, " 1964-1978 2B "));
    s.press(PtyKey::down);
    EXPECT_TRUE(framed(s, " 1988-1991 C "));
    EXPECT_EQ(litName(s), "Alomar, Sandy");
}

}  // namespace
}  // namespace gs::test
