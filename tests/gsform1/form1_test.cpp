// The year-by-year form on the headless console: keys and their refusals, the column
// screens and headings, row labels, dim values and the F1 help.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/headless.h"
#include "forms/formhelp.h"
#include "forms/sheetcaption.h"
#include "gsform1/rowlabels.h"
#include "gsform1/yearform.h"
#include "lib/print/printjob.h"
#include "tests/lib/helpcheck.h"
#include "tests/print/formfixtures.h"

namespace gs {
namespace {

using form1::YearByYearForm;
using testing::makeBlock;
using testing::PlayerFixture;
using testing::seasonsFixture;
using testing::setStat;

// Holds one headless console as the global console for the length of a test. The form reads and
// draws through that global, so the tests press keys with handleKey and then look at the console's
// cells and tunes.
class FormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setConsole(&console);
        // The print state is global too, so it is reset before and after a test to keep one test's
        // settings from reaching the next.
        printState() = PrintState{};
    }
    void TearDown() override {
        printState() = PrintState{};
        // The console is a member of the fixture and dies with it, so the global pointer is
        // cleared here, while the object still exists.
        setConsole(nullptr);
    }
    // Presses a key and tells whether it was refused with tune 2.
    bool refused(YearByYearForm& form, int code) {
        // Tunes from earlier keys would spoil the comparison below, so only what this key plays is
        // kept.
        console.clearTunes();
        // A true result means the form stays open. ESC returns false, so tests of ESC must call
        // handleKey themselves instead of coming through here.
        EXPECT_TRUE(form.handleKey(code));
        // The list must be exactly one tune 2. Silence gives false, which is why both accepted and
        // ignored keys are tested as not refused.
        return console.tunes() == std::vector<int>{2};
    }
    // The text counts from 0 while cell() counts columns from 1: substr(18, 6) is columns 19 to
    // 24, and index 2 is the first column inside the frame.
    std::string row(int r) const { return console.screenRow(r); }
    std::vector<Cell> pageCells() const { return testing::pageZeroCells(console); }

    HeadlessConsole console;
};

// ---------------------------------------------------------------- keys

TEST_F(FormTest, ThreeSeasonBatterRefusesEveryMoveOfRows) {
    // Three seasons and the two career lines make 5 rows, fewer than the 13 the display holds, so
    // there is nowhere to scroll.
    auto block = makeBlock(seasonsFixture(0, 3));
    YearByYearForm form(*block);
    form.start();
    EXPECT_EQ(block->returnFlag, 1);
    for (int code : {key::pageUp, key::pageDown, key::end, key::home, key::down, key::up})
        EXPECT_TRUE(refused(form, code)) << code;
    EXPECT_EQ(form.topRow(), 1);
    EXPECT_TRUE(refused(form, key::left));
    // A batter has five column screens: four moves right are accepted, and the fifth, below, is
    // refused with the form still on the last screen.
    for (int screen = 2; screen <= 5; ++screen) {
        EXPECT_FALSE(refused(form, key::right));
        EXPECT_EQ(form.screenNumber(), screen);
    }
    EXPECT_TRUE(refused(form, key::right));
    // Unknown keys and F10 are ignored without a sound.
    for (int code : {key::f10, int('x'), key::enter})
        EXPECT_FALSE(refused(form, code));
    EXPECT_FALSE(form.handleKey(key::escape));
}

