// The Leader Board's candidate pass, season pass and one-pass ranking.
#include "gsrank/ranking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "data/dataset.h"
#include "data/recordimage.h"
#include "data/records.h"
#include "stats/runscreated.h"
#include "stats/statistics.h"
#include "stats/stattable.h"

namespace gs::rank {

namespace {

constexpr float emptyAmount = 99999.0f;

// A row before any unit is written into it.
RankedEntry emptyEntry(int orderChosen) {
    RankedEntry e;
    e.amount = orderChosen == order::least ? emptyAmount : -emptyAmount;
    return e;
}

// Trailing blanks removed.
std::string_view trimmedRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The candidate's name field: trimmed first and last name, padded or cut to 22.
std::string candidateName(const HeaderView& h) {
    const std::string_view first = trimmedRight(h.firstName());
    const std::string_view last = trimmedRight(h.lastName());
    std::string name;
    name.reserve(nameWidth);
    name.append(first).append(1, ' ').append(last);
    name.resize(nameWidth, ' ');
    return name;
}

// The header of a stored record, or of a cleared one (ints 0, texts blank) when the
// span has no such record.
HeaderView headerAt(const RecordSpan& headers, int n) {
    static const std::array<uint8_t, headerRecordLength> cleared = encode(PlayerHeader{});
    const uint8_t* bytes = headers.length == headerRecordLength ? headers.record(n) : nullptr;
    return HeaderView{bytes != nullptr ? bytes : cleared.data()};
}

// The running sums of runs created over the seasons of a unit.
struct RunsCreatedSums {
    double factorSum = 0;
    int factorCount = 0;
    double outs = 0;
    int unknownCount = 0;
};

// One search: the request, the season records in memory and the table being filled.
class Search {
  public:
    Search(const LeaderBoardRequest& request, LeaderBoard& board, const RecordSpan& seasons)
        : r_(request),
          board_(board),
          seasons_(seasons),
          statistic_(boardStatistic(request.category, request.statistic)),
          pitching_(request.category == boardCategory::pitching),
          fielding_(request.category == boardCategory::fielding),
          single_(request.period == period::singleSeason),
          runsCreatedWanted_(request.category == boardCategory::batting &&
                             (request.statistic == runsCreatedStatistic ||
                              request.statistic == runsCreatedPerGameStatistic)),
          most_(request.order != order::least) {}

    // Every ranked unit of one candidate.
    void rankPlayer(const CandidatePlayer& c) {
        SeasonTotals totals;
        totals.clear();
        RunsCreatedSums sums;
        int counted = 0;
        const int from = std::max(c.firstYear, r_.startYear);
        const int to = std::min(c.lastYear, r_.endYear);
        for (int year = from; year <= to; ++year) {
            const uint8_t* stored = seasons_.record(c.firstRecord + (year - c.firstYear));
            if (stored == nullptr) continue;  // no such record: a season not played
            const SeasonView s{stored};
            if ((fielding_ ? s.field(bat::defensiveGames) : s.field(bat::games)) == 0) continue;
            const int team1 = s.field(bat::team1);
            const int team2 = s.field(bat::team2);
            if (!acceptsLeague(team1, team2, r_.league)) continue;
            if (runsCreatedWanted_ && !single_) totals.clearMarks();
            addFields(s, totals);
            if ((fielding_ ? s.field(bat::defensiveGames) : s.field(bat::games)) > 0) ++counted;
            if (runsCreatedWanted_) addRunsCreated(s, year, totals, sums);
            if (single_) {
                rankUnit(c, totals, counted, year, team1, team2 != 0);
                totals.clearMarks();
            }
        }
        if (!single_) rankUnit(c, totals, counted, 0, 0, false);
    }

