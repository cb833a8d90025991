// The one pass that fills a player's statistics table: clear; per season the counts, the
// computed counts and the marks of unknown counts; the seasonal notation; per row the
// bases and the other statistics with Runs Created; the career Runs Created and the
// marks of the per-plate-appearance bases.
#include "stats/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "stats/runscreated.h"

namespace gs {

namespace {

// An element of a row that an unknown count also marks.
struct MarkedElement {
    // Statistic number within the row. Statistics count from 1, so 0 marks an unused slot that
    // markDependents skips.
    int8_t stat = 0;
    int8_t basis = 0;
};

// The values that an unknown count marks besides itself, for one count. This is a fixed
// list, deliberately not derived from the formulas: an unknown AB does not mark AVG, an
// unknown HR does not mark TA, and the per-PA bases are marked wholesale at the end.
struct Dependents {
    // The count whose unknown value triggers the marks. markDependents compares it with the
    // statistic being stored, so batting and pitching numbers must stay in their own tables.
    int unknown;
    // Seven is the length of the longest lists, such as atBats and reliefWins. Shorter lists are
    // filled up with zero elements, and a longer one needs a larger array here.
    std::array<MarkedElement, 7> marks;
};

using B = MarkedElement;
// Short names for the two kinds of target: a computed count in the count basis, or a ratio in the
// other-statistics basis. They are int8_t to fit MarkedElement without a narrowing conversion
// inside braces.
constexpr int8_t inCount = basis::count;
constexpr int8_t inOther = basis::other;

// Searched by the unknown field, so the order of the entries does not matter. A changed formula in
// battingComputedCounts or battingOthers does not change these marks; the list has to be edited by
// hand along with it.
constexpr Dependents battingDependents[] = {
    {bstat::games, {B{bother::gamesAtPrimaryPercent, inOther}}},
    {bstat::atBats,
     {B{bstat::plateAppearances, inCount}, B{bstat::outsMade, inCount},
      B{bother::onBaseAverage, inOther}, B{bother::isolatedPower, inOther},
      B{bother::secondaryAverage, inOther}, B{bother::production, inOther},
      B{bother::totalAverage, inOther}}},
    {bstat::hits,
     {B{bstat::singles, inCount}, B{bstat::totalBases, inCount}, B{bstat::outsMade, inCount},
      B{bother::onBaseAverage, inOther}, B{bother::isolatedPower, inOther},
      B{bother::production, inOther}, B{bother::totalAverage, inOther}}},
    {bstat::doubles,
     {B{bstat::singles, inCount}, B{bstat::extraBaseHits, inCount}, B{bstat::totalBases, inCount},
      B{bother::isolatedPower, inOther}, B{bother::secondaryAverage, inOther},
      B{bother::production, inOther}}},
    {bstat::triples,
     {B{bstat::singles, inCount}, B{bstat::extraBaseHits, inCount}, B{bstat::totalBases, inCount},
      B{bother::isolatedPower, inOther}, B{bother::secondaryAverage, inOther},
      B{bother::production, inOther}}},
    {bstat::homeRuns,
     {B{bstat::singles, inCount}, B{bstat::extraBaseHits, inCount}, B{bstat::totalBases, inCount},
      B{bother::isolatedPower, inOther}, B{bother::secondaryAverage, inOther},
      B{bother::production, inOther}}},
    {bstat::walks,
     {B{bstat::plateAppearances, inCount}, B{bother::onBaseAverage, inOther},
      B{bother::secondaryAverage, inOther}, B{bother::production, inOther},
      B{bother::totalAverage, inOther}, B{bother::strikeoutsPerWalk, inOther}}},
    {bstat::hitByPitch,
     {B{bstat::plateAppearances, inCount}, B{bother::onBaseAverage, inOther},
      B{bother::production, inOther}, B{bother::totalAverage, inOther}}},
    {bstat::strikeouts, {B{bother::strikeoutsPerWalk, inOther}}},
    {bstat::sacrificeHits, {B{bstat::plateAppearances, inCount}, B{bstat::outsMade, inCount}}},
    {bstat::sacrificeFlies, {B{bstat::plateAppearances, inCount}, B{bstat::outsMade, inCount}}},
    {bstat::stolenBases,
     {B{bother::secondaryAverage, inOther}, B{bother::totalAverage, inOther},
      B{bother::stolenBasePercent, inOther}, B{bstat::attemptedSteals, inCount}}},
    {bstat::caughtStealing,
     {B{bstat::outsMade, inCount}, B{bother::totalAverage, inOther},
      B{bother::stolenBasePercent, inOther}, B{bstat::attemptedSteals, inCount}}},
    {bstat::groundedIntoDP, {B{bstat::outsMade, inCount}, B{bother::totalAverage, inOther}}},
    {bstat::defensiveGames, {B{bother::gamesAtPrimaryPercent, inOther}}},
    {bstat::putOuts,
     {B{bstat::successfulChances, inCount}, B{bstat::totalChances, inCount},
      B{bother::fieldingAverage, inOther}}},
    {bstat::assists,
     {B{bstat::successfulChances, inCount}, B{bstat::totalChances, inCount},
      B{bother::fieldingAverage, inOther}}},
    {bstat::errors, {B{bstat::totalChances, inCount}, B{bother::fieldingAverage, inOther}}},
};

// The pitching counterpart, searched in the same way. Innings pitched has no entry, so an unknown
// innings count marks only itself. Intentional walks mark baserunners because they are subtracted
// there, which makes the result too high when they enter as 0.
constexpr Dependents pitchingDependents[] = {
    {pstat::games, {B{pstat::gamesInRelief, inCount}, B{pother::gamesFinishedPercent, inOther}}},
    {pstat::gamesStarted,
     {B{pstat::gamesInRelief, inCount}, B{pother::completeGamesPercent, inOther},
      B{pother::gamesFinishedPercent, inOther}, B{pother::decisionPercent, inOther},
      B{pother::shutoutPercent, inOther}}},
    {pstat::completeGames, {B{pother::completeGamesPercent, inOther}}},
    {pstat::gamesFinished, {B{pother::gamesFinishedPercent, inOther}}},
    {pstat::hits, {B{pstat::baserunners, inCount}}},
    {pstat::intentionalWalks, {B{pstat::baserunners, inCount}}},
    {pstat::hitBatsmen, {B{pstat::baserunners, inCount}}},
    {pstat::runs, {B{pother::unearnedRunPercent, inOther}, B{pother::earnedRunPercent, inOther}}},
    {pstat::earnedRuns,
     {B{pother::unearnedRunPercent, inOther}, B{pother::earnedRunPercent, inOther}}},
    {pstat::walks, {B{pstat::baserunners, inCount}, B{pother::strikeoutsPerWalk, inOther}}},
    {pstat::strikeouts, {B{pother::strikeoutsPerWalk, inOther}}},
    {pstat::wins,
     {B{pstat::decisions, inCount}, B{pstat::startingWins, inCount},
      B{pother::winLossPercent, inOther}, B{pother::startingWinLossPercent, inOther},
      B{pother::decisionPercent, inOther}}},
    {pstat::losses,
     {B{pstat::decisions, inCount}, B{pstat::startingLosses, inCount},
      B{pother::winLossPercent, inOther}, B{pother::startingWinLossPercent, inOther},
      B{pother::decisionPercent, inOther}}},
    {pstat::shutouts, {B{pother::shutoutPercent, inOther}}},
    {pstat::saves, {B{pstat::reliefWinsPlusSaves, inCount}, B{pstat::reliefPoints, inCount}}},
    {pstat::reliefWins,
     {B{pstat::decisions, inCount}, B{pstat::reliefWinsPlusSaves, inCount},
      B{pstat::startingWins, inCount}, B{pstat::reliefPoints, inCount},
      B{pother::startingWinLossPercent, inOther}, B{pother::decisionPercent, inOther},
      B{pother::reliefWinLossPercent, inOther}}},
    {pstat::reliefLosses,
     {B{pstat::decisions, inCount}, B{pstat::startingLosses, inCount},
      B{pstat::reliefPoints, inCount}, B{pother::startingWinLossPercent, inOther},
      B{pother::decisionPercent, inOther}, B{pother::reliefWinLossPercent, inOther}}},
};

// Compared with the header's primary position in pitchingBases, where it switches the divisor of
// the per-start bases to games in relief.
constexpr int reliefPitcherPosition = 12;
constexpr double gamesPerSeason = 162.0;
constexpr double startsPerSeason = 40.0;
// Also built into pitchingSeasonsHundredths as whole-number factors, together with
// startsPerSeason, so a change to either must be made there too.
constexpr double reliefGameWeight = 0.6;

// Fills one PlayerStatistics in the order of the pass.
class Builder {
  public:
    Builder(PlayerStatistics& out, const PlayerHeader& header, Category category)
        : s_(out), t_(out.table), batting_(category == Category::batting) {
        // Clearing assigns into the caller's object instead of replacing it, so the reference t_
        // to its table stays valid. It has to come first, since everything below fills the cleared
        // object, and results of an earlier player must not leak into the career sums.
        s_ = PlayerStatistics{};
        s_.category = category;
        s_.firstYear = header.firstYear;
        s_.primaryPosition = header.primaryPosition;
        // Sets the number of season rows, which the two team lists below take as their length. The
        // career and seasonal rows have no team entry.
        t_.reset(seasonCountOf(header));
        s_.rowTeam1.assign(t_.seasonCount(), 0);
        s_.rowTeam2.assign(t_.seasonCount(), 0);
    }

