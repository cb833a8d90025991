// Seasonal-average pitching boards over the 1960-1991 data set made from the Lahman files:
// the seasons equivalent shown for pitchers whose (3 G + 2 GS) / 2 is a whole number, so
// that the display rule meets an exact half, and the same figure on the forms' caption of
// the player's career in seasonal notation. Skips loudly when the files are absent.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/dataset.h"
#include "forms/sheetcaption.h"
#include "gsrank/ranking.h"
#include "stats/statistics.h"
#include "tests/stats/lahman_dataset.h"

namespace gs::rank {
namespace {

constexpr int gamesStarted = 18;  // pitching statistic " Games Started "

TEST(LahmanBoards, SeasonsEquivalentOfExactHalvesRoundToEven) {
    test::LahmanDataSet data(GS_LAHMAN_DIR, GS_IMPORTER);
    if (const std::string why = data.missing(); !why.empty()) {
        GTEST_SKIP() << "SKIPPED: the 1960-1991 board check needs " << why;
    }
    ASSERT_EQ(data.make(), "");
    ControlRecord control;
    ASSERT_TRUE(readControl(data.path(), control));
    BoardSource source;
    source.sortIndexPath = data.path() + sortIndexFileName;
    source.headerPath = data.path() + headerFileName;
    source.batterPath = data.path() + batterFileName;
    source.pitcherPath = data.path() + pitcherFileName;
    source.batterCount = control.batterCount;
    source.pitcherCount = control.pitcherCount;

    // Each player's display value as the boards ranked him.
    std::map<std::string, int> shown;
    // A board of games started over the pitchers of at least eight seasons' equivalent
    // (185 of them, within one board), and every one of them ranked.
    {
        LeaderBoardRequest r;
        r.minimumSeasons = 8.0f;
        r.statistic = gamesStarted;
        r.category = boardCategory::pitching;
        r.period = period::seasonalAverage;
        r.startYear = 1960;
        r.endYear = 1991;
        r.topCount = maxTopCount;
        SearchMonitor quiet;
        LeaderBoard board;
        ASSERT_EQ(runLeaderBoard(r, source, quiet, board), SearchOutcome::ranked);
        EXPECT_LT(board.rowCount, maxTopCount) << "the board is full: some were left out";
        for (int k = 0; k < board.rowCount; ++k) {
            const RankedEntry& e = board.table[static_cast<std::size_t>(k)];
            std::string name = e.name;
            while (!name.empty() && name.back() == ' ')
                name.pop_back();
            shown[name] = e.yearOrCount;
        }
    }
    const struct {
        const char* name;
        int display;  // (3 G + 2 GS) / 2 + 1/2, to the even hundredth
    } cases[] = {
        {"Mike Moore", 810},        // 328 G, 318 GS: 810 + .5
        {"John Curtis", 856},       // 438 G, 199 GS: 856 + .5
        {"Jack Billingham", 1020},  // 476 G, 305 GS: 1019 + .5
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(shown.count(c.name)) << c.name << " is on none of the boards";
        EXPECT_EQ(shown[c.name], c.display) << c.name;
    }
    // The forms round the same career the same way.
    int found = 0;
    for (const PlayerHeader& header : data.headers()) {
        const std::string name = header.firstName.trimmed() + " " + header.lastName.trimmed();
        for (const auto& c : cases) {
            if (name != c.name) continue;
            PlayerStatistics stats;
            ASSERT_TRUE(computePlayerStatistics(data.path(), header, Category::pitching, stats));
            EXPECT_EQ(sheet::roundedHundredths(stats.seasonalHundredths), c.display) << c.name;
            ++found;
        }
    }
    EXPECT_EQ(found, 3) << "each name once among the headers";
}

}  // namespace
}  // namespace gs::rank
