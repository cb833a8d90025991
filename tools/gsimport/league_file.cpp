// Making the league file: league totals, park factors and the stints of traded players.
#include "tools/gsimport/league_file.h"

#include <algorithm>
#include <climits>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "data/codes.h"
#include "tools/gsimport/orderings.h"
#include "tools/gsimport/team_mapping.h"

namespace gs::importer {

namespace {

// The position of a count column in a stint row's counts.
template <std::size_t N>
constexpr std::size_t columnOf(const std::array<std::string_view, N>& columns,
                               std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (columns[i] == name) return i;
    throw "no such column";  // a compile-time error in the constants below
}
constexpr std::size_t bAtBats = columnOf(battingCountColumns, "AB");
constexpr std::size_t bHits = columnOf(battingCountColumns, "H");
constexpr std::size_t bDoubles = columnOf(battingCountColumns, "2B");
constexpr std::size_t bTriples = columnOf(battingCountColumns, "3B");
constexpr std::size_t bHomeRuns = columnOf(battingCountColumns, "HR");
constexpr std::size_t bWalks = columnOf(battingCountColumns, "BB");
constexpr std::size_t bHitByPitch = columnOf(battingCountColumns, "HBP");
constexpr std::size_t bSacrificeHits = columnOf(battingCountColumns, "SH");
constexpr std::size_t bSacrificeFlies = columnOf(battingCountColumns, "SF");
constexpr std::size_t pOuts = columnOf(pitchingCountColumns, "IPouts");

// A count of the source, 0 when it is empty.
int64_t known(int32_t value) {
    return value == unknownValue ? 0 : value;
}

// A batting stint's plate appearances: AB + BB + HBP + SH + SF, empty counts 0.
int64_t plateAppearances(const BattingRow& row) {
    return known(row.counts[bAtBats]) + known(row.counts[bWalks]) + known(row.counts[bHitByPitch]) +
           known(row.counts[bSacrificeHits]) + known(row.counts[bSacrificeFlies]);
}

// A league season being added up, wider than the file's totals until it is checked.
struct LeagueSum {
    int64_t earnedRuns = 0, outs = 0;
    bool pitchingUnknown = false;
    std::array<int64_t, 8> batting{};  // AB, H, 2B, 3B, HR, BB, HBP, SF
};

class Builder {
  public:
    Builder(const LahmanTables& tables, const std::vector<ImportedPlayer>& players,
            const DataSetImage& image)
        : tables_(tables), players_(players), image_(image) {
        last_ = image.control.lastYear;
        first_ = image.headers.empty() ? firstSeason(image.control) : last_;
        for (const PlayerHeader& header : image.headers)
            first_ = std::min<int>(first_, header.firstYear);
    }

    bool run(LeagueFile& out, std::string& problem) {
        if (!clubs(out, problem)) return false;
        pitcherSeasons();
        leagueBatting();
        for (const auto& [key, sum] : leagues_) {
            LeagueSeason row;
            row.season = static_cast<int16_t>(key.first);
            row.league = static_cast<int16_t>(key.second);
            if (!sum.pitchingUnknown) {
                row.earnedRuns = clamp(sum.earnedRuns);
                row.outs = clamp(sum.outs);
            }
            int32_t* totals[] = {&row.atBats,   &row.hits,  &row.doubles,    &row.triples,
                                 &row.homeRuns, &row.walks, &row.hitByPitch, &row.sacrificeFlies};
            for (std::size_t i = 0; i < sum.batting.size(); ++i)
                *totals[i] = clamp(sum.batting[i]);
            out.leagues.push_back(row);
        }
        if (!stints(out, problem)) return false;
        sortLeagueFile(out);
        const std::string what = leagueFileProblem(out, image_.format);
        if (!what.empty()) {
            problem = "the league file cannot hold what the seasons need: " + what;
            return false;
        }
        return true;
    }

  private:
    // A total as the file holds it; one beyond its range stays beyond, for the check to
    // name.
    static int32_t clamp(int64_t value) {
        return static_cast<int32_t>(std::min<int64_t>(value, INT32_MAX));
    }

    bool inRange(int year) const { return year >= first_ && year <= last_; }

