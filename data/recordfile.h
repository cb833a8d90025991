// Fixed-length record files: a file opened with a record length, read and written by
// record number (counted from 1), as a plain sequence of records with no header.
//
// A read of a record that does not exist (0, negative, beyond the last whole record) fails
// and leaves a cleared buffer. A write only replaces the bytes of an existing record: it
// never extends or truncates the file. Opening never creates a file except in create mode.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records.h"

namespace gs {

// Record length and decoder of each record type.
template <class Record>
struct RecordLayout;
template <>
struct RecordLayout<SetupRecord> {
    static constexpr int length = setupRecordLength;
    static SetupRecord decode(const uint8_t* bytes) { return decodeSetup(bytes); }
};
template <>
struct RecordLayout<ControlRecord> {
    static constexpr int length = controlRecordLength;
    static ControlRecord decode(const uint8_t* bytes) { return decodeControl(bytes); }
};
template <>
struct RecordLayout<SortIndexRecord> {
    static constexpr int length = sortIndexRecordLength;
    static SortIndexRecord decode(const uint8_t* bytes) { return decodeSortIndex(bytes); }
};
template <>
struct RecordLayout<InitialIndexRecord> {
    static constexpr int length = initialIndexRecordLength;
    static InitialIndexRecord decode(const uint8_t* bytes) { return decodeInitialIndex(bytes); }
};
template <>
struct RecordLayout<PlayerHeader> {
    static constexpr int length = headerRecordLength;
    static PlayerHeader decode(const uint8_t* bytes) { return decodeHeader(bytes); }
};
template <>
struct RecordLayout<SeasonRecord> {
    static constexpr int length = seasonRecordLength;
    static SeasonRecord decode(const uint8_t* bytes) { return decodeSeason(bytes); }
};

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

    // Typed forms: false (and a cleared record on reading) also when the record length of
    // the file does not match the type.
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
// renamed into place). For tools that build data sets; the programs never call it.
bool createRecordFile(const std::string& path, int recordLength, const std::vector<uint8_t>& bytes);
template <class Record>
bool createRecordFile(const std::string& path, const std::vector<Record>& records);

template <class Record>
bool RecordFile::read(int n, Record& out) const {
    constexpr int length = RecordLayout<Record>::length;
    uint8_t bytes[length];
    if (length_ != length || !readBytes(n, bytes)) {
        out = Record{};
        return false;
    }
    out = RecordLayout<Record>::decode(bytes);
    return true;
}

template <class Record>
bool RecordFile::write(int n, const Record& record) {
    if (length_ != RecordLayout<Record>::length) return false;
    return writeBytes(n, encode(record).data());
}

template <class Record>
bool RecordFile::readAll(std::vector<Record>& out) const {
    out.clear();
    std::vector<uint8_t> bytes;
    if (length_ != RecordLayout<Record>::length || readWhole(bytes) != WholeRead::read) {
        return false;
    }
    const std::size_t records = bytes.size() / length_;
    out.reserve(records);
    for (std::size_t i = 0; i < records; ++i) {
        out.push_back(RecordLayout<Record>::decode(bytes.data() + i * length_));
    }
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
bool createRecordFile(const std::string& path, const std::vector<Record>& records) {
    constexpr int length = RecordLayout<Record>::length;
    std::vector<uint8_t> bytes;
    bytes.reserve(records.size() * length);
    for (const Record& record : records) {
        const auto encoded = encode(record);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return createRecordFile(path, length, bytes);
}

}  // namespace gs
