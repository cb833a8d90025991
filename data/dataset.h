// Record operations over the files of a data set and the setup file.
//
// Each operation opens its file, reads or writes one whole record by number and closes the
// file. RecordFile (recordfile.h) is the same access kept open, for loops over many records.
// Reading a record that does not exist (number 0, negative, or beyond the end of the file)
// or a file that is missing returns false and leaves a cleared record (ints 0, texts blank).
// Writing never extends, truncates or touches any byte outside the record; a write that
// fails (missing file, record beyond the end, short write) returns false.
#pragma once

#include <string>
#include <vector>

#include "data/records.h"

namespace gs {

inline constexpr const char* setupFileName = "SETUP.REC";
inline constexpr const char* controlFileName = "CONTROL.DAT";
inline constexpr const char* sortIndexFileName = "SORTIDX.DAT";
inline constexpr const char* headerFileName = "HEADER.DAT";
inline constexpr const char* batterFileName = "BATTER.DAT";
inline constexpr const char* pitcherFileName = "PITCHER.DAT";
inline constexpr const char* initialIndexFileName = "HEADPTRS.DAT";

// SETUP.REC; path defaults to the bare name in the current directory.
bool readSetup(SetupRecord& out, const std::string& path = setupFileName);

// What the start-up finds of SETUP.REC.
enum class SetupFileState {
    read,     // one whole record, read into out
    missing,  // no regular file at the path
    damaged,  // a file that cannot be read or is shorter than the record (out cleared)
};
// Reads SETUP.REC for the start-up: a file shorter than its record is damaged, never read
// as a blank or partial setup. Bytes after the record are left alone (the menu rewrites
// the record in place and keeps them).
SetupFileState readSetupFile(SetupRecord& out, const std::string& path = setupFileName);
bool writeSetup(const SetupRecord& record, const std::string& path = setupFileName);

// dataSetPath ends in "/"; file names are appended to it.
bool readControl(const std::string& dataSetPath, ControlRecord& out);
bool readSortIndex(const std::string& dataSetPath, int recordNumber, SortIndexRecord& out);
bool readInitialIndex(const std::string& dataSetPath, int recordNumber, InitialIndexRecord& out);
bool readHeader(const std::string& dataSetPath, int recordNumber, PlayerHeader& out);
bool writeHeader(const std::string& dataSetPath, int recordNumber, const PlayerHeader& record);
bool readBattingSeason(const std::string& dataSetPath, int recordNumber, BattingSeason& out);
bool readPitchingSeason(const std::string& dataSetPath, int recordNumber, PitchingSeason& out);
bool writeBattingSeason(const std::string& dataSetPath, int recordNumber,
                        const BattingSeason& record);
bool writePitchingSeason(const std::string& dataSetPath, int recordNumber,
                         const PitchingSeason& record);

// Record number of the player's season of the given year: batRecord or pitRecord +
// (year - firstYear).
int seasonRecord(const PlayerHeader& header, Category category, int year);

// Number of seasons of the player's career, gap years included: lastYear - firstYear + 1
// (0 when lastYear is before firstYear).
int seasonCount(const PlayerHeader& header);

// Reads all the player's seasons of a category with one opening of BATTER.DAT or
// PITCHER.DAT: out[j] is the season of year firstYear + j. False when the file is missing or
// a season record does not exist; such records are left cleared (and out is never longer
// than the file).
bool readSeasons(const std::string& dataSetPath, const PlayerHeader& header, Category category,
                 std::vector<SeasonRecord>& out);

}  // namespace gs