    // The club-seasons of the years covered: their codes, park factors and pitching.
    bool clubs(LeagueFile& out, std::string& problem) {
        for (const TeamSeasonRow& team : tables_.teams) {
            if (!inRange(team.year)) continue;
            const int code = teamCodeFor(team.league, team.teamID, team.year);
            if (code == 0) continue;  // a club without a code has no player in a data set
            if (!codes_.emplace(clubKey(team.year, team.teamID), code).second) continue;
            const auto [other, added] = clubOfCode_.emplace(std::make_pair(team.year, code), &team);
            if (!added) {
                problem = "the " + std::to_string(team.year) + " clubs " +
                          printable(other->second->teamID) + " and " + printable(team.teamID) +
                          " have the same team code " + std::to_string(code);
                return false;
            }
            LeagueSum& league = leagues_[{team.year, leagueOf(code)}];
            if (team.earnedRuns == unknownValue || team.outs == unknownValue) {
                league.pitchingUnknown = true;
            } else {
                league.earnedRuns += team.earnedRuns;
                league.outs += team.outs;
            }
            // A factor or games count the source leaves empty is stored 0, not known.
            const auto stored = [](int32_t f) {
                return static_cast<int16_t>(f == unknownValue ? 0
                                                              : std::min<int32_t>(f, INT16_MAX));
            };
            out.clubs.push_back({static_cast<int16_t>(team.year), static_cast<int16_t>(code),
                                 stored(team.battingParkFactor), stored(team.pitchingParkFactor),
                                 stored(team.games)});
        }
        return true;
    }

    // The key of a club-season by its teamID: the teamID and the year's two bytes.
    static std::string clubKey(int year, const std::string& teamID) {
        std::string key = teamID;
        key += static_cast<char>(year & 0xff);
        key += static_cast<char>((year >> 8) & 0xff);
        return key;
    }

    // The key of a player's season, or of a season record of a category.
    static uint64_t seasonKey(int64_t who, int year) {
        return (static_cast<uint64_t>(who) << 16) | static_cast<uint16_t>(year);
    }
    static uint64_t recordKey(Category category, int32_t record) {
        return (static_cast<uint64_t>(category == Category::pitching) << 32) |
               static_cast<uint32_t>(record);
    }

    // The team code of a stint's club; 0 when it has none.
    int codeOf(int year, const std::string& teamID) const {
        const auto found = codes_.find(clubKey(year, teamID));
        return found == codes_.end() ? 0 : found->second;
    }

    // The player-seasons that are a pitcher's: more than half of his games pitched.
    void pitcherSeasons() {
        std::unordered_map<uint64_t, std::pair<int64_t, int64_t>> games;  // (G_p, G_all)
        games.reserve(tables_.appearances.size());
        for (const AppearanceRow& row : tables_.appearances) {
            if (!inRange(row.year)) continue;
            auto& [pitched, all] = games[seasonKey(row.player, row.year)];
            pitched += known(row.games[gPitcher]);
            all += known(row.allGames);
        }
        for (const auto& [key, count] : games) {
            if (2 * count.first > count.second) pitcherSeasons_.insert(key);
        }
    }

    // The batting of the non-pitchers into their leagues.
    void leagueBatting() {
        static constexpr std::size_t columns[] = {bAtBats,   bHits,  bDoubles,    bTriples,
                                                  bHomeRuns, bWalks, bHitByPitch, bSacrificeFlies};
        for (const BattingRow& row : tables_.batting) {
            if (!inRange(row.year) || pitcherSeasons_.count(seasonKey(row.player, row.year)))
                continue;
            const int code = codeOf(row.year, row.teamID);
            if (code == 0) continue;
            LeagueSum& league = leagues_[{row.year, leagueOf(code)}];
            for (std::size_t i = 0; i < std::size(columns); ++i)
                league.batting[i] += known(row.counts[columns[i]]);
        }
    }