  private:
    // The season's counting fields into the totals, innings converted to thirds.
    void addFields(const SeasonView& s, SeasonTotals& totals) const {
        // Total k is field k + 2; a season without an unknown count is folded in one sweep.
        std::array<int16_t, 25> v{};
        bool unknown = false;
        for (int k = 1; k <= 24; ++k) {
            v[k] = s.field(k + 2);
            unknown |= v[k] == unknownCount;
        }
        if (!unknown) {
            const int inningsAt = pitching_ ? pstat::inningsPitched : 0;
            for (int k = 1; k <= 24; ++k) {
                const auto value =
                    k == inningsAt ? static_cast<float>(inningsOf(v[k])) : static_cast<float>(v[k]);
                totals.value[k] = single_ ? value : totals.value[k] + value;
            }
            return;
        }
        for (int k = 1; k <= 24; ++k) {
            const int value = s.field(k + 2);
            if (pitching_ && k == pstat::inningsPitched && value != unknownCount) {
                const auto innings = static_cast<float>(inningsOf(value));
                totals.value[k] = single_ ? innings : totals.value[k] + innings;
            } else {
                addSeasonField(r_.period, k, value, totals);
            }
        }
    }

    // The season's runs created and the runs created per game of the unit so far.
    void addRunsCreated(const SeasonView& s, int year, SeasonTotals& totals,
                        RunsCreatedSums& sums) const {
        if (single_) sums = RunsCreatedSums{};
        RunsCreatedInputs in;
        auto take = [&in, &s](int input, int field) {
            const int v = s.field(field);
            in.unknown[input] = v == unknownCount;
            in.value[input] = in.unknown[input] ? 0 : v;
        };
        take(rcinput::atBats, bat::atBats);
        take(rcinput::hits, bat::hits);
        take(rcinput::walks, bat::walks);
        take(rcinput::intentionalWalks, bat::intentionalWalks);
        take(rcinput::hitByPitch, bat::hitByPitch);
        take(rcinput::sacrificeHits, bat::sacrificeHits);
        take(rcinput::sacrificeFlies, bat::sacrificeFlies);
        take(rcinput::stolenBases, bat::stolenBases);
        take(rcinput::caughtStealing, bat::caughtStealing);
        take(rcinput::groundedIntoDP, bat::groundedIntoDP);
        auto known = [&s](int field) {
            const int v = s.field(field);
            return v == unknownCount ? 0 : v;
        };
        auto unknown = [&s](std::initializer_list<int> fields) {
            return std::any_of(fields.begin(), fields.end(),
                               [&s](int f) { return s.field(f) == unknownCount; });
        };
        const auto& v = in.value;
        in.value[rcinput::plateAppearances] = v[rcinput::atBats] + v[rcinput::walks] +
                                              v[rcinput::hitByPitch] + v[rcinput::sacrificeHits] +
                                              v[rcinput::sacrificeFlies];
        in.unknown[rcinput::plateAppearances] = unknown(
            {bat::atBats, bat::walks, bat::hitByPitch, bat::sacrificeHits, bat::sacrificeFlies});
        in.value[rcinput::totalBases] = v[rcinput::hits] + known(bat::doubles) +
                                        2 * known(bat::triples) + 3 * known(bat::homeRuns);
        in.unknown[rcinput::totalBases] =
            unknown({bat::hits, bat::doubles, bat::triples, bat::homeRuns});

        const RunsCreatedResult rc = computeRunsCreated(in, year, s.field(bat::team1));
        float& runsCreated = totals.value[total::runsCreated];
        runsCreated = single_ ? rc.runsCreated : runsCreated + rc.runsCreated;
        sums.unknownCount += rc.unknownCount;
        const int outs = v[rcinput::atBats] - v[rcinput::hits] + v[rcinput::sacrificeHits] +
                         v[rcinput::sacrificeFlies] + v[rcinput::caughtStealing] +
                         v[rcinput::groundedIntoDP];
        if (outs != 0) {
            sums.factorSum += outsPerGameFactor(year);
            ++sums.factorCount;
            sums.outs += outs;
        }
        // Runs created per game of the unit: its runs created at the mean factor of the
        // seasons with outs, per out made.
        const bool perGame = sums.factorCount > 0 && sums.outs != 0;
        totals.value[total::runsCreatedPerGame] =
            perGame
                ? static_cast<float>(runsCreated * sums.factorSum / sums.factorCount / sums.outs)
                : 0.0f;
        totals.unknown[total::runsCreated] = sums.unknownCount;
        totals.unknown[total::runsCreatedPerGame] = sums.unknownCount;
    }

