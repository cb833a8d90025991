// Writing the files of a data set and the setup file.
#include "tools/gsimport/dataset_writer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace gs::importer {

namespace fs = std::filesystem;

namespace {

// Writes records to a new file; false when the file cannot be written completely.
template <class Record>
bool writeRecords(const fs::path& path, const Record* records, size_t count) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (size_t i = 0; i < count; ++i) {
        const auto bytes = encode(records[i]);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    out.close();
    return !out.fail();
}

template <class Record>
bool writeRecords(const fs::path& path, const std::vector<Record>& records) {
    return writeRecords(path, records.data(), records.size());
}

// A hidden name in the program directory for a folder or file being made or replaced.
fs::path scratchPath(const fs::path& directory, const std::string& name, const char* kind) {
    return directory / ("." + name + "." + kind + "-" + std::to_string(getpid()));
}

// Writes the six files into folder.
bool writeFiles(const DataSetImage& image, const fs::path& folder) {
    return writeRecords(folder / "CONTROL.DAT", &image.control, 1) &&
           writeRecords(folder / "SORTIDX.DAT", image.sortIndex) &&
           writeRecords(folder / "HEADER.DAT", image.headers) &&
           writeRecords(folder / "BATTER.DAT", image.batting) &&
           writeRecords(folder / "PITCHER.DAT", image.pitching) &&
           writeRecords(folder / "HEADPTRS.DAT", image.initialIndex.data(),
                        image.initialIndex.size());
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

bool installDataSet(const std::string& folder, const std::string& programDirectory,
                    const std::string& name, bool replace, std::string& problem) {
    std::error_code error;
    const fs::path directory(programDirectory);
    const fs::path target = directory / name;
    const bool replacing = fs::exists(fs::symlink_status(target, error));
    if (replacing && !replace) {
        problem = "data set " + target.string() + " already exists (use --force to replace it)";
        return false;
    }
    const fs::path old = scratchPath(directory, name, "old");
    if (replacing) {
        fs::remove_all(old, error);
        fs::rename(target, old, error);
        if (error) {
            problem = "cannot move the old data set " + target.string() + " aside";
            return false;
        }
    }
    fs::rename(folder, target, error);
    if (error) {
        if (replacing) fs::rename(old, target, error);
        problem = "cannot move the new data set into place as " + target.string();
        return false;
    }
    if (replacing) fs::remove_all(old, error);
    return true;
}

SetupRecord newSetupRecord(const std::string& name, const ControlRecord& control) {
    SetupRecord setup;
    setup.dataSetName.assign(name);
    setup.colourScheme = 1;
    setup.printerType = 2;
    setup.printerPort = 1;
    setup.menuReturnCode = 1;
    setup.lastYear = control.lastYear;
    setup.historyFlag = control.historyFlag;
    setup.controlWord3 = control.controlWord3;
    setup.batterCount = control.batterCount;
    setup.pitcherCount = control.pitcherCount;
    setup.playerCount = control.playerCount;
    setup.controlWord7 = control.controlWord7;
    setup.controlWord8 = control.controlWord8;
    return setup;
}

bool createSetupIfMissing(const std::string& programDirectory, const std::string& name,
                          const ControlRecord& control, bool& created, std::string& problem) {
    std::error_code error;
    const fs::path directory(programDirectory);
    const fs::path setupPath = directory / "SETUP.REC";
    created = false;
    if (fs::exists(fs::symlink_status(setupPath, error))) return true;
    const fs::path partial = scratchPath(directory, "SETUP.REC", "partial");
    const SetupRecord setup = newSetupRecord(name, control);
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
