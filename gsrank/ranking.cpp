// The Leader Board's candidate pass, season pass and one-pass ranking.
#include "gsrank/ranking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "data/dataset.h"
#include "data/folderwatch.h"
#include "data/leaguefile.h"
#include "data/recordimage.h"
#include "data/records.h"
#include "stats/adjusted.h"
#include "stats/runscreated.h"
#include "stats/statistics.h"
#include "stats/stattable.h"

namespace gs::rank {

namespace {

// Turns a request into a sorted table by two passes over the data files. findCandidates makes
// candidates from the name list and the player headers, then runLeaderBoard hands them one by one
// to Search, which folds their seasons into SeasonTotals and passes each finished unit to
// rankUnit. A unit is one season or all the seasons in range, depending on the period. Units that
// pass the tests go to insert, which keeps the table sorted after each row. The table has to be
// filled with empty entries before the first insert, because real rows are compared with their
// extreme amounts.
constexpr float emptyAmount = 99999.0f;

// A row before any unit is written into it.
RankedEntry emptyEntry(int orderChosen) {
    RankedEntry e;
    // The sign places an empty row behind real ones: with least leading, 99999 loses to a smaller
    // amount; with most leading, -99999 loses to a larger one. Whether a row is empty is read from
    // yearOrCount, not from this amount.
    e.amount = orderChosen == order::least ? emptyAmount : -emptyAmount;
    return e;
}

// Trailing blanks removed.
std::string_view trimmedRight(std::string_view text) {
    // A text of blanks alone ends as an empty view, since empty() is tested before back(). The
    // result points into the caller's text, which must outlive it.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The length of a text field of 8 to 16 characters without its trailing blanks, found
// eight bytes at a time: the field's last eight bytes, then its first eight (every list
// entry's two names are trimmed so).
std::size_t trimmedLength(std::string_view field) {
    constexpr uint64_t blanks = 0x2020202020202020ull;
    if constexpr (std::endian::native != std::endian::little) {
        return trimmedRight(field).size();
    } else {
        // A byte that is not a blank is not 0 once the blanks are taken out; the last such
        // byte of a word is its highest.
        auto lastOther = [](uint64_t word) {
            return static_cast<std::size_t>(std::bit_width(word ^ blanks) + 7) / 8;
        };
        uint64_t head = 0, tail = 0;
        std::memcpy(&head, field.data(), 8);
        std::memcpy(&tail, field.data() + field.size() - 8, 8);
        if (const std::size_t n = lastOther(tail); n != 0) return field.size() - 8 + n;
        return lastOther(head);
    }
}

// The candidate's name field: trimmed first and last name, padded or cut to 22, and its
// length without trailing blanks. Laid out with copies of fixed length, straight into the
// candidate: blanks, the first name's field (10 characters, its blanks included), then the
// last name's field (14) just after the trimmed first name and its blank, into the name's
// slack beyond 22 where it is longer.
void putCandidateName(const HeaderView& h, CandidatePlayer& c) {
    constexpr std::size_t firstWidth = 10, lastWidth = 14;
    const std::string_view firstField = h.firstName(), lastField = h.lastName();
    static_assert(firstWidth + 1 + lastWidth <= sizeof c.name);
    const std::size_t first = trimmedLength(firstField), last = trimmedLength(lastField);
    static constexpr auto blanks = [] {
        std::array<char, sizeof c.name> all{};
        all.fill(' ');
        return all;
    }();
    std::memcpy(c.name.data(), blanks.data(), blanks.size());
    std::memcpy(c.name.data(), firstField.data(), firstWidth);
    std::memcpy(c.name.data() + first + 1, lastField.data(), lastWidth);
    const std::size_t whole = first + 1 + last;
    if (last == 0) {
        c.nameLength = static_cast<uint8_t>(first);
    } else if (whole <= nameWidth) {
        c.nameLength = static_cast<uint8_t>(whole);
    } else {  // a cut last name may end in a blank of its own
        c.nameLength = static_cast<uint8_t>(trimmedRight(c.nameText()).size());
    }
}

// The header of a stored record in the set's format, or a cleared one (ints 0, texts
// blank) when the span has no such record or its records are not of the format's length.
HeaderView headerAt(const RecordSpan& headers, int n, DataSetFormat format) {
    // Blank texts and zero numbers, long enough for either layout.
    static const std::array<uint8_t, wideHeaderRecordLength> cleared = [] {
        std::array<uint8_t, wideHeaderRecordLength> bytes{};
        const auto classic = encode(PlayerHeader{});
        std::copy(classic.begin(), classic.end(), bytes.begin());
        return bytes;
    }();
    const bool whole = headers.length == recordLengths(format).header;
    const uint8_t* bytes = whole ? headers.record(n) : nullptr;
    if (bytes == nullptr) return HeaderView{cleared.data()};
    return HeaderView{bytes, format};
}

// The header record number list entry i names: batterByName or pitcherByName of SORTIDX
// record i, 16-bit in a classic set and 32-bit in a wide one; 0 when there is no entry.
int listedHeader(const RecordSpan& sortIndex, int i, bool pitching, DataSetFormat format) {
    if (sortIndex.length != recordLengths(format).sortIndex) return 0;
    const uint8_t* entry = sortIndex.record(i);
    if (entry == nullptr) return 0;
    if (format == DataSetFormat::wide) return storedInt32(entry + (pitching ? 4 : 0));
    return storedInt(entry + (pitching ? 2 : 0));
}

// The counts of a season runs created reads, each read once: unknown ones count as 0.
RunsCreatedInputs runsCreatedInputsOf(const SeasonView& s) {
    const int ab = s.field(bat::atBats), h = s.field(bat::hits), bb = s.field(bat::walks),
              hbp = s.field(bat::hitByPitch), sh = s.field(bat::sacrificeHits),
              sf = s.field(bat::sacrificeFlies), d = s.field(bat::doubles),
              tr = s.field(bat::triples), hr = s.field(bat::homeRuns);
    RunsCreatedInputs in;
    auto take = [&in](int input, int v) {
        in.unknown[input] = v == unknownCount;
        in.value[input] = in.unknown[input] ? 0 : v;
    };
    take(rcinput::atBats, ab);
    take(rcinput::hits, h);
    take(rcinput::walks, bb);
    take(rcinput::intentionalWalks, s.field(bat::intentionalWalks));
    take(rcinput::hitByPitch, hbp);
    take(rcinput::sacrificeHits, sh);
    take(rcinput::sacrificeFlies, sf);
    take(rcinput::stolenBases, s.field(bat::stolenBases));
    take(rcinput::caughtStealing, s.field(bat::caughtStealing));
    take(rcinput::groundedIntoDP, s.field(bat::groundedIntoDP));
    auto known = [](int v) { return v == unknownCount ? 0 : v; };
    const auto& v = in.value;
    in.value[rcinput::plateAppearances] = v[rcinput::atBats] + v[rcinput::walks] +
                                          v[rcinput::hitByPitch] + v[rcinput::sacrificeHits] +
                                          v[rcinput::sacrificeFlies];
    in.unknown[rcinput::plateAppearances] = ab == unknownCount || bb == unknownCount ||
                                            hbp == unknownCount || sh == unknownCount ||
                                            sf == unknownCount;
    in.value[rcinput::totalBases] = v[rcinput::hits] + known(d) + 2 * known(tr) + 3 * known(hr);
    in.unknown[rcinput::totalBases] =
        h == unknownCount || d == unknownCount || tr == unknownCount || hr == unknownCount;
    return in;
}

// The running sums of runs created over the seasons of a unit.
struct RunsCreatedSums {
    double factorSum = 0;
    int factorCount = 0;
    double outs = 0;
    int unknownCount = 0;
    bool touched = false;  // a season was added
};

// A ranked unit while the search runs: the table's row without the candidate's texts,
// which are copied once, into the rows of the board, when the search is done.
struct HeldRow {
    float amount = 0;
    const CandidatePlayer* candidate = nullptr;  // null: an empty row
    int incomplete = 0;
    int yearOrCount = 0;
    int age = 0;
    int teamCode = 0;
};

// One search: the request, the season records in memory and the table being filled.
class Search {
  public:
    Search(const LeaderBoardRequest& request, LeaderBoard& board, const RecordSpan& seasons,
           SeasonColumns& columns, const LeagueBaselines* leagues)
        : r_(request),
          board_(board),
          rows_(board.table.size(), HeldRow{board.table.back().amount}),
          seasons_(seasons),
          columns_(columns),
          statistic_(boardStatistic(request.category, request.statistic)),
          pitching_(request.category == boardCategory::pitching),
          fielding_(request.category == boardCategory::fielding),
          single_(request.period == period::singleSeason),
          runsCreatedWanted_(request.category == boardCategory::batting &&
                             (request.statistic == runsCreatedStatistic ||
                              request.statistic == runsCreatedPerGameStatistic)),
          most_(request.order != order::least),
          anyLeague_(request.league == anyLeague),
          boundedRunsCreated_(runsCreatedWanted_ && request.statistic == runsCreatedStatistic &&
                              request.period == period::careerTotal && most_),
          gamesOffset_(2 * ((fielding_ ? bat::defensiveGames : bat::games) - 1)),
          qualifying_(qualifyingTotals(request.category, request.statistic)),
          inningsTotal_(pitching_ ? pstat::inningsPitched : 0),
          leagues_(leagues),
          figure_(statistic_ != nullptr ? statistic_->figure : leagueFigure::none) {
        const uint32_t bits = foldedTotals();
        for (int k = 1; k <= 24; ++k) {
            if (!(bits & (1u << k))) continue;
            const auto f = static_cast<std::size_t>(foldCount_++);
            folded_[f] = k;
            foldedColumn_[f] = columns_.field(k + countFieldOffset);
            if (k == inningsTotal_) inningsAt_ = f;
        }
        foldCareer_ = careerFold(foldCount_);
        direct_ = statistic_ != nullptr ? directTotal(*statistic_) : 0;
        directCareer_ = direct_ != 0 && request.period == period::careerTotal;
        if (direct_ != 0) directColumn_ = columns_.field(direct_ + countFieldOffset);
        for (std::size_t q = 0; q < qualifying_.size(); ++q) {
            if (qualifying_[q] != 0)
                qualifyingColumn_[q] =
                    columns_.field(static_cast<int>(qualifying_[q]) + countFieldOffset);
        }
    }

    // The table of innings with thirds of every innings x 10 a season can hold.
    static const std::vector<float>& inningsTable() {
        static const std::vector<float> table = [] {
            std::vector<float> innings(static_cast<std::size_t>(unknownCount));
            for (int v = 0; v < unknownCount; ++v)
                innings[static_cast<std::size_t>(v)] = static_cast<float>(inningsOf(v));
            return innings;
        }();
        return table;
    }
    // Innings with thirds of a stored innings x 10 (not the unknown count).
    float inningsWithThirds(int inningsX10) const {
        return inningsX10 >= 0 && inningsX10 < unknownCount
                   ? innings_[static_cast<std::size_t>(inningsX10)]
                   : static_cast<float>(inningsOf(inningsX10));
    }

    // The held rows into the board's table, which holds empty rows until then.
    void fillTable() const {
        for (std::size_t k = 0; k < rows_.size(); ++k) {
            const HeldRow& held = rows_[k];
            if (held.candidate == nullptr) continue;
            RankedEntry& e = board_.table[k];
            const CandidatePlayer& c = *held.candidate;
            e.position = c.position;
            e.yearOrCount = held.yearOrCount;
            e.name.assign(c.nameText());
            e.amount = held.amount;
            e.incomplete = held.incomplete;
            e.firstYear = c.firstYear;
            e.lastYear = c.lastYear;
            e.age = held.age;
            e.teamCode = held.teamCode;
            e.header = c.header;
        }
    }

    // Every ranked unit of one candidate.
    void rankPlayer(const CandidatePlayer& c) {
        // Runs created and league figures, the costly parts of a unit, are formed only for a
        // career that meets the qualification minimum, tested first on its totals alone as
        // ranking tests it (and, for OPS+, that can beat the last row).
        if ((runsCreatedWanted_ || figure_ != leagueFigure::none) && !single_ &&
            r_.minimumValue > 0) {
            if (!careerMayMeetMinimum(c)) return;
            foldSeasons(c, false);
            if (!meetsMinimum(totals_)) return;
            if (!careerOpsPlusMayBeatLastRow(c, totals_)) return;
        }
        if (boundedRunsCreated_ && !careerMayBeatLastRow(c)) return;
        foldSeasons(c, true);
    }

  private:
    // The candidate's records in range that the file holds (a season without a record is
    // one not played): record firstRecord + (year - firstYear) from 1 to the count; the
    // first of them, and the years from..to (to < from: none).
    struct Records {
        const uint8_t* first = nullptr;
        std::size_t index = 0;  // of the first in the season columns
        int from = 1;
        int to = 0;
    };
    Records recordsInRange(const CandidatePlayer& c) const {
        const long long first = c.firstRecord - static_cast<long long>(c.firstYear);
        const long long fromYear = std::max<long long>({c.firstYear, r_.startYear, 1 - first});
        const long long toYear =
            std::min<long long>({c.lastYear, r_.endYear, seasons_.count - first});
        // Within the career's years when there is any, so within an int.
        if (fromYear > toYear) return {};
        const int n = static_cast<int>(first + fromYear);
        return {seasons_.record(n), static_cast<std::size_t>(n - 1), static_cast<int>(fromYear),
                static_cast<int>(toYear)};
    }

    // For a career total of counts (the minimum of no innings): whether the counts of the
    // minimum, summed from their columns over the seasons the career fold takes and as it
    // sums them (an unknown count as 0), meet it. A career that does not is let go before
    // its other totals are folded; any other board leaves it to the fold.
    bool careerMayMeetMinimum(const CandidatePlayer& c) const {
        if (r_.period != period::careerTotal || inningsTotal_ != 0) return true;
        const Records records = recordsInRange(c);
        const int16_t* games = gamesColumn_ + records.index;
        const int16_t* team1 = team1Column_ + records.index;
        const int16_t* team2 = team2Column_ + records.index;
        long long total = 0;
        for (int j = 0; j <= records.to - records.from; ++j) {
            if (games[j] == 0) continue;
            if (!anyLeague_ && !acceptsLeague(team1[j], team2[j], r_.league)) continue;
            const std::size_t i = records.index + static_cast<std::size_t>(j);
            for (std::size_t q = 0; q < qualifying_.size(); ++q) {
                if (qualifying_[q] == 0) continue;
                const int value = qualifyingColumn_[q][i];
                if (value != unknownCount) total += value;
            }
        }
        return !(static_cast<double>(total) < r_.minimumValue);
    }

    // For a career of runs created ranked most first: whether it can beat the table's last
    // row, by the bound of runsCreatedBound over the seasons the fold takes. The bound
    // passes each season's runs created by 0.1% or more, more than the rounding of a sum in
    // single precision of up to maxBoundSeasons seasons, so a career whose bound does not
    // beat the last row cannot either and is let go before its runs created are formed. A
    // season without a bound, or a longer career, leaves the career to be formed.
    static constexpr int maxBoundSeasons = 1000;  // 1000 x 2^-24 < 0.1%
    bool careerMayBeatLastRow(const CandidatePlayer& c) const {
        const double last = rows_[rows_.size() - 2].amount;
        const Records records = recordsInRange(c);
        if (records.to - records.from >= maxBoundSeasons) return true;
        double bound = 0;
        const uint8_t* stored = records.first;
        for (int year = records.from; year <= records.to; ++year, stored += seasonRecordLength) {
            if (storedInt(stored + gamesOffset_) == 0) continue;
            if (!anyLeague_ && !acceptsLeague(storedInt(stored + teamOffset1),
                                              storedInt(stored + teamOffset2), r_.league))
                continue;
            const double season = runsCreatedBound(runsCreatedInputsOf(SeasonView{stored}), year);
            if (season < 0) return true;
            bound += season;
            if (bound > last) return true;  // no season's bound is below 0: it will beat it
        }
        return false;
    }

    // The candidate's seasons in range folded into totals_; with ranking, each season is
    // ranked (single season) or the career is ranked after the last (runs created formed
    // when wanted); without, the totals are only formed.
    void foldSeasons(const CandidatePlayer& c, bool ranking) {
        SeasonTotals& totals = totals_;
        const bool runsCreated = runsCreatedWanted_ && ranking;
        const bool figures = figure_ != leagueFigure::none && ranking;
        careerBatting_ = CareerBatting{};
        careerPitching_ = CareerPitching{};
        RunsCreatedSums sums;
        int counted = 0;
        const Records records = recordsInRange(c);
        const int from = records.from, to = records.to;
        const uint8_t* stored = records.first;
        // A league figure is formed season by season, never from the totals alone.
        if (!single_ && !runsCreated && !figures && foldCareer_ != nullptr &&
            to - from < wholeSumSeasons) {
            // The career fold sets every total the unit reads: only the marks are cleared.
            clearMarks(totals);
            counted = (this->*foldCareer_)(records.index, to - from + 1, totals);
            if (!ranking) return;
            // A career total of one count is that count's total, as the fold left it: a
            // career it does not put above the last row is let go here, as rankUnit would.
            if (directCareer_ && !better(totals.value[static_cast<std::size_t>(direct_)],
                                         rows_[rows_.size() - 2].amount))
                return;
            rankUnit(c, totals, counted, 0, 0, false);
            return;
        }
        clearValues(totals);
        // The tests that let a season go read the season columns; a season that passes
        // them is folded from its record.
        const int16_t* games = gamesColumn_ + records.index;
        const int16_t* team1 = team1Column_ + records.index;
        const int16_t* team2 = team2Column_ + records.index;
        for (int year = from, j = 0; year <= to; ++year, ++j, stored += seasonRecordLength) {
            if (games[j] == 0) continue;
            if (!anyLeague_ && !acceptsLeague(team1[j], team2[j], r_.league)) continue;
            const auto i = records.index + static_cast<std::size_t>(j);
            if (single_ && ranking) {
                if (direct_ != 0 && !mayBeatLastRow(i)) continue;
                if (r_.minimumValue > 0 && !seasonMeetsMinimum(i)) continue;
                if (figures && !opsPlusMayBeatLastRow(SeasonView{stored}, year)) continue;
            }
            const SeasonView s{stored};
            if (runsCreated && !single_) clearMarks(totals);
            addFields(s, totals);
            if (games[j] > 0) ++counted;
            if (single_ && ranking) {
                // A season short of the minimum is not ranked: no runs created for it.
                if (runsCreated && meetsMinimum(totals)) {
                    addRunsCreated(s, year, totals, sums);
                    finishRunsCreated(totals, sums);
                }
                if (figures) {
                    const AdjustedFigure figure = meetsMinimum(totals)
                                                      ? seasonFigure(s, c, year, team1[j], team2[j])
                                                      : AdjustedFigure{};
                    rankUnit(c, totals, counted, year, team1[j], team2[j] != 0, &figure);
                } else {
                    rankUnit(c, totals, counted, year, team1[j], team2[j] != 0);
                }
                clearMarks(totals);
            } else if (runsCreated) {
                addRunsCreated(s, year, totals, sums);
            } else if (figures) {
                addSeasonFigure(s, c, year, team1[j], team2[j]);
            }
        }
        if (single_ || !ranking) return;
        if (runsCreated && sums.touched) finishRunsCreated(totals, sums);
        if (figures) {
            const AdjustedFigure figure = careerFigure();
            rankUnit(c, totals, counted, 0, 0, false, &figure);
            return;
        }
        rankUnit(c, totals, counted, 0, 0, false);
    }

    // For a single season of the most OPS+: whether it can beat the table's last row, a
    // known figure. Measured against the lowest baselines of its season's clubs, the season
    // has an OPS+ at least its own (a season's baseline is one club's, or a mean of some,
    // never below the lowest; its OPS+ falls as its baseline rises); a season whose OPS+
    // so measured does not beat the last row cannot, and one whose counts give no figure
    // would rank below it as unknown. It is let go before its fields are folded.
    bool opsPlusMayBeatLastRow(const SeasonView& s, int year) const {
        if (figure_ != leagueFigure::opsPlus || !most_ || leagues_ == nullptr) return true;
        const float last = rows_[rows_.size() - 2].amount;
        if (!(last > -unknownFigureAmount)) return true;  // not yet a known figure
        const BattingBaseline lowest = leagues_->lowestBatting(year);
        if (!lowest.known) return true;
        const AdjustedFigure bound = opsPlus(battingCounts(s), lowest);
        if (!bound.known) return false;
        // The margin covers the rounding of a mean of equal baselines below the lowest.
        return static_cast<float>(bound.value + 1e-9 * std::fabs(bound.value)) > last;
    }

    // For a career of the most OPS+, from its totals: whether it can beat the table's last
    // row, a known figure. Its baseline, a mean of its seasons' weighed by their plate
    // appearances, is never below the lowest baselines of the years of its records in
    // range, so its OPS+ against those is at least its own (its counts are its seasons'
    // summed, as the totals hold them); a career that does not beat the last row so is let
    // go before its seasons are measured.
    bool careerOpsPlusMayBeatLastRow(const CandidatePlayer& c, const SeasonTotals& t) const {
        if (figure_ != leagueFigure::opsPlus || !most_ || leagues_ == nullptr) return true;
        const float last = rows_[rows_.size() - 2].amount;
        if (!(last > -unknownFigureAmount)) return true;
        const Records records = recordsInRange(c);
        BattingBaseline lowest;
        for (int year = records.from; year <= records.to; ++year) {
            const BattingBaseline y = leagues_->lowestBatting(year);
            if (!y.known) return true;
            lowest.onBase = lowest.known ? std::min(lowest.onBase, y.onBase) : y.onBase;
            lowest.slugging = lowest.known ? std::min(lowest.slugging, y.slugging) : y.slugging;
            lowest.known = true;
        }
        if (!lowest.known) return true;
        BattingCounts counts;
        counts.atBats = t[bstat::atBats];
        counts.hits = t[bstat::hits];
        counts.totalBases =
            t[bstat::hits] + t[bstat::doubles] + 2 * t[bstat::triples] + 3 * t[bstat::homeRuns];
        counts.walks = t[bstat::walks];
        counts.hitByPitch = t[bstat::hitByPitch];
        counts.sacrificeFlies = t[bstat::sacrificeFlies];
        for (const int k : {bstat::atBats, bstat::hits, bstat::doubles, bstat::triples,
                            bstat::homeRuns, bstat::walks}) {
            if (t.unknown[static_cast<std::size_t>(k)] != 0) return false;  // no figure
        }
        const AdjustedFigure bound = opsPlus(counts, lowest);
        if (!bound.known) return false;
        return static_cast<float>(bound.value + 1e-9 * std::fabs(bound.value)) > last;
    }

    // The season's record number in the season file.
    static int32_t recordOf(const CandidatePlayer& c, int year) {
        return static_cast<int32_t>(c.firstRecord + (year - c.firstYear));
    }
    // What a batting or pitching season is measured against; unknown without a league file
    // (OBP needs none).
    BattingBaseline battingBaseline(const CandidatePlayer& c, int year, int team1,
                                    int team2) const {
        if (leagues_ == nullptr || figure_ == leagueFigure::onBase) return {};
        return leagues_->batting(year, recordOf(c, year), team1, team2);
    }
    PitchingBaseline pitchingBaseline(const CandidatePlayer& c, int year, int team1,
                                      int team2) const {
        if (leagues_ == nullptr) return {};
        return leagues_->pitching(year, recordOf(c, year), team1, team2);
    }
    // The league figure of one season.
    AdjustedFigure seasonFigure(const SeasonView& s, const CandidatePlayer& c, int year, int team1,
                                int team2) const {
        switch (figure_) {
            case leagueFigure::opsPlus:
                return opsPlus(battingCounts(s), battingBaseline(c, year, team1, team2));
            case leagueFigure::onBase:
                return onBasePercentage(battingCounts(s));
            default:
                return eraPlus(pitchingCounts(s), pitchingBaseline(c, year, team1, team2));
        }
    }
    // A season added to the career's league figure: its counts, and its baseline weighed by
    // his plate appearances or outs.
    void addSeasonFigure(const SeasonView& s, const CandidatePlayer& c, int year, int team1,
                         int team2) {
        if (figure_ == leagueFigure::eraPlus) {
            const PitchingCounts counts = pitchingCounts(s);
            if (!counts.empty())
                careerPitching_.add(counts, pitchingBaseline(c, year, team1, team2));
            return;
        }
        const BattingCounts counts = battingCounts(s);
        if (!counts.empty()) careerBatting_.add(counts, battingBaseline(c, year, team1, team2));
    }
    AdjustedFigure careerFigure() const {
        switch (figure_) {
            case leagueFigure::opsPlus:
                return careerBatting_.opsPlus();
            case leagueFigure::onBase:
                return careerBatting_.onBase();
            default:
                return careerPitching_.eraPlus();
        }
    }

    // The totals of a career (or of a seasonal average) over its records in range, from the
    // first on, as the season-by-season fold of addFields forms them, for a unit that reads
    // Count totals: the sums are kept apart, not in the totals, until the last season.
    // Counts are summed as integers: a single-precision sum of whole numbers is exact while
    // it stays below 2^24, which a career of up to wholeSumSeasons seasons of 16-bit counts
    // cannot pass, so it is the season-by-season sum whatever the order. Innings, which
    // hold thirds, are summed in season order. Gives the number of seasons counted.
    static constexpr int wholeSumSeasons = 511;  // 511 x 32767 < 2^24
    template <int Count>
    int foldCareer(std::size_t index, int seasons, SeasonTotals& totals) {
        std::array<int32_t, Count> sums{};
        float innings = 0;
        std::array<bool, Count> unknown{};
        std::array<const int16_t*, Count> columns;
        for (std::size_t f = 0; f < columns.size(); ++f)
            columns[f] = foldedColumn_[f] + index;
        const int16_t* games = gamesColumn_ + index;
        const int16_t* team1 = team1Column_ + index;
        const int16_t* team2 = team2Column_ + index;
        const std::size_t inningsAt = inningsAt_;
        const bool anyLeague = anyLeague_;
        int counted = 0;
        for (int j = 0; j < seasons; ++j) {
            if (games[j] == 0) continue;
            if (!anyLeague && !acceptsLeague(team1[j], team2[j], r_.league)) continue;
            if (games[j] > 0) ++counted;
#pragma GCC unroll 8
            for (std::size_t f = 0; f < columns.size(); ++f) {
                const int value = columns[f][j];
                if (value == unknownCount) {
                    unknown[f] = true;
                } else if (f == inningsAt) {
                    innings += inningsWithThirds(value);
                } else {
                    sums[f] += value;
                }
            }
        }
        for (int i = 0; i < Count; ++i) {
            const auto f = static_cast<std::size_t>(i);
            const auto k = static_cast<std::size_t>(folded_[f]);
            totals.value[k] = f == inningsAt ? innings : static_cast<float>(sums[f]);
            if (unknown[f]) {
                totals.unknown[k] = 1;
                marked_ = true;
            }
        }
        return counted;
    }
    using CareerFold = int (Search::*)(std::size_t, int, SeasonTotals&);
    // The career fold for the number of totals a unit reads; null (the season-by-season
    // fold) beyond ten (OPS+ reads nine, ten in a seasonal average).
    static CareerFold careerFold(int count) {
        static constexpr std::array<CareerFold, 11> folds{nullptr,
                                                          &Search::foldCareer<1>,
                                                          &Search::foldCareer<2>,
                                                          &Search::foldCareer<3>,
                                                          &Search::foldCareer<4>,
                                                          &Search::foldCareer<5>,
                                                          &Search::foldCareer<6>,
                                                          &Search::foldCareer<7>,
                                                          &Search::foldCareer<8>,
                                                          &Search::foldCareer<9>,
                                                          &Search::foldCareer<10>};
        return count >= 1 && count < static_cast<int>(folds.size())
                   ? folds[static_cast<std::size_t>(count)]
                   : nullptr;
    }
    static constexpr std::size_t teamOffset1 = 2 * (bat::team1 - 1);
    static constexpr std::size_t teamOffset2 = 2 * (bat::team2 - 1);

    // For a single-season unit whose statistic is one total as it stands: whether the
    // season's amount, its stored count, beats the table's last row. Every other test only
    // keeps a unit off the board, so a season that does not is let go before its fields
    // are folded. An unknown count gives an amount of 0 with a mark, never ranked.
    bool mayBeatLastRow(std::size_t i) const {
        const int value = directColumn_[i];
        if (value == unknownCount) return false;
        const float amount =
            direct_ == inningsTotal_ ? inningsWithThirds(value) : static_cast<float>(value);
        return better(amount, rows_[rows_.size() - 2].amount);
    }

    // For a single-season unit: whether the season's qualifying total, worked out from its
    // stored counts as addFields would fold them (an unknown count as 0), meets the
    // minimum, as meetsMinimum tests it; a season that does not is let go before its
    // fields are folded.
    bool seasonMeetsMinimum(std::size_t i) const {
        // Counts (all but innings) add up as whole numbers, exactly as their sum in double.
        if (inningsTotal_ == 0) {
            int total = 0;
            for (std::size_t q = 0; q < qualifying_.size(); ++q) {
                const int value = qualifying_[q] != 0 ? qualifyingColumn_[q][i] : 0;
                total += value == unknownCount ? 0 : value;
            }
            return !(total < r_.minimumValue);
        }
        auto stored16 = [this, i](std::size_t q) -> double {
            const int value = qualifyingColumn_[q][i];
            if (value == unknownCount) return 0;
            return static_cast<int>(qualifying_[q]) == inningsTotal_ ? inningsWithThirds(value)
                                                                     : static_cast<float>(value);
        };
        double total = 0;
        for (std::size_t q = 0; q < qualifying_.size(); ++q) {
            if (qualifying_[q] != 0) total += stored16(q);
        }
        return !(total < r_.minimumValue);
    }

    // The qualification minimum of a unit: its qualifying total (per seasons equivalent
    // for a seasonal average, a test skipped when that is 0) at least the minimum.
    bool meetsMinimum(const SeasonTotals& t) const {
        if (r_.period == period::seasonalAverage) {
            const float equivalent = seasonsEquivalentOf(r_.category, t);
            return !(equivalent != 0 && qualifier(t) / equivalent < r_.minimumValue);
        }
        return !(qualifier(t) < r_.minimumValue);
    }

    // Clears the marks of the totals a unit reads (the others are never looked at); marks
    // are rare, so only when one was set.
    void clearMarks(SeasonTotals& totals) {
        if (!marked_) return;
        for (int i = 0; i < foldCount_; ++i)
            totals.unknown[static_cast<std::size_t>(folded_[static_cast<std::size_t>(i)])] = 0;
        totals.unknown[total::runsCreated] = 0;
        totals.unknown[total::runsCreatedPerGame] = 0;
        marked_ = false;
    }
    // Clears the values and marks of the totals a unit reads.
    void clearValues(SeasonTotals& totals) {
        for (int i = 0; i < foldCount_; ++i)
            totals.value[static_cast<std::size_t>(folded_[static_cast<std::size_t>(i)])] = 0;
        totals.value[total::runsCreated] = 0;
        totals.value[total::runsCreatedPerGame] = 0;
        clearMarks(totals);
    }

    // The season's counting fields the unit's qualification and value read into the
    // totals, innings converted to thirds; the other totals are never looked at. As
    // addSeasonField: an unknown count marks its total (and clears it for a single
    // season); a known one is stored (single season) or added.
    void addFields(const SeasonView& s, SeasonTotals& totals) {
        for (int i = 0; i < foldCount_; ++i) {
            const auto k = static_cast<std::size_t>(folded_[static_cast<std::size_t>(i)]);
            const int value = storedInt(s.bytes + 2 * (k + 1));  // field k + 2
            if (value == unknownCount) {
                totals.unknown[k] = 1;
                if (single_) totals.value[k] = 0;
                marked_ = true;
                continue;
            }
            const float v = static_cast<int>(k) == inningsTotal_ ? inningsWithThirds(value)
                                                                 : static_cast<float>(value);
            totals.value[k] = single_ ? v : totals.value[k] + v;
        }
    }

    // The totals 1..24 a unit of the request reads: those of the statistic's rule, of the
    // qualification minimum, of the seasons equivalent and of the innings per game test
    // (the others are never looked at).
    uint32_t foldedTotals() const {
        uint32_t bits = statistic_ != nullptr ? statistic_->reads : 0;
        auto add = [&bits](std::initializer_list<int> ks) {
            for (int k : ks)
                bits |= 1u << k;
        };
        // Games (and games started) make the seasons equivalent of a seasonal average; a
        // pitcher's games also the innings per game of a starter's or a reliever's season.
        const bool seasonal = r_.period == period::seasonalAverage;
        switch (r_.category) {
            case boardCategory::baserunning:
                add({bstat::stolenBases, bstat::caughtStealing});
                if (seasonal) add({bstat::games});
                break;
            case boardCategory::fielding:
                add({bstat::defensiveGames});
                break;
            case boardCategory::pitching:
                add({pstat::inningsPitched});
                if (seasonal) add({pstat::games, pstat::gamesStarted});
                if (r_.positionFilter == positionFilter::starter ||
                    r_.positionFilter == positionFilter::reliever)
                    add({pstat::games});
                break;
            default:
                for (const std::size_t k : qualifying_) {
                    if (k != 0) add({static_cast<int>(k)});
                }
                if (seasonal) add({bstat::games});
                break;
        }
        return bits;
    }

    // The season's runs created and the runs created per game of the unit so far.
    void addRunsCreated(const SeasonView& s, int year, SeasonTotals& totals,
                        RunsCreatedSums& sums) const {
        if (single_) sums = RunsCreatedSums{};
        sums.touched = true;
        const RunsCreatedInputs in = runsCreatedInputsOf(s);
        const auto& v = in.value;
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
    }

    // Runs created per game of the unit so far: its runs created at the mean factor of the
    // seasons with outs, per out made; with the marks of both totals. Formed before the
    // unit is ranked, from the sums as they then stand.
    void finishRunsCreated(SeasonTotals& totals, const RunsCreatedSums& sums) {
        const double runsCreated = totals.value[total::runsCreated];
        const bool perGame = sums.factorCount > 0 && sums.outs != 0;
        totals.value[total::runsCreatedPerGame] =
            perGame
                ? static_cast<float>(runsCreated * sums.factorSum / sums.factorCount / sums.outs)
                : 0.0f;
        totals.unknown[total::runsCreated] = sums.unknownCount;
        totals.unknown[total::runsCreatedPerGame] = sums.unknownCount;
        if (sums.unknownCount != 0) marked_ = true;
    }

    // The total the qualification minimum is tested against: attempted steals (stolen
    // bases and caught stealing) for baserunning, defensive games for fielding, innings
    // for pitching, at bats for batting.
    // Plate appearances (AB + BB + HBP + SH + SF) for OPS+ and OBP.
    double qualifier(const SeasonTotals& t) const {
        double total = t.value[qualifying_[0]];
        for (std::size_t i = 1; i < qualifying_.size(); ++i) {
            if (qualifying_[i] != 0) total += t.value[qualifying_[i]];
        }
        return total;
    }
    static std::array<std::size_t, 5> qualifyingTotals(int category, int statistic) {
        switch (category) {
            case boardCategory::baserunning:
                return {bstat::stolenBases, bstat::caughtStealing};
            case boardCategory::fielding:
                return {bstat::defensiveGames};
            case boardCategory::pitching:
                return {pstat::inningsPitched};
            default:
                if (minimumCountsPlateAppearances(category, statistic)) {
                    return {bstat::atBats, bstat::walks, bstat::hitByPitch, bstat::sacrificeHits,
                            bstat::sacrificeFlies};
                }
                return {bstat::atBats};
        }
    }

    // Qualifies one unit, forms its amount and inserts it. Every test that keeps a unit off
    // the board only keeps it from being inserted, so a unit whose amount does not beat the
    // table's last row is let go as soon as its amount is known: it would stay in the
    // insertion slot, below the table, and nothing visible would change. A league figure
    // comes formed; one that is not known ranks below every known amount, marked, with
    // the amount unknownFigureAmount (negated for most).
    void rankUnit(const CandidatePlayer& c, const SeasonTotals& t, int counted, int year, int team1,
                  bool twoTeams, const AdjustedFigure* figure = nullptr) {
        if (!meetsMinimum(t)) return;
        if (pitching_ && single_) {
            const double games = t[pstat::games];
            const double perGame = games != 0 ? t[pstat::inningsPitched] / games : 0.0;
            if (r_.positionFilter == positionFilter::starter && !(perGame > 3)) return;
            if (r_.positionFilter == positionFilter::reliever && perGame > 3) return;
        }
        if (statistic_ == nullptr) return;
        const bool unknown = figure != nullptr && !figure->known;
        const double value = figure != nullptr ? figure->value : statistic_->value(t);
        const auto amount = unknown ? (most_ ? -unknownFigureAmount : unknownFigureAmount)
                                    : static_cast<float>(value);

        float ranked = amount;
        int yearOrCount = year;
        switch (r_.period) {
            case period::careerTotal:
                if (counted == 0) return;
                yearOrCount = counted;
                break;
            case period::seasonalAverage: {
                const float equivalent = seasonsEquivalentOf(r_.category, t);
                const int display = seasonsDisplayValue(r_.category, t);
                if (equivalent < r_.minimumSeasons || display == 0) return;
                if (statistic_->kind == StatKind::count) {
                    ranked = equivalent != 0 ? static_cast<float>(value / equivalent) : 0.0f;
                }
                yearOrCount = display;
                break;
            }
            default:
                break;
        }
        if (!better(ranked, rows_[rows_.size() - 2].amount)) return;
        const int mark = figure == nullptr               ? statisticMark(*statistic_, t)
                         : unknown || figure->incomplete ? 1
                                                         : 0;
        if (mark != 0 && !unknown) {
            if (amount == 0) return;
            if (r_.category == boardCategory::baserunning &&
                r_.statistic == stolenBasePercentStatistic && amount == 100)
                return;
        }
        HeldRow held{ranked, &c, mark, yearOrCount, 0, 0};
        if (r_.period != period::careerTotal && r_.period != period::seasonalAverage) {
            held.age = c.ageBase != 0 ? year - c.ageBase : 0;
            if (twoTeams) {
                held.teamCode =
                    r_.league == anyLeague ? rowTeam::twoTeams : rowTeam::twoTeamsInLeague;
            } else {
                held.teamCode = team1;
            }
        }
        insert(held);
    }

    // Whether amount a ranks above amount b: greater for most, smaller for least.
    bool better(float a, float b) const {
        return most_ ? a > b : a < b;
    }

    // Writes the unit into the last row and moves it up to its place. The rows above the
    // slot are always in order, so the bubble of the unit through the whole table comes to
    // this: the unit goes just below the last row it does not beat, and the rows from there
    // down shift by one (one block move), the last of them into the slot.
    void insert(const HeldRow& unit) {
        const auto slot = rows_.end() - 1;
        const auto place = std::partition_point(
            rows_.begin(), slot,
            [this, &unit](const HeldRow& row) { return !better(unit.amount, row.amount); });
        std::move_backward(place, slot, rows_.end());
        *place = unit;
    }

    const LeaderBoardRequest& r_;
    LeaderBoard& board_;
    std::vector<HeldRow> rows_;  // the table being filled, its last row the slot
    SeasonTotals totals_;        // the totals of the unit being formed
    const RecordSpan& seasons_;
    SeasonColumns& columns_;
    const BoardStatistic* statistic_;
    bool pitching_;
    bool fielding_;
    bool single_;
    bool runsCreatedWanted_;
    bool most_;
    bool anyLeague_;
    bool boundedRunsCreated_;  // a career board of the most runs created
    std::size_t
        gamesOffset_;  // of the games that make a season count: defensive games for fielding
    std::array<std::size_t, 5> qualifying_;  // the totals of the minimum; 0: none
    int inningsTotal_;                       // the innings total of pitching; 0 otherwise
    std::array<int, 24> folded_{};           // the totals addFields keeps up, in index order
    std::array<const int16_t*, 24> foldedColumn_{};  // their season columns
    int foldCount_ = 0;
    std::size_t inningsAt_ = 24;  // the place of innings among them; 24: none
    CareerFold foldCareer_ = nullptr;
    int direct_ = 0;             // the total the statistic's value is as it stands; 0: none
    bool directCareer_ = false;  // a career total of such a statistic
    const int16_t* directColumn_ = nullptr;
    // The columns of qualifying_, place for place.
    std::array<const int16_t*, std::tuple_size_v<decltype(qualifying_)>> qualifyingColumn_{};
    // The columns of the games that make a season count and of its teams.
    const int16_t* gamesColumn_ = columns_.field(fielding_ ? bat::defensiveGames : bat::games);
    const int16_t* team1Column_ = columns_.field(bat::team1);
    const int16_t* team2Column_ = columns_.field(bat::team2);
    bool marked_ = true;  // a mark of a total a unit reads may be set
    const std::vector<float>& innings_ = inningsTable();
    const LeagueBaselines* leagues_;  // null: no league file
    int figure_;                      // the league figure ranked; leagueFigure::none
    CareerBatting careerBatting_;     // the career's league figure so far
    CareerPitching careerPitching_;
};

}  // namespace

BoardSource boardSource(const std::string& d, const DataSetCounts& counts) {
    return BoardSource{
        d + sortIndexFileName, d + headerFileName,  d + batterFileName, d + pitcherFileName,
        counts.batterCount,    counts.pitcherCount, counts.format,      d};
}

BoardSource boardSource(const SessionSettings& s) {
    return BoardSource{s.sortIndexPath,  s.headerPath,          s.batterPath,
                       s.pitcherPath,    s.dataSet.batterCount, s.dataSet.pitcherCount,
                       s.dataSet.format, s.dataSetPath};
}

int earliestSeasonStored(const BoardSource& source) {
    RecordImage headers;
    const int length = recordLengths(source.format).header;
    if (headers.load(source.headerPath, length) != RecordImage::Status::loaded) return 0;
    const RecordSpan span = headers.span();
    int earliest = 0;
    for (int n = 1; n <= span.count; ++n) {
        const int first = HeaderView{span.record(n), source.format}.firstYear();
        if (first > 0 && (earliest == 0 || first < earliest)) earliest = first;
    }
    return earliest != 0 ? std::max(earliest, 1876) : 0;
}

void addSeasonField(int periodChosen, int k, int value, SeasonTotals& totals) {
    // Totals are numbered from 1, and an index outside the range is ignored.
    if (k < 1 || k > total::count) return;
    const bool single = periodChosen == period::singleSeason;
    if (value == unknownCount) {
        // Over several seasons the sum so far is kept: 20, unknown and 15 give 35 with the mark
        // set.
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
            // A relief game weighs 0.6 of a start and 40 starts make a season: 50 games with 20
            // starts give (18 + 20) / 40 = 0.95.
            return static_cast<float>(((games - starts) * 0.6 + starts) / 40.0);
        }
        default:
            return static_cast<float>(t[bstat::games] / 162.0);
    }
}

int seasonsDisplayValue(int category, const SeasonTotals& t) {
    // The totals are whole counts, exact in both float and double; the hundredths are exact
    // in double or rounded once, so a half stays a half.
    double hundredths;
    switch (category) {
        case boardCategory::fielding:
            hundredths = battingSeasonsHundredths(t[bstat::defensiveGames]);
            break;
        case boardCategory::pitching:
            hundredths = pitchingSeasonsHundredths(t[pstat::games], t[pstat::gamesStarted]);
            break;
        default:
            hundredths = battingSeasonsHundredths(t[bstat::games]);
    }
    return static_cast<int>(std::clamp(std::nearbyint(hundredths + 0.5), -32768.0, 32767.0));
}

namespace {

// The players of list entries 1..n of a set of the format, as the candidate pass reads them.
template <DataSetFormat Format>
void listPlayersOf(const BoardData& data, bool pitching, int n,
                   std::vector<ListedPlayer>& players) {
    for (int i = 1; i <= n; ++i) {
        const int listed = listedHeader(data.sortIndex, i, pitching, Format);
        const HeaderView h = headerAt(data.headers, listed, Format);
        ListedPlayer& p = players.emplace_back();
        CandidatePlayer& c = p.candidate;
        c.position = h.primaryPosition();
        c.firstYear = h.firstYear();
        c.lastYear = h.lastYear();
        // 0 when the birth year is not known: the row then shows no age.
        c.ageBase = h.birthYear() != 0 ? h.birthYear() + (h.birthMonth() > 6 ? 1 : 0) : 0;
        c.firstRecord = pitching ? h.pitRecord() : h.batRecord();
        c.header = listed;
        putCandidateName(h, c);
        p.bats = h.bats();
        p.throws = h.throws();
    }
}

// The candidate pass over a list's players: those whose career reaches into the years
// and who pass the position and hand filters, in list order, with the player-seasons in
// range.
void selectCandidates(const LeaderBoardRequest& r, const std::vector<ListedPlayer>& players,
                      std::vector<const CandidatePlayer*>& candidates, int& playerSeasonsInRange) {
    candidates.clear();
    playerSeasonsInRange = 0;
    candidates.reserve(players.size());
    for (const ListedPlayer& p : players) {
        const CandidatePlayer& c = p.candidate;
        if (c.firstYear > r.endYear || c.lastYear < r.startYear) continue;
        if (!positionAccepted(r.positionFilter, c.position)) continue;
        if (!handAccepted(r.category, r.hand, p.bats, p.throws)) continue;
        candidates.push_back(&c);
        playerSeasonsInRange += seasonsInRange(c.firstYear, c.lastYear, r.startYear, r.endYear);
    }
}

}  // namespace

void listPlayers(const BoardData& data, bool pitching, std::vector<ListedPlayer>& players) {
    players.clear();
    // A list position beyond the index names no player (header 0, cleared, in no season):
    // the list is read no further than the index goes, whatever the count says.
    const int n =
        std::clamp(pitching ? data.pitcherCount : data.batterCount, 0, data.sortIndex.count);
    players.reserve(static_cast<std::size_t>(n));
    if (data.format == DataSetFormat::wide) {
        listPlayersOf<DataSetFormat::wide>(data, pitching, n, players);
    } else {
        listPlayersOf<DataSetFormat::classic>(data, pitching, n, players);
    }
}

void findCandidates(const LeaderBoardRequest& r, const BoardData& data,
                    std::vector<CandidatePlayer>& candidates, int& playerSeasonsInRange) {
    std::vector<ListedPlayer> players;
    listPlayers(data, r.category == boardCategory::pitching, players);
    std::vector<const CandidatePlayer*> chosen;
    selectCandidates(r, players, chosen, playerSeasonsInRange);
    candidates.clear();
    candidates.reserve(chosen.size());
    for (const CandidatePlayer* c : chosen)
        candidates.push_back(*c);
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
    const RecordLengths lengths = recordLengths(source.format);
    const SearchOutcome index = loadOutcome(sortIndex.load(source.sortIndexPath, lengths.sortIndex),
                                            SearchOutcome::listFilesMissing);
    if (index != SearchOutcome::ranked) return index;
    return loadOutcome(headers.load(source.headerPath, lengths.header),
                       SearchOutcome::listFilesMissing);
}

// The search over a list's players with the season records given by seasonsOf once the
// candidates are known: seasonsOf(span, columns) gives the season records and their
// columns and says ranked, or gives the outcome that ends the search. leagues: the
// baselines OPS+ and ERA+ are measured by; null leaves them unknown.
template <class SeasonsOf>
SearchOutcome search(const LeaderBoardRequest& r, const std::vector<ListedPlayer>& players,
                     const LeagueBaselines* leagues, SeasonsOf seasonsOf, SearchMonitor& monitor,
                     LeaderBoard& board) {
    const int top = std::clamp(r.topCount, 1, maxTopCount);
    board.table.assign(static_cast<std::size_t>(top) + 1, emptyEntry(r.order));
    board.rowCount = 0;
    // The candidate list of the last search gives its memory to this one.
    thread_local std::vector<const CandidatePlayer*> candidates;
    selectCandidates(r, players, candidates, board.playerSeasonsInRange);
    board.candidateCount = static_cast<int>(candidates.size());
    if (candidates.empty()) return SearchOutcome::noCandidate;
    monitor.candidatesFound(board.candidateCount, board.playerSeasonsInRange);

    RecordSpan seasons;
    SeasonColumns* columns = nullptr;
    const SearchOutcome loaded = seasonsOf(seasons, columns);
    if (loaded != SearchOutcome::ranked) return loaded;
    if (seasons.length != seasonRecordLength) seasons = RecordSpan{};
    Search pass(r, board, seasons, *columns, leagues);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const CandidatePlayer& c = *candidates[i];
        if (monitor.processing(static_cast<int>(i) + 1, c.trimmedName())) {
            pass.fillTable();
            return SearchOutcome::cancelled;
        }
        pass.rankPlayer(c);
    }
    pass.fillTable();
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

// The folder all the files of a source lie in, ending in "/"; "" when they lie in more
// than one.
std::string folderOf(const BoardSource& source) {
    auto folder = [](const std::string& path) { return path.substr(0, path.rfind('/') + 1); };
    const std::string f = folder(source.sortIndexPath);
    for (const std::string* path : {&source.headerPath, &source.batterPath, &source.pitcherPath}) {
        if (folder(*path) != f) return "";
    }
    return f;
}

bool sameSource(const BoardSource& a, const BoardSource& b) {
    return a.sortIndexPath == b.sortIndexPath && a.headerPath == b.headerPath &&
           a.batterPath == b.batterPath && a.pitcherPath == b.pitcherPath &&
           a.dataSetPath == b.dataSetPath && a.batterCount == b.batterCount &&
           a.pitcherCount == b.pitcherCount && a.format == b.format;
}

}  // namespace