    // The total the qualification minimum is tested against.
    double qualifier(const SeasonTotals& t) const {
        switch (r_.category) {
            case boardCategory::baserunning:
                return t[bstat::stolenBases] + t[bstat::caughtStealing];
            case boardCategory::fielding:
                return t[bstat::defensiveGames];
            case boardCategory::pitching:
                return t[pstat::inningsPitched];
            default:
                return t[bstat::atBats];
        }
    }

    // Qualifies one unit, forms its amount and inserts it.
    void rankUnit(const CandidatePlayer& c, const SeasonTotals& t, int counted, int year, int team1,
                  bool twoTeams) {
        float equivalent = 0;
        int display = 0;
        if (r_.period == period::seasonalAverage) {
            equivalent = seasonsEquivalentOf(r_.category, t);
            display = seasonsDisplayValue(equivalent);
            if (equivalent != 0 && qualifier(t) / equivalent < r_.minimumValue) return;
        } else if (qualifier(t) < r_.minimumValue) {
            return;
        }
        if (pitching_ && single_) {
            const double games = t[pstat::games];
            const double perGame = games != 0 ? t[pstat::inningsPitched] / games : 0.0;
            if (r_.positionFilter == positionFilter::starter && !(perGame > 3)) return;
            if (r_.positionFilter == positionFilter::reliever && perGame > 3) return;
        }
        if (statistic_ == nullptr) return;
        const double value = statistic_->value(t);
        const auto amount = static_cast<float>(value);
        const int mark = statisticMark(*statistic_, t);
        if (mark != 0) {
            if (amount == 0) return;
            if (r_.category == boardCategory::baserunning &&
                r_.statistic == stolenBasePercentStatistic && amount == 100)
                return;
        }

        float ranked = amount;
        int yearOrCount = year;
        switch (r_.period) {
            case period::careerTotal:
                if (counted == 0) return;
                yearOrCount = counted;
                break;
            case period::seasonalAverage:
                if (equivalent < r_.minimumSeasons || display == 0) return;
                if (statistic_->kind == StatKind::count) {
                    ranked = equivalent != 0 ? static_cast<float>(value / equivalent) : 0.0f;
                }
                yearOrCount = display;
                break;
            default:
                break;
        }
        // A unit that does not beat the last row stays in the insertion slot, below the
        // table: nothing visible changes, so it is not written there.
        std::vector<RankedEntry>& rows = board_.table;
        const std::size_t top = rows.size() - 1;
        if (!better(ranked, rows[top - 1].amount)) return;

        RankedEntry e;
        e.position = c.position;
        e.name = c.name;
        e.incomplete = mark;
        e.firstYear = c.firstYear;
        e.lastYear = c.lastYear;
        e.amount = ranked;
        e.yearOrCount = yearOrCount;
        if (r_.period != period::careerTotal && r_.period != period::seasonalAverage) {
            e.age = year - c.ageBase;
            if (twoTeams) {
                e.teamCode = r_.league == anyLeague ? rowTeam::twoTeams : rowTeam::twoTeamsInLeague;
            } else {
                e.teamCode = team1;
            }
        }
        insert(std::move(e));
    }

    // Whether amount a ranks above amount b: greater for most, smaller for least.
    bool better(float a, float b) const { return most_ ? a > b : a < b; }

    // Writes the unit into the last row and moves it up to its place. The rows above the
    // slot are always in order, so the bubble of the unit through the whole table comes to
    // this: the unit goes just below the last row it does not beat, and the rows from there
    // down shift by one, the last of them into the slot.
    void insert(RankedEntry e) {
        std::vector<RankedEntry>& rows = board_.table;
        const auto slot = rows.end() - 1;
        const auto place = std::partition_point(
            rows.begin(), slot,
            [this, &e](const RankedEntry& row) { return !better(e.amount, row.amount); });
        *slot = std::move(e);
        std::rotate(place, slot, rows.end());
    }

