// Record operations over the data-set files and the setup file: each opens its file, reads
// or writes one record and closes it. Readers never create a missing file.
#include "data/dataset.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>

#include "data/files.h"
#include "data/recordfile.h"

namespace gs {

namespace {

// Reads record n of the file at path; a cleared record and false when it cannot.
template <class Record>
bool readOne(const std::string& path, int n, Record& out) {
    // The record length comes from the record type alone and CONTROL.DAT is not looked at, so this
    // suits only files whose records have the same length in both formats. Files whose length
    // depends on the format go through readInSet().
    RecordFile file;
    if (!file.open(path, RecordLayout<Record>::length, RecordFile::Mode::readOnly)) {
        // Clearing the output here means a caller that ignores the result does not go on with
        // values left from an earlier record.
        out = Record{};
        return false;
    }
    return file.read(n, out);
}

// Rewrites record n of an existing file at path in place.
template <class Record>
bool writeOne(const std::string& path, int n, const Record& record) {
    RecordFile file;
    // A failed open ends the call before anything is written. As in readOne(), the length follows
    // from the type and not from the set's format.
    if (!file.open(path, RecordLayout<Record>::length, RecordFile::Mode::readWrite)) return false;
    return file.write(n, record);
}

// Season file name of a category.
const char* seasonFileName(Category category) {
    // Anything other than batting selects the pitcher file, so a further category would need its
    // own case here.
    return category == Category::batting ? batterFileName : pitcherFileName;
}

// Record n of a data-set file, in the set's format.
template <class Record>
bool readInSet(const std::string& dataSetPath, const char* fileName, int n, Record& out) {
    DataSetFormat format;
    // The format has to be known before the file is opened, because the record length decides
    // where record n begins. CONTROL.DAT is read afresh on each call, so nothing is remembered
    // between calls, and a control file that cannot be interpreted makes the read fail even if the
    // wanted file is intact.
    if (!dataSetFormat(dataSetPath, format)) {
        out = Record{};
        return false;
    }
    RecordFile file;
    if (!file.open(dataSetPath + fileName, recordLength<Record>(format),
                   RecordFile::Mode::readOnly)) {
        out = Record{};
        return false;
    }
    return file.read(n, out);
}

// Rewrites record n of a data-set file in place, in the set's format.
template <class Record>
bool writeInSet(const std::string& dataSetPath, const char* fileName, int n, const Record& record) {
    DataSetFormat format;
    // Refusing here keeps a set of undetermined format from being written with the wrong record
    // length, which would put the record across the bounds of its neighbours.
    if (!dataSetFormat(dataSetPath, format)) return false;
    RecordFile file;
    if (!file.open(dataSetPath + fileName, recordLength<Record>(format),
                   RecordFile::Mode::readWrite)) {
        return false;
    }
    return file.write(n, record);
}

// What CONTROL.DAT is, from its first bytes.
struct ControlFile {
    // The defaults describe a missing file: not present, not regular, size 0 and a classic mark.
    // readControlFile() fills the fields step by step and returns early, so a field still at its
    // default may mean that the step was not reached.
    bool present = false;
    // Stays false also when a regular file could not be opened or read, so true means that the
    // bytes below were obtained, or that the file is empty.
    bool regular = false;
    long long size = 0;
    ControlMark mark = ControlMark::classic;
    std::array<uint8_t, wideControlRecordLength> bytes{};  // the first of them
};

// Gathers what the callers need to judge the control file but refuses nothing itself.
// dataSetFormat(), readControl() and examineDataSet() each apply their own rules to the result.
ControlFile readControlFile(const std::string& path) {
    ControlFile control;
    struct stat info {};
    // Any failure of stat counts as missing, whatever its cause, and callers that accept a missing
    // file then take the set for a classic one.
    if (::stat(path.c_str(), &info) != 0) return control;
    control.present = true;
    if (!S_ISREG(info.st_mode)) return control;
    control.size = info.st_size;
    // The first bytes as one record: as many as the mark and a wide record need.
    const int first = static_cast<int>(std::min<long long>(control.size, wideControlRecordLength));
    RecordFile file;
    // The file is opened with a record length of exactly the bytes wanted, so record 1 is the
    // beginning of the file. An empty file would give a length of 0; it skips the reading and goes
    // on with zeroed bytes and size 0.
    if (first > 0 && (!file.open(path, first) || !file.readBytes(1, control.bytes.data()))) {
        return control;
    }
    control.regular = true;
    // The mark is judged with the real size of the file, not with the possibly smaller number of
    // bytes read.
    control.mark = wideControlMark(control.bytes.data(), control.size);
    return control;
}

// The set's folder as messages name it: without the trailing "/".
std::string folderOf(const std::string& dataSetPath) {
    std::string folder = dataSetPath;
    // Stopping at one character keeps the root folder "/" intact, and it also keeps back() from
    // being called on an empty path. A path such as "sets//" becomes "sets".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

const char* formatName(DataSetFormat format) {
    return format == DataSetFormat::wide ? "wide" : "classic";
}

// The whole records of a data-set file of the given length; -1 when it is missing. False
// with the problem when it is no regular file or not a whole number of records.
bool recordsOf(const std::string& dataSetPath, const char* name, int length, DataSetFormat format,
               long long& records, std::string& problem) {
    // Set before the first return, so that a missing file (-1) differs from an empty one (0). A
    // missing file is no problem here: the result is true, and the callers decide what -1 means.
    records = -1;
    struct stat info {};
    if (::stat((dataSetPath + name).c_str(), &info) != 0) return true;
    if (!S_ISREG(info.st_mode)) {
        problem = std::string(name) + " is not a regular file";
        return false;
    }
    // For a length of 100, a file of 300 bytes holds 3 records, while one of 250 leaves a
    // remainder of 50 and is refused. The same length must be used as for the format found in
    // CONTROL.DAT, or a good file would be refused.
    if (info.st_size % length != 0) {
        problem = std::string(name) + " is " + std::to_string(info.st_size) +
                  " bytes long, not a whole number of " + std::to_string(length) +
                  "-byte records of the " + formatName(format) + " format";
        return false;
    }
    records = info.st_size / length;
    return true;
}

// The control record's counts against themselves and the files; false with the problem.
bool countsFit(const DataSetShape& shape, std::string& problem) {
    const ControlRecord& c = shape.control;
    const std::string counts = "(batters " + std::to_string(c.batterCount) + ", pitchers " +
                               std::to_string(c.pitcherCount) + ", players " +
                               std::to_string(c.playerCount) + ")";
    // Negative counts are refused first, so the comparisons below work with real quantities.
    if (c.batterCount < 0 || c.pitcherCount < 0 || c.playerCount < 0) {
        problem = "CONTROL.DAT holds a negative count " + counts;
        return false;
    }
    // Batters and pitchers are each compared with the players, not their sum: 60 batters and 50
    // pitchers among 100 players pass.
    if (c.batterCount > c.playerCount || c.pitcherCount > c.playerCount) {
        problem = "CONTROL.DAT counts more batters or pitchers than players " + counts;
        return false;
    }
    const std::pair<const char*, long long> files[] = {{sortIndexFileName, shape.sortIndexRecords},
                                                       {headerFileName, shape.headerRecords}};
    for (const auto& [name, records] : files) {
        // A missing file has -1 records and is passed over. Spare records are allowed: with 120
        // records, 100 players pass and 121 do not.
        if (records >= 0 && c.playerCount > records) {
            problem = "CONTROL.DAT counts " + std::to_string(c.playerCount) + " players, " + name +
                      " holds " + std::to_string(records) + " records";
            return false;
        }
    }
    return true;
}

}  // namespace

bool dataSetFormat(const std::string& dataSetPath, DataSetFormat& format) {
    const ControlFile control = readControlFile(dataSetPath + controlFileName);
    // The format is assigned even when the result is false; a mark that is neither classic nor
    // wide then leaves classic in it, so the result must be checked before the format is used.
    format = control.mark == ControlMark::wide ? DataSetFormat::wide : DataSetFormat::classic;
    if (!control.present) return true;  // no CONTROL.DAT: a classic set
    return control.regular &&
           (control.mark == ControlMark::classic || control.mark == ControlMark::wide);
}

bool readSetup(SetupRecord& out, const std::string& path) {
    return readOne(path, 1, out);
}

SetupFileState readSetupFile(SetupRecord& out, const std::string& path) {
    out = SetupRecord{};
    // Asked first so that a file that does not exist is told apart from one that exists but cannot
    // be read; the open below would fail for both.
    if (!fileExists(path)) return SetupFileState::missing;
    RecordFile file;
    // Only a file that is too short counts as damaged by its size; a longer one is accepted and
    // its first record read.
    if (!file.open(path, setupRecordLength, RecordFile::Mode::readOnly) ||
        file.size() < setupRecordLength || !file.read(1, out)) {
        out = SetupRecord{};
        return SetupFileState::damaged;
    }
    return SetupFileState::read;
}

bool writeSetup(const SetupRecord& record, const std::string& path) {
    return writeOne(path, 1, record);
}

bool readControl(const std::string& dataSetPath, ControlRecord& out, DataSetFormat& format) {
    out = ControlRecord{};
    format = DataSetFormat::classic;
    const ControlFile control = readControlFile(dataSetPath + controlFileName);
    // This also turns away a missing control file, since regular is false for it. dataSetFormat()
    // accepts that case as a classic set, but here there is no record to hand out.
    if (!control.regular) return false;
    switch (control.mark) {
        case ControlMark::classic:
            // Only a lower bound: a longer classic file is still decoded from its beginning,
            // whereas examineDataSet() insists on the exact length.
            if (control.size < controlRecordLength) return false;
            out = decodeControl(control.bytes.data());
            return true;
        case ControlMark::wide:
            out = decodeWideControl(control.bytes.data());
            format = DataSetFormat::wide;
            return true;
        // These marks leave the switch for the common failure below, with out cleared and format
        // classic as set at the top. With no default label, a compiler can warn when a new mark is
        // not handled.
        case ControlMark::wideDamaged:
        case ControlMark::wideVersion:
            break;
    }
    return false;
}

bool readControl(const std::string& dataSetPath, ControlRecord& out) {
    DataSetFormat format;
    // For callers that do not handle the wide format: a wide set counts as a failure. Its record
    // has been decoded by then, so it is cleared again below.
    if (readControl(dataSetPath, out, format) && format == DataSetFormat::classic) return true;
    out = ControlRecord{};
    return false;
}

bool readSortIndex(const std::string& dataSetPath, int recordNumber, SortIndexRecord& out) {
    return readInSet(dataSetPath, sortIndexFileName, recordNumber, out);
}

bool readInitialIndex(const std::string& dataSetPath, int recordNumber, InitialIndexRecord& out) {
    return readInSet(dataSetPath, initialIndexFileName, recordNumber, out);
}

bool readHeader(const std::string& dataSetPath, int recordNumber, PlayerHeader& out) {
    return readInSet(dataSetPath, headerFileName, recordNumber, out);
}

bool writeHeader(const std::string& dataSetPath, int recordNumber, const PlayerHeader& record) {
    return writeInSet(dataSetPath, headerFileName, recordNumber, record);
}

// Season records are read with the length of their type in either format, so this read and the
// three season operations like it do not depend on CONTROL.DAT.
bool readBattingSeason(const std::string& dataSetPath, int recordNumber, BattingSeason& out) {
    return readOne(dataSetPath + batterFileName, recordNumber, out);
}

bool readPitchingSeason(const std::string& dataSetPath, int recordNumber, PitchingSeason& out) {
    return readOne(dataSetPath + pitcherFileName, recordNumber, out);
}

bool writeBattingSeason(const std::string& dataSetPath, int recordNumber,
                        const BattingSeason& record) {
    return writeOne(dataSetPath + batterFileName, recordNumber, record);
}

bool writePitchingSeason(const std::string& dataSetPath, int recordNumber,
                         const PitchingSeason& record) {
    return writeOne(dataSetPath + pitcherFileName, recordNumber, record);
}

// Checks in order of dependence: the control file gives the format, the format gives the record
// lengths, the lengths give the record counts, and only then can the control counts be compared
// with them. The first problem ends the check, and out then holds just what had been found so far.
bool examineDataSet(const std::string& dataSetPath, DataSetShape& out, std::string& problem) {
    out = DataSetShape{};
    // Returns false in every case, so that a check can set the message and leave in one statement.
    const auto refuse = [&](const std::string& what) {
        problem = "the data set " + folderOf(dataSetPath) + " cannot be read: " + what;
        return false;
    };
    const ControlFile control = readControlFile(dataSetPath + controlFileName);
    if (control.present && !control.regular) return refuse("CONTROL.DAT is not a regular file");
    out.controlPresent = control.present;
    if (control.present) {
        switch (control.mark) {
            case ControlMark::classic:
                if (control.size != controlRecordLength) {
                    return refuse("CONTROL.DAT is " + std::to_string(control.size) +
                                  " bytes long: a classic control record is 16 bytes, and a "
                                  "wide one begins with the wide signature");
                }
                out.control = decodeControl(control.bytes.data());
                break;
            case ControlMark::wide:
                out.format = DataSetFormat::wide;
                out.control = decodeWideControl(control.bytes.data());
                break;
            case ControlMark::wideDamaged:
            case ControlMark::wideVersion:
                return refuse(wideControlProblem(control.mark, control.bytes.data(), control.size));
        }
    }
    const RecordLengths lengths = recordLengths(out.format);
    // Each entry pairs a file and its record length with the address of the field in out that
    // takes its count, so the loop fills the shape directly.
    const std::pair<const char*, std::pair<int, long long*>> files[] = {
        {sortIndexFileName, {lengths.sortIndex, &out.sortIndexRecords}},
        {initialIndexFileName, {lengths.initialIndex, &out.initialIndexRecords}},
        {headerFileName, {lengths.header, &out.headerRecords}},
        {batterFileName, {lengths.season, &out.batterRecords}},
        {pitcherFileName, {lengths.season, &out.pitcherRecords}},
    };
    std::string what;
    for (const auto& [name, file] : files) {
        if (!recordsOf(dataSetPath, name, file.first, out.format, *file.second, what)) {
            return refuse(what);
        }
    }
    // A missing file (-1) passes, but a present one must have exactly 3 records, so an empty one
    // is refused.
    if (out.initialIndexRecords >= 0 && out.initialIndexRecords != 3) {
        return refuse("HEADPTRS.DAT holds " + std::to_string(out.initialIndexRecords) +
                      " records instead of 3");
    }
    if (out.controlPresent && !countsFit(out, what)) return refuse(what);
    return true;
}

void copyControlIntoSetup(const ControlRecord& control, DataSetFormat format, SetupRecord& setup) {
    setup.lastYear = control.lastYear;
    setup.historyFlag = control.historyFlag;
    setup.controlWord3 = control.controlWord3;
    setup.controlWord7 = control.controlWord7;
    setup.controlWord8 = control.controlWord8;
    const bool wide = format == DataSetFormat::wide;
    // The setup file has 16-bit counts, which a wide set may exceed, so all three get the mark
    // instead and the real counts stay in CONTROL.DAT.
    setup.batterCount = wide ? setupWideCountMark : static_cast<int16_t>(control.batterCount);
    setup.pitcherCount = wide ? setupWideCountMark : static_cast<int16_t>(control.pitcherCount);
    setup.playerCount = wide ? setupWideCountMark : static_cast<int16_t>(control.playerCount);
}

bool setupMarksWideSet(const SetupRecord& setup) {
    // All three counts must hold the mark; one or two of them are not taken as naming a wide set.
    return setup.batterCount == setupWideCountMark && setup.pitcherCount == setupWideCountMark &&
           setup.playerCount == setupWideCountMark;
}

// The source of the counts depends on the format: a wide set's come from its CONTROL.DAT, a
// classic set's from the setup record, even when a classic CONTROL.DAT is present.
bool dataSetCounts(const std::string& dataSetPath, const SetupRecord& setup, DataSetCounts& out,
                   std::string& problem) {
    out = DataSetCounts{};
    DataSetShape shape;
    if (!examineDataSet(dataSetPath, shape, problem)) return false;
    if (shape.format == DataSetFormat::wide) {
        out = {DataSetFormat::wide, shape.control.batterCount, shape.control.pitcherCount,
               shape.control.playerCount};
        return true;
    }
    // Without this test setupCounts() would turn the three marks into zeros, and the mismatch
    // would look like a set without players.
    if (setupMarksWideSet(setup)) {
        problem = "the data set " + folderOf(dataSetPath) +
                  " cannot be read: SETUP.REC names it as a wide data set, but its CONTROL.DAT " +
                  (shape.controlPresent ? "is classic" : "is missing");
        return false;
    }
    out = setupCounts(setup);
    return true;
}

DataSetCounts setupCounts(const SetupRecord& setup) {
    // A negative count (a wide set's mark, or a damaged word) is no players: the lists were
    // always cut to no length there.
    const auto count = [](int16_t stored) { return std::max<int32_t>(stored, 0); };
    // A stored 1200 stays 1200 and a stored -5 becomes 0. The result always says classic, so a
    // wide set must be handled before this is called.
    return {DataSetFormat::classic, count(setup.batterCount), count(setup.pitcherCount),
            count(setup.playerCount)};
}

// Seasons lie one after another from the header's first record: with first record 500 and first
// year 1920, the year 1923 is record 503. The year is not checked against the header's span, so
// the caller must keep it within.
int seasonRecord(const PlayerHeader& header, Category category, int year) {
    // Worked out in 64 bits: a wide record number near the top of its range plus the years
    // would overflow an int. A number no record can have reads as 0.
    const long long first = category == Category::batting ? header.batRecord : header.pitRecord;
    const long long n = first + (static_cast<long long>(year) - header.firstYear);
    return n >= INT_MIN && n <= INT_MAX ? static_cast<int>(n) : 0;
}

int seasonCount(const PlayerHeader& header) {
    // Both end years count, so 1920 to 1923 gives 4 and equal years give 1. A last year before the
    // first would give zero or less and is held at 0, which keeps it usable as a size.
    return std::max(0, header.lastYear - header.firstYear + 1);
}

bool readSeasons(const std::string& dataSetPath, const PlayerHeader& header, Category category,
                 std::vector<SeasonRecord>& out) {
    out.clear();
    RecordFile file;
    if (!file.open(dataSetPath + seasonFileName(category), seasonRecordLength,
                   RecordFile::Mode::readOnly)) {
        return false;
    }
    // A damaged header cannot claim more seasons than the file holds.
    const int seasons = std::min(seasonCount(header), file.count());
    // Already false when the file's size cut the number: a header claiming 20 seasons over a file
    // of 12 records reads 12 and reports an incomplete result.
    bool complete = seasons == seasonCount(header);
    out.resize(static_cast<std::size_t>(seasons));
    for (int j = 0; j < seasons; ++j) {
        const int year = header.firstYear + j;
        // A failed read does not end the loop, so the later seasons are still read and out[j]
        // keeps belonging to the year firstYear + j. This also covers a first record so near the
        // end of the file that some seasons lie beyond it.
        if (!file.read(seasonRecord(header, category, year), out[j])) complete = false;
    }
    return complete;
}

}  // namespace gs
