// The browser's levels, one function each, in the order the user walks them.
#include "gsdisp/browser.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "data/recordfile.h"
#include "gsdisp/choices.h"
#include "lib/choice/playerchoice.h"
#include "lib/choice/yearchoice.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/program/startup.h"
#include "lib/program/switching.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"
#include "lib/screen/windows.h"

namespace gs {

namespace {

constexpr std::string_view screenTitle = "The Almanac";
constexpr std::string_view headerMissingMessage = "Player Biographical File Missing";

// A fixed choice window: its place, size and title.
struct ChoiceWindow {
    int top;
    int left;
    int rows;
    int width;
    std::string_view title;
};

constexpr ChoiceWindow categoryWindow{10, 34, 2, 10, ""};
constexpr ChoiceWindow displayWindow{8, 43, 2, 14, " Display "};
constexpr ChoiceWindow formatWindow{12, 43, 3, 14, " Format "};
constexpr int yearWindowLeft = 64;
constexpr int yearWindowWidth = 10;

// The key help of a level, for batting and for pitching.
struct LevelHelp {
    std::string_view batting;
    std::string_view pitching;
};

constexpr LevelHelp categoryHelp{
    "  [F1] Help, [ESC] Exit The Almanac, [ENTER] Select Statistical Category",
    "  [F1] Help, [ESC] Exit The Almanac, [ENTER] Select Statistical Category"};
constexpr LevelHelp initialHelp{
    "  [F1] Help, [ESC] Return to Statistical Category, [ENTER] Select Initial",
    "  [F1] Help, [ESC] Return to Statistical Category, [ENTER] Select Initial"};
constexpr LevelHelp playerHelp{"  [F1] Help, [ESC] Select Initial, [ENTER] Select Batter",
                               "  [F1] Help, [ESC] Select Initial, [ENTER] Select Pitcher"};
constexpr LevelHelp displayHelp{"  [F1] Help, [ESC] Select Batter, [ENTER] Select Display",
                                "  [F1] Help, [ESC] Select Pitcher, [ENTER] Select Display"};
constexpr LevelHelp formatHelp{"  [F1] Help, [ESC] Select Batter, [ENTER] Select Format",
                               "  [F1] Help, [ESC] Select Pitcher, [ENTER] Select Format"};
constexpr LevelHelp yearHelp{"  [F1] Help, [ESC] Select Format, [ENTER] Select Year",
                             "  [F1] Help, [ESC] Select Format, [ENTER] Select Year"};

// What the help of each level says of its window.
constexpr std::string_view categoryAbout =
    "Batting (with baserunning and fielding) or Pitching: which statistics of a player The "
    "Almanac shows.";
constexpr std::string_view displayAbout =
    "Normal: the forms on the 25-row screen. Compressed: the forms on 43 rows, with more "
    "seasons at once (the terminal must have 43 rows).";
constexpr std::string_view formatAbout =
    "Almanac: a line for each season, the statistics on column screens. Single Year: every "
    "count of one season (or of the career) with its averages. Matrix: one season's counts "
    "per game, per plate appearance or start, per at bat or inning, and the inverses.";
constexpr std::string_view yearAbout =
    "The line the form shows first: a season, Career (the career totals) or Seasonal (the "
    "career in seasonal notation); PgUp and PgDn step through them in the form.";

// The texts of the category screen: row, colour role (true: alert colour) and text.
struct CategoryText {
    int row;
    bool alert;
    std::string_view text;
};
constexpr CategoryText categoryTexts[] = {
    {9, false, " Statistical Category "},
    {19, true, " Batting includes Baserunning & Fielding"},
};

// One walk through the chain, over the block and the open HEADER.DAT.
class Chain {
  public:
    explicit Chain(FormHandOver& block) : b_(block) {}

    void categoryScreen();
    void initialScreen();

  private:
    bool pitching() const { return b_.category == 1; }
    PlayerListColumn column() const {
        return pitching() ? PlayerListColumn::pitchers : PlayerListColumn::batters;
    }
    // The key-help bar of a level, on the page now displayed.
    void showHelp(const LevelHelp& help) const {
        drawFramePart(pitching() ? help.pitching : help.batting, b_.titleColour, b_.frameColour,
                      b_.backColour, framePart::keyHelpBar);
    }
    // The F1 help of a level: what its window is for, the keys of its list and of its bar.
    ScreenHelp levelHelp(const LevelHelp& help, std::string_view about,
                         ListKind kind = ListKind::items) const {
        return selectionHelp(screenTitle, about, pitching() ? help.pitching : help.batting, kind);
    }
    // Opens a selection window over items with one item highlighted (in the year window,
    // the digits typed form a year); the window stays open. The item chosen, or -1 after ESC.
    int openChoice(const ChoiceWindow& place, std::span<const std::string> items, int preselected,
                   bool yearList = false);

    void playerLevel(int letter);
    void displayLevel();
    void formatLevel();
    void yearLevel();
    [[noreturn]] void startReport();

