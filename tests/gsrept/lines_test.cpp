// The rules of the report lines, one case a row: a biographical line for unusual players,
// the column and row of a debut, the rows of a breakdown, and the storage figures.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gsrept/biographical.h"
#include "gsrept/breakdown.h"
#include "gsrept/reporttables.h"
#include "gsrept/storage.h"
#include "tests/gsrept/reptfixture.h"

namespace gs::rept {
namespace {

using testing::headerOf;
using testing::Player;

// A living right-handed shortstop of 1960-1965 with no real name recorded.
Player plainPlayer() {
    // The values are positional: first, last and real name, the two hands, primary and secondary
    // position, birth date, death date, first and last season, Hall of Fame flag, then the batting
    // and pitching records. The tests change fields of this base by name, so a row shows just what
    // makes its player unusual.
    return {"Al", "Bee", "", "R", "R", 6, 0, 5, 5, 1940, 0, 0, 0, 1960, 1965, "N", 1, 0};
}

// Each case starts again from plainPlayer(), so no change leaks into the next one. The whole line
// is compared, margin and trailing blank included.
TEST(BiographicalLine, ColumnsForUnusualPlayers) {
    struct Case {
        std::string what;
        Player player;
        std::string line;
    };
    std::vector<Case> cases;
    Player p = plainPlayer();
    cases.push_back({"plain", p,
                     "          Bee, Al                                          SS      R / R   "
                     "May 05, 1940                  1960 - 1965   N    Y    N "});
    p = plainPlayer();
    p.first = "Maximilian";
    // "Brackenburyson, Maximilian" takes 14 + 2 + 10 = 26 columns, 11 to 36, which leaves one
    // blank before the real name in column 38.
    p.last = "Brackenburyson";
    p.real = "Maximilian Augustine";
    p.primary = 0;
    p.secondary = 12;
    // "None /RP" fills the position column up to the hands, which follow without a blank.
    cases.push_back({"longest names, no primary position", p,
                     "          Brackenburyson, Maximilian Maximilian Augustine  None /RPR / R   "
                     "May 05, 1940                  1960 - 1965   N    Y    N "});
    p = plainPlayer();
    p.birthMonth = 7;
    p.birthDay = 7;
    p.deathMonth = 12;
    p.deathDay = 17;
    p.deathYear = 1999;
    p.hallOfFame = "Y";
    // The Bat and Pit columns tell zero from nonzero: 0 prints N, and 9 prints Y just as 1 does
    // elsewhere.
    p.batRecord = 0;
    p.pitRecord = 9;
    cases.push_back({"day 7 and day 17, in the Hall, pitching only", p,
                     "          Bee, Al                                          SS      R / R   "
                     "Jul 07, 1940   Dec 17, 1999   1960 - 1965   Y    N    Y "});
    p = plainPlayer();
    p.deathMonth = 0;
    p.deathDay = 12;
    p.deathYear = 1980;
    // The flag is case-sensitive: a small "y" prints N.
    p.hallOfFame = "y";
    cases.push_back({"no death month: no death date, whatever the day and year", p,
                     "          Bee, Al                                          SS      R / R   "
                     "May 05, 1940                  1960 - 1965   N    Y    N "});
    p = plainPlayer();
    // A month past December blanks its three letters, but the day and year still print.
    p.birthMonth = 13;
    // Unlike month 0, which drops the whole death date, -1 keeps the day and year and blanks just
    // the month name.
    p.deathMonth = -1;
    p.deathDay = 31;
    p.deathYear = 1990;
    p.primary = 14;
    // Secondary 0 in the plain player prints no slash. This code is not 0, so the slash stays,
    // with blanks where the names would be.
    p.secondary = -2;
    p.bats = " ";
    cases.push_back({"codes outside the tables print blanks", p,
                     "          Bee, Al                                            /       / R   "
                     "    05, 1940       31, 1990   1960 - 1965   N    Y    N "});
    p = plainPlayer();
    // The lowest 16-bit value needs six characters. A year too wide for its four columns prints as
    // % and its last three digits, here %768, so the columns after it don't move.
    p.birthYear = -32768;
    p.firstYear = -32768;
    p.lastYear = 5;
    cases.push_back({"years of a damaged header keep their four columns", p,
                     "          Bee, Al                                          SS      R / R   "
                     "May 05, %768                  %768 -    5   N    Y    N "});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = biographicalLine(headerOf(c.player, 1), 10);
        EXPECT_EQ(line, c.line);
        // This also catches an expected string typed with the wrong width, which the comparison
        // above could not tell from a wrong line.
        EXPECT_EQ(line.size(), 131u);
    }
}

TEST(BiographicalLine, TitleAndColumnOfEachList) {
    SortIndexRecord index;
    // Five different numbers, so that a list reading the wrong field returns a wrong header number
    // instead of passing by luck.
    index.batterByName = 1;
    index.pitcherByName = 2;
    index.playerByPositionYear = 3;
    index.playerByPositionName = 4;
    index.playerByName = 5;
    EXPECT_EQ(listedHeader(report::byLastName, index), 5);
    EXPECT_EQ(listedHeader(report::byPositionYear, index), 3);
    EXPECT_EQ(listedHeader(report::byPositionName, index), 4);
    // The name comes in padded with blanks to 12 characters, and the title must drop them before
    // the closing parenthesis.
    EXPECT_EQ(biographicalTitle(2, 480, "AL6091      "),
              "Biographical Data by Position, Year (480 Players, Data Set = AL6091)");
    EXPECT_EQ(rightEdgeMarker().size(), 131u);
    EXPECT_EQ(std::string(biographicalHeading).size(), 131u);
}

// Columns count from 0 in print order, so the last two codes cross over: code 10 goes to DH in
// column 11, code 11 to OF in column 10. Codes 0 and 12 share the RP column, and -1 means no
// column.
TEST(Breakdown, ColumnOfEachPrimaryPosition) {
    // Print order RP, P, C, 1B, 2B, 3B, SS, LF, CF, RF, OF, DH.
    const std::vector<std::pair<int, int>> cases{
        {0, 0}, {1, 1}, {2, 2},   {3, 3},   {4, 4},  {5, 5},   {6, 6},   {7, 7},
        {8, 8}, {9, 9}, {10, 11}, {11, 10}, {12, 0}, {13, -1}, {-1, -1},
    };
    for (const auto& [code, column] : cases)
        EXPECT_EQ(positionColumn(code), column) << "code " << code;
}

TEST(Breakdown, RowsOfDecadesAndSeasons) {
    struct Case {
        int report;
        int lastYear;
        int firstSeason;  // of the data set
        int rowCount;
        // Rows count from 1, which leaves 0 free to mean that a year has no row.
        std::vector<std::pair<int, int>> rows;  // first year, row (0: none)
    };
    // The row count is the decades or seasons plus two, for the empty row and the totals. For 1960
    // to 1990 that is 31 + 2 = 33; for the decades 1870 to 1990, 13 + 2 = 15. Decades start at
    // 1870 whatever the first season. With the last season before the first, just the two extra
    // rows remain, and the first season falls in the empty one.
    const std::vector<Case> cases{
        {4,
         1991,
         1960,
         15,
         {{1869, 0},
          {1870, 1},
          {1879, 1},
          {1880, 2},
          {1990, 13},
          {1999, 13},
          {2000, 14},  // the row printed empty
          {2009, 14},
          {2010, 0},
          {-5, 0}}},
        // A data set reaching a later decade has its rows: 1870 to 2020 for 2024.
        {4,
         2024,
         1876,
         18,
         {{1990, 13}, {2000, 14}, {2019, 15}, {2020, 16}, {2029, 16}, {2030, 17}, {2040, 0}}},
        {4, 2000, 1960, 16, {{1999, 13}, {2000, 14}, {2010, 15}, {2020, 0}}},
        {5, 1990, 1960, 33, {{1959, 0}, {1960, 1}, {1990, 31}, {1991, 32}, {1992, 0}}},
        {5, 2024, 1876, 151, {{1876, 1}, {2000, 125}, {2024, 149}, {2025, 150}, {2026, 0}}},
        {5, 1973, 1876, 100, {{1875, 0}, {1876, 1}, {1960, 85}, {1973, 98}, {1974, 99}, {1975, 0}}},
        {5, 1950, 1960, 2, {{1949, 0}, {1950, 0}, {1960, 1}, {1961, 0}}},  // last before first
        // A damaged setup's last season: the rows end with the four-digit years.
        {5, 28271, 1876, 8126, {{9999, 8124}, {10000, 8125}, {10001, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("report " + std::to_string(c.report) + " last " + std::to_string(c.lastYear));
        const Breakdown b = emptyBreakdown(c.report, c.lastYear, c.firstSeason);
        EXPECT_EQ(b.rowCount, c.rowCount);
        EXPECT_EQ(static_cast<int>(b.rows.size()), c.rowCount);
        // The years on both sides of each edge matter: in C++ (1869 - 1870) / 10 is 0, so division
        // alone would put 1869 in the row of 1870.
        for (const auto& [year, row] : c.rows)
            EXPECT_EQ(breakdownRow(b, year), row) << year;
        // The decades are always one page; the seasons run 50 rows a page.
        EXPECT_EQ(b.pageLength(), c.report == 4 ? c.rowCount : 50);
    }
}

// One Player is changed in place between the calls, so fields not set again carry over: player 4
// keeps the 1880 debut of player 3, and players 5 and 6 keep the throwing hand "B".
TEST(Breakdown, CountsRowTotalsColumnTotalsAndTheNote) {
    Breakdown b = emptyBreakdown(report::decadeBreakdown, 1991, 1960);
    Player p = plainPlayer();
    p.primary = 12;
    p.firstYear = 1975;
    countPlayer(b, headerOf(p, 1));  // RP of the 1970s
    p.primary = 0;
    p.firstYear = 1971;
    countPlayer(b, headerOf(p, 2));  // no position: counted as RP
    p.primary = 11;
    p.firstYear = 1880;
    countPlayer(b, headerOf(p, 3));  // OF of the 1880s
    EXPECT_FALSE(b.ambidextrous);
    p.primary = 13;
    p.throws = "B";
    countPlayer(b, headerOf(p, 4));  // an unknown position has no column
    p.primary = 3;
    p.firstYear = 1860;
    countPlayer(b, headerOf(p, 5));  // a debut before 1870: no row, counted in the totals
    p.primary = 5;
    p.firstYear = 2000;
    countPlayer(b, headerOf(p, 6));  // the 2000s: the empty row, counted in the totals
    EXPECT_TRUE(b.ambidextrous);
    // 2000 falls in row (2000 - 1870) / 10 + 1 = 14. Its counts are kept even though the row
    // prints empty.
    EXPECT_EQ(b.at(14, 5), 1);
    EXPECT_EQ(b.at(14, totalColumn), 1);
    // The total of 1 is player 3 alone. Player 4 has the same debut year, but without a column he
    // is left out of the row total too.
    EXPECT_EQ(breakdownRowText(b, 2),
              "    1880     0    0    0    0    0    0    0    0    0    0    1    0      1");
    EXPECT_EQ(breakdownRowText(b, 11),
              "    1970     2    0    0    0    0    0    0    0    0    0    0    0      2");
    // Five of the six players: the unknown position is missing, while the debuts of 1860 (1B) and
    // 2000 (3B) are included.
    EXPECT_EQ(breakdownRowText(b, 15),
              "    Total    2    0    0    1    0    1    0    0    0    0    1    0      5");
    EXPECT_EQ(b.debutedBefore, 1);
    // The year named is that of the first row, 1870, not the data set's first season, 1960. A
    // count of one takes the singular "Player".
    EXPECT_EQ(earlierDebutsNote(b), "Note : The Total includes 1 Player who debuted before 1870");
    EXPECT_EQ(breakdownTitle(4, "DEMO        "),
              "Decade Breakdown by Primary Position (Data Set = DEMO)");
}

TEST(Storage, FiguresOverHeaders) {
    // n players with careers of `years` seasons, batting, pitching or both.
    auto players = [](int n, int years, bool bats, bool pitches) {
        std::vector<PlayerHeader> headers;
        for (int i = 0; i < n; ++i) {
            PlayerHeader h;
            h.firstYear = 1960;
            // Both end years count, so a career of one season starts and ends in 1960.
            h.lastYear = static_cast<int16_t>(1960 + years - 1);
            h.batRecord = bats ? 1 : 0;
            h.pitRecord = pitches ? 1 : 0;
            headers.push_back(h);
        }
        return headers;
    };
    struct Case {
        std::string what;
        std::vector<PlayerHeader> headers;
        DataSetCounts counts;
        StorageFigures figures;
    };
    // Batting and pitching take 62 bytes a season, and a classic data set 75 a header and 16 an
    // index record. In the first case 9 batting years give 558, 3 pitching years 186, 3 headers
    // 225 and 3 index records 48; with the fixed 210 that makes 1227. The player who does both
    // adds his 3 years to each side.
    const std::vector<Case> cases{
        {"two batters of 3 and one pitcher of 3 who also bats",
         [&] {
             auto h = players(2, 3, true, false);
             auto p = players(1, 3, true, true);
             h.insert(h.end(), p.begin(), p.end());
             return h;
         }(),
         {DataSetFormat::classic, 3, 1, 3},
         {9, 3, 3.0f, 186, 3.0f, 186, 558, 186, 225, 48, 210, 1227}},
        {"years beyond 16 bits: 2000 batters of 20 seasons",
         players(2000, 20, true, false),
         {DataSetFormat::classic, 2000, 0, 2000},
         {40000, 0, 20.0f, 1240, 0.0f, 0, 2480000, 0, 150000, 32000, 210, 2662210}},
        {"no pitchers: averages of 0",
         players(2, 1, true, false),
         {DataSetFormat::classic, 2, 0, 2},
         {2, 0, 1.0f, 62, 0.0f, 0, 124, 0, 150, 32, 210, 516}},
        // The wide format's headers are 81 bytes, its index records 32, HEADPTRS.DAT 3 x 104
        // and CONTROL.DAT 32 (SETUP.REC stays 38).
        {"a wide data set: its record lengths, and counts beyond 16 bits",
         players(40000, 1, true, false),
         {DataSetFormat::wide, 40000, 0, 40000},
         {40000, 0, 1.0f, 62, 0.0f, 0, 2480000, 0, 3240000, 1280000, 382, 7000382}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The averages here are whole numbers, which a float holds exactly, so equality needs no
        // tolerance.
        EXPECT_EQ(storageFigures(c.headers, c.counts), c.figures);
    }
}

TEST(Storage, LinesWithTheirPictures) {
    // Hand-set figures: 12.345 checks the rounding to two decimals, and the large totals check the
    // thousands separators.
    StorageFigures f{40000,   1234,  20.0f,  1240,  12.345f, 765,
                     2480000, 76508, 150000, 32000, 210,     2738718};
    const DataSetCounts counts{DataSetFormat::classic, 2000, 100, 2000};
    // Each line is 41 characters: a label of 28 and a value set flush right in 13.
    const std::vector<std::string> expected{
        "Data Set Subdirectory ......       AL6091", "Total Players ..............        2,000",
        "Total Batters & Fielders ...        2,000", "Total Batting Years.........       40,000",
        "Average Years / Batter .....        20.00", "Average Bytes / Batter .....        1,240",
        "Total Pitchers .............          100", "Total Pitching Years .......        1,234",
        "Average Years / Pitcher ....        12.35", "Average Bytes / Pitcher ....          765",
        "Total Batting  Bytes .......    2,480,000", "Total Pitching Bytes .......       76,508",
        "Total Header   Bytes .......      150,000", "Total Index    Bytes .......       32,000",
        "Total Other    Bytes .......          210", "Total Bytes Needed .........    2,738,718",
    };
    const std::vector<StorageLine> lines = storageLines(f, counts, "AL6091");
    // This has to stop the test, because the loop below indexes expected by the number of lines.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i]);
        // The gaps split the list into blocks: after the player count, the batting figures, the
        // pitching figures and the last part of the byte sum, just before the grand total.
        EXPECT_EQ(lines[i].gapAfter, i == 1 || i == 5 || i == 9 || i == 14) << i;
    }
}

}  // namespace
}  // namespace gs::rept
