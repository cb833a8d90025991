// Code tables of the data set: the team codes with their leagues and seasons and the 13
// position codes.
#include "data/codes.h"

#include <array>

namespace gs {

namespace {

// Team codes in code order: abbreviation, name, league, first and last season, second period.
// A last season of stillInExistence (2000) means the club still plays.
constexpr std::array<TeamCode, teamCodeCount> teamTable{{
    {"  None", "Did Not Play in Major Leagues", noLeague, 0, 0, 0, 0},               // 0
    {"3  Tms", "Three Teams", noLeague, 0, 0, 0, 0},                                 // 1
    {"4  Tms", "Four Teams", noLeague, 0, 0, 0, 0},                                  // 2
    {"BAL AA", "Baltimore Orioles", americanAssociation, 1882, 1891, 0, 0},          // 3
    {"BOS AA", "Boston Reds", americanAssociation, 1891, 1891, 0, 0},                // 4
    {"BKN AA", "Brooklyn Trolley-Dodgers", americanAssociation, 1884, 1888, 0, 0},   // 5
    {"BKN AA", "Brooklyn Bridegrooms", americanAssociation, 1889, 1889, 0, 0},       // 6
    {"BKN AA", "Brooklyn Gladiators", americanAssociation, 1890, 1890, 0, 0},        // 7
    {"CIN AA", "Cincinnati Red Stockings", americanAssociation, 1882, 1889, 0, 0},   // 8
    {"CIN AA", "Cincinnati Kellys", americanAssociation, 1891, 1891, 0, 0},          // 9
    {"CLE AA", "Cleveland Blues", americanAssociation, 1887, 1888, 0, 0},            // 10
    {"COL AA", "Columbus Buckeyes", americanAssociation, 1883, 1884, 0, 0},          // 11
    {"COL AA", "Columbus Buckeyes", americanAssociation, 1889, 1891, 0, 0},          // 12
    {"IND AA", "Indianapolis Hoosiers", americanAssociation, 1884, 1884, 0, 0},      // 13
    {"KC  AA", "Kansas City Cowboys", americanAssociation, 1888, 1889, 0, 0},        // 14
    {"LOU AA", "Louisville Eclipse", americanAssociation, 1882, 1884, 0, 0},         // 15
    {"LOU AA", "Louisville Colonels", americanAssociation, 1885, 1891, 0, 0},        // 16
    {"MIL AA", "Milwaukee Brewers", americanAssociation, 1891, 1891, 0, 0},          // 17
    {"NY  AA", "New York Metropolitans", americanAssociation, 1883, 1887, 0, 0},     // 18
    {"PHI AA", "Philadelphia Athletics", americanAssociation, 1882, 1891, 0, 0},     // 19
    {"PIT AA", "Pittsburgh Alleghenys", americanAssociation, 1882, 1886, 0, 0},      // 20
    {"RIC AA", "Richmond Virginians", americanAssociation, 1884, 1884, 0, 0},        // 21
    {"ROC AA", "Rochester Hop-Bitters", americanAssociation, 1890, 1890, 0, 0},      // 22
    {"STL AA", "St. Louis Brown Stockings", americanAssociation, 1882, 1882, 0, 0},  // 23
    {"STL AA", "St. Louis Browns", americanAssociation, 1883, 1891, 0, 0},           // 24
    {"SYR AA", "Syracuse Stars", americanAssociation, 1890, 1890, 0, 0},             // 25
    {"TOL AA", "Toledo Blue Stockings", americanAssociation, 1884, 1884, 0, 0},      // 26
    {"TOL AA", "Toledo Maumees", americanAssociation, 1890, 1890, 0, 0},             // 27
    {"WAS AA", "Washington Nationals", americanAssociation, 1884, 1884, 0, 0},       // 28
    {"WAS AA", "Washington Statesmen", americanAssociation, 1891, 1891, 0, 0},       // 29
    {"ALT UA", "Altoona Mountain Citys", unionAssociation, 1884, 1884, 0, 0},        // 30
    {"BAL UA", "Baltimore Monumentals", unionAssociation, 1884, 1884, 0, 0},         // 31
    {"BOS UA", "Boston Reds", unionAssociation, 1884, 1884, 0, 0},                   // 32
    {"CHI UA", "Chicago Browns", unionAssociation, 1884, 1884, 0, 0},                // 33
    {"CIN UA", "Cincinnati Outlaw Reds", unionAssociation, 1884, 1884, 0, 0},        // 34
    {"KC  UA", "Kansas City Unions", unionAssociation, 1884, 1884, 0, 0},            // 35
    {"MIL UA", "Milwaukee Cream Citys", unionAssociation, 1884, 1884, 0, 0},         // 36
    {"PHI UA", "Philadelphia Keystones", unionAssociation, 1884, 1884, 0, 0},        // 37
    {"PIT UA", "Pittsburgh Stogies", unionAssociation, 1884, 1884, 0, 0},            // 38
    {"STL UA", "St. Louis Maroons", unionAssociation, 1884, 1884, 0, 0},             // 39
    {"STP UA", "St. Paul Saints", unionAssociation, 1884, 1884, 0, 0},               // 40
    {"WAS UA", "Washington Nationals", unionAssociation, 1884, 1884, 0, 0},          // 41
    {"WIL UA", "Wilmington Quicksteps", unionAssociation, 1884, 1884, 0, 0},         // 42
    {"BOS PL", "Boston Reds", playersLeague, 1890, 1890, 0, 0},                      // 43
    {"BKN PL", "Brooklyn Wonders", playersLeague, 1890, 1890, 0, 0},                 // 44
    {"BUF PL", "Buffalo Bisons", playersLeague, 1890, 1890, 0, 0},                   // 45
    {"CHI PL", "Chicago Pirates", playersLeague, 1890, 1890, 0, 0},                  // 46
    {"CLE PL", "Cleveland Infants", playersLeague, 1890, 1890, 0, 0},                // 47
    {"NY  PL", "New York Giants", playersLeague, 1890, 1890, 0, 0},                  // 48
    {"PHI PL", "Philadelphia Quakers", playersLeague, 1890, 1890, 0, 0},             // 49
    {"PIT PL", "Pittsburgh Burghers", playersLeague, 1890, 1890, 0, 0},              // 50
    {"BAL FL", "Baltimore Terrapins", federalLeague, 1914, 1915, 0, 0},              // 51
    {"BKN FL", "Brooklyn Tip-Tops", federalLeague, 1914, 1915, 0, 0},                // 52
    {"BUF FL", "Buffalo Buffeds", federalLeague, 1914, 1914, 0, 0},                  // 53
    {"BUF FL", "Buffalo Blues", federalLeague, 1915, 1915, 0, 0},                    // 54
    {"CHI FL", "Chicago Chi-Feds", federalLeague, 1914, 1914, 0, 0},                 // 55
    {"CHI FL", "Chicago Whales", federalLeague, 1915, 1915, 0, 0},                   // 56
    {"IND FL", "Indianapolis Hoosiers", federalLeague, 1914, 1915, 0, 0},            // 57
    {"KC  FL", "Kansas City Packers", federalLeague, 1914, 1915, 0, 0},              // 58
    {"NEW FL", "Newark Peppers", federalLeague, 1914, 1915, 0, 0},                   // 59
    {"PIT FL", "PIttsburgh Rebels", federalLeague, 1914, 1915, 0, 0},                // 60
    {"STL FL", "St. Louis Terriers", federalLeague, 1914, 1915, 0, 0},               // 61
    {"BAL AL", "Baltimore Orioles", americanLeague, 1901, 1902, 0, 0},               // 62
    {"BAL AL", "Baltimore Orioles", americanLeague, 1954, 2000, 0, 0},               // 63
    {"BOS AL", "Boston Somersets", americanLeague, 1901, 1902, 0, 0},                // 64
    {"BOS AL", "Boston Pilgrims", americanLeague, 1903, 1906, 0, 0},                 // 65
    {"BOS AL", "Boston Red Sox", americanLeague, 1907, 2000, 0, 0},                  // 66
    {"CAL AL", "California Angels", americanLeague, 1965, 1996, 0, 0},               // 67
    {"CHI AL", "Chicago White Stockings", americanLeague, 1901, 1903, 0, 0},         // 68
    {"CHI AL", "Chicago White Sox", americanLeague, 1904, 2000, 0, 0},               // 69
    {"CLE AL", "Cleveland Blues", americanLeague, 1901, 1904, 0, 0},                 // 70
    {"CLE AL", "Cleveland Naps", americanLeague, 1905, 1914, 0, 0},                  // 71
    {"CLE AL", "Cleveland Indians", americanLeague, 1915, 2021, 0, 0},               // 72
    {"DET AL", "Detroit Tigers", americanLeague, 1901, 2000, 0, 0},                  // 73
    {"KC  AL", "Kansas City Athletics", americanLeague, 1955, 1967, 0, 0},           // 74
    {"KC  AL", "Kansas City Royals", americanLeague, 1969, 2000, 0, 0},              // 75
    {"LA  AL", "Los Angeles Angels", americanLeague, 1961, 1964, 0, 0},              // 76
    {"MIL AL", "Milwaukee Brewers", americanLeague, 1901, 1901, 0, 0},               // 77
    {"MIL AL", "Milwaukee Brewers", americanLeague, 1970, 1997, 0, 0},               // 78
    {"MIN AL", "Minnesota Twins", americanLeague, 1961, 2000, 0, 0},                 // 79
    {"NY  AL", "New York Highlanders", americanLeague, 1903, 1912, 0, 0},            // 80
    {"NY  AL", "New York Yankees", americanLeague, 1913, 2000, 0, 0},                // 81
    {"OAK AL", "Oakland Athletics", americanLeague, 1968, 2000, 0, 0},               // 82
    {"PHI AL", "Philadelphia Athletics", americanLeague, 1901, 1954, 0, 0},          // 83
    {"STL AL", "St. Louis Browns", americanLeague, 1902, 1953, 0, 0},                // 84
    {"SEA AL", "Seattle Pilots", americanLeague, 1969, 1969, 0, 0},                  // 85
    {"SEA AL", "Seattle Mariners", americanLeague, 1977, 2000, 0, 0},                // 86
    {"TEX AL", "Texas Rangers", americanLeague, 1972, 2000, 0, 0},                   // 87
    {"TOR AL", "Toronto Blue Jays", americanLeague, 1977, 2000, 0, 0},               // 88
    {"WAS AL", "Washington Nationals", americanLeague, 1901, 1956, 0, 0},            // 89
    {"WAS AL", "Washington Senators", americanLeague, 1957, 1971, 0, 0},             // 90
    {"ATL NL", "Atlanta Braves", nationalLeague, 1966, 2000, 0, 0},                  // 91
    {"BAL NL", "Baltimore Orioles", nationalLeague, 1892, 1899, 0, 0},               // 92
    {"BOS NL", "Boston Red Caps", nationalLeague, 1876, 1882, 0, 0},                 // 93
    {"BOS NL", "Boston Beaneaters", nationalLeague, 1883, 1906, 0, 0},               // 94
    {"BOS NL", "Boston Doves", nationalLeague, 1907, 1910, 0, 0},                    // 95
    {"BOS NL", "Boston Rustlers", nationalLeague, 1911, 1911, 0, 0},                 // 96
    {"BOS NL", "Boston Braves", nationalLeague, 1912, 1935, 1941, 1952},             // 97
    {"BOS NL", "Boston Bees", nationalLeague, 1936, 1940, 0, 0},                     // 98
    {"BKN NL", "Brooklyn Bridegrooms", nationalLeague, 1890, 1898, 0, 0},            // 99
    {"BKN NL", "Brooklyn Superbas", nationalLeague, 1899, 1910, 0, 0},               // 100
    {"BKN NL", "Brooklyn Dodgers", nationalLeague, 1911, 1913, 1932, 1957},          // 101
    {"BKN NL", "Brooklyn Robins", nationalLeague, 1914, 1931, 0, 0},                 // 102
    {"BUF NL", "Buffalo Bisons", nationalLeague, 1879, 1885, 0, 0},                  // 103
    {"CHI NL", "Chicago White Stockings", nationalLeague, 1876, 1889, 0, 0},         // 104
    {"CHI NL", "Chicago Colts", nationalLeague, 1890, 1897, 0, 0},                   // 105
    {"CHI NL", "Chicago Orphans", nationalLeague, 1898, 1901, 0, 0},                 // 106
    {"CHI NL", "Chicago Cubs", nationalLeague, 1902, 2000, 0, 0},                    // 107
    {"CIN NL", "Cincinnati Red Stockings", nationalLeague, 1876, 1877, 0, 0},        // 108
    {"CIN NL", "Cincinnati Reds", nationalLeague, 1878, 1880, 0, 0},                 // 109
    {"CIN NL", "Cincinnati Reds", nationalLeague, 1890, 1952, 1959, 2000},           // 110
    {"CIN NL", "Cincinnati Redlegs", nationalLeague, 1953, 1958, 0, 0},              // 111
    {"CLE NL", "Cleveland Blues", nationalLeague, 1879, 1884, 0, 0},                 // 112
    {"CLE NL", "Cleveland Spiders", nationalLeague, 1889, 1899, 0, 0},               // 113
    {"DET NL", "Detroit Wolverines", nationalLeague, 1881, 1888, 0, 0},              // 114
    {"HAR NL", "Hartford Dark Blues", nationalLeague, 1876, 1877, 0, 0},             // 115
    {"HOU NL", "Houston Colt .45's", nationalLeague, 1962, 1964, 0, 0},              // 116
    {"HOU NL", "Houston Astros", nationalLeague, 1965, 2012, 0, 0},                  // 117
    {"IND NL", "Indianapolis Hoosiers", nationalLeague, 1878, 1878, 0, 0},           // 118
    {"IND NL", "Indianapolis Hoosiers", nationalLeague, 1887, 1889, 0, 0},           // 119
    {"KC  NL", "Kansas City Cowboys", nationalLeague, 1886, 1886, 0, 0},             // 120
    {"LA  NL", "Los Angeles Dodgers", nationalLeague, 1958, 2000, 0, 0},             // 121
    {"LOU NL", "Louisville Grays", nationalLeague, 1876, 1877, 0, 0},                // 122
    {"LOU NL", "Louisville Colonels", nationalLeague, 1892, 1899, 0, 0},             // 123
    {"MIL NL", "Milwaukee Cream Citys", nationalLeague, 1878, 1878, 0, 0},           // 124
    {"MIL NL", "Milwaukee Braves", nationalLeague, 1953, 1965, 0, 0},                // 125
    {"MON NL", "Montreal Expos", nationalLeague, 1969, 2004, 0, 0},                  // 126
    {"NY  NL", "New York Mutuals", nationalLeague, 1876, 1876, 0, 0},                // 127
    {"NY  NL", "New York Gothams", nationalLeague, 1883, 1884, 0, 0},                // 128
    {"NY  NL", "New York Giants", nationalLeague, 1885, 1957, 0, 0},                 // 129
    {"NY  NL", "New York Mets", nationalLeague, 1962, 2000, 0, 0},                   // 130
    {"PHI NL", "Philadelphia Athletics", nationalLeague, 1876, 1876, 0, 0},          // 131
    {"PHI NL", "Philadelphia Quakers", nationalLeague, 1883, 1889, 0, 0},            // 132
    {"PHI NL", "Philadelphia Phillies", nationalLeague, 1890, 1943, 1946, 2000},     // 133
    {"PHI NL", "Philadelphia Blue Jays", nationalLeague, 1944, 1945, 0, 0},          // 134
    {"PIT NL", "Pittsburgh Alleghenys", nationalLeague, 1887, 1890, 0, 0},           // 135
    {"PIT NL", "Pittsburgh Pirates", nationalLeague, 1891, 2000, 0, 0},              // 136
    {"PRO NL", "Providence Grays", nationalLeague, 1878, 1885, 0, 0},                // 137
    {"STL NL", "St. Louis Brown Stockings", nationalLeague, 1876, 1877, 0, 0},       // 138
    {"STL NL", "St. Louis Maroons", nationalLeague, 1885, 1886, 0, 0},               // 139
    {"STL NL", "St. Louis Browns", nationalLeague, 1892, 1898, 0, 0},                // 140
    {"STL NL", "St. Louis Perfectos", nationalLeague, 1899, 1899, 0, 0},             // 141
    {"STL NL", "St. Louis Cardinals", nationalLeague, 1900, 2000, 0, 0},             // 142
    {"SD  NL", "San Diego Padres", nationalLeague, 1969, 2000, 0, 0},                // 143
    {"SF  NL", "San Francisco Giants", nationalLeague, 1958, 2000, 0, 0},            // 144
    {"SYR NL", "Syracuse Stars", nationalLeague, 1879, 1879, 0, 0},                  // 145
    {"TRO NL", "Troy Trojans", nationalLeague, 1879, 1882, 0, 0},                    // 146
    {"WAS NL", "Washington Statesmen", nationalLeague, 1886, 1889, 0, 0},            // 147
    {"WAS NL", "Washington Senators", nationalLeague, 1892, 1899, 0, 0},             // 148
    {"WOR NL", "Worcester Ruby Legs", nationalLeague, 1880, 1882, 0, 0},             // 149
    // The clubs of 1993 onward, in the order of their first season.
    {"COL NL", "Colorado Rockies", nationalLeague, 1993, 2000, 0, 0},               // 150
    {"FLA NL", "Florida Marlins", nationalLeague, 1993, 2011, 0, 0},                // 151
    {"ANA AL", "Anaheim Angels", americanLeague, 1997, 2004, 0, 0},                 // 152
    {"TB  AL", "Tampa Bay Devil Rays", americanLeague, 1998, 2007, 0, 0},           // 153
    {"ARI NL", "Arizona Diamondbacks", nationalLeague, 1998, 2000, 0, 0},           // 154
    {"MIL NL", "Milwaukee Brewers", nationalLeague, 1998, 2000, 0, 0},              // 155
    {"LA  AL", "Los Angeles Angels of Anaheim", americanLeague, 2005, 2000, 0, 0},  // 156
    {"WAS NL", "Washington Nationals", nationalLeague, 2005, 2000, 0, 0},           // 157
    {"TB  AL", "Tampa Bay Rays", americanLeague, 2008, 2000, 0, 0},                 // 158
    {"MIA NL", "Miami Marlins", nationalLeague, 2012, 2000, 0, 0},                  // 159
    {"HOU AL", "Houston Astros", americanLeague, 2013, 2000, 0, 0},                 // 160
    {"CLE AL", "Cleveland Guardians", americanLeague, 2022, 2000, 0, 0},            // 161
}};

constexpr TeamCode blankTeam{"      ", "", noLeague, 0, 0, 0, 0};

// One row of texts for a position code. The forms are stored side by side rather than derived by
// padding: for code 1 they are "P", "Pitcher", " P" and "P ". The views point at string literals,
// so they stay valid for the whole run. A new position needs all four texts and a larger
// positionCodeCount, which sizes the table and bounds its lookups.
struct PositionCode {
    std::string_view shortForm;
    std::string_view longForm;
    // Row 0 holds two spaces here and not the word "None", so a player without a position leaves
    // the column empty but keeps its width.
    std::string_view column;    // two characters, right-aligned
    // Row 0 is the exception to the width: it holds "None " with five characters, so code that
    // lays out a list must not count on two characters for code 0.
    std::string_view listText;  // two characters, left-aligned
};

// Position codes 0..12 in code order.
constexpr std::array<PositionCode, positionCodeCount> positionTable{{
    {"None", "None", "  ", "None "},
    {"P", "Pitcher", " P", "P "},
    {"C", "Catcher", " C", "C "},
    {"1B", "First Base", "1B", "1B"},
    {"2B", "Second Base", "2B", "2B"},
    {"3B", "Third Base", "3B", "3B"},
    {"SS", "Shortstop", "SS", "SS"},
    {"LF", "Left Field", "LF", "LF"},
    {"CF", "Center Field", "CF", "CF"},
    {"RF", "Right Field", "RF", "RF"},
    {"DH", "Designated Hitter", "DH", "DH"},
    {"OF", "Outfield", "OF", "OF"},
    {"RP", "Relief Pitcher", "RP", "RP"},
}};

// League names by league number; 0 (no league) is empty.
constexpr std::array<std::string_view, leagueNameCount> leagueTable{
    "",
    "American Association",
    "Union Association",
    "Players League",
    "Federal League",
    "American League",
    "National League",
};

// True when year lies in first..last; a last of stillInExistence has no end.
bool within(int year, int first, int last) {
    // The first season is tested before anything else, so an open end extends only forwards. The
    // end marker may be smaller than the first season: for code 157 (2005, 2000) the year 2010
    // passes 2010 >= 2005, fails 2010 <= 2000 and is accepted because last is the marker, while
    // 2004 already fails the first test. A last season of 2000 therefore cannot mean that a club
    // stopped in 2000.
    return year >= first && (year <= last || last == stillInExistence);
}

}  // namespace

// The bounds check for indexing teamTable. The same constant sizes the table, so 161 passes and
// 162 or -1 does not. When clubs are added, append the rows and raise teamCodeCount together: too
// many rows do not compile, but a count raised without rows leaves zeroed entries that pass this
// check.
bool isTeamCode(int code) {
    return code >= 0 && code < teamCodeCount;
}

// The result is a reference to a constant with static storage, either a table row or blankTeam, so
// it can be kept without a copy. The array's index operator does no range check of its own, so the
// test has to come first. An unknown code cannot be told from the result's league alone, since
// codes 0 to 2 have noLeague too; isTeamCode() tells them apart.
const TeamCode& teamCode(int code) {
    return isTeamCode(code) ? teamTable[code] : blankTeam;
}

// Decides in three steps whose order matters: unknown codes are turned away, the special codes are
// accepted, and only then are the stored years compared. Both ends of a period count as seasons
// played, so code 4 (1891, 1891) fits exactly the year 1891.
bool teamExistedIn(int code, int year) {
    // This must precede the direct table access below. Going through teamCode() instead would not
    // do the same: the blank entry has zero years, and the year 0 would fit them.
    if (!isTeamCode(code)) return false;
    // The special rows have 0 as first and last year, so the period test would turn down every
    // real season for them. Returning here accepts any year, whatever its value.
    if (code <= 2) return true;
    const TeamCode& team = teamTable[code];
    // The second period is looked at only when it has a first year; otherwise its zeros would form
    // a period 0..0 that accepts the year 0. Code 101 has 1911 to 1913 and 1932 to 1957: 1912 fits
    // the first, 1940 the second, and 1920 falls in the gap and fits neither. A second period may
    // also be open: code 133 has 1946 to 2000, so 2010 fits through it, although the first period
    // ended in 1943.
    return within(year, team.firstYear, team.lastYear) ||
           (team.secondFirstYear != 0 && within(year, team.secondFirstYear, team.secondLastYear));
}

// Code 0 is a valid row and gives the word "None"; only a code outside 0..12 gives the empty text.
// A caller that wants nothing shown for a player without a position needs positionColumn()
// instead.
std::string_view positionShort(int code) {
    return (code >= 0 && code < positionCodeCount) ? positionTable[code].shortForm : "";
}

// Reads the same row as positionShort(), so code 7 gives "Left Field" here and "LF" there. Code 0
// gives "None" in both.
std::string_view positionLong(int code) {
    return (code >= 0 && code < positionCodeCount) ? positionTable[code].longForm : "";
}

// The fallback is two spaces and not an empty text, because a shorter result would shift whatever
// is printed after it on the line. Code 0 yields the same two spaces, so the result does not show
// whether a code was none or unknown.
std::string_view positionColumn(int code) {
    return (code >= 0 && code < positionCodeCount) ? positionTable[code].column : "  ";
}

// Unlike positionColumn(), this does not hold a fixed width: code 1 gives two characters, code 0
// gives five and an unknown code gives none. A list that needs aligned text after it has to pad
// the result itself.
std::string_view positionListText(int code) {
    return (code >= 0 && code < positionCodeCount) ? positionTable[code].listText : "";
}

// Takes the league from the table row, not from the letters in the abbreviation. Because the
// lookup goes through teamCode(), no check is needed here: code 66 gives americanLeague, and code
// 200 reaches the blank entry and gives noLeague.
League leagueOf(int code) {
    return teamCode(code).league;
}

// Takes a plain int so that a number from elsewhere can be passed without first being made a
// League; the range is checked before indexing. The position in leagueTable is the enumerator's
// value, so the order of the names and the numbers in League must change together.
std::string_view leagueTitle(int league) {
    return league >= 0 && league < leagueNameCount ? leagueTable[league] : "";
}

// Chains the two lookups: code 153 leads to americanLeague, which is 5, and entry 5 is "American
// League". An unknown code passes through noLeague to entry 0, which is empty, so no separate test
// is needed.
std::string_view leagueName(int code) {
    return leagueTitle(leagueOf(code));
}

// Compares with americanLeague alone, so the American Association codes (3 to 29) give false. A
// false result does not mean the National League: the other leagues, the special codes and unknown
// codes give it as well.
bool isAmericanLeague(int code) {
    return leagueOf(code) == americanLeague;
}

// Months count from 1 here while the array counts from 0, so 1 reads entry 0 ("Jan") and 12 reads
// entry 11 ("Dec").
std::string_view monthAbbreviation(int month) {
    // Being static and constexpr, the array is built at compile time and not on each call. The
    // views refer to literals, so the returned text outlives the call.
    static constexpr std::array<std::string_view, 12> months{
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The range test guards the conversion as well as the lookup: for month 0 the index would be
    // -1, which becomes a huge unsigned number. The conditional evaluates only the chosen side, so
    // that index is not formed for a month out of range.
    return month >= 1 && month <= 12 ? months[static_cast<std::size_t>(month - 1)] : "";
}

// Returns a string of its own, unlike the lookups above that return views into constant tables,
// because the two-team form has to be put together. The order of the arguments is the order in the
// text.
std::string teamText(int team1, int team2) {
    // Code 0 is the table's "None" row, which leaves 0 free to mean that there is no second team.
    // So (66, 0) gives "Boston Red Sox", (1, 0) gives "Three Teams", and an unknown first code
    // with 0 gives an empty text. Only team2 is tested: with team1 0 and a real team2 the two-team
    // form is used.
    if (team2 == 0) return std::string(teamCode(team1).name);
    // The two-team form uses abbreviations, which have six characters each, so it comes to 6 + 2 +
    // 6 = 14 characters: (66, 81) gives "BOS AL, NY  AL". An unknown code contributes six spaces
    // and keeps that length.
    std::string text(teamCode(team1).abbreviation);
    text += ", ";
    text += teamCode(team2).abbreviation;
    return text;
}

}  // namespace gs
