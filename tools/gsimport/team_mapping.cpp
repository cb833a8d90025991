// The mapping from Lahman team-seasons to team codes.
//
// Notes on entries where the two sources draw lines differently:
// - Lahman keeps one teamID across a club's names; the code follows the name the season
//   falls in (Boston NL BSN, for instance, runs through seven codes).
// - Cincinnati NL is 110 up to 1952 and again from 1959, 111 (Redlegs) 1953-1958; the
//   Phillies are 133 except 134 (Blue Jays) in 1944-1945; the Boston Braves and Brooklyn
//   Dodgers have second periods (97 from 1941, 101 from 1932). Lahman's names move some of
//   these by a year; the seasons follow the code table.
// - The Union Association's Chicago club moved to Pittsburgh during 1884; Lahman has one
//   team (CHU) for both, mapped to Chicago (33).
// - The 1961-1971 Washington Senators (WS2) and the club that left in 1960 (WS1, from 1957)
//   share code 90.
// - The clubs of 1993 onward, and the clubs that moved or took a new name from 1993 on,
//   have the codes from 150 (taken from the names and leagues of Teams.csv); Lahman's LAA
//   is the Los Angeles Angels of 1961-1964 (76) and the club of 2005 on (156), WAS the
//   Senators of 1892-1899 (148) and the Nationals of 2005 on (157).
// - The National Association (1871-1875) has no code.
#include "tools/gsimport/team_mapping.h"

#include <array>

