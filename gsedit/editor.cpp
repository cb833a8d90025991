// The editor's way to a record: the data screen, then for biographical data the initial
// and player windows over all players, for statistical data the category, initial, player
// and year windows; each ends in an edit screen and comes back to its first window.
#include "gsedit/editor.h"

#include <array>
#include <string>
#include <vector>

#include "console/console.h"
#include "data/dataset.h"
#include "data/files.h"
#include "data/playerlists.h"
#include "data/recordfile.h"
#include "gsedit/editscreen.h"
#include "lib/choice/playerchoice.h"
#include "lib/choice/yearchoice.h"
#include "lib/dialogue/fieldinput.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/dialogue/keys.h"
#include "lib/dialogue/messagebox.h"
#include "lib/dialogue/notice.h"
#include "lib/program/startup.h"
#include "lib/program/switching.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"
#include "lib/screen/windows.h"

namespace gs {

namespace {

constexpr std::string_view dataTitle = "Edit Player Data";
constexpr std::string_view bioTitle = "Edit Biographical Data";
constexpr std::string_view statTitle = "Edit Statistical Data";

constexpr std::string_view dataHelp =
    "  [F1] Help, [ESC] Exit Edit Player Data, [ENTER] Select Data";
constexpr std::string_view bioInitialHelp =
    "  [F1] Help, [ESC] Return to Select Data, [ENTER] Select Initial";
constexpr std::string_view bioPlayerHelp =
    "  [F1] Help, [ESC] Select Initial, [ENTER] Select Player";
constexpr std::string_view categoryHelp =
    "  [F1] Help, [ESC] Return to Select Data, [ENTER] Select Statistical Category";
constexpr std::string_view statInitialHelp =
    "  [F1] Help, [ESC] Select Statistical Category, [ENTER] Select Initial";

// Texts of a level that names the category's players.
struct CategoryTexts {
    std::string_view playerHelp;
    std::string_view yearHelp;
    std::string_view playerTitle;
};
constexpr CategoryTexts battingTexts{"  [F1] Help, [ESC] Select Initial, [ENTER] Select Batter",
                                     "  [F1] Help, [ESC] Select Batter, [ENTER] Select Year",
                                     " Batter "};
constexpr CategoryTexts pitchingTexts{"  [F1] Help, [ESC] Select Initial, [ENTER] Select Pitcher",
                                      "  [F1] Help, [ESC] Select Pitcher, [ENTER] Select Year",
                                      " Pitcher "};

// What the help of each window says of it.
constexpr std::string_view dataAbout =
    "Biographical: a player's names, hands, positions, birth and death, Hall of Fame. "
    "Statistical: the counts of one of his seasons, batting or pitching.";
constexpr std::string_view categoryAbout =
    "Batting (with baserunning and fielding) or Pitching: which season records of a player "
    "to edit.";
constexpr std::string_view yearAbout = "The season whose record is edited.";

constexpr SelectionPlace dataPlace{10, 32, 2, 0};
constexpr SelectionPlace categoryPlace{11, 5, 2, 10};
constexpr int yearLeft = 63;
constexpr int yearWidth = 10;
constexpr int yearHeightLimit = 9;
constexpr int yearBaseRow = 7;
constexpr int messageTop = 8;

class Editor {
  public:
    Editor(const PlayerLists& lists, const EditorOptions& options)
        : lists_(lists), options_(options), s_(session()) {
        setWindowColours(window_, s_.windowColours);
    }

    [[noreturn]] void run() {
        con().setRows(normalRows);
        undoInterruptedSaves();
        for (;;) {
            dataScreen();
            if (choices_.rememberedDataKind == 1) {
                biographical();
            } else {
                statistical();
            }
        }
    }

  private:
    bool batting() const { return choices_.statCategory == 1; }
    Category category() const { return batting() ? Category::batting : Category::pitching; }
    PlayerListColumn statColumn() const {
        return batting() ? PlayerListColumn::batters : PlayerListColumn::pitchers;
    }
    const CategoryTexts& texts() const { return batting() ? battingTexts : pitchingTexts; }
    PlayerChoiceColours choiceColours() const { return {s_.frameColour, s_.backColour}; }

    // The key-help bar on the active page.
    void keyHelp(std::string_view text) const {
        drawFramePart(text, s_.titleColour, s_.frameColour, s_.backColour, framePart::keyHelpBar);
    }
    // Page 0 with the main frame and its title.
    void screen(std::string_view title) const {
        con().showPage(0);
        drawFramePart(title, s_.titleColour, s_.frameColour, s_.backColour, framePart::mainFrame);
    }
    // A selection window over items with its help, left open (in a list of years, the digits
    // typed form a year); the item chosen or -1 after ESC.
    int select(const SelectionPlace& place, const std::vector<std::string>& items, int choice,
               std::string_view title, ScreenHelp help, bool yearList = false) {
        placeSelection(window_, place, 0, choice);
        const HelpScope scope(std::move(help), window_);
        if (yearList) {
            openYearList(window_, items, title, "");
        } else {
            openWindow(window_, items, title, "");
        }
        return window_.choice;
    }
    // HEADER.DAT for the names and headers of the choice; its absence ends in the menu.
    void openHeaderFile() {
        if (!headerFile_.open(s_.headerPath, recordLengths(s_.dataSet.format).header)) {
            missingFileNotice(headerFileMissingText, "gsmenu", s_.headerPath);
        }
    }
    // A record the index points to cannot be read: said so, and nothing is edited.
    void recordNotFound() const {
        const std::array<std::string, 2> lines{std::string(recordNotFoundText),
                                               std::string(manualLine)};
        showMessageBox(lines, 2, messageTop, s_.titleColour, s_.alertColour, s_.backColour, 1);
    }

