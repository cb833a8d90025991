// The two breakdowns over the 1960-1991 data set made from the Lahman files: both totals
// count every player, the yearly one with the players who debuted before 1960. Skips
// loudly when the files are absent.
#include <gtest/gtest.h>

#include "data/dataset.h"
#include "gsrept/breakdown.h"
#include "gsrept/reporttables.h"
#include "tests/stats/lahman_dataset.h"

namespace gs::rept {
namespace {

TEST(LahmanBreakdowns, EveryPlayerCountsInTheTotals) {
    test::LahmanDataSet data(GS_LAHMAN_DIR, GS_IMPORTER);
    if (const std::string why = data.missing(); !why.empty()) {
        GTEST_SKIP() << "SKIPPED: the 1960-1991 breakdown check needs " << why;
    }
    ASSERT_EQ(data.make(), "");
    ControlRecord control;
    ASSERT_TRUE(readControl(data.path(), control));
    const std::vector<PlayerHeader> headers = data.headers();
    ASSERT_EQ(headers.size(), 4921u);
    const struct {
        int report;
        int debutedBefore;
    } cases[] = {{report::decadeBreakdown, 0}, {report::yearlyBreakdown, 535}};
    for (const auto& c : cases) {
        Breakdown b = emptyBreakdown(c.report, control.lastYear, firstSeason(control));
        for (const PlayerHeader& h : headers)
            countPlayer(b, h);
        EXPECT_EQ(b.at(b.rowCount, totalColumn), 4921) << c.report;
        EXPECT_EQ(b.debutedBefore, c.debutedBefore) << c.report;
        int rows = 0;
        for (int k = 1; k < b.rowCount; ++k)
            rows += b.at(k, totalColumn);
        EXPECT_EQ(rows + b.debutedBefore, 4921) << c.report;
    }
}

}  // namespace
}  // namespace gs::rept
