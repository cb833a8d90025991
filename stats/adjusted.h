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

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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

// The baselines of every club season of a league file, worked out once, for a search that
// measures many seasons: a season's baseline is then a look-up, the same value to the last
// bit as battingBaseline and pitchingBaseline give. The file must outlive the table (its
// stints are looked up in it).
class LeagueBaselines {
  public:
    explicit LeagueBaselines(const LeagueFile& file);

    BattingBaseline batting(int year, int32_t record, int team1, int team2) const;
    PitchingBaseline pitching(int year, int32_t record, int team1, int team2) const;
    // The lowest baseline OBP and SLG (each on its own) of the clubs of a season: no
    // season's batting baseline that year is below either; unknown without a club whose
    // baseline is known.
    BattingBaseline lowestBatting(int year) const;
    const LeagueFile& file() const { return file_; }

  private:
    struct Club {
        double onBase = 0, slugging = 0, runAverage = 0;
        bool batting = false, pitching = false;  // the baselines are known
    };
    std::size_t slot(int year, int team) const;
    const Club* club(int year, int team) const;
    // Whether the file has stints for a season record of the category.
    bool hasStints(Category category, int32_t record) const;

    const LeagueFile& file_;
    int firstYear_ = 0;
    int years_ = 0;
    std::vector<int32_t> index_;  // (year, team) -> clubs_ position; -1 none
    std::vector<Club> clubs_;
    std::array<std::vector<uint64_t>, 2> stintRecords_;  // bit per record: batting, pitching
    std::vector<BattingBaseline> lowestBatting_;         // by year from firstYear_
};

// The figures of counts (one season, or summed over a career) against a baseline.
AdjustedFigure onBasePercentage(const BattingCounts& counts);
AdjustedFigure opsPlus(const BattingCounts& counts, const BattingBaseline& baseline);
AdjustedFigure eraPlus(const PitchingCounts& counts, const PitchingBaseline& baseline);

// Whether counts leave a figure nothing to be worked out from: OBP without any plate
// appearance of its divisor; OPS+ without that or without an at bat; ERA+ without an out or
// without an earned run. Checked on counts that are all known: a figure that is not known
// for any other reason lacks a count or the league context it rests on.
bool nothingForOnBase(const BattingCounts& counts);
bool nothingForOpsPlus(const BattingCounts& counts);
bool nothingForEraPlus(const PitchingCounts& counts);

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
    // The counts summed so far.
    const BattingCounts& counts() const { return counts_; }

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
    const PitchingCounts& counts() const { return counts_; }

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