TEST_F(FormTest, TwentySeasonPitcherPagesByThirteenRows) {
    // 20 seasons and two career lines give 22 rows, so the last full page starts at 22 - 13 + 1 =
    // 10.
    auto block = makeBlock(seasonsFixture(1, 20));
    YearByYearForm form(*block);
    form.start();
    struct Step {
        int code;
        bool refusedKey;
        int topRow;
    };
    // The steps run in order on one form, each starting from the top row the one before left.
    // Moves are clamped and not refused while they still change something: PgUp from 10 would
    // reach -3 and stops at 1, and the final PgDn from 2 would reach 15 and stops at 10. A key is
    // refused only when the top row would stay put.
    const Step steps[] = {
        {key::pageDown, false, 10},  // 1 + 13 shows row 22: the last page, rows 10-22
        {key::pageDown, true, 10},  {key::down, true, 10},      {key::pageUp, false, 1},
        {key::pageUp, true, 1},     {key::end, false, 10},      {key::end, true, 10},
        {key::up, false, 9},        {key::down, false, 10},     {key::home, false, 1},
        {key::down, false, 2},      {key::pageDown, false, 10},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(refused(form, s.code), s.refusedKey) << s.code;
        EXPECT_EQ(form.topRow(), s.topRow) << s.code;
    }
    // The last page shows rows 10 to 22 on screen rows 7 to 19.
    EXPECT_EQ(row(7).substr(2, 5), "1999 ");
    // The seasons start in 1990, so row 10 is 1999. The second career line, row 22, lands on
    // screen row 19, and the row under it must be blank.
    EXPECT_NE(row(19).find(" Years"), std::string::npos);
    EXPECT_EQ(row(20).substr(2, 15), std::string(15, ' '));
}

TEST_F(FormTest, ThirtyTwoSeasonsPageDownTwiceToTheLastPage) {
    // 34 rows in all. The first PgDn shows rows 14 to 26; a second full step would show 27 to 39,
    // so it stops at 34 - 13 + 1 = 22. PgUp then takes a full step from there, 22 - 13 = 9, and
    // does not go back to 14.
    auto block = makeBlock(seasonsFixture(0, 32));
    YearByYearForm form(*block);
    form.start();
    EXPECT_FALSE(refused(form, key::pageDown));
    EXPECT_EQ(form.topRow(), 14);
    EXPECT_FALSE(refused(form, key::pageDown));
    EXPECT_EQ(form.topRow(), 22);  // 27 would show past row 34: the last page
    EXPECT_EQ(form.lastVisibleRow(), 34);
    EXPECT_FALSE(refused(form, key::pageUp));
    EXPECT_EQ(form.topRow(), 9);
}

TEST_F(FormTest, CompressedDisplayRefusesPagingKeys) {
    console.setRows(43);
    PlayerFixture p = seasonsFixture(1, 20);
    auto block = makeBlock(p);
    block->compressedMode = 1;
    // 18 is the 43 rows of this console less the usual 25. The bottom frame and key bar move down
    // by the same amount, from rows 21 and 23 to 39 and 41.
    block->extraRows = 18;
    YearByYearForm form(*block);
    form.start();
    for (int code : {key::pageUp, key::pageDown, key::home, key::end, key::down, key::up})
        EXPECT_TRUE(refused(form, code)) << code;
    // Everything fits: rows 1 to 22 on screen rows 7 to 28, the frame down to row 39.
    EXPECT_EQ(row(7).substr(2, 5), "1990 ");
    EXPECT_NE(row(28).find(" Years"), std::string::npos);
    EXPECT_EQ(console.cell(0, 39, 18).ch, 0xC1);
    EXPECT_NE(
        row(41).find("[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections"),
        std::string::npos);
    // F1 shows the help over the 43-row screen too; ESC leaves every cell as it was.
    const std::vector<Cell> before = pageCells();
    std::string titleRow;
    // The help waits for its own keys inside handleKey, so the test cannot press ESC after the
    // call. The hook runs during that wait, notes the title row, queues the ESC and removes
    // itself.
    console.setIdleHook([&titleRow](HeadlessConsole& c) {
        titleRow = c.screenRow(2);
        c.pushKey(key::escape);
        c.setIdleHook(nullptr);
    });
    EXPECT_FALSE(refused(form, key::f1));
    EXPECT_NE(titleRow.find(" Help: The Almanac, Year by Year "), std::string::npos) << titleRow;
    EXPECT_EQ(console.displayedPage(), 0);
    // Cells are compared whole, colours included, so a restored text in the wrong colour fails as
    // well.
    EXPECT_EQ(pageCells(), before);
}

