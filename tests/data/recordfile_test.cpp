// Record files: record numbering, counts, reads outside the file, writes that stay inside
// their own record, open modes, whole-file reads and creation.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <vector>

#include "data/files.h"
#include "data/recordfile.h"
#include "data/recordimage.h"
#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::patternBytes;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

constexpr int length = 10;

// googletest builds a new fixture for each test, so no test depends on bytes another has written.
// The 25 bytes are records 1 and 2, then five bytes that belong to no whole record and are left
// out of the count.
class RecordFileTest : public ::testing::Test {
  protected:
    // A file of two and a half records of length 10.
    void SetUp() override {
        path_ = dir_.file("RECORDS.DAT");
        original_ = patternBytes(25, 1);
        writeBytes(path_, original_);
    }

    TempDir dir_;
    std::string path_;
    std::vector<uint8_t> original_;
};

TEST_F(RecordFileTest, CountsWholeRecordsAndReadsThemFromOne) {
    RecordFile file;
    ASSERT_TRUE(file.open(path_, length));
    EXPECT_EQ(file.count(), 2);
    uint8_t buffer[length];
    for (int n = 1; n <= 2; ++n) {
        ASSERT_TRUE(file.readBytes(n, buffer)) << n;
        // Records are numbered from one, so record n covers the bytes from (n - 1) * 10 up to, but
        // not including, n * 10: record 2 is bytes 10 to 19.
        EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + length),
                  std::vector<uint8_t>(original_.begin() + (n - 1) * length,
                                       original_.begin() + n * length));
    }
}

TEST_F(RecordFileTest, ReadsOutsideTheFileFailWithAClearedBuffer) {
    RecordFile file;
    ASSERT_TRUE(file.open(path_, length));
    // Record 3 has only bytes 20 to 24 of its ten, so it counts as outside. For 2147483647 the
    // byte offset would be 21474836460, beyond a 32-bit int, and the read must still fail.
    for (int n : {0, -1, -32768, 3, 4, 32767, 2147483647}) {
        uint8_t buffer[length];
        // Set to a non-zero value, so the zeros found afterwards must come from the failed read.
        std::fill(buffer, buffer + length, 0xab);
        EXPECT_FALSE(file.readBytes(n, buffer)) << n;
        EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + length), std::vector<uint8_t>(length, 0))
            << n;
    }
}

TEST_F(RecordFileTest, WritesReplaceOnlyTheirRecordAndNeverExtend) {
    RecordFile file;
    ASSERT_TRUE(file.open(path_, length, RecordFile::Mode::readWrite));
    const std::vector<uint8_t> record(length, 0x5a);
    ASSERT_TRUE(file.writeBytes(2, record.data()));
    // Writing record 3 would complete the partial record and lengthen the file to 30 bytes, so it
    // is refused like a number far past the end.
    for (int n : {0, -1, 3, 100})
        EXPECT_FALSE(file.writeBytes(n, record.data())) << n;
    file.close();

    std::vector<uint8_t> expected = original_;
    std::copy(record.begin(), record.end(), expected.begin() + length);
    EXPECT_EQ(readBytes(path_), expected);
}

TEST_F(RecordFileTest, ReadOnlyModeRefusesWrites) {
    RecordFile file;
    ASSERT_TRUE(file.open(path_, length, RecordFile::Mode::readOnly));
    const std::vector<uint8_t> record(length, 0);
    EXPECT_FALSE(file.writeBytes(1, record.data()));
    file.close();
    EXPECT_EQ(readBytes(path_), original_);
}

TEST_F(RecordFileTest, OpeningFailsForMissingFilesDirectoriesAndBadLengths) {
    RecordFile file;
    const std::string missing = dir_.file("MISSING.DAT");
    EXPECT_FALSE(file.open(missing, length, RecordFile::Mode::readOnly));
    EXPECT_FALSE(file.open(missing, length, RecordFile::Mode::readWrite));
    // Read-write mode must not bring a missing file into being; that is left to create mode.
    EXPECT_FALSE(fileExists(missing));
    EXPECT_FALSE(file.open(dir_.slash(), length));
    EXPECT_FALSE(file.open(path_, 0));
    EXPECT_FALSE(file.open(path_, -5));
    EXPECT_FALSE(file.open("", length));
    // One object has gone through all the failures above and must end closed, with no records,
    // refusing both reads and writes.
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.count(), 0);
    uint8_t buffer[length] = {1};
    EXPECT_FALSE(file.readBytes(1, buffer));
    EXPECT_FALSE(file.writeBytes(1, buffer));
}

