// The record operations over a small data set in a temporary directory: readers that never
// create files, rewrites that change nothing but their own record, and season lookup.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "data/dataset.h"
#include "data/files.h"
#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::patternBytes;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// GoogleTest builds a new fixture object for each test, so every test gets its own directory and
// may overwrite the files without affecting the others.
class DataSetTest : public ::testing::Test {
  protected:
    // Every file of the set filled with patterned bytes: 4 headers, 12 season records each.
    void SetUp() override {
        path_ = dir_.slash();
        fill(setupFileName, setupRecordLength, 1);
        fill(controlFileName, controlRecordLength, 1);
        fill(sortIndexFileName, sortIndexRecordLength, 4);
        fill(initialIndexFileName, initialIndexRecordLength, 3);
        fill(headerFileName, headerRecordLength, 4);
        fill(batterFileName, seasonRecordLength, 12);
        fill(pitcherFileName, seasonRecordLength, 12);
    }

    // The size is multiplied as std::size_t, and the last argument depends only on the name's
    // length and the record length, so a given file is requested with the same arguments on every
    // run.
    void fill(const std::string& name, int length, int records) {
        writeBytes(path_ + name, patternBytes(static_cast<std::size_t>(length) * records,
                                              static_cast<uint32_t>(name.size() + length)));
    }

    std::string file(const char* name) const { return path_ + name; }

    TempDir dir_;
    std::string path_;
};

// Record numbers start at 1, so record 3 begins 2 record lengths into the file and record 12
// begins 11 lengths in. The expected values are decoded straight from the raw bytes, which checks
// the readers' positioning separately from the decoding.
TEST_F(DataSetTest, ReadersGiveTheStoredRecords) {
    const auto headers = readBytes(file(headerFileName));
    PlayerHeader header;
    ASSERT_TRUE(readHeader(path_, 3, header));
    EXPECT_EQ(header, decodeHeader(headers.data() + 2 * headerRecordLength));

    const auto seasons = readBytes(file(pitcherFileName));
    PitchingSeason season;
    ASSERT_TRUE(readPitchingSeason(path_, 12, season));
    EXPECT_EQ(season, decodeSeason(seasons.data() + 11 * seasonRecordLength));

    const auto setupBytes = readBytes(file(setupFileName));
    SetupRecord setup;
    ASSERT_TRUE(readSetup(setup, file(setupFileName)));
    EXPECT_EQ(setup, decodeSetup(setupBytes.data()));

    // For these three files only success is checked, using the last record of each index; record 4
    // of the three-record initial index must fail.
    ControlRecord control;
    EXPECT_TRUE(readControl(path_, control));
    SortIndexRecord sort;
    EXPECT_TRUE(readSortIndex(path_, 4, sort));
    InitialIndexRecord initials;
    EXPECT_TRUE(readInitialIndex(path_, 3, initials));
    EXPECT_FALSE(readInitialIndex(path_, 4, initials));
}

// A failed read must clear the caller's record, not leave it as it was. The records are therefore
// given values first (77, "Keep", 5 games), so that an untouched one would differ from a default
// record.
TEST_F(DataSetTest, RecordsOutsideTheFilesReadAsClearedRecords) {
    for (int n : {0, -1, 5, 32767}) {
        PlayerHeader header;
        header.idNumber = 77;
        header.lastName = "Keep";
        EXPECT_FALSE(readHeader(path_, n, header)) << n;
        EXPECT_EQ(header, PlayerHeader{}) << n;
        EXPECT_EQ(header.lastName.full(), std::string(14, ' '));
        BattingSeason season;
        season.setField(bat::games, 5);
        // Record 5 is past the four headers but inside the twelve season records, so 13 takes its
        // place here.
        EXPECT_FALSE(readBattingSeason(path_, n == 5 ? 13 : n, season)) << n;
        EXPECT_EQ(season, BattingSeason{}) << n;
    }
}

// Opening for reading must not create a file as a side effect, which is why the names are looked
// up again after all the failed reads.
TEST_F(DataSetTest, MissingFilesReadAsFailuresAndAreNotCreated) {
    TempDir empty;
    const std::string path = empty.slash();
    SetupRecord setup;
    EXPECT_FALSE(readSetup(setup, path + setupFileName));
    ControlRecord control;
    EXPECT_FALSE(readControl(path, control));
    PlayerHeader header;
    EXPECT_FALSE(readHeader(path, 1, header));
    PitchingSeason season;
    EXPECT_FALSE(readPitchingSeason(path, 1, season));
    std::vector<SeasonRecord> seasons;
    EXPECT_FALSE(readSeasons(path, header, Category::batting, seasons));
    for (const char* name :
         {setupFileName, controlFileName, headerFileName, pitcherFileName, batterFileName}) {
        EXPECT_FALSE(fileExists(path + name)) << name;
    }
}