TEST_F(FormTest, HelpBeginsWithTheCursorHelpAndLeavesTheScreenAsItWas) {
    auto block = makeBlock(seasonsFixture(0, 3));
    YearByYearForm form(*block);
    form.start();
    const std::vector<Cell> before = pageCells();
    std::vector<std::string> shown;
    Cell first;
    console.setIdleHook([&](HeadlessConsole& c) {
        // Eight help rows, kept so that shown[0] is screen row 4; substr(6, 22) is columns 7 to
        // 28.
        for (int r = 4; r <= 11; ++r)
            shown.push_back(c.screenRow(r).substr(6, 22));
        // Read from the page on display, which need not be page 0 while the help is up. Column 7
        // is the first character of shown[0].
        first = c.cell(c.displayedPage(), 4, 7);
        c.pushKey(key::escape);
        c.setIdleHook(nullptr);
    });
    EXPECT_FALSE(refused(form, key::f1));
    // Stops the test if the hook did not run once, before the fixed indexes below are used.
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[0], "Home  = First Year    ");
    EXPECT_EQ(shown[2], "\x18     = Up    1 Year  ");
    EXPECT_EQ(shown[5], "PgDn  = Down  12 Years");
    EXPECT_EQ(shown[7], "\x1A     = Right 1 Screen");
    // White on the category colour, as the Cursor Help always was.
    EXPECT_EQ(first.foreground(), testing::fixtureWhite);
    EXPECT_EQ(first.background(), testing::fixtureBatting);
    EXPECT_EQ(console.displayedPage(), 0);
    EXPECT_EQ(pageCells(), before);
    EXPECT_EQ(block->window.choice, 3);  // the block's window record is not touched
}

// Every term on the heading of every column screen is in the help with its meaning, for
// a batter, a catcher, a first baseman and a pitcher.
TEST_F(FormTest, HelpExplainsEveryHeadingOfEveryColumnScreen) {
    struct Case {
        const char* name;
        int category;
        int position;
    };
    // The position matters because it chooses the fielding columns of a batter's fifth screen; a
    // pitcher has column screens of his own.
    for (const Case& k : {Case{"batter", 0, 8}, Case{"catcher", 0, 2}, Case{"first baseman", 0, 3},
                          Case{"pitcher", 1, 1}}) {
        SCOPED_TRACE(k.name);
        PlayerFixture p = seasonsFixture(k.category, 3);
        p.primaryPosition = k.position;
        auto block = makeBlock(p);
        YearByYearForm form(*block);
        form.start();
        for (int screen = 1; screen <= form.screenCount(); ++screen) {
            SCOPED_TRACE(screen);
            // Fetched again for each screen, since the help's contents depend on the column screen
            // shown.
            const ScreenHelp help = form.help();
            // The heading row, and the row labels of the career lines.
            for (const std::string& term : sheet::headingTerms(row(5).substr(2, 76))) {
                // These two words and the vertical separator are the only parts of the heading
                // allowed to go without an entry.
                if (term == "Year" || term == "Age" || term == "\xB3") continue;
                EXPECT_TRUE(testing::explains(help, term));
            }
            EXPECT_TRUE(testing::explains(help, "Years"));
            if (k.category == 0) {
                // The label of the second career line changes with the screen: a batter's fifth
                // counts fielding years, the others batting years.
                EXPECT_TRUE(testing::explains(help, screen == 5 ? "Yrs @ PP" : "Yrs Bat"));
            }
            // A first baseman's RNG column reads N/A in place of a number, so the help has to
            // explain that as well.
            if (k.position == 3 && screen == 5) {
                EXPECT_TRUE(testing::explains(help, "N/A"));
            }
            // On the last screen this key is refused, which does no harm because the loop ends
            // there.
            form.handleKey(key::right);
        }
    }
}

