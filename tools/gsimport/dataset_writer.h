// Writing a laid-out data set into a folder of its own. The folder is a hidden one of the
// program directory, which the install (dataset_install.h) then moves into place.
#pragma once

#include <string>
#include <string_view>

#include "tools/gsimport/dataset_layout.h"

namespace gs::importer {

// Whether name can name a data set: 1 to 12 letters, digits, "_" or "-".
bool isValidDataSetName(std::string_view name);

// Writes the six files of the data set into the new folder (which must not exist yet), each
// flushed to the disk, then the folder itself. Returns 0, or the errno of the step that
// failed, and then nothing is left behind.
int writeDataSetFolder(const DataSetImage& image, const std::string& folder);

}  // namespace gs::importer
