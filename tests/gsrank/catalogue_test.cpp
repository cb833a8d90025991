// The Leader Board's statistic lists, every statistic of the four categories: its label,
// kind and picture, its value over one set of season totals (worked out by hand from the
// value rules), the totals whose unknown marks make it incomplete, and the quotients that
// give 0 when their divisor is 0.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include "gsrank/catalogue.h"

namespace gs::rank {
namespace {

// Runs the catalogue's rules over fixed season totals and compares the results with a hand-worked
// table, statisticCases. A row's category and number pick a statistic through boardStatistic,
// totalsOf builds the totals for that category, and indexOf turns the short names used in the
// tables into slots of SeasonTotals. Two tests go row by row through the table, one for values and
// one for unknown marks; others walk statisticList itself and check rules that need no expected
// figure. The tests share only constant tables and build their totals afresh, so they can run in
// any order.
constexpr StatKind count = StatKind::count;
// The bare name count in the table is the kind declared above; total::count, the bound of the
// loops below, is a different thing, the highest slot they visit.
constexpr StatKind rate = StatKind::rate;

// Totals indices by short name: the counting fields of a season record in record order,
// and runs created and runs created per game after them.
const std::map<std::string, int> battingIndex{
    {"G", 1},   {"AB", 2},  {"H", 3},     {"D", 4},    {"T", 5},   {"HR", 6},  {"R", 7},
    {"RBI", 8}, {"BB", 9},  {"IBB", 10},  {"HBP", 11}, {"SO", 12}, {"SH", 13}, {"SF", 14},
    {"SB", 15}, {"CS", 16}, {"GIDP", 17}, {"DG", 18},  {"PO", 19}, {"A", 20},  {"E", 21},
    {"DP", 22}, {"PB", 23}, {"RC", 25},   {"RCG", 26}};
// A slot means different things by category: 10 is IBB in battingIndex but HR here, so a name has
// to be looked up in the map of its own category.
const std::map<std::string, int> pitchingIndex{
    {"G", 1},   {"GS", 2},  {"CG", 3},   {"GF", 4},  {"IP", 5},  {"BF", 6},
    {"H", 7},   {"R", 8},   {"ER", 9},   {"HR", 10}, {"BB", 11}, {"IBB", 12},
    {"HB", 13}, {"SO", 14}, {"SH", 15},  {"SF", 16}, {"WP", 17}, {"BK", 18},
    {"W", 19},  {"L", 20},  {"ShO", 21}, {"S", 22},  {"RW", 23}, {"RL", 24}};

// Every category but pitching takes the batting map, so the stolen base and fielding statistics
// are formed from the same totals as the batting ones.
const std::map<std::string, int>& indexOf(int category) {
    return category == boardCategory::pitching ? pitchingIndex : battingIndex;
}

// The totals every value below is formed from.
SeasonTotals totalsOf(int category) {
    // RC and RCG are entered as totals in their own right, not worked out from the others (95.5
    // over 150 games is not 6.25). Changing another entry therefore leaves their two expected
    // values alone, but may shift many other rows of statisticCases.
    const std::map<std::string, double> batting{
        {"G", 150},  {"AB", 500}, {"H", 150},   {"D", 30},    {"T", 5},    {"HR", 20}, {"R", 90},
        {"RBI", 85}, {"BB", 60},  {"IBB", 8},   {"HBP", 5},   {"SO", 100}, {"SH", 4},  {"SF", 6},
        {"SB", 25},  {"CS", 10},  {"GIDP", 12}, {"DG", 140},  {"PO", 300}, {"A", 400}, {"E", 20},
        {"DP", 50},  {"PB", 7},   {"RC", 95.5}, {"RCG", 6.25}};
    // Innings are a decimal figure, 200 and a third, and the "/ 9" rows divide by it: earned run
    // average is 9 * 80 / 200.33333 = 3.594010.
    const std::map<std::string, double> pitching{
        {"G", 40},  {"GS", 30},  {"CG", 8},  {"GF", 5},  {"IP", 200.33333}, {"BF", 850},
        {"H", 190}, {"R", 90},   {"ER", 80}, {"HR", 20}, {"BB", 70},        {"IBB", 5},
        {"HB", 6},  {"SO", 150}, {"SH", 9},  {"SF", 7},  {"WP", 8},         {"BK", 2},
        {"W", 15},  {"L", 10},   {"ShO", 3}, {"S", 2},   {"RW", 3},         {"RL", 2}};
    SeasonTotals t;
    // This has to come before the fill, since it resets the whole record. Slots without a short
    // name, such as 24 in batting, keep what it leaves there.
    t.clear();
    // at() throws on a name absent from the index map, so a misspelt entry above stops the test
    // instead of landing in a wrong slot.
    for (const auto& [name, value] : category == boardCategory::pitching ? pitching : batting)
        t.value[static_cast<std::size_t>(indexOf(category).at(name))] = static_cast<float>(value);
    return t;
}

// One expected catalogue entry. Fields are filled by position in the table, so their order here
// must match the rows.
struct StatisticCase {
    int category;
    // Counted from 1 within the category, as boardStatistic takes it.
    int number;
    // Compared with its blanks, one at each end, so they belong to the expected text.
    const char* label;
    StatKind kind;
    // The number pictureText takes: 1 shows no decimals, 2 shows three and 3 shows two. It does
    // not follow from the kind: Runs Created is a count with picture 3.
    int picture;
    double value;       // over totalsOf(category)
    const char* reads;  // the totals the rule reads, by short name
};

// Labels do not settle the arithmetic. Stolen Base Percent is scaled by 100 (25 / 35 gives 71.43),
// while Win/Loss Percent stays a fraction (15 / 25 gives 0.6). Baserunners takes intentional walks
// off: 190 + 70 + 6 - 5 = 261. Decisions leaves relief out: 15 - 3 + 10 - 2 = 20. Wins Plus Saves
// adds relief wins, 3 + 2 = 5. The last column lists the totals whose marks count, which can be
// more than the figure needs: On Base Average comes out as 215 / 565 without SH.
const StatisticCase statisticCases[] = {
    {1, 1, " At Bats ", count, 1, 500.000000, "AB"},
    {1, 2, " Batting Average ", rate, 2, 0.300000, "H AB"},
    {1, 3, " Doubles ", count, 1, 30.000000, "D"},
    {1, 4, " Extra Base Hits ", count, 1, 55.000000, "D T HR"},
    {1, 5, " Games Played ", count, 1, 150.000000, "G"},
    {1, 6, " Grounded into DP ", count, 1, 12.000000, "GIDP"},
    {1, 7, " Hit by Pitch ", count, 1, 5.000000, "HBP"},
    {1, 8, " Hits ", count, 1, 150.000000, "H"},
    {1, 9, " Hits / PA ", rate, 2, 0.260870, "H AB BB HBP SH SF"},
    {1, 10, " Home Runs ", count, 1, 20.000000, "HR"},
    {1, 11, " Home Run Percent ", rate, 3, 4.000000, "HR AB"},
    {1, 12, " Home Runs / PA ", rate, 2, 0.034783, "HR AB BB HBP SH SF"},
    {1, 13, " Intentional Walks ", count, 1, 8.000000, "IBB"},
    {1, 14, " Isolated Power ", rate, 2, 0.200000, "D T HR AB"},
    {1, 15, " On Base Average ", rate, 2, 0.380531, "H BB HBP AB SH"},
    {1, 16, " Outs Made ", count, 1, 382.000000, "AB H SH SF CS GIDP"},
    {1, 17, " Plate Appearances ", count, 1, 575.000000, "AB BB HBP SH SF"},
    {1, 18, " Production ", rate, 2, 0.880531, "H BB HBP AB SH D T HR"},
    {1, 19, " Runs Created ", count, 3, 95.500000, "RC"},
    {1, 20, " Runs Created / G ", rate, 3, 6.250000, "RCG"},
    {1, 21, " Runs Scored ", count, 1, 90.000000, "R"},
    {1, 22, " Runs Scored / G ", rate, 2, 0.600000, "R G"},
    {1, 23, " Runs Batted In ", count, 1, 85.000000, "RBI"},
    {1, 24, " Runs Batted In / G ", rate, 2, 0.566667, "RBI G"},
    {1, 25, " Sacrifice Flies ", count, 1, 6.000000, "SF"},
    {1, 26, " Sacrifice Hits ", count, 1, 4.000000, "SH"},
    {1, 27, " Secondary Average ", rate, 2, 0.370000, "BB D T HR SB AB"},
    {1, 28, " Singles ", count, 1, 95.000000, "H D T HR"},
    {1, 29, " Slugging Average ", rate, 2, 0.500000, "H D T HR AB"},
    {1, 30, " Strikeouts ", count, 1, 100.000000, "SO"},
    {1, 31, " Strikeouts / PA ", rate, 2, 0.173913, "SO AB BB HBP SH SF"},
    {1, 32, " Strikeouts / Walks ", rate, 2, 1.666667, "SO BB"},
    {1, 33, " Total Average ", rate, 2, 0.913978, "H D T HR BB HBP SB AB CS GIDP"},
    {1, 34, " Total Bases ", count, 1, 250.000000, "H D T HR"},
    {1, 35, " Triples ", count, 1, 5.000000, "T"},
    {1, 36, " Walks ", count, 1, 60.000000, "BB"},
    {1, 37, " Walks / PA ", rate, 2, 0.104348, "BB AB BB HBP SH SF"},
    {2, 1, " Attempted Stolen Bases ", count, 1, 35.000000, "SB CS"},
    {2, 2, " Caught Stealing ", count, 1, 10.000000, "CS"},
    {2, 3, " Stolen Bases ", count, 1, 25.000000, "SB"},
    {2, 4, " Stolen Base Percent ", rate, 3, 71.428571, "SB CS"},
    {3, 1, " Assists ", count, 1, 400.000000, "A"},
    {3, 2, " Defensive Games ", count, 1, 140.000000, "DG"},
    {3, 3, " Double Plays ", count, 1, 50.000000, "DP"},
    {3, 4, " Errors ", count, 1, 20.000000, "E"},
    {3, 5, " Fielding Average ", rate, 2, 0.972222, "PO A E"},
    {3, 6, " Games at Prime Pos Pct ", rate, 3, 93.333333, "DG G"},
    {3, 7, " Passed Balls ", count, 1, 7.000000, "PB"},
    {3, 8, " Put Outs ", count, 1, 300.000000, "PO"},
    {3, 9, " Range ", rate, 3, 5.000000, "PO A DG"},
    {3, 10, " Successful Chances ", count, 1, 700.000000, "PO A"},
    {3, 11, " Total Chances ", count, 1, 720.000000, "PO A E"},
    {3, 12, " Total Chances / G ", rate, 3, 5.142857, "PO A E DG"},
    {4, 1, " Balks ", count, 1, 2.000000, "BK"},
    {4, 2, " Balks / 9 ", rate, 2, 0.089850, "BK IP"},
    {4, 3, " Baserunners ", count, 1, 261.000000, "BB IBB H HB"},
    {4, 4, " Baserunners / 9 ", rate, 3, 11.725458, "BB IBB H HB IP"},
    {4, 5, " Batters Faced ", count, 1, 850.000000, "BF"},
    {4, 6, " Batters Faced / 9 ", rate, 3, 38.186357, "BF IP"},
    {4, 7, " Complete Games ", count, 1, 8.000000, "CG"},
    {4, 8, " Complete Games Percent ", rate, 3, 26.666667, "CG GS"},
    {4, 9, " Decisions ", count, 1, 20.000000, "W RW L RL"},
    {4, 10, " Decisions Percent ", rate, 3, 66.666667, "W RW L RL GS"},
    {4, 11, " Earned Runs ", count, 1, 80.000000, "ER"},
    {4, 12, " Earned Run Average ", rate, 3, 3.594010, "ER IP"},
    {4, 13, " Earned Run Percent ", rate, 3, 88.888889, "ER R"},
    {4, 14, " Games Finished ", count, 1, 5.000000, "GF"},
    {4, 15, " Games Finished Percent ", rate, 3, 50.000000, "GF G GS"},
    {4, 16, " Games in Relief ", count, 1, 10.000000, "G GS"},
    {4, 17, " Games Played ", count, 1, 40.000000, "G"},
    {4, 18, " Games Started ", count, 1, 30.000000, "GS"},
    {4, 19, " Hit Batsman ", count, 1, 6.000000, "HB"},
    {4, 20, " Hit Batsman / 9 ", rate, 2, 0.269551, "HB IP"},
    {4, 21, " Hits ", count, 1, 190.000000, "H"},
    {4, 22, " Hits / 9 ", rate, 3, 8.535774, "H IP"},
    {4, 23, " Home Runs ", count, 1, 20.000000, "HR"},
    {4, 24, " Home Runs / 9 ", rate, 3, 0.898503, "HR IP"},
    {4, 25, " Innings Pitched ", count, 1, 200.333330, "IP"},
    {4, 26, " Intentional Walks ", count, 1, 5.000000, "IBB"},
    {4, 27, " Intentional Walks / 9 ", rate, 2, 0.224626, "IBB IP"},
    {4, 28, " Losses ", count, 1, 10.000000, "L"},
    {4, 29, " Relief Losses ", count, 1, 2.000000, "RL"},
    {4, 30, " Relief Points ", count, 1, 3.000000, "RW RL S"},
    {4, 31, " Relief Wins ", count, 1, 3.000000, "RW"},
    {4, 32, " Relief W/L Percent ", rate, 2, 0.600000, "RW RL"},
    {4, 33, " Runs ", count, 1, 90.000000, "R"},
    {4, 34, " Runs / 9 ", rate, 3, 4.043261, "R IP"},
    {4, 35, " Sacrifice Flies ", count, 1, 7.000000, "SF"},
    {4, 36, " Sacrifice Hits ", count, 1, 9.000000, "SH"},
    {4, 37, " Saves ", count, 1, 2.000000, "S"},
    {4, 38, " Shutouts ", count, 1, 3.000000, "ShO"},
    {4, 39, " Shutouts Percent ", rate, 3, 10.000000, "ShO GS"},
    {4, 40, " Starting Losses ", count, 1, 8.000000, "L RL"},
    {4, 41, " Starting Wins ", count, 1, 12.000000, "W RW"},
    {4, 42, " Starting W/L Percent ", rate, 2, 0.600000, "W RW L RL"},
    {4, 43, " Strikeouts ", count, 1, 150.000000, "SO"},
    {4, 44, " Strikeouts / Walks ", rate, 3, 2.142857, "SO BB"},
    {4, 45, " Strikeouts / 9 ", rate, 3, 6.738769, "SO IP"},
    {4, 46, " Unearned Run Percent ", rate, 3, 11.111111, "R ER"},
    {4, 47, " Walks ", count, 1, 70.000000, "BB"},
    {4, 48, " Walks / 9 ", rate, 3, 3.144759, "BB IP"},
    {4, 49, " Wild Pitches ", count, 1, 8.000000, "WP"},
    {4, 50, " Wild Pitches / 9 ", rate, 3, 0.359401, "WP IP"},
    {4, 51, " Wins ", count, 1, 15.000000, "W"},
    {4, 52, " Wins Plus Saves ", count, 1, 5.000000, "S RW"},
    {4, 53, " Win/Loss Percent ", rate, 2, 0.600000, "W L"},
};

TEST(StatisticCatalogue, LabelsKindsPicturesAndValues) {
    // List lengths by category, with category 1 at index 0. Adding a statistic to the catalogue
    // means raising its figure here.
    const int sizes[] = {39, 4, 12, 54};
    for (int category = 1; category <= 4; ++category) {
        EXPECT_EQ(statisticList(category).size(), static_cast<std::size_t>(sizes[category - 1]));
        // Numbers start at 1, so 0 and one past the end are the nearest misses on either side, and
        // both must give a null pointer.
        EXPECT_EQ(boardStatistic(category, 0), nullptr);
        EXPECT_EQ(boardStatistic(category, sizes[category - 1] + 1), nullptr);
    }
    EXPECT_TRUE(statisticList(5).empty());
    for (const StatisticCase& c : statisticCases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.number) + c.label);
        const BoardStatistic* s = boardStatistic(c.category, c.number);
        // A fatal check, because the lines after it dereference s; a missing entry ends the test
        // and leaves later rows unchecked.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->label, c.label);
        EXPECT_EQ(s->kind, c.kind);
        EXPECT_EQ(s->picture, c.picture);
        const double value = s->value(totalsOf(c.category));
        // The tolerance is absolute up to 1 and relative above it: 0.3 must agree within 0.00001,
        // 850 within 0.0085. It absorbs both the six-decimal rounding of the table and the float
        // storage of the totals.
        EXPECT_NEAR(value, c.value, 1e-5 * std::max(1.0, std::abs(c.value)));
    }
}

