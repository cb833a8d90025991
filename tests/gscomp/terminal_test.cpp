// The Comparison program end to end: the real gscomp in a pseudo-terminal under a terminal
// emulator, over the demo league made by `gsimport --demo`, seen as a user sees it.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "data/session.h"
#include "tests/data/testfiles.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;
using gs::testing::readBytes;
using gs::testing::TempDir;

// The demo setup's colour scheme, " Blue  ".
const SchemeColours blue = schemeColours(1);

// A program directory made by the importer's demo command, and a directory of program
// files with the real gscomp and a stand-in gsmenu that leaves STARTED.gsmenu behind.
class Installation {
  public:
    Installation() {
        const std::string command =
            std::string(GS_IMPORT) + " --demo " + programs_.slash() + " >/dev/null 2>&1";
        made_ = std::system(command.c_str()) == 0 && fs::exists(programs_.file("SETUP.REC"));
        fs::copy_file(GS_COMP, bin_.file("gscomp"));
        const std::string menu = bin_.file("gsmenu");
        std::ofstream(menu) << "#!/bin/sh\necho started > STARTED.gsmenu\n";
        ::chmod(menu.c_str(), 0755);
    }

    bool made() const { return made_; }
    std::string path(const std::string& name) const { return programs_.file(name); }
    bool menuStarted() const { return fs::exists(path("STARTED.gsmenu")); }
    PtyOptions options() const {
        PtyOptions o;
        o.program = bin_.file("gscomp");
        o.directory = programs_.slash();
        return o;
    }

  private:
    TempDir programs_;
    TempDir bin_;
    bool made_ = false;
};

// The columns c1..c2 of a row as the emulator shows them.
std::string cells(const PtySession& s, int row, int c1, int c2) {
    std::string text;
    for (int c = c1; c <= c2; ++c)
        text += s.cellText(row, c);
    return text;
}

std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool hasColours(const PtySession& s, int row, int column, int fg, int bg) {
    return s.colours(row, column) == CellColours{fg, bg, false};
}

// True when a window item starting at column is lit as the selection.
bool lit(const PtySession& s, int row, int column) {
    return hasColours(s, row, column, blue.barTextColour, blue.barBackColour);
}

// A player to choose: the initial and his item in the player window.
struct Pick {
    char letter;
    std::string item;  // " Last, First"
};

// Where the two players' windows stand.
struct Side {
    int initialLeft;
    int playerLeft;
};
constexpr Side sides[] = {{4, 14}, {42, 52}};

// The row of the player window whose item is lit, or 0.
int litItemRow(const PtySession& s, const Side& side) {
    for (int r = 5; r <= 19; ++r)
        if (lit(s, r, side.playerLeft + 2)) return r;
    return 0;
}

std::string litItem(const PtySession& s, const Side& side) {
    const int r = litItemRow(s, side);
    return r == 0 ? "" : cells(s, r, side.playerLeft + 2, side.playerLeft + 23);
}

// The user's side of the program: the chain of choices and the lines of the comparison.
class User {
  public:
    explicit User(const Installation& inst) : s(inst.options()) {}

    // The category window, batting or pitching, and ENTER.
    bool category(bool pitching) {
        if (!s.waitForText("Select Statistical Category")) return false;
        if (!s.waitUntil([&] { return lit(s, 11, 36) || lit(s, 12, 36); })) return false;
        const int row = pitching ? 12 : 11;
        if (!lit(s, row, 36)) {
            s.press(pitching ? PtyKey::down : PtyKey::up);
            if (!s.waitUntil([&] { return lit(s, row, 36); })) return false;
        }
        s.press(PtyKey::enter);
        return s.waitForText("[ENTER] Select Initial");
    }

    // Player `which` (0 first, 1 second): his initial, then his item in the player window.
    bool player(int which, const Pick& pick, const std::string& title) {
        const Side& side = sides[which];
        const std::string letter = std::string(" ") + pick.letter + " ";
        if (!s.waitUntil([&] { return lit(s, 12, side.initialLeft + 2); })) return false;
        s.type(std::string(1, pick.letter));
        if (!s.waitUntil(
                [&] { return cells(s, 12, side.initialLeft + 2, side.initialLeft + 4) == letter; }))
            return false;
        s.press(PtyKey::enter);
        if (!s.waitForText(title)) return false;
        if (!s.waitUntil([&] { return litItemRow(s, side) != 0; })) return false;
        for (int presses = 0; litItem(s, side).find(pick.item) != 1; ++presses) {
            if (presses > 40) return false;
            const std::string before = litItem(s, side);
            s.press(PtyKey::down);
            if (!s.waitUntil([&] { return litItem(s, side) != before; })) return false;
        }
        s.press(PtyKey::enter);
        return true;
    }