// The help of the batting screen with SECA and RC/G: the terms of the screen shown come
// first, the other screens' after the season and career lines.
TEST_F(FormTest, HelpPutsTheColumnScreenShownFirst) {
    auto block = makeBlock(seasonsFixture(0, 3));
    YearByYearForm form(*block);
    form.start();
    // Two moves right reach the third screen, which holds SECA and RC/G; PA belongs to the first.
    form.handleKey(key::right);
    form.handleKey(key::right);
    const std::vector<std::string> lines = helpLines(form.help());
    // Gives the index of the first line that begins with the text, or -1. The spaces around a term
    // in the calls below tie the match to the start of an entry and to the whole term.
    const auto at = [&lines](std::string_view start) {
        // The cast makes both returns int; with size_t here and int below, the lambda's return
        // type could not be deduced.
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (lines[k].rfind(start, 0) == 0) return static_cast<int>(k);
        return -1;
    };
    // Checked first because a missing line gives -1, which would pass as the smaller side of the
    // next comparison.
    ASSERT_GE(at("On this column screen"), 0);
    EXPECT_LT(at("On this column screen"), at("  SECA  "));
    EXPECT_LT(at("  RC/G  "), at("Season and career lines"));
    EXPECT_LT(at("Season and career lines"), at("On the other column screens"));
    EXPECT_LT(at("On the other column screens"), at("  PA  "));
    EXPECT_EQ(testing::helpEntry(lines, "SECA"), "secondary average: (TB - H + SB + BB) / AB");
}

// ---------------------------------------------------------------- screens

TEST_F(FormTest, HeadingsAndSeparator) {
    auto block = makeBlock(seasonsFixture(0, 3));
    YearByYearForm form(*block);
    form.start();
    // 76 characters from index 2 are columns 3 to 78, all that lies between the side frames.
    EXPECT_EQ(row(5).substr(2, 76),
              "Year Tm Lg Age \xB3  "
              "   G    PA    AB    H   1B   2B   3B   HR    EB   TB    OM");
    EXPECT_EQ(console.cell(0, 5, 3).foreground(), testing::fixtureWhite);
    EXPECT_EQ(console.cell(0, 5, 3).background(), 0);
    // The separator follows the 15 characters of row label, which start at column 3, so it stands
    // in column 18. It runs down the rows and meets the bottom frame at row 21 with the joining
    // character 0xC1.
    EXPECT_EQ(console.cell(0, 12, 18).ch, 0xB3);
    EXPECT_EQ(console.cell(0, 12, 18).foreground(), testing::fixtureBatting);
    EXPECT_EQ(console.cell(0, 21, 18).ch, 0xC1);
    EXPECT_NE(row(23).find("[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections"),
              std::string::npos);
    form.handleKey(key::right);
    form.handleKey(key::right);
    EXPECT_EQ(row(5).substr(20, 58), " AVG    OBA    SLG     PRO     TA   ISO  SECA    RC   RC/G");
}

// A form opened from the Leader Board says that ESC returns there, on its bar and in its
// help; one opened by the browser, that ESC returns to the selections.
TEST_F(FormTest, TheKeyHelpNamesTheProgramEscapeReturnsTo) {
    struct Case {
        FormReturn returnTo;
        const char* bar;
        const char* escape;
    };
    for (const Case& k : {Case{FormReturn::browser, "[ESC] Return to Selections",
                               "return to the selections of The Almanac"},
                          Case{FormReturn::leaderBoard, "[ESC] Return to Leader Board",
                               "return to the Leader Board"}}) {
        SCOPED_TRACE(k.bar);
        auto block = makeBlock(seasonsFixture(0, 3));
        // Set before the form is built and started, so that both the key bar and the help are made
        // from it.
        block->returnTo = k.returnTo;
        YearByYearForm form(*block);
        form.start();
        EXPECT_NE(row(23).find(std::string("[F1] Cursor Help, [F5] Print Report, ") + k.bar),
                  std::string::npos)
            << row(23);
        const ScreenHelp help = form.help();
        const auto escape = std::find_if(help.keys.begin(), help.keys.end(),
                                         [](const HelpKey& h) { return h.keys == "ESC"; });
        // Ends the case when there is no ESC entry, since the next line dereferences the iterator.
        ASSERT_NE(escape, help.keys.end());
        EXPECT_EQ(escape->action, k.escape);
    }
}

