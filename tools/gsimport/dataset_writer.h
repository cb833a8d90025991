// Writing a laid-out data set into a program directory, and the setup file beside it.
//
// The six files are written into a hidden temporary folder of the program directory and the
// folder is renamed to the data set's name only when every file is complete, so a data set
// is either there whole or not at all. An existing data set is replaced only when asked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "tools/gsimport/dataset_layout.h"

namespace gs::importer {

// Whether name can name a data set: 1 to 12 letters, digits, "_" or "-".
bool isValidDataSetName(std::string_view name);

// Writes the data set as programDirectory/name (the program directory is created when
// missing). With replace false an existing entry of that name is refused. False with a
// message, and nothing left behind, when it cannot be written.
bool writeDataSet(const DataSetImage& image, const std::string& programDirectory,
                  const std::string& name, bool replace, std::string& problem);

// False with the message when the data-set folder `target` is there and may not be replaced.
bool mayWriteDataSet(const std::string& target, bool replace, std::string& problem);

// Moves a complete data-set folder (on the program directory's file system) into place as
// programDirectory/name, replacing an existing data set only when replace is true. False
// with a message, and the old data set kept, when it cannot.
bool installDataSet(const std::string& folder, const std::string& programDirectory,
                    const std::string& name, bool replace, std::string& problem);

// Moves the complete data-set folders scratchDirectory/NAME into place as
// programDirectory/NAME, all of them or none: existing sets are replaced only when replace is
// true and removed only once every new one is in place. When one cannot be moved, those
// already moved are taken out again and the old sets put back. False with a message then.
bool installDataSets(const std::string& scratchDirectory, const std::string& programDirectory,
                     const std::vector<std::string>& names, bool replace, std::string& problem);

// The setup record of a new program directory: the data set, colour scheme 1, printer type
// 2, port 1, menu return code 1 and the data set's control words (copyControlIntoSetup: a
// wide set's counts are marked, not copied).
SetupRecord newSetupRecord(const std::string& name, const ControlRecord& control,
                           DataSetFormat format = DataSetFormat::classic);

// Creates programDirectory/SETUP.REC from newSetupRecord when there is none; an existing one
// is left alone. The format is that of the data set programDirectory/name as written.
// created tells which happened. False with a message on a write failure.
bool createSetupIfMissing(const std::string& programDirectory, const std::string& name,
                          const ControlRecord& control, bool& created, std::string& problem);

}  // namespace gs::importer
