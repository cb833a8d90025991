// The main menu's screens as tables (items, geometry, codes and programs) and the loop
// that walks them: main screen, module list, task lists, leave question.
#include "gsmenu/menu.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "console/console.h"
#include "data/dataset.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/dialogue/messagebox.h"
#include "lib/dialogue/notice.h"
#include "lib/dialogue/question.h"
#include "lib/program/pleasewait.h"
#include "lib/program/programend.h"
#include "lib/program/startup.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"
#include "lib/screen/windows.h"

namespace gs {

namespace {

constexpr std::string_view menuTitle = "Grandstand Baseball Almanac";
constexpr std::string_view moduleKeyHelp =
    "[F1] Help, [ESC] Exit Grandstand Baseball Almanac, [ENTER] Select Module";
constexpr std::string_view taskKeyHelp =
    "  [F1] Help, [ESC] Return to Modules, [ENTER] Select Task";
constexpr std::string_view leaveQuestion = "Ready to Leave (Y/N) ?";
constexpr int dataSetRow = 17;
constexpr int leaveColumn = 31;

// Where a list window stands and what it is called.
struct ListGeometry {
    int top;
    int left;
    int rows;
    std::string_view title;
};

// What an item starts: the code written to menuReturnCode and the program.
struct Start {
    int code;
    std::string_view program;
};

// A task list: its module's number, the codes that reopen it (firstCode to firstCode + 9,
// the task being code - firstCode), its items, what each task starts and what its help
// says of the tasks.
struct TaskList {
    int module;
    int firstCode;
    std::span<const std::string_view> items;
    std::span<const Start> starts;
    ListGeometry geometry;
    std::span<const std::string_view> about;
};

// What the help of the module list says, and of each task list.
constexpr std::string_view moduleAbout[] = {
    "The main menu. Choose a module with the arrow keys (or its first letter) and ENTER:",
    "Almanac: one player's statistics, season by season, as the sheet of one season or as "
    "ratios per game and per opportunity.",
    "Player Lens: two players side by side (Comparison), or the leaders of a statistic "
    "(Leader Board).",
    "Utilities: correct a player's data (Edit), print the special reports (Report), choose "
    "the data set, the printer and the colours (Configure).",
    "The menu opens again where you left it. ESC asks whether to leave the system.",
};
constexpr std::string_view playerLensAbout[] = {
    "Comparison: two players of one category side by side, career totals and seasonal "
    "notation.",
    "Leader Board: the players (or seasons) with the most or the highest of a statistic, by "
    "league, hand, position, years and a minimum of play.",
};
constexpr std::string_view utilityAbout[] = {
    "Edit: correct a player's biographical data or one of his seasons.",
    "Report: print the biographical lists, the breakdowns by position and the storage "
    "analysis of the data set.",
    "Configure: choose the data set, the printer type and port, and the screen colours.",
};

constexpr std::array<std::string_view, 3> moduleItems{
    " Almanac       ",
    " Player Lens   ",
    " Utilities     ",
};
constexpr ListGeometry moduleGeometry{9, 32, 3, " Module "};
constexpr Start almanacStart{menuCode::almanac, "gsdisp"};

constexpr std::array<std::string_view, 2> playerLensItems{
    " Comparison    ",
    " Leader Board  ",
};
constexpr std::array<Start, 2> playerLensStarts{{
    {menuCode::comparison, "gscomp"},
    {menuCode::leaderBoard, "gsrank"},
}};

constexpr std::array<std::string_view, 3> utilityItems{
    " Edit      ",
    " Report    ",
    " Configure ",
};
constexpr std::array<Start, 3> utilityStarts{{
    {menuCode::edit, "gsedit"},
    {menuCode::report, "gsrept"},
    {menuCode::configure, "gsopts"},
}};

constexpr TaskList playerLens{
    2, 20, playerLensItems, playerLensStarts, {10, 32, 2, " Task "}, playerLensAbout};
constexpr TaskList utilities{3,           30, utilityItems, utilityStarts, {9, 34, 3, " Task "},
                             utilityAbout};

// The help of a list: what it is for, its keys and its key-help bar's.
ScreenHelp listHelp(std::string_view title, std::span<const std::string_view> about,
                    std::string_view keyHelpBar) {
    ScreenHelp help = selectionHelp(title, "", keyHelpBar);
    help.about.assign(about.begin(), about.end());
    return help;
}
// The task list of a module number (2 or 3), or none.
const TaskList* taskListOfModule(int module) {
    if (module == playerLens.module) return &playerLens;
    if (module == utilities.module) return &utilities;
    return nullptr;
}

// The item texts as the window manager takes them.
std::vector<std::string> itemTexts(std::span<const std::string_view> items) {
    return {items.begin(), items.end()};
}

// The menu's state over one run: the settings, the remembered code and the highlights.
class Menu {
  public:
    explicit Menu(SessionSettings& session)
        : s_(session), remembered_(session.setup.menuReturnCode) {}

