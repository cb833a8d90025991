// openRecordFile: a record file opened for reading and writing, created empty when missing,
// with the number of whole records it holds.
#pragma once

#include <string>

#include "data/recordfile.h"

namespace gs {

// Opens fileName into file with the record length (a missing file is created empty) and
// sets recordCount to the file length divided by the record length, rounded down. The
// open file is the file's handle. False, with recordCount 0, when it cannot be opened.
// Formerly OPENFILE.
bool openRecordFile(const std::string& fileName, RecordFile& file, int& recordCount,
                    int recordLength);

}  // namespace gs
