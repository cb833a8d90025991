// The reviewed mapping from Lahman team-seasons to team codes, checked against the code
// table: leagues, years, second periods, and (when present) every team-season of the
// Lahman files.
#include "tools/gsimport/team_mapping.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/codes.h"
#include "tools/gsimport/lahman_tables.h"

namespace gs::importer {
namespace {

// The league name of a Lahman lgID, as the code table names leagues.
std::string_view leagueOf(std::string_view lgID) {
    if (lgID == "AA") return "American Association";
    if (lgID == "UA") return "Union Association";
    if (lgID == "PL") return "Players League";
    if (lgID == "FL") return "Federal League";
    if (lgID == "AL") return "American League";
    if (lgID == "NL") return "National League";
    return "";
}

TEST(TeamMapping, EveryEntryNamesACodeOfItsLeagueAndYears) {
    std::set<int> used;
    for (const TeamMappingEntry& entry : teamMappingTable()) {
        const std::string what = std::string(entry.league) + " " + std::string(entry.teamID);
        EXPECT_EQ(leagueName(entry.code), leagueOf(entry.league)) << what;
        // An entry still open is tried up to a few seasons past the files.
        const int last = entry.lastYear == openEnd ? 2030 : entry.lastYear;
        for (int year = entry.firstYear; year <= last; ++year) {
            EXPECT_TRUE(teamExistedIn(entry.code, year)) << what << " " << year;
            EXPECT_EQ(teamCodeFor(entry.league, entry.teamID, year), entry.code)
                << what << " " << year << " is claimed by two entries";
        }
        used.insert(entry.code);
    }
    // Every code of a club is reached, except Pittsburgh of the Union Association, which
    // Lahman keeps together with Chicago.
    for (int code = 3; code < teamCodeCount; ++code)
        EXPECT_EQ(used.count(code), code == 38 ? 0u : 1u) << code;
}

TEST(TeamMapping, SecondPeriodsAndRenamedClubs) {
    const struct {
        const char* league;
        const char* team;
        int year;
        int code;
    } cases[] = {
        {"NL", "BSN", 1938, 98},  {"NL", "BSN", 1948, 97},  {"NL", "BRO", 1925, 102},
        {"NL", "BRO", 1955, 101}, {"NL", "CIN", 1955, 111}, {"NL", "CIN", 1959, 110},
        {"NL", "PHI", 1944, 134}, {"NL", "PHI", 1950, 133}, {"AL", "WS1", 1960, 90},
        {"AL", "WS2", 1961, 90},  {"AL", "ANA", 1999, 152}, {"NL", "ML1", 1960, 125},
        {"AL", "KC1", 1967, 74},  {"AL", "SE1", 1969, 85},  {"NL", "HOU", 1964, 116},
        {"NL", "HOU", 1965, 117}, {"NL", "COL", 1993, 150}, {"AL", "TBA", 1998, 153},
        {"NL", "MIL", 1998, 155}, {"NA", "BS1", 1872, 0},   {"AL", "NYA", 2001, 81},
        {"AL", "CAL", 1996, 67},  {"AL", "ML4", 1997, 78},  {"NL", "MON", 2004, 126},
        {"NL", "WAS", 2005, 157}, {"NL", "WAS", 1899, 148}, {"AL", "LAA", 1964, 76},
        {"AL", "LAA", 2005, 156}, {"AL", "LAA", 1990, 0},   {"NL", "HOU", 2012, 117},
        {"AL", "HOU", 2013, 160}, {"AL", "CLE", 2021, 72},  {"AL", "CLE", 2022, 161},
        {"NL", "FLO", 2011, 151}, {"NL", "MIA", 2012, 159}, {"AL", "TBA", 2008, 158},
        {"NL", "ARI", 2024, 154}, {"AL", "ATH", 2025, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teamCodeFor(c.league, c.team, c.year), c.code) << c.team << " " << c.year;
}

TEST(TeamMapping, EveryLahmanTeamSeasonFrom1876HasACode) {
    const std::string csv = GS_LAHMAN_DIR;
    if (!std::filesystem::exists(std::filesystem::path(csv) / "Teams.csv"))
        GTEST_SKIP() << "SKIPPED: the Lahman files are not at " << csv << "; this test needs them";
    LahmanSource source;
    std::string problem;
    ASSERT_TRUE(loadLahmanDirectory(csv, source, problem)) << problem;
    LahmanTables tables;
    ASSERT_TRUE(readLahmanTables(source, 1876, 9999, tables, problem)) << problem;
    ASSERT_GT(tables.teams.size(), 2900u);
    for (const TeamSeasonRow& team : tables.teams)
        EXPECT_NE(teamCodeFor(team.league, team.teamID, team.year), 0)
            << team.year << " " << team.league << " " << team.teamID << " " << team.name;
}

}  // namespace
}  // namespace gs::importer