void SeasonColumns::follow(const RecordSpan& seasons) {
    rows_ = seasons.length == seasonRecordLength ? seasons : RecordSpan{};
    laidOut_ = {};
}

const int16_t* SeasonColumns::field(int n) {
    const auto f = static_cast<std::size_t>(std::clamp(n, 1, SeasonRecord::fieldCount) - 1);
    std::vector<int16_t>& column = fields_[f];
    if (!laidOut_[f]) {
        const auto count = static_cast<std::size_t>(rows_.count);
        column.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            column[i] = storedInt(rows_.bytes + i * seasonRecordLength + 2 * f);
        laidOut_[f] = true;
    }
    return column.data();
}

void HeldBoardSet::release() {
    listsHeld_ = false;
    playersHeld_ = {};
    seasonsHeld_ = {};
    leaguesHeld_ = false;
}

void HeldBoardSet::follow(const BoardSource& source) {
    if (sameSource(source, source_) && !watch_.changed()) return;
    release();
    source_ = source;
    // Watched before anything is read, so that a change made while it is read is seen at
    // the next board; a folder that cannot be watched is read again for every board.
    const std::string folder = folderOf(source);
    const std::vector<std::string> files{source.sortIndexPath, source.headerPath, source.batterPath,
                                         source.pitcherPath, source.dataSetPath + leagueFileName};
    if (folder.empty() || !watch_.start(folder, files)) watch_.stop();
}

