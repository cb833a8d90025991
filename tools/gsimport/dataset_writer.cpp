// Writing the files of a data set.
#include "tools/gsimport/dataset_writer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/leaguefile.h"
#include "data/recordfile.h"
#include "tools/gsimport/file_steps.h"

namespace gs::importer {

namespace fs = std::filesystem;

namespace {

// Writes records to a new file in a format, gathered into one buffer and flushed; 0 or the
// errno.
template <class Record>
int writeRecords(const fs::path& path, const Record* records, size_t count, DataSetFormat format) {
    // The whole file is encoded in memory first, so that a single writeNewFile call creates, fills
    // and flushes it.
    std::vector<uint8_t> bytes;
    const auto append = [&bytes](const auto& encoded) {
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    };
    const bool wide = format == DataSetFormat::wide;
    bytes.reserve(count * static_cast<size_t>(recordLength<Record>(format)));
    for (size_t i = 0; i < count; ++i) {
        if (wide) {
            // Both branches encode field by field through the record's layout, so the file does
            // not depend on how the compiler pads the struct.
            append(RecordLayout<Record>::encodeWide(records[i]));
        } else {
            append(encode(records[i]));
        }
    }
    return writeNewFile(path.string(), bytes.data(), bytes.size());
}

template <class Record>
int writeRecords(const fs::path& path, const std::vector<Record>& records, DataSetFormat format) {
    return writeRecords(path, records.data(), records.size(), format);
}

// Writes the six files, and the league file when the image has one, into folder in the
// image's format; 0 or the first errno.
int writeFiles(const DataSetImage& image, const fs::path& folder) {
    const DataSetFormat format = image.format;
    // Each later step runs only while error is 0, so the first failure stops the writing and its
    // errno is the one returned. The control record goes through the same path as an array of one.
    int error = writeRecords(folder / "CONTROL.DAT", &image.control, 1, format);
    if (error == 0) error = writeRecords(folder / "SORTIDX.DAT", image.sortIndex, format);
    if (error == 0) error = writeRecords(folder / "HEADER.DAT", image.headers, format);
    if (error == 0) error = writeRecords(folder / "BATTER.DAT", image.batting, format);
    if (error == 0) error = writeRecords(folder / "PITCHER.DAT", image.pitching, format);
    if (error == 0)
        error = writeRecords(folder / "HEADPTRS.DAT", image.initialIndex.data(),
                             image.initialIndex.size(), format);
    // Without leagues no league file is created at all, rather than an empty one.
    if (error == 0 && image.leagues) {
        const std::vector<uint8_t> bytes = encodeLeagueFile(*image.leagues, format);
        error = writeNewFile((folder / leagueFileName).string(), bytes.data(), bytes.size());
    }
    return error;
}

}  // namespace

// Letters are compared as plain ASCII ranges, so the locale has no say. Dots and slashes are
// refused, which keeps a name a single path component: "DEMO" passes, "A/B" and ".." do not.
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
    // mkdir fails when the folder already exists. Returning here, ahead of the cleanup below,
    // keeps a folder this call did not create from being removed.
    if (::mkdir(folder.c_str(), 0755) != 0) return errno;
    int error = writeFiles(image, folder);
    // Flushing the files does not by itself make their directory entries durable, so the folder is
    // flushed after the last file is in it.
    if (error == 0) error = flushPath(folder);
    // The result of the removal is not looked at, so the caller gets the errno of the step that
    // failed first.
    if (error != 0) removeTree(folder);
    return error;
}

}  // namespace gs::importer