TEST_F(FormTest, ScreenFiveByPosition) {
    struct Case {
        int position;
        const char* heading;
        const char* lastColumns;  // columns 59 to 78 of the season line
    };
    // A catcher gets a PB column and no RNG. The other two share a heading, yet with the same 4.75
    // stored the first baseman shows N/A and only position 6 shows the number.
    const Case cases[] = {
        {2, "  DG    PO     A    E    SC    TC   DP    PB    FLD   TC/G", "     7   .990   5.25"},
        {3, "  DG    PO     A    E    SC    TC   DP    FLD   TC/G   RNG", "   .990   5.25   N/A"},
        {6, "  DG    PO     A    E    SC    TC   DP    FLD   TC/G   RNG", "   .990   5.25  4.75"},
    };
    for (const Case& c : cases) {
        PlayerFixture p = seasonsFixture(0, 2);
        p.primaryPosition = c.position;
        // The two totals differ so that the label shows which one was used. Half a hundredth is
        // added before rounding: 145.6 + 0.5 gives 146, shown as 1.46, and 212.3 + 0.5 gives 213,
        // shown as 2.13.
        p.fieldingYears = 1.456f;
        p.seasonalYears = 2.123f;
        auto block = makeBlock(p);
        setStat(*block, 1, 23, 1, 7);      // PB
        setStat(*block, 1, 24, 9, 0.99f);  // FLD
        setStat(*block, 1, 31, 2, 5.25f);  // TC/G
        setStat(*block, 1, 30, 2, 4.75f);  // RNG
        setStat(*block, 1, 18, 1, 120);    // DG
        YearByYearForm form(*block);
        form.start();
        for (int i = 0; i < 4; ++i)
            form.handleKey(key::right);
        EXPECT_EQ(row(5).substr(20, 58), c.heading) << c.position;
        EXPECT_EQ(row(7).substr(18, 6), "   120");
        EXPECT_EQ(row(7).substr(58, 20), c.lastColumns) << c.position;
        // Only batting screen 5 counts the fielding years.
        EXPECT_EQ(row(10).substr(2, 15), "1.46  Yrs @ PP ") << c.position;
        // One screen back, the same row must return to the batting years and their label.
        form.handleKey(key::left);
        EXPECT_EQ(row(10).substr(2, 15), "2.13  Yrs Bat  ") << c.position;
    }
}

TEST_F(FormTest, RowLabels) {
    PlayerFixture p;
    p.firstYear = 1986;
    p.birthYear = 1960;
    p.birthMonth = 7;
    // Four seasons from 1986, read down the two team lists: one team, no team, one team, then two
    // teams. The empty year still takes a row, but the career line counts the 3 years played.
    p.team1 = {107, 0, 81, 66};
    p.team2 = {0, 0, 0, 107};
    p.yearsPlayed = 3;
    p.seasonalYears = 9.264f;
    auto block = makeBlock(p);
    YearByYearForm form(*block);
    form.start();
    // 1986 - 1960 is 26, less one for a birth in July.
    EXPECT_EQ(row(7).substr(2, 15), "1986 CHI NL 25 ");
    EXPECT_EQ(row(8).substr(2, 15), "1987 None   26 ");  // born in July: 26 in 1987
    EXPECT_EQ(row(9).substr(2, 15), "1988 NY  AL 27 ");
    EXPECT_EQ(row(10).substr(2, 15), "1989 2  Tms 28 ");
    EXPECT_EQ(row(11).substr(2, 15), "3     Years    ");
    EXPECT_EQ(row(12).substr(2, 15), "9.27  Yrs Bat  ");  // 9.264 rounds up to 9.27

    // With a birth month of 6 nothing is taken off, so 1987 - 1960 stays 27. The cut lies between
    // June and July.
    block->header.birthMonth = 6;  // born in June: 27 in 1987
    YearByYearForm june(*block);
    june.start();
    EXPECT_EQ(row(8).substr(2, 15), "1987 None   27 ");
}