    // The whole pass over the given seasons.
    void run(std::span<const SeasonRecord> seasons) {
        // Stands in for the years after the end of the list, so each row of the career span goes
        // through the same loading steps.
        static const SeasonRecord notPlayed{};
        for (int row = 1; row <= t_.seasonCount(); ++row) {
            const std::size_t i = static_cast<std::size_t>(row - 1);
            // The loop is bounded by the table's rows and not by the list, so surplus records are
            // never reached.
            loadSeason(row, i < seasons.size() ? seasons[i] : notPlayed);
        }
        // Needs the finished career totals, so it follows the loading of all seasons. It must
        // precede the loop below, which works out ratios for the seasonal row as well and reads
        // seasonalYears.
        seasonalNotation();
        for (int row = 1; row <= t_.seasonalRow(); ++row) {
            if (batting_) {
                // The bases come before the other statistics because isolated power and production
                // read the per-at-bat values of the same row.
                battingBases(row);
                battingOthers(row);
            } else {
                pitchingBases(row);
                pitchingOthers(row);
            }
        }
        // Has to wait until each season row has its Runs Created and the mean outs factor is
        // complete.
        if (batting_) careerRunsCreated();
    }

  private:
    // Basis-1 value of a row, widened for arithmetic.
    double c(int row, int stat) const { return t_.value(row, stat, basis::count); }
    // Stores a result as a 32-bit real.
    void put(int row, int stat, int b, double v) {
        // Later steps read back the rounded value, not the double it came from, so the order of
        // stores and reads can affect the last digits.
        t_.setValue(row, stat, b, static_cast<float>(v));
    }
    // Adds a season's value into the career row.
    void addToCareer(int stat, double v) {
        // Reads the running total and writes it back, so a season loaded twice would be counted
        // twice. The sum starts from the cleared table.
        put(t_.careerRow(), stat, basis::count, c(t_.careerRow(), stat) + v);
    }

