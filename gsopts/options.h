// The configuration program: the data set, the printer type and port, and the colour
// scheme, each written to SETUP.REC as soon as it is chosen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gs {

// The message shown when SETUP.REC cannot be rewritten.
inline constexpr std::string_view setupNotWrittenText = "Setup Parameter File Not Written";

// Where the directory window stands for n directories: its top row and visible rows.
struct DirectoryWindowPlace {
    int top;
    int rows;
    bool operator==(const DirectoryWindowPlace&) const = default;
};
DirectoryWindowPlace directoryWindowPlace(int directories);

// The seasons of the data set in a folder as the directory window shows them beside its
// name: "1876-2024" (its first season to its last), "1998" for a set of one season, ""
// when the folder has no control record that can be read.
std::string dataSetSeasons(const std::string& dataSetPath);

// Room the seasons take in a directory item.
constexpr std::size_t seasonsWidth = 9;
// The item of a directory (its 12-character name) in the directory window: a space, the
// name, a space, the seasons left-aligned in seasonsWidth characters, a space.
std::string directoryItem(const std::string& name, const std::string& seasons);

// The subdirectories of the program directory as 12-character names, sorted by name so
// that the list reads the same on every machine.
std::vector<std::string> dataDirectories(const std::string& basePath);

// True when a chosen directory name (without its padding) can be stored as dataSetName and
// names that directory and no other: 1 to 12 printable ASCII characters, no "/" or "\",
// not "." or "..".
bool isPlainDataSetName(std::string_view name);

// Runs the configuration screens over the session settings of the start-up (session(),
// with the plain data-set line) until ESC on the main screen starts the menu.
[[noreturn]] void runOptions();

}  // namespace gs
