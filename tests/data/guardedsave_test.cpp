// Guarded saves: a record is written only while it holds what the edit started from, a
// save that fails part-way puts back what it wrote and says why, two processes saving one
// record never interleave or lose an update, a save held up by a stuck one gives up, and a
// save killed between its writes is undone by the next one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data/guardedsave.h"
#include "data/recordfile.h"
#include "tests/data/heldlock.h"
#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::HeldLock;
using testing::patternBytes;
using testing::readBytes;
using testing::saveJournals;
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

TEST_F(GuardedSaveTest, ARecordThatCannotBeReachedWritesNothingAndSaysWhy) {
    struct Case {
        const char* name;
        std::string path;
        int number;
        const char* reason;
    };
    const Case cases[] = {
        {"missing file", dir_.file("MISSING.DAT"), 1, "No such file or directory"},
        {"a folder", dir_.slash(), 1, "Is a directory"},
        {"a FIFO", dir_.file("FIFO.DAT"), 1, "FIFO.DAT is not a regular file"},
        {"record beyond the end", first(), 4, "FIRST.DAT ends before record 4"},
        {"record 0", first(), 0, "There is no record 0 in FIRST.DAT"},
    };
    ASSERT_EQ(::mkfifo(dir_.file("FIFO.DAT").c_str(), 0644), 0);
    for (const Case& c : cases) {
        // The other record is fine: it must not be written either.
        const GuardedRecord good = edit(second(), secondBytes_, 1, 0x22);
        const GuardedRecord bad{c.path, length, c.number, {}, {}, mark, 'Y'};
        const GuardedSaveOutcome outcome = saveGuarded({good, bad});
        EXPECT_EQ(outcome.result, GuardedSaveResult::notWritten) << c.name;
        EXPECT_EQ(outcome.record, 1u) << c.name;
        EXPECT_NE(outcome.reason.find(c.reason), std::string::npos)
            << c.name << ": " << outcome.reason;
        EXPECT_EQ(readBytes(first()), firstBytes_) << c.name;
        EXPECT_EQ(readBytes(second()), secondBytes_) << c.name;
    }
}

// The fault injected into the writes of a save: write number failAt (from 0) fails with
// `error`, after writing the first `torn` bytes of its record (a write cut short).
struct FaultyWriter {
    int failAt = 0;
    int torn = 0;
    int error = EIO;
    int done = 0;
    int operator()(int fd, int64_t offset, const uint8_t* bytes, std::size_t size) {
        if (done++ != failAt) return ::pwrite(fd, bytes, size, offset) == ssize_t(size) ? 0 : errno;
        if (torn > 0 && ::pwrite(fd, bytes, static_cast<std::size_t>(torn), offset) != torn)
            return errno;
        return error;
    }
};

TEST_F(GuardedSaveTest, AWriteThatFailsLeavesEveryFileAsItWasAndGivesTheSystemsReason) {
    struct Case {
        int failAt;  // with the journal, write 0 is the journal's
        int torn;
        int error;
        bool journal;
        std::size_t record;  // the one named: 2 is the journal
        const char* reason;
    };
    const Case cases[] = {
        {0, 0, ENOSPC, false, 0, "No space left on device"},
        {0, length / 2, EFBIG, false, 0, "File too large"},
        {1, 0, EACCES, false, 1, "Permission denied"},
        {1, length - 1, ENOSPC, false, 1, "No space left on device"},
        {0, 5, ENOSPC, true, 2, "No space left on device"},
        {1, length / 2, EFBIG, true, 0, "File too large"},
        {2, 0, EIO, true, 1, "Input/output error"},
    };
    for (const Case& c : cases) {
        const std::string name =
            std::to_string(c.failAt) + " " + std::to_string(c.torn) + (c.journal ? " journal" : "");
        // A season first, then the header's mark last, as the editor saves them.
        const GuardedRecord season = edit(second(), secondBytes_, 2, 0x33);
        const GuardedRecord header{first(), length, 1, {}, {}, mark, 'Y'};
        SaveOptions options;
        options.writer = FaultyWriter{c.failAt, c.torn, c.error};
        if (c.journal) options.journalFolder = dir_.slash();
        const GuardedSaveOutcome outcome = saveGuarded({season, header}, options);
        EXPECT_EQ(outcome.result, GuardedSaveResult::notWritten) << name;
        EXPECT_EQ(outcome.record, c.record) << name;
        EXPECT_EQ(outcome.reason, c.reason) << name;
        EXPECT_EQ(readBytes(first()), firstBytes_) << name;
        EXPECT_EQ(readBytes(second()), secondBytes_) << name;
        EXPECT_EQ(saveJournals(dir_.slash()), std::vector<std::string>{}) << name;
    }
}