    // Start, then the lists until a program is started or the user leaves.
    [[noreturn]] void run() {
        drawMainScreen();
        const TaskList* list = rememberedTaskList();
        for (;;) {
            list = list != nullptr ? taskList(*list) : moduleList();
        }
    }

  private:
    // The main frame with its title and the module key help, in the screen's colours.
    void drawMainScreen() {
        drawFramePart(menuTitle, s_.titleColour, s_.frameColour, s_.backColour,
                      framePart::mainFrame);
        drawFramePart(moduleKeyHelp, s_.titleColour, s_.frameColour, s_.backColour,
                      framePart::keyHelpBar);
    }

    // The current-data-set line, centred on its row.
    void paintDataSetLine() {
        paintText(s_.alertColour, s_.backColour, dataSetRow, 1, s_.dataSetLine, 1);
    }

    // The task list the remembered code points into (setting the direct-entry flag), or
    // none for the module list.
    const TaskList* rememberedTaskList() {
        for (const TaskList* list : {&playerLens, &utilities}) {
            if (remembered_ >= list->firstCode && remembered_ <= list->firstCode + 9) {
                directEntry_ = true;
                return list;
            }
        }
        return nullptr;
    }

    // A selection window over items at the geometry, highlighting `choice`, with its F1
    // help; the item chosen, or -1 after ESC. The window stays open.
    int select(std::span<const std::string_view> items, const ListGeometry& at, int choice,
               ScreenHelp help) {
        WindowRecord window =
            selectionWindow({at.top, at.left, at.rows, 0}, static_cast<int>(items.size()), choice,
                            s_.windowColours);
        const HelpScope scope(std::move(help), window);
        openWindow(window, itemTexts(items), at.title, "");
        return window.choice;
    }

    // The module list; gives the task list to show next, or none to go back to the
    // remembered place after "N" to the leave question.
    const TaskList* moduleList() {
        paintDataSetLine();
        const int choice = select(moduleItems, moduleGeometry, nextModule_,
                                  listHelp("Main Menu", moduleAbout, moduleKeyHelp));
        if (choice == 1) startProgram(almanacStart);
        if (choice == -1) {
            askToLeave();
            return rememberedTaskList();
        }
        return taskListOfModule(choice);
    }

    // The leave question, asked until the answer is "Y" (the system ends) or "N" (the
    // module window is closed and the main screen drawn again).
    void askToLeave() {
        Console& c = con();
        for (;;) {
            c.setColour(s_.alertColour, s_.backColour);
            blankRows(s_.backColour, dataSetRow, dataSetRow, 2, 78);
            std::string answer;
            askOneKey(leaveQuestion, dataSetRow, leaveColumn, 0, answer);
            if (answer == "Y") {
                writeReturnCode(menuCode::leave);
                endProgramCleared();
            }
            if (answer == "N") {
                blankRows(s_.backColour, dataSetRow, dataSetRow, 3, 76);
                closeWindow();
                drawMainScreen();
                return;
            }
        }
    }

    // A task list over the screen; gives none (the module list) after ESC.
    const TaskList* taskList(const TaskList& list) {
        blankRows(s_.backColour, 7, 19, 3, 76);
        paintDataSetLine();
        nextModule_ = list.module;
        int task = 1;
        if (directEntry_) {
            task = remembered_ - list.firstCode;
            remembered_ = list.module;
            directEntry_ = false;
        }
        drawFramePart(taskKeyHelp, s_.titleColour, s_.frameColour, s_.backColour,
                      framePart::keyHelpBar);
        const int choice = select(list.items, list.geometry, task,
                                  listHelp("Main Menu, Tasks", list.about, taskKeyHelp));
        if (choice >= 1 && choice <= static_cast<int>(list.starts.size())) {
            startProgram(list.starts[choice - 1]);
        }
        // ESC: the task window and the module window below it (none after a direct
        // entry, when the second close finds page 0 and does nothing).
        closeWindow();
        closeWindow();
        drawMainScreen();
        return nullptr;
    }

    // Stores the code in SETUP.REC and starts the program.
    [[noreturn]] void startProgram(const Start& start) {
        writeReturnCode(start.code);
        switchAfterPleaseWait(start.program, s_.titleColour, s_.frameColour, s_.backColour);
    }

    // Rewrites SETUP.REC with only menuReturnCode changed. The record is read again just
    // before, so that a change made meanwhile (the configuration program in another
    // terminal) is kept. A failed read or write is shown.
    void writeReturnCode(int code) {
        SetupRecord record;
        if (readSetup(record)) {
            record.menuReturnCode = static_cast<int16_t>(code);
            if (writeSetup(record)) {
                s_.setup = record;
                return;
            }
        }
        const std::array<std::string, 2> lines{std::string(setupNotWrittenMessage),
                                               std::string(manualLine)};
        showMessageBox(lines, 2, 10, s_.titleColour, s_.alertColour, s_.backColour, 1);
    }

    SessionSettings& s_;
    int remembered_;
    int nextModule_ = 1;
    bool directEntry_ = false;
};

}  // namespace

void runMenu() {
    Menu menu(session());
    menu.run();
}

}  // namespace gs