TEST(RowLabelText, CareerAndSeasonalPictures) {
    using namespace form1;
    // Zero takes the plural; only 1 is written Year. Screen labels are 15 characters wide and
    // printed ones 16, padded with blanks so the columns after them line up.
    EXPECT_EQ(screenCareerLabel(0), "0     Years    ");
    EXPECT_EQ(screenCareerLabel(1), "1     Year     ");
    EXPECT_EQ(screenCareerLabel(9), "9     Years    ");
    EXPECT_EQ(screenCareerLabel(12), "12    Years    ");
    EXPECT_EQ(printCareerLabel(1), "1     Year      ");
    EXPECT_EQ(printCareerLabel(7), "7     Years     ");
    EXPECT_EQ(printCareerLabel(15), "15    Years     ");
    // The seasonal years come times 100 (seasonalHundredths).
    EXPECT_EQ(screenSeasonalLabel(1234.1, SeasonalKind::pitching), "12.35 Years");
    EXPECT_EQ(screenSeasonalLabel(50.0, SeasonalKind::batting), "0.50  Yrs Bat");
    EXPECT_EQ(printSeasonalLabel(1234.1, SeasonalKind::pitching), "12.35 Years     ");
    EXPECT_EQ(printSeasonalLabel(926.4, SeasonalKind::fielding), "9.27  Yrs @ PP  ");
    // Two decimals with an exact half to the even integer on screen, away from zero on
    // paper: 328 G and 318 GS are 810 exactly.
    EXPECT_EQ(sheet::roundedHundredths(926.4), 927);
    EXPECT_EQ(sheet::roundedHundredths(926.0), 926);
    EXPECT_EQ(sheet::roundedHundredths(927.0), 928);
    EXPECT_EQ(screenSeasonalLabel(927.0, SeasonalKind::batting), "9.28  Yrs Bat");
    // 810 + 0.5 is 810.5, which goes to the even 810 on screen and up to 811 on paper, so the two
    // labels differ on purpose.
    EXPECT_EQ(screenSeasonalLabel(810.0, SeasonalKind::pitching), "8.10  Years");
    EXPECT_EQ(printSeasonalLabel(810.0, SeasonalKind::pitching), "8.11  Years     ");
    // Just below ten shows as ten, in the wider picture.
    EXPECT_EQ(screenSeasonalLabel(999.6, SeasonalKind::pitching), "10.00 Years");
    EXPECT_EQ(printSeasonalLabel(999.6, SeasonalKind::pitching), "10.00 Years     ");
    EXPECT_EQ(printGapRunLabel(1943, 1946), "1943 Thru  1946 ");
}

TEST(RowLabelText, AnUnknownBirthYearGivesABlankAge) {
    using namespace form1;
    // The same season with known and unknown birth years. A blank age keeps its width, so the
    // label stays 15 characters on screen and 16 in print.
    const struct {
        int birthYear;
        int birthMonth;
        const char* screen;
        const char* print;
    } cases[] = {
        {1960, 3, "1987 CHI NL 27 ", "1987 CHI NL  27 "},
        {1960, 8, "1987 CHI NL 26 ", "1987 CHI NL  26 "},
        {0, 3, "1987 CHI NL    ", "1987 CHI NL     "},  // not 1987
        {0, 0, "1987 CHI NL    ", "1987 CHI NL     "},
    };
    for (const auto& c : cases) {
        SeasonLabel season{1987, "CHI NL", 20, 0, c.birthYear, c.birthMonth};
        EXPECT_EQ(screenSeasonLabel(season), c.screen) << c.birthYear << "/" << c.birthMonth;
        EXPECT_EQ(printSeasonLabel(season), c.print) << c.birthYear << "/" << c.birthMonth;
    }
}

