// The Leader Board's candidate pass, season pass and one-pass ranking.
#include "gsrank/ranking.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "data/dataset.h"
#include "data/recordfile.h"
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

// The candidate's name field: trimmed first and last name, padded or cut to 22.
std::string candidateName(const PlayerHeader& h) {
    std::string name = h.firstName.trimmed() + " " + h.lastName.trimmed();
    name.resize(nameWidth, ' ');
    return name;
}

// Trailing blanks removed.
std::string_view trimmedRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The running sums of runs created over the seasons of a unit.
struct RunsCreatedSums {
    double factorSum = 0;
    int factorCount = 0;
    double outs = 0;
    int unknownCount = 0;
};

// One search: the request, the open statistic file and the table being filled.
class Search {
  public:
    Search(const LeaderBoardRequest& request, LeaderBoard& board, const RecordFile& seasons)
        : r_(request),
          board_(board),
          seasons_(seasons),
          statistic_(boardStatistic(request.category, request.statistic)),
          pitching_(request.category == boardCategory::pitching),
          fielding_(request.category == boardCategory::fielding),
          single_(request.period == period::singleSeason),
          runsCreatedWanted_(request.category == boardCategory::batting &&
                             (request.statistic == runsCreatedStatistic ||
                              request.statistic == runsCreatedPerGameStatistic)) {}