    // One count of a season: unknown (9999) marks it and its dependents and stays 0;
    // otherwise it is stored and added to the career.
    void storeCount(int row, int stat, int v) {
        // The return skips the career sum: hits of 150, unknown and 120 give a career of 270, not
        // 10269. The season's own value keeps the 0 it had after the reset.
        if (v == unknownCount) {
            t_.markIncomplete(row, stat, basis::count);
            markDependents(row, stat);
            return;
        }
        storeValue(row, stat, v);
    }
    // A known value of a season, stored and added to the career.
    void storeValue(int row, int stat, double v) {
        put(row, stat, basis::count, v);
        // Adds the value as stored, after its rounding to 32 bits, so the career is the sum of the
        // figures the season rows hold.
        addToCareer(stat, c(row, stat));
    }
    // A computed count: rounded to a whole number, stored and added to the career. It is
    // never taken for an unknown count, whatever its value.
    void storeComputed(int row, int stat, double v) { storeValue(row, stat, std::nearbyint(v)); }

    // Marks what an unknown count of the row feeds, from the fixed dependency lists.
    void markDependents(int row, int stat) {
        // The two tables differ in length and therefore in type; converting both to a span gives
        // the conditional one common type.
        const std::span<const Dependents> list =
            batting_ ? std::span<const Dependents>(battingDependents)
                     : std::span<const Dependents>(pitchingDependents);
        for (const Dependents& d : list) {
            // A statistic without an entry matches nothing, and then only the count itself carries
            // a mark.
            if (d.unknown != stat) continue;
            for (const MarkedElement& m : d.marks) {
                // Statistic 0 is the filler of a short list, not an element of the table.
                if (m.stat != 0) t_.markIncomplete(row, m.stat, m.basis);
            }
        }
    }

    // Step 1 for one season: teams, years played, the 24 counts, the computed counts.
    void loadSeason(int row, const SeasonRecord& record) {
        // The teams and G stand at the same fields in both files.
        s_.rowTeam1[row - 1] = record.field(bat::team1);
        s_.rowTeam2[row - 1] = record.field(bat::team2);
        // An unknown games count is 9999 and so not zero, which makes the season count as played.
        // The defensive games are asked for batting only, so that a season spent only in the field
        // still counts.
        const bool played =
            record.field(bat::games) != 0 || (batting_ && record.field(bat::defensiveGames) != 0);
        if (played) ++s_.yearsPlayed;

        for (int stat = 1; stat <= countStatisticCount; ++stat) {
            // Statistic numbers and record fields run in the same order at a fixed distance, so
            // one loop serves both categories.
            const int v = record.field(stat + countFieldOffset);
            // Innings are the one count held in tenths. The unknown value must not be converted:
            // 9999 would become 999.9 innings and enter the career, so it goes to storeCount,
            // which marks it.
            if (!batting_ && stat == pstat::inningsPitched && v != unknownCount) {
                storeValue(row, stat, inningsOf(v));
            } else {
                storeCount(row, stat, v);
            }
        }
        // The computed counts read the stored counts of this row, so they can only follow the
        // loop. Unknown ones enter as 0.
        if (batting_) {
            battingComputedCounts(row);
        } else {
            pitchingComputedCounts(row);
        }
    }