TEST(RowLabelText, InningsInBaseballNotation) {
    using form1::inningsNotation;
    struct Case {
        float innings;
        float printed;
    };
    // The digit after the point counts thirds of an inning: two thirds print as .2 and one third
    // as .1. A fraction of .5 is not two full thirds and here prints as .0.
    const Case cases[] = {
        {200.66667f, 200.2f}, {200.33333f, 200.1f},
        {200.0f, 200.0f},     {300.99999f, 301.0f},  // three thirds summed in single precision
        {0.33333f, 0.1f},     {45.5f, 45.0f},
    };
    // Compared with a tolerance of a few units in the last place, because values such as 200.2
    // have no exact binary form.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(inningsNotation(c.innings), c.printed) << c.innings;
}

TEST(PageBreaks, ByPrintedSeasonLines) {
    using form1::pageBreaksAfter;
    // Bit n stands for a page break after column screen n, so bit 0 is not used.
    const unsigned b1 = 1u << 1, b2 = 1u << 2, b3 = 1u << 3, b4 = 1u << 4, b5 = 1u << 5;
    EXPECT_EQ(pageBreaksAfter(1, 5), 0u);
    EXPECT_EQ(pageBreaksAfter(5, 6), 0u);
    // The first argument is the count of season lines, the second the count of screens. Up to 5
    // lines need no break; from 6 to 14 three screens share a page, so five screens split as 1-3
    // and 4-5.
    EXPECT_EQ(pageBreaksAfter(6, 5), b3);
    EXPECT_EQ(pageBreaksAfter(14, 6), b3);
    // From 15 to 23 lines two screens share a page: 1-2, 3-4 and then the rest.
    EXPECT_EQ(pageBreaksAfter(15, 5), b2 | b4);
    EXPECT_EQ(pageBreaksAfter(23, 6), b2 | b4);
    // From 24 lines a screen has a page to itself. No break follows the last one, so five screens
    // end at bit 4 and six at bit 5.
    EXPECT_EQ(pageBreaksAfter(24, 5), b1 | b2 | b3 | b4);
    EXPECT_EQ(pageBreaksAfter(30, 6), b1 | b2 | b3 | b4 | b5);
    EXPECT_EQ(pageBreaksAfter(40, 6), b1 | b2 | b3 | b4 | b5);
}

TEST_F(FormTest, DimValuesAndWholeInnings) {
    PlayerFixture p = seasonsFixture(1, 2);
    auto block = makeBlock(p);
    setStat(*block, 1, 1, 1, 33);
    setStat(*block, 1, 5, 1, 200.66667f);
    // The last argument marks the value as unknown. It is still drawn as 0, so only the dim colour
    // tells it from a real zero.
    setStat(*block, 2, 6, 1, 0, true);  // batters faced unknown
    YearByYearForm form(*block);
    form.start();
    // G in columns 19-24, IP in 43-50 as a whole number, BF in 51-58.
    EXPECT_EQ(row(7).substr(18, 6), "    33");
    // The screen rounds 200.66667 to 201, unlike inningsNotation, which would give 200.2.
    EXPECT_EQ(row(7).substr(42, 8), "     201");
    EXPECT_EQ(console.cell(0, 7, 50).foreground(), testing::fixtureTitle);
    EXPECT_EQ(row(8).substr(50, 8), "       0");
    EXPECT_EQ(console.cell(0, 8, 58).foreground(), testing::fixtureDim);
    EXPECT_EQ(console.cell(0, 8, 58).background(), testing::fixtureBack);
    // The next column of the same row keeps the normal colour: dimming applies to the single value
    // and not to the season.
    EXPECT_EQ(console.cell(0, 8, 66).foreground(), testing::fixtureTitle);
}

}  // namespace
}  // namespace gs
