// A record file held in memory: read whole with one read, then scanned in place.
//
// Scans (the Leader Board's passes, the reports, the player lists) load each file they
// walk into an image instead of reading it record by record. A file that changes length,
// or is removed or replaced, while it is read is reported changed and gives no records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/recordfile.h"

namespace gs {

// Whole records laid out one after another in memory; record n (from 1) at
// (n - 1) * length. It does not own the bytes.
struct RecordSpan {
    const uint8_t* bytes = nullptr;
    int count = 0;
    int length = 0;

    // Record n, or null when there is no such record.
    const uint8_t* record(int n) const {
        return n >= 1 && n <= count ? bytes + static_cast<std::size_t>(n - 1) * length : nullptr;
    }
    // Whole records of length in size bytes.
    static RecordSpan over(const uint8_t* bytes, std::size_t size, int length);
};

class RecordImage {
  public:
    enum class Status {
        loaded,
        missing,  // cannot be opened as a regular file, or cannot be read
        changed,  // changed length, or was removed or replaced, while it was read
    };

    // Reads the file at path whole; on anything but loaded the image is empty.
    Status load(const std::string& path, int recordLength);
    RecordSpan span() const { return RecordSpan::over(bytes_.data(), bytes_.size(), length_); }
    int count() const { return span().count; }

    // Typed record n, in the classic or wide layout of the type by the image's record
    // length; false and a cleared record when there is no such record or the length is
    // neither.
    template <class Record>
    bool read(int n, Record& out) const;

  private:
    RecordBytes bytes_;
    int length_ = 0;
};

template <class Record>
bool RecordImage::read(int n, Record& out) const {
    const uint8_t* bytes = span().record(n);
    if (bytes == nullptr) {
        out = Record{};
        return false;
    }
    return decodeRecord(bytes, length_, out);
}

}  // namespace gs