    // Each formula is a plain sum or difference, so adding the season results gives the same
    // career figure as applying the formula to the career counts. The order matters where one
    // result feeds the next: extra-base hits before singles, successful chances before total
    // chances.
    void battingComputedCounts(int row) {
        using namespace bstat;
        storeComputed(row, plateAppearances,
                      c(row, atBats) + c(row, walks) + c(row, hitByPitch) + c(row, sacrificeHits) +
                          c(row, sacrificeFlies));
        storeComputed(row, extraBaseHits, c(row, doubles) + c(row, triples) + c(row, homeRuns));
        // Takes the extra-base hits stored just above. With 150 hits, 30 doubles, 5 triples and 20
        // home runs there are 55 extra-base hits and 95 singles.
        storeComputed(row, singles, c(row, hits) - c(row, extraBaseHits));
        // Hits already give one base for each hit, so a double adds one more, a triple two and a
        // home run three: 150 + 30 + 10 + 60 = 250 for the same season.
        storeComputed(row, totalBases,
                      c(row, hits) + c(row, doubles) + 2 * c(row, triples) + 3 * c(row, homeRuns));
        // Counts sacrifices, unlike the divisor of total average in battingOthers. With 500
        // at-bats, 150 hits, 3 sacrifice hits, 5 sacrifice flies, 4 caught stealing and 10 double
        // plays it is 372.
        storeComputed(row, outsMade,
                      c(row, atBats) - c(row, hits) + c(row, sacrificeHits) +
                          c(row, sacrificeFlies) + c(row, caughtStealing) + c(row, groundedIntoDP));
        storeComputed(row, successfulChances, c(row, putOuts) + c(row, assists));
        storeComputed(row, totalChances, c(row, successfulChances) + c(row, errors));
        storeComputed(row, attemptedSteals, c(row, stolenBases) + c(row, caughtStealing));
    }

    // Starting wins and losses must be stored before decisions, which reads them. As in batting,
    // unknown counts enter as 0 and the marks are already set by storeCount.
    void pitchingComputedCounts(int row) {
        using namespace pstat;
        storeComputed(row, baserunners,
                      c(row, walks) - c(row, intentionalWalks) + c(row, hits) + c(row, hitBatsmen));
        storeComputed(row, startingWins, c(row, wins) - c(row, reliefWins));
        storeComputed(row, startingLosses, c(row, losses) - c(row, reliefLosses));
        // Covers starts only: 15 wins and 10 losses with 2 and 1 of them in relief leave 13 and 9,
        // so 22 decisions. The decision percentage sets the same sum against games started.
        storeComputed(row, decisions, c(row, startingWins) + c(row, startingLosses));
        storeComputed(row, reliefWinsPlusSaves, c(row, saves) + c(row, reliefWins));
        // A relief loss takes away what a relief win or a save adds: 5 wins, 3 losses and 20 saves
        // give 22.
        storeComputed(row, reliefPoints, c(row, reliefWins) - c(row, reliefLosses) + c(row, saves));
        storeComputed(row, gamesInRelief, c(row, games) - c(row, gamesStarted));
    }

