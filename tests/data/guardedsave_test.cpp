// Guarded saves: a record is written only while it holds what the edit started from, a
// save that fails part-way puts back what it wrote, and two processes saving one record
// never interleave or lose an update.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data/guardedsave.h"
#include "data/recordfile.h"
#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::patternBytes;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

constexpr int length = 12;
constexpr int mark = 5;  // the offset of the edited mark in the test records

std::vector<uint8_t> recordOf(const std::vector<uint8_t>& file, int n) {
    return {file.begin() + (n - 1) * length, file.begin() + n * length};
}

std::vector<uint8_t> withRecord(std::vector<uint8_t> file, int n, const std::vector<uint8_t>& r) {
    for (std::size_t i = 0; i < r.size(); ++i)
        file.at(static_cast<std::size_t>((n - 1) * length) + i) = r[i];
    return file;
}

class GuardedSaveTest : public ::testing::Test {
  protected:
    // Two files of three records each.
    void SetUp() override {
        writeBytes(first(), firstBytes_);
        writeBytes(second(), secondBytes_);
    }
    std::string first() const { return dir_.file("FIRST.DAT"); }
    std::string second() const { return dir_.file("SECOND.DAT"); }

    GuardedRecord edit(const std::string& path, const std::vector<uint8_t>& file, int n,
                       uint8_t newFirstByte) const {
        GuardedRecord r{path, length, n, recordOf(file, n), recordOf(file, n), mark, 'Y'};
        r.replacement[0] = newFirstByte;
        return r;
    }

    TempDir dir_;
    const std::vector<uint8_t> firstBytes_ = patternBytes(3 * length, 7);
    const std::vector<uint8_t> secondBytes_ = patternBytes(3 * length, 8);
};

TEST_F(GuardedSaveTest, WritesOnlyWhatStillHoldsWhatTheEditStartedFrom) {
    struct Case {
        const char* name;
        int changedOffset;  // -1: the record on disk is as the edit read it
        GuardedSaveResult result;
    };
    const Case cases[] = {
        {"unchanged", -1, GuardedSaveResult::written},
        {"a count changed elsewhere", 0, GuardedSaveResult::changedElsewhere},
        {"the last byte changed elsewhere", length - 1, GuardedSaveResult::changedElsewhere},
        {"only the edited mark changed", mark, GuardedSaveResult::written},
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<uint8_t> disk = firstBytes_;
        if (c.changedOffset >= 0) disk[length + c.changedOffset] ^= 0x40;
        writeBytes(first(), disk);
        const GuardedRecord r = edit(first(), firstBytes_, 2, 0x11);
        const GuardedSaveOutcome outcome = saveGuarded({r});
        EXPECT_EQ(outcome.result, c.result) << c.name;
        std::vector<uint8_t> expected = disk;
        if (c.result == GuardedSaveResult::written) {
            expected = withRecord(disk, 2, r.replacement);
            expected[length + mark] = 'Y';
        }
        EXPECT_EQ(readBytes(first()), expected) << c.name;
    }
}

TEST_F(GuardedSaveTest, AMarkOnlyRecordKeepsItsBytesAndGetsTheMark) {
    std::vector<uint8_t> disk = firstBytes_;
    disk[2 * length] ^= 0xff;  // whatever the record holds now is kept
    writeBytes(first(), disk);
    const GuardedRecord r{first(), length, 3, {}, {}, mark, 'Y'};
    EXPECT_EQ(saveGuarded({r}).result, GuardedSaveResult::written);
    disk[2 * length + mark] = 'Y';
    EXPECT_EQ(readBytes(first()), disk);
}

TEST_F(GuardedSaveTest, ARecordThatCannotBeReachedWritesNothing) {
    struct Case {
        const char* name;
        std::string path;
        int number;
    };
    const Case cases[] = {
        {"missing file", dir_.file("MISSING.DAT"), 1},
        {"record beyond the end", first(), 4},
        {"record 0", first(), 0},
    };
    for (const Case& c : cases) {
        // The other record is fine: it must not be written either.
        const GuardedRecord good = edit(second(), secondBytes_, 1, 0x22);
        const GuardedRecord bad{c.path, length, c.number, {}, {}, mark, 'Y'};
        const GuardedSaveOutcome outcome = saveGuarded({good, bad});
        EXPECT_EQ(outcome.result, GuardedSaveResult::notWritten) << c.name;
        EXPECT_EQ(outcome.record, 1u) << c.name;
        EXPECT_EQ(readBytes(first()), firstBytes_) << c.name;
        EXPECT_EQ(readBytes(second()), secondBytes_) << c.name;
    }
}

// The fault injected into the record file layer: write number failAt (from 0) of a save
// fails, after writing the first `torn` bytes of its record (a write cut short).
int writesDone = 0;
int failAt = 0;
int torn = 0;
bool faultyWrite(RecordFile& file, int number, const uint8_t* bytes) {
    if (writesDone++ != failAt) return file.writeBytes(number, bytes);
    if (torn > 0) {
        std::vector<uint8_t> part(length);
        file.readBytes(number, part.data());
        std::copy(bytes, bytes + torn, part.begin());
        file.writeBytes(number, part.data());
    }
    return false;
}