    // The whole chain from the category window to the comparison screen.
    bool compare(bool pitching, const Pick& first, const Pick& second) {
        const std::string kind = pitching ? "Pitcher " : "Batter ";
        return category(pitching) && player(0, first, " First " + kind) &&
               player(1, second, " Second " + kind) && s.waitForText("Career Totals") &&
               s.waitForQuiet();
    }

    // The screen row of a comparison line by its abbreviation, or 0 when not shown.
    int lineRow(const std::string& abbreviation) const {
        for (int r = 7; r <= 20; ++r)
            if (trimmed(cells(s, r, 4, 9)) == abbreviation) return r;
        return 0;
    }
    // Scrolls until the line shows; its row.
    int showLine(const std::string& abbreviation) {
        for (int presses = 0; presses < 60; ++presses) {
            if (const int r = lineRow(abbreviation)) {
                s.waitForQuiet();  // the whole frame is in
                return r;
            }
            const std::string before = s.rowText(7);
            s.press(PtyKey::down);
            if (!s.waitUntil([&] { return s.rowText(7) != before; }, 1000ms)) return 0;
        }
        return 0;
    }
    std::string firstValue(int row) const { return trimmed(cells(s, row, 43, 56)); }
    std::string secondValue(int row) const { return trimmed(cells(s, row, 61, 74)); }
    std::string marker(int row) const { return s.cellText(row, 60); }

    // A key that changes nothing but sounds the refusal.
    bool refused(PtyKey key) {
        const std::string before = s.screenText();
        const int bells = s.bells();
        s.press(key);
        return s.waitUntil([&] { return s.bells() == bells + 1; }) && s.waitForQuiet() &&
               s.screenText() == before;
    }

    PtySession s;
};

const std::string leftMarker = cp437ToUtf8("\x11");
const std::string rightMarker = cp437ToUtf8("\x10");

const Pick cranmore{'C', "Cranmore, Ned"};
const Pick mellish{'M', "Mellish, Ollie"};
const Pick hazlett{'H', "Hazlett, Lou"};
const Pick zell{'Z', "Zell, Dusty"};
const Pick bellweather{'B', "Bellweather, Cal"};
const Pick galbraithe{'G', "Galbraithe, Kent"};

// Each test: a fresh installation with the program started in it.
class ComparisonTerminal : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(inst.made()) << "gsimport --demo did not make a program directory";
        user = std::make_unique<User>(inst);
    }
    // The chain of choices up to the comparison of two players.
    bool open(bool pitching, const Pick& first, const Pick& second) {
        return user->compare(pitching, first, second);
    }

    Installation inst;
    std::unique_ptr<User> user;
};

