// Assembling players: career, positions, header and season records from the Lahman rows.
#include "tools/gsimport/player_assembly.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

#include "tools/gsimport/career_positions.h"
#include "tools/gsimport/name_text.h"
#include "tools/gsimport/team_mapping.h"

namespace gs::importer {

namespace {

constexpr int32_t largestStoredCount = 32767;

// Row indices of one table grouped by player; each player's rows in year and stint order.
struct PlayerGroups {
    std::vector<int> rows;
    std::vector<int> start;  // the rows of player p are rows[start[p]] .. rows[start[p + 1] - 1]

    // The row indices of player p.
    std::pair<const int*, const int*> of(int p) const {
        return {rows.data() + start[p], rows.data() + start[p + 1]};
    }
};

// The stint number of a row; appearances have none.
int stintOf(const AppearanceRow&) {
    return 0;
}
template <class Row>
int stintOf(const Row& row) {
    return row.stint;
}

// Groups the rows of a table by player.
template <class Row>
PlayerGroups groupByPlayer(const std::vector<Row>& table, size_t people) {
    PlayerGroups groups;
    groups.start.assign(people + 1, 0);
    for (const Row& row : table)
        ++groups.start[row.player + 1];
    std::partial_sum(groups.start.begin(), groups.start.end(), groups.start.begin());
    groups.rows.resize(table.size());
    std::vector<int> fill(groups.start.begin(), groups.start.end() - 1);
    for (size_t i = 0; i < table.size(); ++i)
        groups.rows[fill[table[i].player]++] = int(i);
    for (size_t p = 0; p < people; ++p) {
        std::stable_sort(groups.rows.begin() + groups.start[p],
                         groups.rows.begin() + groups.start[p + 1], [&](int a, int b) {
                             const Row& x = table[a];
                             const Row& y = table[b];
                             if (x.year != y.year) return x.year < y.year;
                             return stintOf(x) < stintOf(y);
                         });
    }
    return groups;
}

// The team codes of the team-seasons of Teams.csv.
class TeamSeasons {
  public:
    // Indexes the team-seasons by year and teamID.
    explicit TeamSeasons(const std::vector<TeamSeasonRow>& teams) {
        for (const TeamSeasonRow& team : teams)
            seasons_[{team.year, team.teamID}] = &team;
    }

    // The code of a stint's team; false with a message when it has none.
    bool codeOf(int year, const std::string& teamID, std::string_view file, int line, int& code,
                std::string& problem) const {
        auto found = seasons_.find({year, teamID});
        if (found == seasons_.end()) {
            problem = std::string(file) + " line " + std::to_string(line) + ": team \"" +
                      printable(teamID) + "\" of " + std::to_string(year) + " is not in Teams.csv";
            return false;
        }
        const TeamSeasonRow& team = *found->second;
        code = teamCodeFor(team.league, team.teamID, year);
        if (code == 0) {
            problem = "no team code for the " + std::to_string(year) + " " + printable(team.name) +
                      " (" + printable(team.league) + " " + printable(team.teamID) + ")";
            return false;
        }
        return true;
    }

