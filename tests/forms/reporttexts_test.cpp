// The report heading texts composed from a player's header record: names with and without
// a real name, one-season and longer careers, hands, birth and death dates, positions,
// the Hall of Fame, the printed title line, the key help and the heading colours.
#include "forms/reporttexts.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Table-driven checks of the heading texts that composeReportTexts writes into a FormHandOver. The
// first test copies each HeaderCase row into the hand-over's header, composes once, then compares
// the composed fields with the row's expected strings. Later tests vary the form settings, feed
// codes outside the tables and leave out parts of the dates, calling lifeDateText and
// formKeyHelpText directly as well. Comparisons are exact, so the blanks around and inside the
// expected texts are part of the contract. The header must be filled before composing, because the
// texts are read straight after that call.
struct HeaderCase {
    const char* what;
    // Header fields.
    const char* first;
    const char* last;
    const char* real;
    char bats;
    char throws;
    int primary;
    // 0 means no second position: the text then has no slash, as in " Pitcher " against "
    // Outfield / Pitcher ".
    int secondary;
    int birth[3];  // month, day, year
    // Month 0 marks a living player whatever the rest holds: {0, 9, 9} must still give an empty
    // died text. Birth dates differ, since a year without a month is shown there.
    int death[3];
    int firstYear;
    // When equal to firstYear the career collapses to a single year: 1987 and 1987 give " 1987 ",
    // while 1990 and 1991 give " 1990 to 1991 ".
    int lastYear;
    // 'Y' produces the text; both 'N' and a blank leave it empty.
    char hallOfFame;
    // Expected texts.
    const char* playerTitle;
    const char* careerYears;
    // Padded to 14 characters like throwsText, so Left, Right and Both take the same width.
    const char* batsText;
    const char* throwsText;
    const char* born;
    const char* died;
    const char* position;
    const char* hallOfFameText;
    // First and last name go to capitals while the real name in parentheses keeps its case;
    // positions and hands are abbreviated, and absent parts leave no text behind.
    const char* printTitle;
};

// The accented name is split into two literals because a hex escape takes in every hex digit that
// follows: "\xa4a" would be read as one escape. Capitals must turn byte A4 into A5, not just
// handle the ASCII letters.
const std::vector<HeaderCase> headerCases{
    {"real name, death, Hall of Fame, secondary position",
     "Babe",
     "Ruth",
     "George Herman",
     'L',
     'L',
     11,
     1,
     {2, 6, 1895},
     {8, 16, 1948},
     1914,
     1935,
     'Y',
     " Babe Ruth (George Herman) ",
     " 1914 to 1935 ",
     " Bats   Left  ",
     " Throws Left  ",
     " b. Feb 06, 1895 ",
     " d. Aug 16, 1948 ",
     "  Outfield / Pitcher ",
     "Hall of Fame ",
     "BABE RUTH (George Herman)  OF/ P   b. Feb 06, 1895   d. Aug 16, 1948   BL/TL   HOF"},
    {"no real name, living, one season, pitcher alone",
     "Joe",
     "Doe",
     "",
     'R',
     'L',
     1,
     0,
     {12, 25, 1960},
     {0, 9, 9},
     1987,
     1987,
     'N',
     " Joe Doe ",
     " 1987 ",
     " Bats   Right ",
     " Throws Left  ",
     " b. Dec 25, 1960 ",
     "",
     " Pitcher ",
     "",
     "JOE DOE   P   b. Dec 25, 1960   BR/TL"},
    {"switch hitter, padded fields, relief pitcher",
     "Al",
     "Van Der Berg",
     "Alan",
     'B',
     'B',
     12,
     0,
     {7, 10, 1970},
     {0, 0, 0},
     1990,
     1991,
     ' ',
     " Al Van Der Berg (Alan) ",
     " 1990 to 1991 ",
     " Bats   Both  ",
     " Throws Both  ",
     " b. Jul 10, 1970 ",
     "",
     " Relief Pitcher ",
     "",
     "AL VAN DER BERG (Alan)  RP   b. Jul 10, 1970   BB/TB"},
    {"accented letters of the code page in capitals on paper",
     "Tony",
     "Pe\xa4"
     "a",
     "",
     'R',
     'R',
     6,
     0,
     {10, 29, 1957},
     {0, 0, 0},
     1980,
     1991,
     'N',
     " Tony Pe\xa4"
     "a ",
     " 1980 to 1991 ",
     " Bats   Right ",
     " Throws Right ",
     " b. Oct 29, 1957 ",
     "",
     " Shortstop ",
     "",
     "TONY PE\xa5"
     "A  SS   b. Oct 29, 1957   BR/TR"},
};

