// Seasons past 1992 and the record limit: a club of 1993 onward in a fixture, the record
// counts of ranges against the laid-out data sets, the advice for a range that does not
// fit, and the whole history as a family of data sets (on fixtures with a lowered limit,
// and on the real Lahman files when present).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/codes.h"
#include "data/dataset.h"
#include "tests/import/fixture_league.h"
#include "tools/gsimport/dataset_check.h"
#include "tools/gsimport/import_commands.h"
#include "tools/gsimport/season_ranges.h"

namespace gs::importer::testing {
namespace {

namespace fs = std::filesystem;

// Four careers: 1950-1952, 1960-1961, a Colorado Rockie of 1993 and 1995 (pitching in 1995
// only) and a Yankee of 2001-2003. The files reach 2003.
FixtureLeague modernLeague() {
    // Laid out over its whole span this league makes 4 players, 11 batting records (3 + 2 + 3 + 3)
    // and 3 pitching records, the numbers the tests below rest on. The third career has three
    // batting records for two seasons played, because the idle year 1994 gets a record too.
    FixtureLeague league;
    // The seasons that the careers below need and the fixture's own teams do not cover: Colorado
    // from 1993, and the Yankees after 2000. The latest of them also sets the last year a request
    // may ask for, 2003.
    for (int year = 1993; year <= 2003; ++year)
        league.team(year, "NL", "COL", "Colorado Rockies");
    for (int year = 2001; year <= 2003; ++year)
        league.team(year, "AL", "NYA", "New York Yankees");
    league.person("old01", "Ole", "Old");
    for (int year = 1950; year <= 1952; ++year)
        league.batting("old01", year, 1, "NYA", {{"G", "10"}});
    league.person("mid01", "Mia", "Middle")
        .batting("mid01", 1960, 1, "BOS", {{"G", "5"}})
        .batting("mid01", 1961, 1, "BOS", {{"G", "5"}});
    // The career the edge cases turn on: a gap year inside it, and pitching in its last season
    // only.
    league.person("rocky01", "Roc", "Rocky")
        .batting("rocky01", 1993, 1, "COL", {{"G", "20"}, {"HR", "7"}})
        .batting("rocky01", 1995, 1, "COL", {{"G", "30"}})
        .pitching("rocky01", 1995, 1, "COL", {{"G", "2"}});
    league.person("late01", "Lee", "Late");
    for (int year = 2001; year <= 2003; ++year)
        league.batting("late01", year, 1, "NYA", {{"G", "40"}});
    return league;
}

// Reads from the earliest season on, so that careers begun before a range are known in full. The
// tables are local and end with this function, so the counter has to keep for itself whatever it
// needs of them.
RangeCounter counterOf(const LahmanSource& source, int lastYear = latestReadableSeason) {
    LahmanTables tables;
    std::string problem;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which compiles only in a
    // function returning void.
    EXPECT_TRUE(readLahmanTables(source, earliestSeason, lastYear, tables, problem)) << problem;
    return RangeCounter(tables);
}

TEST(SeasonRanges, AClubOf1993OnwardGetsItsCodeAndTheSetPassesTheCheck) {
    const DataSetImage image = importImage(modernLeague().source(), 1993, 2003);
    // headerOf gives the player's record number, counted from 1, with 0 for a player not found. So
    // 0 is ruled out first, and the vector is indexed with one less.
    const int rocky = headerOf(image, "Rocky");
    ASSERT_NE(rocky, 0);
    EXPECT_EQ(image.headers[rocky - 1].firstYear, 1993);
    EXPECT_EQ(image.headers[rocky - 1].lastYear, 1995);
    EXPECT_EQ(battingSeason(image, rocky, 1993).field(bat::team1), 150);
    EXPECT_EQ(battingSeason(image, rocky, 1993).field(bat::homeRuns), 7);
    // A year without play inside a career keeps its place as a record whose team is 0, so the
    // season records of a player follow each other year by year.
    EXPECT_EQ(battingSeason(image, rocky, 1994).field(bat::team1), 0);  // the gap year
    EXPECT_EQ(pitchingSeason(image, rocky, 1995).field(pit::team1), 150);
    EXPECT_EQ(teamCode(150).name, "Colorado Rockies");
    const int late = headerOf(image, "Late");
    ASSERT_NE(late, 0);
    EXPECT_EQ(battingSeason(image, late, 2003).field(bat::team1), 81);  // Yankees after 2000
    EXPECT_EQ(image.control.lastYear, 2003);

    // The image above exists only in memory. The same range is now written to disk, so that the
    // check reads real files.
    TempDir dir;
    std::string summary, problem;
    ASSERT_TRUE(importDataSet(modernLeague().source(),
                              ImportRequest{1993, 2003, false, dir.str(), "MLB9303"}, summary,
                              problem))
        << problem;
    // Compared with an empty list instead of asking whether it is empty, so that a failure prints
    // the problems found.
    EXPECT_EQ(checkDataSet((dir.path() / "MLB9303").string()), std::vector<std::string>{});
}

// The counter works out the sizes from the tables alone, and the plans and refusals rely on it, so
// each count is held against the data set that is really laid out for the same range.
TEST(SeasonRanges, CountsAgreeWithTheLaidOutDataSets) {
    const LahmanSource source = modernLeague().source();
    const RangeCounter counter = counterOf(source);
    EXPECT_EQ(counter.latestSeason(), 2003);
    // A player belongs to a range when he played in it, and brings every season from the start of
    // his career up to the last year of the range. So 1995 alone takes 3 batting and 3 pitching
    // records, from 1993 on, and 2002 alone takes 2, for 2001 and 2002. Up to 1994 the third
    // career counts one record: the idle year is not yet enclosed by a later season.
    const struct {
        int first, last;
        RecordCounts expected;
    } cases[] = {
        {1950, 2003, {4, 11, 3}}, {1950, 1960, {2, 4, 0}}, {1953, 1994, {2, 3, 0}},
        {1993, 1994, {1, 1, 0}},  {1995, 1995, {1, 3, 3}}, {1996, 2003, {1, 3, 0}},
        {2002, 2002, {1, 2, 0}},  {1962, 1992, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(counter.counts(c.first, c.last), c.expected) << c.first << "-" << c.last;
        const DataSetImage image = importImage(source, c.first, c.last);
        // The casts are needed because braces do not allow the narrowing from size_t to long.
        const RecordCounts laidOut{static_cast<long>(image.headers.size()),
                                   static_cast<long>(image.batting.size()),
                                   static_cast<long>(image.pitching.size())};
        EXPECT_EQ(laidOut, c.expected) << c.first << "-" << c.last;
    }
}

TEST(SeasonRanges, WithClassicARangeThatDoesNotFitNamesTheFileTheCountAndTheWidestRangesThatFit) {
    // With a limit of 4, from 1950 the range can run to 1960 (3 + 1 batting records), while 1961
    // would bring a fifth. Back from 2003 it can start in 1996 (3 records), while 1995 would add
    // the 3 of the Colorado player. With a limit of 3 the 4 players are already too many, so
    // HEADER.DAT is named before BATTER.DAT.
    const struct {
        int first, last;
        // Lowered from the real limit, so that a league of four players can overflow a file.
        long limit;
        const char* message;
    } cases[] = {
        {1950, 2003, 4,
         "the seasons 1950 to 2003 would need 11 records in BATTER.DAT, more than the 4 a data "
         "set can address; from 1950 the widest range that fits is 1950 to 1960; up to 2003 it "
         "is 1996 to 2003 (gsimport --all makes the whole history as several data sets)"},
        {1950, 2003, 3,
         "the seasons 1950 to 2003 would need 4 records in HEADER.DAT, more than the 3 a data "
         "set can address; from 1950 the widest range that fits is 1950 to 1959; up to 2003 it "
         "is 1996 to 2003"},
        {1995, 1995, 2,
         "the seasons 1995 would need 3 records in BATTER.DAT, more than the 2 a data set can "
         "address; not even 1995 alone fits; not even 1995 alone fits"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ImportRequest request{c.first, c.last, false, dir.str(), "TOOBIG"};
        request.recordLimit = c.limit;
        // Without this the same range would be written in the wide format and not refused.
        request.classicOnly = true;
        std::string summary, problem;
        EXPECT_FALSE(importDataSet(modernLeague().source(), request, summary, problem));
        EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
        EXPECT_NE(problem.find("; nothing written"), std::string::npos) << problem;
        EXPECT_TRUE(dir.entries().empty());
    }
    // A last year beyond the files is refused for its own sake: here the limit is the usual one
    // and classicOnly is not set.
    TempDir dir;
    std::string summary, problem;
    EXPECT_FALSE(importDataSet(modernLeague().source(),
                               ImportRequest{1990, 2004, false, dir.str(), "LATE"}, summary,
                               problem));
    EXPECT_NE(problem.find("the last year 2004 is beyond 2003, the latest season in the Lahman "
                           "files; nothing written"),
              std::string::npos)
        << problem;
}

// The format an import writes: classic when the range fits, wide when it does not (saying
// so first) and always for the whole history; --classic refuses what does not fit instead.
TEST(SeasonRanges, TheFormatFollowsTheRangeAndTheRequest) {
    // Kept in a named string because the table below holds only a pointer to its characters, which
    // must stay valid through the loop.
    const std::string wideNote =
        "the seasons 1950 to 2003 need 11 records in BATTER.DAT, more than the 4 a classic data "
        "set can address: written in the wide format (--classic refuses such a range instead)\n";
    // The years are 0 where the whole history is asked for, and the range then comes from the
    // files, 1876 to 2003. A refusal of nullptr marks a case that must be written; only then do
    // the format and the note matter.
    const struct {
        const char* what;
        int first, last;
        bool wholeHistory, classicOnly;
        long limit;
        const char* refusal;  // nullptr: written
        DataSetFormat format;
        const char* note;
    } cases[] = {
        {"a range that fits", 1993, 2003, false, false, 32767, nullptr, DataSetFormat::classic, ""},
        {"a range that fits the lowered limit", 2001, 2003, false, false, 4, nullptr,
         DataSetFormat::classic, ""},
        {"a range that does not fit", 1950, 2003, false, false, 4, nullptr, DataSetFormat::wide,
         wideNote.c_str()},
        {"a range that does not fit, classic only", 1950, 2003, false, true, 4,
         "the seasons 1950 to 2003 would need 11 records in BATTER.DAT, more than the 4 a data "
         "set can address",
         DataSetFormat::classic, ""},
        {"no range", 0, 0, true, false, 32767, nullptr, DataSetFormat::wide, ""},
        {"no range, classic only", 0, 0, true, true, 32767, nullptr, DataSetFormat::classic, ""},
        {"no range, classic only, not fitting", 0, 0, true, true, 4,
         "the seasons 1876 to 2003 would need 11 records in BATTER.DAT", DataSetFormat::classic,
         ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ImportRequest request{c.first, c.last, false, dir.str(), "SET"};
        request.recordLimit = c.limit;
        request.wholeHistory = c.wholeHistory;
        request.classicOnly = c.classicOnly;
        std::string summary, problem;
        const bool written = importDataSet(modernLeague().source(), request, summary, problem);
        // Fatal on a mismatch, since the rest of the loop reads either a refusal message or the
        // files of a set, and only one of them is there.
        ASSERT_EQ(written, c.refusal == nullptr) << c.what << ": " << problem;
        if (!written) {
            EXPECT_NE(problem.find(c.refusal), std::string::npos) << c.what << ": " << problem;
            EXPECT_NE(problem.find("(gsimport --all makes the whole history as several data "
                                   "sets); nothing written"),
                      std::string::npos)
                << c.what << ": " << problem;
            EXPECT_TRUE(dir.entries().empty()) << c.what;
            continue;
        }
        const bool wide = c.format == DataSetFormat::wide;
        // The note must open the summary, before the report of the set. An empty note proves
        // nothing here; the next check then tells whether the wide format is mentioned. The whole
        // history is wide because it was asked for, so it has no note.
        EXPECT_EQ(summary.substr(0, std::strlen(c.note)), c.note) << c.what;
        EXPECT_EQ(summary.find(" written in the wide format: ") != std::string::npos, wide)
            << c.what << ": " << summary;
        // The slash is part of the name because the file names are appended to it directly.
        const std::string set = (dir.path() / "SET").string() + "/";
        ControlRecord control;
        DataSetFormat format;
        ASSERT_TRUE(readControl(set, control, format)) << c.what;
        EXPECT_EQ(format, c.format) << c.what;
        EXPECT_EQ(firstSeason(control), c.wholeHistory ? 1876 : c.first) << c.what;
        EXPECT_EQ(control.lastYear, c.wholeHistory ? 2003 : c.last) << c.what;
        // The size of the header file follows from the player count and the record length of the
        // format. In a wide set too, CONTROL.DAT has the count itself; the mark -1 stands only in
        // the copy within SETUP.REC.
        EXPECT_EQ(fileBytes(set + "HEADER.DAT").size(),
                  static_cast<std::size_t>(control.playerCount) * recordLengths(c.format).header)
            << c.what;
        EXPECT_EQ(checkDataSet(set), std::vector<std::string>{}) << c.what;
        // SETUP.REC must tell the two formats apart and agree with the set on its first season.
        SetupRecord setup;
        ASSERT_TRUE(readSetup(setup, (dir.path() / "SETUP.REC").string()));
        EXPECT_EQ(setupMarksWideSet(setup), wide) << c.what;
        EXPECT_EQ(firstSeason(setup), firstSeason(control)) << c.what;
    }
}

// With a limit of 4 records, each set runs from where the last one ended to the furthest year that
// fits. From 1961 that is 1994, with 2 + 1 batting records, as 1995 would make 5; from 1995 it is
// 2001, with 3 + 1. A career crossing a boundary is repeated: the record of 1960 is in both of the
// first two sets.
TEST(SeasonRanges, TheWholeHistoryIsAFamilyOfDataSetsThatEachPassTheCheck) {
    TempDir dir;
    const std::string program = (dir.path() / "p").string();
    std::string summary, problem;
    ASSERT_TRUE(importWholeHistory(modernLeague().source(), program, false, 4, summary, problem))
        << problem;
    // The whole text is compared, so the order of the sets, their names and their counts are fixed
    // too. SETUP.REC names the last set, the one with the latest seasons.
    EXPECT_EQ(summary,
              "data set " + program +
                  "/MLB7660 written: seasons 1876 to 1960, 2 players, 4 "
                  "batting records, 0 pitching records\n"
                  "data set " +
                  program +
                  "/MLB6194 written: seasons 1961 to 1994, 2 players, 3 "
                  "batting records, 0 pitching records\n"
                  "data set " +
                  program +
                  "/MLB9501 written: seasons 1995 to 2001, 2 players, 4 "
                  "batting records, 3 pitching records\n"
                  "data set " +
                  program +
                  "/MLB0203 written: seasons 2002 to 2003, 1 players, 3 "
                  "batting records, 0 pitching records\n"
                  "4 data sets hold the seasons 1876 to 2003; SETUP.REC created for MLB0203");
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(program))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries,
              (std::vector<std::string>{"MLB0203", "MLB6194", "MLB7660", "MLB9501", "SETUP.REC"}));
    for (const char* name : {"MLB7660", "MLB6194", "MLB9501", "MLB0203"})
        EXPECT_EQ(checkDataSet((fs::path(program) / name).string()), std::vector<std::string>{})
            << name;

    // Again without force: refused, the sets left as they were.
    const std::string before = fileBytes(fs::path(program) / "MLB9501" / "BATTER.DAT");
    EXPECT_FALSE(importWholeHistory(modernLeague().source(), program, false, 4, summary, problem));
    EXPECT_NE(problem.find("already exists (use --force to replace it); nothing written"),
              std::string::npos)
        << problem;
    // The same source with force must give the same bytes, so replacing the family changes
    // nothing.
    std::string again;
    EXPECT_TRUE(importWholeHistory(modernLeague().source(), program, true, 4, again, problem))
        << problem;
    EXPECT_EQ(fileBytes(fs::path(program) / "MLB9501" / "BATTER.DAT"), before);
}

// In the first case the bad row belongs to 2002, so only the last set is affected and the earlier
// ones could be made; still none may be left behind. In the second, 1952 alone needs the 3 records
// of the career from 1950, more than the limit of 2.
TEST(SeasonRanges, NothingOfTheFamilyIsWrittenWhenOneSetFails) {
    struct Case {
        const char* what;
        FixtureLeague league;
        long limit;
        const char* message;
    } cases[] = {
        {"a late set cannot be assembled",
         modernLeague().person("lost01", "Lou", "Lost").batting("lost01", 2002, 1, "XXX"), 4,
         "Batting.csv line"},
        {"a season alone is too big", modernLeague(), 2,
         "the season 1952 alone would need more than 2 records in a file; nothing written"},
    };
    for (Case& c : cases) {
        TempDir dir;
        std::string summary, problem;
        EXPECT_FALSE(
            importWholeHistory(c.league.source(), dir.str(), false, c.limit, summary, problem))
            << c.what;
        EXPECT_NE(problem.find(c.message), std::string::npos) << c.what << ": " << problem;
        EXPECT_NE(problem.find("nothing written"), std::string::npos) << c.what;
        EXPECT_TRUE(dir.entries().empty()) << c.what;
    }
}

// The short name takes two digits of each year, so 1976 to 1999 would give the same MLB7699 as
// 1876 to 1899. Only then are the years written in full, and the 11 characters still fit a data
// set name.
TEST(SeasonRanges, FamilyNamesAreShortUnlessTheyWouldRepeat) {
    EXPECT_EQ(familyMemberName(1876, 1919, {}), "MLB7619");
    EXPECT_EQ(familyMemberName(2001, 2001, {}), "MLB0101");
    const std::vector<SeasonRange> taken{{1876, 1899, "MLB7699", {}}};
    EXPECT_EQ(familyMemberName(1976, 1999, taken), "MLB19761999");
}

// The real files: when present, every season from 1876 to the latest is in exactly one set
// of the family, each set passes the check, and the counts agree with what is written.
TEST(SeasonRanges, TheLahmanHistoryLeavesNoSeasonOut) {
    const std::string csv = GS_LAHMAN_DIR;
    if (!fs::exists(fs::path(csv) / "Teams.csv"))
        GTEST_SKIP() << "SKIPPED: the Lahman files are not at " << csv << "; this test needs them";
    LahmanSource source;
    std::string problem, summary;
    ASSERT_TRUE(loadLahmanDirectory(csv, source, problem)) << problem;
    TempDir dir;
    ASSERT_TRUE(importWholeHistory(source, dir.str(), false, largestRecordCount, summary, problem))
        << problem;
    // The plan is worked out a second time with the same limit, as the import reports only text.
    // It must come out the same, since its names are used to find the sets and its counts are held
    // against their files.
    const RangeCounter counter = counterOf(source);
    std::vector<SeasonRange> family;
    ASSERT_TRUE(planFamily(counter, earliestSeason, counter.latestSeason(), largestRecordCount,
                           family, problem));
    ASSERT_GE(counter.latestSeason(), 2024);
    // The first year expected of the next set. Requiring each set to start just there rules out
    // both a gap and an overlap between neighbours, and the check after the loop makes sure that
    // the last set reaches the latest season.
    int next = earliestSeason;
    for (const SeasonRange& range : family) {
        EXPECT_EQ(range.firstYear, next) << range.name;
        next = range.lastYear + 1;
        const fs::path set = dir.path() / range.name;
        EXPECT_EQ(checkDataSet(set.string()), std::vector<std::string>{}) << range.name;
        // The classic record lengths, 62 bytes for a season and 75 for a header, turn the file
        // sizes back into record counts.
        EXPECT_EQ(fs::file_size(set / "BATTER.DAT") / 62, range.counts.batting) << range.name;
        EXPECT_EQ(fs::file_size(set / "PITCHER.DAT") / 62, range.counts.pitching) << range.name;
        EXPECT_EQ(fs::file_size(set / "HEADER.DAT") / 75, range.counts.headers) << range.name;
    }
    EXPECT_EQ(next, counter.latestSeason() + 1);
    EXPECT_GE(family.size(), 2u);
}

}  // namespace
}  // namespace gs::importer::testing
