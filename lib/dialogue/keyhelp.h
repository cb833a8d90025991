// The F1 help: a framed window over the screen that says what the screen's keys do and what
// the abbreviations it shows mean (from the glossary), paged when it is longer than the
// window. It is a window of the window manager, so closing it shows the screen below as it
// was, cell for cell.
//
// The player forms, the comparison and the Leader Board call popUpKeyHelp on F1; their
// eight Cursor Help lines come first, as they were. Screens made of selection lists and
// the editor's prompts name their help with a HelpScope, which F1 in a selection list or
// a field shows.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/dialogue/glossary.h"
#include "lib/screen/windows.h"

namespace gs {

// The key-help bar of the player forms, the comparison and the Leader Board board, and of
// the forms in the compressed (43-row) display.
inline constexpr std::string_view standardKeyHelpText =
    "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections";
inline constexpr std::string_view compressedKeyHelpText =
    "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections";

// A key, or keys that do alike, and what it does.
struct HelpKey {
    std::string keys;
    std::string action;
};

// Abbreviations a screen shows, under a heading; each is shown with its glossary meaning.
struct HelpGlossary {
    std::string heading;
    std::vector<std::string> abbreviations;
    GlossaryKind kind = GlossaryKind::statistic;
};

// What a screen's help says: the Cursor Help lines, the about paragraphs, the keys and the
// glossary groups, in that order.
struct ScreenHelp {
    std::string title;                    // the screen, on the window's top line
    std::vector<std::string> cursorHelp;  // the screen's Cursor Help lines, as they are
    std::vector<std::string> about;       // paragraphs on what the screen is for
    std::vector<HelpKey> keys;            // its (other) keys
    std::vector<HelpGlossary> glossary;
};

// The help window: rows 2-23 and columns 3-78, so that it fits a 24-row terminal; the
// key-help bar's bottom line stays in sight below it.
namespace helpWindow {
constexpr int top = 2;
constexpr int left = 3;
constexpr int rows = 20;   // text lines on a page
constexpr int width = 72;  // text columns
}  // namespace helpWindow

// The help's text lines (code page 437, at most helpWindow::width characters), and those
// lines cut into pages of helpWindow::rows; a page does not end on a heading.
std::vector<std::string> helpLines(const ScreenHelp& help);
std::vector<std::vector<std::string>> helpPages(const ScreenHelp& help);

// The footer of page `page` (from 1) of `pages`: where the paging keys lead.
std::string helpFooter(int page, int pages);

// Shows the help over the displayed page in the frame, text and title colours of the
// record, and returns when it is closed: ESC closes it; PgDn or Down shows the next page,
// PgUp or Up the one before (the refusal tune where there is none); any other key the next
// page, or closes it after the last. The page below is shown again untouched. With every
// window page in use it only sounds the refusal tune.
void showHelp(const ScreenHelp& help, const WindowRecord& colours);

// The colours of the player forms and the Leader Board board.
struct KeyHelpColours {
    int titleColour = 0;
    int whiteColour = 15;
    int backColour = 0;
    int categoryColour = 0;  // batting or pitching colour of what is shown
    int extraRows = 0;       // 18 on a 43-row screen, else 0
};

// The help of a form, the comparison or the board: white on the category colour, as the
// Cursor Help always was.
// Formerly KEYPOP.
void popUpKeyHelp(const ScreenHelp& help, const KeyHelpColours& colours);

// The keys of a key-help bar ("[F1] Help, [ESC] Select Initial, [ENTER] Select Batter"):
// each bracketed key with the words after it, F1 left out.
std::vector<HelpKey> barKeys(std::string_view keyHelpBar);

// The keys of a selection list: the moves, the letter jump or, in a list of names, the
// type-ahead, then the keys of its key-help bar and F1.
enum class ListKind { items, names };
std::vector<HelpKey> selectionKeys(std::string_view keyHelpBar, ListKind kind = ListKind::items);

// The help of a screen that is one selection list: its title, what the list chooses, and
// the list's keys with those of its key-help bar.
ScreenHelp selectionHelp(std::string_view title, std::string_view about,
                         std::string_view keyHelpBar, ListKind kind = ListKind::items);

// The help of the screen now shown, in its window colours, for as long as the scope lives;
// scopes nest, the innermost one counting.
class HelpScope {
  public:
    HelpScope(ScreenHelp help, const WindowRecord& colours);
    ~HelpScope();
    HelpScope(const HelpScope&) = delete;
    HelpScope& operator=(const HelpScope&) = delete;

  private:
    friend bool showScopedHelp();
    ScreenHelp help_;
    WindowRecord colours_;
    HelpScope* outer_;
};

// F1 in a selection list or a field: shows the innermost scope's help; false when no scope
// lives (F1 then means nothing there).
bool showScopedHelp();

}  // namespace gs
