// Writing the files of a data set and the setup file.
#include "tools/gsimport/dataset_writer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "data/dataset.h"
#include "data/leaguefile.h"
#include "data/recordfile.h"

namespace gs::importer {

namespace fs = std::filesystem;

namespace {

// Writes records to a new file in a format, gathered into one buffer; false when the file
// cannot be written completely.
template <class Record>
bool writeRecords(const fs::path& path, const Record* records, size_t count,
                  DataSetFormat format = DataSetFormat::classic) {
    std::vector<char> bytes;
    const auto append = [&bytes](const auto& encoded) {
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    };
    const bool wide = format == DataSetFormat::wide;
    bytes.reserve(count * static_cast<size_t>(recordLength<Record>(format)));
    for (size_t i = 0; i < count; ++i) {
        if (wide) {
            append(RecordLayout<Record>::encodeWide(records[i]));
        } else {
            append(encode(records[i]));
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

template <class Record>
bool writeRecords(const fs::path& path, const std::vector<Record>& records, DataSetFormat format) {
    return writeRecords(path, records.data(), records.size(), format);
}

// A hidden name in the program directory for a folder or file being made or replaced.
fs::path scratchPath(const fs::path& directory, const std::string& name, const char* kind) {
    return directory / ("." + name + "." + kind + "-" + std::to_string(getpid()));
}

// Writes bytes to a new file; false when it cannot be written completely.
bool writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

// Writes the six files, and the league file when the image has one, into folder in the
// image's format.
bool writeFiles(const DataSetImage& image, const fs::path& folder) {
    const DataSetFormat format = image.format;
    if (image.leagues &&
        !writeBytes(folder / leagueFileName, encodeLeagueFile(*image.leagues, format)))
        return false;
    return writeRecords(folder / "CONTROL.DAT", &image.control, 1, format) &&
           writeRecords(folder / "SORTIDX.DAT", image.sortIndex, format) &&
           writeRecords(folder / "HEADER.DAT", image.headers, format) &&
           writeRecords(folder / "BATTER.DAT", image.batting, format) &&
           writeRecords(folder / "PITCHER.DAT", image.pitching, format) &&
           writeRecords(folder / "HEADPTRS.DAT", image.initialIndex.data(),
                        image.initialIndex.size(), format);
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

bool writeDataSet(const DataSetImage& image, const std::string& programDirectory,
                  const std::string& name, bool replace, std::string& problem) {
    std::error_code error;
    const fs::path directory(programDirectory);
    const fs::path target = directory / name;
    if (fs::exists(fs::symlink_status(target, error)) && !replace) {
        problem = "data set " + target.string() + " already exists (use --force to replace it)";
        return false;
    }
    fs::create_directories(directory, error);
    if (!fs::is_directory(directory, error)) {
        problem = "cannot create the program directory " + directory.string();
        return false;
    }
    const fs::path partial = scratchPath(directory, name, "partial");
    fs::remove_all(partial, error);
    if (!fs::create_directory(partial, error) || !writeFiles(image, partial)) {
        fs::remove_all(partial, error);
        problem = "cannot write the data set files in " + directory.string();
        return false;
    }
    if (!installDataSet(partial.string(), programDirectory, name, replace, problem)) {
        fs::remove_all(partial, error);
        return false;
    }
    return true;
}

bool mayWriteDataSet(const std::string& target, bool replace, std::string& problem) {
    std::error_code error;
    if (replace || !fs::exists(fs::symlink_status(target, error))) return true;
    problem = "data set " + target + " already exists (use --force to replace it)";
    return false;
}

namespace {

// A data set moved into place, and where the one it replaced waits until all are in place.
struct Placed {
    fs::path target;
    fs::path old;  // empty when nothing was replaced
};

// Moves folder into place as directory/name, the set there (when replace allows) moved aside
// first. False with a message, and the old set back in place, when it cannot.
bool placeDataSet(const fs::path& folder, const fs::path& directory, const std::string& name,
                  bool replace, Placed& placed, std::string& problem) {
    std::error_code error;
    placed = Placed{directory / name, {}};
    if (!mayWriteDataSet(placed.target.string(), replace, problem)) return false;
    if (fs::exists(fs::symlink_status(placed.target, error))) {
        placed.old = scratchPath(directory, name, "old");
        fs::remove_all(placed.old, error);
        fs::rename(placed.target, placed.old, error);
        if (error) {
            problem = "cannot move the old data set " + placed.target.string() + " aside";
            return false;
        }
    }
    fs::rename(folder, placed.target, error);
    if (error) {
        if (!placed.old.empty()) fs::rename(placed.old, placed.target, error);
        problem = "cannot move the new data set into place as " + placed.target.string();
        return false;
    }
    return true;
}

// Takes the sets moved into place out again and puts back the ones they replaced.
void takeBack(const std::vector<Placed>& placed) {
    std::error_code error;
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        fs::remove_all(it->target, error);
        if (!it->old.empty()) fs::rename(it->old, it->target, error);
    }
}

// Removes the replaced sets once the new ones are all in place.
void dropReplaced(const std::vector<Placed>& placed) {
    std::error_code error;
    for (const Placed& p : placed)
        if (!p.old.empty()) fs::remove_all(p.old, error);
}

}  // namespace

bool installDataSet(const std::string& folder, const std::string& programDirectory,
                    const std::string& name, bool replace, std::string& problem) {
    Placed placed;
    if (!placeDataSet(folder, programDirectory, name, replace, placed, problem)) return false;
    dropReplaced({placed});
    return true;
}

bool installDataSets(const std::string& scratchDirectory, const std::string& programDirectory,
                     const std::vector<std::string>& names, bool replace, std::string& problem) {
    std::vector<Placed> placed;
    for (const std::string& name : names) {
        Placed one;
        if (!placeDataSet(fs::path(scratchDirectory) / name, programDirectory, name, replace, one,
                          problem)) {
            takeBack(placed);
            return false;
        }
        placed.push_back(one);
    }
    dropReplaced(placed);
    return true;
}

SetupRecord newSetupRecord(const std::string& name, const ControlRecord& control,
                           DataSetFormat format) {
    SetupRecord setup;
    setup.dataSetName.assign(name);
    setup.colourScheme = 1;
    setup.printerType = 2;
    setup.printerPort = 1;
    setup.menuReturnCode = 1;
    copyControlIntoSetup(control, format, setup);
    return setup;
}

bool createSetupIfMissing(const std::string& programDirectory, const std::string& name,
                          const ControlRecord& control, bool& created, std::string& problem) {
    std::error_code error;
    const fs::path directory(programDirectory);
    const fs::path setupPath = directory / "SETUP.REC";
    created = false;
    if (fs::exists(fs::symlink_status(setupPath, error))) return true;
    // The copy of the control record depends on the format of the set as it was written.
    DataSetFormat format;
    if (!dataSetFormat((directory / name).string() + "/", format)) {
        problem = "cannot tell the format of " + (directory / name).string();
        return false;
    }
    const fs::path partial = scratchPath(directory, "SETUP.REC", "partial");
    const SetupRecord setup = newSetupRecord(name, control, format);
    if (!writeRecords(partial, &setup, 1)) {
        fs::remove(partial, error);
        problem = "cannot write " + setupPath.string();
        return false;
    }
    fs::rename(partial, setupPath, error);
    if (error) {
        fs::remove(partial, error);
        problem = "cannot write " + setupPath.string();
        return false;
    }
    created = true;
    return true;
}

}  // namespace gs::importer
