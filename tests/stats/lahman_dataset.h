// A 1960-1991 data set made from the Lahman files by the importer (or, asked for, the whole
// history in one wide set), in a temporary program directory that is removed again; shared
// by the real-data checks and the benchmarks.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "data/records.h"

namespace gs::test {

class LahmanDataSet {
  public:
    static constexpr const char* name = "REAL6091";
    static constexpr const char* wholeHistoryName = "REALWIDE";
    struct WholeHistory {};

    LahmanDataSet(std::string lahmanDir, std::string importer)
        : lahman_(std::move(lahmanDir)), importer_(std::move(importer)) {}
    // Every season of the files in one wide set.
    LahmanDataSet(std::string lahmanDir, std::string importer, WholeHistory)
        : lahman_(std::move(lahmanDir)), importer_(std::move(importer)), whole_(true) {}
    ~LahmanDataSet() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    LahmanDataSet(const LahmanDataSet&) = delete;
    LahmanDataSet& operator=(const LahmanDataSet&) = delete;

    // Why the data set cannot be made here ("" when it can).
    std::string missing() const {
        namespace fs = std::filesystem;
        for (const char* file : {"People.csv", "Batting.csv", "Pitching.csv"}) {
            if (!fs::exists(fs::path(lahman_) / file)) {
                return "the Lahman files are not in " + lahman_ + " (" + file + " missing)";
            }
        }
        if (!fs::exists(importer_)) return "the importer " + importer_ + " is not built";
        return "";
    }

    // Runs the importer; "" on success, else what went wrong.
    std::string make() {
        std::string dir = (std::filesystem::temp_directory_path() / "gsstats-XXXXXX").string();
        if (::mkdtemp(dir.data()) == nullptr) return "no temporary directory";
        dir_ = dir;
        const std::string command = "'" + importer_ + "' --lahman '" + lahman_ + "' " +
                                    (whole_ ? "" : "--first 1960 --last 1991 ") + "'" + dir_ +
                                    "' " + setName() + " > '" + dir_ + "/import.log' 2>&1";
        if (std::system(command.c_str()) != 0) return "the importer failed: " + command;
        return "";
    }

    // The data-set path, ending in "/".
    std::string path() const { return dir_ + "/" + setName() + "/"; }
    // The data set's folder name.
    const char* setName() const { return whole_ ? wholeHistoryName : name; }

    // Every player header, by record number - 1.
    std::vector<PlayerHeader> headers() const {
        std::vector<PlayerHeader> all;
        ControlRecord control;
        DataSetFormat format = DataSetFormat::classic;
        if (!readControl(path(), control, format)) return all;
        RecordFile file;
        if (file.open(path() + headerFileName, recordLengths(format).header)) file.readAll(all);
        return all;
    }

    // Header record numbers of the batter list (batting) or the pitcher list.
    std::vector<int> list(Category category) const {
        std::vector<int> numbers;
        ControlRecord control;
        DataSetFormat format = DataSetFormat::classic;
        if (!readControl(path(), control, format)) return numbers;
        std::vector<SortIndexRecord> index;
        RecordFile file;
        if (!file.open(path() + sortIndexFileName, recordLengths(format).sortIndex) ||
            !file.readAll(index)) {
            return numbers;
        }
        const bool batting = category == Category::batting;
        const int count = batting ? control.batterCount : control.pitcherCount;
        for (int i = 0; i < count && i < static_cast<int>(index.size()); ++i) {
            numbers.push_back(batting ? index[i].batterByName : index[i].pitcherByName);
        }
        return numbers;
    }

  private:
    std::string lahman_;
    std::string importer_;
    std::string dir_;
    bool whole_ = false;
};

}  // namespace gs::test