    void undoInterruptedSaves();
    void dataScreen();
    void biographical();
    void statistical();
    bool statisticalInitial();
    bool statisticalPlayer(const NameList& names, int preselected);
    bool statisticalYear(const PlayerHeader& header, int headerNumber);

    const PlayerLists& lists_;
    const EditorOptions& options_;
    const SessionSettings& s_;
    WindowRecord window_;
    RecordFile headerFile_;
    TypedName typed_;  // letters typed in an initial window, for the player window
    EditorChoices choices_;
};

// Saves killed in the data set's folder: what had landed of each is undone, and the user is
// told, on the data screen's frame, before anything is chosen.
void Editor::undoInterruptedSaves() {
    for (const InterruptedSave& save : recoverInterruptedSaves(s_.dataSetPath)) {
        std::array<std::string, 2> lines;
        if (save.result == RecoveryResult::undone) {
            std::string records;
            for (const std::string& r : save.putBack)
                records += (records.empty() ? "" : ", ") + r;
            lines = {std::string(interruptedUndoneText), "Put back as before: " + records};
        } else if (save.result == RecoveryResult::notRecovered ||
                   save.result == RecoveryResult::unreadable) {
            lines = {std::string(interruptedLeftText), save.journal + ": " + save.reason};
        } else {
            continue;
        }
        for (std::string& line : lines)
            if (line.size() > 74) line.resize(74);
        screen(dataTitle);
        showMessageBox(lines, 2, messageTop, s_.titleColour, s_.alertColour, s_.backColour, 1);
    }
}

// Step 1: biographical or statistical data; ESC starts the menu.
void Editor::dataScreen() {
    static const std::vector<std::string> items{" Biographical ", " Statistical  "};
    screen(dataTitle);
    keyHelp(dataHelp);
    paintText(s_.alertColour, s_.backColour, 17, 0, s_.dataSetLine, 1);
    const int item = select(dataPlace, items, choices_.rememberedDataKind, " Data ",
                            selectionHelp(dataTitle, dataAbout, dataHelp));
    closeWindow();
    if (item < 1) switchProgram("gsmenu");
    choices_.rememberedDataKind = item;
}

// Steps 2 and 3: a player of the all-player list, then his biographical screen; back to
// the initial window after every edit, to the data screen after ESC there.
void Editor::biographical() {
    const PlayerChoiceColours colours = choiceColours();
    for (;;) {
        openHeaderFile();
        screen(bioTitle);
        int highlight = choices_.bioLetter;
        for (bool edited = false; !edited;) {
            keyHelp(bioInitialHelp);
            const HelpScope initialScope(
                selectionHelp(bioTitle, initialWindowAbout, bioInitialHelp, ListKind::names),
                window_);
            const int letter =
                chooseInitial(lists_, PlayerListColumn::allPlayers, editorBiographyChoiceLayout,
                              window_, colours, highlight, headerFile_, typed_);
            if (letter == 0) {
                headerFile_.close();
                return;
            }
            keyHelp(bioPlayerHelp);
            const NameList names =
                buildNameList(lists_, PlayerListColumn::allPlayers, letter, headerFile_);
            const int preselected =
                playerPreselection(letter, choices_.bioLetter, choices_.bioPlayer, false);
            choices_.bioLetter = highlight = letter;
            const HelpScope playerScope(
                selectionHelp(bioTitle, playerWindowAbout, bioPlayerHelp, ListKind::names),
                window_);
            const PlayerChoice choice = choosePlayer(names, editorBiographyChoiceLayout, " Player ",
                                                     window_, preselected, typed_);
            if (!choice.chosen()) {
                closeWindow();  // the initial window, opened again on the same letter
                continue;
            }
            choices_.bioPlayer = choice.position;
            choices_.bioPreviousHeader = choice.header;
            PlayerHeader editHeader;
            if (!headerFile_.read(choice.header, editHeader)) {
                recordNotFound();
                closeWindow();
                closeWindow();
                continue;
            }
            headerFile_.close();
            editBiography(s_, options_, editHeader, choice.header);
            edited = true;
        }
    }
}

// Steps 4 and 5: category, initial, player and year, then the season's screen; back to
// the category window after every edit, to the data screen after ESC there.
void Editor::statistical() {
    static const std::vector<std::string> items{" Batting ", " Pitching "};
    for (;;) {
        openHeaderFile();
        screen(statTitle);
        keyHelp(categoryHelp);
        paintText(s_.frameColour, s_.backColour, 10, 6, "Statistical", 0);
        paintText(s_.alertColour, s_.backColour, 19, 0, "Batting includes Baserunning & Fielding",
                  1);
        for (bool edited = false; !edited;) {
            const int item = select(categoryPlace, items, choices_.statCategory, " Category ",
                                    selectionHelp(statTitle, categoryAbout, categoryHelp));
            if (item < 1) {
                closeWindow();
                headerFile_.close();
                return;
            }
            choices_.statCategory = item;
            edited = statisticalInitial();
            if (!edited) closeWindow();  // the category window, opened again
        }
    }
}

// The initial window over the category's list; true when an edit screen was run.
bool Editor::statisticalInitial() {
    int highlight = choices_.statLetter;
    for (;;) {
        keyHelp(statInitialHelp);
        const HelpScope scope(
            selectionHelp(statTitle, initialWindowAbout, statInitialHelp, ListKind::names),
            window_);
        const int letter = chooseInitial(lists_, statColumn(), editorStatisticsChoiceLayout,
                                         window_, choiceColours(), highlight, headerFile_, typed_);
        if (letter == 0) return false;
        const NameList names = buildNameList(lists_, statColumn(), letter, headerFile_);
        const int preselected =
            playerPreselection(letter, choices_.statLetter, choices_.statPlayer, false);
        choices_.statLetter = highlight = letter;
        if (statisticalPlayer(names, preselected)) return true;
        closeWindow();  // the initial window, opened again on the same letter
    }
}

// The player window; true when an edit screen was run.
bool Editor::statisticalPlayer(const NameList& names, int preselected) {
    for (;;) {
        keyHelp(texts().playerHelp);
        const HelpScope scope(
            selectionHelp(statTitle, playerWindowAbout, texts().playerHelp, ListKind::names),
            window_);
        const PlayerChoice choice = choosePlayer(names, editorStatisticsChoiceLayout,
                                                 texts().playerTitle, window_, preselected, typed_);
        if (!choice.chosen()) return false;
        preselected = choice.position;
        PlayerHeader header;
        if (!headerFile_.read(choice.header, header)) {
            recordNotFound();
            closeWindow();
            continue;
        }
        if (choice.header != choices_.statPreviousHeader) choices_.statYear = 1;
        choices_.statPreviousHeader = choice.header;
        choices_.statPlayer = choice.position;
        if (statisticalYear(header, choice.header)) return true;
        closeWindow();  // the player window, opened again on the same player
    }
}

// The year window and the season's edit screen; true when the year was chosen (the flow
// then starts again at the category window).
bool Editor::statisticalYear(const PlayerHeader& header, int headerNumber) {
    const int n = seasonCount(header);
    if (n < 1) {
        // A header without seasons (damaged data) has no year to offer.
        soundRefusal();
        return false;
    }
    keyHelp(texts().yearHelp);
    std::vector<std::string> years;
    years.reserve(n);
    for (int v = 1; v <= n; ++v)
        years.push_back(" " + std::to_string(header.firstYear + v - 1) + " ");
    const SelectionPlace place =
        n < yearHeightLimit
            ? SelectionPlace{(yearHeightLimit - n) / 2 + yearBaseRow, yearLeft, n, yearWidth}
            : SelectionPlace{yearBaseRow, yearLeft, yearHeightLimit, yearWidth};
    const int v = select(place, years, choices_.statYear, " Year ",
                         selectionHelp(statTitle, yearAbout, texts().yearHelp), true);
    if (v < 1) {
        closeWindow();
        return false;
    }
    choices_.statYear = v;
    const int editYear = header.firstYear + v - 1;
    const int editRecord = seasonRecord(header, category(), editYear);
    headerFile_.close();
    if (!fileExists(batting() ? s_.batterPath : s_.pitcherPath)) {
        missingFileNotice(seasonFileMissingText, "gsmenu",
                          batting() ? s_.batterPath : s_.pitcherPath);
    }
    SeasonRecord editSeason;
    const bool read = batting() ? readBattingSeason(s_.dataSetPath, editRecord, editSeason)
                                : readPitchingSeason(s_.dataSetPath, editRecord, editSeason);
    if (!read) {
        recordNotFound();
        return true;
    }
    editStatistics(s_, options_, category(), header, headerNumber, editSeason, editRecord,
                   editYear);
    return true;
}

}  // namespace

void runEditor(const PlayerLists& lists, const EditorOptions& options) {
    Editor editor(lists, options);
    editor.run();
}

void runGsedit(const EditorOptions& options) {
    performStartUp(DataSetLineForm::plain);
    requireReadableDataSet();
    PlayerLists lists;
    loadPlayerLists(lists);
    runEditor(lists, options);
}

}  // namespace gs
