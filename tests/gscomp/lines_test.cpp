// The comparison's lines: which statistics stand in which order, with which picture, and
// which of two values is marked better.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gscomp/comparelines.h"
#include "stats/stattable.h"

namespace gs::compare {
namespace {

const StatisticTables& tables() {
    static const StatisticTables t = loadStatisticTables();
    return t;
}

std::vector<std::string> abbreviations(const std::vector<ComparisonLine>& lines) {
    std::vector<std::string> out;
    for (const ComparisonLine& line : lines)
        out.push_back(line.abbreviation);
    return out;
}

bool has(const std::vector<ComparisonLine>& lines, const std::string& abbreviation) {
    for (const ComparisonLine& line : lines)
        if (line.abbreviation == abbreviation) return true;
    return false;
}

TEST(ComparisonLines, CountsInColumnOrderThenTheOtherStatistics) {
    const std::vector<std::string> batting = abbreviations(comparisonLines(false, tables(), 2, 2));
    const std::vector<std::string> battingExpected{
        "G",   "PA",    "AB",  "H",    "1B",  "2B",   "3B",   "HR",   "EB",  "TB",
        "OM",  "R",     "RBI", "BB",   "IBB", "HBP",  "SO",   "SH",   "SF",  "GIDP",
        "ASB", "SB",    "CS",  "DG",   "PO",  "A",    "E",    "SC",   "TC",  "DP",
        "PB",  "AVG",   "OBA", "SLG",  "PRO", "TA",   "ISO",  "SECA", "RC",  "RC/G",
        "SBP", "SO/BB", "FLD", "TC/G", "RNG", "GAPP", "AGAP", "OBP",  "OPS+"};
    EXPECT_EQ(batting, battingExpected);

    const std::vector<std::string> pitching = abbreviations(comparisonLines(true, tables(), 1, 12));
    const std::vector<std::string> pitchingExpected{
        "G",    "GS",  "GIR",  "CG",   "GF",   "IP",   "BF",  "R",    "ER",    "HR",
        "SO",   "BR",  "H",    "BB",   "IBB",  "HB",   "SH",  "SF",   "WP",    "BK",
        "W",    "L",   "SW",   "SL",   "DEC",  "SHO",  "RW",  "RL",   "S",     "RW+S",
        "RPTS", "PCT", "SPCT", "RPCT", "DECP", "SHOP", "CGP", "GFP",  "UERP",  "ERP",
        "ERA",  "R/9", "HR/9", "SO/9", "BF/9", "BR/9", "H/9", "BB/9", "SO/BB", "ERA+"};
    EXPECT_EQ(pitching, pitchingExpected);

    // Counts carry the names of the constant tables.
    const std::vector<ComparisonLine> lines = comparisonLines(false, tables(), 7, 7);
    EXPECT_EQ(lines[19].name, "Grounded into Double Plays");
    EXPECT_EQ(lines[19].stat, 17);
    EXPECT_EQ(lines[19].basis, basis::count);
}

TEST(ComparisonLines, PositionLinesShowOnlyWhereTheyMeanSomething) {
    struct Case {
        int first;
        int second;
        bool passedBalls;
        bool range;
    };
    const Case cases[] = {
        {2, 3, true, true},    // catcher and first baseman: both, each N/A for one
        {3, 2, true, true},    //
        {2, 2, true, true},    // two catchers
        {3, 3, false, false},  // two first basemen: no range
        {7, 9, false, true},   // two outfielders: no passed balls
        {1, 10, false, true},  // a pitcher and a designated hitter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " and " + std::to_string(c.second));
        const std::vector<ComparisonLine> lines =
            comparisonLines(false, tables(), c.first, c.second);
        EXPECT_EQ(has(lines, "PB"), c.passedBalls);
        EXPECT_EQ(has(lines, "RNG"), c.range);
    }
    EXPECT_TRUE(appliesTo(Applies::catchers, 2));
    EXPECT_FALSE(appliesTo(Applies::catchers, 3));
    EXPECT_FALSE(appliesTo(Applies::notFirstBase, 3));
    EXPECT_TRUE(appliesTo(Applies::notFirstBase, 12));
}

TEST(ComparisonLines, PicturesAreThoseOfTheSheets) {
    struct Case {
        bool pitching;
        int stat;
        int basis;
        std::string picture;
        std::string shortPicture;
        float threshold;
        int decimals;
    };
    const Case cases[] = {
        {false, 3, 1, "#####", "", 0.0f, 0},              // H
        {false, 3, 6, "###.###", "   .###", 0.9995f, 3},  // AVG
        {false, 24, 9, "#.###", " .###", 0.9995f, 3},     // FLD
        {false, 30, 2, "##.##", "  .##", 0.995f, 2},      // RNG, not on a first baseman's sheet
        {false, 5, 9, " ######", "", 0.0f, 0},            // RC
        {false, 21, 9, "#####.#", "     .#", 0.95f, 1},   // SBP
        {false, 26, 9, " ######", "", 0.0f, 0},           // AGAP, from the matrix sheet
        {false, 4, 9, "###.###", "   .###", 0.9995f, 3},  // OBP
        {false, 7, 9, "#####", "", 0.0f, 0},              // OPS+, a whole number
        {true, 10, 9, "######", "", 0.0f, 0},             // ERA+
        {true, 9, 8, "###.##", "   .##", 0.995f, 2},      // ERA
        {true, 21, 9, "##.###", "  .###", 0.9995f, 3},    // PCT
        {true, 8, 9, "###.##", "   .##", 0.995f, 2},      // UERP, from the matrix sheet
        {true, 99, 9, "", "", 0.0f, 0},                   // no such statistic
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stat) + "," + std::to_string(c.basis));
        const ValuePicture p = pictureOf(c.pitching, c.stat, c.basis);
        EXPECT_EQ(p.picture, c.picture);
        EXPECT_EQ(p.shortPicture, c.shortPicture);
        EXPECT_FLOAT_EQ(p.threshold, c.threshold);
        EXPECT_EQ(p.decimals, c.decimals);
    }
    // Every line of both categories has its picture, and its threshold is the smallest
    // value that rounds to 1 at its decimals, so that a short picture never overflows.
    const float thresholdOfDecimals[] = {0.0f, 0.95f, 0.995f, 0.9995f};
    for (const bool pitching : {false, true}) {
        for (const ComparisonLine& line : comparisonLines(pitching, tables(), 2, 7)) {
            SCOPED_TRACE(line.abbreviation);
            const ValuePicture& p = line.picture;
            EXPECT_FALSE(p.picture.empty());
            ASSERT_LE(p.decimals, 3);
            if (p.shortPicture.empty()) {
                EXPECT_EQ(p.threshold, 0.0f);
            } else {
                EXPECT_FLOAT_EQ(p.threshold, thresholdOfDecimals[p.decimals]);
                EXPECT_EQ(p.shortPicture.size(), p.picture.size());
            }
        }
    }
}

