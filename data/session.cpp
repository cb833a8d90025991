// Session settings computed from the setup record and the program directory.
#include "data/session.h"

#include "data/dataset.h"

namespace gs {

namespace {

// Turns a setup record and a program directory into one SessionSettings value, without touching
// any file. makeSessionSettings drives the rest: it fills the colour, path, drawing and printer
// parts by assigning to its base-class slices, then adds the window colour pairs and the data-set
// line. The pairs are read from the colour fields, so the scheme has to be assigned before them.
// The helpers share no state and depend only on their arguments and constants.
constexpr char escape = '\x1b';

// n copies of the code-page-437 character code.
std::string run(int code, int n) {
    // Parentheses select the count-and-character constructor; braces would ask for a list of
    // characters instead.
    return std::string(n, static_cast<char>(code));
}

}  // namespace

SchemeColours schemeColours(int colourScheme) {
    // The stored number is checked before it indexes the table: -1 and 5 both give scheme 1.
    if (colourScheme < 0 || colourScheme >= colourSchemeCount) {
        return schemeTable[fallbackColourScheme];
    }
    return schemeTable[colourScheme];
}

PrinterStrings printerStrings(int printerType, int printerPort) {
    PrinterStrings p;
    switch (printerType) {
        case 1:
            // Starting from a std::string makes each + join text; a char plus a literal would be
            // pointer arithmetic.
            p.normalPitch = std::string{escape} + "(8U" + escape + "(s0p10.00h12.0v0s0b3T";
            p.compressedPitch = std::string{escape} + "(8U" + escape + "(s0p16.67h8.5v0s0b0T";
            p.printerReset = std::string{escape} + "E";
            break;
        case 2:
            p.normalPitch = std::string(1, '\x12');
            p.compressedPitch = std::string(1, '\x0f');
            p.printerReset = std::string{escape} + "@";
            break;
        default:
            break;
    }
    // Set outside the switch, so an unknown printer type still gets its port and line endings.
    p.printerPortName = printerPortName(printerPort);
    p.formFeed = "\f";
    p.lineEnd = "\r\n";
    p.carriageReturn = "\r";
    return p;
}

DataSetPaths dataSetPaths(std::string_view programDirectory, std::string_view dataSetName) {
    DataSetPaths p;
    p.basePath = basePathOf(programDirectory);
    p.dataSetPath = p.basePath + dataSetFolderName(dataSetName) + "/";
    p.controlPath = p.dataSetPath + controlFileName;
    p.sortIndexPath = p.dataSetPath + sortIndexFileName;
    p.headerPath = p.dataSetPath + headerFileName;
    p.batterPath = p.dataSetPath + batterFileName;
    p.pitcherPath = p.dataSetPath + pitcherFileName;
    p.initialIndexPath = p.dataSetPath + initialIndexFileName;
    return p;
}

DrawingStrings drawingStrings() {
    DrawingStrings d;
    // 1 + 78 + 1 characters span an 80-column row.
    d.doubleRule = run(198, 1) + run(205, 78) + run(181, 1);
    d.singleRule = run(195, 1) + run(196, 78) + run(180, 1);
    d.shortRule = "  " + run(196, 5);
    d.verticalBar = run(179, 1);
    d.longRule = run(196, 21);
    d.emptyText = "";
    return d;
}

std::string printerPortName(int printerPort) {
    return "LPT" + std::to_string(printerPort) + ":";
}

std::string dataSetLine(std::string_view dataSetName, DataSetLineForm form) {
    std::size_t end = dataSetName.size();
    while (end > 0 && dataSetName[end - 1] == ' ')
        --end;
    const std::string name(dataSetName.substr(0, end));
    return (form == DataSetLineForm::leadingSpace ? " Current Data Set is "
                                                  : "Current Data Set is ") +
           name;
}

std::string dataSetFolderName(std::string_view name) {
    // SETUP.REC is outside input: a stored name never leads out of the program directory.
    std::string folder(name);
    for (char& ch : folder) {
        // The cast matters where char is signed: code-page bytes from 128 up would be negative and
        // be replaced as control characters.
        if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < ' ') ch = '_';
    }
    // With the separators gone, only a name that is exactly ".." could still climb; "a..b" stays
    // as it is.
    if (folder == "..") folder = "__";
    return folder;
}

std::string basePathOf(std::string_view directory) {
    std::string path(directory);
    // Stopping at one character keeps the root "/" whole. "/gs//" shrinks to "/gs" and ends as
    // "/gs/"; an empty directory becomes "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    if (path.back() != '/') path += '/';
    return path;
}

SessionSettings makeSessionSettings(const SetupRecord& setup, std::string_view programDirectory,
                                    DataSetLineForm form) {
    SessionSettings s;
    s.setup = setup;
    s.dataSet = setupCounts(setup);
    static_cast<SchemeColours&>(s) = schemeColours(setup.colourScheme);

    static_cast<DataSetPaths&>(s) = dataSetPaths(programDirectory, setup.dataSetName.trimmed());
    static_cast<DrawingStrings&>(s) = drawingStrings();
    static_cast<PrinterStrings&>(s) = printerStrings(setup.printerType, setup.printerPort);

    s.windowColours = {{{s.titleColour, s.backColour},
                        {s.titleColour, s.backColour},
                        {s.barTextColour, s.barBackColour},
                        {s.frameColour, s.backColour},
                        {s.titleColour, s.backColour}}};

    s.dataSetLine = dataSetLine(setup.dataSetName.full(), form);
    return s;
}

}  // namespace gs
