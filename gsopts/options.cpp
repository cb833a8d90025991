// The configuration program's windows as tables (items, titles, geometry, key help) and
// the three options that fill them.
#include "gsopts/options.h"

#include <algorithm>
#include <array>
#include <span>

#include "console/console.h"
#include "data/dataset.h"
#include "data/files.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/dialogue/keys.h"
#include "lib/dialogue/messagebox.h"
#include "lib/dialogue/notice.h"
#include "lib/program/pleasewait.h"
#include "lib/program/startup.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"
#include "lib/screen/windows.h"

namespace gs {

namespace {

constexpr std::string_view screenTitle = " Configuration Options";
constexpr std::string_view mainKeyHelp =
    "  [F1] Help, [ESC] Exit Configuration Options, [ENTER] Select Option";
constexpr std::string_view directoryKeyHelp =
    "  [F1] Help, [ESC] Return to Option, [ENTER] Select Directory";
constexpr std::string_view typeKeyHelp =
    "  [F1] Help, [ESC] Return to Option, [ENTER] Select Printer Type";
constexpr std::string_view portKeyHelp =
    "  [F1] Help, [ESC] Select Printer Type, [ENTER] Select Printer Port Number";
constexpr std::string_view colourKeyHelp =
    "  [F1] Help, [ESC] Return to Option, [ENTER] Select Color";
constexpr std::string_view noDirectoryText = "NO Data Directory Exists";
constexpr std::string_view noControlText = "Control Parameter File Missing";
constexpr int dataSetRow = 17;
constexpr int messageTop = 10;
constexpr int maxDirectoryRows = 9;

// Where a list window stands, what it is called and what its help says of it.
struct ListGeometry {
    int top;
    int left;
    int rows;
    std::string_view title;
    std::string_view about = "";
};

constexpr std::array<std::string_view, 3> optionItems{
    " Data Directory ",
    " Printer Type",
    " Screen Colors",
};
constexpr ListGeometry optionGeometry{
    9, 31, 3, " Option ",
    "Data Directory: the data set the programs work with (a folder of the program directory). "
    "Printer Type: the printer and its port. Screen Colors: the colour scheme. Each choice is "
    "written to SETUP.REC at once and holds for every program started afterwards."};

constexpr std::array<std::string_view, 2> printerTypeItems{
    " HP LaserJet ",
    " Any Other ",
};
constexpr ListGeometry printerTypeGeometry{
    10, 25, 2, " Type ",
    "HP LaserJet: its PCL codes for the pitch. Any Other: the codes most other printers take. "
    "The port is chosen next."};

constexpr std::array<std::string_view, 2> printerPortItems{
    " LPT1: ",
    " LPT2: ",
};
constexpr ListGeometry printerPortGeometry{
    10, 47, 2, " Port ",
    "Port n prints to the file LPTn.PRN in the program directory (or the device or FIFO it "
    "names); gsprint shows or converts what was printed."};

constexpr std::array<std::string_view, 5> colourItems{
    " Black ", " Blue  ", " Brown ", " Gray  ", " Mono ",
};
constexpr ListGeometry colourGeometry{
    8, 35, 5, " Color ",
    "The colour scheme of every screen; Mono is for a terminal without colours. The screen is "
    "drawn in the new scheme at once."};

constexpr int directoryLeft = 32;
constexpr std::string_view directoryTitle = " Directory ";
constexpr std::string_view directoryAbout =
    "The folders of the program directory; the one chosen becomes the data set if it holds "
    "one (its CONTROL.DAT).";

namespace option {
constexpr int dataDirectory = 1;
constexpr int printerType = 2;
constexpr int screenColours = 3;
}  // namespace option

// The configuration program's state over one run.
class Options {
  public:
    explicit Options(SessionSettings& session) : s_(session) {}

    // The main screen and its options until ESC starts the menu.
    [[noreturn]] void run() {
        for (;;) {
            drawMainScreen();
            const int choice = select(toTexts(optionItems), optionGeometry, lastOption_);
            closeWindow();
            if (choice == -1)
                switchAfterPleaseWait("gsmenu", s_.titleColour, s_.frameColour, s_.backColour);
            lastOption_ = choice;
            if (choice == option::dataDirectory) chooseDataDirectory();
            if (choice == option::printerType) choosePrinter();
            if (choice == option::screenColours) chooseColours();
        }
    }

  private:
    // Page 0 with the frame, the key help, an empty row 25 and the data-set line.
    void drawMainScreen() {
        con().showPage(0);
        drawFramePart(screenTitle, s_.titleColour, s_.frameColour, s_.backColour,
                      framePart::mainFrame);
        blankRows(s_.backColour, 25, 25, 1, screenColumns);
        keyHelp(mainKeyHelp);
        paintText(s_.alertColour, s_.backColour, dataSetRow, 1, s_.dataSetLine, 1);
    }

    // Replaces the text of the key-help bar.
    void keyHelp(std::string_view text) {
        drawFramePart(text, s_.titleColour, s_.frameColour, s_.backColour, framePart::keyHelpBar);
        keyHelpShown_ = text;
    }

    // Item texts as the window manager takes them.
    static std::vector<std::string> toTexts(std::span<const std::string_view> items) {
        return {items.begin(), items.end()};
    }

    // A selection window left open, with its help under the key-help bar shown; the item
    // chosen or -1 after ESC.
    int select(const std::vector<std::string>& items, const ListGeometry& at, int choice) {
        WindowRecord window =
            selectionWindow({at.top, at.left, at.rows, 0}, static_cast<int>(items.size()), choice,
                            s_.windowColours);
        const HelpScope scope(selectionHelp("Configuration Options", at.about, keyHelpShown_),
                              window);
        openWindow(window, items, at.title, "");
        return window.choice;
    }

