// A generated league large enough for the wide data-set format: about 3,300 fictional
// players of 1913 to 2012 with twelve-season careers, so that BATTER.DAT holds about 39,600
// records, beyond the 32,767 a classic set can address. The league is written as the
// importer's Lahman input (People, Batting, Pitching, Fielding, Appearances, HallOfFame and
// Teams CSVs) and made into a data set by running the importer over them with no range,
// which writes the whole history as one wide set. Everything is deterministic: the same
// shape gives the same bytes.
//
//   gs::test::WideLeague league;               // the model, for expected values
//   std::string output;
//   ASSERT_TRUE(gs::test::makeWideDataSet(GS_IMPORT, programDir, "WIDE", output)) << output;
//
// The end-to-end tests use WideInstallation (tests/harness/installation.h), which does the
// same into a fresh program directory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gs::test {

// The size of a generated league.
struct WideLeagueShape {
    int players = 3300;
    int careerLength = 12;
    int firstSeason = 1913;
    int lastSeason = 2012;
};

// One season of a generated player, as his rows in the CSVs hold it (one stint).
struct WideSeason {
    int year = 0;
    std::string teamID;  // Lahman teamID of his club
    std::string league;  // "AL" or "NL"
    int games = 0, atBats = 0, runs = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0;
    int runsBattedIn = 0, walks = 0, strikeouts = 0, stolenBases = 0;
    // Pitchers only.
    int wins = 0, losses = 0, pitchingGames = 0, gamesStarted = 0, outsPitched = 0, saves = 0;
    int pitchingStrikeouts = 0, earnedRuns = 0;
};

struct WidePlayer {
    std::string id;  // playerID
    std::string first, last;
    int birthYear = 0;
    char bats = 'R', throws = 'R';
    std::string position;  // P, C, 1B, 2B, 3B, SS or OF
    bool pitcher = false;
    bool hallOfFame = false;
    std::vector<WideSeason> seasons;  // consecutive years
};

// The player whose home runs lead the league in a season (2009) and over a career; he
// debuts in 2001, so every one of his batting records lies beyond record 32,767.
inline constexpr const char* wideStarFirst = "Rex";
inline constexpr const char* wideStarLast = "Longball";
inline constexpr int wideStarDebut = 2001;
inline constexpr int wideStarBestYear = 2009;
inline constexpr int wideStarBestHomeRuns = 79;
inline constexpr int wideStarCareerHomeRuns = 690;

// The generated league: players in playerID order, each with his seasons.
struct WideLeague {
    explicit WideLeague(const WideLeagueShape& shape = {});
    WideLeagueShape shape;
    std::vector<WidePlayer> players;
    // The player of that name (nullptr when none).
    const WidePlayer* find(const std::string& first, const std::string& last) const;
};

// Writes the league's seven CSV files into directory (created when missing).
void writeWideLeagueFiles(const WideLeague& league, const std::filesystem::path& directory);

// Writes the default league's CSVs into a temporary folder and runs
// `importer --lahman FOLDER programDirectory name` (the whole history: a wide set), then
// removes the folder. True when the importer succeeded; output holds what it printed.
bool makeWideDataSet(const std::string& importer, const std::filesystem::path& programDirectory,
                     const std::string& name, std::string& output);

}  // namespace gs::test