  private:
    std::map<std::pair<int, std::string>, const TeamSeasonRow*> seasons_;
};

// A count summed over stints; unknown when any stint lacks it.
struct CountSum {
    int64_t value = 0;
    bool unknown = false;
    // Adds one stint's count.
    void add(int32_t count) {
        if (count == unknownValue)
            unknown = true;
        else
            value += count;
    }
};

// Innings pitched times ten from outs: the last digit 0, 3 or 7 for thirds.
int64_t inningsTimesTenFromOuts(int64_t outs) {
    static constexpr int thirds[3] = {0, 3, 7};
    return outs / 3 * 10 + thirds[outs % 3];
}

// Everything a message about one player's season names.
struct SeasonContext {
    const PersonRow* person;
    const char* category;  // "batting" or "pitching"
    int year;
};

// Stores a summed count in a season field; false with a message when the field cannot hold
// it.
bool storeCount(SeasonRecord& record, int field, const CountSum& sum, std::string_view column,
                const SeasonContext& context, std::string& problem) {
    if (sum.unknown) {
        record.setField(field, unknownCount);
        return true;
    }
    if (sum.value > largestStoredCount || sum.value == unknownCount) {
        problem = "the " + std::to_string(context.year) + " " + context.category + " season of " +
                  printable(context.person->playerID) + " (" +
                  printable(context.person->nameFirst) + " " + printable(context.person->nameLast) +
                  ") has " + std::string(column) + " = " + std::to_string(sum.value) +
                  (sum.value == unknownCount ? ", which would read as unknown"
                                             : ", more than a season field holds (32767)");
        return false;
    }
    record.setField(field, static_cast<int16_t>(sum.value));
    return true;
}

// Stores summed counts in the fields from firstField on, each named by its source column in
// a message; false at the first that cannot be stored.
template <size_t N>
bool storeCounts(SeasonRecord& record, int firstField, const std::array<CountSum, N>& sums,
                 const std::array<std::string_view, N>& columns, const SeasonContext& context,
                 std::string& problem) {
    for (size_t c = 0; c < N; ++c) {
        if (!storeCount(record, firstField + int(c), sums[c], columns[c], context, problem))
            return false;
    }
    return true;
}

// Sets team1 and team2 from the distinct team codes of a season's stints, in stint order:
// one or two teams by code, three teams as code 1, four or more as code 2.
void setTeams(SeasonRecord& record, const std::vector<int>& codes) {
    std::vector<int> distinct;
    for (int code : codes) {
        if (std::find(distinct.begin(), distinct.end(), code) == distinct.end())
            distinct.push_back(code);
    }
    record.setField(bat::team1, 0);
    record.setField(bat::team2, 0);
    if (distinct.size() >= 4) {
        record.setField(bat::team1, 2);
    } else if (distinct.size() == 3) {
        record.setField(bat::team1, 1);
    } else if (!distinct.empty()) {
        record.setField(bat::team1, static_cast<int16_t>(distinct[0]));
        if (distinct.size() == 2) record.setField(bat::team2, static_cast<int16_t>(distinct[1]));
    }
}

// The Fielding.csv position whose counts a primary position takes; "" for none.
std::string_view fieldingPositionOf(int primary) {
    switch (primary) {
        case pitcher:
        case reliefPitcher:
            return "P";
        case catcher:
            return "C";
        case firstBase:
            return "1B";
        case secondBase:
            return "2B";
        case thirdBase:
            return "3B";
        case shortstop:
            return "SS";
        case leftField:
        case centerField:
        case rightField:
        case outfield:
            return "OF";
        default:
            return "";
    }
}

// Position code of each Appearances.csv games column.
constexpr std::array<int, appearanceColumns.size()> appearancePositions{
    pitcher,   catcher,     firstBase,  secondBase, thirdBase,       shortstop,
    leftField, centerField, rightField, outfield,   designatedHitter};

// "R", "L" or "B" for a bats or throws value of the source; an unknown hand is "R".
std::string_view handOf(std::string_view hand) {
    if (hand == "L") return "L";
    if (hand == "B" || hand == "S") return "B";
    return "R";
}

// A date part within low..high, else 0 (unknown or unusable).
int16_t datePart(int32_t value, int low, int high) {
    return (value >= low && value <= high) ? static_cast<int16_t>(value) : 0;
}

// The assembly of one data set's players.
class Assembler {
  public:
    // Groups the rows of every table by player.
    Assembler(const LahmanTables& tables, int firstYear, int lastYear)
        : tables_(tables),
          firstYear_(firstYear),
          lastYear_(lastYear),
          teamSeasons_(tables.teams),
          batting_(groupByPlayer(tables.batting, tables.people.size())),
          pitching_(groupByPlayer(tables.pitching, tables.people.size())),
          fielding_(groupByPlayer(tables.fielding, tables.people.size())),
          appearances_(groupByPlayer(tables.appearances, tables.people.size())) {}

    // Assembles every player who played in the chosen seasons, in People.csv order.
    bool run(std::vector<ImportedPlayer>& players, std::string& problem) {
        for (int p = 0; p < static_cast<int>(tables_.people.size()); ++p) {
            int first = 0, last = 0;
            if (!careerOf(p, first, last) || last < firstYear_) continue;
            ImportedPlayer player;
            if (!assemble(p, first, last, player, problem)) return false;
            players.push_back(std::move(player));
        }
        return true;
    }