// Marks one total unknown at a time and expects a mark of 1 for the totals named in the row and 0
// for the rest. For Batting Average, "H AB", slots 3 and 2 give 1 and the others 0.
TEST(StatisticCatalogue, AValueIsIncompleteExactlyWhenATotalItReadsIsUnknown) {
    for (const StatisticCase& c : statisticCases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.number) + c.label);
        const BoardStatistic* s = boardStatistic(c.category, c.number);
        ASSERT_NE(s, nullptr);
        // Works as a set, so a name given twice, like BB in Walks / PA, does no harm.
        std::map<int, bool> read;
        std::istringstream names(c.reads);
        for (std::string name; names >> name;)
            read[indexOf(c.category).at(name)] = true;
        for (int k = 1; k <= total::count; ++k) {
            // Fresh totals on each pass keep the previous slot's mark from carrying over.
            SeasonTotals t = totalsOf(c.category);
            t.unknown[static_cast<std::size_t>(k)] = 1;
            EXPECT_EQ(statisticMark(*s, t), read.count(k) != 0 ? 1 : 0) << "total " << k;
        }
    }
}

// The search keeps up only the totals a unit reads; a rule that looked at a total outside
// those its mark counts would see a stale one.
TEST(StatisticCatalogue, ARuleReadsNoTotalBeyondThoseItsMarkCounts) {
    // Goes through the catalogue's own lists, so an entry is checked here even without a row in
    // statisticCases.
    for (const int category : {1, 2, 3, 4}) {
        const std::span<const BoardStatistic> list = statisticList(category);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const BoardStatistic& s = list[i];
            SCOPED_TRACE(std::to_string(category) + "/" + std::string(s.label));
            const SeasonTotals base = totalsOf(category);
            for (int k = 1; k <= total::count; ++k) {
                // Bit k of reads stands for total k, so slot 1 is the value 2. Totals the rule
                // declares are skipped, as they may change the value.
                if (s.reads & (1u << k)) continue;
                SeasonTotals t = base;
                t.value[static_cast<std::size_t>(k)] += 37.25f;
                // Exact equality is right here: a rule that ignores slot k computes from identical
                // inputs both times.
                EXPECT_EQ(s.value(t), s.value(base)) << "total " << k;
            }
        }
    }
}