TEST_F(ComparisonTerminal, SelectionChainAndEveryEscape) {
    User& u = *user;
    PtySession& s = u.s;
    ASSERT_TRUE(s.waitForText("Player Lens Comparison")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_EQ(trimmed(cells(s, 2, 2, 79)), "Player Lens Comparison");
    EXPECT_EQ(trimmed(cells(s, 23, 2, 79)),
              "[ESC] Exit Player Lens Comparison, [ENTER] Select Statistical Category");
    EXPECT_EQ(cells(s, 18, 29, 52), "Current Data Set is DEMO");
    EXPECT_TRUE(hasColours(s, 18, 29, blue.alertColour, blue.backColour));
    EXPECT_EQ(cells(s, 11, 36, 45), " Batting  ");
    EXPECT_EQ(cells(s, 12, 36, 45), " Pitching ");

    ASSERT_TRUE(open(false, cranmore, mellish)) << describeScreen(s);
    EXPECT_NE(s.rowText(2).find("Ned Cranmore"), std::string::npos);
    EXPECT_NE(s.rowText(2).find("Ollie Mellish"), std::string::npos);

    // Each ESC goes back one window, its last choice highlighted.
    struct Step {
        std::string help;
        int litRow;  // 0: look for the lit item of a player window
        int litColumn;
        std::string litText;
    };
    const Step steps[] = {
        {"[F1] Help, [ESC] Select Initial, [ENTER] Select Second Batter", 0, 52, "Mellish, Ollie"},
        {"[F1] Help, [ESC] Return to First Batter, [ENTER] Select Initial", 12, 44, " M "},
        {"[F1] Help, [ESC] Select Initial, [ENTER] Select First Batter", 0, 14, "Cranmore, Ned"},
        {"[F1] Help, [ESC] Return to Statistical Category, [ENTER] Select Initial", 12, 6, " C "},
        {"[ESC] Exit Player Lens Comparison, [ENTER] Select Statistical Category", 11, 36,
         "Batting"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.help);
        s.press(PtyKey::escape);
        ASSERT_TRUE(s.waitUntil([&] { return trimmed(cells(s, 23, 2, 79)) == step.help; }))
            << describeScreen(s);
        ASSERT_TRUE(s.waitForQuiet());
        if (step.litRow == 0) {
            const Side side{0, step.litColumn};
            EXPECT_EQ(litItem(s, side).find(step.litText), 1u) << describeScreen(s);
        } else {
            EXPECT_TRUE(lit(s, step.litRow, step.litColumn)) << describeScreen(s);
            EXPECT_NE(
                cells(s, step.litRow, step.litColumn - 1, step.litColumn + 9).find(step.litText),
                std::string::npos);
        }
    }
    // The second player's windows are gone; the remembered choices bring him back with
    // four ENTERs.
    EXPECT_EQ(s.screenText().find("Second Batter"), std::string::npos);
    for (const char* help : {"Select Initial", "Select First Batter", "Return to First Batter",
                             "Select Second Batter"}) {
        s.press(PtyKey::enter);
        ASSERT_TRUE(s.waitForText(help)) << describeScreen(s);
    }
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("Career Totals")) << describeScreen(s);
    EXPECT_NE(s.rowText(2).find("Ollie Mellish"), std::string::npos);

    // Five ESCs back to the category window, the sixth starts the menu.
    for (int i = 0; i < 5; ++i)
        s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("Exit Player Lens Comparison")) << describeScreen(s);
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitExit().has_value()) << describeScreen(s);
    EXPECT_TRUE(inst.menuStarted());
}

TEST_F(ComparisonTerminal, SamePlayerTwiceReadsAlikeWithoutMarkers) {
    ASSERT_TRUE(open(false, cranmore, cranmore)) << describeScreen(user->s);
    User& u = *user;
    for (const char* abbreviation : {"G", "H", "HR", "SO", "AVG", "FLD", "AGAP"}) {
        SCOPED_TRACE(abbreviation);
        const int row = u.showLine(abbreviation);
        ASSERT_NE(row, 0) << describeScreen(u.s);
        EXPECT_EQ(u.firstValue(row), u.secondValue(row));
        EXPECT_EQ(u.marker(row), " ");
    }
}

TEST_F(ComparisonTerminal, CatcherBesideFirstBaseman) {
    ASSERT_TRUE(open(false, cranmore, mellish)) << describeScreen(user->s);
    User& u = *user;
    PtySession& s = u.s;
    EXPECT_EQ(trimmed(cells(s, 4, 2, 40)), "Catcher");
    EXPECT_EQ(trimmed(cells(s, 4, 41, 79)), "First Base");
    // In list order, so that scrolling down finds each line.
    struct Case {
        const char* abbreviation;
        std::string first;
        std::string second;
        std::string marker;
    };
    const Case cases[] = {
        // Caught stealing is unknown for both before 1963: the 4 and 3 counted so far say
        // nothing about who was caught less. Stolen bases are known and compare.
        {"CS", "4", "3", " "},
        {"SB", "29", "16", leftMarker},
        // Errors still compare, and so does the fielding average.
        {"E", "90", "49", rightMarker},
        // Passed balls are a catcher's count and range means nothing at first base: the
        // first baseman's column says N/A and neither line is marked.
        {"PB", "71", "N/A", " "},
        {"FLD", ".988", ".992", rightMarker},
        {"RNG", "6.51", "N/A", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abbreviation);
        const int row = u.showLine(c.abbreviation);
        ASSERT_NE(row, 0) << describeScreen(s);
        EXPECT_EQ(u.firstValue(row), c.first);
        EXPECT_EQ(u.secondValue(row), c.second);
        EXPECT_EQ(u.marker(row), c.marker) << describeScreen(s);
    }
}