TEST_F(DataSetTest, WritesToMissingFilesFailAndCreateNothing) {
    TempDir empty;
    const std::string path = empty.slash();
    EXPECT_FALSE(writeSetup(SetupRecord{}, path + setupFileName));
    EXPECT_FALSE(writeHeader(path, 1, PlayerHeader{}));
    EXPECT_FALSE(writeBattingSeason(path, 1, BattingSeason{}));
    EXPECT_FALSE(writePitchingSeason(path, 1, PitchingSeason{}));
    for (const char* name : {setupFileName, headerFileName, batterFileName, pitcherFileName}) {
        EXPECT_FALSE(fileExists(path + name)) << name;
    }
}

TEST_F(DataSetTest, WritesToReadOnlyFilesFailAndChangeNothing) {
    // Root may write to a file whatever its mode bits say, so the write below would succeed and
    // the test would mean nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: file permissions do not stop writes";
    }
    const auto before = readBytes(file(headerFileName));
    ASSERT_EQ(::chmod(file(headerFileName).c_str(), 0444), 0);
    EXPECT_FALSE(writeHeader(path_, 1, PlayerHeader{}));
    EXPECT_EQ(readBytes(file(headerFileName)), before);
}

// Rewriting one record in place: the whole file afterwards is the file before with only
// that record's changed field different; unknown bytes travel unchanged.
TEST_F(DataSetTest, RewritesChangeOnlyTheirOwnBytes) {
    // The patterned bytes also fill places that no named field covers. Comparing the whole file
    // thus proves that decoding and encoding keep such bytes, and that the neighbouring records
    // are not touched.
    const auto headersBefore = readBytes(file(headerFileName));
    PlayerHeader header;
    ASSERT_TRUE(readHeader(path_, 2, header));
    header.editFlag = "Y";
    header.birthDay = 17;
    ASSERT_TRUE(writeHeader(path_, 2, header));
    auto expected = headersBefore;
    // One record length skips record 1. Within record 2 the edit flag is byte 73 and the birth day
    // is the little-endian pair at bytes 54 and 55, so 17 is stored as 17, 0.
    expected[headerRecordLength + 73] = 'Y';
    expected[headerRecordLength + 54] = 17;
    expected[headerRecordLength + 55] = 0;
    EXPECT_EQ(readBytes(file(headerFileName)), expected);

    // Both season files share one record layout, so the same change is tried through each pair of
    // read and write functions.
    for (Category category : {Category::batting, Category::pitching}) {
        const char* name = category == Category::batting ? batterFileName : pitcherFileName;
        const auto before = readBytes(file(name));
        SeasonRecord season;
        const bool read = category == Category::batting ? readBattingSeason(path_, 7, season)
                                                        : readPitchingSeason(path_, 7, season);
        ASSERT_TRUE(read);
        season.setField(3, 9999);
        const bool written = category == Category::batting ? writeBattingSeason(path_, 7, season)
                                                           : writePitchingSeason(path_, 7, season);
        ASSERT_TRUE(written);
        auto want = before;
        // Record 7 starts after six records, and field 3 lies at bytes 4 and 5 of it. 9999 is
        // 0x270F, so the low byte 0x0F comes first.
        want[6 * seasonRecordLength + 4] = 0x0f;  // 9999 little-endian
        want[6 * seasonRecordLength + 5] = 0x27;
        EXPECT_EQ(readBytes(file(name)), want) << name;
    }

    const auto setupBefore = readBytes(file(setupFileName));
    SetupRecord setup;
    ASSERT_TRUE(readSetup(setup, file(setupFileName)));
    // The menu return code is the 16-bit value at bytes 18 and 19 of the setup record.
    setup.menuReturnCode = 31;
    ASSERT_TRUE(writeSetup(setup, file(setupFileName)));
    auto setupWant = setupBefore;
    setupWant[18] = 31;
    setupWant[19] = 0;
    EXPECT_EQ(readBytes(file(setupFileName)), setupWant);
}

// A write may only replace an existing record. Record 13 is the first one past the end, and
// writing it must fail rather than lengthen the file.
TEST_F(DataSetTest, WritesBeyondTheEndFailAndLeaveTheFileAlone) {
    const auto before = readBytes(file(batterFileName));
    for (int n : {0, -1, 13, 1000}) {
        EXPECT_FALSE(writeBattingSeason(path_, n, BattingSeason{})) << n;
    }
    EXPECT_EQ(readBytes(file(batterFileName)), before);
}

// A header naming the player's career and first season records.
PlayerHeader career(int firstYear, int lastYear, int batRecord, int pitRecord) {
    // The header fields are 16-bit, hence the casts; the values passed by the tests, up to 32000,
    // fit.
    PlayerHeader h;
    h.firstYear = static_cast<int16_t>(firstYear);
    h.lastYear = static_cast<int16_t>(lastYear);
    h.batRecord = static_cast<int16_t>(batRecord);
    h.pitRecord = static_cast<int16_t>(pitRecord);
    return h;
}