const LeagueBaselines* HeldBoardSet::leagues() {
    if (!leaguesHeld_) {
        baselines_.reset();  // before the file it is worked out over goes
        leagueContext_ = loadLeagueContext(source_.dataSetPath, source_.format);
        if (const LeagueFile* file = leagueContext_.leagues()) baselines_.emplace(*file);
        leaguesHeld_ = true;
    }
    return baselines_ ? &*baselines_ : nullptr;
}

SearchOutcome HeldBoardSet::lists() {
    if (listsHeld_) return SearchOutcome::ranked;
    const SearchOutcome loaded = loadLists(source_, sortIndex_, headers_);
    listsHeld_ = loaded == SearchOutcome::ranked;
    return loaded;
}

const std::vector<ListedPlayer>& HeldBoardSet::players(bool pitching) {
    const std::size_t list = pitching ? 1 : 0;
    if (!playersHeld_[list]) {
        const BoardData data{sortIndex_.span(),   headers_.span(),      RecordSpan{},
                             source_.batterCount, source_.pitcherCount, source_.format};
        listPlayers(data, pitching, players_[list]);
        playersHeld_[list] = true;
    }
    return players_[list];
}

SearchOutcome HeldBoardSet::seasons(bool pitching, RecordSpan& span, SeasonColumns*& columns) {
    const std::size_t file = pitching ? 1 : 0;
    if (!seasonsHeld_[file]) {
        const std::string& path = pitching ? source_.pitcherPath : source_.batterPath;
        const SearchOutcome loaded = loadOutcome(seasons_[file].load(path, seasonRecordLength),
                                                 SearchOutcome::statisticFileMissing);
        if (loaded != SearchOutcome::ranked) return loaded;
        columns_[file].follow(seasons_[file].span());
        seasonsHeld_[file] = true;
    }
    span = seasons_[file].span();
    columns = &columns_[file];
    return SearchOutcome::ranked;
}