    // The clubs of every season of the set's players with more than one, with his plate
    // appearances or outs with each.
    bool stints(LeagueFile& out, std::string& problem) {
        // The header of each player of the set, by his index in People.csv.
        std::unordered_map<std::string, int> indexOfId;
        const std::vector<int> order = headerRecordOrder(players_);
        for (std::size_t k = 0; k < order.size(); ++k)
            indexOfId[players_[order[k]].sourceId] = static_cast<int>(k);
        std::vector<int> headerOf(tables_.people.size(), -1);
        for (std::size_t p = 0; p < tables_.people.size(); ++p) {
            const auto found = indexOfId.find(tables_.people[p].playerID);
            if (found != indexOfId.end()) headerOf[p] = found->second;
        }
        // The season record of a stint row; 0 when the set holds none for it.
        const auto recordOf = [&](Category category, int player, int year) -> int32_t {
            if (headerOf[player] < 0 || !inRange(year)) return 0;
            const PlayerHeader& header = image_.headers[headerOf[player]];
            const int32_t first =
                category == Category::batting ? header.batRecord : header.pitRecord;
            if (first == 0 || year < header.firstYear || year > header.lastYear) return 0;
            return first + (year - header.firstYear);
        };
        // The stint rows of each season record, counted first: only the records of more
        // than one row can have more than one club.
        std::unordered_map<uint64_t, int> rows;
        rows.reserve(tables_.batting.size() + tables_.pitching.size());
        for (const BattingRow& row : tables_.batting)
            ++rows[recordKey(Category::batting, recordOf(Category::batting, row.player, row.year))];
        for (const PitchingRow& row : tables_.pitching)
            ++rows[recordKey(Category::pitching,
                             recordOf(Category::pitching, row.player, row.year))];
        // The clubs of each such record: its year and the weight with each team code.
        struct RecordClubs {
            Category category = Category::batting;
            int32_t record = 0;
            int year = 0;
            std::map<int, int64_t> weights;
        };
        std::unordered_map<uint64_t, RecordClubs> records;
        const auto add = [&](Category category, int player, int year, const std::string& teamID,
                             int64_t weight) {
            const int32_t record = recordOf(category, player, year);
            const uint64_t key = recordKey(category, record);
            const int code = codeOf(year, teamID);
            if (record == 0 || rows[key] < 2 || code == 0) return;
            RecordClubs& clubs = records[key];
            clubs.category = category;
            clubs.record = record;
            clubs.year = year;
            clubs.weights[code] += weight;
        };
        for (const BattingRow& row : tables_.batting)
            add(Category::batting, row.player, row.year, row.teamID, plateAppearances(row));
        for (const PitchingRow& row : tables_.pitching)
            add(Category::pitching, row.player, row.year, row.teamID, known(row.counts[pOuts]));
        for (const auto& [key, clubs] : records) {
            if (clubs.weights.size() < 2) continue;
            for (const auto& [team, weight] : clubs.weights) {
                if (weight > INT16_MAX) {
                    problem = "the " + std::to_string(clubs.year) + " season of record " +
                              std::to_string(clubs.record) + " has " + std::to_string(weight) +
                              " plate appearances or outs with one club, more than the league "
                              "file holds (32767)";
                    return false;
                }
                out.stints.push_back({clubs.category, static_cast<int16_t>(clubs.year),
                                      clubs.record, static_cast<int16_t>(team),
                                      static_cast<int16_t>(weight)});
            }
        }
        return true;
    }

    const LahmanTables& tables_;
    const std::vector<ImportedPlayer>& players_;
    const DataSetImage& image_;
    int first_ = 0, last_ = 0;
    std::unordered_map<std::string, int> codes_;  // by clubKey
    std::map<std::pair<int, int>, const TeamSeasonRow*> clubOfCode_;
    std::map<std::pair<int, int>, LeagueSum> leagues_;
    std::unordered_set<uint64_t> pitcherSeasons_;  // by seasonKey
};

}  // namespace

bool buildLeagueFile(const LahmanTables& tables, const std::vector<ImportedPlayer>& players,
                     const DataSetImage& image, LeagueFile& out, std::string& problem) {
    out = LeagueFile{};
    Builder builder(tables, players, image);
    return builder.run(out, problem);
}

bool addLeagueFile(const LahmanTables& tables, const std::vector<ImportedPlayer>& players,
                   DataSetImage& image, std::string& problem) {
    image.leagues.reset();
    if (!tables.teamsHaveParkFactors) return true;
    LeagueFile file;
    if (!buildLeagueFile(tables, players, image, file, problem)) return false;
    image.leagues = std::move(file);
    return true;
}

}  // namespace gs::importer