    const LeaderBoardRequest& r_;
    LeaderBoard& board_;
    const RecordSpan& seasons_;
    const BoardStatistic* statistic_;
    bool pitching_;
    bool fielding_;
    bool single_;
    bool runsCreatedWanted_;
    bool most_;
};

}  // namespace

BoardSource boardSource(const SessionSettings& s) {
    return BoardSource{s.sortIndexPath, s.headerPath,        s.batterPath,
                       s.pitcherPath,   s.setup.batterCount, s.setup.pitcherCount};
}

void addSeasonField(int periodChosen, int k, int value, SeasonTotals& totals) {
    if (k < 1 || k > total::count) return;
    const bool single = periodChosen == period::singleSeason;
    if (value == unknownCount) {
        totals.unknown[k] = 1;
        if (single) totals.value[k] = 0;
        return;
    }
    totals.value[k] = single ? static_cast<float>(value) : totals.value[k] + value;
}

float seasonsEquivalentOf(int category, const SeasonTotals& t) {
    switch (category) {
        case boardCategory::fielding:
            return static_cast<float>(t[bstat::defensiveGames] / 162.0);
        case boardCategory::pitching: {
            const double games = t[pstat::games], starts = t[pstat::gamesStarted];
            return static_cast<float>(((games - starts) * 0.6 + starts) / 40.0);
        }
        default:
            return static_cast<float>(t[bstat::games] / 162.0);
    }
}

int seasonsDisplayValue(float equivalent) {
    const float shown = equivalent * 100.0f + 0.5f;
    return static_cast<int>(std::clamp(std::nearbyint(shown), -32768.0f, 32767.0f));
}

void findCandidates(const LeaderBoardRequest& r, const BoardData& data,
                    std::vector<CandidatePlayer>& candidates, int& playerSeasonsInRange) {
    candidates.clear();
    playerSeasonsInRange = 0;
    const bool pitching = r.category == boardCategory::pitching;
    const int n = pitching ? data.pitcherCount : data.batterCount;
    candidates.reserve(static_cast<std::size_t>(
        std::clamp(std::max(data.batterCount, data.pitcherCount), 0, 32767)));
    const bool indexed = data.sortIndex.length == sortIndexRecordLength;
    for (int i = 1; i <= n; ++i) {
        const uint8_t* entry = indexed ? data.sortIndex.record(i) : nullptr;
        // An entry beyond the index names header 0, which does not exist.
        const int listed = entry == nullptr ? 0 : storedInt(entry + (pitching ? 2 : 0));
        const HeaderView h = headerAt(data.headers, listed);
        const int firstYear = h.firstYear(), lastYear = h.lastYear();
        if (firstYear > r.endYear || lastYear < r.startYear) continue;
        if (!positionAccepted(r.positionFilter, h.primaryPosition())) continue;
        if (!handAccepted(r.category, r.hand, h.bats(), h.throws())) continue;
        CandidatePlayer c;
        c.position = h.primaryPosition();
        c.firstYear = firstYear;
        c.lastYear = lastYear;
        c.ageBase = h.birthYear() + (h.birthMonth() > 6 ? 1 : 0);
        c.firstRecord = pitching ? h.pitRecord() : h.batRecord();
        c.name = candidateName(h);
        candidates.push_back(std::move(c));
        playerSeasonsInRange += seasonsInRange(firstYear, lastYear, r.startYear, r.endYear);
    }
}

namespace {

// How a file the search needs was read.
SearchOutcome loadOutcome(RecordImage::Status status, SearchOutcome missing) {
    switch (status) {
        case RecordImage::Status::loaded:
            return SearchOutcome::ranked;
        case RecordImage::Status::changed:
            return SearchOutcome::filesChanged;
        case RecordImage::Status::missing:
            break;
    }
    return missing;
}

// The list files of a source read whole; ranked when both were read.
SearchOutcome loadLists(const BoardSource& source, RecordImage& sortIndex, RecordImage& headers) {
    const SearchOutcome index =
        loadOutcome(sortIndex.load(source.sortIndexPath, sortIndexRecordLength),
                    SearchOutcome::listFilesMissing);
    if (index != SearchOutcome::ranked) return index;
    return loadOutcome(headers.load(source.headerPath, headerRecordLength),
                       SearchOutcome::listFilesMissing);
}

// The search with the season records given by seasonsOf once the candidates are known:
// seasonsOf(span) fills the span and says ranked, or gives the outcome that ends the search.
template <class SeasonsOf>
SearchOutcome search(const LeaderBoardRequest& r, BoardData data, SeasonsOf seasonsOf,
                     SearchMonitor& monitor, LeaderBoard& board) {
    const int top = std::clamp(r.topCount, 1, maxTopCount);
    board.table.assign(static_cast<std::size_t>(top) + 1, emptyEntry(r.order));
    board.rowCount = 0;
    std::vector<CandidatePlayer> candidates;
    findCandidates(r, data, candidates, board.playerSeasonsInRange);
    board.candidateCount = static_cast<int>(candidates.size());
    if (candidates.empty()) return SearchOutcome::noCandidate;
    monitor.candidatesFound(board.candidateCount, board.playerSeasonsInRange);

    const SearchOutcome loaded = seasonsOf(data.seasons);
    if (loaded != SearchOutcome::ranked) return loaded;
    if (data.seasons.length != seasonRecordLength) data.seasons = RecordSpan{};
    Search pass(r, board, data.seasons);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const CandidatePlayer& c = candidates[i];
        if (monitor.processing(static_cast<int>(i) + 1, trimmedRight(c.name))) {
            return SearchOutcome::cancelled;
        }
        pass.rankPlayer(c);
    }
    monitor.seasonsDone();
    board.rowCount = top;
    for (int k = 0; k < top; ++k) {
        if (board.table[static_cast<std::size_t>(k)].empty()) {
            board.rowCount = k;
            break;
        }
    }
    return board.rowCount > 0 ? SearchOutcome::ranked : SearchOutcome::noneQualified;
}

}  // namespace