    // Step 4: the career per 162 games (fielding: per 162 defensive games), or for a
    // pitcher per 40 starts with a relief game counting 0.6 of a start.
    void seasonalNotation() {
        const int career = t_.careerRow();
        const int seasonal = t_.seasonalRow();
        if (batting_) {
            // A batting career of 486 games is 3 standard seasons, and a total of 60 home runs
            // then becomes 20 in the seasonal row.
            s_.seasonalYears = static_cast<float>(c(career, bstat::games) / gamesPerSeason);
            s_.fieldingYears =
                static_cast<float>(c(career, bstat::defensiveGames) / gamesPerSeason);
            // Worked out again from the counts instead of multiplying the float above by 100,
            // which would carry its rounding into the label.
            s_.seasonalHundredths = battingSeasonsHundredths(c(career, bstat::games));
            s_.fieldingHundredths = battingSeasonsHundredths(c(career, bstat::defensiveGames));
            for (int stat = 1; stat <= statisticCount; ++stat) {
                // Fielding counts are scaled by defensive games, so a player who often batted
                // without fielding still gets fielding figures for a full season in the field. The
                // loop covers the computed counts too.
                const float scale = isFieldingStatistic(stat) ? s_.fieldingYears : s_.seasonalYears;
                // With no games of the kind the seasonal values stay 0.
                if (scale != 0) put(seasonal, stat, basis::count, c(career, stat) / scale);
            }
        } else {
            const double games = c(career, pstat::games);
            const double starts = c(career, pstat::gamesStarted);
            // With 60 games and 30 starts, the 30 relief games count as 18 starts, and 48 / 40
            // gives 1.2 seasons.
            s_.seasonalYears = static_cast<float>(((games - starts) * reliefGameWeight + starts) /
                                                  startsPerSeason);
            s_.seasonalHundredths = pitchingSeasonsHundredths(games, starts);
            // Without a pitching appearance there is nothing to scale. The seasonal row stays 0
            // and the division below is avoided.
            if (s_.seasonalYears == 0) return;
            for (int stat = 1; stat <= statisticCount; ++stat) {
                put(seasonal, stat, basis::count, c(career, stat) / s_.seasonalYears);
            }
        }
    }

    // Step 5, batting: per game (fielding: per defensive game), per PA, per AB, per hit.
    void battingBases(int row) {
        // The divisors are read once. That is sound because the loop writes only to other bases
        // and leaves the counts alone.
        const double games = c(row, bstat::games);
        const double dg = c(row, bstat::defensiveGames);
        const double pa = c(row, bstat::plateAppearances);
        const double ab = c(row, bstat::atBats);
        const double h = c(row, bstat::hits);
        for (int stat = 1; stat <= statisticCount; ++stat) {
            const double v = c(row, stat);
            // Only the per-game pair switches to defensive games for a fielding statistic; the
            // bases per plate appearance, at-bat and hit keep the batting divisors.
            const double d = isFieldingStatistic(stat) ? dg : games;
            if (d != 0) put(row, stat, basis::perGame, v / d);
            // These are the reciprocal bases, with the statistic itself as divisor: 25 home runs
            // in 500 at-bats are 0.05 per at-bat and 20 at-bats per home run. A statistic of 0
            // leaves them at 0, which does not mean that it happened at once.
            if (v != 0) {
                put(row, stat, basis::gamesPer, d / v);
                put(row, stat, basis::plateAppearancesPer, pa / v);
                put(row, stat, basis::atBatsPer, ab / v);
            }
            if (pa != 0) put(row, stat, basis::perPlateAppearance, v / pa);
            if (ab != 0) put(row, stat, basis::perAtBat, v / ab);
            if (h != 0) put(row, stat, basis::perHit, v / h);
        }
    }

    // Step 5, pitching: per game, per start (reliever: per game in relief), per inning and
    // per nine innings.
    void pitchingBases(int row) {
        const double games = c(row, pstat::games);
        // The choice follows the player's primary position and not the row, so all rows of one
        // pitcher share the same meaning of "start", even a season in which a reliever started
        // games.
        const double starts = s_.primaryPosition == reliefPitcherPosition
                                  ? c(row, pstat::gamesInRelief)
                                  : c(row, pstat::gamesStarted);
        const double ip = c(row, pstat::inningsPitched);
        for (int stat = 1; stat <= statisticCount; ++stat) {
            const double v = c(row, stat);
            if (games != 0) put(row, stat, basis::perGame, v / games);
            if (starts != 0) put(row, stat, basis::perStart, v / starts);
            // Guards the division by the statistic. The numerator may be 0, as for a pitcher
            // without starts, and the result is then 0.
            if (v != 0) {
                put(row, stat, basis::gamesPer, games / v);
                put(row, stat, basis::startsPer, starts / v);
                put(row, stat, basis::inningsPer, ip / v);
            }
            if (ip != 0) {
                put(row, stat, basis::perInning, v / ip);
                // Runs of 80 in 200 innings give 0.4 per inning above and 3.6 here.
                put(row, stat, basis::perNineInnings, v / ip * 9);
            }
        }
    }

