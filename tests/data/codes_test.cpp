// Code tables: team codes with their leagues and seasons, positions, and blanks for codes
// outside the tables.
#include <gtest/gtest.h>

#include <string>

#include "data/codes.h"

namespace gs {
namespace {

TEST(CodesTest, TeamEntries) {
    struct Case {
        int code;
        const char* abbreviation;
        const char* name;
        int firstYear;
        int lastYear;
        const char* league;
    };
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
        {90, "WAS AL", "Washington Senators", 1957, 1971, "American League"},
        {91, "ATL NL", "Atlanta Braves", 1966, 2000, "National League"},
        {116, "HOU NL", "Houston Colt .45's", 1962, 1964, "National League"},
        {143, "SD  NL", "San Diego Padres", 1969, 2000, "National League"},
        {149, "WOR NL", "Worcester Ruby Legs", 1880, 1882, "National League"},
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

// The league suffix of every abbreviation agrees with the league range of its code, and
// every club's seasons run forwards.
TEST(CodesTest, AbbreviationsAgreeWithLeagueRanges) {
    const std::pair<std::string, std::string> suffixes[] = {
        {"AA", "American Association"}, {"UA", "Union Association"}, {"PL", "Players League"},
        {"FL", "Federal League"},       {"AL", "American League"},   {"NL", "National League"}};
    for (int code = 3; code < teamCodeCount; ++code) {
        const TeamCode& team = teamCode(code);
        ASSERT_EQ(team.abbreviation.size(), 6u) << code;
        EXPECT_EQ(team.abbreviation[3], ' ') << code;
        const std::string suffix(team.abbreviation.substr(4));
        std::string league;
        for (const auto& [s, name] : suffixes) {
            if (s == suffix) league = name;
        }
        EXPECT_EQ(leagueName(code), league) << code;
        EXPECT_EQ(isAmericanLeague(code), suffix == "AL") << code;
        EXPECT_FALSE(team.name.empty()) << code;
        EXPECT_LE(team.firstYear, team.lastYear) << code;
        EXPECT_GE(team.firstYear, 1876) << code;
        EXPECT_LE(team.lastYear, 2000) << code;
    }
}

TEST(CodesTest, SeasonsOfATeamIncludingSecondPeriods) {
    struct Case {
        int code;
        int year;
        bool existed;
    };
    const Case cases[] = {
        {97, 1912, true},   {97, 1935, true},    {97, 1938, false}, {97, 1941, true},
        {97, 1948, true},   {97, 1952, true},    {97, 1953, false}, {101, 1911, true},
        {101, 1913, true},  {101, 1920, false},  {101, 1932, true}, {101, 1957, true},
        {101, 1958, false}, {110, 1890, true},   {110, 1952, true}, {110, 1955, false},
        {110, 1959, true},  {110, 2000, true},   {133, 1943, true}, {133, 1944, false},
        {133, 1946, true},  {133, 2000, true},   {66, 1906, false}, {66, 1907, true},
        {66, 2000, true},   {30, 1884, true},    {30, 1885, false}, {98, 1941, false},
        {0, 1990, true},    {1, 1876, true},     {2, 2000, true},   {150, 1990, false},
        {-1, 1990, false},  {32767, 1990, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(teamExistedIn(c.code, c.year), c.existed) << c.code << " in " << c.year;
    }
    for (int code = 3; code < teamCodeCount; ++code) {
        const TeamCode& team = teamCode(code);
        const bool second = code == 97 || code == 101 || code == 110 || code == 133;
        EXPECT_EQ(team.secondFirstYear != 0, second) << code;
    }
}

TEST(CodesTest, CodesOutsideTheTablesGiveBlanks) {
    for (int code : {-32768, -1, 150, 156, 999, 32767}) {
        EXPECT_FALSE(isTeamCode(code)) << code;
        EXPECT_EQ(teamCode(code).abbreviation, "      ") << code;
        EXPECT_EQ(teamCode(code).name, "") << code;
        EXPECT_EQ(leagueName(code), "") << code;
        EXPECT_FALSE(isAmericanLeague(code)) << code;
    }
    for (int code : {-1, 13, 99, 32767}) {
        EXPECT_EQ(positionShort(code), "") << code;
        EXPECT_EQ(positionLong(code), "") << code;
        EXPECT_EQ(positionColumn(code), "  ") << code;
        EXPECT_EQ(positionListText(code), "") << code;
    }
    EXPECT_TRUE(isTeamCode(0));
    EXPECT_TRUE(isTeamCode(149));
}

TEST(CodesTest, Positions) {
    struct Case {
        int code;
        const char* shortForm;
        const char* longForm;
        const char* column;
        const char* listText;
    };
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
