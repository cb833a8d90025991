// File-system queries of the start-up and the configuration program: whether a file exists,
// the current directory, the subdirectories of a directory, and the program's own directory.
// Directory paths are absolute POSIX paths ending in "/".
#pragma once

#include <string>
#include <vector>

namespace gs {

// True when name is an existing regular file (a bare name is looked up in the current
// directory); directories and missing paths are false.
bool fileExists(const std::string& name);

// The current working directory, ending in "/" ("/" alone for the root); "" if unknown.
std::string currentDirectory();

// Length of a listed subdirectory name: the width of the data-set name field.
constexpr int directoryNameWidth = 12;

// The subdirectories of directory (its entries that are directories, symbolic links to
// directories included, and whose names do not begin with "."), each name padded with
// spaces to 12 characters, in no particular order. Names that cannot be stored in the
// 12-character field unchanged (longer than 12, or ending in a space) are left out. A
// directory that cannot be read gives an empty list.
std::vector<std::string> listSubdirectories(const std::string& directory);

// The directory holding the running executable, ending in "/"; "" if unknown.
std::string executableDirectory();

}  // namespace gs