TEST_F(ComparisonTerminal, UnknownCountsAreDim) {
    ASSERT_TRUE(open(false, hazlett, zell)) << describeScreen(user->s);
    User& u = *user;
    PtySession& s = u.s;
    // Caught stealing is unknown in both of Hazlett's seasons, sacrifice flies in 1960;
    // what rests on them is written in the dim colour.
    struct Case {
        const char* abbreviation;
        bool dim;
    };
    const Case cases[] = {{"PA", true},  {"AB", false},  {"OM", true}, {"SO", false},
                          {"SF", true},  {"ASB", true},  {"CS", true}, {"SB", false},
                          {"TA", true},  {"AVG", false}, {"RC", true}, {"RC/G", true},
                          {"SBP", true}, {"FLD", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abbreviation);
        const int row = u.showLine(c.abbreviation);
        ASSERT_NE(row, 0) << describeScreen(s);
        const int fg = c.dim ? blue.dimColour : blue.titleColour;
        EXPECT_TRUE(hasColours(s, row, 56, fg, blue.backColour));
        // Zell's values are all known.
        EXPECT_TRUE(hasColours(s, row, 74, blue.titleColour, blue.backColour));
    }
}

// The printed lines of Hazlett beside Zell, career totals.
const std::vector<std::string> printedLines{
    "     G     Games                                       277                 5 ",
    "     PA    Plate Appearances                          1124*               20 ",
    "     AB    At Bats                                    1012                16 ",
    "     H     Hits                                        234   <             1 ",
    "     1B    Singles                                     159   <             1 ",
    "     2B    Doubles                                      44   <             0 ",
    "     3B    Triples                                       6   <             0 ",
    "     HR    Home Runs                                    25   <             0 ",
    "     EB    Extra Base Hits                              75   <             0 ",
    "     TB    Total Bases                                 365   <             1 ",
    "     OM    Outs Made                                   808*               17 ",
    "     R     Runs                                        128   <             1 ",
    "     RBI   Runs Batted In                               94   <             0 ",
    "     BB    Walks                                        94   <             1 ",
    "     IBB   Intentional Walks                             3   <             0 ",
    "     HBP   Hit by Pitch                                  8   <             1 ",
    "     SO    Strikeouts                                  174   >             1 ",
    "     SH    Sacrifice Hits                                3                 1 ",
    "     SF    Sacrifice Flies                               7*                1 ",
    "     GIDP  Grounded into Double Plays                   20   >             0 ",
    "     ASB   Attempted Stolen Bases                       26*                0 ",
    "     SB    Stolen Bases                                 26   <             0 ",
    "     CS    Caught Stealing                               0*                0 ",
    "     DG    Defensive Games                             261                 4 ",
    "     PO    Put Outs                                    526   <             8 ",
    "     A     Assists                                      17   <             0 ",
    "     E     Errors                                        8   >             0 ",
    "     SC    Successful Chances                          543   <             8 ",
    "     TC    Total Chances                               551                 8 ",
    "     DP    Double Plays                                  3   <             0 ",
    "     AVG   Batting Average                            .231   <          .063 ",
    "     OBA   On Base Average                            .302   <          .167 ",
    "     SLG   Slugging Average                           .361   <          .063 ",
    "     PRO   Production                                 .662   <          .229 ",
    "     TA    Total Average                              .618*  <          .200 ",
    "     ISO   Isolated Power                             .129   <          .000 ",
    "     SECA  Secondary Average                          .248   <          .063 ",
    "     RC    Runs Created                                115*  <             0 ",
    "     RC/G  Runs Created / Game                        3.85*  <           .61 ",
    "     SBP   Stolen Base Percentage                    100.0*               .0 ",
    "     SO/BB Strikeouts / Walks                        1.851   >         1.000 ",
    "     FLD   Fielding Average                           .985   >         1.000 ",
    "     TC/G  Total Chances / Game                       2.11              2.00 ",
    "     RNG   Range                                      2.08   <          2.00 ",
    "     GAPP  Games at Primary Position Percent          94.2              80.0 ",
    "     AGAP  Average Games at Position                   153               130 ",
};

