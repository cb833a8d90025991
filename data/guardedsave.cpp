// Guarded saves over record files opened for this one save and closed at its end, which
// also releases the locks.
#include "data/guardedsave.h"

#include <algorithm>
#include <numeric>

#include "data/recordfile.h"

namespace gs {

namespace {

bool plainWrite(RecordFile& file, int number, const uint8_t* bytes) {
    return file.writeBytes(number, bytes);
}

// Whether the record still holds what the edit started from, the mark left out.
bool unchanged(const GuardedRecord& r, const std::vector<uint8_t>& now) {
    if (r.expected.empty()) return true;
    if (r.expected.size() != now.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (static_cast<int>(i) != r.markOffset && r.expected[i] != now[i]) return false;
    }
    return true;
}

}  // namespace

GuardedSaveOutcome saveGuarded(const std::vector<GuardedRecord>& records, RecordWriter writer) {
    if (writer == nullptr) writer = plainWrite;
    const std::size_t n = records.size();
    std::vector<RecordFile> files(n);
    std::vector<std::vector<uint8_t>> before(n);
    // Locks are taken in one order (file, then record) whatever the order of writing, so two
    // saves over the same records cannot wait for each other.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (records[a].path != records[b].path) return records[a].path < records[b].path;
        return records[a].number < records[b].number;
    });
    for (const std::size_t i : order) {
        const GuardedRecord& r = records[i];
        const bool sized = r.replacement.empty() ||
                           r.replacement.size() == static_cast<std::size_t>(r.recordLength);
        before[i].assign(static_cast<std::size_t>(std::max(r.recordLength, 0)), 0);
        if (!sized || !files[i].open(r.path, r.recordLength, RecordFile::Mode::readWrite) ||
            !files[i].lockRecord(r.number) || !files[i].readBytes(r.number, before[i].data())) {
            return {GuardedSaveResult::notWritten, i};
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!unchanged(records[i], before[i])) return {GuardedSaveResult::changedElsewhere, i};
    }
    for (std::size_t i = 0; i < n; ++i) {
        const GuardedRecord& r = records[i];
        std::vector<uint8_t> bytes = r.replacement.empty() ? before[i] : r.replacement;
        if (r.markOffset >= 0 && static_cast<std::size_t>(r.markOffset) < bytes.size()) {
            bytes[static_cast<std::size_t>(r.markOffset)] = r.mark;
        }
        if (writer(files[i], r.number, bytes.data())) continue;
        // A write that failed may have left part of its record: it is put back too, and
        // every record is read again to tell whether the files are as they were.
        bool restored = true;
        std::vector<uint8_t> now(before[i].size());
        for (std::size_t j = 0; j <= i; ++j) {
            now.resize(before[j].size());
            plainWrite(files[j], records[j].number, before[j].data());
            if (!files[j].readBytes(records[j].number, now.data()) || now != before[j]) {
                restored = false;
            }
        }
        return {restored ? GuardedSaveResult::notWritten : GuardedSaveResult::partlyWritten, i};
    }
    return {GuardedSaveResult::written, 0};
}

}  // namespace gs
