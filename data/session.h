// Session settings: what the common start-up derives from SETUP.REC and the program
// directory — the colour values of the scheme, the window colour pairs, the data-set paths,
// the drawing strings, the printer control strings and the current-data-set line.
//
// Pure computation; reading SETUP.REC and showing its absence belong to the start-up in
// the library.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/records.h"

namespace gs {

// The ten colour values of a colour scheme.
struct SchemeColours {
    int backColour = 0;
    int frameColour = 0;
    int barTextColour = 0;
    int barBackColour = 0;
    int titleColour = 0;
    int alertColour = 0;
    int whiteColour = 0;
    int battingColour = 0;
    int pitchingColour = 0;
    int dimColour = 0;
    bool operator==(const SchemeColours&) const = default;
};

constexpr int colourSchemeCount = 5;  // schemes 0..4

// The colours of schemes 0 " Black ", 1 " Blue  ", 2 " Brown ", 3 " Gray  ", 4 " Mono ".
inline constexpr std::array<SchemeColours, colourSchemeCount> schemeTable{{
    {0, 9, 15, 1, 15, 4, 15, 2, 13, 7},
    {1, 14, 0, 3, 15, 11, 15, 11, 14, 7},
    {6, 14, 15, 0, 0, 14, 15, 14, 14, 7},
    {7, 1, 15, 0, 0, 4, 15, 1, 4, 6},
    {7, 15, 15, 0, 0, 15, 15, 0, 0, 15},
}};

// The scheme a stored number outside 0..4 falls back to, so that the screens stay readable.
constexpr int fallbackColourScheme = 1;

// The colours of a stored scheme number.
SchemeColours schemeColours(int colourScheme);

// One foreground/background pair of a window.
struct ColourPair {
    int fg = 0;
    int bg = 0;
    bool operator==(const ColourPair&) const = default;
};

// The two forms of the current-data-set line.
enum class DataSetLineForm {
    leadingSpace,  // " Current Data Set is NAME": the menu and the Almanac browser
    plain,         // "Current Data Set is NAME": the editor, reports, Leader Board, options
};

// The start-up's results, filled once per program.
struct SessionSettings : SchemeColours {
    SetupRecord setup;
    // Frame, text, highlight, title and footer colours given to every window.
    std::array<ColourPair, 5> windowColours{};
    std::string basePath;  // the program directory, absolute, ending in "/"
    std::string dataSetPath;
    std::string controlPath;
    std::string sortIndexPath;
    std::string headerPath;
    std::string batterPath;
    std::string pitcherPath;
    std::string initialIndexPath;
    std::string doubleRule;
    std::string singleRule;
    std::string shortRule;
    std::string verticalBar;
    std::string longRule;
    std::string carriageReturn;
    std::string lineEnd;
    std::string formFeed;
    std::string emptyText;
    std::string normalPitch;
    std::string compressedPitch;
    std::string printerReset;
    std::string printerPortName;
    std::string dataSetLine;
};

// The printer control strings of a printer type.
struct PrinterStrings {
    std::string normalPitch;
    std::string compressedPitch;
    std::string printerReset;
    bool operator==(const PrinterStrings&) const = default;
};
PrinterStrings printerStrings(int printerType);

// "LPT" + the port number + ":".
std::string printerPortName(int printerPort);

// The current-data-set line for a data-set name (its trailing spaces dropped).
std::string dataSetLine(std::string_view dataSetName, DataSetLineForm form);

// The folder of a data set under the program directory: the trimmed name as stored, with
// any "/", "\\" or control character made "_" and ".." made "__", so that no stored name
// reaches outside the program directory.
std::string dataSetFolderName(std::string_view name);

// The directory as a base path: absolute, ending in exactly one "/".
std::string basePathOf(std::string_view directory);

// Everything the start-up derives from the setup record, with the program directory
// (the current directory) as the base of the data-set paths.
SessionSettings makeSessionSettings(const SetupRecord& setup, std::string_view programDirectory,
                                    DataSetLineForm form = DataSetLineForm::leadingSpace);

}  // namespace gs
