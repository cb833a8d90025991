// The league file of a data set, LEAGUES.DAT: what a season is measured against.
//
// It holds, for every season and league, the totals that league-adjusted figures compare a
// player with (the league's earned runs and outs, and the batting of its non-pitchers); for
// every club-season its park factors; and, for every player-season with more than one club,
// the player's plate appearances (batting) or outs (pitching) with each club, keyed by his
// season record, so that a traded player's season is weighed club by club although his
// season record keeps only the totals.
//
// The file is in the format of its data set (docs/data-set-format.md): a 24-byte header,
// then the league seasons, the club seasons and the stints, each a run of fixed-length
// records. Classic files hold only 16-bit integers, so a total or a count is two words
// (high, low, each 0 to 32767: the value is high x 32768 + low); wide files hold them as
// 32-bit integers, and the stints' record numbers too. A set without the file has no league
// context; its adjusted figures are unknown.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/records.h"

namespace gs {

inline constexpr const char* leagueFileName = "LEAGUES.DAT";

// The header: the signature, the version, the integer width of the format (16 or 32) and
// the three counts.
constexpr int leagueFileHeaderLength = 24;
constexpr int leagueFileSignatureLength = 8;
inline constexpr char leagueFileSignature[leagueFileSignatureLength + 1] = "GSLEAGUE";
constexpr int16_t leagueFileVersion = 1;
constexpr int leagueSeasonRecordLength = 44;  // both formats
constexpr int clubSeasonRecordLength = 10;    // both formats
constexpr int clubStintRecordLength(DataSetFormat format) {
    return format == DataSetFormat::wide ? 12 : 10;
}
// The largest total a classic file can hold in its two 15-bit words.
constexpr int32_t largestClassicTotal = 32768 * 32768 - 1;

// The seasons a league file can name.
constexpr int earliestLeagueSeason = 1800;
constexpr int latestLeagueSeason = 9999;

// A league's totals of one season. Counts the source did not record for a player count 0.
struct LeagueSeason {
    int16_t season = 0;
    int16_t league = 0;  // League (data/codes.h), 1 to 6
    int32_t earnedRuns = 0;
    int32_t outs = 0;  // innings pitched x 3
    // The batting of the season's non-pitchers: players who pitched in no more than half
    // of their games.
    int32_t atBats = 0;
    int32_t hits = 0;
    int32_t doubles = 0;
    int32_t triples = 0;
    int32_t homeRuns = 0;
    int32_t walks = 0;
    int32_t hitByPitch = 0;
    int32_t sacrificeFlies = 0;
    bool operator==(const LeagueSeason&) const = default;
};

// The park factors of a club in a season (100 is a neutral park, above 100 a park that
// helps batters) and its games, by which a season's playing time can be measured against
// its schedule; 0 is a value the source did not record.
struct ClubSeason {
    int16_t season = 0;
    int16_t team = 0;  // team code 3 to 161
    int16_t battingParkFactor = 100;
    int16_t pitchingParkFactor = 100;
    int16_t games = 0;
    bool operator==(const ClubSeason&) const = default;
};

// One club of a player-season with more than one: the season record it belongs to and the
// player's plate appearances (batting) or outs (pitching) with the club.
struct ClubStint {
    Category category = Category::batting;
    int16_t season = 0;
    int32_t record = 0;  // BATTER.DAT or PITCHER.DAT record number
    int16_t team = 0;    // team code 3 to 161
    int16_t weight = 0;  // plate appearances or outs
    bool operator==(const ClubStint&) const = default;
};

// The file's contents; each list in ascending order of its key, no key twice: league
// seasons by season and league, club seasons by season and team, stints by category
// (batting first), record and team.
struct LeagueFile {
    std::vector<LeagueSeason> leagues;
    std::vector<ClubSeason> clubs;
    std::vector<ClubStint> stints;

    // The totals of a league in a season; null when the file has none.
    const LeagueSeason* league(int season, int league) const;
    // The park factors of a club in a season; null when the file has none.
    const ClubSeason* club(int season, int team) const;
    // The clubs of a season record with more than one; empty when it has none in the file.
    std::span<const ClubStint> stintsOf(Category category, int32_t record) const;

    bool operator==(const LeagueFile&) const = default;
};

// The bytes of the file in a format. The lists must be in order (sortLeagueFile) and every
// value within what the file can hold (leagueFileProblem is "").
std::vector<uint8_t> encodeLeagueFile(const LeagueFile& file, DataSetFormat format);

// Puts each list of the file in its order.
void sortLeagueFile(LeagueFile& file);

// What keeps the file from being stored in a format, "" when nothing: a value out of its
// range or a list out of order, in the words of the messages below.
std::string leagueFileProblem(const LeagueFile& file, DataSetFormat format);

// Reads the bytes of a league file of a set in the given format. False with a message
// beginning "LEAGUES.DAT" when they are not one: too short, another signature or version,
// written for the other format, a length that does not match the header's counts, or a
// record whose values are out of range or out of order. out is then empty.
bool decodeLeagueFile(const uint8_t* bytes, std::size_t size, DataSetFormat format, LeagueFile& out,
                      std::string& problem);

enum class LeagueFileState {
    read,     // the file was read whole
    missing,  // the set has no league file
    refused,  // the file is there but cannot be used (problem says why)
};

// Reads LEAGUES.DAT of the data set at dataSetPath (ending in "/"), whose format is known
// from its CONTROL.DAT. On refused, problem names the set's folder and what is wrong, and out
// is empty.
LeagueFileState readLeagueFile(const std::string& dataSetPath, DataSetFormat format,
                               LeagueFile& out, std::string& problem);

}  // namespace gs
