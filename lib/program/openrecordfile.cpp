// openRecordFile: opening record files for one use.
#include "lib/program/openrecordfile.h"

namespace gs {

bool openRecordFile(const std::string& fileName, RecordFile& file, int& recordCount,
                    int recordLength) {
    recordCount = 0;
    if (!file.open(fileName, recordLength, RecordFile::Mode::create)) return false;
    recordCount = file.count();
    return true;
}

}  // namespace gs