TEST(ReportTexts, HeadingOfAPlayer) {
    for (const HeaderCase& c : headerCases) {
        // A new value-initialised hand-over for each row keeps one player's texts from satisfying
        // the next player's checks.
        auto b = std::make_unique<FormHandOver>();
        PlayerHeader& h = b->header;
        h.firstName.assign(c.first);
        h.lastName.assign(c.last);
        h.realName.assign(c.real);
        h.bats.assign(std::string(1, c.bats));
        h.throws.assign(std::string(1, c.throws));
        h.primaryPosition = static_cast<int16_t>(c.primary);
        h.secondaryPosition = static_cast<int16_t>(c.secondary);
        h.birthMonth = static_cast<int16_t>(c.birth[0]);
        h.birthDay = static_cast<int16_t>(c.birth[1]);
        h.birthYear = static_cast<int16_t>(c.birth[2]);
        h.deathMonth = static_cast<int16_t>(c.death[0]);
        h.deathDay = static_cast<int16_t>(c.death[1]);
        h.deathYear = static_cast<int16_t>(c.death[2]);
        h.firstYear = static_cast<int16_t>(c.firstYear);
        h.lastYear = static_cast<int16_t>(c.lastYear);
        h.hallOfFame.assign(std::string(1, c.hallOfFame));
        b->formNumber = 1;
        composeReportTexts(*b);
        EXPECT_EQ(b->playerTitle, c.playerTitle) << c.what;
        EXPECT_EQ(b->careerYearsText, c.careerYears) << c.what;
        EXPECT_EQ(b->batsText, c.batsText) << c.what;
        EXPECT_EQ(b->throwsText, c.throwsText) << c.what;
        EXPECT_EQ(b->bornText, c.born) << c.what;
        EXPECT_EQ(b->diedText, c.died) << c.what;
        EXPECT_EQ(b->positionText, c.position) << c.what;
        EXPECT_EQ(b->hallOfFameText, c.hallOfFameText) << c.what;
        EXPECT_EQ(b->printTitleLine, c.printTitle) << c.what;
    }
}

// The key help's ESC names where it leads: the browser's selections, or the Leader Board
// for a form opened from the board.
TEST(ReportTexts, TitleAndKeyHelpFollowFormatCategoryDisplayAndWayBack) {
    struct Case {
        int format;
        int category;
        int compressed;
        FormReturn returnTo;
        const char* title;
        const char* keyHelp;
    };
    // Formats 1, 2 and 3 select Almanac, Single Year and Matrix; category 0 is batting and 1
    // pitching. Compressed mode shortens the F1 text and adds the no-confirmation note,
    // independently of the way back.
    const Case cases[] = {
        {1, 0, 0, FormReturn::browser, "Almanac Batting Report For ",
         "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections"},
        {2, 1, 1, FormReturn::browser, "Single Year Pitching Report For ",
         "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections"},
        {3, 0, 1, FormReturn::browser, "Matrix Batting Report For ",
         "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections"},
        {1, 1, 0, FormReturn::leaderBoard, "Almanac Pitching Report For ",
         "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Leader Board"},
        {3, 0, 1, FormReturn::leaderBoard, "Matrix Batting Report For ",
         "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Leader Board"},
    };
    for (const Case& c : cases) {
        auto b = std::make_unique<FormHandOver>();
        b->formNumber = static_cast<int16_t>(c.format);
        b->category = static_cast<int16_t>(c.category);
        b->compressedMode = static_cast<int16_t>(c.compressed);
        b->returnTo = c.returnTo;
        composeReportTexts(*b);
        EXPECT_EQ(b->reportTitle, c.title);
        EXPECT_EQ(b->keyHelpText, c.keyHelp);
        // The direct call must agree with the composed field, so both routes to the key help stay
        // in step.
        EXPECT_EQ(formKeyHelpText(c.compressed != 0, c.returnTo), c.keyHelp);
        // The bar fits between the frame's sides.
        EXPECT_LE(std::string_view(c.keyHelp).size(), 78u);
    }
}