    // Step 6, batting, in order; Runs Created for season rows.
    void battingOthers(int row) {
        using namespace bstat;
        const double ab = c(row, atBats), h = c(row, hits), bb = c(row, walks);
        const double hbp = c(row, hitByPitch), tb = c(row, totalBases);
        const double sb = c(row, stolenBases), cs = c(row, caughtStealing);
        constexpr int oth = basis::other;
        // Reads back a statistic this method has already stored, so the order of the steps below
        // matters.
        auto other = [&](int stat) { return static_cast<double>(t_.value(row, stat, oth)); };

        // Sacrifice flies are not part of this divisor. With 500 at-bats, 150 hits, 60 walks and 5
        // hit by pitch the average is 215 / 565, about 0.381.
        const double onBase = ab + bb + hbp;
        if (onBase != 0) put(row, bother::onBaseAverage, oth, (h + bb + hbp) / onBase);
        // Needs no guard of its own: without at-bats both per-at-bat values are still 0 and so is
        // their difference. With 250 total bases and 150 hits in 500 at-bats it is 0.500 - 0.300 =
        // 0.200.
        put(row, bother::isolatedPower, oth,
            static_cast<double>(t_.value(row, totalBases, basis::perAtBat)) -
                t_.value(row, hits, basis::perAtBat));
        // Total bases less hits are the bases beyond first. For the same season with 10 stolen
        // bases this is (250 - 150 + 10 + 60) / 500 = 0.340.
        if (ab != 0) put(row, bother::secondaryAverage, oth, (tb - h + sb + bb) / ab);
        // The career and seasonal rows are left to careerRunsCreated, which derives them from the
        // season results instead of applying the formula to totals.
        if (row <= t_.seasonCount()) runsCreated(row);
        // Must follow the on-base average above. If its guard failed, that part simply enters as
        // 0.
        put(row, bother::production, oth,
            other(bother::onBaseAverage) + t_.value(row, totalBases, basis::perAtBat));
        // Sacrifices are left out, so this is not the stored outsMade: 500 - 150 + 4 + 10 = 364
        // against 372.
        const double outs = ab - h + cs + c(row, groundedIntoDP);
        if (outs != 0) put(row, bother::totalAverage, oth, (tb + bb + hbp + sb) / outs);
        // Given on a scale of 0 to 100, while fielding average below stays a fraction of 1.
        if (sb + cs != 0) put(row, bother::stolenBasePercent, oth, sb / (sb + cs) * 100);
        const double tc = c(row, totalChances);
        if (tc != 0) put(row, bother::fieldingAverage, oth, c(row, successfulChances) / tc);
        const double games = c(row, bstat::games);
        if (games != 0) {
            const double gapp = c(row, defensiveGames) / games * 100;
            // Capped because the defensive games can exceed the games count, for instance when the
            // games are unknown for some seasons and enter the career as 0.
            put(row, bother::gamesAtPrimaryPercent, oth, std::min(gapp, 100.0));
        }
        if (s_.seasonalYears != 0) {
            put(row, bother::averageGamesAtPosition, oth,
                c(row, defensiveGames) / s_.seasonalYears);
        }
        const double so = c(row, strikeouts);
        if (bb != 0) put(row, bother::strikeoutsPerWalk, oth, so / bb);
    }

    // Step 6, pitching, in order.
    void pitchingOthers(int row) {
        using namespace pstat;
        constexpr int oth = basis::other;
        // Percentages of starts and of relief games have separate divisors, so a pitcher who only
        // starts has no games-finished figure and one who only relieves has no complete-game
        // figure.
        const double gs = c(row, gamesStarted), gir = c(row, gamesInRelief);
        const double r = c(row, runs), er = c(row, earnedRuns);
        if (gs != 0) put(row, pother::completeGamesPercent, oth, c(row, completeGames) / gs * 100);
        if (gir != 0) {
            put(row, pother::gamesFinishedPercent, oth, c(row, gamesFinished) / gir * 100);
        }
        // The second test keeps the unearned share from going negative when the runs are unknown
        // in some season and enter as 0. With 80 runs and 70 earned runs the shares are 12.5 and
        // 87.5; if the test fails, both stay 0.
        if (r != 0 && r >= er) {
            put(row, pother::unearnedRunPercent, oth, (r - er) / r * 100);
            put(row, pother::earnedRunPercent, oth, er / r * 100);
        }
        const double bb = c(row, walks);
        if (bb != 0) put(row, pother::strikeoutsPerWalk, oth, c(row, strikeouts) / bb);
        const double w = c(row, wins), l = c(row, losses);
        // The win-loss figures are fractions of 1, not multiplied by 100 like the percentages
        // around them: 15 wins and 10 losses give 0.6.
        if (w + l != 0) put(row, pother::winLossPercent, oth, w / (w + l));
        const double sw = c(row, startingWins), sl = c(row, startingLosses);
        if (sw + sl != 0) put(row, pother::startingWinLossPercent, oth, sw / (sw + sl));
        if (gs != 0) {
            // Uses the decisions as a starter, so relief wins and losses do not raise it: 22
            // decisions in 30 starts are about 73.3.
            put(row, pother::decisionPercent, oth, (sw + sl) / gs * 100);
            put(row, pother::shutoutPercent, oth, c(row, shutouts) / gs * 100);
        }
        const double rw = c(row, reliefWins), rl = c(row, reliefLosses);
        if (rw + rl != 0) put(row, pother::reliefWinLossPercent, oth, rw / (rw + rl));
    }