TEST(StatisticCatalogue, QuotientsOfZeroTotalsAndTheGuardedPercentages) {
    SeasonTotals zero;
    zero.clear();
    for (int category = 1; category <= 4; ++category) {
        // With all totals 0 every divisor is 0 too, so an unguarded quotient would give NaN or
        // infinity and fail the comparison.
        for (const BoardStatistic& s : statisticList(category))
            EXPECT_EQ(s.value(zero), 0.0) << category << s.label;
    }
    // More earned runs than runs: neither share is formed.
    SeasonTotals runs = totalsOf(boardCategory::pitching);
    // Unguarded, 8 earned of 5 runs would give 160 percent earned and -60 percent unearned;
    // numbers 13 and 46 are those two shares.
    runs.value[static_cast<std::size_t>(pitchingIndex.at("R"))] = 5;
    runs.value[static_cast<std::size_t>(pitchingIndex.at("ER"))] = 8;
    EXPECT_EQ(boardStatistic(boardCategory::pitching, 13)->value(runs), 0.0);
    EXPECT_EQ(boardStatistic(boardCategory::pitching, 46)->value(runs), 0.0);
    // Equal runs and earned runs: all earned.
    runs.value[static_cast<std::size_t>(pitchingIndex.at("R"))] = 8;
    // Equality is the edge of the guard and must still be divided: 8 / 8 gives 100 and leaves 0
    // unearned.
    EXPECT_NEAR(boardStatistic(boardCategory::pitching, 13)->value(runs), 100.0, 1e-9);
    EXPECT_NEAR(boardStatistic(boardCategory::pitching, 46)->value(runs), 0.0, 1e-9);
    // More defensive games than games: the percentage stops at 100.
    SeasonTotals games = totalsOf(boardCategory::fielding);
    // 160 of 150 games would be 106.67 percent without the cap. Fielding totals use the batting
    // map, as in indexOf.
    games.value[static_cast<std::size_t>(battingIndex.at("DG"))] = 160;
    EXPECT_EQ(boardStatistic(boardCategory::fielding, 6)->value(games), 100.0);
}