TEST(ComparisonLines, TheBetterValueAsWritten) {
    ComparisonLine higher;
    higher.better = Better::higher;
    higher.stat = 1;  // an average: compared as written, complete or not
    higher.basis = 9;
    higher.picture.decimals = 3;
    ComparisonLine lower = higher;
    lower.better = Better::lower;
    lower.picture.decimals = 2;
    ComparisonLine volume = higher;
    volume.better = Better::neither;
    // Counts of the season records: an unknown season leaves its part out.
    ComparisonLine hits = higher;  // H
    hits.stat = 3;
    hits.basis = basis::count;
    hits.picture.decimals = 0;
    ComparisonLine caught = hits;  // CS
    caught.stat = 16;
    caught.better = Better::lower;
    ComparisonLine singles = hits;  // 1B, a computed count
    singles.stat = 26;
    struct Case {
        const ComparisonLine* line;
        WeighedValue first;
        WeighedValue second;
        int better;
    };
    const bool known = false;
    const bool unknown = true;
    const Case cases[] = {
        {&higher, {0.305f}, {0.288f}, 1},
        {&higher, {0.288f}, {0.305f}, 2},
        {&higher, {0.3051f}, {0.3049f}, 0},             // both read .305
        {&lower, {3.34f}, {3.90f}, 1},                  // ERA: the lower one
        {&lower, {3.901f}, {3.899f}, 0},                // both read 3.90
        {&lower, {0.0f, false}, {3.5f}, 0},             // no innings: no ERA to compare
        {&lower, {-2.0f}, {1.0f}, 1},                   // negative values compare too
        {&volume, {1331.0f}, {1163.0f}, 0},             // games: neither
        {&higher, {1.0f}, {1.0f}, 0},                   //
        {&higher, {0.618f, true, unknown}, {0.2f}, 1},  // not a count: as written
        {&lower, {1.5f}, {2.5f, true, unknown}, 1},     //
        // An incomplete count is at least what it shows.
        {&hits, {234.0f, true, unknown}, {1.0f, true, known}, 1},  // more hits all the same
        {&hits, {1.0f, true, known}, {234.0f, true, unknown}, 2},  //
        {&hits, {1.0f, true, unknown}, {234.0f, true, known}, 0},  // his unknown hits may pass
        {&caught, {0.0f, true, unknown}, {4.0f, true, known}, 0},  // unknown caught stealing
        {&caught, {4.0f, true, unknown}, {3.0f, true, unknown}, 0},
        {&caught, {4.0f, true, unknown}, {0.0f, true, known}, 2},       // fewer all the same
        {&caught, {0.0f, true, known}, {4.0f, true, unknown}, 1},       //
        {&singles, {159.0f, true, unknown}, {200.0f, true, known}, 2},  // computed: as written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line->stat) + ": " + std::to_string(c.first.value) + " " +
                     std::to_string(c.second.value));
        EXPECT_EQ(betterSide(*c.line, c.first, c.second), c.better);
    }
}