// A printed line as the screen shows it: the same columns moved two to the left, the
// second value one to the right, the markers as arrows, no marks.
std::string screenRowOf(const std::string& printed, char scrollMark = ' ') {
    std::string marker = printed.substr(61, 1);
    if (marker == "<") marker = "\x11";
    if (marker == ">") marker = "\x10";
    const std::string row = "\xB3  " + printed.substr(5, 53) + "   " + marker + " " +
                            printed.substr(63, 13) + "  " + scrollMark + "  \xB3";
    return cp437ToUtf8(row);
}

TEST_F(ComparisonTerminal, ScrollLimitsAndBothViews) {
    ASSERT_TRUE(open(false, hazlett, zell)) << describeScreen(user->s);
    User& u = *user;
    PtySession& s = u.s;
    auto expectLines = [&](int first) {
        for (int k = 0; k < 14; ++k) {
            const int line = first + k;
            char mark = ' ';
            if (k == 0 && first > 0) mark = '\x18';
            if (k == 13 && first + 14 < static_cast<int>(printedLines.size())) mark = '\x19';
            std::string printed = printedLines[static_cast<std::size_t>(line)];
            printed[58] = ' ';  // the screen shows no marks
            EXPECT_EQ(s.rowText(7 + k), screenRowOf(printed, mark)) << "line " << line;
        }
    };
    EXPECT_EQ(trimmed(cells(s, 5, 2, 79)), "Career Totals");
    // The last names end where the values end, in columns 56 and 74.
    EXPECT_EQ(cells(s, 6, 10, 74),
              "Statistic" + std::string(31, ' ') + "Hazlett" + std::string(14, ' ') + "Zell");
    expectLines(0);
    EXPECT_TRUE(u.refused(PtyKey::up));
    EXPECT_TRUE(u.refused(PtyKey::home));
    EXPECT_TRUE(u.refused(PtyKey::pageUp));
    EXPECT_TRUE(u.refused(PtyKey::left));
    EXPECT_TRUE(u.refused(PtyKey::right));

    s.press(PtyKey::down);
    ASSERT_TRUE(s.waitUntil([&] { return u.lineRow("PA") == 7; })) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    expectLines(1);
    s.press(PtyKey::end);
    ASSERT_TRUE(s.waitUntil([&] { return u.lineRow("AGAP") == 20; })) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    expectLines(static_cast<int>(printedLines.size()) - 14);
    EXPECT_TRUE(u.refused(PtyKey::down));
    EXPECT_TRUE(u.refused(PtyKey::end));
    s.press(PtyKey::up);
    ASSERT_TRUE(s.waitUntil([&] { return u.lineRow("AGAP") == 0; })) << describeScreen(s);

    // The seasonal view: per 162 games (fielding: per 162 defensive games), each player's
    // seasonal years over his values; the list stays where it was.
    s.press(PtyKey::pageDown);
    ASSERT_TRUE(s.waitForText("Career in Seasonal Notation")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_EQ(cells(s, 5, 26, 54), " Career in Seasonal Notation ");
    EXPECT_TRUE(hasColours(s, 5, 27, blue.whiteColour, 0));
    EXPECT_EQ(trimmed(cells(s, 6, 43, 56)), "1.71 Years");
    // Seasons are rounded up to hundredths as on the single-season sheet: 5 / 162 = 0.0309.
    EXPECT_EQ(trimmed(cells(s, 6, 61, 74)), "0.04 Years");
    EXPECT_EQ(u.lineRow("FLD"), 17);
    EXPECT_TRUE(u.refused(PtyKey::pageDown));
    s.press(PtyKey::home);
    ASSERT_TRUE(s.waitUntil([&] { return u.lineRow("G") == 7; })) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_EQ(u.firstValue(7), "162");
    EXPECT_EQ(u.secondValue(7), "162");
    const int hits = u.lineRow("H");
    EXPECT_EQ(u.firstValue(hits), "137");  // 234 hits in 277 / 162 seasons
    EXPECT_EQ(u.secondValue(hits), "32");  // one hit in 5 / 162 seasons
    EXPECT_EQ(u.marker(hits), leftMarker);
    const int dg = u.showLine("DG");
    EXPECT_EQ(u.firstValue(dg), "162");
    EXPECT_EQ(u.secondValue(dg), "162");

    s.press(PtyKey::pageUp);
    ASSERT_TRUE(s.waitForText("Career Totals")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_EQ(trimmed(cells(s, 6, 43, 56)), "Hazlett");
    EXPECT_EQ(u.firstValue(u.lineRow("DG")), "261");
}

TEST_F(ComparisonTerminal, HelpBeginsWithTheCursorHelpAndExplainsTheLines) {
    ASSERT_TRUE(open(false, hazlett, zell)) << describeScreen(user->s);
    User& u = *user;
    PtySession& s = u.s;
    const std::string before = s.screenText();
    EXPECT_EQ(trimmed(cells(s, 23, 2, 79)),
              "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections");
    s.press(PtyKey::f1);
    ASSERT_TRUE(s.waitForText(" Help: Comparison ")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    const std::vector<std::string> help{"Home  = First Line",    "End   = Last  Line",
                                        "\x18     = Prior Line", "\x19     = Next  Line",
                                        "PgUp  = Career Totals", "PgDn  = Seasonal",
                                        "\x1B     = Inactive",   "\x1A     = Inactive"};
    for (std::size_t k = 0; k < help.size(); ++k) {
        const int row = 4 + static_cast<int>(k);
        EXPECT_EQ(cells(s, row, 7, 27),
                  cp437ToUtf8(help[k] + std::string(21 - help[k].size(), ' ')));
        EXPECT_TRUE(hasColours(s, row, 7, blue.whiteColour, blue.battingColour));
    }
    // The lines' abbreviations follow on the next page.
    s.press(PtyKey::pageDown);
    ASSERT_TRUE(s.waitForText("Page 2 of")) << describeScreen(s);
    ASSERT_TRUE(s.waitForText("plate appearances: AB + BB + HBP + SH + SF")) << describeScreen(s);
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("[F1] Cursor Help")) << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    EXPECT_EQ(s.screenText(), before);
}

// True for a footer's date and time: "12-21-1991    09:05:30 PM".
bool isDateTime(const std::string& text) {
    const std::string shape = "99-99-9999    99:99:99 xM";
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = text[i];
        const bool fits = shape[i] == '9'   ? (c >= '0' && c <= '9')
                          : shape[i] == 'x' ? (c == 'A' || c == 'P')
                                            : c == shape[i];
        if (!fits) return false;
    }
    return true;
}

// Waits until the port file holds a whole job (it ends with the printer reset).
bool jobPrinted(PtySession& s, const std::string& port) {
    return s.waitUntil([&] {
        const std::vector<uint8_t> bytes = readBytes(port);
        const std::string text(bytes.begin(), bytes.end());
        const std::string end = "\f\x1B@\r\n";
        return text.size() > end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    });
}

// F5, then ENTER at the confirmation: the job as the port received it once the screen is
// back, or "" when it did not come. The confirmation's key-help text goes to `help`.
std::string printedJob(PtySession& s, const std::string& port, std::string& help) {
    s.press(PtyKey::f5);
    if (!s.waitForText("Please Align Paper and Confirm")) return "";
    help = trimmed(cells(s, 23, 2, 79));
    s.press(PtyKey::enter);
    if (!jobPrinted(s, port) || !s.waitForText("[F1] Cursor Help")) return "";
    const std::vector<uint8_t> bytes = readBytes(port);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(ComparisonTerminal, PrintedPageByteForByte) {
    ASSERT_TRUE(open(false, hazlett, zell)) << describeScreen(user->s);
    User& u = *user;
    PtySession& s = u.s;
    std::string help;
    const std::string job = printedJob(s, inst.path("LPT1.PRN"), help);
    ASSERT_FALSE(job.empty()) << describeScreen(s);
    EXPECT_EQ(help, "[ESC] Cancel Printing, [ENTER] Confirm Printing");
    // The footer's date and time are the job's own; everything else is fixed.
    const std::size_t page = job.find("   Page 1\r\n");
    ASSERT_TRUE(page != std::string::npos && page >= 25) << job;
    const std::string dateTime = job.substr(page - 25, 25);
    EXPECT_TRUE(isDateTime(dateTime)) << dateTime;

    const std::string line = " \b";  // the ready test before every line
    std::string expected = line + "\x12\r\n";
    expected +=
        line + std::string(28, ' ') + "Lou Hazlett vs. Dusty Zell" + std::string(26, ' ') + "\r\n";
    expected +=
        line + std::string(30, ' ') + "Batting, Career Totals" + std::string(28, ' ') + "\r\n";
    expected += line + "\r\n";
    // The heading over the columns, underlined by overprinting.
    expected += line + std::string(11, ' ') + "Statistic" + std::string(31, ' ') + "Hazlett" +
                std::string(14, ' ') + "Zell\r";
    expected += line + "     " + std::string(71, '_') + "\r\n";
    for (const std::string& printed : printedLines)
        expected += line + printed + "\r\n";
    expected += line + "     " + std::string(72, '_') + "\r\n";
    expected +=
        line + "     * = Incomplete Data" + std::string(19, ' ') + dateTime + "   Page 1\r\n";
    expected += line + "\f\x1B@\r\n";
    EXPECT_EQ(job, expected);
}

TEST_F(ComparisonTerminal, PrintedSeasonalViewOfTwoPitchers) {
    ASSERT_TRUE(open(true, bellweather, galbraithe)) << describeScreen(user->s);
    User& u = *user;
    PtySession& s = u.s;
    s.press(PtyKey::pageDown);
    ASSERT_TRUE(s.waitForText("Career in Seasonal Notation")) << describeScreen(s);
    std::string help;
    const std::string job = printedJob(s, inst.path("LPT1.PRN"), help);
    ASSERT_FALSE(job.empty()) << describeScreen(s);

    // The heading names the category and the view; each player's seasons head his column:
    // 452 starts and 45 relief games make 11.98 seasons of 40 starts, 434 relief games
    // 6.52 (rounded up to hundredths as on the single-season sheet).
    const std::string line = " \b";
    std::string heading = line + "\x12\r\n";
    heading += line + std::string(23, ' ') + "Cal Bellweather vs. Kent Galbraithe" +
               std::string(22, ' ') + "\r\n";
    heading += line + std::string(22, ' ') + "Pitching, Career in Seasonal Notation" +
               std::string(21, ' ') + "\r\n";
    heading += line + "\r\n";
    heading += line + std::string(11, ' ') + "Statistic" + std::string(27, ' ') + "11.98 Years" +
               std::string(8, ' ') + "6.52 Years\r";
    heading += line + "     " + std::string(71, '_') + "\r\n";
    EXPECT_EQ(job.substr(0, heading.size()), heading);

    // Counts per 40 starts and the ratios of the career, with their markers.
    const char* const lines[] = {
        "     G     Games                                        42                67 ",
        "     IP    Innings Pitched                             249                92 ",
        "     BB    Walks                                        84   >            31 ",
        "     W     Wins                                         12   <             5 ",
        "     L     Losses                                       10   >             4 ",
        "     ERA   Earned Run Average                         3.34   <          3.90 ",
        "     BB/9  Walks per 9 Innings                        3.03   <          3.04 ",
    };
    for (const char* printed : lines) {
        SCOPED_TRACE(printed);
        EXPECT_NE(job.find(line + printed + "\r\n"), std::string::npos) << job;
    }
    EXPECT_EQ(job.compare(heading.size(), line.size() + 10, line + "     G    "), 0);
}

TEST_F(ComparisonTerminal, PrintingCancelledAtTheConfirmationOrWhileThePrinterIsOff) {
    ASSERT_TRUE(open(false, hazlett, zell)) << describeScreen(user->s);
    User& u = *user;
    PtySession& s = u.s;
    const std::string before = s.screenText();
    s.press(PtyKey::f5);
    ASSERT_TRUE(s.waitForText("Please Align Paper and Confirm")) << describeScreen(s);
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitUntil([&] { return s.screenText() == before; })) << describeScreen(s);
    EXPECT_FALSE(fs::exists(inst.path("LPT1.PRN")));

    // A port nobody reads is a printer that is off: the notice, then ESC cancels.
    ASSERT_EQ(::mkfifo(inst.path("LPT1.PRN").c_str(), 0600), 0);
    s.press(PtyKey::f5);
    ASSERT_TRUE(s.waitForText("Please Align Paper and Confirm")) << describeScreen(s);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText(".. PRINTER NOT READY ..")) << describeScreen(s);
    s.press(PtyKey::escape);
    ASSERT_TRUE(s.waitForText("Printing Has Been")) << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return s.screenText() == before; }, 10000ms))
        << describeScreen(s);
}

