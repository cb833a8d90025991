// Whole data sets: the seasons 1960-1991 and the whole history of the Lahman files (when they
// are present) and the demo league, all of which must pass the check and hold what the
// programs are tried on.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "data/dataset.h"
#include "data/recordimage.h"
#include "tests/import/fixture_league.h"
#include "tools/gsimport/dataset_check.h"
#include "tools/gsimport/demo_league.h"
#include "tools/gsimport/import_commands.h"

namespace gs::importer::testing {
namespace {

namespace fs = std::filesystem;

// The tests of the real Lahman files, skipped (saying so) when they are absent.
class LahmanImport : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(fs::path(csv) / "People.csv"))
            GTEST_SKIP() << "SKIPPED: the Lahman files are not at " << csv
                         << "; this test needs them";
    }
    const std::string csv = GS_LAHMAN_DIR;
};

// The classic 1960-1991 import passes the check, and is as the importer has always written
// it. The digests were taken from the importer before the wide format and the first season
// were added: of the five record files, and of CONTROL.DAT with its first-season word
// (bytes 4 and 5) cleared.
TEST_F(LahmanImport, Seasons1960To1991PassTheCheckAndAreTheBytesTheyAlwaysWere) {
    TempDir dir;
    std::ostringstream out, err;
    ASSERT_EQ(runLahmanImport(csv, {1960, 1991, false, dir.str(), "AL91"}, out, err), 0)
        << err.str();
    const std::vector<std::string> problems = checkDataSet((dir.path() / "AL91").string());
    EXPECT_TRUE(problems.empty()) << problems.front();
    const fs::path set = dir.path() / "AL91";
    const struct {
        const char* file;
        const char* md5;
    } files[] = {
        {"BATTER.DAT", "3bdeaa3ad6fa04e9b3a85575abe14944"},
        {"HEADER.DAT", "9c7e5e153f4769ad07152a7a23312629"},
        {"HEADPTRS.DAT", "d39bfa4e8692677009ddf1d6ef181a2a"},
        {"PITCHER.DAT", "1b89114d95e5985e35954d7b5cb0c241"},
        {"SORTIDX.DAT", "4c83e7a849ebf48e0e96ab752920588a"},
    };
    for (const auto& f : files)
        EXPECT_EQ(md5Of(fileBytes(set / f.file)), f.md5) << f.file;
    std::string control = fileBytes(set / "CONTROL.DAT");
    ASSERT_EQ(control.size(), 16u);
    EXPECT_EQ(control.substr(4, 2), std::string("\xa8\x07", 2));  // first season 1960
    control[4] = control[5] = 0;
    EXPECT_EQ(md5Of(control), "4d9745c1577118be2d962a0c52f9fa1a");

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

// Every season from 1876 in one wide set, read back through the data layer: careers of
// every era side by side, seasons stored far beyond the classic format's 32767 records.
TEST_F(LahmanImport, TheWholeHistoryIsOneWideSet) {
    TempDir dir;
    std::ostringstream out, err;
    ImportRequest request{0, 0, false, dir.str(), "MLB"};
    request.wholeHistory = true;
    ASSERT_EQ(runLahmanImport(csv, request, out, err), 0) << err.str();
    EXPECT_NE(out.str().find(" written in the wide format: "), std::string::npos) << out.str();
    const std::string set = (dir.path() / "MLB").string() + "/";
    const std::vector<std::string> problems = checkDataSet(set);
    EXPECT_TRUE(problems.empty()) << problems.front();

    DataSetShape shape;
    std::string problem;
    ASSERT_TRUE(examineDataSet(set, shape, problem)) << problem;
    EXPECT_EQ(shape.format, DataSetFormat::wide);
    EXPECT_EQ(firstSeason(shape.control), 1876);
    EXPECT_GE(shape.control.lastYear, 2024);
    EXPECT_GT(shape.batterRecords, 4 * 32767 * 9 / 10);
    EXPECT_GT(shape.pitcherRecords, 32767);

    RecordImage headers;
    ASSERT_EQ(headers.load(set + "HEADER.DAT", wideHeaderRecordLength),
              RecordImage::Status::loaded);
    // Career home runs and seasons of a few players, found by name.
    const struct {
        const char* last;
        const char* first;
        int firstYear, lastYear, homeRuns;
    } careers[] = {
        {"Anson", "Cap", 1876, 1897, 97},      {"Ruth", "Babe", 1914, 1935, 714},
        {"Aaron", "Hank", 1954, 1976, 755},    {"Bonds", "Barry", 1986, 2007, 762},
        {"Pujols", "Albert", 2001, 2022, 703},
    };
    for (const auto& c : careers) {
        PlayerHeader h;
        bool found = false;
        for (int n = 1; n <= headers.count() && !found; ++n) {
            headers.read(n, h);
            found = h.lastName.trimmed() == c.last && h.firstName.trimmed() == c.first;
        }
        ASSERT_TRUE(found) << c.last;
        EXPECT_EQ(h.firstYear, c.firstYear) << c.last;
        EXPECT_EQ(h.lastYear, c.lastYear) << c.last;
        std::vector<SeasonRecord> seasons;
        ASSERT_TRUE(readSeasons(set, h, Category::batting, seasons)) << c.last;
        int homeRuns = 0;
        for (const SeasonRecord& s : seasons)
            homeRuns += s.field(bat::homeRuns);
        EXPECT_EQ(homeRuns, c.homeRuns) << c.last;
        if (c.firstYear > 1990) {
            EXPECT_GT(h.batRecord, 32767) << c.last;
        }
    }
}

TEST_F(LahmanImport, ASeasonAfter1992AloneHoldsTheCareersUpToIt) {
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
    // The refused second run comes before the byte comparison below, so any damage it did to DEMO
    // would show there as a difference.
    EXPECT_EQ(runDemoImport(dir.str(), false, out, err), 1);  // DEMO exists
    TempDir again;
    ASSERT_EQ(runDemoImport(again.str(), false, out, err), 0);
    // Comparing whole files byte for byte means the league and its layout may not depend on the
    // time, on chance or on the directory.
    for (const char* file :
         {"CONTROL.DAT", "SORTIDX.DAT", "HEADER.DAT", "BATTER.DAT", "PITCHER.DAT", "HEADPTRS.DAT"})
        EXPECT_EQ(fileBytes(dir.path() / "DEMO" / file), fileBytes(again.path() / "DEMO" / file));
    // The data set name fills the first twelve bytes of SETUP.REC, padded on the right: DEMO and
    // eight blanks.
    EXPECT_EQ(fileBytes(dir.path() / "SETUP.REC").substr(0, 12), "DEMO        ");
}

TEST(DemoLeague, HoldsWhatTheProgramsAreTriedOn) {
    const DataSetImage image = importImage(demoLeagueSource(), demoFirstYear, demoLastYear);
    std::set<int> primaries;
    // Each flag is only ever switched on, so one player or season showing the trait is enough. The
    // flags are tested after both loops.
    bool gap = false, twoTeams = false, threeTeams = false, unknown = false, hallOfFame = false;
    bool living = false, dead = false, early = false, late = false, oneSeason = false;
    bool longCareer = false, secondary = false, noRealName = false, realName = false;
    for (const PlayerHeader& h : image.headers) {
        primaries.insert(h.primaryPosition);
        hallOfFame |= h.hallOfFame.full() == "Y";
        (h.deathMonth == 0 ? living : dead) = true;
        (h.birthMonth < 7 ? early : late) = true;
        oneSeason |= h.firstYear == h.lastYear;
        // Both end years count: 1960 to 1989 is 30 seasons and qualifies, 1960 to 1988 is 29 and
        // does not.
        longCareer |= h.lastYear - h.firstYear + 1 > 29;
        secondary |= h.secondaryPosition != 0;
        (h.realName.trimmed().empty() ? noRealName : realName) = true;
        EXPECT_GE(h.firstYear, 1960);
        EXPECT_LE(h.lastYear, 1991);
    }
    // Pitching records are read through the batting names too, because both kinds keep their teams
    // in the same fields.
    for (const std::vector<SeasonRecord>* file : {&image.batting, &image.pitching}) {
        for (const SeasonRecord& s : *file) {
            gap |= s.field(bat::team1) == 0;
            twoTeams |= s.field(bat::team2) != 0;
            // A first team of 1 is no club but the code for a season with three clubs.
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
        // The index holds running totals, so a letter's player count is its entry less the one
        // before. Entries of 40 and 53, for example, mean 13 players, one too few for the last
        // expectation below.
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
