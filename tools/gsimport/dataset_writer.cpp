// Writing the files of a data set.
#include "tools/gsimport/dataset_writer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/gsimport/file_steps.h"

namespace gs::importer {

namespace fs = std::filesystem;

namespace {

// Writes records to a new file, flushed; 0 or the errno.
template <class Record>
int writeRecords(const fs::path& path, const Record* records, size_t count) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < count; ++i) {
        const auto record = encode(records[i]);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return writeNewFile(path.string(), bytes.data(), bytes.size());
}

template <class Record>
int writeRecords(const fs::path& path, const std::vector<Record>& records) {
    return writeRecords(path, records.data(), records.size());
}

// Writes the six files into folder; 0 or the first errno.
int writeFiles(const DataSetImage& image, const fs::path& folder) {
    int error = writeRecords(folder / "CONTROL.DAT", &image.control, 1);
    if (error == 0) error = writeRecords(folder / "SORTIDX.DAT", image.sortIndex);
    if (error == 0) error = writeRecords(folder / "HEADER.DAT", image.headers);
    if (error == 0) error = writeRecords(folder / "BATTER.DAT", image.batting);
    if (error == 0) error = writeRecords(folder / "PITCHER.DAT", image.pitching);
    if (error == 0)
        error = writeRecords(folder / "HEADPTRS.DAT", image.initialIndex.data(),
                             image.initialIndex.size());
    return error;
}

}  // namespace

bool isValidDataSetName(std::string_view name) {
    if (name.empty() || name.size() > 12) return false;
    for (char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-') return false;
    }
    return true;
}

int writeDataSetFolder(const DataSetImage& image, const std::string& folder) {
    if (::mkdir(folder.c_str(), 0755) != 0) return errno;
    int error = writeFiles(image, folder);
    if (error == 0) error = flushPath(folder);
    if (error != 0) removeTree(folder);
    return error;
}

}  // namespace gs::importer
