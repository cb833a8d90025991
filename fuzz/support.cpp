// The fuzz targets' scratch directory, file writing, input splitting and demo cuts.
#include "fuzz/support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/dataset.h"
#include "tools/gsimport/csv_reader.h"
#include "tools/gsimport/demo_league.h"

namespace gs::fuzz {

// Turns one fuzzer input into the files of a data set on disk, and cuts the demo league down to a
// few players. writeDataSet splits the bytes at the separator and writes or removes one file for
// each name in this table, below a scratch directory that is made on first use and shared by the
// whole process through one static string. The order of the names is the order of the pieces.
// Index 0 is special: that file goes into the scratch directory itself, the others into its
// data-set folder.
const char* const dataSetFileNames[dataSetFileCount] = {
    setupFileName,  controlFileName, sortIndexFileName, initialIndexFileName,
    headerFileName, batterFileName,  pitcherFileName};

namespace {

// An empty string means that the directory has not been made yet; scratchDirectory and
// removeScratch both test for it.
std::string& scratchPath() {
    static std::string path;
    return path;
}

void removeScratch() {
    std::error_code ignored;
    // The error code overload reports a failed removal instead of throwing, which during exit
    // would terminate the process.
    if (!scratchPath().empty()) std::filesystem::remove_all(scratchPath(), ignored);
}

}  // namespace

const std::string& scratchDirectory() {
    std::string& path = scratchPath();
    if (path.empty()) {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/gs-fuzz-XXXXXX";
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the
        // real name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern + "/";
        std::filesystem::create_directory(path + dataSetFolder);
        // Registered after the static string was constructed, so at exit it runs before that
        // string is destroyed and can still read the path.
        std::atexit(removeScratch);
    }
    return path;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void removeFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

std::vector<std::string_view> splitInput(std::string_view input, std::size_t parts) {
    std::vector<std::string_view> pieces;
    // Stops one piece short of parts, so the last piece keeps further separators as plain bytes:
    // "a#GSFILE#b#GSFILE#c" in 2 parts gives "a" and "b#GSFILE#c". An empty input still gives one
    // empty piece. The pieces are views into the caller's bytes.
    while (pieces.size() + 1 < parts) {
        const std::size_t at = input.find(fileSeparator);
        if (at == std::string_view::npos) break;
        pieces.push_back(input.substr(0, at));
        input.remove_prefix(at + fileSeparator.size());
    }
    pieces.push_back(input);
    return pieces;
}

std::string joinFiles(const std::vector<std::string>& files) {
    std::string joined;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i != 0) joined += fileSeparator;
        joined += files[i];
    }
    return joined;
}

void writeDataSet(std::string_view input) {
    const std::string& dir = scratchDirectory();
    const std::vector<std::string_view> pieces = splitInput(input, dataSetFileCount);
    for (std::size_t i = 0; i < dataSetFileCount; ++i) {
        const std::string path =
            i == 0 ? dir + dataSetFileNames[i] : dir + dataSetFolder + "/" + dataSetFileNames[i];
        // An empty piece writes an empty file; only a missing one removes it. The directory
        // outlives the input, so a file left by the previous one would otherwise be read again.
        if (i < pieces.size()) {
            writeFile(path, pieces[i]);
        } else {
            removeFile(path);
        }
    }
}

importer::LahmanSource demoLeagueCut(const std::vector<std::string>& playerIds) {
    const std::set<std::string, std::less<>> wanted(playerIds.begin(), playerIds.end());
    importer::LahmanSource cut;
    std::set<std::string> seasons;  // "yearID teamID" of the rows kept
    for (const auto& [table, text] : importer::demoLeagueSource().texts) {
        // The demo tables hold one record per line.
        std::istringstream lines(text);
        std::string header;
        std::getline(lines, header);
        std::string kept = header + "\n";
        std::string line;
        while (std::getline(lines, line)) {
            // The header is put before each line so that a reader of its own can find that
            // record's columns by name.
            const std::string record = header + "\n" + line + "\n";
            importer::CsvReader row(record, table);
            if (!row.readHeader() || !row.next()) continue;
            const int id = row.column("playerID");
            const std::string season = std::string(row.field(row.column("yearID"))) + " " +
                                       std::string(row.field(row.column("teamID")));
            // A player's row is kept for the players wanted, and with it his team-season;
            // Teams.csv (read last, in name order) keeps only those team-seasons.
            if (id >= 0 ? wanted.count(row.field(id)) != 0 : seasons.count(season) != 0) {
                kept += line + "\n";
                seasons.insert(season);
            }
        }
        // A table without a matching row stays in the cut with its header alone.
        cut.texts[table] = kept;
    }
    return cut;
}

}  // namespace gs::fuzz
