// Figures of a season measured against its league and park: OBP, OPS+ and ERA+, for one
// season and over a career. 100 is the league average of OPS+ and ERA+; higher is better.
//
//   OBP   = (H + BB + HBP) / (AB + BB + HBP + SF)      (the forms' OBA leaves SF out)
//   SLG   = TB / AB
//   OPS+  = 100 x (OBP / baseline OBP + SLG / baseline SLG - 1)
//   ERA   = 27 x ER / outs
//   ERA+  = 100 x baseline ERA / ERA
//
// A season's baseline is its league's figure times its park factor: league OBP and SLG of
// the season's non-pitchers times BPF / 100, league ERA (27 x league ER / league outs) times
// PPF / 100. A season with more than one club weighs each club's baseline (its league and
// its park) by the player's plate appearances (batting) or outs (pitching) with it, as the
// league file holds them.
//
// A career's OPS+ compares his career OBP and SLG (from the summed counts) with the
// baselines of his seasons weighed by his plate appearances in each; a career's ERA+
// compares his career ERA with the baselines weighed by his outs in each:
//   career OPS+ = 100 x (OBP / (sum PA x baseline OBP / sum PA)
//                        + SLG / (sum PA x baseline SLG / sum PA) - 1)
//   career ERA+ = 100 x (sum outs x baseline ERA / sum outs) / (27 x sum ER / sum outs)
//
// A figure is unknown when a divisor is zero, when a count it needs is unknown (AB, H, 2B,
// 3B, HR or BB; ER or innings), or when the data set has no league context for a season it
// covers. HBP and SF, which the records of whole eras lack, count 0 when unknown (the
// league totals of those eras lack them alike) and make the figure incomplete.
#pragma once

#include <cstdint>
#include <span>

#include "data/leaguefile.h"
#include "data/records.h"

namespace gs {

// A figure that can be unknown; incomplete when it rests on a count the season did not
// record (counted 0).
struct AdjustedFigure {
    bool known = false;
    double value = 0;
    bool incomplete = false;
    bool operator==(const AdjustedFigure&) const = default;
};

// The counts of batting that OBP, SLG and OPS+ rest on, summed over seasons.
struct BattingCounts {
    double atBats = 0;
    double hits = 0;
    double totalBases = 0;
    double walks = 0;
    double hitByPitch = 0;
    double sacrificeFlies = 0;
    double plateAppearances = 0;  // AB + BB + HBP + SH + SF
    bool unknown = false;         // AB, H, 2B, 3B, HR or BB not known
    bool incomplete = false;      // HBP or SF not known, counted 0

    void add(const BattingCounts& other);
    // No plate appearance and nothing unknown: a season that adds nothing.
    bool empty() const { return plateAppearances == 0 && !unknown; }
};

// Earned runs and outs, summed over seasons.
struct PitchingCounts {
    double earnedRuns = 0;
    double outs = 0;
    bool unknown = false;  // ER or innings not known

    void add(const PitchingCounts& other);
    bool empty() const { return earnedRuns == 0 && outs == 0 && !unknown; }
};

// Outs from innings x 10 whose last digit counts thirds (2003 is 200 1/3 innings, 601 outs);
// any other last digit is a tenth of an inning, as the innings figure reads it.
double outsOf(int inningsX10);

// The counts of a batting or pitching season record, or of a stored season read in place
// (SeasonRecord, SeasonView).
template <class Season>
BattingCounts battingCounts(const Season& season);
template <class Season>
PitchingCounts pitchingCounts(const Season& season);

// What a batting season is measured against: league OBP x PF and league SLG x PF.
struct BattingBaseline {
    bool known = false;
    double onBase = 0;
    double slugging = 0;
};
// What a pitching season is measured against: league ERA x PPF / 100.
struct PitchingBaseline {
    bool known = false;
    double runAverage = 0;
};

// The baseline of the season of the given year held in season record `record` (BATTER.DAT
// or PITCHER.DAT) with its team1 and team2: the league file's stints of the record when it
// has them, else the one club team1 when team2 is 0. Unknown without a league file, for a
// season of several clubs the file has no stints for, or when the file lacks a club's park
// factors or its league's season, or the league's totals give a zero divisor.
BattingBaseline battingBaseline(const LeagueFile* context, int year, int32_t record, int team1,
                                int team2);
PitchingBaseline pitchingBaseline(const LeagueFile* context, int year, int32_t record, int team1,
                                  int team2);

// The figures of counts (one season, or summed over a career) against a baseline.
AdjustedFigure onBasePercentage(const BattingCounts& counts);
AdjustedFigure opsPlus(const BattingCounts& counts, const BattingBaseline& baseline);
AdjustedFigure eraPlus(const PitchingCounts& counts, const PitchingBaseline& baseline);

// One season of a player from its record, with the record number and year.
template <class Season>
AdjustedFigure seasonOpsPlus(const Season& season, int year, int32_t record,
                             const LeagueFile* context) {
    return opsPlus(
        battingCounts(season),
        battingBaseline(context, year, record, season.field(bat::team1), season.field(bat::team2)));
}
template <class Season>
AdjustedFigure seasonEraPlus(const Season& season, int year, int32_t record,
                             const LeagueFile* context) {
    return eraPlus(pitchingCounts(season),
                   pitchingBaseline(context, year, record, season.field(pit::team1),
                                    season.field(pit::team2)));
}

// A career added up season by season: the summed counts and the weighed baselines.
class CareerBatting {
  public:
    void add(const BattingCounts& season, const BattingBaseline& baseline);
    // Adds a season from its record (SeasonRecord or SeasonView) of the given year and
    // record number.
    template <class Season>
    void addSeason(const Season& season, int year, int32_t record, const LeagueFile* context) {
        const BattingCounts counts = battingCounts(season);
        if (counts.empty()) return;
        add(counts, battingBaseline(context, year, record, season.field(bat::team1),
                                    season.field(bat::team2)));
    }
    AdjustedFigure onBase() const { return onBasePercentage(counts_); }
    AdjustedFigure opsPlus() const;