TEST_F(GuardedSaveTest, ASaveHeldUpByAStuckOneGivesUpAndWritesNothing) {
    // Another save holds the second record of the save and never lets go.
    HeldLock stuck(second(), length, length);
    ASSERT_TRUE(stuck.held());
    int pauses = 0;
    const auto pause = sleepingPause(std::chrono::milliseconds(150));
    SaveOptions options;
    options.pause = [&] {
        ++pauses;
        return pause();
    };
    options.journalFolder = dir_.slash();
    const GuardedRecord header{first(), length, 1, {}, {}, mark, 'Y'};
    const GuardedRecord season = edit(second(), secondBytes_, 2, 0x33);
    const GuardedSaveOutcome outcome = saveGuarded({season, header}, options);
    EXPECT_EQ(outcome.result, GuardedSaveResult::held);
    EXPECT_EQ(outcome.record, 0u);
    EXPECT_EQ(outcome.reason, "Another save holds SECOND.DAT record 2");
    // It slept between tries (about a twentieth of a second each) instead of spinning.
    EXPECT_GE(pauses, 2);
    EXPECT_LE(pauses, 10);
    EXPECT_EQ(readBytes(first()), firstBytes_);
    EXPECT_EQ(readBytes(second()), secondBytes_);
    // Once the stuck save is gone the same save goes through.
    stuck.release();
    options.pause = sleepingPause(std::chrono::milliseconds(150));
    EXPECT_EQ(saveGuarded({season, header}, options).result, GuardedSaveResult::written);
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

TEST_F(GuardedSaveTest, ASecondProcessWaitsForTheFirstSaveAndThenFindsTheRecordChanged) {
    int signal[2], go[2], waiting[2];
    ASSERT_EQ(::pipe(signal), 0);
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(waiting), 0);
    const GuardedRecord firstEdit = edit(first(), firstBytes_, 2, 0x44);
    const GuardedRecord secondEdit = edit(first(), firstBytes_, 2, 0x55);
    // The first save's write tells the test that it holds its lock, and waits for the word.
    const pid_t a = inChild([&] {
        SaveOptions options;
        options.writer = [&](int fd, int64_t offset, const uint8_t* bytes, std::size_t size) {
            char c = 'h';
            if (::write(signal[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) return EIO;
            return ::pwrite(fd, bytes, size, offset) == ssize_t(size) ? 0 : errno;
        };
        return saveGuarded({firstEdit}, options).result == GuardedSaveResult::written ? 0 : 1;
    });
    ASSERT_GT(a, 0);
    char c = 0;
    ASSERT_EQ(::read(signal[0], &c, 1), 1);  // the first save holds its lock now
    // The second save says when it starts to wait, and would wait up to ten seconds.
    const pid_t b = inChild([&] {
        SaveOptions options;
        const LockPause sleeping = sleepingPause(std::chrono::seconds(10));
        options.pause = [&, told = false]() mutable {
            if (!told && ::write(waiting[1], "w", 1) != 1) return false;
            told = true;
            return sleeping();
        };
        const GuardedSaveResult r = saveGuarded({secondEdit}, options).result;
        return r == GuardedSaveResult::changedElsewhere ? 0 : 1;
    });
    ASSERT_GT(b, 0);
    ASSERT_EQ(::read(waiting[0], &c, 1), 1);  // the second save waits at the lock
    int status = 0;
    EXPECT_EQ(::waitpid(b, &status, WNOHANG), 0) << "the second save did not wait";
    EXPECT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(exitCode(a), 0);
    EXPECT_EQ(exitCode(b), 0);
    std::vector<uint8_t> expected = withRecord(firstBytes_, 2, firstEdit.replacement);
    expected[length + mark] = 'Y';
    EXPECT_EQ(readBytes(first()), expected);
    for (int fd : {signal[0], signal[1], go[0], go[1], waiting[0], waiting[1]})
        ::close(fd);
}

// The writes of a save whose process is killed (SIGKILL: nothing of it runs any more)
// before its write `at` (from 0, the journal's), or right after it.
struct KillingWriter {
    int at = 0;
    bool afterIt = false;
    int done = 0;
    int operator()(int fd, int64_t offset, const uint8_t* bytes, std::size_t size) {
        if (done == at && !afterIt) ::kill(::getpid(), SIGKILL);
        const int error = ::pwrite(fd, bytes, size, offset) == ssize_t(size) ? 0 : errno;
        if (done++ == at) ::kill(::getpid(), SIGKILL);
        return error;
    }
};

class InterruptedSaveTest : public GuardedSaveTest {
  protected:
    // The editor's statistical save: a season of SECOND.DAT, then the mark of a header of
    // FIRST.DAT, with the journal in the folder.
    GuardedRecord season() const { return edit(second(), secondBytes_, 2, 0x33); }
    GuardedRecord header() const { return {first(), length, 1, {}, {}, mark, 'Y'}; }
    std::vector<uint8_t> seasonSaved() const {
        std::vector<uint8_t> bytes = withRecord(secondBytes_, 2, season().replacement);
        bytes[length + mark] = 'Y';
        return bytes;
    }
    std::vector<uint8_t> headerMarked() const {
        std::vector<uint8_t> bytes = firstBytes_;
        bytes[mark] = 'Y';
        return bytes;
    }
    // Runs the save in a child process killed as the writer says.
    void killedSave(KillingWriter writer) {
        const pid_t child = inChild([&] {
            SaveOptions options;
            options.writer = writer;
            options.journalFolder = dir_.slash();
            saveGuarded({season(), header()}, options);
            return 0;
        });
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
    }
};

TEST_F(InterruptedSaveTest, ASaveKilledBetweenItsWritesIsUndoneAndOneKilledAfterThemStands) {
    struct Case {
        const char* name;
        KillingWriter writer;
        std::vector<RecoveryResult> found;
        bool landed;  // season and mark, else neither
    };
    const Case cases[] = {
        {"while writing the journal", {0, false}, {}, false},
        {"after the journal", {1, false}, {RecoveryResult::nothingLanded}, false},
        {"between the season and the mark", {2, false}, {RecoveryResult::undone}, false},
        {"after the mark", {2, true}, {RecoveryResult::complete}, true},
    };
    for (const Case& c : cases) {
        SetUp();
        killedSave(c.writer);
        if (c.writer.at == 2 && !c.writer.afterIt) {
            // The fault itself: the season changed, the header not marked.
            EXPECT_EQ(readBytes(second()), seasonSaved());
            EXPECT_EQ(readBytes(first()), firstBytes_);
        }
        EXPECT_EQ(saveJournals(dir_.slash()).size(), 1u) << c.name;
        const std::vector<InterruptedSave> found = recoverInterruptedSaves(dir_.slash());
        std::vector<RecoveryResult> results;
        for (const InterruptedSave& save : found)
            results.push_back(save.result);
        EXPECT_EQ(results, c.found) << c.name;
        if (c.found == std::vector{RecoveryResult::undone}) {
            EXPECT_EQ(found[0].putBack, std::vector<std::string>{"SECOND.DAT record 2"});
        }
        EXPECT_EQ(readBytes(second()), c.landed ? seasonSaved() : secondBytes_) << c.name;
        EXPECT_EQ(readBytes(first()), c.landed ? headerMarked() : firstBytes_) << c.name;
        EXPECT_EQ(saveJournals(dir_.slash()), std::vector<std::string>{}) << c.name;
    }
}

TEST_F(InterruptedSaveTest, TheNextSaveUndoesAKilledOneFirst) {
    killedSave({2, false});
    // Another save in the folder: of the third record's mark alone.
    SaveOptions options;
    options.journalFolder = dir_.slash();
    EXPECT_EQ(saveGuarded({{first(), length, 3, {}, {}, mark, 'Y'}}, options).result,
              GuardedSaveResult::written);
    std::vector<uint8_t> expected = firstBytes_;
    expected[2 * length + mark] = 'Y';
    EXPECT_EQ(readBytes(first()), expected);
    EXPECT_EQ(readBytes(second()), secondBytes_);
    EXPECT_EQ(saveJournals(dir_.slash()), std::vector<std::string>{});
}

TEST_F(InterruptedSaveTest, ARecordWrittenAgainSinceKeepsTheLaterSave) {
    killedSave({2, false});
    // A later save wrote the season again before the journal was found.
    std::vector<uint8_t> later = seasonSaved();
    later[length + 3] ^= 0x5a;
    writeBytes(second(), later);
    const std::vector<InterruptedSave> found = recoverInterruptedSaves(dir_.slash());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].result, RecoveryResult::changedSince);
    EXPECT_EQ(readBytes(second()), later);
    EXPECT_EQ(readBytes(first()), firstBytes_);
    EXPECT_EQ(saveJournals(dir_.slash()), std::vector<std::string>{});
}