    // Step 7: Runs Created and RC/G of a batting season row.
    void runsCreated(int row) {
        // Entry i supplies input i, so the order here must match the numbering in rcinput. If
        // rcinput::count grows without a new entry, the last element silently becomes statistic 0.
        static constexpr std::array<int, rcinput::count> sources{bstat::atBats,
                                                                 bstat::hits,
                                                                 bstat::walks,
                                                                 bstat::intentionalWalks,
                                                                 bstat::hitByPitch,
                                                                 bstat::sacrificeHits,
                                                                 bstat::sacrificeFlies,
                                                                 bstat::stolenBases,
                                                                 bstat::caughtStealing,
                                                                 bstat::groundedIntoDP,
                                                                 bstat::plateAppearances,
                                                                 bstat::totalBases};
        RunsCreatedInputs in;
        for (int i = 0; i < rcinput::count; ++i) {
            // The table holds floats and the inputs are whole numbers. Rounding, rather than
            // cutting off, keeps a count from losing one.
            in.value[i] = static_cast<int>(std::lround(c(row, sources[i])));
            // An unknown count reads as 0 from the table, so this flag is what tells it from a
            // true 0.
            in.unknown[i] = t_.isIncomplete(row, sources[i], basis::count);
        }
        const int year = s_.yearOfRow(row);
        // The year and team go along with the counts, which is why the teams and first year must
        // be set before the ratios are worked out.
        const RunsCreatedResult rc = computeRunsCreated(in, year, s_.team1(row));
        const int oth = basis::other;
        t_.setValue(row, bother::runsCreated, oth, rc.runsCreated);
        // Here the mark holds how many inputs were unknown, not just 1, and careerRunsCreated adds
        // these numbers up. The member unknownCount is that number and not the constant 9999 of
        // the same name.
        t_.setMark(row, bother::runsCreated, oth, static_cast<int16_t>(rc.unknownCount));
        if (rc.unknownCount > 0) t_.setMark(row, bother::runsCreatedPerGame, oth, 1);

        const double outs = c(row, bstat::outsMade);
        if (outs != 0) {
            const float factor = outsPerGameFactor(year);
            put(row, bother::runsCreatedPerGame, oth, rc.runsCreated / outs * factor);
            // Each season with outs weighs the same in the mean, however many outs it had: factors
            // of 25 and 26 give 25.5. A season without outs does not enter.
            outsFactorSum_ += factor;
            ++outsFactorCount_;
            // Renewed after each season, so it is final once the last season row is done. It stays
            // 0 if no season has outs.
            s_.careerOutsFactor = static_cast<float>(outsFactorSum_ / outsFactorCount_);
        }
    }

    // Step 8: career Runs Created as the sum of the seasons, the seasonal figures, and the
    // marks of every per-PA value that rests on an unknown plate-appearance count.
    void careerRunsCreated() {
        const int career = t_.careerRow(), seasonal = t_.seasonalRow();
        const int oth = basis::other;
        double sum = 0;
        // Summed as int because the total of the season marks may be larger than a mark can hold.
        int marks = 0;
        for (int row = 1; row <= t_.seasonCount(); ++row) {
            sum += t_.value(row, bother::runsCreated, oth);
            marks += t_.mark(row, bother::runsCreated, oth);
        }
        put(career, bother::runsCreated, oth, sum);
        // The cap keeps the conversion to int16_t from wrapping to a negative mark.
        t_.setMark(career, bother::runsCreated, oth, static_cast<int16_t>(std::min(marks, 32767)));
        // The derived figures need only the plain mark 1; the number of unknown inputs is kept
        // with the career Runs Created alone.
        if (marks > 0) {
            t_.setMark(career, bother::runsCreatedPerGame, oth, 1);
            t_.setMark(seasonal, bother::runsCreated, oth, 1);
            t_.setMark(seasonal, bother::runsCreatedPerGame, oth, 1);
        }
        if (s_.seasonalYears != 0) {
            // Reads the career value just stored, so it must follow that store. The guard leaves 0
            // for a career without games.
            put(seasonal, bother::runsCreated, oth,
                t_.value(career, bother::runsCreated, oth) / s_.seasonalYears);
        }
        // Both rows use the mean factor of the seasons, since neither belongs to a single year.
        // Runs Created and outs of the seasonal row are scaled by the same number of seasons, so
        // its figure matches the career's apart from rounding.
        for (int row : {career, seasonal}) {
            const double outs = c(row, bstat::outsMade);
            if (outs != 0) {
                put(row, bother::runsCreatedPerGame, oth,
                    t_.value(row, bother::runsCreated, oth) / outs * s_.careerOutsFactor);
            }
        }
        for (int row = 1; row <= seasonal; ++row) {
            // One unknown part of the plate appearances spoils the divisor or numerator of each
            // statistic in these two bases, so the whole row is marked, whichever count was
            // missing. Rows with complete plate appearances are left as they are.
            if (!t_.isIncomplete(row, bstat::plateAppearances, basis::count)) continue;
            for (int stat = 1; stat <= statisticCount; ++stat) {
                t_.setMark(row, stat, basis::perPlateAppearance, 1);
                t_.setMark(row, stat, basis::plateAppearancesPer, 1);
            }
        }
    }