TEST_F(RecordFileTest, OpeningAFifoFailsAtOnceInEveryMode) {
    // A FIFO in place of a data file must not leave the program waiting for a writer.
    const std::string fifo = dir_.file("FIFO.DAT");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (RecordFile::Mode mode :
         {RecordFile::Mode::readOnly, RecordFile::Mode::readWrite, RecordFile::Mode::create}) {
        // A plain open of a FIFO for reading blocks until a writer comes, so the attempt runs on
        // its own thread where the test can time it.
        auto opened = std::async(std::launch::async, [&] {
            RecordFile file;
            return file.open(fifo, length, mode);
        });
        if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // ADD_FAILURE records the failure without leaving the test. Returning here would hang,
            // since the destructor of a std::async future waits for its thread.
            ADD_FAILURE() << "open waited on the FIFO in mode " << static_cast<int>(mode);
            // Give the waiting open its writer so that the test can end.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            // A non-blocking open for writing fails when no reader is there, so the descriptor may
            // be negative.
            if (writer >= 0) ::close(writer);
        }
        EXPECT_FALSE(opened.get()) << static_cast<int>(mode);
    }
}

TEST_F(RecordFileTest, CreateModeMakesAMissingFileEmpty) {
    RecordFile file;
    const std::string created = dir_.file("NEW.DAT");
    ASSERT_TRUE(file.open(created, length, RecordFile::Mode::create));
    EXPECT_EQ(file.count(), 0);
    const std::vector<uint8_t> record(length, 1);
    // Create mode does not relax the rule against extending: with a count of 0 there is no record
    // 1 to replace.
    EXPECT_FALSE(file.writeBytes(1, record.data()));
    file.close();
    EXPECT_TRUE(fileExists(created));
    EXPECT_TRUE(readBytes(created).empty());
    // An existing file is opened as it stands.
    ASSERT_TRUE(file.open(path_, length, RecordFile::Mode::create));
    EXPECT_EQ(file.count(), 2);
}

TEST_F(RecordFileTest, TypedAccessChecksTheRecordLength) {
    RecordFile file;
    ASSERT_TRUE(file.open(path_, length, RecordFile::Mode::readWrite));
    ControlRecord control;
    control.lastYear = 1991;
    EXPECT_FALSE(file.read(1, control));  // 16-byte records in a 10-byte file
    EXPECT_EQ(control, ControlRecord{});
    EXPECT_FALSE(file.write(1, control));
    file.close();
    EXPECT_EQ(readBytes(path_), original_);
}

TEST_F(RecordFileTest, MovedFileKeepsItsDescriptor) {
    RecordFile first;
    ASSERT_TRUE(first.open(path_, length));
    // Move construction and then move assignment must carry over the open state, the count and the
    // record length together.
    RecordFile second(std::move(first));
    EXPECT_TRUE(second.isOpen());
    EXPECT_EQ(second.count(), 2);
    RecordFile third;
    third = std::move(second);
    EXPECT_EQ(third.count(), 2);
    EXPECT_EQ(third.recordLength(), length);
}

TEST(RecordFileWholeTest, ReadAllAndCreateRecordFile) {
    TempDir dir;
    std::vector<SortIndexRecord> records(300);
    // Two fields run in opposite directions, 1 to 300 and 300 to 1, so a record read from the
    // wrong place or with these fields exchanged compares unequal.
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].batterByName = static_cast<int16_t>(i + 1);
        records[i].playerByName = static_cast<int16_t>(300 - i);
        records[i].sortSpare3 = -7;
    }
    const std::string path = dir.file("SORTIDX.DAT");
    ASSERT_TRUE(createRecordFile(path, records));
    EXPECT_EQ(readBytes(path).size(), 300u * sortIndexRecordLength);

    RecordFile file;
    ASSERT_TRUE(file.open(path, sortIndexRecordLength));
    std::vector<SortIndexRecord> back;
    ASSERT_TRUE(file.readAll(back));
    EXPECT_EQ(back, records);
    SortIndexRecord one;
    ASSERT_TRUE(file.read(300, one));
    EXPECT_EQ(one, records[299]);
    std::vector<PlayerHeader> wrongType;
    EXPECT_FALSE(file.readAll(wrongType));

    // Replacing keeps no trace of the temporary file; a partial record is refused.
    ASSERT_TRUE(createRecordFile(path, std::vector<SortIndexRecord>(1)));
    // The replacement is shorter: 4800 bytes give way to a single 16-byte record, and nothing of
    // the old file may remain after it.
    EXPECT_EQ(readBytes(path).size(), 16u);
    // 20 is not a multiple of 16. The refusal must leave the one-record file in place.
    EXPECT_FALSE(createRecordFile(path, 16, std::vector<uint8_t>(20)));
    EXPECT_EQ(readBytes(path).size(), 16u);
    EXPECT_FALSE(fileExists(path + ".new"));
}