  private:
    // The first and last season of player p in the tables; false when he has none.
    bool careerOf(int p, int& first, int& last) const {
        first = lastYear_ + 1;
        last = 0;
        auto widen = [&](const auto& table, const PlayerGroups& groups) {
            auto [begin, end] = groups.of(p);
            if (begin == end) return;
            first = std::min(first, table[*begin].year);
            last = std::max(last, table[*(end - 1)].year);
        };
        widen(tables_.batting, batting_);
        widen(tables_.pitching, pitching_);
        widen(tables_.fielding, fielding_);
        widen(tables_.appearances, appearances_);
        return last != 0;
    }

    // Career games by position of player p, and his games and starts as a pitcher.
    CareerPositionGames careerPositions(int p) const {
        CareerPositionGames career;
        auto [begin, end] = appearances_.of(p);
        for (const int* i = begin; i != end; ++i) {
            const AppearanceRow& row = tables_.appearances[*i];
            for (size_t c = 0; c < appearancePositions.size(); ++c)
                career.games[appearancePositions[c]] += std::max(row.games[c], 0);
            const int32_t split = std::max(row.games[gLeft], 0) + std::max(row.games[gCenter], 0) +
                                  std::max(row.games[gRight], 0);
            if (row.games[gOutfield] > 0 && split == 0) career.outfieldSplit = false;
        }
        auto [pBegin, pEnd] = pitching_.of(p);
        for (const int* i = pBegin; i != pEnd; ++i) {
            const PitchingRow& row = tables_.pitching[*i];
            career.pitchingGames += std::max(row.counts[0], 0);
            career.gamesStarted += std::max(row.counts[1], 0);
        }
        return career;
    }

    // The header of player p with a career of first..last.
    void fillHeader(int p, int first, int last, PlayerHeader& header) const {
        const PersonRow& person = tables_.people[p];
        header.firstName.assign(utf8ToCp437(person.nameFirst));
        header.lastName.assign(utf8ToCp437(person.nameLast));
        header.realName.assign(utf8ToCp437(person.nameGiven));
        header.bats.assign(handOf(person.bats));
        header.throws.assign(handOf(person.throws));
        const CareerPositionGames career = careerPositions(p);
        header.primaryPosition = static_cast<int16_t>(primaryPositionOf(career));
        header.secondaryPosition =
            static_cast<int16_t>(secondaryPositionOf(career, header.primaryPosition));
        header.birthMonth = datePart(person.birthMonth, 1, 12);
        header.birthDay = datePart(person.birthDay, 1, 31);
        header.birthYear = datePart(person.birthYear, 1, 9999);
        // A death date without its month cannot be stored: month 0 means not deceased.
        const int16_t deathMonth = datePart(person.deathMonth, 1, 12);
        const int16_t deathYear = datePart(person.deathYear, 1, 9999);
        if (deathMonth != 0 && deathYear != 0) {
            header.deathMonth = deathMonth;
            header.deathDay = datePart(person.deathDay, 1, 31);
            header.deathYear = deathYear;
        }
        header.firstYear = static_cast<int16_t>(first);
        header.lastYear = static_cast<int16_t>(last);
        header.hallOfFame.assign(tables_.hallOfFame[p] ? "Y" : "N");
    }

    // Header and season records of player p.
    bool assemble(int p, int first, int last, ImportedPlayer& player, std::string& problem) {
        player.sourceId = tables_.people[p].playerID;
        fillHeader(p, first, last, player.header);
        const int years = last - first + 1;
        if (batting_.of(p).first != batting_.of(p).second) {
            player.batting.assign(years, SeasonRecord{});
            if (!battingSeasons(p, first, player.header.primaryPosition, player.batting, problem))
                return false;
        }
        if (pitching_.of(p).first != pitching_.of(p).second) {
            player.pitching.assign(years, SeasonRecord{});
            if (!pitchingSeasons(p, first, player.pitching, problem)) return false;
        }
        return true;
    }

    // The stints of one season of a table, from i on (i is left at the next season's first
    // row): the team code of each stint in order and the counts summed. False with a
    // message when a team is not in Teams.csv.
    template <size_t N>
    bool seasonStints(const std::vector<StintRow<N>>& table, std::string_view file, const int*& i,
                      const int* end, std::vector<int>& codes, std::array<CountSum, N>& sums,
                      std::string& problem) const {
        const int year = table[*i].year;
        for (; i != end && table[*i].year == year; ++i) {
            const StintRow<N>& row = table[*i];
            int code = 0;
            if (!teamSeasons_.codeOf(year, row.teamID, file, row.line, code, problem)) return false;
            codes.push_back(code);
            for (size_t c = 0; c < N; ++c)
                sums[c].add(row.counts[c]);
        }
        return true;
    }

