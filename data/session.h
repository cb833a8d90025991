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

#include "data/dataset.h"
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

// Where the files of the data set are: the program directory, the data set's folder in it
// and its six files.
struct DataSetPaths {
    std::string basePath;  // the program directory, absolute, ending in "/"
    std::string dataSetPath;
    std::string controlPath;
    std::string sortIndexPath;
    std::string headerPath;
    std::string batterPath;
    std::string pitcherPath;
    std::string initialIndexPath;
    bool operator==(const DataSetPaths&) const = default;
};

// The paths of the data set named in the setup, under the program directory.
DataSetPaths dataSetPaths(std::string_view programDirectory, std::string_view dataSetName);

// The rules and bars the screens and pages draw (code page 437), and the empty text.
struct DrawingStrings {
    std::string doubleRule;
    std::string singleRule;
    std::string shortRule;
    std::string verticalBar;
    std::string longRule;
    std::string emptyText;
    bool operator==(const DrawingStrings&) const = default;
};
DrawingStrings drawingStrings();

// The printer's control strings: pitch and reset of the printer type, the port's name, and
// the line and page endings.
struct PrinterStrings {
    std::string normalPitch;
    std::string compressedPitch;
    std::string printerReset;
    std::string printerPortName;
    std::string formFeed;
    std::string lineEnd;
    std::string carriageReturn;
    bool operator==(const PrinterStrings&) const = default;
};
// The strings of a printer type (no pitch or reset strings for a type other than 1 and 2)
// on a port.
PrinterStrings printerStrings(int printerType, int printerPort);

// The start-up's results, filled once per program. The paths, drawing strings and printer
// strings are the structs the hand-over block and the print state take whole.
struct SessionSettings : SchemeColours, DataSetPaths, DrawingStrings, PrinterStrings {
    SetupRecord setup;
    // The data set's format and list counts: those SETUP.REC holds, until the start-up of a
    // program that reads the data set puts those of the examined set in their place.
    DataSetCounts dataSet;
    // Frame, text, highlight, title and footer colours given to every window.
    std::array<ColourPair, 5> windowColours{};
    std::string dataSetLine;
    bool operator==(const SessionSettings&) const = default;
};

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