TEST_F(ComparisonTerminal, TwoPitchersMarkersPointTheRightWay) {
    ASSERT_TRUE(open(true, bellweather, galbraithe)) << describeScreen(user->s);
    User& u = *user;
    PtySession& s = u.s;
    EXPECT_EQ(trimmed(cells(s, 2, 2, 37)), "Cal Bellweather");
    EXPECT_EQ(trimmed(cells(s, 3, 2, 37)), "1963 to 1981");
    EXPECT_EQ(trimmed(cells(s, 4, 41, 79)), "Relief Pitcher");
    // Lower is better for earned runs, hits, home runs and walks, higher for wins: the
    // marker points at the better value as written; games, innings and batters faced are
    // volume counts, neither better nor worse.
    struct Case {
        const char* abbreviation;
        int lowerIsBetter;  // 1 lower, 0 higher, -1 no marker
    };
    const Case cases[] = {{"G", -1}, {"IP", -1}, {"BF", -1}, {"H", 1},   {"HR", 1},   {"W", 0},
                          {"L", 1},  {"BB", 1},  {"SO", 0},  {"ERA", 1}, {"BB/9", 1}, {"SO/9", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abbreviation);
        const int row = u.showLine(c.abbreviation);
        ASSERT_NE(row, 0) << describeScreen(s);
        const double a = std::stod(u.firstValue(row));
        const double b = std::stod(u.secondValue(row));
        ASSERT_NE(a, b);
        if (c.lowerIsBetter < 0) {
            EXPECT_EQ(u.marker(row), " ");
            continue;
        }
        const bool firstBetter = c.lowerIsBetter == 1 ? a < b : a > b;
        EXPECT_EQ(u.marker(row), firstBetter ? leftMarker : rightMarker);
    }
    EXPECT_EQ(u.firstValue(u.lineRow("ERA")), "3.34");
    EXPECT_EQ(u.secondValue(u.lineRow("ERA")), "3.90");
}

