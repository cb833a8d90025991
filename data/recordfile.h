// Fixed-length record files: a file opened with a record length, read and written by
// record number (counted from 1), as a plain sequence of records with no header.
//
// A read of a record that does not exist (0, negative, beyond the last whole record) fails
// and leaves a cleared buffer. A write only replaces the bytes of an existing record: it
// never extends or truncates the file. Opening never creates a file except in create mode.
#pragma once

#include <cstdint>
#include <string>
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
    // Reads every whole record of the file in one pass.
    template <class Record>
    bool readAll(std::vector<Record>& out) const;

  private:
    bool readAllBytes(std::vector<uint8_t>& out) const;

    int fd_ = -1;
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
    if (length_ != RecordLayout<Record>::length || !readAllBytes(bytes)) return false;
    const std::size_t records = bytes.size() / length_;
    out.reserve(records);
    for (std::size_t i = 0; i < records; ++i) {
        out.push_back(RecordLayout<Record>::decode(bytes.data() + i * length_));
    }
    return true;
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