  private:
    BattingCounts counts_;
    double weightedOnBase_ = 0;
    double weightedSlugging_ = 0;
    double weight_ = 0;
    bool baselineUnknown_ = false;
};

class CareerPitching {
  public:
    void add(const PitchingCounts& season, const PitchingBaseline& baseline);
    template <class Season>
    void addSeason(const Season& season, int year, int32_t record, const LeagueFile* context) {
        const PitchingCounts counts = pitchingCounts(season);
        if (counts.empty()) return;
        add(counts, pitchingBaseline(context, year, record, season.field(pit::team1),
                                     season.field(pit::team2)));
    }
    AdjustedFigure eraPlus() const;

  private:
    PitchingCounts counts_;
    double weightedRunAverage_ = 0;
    double weight_ = 0;
    bool baselineUnknown_ = false;
};

// The career figures of a player from his season records of the category, one per
// calendar year from the header's firstYear (as readSeasons gives them).
AdjustedFigure careerOnBase(std::span<const SeasonRecord> seasons);
AdjustedFigure careerOpsPlus(const PlayerHeader& header, std::span<const SeasonRecord> seasons,
                             const LeagueFile* context);
AdjustedFigure careerEraPlus(const PlayerHeader& header, std::span<const SeasonRecord> seasons,
                             const LeagueFile* context);

// ---- templates ----

template <class Season>
BattingCounts battingCounts(const Season& season) {
    BattingCounts c;
    const auto count = [&](int field, bool& unknown) {
        const int16_t v = season.field(field);
        if (v == unknownCount) {
            unknown = true;
            return 0.0;
        }
        return static_cast<double>(v);
    };
    bool unknownHitByPitch = false, unknownSacrificeFly = false, unknownSacrificeHit = false;
    c.atBats = count(bat::atBats, c.unknown);
    c.hits = count(bat::hits, c.unknown);
    const double doubles = count(bat::doubles, c.unknown);
    const double triples = count(bat::triples, c.unknown);
    const double homeRuns = count(bat::homeRuns, c.unknown);
    c.walks = count(bat::walks, c.unknown);
    c.hitByPitch = count(bat::hitByPitch, unknownHitByPitch);
    c.sacrificeFlies = count(bat::sacrificeFlies, unknownSacrificeFly);
    const double sacrificeHits = count(bat::sacrificeHits, unknownSacrificeHit);
    c.totalBases = c.hits + doubles + 2 * triples + 3 * homeRuns;
    c.plateAppearances = c.atBats + c.walks + c.hitByPitch + sacrificeHits + c.sacrificeFlies;
    c.incomplete = unknownHitByPitch || unknownSacrificeFly;
    return c;
}

template <class Season>
PitchingCounts pitchingCounts(const Season& season) {
    PitchingCounts c;
    const int16_t earnedRuns = season.field(pit::earnedRuns);
    const int16_t innings = season.field(pit::inningsPitchedX10);
    c.unknown = earnedRuns == unknownCount || innings == unknownCount;
    if (earnedRuns != unknownCount) c.earnedRuns = earnedRuns;
    if (innings != unknownCount) c.outs = outsOf(innings);
    return c;
}

}  // namespace gs
