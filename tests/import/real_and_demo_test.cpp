// Whole data sets: the seasons 1960-1991 of the Lahman files (when they are present) and the
// demo league, both of which must pass the check and hold what the programs are tried on.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "tests/import/fixture_league.h"
#include "tools/gsimport/dataset_check.h"
#include "tools/gsimport/demo_league.h"
#include "tools/gsimport/import_commands.h"

namespace gs::importer::testing {
namespace {

namespace fs = std::filesystem;

TEST(LahmanImport, Seasons1960To1991PassTheCheck) {
    const std::string csv = GS_LAHMAN_DIR;
    if (!fs::exists(fs::path(csv) / "People.csv"))
        GTEST_SKIP() << "SKIPPED: the Lahman files are not at " << csv << "; this test needs them";
    TempDir dir;
    std::ostringstream out, err;
    ASSERT_EQ(runLahmanImport(csv, {1960, 1991, false, dir.str(), "AL91"}, out, err), 0)
        << err.str();
    const std::vector<std::string> problems = checkDataSet((dir.path() / "AL91").string());
    EXPECT_TRUE(problems.empty()) << problems.front();

    // A few well-known facts of those seasons.
    LahmanSource source;
    std::string problem;
    ASSERT_TRUE(loadLahmanDirectory(csv, source, problem));
    const DataSetImage image = importImage(source, 1960, 1991);
    EXPECT_GT(image.headers.size(), 4500u);
    EXPECT_GT(image.batting.size(), 30000u);
    EXPECT_LE(image.batting.size(), 32767u);
    const int maris = headerOf(image, "Maris", "Roger");
    ASSERT_NE(maris, 0);
    EXPECT_EQ(battingSeason(image, maris, 1961).field(bat::homeRuns), 61);
    EXPECT_EQ(battingSeason(image, maris, 1961).field(bat::team1), 81);
    const int minoso = headerOf(image, "Minoso", "Minnie");
    ASSERT_NE(minoso, 0);
    EXPECT_EQ(image.headers[minoso - 1].firstYear, 1949);  // a veteran's early seasons
    EXPECT_EQ(image.headers[minoso - 1].lastYear, 1980);
    const int ryan = headerOf(image, "Ryan", "Nolan");
    ASSERT_NE(ryan, 0);
    EXPECT_EQ(image.headers[ryan - 1].lastYear, 1991);  // cut at the last year chosen
    EXPECT_EQ(image.headers[ryan - 1].primaryPosition, 1);
    EXPECT_EQ(pitchingSeason(image, ryan, 1973).field(pit::strikeouts), 383);
}

TEST(LahmanImport, ASeasonAfter1992AloneHoldsTheCareersUpToIt) {
    const std::string csv = GS_LAHMAN_DIR;
    if (!fs::exists(fs::path(csv) / "People.csv"))
        GTEST_SKIP() << "SKIPPED: the Lahman files are not at " << csv << "; this test needs them";
    LahmanSource source;
    std::string problem;
    ASSERT_TRUE(loadLahmanDirectory(csv, source, problem));
    const DataSetImage image = importImage(source, 2001, 2001);
    const int bonds = headerOf(image, "Bonds", "Barry");
    ASSERT_NE(bonds, 0);
    EXPECT_EQ(image.headers[bonds - 1].firstYear, 1986);
    EXPECT_EQ(image.headers[bonds - 1].lastYear, 2001);
    EXPECT_EQ(battingSeason(image, bonds, 2001).field(bat::homeRuns), 73);
    EXPECT_EQ(battingSeason(image, bonds, 2001).field(bat::atBats), 476);
    EXPECT_EQ(battingSeason(image, bonds, 2001).field(bat::team1), 144);  // San Francisco
    EXPECT_EQ(battingSeason(image, bonds, 1986).field(bat::team1), 136);  // Pittsburgh
    const int gonzalez = headerOf(image, "Gonzalez", "Luis");
    ASSERT_NE(gonzalez, 0);
    EXPECT_EQ(battingSeason(image, gonzalez, 2001).field(bat::team1), 154);  // Arizona
    EXPECT_EQ(image.control.lastYear, 2001);
    EXPECT_EQ(image.control.historyFlag, 0);
}

TEST(DemoLeague, PassesTheCheckAndIsTheSameEveryTime) {
    TempDir dir;
    std::ostringstream out, err;
    ASSERT_EQ(runDemoImport(dir.str(), false, out, err), 0) << err.str();
    EXPECT_TRUE(checkDataSet((dir.path() / "DEMO").string()).empty());
    EXPECT_EQ(runDemoImport(dir.str(), false, out, err), 1);  // DEMO exists
    TempDir again;
    ASSERT_EQ(runDemoImport(again.str(), false, out, err), 0);
    for (const char* file :
         {"CONTROL.DAT", "SORTIDX.DAT", "HEADER.DAT", "BATTER.DAT", "PITCHER.DAT", "HEADPTRS.DAT"})
        EXPECT_EQ(fileBytes(dir.path() / "DEMO" / file), fileBytes(again.path() / "DEMO" / file));
    EXPECT_EQ(fileBytes(dir.path() / "SETUP.REC").substr(0, 12), "DEMO        ");
}

TEST(DemoLeague, HoldsWhatTheProgramsAreTriedOn) {
    const DataSetImage image = importImage(demoLeagueSource(), demoFirstYear, demoLastYear);
    std::set<int> primaries;
    bool gap = false, twoTeams = false, threeTeams = false, unknown = false, hallOfFame = false;
    bool living = false, dead = false, early = false, late = false, oneSeason = false;
    bool longCareer = false, secondary = false, noRealName = false, realName = false;
    for (const PlayerHeader& h : image.headers) {
        primaries.insert(h.primaryPosition);
        hallOfFame |= h.hallOfFame.full() == "Y";
        (h.deathMonth == 0 ? living : dead) = true;
        (h.birthMonth < 7 ? early : late) = true;
        oneSeason |= h.firstYear == h.lastYear;
        longCareer |= h.lastYear - h.firstYear + 1 > 29;
        secondary |= h.secondaryPosition != 0;
        (h.realName.trimmed().empty() ? noRealName : realName) = true;
        EXPECT_GE(h.firstYear, 1960);
        EXPECT_LE(h.lastYear, 1991);
    }
    for (const std::vector<SeasonRecord>* file : {&image.batting, &image.pitching}) {
        for (const SeasonRecord& s : *file) {
            gap |= s.field(bat::team1) == 0;
            twoTeams |= s.field(bat::team2) != 0;
            threeTeams |= s.field(bat::team1) == 1;
            for (int f = 3; f <= 26; ++f)
                unknown |= s.field(f) == 9999;
        }
    }
    EXPECT_TRUE(gap && twoTeams && threeTeams && unknown);
    EXPECT_TRUE(hallOfFame && living && dead && early && late && oneSeason && longCareer);
    EXPECT_TRUE(secondary && noRealName && realName);
    for (int position : {1, 2, 3, 10, 12})
        EXPECT_TRUE(primaries.count(position)) << position;
    // Initials: most letters, at least one empty, and one of more than 13 players.
    const InitialIndexRecord& all = image.initialIndex[2];
    int empty = 0, largest = 0;
    for (int k = 1; k <= 26; ++k) {
        const int size = all.at(k) - all.at(k - 1);
        empty += size == 0;
        largest = std::max(largest, size);
    }
    EXPECT_GE(empty, 1);
    EXPECT_LE(empty, 5);
    EXPECT_GT(largest, 13);
}

}  // namespace
}  // namespace gs::importer::testing