TEST_F(GuardedSaveTest, AWriteThatFailsLeavesEveryFileAsItWas) {
    struct Case {
        int failAt;
        int torn;
    };
    for (const Case c : {Case{0, 0}, Case{0, length / 2}, Case{1, 0}, Case{1, length - 1}}) {
        writesDone = 0;
        failAt = c.failAt;
        torn = c.torn;
        // A season first, then the header's mark last, as the editor saves them.
        const GuardedRecord season = edit(second(), secondBytes_, 2, 0x33);
        const GuardedRecord header{first(), length, 1, {}, {}, mark, 'Y'};
        const GuardedSaveOutcome outcome = saveGuarded({season, header}, faultyWrite);
        EXPECT_EQ(outcome.result, GuardedSaveResult::notWritten) << c.failAt << " " << c.torn;
        EXPECT_EQ(outcome.record, static_cast<std::size_t>(c.failAt));
        EXPECT_EQ(readBytes(first()), firstBytes_) << c.failAt << " " << c.torn;
        EXPECT_EQ(readBytes(second()), secondBytes_) << c.failAt << " " << c.torn;
    }
}

// Runs body in a child process; its exit code.
template <class Body>
pid_t inChild(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return pid;
}

int exitCode(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Two processes each add 1 to a counter in the same record many times, by reading it and
// saving it guarded, again after a refusal. Every addition must land.
TEST_F(GuardedSaveTest, TwoProcessesAddingToOneRecordLoseNoUpdate) {
    constexpr int additions = 300;
    const std::string path = first();
    const auto adder = [&] {
        for (int i = 0; i < additions;) {
            RecordFile file;
            std::vector<uint8_t> now(length);
            if (!file.open(path, length) || !file.readBytes(2, now.data())) return 2;
            file.close();
            GuardedRecord r{path, length, 2, now, now};
            const int count = r.replacement[0] | (r.replacement[1] << 8);
            r.replacement[0] = static_cast<uint8_t>((count + 1) & 0xff);
            r.replacement[1] = static_cast<uint8_t>((count + 1) >> 8);
            const GuardedSaveResult result = saveGuarded({r}).result;
            if (result == GuardedSaveResult::written)
                ++i;
            else if (result != GuardedSaveResult::changedElsewhere)
                return 3;
        }
        return 0;
    };
    std::vector<uint8_t> start = firstBytes_;
    start[length] = start[length + 1] = 0;
    writeBytes(path, start);
    const pid_t a = inChild(adder);
    const pid_t b = inChild(adder);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(exitCode(a), 0);
    EXPECT_EQ(exitCode(b), 0);
    const std::vector<uint8_t> end = readBytes(path);
    EXPECT_EQ(end[length] | (end[length + 1] << 8), 2 * additions);
    EXPECT_EQ(recordOf(end, 1), recordOf(start, 1));
    EXPECT_EQ(recordOf(end, 3), recordOf(start, 3));
}

// The held save: its first write tells the test it holds the lock and waits for the word.
int heldSignal = -1;
int heldGo = -1;
bool heldWrite(RecordFile& file, int number, const uint8_t* bytes) {
    const char c = 'h';
    char go = 0;
    if (::write(heldSignal, &c, 1) != 1 || ::read(heldGo, &go, 1) != 1) return false;
    return file.writeBytes(number, bytes);
}

// Whether the kernel's lock table shows a process waiting for a lock.
bool aSaveIsWaiting() {
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line))
        if (line.find("->") != std::string::npos) return true;
    return false;
}

TEST_F(GuardedSaveTest, ASecondProcessWaitsForTheFirstSaveAndThenFindsTheRecordChanged) {
    int signal[2], go[2];
    ASSERT_EQ(::pipe(signal), 0);
    ASSERT_EQ(::pipe(go), 0);
    heldSignal = signal[1];
    heldGo = go[0];
    const GuardedRecord firstEdit = edit(first(), firstBytes_, 2, 0x44);
    const GuardedRecord secondEdit = edit(first(), firstBytes_, 2, 0x55);
    const pid_t a = inChild([&] {
        return saveGuarded({firstEdit}, heldWrite).result == GuardedSaveResult::written ? 0 : 1;
    });
    ASSERT_GT(a, 0);
    char c = 0;
    ASSERT_EQ(::read(signal[0], &c, 1), 1);  // the first save holds its lock now
    const pid_t b = inChild([&] {
        const GuardedSaveResult r = saveGuarded({secondEdit}).result;
        return r == GuardedSaveResult::changedElsewhere ? 0 : 1;
    });
    ASSERT_GT(b, 0);
    // The second save waits at the lock while the first one is held.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool waiting = false;
    while (!(waiting = aSaveIsWaiting()) && std::chrono::steady_clock::now() < bound)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(waiting);
    int status = 0;
    EXPECT_EQ(::waitpid(b, &status, WNOHANG), 0) << "the second save did not wait";
    EXPECT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(exitCode(a), 0);
    EXPECT_EQ(exitCode(b), 0);
    std::vector<uint8_t> expected = withRecord(firstBytes_, 2, firstEdit.replacement);
    expected[length + mark] = 'Y';
    EXPECT_EQ(readBytes(first()), expected);
    for (int fd : {signal[0], signal[1], go[0], go[1]})
        ::close(fd);
}

}  // namespace
}  // namespace gs