    // Refers to the caller's object, which must outlive the builder. t_ is the table inside it, so
    // a change through either is seen by both.
    PlayerStatistics& s_;
    StatTable& t_;
    bool batting_;
    // Sum and number of the outs factors met so far. They belong to the builder and not to the
    // result, so a new builder starts the mean afresh.
    double outsFactorSum_ = 0;
    int outsFactorCount_ = 0;
};

}  // namespace

// team1 of a season row.
int PlayerStatistics::team1(int row) const {
    // The lists hold season rows only, so the bounds test also covers row 0 and the career and
    // seasonal rows.
    return (row >= 1 && row <= static_cast<int>(rowTeam1.size())) ? rowTeam1[row - 1] : 0;
}

// team2 of a season row.
int PlayerStatistics::team2(int row) const {
    return (row >= 1 && row <= static_cast<int>(rowTeam2.size())) ? rowTeam2[row - 1] : 0;
}

// Season rows of the header's career span.
double inningsOf(int inningsX10) {
    // Integer division drops the last digit: 2003 gives 2000, which leaves 3 as the digit to test.
    const int whole = (inningsX10 / 10) * 10;
    const int digit = inningsX10 - whole;
    const double innings = inningsX10 / 10.0;
    // The tenth already holds 0.3, and the small addition brings it to 0.33333; below, 0.7 is
    // brought down to 0.66667. Sums of thirds over a career therefore come out very close to whole
    // innings.
    if (digit == 3) return innings + 0.03333;
    if (digit == 7) return innings - 0.03333;
    return innings;
}

int seasonCountOf(const PlayerHeader& header) {
    // Both end years count, so 1990 to 1999 gives 10 rows. The clamp turns a last year before the
    // first into 0 rows, and a span over the limit loses its latest years because rows start at
    // firstYear.
    const int span = static_cast<int>(header.lastYear) - header.firstYear + 1;
    return std::clamp(span, 0, maxSeasonCount);
}

// Computes the player's statistics from records already read.
void computePlayerStatistics(const PlayerHeader& header, Category category,
                             std::span<const SeasonRecord> seasons, PlayerStatistics& out) {
    // The builder lives for this one statement; the results are already in out when it goes.
    Builder(out, header, category).run(seasons);
}

double battingSeasonsHundredths(double games) {
    // The product of whole games and 100 is exact, so only the division can round: 81 games give
    // 8100 / 162 = 50.
    return games * 100.0 / gamesPerSeason;
}

double pitchingSeasonsHundredths(double games, double starts) {
    // 100 / 40 x ((G - GS) x 0.6 + GS) without the inexact 0.6.
    return (3.0 * games + 2.0 * starts) / 2.0;
}

// Reads the player's seasons of the category and computes his statistics.
bool computePlayerStatistics(const std::string& dataSetPath, const PlayerHeader& header,
                             Category category, PlayerStatistics& out) {
    const bool batting = category == Category::batting;
    // The same function sizes the table in the builder, so the list read here has one record for
    // each season row.
    const int count = seasonCountOf(header);
    std::vector<SeasonRecord> seasons(static_cast<std::size_t>(count));
    RecordFile file;
    bool ok =
        file.open(dataSetPath + (batting ? batterFileName : pitcherFileName), seasonRecordLength);
    // The first failure, including a failed open, ends the loop through ok. The records not
    // reached keep their initial state and are treated as seasons not played.
    for (int i = 0; ok && i < count; ++i) {
        ok = file.read(seasonRecord(header, category, header.firstYear + i),
                       seasons[static_cast<std::size_t>(i)]);
        // A failed read may have filled part of the record, so it is put back to the empty state
        // before the statistics are computed.
        if (!ok) seasons[static_cast<std::size_t>(i)] = SeasonRecord{};
    }
    // Runs after a failure too, so out is replaced in either case and a caller who gets false
    // still finds figures for the seasons read before it.
    computePlayerStatistics(header, category, seasons, out);
    return ok;
}

}  // namespace gs