bool findCandidates(const LeaderBoardRequest& r, const BoardSource& source,
                    std::vector<CandidatePlayer>& candidates, int& playerSeasonsInRange) {
    candidates.clear();
    playerSeasonsInRange = 0;
    RecordImage sortIndex, headers;
    if (loadLists(source, sortIndex, headers) != SearchOutcome::ranked) return false;
    BoardData data{sortIndex.span(),   headers.span(),      RecordSpan{},
                   source.batterCount, source.pitcherCount, source.format};
    findCandidates(r, data, candidates, playerSeasonsInRange);
    return true;
}

SearchOutcome rankLeaderBoard(const LeaderBoardRequest& r, const BoardData& data,
                              SearchMonitor& monitor, LeaderBoard& board) {
    thread_local std::vector<ListedPlayer> players;
    thread_local SeasonColumns laidOut;
    listPlayers(data, r.category == boardCategory::pitching, players);
    auto seasonsOf = [&data](RecordSpan& span, SeasonColumns*& columns) {
        span = data.seasons;
        laidOut.follow(span);
        columns = &laidOut;
        return SearchOutcome::ranked;
    };
    return search(r, players, data.leagues, seasonsOf, monitor, board);
}

SearchOutcome runLeaderBoard(const LeaderBoardRequest& r, const BoardSource& source,
                             SearchMonitor& monitor, LeaderBoard& board, HeldBoardSet& held) {
    held.follow(source);
    const SearchOutcome lists = held.lists();
    if (lists != SearchOutcome::ranked) {
        const int top = std::clamp(r.topCount, 1, maxTopCount);
        board.table.assign(static_cast<std::size_t>(top) + 1, emptyEntry(r.order));
        board.rowCount = 0;
        board.candidateCount = 0;
        board.playerSeasonsInRange = 0;
        return lists;
    }
    const bool pitching = r.category == boardCategory::pitching;
    // The league file only for a figure measured against it.
    const LeagueBaselines* leagues = nullptr;
    const BoardStatistic* statistic = boardStatistic(r.category, r.statistic);
    if (statistic != nullptr && (statistic->figure == leagueFigure::opsPlus ||
                                 statistic->figure == leagueFigure::eraPlus)) {
        leagues = held.leagues();
    }
    auto seasonsOf = [&held, pitching](RecordSpan& span, SeasonColumns*& columns) {
        return held.seasons(pitching, span, columns);
    };
    return search(r, held.players(pitching), leagues, seasonsOf, monitor, board);
}

SearchOutcome runLeaderBoard(const LeaderBoardRequest& r, const BoardSource& source,
                             SearchMonitor& monitor, LeaderBoard& board) {
    thread_local HeldBoardSet held;
    return runLeaderBoard(r, source, monitor, board, held);
}

}  // namespace gs::rank