namespace gs::importer {

namespace {

constexpr TeamMappingEntry mapping[] = {
    // American Association, 1882-1891
    {"AA", "BL2", 1882, 1889, 3},   // Baltimore Orioles
    {"AA", "BL3", 1890, 1891, 3},   // Baltimore Orioles
    {"AA", "BS2", 1891, 1891, 4},   // Boston Reds
    {"AA", "BR3", 1884, 1888, 5},   // Brooklyn Atlantics, Grays, Bridegrooms
    {"AA", "BR3", 1889, 1889, 6},   // Brooklyn Bridegrooms
    {"AA", "BR4", 1890, 1890, 7},   // Brooklyn Gladiators
    {"AA", "CN2", 1882, 1889, 8},   // Cincinnati Red Stockings
    {"AA", "CN3", 1891, 1891, 9},   // Cincinnati Kelly's Killers
    {"AA", "CL3", 1887, 1888, 10},  // Cleveland Blues
    {"AA", "CL5", 1883, 1884, 11},  // Columbus Buckeyes
    {"AA", "CL6", 1889, 1891, 12},  // Columbus Solons
    {"AA", "IN2", 1884, 1884, 13},  // Indianapolis Hoosiers
    {"AA", "KC2", 1888, 1889, 14},  // Kansas City Cowboys
    {"AA", "LS2", 1882, 1884, 15},  // Louisville Eclipse
    {"AA", "LS2", 1885, 1891, 16},  // Louisville Colonels
    {"AA", "ML3", 1891, 1891, 17},  // Milwaukee Brewers
    {"AA", "NY4", 1883, 1887, 18},  // New York Metropolitans
    {"AA", "PH4", 1882, 1891, 19},  // Philadelphia Athletics
    {"AA", "PT1", 1882, 1886, 20},  // Pittsburgh Alleghenys
    {"AA", "RIC", 1884, 1884, 21},  // Richmond Virginians
    {"AA", "RC2", 1890, 1890, 22},  // Rochester Broncos
    {"AA", "SL4", 1882, 1882, 23},  // St. Louis Brown Stockings
    {"AA", "SL4", 1883, 1891, 24},  // St. Louis Browns
    {"AA", "SR2", 1890, 1890, 25},  // Syracuse Stars
    {"AA", "TL1", 1884, 1884, 26},  // Toledo Blue Stockings
    {"AA", "TL2", 1890, 1890, 27},  // Toledo Maumees
    {"AA", "WS7", 1884, 1884, 28},  // Washington Nationals
    {"AA", "WS9", 1891, 1891, 29},  // Washington Statesmen
    // Union Association, 1884
    {"UA", "ALT", 1884, 1884, 30},  // Altoona Mountain City
    {"UA", "BLU", 1884, 1884, 31},  // Baltimore Monumentals
    {"UA", "BSU", 1884, 1884, 32},  // Boston Reds
    {"UA", "CHU", 1884, 1884, 33},  // Chicago Browns / Pittsburgh Stogies
    {"UA", "CNU", 1884, 1884, 34},  // Cincinnati Outlaw Reds
    {"UA", "KCU", 1884, 1884, 35},  // Kansas City Unions
    {"UA", "MLU", 1884, 1884, 36},  // Milwaukee Brewers
    {"UA", "PHU", 1884, 1884, 37},  // Philadelphia Keystones
    {"UA", "SLU", 1884, 1884, 39},  // St. Louis Maroons
    {"UA", "SPU", 1884, 1884, 40},  // St. Paul White Caps
    {"UA", "WSU", 1884, 1884, 41},  // Washington Nationals
    {"UA", "WIL", 1884, 1884, 42},  // Wilmington Quicksteps
    // Players League, 1890
    {"PL", "BSP", 1890, 1890, 43},  // Boston Reds
    {"PL", "BRP", 1890, 1890, 44},  // Brooklyn Ward's Wonders
    {"PL", "BFP", 1890, 1890, 45},  // Buffalo Bisons
    {"PL", "CHP", 1890, 1890, 46},  // Chicago Pirates
    {"PL", "CLP", 1890, 1890, 47},  // Cleveland Infants
    {"PL", "NYP", 1890, 1890, 48},  // New York Giants
    {"PL", "PHP", 1890, 1890, 49},  // Philadelphia Athletics (Quakers)
    {"PL", "PTP", 1890, 1890, 50},  // Pittsburgh Burghers
    // Federal League, 1914-1915
    {"FL", "BLF", 1914, 1915, 51},  // Baltimore Terrapins
    {"FL", "BRF", 1914, 1915, 52},  // Brooklyn Tip-Tops
    {"FL", "BUF", 1914, 1914, 53},  // Buffalo Buffeds
    {"FL", "BUF", 1915, 1915, 54},  // Buffalo Blues
    {"FL", "CHF", 1914, 1914, 55},  // Chicago Chi-Feds
    {"FL", "CHF", 1915, 1915, 56},  // Chicago Whales
    {"FL", "IND", 1914, 1914, 57},  // Indianapolis Hoosiers
    {"FL", "KCF", 1914, 1915, 58},  // Kansas City Packers
    {"FL", "NEW", 1915, 1915, 59},  // Newark Pepper
    {"FL", "PTF", 1914, 1915, 60},  // Pittsburgh Rebels
    {"FL", "SLF", 1914, 1915, 61},  // St. Louis Terriers
    // American League, 1901 on
    {"AL", "BLA", 1901, 1902, 62},     // Baltimore Orioles
    {"AL", "BAL", 1954, openEnd, 63},  // Baltimore Orioles
    {"AL", "BOS", 1901, 1902, 64},     // Boston Americans (Somersets)
    {"AL", "BOS", 1903, 1906, 65},     // Boston Americans (Pilgrims)
    {"AL", "BOS", 1907, openEnd, 66},  // Boston Red Sox
    {"AL", "CAL", 1965, 1996, 67},     // California Angels
    {"AL", "CHA", 1901, 1903, 68},     // Chicago White Stockings
    {"AL", "CHA", 1904, openEnd, 69},  // Chicago White Sox
    {"AL", "CLE", 1901, 1904, 70},     // Cleveland Blues, Bronchos
    {"AL", "CLE", 1905, 1914, 71},     // Cleveland Naps
    {"AL", "CLE", 1915, 2021, 72},     // Cleveland Indians
    {"AL", "DET", 1901, openEnd, 73},  // Detroit Tigers
    {"AL", "KC1", 1955, 1967, 74},     // Kansas City Athletics
    {"AL", "KCA", 1969, openEnd, 75},  // Kansas City Royals
    {"AL", "LAA", 1961, 1964, 76},     // Los Angeles Angels
    {"AL", "MLA", 1901, 1901, 77},     // Milwaukee Brewers
    {"AL", "ML4", 1970, 1997, 78},     // Milwaukee Brewers
    {"AL", "MIN", 1961, openEnd, 79},  // Minnesota Twins
    {"AL", "NYA", 1903, 1912, 80},     // New York Highlanders
    {"AL", "NYA", 1913, openEnd, 81},  // New York Yankees
    {"AL", "OAK", 1968, openEnd, 82},  // Oakland Athletics
    {"AL", "PHA", 1901, 1954, 83},     // Philadelphia Athletics
    {"AL", "SLA", 1902, 1953, 84},     // St. Louis Browns
    {"AL", "SE1", 1969, 1969, 85},     // Seattle Pilots
    {"AL", "SEA", 1977, openEnd, 86},  // Seattle Mariners
    {"AL", "TEX", 1972, openEnd, 87},  // Texas Rangers
    {"AL", "TOR", 1977, openEnd, 88},  // Toronto Blue Jays
    {"AL", "WS1", 1901, 1956, 89},     // Washington Senators (Nationals)
    {"AL", "WS1", 1957, 1960, 90},     // Washington Senators
    {"AL", "WS2", 1961, 1971, 90},     // Washington Senators
    // National League, 1876 on
    {"NL", "ATL", 1966, openEnd, 91},   // Atlanta Braves
    {"NL", "BLN", 1892, 1899, 92},      // Baltimore Orioles
    {"NL", "BSN", 1876, 1882, 93},      // Boston Red Caps
    {"NL", "BSN", 1883, 1906, 94},      // Boston Beaneaters
    {"NL", "BSN", 1907, 1910, 95},      // Boston Doves
    {"NL", "BSN", 1911, 1911, 96},      // Boston Rustlers
    {"NL", "BSN", 1912, 1935, 97},      // Boston Braves
    {"NL", "BSN", 1936, 1940, 98},      // Boston Bees
    {"NL", "BSN", 1941, 1952, 97},      // Boston Braves
    {"NL", "BRO", 1890, 1898, 99},      // Brooklyn Bridegrooms, Grooms
    {"NL", "BRO", 1899, 1910, 100},     // Brooklyn Superbas
    {"NL", "BRO", 1911, 1913, 101},     // Brooklyn Dodgers
    {"NL", "BRO", 1914, 1931, 102},     // Brooklyn Robins
    {"NL", "BRO", 1932, 1957, 101},     // Brooklyn Dodgers
    {"NL", "BFN", 1879, 1885, 103},     // Buffalo Bisons
    {"NL", "CHN", 1876, 1889, 104},     // Chicago White Stockings
    {"NL", "CHN", 1890, 1897, 105},     // Chicago Colts
    {"NL", "CHN", 1898, 1901, 106},     // Chicago Orphans
    {"NL", "CHN", 1902, openEnd, 107},  // Chicago Cubs
    {"NL", "CN1", 1876, 1877, 108},     // Cincinnati Red Stockings
    {"NL", "CN1", 1878, 1880, 109},     // Cincinnati Reds
    {"NL", "CIN", 1890, 1952, 110},     // Cincinnati Reds
    {"NL", "CIN", 1953, 1958, 111},     // Cincinnati Redlegs
    {"NL", "CIN", 1959, openEnd, 110},  // Cincinnati Reds
    {"NL", "CL2", 1879, 1884, 112},     // Cleveland Blues
    {"NL", "CL4", 1889, 1899, 113},     // Cleveland Spiders
    {"NL", "DTN", 1881, 1888, 114},     // Detroit Wolverines
    {"NL", "HAR", 1876, 1877, 115},     // Hartford Dark Blues
    {"NL", "HOU", 1962, 1964, 116},     // Houston Colt .45's
    {"NL", "HOU", 1965, 2012, 117},     // Houston Astros
    {"NL", "IN1", 1878, 1878, 118},     // Indianapolis Blues
    {"NL", "IN3", 1887, 1889, 119},     // Indianapolis Hoosiers
    {"NL", "KCN", 1886, 1886, 120},     // Kansas City Cowboys
    {"NL", "LAN", 1958, openEnd, 121},  // Los Angeles Dodgers
    {"NL", "LS1", 1876, 1877, 122},     // Louisville Grays
    {"NL", "LS3", 1892, 1899, 123},     // Louisville Colonels
    {"NL", "ML2", 1878, 1878, 124},     // Milwaukee Grays
    {"NL", "ML1", 1953, 1965, 125},     // Milwaukee Braves
    {"NL", "MON", 1969, 2004, 126},     // Montreal Expos
    {"NL", "NY3", 1876, 1876, 127},     // New York Mutuals
    {"NL", "NY1", 1883, 1884, 128},     // New York Gothams
    {"NL", "NY1", 1885, 1957, 129},     // New York Giants
    {"NL", "NYN", 1962, openEnd, 130},  // New York Mets
    {"NL", "PHN", 1876, 1876, 131},     // Philadelphia Athletics
    {"NL", "PHI", 1883, 1889, 132},     // Philadelphia Quakers
    {"NL", "PHI", 1890, 1943, 133},     // Philadelphia Phillies
    {"NL", "PHI", 1944, 1945, 134},     // Philadelphia Blue Jays
    {"NL", "PHI", 1946, openEnd, 133},  // Philadelphia Phillies
    {"NL", "PIT", 1887, 1890, 135},     // Pittsburgh Alleghenys
    {"NL", "PIT", 1891, openEnd, 136},  // Pittsburgh Pirates
    {"NL", "PRO", 1878, 1885, 137},     // Providence Grays
    {"NL", "SL3", 1876, 1877, 138},     // St. Louis Brown Stockings
    {"NL", "SL5", 1885, 1886, 139},     // St. Louis Maroons
    {"NL", "SLN", 1892, 1898, 140},     // St. Louis Browns
    {"NL", "SLN", 1899, 1899, 141},     // St. Louis Perfectos
    {"NL", "SLN", 1900, openEnd, 142},  // St. Louis Cardinals
    {"NL", "SDN", 1969, openEnd, 143},  // San Diego Padres
    {"NL", "SFN", 1958, openEnd, 144},  // San Francisco Giants
    {"NL", "SR1", 1879, 1879, 145},     // Syracuse Stars
    {"NL", "TRN", 1879, 1882, 146},     // Troy Trojans
    {"NL", "WS8", 1886, 1889, 147},     // Washington Nationals
    {"NL", "WAS", 1892, 1899, 148},     // Washington Senators
    {"NL", "WOR", 1880, 1882, 149},     // Worcester Ruby Legs
    // The clubs of 1993 onward (codes 150 and up)
    {"NL", "COL", 1993, openEnd, 150},  // Colorado Rockies
    {"NL", "FLO", 1993, 2011, 151},     // Florida Marlins
    {"AL", "ANA", 1997, 2004, 152},     // Anaheim Angels
    {"AL", "TBA", 1998, 2007, 153},     // Tampa Bay Devil Rays
    {"NL", "ARI", 1998, openEnd, 154},  // Arizona Diamondbacks
    {"NL", "MIL", 1998, openEnd, 155},  // Milwaukee Brewers
    {"AL", "LAA", 2005, openEnd, 156},  // Los Angeles Angels of Anaheim
    {"NL", "WAS", 2005, openEnd, 157},  // Washington Nationals
    {"AL", "TBA", 2008, openEnd, 158},  // Tampa Bay Rays
    {"NL", "MIA", 2012, openEnd, 159},  // Miami Marlins
    {"AL", "HOU", 2013, openEnd, 160},  // Houston Astros
    {"AL", "CLE", 2022, openEnd, 161},  // Cleveland Guardians
};

}  // namespace

std::span<const TeamMappingEntry> teamMappingTable() {
    return mapping;
}

int teamCodeFor(std::string_view league, std::string_view teamID, int year) {
    for (const TeamMappingEntry& entry : mapping) {
        if (entry.teamID == teamID && entry.league == league && year >= entry.firstYear &&
            (year <= entry.lastYear || entry.lastYear == openEnd))
            return entry.code;
    }
    return 0;
}

}  // namespace gs::importer
