// Saves that never overwrite what the edit did not read, and whose records change together
// or not at all.
//
// Every record of a save is locked (an advisory write lock on its bytes), read again, and the
// save goes on only when each still holds the bytes the edit started from; then the records
// are written in the order given and flushed to the disk. When one cannot be written, those
// already written get their earlier bytes back, so a failed save leaves the files as they were.
//
// Two saves of one record never interleave: the second waits for the first and then finds the
// record changed. It waits a few seconds at most (a save stuck with its locks held must not
// hold up another for ever): then it gives up, having written nothing.
//
// A save of several records keeps a journal in the data set's folder: the records' bytes
// before and after, written and flushed before the first record is written and removed once
// the last is on the disk. A save killed between its writes leaves its journal behind; the
// next save in that folder, or the next start of the editor, finds it and undoes what of it
// had landed. Undoing rather than finishing: the user of the killed save was never told it was
// saved, and the bytes before are the ones the files are known to have held together.
//
// Every failure carries its cause: the system's reason for the call that failed ("No space
// left on device", "Permission denied", "File too large") or what was wrong with the record.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

// One record of a save.
struct GuardedRecord {
    std::string path;
    int recordLength = 0;
    int64_t number = 0;  // from 1
    // The bytes the edit started from; empty when any content is fine.
    std::vector<uint8_t> expected;
    // The bytes to write; empty to write the record as it is now, with the mark set.
    std::vector<uint8_t> replacement;
    // A byte every save sets to the same value (the edited mark): set in what is written and
    // left out of the comparison, since a change of it alone loses nothing. -1: none.
    int markOffset = -1;
    uint8_t mark = 0;
};

enum class GuardedSaveResult {
    written,           // every record written and flushed
    changedElsewhere,  // a record no longer holds what the edit started from; nothing written
    held,              // another save held a record longer than the wait allows; nothing written
    notWritten,        // a file could not be opened, read, written or flushed; nothing changed
    partlyWritten,     // a write failed and an earlier record could not be put back
};

struct GuardedSaveOutcome {
    GuardedSaveResult result = GuardedSaveResult::written;
    // The record (index into the save) that was changed elsewhere, held, or could not be
    // written; the number of records for the save's journal.
    std::size_t record = 0;
    // Why it failed: the system's reason or what was wrong with the record; empty when the
    // save was written or a record changed elsewhere.
    std::string reason;
};

// Called while another save holds a record, before each further try: waits a moment and
// returns true to try again, or false to give up.
using LockPause = std::function<bool()>;

inline constexpr std::chrono::milliseconds defaultLockWait{5000};

// A pause that sleeps a twentieth of a second between tries and gives up once `limit` has
// passed since its first call.
LockPause sleepingPause(std::chrono::milliseconds limit = defaultLockWait);

// How a save writes bytes at an offset of an open file (its records and its journal): 0, or
// the errno of the failure. pwrite in full, or a stand-in in tests.
using RecordWriter =
    std::function<int(int fd, int64_t offset, const uint8_t* bytes, std::size_t size)>;

struct SaveOptions {
    RecordWriter writer;  // empty: pwrite
    LockPause pause;      // empty: sleepingPause()
    // The data set's folder: interrupted saves found there are undone first, and a save of
    // more than one record keeps its journal there. Empty: neither. Every record of a save
    // that keeps a journal must be a file of this folder.
    std::string journalFolder;
};

GuardedSaveOutcome saveGuarded(const std::vector<GuardedRecord>& records,
                               const SaveOptions& options = {});

// What became of an interrupted save found in a folder.
enum class RecoveryResult {
    undone,         // the records that had landed hold their bytes before the save again
    nothingLanded,  // killed before its first write: nothing to undo
    complete,       // every record had landed: the save stands
    changedSince,   // a record was written again since: that later save stands
    notRecovered,   // a record could not be reached or put back; the journal stays for later
    unreadable,     // the journal is not one this program writes; it is left as it is
};

struct InterruptedSave {
    std::string journal;  // the journal's name in the folder
    RecoveryResult result = RecoveryResult::nothingLanded;
    std::vector<std::string> putBack;  // "BATTER.DAT record 5", for each record put back
    std::string reason;                // why not recovered or unreadable
};

// Finds the journals that saves killed in folder left behind and undoes what had landed of
// each (a journal whose save is still running is left alone). Records are locked as a save
// locks them, with the options' pause; the writer is not used (putting back is never faked).
std::vector<InterruptedSave> recoverInterruptedSaves(const std::string& folder,
                                                     const SaveOptions& options = {});

// One record of a journal: where it is and its bytes before and after the save.
struct JournalRecord {
    std::string file;  // a file name of the journal's folder
    int recordLength = 0;
    int64_t number = 0;
    std::vector<uint8_t> before;
    std::vector<uint8_t> after;
    bool operator==(const JournalRecord&) const = default;
};

// The journal's text:
//   gsedit save journal
//   record BATTER.DAT 62 1234 <62 bytes before, in hex> <62 bytes after, in hex>
//   record HEADER.DAT 75 17 <hex> <hex>
//   end
std::string encodeSaveJournal(const std::vector<JournalRecord>& records);

// The longest journal read.
constexpr std::size_t saveJournalSizeLimit = 64 * 1024;

// Reads a journal's text. Only plain file names of the folder are accepted (never a path
// that leads out of it, nor a hidden name), each record once, at most 16 records of at most
// 4096 bytes. False with the reason when the text is not such a journal.
bool parseSaveJournal(std::string_view text, std::vector<JournalRecord>& records,
                      std::string& problem);

}  // namespace gs