    // The batting seasons of player p, his fielding at the primary position included.
    bool battingSeasons(int p, int first, int primary, std::vector<SeasonRecord>& seasons,
                        std::string& problem) const {
        auto [begin, end] = batting_.of(p);
        for (const int* i = begin; i != end;) {
            const int year = tables_.batting[*i].year;
            std::vector<int> codes;
            std::array<CountSum, battingCountColumns.size()> sums{};
            if (!seasonStints(tables_.batting, "Batting.csv", i, end, codes, sums, problem))
                return false;
            SeasonRecord& record = seasons[year - first];
            const SeasonContext context{&tables_.people[p], "batting", year};
            setTeams(record, codes);
            if (!storeCounts(record, bat::games, sums, battingCountColumns, context, problem) ||
                !fieldingAtPrimary(p, year, primary, record, context, problem))
                return false;
        }
        return true;
    }

    // Defensive games and fielding counts of one season at the primary position.
    bool fieldingAtPrimary(int p, int year, int primary, SeasonRecord& record,
                           const SeasonContext& context, std::string& problem) const {
        const std::string_view position = fieldingPositionOf(primary);
        if (position.empty()) return true;
        std::array<CountSum, fieldingCountColumns.size()> sums{};
        bool played = false;
        auto [begin, end] = fielding_.of(p);
        for (const int* i = begin; i != end; ++i) {
            const FieldingRow& row = tables_.fielding[*i];
            if (row.year != year || row.position != position) continue;
            played = true;
            for (size_t c = 0; c < sums.size(); ++c)
                sums[c].add(row.counts[c]);
        }
        if (!played) return true;
        constexpr size_t passedBalls = fieldingCountColumns.size() - 1;
        if (primary != catcher) sums[passedBalls] = CountSum{};
        return storeCounts(record, bat::defensiveGames, sums, fieldingCountColumns, context,
                           problem);
    }

    // The pitching seasons of player p.
    bool pitchingSeasons(int p, int first, std::vector<SeasonRecord>& seasons,
                         std::string& problem) const {
        constexpr size_t outsColumn = pit::inningsPitchedX10 - pit::games;
        auto [begin, end] = pitching_.of(p);
        for (const int* i = begin; i != end;) {
            const int year = tables_.pitching[*i].year;
            std::vector<int> codes;
            std::array<CountSum, pitchingCountColumns.size()> sums{};
            if (!seasonStints(tables_.pitching, "Pitching.csv", i, end, codes, sums, problem))
                return false;
            SeasonRecord& record = seasons[year - first];
            const SeasonContext context{&tables_.people[p], "pitching", year};
            setTeams(record, codes);
            if (!sums[outsColumn].unknown)
                sums[outsColumn].value = inningsTimesTenFromOuts(sums[outsColumn].value);
            if (!storeCounts(record, pit::games, sums, pitchingCountColumns, context, problem))
                return false;
            setReliefRecord(record);
        }
        return true;
    }

    // Relief wins and losses, which the source lacks: a season without starts won and lost
    // in relief only, a season of starts only had none in relief; any other is unknown.
    static void setReliefRecord(SeasonRecord& record) {
        const int16_t games = record.field(pit::games);
        const int16_t starts = record.field(pit::gamesStarted);
        int16_t wins = unknownCount, losses = unknownCount;
        if (games != unknownCount && starts != unknownCount) {
            if (starts == 0) {
                wins = record.field(pit::wins);
                losses = record.field(pit::losses);
            } else if (starts == games) {
                wins = 0;
                losses = 0;
            }
        }
        record.setField(pit::reliefWins, wins);
        record.setField(pit::reliefLosses, losses);
    }

    const LahmanTables& tables_;
    int firstYear_;
    int lastYear_;
    TeamSeasons teamSeasons_;
    PlayerGroups batting_, pitching_, fielding_, appearances_;
};

}  // namespace

bool assemblePlayers(const LahmanTables& tables, int firstYear, int lastYear,
                     std::vector<ImportedPlayer>& players, std::string& problem) {
    Assembler assembler(tables, firstYear, lastYear);
    return assembler.run(players, problem);
}

}  // namespace gs::importer