    // The two-line box of a failure, shown for five seconds.
    void message(std::string_view first) {
        const std::array<std::string, 2> lines{std::string(first), std::string(manualLine)};
        showMessageBox(lines, 2, messageTop, s_.titleColour, s_.alertColour, s_.backColour, 1);
    }

    // Writes the whole setup record; on success it becomes the session's record and the
    // start-up runs again so that everything derived from it follows. A failed write is
    // shown and changes nothing.
    bool save(const SetupRecord& updated) {
        if (!writeSetup(updated)) {
            message(setupNotWrittenText);
            return false;
        }
        performStartUp(DataSetLineForm::plain);
        return true;
    }

    // Data Directory: a subdirectory of the program directory, with its control record.
    void chooseDataDirectory() {
        const std::vector<std::string> names = dataDirectories(s_.basePath);
        if (names.empty()) {
            message(noDirectoryText);
            return;
        }
        std::vector<std::string> items;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string folder = s_.basePath + FixedText<12>(names[i]).trimmed() + "/";
            items.push_back(directoryItem(names[i], dataSetSeasons(folder)));
            if (names[i] == s_.setup.dataSetName.full()) currentDataSet_ = static_cast<int>(i) + 1;
        }
        keyHelp(directoryKeyHelp);
        const int n = static_cast<int>(names.size());
        const DirectoryWindowPlace place = directoryWindowPlace(n);
        const int choice =
            select(items, {place.top, directoryLeft, place.rows, directoryTitle, directoryAbout},
                   currentDataSet_);
        closeWindow();
        if (choice < 1 || choice > n) return;

        const std::string& padded = names[static_cast<std::size_t>(choice - 1)];
        const std::string name = FixedText<12>(padded).trimmed();
        if (padded.size() != 12 || !isPlainDataSetName(name)) {
            soundRefusal();
            return;
        }
        const std::string dataSetPath = s_.basePath + name + "/";
        ControlRecord control;
        DataSetFormat format = DataSetFormat::classic;
        if (!fileExists(dataSetPath + controlFileName) ||
            !readControl(dataSetPath, control, format)) {
            // A control record marked wide that is neither whole nor of a known version is
            // said so; any other that cannot be read is missing as a control record.
            DataSetShape shape;
            std::string problem;
            if (!dataSetFormat(dataSetPath, format) &&
                !examineDataSet(dataSetPath, shape, problem)) {
                dataSetRefusalNotice(problem);
            } else {
                fullScreenNotice(noControlText, "", s_.titleColour, s_.alertColour, s_.frameColour,
                                 s_.backColour);
            }
            return;
        }
        SetupRecord updated = s_.setup;
        updated.dataSetName.assign(name);
        copyControlIntoSetup(control, format, updated);
        if (save(updated)) currentDataSet_ = choice;
    }

    // Printer Type, then its port; ESC in the port window asks for the type again, with
    // the type just chosen highlighted. Only a chosen port writes anything.
    void choosePrinter() {
        int type = s_.setup.printerType;
        for (;;) {
            keyHelp(typeKeyHelp);
            const int chosenType = select(toTexts(printerTypeItems), printerTypeGeometry, type);
            if (chosenType == -1) {
                closeWindow();
                return;
            }
            type = chosenType;
            keyHelp(portKeyHelp);
            const int port =
                select(toTexts(printerPortItems), printerPortGeometry, s_.setup.printerPort);
            closeWindow();
            closeWindow();
            if (port == -1) continue;
            SetupRecord updated = s_.setup;
            updated.printerType = static_cast<int16_t>(type);
            updated.printerPort = static_cast<int16_t>(port);
            save(updated);
            return;
        }
    }

    // Screen Colors: the scheme is written and the screen redrawn in it at once.
    void chooseColours() {
        keyHelp(colourKeyHelp);
        const int choice = select(toTexts(colourItems), colourGeometry, s_.setup.colourScheme + 1);
        closeWindow();
        if (choice < 1) return;
        SetupRecord updated = s_.setup;
        updated.colourScheme = static_cast<int16_t>(choice - 1);
        save(updated);
    }

    SessionSettings& s_;
    std::string_view keyHelpShown_;  // the text of the key-help bar
    int lastOption_ = 1;
    int currentDataSet_ = 1;
};

}  // namespace

std::string dataSetSeasons(const std::string& dataSetPath) {
    ControlRecord control;
    DataSetFormat format;
    if (!readControl(dataSetPath, control, format) || control.lastYear < 1) return "";
    const int first = firstSeason(control);
    if (first == control.lastYear) return std::to_string(first);
    return std::to_string(first) + "-" + std::to_string(control.lastYear);
}

std::string directoryItem(const std::string& name, const std::string& seasons) {
    std::string item = " " + name + " " + seasons;
    item.resize(1 + 12 + 1 + seasonsWidth, ' ');
    return item + " ";
}

DirectoryWindowPlace directoryWindowPlace(int directories) {
    if (directories >= maxDirectoryRows) return {7, maxDirectoryRows};
    return {(maxDirectoryRows - directories) / 2 + 7, directories};
}

std::vector<std::string> dataDirectories(const std::string& basePath) {
    std::vector<std::string> names = listSubdirectories(basePath);
    std::sort(names.begin(), names.end());
    return names;
}

bool isPlainDataSetName(std::string_view name) {
    if (name.empty() || name.size() > 12 || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(),
                       [](char ch) { return ch >= ' ' && ch <= '~' && ch != '/' && ch != '\\'; });
}

void runOptions() {
    Options options(session());
    options.run();
}

}  // namespace gs