// A whole read takes every whole record as the file held them at open; a file cut, grown,
// replaced or removed since gives nothing and says so.
TEST_F(RecordFileTest, AWholeReadTakesTheFileAsOpenedOrReportsItChanged) {
    struct Case {
        const char* change;
        // A plain function pointer, so the lambdas capture nothing and get the path and folder as
        // arguments. A failed ASSERT inside one leaves only that lambda, not the test.
        void (*apply)(const std::string& path, const TempDir& dir);
        RecordFile::WholeRead expected;
    } cases[] = {
        {"nothing", [](const std::string&, const TempDir&) {}, RecordFile::WholeRead::read},
        {"cut to one record",
         [](const std::string& path, const TempDir&) {
             ASSERT_EQ(::truncate(path.c_str(), length), 0);
         },
         RecordFile::WholeRead::changed},
        {"grown by a record",
         [](const std::string& path, const TempDir&) {
             // truncate can also lengthen a file. The first 20 bytes stay as they were, yet the
             // read must report a change.
             ASSERT_EQ(::truncate(path.c_str(), 35), 0);
         },
         RecordFile::WholeRead::changed},
        {"replaced by another file",
         [](const std::string& path, const TempDir& dir) {
             // The new file also has 25 bytes, so its size cannot reveal it. rename puts a
             // different file under the path, while the open descriptor still refers to the old
             // one.
             writeBytes(dir.file("NEW.DAT"), patternBytes(25, 9));
             ASSERT_EQ(::rename(dir.file("NEW.DAT").c_str(), path.c_str()), 0);
         },
         RecordFile::WholeRead::changed},
        {"removed",
         [](const std::string& path, const TempDir&) { ASSERT_EQ(::unlink(path.c_str()), 0); },
         RecordFile::WholeRead::changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Written anew for each case, because the one before may have cut, replaced or removed the
        // file.
        writeBytes(path_, original_);
        RecordFile file;
        ASSERT_TRUE(file.open(path_, length));
        // Has to come after the open and before the read, since readWhole judges the file against
        // its state at open.
        c.apply(path_, dir_);
        std::vector<uint8_t> bytes{1, 2, 3};
        EXPECT_EQ(file.readWhole(bytes), c.expected);
        if (c.expected == RecordFile::WholeRead::read) {
            EXPECT_EQ(bytes, std::vector<uint8_t>(original_.begin(), original_.begin() + 20));
        } else {
            EXPECT_TRUE(bytes.empty());
        }
        std::vector<SetupRecord> typed;
        EXPECT_FALSE(file.readAll(typed));
    }
}

// An image holds the whole records of a file; records outside it read as nothing.
TEST_F(RecordFileTest, AnImageHoldsTheWholeRecordsOfTheFile) {
    RecordImage image;
    EXPECT_EQ(image.load(dir_.file("ABSENT.DAT"), length), RecordImage::Status::missing);
    EXPECT_EQ(image.count(), 0);
    // A directory gives the same status as an absent file.
    EXPECT_EQ(image.load(dir_.slash(), length), RecordImage::Status::missing);
    ASSERT_EQ(image.load(path_, length), RecordImage::Status::loaded);
    const RecordSpan span = image.span();
    ASSERT_EQ(span.count, 2);
    for (const int n : {0, -1, 3, 40000}) {
        EXPECT_EQ(span.record(n), nullptr) << n;
    }
    ASSERT_NE(span.record(2), nullptr);
    EXPECT_EQ(std::vector<uint8_t>(span.record(2), span.record(2) + length),
              std::vector<uint8_t>(original_.begin() + 10, original_.begin() + 20));
    SetupRecord wrongLength;
    EXPECT_FALSE(image.read(1, wrongLength));
    // A record length of 0 must give a count of 0 and not be used as a divisor.
    EXPECT_EQ(RecordSpan::over(original_.data(), original_.size(), 0).count, 0);
    // 100 bytes would make ten records, but with no data behind them record 1 must be a null
    // pointer.
    EXPECT_EQ(RecordSpan::over(nullptr, 100, length).record(1), nullptr);
}

}  // namespace
}  // namespace gs