TEST_F(ComparisonTerminal, NamesTypedInTheInitialWindowsChooseBothPlayers) {
    User& u = *user;
    PtySession& s = u.s;
    ASSERT_TRUE(u.category(false)) << describeScreen(s);
    // "brack" opens the first player's B list at the first Jim Brackenbury, his career on
    // the bottom frame because another Jim Brackenbury follows.
    ASSERT_TRUE(s.waitUntil([&] { return lit(s, 12, sides[0].initialLeft + 2); }));
    s.type("brack");
    ASSERT_TRUE(s.waitForText("[ENTER] Select First Batter")) << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return litItem(s, sides[0]).find("Brackenbury, Jim") == 1; }))
        << describeScreen(s);
    EXPECT_TRUE(s.waitForText(" 1960-1965 ")) << describeScreen(s);
    s.press(PtyKey::enter);
    // "mayh" in the second player's initial window.
    ASSERT_TRUE(s.waitForText("[F1] Help, [ESC] Return to First Batter, [ENTER] Select Initial"))
        << describeScreen(s);
    ASSERT_TRUE(s.waitForQuiet());
    s.type("mayh");
    ASSERT_TRUE(s.waitForText("[ENTER] Select Second Batter")) << describeScreen(s);
    ASSERT_TRUE(s.waitUntil([&] { return litItem(s, sides[1]).find("Mayhall, Dutch") == 1; }))
        << describeScreen(s);
    s.press(PtyKey::enter);
    ASSERT_TRUE(s.waitForText("Career Totals")) << describeScreen(s);
    EXPECT_NE(s.rowText(2).find("Jim Brackenbury"), std::string::npos) << describeScreen(s);
    EXPECT_NE(s.rowText(2).find("Dutch Mayhall"), std::string::npos) << describeScreen(s);
}

}  // namespace
}  // namespace gs::test
