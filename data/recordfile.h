// Fixed-length record files: a file opened with a record length, read and written by
// record number (counted from 1), as a plain sequence of records with no header.
//
// A read of a record that does not exist (0, negative, beyond the last whole record) fails
// and leaves a cleared buffer. A write only replaces the bytes of an existing record: it
// never extends or truncates the file. Opening never creates a file except in create mode.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records.h"

namespace gs {

// Record lengths, decoders and encoders of each record type in the two formats. A record
// type's classic and wide lengths differ wherever its layouts do, so the record length a
// file is opened with tells which layout its typed reads and writes use.
template <class Record>
struct RecordLayout;
template <>
struct RecordLayout<SetupRecord> {
    static constexpr int length = setupRecordLength;
    static constexpr int wideLength = setupRecordLength;  // SETUP.REC has one layout
    static SetupRecord decode(const uint8_t* bytes) { return decodeSetup(bytes); }
    static SetupRecord decodeWide(const uint8_t* bytes) { return decodeSetup(bytes); }
    static auto encodeWide(const SetupRecord& r) { return encode(r); }
};
template <>
struct RecordLayout<ControlRecord> {
    static constexpr int length = controlRecordLength;
    static constexpr int wideLength = wideControlRecordLength;
    static ControlRecord decode(const uint8_t* bytes) { return decodeControl(bytes); }
    static ControlRecord decodeWide(const uint8_t* bytes) { return decodeWideControl(bytes); }
    static auto encodeWide(const ControlRecord& r) { return gs::encodeWide(r); }
};
template <>
struct RecordLayout<SortIndexRecord> {
    static constexpr int length = sortIndexRecordLength;
    static constexpr int wideLength = wideSortIndexRecordLength;
    static SortIndexRecord decode(const uint8_t* bytes) { return decodeSortIndex(bytes); }
    static SortIndexRecord decodeWide(const uint8_t* bytes) { return decodeWideSortIndex(bytes); }
    static auto encodeWide(const SortIndexRecord& r) { return gs::encodeWide(r); }
};
template <>
struct RecordLayout<InitialIndexRecord> {
    static constexpr int length = initialIndexRecordLength;
    static constexpr int wideLength = wideInitialIndexRecordLength;
    static InitialIndexRecord decode(const uint8_t* bytes) { return decodeInitialIndex(bytes); }
    static InitialIndexRecord decodeWide(const uint8_t* bytes) {
        return decodeWideInitialIndex(bytes);
    }
    static auto encodeWide(const InitialIndexRecord& r) { return gs::encodeWide(r); }
};
template <>
struct RecordLayout<PlayerHeader> {
    static constexpr int length = headerRecordLength;
    static constexpr int wideLength = wideHeaderRecordLength;
    static PlayerHeader decode(const uint8_t* bytes) { return decodeHeader(bytes); }
    static PlayerHeader decodeWide(const uint8_t* bytes) { return decodeWideHeader(bytes); }
    static auto encodeWide(const PlayerHeader& r) { return gs::encodeWide(r); }
};
template <>
struct RecordLayout<SeasonRecord> {
    static constexpr int length = seasonRecordLength;
    static constexpr int wideLength = seasonRecordLength;  // one layout in both formats
    static SeasonRecord decode(const uint8_t* bytes) { return decodeSeason(bytes); }
    static SeasonRecord decodeWide(const uint8_t* bytes) { return decodeSeason(bytes); }
    static auto encodeWide(const SeasonRecord& r) { return encode(r); }
};

// The record length of a record type in a format.
template <class Record>
constexpr int recordLength(DataSetFormat format) {
    return format == DataSetFormat::wide ? RecordLayout<Record>::wideLength
                                         : RecordLayout<Record>::length;
}

// The record decoded from stored bytes of the given record length: the classic or the wide
// layout by the length. False (and a cleared record) for a length of neither.
template <class Record>
bool decodeRecord(const uint8_t* bytes, int length, Record& out) {
    if (length == RecordLayout<Record>::length) {
        out = RecordLayout<Record>::decode(bytes);
    } else if (length == RecordLayout<Record>::wideLength) {
        out = RecordLayout<Record>::decodeWide(bytes);
    } else {
        out = Record{};
        return false;
    }
    return true;
}

// The stored bytes of a record in a format.
template <class Record>
std::vector<uint8_t> encodeRecord(const Record& record, DataSetFormat format) {
    if (format == DataSetFormat::wide) {
        const auto bytes = RecordLayout<Record>::encodeWide(record);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    const auto bytes = encode(record);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

class RecordFile {
  public:
    enum class Mode {
        readOnly,   // the file must exist; writes fail
        readWrite,  // the file must exist
        create,     // read and write; a missing file is created empty
    };

    RecordFile() = default;
    ~RecordFile() { close(); }
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens a regular file for record access; false (and closed) when it cannot be opened,
    // is not a regular file, or the record length is not positive.
    bool open(const std::string& path, int recordLength, Mode mode = Mode::readOnly);
    // Closes the file; harmless when not open.
    void close();
    bool isOpen() const { return fd_ >= 0; }
    int recordLength() const { return length_; }
    // Number of whole records: the file length divided by the record length, rounded down.
    int count() const;
    // Length of the file in bytes; 0 when it is not open.
    long long size() const;

    // Reads record n into exactly recordLength() bytes; on failure they are all zero.
    bool readBytes(int n, uint8_t* bytes) const;
    // Replaces record n with exactly recordLength() bytes; false when n is not an existing
    // record, the file is read-only, or the write is short.
    bool writeBytes(int n, const uint8_t* bytes);
    // Waits for a write lock on the bytes of record n (an advisory fcntl lock of this open
    // file, so it holds against every other opening, in this process or another); it lasts
    // until the file is closed. False when the file is not open for writing.
    bool lockRecord(int n);

    // Typed forms: the layout is the classic or the wide one of the type by the record
    // length the file was opened with; false (and a cleared record on reading) also when
    // that length is neither.
    template <class Record>
    bool read(int n, Record& out) const;
    template <class Record>
    bool write(int n, const Record& record);
    // Reads every whole record of the file in one pass; false also when the file changed
    // while it was read (see readWhole).
    template <class Record>
    bool readAll(std::vector<Record>& out) const;

    // How a read of the whole file ended.
    enum class WholeRead {
        read,     // every whole record, as the file held them
        failed,   // not open, or a read error
        changed,  // the file changed length, or its path stopped naming it, during the read
    };
    // Reads every whole record of the file with one read into out (left empty unless read).
    // A file whose length is not what it was at open, or that is removed or replaced
    // between the open and the end of the read, is reported changed: nothing beyond the
    // length it had when the read began is ever taken.
    template <class Bytes>
    WholeRead readWhole(Bytes& out) const;

  private:
    // The whole read into the buffer that sized(context, size) makes (and gives the start of).
    WholeRead readWholeInto(uint8_t* (*sized)(void* context, std::size_t size),
                            void* context) const;

    int fd_ = -1;
    std::string path_;
    long long openedSize_ = 0;  // the file's length when it was opened
    int length_ = 0;
    bool writable_ = false;
};

// Replaces the file at path with the given records, written whole (through a temporary file
// renamed into place) in a format. For tools that build data sets; the programs never call it.
bool createRecordFile(const std::string& path, int recordLength, const std::vector<uint8_t>& bytes);
template <class Record>
bool createRecordFile(const std::string& path, const std::vector<Record>& records,
                      DataSetFormat format = DataSetFormat::classic);

template <class Record>
bool RecordFile::read(int n, Record& out) const {
    constexpr int longest =
        std::max(RecordLayout<Record>::length, RecordLayout<Record>::wideLength);
    uint8_t bytes[longest];
    const bool typed =
        length_ == RecordLayout<Record>::length || length_ == RecordLayout<Record>::wideLength;
    if (!typed || !readBytes(n, bytes)) {
        out = Record{};
        return false;
    }
    return decodeRecord(bytes, length_, out);
}

template <class Record>
bool RecordFile::write(int n, const Record& record) {
    if (length_ == RecordLayout<Record>::length) return writeBytes(n, encode(record).data());
    if (length_ == RecordLayout<Record>::wideLength) {
        return writeBytes(n, RecordLayout<Record>::encodeWide(record).data());
    }
    return false;
}

template <class Record>
bool RecordFile::readAll(std::vector<Record>& out) const {
    out.clear();
    std::vector<uint8_t> bytes;
    const bool typed =
        length_ == RecordLayout<Record>::length || length_ == RecordLayout<Record>::wideLength;
    if (!typed || readWhole(bytes) != WholeRead::read) return false;
    const std::size_t records = bytes.size() / length_;
    out.resize(records);
    for (std::size_t i = 0; i < records; ++i)
        decodeRecord(bytes.data() + i * length_, length_, out[i]);
    return true;
}

// A byte vector whose growth leaves the new bytes unset, for buffers that are read over
// whole at once.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}  // NOLINT: allocators convert
    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using RecordBytes = std::vector<uint8_t, UnsetAllocator<uint8_t>>;

template <class Bytes>
RecordFile::WholeRead RecordFile::readWhole(Bytes& out) const {
    out.clear();
    const WholeRead result = readWholeInto(
        [](void* context, std::size_t size) {
            Bytes& bytes = *static_cast<Bytes*>(context);
            bytes.resize(size);
            return bytes.data();
        },
        &out);
    if (result != WholeRead::read) out.clear();
    return result;
}

template <class Record>
bool createRecordFile(const std::string& path, const std::vector<Record>& records,
                      DataSetFormat format) {
    const int length = recordLength<Record>(format);
    std::vector<uint8_t> bytes;
    bytes.reserve(records.size() * length);
    for (const Record& record : records) {
        const std::vector<uint8_t> encoded = encodeRecord(record, format);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return createRecordFile(path, length, bytes);
}

}  // namespace gs