    FormHandOver& b_;
    RecordFile headerFile_;
    TypedName typed_;  // letters typed in the initial window, for the player window
};

int Chain::openChoice(const ChoiceWindow& place, std::span<const std::string> items,
                      int preselected, bool yearList) {
    WindowRecord& w = b_.window;
    placeSelection(w, {place.top, place.left, place.rows, place.width}, 0, preselected);
    if (yearList) {
        openYearList(w, items, place.title, "");
    } else {
        openWindow(w, items, place.title, "");
    }
    return w.choice;
}

// Step 1: the category screen on page 0 and its window. ESC starts the menu.
void Chain::categoryScreen() {
    drawFramePart(screenTitle, b_.titleColour, b_.frameColour, b_.backColour, framePart::mainFrame);
    drawFramePart(categoryHelp.batting, b_.titleColour, b_.frameColour, b_.backColour,
                  framePart::keyHelpBar);
    paintText(b_.alertColour, b_.backColour, 17, 0, b_.dataSetLine, 1);
    for (const CategoryText& t : categoryTexts) {
        paintText(t.alert ? b_.alertColour : b_.frameColour, b_.backColour, t.row, 0, t.text, 1);
    }
    const HelpScope scope(levelHelp(categoryHelp, categoryAbout), b_.window);
    const int item = openChoice(categoryWindow, b_.categoryItems, b_.rememberedCategory);
    closeWindow();
    if (item < 1) switchProgram("gsmenu");
    chooseCategory(b_, item);
}

// Step 2: the initial screen on page 0 of the 25-row screen, with HEADER.DAT open until
// the report starts or the user goes back to the category screen.
void Chain::initialScreen() {
    Console& c = con();
    c.setRows(normalRows);
    c.showPage(0);
    if (!headerFile_.open(b_.headerPath, recordLengths(b_.dataSet.format).header)) {
        missingFileNotice(headerMissingMessage, "gsmenu", b_.headerPath);
    }
    drawFramePart(screenTitle, b_.titleColour, b_.frameColour, b_.backColour, framePart::mainFrame);
    showHelp(initialHelp);
    const PlayerChoiceColours colours{b_.frameColour, b_.backColour};
    const HelpScope scope(levelHelp(initialHelp, initialWindowAbout, ListKind::names), b_.window);
    for (;;) {
        int remembered = b_.rememberedLetter;
        const int letter = chooseInitial(b_.lists, column(), browserChoiceLayout, b_.window,
                                         colours, remembered, headerFile_, typed_);
        b_.rememberedLetter = static_cast<int16_t>(remembered);
        if (letter == 0) break;
        playerLevel(letter);
        closeWindow();  // the initial window; it opens again on the same letter
    }
    headerFile_.close();
}

// Step 3: the player window over the initial window.
void Chain::playerLevel(int letter) {
    const NameList names = buildNameList(b_.lists, column(), letter, headerFile_);
    const HelpScope scope(levelHelp(playerHelp, playerWindowAbout, ListKind::names), b_.window);
    for (;;) {
        showHelp(playerHelp);
        const int preselected = openPlayerWindow(b_, letter);
        const PlayerChoice choice =
            choosePlayer(names, browserChoiceLayout, pitching() ? " Pitcher " : " Batter ",
                         b_.window, preselected, typed_);
        if (!choice.chosen()) return;
        PlayerHeader header;
        headerFile_.read(choice.header, header);  // a record that cannot be read is blank
        choosePlayerItem(b_, choice.position, choice.header, header);
        displayLevel();
        closeWindow();  // the player window; it opens again on the same player
    }
}

// Step 4: the display window.
void Chain::displayLevel() {
    const HelpScope scope(levelHelp(displayHelp, displayAbout), b_.window);
    for (;;) {
        showHelp(displayHelp);
        const int item = openChoice(displayWindow, b_.displayItems, b_.rememberedDisplay);
        if (item < 1) {
            closeWindow();
            return;
        }
        chooseDisplay(b_, item);
        formatLevel();
        closeWindow();
    }
}

// Step 5: the format window; the Almanac goes straight to the report.
void Chain::formatLevel() {
    const HelpScope scope(levelHelp(formatHelp, formatAbout), b_.window);
    for (;;) {
        showHelp(formatHelp);
        const int item = openChoice(formatWindow, b_.formatItems, b_.rememberedFormat);
        if (item < 1) {
            closeWindow();
            return;
        }
        if (!chooseFormat(b_, item)) startReport();
        yearLevel();
        closeWindow();
    }
}

// Step 6: the year window of the Single Year and Matrix formats.
void Chain::yearLevel() {
    const std::vector<std::string> items = yearItems(b_.header);
    const YearWindowPlace place = yearWindowPlace(b_.seasonCount);
    const ChoiceWindow yearWindow{place.top, yearWindowLeft, place.rows, yearWindowWidth, " Year "};
    showHelp(yearHelp);
    ScreenHelp help = levelHelp(yearHelp, yearAbout);
    help.glossary = {{"Items", {"Career Totals", "Career in Seasonal Notation"}}};
    const HelpScope scope(std::move(help), b_.window);
    const int item = openChoice(yearWindow, items, openYearWindow(b_), true);
    if (item < 1) {
        closeWindow();
        return;
    }
    chooseYear(b_, item);
    startReport();
}

// Leaves the chain for the report: HEADER.DAT closed, every window closed, the 43-row
// screen for the Compressed display, page 0 shown.
void Chain::startReport() {
    headerFile_.close();
    Console& c = con();
    while (c.displayedPage() > 0)
        closeWindow();
    if (b_.compressedMode != 0) c.setRows(compressedRows);
    c.showPage(0);
    runPlayerReport(b_);
}

}  // namespace

void startBrowser(FormHandOver& block) {
    performStartUp(DataSetLineForm::leadingSpace);
    requireReadableDataSet();
    loadPlayerLists(block.lists);
    loadConstantTables(block);
    copySettings(session(), block);
    resetChoices(block);
}

void runBrowser(FormHandOver& block) {
    Chain chain(block);
    if (block.returnFlag == 0) {
        con().showPage(0);
        chain.categoryScreen();
    } else {
        restoreSettings(block, session());
        if (listsLeftBehind(block)) loadPlayerLists(block.lists);
    }
    for (;;) {
        chain.initialScreen();
        chain.categoryScreen();
    }
}

}  // namespace gs
