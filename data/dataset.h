// Record operations over the files of a data set and the setup file, and what a data set
// is: its format and whether its files are well formed in it.
//
// Each operation opens its file, reads or writes one whole record by number and closes the
// file. RecordFile (recordfile.h) is the same access kept open, for loops over many records.
// Reading a record that does not exist (number 0, negative, or beyond the end of the file)
// or a file that is missing returns false and leaves a cleared record (ints 0, texts blank).
// Writing never extends, truncates or touches any byte outside the record; a write that
// fails (missing file, record beyond the end, short write) returns false.
//
// The operations on a data set's files work over both formats: the format is found from
// the set's CONTROL.DAT (dataSetFormat) and the record lengths follow from it.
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

// The format of the data set at dataSetPath, as its CONTROL.DAT marks it: wide when the file
// begins with the wide signature, classic otherwise (a set without CONTROL.DAT too: the
// programs read classic sets without it). False when CONTROL.DAT carries the signature but
// is not one whole wide record of a known version, or is no regular file: such a set is
// read as neither. It reads the first bytes of CONTROL.DAT each time, so it is never stale;
// a program finds the format once at start (examineDataSet) and keeps it, and the
// one-record operations below ask for it themselves.
bool dataSetFormat(const std::string& dataSetPath, DataSetFormat& format);

// Record 1 of CONTROL.DAT in its format, and the format. False when the file is missing,
// shorter than a classic record, or marked wide but damaged.
bool readControl(const std::string& dataSetPath, ControlRecord& out, DataSetFormat& format);
// Record 1 of a classic CONTROL.DAT, as SETUP.REC's 16-bit copy of it can hold it; false for
// a wide set, whose counts need readControl with the format.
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

// What the files of a data set are: the format, the control record, and the whole records
// of each other file (-1 for a file that is missing).
struct DataSetShape {
    DataSetFormat format = DataSetFormat::classic;
    bool controlPresent = false;
    ControlRecord control;
    long long sortIndexRecords = -1;
    long long initialIndexRecords = -1;
    long long headerRecords = -1;
    long long batterRecords = -1;
    long long pitcherRecords = -1;
};

// Examines the data set at dataSetPath: its format (dataSetFormat) and whether its files are
// well formed in it. Every file present is a whole number of records of its format's length
// (CONTROL.DAT exactly one, HEADPTRS.DAT three); the counts of the control record are not
// negative, the batter and pitcher counts not above the player count, and no count beyond
// the records of SORTIDX.DAT or HEADER.DAT. Files that are missing are left to the programs'
// own messages; so is a missing CONTROL.DAT, which leaves a classic set whose counts are not
// known here (controlPresent false). False with a message naming the folder and the first
// thing wrong; then the set must not be read.
bool examineDataSet(const std::string& dataSetPath, DataSetShape& out, std::string& problem);

// SETUP.REC's copy of the control record. Its words are 16 bits, which a wide set's counts
// do not fit: for a wide set each of the three counts is stored as setupWideCountMark, a
// count no classic set holds, and programs take the counts from CONTROL.DAT.
constexpr int16_t setupWideCountMark = -1;
// Copies the control record into the setup: for a classic set bytes 22 to 37 become a copy
// of CONTROL.DAT; for a wide one lastYear, historyFlag, controlWord3, controlWord7 and
// controlWord8 are copied and each count is the mark.
void copyControlIntoSetup(const ControlRecord& control, DataSetFormat format, SetupRecord& setup);
// Whether the setup's counts carry the mark of a wide set.
bool setupMarksWideSet(const SetupRecord& setup);

// The list counts of a data set as the programs take them.
struct DataSetCounts {
    DataSetFormat format = DataSetFormat::classic;
    int32_t batterCount = 0;
    int32_t pitcherCount = 0;
    int32_t playerCount = 0;
    bool operator==(const DataSetCounts&) const = default;
};
// The counts SETUP.REC holds, as a classic set's: a negative count (a wide set's mark or a
// damaged word) reads as no players.
DataSetCounts setupCounts(const SetupRecord& setup);
// The counts of the set at dataSetPath: for a wide set those of its CONTROL.DAT, for a
// classic set SETUP.REC's copies, as programs always took them. False with examineDataSet's
// message when the set is not well formed, or when SETUP.REC marks a wide set and the set's
// CONTROL.DAT is missing or classic (the two disagree on the format).
bool dataSetCounts(const std::string& dataSetPath, const SetupRecord& setup, DataSetCounts& out,
                   std::string& problem);

// Record number of the player's season of the given year: batRecord or pitRecord +
// (year - firstYear); 0 when that is beyond what an int holds.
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
