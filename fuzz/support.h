// What the fuzz targets share: a scratch program directory of their own, files written
// into it from the fuzzer's bytes, the split of one input into the files of a data set,
// and small cuts of the demo league.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gsimport/lahman_tables.h"

namespace gs::fuzz {

// Separates the files of one input. A file missing from the end of the input (fewer
// separators) is a file missing from the data set.
inline constexpr std::string_view fileSeparator = "#GSFILE#";

// The files one data-set input is split into, in this order: the setup file and the six
// files of the data set.
inline constexpr std::size_t dataSetFileCount = 7;
extern const char* const dataSetFileNames[dataSetFileCount];

// The data set's folder in the scratch directory (the setup's name is replaced by it, so
// that the files are always found where the programs look).
inline constexpr const char* dataSetFolder = "DS";

// A directory of this process (created on the first call, removed at exit), ending in "/".
const std::string& scratchDirectory();

// Replaces the file at path with the bytes.
void writeFile(const std::string& path, std::string_view bytes);
// Removes the file at path when there is one.
void removeFile(const std::string& path);

// The input cut at each separator: at most `parts` pieces, the last one taking the rest.
std::vector<std::string_view> splitInput(std::string_view input, std::size_t parts);
// The pieces joined with the separator (the seed maker's inverse of splitInput).
std::string joinFiles(const std::vector<std::string>& files);

// Writes the pieces of a data-set input into the scratch directory: SETUP.REC there, the
// data-set files in its DS folder; a missing piece removes its file.
void writeDataSet(std::string_view input);

// The demo league cut to the given players: their rows in every table and the rows of
// Teams.csv of the team-seasons they played in.
importer::LahmanSource demoLeagueCut(const std::vector<std::string>& playerIds);

// The bytes of the input as text.
inline std::string_view asText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace gs::fuzz
