// League- and park-adjusted figures: baselines from the league file, and OBP, OPS+ and ERA+
// of a season or a career.
#include "stats/adjusted.h"

#include "data/codes.h"
#include "data/dataset.h"

namespace gs {

namespace {

// A league's OBP and SLG of a season's non-pitchers; false on a zero divisor.
bool leagueBatting(const LeagueSeason& league, double& onBase, double& slugging) {
    const double onBaseDivisor =
        double(league.atBats) + league.walks + league.hitByPitch + league.sacrificeFlies;
    if (onBaseDivisor <= 0 || league.atBats <= 0) return false;
    onBase = (double(league.hits) + league.walks + league.hitByPitch) / onBaseDivisor;
    const double totalBases =
        double(league.hits) + league.doubles + 2.0 * league.triples + 3.0 * league.homeRuns;
    slugging = totalBases / league.atBats;
    return true;
}

// A league's ERA of a season; false when its pitchers recorded no outs.
bool leagueRunAverage(const LeagueSeason& league, double& runAverage) {
    if (league.outs <= 0) return false;
    runAverage = 27.0 * league.earnedRuns / league.outs;
    return true;
}

// One club of a season and the player's share with it.
struct Club {
    int team;
    double weight;
};

// Calls visit(league season, club season, weight) for every club of a season record with a
// weight above 0: its stints in the file, else team1 alone when team2 is 0. False when the
// file is missing, a club or league season is not in it, a stint names another season, or
// the record names more than one club and the file has no stints for it.
template <class Visit>
bool eachClub(const LeagueFile* context, Category category, int year, int32_t record, int team1,
              int team2, Visit visit) {
    if (context == nullptr) return false;
    const std::span<const ClubStint> stints = context->stintsOf(category, record);
    const auto one = [&](int team, double weight) {
        if (weight <= 0) return true;
        const ClubSeason* club = context->club(year, team);
        const LeagueSeason* league = context->league(year, leagueOf(team));
        return club != nullptr && league != nullptr && visit(*league, *club, weight);
    };
    if (stints.empty()) return team2 == 0 && team1 >= 3 && one(team1, 1);
    for (const ClubStint& stint : stints) {
        if (stint.season != year || !one(stint.team, stint.weight)) return false;
    }
    return true;
}

// A career added up from the player's season records of a category, one per calendar year
// from the header's firstYear.
template <class Career>
Career careerOver(const PlayerHeader& header, Category category,
                  std::span<const SeasonRecord> seasons, const LeagueFile* context) {
    Career career;
    for (std::size_t j = 0; j < seasons.size(); ++j) {
        const int year = header.firstYear + static_cast<int>(j);
        career.addSeason(seasons[j], year, seasonRecord(header, category, year), context);
    }
    return career;
}

}  // namespace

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

double outsOf(int inningsX10) {
    const int whole = inningsX10 / 10;
    const int digit = inningsX10 - whole * 10;
    if (digit == 3) return whole * 3.0 + 1;
    if (digit == 7) return whole * 3.0 + 2;
    return inningsX10 * 3.0 / 10;
}

BattingBaseline battingBaseline(const LeagueFile* context, int year, int32_t record, int team1,
                                int team2) {
    double onBase = 0, slugging = 0, weight = 0;
    const bool found = eachClub(
        context, Category::batting, year, record, team1, team2,
        [&](const LeagueSeason& league, const ClubSeason& club, double w) {
            double lgOnBase = 0, lgSlugging = 0;
            if (club.battingParkFactor <= 0 || !leagueBatting(league, lgOnBase, lgSlugging))
                return false;
            const double park = club.battingParkFactor / 100.0;
            onBase += w * lgOnBase * park;
            slugging += w * lgSlugging * park;
            weight += w;
            return true;
        });
    if (!found || weight <= 0) return {};
    return {true, onBase / weight, slugging / weight};
}

PitchingBaseline pitchingBaseline(const LeagueFile* context, int year, int32_t record, int team1,
                                  int team2) {
    double runAverage = 0, weight = 0;
    const bool found =
        eachClub(context, Category::pitching, year, record, team1, team2,
                 [&](const LeagueSeason& league, const ClubSeason& club, double w) {
                     double lgRunAverage = 0;
                     if (club.pitchingParkFactor <= 0 || !leagueRunAverage(league, lgRunAverage))
                         return false;
                     runAverage += w * lgRunAverage * club.pitchingParkFactor / 100.0;
                     weight += w;
                     return true;
                 });
    if (!found || weight <= 0) return {};
    return {true, runAverage / weight};
}

AdjustedFigure onBasePercentage(const BattingCounts& c) {
    const double divisor = c.atBats + c.walks + c.hitByPitch + c.sacrificeFlies;
    if (c.unknown || divisor <= 0) return {};
    return {true, (c.hits + c.walks + c.hitByPitch) / divisor, c.incomplete};
}

AdjustedFigure opsPlus(const BattingCounts& c, const BattingBaseline& baseline) {
    const AdjustedFigure onBase = onBasePercentage(c);
    if (!onBase.known || c.atBats <= 0 || !baseline.known || baseline.onBase <= 0 ||
        baseline.slugging <= 0) {
        return {};
    }
    const double slugging = c.totalBases / c.atBats;
    return {true, 100 * (onBase.value / baseline.onBase + slugging / baseline.slugging - 1),
            c.incomplete};
}

AdjustedFigure eraPlus(const PitchingCounts& c, const PitchingBaseline& baseline) {
    if (c.unknown || c.outs <= 0 || c.earnedRuns <= 0 || !baseline.known) return {};
    const double runAverage = 27 * c.earnedRuns / c.outs;
    return {true, 100 * baseline.runAverage / runAverage, false};
}

void CareerBatting::add(const BattingCounts& season, const BattingBaseline& baseline) {
    if (season.empty()) return;
    counts_.add(season);
    if (season.plateAppearances <= 0) return;
    if (!baseline.known) {
        baselineUnknown_ = true;
        return;
    }
    weightedOnBase_ += season.plateAppearances * baseline.onBase;
    weightedSlugging_ += season.plateAppearances * baseline.slugging;
    weight_ += season.plateAppearances;
}

AdjustedFigure CareerBatting::opsPlus() const {
    if (baselineUnknown_ || weight_ <= 0) return {};
    return gs::opsPlus(counts_, {true, weightedOnBase_ / weight_, weightedSlugging_ / weight_});
}

void CareerPitching::add(const PitchingCounts& season, const PitchingBaseline& baseline) {
    if (season.empty()) return;
    counts_.add(season);
    if (season.outs <= 0) return;
    if (!baseline.known) {
        baselineUnknown_ = true;
        return;
    }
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
    return onBasePercentage(career);
}

AdjustedFigure careerOpsPlus(const PlayerHeader& header, std::span<const SeasonRecord> seasons,
                             const LeagueFile* context) {
    return careerOver<CareerBatting>(header, Category::batting, seasons, context).opsPlus();
}

AdjustedFigure careerEraPlus(const PlayerHeader& header, std::span<const SeasonRecord> seasons,
                             const LeagueFile* context) {
    return careerOver<CareerPitching>(header, Category::pitching, seasons, context).eraPlus();
}

}  // namespace gs
