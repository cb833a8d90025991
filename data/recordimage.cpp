// Record files read whole into memory.
#include "data/recordimage.h"

#include <climits>

namespace gs {

RecordSpan RecordSpan::over(const uint8_t* bytes, std::size_t size, int length) {
    // A length of zero would divide by zero below; the default span has count 0, so its record()
    // gives null for every n.
    if (bytes == nullptr || length <= 0) return RecordSpan{};
    // The division drops a partial last record: 160 bytes at length 75 give 2.
    const std::size_t records = size / static_cast<std::size_t>(length);
    return RecordSpan{bytes, records > INT_MAX ? INT_MAX : static_cast<int>(records), length};
}

RecordImage::Status RecordImage::load(const std::string& path, int recordLength) {
    // Emptied before the open, so that a reused image keeps no old records when the open fails.
    bytes_.clear();
    length_ = recordLength;
    RecordFile file;
    if (!file.open(path, recordLength)) return Status::missing;
    switch (file.readWhole(bytes_)) {
        case RecordFile::WholeRead::read:
            return Status::loaded;
        case RecordFile::WholeRead::changed:
            return Status::changed;
        case RecordFile::WholeRead::failed:
            break;
    }
    return Status::missing;
}

}  // namespace gs
