// Code tables of the data set: the 150 team codes, the 13 position codes and the league
// ranges of team codes.
#include "data/codes.h"

#include <array>

namespace gs {

namespace {

// Team codes 0..149 in code order: abbreviation, name, first and last season, second period.
constexpr std::array<TeamCode, teamCodeCount> teamTable{{
    {"  None", "Did Not Play in Major Leagues", 0, 0, 0, 0},      // 0
    {"3  Tms", "Three Teams", 0, 0, 0, 0},                        // 1
    {"4  Tms", "Four Teams", 0, 0, 0, 0},                         // 2
    {"BAL AA", "Baltimore Orioles", 1882, 1891, 0, 0},            // 3
    {"BOS AA", "Boston Reds", 1891, 1891, 0, 0},                  // 4
    {"BKN AA", "Brooklyn Trolley-Dodgers", 1884, 1888, 0, 0},     // 5
    {"BKN AA", "Brooklyn Bridegrooms", 1889, 1889, 0, 0},         // 6
    {"BKN AA", "Brooklyn Gladiators", 1890, 1890, 0, 0},          // 7
    {"CIN AA", "Cincinnati Red Stockings", 1882, 1889, 0, 0},     // 8
    {"CIN AA", "Cincinnati Kellys", 1891, 1891, 0, 0},            // 9
    {"CLE AA", "Cleveland Blues", 1887, 1888, 0, 0},              // 10
    {"COL AA", "Columbus Buckeyes", 1883, 1884, 0, 0},            // 11
    {"COL AA", "Columbus Buckeyes", 1889, 1891, 0, 0},            // 12
    {"IND AA", "Indianapolis Hoosiers", 1884, 1884, 0, 0},        // 13
    {"KC  AA", "Kansas City Cowboys", 1888, 1889, 0, 0},          // 14
    {"LOU AA", "Louisville Eclipse", 1882, 1884, 0, 0},           // 15
    {"LOU AA", "Louisville Colonels", 1885, 1891, 0, 0},          // 16
    {"MIL AA", "Milwaukee Brewers", 1891, 1891, 0, 0},            // 17
    {"NY  AA", "New York Metropolitans", 1883, 1887, 0, 0},       // 18
    {"PHI AA", "Philadelphia Athletics", 1882, 1891, 0, 0},       // 19
    {"PIT AA", "Pittsburgh Alleghenys", 1882, 1886, 0, 0},        // 20
    {"RIC AA", "Richmond Virginians", 1884, 1884, 0, 0},          // 21
    {"ROC AA", "Rochester Hop-Bitters", 1890, 1890, 0, 0},        // 22
    {"STL AA", "St. Louis Brown Stockings", 1882, 1882, 0, 0},    // 23
    {"STL AA", "St. Louis Browns", 1883, 1891, 0, 0},             // 24
    {"SYR AA", "Syracuse Stars", 1890, 1890, 0, 0},               // 25
    {"TOL AA", "Toledo Blue Stockings", 1884, 1884, 0, 0},        // 26
    {"TOL AA", "Toledo Maumees", 1890, 1890, 0, 0},               // 27
    {"WAS AA", "Washington Nationals", 1884, 1884, 0, 0},         // 28
    {"WAS AA", "Washington Statesmen", 1891, 1891, 0, 0},         // 29
    {"ALT UA", "Altoona Mountain Citys", 1884, 1884, 0, 0},       // 30
    {"BAL UA", "Baltimore Monumentals", 1884, 1884, 0, 0},        // 31
    {"BOS UA", "Boston Reds", 1884, 1884, 0, 0},                  // 32
    {"CHI UA", "Chicago Browns", 1884, 1884, 0, 0},               // 33
    {"CIN UA", "Cincinnati Outlaw Reds", 1884, 1884, 0, 0},       // 34
    {"KC  UA", "Kansas City Unions", 1884, 1884, 0, 0},           // 35
    {"MIL UA", "Milwaukee Cream Citys", 1884, 1884, 0, 0},        // 36
    {"PHI UA", "Philadelphia Keystones", 1884, 1884, 0, 0},       // 37
    {"PIT UA", "Pittsburgh Stogies", 1884, 1884, 0, 0},           // 38
    {"STL UA", "St. Louis Maroons", 1884, 1884, 0, 0},            // 39
    {"STP UA", "St. Paul Saints", 1884, 1884, 0, 0},              // 40
    {"WAS UA", "Washington Nationals", 1884, 1884, 0, 0},         // 41
    {"WIL UA", "Wilmington Quicksteps", 1884, 1884, 0, 0},        // 42
    {"BOS PL", "Boston Reds", 1890, 1890, 0, 0},                  // 43
    {"BKN PL", "Brooklyn Wonders", 1890, 1890, 0, 0},             // 44
    {"BUF PL", "Buffalo Bisons", 1890, 1890, 0, 0},               // 45
    {"CHI PL", "Chicago Pirates", 1890, 1890, 0, 0},              // 46
    {"CLE PL", "Cleveland Infants", 1890, 1890, 0, 0},            // 47
    {"NY  PL", "New York Giants", 1890, 1890, 0, 0},              // 48
    {"PHI PL", "Philadelphia Quakers", 1890, 1890, 0, 0},         // 49
    {"PIT PL", "Pittsburgh Burghers", 1890, 1890, 0, 0},          // 50
    {"BAL FL", "Baltimore Terrapins", 1914, 1915, 0, 0},          // 51
    {"BKN FL", "Brooklyn Tip-Tops", 1914, 1915, 0, 0},            // 52
    {"BUF FL", "Buffalo Buffeds", 1914, 1914, 0, 0},              // 53
    {"BUF FL", "Buffalo Blues", 1915, 1915, 0, 0},                // 54
    {"CHI FL", "Chicago Chi-Feds", 1914, 1914, 0, 0},             // 55
    {"CHI FL", "Chicago Whales", 1915, 1915, 0, 0},               // 56
    {"IND FL", "Indianapolis Hoosiers", 1914, 1915, 0, 0},        // 57
    {"KC  FL", "Kansas City Packers", 1914, 1915, 0, 0},          // 58
    {"NEW FL", "Newark Peppers", 1914, 1915, 0, 0},               // 59
    {"PIT FL", "PIttsburgh Rebels", 1914, 1915, 0, 0},            // 60
    {"STL FL", "St. Louis Terriers", 1914, 1915, 0, 0},           // 61
    {"BAL AL", "Baltimore Orioles", 1901, 1902, 0, 0},            // 62
    {"BAL AL", "Baltimore Orioles", 1954, 2000, 0, 0},            // 63
    {"BOS AL", "Boston Somersets", 1901, 1902, 0, 0},             // 64
    {"BOS AL", "Boston Pilgrims", 1903, 1906, 0, 0},              // 65
    {"BOS AL", "Boston Red Sox", 1907, 2000, 0, 0},               // 66
    {"CAL AL", "California Angels", 1965, 2000, 0, 0},            // 67
    {"CHI AL", "Chicago White Stockings", 1901, 1903, 0, 0},      // 68
    {"CHI AL", "Chicago White Sox", 1904, 2000, 0, 0},            // 69
    {"CLE AL", "Cleveland Blues", 1901, 1904, 0, 0},              // 70
    {"CLE AL", "Cleveland Naps", 1905, 1914, 0, 0},               // 71
    {"CLE AL", "Cleveland Indians", 1915, 2000, 0, 0},            // 72
    {"DET AL", "Detroit Tigers", 1901, 2000, 0, 0},               // 73
    {"KC  AL", "Kansas City Athletics", 1955, 1967, 0, 0},        // 74
    {"KC  AL", "Kansas City Royals", 1969, 2000, 0, 0},           // 75
    {"LA  AL", "Los Angeles Angels", 1961, 1964, 0, 0},           // 76
    {"MIL AL", "Milwaukee Brewers", 1901, 1901, 0, 0},            // 77
    {"MIL AL", "Milwaukee Brewers", 1970, 2000, 0, 0},            // 78
    {"MIN AL", "Minnesota Twins", 1961, 2000, 0, 0},              // 79
    {"NY  AL", "New York Highlanders", 1903, 1912, 0, 0},         // 80
    {"NY  AL", "New York Yankees", 1913, 2000, 0, 0},             // 81
    {"OAK AL", "Oakland Athletics", 1968, 2000, 0, 0},            // 82
    {"PHI AL", "Philadelphia Athletics", 1901, 1954, 0, 0},       // 83
    {"STL AL", "St. Louis Browns", 1902, 1953, 0, 0},             // 84
    {"SEA AL", "Seattle Pilots", 1969, 1969, 0, 0},               // 85
    {"SEA AL", "Seattle Mariners", 1977, 2000, 0, 0},             // 86
    {"TEX AL", "Texas Rangers", 1972, 2000, 0, 0},                // 87
    {"TOR AL", "Toronto Blue Jays", 1977, 2000, 0, 0},            // 88
    {"WAS AL", "Washington Nationals", 1901, 1956, 0, 0},         // 89
    {"WAS AL", "Washington Senators", 1957, 1971, 0, 0},          // 90
    {"ATL NL", "Atlanta Braves", 1966, 2000, 0, 0},               // 91
    {"BAL NL", "Baltimore Orioles", 1892, 1899, 0, 0},            // 92
    {"BOS NL", "Boston Red Caps", 1876, 1882, 0, 0},              // 93
    {"BOS NL", "Boston Beaneaters", 1883, 1906, 0, 0},            // 94
    {"BOS NL", "Boston Doves", 1907, 1910, 0, 0},                 // 95
    {"BOS NL", "Boston Rustlers", 1911, 1911, 0, 0},              // 96
    {"BOS NL", "Boston Braves", 1912, 1935, 1941, 1952},          // 97
    {"BOS NL", "Boston Bees", 1936, 1940, 0, 0},                  // 98
    {"BKN NL", "Brooklyn Bridegrooms", 1890, 1898, 0, 0},         // 99
    {"BKN NL", "Brooklyn Superbas", 1899, 1910, 0, 0},            // 100
    {"BKN NL", "Brooklyn Dodgers", 1911, 1913, 1932, 1957},       // 101
    {"BKN NL", "Brooklyn Robins", 1914, 1931, 0, 0},              // 102
    {"BUF NL", "Buffalo Bisons", 1879, 1885, 0, 0},               // 103
    {"CHI NL", "Chicago White Stockings", 1876, 1889, 0, 0},      // 104
    {"CHI NL", "Chicago Colts", 1890, 1897, 0, 0},                // 105
    {"CHI NL", "Chicago Orphans", 1898, 1901, 0, 0},              // 106
    {"CHI NL", "Chicago Cubs", 1902, 2000, 0, 0},                 // 107
    {"CIN NL", "Cincinnati Red Stockings", 1876, 1877, 0, 0},     // 108
    {"CIN NL", "Cincinnati Reds", 1878, 1880, 0, 0},              // 109
    {"CIN NL", "Cincinnati Reds", 1890, 1952, 1959, 2000},        // 110
    {"CIN NL", "Cincinnati Redlegs", 1953, 1958, 0, 0},           // 111
    {"CLE NL", "Cleveland Blues", 1879, 1884, 0, 0},              // 112
    {"CLE NL", "Cleveland Spiders", 1889, 1899, 0, 0},            // 113
    {"DET NL", "Detroit Wolverines", 1881, 1888, 0, 0},           // 114
    {"HAR NL", "Hartford Dark Blues", 1876, 1877, 0, 0},          // 115
    {"HOU NL", "Houston Colt .45's", 1962, 1964, 0, 0},           // 116
    {"HOU NL", "Houston Astros", 1965, 2000, 0, 0},               // 117
    {"IND NL", "Indianapolis Hoosiers", 1878, 1878, 0, 0},        // 118
    {"IND NL", "Indianapolis Hoosiers", 1887, 1889, 0, 0},        // 119
    {"KC  NL", "Kansas City Cowboys", 1886, 1886, 0, 0},          // 120
    {"LA  NL", "Los Angeles Dodgers", 1958, 2000, 0, 0},          // 121
    {"LOU NL", "Louisville Grays", 1876, 1877, 0, 0},             // 122
    {"LOU NL", "Louisville Colonels", 1892, 1899, 0, 0},          // 123
    {"MIL NL", "Milwaukee Cream Citys", 1878, 1878, 0, 0},        // 124
    {"MIL NL", "Milwaukee Braves", 1953, 1965, 0, 0},             // 125
    {"MON NL", "Montreal Expos", 1969, 2000, 0, 0},               // 126
    {"NY  NL", "New York Mutuals", 1876, 1876, 0, 0},             // 127
    {"NY  NL", "New York Gothams", 1883, 1884, 0, 0},             // 128
    {"NY  NL", "New York Giants", 1885, 1957, 0, 0},              // 129
    {"NY  NL", "New York Mets", 1962, 2000, 0, 0},                // 130
    {"PHI NL", "Philadelphia Athletics", 1876, 1876, 0, 0},       // 131
    {"PHI NL", "Philadelphia Quakers", 1883, 1889, 0, 0},         // 132
    {"PHI NL", "Philadelphia Phillies", 1890, 1943, 1946, 2000},  // 133
    {"PHI NL", "Philadelphia Blue Jays", 1944, 1945, 0, 0},       // 134
    {"PIT NL", "Pittsburgh Alleghenys", 1887, 1890, 0, 0},        // 135
    {"PIT NL", "Pittsburgh Pirates", 1891, 2000, 0, 0},           // 136
    {"PRO NL", "Providence Grays", 1878, 1885, 0, 0},             // 137
    {"STL NL", "St. Louis Brown Stockings", 1876, 1877, 0, 0},    // 138
    {"STL NL", "St. Louis Maroons", 1885, 1886, 0, 0},            // 139
    {"STL NL", "St. Louis Browns", 1892, 1898, 0, 0},             // 140
    {"STL NL", "St. Louis Perfectos", 1899, 1899, 0, 0},          // 141
    {"STL NL", "St. Louis Cardinals", 1900, 2000, 0, 0},          // 142
    {"SD  NL", "San Diego Padres", 1969, 2000, 0, 0},             // 143
    {"SF  NL", "San Francisco Giants", 1958, 2000, 0, 0},         // 144
    {"SYR NL", "Syracuse Stars", 1879, 1879, 0, 0},               // 145
    {"TRO NL", "Troy Trojans", 1879, 1882, 0, 0},                 // 146
    {"WAS NL", "Washington Statesmen", 1886, 1889, 0, 0},         // 147
    {"WAS NL", "Washington Senators", 1892, 1899, 0, 0},          // 148
    {"WOR NL", "Worcester Ruby Legs", 1880, 1882, 0, 0},          // 149
}};

constexpr TeamCode blankTeam{"      ", "", 0, 0, 0, 0};

struct PositionCode {
    std::string_view shortForm;
    std::string_view longForm;
    std::string_view column;    // two characters, right-aligned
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

struct LeagueRange {
    int firstCode;
    int lastCode;
    std::string_view name;
};

// Leagues by ranges of team codes; codes 0..2 belong to none.
constexpr std::array<LeagueRange, 6> leagueTable{{
    {3, 29, "American Association"},
    {30, 42, "Union Association"},
    {43, 50, "Players League"},
    {51, 61, "Federal League"},
    {62, 90, "American League"},
    {91, 149, "National League"},
}};

// True when year lies in first..last.
bool within(int year, int first, int last) {
    return year >= first && year <= last;
}

}  // namespace

bool isTeamCode(int code) {
    return code >= 0 && code < teamCodeCount;
}

const TeamCode& teamCode(int code) {
    return isTeamCode(code) ? teamTable[code] : blankTeam;
}

bool teamExistedIn(int code, int year) {
    if (!isTeamCode(code)) return false;
    if (code <= 2) return true;
    const TeamCode& team = teamTable[code];
    return within(year, team.firstYear, team.lastYear) ||
           (team.secondFirstYear != 0 && within(year, team.secondFirstYear, team.secondLastYear));
}

std::string_view positionShort(int code) {
    return (code >= 0 && code < positionCodeCount) ? positionTable[code].shortForm : "";
}

std::string_view positionLong(int code) {
    return (code >= 0 && code < positionCodeCount) ? positionTable[code].longForm : "";
}

std::string_view positionColumn(int code) {
    return (code >= 0 && code < positionCodeCount) ? positionTable[code].column : "  ";
}

std::string_view positionListText(int code) {
    return (code >= 0 && code < positionCodeCount) ? positionTable[code].listText : "";
}

std::string_view leagueName(int code) {
    for (const LeagueRange& league : leagueTable) {
        if (within(code, league.firstCode, league.lastCode)) return league.name;
    }
    return "";
}

bool isAmericanLeague(int code) {
    return within(code, 62, 90);
}

std::string teamText(int team1, int team2) {
    if (team2 == 0) return std::string(teamCode(team1).name);
    std::string text(teamCode(team1).abbreviation);
    text += ", ";
    text += teamCode(team2).abbreviation;
    return text;
}

}  // namespace gs
