// League- and park-adjusted figures: baselines from the league file, and OBP, OPS+ and ERA+
// of a season or a career.
#include "stats/adjusted.h"

#include <algorithm>

#include "data/codes.h"
#include "data/dataset.h"

namespace gs {

namespace {

// A league's OBP and SLG of a season's non-pitchers; false on a zero divisor.
bool leagueBatting(const LeagueSeason& league, double& onBase, double& slugging) {
    // Converting the first term makes the whole sum run in double, so large league totals cannot
    // overflow an integer.
    const double onBaseDivisor =
        double(league.atBats) + league.walks + league.hitByPitch + league.sacrificeFlies;
    // At bats are tested on their own because slugging divides by them alone; walks could make the
    // other divisor positive without any.
    if (onBaseDivisor <= 0 || league.atBats <= 0) return false;
    onBase = (double(league.hits) + league.walks + league.hitByPitch) / onBaseDivisor;
    // Hits already count one base each, so a double adds one more, a triple two and a home run
    // three: 10 hits with 2 doubles, 1 triple and 1 home run give 10 + 2 + 2 + 3 = 17.
    const double totalBases =
        double(league.hits) + league.doubles + 2.0 * league.triples + 3.0 * league.homeRuns;
    slugging = totalBases / league.atBats;
    return true;
}

// A league's ERA of a season; false when its pitchers recorded no outs.
bool leagueRunAverage(const LeagueSeason& league, double& runAverage) {
    if (league.outs <= 0) return false;
    // Nine innings are 27 outs, so 120 earned runs over 810 outs give 27 * 120 / 810 = 4.00.
    runAverage = 27.0 * league.earnedRuns / league.outs;
    return true;
}

// A club season's baseline: its league's OBP and SLG (ERA) times its park factor.
bool clubBattingBaseline(const LeagueSeason& league, const ClubSeason& club, double& onBase,
                         double& slugging) {
    double lgOnBase = 0, lgSlugging = 0;
    // The results go to locals first, so the caller's values stay untouched when this returns
    // false.
    if (club.battingParkFactor <= 0 || !leagueBatting(league, lgOnBase, lgSlugging)) return false;
    // The park factor is a percentage with 100 as neutral: 110 raises a league OBP of .300 to
    // .330.
    const double park = club.battingParkFactor / 100.0;
    onBase = lgOnBase * park;
    slugging = lgSlugging * park;
    return true;
}

bool clubPitchingBaseline(const LeagueSeason& league, const ClubSeason& club, double& runAverage) {
    double lgRunAverage = 0;
    // A park factor of zero or less counts as no baseline, just as a league without outs does.
    if (club.pitchingParkFactor <= 0 || !leagueRunAverage(league, lgRunAverage)) return false;
    runAverage = lgRunAverage * club.pitchingParkFactor / 100.0;
    return true;
}

// Calls visit(team, weight) for every club of a season record with a weight above 0: its
// stints in the file, else team1 alone (weight 1) when team2 is 0. False when the file is
// missing, a stint names another season, the record names more than one club and the file
// has no stints for it, or visit is false (a club without its baseline).
template <class Visit>
bool eachClub(const LeagueFile* context, Category category, int year, int32_t record, int team1,
              int team2, Visit visit) {
    if (context == nullptr) return false;
    const std::span<const ClubStint> stints = context->stintsOf(category, record);
    // The tests run left to right, so visit is called only for a record that names one club with a
    // code of 3 or more.
    if (stints.empty()) return team2 == 0 && team1 >= 3 && visit(team1, 1.0);
    for (const ClubStint& stint : stints) {
        // Earlier stints may already have been visited when this fails, so a caller must discard
        // its sums on false.
        if (stint.season != year) return false;
        // A stint of weight 0 is passed over before visit, so its club needs no baseline.
        if (stint.weight > 0 && !visit(stint.team, double(stint.weight))) return false;
    }
    return true;
}

// The baseline of a season from the baselines of its clubs (clubOf(team) gives a club's, or
// false), weighed by the player's share with each. Both ways of finding a club's baseline
// (the league file's look-ups, a LeagueBaselines table) weigh alike, so they agree exactly.
template <class ClubOf>
BattingBaseline weighedBatting(const LeagueFile* context, int year, int32_t record, int team1,
                               int team2, ClubOf clubOf) {
    double onBase = 0, slugging = 0, weight = 0;
    // The lambda returns false for a club without a baseline, which ends the walk: one such club
    // leaves the whole season without a baseline instead of shifting its share to the others.
    const bool found =
        eachClub(context, Category::batting, year, record, team1, team2, [&](int team, double w) {
            double clubOnBase = 0, clubSlugging = 0;
            if (!clubOf(team, clubOnBase, clubSlugging)) return false;
            onBase += w * clubOnBase;
            slugging += w * clubSlugging;
            weight += w;
            return true;
        });
    // The weight needs its own test, because eachClub also returns true when every stint has
    // weight 0, and the division below would then be by zero.
    if (!found || weight <= 0) return {};
    // Weights of 300 at an OBP of .340 and 100 at .320 give (102 + 32) / 400 = .335.
    return {true, onBase / weight, slugging / weight};
}

// Works as weighedBatting does, with the club's ERA as the one figure to weigh and the stints of
// the pitching record.
template <class ClubOf>
PitchingBaseline weighedPitching(const LeagueFile* context, int year, int32_t record, int team1,
                                 int team2, ClubOf clubOf) {
    double runAverage = 0, weight = 0;
    const bool found =
        eachClub(context, Category::pitching, year, record, team1, team2, [&](int team, double w) {
            double clubRunAverage = 0;
            if (!clubOf(team, clubRunAverage)) return false;
            runAverage += w * clubRunAverage;
            weight += w;
            return true;
        });
    if (!found || weight <= 0) return {};
    return {true, runAverage / weight};
}

// A career added up from the player's season records of a category, one per calendar year
// from the header's firstYear.
template <class Career>
Career careerOver(const PlayerHeader& header, Category category,
                  std::span<const SeasonRecord> seasons, const LeagueFile* context) {
    Career career;
    for (std::size_t j = 0; j < seasons.size(); ++j) {
        // The position in the span is the only source of the year, so the records must start at
        // firstYear and leave no year out; a gap would pair later seasons with the wrong
        // baselines.
        const int year = header.firstYear + static_cast<int>(j);
        career.addSeason(seasons[j], year, seasonRecord(header, category, year), context);
    }
    return career;
}

}  // namespace

// The two flags only ever turn on: one unknown or incomplete season marks the whole sum.
void BattingCounts::add(const BattingCounts& other) {
    atBats += other.atBats;
    hits += other.hits;
    totalBases += other.totalBases;
    walks += other.walks;
    hitByPitch += other.hitByPitch;
    sacrificeFlies += other.sacrificeFlies;
    plateAppearances += other.plateAppearances;
    unknown = unknown || other.unknown;
    incomplete = incomplete || other.incomplete;
}

void PitchingCounts::add(const PitchingCounts& other) {
    earnedRuns += other.earnedRuns;
    outs += other.outs;
    unknown = unknown || other.unknown;
}

// Innings come in tenths with thirds rounded to one digit, so 3 and 7 stand for one and two outs:
// 1803 gives 541 and 1807 gives 542. Plain scaling would make 1803 into 540.9. Other digits are
// scaled, so 1805 gives 541.5.
double outsOf(int inningsX10) {
    const int whole = inningsX10 / 10;
    const int digit = inningsX10 - whole * 10;
    if (digit == 3) return whole * 3.0 + 1;
    if (digit == 7) return whole * 3.0 + 2;
    return inningsX10 * 3.0 / 10;
}

BattingBaseline battingBaseline(const LeagueFile* context, int year, int32_t record, int team1,
                                int team2) {
    // The lambda may use context unchecked, because eachClub returns false on a null context
    // before it calls visit.
    return weighedBatting(context, year, record, team1, team2,
                          [&](int team, double& onBase, double& slugging) {
                              const ClubSeason* club = context->club(year, team);
                              const LeagueSeason* league = context->league(year, leagueOf(team));
                              // Both pointers are tested before they are dereferenced; a club or
                              // league not found counts as no baseline.
                              return club != nullptr && league != nullptr &&
                                     clubBattingBaseline(*league, *club, onBase, slugging);
                          });
}

PitchingBaseline pitchingBaseline(const LeagueFile* context, int year, int32_t record, int team1,
                                  int team2) {
    return weighedPitching(context, year, record, team1, team2, [&](int team, double& runAverage) {
        const ClubSeason* club = context->club(year, team);
        const LeagueSeason* league = context->league(year, leagueOf(team));
        return club != nullptr && league != nullptr &&
               clubPitchingBaseline(*league, *club, runAverage);
    });
}

// Three passes fill the table: the clubs with their index, then each year's lowest batting
// baseline, then one bit for each record that has stints. The second pass reads through club(), so
// it must follow the first.
LeagueBaselines::LeagueBaselines(const LeagueFile& file) : file_(file) {
    if (file.clubs.empty()) return;
    // The year range comes from the first and last club alone, so the file's clubs must be in
    // order of season; a year outside the range would give a slot outside the index.
    firstYear_ = file.clubs.front().season;
    years_ = file.clubs.back().season - firstYear_ + 1;
    // The index has one cell for each year and team code, and -1 marks a cell without a club.
    index_.assign(static_cast<std::size_t>(years_) * teamCodeCount, -1);
    clubs_.reserve(file.clubs.size());
    for (const ClubSeason& c : file.clubs) {
        // A code outside the range would land in another year's row of the index.
        if (c.team < 0 || c.team >= teamCodeCount) continue;
        Club club;
        if (const LeagueSeason* league = file.league(c.season, leagueOf(c.team))) {
            club.batting = clubBattingBaseline(*league, c, club.onBase, club.slugging);
            club.pitching = clubPitchingBaseline(*league, c, club.runAverage);
        }
        // The size before the push is the position the new club will get. If a club appears twice
        // in a season, the later entry is the one found.
        index_[slot(c.season, c.team)] = static_cast<int32_t>(clubs_.size());
        clubs_.push_back(club);
    }
    lowestBatting_.assign(static_cast<std::size_t>(years_), BattingBaseline{});
    for (const ClubSeason& c : file.clubs) {
        const Club* known = club(c.season, c.team);
        if (known == nullptr || !known->batting) continue;
        BattingBaseline& lowest = lowestBatting_[static_cast<std::size_t>(c.season - firstYear_)];
        // OBP and SLG are lowered separately, so the two minimums of a year may come from
        // different clubs.
        lowest.onBase = lowest.known ? std::min(lowest.onBase, known->onBase) : known->onBase;
        lowest.slugging =
            lowest.known ? std::min(lowest.slugging, known->slugging) : known->slugging;
        // Set only after both figures, since until then it tells them to take the first club's
        // values instead of comparing with the defaults.
        lowest.known = true;
    }
    for (const ClubStint& stint : file.stints) {
        // A negative number would turn into a huge word index in the unsigned conversion below.
        if (stint.record < 0) continue;
        std::vector<uint64_t>& bits = stintRecords_[stint.category == Category::pitching ? 1 : 0];
        const auto word = static_cast<std::size_t>(stint.record) / 64;
        if (word >= bits.size()) bits.resize(word + 1, 0);
        // Record 130 sets bit 2 of word 2. The one must be 64 bits wide, because the shift can
        // reach 63.
        bits[word] |= uint64_t{1} << (stint.record % 64);
    }
}

// Makes no range check: a caller must first know that the year and team lie within the table, as
// club() does.
std::size_t LeagueBaselines::slot(int year, int team) const {
    return static_cast<std::size_t>(year - firstYear_) * teamCodeCount +
           static_cast<std::size_t>(team);
}

const LeagueBaselines::Club* LeagueBaselines::club(int year, int team) const {
    if (year < firstYear_ || year >= firstYear_ + years_ || team < 0 || team >= teamCodeCount)
        return nullptr;
    const int32_t at = index_[slot(year, team)];
    return at >= 0 ? &clubs_[static_cast<std::size_t>(at)] : nullptr;
}

// A year within the range whose clubs all lack a batting baseline gives its untouched entry, with
// known still false.
BattingBaseline LeagueBaselines::lowestBatting(int year) const {
    if (year < firstYear_ || year >= firstYear_ + years_) return {};
    return lowestBatting_[static_cast<std::size_t>(year - firstYear_)];
}

bool LeagueBaselines::hasStints(Category category, int32_t record) const {
    const std::vector<uint64_t>& bits = stintRecords_[category == Category::pitching ? 1 : 0];
    const auto word = static_cast<std::size_t>(record) / 64;
    // The sign and size tests must precede the read of the word; a record beyond the last one with
    // stints has no word at all.
    return record >= 0 && word < bits.size() && (bits[word] >> (record % 64) & 1) != 0;
}

BattingBaseline LeagueBaselines::batting(int year, int32_t record, int team1, int team2) const {
    // A record without stints of one club (the most of them): its club's baseline, as the
    // weighing of one club at weight 1 gives it, without looking for stints.
    if (!hasStints(Category::batting, record)) {
        const Club* c = team2 == 0 && team1 >= 3 ? club(year, team1) : nullptr;
        if (c == nullptr || !c->batting) return {};
        return {true, c->onBase, c->slugging};
    }
    // The lambda reads the ready figures of the table, so no league sums are worked out again for
    // each player.
    return weighedBatting(&file_, year, record, team1, team2,
                          [&](int team, double& onBase, double& slugging) {
                              const Club* c = club(year, team);
                              if (c == nullptr || !c->batting) return false;
                              onBase = c->onBase;
                              slugging = c->slugging;
                              return true;
                          });
}

PitchingBaseline LeagueBaselines::pitching(int year, int32_t record, int team1, int team2) const {
    // The same short way as in batting(), but the club must have a pitching baseline, which it can
    // lack while its batting one is known.
    if (!hasStints(Category::pitching, record)) {
        const Club* c = team2 == 0 && team1 >= 3 ? club(year, team1) : nullptr;
        if (c == nullptr || !c->pitching) return {};
        return {true, c->runAverage};
    }
    return weighedPitching(&file_, year, record, team1, team2, [&](int team, double& runAverage) {
        const Club* c = club(year, team);
        if (c == nullptr || !c->pitching) return false;
        runAverage = c->runAverage;
        return true;
    });
}

bool nothingForOnBase(const BattingCounts& c) {
    return c.atBats + c.walks + c.hitByPitch + c.sacrificeFlies <= 0;
}

bool nothingForOpsPlus(const BattingCounts& c) {
    return nothingForOnBase(c) || c.atBats <= 0;
}

// No earned runs means an ERA of 0, by which eraPlus would divide, so such a record has no figure
// even when there are outs.
bool nothingForEraPlus(const PitchingCounts& c) {
    return c.outs <= 0 || c.earnedRuns <= 0;
}

AdjustedFigure onBasePercentage(const BattingCounts& c) {
    const double divisor = c.atBats + c.walks + c.hitByPitch + c.sacrificeFlies;
    // Unknown counts give no figure at all, whereas incomplete ones still give a figure that
    // carries the mark.
    if (c.unknown || nothingForOnBase(c)) return {};
    return {true, (c.hits + c.walks + c.hitByPitch) / divisor, c.incomplete};
}

AdjustedFigure opsPlus(const BattingCounts& c, const BattingBaseline& baseline) {
    const AdjustedFigure onBase = onBasePercentage(c);
    if (!onBase.known || nothingForOpsPlus(c) || !baseline.known || baseline.onBase <= 0 ||
        baseline.slugging <= 0) {
        return {};
    }
    const double slugging = c.totalBases / c.atBats;
    // Each part is a ratio to the baseline, and subtracting 1 puts an average batter at 100: .363
    // against .330 and .480 against .400 give 100 * (1.1 + 1.2 - 1) = 130.
    return {true, 100 * (onBase.value / baseline.onBase + slugging / baseline.slugging - 1),
            c.incomplete};
}

AdjustedFigure eraPlus(const PitchingCounts& c, const PitchingBaseline& baseline) {
    if (c.unknown || nothingForEraPlus(c) || !baseline.known) return {};
    const double runAverage = 27 * c.earnedRuns / c.outs;
    // The baseline is divided by the player's ERA, since a lower ERA is better: 60 earned runs in
    // 540 outs are 3.00, and against a baseline of 4.50 that gives 150.
    return {true, 100 * baseline.runAverage / runAverage, false};
}

void CareerBatting::add(const BattingCounts& season, const BattingBaseline& baseline) {
    // An empty season leaves before the baseline is looked at, so a year without play cannot spoil
    // the career.
    if (season.empty()) return;
    counts_.add(season);
    if (season.plateAppearances <= 0) return;
    if (!baseline.known) {
        // Never cleared again: one season played without a baseline leaves the career without
        // OPS+, though its counts have been added.
        baselineUnknown_ = true;
        return;
    }
    // The baseline is weighed by plate appearances: 600 at .330 and 200 at .350 make a career
    // baseline of (198 + 70) / 800 = .335.
    weightedOnBase_ += season.plateAppearances * baseline.onBase;
    weightedSlugging_ += season.plateAppearances * baseline.slugging;
    weight_ += season.plateAppearances;
}

AdjustedFigure CareerBatting::opsPlus() const {
    if (baselineUnknown_ || weight_ <= 0) return {};
    // The prefix is needed because the member of the same name hides the free function.
    return gs::opsPlus(counts_, {true, weightedOnBase_ / weight_, weightedSlugging_ / weight_});
}

void CareerPitching::add(const PitchingCounts& season, const PitchingBaseline& baseline) {
    if (season.empty()) return;
    counts_.add(season);
    // Earned runs without outs are already in the counts here, but with no outs the season has no
    // weight for the baseline.
    if (season.outs <= 0) return;
    if (!baseline.known) {
        baselineUnknown_ = true;
        return;
    }
    // Outs are the weight here, as plate appearances are for batting, so long seasons pull the
    // career baseline towards their own.
    weightedRunAverage_ += season.outs * baseline.runAverage;
    weight_ += season.outs;
}

AdjustedFigure CareerPitching::eraPlus() const {
    if (baselineUnknown_ || weight_ <= 0) return {};
    return gs::eraPlus(counts_, {true, weightedRunAverage_ / weight_});
}

AdjustedFigure careerOnBase(std::span<const SeasonRecord> seasons) {
    BattingCounts career;
    for (const SeasonRecord& season : seasons)
        career.add(battingCounts(season));
    // The figure comes from the summed counts, not from an average of the seasons' figures, so a
    // short season weighs only as much as it was played.
    return onBasePercentage(career);
}

AdjustedFigure careerOpsPlus(const PlayerHeader& header, std::span<const SeasonRecord> seasons,
                             const LeagueFile* context) {
    // The seasons must be the player's batting records, since the category also decides which
    // record numbers are looked up for stints.
    return careerOver<CareerBatting>(header, Category::batting, seasons, context).opsPlus();
}

AdjustedFigure careerEraPlus(const PlayerHeader& header, std::span<const SeasonRecord> seasons,
                             const LeagueFile* context) {
    return careerOver<CareerPitching>(header, Category::pitching, seasons, context).eraPlus();
}

}  // namespace gs