TEST_F(InterruptedSaveTest, TheJournalOfASaveStillRunningIsLeftAlone) {
    int signal[2], go[2];
    ASSERT_EQ(::pipe(signal), 0);
    ASSERT_EQ(::pipe(go), 0);
    // The save stops before its last write (the mark) until the test says go.
    const pid_t child = inChild([&] {
        SaveOptions options;
        options.journalFolder = dir_.slash();
        options.writer = [&, done = 0](int fd, int64_t offset, const uint8_t* bytes,
                                       std::size_t size) mutable {
            char c = 's';
            if (done++ == 2 && (::write(signal[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1))
                return EIO;
            return ::pwrite(fd, bytes, size, offset) == ssize_t(size) ? 0 : errno;
        };
        return saveGuarded({season(), header()}, options).result == GuardedSaveResult::written ? 0
                                                                                               : 1;
    });
    ASSERT_GT(child, 0);
    char c = 0;
    ASSERT_EQ(::read(signal[0], &c, 1), 1);
    // Between its writes, as a killed save would be: but it is alive, and its journal stays.
    EXPECT_EQ(recoverInterruptedSaves(dir_.slash()).size(), 0u);
    EXPECT_EQ(readBytes(second()), seasonSaved());
    EXPECT_EQ(saveJournals(dir_.slash()).size(), 1u);
    EXPECT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(exitCode(child), 0);
    EXPECT_EQ(readBytes(second()), seasonSaved());
    EXPECT_EQ(readBytes(first()), headerMarked());
    EXPECT_EQ(saveJournals(dir_.slash()), std::vector<std::string>{});
    for (int fd : {signal[0], signal[1], go[0], go[1]})
        ::close(fd);
}

TEST_F(InterruptedSaveTest, AJournalThatIsNoneOfOursIsLeftAndTouchesNothing) {
    // A journal that would put bytes into a file outside the folder, and one of nonsense.
    TempDir outside;
    writeBytes(outside.file("OTHER.DAT"), firstBytes_);
    const std::vector<JournalRecord> leading{
        {"FIRST.DAT", length, 1, recordOf(firstBytes_, 1), recordOf(firstBytes_, 1)}};
    std::string text = encodeSaveJournal(leading);
    text.replace(text.find("FIRST.DAT"), 9, "../" + outside.file("OTHER.DAT"));
    std::ofstream(dir_.file(".gsedit-save-1-1")) << text;
    std::ofstream(dir_.file(".gsedit-save-1-2")) << "nonsense\n";
    const std::vector<InterruptedSave> found = recoverInterruptedSaves(dir_.slash());
    ASSERT_EQ(found.size(), 2u);
    for (const InterruptedSave& save : found) {
        EXPECT_EQ(save.result, RecoveryResult::unreadable) << save.journal;
        EXPECT_FALSE(save.reason.empty()) << save.journal;
    }
    EXPECT_EQ(readBytes(outside.file("OTHER.DAT")), firstBytes_);
    EXPECT_EQ(saveJournals(dir_.slash()).size(), 2u);
}

TEST(SaveJournalTest, ReadsWhatItWritesAndRefusesAnythingElse) {
    const std::vector<JournalRecord> records{
        {"BATTER.DAT", 4, 1234567890123, {1, 2, 3, 4}, {5, 6, 0xfe, 0xff}},
        {"HEADER.DAT", 2, 17, {0, 0xff}, {0x10, 0xff}},
    };
    const std::string text = encodeSaveJournal(records);
    std::vector<JournalRecord> read;
    std::string problem;
    ASSERT_TRUE(parseSaveJournal(text, read, problem)) << problem;
    EXPECT_EQ(read, records);

    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const std::string empty = "gsedit save journal\nend\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"nothing", ""},
        {"no record", empty},
        {"no end", text.substr(0, text.size() - 4)},
        {"a path", replaced("BATTER.DAT", "../BATTER.DAT")},
        {"a hidden name", replaced("BATTER.DAT", ".gsedit-save-1-1")},
        {"record 0", replaced(" 17 ", " 0 ")},
        {"a leading zero", replaced(" 17 ", " 017 ")},
        {"a negative length", replaced(" 2 17 ", " -2 17 ")},
        {"bytes short of the length", replaced("00ff", "00")},
        {"upper-case digits", replaced("fe", "FE")},
        {"two spaces", replaced(" 17", "  17")},
        {"a record twice", replaced("HEADER.DAT 2 17", "BATTER.DAT 2 1234567890123")},
        {"a length beyond the limit", replaced(" 2 17 ", " 4097 17 ")},
        {"too long", text + std::string(saveJournalSizeLimit, ' ')},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(parseSaveJournal(c.text, read, problem)) << c.name;
        EXPECT_FALSE(problem.empty()) << c.name;
        EXPECT_TRUE(read.empty()) << c.name;
    }
}

}  // namespace
}  // namespace gs