    // Every ranked unit of one candidate.
    void rankPlayer(const CandidatePlayer& c) {
        SeasonTotals totals;
        totals.clear();
        RunsCreatedSums sums;
        int counted = 0;
        const int from = std::max(c.firstYear, r_.startYear);
        const int to = std::min(c.lastYear, r_.endYear);
        for (int year = from; year <= to; ++year) {
            SeasonRecord s;
            seasons_.read(c.firstRecord + (year - c.firstYear), s);  // unreadable: not played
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
    void addFields(const SeasonRecord& s, SeasonTotals& totals) const {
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
    void addRunsCreated(const SeasonRecord& s, int year, SeasonTotals& totals,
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
            display = seasonsDisplayValue(r_.category, t);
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

        RankedEntry e;
        e.position = c.position;
        e.name = c.name;
        e.incomplete = mark;
        e.firstYear = c.firstYear;
        e.lastYear = c.lastYear;
        e.amount = amount;
        switch (r_.period) {
            case period::careerTotal:
                if (counted == 0) return;
                e.yearOrCount = counted;
                break;
            case period::seasonalAverage:
                if (equivalent < r_.minimumSeasons || display == 0) return;
                if (statistic_->kind == StatKind::count) {
                    e.amount = equivalent != 0 ? static_cast<float>(value / equivalent) : 0.0f;
                }
                e.yearOrCount = display;
                break;
            default:
                e.yearOrCount = year;
                e.age = c.ageBase != 0 ? year - c.ageBase : 0;
                if (twoTeams) {
                    e.teamCode =
                        r_.league == anyLeague ? rowTeam::twoTeams : rowTeam::twoTeamsInLeague;
                } else {
                    e.teamCode = team1;
                }
                break;
        }
        insert(std::move(e));
    }

    // Writes the unit into the last row and bubbles it up through the whole table.
    void insert(RankedEntry e) {
        std::vector<RankedEntry>& rows = board_.table;
        rows.back() = std::move(e);
        const bool most = r_.order != order::least;
        for (std::size_t k = rows.size() - 1; k >= 1; --k) {
            const float below = rows[k].amount;
            const float above = rows[k - 1].amount;
            if (most ? below > above : below < above) std::swap(rows[k], rows[k - 1]);
        }
    }

    const LeaderBoardRequest& r_;
    LeaderBoard& board_;
    const RecordFile& seasons_;
    const BoardStatistic* statistic_;
    bool pitching_;
    bool fielding_;
    bool single_;
    bool runsCreatedWanted_;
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

int seasonsDisplayValue(int category, const SeasonTotals& t) {
    // The totals are whole counts, exact in both float and double; every step below is
    // exact in double or rounded once, so a half stays a half.
    double hundredths;
    switch (category) {
        case boardCategory::fielding:
            hundredths = t[bstat::defensiveGames] * 100.0 / 162.0;
            break;
        case boardCategory::pitching:
            hundredths = (3.0 * t[pstat::games] + 2.0 * t[pstat::gamesStarted]) / 2.0;
            break;
        default:
            hundredths = t[bstat::games] * 100.0 / 162.0;
    }
    return static_cast<int>(std::clamp(std::nearbyint(hundredths + 0.5), -32768.0, 32767.0));
}

bool findCandidates(const LeaderBoardRequest& r, const BoardSource& source,
                    std::vector<CandidatePlayer>& candidates, int& playerSeasonsInRange) {
    candidates.clear();
    playerSeasonsInRange = 0;
    RecordFile sortIndex, headers;
    if (!sortIndex.open(source.sortIndexPath, sortIndexRecordLength) ||
        !headers.open(source.headerPath, headerRecordLength)) {
        return false;
    }
    const bool pitching = r.category == boardCategory::pitching;
    const int n = pitching ? source.pitcherCount : source.batterCount;
    candidates.reserve(static_cast<std::size_t>(
        std::clamp(std::max(source.batterCount, source.pitcherCount), 0, 32767)));
    for (int i = 1; i <= n; ++i) {
        SortIndexRecord entry;
        sortIndex.read(i, entry);
        PlayerHeader h;
        headers.read(pitching ? entry.pitcherByName : entry.batterByName, h);
        if (h.firstYear > r.endYear || h.lastYear < r.startYear) continue;
        if (!positionAccepted(r.positionFilter, h.primaryPosition)) continue;
        if (!handAccepted(r.category, r.hand, h.bats.bytes[0], h.throws.bytes[0])) continue;
        CandidatePlayer c;
        c.position = h.primaryPosition;
        c.firstYear = h.firstYear;
        c.lastYear = h.lastYear;
        // 0 when the birth year is not known: the row then shows no age.
        c.ageBase = h.birthYear != 0 ? h.birthYear + (h.birthMonth > 6 ? 1 : 0) : 0;
        c.firstRecord = pitching ? h.pitRecord : h.batRecord;
        c.name = candidateName(h);
        candidates.push_back(std::move(c));
        playerSeasonsInRange += seasonsInRange(h.firstYear, h.lastYear, r.startYear, r.endYear);
    }
    return true;
}

SearchOutcome runLeaderBoard(const LeaderBoardRequest& r, const BoardSource& source,
                             SearchMonitor& monitor, LeaderBoard& board) {
    const int top = std::clamp(r.topCount, 1, maxTopCount);
    board.table.assign(static_cast<std::size_t>(top) + 1, emptyEntry(r.order));
    board.rowCount = 0;
    std::vector<CandidatePlayer> candidates;
    if (!findCandidates(r, source, candidates, board.playerSeasonsInRange)) {
        board.candidateCount = 0;
        return SearchOutcome::listFilesMissing;
    }
    board.candidateCount = static_cast<int>(candidates.size());
    if (candidates.empty()) return SearchOutcome::noCandidate;
    monitor.candidatesFound(board.candidateCount, board.playerSeasonsInRange);

    RecordFile seasons;
    const std::string& path =
        r.category == boardCategory::pitching ? source.pitcherPath : source.batterPath;
    if (!seasons.open(path, seasonRecordLength)) return SearchOutcome::statisticFileMissing;
    Search search(r, board, seasons);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const CandidatePlayer& c = candidates[i];
        if (monitor.processing(static_cast<int>(i) + 1, trimmedRight(c.name))) {
            return SearchOutcome::cancelled;
        }
        search.rankPlayer(c);
    }
    board.rowCount = top;
    for (int k = 0; k < top; ++k) {
        if (board.table[static_cast<std::size_t>(k)].empty()) {
            board.rowCount = k;
            break;
        }
    }
    return board.rowCount > 0 ? SearchOutcome::ranked : SearchOutcome::noneQualified;
}

}  // namespace gs::rank
