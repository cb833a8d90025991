// Saves that never overwrite what the edit did not read. Every record of a save is locked
// (an advisory write lock on its bytes), read again, and the save goes on only when each
// still holds the bytes the edit started from; then the records are written in the order
// given. When one cannot be written, those already written get their earlier bytes back,
// so a failed save leaves the files as they were. Two saves of one record never interleave:
// the second waits for the first and then finds the record changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gs {

class RecordFile;

// One record of a save.
struct GuardedRecord {
    std::string path;
    int recordLength = 0;
    int number = 0;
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
    written,           // every record written
    changedElsewhere,  // a record no longer holds what the edit started from; nothing written
    notWritten,        // a file could not be opened, read or written; nothing changed
    partlyWritten,     // a write failed and an earlier record could not be put back
};

struct GuardedSaveOutcome {
    GuardedSaveResult result = GuardedSaveResult::written;
    // The record (index into the save) that was changed elsewhere or could not be written.
    std::size_t record = 0;
};

// How a record is written: RecordFile::writeBytes, or a stand-in in tests.
using RecordWriter = bool (*)(RecordFile& file, int number, const uint8_t* bytes);

GuardedSaveOutcome saveGuarded(const std::vector<GuardedRecord>& records,
                               RecordWriter writer = nullptr);

}  // namespace gs