TEST(ComparisonLines, ValuesWithoutTheirCountsHaveNoMeaning) {
    StatTable table(1);
    const int career = table.careerRow();
    // Two catchers' lines hold every line there is.
    auto line = [](const std::string& abbreviation, bool pitching) {
        for (const ComparisonLine& l : comparisonLines(pitching, tables(), 2, 2))
            if (l.abbreviation == abbreviation) return l;
        return ComparisonLine{};
    };
    const ComparisonLine era = line("ERA", true);
    const ComparisonLine pct = line("PCT", true);
    const ComparisonLine range = line("RNG", false);
    const ComparisonLine hits = line("H", false);
    EXPECT_FALSE(meaningful(era, table, career, 1));  // no innings
    table.setValue(career, 5, 1, 0.33333f);
    EXPECT_TRUE(meaningful(era, table, career, 1));
    EXPECT_FALSE(meaningful(pct, table, career, 1));  // no decisions
    table.setValue(career, 20, 1, 1.0f);              // one loss is enough
    EXPECT_TRUE(meaningful(pct, table, career, 1));
    table.setValue(career, 18, 1, 40.0f);               // defensive games
    EXPECT_FALSE(meaningful(range, table, career, 3));  // but at first base
    EXPECT_TRUE(meaningful(range, table, career, 8));
    EXPECT_TRUE(meaningful(hits, table, career, 3));  // a count always means something
    // OBP, OPS+ and ERA+ have a meaning where they have a value.
    const ComparisonLine opsPlus = line("OPS+", false);
    const ComparisonLine eraPlus = line("ERA+", true);
    EXPECT_TRUE(meaningful(opsPlus, table, career, 8));
    EXPECT_TRUE(meaningful(eraPlus, table, career, 1));
    table.setMark(career, bother::opsPlus, basis::other, noValueMark);
    table.setMark(career, pother::eraPlus, basis::other, unknownValueMark);
    EXPECT_FALSE(meaningful(opsPlus, table, career, 8));
    EXPECT_FALSE(meaningful(eraPlus, table, career, 1));
    table.setMark(career, pother::eraPlus, basis::other, 1);  // incomplete, yet a value
    EXPECT_TRUE(meaningful(eraPlus, table, career, 1));
}

}  // namespace
}  // namespace gs::compare
