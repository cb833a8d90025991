// Session settings computed from the setup record and the program directory.
#include "data/session.h"

#include "data/dataset.h"

namespace gs {

namespace {

constexpr char escape = '\x1b';

// n copies of the code-page-437 character code.
std::string run(int code, int n) {
    // Codes above 127 may turn negative as char, but the byte stays the same: 205 is stored as
    // 0xCD.
    return std::string(n, static_cast<char>(code));
}

}  // namespace

SchemeColours schemeColours(int colourScheme) {
    // The number comes from a stored record and the table index is unchecked, so the range is
    // tested first: -1 and 5 both give scheme 1.
    if (colourScheme < 0 || colourScheme >= colourSchemeCount) {
        return schemeTable[fallbackColourScheme];
    }
    return schemeTable[colourScheme];
}

PrinterStrings printerStrings(int printerType) {
    switch (printerType) {
        case 1:
            // PCL sequences, with a pitch of 10.00 for normal and 16.67 for compressed. Each
            // begins with a std::string because adding the escape character to a bare literal
            // would move a pointer instead of joining text.
            return {std::string{escape} + "(8U" + escape + "(s0p10.00h12.0v0s0b3T",
                    std::string{escape} + "(8U" + escape + "(s0p16.67h8.5v0s0b0T",
                    std::string{escape} + "E"};
        case 2:
            // ESC/P codes: 0x12 ends condensed print, 0x0F starts it, and ESC @ initialises the
            // printer.
            return {std::string(1, '\x12'), std::string(1, '\x0f'), std::string{escape} + "@"};
        default:
            // Any other type gets three empty strings, which add nothing to the output.
            return {};
    }
}

std::string printerPortName(int printerPort) {
    return "LPT" + std::to_string(printerPort) + ":";
}

std::string dataSetLine(std::string_view dataSetName, DataSetLineForm form) {
    std::size_t end = dataSetName.size();
    while (end > 0 && dataSetName[end - 1] == ' ')
        --end;
    // A name of spaces only becomes empty, and the line then ends after "is ".
    const std::string name(dataSetName.substr(0, end));
    return (form == DataSetLineForm::leadingSpace ? " Current Data Set is "
                                                  : "Current Data Set is ") +
           name;
}

std::string dataSetFolderName(std::string_view name) {
    // SETUP.REC is outside input: a stored name never leads out of the program directory.
    std::string folder(name);
    // The cast to unsigned char keeps accented letters, whose codes are above 127, from counting
    // as control characters.
    for (char& ch : folder) {
        if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < ' ') ch = '_';
    }
    // Separators are already gone, so ".." matters only as the whole name; "../x" has become
    // ".._x", a plain folder name.
    if (folder == "..") folder = "__";
    return folder;
}

std::string basePathOf(std::string_view directory) {
    std::string path(directory);
    // Stops at one character so that "/" survives. "games//" becomes "games" here and "/games/"
    // below, while an empty directory becomes "/".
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
    // Assigns only the colour base of the settings. It must come before the window colours, which
    // are built from these values.
    static_cast<SchemeColours&>(s) = schemeColours(setup.colourScheme);

    s.basePath = basePathOf(programDirectory);
    // Every file path below extends this one, so it has to be set first.
    s.dataSetPath = s.basePath + dataSetFolderName(setup.dataSetName.trimmed()) + "/";
    s.controlPath = s.dataSetPath + controlFileName;
    s.sortIndexPath = s.dataSetPath + sortIndexFileName;
    s.headerPath = s.dataSetPath + headerFileName;
    s.batterPath = s.dataSetPath + batterFileName;
    s.pitcherPath = s.dataSetPath + pitcherFileName;
    s.initialIndexPath = s.dataSetPath + initialIndexFileName;

    // Box-drawing characters of code page 437: an end piece, 78 dashes and an end piece make a
    // rule 80 columns wide.
    s.doubleRule = run(198, 1) + run(205, 78) + run(181, 1);
    s.singleRule = run(195, 1) + run(196, 78) + run(180, 1);
    s.shortRule = "  " + run(196, 5);
    s.verticalBar = run(179, 1);
    s.longRule = run(196, 21);
    s.carriageReturn = "\r";
    s.lineEnd = "\r\n";
    s.formFeed = "\f";
    s.emptyText = "";

    // With scheme 1 the pairs are 15 on 1, 15 on 1, 0 on 3, 14 on 1 and 15 on 1.
    s.windowColours = {{{s.titleColour, s.backColour},
                        {s.titleColour, s.backColour},
                        {s.barTextColour, s.barBackColour},
                        {s.frameColour, s.backColour},
                        {s.titleColour, s.backColour}}};

    const PrinterStrings printer = printerStrings(setup.printerType);
    s.normalPitch = printer.normalPitch;
    s.compressedPitch = printer.compressedPitch;
    s.printerReset = printer.printerReset;
    s.printerPortName = printerPortName(setup.printerPort);

    // Shows the name as stored, without the character replacements made for the folder.
    s.dataSetLine = dataSetLine(setup.dataSetName.full(), form);
    return s;
}

}  // namespace gs