// A statistic the catalogue calls one total (directTotal) is that total as it stands, over
// any totals, and reads it alone: the search screens single seasons on the stored count.
TEST(StatisticCatalogue, OneTotalStatisticsAreTheirTotal) {
    for (int category = 1; category <= 4; ++category) {
        for (const BoardStatistic& s : statisticList(category)) {
            const int k = directTotal(s);
            // 0 means the statistic is not simply one stored total, so there is nothing to
            // compare.
            if (k == 0) continue;
            ASSERT_GE(k, 1) << s.label;
            // Stops at the last counting field, which keeps out runs created and runs created per
            // game at 25 and 26, although each of those is also read alone.
            ASSERT_LE(k, 24) << s.label;
            EXPECT_EQ(s.reads, 1u << k) << s.label;
            SeasonTotals t = totalsOf(category);
            // The zero, fractional and negative values would expose a rule that rounds, clamps or
            // guards its total instead of passing it on.
            for (const float v : {0.0f, 1.0f, 61.0f, 2003.3f, -4.0f}) {
                t.value[static_cast<std::size_t>(k)] = v;
                EXPECT_EQ(s.value(t), static_cast<double>(v)) << s.label;
            }
        }
    }
    // Fixed examples, needed because the loop above would also pass if directTotal gave 0 for
    // everything.
    EXPECT_EQ(directTotal(*boardStatistic(boardCategory::batting, 10)), battingIndex.at("HR"));
    EXPECT_EQ(directTotal(*boardStatistic(boardCategory::pitching, 25)), pitchingIndex.at("IP"));
    EXPECT_EQ(directTotal(*boardStatistic(boardCategory::batting, 2)), 0);   // batting average
    EXPECT_EQ(directTotal(*boardStatistic(boardCategory::batting, 19)), 0);  // runs created
}

TEST(StatisticCatalogue, PictureTexts) {
    EXPECT_EQ(pictureText(1), "#,###,###");
    EXPECT_EQ(pictureText(2), "#,###.###");
    EXPECT_EQ(pictureText(3), "##,###.##");
    // A number with no picture of its own falls back to the text of picture 1.
    EXPECT_EQ(pictureText(7), "#,###,###");
}

}  // namespace
}  // namespace gs::rank
