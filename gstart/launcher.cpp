// The launcher's title screen as a table of figure rows, its checks and its marquee.
#include "gstart/launcher.h"

#include <initializer_list>
#include <span>

#include <unistd.h>

#include "data/files.h"
#include "lib/dialogue/delay.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/dialogue/keys.h"
#include "lib/dialogue/messagebox.h"
#include "lib/dialogue/notice.h"
#include "lib/program/programend.h"
#include "lib/program/startup.h"
#include "lib/program/switching.h"
#include "lib/screen/box.h"
#include "lib/screen/text.h"

namespace gs {

namespace {

// Paints the title screen, then either stops with a refusal or runs the marquee until a key starts
// the main menu. runLauncher drives it all: it draws first, so a refusal follows a pause on the
// finished title screen, then checks the program files, then the display, and polls the keyboard
// last. Colours come from session(), so the start-up must have filled the settings before. The
// figure is a table of character runs whose gap on row 8 is where Tagline writes, so the table and
// the tagline constants must change together. Tagline keeps its rotation between steps.
constexpr std::string_view titleText = "Grandstand Baseball Almanac";
constexpr std::string_view versionText = "Version 1.00";
constexpr std::string_view keyHint = "[F1] Help, [ANY OTHER KEY] Main Menu";
constexpr int titleRow = 14;
constexpr int versionRow = 15;
constexpr int keyHintRow = 22;
constexpr int taglineRow = 8;
// 40 - 14 / 2 + 1 = 34, so 14 characters fill columns 34 to 47. That is exactly the gap in figure
// row 8, which starts at column 29 and has five characters before its 14 blanks; a longer text or
// another column would overwrite the diamond's edges.
constexpr int taglineColumn = 40 - Tagline::shown / 2 + 1;
// The wait in each step also paces the key loop of runLauncher: a larger value slows the marquee
// and delays the answer to a key.
constexpr int taglineTicks = 3;

// A run of one character in a figure row.
struct Run {
    char ch;
    int count;
};

// One row of the title figure: where it starts and its runs of characters.
struct FigureRow {
    int row;
    int column;
    // A row with fewer than seven runs, such as the two bars with four, leaves the rest
    // value-initialised. Their count of 0 makes figureText append nothing for them.
    std::array<Run, 7> runs;
};

constexpr char full = '\xDB';       // 219
constexpr char lower = '\xDC';      // 220
constexpr char leftHalf = '\xDD';   // 221
constexpr char rightHalf = '\xDE';  // 222
constexpr char upper = '\xDF';      // 223

// A diamond between two bars; the marquee runs in its centre on row 8.
constexpr std::array<FigureRow, 9> figure{{
    {4, 18, {{{full, 22}, {leftHalf, 1}, {rightHalf, 1}, {full, 22}}}},
    {5, 34, {{{lower, 1}, {full, 3}, {upper, 1}, {' ', 4}, {upper, 1}, {full, 3}, {lower, 1}}}},
    {6, 32, {{{lower, 1}, {full, 3}, {upper, 1}, {' ', 8}, {upper, 1}, {full, 3}, {lower, 1}}}},
    {7, 30, {{{lower, 1}, {full, 3}, {upper, 1}, {' ', 12}, {upper, 1}, {full, 3}, {lower, 1}}}},
    {8, 29, {{{upper, 1}, {full, 3}, {lower, 1}, {' ', 14}, {lower, 1}, {full, 3}, {upper, 1}}}},
    {9, 31, {{{upper, 1}, {full, 3}, {lower, 1}, {' ', 10}, {lower, 1}, {full, 3}, {upper, 1}}}},
    {10, 33, {{{upper, 1}, {full, 3}, {lower, 1}, {' ', 6}, {lower, 1}, {full, 3}, {upper, 1}}}},
    {11, 35, {{{upper, 1}, {full, 3}, {lower, 1}, {' ', 2}, {lower, 1}, {full, 3}, {upper, 1}}}},
    {12, 18, {{{full, 22}, {leftHalf, 1}, {rightHalf, 1}, {full, 22}}}},
}};

constexpr RefusalLines adapterRefusal{"Improper Monitor/Graphics Adaptor", "Grandstand Analyst",
                                      "Cannot Be Run On This Machine"};
constexpr RefusalLines egaMemoryRefusal{"Only 64K of EGA Video Memory Available",
                                        "Grandstand Analyst", "Cannot Be Run On This Machine"};

// The text of a figure row.
std::string figureText(const FigureRow& row) {
    std::string text;
    for (const Run& run : row.runs)
        text.append(static_cast<std::size_t>(run.count), run.ch);
    return text;
}

// The title screen: frame, figure, title and version.
void drawTitleScreen(const SessionSettings& s) {
    // Scheme 0 hides the frame (black on black) and draws the figure in blue.
    const bool black = s.setup.colourScheme == 0;
    const int frameColour = black ? 0 : s.frameColour;
    const int figureColour = black ? 1 : s.frameColour;
    Console& c = con();
    c.setColour(s.titleColour, s.backColour);
    c.clear();
    // The filled box wipes what is inside it, so it has to come before the figure and the texts.
    drawBox(frameColour, s.backColour, 1, 24, 1, screenColumns, boxStyle::singleFilled);
    for (const FigureRow& row : figure) {
        paintText(figureColour, s.backColour, row.row, row.column, figureText(row), 0);
    }
    paintText(s.titleColour, s.backColour, titleRow, 1, titleText, 1);
    paintText(s.titleColour, s.backColour, versionRow, 1, versionText, 1);
    paintText(s.titleColour, s.backColour, keyHintRow, 1, keyHint, 1);
}

// The title screen's help: what the system is, and the keys every screen shares.
ScreenHelp titleScreenHelp() {
    ScreenHelp h;
    h.title = std::string(titleText);
    h.about = {
        "The careers of major-league players, season by season: browse them in The "
        "Almanac, compare two players, rank the leaders of a statistic, correct the data "
        "and print reports. Any key but F1 opens the main menu.",
        "Every screen works from the keyboard with the keys below; F1 on any screen "
        "shows what its keys do and what the abbreviations it shows mean."};
    h.keys = {
        {"Up, Down", "move the highlight in a window; a line or a screen in the forms"},
        {"Home, End", "the first or the last item; the first or the last season"},
        {"PgUp, PgDn", "a page up or down in a window; the seasons in the forms"},
        {"a letter",
         "the next item beginning with it; in a list of names, letters typed "
         "quickly find the name"},
        {"ENTER", "choose the highlighted item"},
        {"ESC", "step back one window; from the main menu, leave"},
        {"F1", "help for the screen"},
        {"F5", "print the screen's report"},
        {"F10", "save the record being edited (player editor)"},
        {"Y, N", "answer a question"},
    };
    return h;
}

// After three seconds of title screen, the screen blanked to the whole-screen frame.
void blankAfterPause(const SessionSettings& s) {
    waitSeconds(3, 1);
    // The frame takes s.frameColour under scheme 0 too, without the black that drawTitleScreen
    // substitutes. The filled box removes the figure and the texts, leaving room for the notice or
    // message box.
    drawBox(s.frameColour, s.backColour, 1, 24, 1, screenColumns, boxStyle::singleFilled);
}

}  // namespace

std::string firstMissingProgram(const std::string& directory) {
    for (std::string_view name : programFiles) {
        // The name is joined on directly, so the directory must bring its own final "/". A file
        // that exists but lacks execute permission counts as missing. With gsform1 and gsrept both
        // absent the result is "gsform1", since the search stops at the first in table order.
        const std::string path = directory + std::string(name);
        if (!fileExists(path) || ::access(path.c_str(), X_OK) != 0) return std::string(name);
    }
    return "";
}

std::optional<RefusalLines> displayRefusal(AdapterClass adapter, int egaMemoryKB) {
    switch (adapter) {
        case AdapterClass::monochrome:
        case AdapterClass::hercules:
        case AdapterClass::cga:
            return adapterRefusal;
        case AdapterClass::egaColour:
        case AdapterClass::egaMono:
        case AdapterClass::egaOther:
            // The memory size matters for the EGA classes alone, and 64 is the one value refused:
            // 128 passes, and so does any other figure.
            if (egaMemoryKB == 64) return egaMemoryRefusal;
            return std::nullopt;
        case AdapterClass::vga:
        case AdapterClass::mcga:
            return std::nullopt;
    }
    // Reached for an adapter value that no case names; such a display is accepted.
    return std::nullopt;
}

std::string Tagline::next() {
    const int length = static_cast<int>(text.size());
    // The rotation counts from 1 to the text's length, 21, and then starts again. The first call
    // gives 1 and cuts at 0, "With PLAYER LE"; the 21st cuts at 20, " With PLAYER L"; the 22nd is
    // back at the first. Moving the cut-off front to the end lets the window run past the end of
    // the text.
    if (++rotation_ > length) rotation_ = 1;
    const std::size_t from = static_cast<std::size_t>(rotation_ - 1);
    const std::string rotated = std::string(text.substr(from)) + std::string(text.substr(0, from));
    return rotated.substr(0, shown);
}

void Tagline::step() {
    Console& c = con();
    // The position is read before locate moves the cursor, and goes back after the wait, so during
    // the ticks the cursor stands where the marquee left it.
    const int row = c.cursorRow();
    const int column = c.cursorColumn();
    const std::string shownText = next();
    c.locate(taglineRow, taglineColumn);
    c.writeLine(shownText);
    c.waitTicks(taglineTicks);
    c.locate(row, column);
}

void runLauncher() {
    const SessionSettings& s = session();
    drawTitleScreen(s);

    // The programs are checked before the display, so when both fail the user sees the missing
    // program alone. An empty name means that none is missing.
    const std::string missing = firstMissingProgram(programDirectory());
    if (!missing.empty()) {
        blankAfterPause(s);
        leaveLastWords(programMissingWords(missing));
        fullScreenNotice(programMissingMessage(missing), "end", s.titleColour, s.alertColour,
                         s.frameColour, s.backColour);
        endProgramCleared();
    }

    Console& c = con();
    if (const auto refusal = displayRefusal(c.adapterClass(), c.egaMemoryKB())) {
        blankAfterPause(s);
        const std::array<std::string, 3> lines{
            std::string((*refusal)[0]), std::string((*refusal)[1]), std::string((*refusal)[2])};
        showMessageBox(lines, 3, 10, s.titleColour, s.alertColour, s.backColour, 1);
        endProgramCleared();
    }

    // The marquee runs until a key other than F1, which shows the help; the key itself is
    // not passed on.
    c.setColour(s.titleColour, s.backColour);
    Tagline tagline;
    WindowRecord helpColours;
    setWindowColours(helpColours, s.windowColours);
    for (;;) {
        // A code of 0 means no key was waiting, and the marquee simply moves on. F1 shows the help
        // and the loop continues afterwards; another key still gets one last marquee step before
        // the loop ends.
        const int code = pollKeyCode();
        if (code == key::f1) showHelp(titleScreenHelp(), helpColours);
        tagline.step();
        if (code != 0 && code != key::f1) break;
    }
    startProgram("gsmenu", HandOver::drop);
}

}  // namespace gs
