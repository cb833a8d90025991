// Record operations over the data-set files and the setup file: each opens its file, reads
// or writes one record and closes it. Readers never create a missing file.
#include "data/dataset.h"

#include <algorithm>

#include "data/files.h"
#include "data/recordfile.h"

namespace gs {

namespace {

// Reads record n of the file at path; a cleared record and false when it cannot.
template <class Record>
bool readOne(const std::string& path, int n, Record& out) {
    RecordFile file;
    if (!file.open(path, RecordLayout<Record>::length, RecordFile::Mode::readOnly)) {
        out = Record{};
        return false;
    }
    return file.read(n, out);
}

// Rewrites record n of an existing file at path in place.
template <class Record>
bool writeOne(const std::string& path, int n, const Record& record) {
    RecordFile file;
    if (!file.open(path, RecordLayout<Record>::length, RecordFile::Mode::readWrite)) return false;
    return file.write(n, record);
}

// Season file name of a category.
const char* seasonFileName(Category category) {
    return category == Category::batting ? batterFileName : pitcherFileName;
}

}  // namespace

bool readSetup(SetupRecord& out, const std::string& path) {
    return readOne(path, 1, out);
}

SetupFileState readSetupFile(SetupRecord& out, const std::string& path) {
    out = SetupRecord{};
    if (!fileExists(path)) return SetupFileState::missing;
    RecordFile file;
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

bool readControl(const std::string& dataSetPath, ControlRecord& out) {
    return readOne(dataSetPath + controlFileName, 1, out);
}

bool readSortIndex(const std::string& dataSetPath, int recordNumber, SortIndexRecord& out) {
    return readOne(dataSetPath + sortIndexFileName, recordNumber, out);
}

bool readInitialIndex(const std::string& dataSetPath, int recordNumber, InitialIndexRecord& out) {
    return readOne(dataSetPath + initialIndexFileName, recordNumber, out);
}

bool readHeader(const std::string& dataSetPath, int recordNumber, PlayerHeader& out) {
    return readOne(dataSetPath + headerFileName, recordNumber, out);
}

bool writeHeader(const std::string& dataSetPath, int recordNumber, const PlayerHeader& record) {
    return writeOne(dataSetPath + headerFileName, recordNumber, record);
}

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

int seasonRecord(const PlayerHeader& header, Category category, int year) {
    const int first = category == Category::batting ? header.batRecord : header.pitRecord;
    return first + (year - header.firstYear);
}

int seasonCount(const PlayerHeader& header) {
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
    bool complete = seasons == seasonCount(header);
    out.resize(static_cast<std::size_t>(seasons));
    for (int j = 0; j < seasons; ++j) {
        const int year = header.firstYear + j;
        if (!file.read(seasonRecord(header, category, year), out[j])) complete = false;
    }
    return complete;
}

}  // namespace gs
