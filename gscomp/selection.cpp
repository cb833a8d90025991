// The Comparison program's windows, one function per level, in the order the user walks
// them.
#include "gscomp/selection.h"

#include <string>

#include "console/console.h"
#include "data/files.h"
#include "gscomp/comparedplayer.h"
#include "gscomp/comparison.h"
#include "lib/program/startup.h"
#include "lib/program/switching.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"
#include "lib/screen/windows.h"

namespace gs::compare {

namespace {

constexpr std::string_view headerMissingMessage = "Player Biographical File Missing";
constexpr std::string_view seasonFileMissingMessage = "Player Statistical File Missing";
constexpr std::string_view categoryHeading = " Statistical Category ";
constexpr int categoryHeadingRow = 9;
constexpr int comparisonHeadingRow = 4;

const std::array<std::string, 2> categoryItems{" Batting ", " Pitching "};

// The category window: place and size.
constexpr SelectionPlace categoryWindow{10, 34, 2, 10};

// The texts of one category: the players' window titles and the key help of each level.
struct CategoryTexts {
    std::string_view heading;
    std::string_view firstTitle;
    std::string_view secondTitle;
    std::string_view firstInitialHelp;
    std::string_view firstPlayerHelp;
    std::string_view secondInitialHelp;
    std::string_view secondPlayerHelp;
};
constexpr CategoryTexts battingTexts{
    "Batting Comparison",
    " First Batter ",
    " Second Batter ",
    "[F1] Help, [ESC] Return to Statistical Category, [ENTER] Select Initial",
    "[F1] Help, [ESC] Select Initial, [ENTER] Select First Batter",
    "[F1] Help, [ESC] Return to First Batter, [ENTER] Select Initial",
    "[F1] Help, [ESC] Select Initial, [ENTER] Select Second Batter",
};
constexpr CategoryTexts pitchingTexts{
    "Pitching Comparison",
    " First Pitcher ",
    " Second Pitcher ",
    "[F1] Help, [ESC] Return to Statistical Category, [ENTER] Select Initial",
    "[F1] Help, [ESC] Select Initial, [ENTER] Select First Pitcher",
    "[F1] Help, [ESC] Return to First Pitcher, [ENTER] Select Initial",
    "[F1] Help, [ESC] Select Initial, [ENTER] Select Second Pitcher",
};

// What the help of each window says of it.
constexpr std::string_view categoryAbout =
    "Batting (with baserunning and fielding) or Pitching: which statistics of the two "
    "players are compared.";
constexpr std::string_view secondPlayerAbout = "The second player chosen opens the comparison.";

// The texts of the category shown.
const CategoryTexts& textsOf(bool pitching) {
    return pitching ? pitchingTexts : battingTexts;
}

// Where player `which` (0 first, 1 second) is chosen.
const PlayerChoiceLayout& layoutOf(int which) {
    return which == 0 ? firstChoiceLayout : secondChoiceLayout;
}

}  // namespace

ComparisonProgram::ComparisonProgram()
    : lists_(std::make_unique<PlayerLists>()), tables_(loadStatisticTables()) {
    loadPlayerLists(*lists_);
    setWindowColours(window_, session().windowColours);
}

void ComparisonProgram::showHelp(std::string_view text) const {
    const SessionSettings& s = session();
    drawFramePart(text, s.titleColour, s.frameColour, s.backColour, framePart::keyHelpBar);
}

void ComparisonProgram::run() {
    for (;;) {
        categoryScreen();
        playerScreen();
    }
}

// The category screen on page 0 and its window; ESC starts the menu.
void ComparisonProgram::categoryScreen() {
    const SessionSettings& s = session();
    con().showPage(0);
    drawFramePart(programTitle, s.titleColour, s.frameColour, s.backColour, framePart::mainFrame);
    showHelp(categoryHelp);
    paintText(s.frameColour, s.backColour, categoryHeadingRow, 0, categoryHeading, 1);
    paintText(s.alertColour, s.backColour, dataSetLineRow, 0, s.dataSetLine, 1);
    placeSelection(window_, categoryWindow, 0, category_);
    const HelpScope scope(selectionHelp(programTitle, categoryAbout, categoryHelp), window_);
    openWindow(window_, categoryItems, "", "");
    const int item = window_.choice;
    closeWindow();
    if (item < 1) switchProgram("gsmenu");
    category_ = item;
}

// The players' screen on page 0 with HEADER.DAT open, and the first player's initial
// window; ESC there goes back to the category screen.
void ComparisonProgram::playerScreen() {
    const SessionSettings& s = session();
    if (!headerFile_.open(s.headerPath, recordLengths(s.dataSet.format).header)) {
        missingFileNotice(headerMissingMessage, "gsmenu", s.headerPath);
    }
    drawFramePart(programTitle, s.titleColour, s.frameColour, s.backColour, framePart::mainFrame);
    const int categoryColour = pitching() ? s.pitchingColour : s.battingColour;
    paintText(categoryColour, s.backColour, comparisonHeadingRow, 0, textsOf(pitching()).heading,
              1);
    paintText(s.alertColour, s.backColour, dataSetLineRow, 0, s.dataSetLine, 1);
    initialLevel(0);
    headerFile_.close();
}

// A player's window over his initial window: the first player leads to the second
// player's initial window, the second to the comparison.
void ComparisonProgram::playerLevel(int which, int letter) {
    const CategoryTexts& texts = textsOf(pitching());
    const NameList names = buildNameList(*lists_, column(), letter, headerFile_);
    const std::string_view bar = which == 0 ? texts.firstPlayerHelp : texts.secondPlayerHelp;
    ScreenHelp help = selectionHelp(programTitle, playerWindowAbout, bar, ListKind::names);
    if (which == 1) help.about.emplace_back(secondPlayerAbout);
    const HelpScope scope(std::move(help), window_);
    for (;;) {
        showHelp(bar);
        RememberedPlayer& r = remembered(which);
        const int preselected = playerPreselection(letter, r.chosenLetter, r.position, false);
        const PlayerChoice choice =
            choosePlayer(names, layoutOf(which), which == 0 ? texts.firstTitle : texts.secondTitle,
                         window_, preselected, typed_);
        if (!choice.chosen()) return;
        r.chosenLetter = letter;
        r.position = choice.position;
        PlayerHeader header;
        headerFile_.read(choice.header, header);  // a record that cannot be read is blank
        chosen_[static_cast<std::size_t>(which)] = header;
        if (which == 0) {
            initialLevel(1);
        } else {
            compare();
        }
        closeWindow();  // the player window; it opens again on the same player
    }
}

// A player's initial window: the first player's over the players' screen, the second
// player's over the first player's window. ESC returns.
void ComparisonProgram::initialLevel(int which) {
    const SessionSettings& s = session();
    const CategoryTexts& texts = textsOf(pitching());
    const PlayerChoiceColours colours{s.frameColour, s.backColour};
    const std::string_view bar = which == 0 ? texts.firstInitialHelp : texts.secondInitialHelp;
    const HelpScope scope(selectionHelp(programTitle, initialWindowAbout, bar, ListKind::names),
                          window_);
    for (;;) {
        showHelp(bar);
        RememberedPlayer& r = remembered(which);
        const int letter = chooseInitial(*lists_, column(), layoutOf(which), window_, colours,
                                         r.letter, headerFile_, typed_);
        if (letter == 0) return;
        r.letter = letter;
        playerLevel(which, letter);
        closeWindow();  // the initial window; it opens again on the same letter
    }
}

// Both players' statistics and the comparison screen over the selection.
void ComparisonProgram::compare() {
    const SessionSettings& s = session();
    if (!fileExists(pitching() ? s.pitcherPath : s.batterPath)) {
        missingFileNotice(seasonFileMissingMessage, "gsmenu",
                          pitching() ? s.pitcherPath : s.batterPath);
    }
    const Category category = pitching() ? Category::pitching : Category::batting;
    const ComparedPlayer first = comparedPlayer(chosen_[0], category, s.dataSetPath);
    const ComparedPlayer second = comparedPlayer(chosen_[1], category, s.dataSetPath);
    ComparisonScreen screen(s, pitching(), first, second, tables_, window_);
    runComparison(screen);
}

void runComparisonProgram() {
    performStartUp(DataSetLineForm::plain);
    requireReadableDataSet();
    con().setRows(normalRows);  // every screen here is laid out for 25 rows
    ComparisonProgram program;
    program.run();
}

}  // namespace gs::compare