// A career occupies consecutive records, one per calendar year, so a year's record is the first
// record plus the years since the first season: 100 + (1960 - 1950) = 110, and 7 + (1955 - 1950) =
// 12. The count includes both end years, 1960 - 1950 + 1 = 11, and a last year just before the
// first gives 0.
TEST(SeasonRecordTest, RecordNumberOfEachYear) {
    const PlayerHeader h = career(1950, 1960, 100, 7);
    EXPECT_EQ(seasonRecord(h, Category::batting, 1950), 100);
    EXPECT_EQ(seasonRecord(h, Category::batting, 1960), 110);
    EXPECT_EQ(seasonRecord(h, Category::pitching, 1955), 12);
    EXPECT_EQ(seasonCount(h), 11);
    EXPECT_EQ(seasonCount(career(1977, 1977, 1, 1)), 1);
    EXPECT_EQ(seasonCount(career(1980, 1979, 1, 1)), 0);
}

class SeasonListTest : public ::testing::Test {
  protected:
    // BATTER.DAT of six records: record n has games = 10 * n, record 3 a gap year.
    void SetUp() override {
        path_ = dir_.slash();
        std::vector<SeasonRecord> seasons(6);
        for (int n = 1; n <= 6; ++n) {
            seasons[n - 1].setField(bat::team1, 66);
            seasons[n - 1].setField(bat::games, static_cast<int16_t>(10 * n));
            // The tail byte repeats the record number, which lets a test see that bytes outside
            // the numbered fields are read as well.
            seasons[n - 1].tail[9] = static_cast<uint8_t>(n);
        }
        // Index 2 is record 3; clearing it after the loop makes it the year without play.
        seasons[2] = SeasonRecord{};
        std::vector<uint8_t> bytes;
        for (const SeasonRecord& s : seasons) {
            const auto e = encode(s);
            bytes.insert(bytes.end(), e.begin(), e.end());
        }
        writeBytes(path_ + batterFileName, bytes);
    }

    TempDir dir_;
    std::string path_;
};

// The career starts at record 5, so the single season has 10 * 5 = 50 games.
TEST_F(SeasonListTest, OneSeasonCareerHasOneRecord) {
    std::vector<SeasonRecord> seasons;
    ASSERT_TRUE(readSeasons(path_, career(1977, 1977, 5, 0), Category::batting, seasons));
    ASSERT_EQ(seasons.size(), 1u);
    EXPECT_EQ(seasons[0].field(bat::games), 50);
    EXPECT_EQ(seasons[0].tail[9], 5);
}

// Records 2 to 5 stand for 1990 to 1993. The empty record 3 must stay in the list as 1991;
// dropping it would shift the later seasons to the wrong years.
TEST_F(SeasonListTest, GapYearsHaveTheirOwnRecord) {
    std::vector<SeasonRecord> seasons;
    ASSERT_TRUE(readSeasons(path_, career(1990, 1993, 2, 0), Category::batting, seasons));
    ASSERT_EQ(seasons.size(), 4u);
    EXPECT_EQ(seasons[0].field(bat::games), 20);
    EXPECT_EQ(seasons[1].field(bat::team1), 0);  // 1991 not played
    EXPECT_EQ(seasons[1].field(bat::games), 0);
    EXPECT_EQ(seasons[2].field(bat::games), 40);
    EXPECT_EQ(seasons[3].field(bat::games), 50);
}

// Six seasons from record 4 would need records 4 to 9, but the file ends at 6. The call reports
// failure, yet keeps what it could read: index 2 is record 6 with 60 games, and index 3 onwards is
// cleared.
TEST_F(SeasonListTest, DamagedHeadersNeverReadOutsideTheFile) {
    std::vector<SeasonRecord> seasons;
    EXPECT_FALSE(readSeasons(path_, career(1990, 1995, 4, 0), Category::batting, seasons));
    ASSERT_EQ(seasons.size(), 6u);
    EXPECT_EQ(seasons[2].field(bat::games), 60);
    EXPECT_EQ(seasons[3], SeasonRecord{});
    // These years span 30101 seasons, yet the list comes back with six entries, as many as the
    // file has records, so a damaged header cannot demand a huge list.
    EXPECT_FALSE(readSeasons(path_, career(1900, 32000, 1, 0), Category::batting, seasons));
    EXPECT_EQ(seasons.size(), 6u);
    // A negative first record fails, and its season comes back cleared.
    EXPECT_FALSE(readSeasons(path_, career(1990, 1991, -3, 0), Category::batting, seasons));
    EXPECT_EQ(seasons[0], SeasonRecord{});
    // A career of zero seasons succeeds with an empty list, which also shows that entries from the
    // previous call are removed.
    EXPECT_TRUE(readSeasons(path_, career(1991, 1990, 1, 0), Category::batting, seasons));
    EXPECT_TRUE(seasons.empty());
    // This fixture writes no pitcher file, so even a plausible header fails for pitching.
    EXPECT_FALSE(readSeasons(path_, career(1990, 1990, 1, 1), Category::pitching, seasons));
}

}  // namespace
}  // namespace gs