TEST(ReportTexts, UnknownCodesStayInsideTheirTables) {
    auto b = std::make_unique<FormHandOver>();
    // Neither 40 nor -3 has a position name, so both must come out blank rather than index past a
    // table.
    b->header.primaryPosition = 40;
    b->header.secondaryPosition = -3;
    b->header.birthMonth = 13;
    b->header.birthDay = 5;
    b->header.birthYear = 1900;
    b->header.bats.assign("X");
    composeReportTexts(*b);
    EXPECT_EQ(b->bornText, " b. 1900 ");  // no month, so no day either
    EXPECT_EQ(b->batsText, " Bats         ");
    // The slash stays although both names are blank, because the secondary code is not 0.
    EXPECT_EQ(b->positionText, "   /  ");
    // The print title copies the hand's letter as stored, so X appears here though batsText shows
    // a blank; throws was left empty, hence nothing after the T.
    EXPECT_EQ(b->printTitleLine, "     /     b. 1900   BX/T ");
}

TEST(ReportTexts, LifeDatesShowOnlyWhatIsKnown) {
    // A day needs its month: {0, 12, 1884} gives only the year, while {3, 5, 0} keeps "Mar 05".
    // With nothing known even the prefix is dropped.
    const struct {
        int month, day, year;
        const char* text;
    } cases[] = {
        {2, 6, 1895, " b. Feb 06, 1895 "},
        {12, 25, 1960, " b. Dec 25, 1960 "},
        {7, 0, 1884, " b. Jul 1884 "},
        {0, 0, 1884, " b. 1884 "},
        {0, 12, 1884, " b. 1884 "},
        {3, 5, 0, " b. Mar 05 "},
        {3, 0, 0, " b. Mar "},
        {0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lifeDateText(" b. ", c.month, c.day, c.year), c.text)
            << c.month << "/" << c.day << "/" << c.year;
    }
    // A header without any birth date: no text, and nothing of it in the print title.
    auto b = std::make_unique<FormHandOver>();
    b->header.firstName.assign("Al");
    b->header.lastName.assign("Nobody");
    composeReportTexts(*b);
    EXPECT_EQ(b->bornText, "");
    // The search is for lower case with a full stop, so the capitalised NOBODY cannot match it.
    EXPECT_EQ(b->printTitleLine.find("b."), std::string::npos) << b->printTitleLine;
}

TEST(ReportColours, CategoryColourAndBandBackground) {
    // The second argument is returned for batting and the third for pitching.
    EXPECT_EQ(categoryColourFor(0, 11, 14), 11);
    EXPECT_EQ(categoryColourFor(1, 11, 14), 14);
    const int expectedBand[] = {2, 0, 0, 2, 2};  // schemes Black, Blue, Brown, Gray, Mono
    // Background 2 passes through unchanged for schemes 0, 3 and 4; schemes 1 and 2 replace it
    // with 0.
    for (int scheme = 0; scheme < 5; ++scheme) {
        EXPECT_EQ(headingBackColourFor(scheme, 2), expectedBand[scheme]) << scheme;
    }
}

}  // namespace
}  // namespace gs
