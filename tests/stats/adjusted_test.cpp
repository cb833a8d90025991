// OBP, OPS+ and ERA+ of hand-made seasons and careers against a small league file: one
// club, two and three clubs weighed by their stints, missing context, unknown counts and
// zero divisors, and careers across leagues.
#include "stats/adjusted.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

#include "data/codes.h"
#include "data/dataset.h"
#include "stats/statistics.h"

namespace gs {
namespace {

// Codes in the batting and pitching records and in the league file's clubs and stints must match.
// The constant pit shares its name with the scope of the pitching fields; pit::team1 still
// compiles because a name before :: is looked up only among namespaces and types.
constexpr int nya = 81, det = 73, stl = 142, pit = 136;  // AL, AL, NL, NL

// League totals: AL 1990 (and 1991 without pitching), NL 1990 and 1991.
//   AB, H, 2B, 3B, HR, BB, HBP, SF; ER, outs
LeagueFile context() {
    LeagueFile file;
    // A row holds year, league, earned runs and outs, then the eight batting sums from at bats to
    // sacrifice flies. The zeros in the American League row of 1991 stand for missing pitching
    // totals, so batting figures can be worked out there and ERA+ cannot.
    file.leagues = {
        {1990, americanLeague, 4000, 27000, 10000, 2600, 500, 50, 250, 1000, 100, 80},
        {1990, nationalLeague, 3000, 24300, 9000, 2250, 400, 60, 180, 900, 60, 70},
        {1991, americanLeague, 0, 0, 10000, 2600, 500, 50, 250, 1000, 100, 80},
        {1991, nationalLeague, 3100, 25000, 9100, 2300, 410, 55, 190, 880, 70, 75},
    };
    // After the year and club come the park factor for batting and the one for pitching, 100 being
    // neutral: Detroit's 95 scales an OPS+ baseline by 0.95, its 96 an ERA+ baseline by 0.96. The
    // zeros of pit mean that its park is not known.
    file.clubs = {{1990, det, 95, 96},   {1990, nya, 110, 105}, {1990, pit, 0, 0},
                  {1990, stl, 100, 100}, {1991, nya, 100, 100}, {1991, stl, 102, 101}};
    // The third value is the number of the player's season record, the last the weight of the
    // stint: plate appearances for batting, outs for pitching. Record 8 must stay without stints,
    // since cases below rely on finding none, and record 10 needs its stint of weight 0.
    file.stints = {
        {Category::batting, 1990, 7, det, 300},  {Category::batting, 1990, 7, stl, 100},
        {Category::batting, 1990, 9, det, 100},  {Category::batting, 1990, 9, nya, 100},
        {Category::batting, 1990, 9, stl, 200},  {Category::batting, 1990, 10, pit, 0},
        {Category::batting, 1990, 10, stl, 50},  {Category::pitching, 1990, 7, det, 300},
        {Category::pitching, 1990, 7, stl, 150},
    };
    // Puts the rows into the order the league file is kept in, so a row can be added above at any
    // place.
    sortLeagueFile(file);
    return file;
}

// League OBP, SLG and ERA from raw totals.
double lgOnBase(double ab, double h, double bb, double hbp, double sf) {
    // Sacrifice hits are no part of this. For the American League of 1990 it gives (2600 + 1000 +
    // 100) / (10000 + 1000 + 100 + 80) = 3700 / 11180, about 0.331.
    return (h + bb + hbp) / (ab + bb + hbp + sf);
}
double lgSlugging(double ab, double h, double d, double t, double hr) {
    // Hits already count one base for each double, triple and home run, so only the extra bases
    // are added: 2600 + 500 + 2 * 50 + 3 * 250 = 3950 bases in 10000 at bats, or 0.395.
    return (h + d + 2 * t + 3 * hr) / ab;
}
// These totals are typed in again from context() instead of being read from its result, so a
// changed league row there needs the same change here. Park factors are left out; the tests
// multiply them in.
const double al90OnBase = lgOnBase(10000, 2600, 1000, 100, 80);
const double al90Slugging = lgSlugging(10000, 2600, 500, 50, 250);
const double nl90OnBase = lgOnBase(9000, 2250, 900, 60, 70);
const double nl90Slugging = lgSlugging(9000, 2250, 400, 60, 180);
const double nl91OnBase = lgOnBase(9100, 2300, 880, 70, 75);
const double nl91Slugging = lgSlugging(9100, 2300, 410, 55, 190);
const double al90Era = 27.0 * 4000 / 27000, nl90Era = 27.0 * 3000 / 24300;
const double nl91Era = 27.0 * 3100 / 25000;

// A team2 of 0 means no second club, and a team1 of 1 stands for three or more clubs, which only
// the stints can name. Sacrifice hits come before sacrifice flies in the arguments. A count may be
// unknownCount.
SeasonRecord batting(int team1, int team2, int ab, int h, int d, int t, int hr, int bb, int hbp,
                     int sh, int sf) {
    SeasonRecord s;
    s.setField(bat::team1, static_cast<int16_t>(team1));
    s.setField(bat::team2, static_cast<int16_t>(team2));
    // The two arrays are matched by position: fields[i] receives values[i]. An entry added to one
    // must be added at the same place in the other, because the loop takes its length from fields
    // alone.
    const int fields[] = {bat::atBats,     bat::hits,          bat::doubles,
                          bat::triples,    bat::homeRuns,      bat::walks,
                          bat::hitByPitch, bat::sacrificeHits, bat::sacrificeFlies};
    const int values[] = {ab, h, d, t, hr, bb, hbp, sh, sf};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        s.setField(fields[i], static_cast<int16_t>(values[i]));
    return s;
}

// Innings are given in tenths, with a third written as 3 and two thirds as 7: 2003 is 200 1/3
// innings, or 601 outs.
SeasonRecord pitching(int team1, int team2, int inningsX10, int earnedRuns) {
    SeasonRecord s;
    s.setField(pit::team1, static_cast<int16_t>(team1));
    s.setField(pit::team2, static_cast<int16_t>(team2));
    s.setField(pit::inningsPitchedX10, static_cast<int16_t>(inningsX10));
    s.setField(pit::earnedRuns, static_cast<int16_t>(earnedRuns));
    return s;
}

// OPS+ of a season's OBP and SLG against baselines.
double opsPlusOf(double onBase, double slugging, double baseOnBase, double baseSlugging) {
    // The baselines must already include the park factor. A player level with both gets 100 * (1 +
    // 1 - 1) = 100. With OBP 215 / 570 and SLG 0.5 against New York's 1990 baselines of about
    // 0.364 and 0.4345 the result is about 118.7.
    return 100 * (onBase / baseOnBase + slugging / baseSlugging - 1);
}

struct Case {
    const char* what;
    SeasonRecord season;
    int year;
    // Number of the season record, by which the stints of a season with several clubs are found.
    int32_t record;
    // False hands the function a null league file.
    bool withContext;
    std::optional<double> expected;  // none: unknown
    // True when a count that was not recorded went in as 0; the figure is then still known.
    bool incomplete;
};

// Each case's figure as figureOf works it out, against what the case expects.
template <class FigureOf>
void expectFigures(std::span<const Case> cases, FigureOf figureOf) {
    for (const Case& c : cases) {
        const AdjustedFigure figure = figureOf(c);
        // A mismatch here ends the whole function, so the cases after it are not run; the two
        // checks below let the loop go on.
        ASSERT_EQ(figure.known, c.expected.has_value()) << c.what;
        // A figure that is not known must also hold the value 0, which is what value_or supplies
        // for it.
        EXPECT_NEAR(figure.value, c.expected.value_or(0), 1e-9) << c.what;
        EXPECT_EQ(figure.incomplete, c.incomplete) << c.what;
    }
}

TEST(AdjustedFigures, OpsPlusOfASeason) {
    const LeagueFile file = context();
    // The season of the first cases: OBP 215 / 570, SLG 250 / 500.
    const SeasonRecord line = batting(nya, 0, 500, 150, 30, 5, 20, 60, 5, 0, 5);
    // OBP is (150 + 60 + 5) / (500 + 60 + 5 + 5) = 215 / 570. SLG is (150 + 30 + 2 * 5 + 3 * 20) /
    // 500 = 250 / 500.
    const double obp = 215.0 / 570, slg = 0.5;
    // With two or more clubs the weights come from the stints, not from the season's own 570 plate
    // appearances. For record 7 the OBP baseline is (300 * 0.331 * 0.95 + 100 * 0.320 * 1.00) /
    // 400, about 0.316. An unrecorded sacrifice fly count lowers the player's divisor from 570 to
    // 565 but leaves the league baseline as it is. Unknown at bats or home runs leave no figure at
    // all, and such a result is not marked incomplete.
    const Case cases[] = {
        {"one club: its league and park", line, 1990, 1, true,
         opsPlusOf(obp, slg, al90OnBase * 1.10, al90Slugging * 1.10), false},
        {"two clubs of two leagues, weighed by plate appearances",
         batting(det, stl, 500, 150, 30, 5, 20, 60, 5, 0, 5), 1990, 7, true,
         opsPlusOf(obp, slg, (300 * al90OnBase * 0.95 + 100 * nl90OnBase * 1.00) / 400,
                   (300 * al90Slugging * 0.95 + 100 * nl90Slugging * 1.00) / 400),
         false},
        {"three clubs (team code 1), weighed by their stints",
         batting(1, 0, 500, 150, 30, 5, 20, 60, 5, 0, 5), 1990, 9, true,
         opsPlusOf(
             obp, slg, (100 * al90OnBase * 0.95 + 100 * al90OnBase * 1.10 + 200 * nl90OnBase) / 400,
             (100 * al90Slugging * 0.95 + 100 * al90Slugging * 1.10 + 200 * nl90Slugging) / 400),
         false},
        {"a club without plate appearances does not count, nor its unknown park",
         batting(pit, stl, 500, 150, 30, 5, 20, 60, 5, 0, 5), 1990, 10, true,
         opsPlusOf(obp, slg, nl90OnBase, nl90Slugging), false},
        {"two clubs and no stints in the file", batting(det, stl, 500, 150, 30, 5, 20, 60, 5, 0, 5),
         1990, 8, true, std::nullopt, false},
        {"stints of the record for another season",
         batting(det, stl, 500, 150, 30, 5, 20, 60, 5, 0, 5), 1991, 7, true, std::nullopt, false},
        {"a club whose park factor is not known", batting(pit, 0, 500, 150, 30, 5, 20, 60, 5, 0, 5),
         1990, 1, true, std::nullopt, false},
        {"no league file", line, 1990, 1, false, std::nullopt, false},
        {"a season the league file does not cover", line, 1992, 1, true, std::nullopt, false},
        {"sacrifice flies not recorded: counted 0, marked",
         batting(nya, 0, 500, 150, 30, 5, 20, 60, 5, 0, unknownCount), 1990, 1, true,
         opsPlusOf(215.0 / 565, slg, al90OnBase * 1.10, al90Slugging * 1.10), true},
        {"hit by pitch not recorded: counted 0, marked",
         batting(nya, 0, 500, 150, 30, 5, 20, 60, unknownCount, 0, 5), 1990, 1, true,
         opsPlusOf(210.0 / 565, slg, al90OnBase * 1.10, al90Slugging * 1.10), true},
        {"at bats not known", batting(nya, 0, unknownCount, 150, 30, 5, 20, 60, 5, 0, 5), 1990, 1,
         true, std::nullopt, false},
        {"home runs not known", batting(nya, 0, 500, 150, 30, 5, unknownCount, 60, 5, 0, 5), 1990,
         1, true, std::nullopt, false},
        {"walks but no at bat: no SLG", batting(nya, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0), 1990, 1, true,
         std::nullopt, false},
    };
    expectFigures(cases, [&](const Case& c) {
        return seasonOpsPlus(c.season, c.year, c.record, c.withContext ? &file : nullptr);
    });
}

TEST(AdjustedFigures, OnBasePercentageCountsSacrificeFliesAndNeedsNoLeague) {
    // The divisor decides whether there is a figure: one sacrifice fly alone gives 0 / 1, a known
    // 0, while three sacrifice hits alone leave a divisor of 0 and no value. Club codes are 0
    // because no league or park is looked up.
    const struct {
        const char* what;
        SeasonRecord season;
        std::optional<double> expected;
        bool incomplete;
    } cases[] = {
        {"the official rule", batting(0, 0, 500, 150, 30, 5, 20, 60, 5, 7, 5), 215.0 / 570, false},
        {"walks only", batting(0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0), 1.0, false},
        {"a sacrifice fly only", batting(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), 0.0, false},
        {"sacrifice hits only: nothing to divide by", batting(0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0),
         std::nullopt, false},
        {"hits not known", batting(0, 0, 500, unknownCount, 0, 0, 0, 60, 5, 0, 5), std::nullopt,
         false},
        {"sacrifice flies not known", batting(0, 0, 500, 150, 0, 0, 0, 60, 5, 0, unknownCount),
         215.0 / 565, true},
    };
    for (const auto& c : cases) {
        const AdjustedFigure figure = onBasePercentage(battingCounts(c.season));
        ASSERT_EQ(figure.known, c.expected.has_value()) << c.what;
        EXPECT_NEAR(figure.value, c.expected.value_or(0), 1e-12) << c.what;
        EXPECT_EQ(figure.incomplete, c.incomplete) << c.what;
    }
}

TEST(AdjustedFigures, EraPlusOfASeason) {
    const LeagueFile file = context();
    // The baseline is league ERA times the pitching park factor, divided by the pitcher's ERA, so
    // a lower ERA gives a higher figure. In the first case 100 * 4.0 * 1.05 / (27 * 50 / 601) is
    // about 187. For record 7 the outs 300 and 150 weigh the two leagues. An ERA of 0 would be the
    // divisor, so a scoreless season has no figure.
    const Case cases[] = {
        {"one club: 200 1/3 innings", pitching(nya, 0, 2003, 50), 1990, 1, true,
         100 * al90Era * 1.05 / (27.0 * 50 / 601), false},
        {"200 2/3 innings", pitching(nya, 0, 2007, 50), 1990, 1, true,
         100 * al90Era * 1.05 / (27.0 * 50 / 602), false},
        {"two clubs of two leagues, weighed by outs", pitching(det, stl, 1500, 40), 1990, 7, true,
         100 * ((300 * al90Era * 0.96 + 150 * nl90Era * 1.00) / 450) / (27.0 * 40 / 450), false},
        {"zero innings", pitching(nya, 0, 0, 3), 1990, 1, true, std::nullopt, false},
        {"no earned run: an ERA of 0", pitching(nya, 0, 90, 0), 1990, 1, true, std::nullopt, false},
        {"innings not known", pitching(nya, 0, unknownCount, 3), 1990, 1, true, std::nullopt,
         false},
        {"earned runs not known", pitching(nya, 0, 900, unknownCount), 1990, 1, true, std::nullopt,
         false},
        {"a league season without pitching totals", pitching(nya, 0, 900, 30), 1991, 1, true,
         std::nullopt, false},
        {"no league file", pitching(nya, 0, 900, 30), 1990, 1, false, std::nullopt, false},
        {"two clubs and no stints", pitching(det, stl, 900, 30), 1990, 8, true, std::nullopt,
         false},
    };
    expectFigures(cases, [&](const Case& c) {
        return seasonEraPlus(c.season, c.year, c.record, c.withContext ? &file : nullptr);
    });
}

TEST(AdjustedFigures, OutsFromInningsCountThirds) {
    EXPECT_EQ(outsOf(2000), 600);
    // Multiplying 200.3 innings by 3 would give 600.9, and 200.7 would give 602.1; the last digits
    // 3 and 7 have to be taken as exact thirds to reach whole outs.
    EXPECT_EQ(outsOf(2003), 601);
    EXPECT_EQ(outsOf(2007), 602);
    EXPECT_EQ(outsOf(3), 1);
    EXPECT_EQ(outsOf(2005), 601.5);  // a tenth that is no third, as the innings figure reads
}

// A player of seasons 1989 to 1991 whose first records are 100 (so 1990 is record 101).
PlayerHeader careerHeader() {
    PlayerHeader h;
    h.firstYear = 1989;
    h.lastYear = 1991;
    // Records 100 to 102 have no stints in context(), so the career tests must give these seasons
    // a single club.
    h.batRecord = 100;
    h.pitRecord = 100;
    return h;
}

TEST(AdjustedFigures, CareerOpsPlusWeighsEachSeasonsLeagueAndParkByItsPlateAppearances) {
    const LeagueFile file = context();
    const PlayerHeader h = careerHeader();
    // 1989: a year he did not play (no league file covers it); 1990 New York (AL), 570 PA;
    // 1991 St. Louis (NL), 400 PA, sacrifice flies not recorded.
    const std::vector<SeasonRecord> seasons = {
        SeasonRecord{},
        batting(nya, 0, 500, 150, 30, 5, 20, 60, 5, 0, 5),
        batting(stl, 0, 350, 100, 20, 2, 10, 40, 5, 5, unknownCount),
    };
    // 1990 has 500 + 60 + 5 + 5 = 570. 1991 has 350 + 40 + 5 and 5 sacrifice hits, the unknown
    // sacrifice flies counting 0. Sacrifice hits belong to this weight but not to the OBP divisor,
    // which is 395 for 1991.
    const double pa90 = 570, pa91 = 400;
    // Counts are summed before dividing, giving 360 / 965; an average of the two seasons'
    // percentages would be a different number.
    const double obp = (150.0 + 60 + 5 + 100 + 40 + 5) / (500.0 + 60 + 5 + 5 + 350 + 40 + 5);
    const double slg = (250.0 + 100 + 20 + 4 + 30) / 850;
    const double baseOnBase = (pa90 * al90OnBase * 1.10 + pa91 * nl91OnBase * 1.02) / (pa90 + pa91);
    const double baseSlugging =
        (pa90 * al90Slugging * 1.10 + pa91 * nl91Slugging * 1.02) / (pa90 + pa91);
    // The seasons lie in year order from the header's firstYear, so the empty 1989 entry has to
    // stay to keep 1990 and 1991 in place. It has no plate appearances, and its missing league row
    // therefore does not make the career unknown.
    const AdjustedFigure career = careerOpsPlus(h, seasons, &file);
    ASSERT_TRUE(career.known);
    EXPECT_NEAR(career.value, opsPlusOf(obp, slg, baseOnBase, baseSlugging), 1e-9);
    // One season without recorded sacrifice flies is enough to mark the career.
    EXPECT_TRUE(career.incomplete);
    const AdjustedFigure onBase = careerOnBase(seasons);
    ASSERT_TRUE(onBase.known);
    EXPECT_NEAR(onBase.value, obp, 1e-12);

    // A season with plate appearances whose park is not known leaves the career unknown,
    // never measured against the other seasons alone.
    std::vector<SeasonRecord> withUnknownPark = seasons;
    // The club pit has a park factor of 0 for 1990, while the league row of that year stays
    // available.
    withUnknownPark[1].setField(bat::team1, pit);
    EXPECT_FALSE(careerOpsPlus(h, withUnknownPark, &file).known);
    EXPECT_FALSE(careerOpsPlus(h, seasons, nullptr).known);
    // So does a season whose at bats are not known.
    std::vector<SeasonRecord> withUnknownAtBats = seasons;
    withUnknownAtBats[2].setField(bat::atBats, unknownCount);
    EXPECT_FALSE(careerOpsPlus(h, withUnknownAtBats, &file).known);
}

TEST(AdjustedFigures, CareerEraPlusWeighsEachSeasonsLeagueAndParkByItsOuts) {
    const LeagueFile file = context();
    const PlayerHeader h = careerHeader();
    // 1989: two earned runs without an out; 1990 New York, 601 outs; 1991 St. Louis, 300 outs.
    const std::vector<SeasonRecord> seasons = {
        pitching(nya, 0, 0, 2),
        pitching(nya, 0, 2003, 50),
        pitching(stl, 0, 1000, 40),
    };
    // The two earned runs of 1989 count in the 92 although that season adds no outs. It has no
    // weight in the baseline either, so the lack of a league row for 1989 does no harm.
    const double outs = 901, earnedRuns = 92;
    const double base = (601 * al90Era * 1.05 + 300 * nl91Era * 1.01) / outs;
    const AdjustedFigure career = careerEraPlus(h, seasons, &file);
    ASSERT_TRUE(career.known);
    // The outs cancel out: 100 * (601 * 4.2 + 300 * 3.348 * 1.01) / (27 * 92) is about 142.5.
    EXPECT_NEAR(career.value, 100 * base / (27 * earnedRuns / outs), 1e-9);
    EXPECT_FALSE(career.incomplete);

    // The league of 1991 without pitching totals in the American League leaves a career with
    // innings there unknown.
    std::vector<SeasonRecord> inTheAmericanLeague = seasons;
    // New York's park factor for 1991 is in the file, so the missing league pitching totals alone
    // make this career unknown.
    inTheAmericanLeague[2].setField(pit::team1, nya);
    EXPECT_FALSE(careerEraPlus(h, inTheAmericanLeague, &file).known);
    // A career without an earned run has no ERA to divide by.
    const std::vector<SeasonRecord> scoreless = {SeasonRecord{}, pitching(nya, 0, 90, 0)};
    EXPECT_FALSE(careerEraPlus(h, scoreless, &file).known);
}

// The table of a search's baselines gives every season the baseline the league file's
// look-ups give, to the last bit.
TEST(AdjustedFigures, TheBaselinesTableAgreesWithTheLookUpsExactly) {
    const LeagueFile file = context();
    const LeagueBaselines table(file);
    // Counts the baselines that exist. Two sides that both found nothing would agree as well, so
    // the check after the loops makes sure that real values were compared.
    int known = 0;
    // 1989 and 1992 lie outside the league file, and the team codes below include 0 for no club
    // and 1 for several, so that both ways must also agree on what is not known.
    for (const int year : {1989, 1990, 1991, 1992}) {
        for (const int32_t record : {1, 7, 8, 9, 10}) {
            for (const int team1 : {0, 1, det, nya, stl, pit}) {
                for (const int team2 : {0, stl}) {
                    SCOPED_TRACE(std::to_string(year) + " record " + std::to_string(record) +
                                 " teams " + std::to_string(team1) + "," + std::to_string(team2));
                    const BattingBaseline b = battingBaseline(&file, year, record, team1, team2);
                    const BattingBaseline tb = table.batting(year, record, team1, team2);
                    ASSERT_EQ(tb.known, b.known);
                    // Exact equality is meant here, not a tolerance: the table has to do its
                    // arithmetic in the same order as the look-up, or the last bit may differ.
                    EXPECT_EQ(tb.onBase, b.onBase);
                    EXPECT_EQ(tb.slugging, b.slugging);
                    const PitchingBaseline p = pitchingBaseline(&file, year, record, team1, team2);
                    const PitchingBaseline tp = table.pitching(year, record, team1, team2);
                    ASSERT_EQ(tp.known, p.known);
                    EXPECT_EQ(tp.runAverage, p.runAverage);
                    known += b.known + p.known;
                }
            }
        }
    }
    EXPECT_GT(known, 20);
}

// The figures as the statistics table holds them for the forms: every season row, and the
// career figure on the career and seasonal rows; a figure without a value tells by its mark
// whether there was nothing to work it out from or something it needs is not known.
TEST(AdjustedFigures, TheStatisticsTableHoldsTheFiguresOfEveryRow) {
    const LeagueFile file = context();
    const PlayerHeader h = careerHeader();  // rows 1989, 1990, 1991, career, seasonal
    const std::vector<SeasonRecord> batter = {
        SeasonRecord{},
        batting(nya, 0, 500, 150, 30, 5, 20, 60, 5, 0, 5),
        batting(stl, 0, 350, 100, 20, 2, 10, 40, 5, 5, unknownCount),
    };
    std::vector<SeasonRecord> batterWithoutAtBats = batter;
    batterWithoutAtBats[2].setField(bat::atBats, unknownCount);
    const std::vector<SeasonRecord> pitcher = {
        pitching(nya, 0, 0, 2),
        pitching(nya, 0, 2003, 50),
        pitching(stl, 0, 1000, 0),
    };
    std::vector<SeasonRecord> pitcherWithoutEarnedRuns = pitcher;
    pitcherWithoutEarnedRuns[1].setField(pit::earnedRuns, unknownCount);

    // Expected season values come from the function tested above, so this test is about what
    // reaches the table and with which mark.
    const auto opsPlusOfRow = [&](const SeasonRecord& s, int year) {
        return seasonOpsPlus(s, year, seasonRecord(h, Category::batting, year), &file).value;
    };
    const double careerOps = careerOpsPlus(h, batter, &file).value;
    const double careerObp = careerOnBase(batter).value;
    // 101 is the record of 1990: the first pitching record, 100, plus one year.
    const double era90 = seasonEraPlus(pitcher[1], 1990, 101, &file).value;
    const double careerEra = careerEraPlus(h, pitcher, &file).value;
    constexpr int16_t none = noValueMark, unknown = unknownValueMark;
    const int obp = bother::onBasePercentage, ops = bother::opsPlus, era = pother::eraPlus;
    struct Row {
        int stat;
        std::array<double, 5> values;  // 1989, 1990, 1991, career, seasonal
        // 0 marks a complete value and 1 a value with an unrecorded count taken as 0. With
        // noValueMark or unknownValueMark the value itself must be 0.
        std::array<int16_t, 5> marks;
    };
    // Having nothing to work from goes before a missing league file: the year not played, the
    // innings without an out and the scoreless season keep noValueMark with or without the file,
    // while the other rows turn to unknownValueMark. An unknown count in one season makes the
    // career and seasonal rows unknown too.
    const struct {
        const char* what;
        Category category;
        const std::vector<SeasonRecord>& seasons;
        bool withFile;
        std::vector<Row> rows;
    } cases[] = {
        {"a batter: a year not played, a season, a season without sacrifice flies",
         Category::batting,
         batter,
         true,
         {{obp, {0, 215.0 / 570, 145.0 / 395, careerObp, careerObp}, {none, 0, 1, 1, 1}},
          {ops,
           {0, opsPlusOfRow(batter[1], 1990), opsPlusOfRow(batter[2], 1991), careerOps, careerOps},
           {none, 0, 1, 1, 1}}}},
        {"the same batter in a set without the league file: OBP needs none",
         Category::batting,
         batter,
         false,
         {{obp, {0, 215.0 / 570, 145.0 / 395, careerObp, careerObp}, {none, 0, 1, 1, 1}},
          {ops, {0, 0, 0, 0, 0}, {none, unknown, unknown, unknown, unknown}}}},
        {"at bats of a season not known: its figures and the career's",
         Category::batting,
         batterWithoutAtBats,
         true,
         {{obp, {0, 215.0 / 570, 0, 0, 0}, {none, 0, unknown, unknown, unknown}},
          {ops,
           {0, opsPlusOfRow(batter[1], 1990), 0, 0, 0},
           {none, 0, unknown, unknown, unknown}}}},
        {"a pitcher: earned runs without an out, a season, a scoreless season",
         Category::pitching,
         pitcher,
         true,
         {{era, {0, era90, 0, careerEra, careerEra}, {none, 0, none, 0, 0}}}},
        {"the same pitcher without the league file",
         Category::pitching,
         pitcher,
         false,
         {{era, {0, 0, 0, 0, 0}, {none, unknown, none, unknown, unknown}}}},
        {"earned runs of a season not known",
         Category::pitching,
         pitcherWithoutEarnedRuns,
         true,
         {{era, {0, 0, 0, 0, 0}, {none, unknown, none, unknown, unknown}}}},
    };
    for (const auto& c : cases) {
        PlayerStatistics stats;
        computePlayerStatistics(h, c.category, c.seasons, stats, c.withFile ? &file : nullptr);
        for (const Row& r : c.rows) {
            // Table rows are counted from 1: rows 1 to 3 are the seasons, 4 the career and 5 the
            // seasonal row, hence the shift by one for the arrays.
            for (int row = 1; row <= 5; ++row) {
                const std::size_t i = static_cast<std::size_t>(row - 1);
                SCOPED_TRACE(std::string(c.what) + ", statistic " + std::to_string(r.stat) +
                             ", row " + std::to_string(row));
                EXPECT_NEAR(stats.table.value(row, r.stat, basis::other), r.values[i], 1e-4);
                EXPECT_EQ(stats.table.mark(row, r.stat, basis::other), r.marks[i]);
                // An incomplete figure, marked 1, still counts as having a value.
                EXPECT_EQ(stats.table.hasValue(row, r.stat, basis::other),
                          r.marks[i] != none && r.marks[i] != unknown);
            }
        }
    }
}

}  // namespace
}  // namespace gs
