// Code tables: team codes with their leagues and seasons, positions, and blanks for codes
// outside the tables.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/codes.h"

namespace gs {
namespace {

// Looks codes up in the tables of teams, leagues, positions and months and compares the answers
// with rows written out by hand. The tests share no state: fixed rows of the team table come
// first, then a loop that holds the columns of the club codes against one another, then seasons,
// codes outside the tables, and the texts built from codes. A failing EXPECT prints its code and
// the loop goes on, so one run names the wrong rows together. Codes 0 to 2 stand for no single
// club, so the loops over clubs begin at 3.
TEST(CodesTest, TeamEntries) {
    struct Case {
        int code;
        const char* abbreviation;
        const char* name;
        int firstYear;
        int lastYear;
        const char* league;
    };
    // The rows take both ends of the league ranges of the older codes: 3 and 29, 30 and 42, 43 and
    // 50, 51 and 61, 62 and 90, 91 and 149. An abbreviation is the club padded to three
    // characters, a space and the league, hence the two spaces in "SD  NL". Spelling is compared
    // exactly, so a corrected name in the table needs the same change here.
    const Case cases[] = {
        {0, "  None", "Did Not Play in Major Leagues", 0, 0, ""},
        {1, "3  Tms", "Three Teams", 0, 0, ""},
        {2, "4  Tms", "Four Teams", 0, 0, ""},
        {3, "BAL AA", "Baltimore Orioles", 1882, 1891, "American Association"},
        {29, "WAS AA", "Washington Statesmen", 1891, 1891, "American Association"},
        {30, "ALT UA", "Altoona Mountain Citys", 1884, 1884, "Union Association"},
        {42, "WIL UA", "Wilmington Quicksteps", 1884, 1884, "Union Association"},
        {43, "BOS PL", "Boston Reds", 1890, 1890, "Players League"},
        {50, "PIT PL", "Pittsburgh Burghers", 1890, 1890, "Players League"},
        {51, "BAL FL", "Baltimore Terrapins", 1914, 1915, "Federal League"},
        {60, "PIT FL", "PIttsburgh Rebels", 1914, 1915, "Federal League"},
        {61, "STL FL", "St. Louis Terriers", 1914, 1915, "Federal League"},
        {62, "BAL AL", "Baltimore Orioles", 1901, 1902, "American League"},
        {66, "BOS AL", "Boston Red Sox", 1907, 2000, "American League"},
        {67, "CAL AL", "California Angels", 1965, 1996, "American League"},
        {72, "CLE AL", "Cleveland Indians", 1915, 2021, "American League"},
        {78, "MIL AL", "Milwaukee Brewers", 1970, 1997, "American League"},
        {90, "WAS AL", "Washington Senators", 1957, 1971, "American League"},
        {91, "ATL NL", "Atlanta Braves", 1966, 2000, "National League"},
        {116, "HOU NL", "Houston Colt .45's", 1962, 1964, "National League"},
        {117, "HOU NL", "Houston Astros", 1965, 2012, "National League"},
        {126, "MON NL", "Montreal Expos", 1969, 2004, "National League"},
        {143, "SD  NL", "San Diego Padres", 1969, 2000, "National League"},
        {149, "WOR NL", "Worcester Ruby Legs", 1880, 1882, "National League"},
        // The clubs of 1993 onward; a last season of 2000 still marks a club still playing.
        {150, "COL NL", "Colorado Rockies", 1993, 2000, "National League"},
        {151, "FLA NL", "Florida Marlins", 1993, 2011, "National League"},
        {152, "ANA AL", "Anaheim Angels", 1997, 2004, "American League"},
        {153, "TB  AL", "Tampa Bay Devil Rays", 1998, 2007, "American League"},
        {154, "ARI NL", "Arizona Diamondbacks", 1998, 2000, "National League"},
        {155, "MIL NL", "Milwaukee Brewers", 1998, 2000, "National League"},
        {156, "LA  AL", "Los Angeles Angels of Anaheim", 2005, 2000, "American League"},
        {157, "WAS NL", "Washington Nationals", 2005, 2000, "National League"},
        {158, "TB  AL", "Tampa Bay Rays", 2008, 2000, "American League"},
        {159, "MIA NL", "Miami Marlins", 2012, 2000, "National League"},
        {160, "HOU AL", "Houston Astros", 2013, 2000, "American League"},
        {161, "CLE AL", "Cleveland Guardians", 2022, 2000, "American League"},
    };
    for (const Case& c : cases) {
        const TeamCode& team = teamCode(c.code);
        EXPECT_EQ(team.abbreviation, c.abbreviation) << c.code;
        EXPECT_EQ(team.name, c.name) << c.code;
        EXPECT_EQ(team.firstYear, c.firstYear) << c.code;
        EXPECT_EQ(team.lastYear, c.lastYear) << c.code;
        EXPECT_EQ(leagueName(c.code), c.league) << c.code;
    }
}

// The league suffix of every abbreviation agrees with the league column of its code (the
// original codes keep the league their range gave them), and every club's seasons run
// forwards unless it is still playing.
TEST(CodesTest, AbbreviationsAgreeWithLeagueRanges) {
    const std::pair<std::string, std::string> suffixes[] = {
        {"AA", "American Association"}, {"UA", "Union Association"}, {"PL", "Players League"},
        {"FL", "Federal League"},       {"AL", "American League"},   {"NL", "National League"}};
    // Codes 0 to 2 are left out because they have no league suffix and a first season of 0, which
    // the checks below would reject.
    for (int code = 3; code < teamCodeCount; ++code) {
        const TeamCode& team = teamCode(code);
        // This has to stop the test on failure: the lines below index character 3 and cut from
        // character 4, and substr throws when the text is shorter than that.
        ASSERT_EQ(team.abbreviation.size(), 6u) << code;
        EXPECT_EQ(team.abbreviation[3], ' ') << code;
        const std::string suffix(team.abbreviation.substr(4));
        // A suffix missing from the pairs leaves league empty, so the comparison below fails for a
        // code that does have a league name. A new league needs a pair here.
        std::string league;
        for (const auto& [s, name] : suffixes) {
            if (s == suffix) league = name;
        }
        EXPECT_EQ(leagueName(code), league) << code;
        // The American Association ("AA") must not count as the American League; the test is on
        // the suffix "AL" alone.
        EXPECT_EQ(isAmericanLeague(code), suffix == "AL") << code;
        EXPECT_FALSE(team.name.empty()) << code;
        // A club still playing carries the marker in place of a real last season, and the marker
        // can be smaller than the first season: code 156 has 2005 and 2000. The order of the two
        // years means something only for the others.
        if (team.lastYear != stillInExistence) {
            EXPECT_LE(team.firstYear, team.lastYear) << code;
        }
        EXPECT_GE(team.firstYear, 1876) << code;
        if (code < originalTeamCodeCount) {
            // For the older codes the league follows from the code's range: 29 is still American
            // Association, 30 is Union Association, 90 American League and 91 National League.
            // Later codes mix the leagues (151 is National, 152 American), so this chain must not
            // be applied to them.
            const int rangeLeague = code <= 29   ? americanAssociation
                                    : code <= 42 ? unionAssociation
                                    : code <= 50 ? playersLeague
                                    : code <= 61 ? federalLeague
                                    : code <= 90 ? americanLeague
                                                 : nationalLeague;
            EXPECT_EQ(leagueOf(code), rangeLeague) << code;
        }
    }
}

TEST(CodesTest, SeasonsOfATeamIncludingSecondPeriods) {
    struct Case {
        int code;
        int year;
        bool existed;
    };
    // Code 97 shows a club with a gap: it plays in 1912 and 1935, is absent in 1938, is back from
    // 1941 to 1952 and gone in 1953. Code 66 has a last season of 2000 in the table and still
    // exists in 2024, because that year means still playing; 161 does even in 9999. Code 67, with
    // a real last season of 1996, ends there. Codes 0 to 2 exist in the years tried, and codes
    // outside the table do not.
    const Case cases[] = {
        {97, 1912, true},   {97, 1935, true},     {97, 1938, false},  {97, 1941, true},
        {97, 1948, true},   {97, 1952, true},     {97, 1953, false},  {101, 1911, true},
        {101, 1913, true},  {101, 1920, false},   {101, 1932, true},  {101, 1957, true},
        {101, 1958, false}, {110, 1890, true},    {110, 1952, true},  {110, 1955, false},
        {110, 1959, true},  {110, 2000, true},    {133, 1943, true},  {133, 1944, false},
        {133, 1946, true},  {133, 2000, true},    {66, 1906, false},  {66, 1907, true},
        {66, 2000, true},   {30, 1884, true},     {30, 1885, false},  {98, 1941, false},
        {0, 1990, true},    {1, 1876, true},      {2, 2000, true},    {150, 1990, false},
        {-1, 1990, false},  {32767, 1990, false}, {66, 2024, true},   {110, 2024, true},
        {133, 2024, true},  {67, 1996, true},     {67, 1997, false},  {78, 1997, true},
        {78, 1998, false},  {126, 2004, true},    {126, 2005, false}, {117, 2012, true},
        {117, 2013, false}, {72, 2021, true},     {72, 2022, false},  {150, 1993, true},
        {150, 2024, true},  {151, 2011, true},    {151, 2012, false}, {152, 1996, false},
        {152, 2004, true},  {152, 2005, false},   {153, 2007, true},  {153, 2008, false},
        {156, 2004, false}, {156, 2024, true},    {160, 2012, false}, {160, 2013, true},
        {161, 2021, false}, {161, 2022, true},    {161, 9999, true},  {162, 2024, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(teamExistedIn(c.code, c.year), c.existed) << c.code << " in " << c.year;
    }
    for (int code = 3; code < teamCodeCount; ++code) {
        const TeamCode& team = teamCode(code);
        // A second first season of 0 means that the club has one period. These four codes are the
        // ones with two, so giving another club a second period means adding it here.
        const bool second = code == 97 || code == 101 || code == 110 || code == 133;
        EXPECT_EQ(team.secondFirstYear != 0, second) << code;
    }
}

TEST(CodesTest, CodesOutsideTheTablesGiveBlanks) {
    // 162 is the first code past the table, and the two extremes are the limits of a 16-bit
    // number, which a damaged record could hold.
    for (int code : {-32768, -1, 162, 999, 32767}) {
        EXPECT_FALSE(isTeamCode(code)) << code;
        // The blank abbreviation is six spaces, not an empty text, so a column of abbreviations
        // keeps its width. The name has no fixed width and is empty.
        EXPECT_EQ(teamCode(code).abbreviation, "      ") << code;
        EXPECT_EQ(teamCode(code).name, "") << code;
        EXPECT_EQ(leagueName(code), "") << code;
        EXPECT_FALSE(isAmericanLeague(code)) << code;
    }
    // 13 is the code just after the relief pitcher's 12. As with teams, the column form stays two
    // characters wide while the other forms become empty.
    for (int code : {-1, 13, 99, 32767}) {
        EXPECT_EQ(positionShort(code), "") << code;
        EXPECT_EQ(positionLong(code), "") << code;
        EXPECT_EQ(positionColumn(code), "  ") << code;
        EXPECT_EQ(positionListText(code), "") << code;
    }
    EXPECT_TRUE(isTeamCode(0));
    EXPECT_TRUE(isTeamCode(149));
    EXPECT_TRUE(isTeamCode(161));
    for (int league : {-1, 7, 99})
        EXPECT_EQ(leagueTitle(league), "") << league;
    // Months count from 1, so 0 is outside the table just as 13 is.
    for (int month : {-1, 0, 13})
        EXPECT_EQ(monthAbbreviation(month), "") << month;
}

TEST(CodesTest, MonthAbbreviations) {
    const std::pair<int, const char*> cases[] = {{1, "Jan"}, {2, "Feb"}, {9, "Sep"}, {12, "Dec"}};
    for (const auto& [month, text] : cases)
        EXPECT_EQ(monthAbbreviation(month), text) << month;
}

TEST(CodesTest, Positions) {
    struct Case {
        int code;
        const char* shortForm;
        const char* longForm;
        const char* column;
        const char* listText;
    };
    // The one-letter positions show how the forms differ: the column form is right-aligned (" P")
    // and the list form left-aligned ("P "), both two characters wide. Code 0 is the exception,
    // blank in the column but "None " in the list.
    const Case cases[] = {
        {0, "None", "None", "  ", "None "},      {1, "P", "Pitcher", " P", "P "},
        {2, "C", "Catcher", " C", "C "},         {3, "1B", "First Base", "1B", "1B"},
        {8, "CF", "Center Field", "CF", "CF"},   {10, "DH", "Designated Hitter", "DH", "DH"},
        {12, "RP", "Relief Pitcher", "RP", "RP"}};
    for (const Case& c : cases) {
        EXPECT_EQ(positionShort(c.code), c.shortForm) << c.code;
        EXPECT_EQ(positionLong(c.code), c.longForm) << c.code;
        EXPECT_EQ(positionColumn(c.code), c.column) << c.code;
        EXPECT_EQ(positionListText(c.code), c.listText) << c.code;
    }
}

TEST(CodesTest, TeamText) {
    struct Case {
        int team1;
        int team2;
        const char* text;
    };
    // A second code of 0 means one team, which is given by its full name; otherwise both
    // abbreviations are joined with a comma and a space. An unknown code alone gives an empty
    // text, but within a pair it gives its six blanks, so 66 and 200 make "BOS AL," followed by
    // seven spaces.
    const Case cases[] = {
        {66, 0, "Boston Red Sox"},
        {66, 81, "BOS AL, NY  AL"},
        {0, 0, "Did Not Play in Major Leagues"},
        {1, 0, "Three Teams"},
        {2, 0, "Four Teams"},
        {30, 0, "Altoona Mountain Citys"},
        {200, 0, ""},
        {66, 200, "BOS AL,       "},
        {-5, 74, "      , KC  AL"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(teamText(c.team1, c.team2), c.text) << c.team1 << "/" << c.team2;
    }
}

}  // namespace
}  // namespace gs