bool findCandidates(const LeaderBoardRequest& r, const BoardSource& source,
                    std::vector<CandidatePlayer>& candidates, int& playerSeasonsInRange) {
    candidates.clear();
    playerSeasonsInRange = 0;
    RecordImage sortIndex, headers;
    if (loadLists(source, sortIndex, headers) != SearchOutcome::ranked) return false;
    BoardData data{sortIndex.span(), headers.span(), RecordSpan{}, source.batterCount,
                   source.pitcherCount};
    findCandidates(r, data, candidates, playerSeasonsInRange);
    return true;
}

SearchOutcome rankLeaderBoard(const LeaderBoardRequest& r, const BoardData& data,
                              SearchMonitor& monitor, LeaderBoard& board) {
    return search(
        r, data, [](RecordSpan&) { return SearchOutcome::ranked; }, monitor, board);
}

SearchOutcome runLeaderBoard(const LeaderBoardRequest& r, const BoardSource& source,
                             SearchMonitor& monitor, LeaderBoard& board) {
    RecordImage sortIndex, headers, seasons;
    const SearchOutcome lists = loadLists(source, sortIndex, headers);
    if (lists != SearchOutcome::ranked) {
        const int top = std::clamp(r.topCount, 1, maxTopCount);
        board.table.assign(static_cast<std::size_t>(top) + 1, emptyEntry(r.order));
        board.rowCount = 0;
        board.candidateCount = 0;
        board.playerSeasonsInRange = 0;
        return lists;
    }
    const BoardData data{sortIndex.span(), headers.span(), RecordSpan{}, source.batterCount,
                         source.pitcherCount};
    const std::string& path =
        r.category == boardCategory::pitching ? source.pitcherPath : source.batterPath;
    auto seasonsOf = [&seasons, &path](RecordSpan& span) {
        const SearchOutcome loaded = loadOutcome(seasons.load(path, seasonRecordLength),
                                                 SearchOutcome::statisticFileMissing);
        span = seasons.span();
        return loaded;
    };
    return search(r, data, seasonsOf, monitor, board);
}

}  // namespace gs::rank
