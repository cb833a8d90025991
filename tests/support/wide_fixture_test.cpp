// The generated wide league as the importer makes it: one wide set of the whole history whose
// BATTER.DAT passes the classic record limit, with the star's seasons beyond it.
#include <gtest/gtest.h>

#include <chrono>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "tests/data/testfiles.h"
#include "tests/support/wide_fixture.h"

namespace gs::test {
namespace {

TEST(WideFixture, TheImporterMakesOneWideSetBeyondTheClassicLimit) {
    gs::testing::TempDir programs;
    std::string output;
    // Timed for the printed line only; no expectation depends on how long the import takes.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(makeWideDataSet(GS_IMPORT, programs.slash(), "WIDE", output)) << output;
    const auto took = std::chrono::steady_clock::now() - started;
    std::cout << "the generated wide set made in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
    EXPECT_NE(output.find("written in the wide format"), std::string::npos) << output;

    // The trailing slash lets file names be appended to the path directly, as with batterFileName
    // below.
    const std::string path = programs.file("WIDE/");
    ControlRecord control;
    DataSetFormat format = DataSetFormat::classic;
    ASSERT_TRUE(readControl(path, control, format));
    EXPECT_EQ(format, DataSetFormat::wide);
    EXPECT_EQ(firstSeason(control), 1876);
    EXPECT_EQ(control.lastYear, 2012);

    const WideLeague league;
    EXPECT_EQ(control.playerCount, int(league.players.size()));
    // The importer must store one batting record for each season of each player, so the sum over
    // the generated league is the record count expected of the file.
    long batting = 0;
    for (const WidePlayer& p : league.players)
        batting += long(p.seasons.size());
    RecordFile batter;
    ASSERT_TRUE(batter.open(path + batterFileName, seasonRecordLength));
    EXPECT_EQ(batter.count(), batting);
    EXPECT_GT(batter.count(), classicRecordLimit);

    // The star's header and his best season, read through the data layer.
    bool seen = false;
    // Header records are numbered from 1, and the loop ends once the star is found. Names are
    // trimmed before they are compared.
    for (int n = 1; n <= control.playerCount && !seen; ++n) {
        PlayerHeader h;
        ASSERT_TRUE(readHeader(path, n, h));
        if (h.lastName.trimmed() != wideStarLast) continue;
        seen = true;
        EXPECT_EQ(h.firstName.trimmed(), wideStarFirst);
        EXPECT_GT(h.batRecord, classicRecordLimit);
        SeasonRecord best;
        RecordFile seasons;
        ASSERT_TRUE(seasons.open(path + batterFileName, seasonRecordLength));
        // The record number comes from the star's header together with the year, so a wrong header
        // pointer shows up as another season's home runs.
        ASSERT_TRUE(seasons.read(seasonRecord(h, Category::batting, wideStarBestYear), best));
        EXPECT_EQ(best.field(bat::homeRuns), wideStarBestHomeRuns);
    }
    EXPECT_TRUE(seen) << wideStarLast << " is not in HEADER.DAT";

    // This sum uses the generated league and not the imported files: it holds the fixture's career
    // constant to its own seasons.
    int career = 0;
    for (const WideSeason& s : league.find(wideStarFirst, wideStarLast)->seasons)
        career += s.homeRuns;
    EXPECT_EQ(career, wideStarCareerHomeRuns);
}

}  // namespace
}  // namespace gs::test
