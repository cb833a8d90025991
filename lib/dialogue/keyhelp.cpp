// The F1 help: its text laid out in lines and pages, the paged window, and the help scopes
// of the selection lists and fields.
#include "lib/dialogue/keyhelp.h"

#include <algorithm>
#include <set>

#include "console/console.h"
#include "lib/dialogue/keys.h"

namespace gs {

namespace {

// Windows live on pages 1 to 6; the help needs the page above the displayed one.
constexpr int lastWindowPage = 6;
// The widest column of keys or abbreviations before the texts; a longer one stands on a
// line of its own.
constexpr int widestKeys = 14;
constexpr int widestTerm = 8;
// These blanks also count in the text column: a term column of 10 puts the texts at 2 + 10 + 2 =
// 14.
constexpr int indent = 2;

// A line of the help and whether it heads a section.
struct Line {
    std::string text;
    // Read by paged alone, to keep a heading off the last line of a page; helpLines drops it.
    bool heading = false;
};

// Words of text in lines of at most width characters (a longer word is cut).
std::vector<std::string> wrapped(std::string_view text, int width) {
    // Runs of blanks collapse to one, and line holds the words gathered but not yet stored. width
    // must be at least 1, since each cut of a long word removes width characters.
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(at, end - at);
        at = end;
        // A long word first closes the line begun, then fills whole lines. With width 5, a word of
        // 12 letters gives two lines of 5, and the last 2 letters start a line that later words
        // may join.
        while (static_cast<int>(word.size()) > width) {
            if (!line.empty()) lines.push_back(std::move(line));
            line.clear();
            lines.emplace_back(word.substr(0, width));
            word.remove_prefix(width);
        }
        if (word.empty()) continue;
        // The 1 is the joining blank: two words of 5 letters need 11 columns, so at width 10 the
        // second starts a new line.
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    // Empty text still gives one empty line, so addDefinition can take the first line without a
    // check.
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

// A term (keys or an abbreviation) and its text: the term in a column of termWidth, the
// text beside it and wrapped under it; a longer term stands on its own line.
void addDefinition(std::vector<Line>& out, const std::string& term, std::string_view text,
                   int termWidth) {
    const int textColumn = indent + termWidth + 2;
    const std::vector<std::string> lines = wrapped(text, helpWindow::width - textColumn);
    std::size_t k = 0;
    // When the term fits, k moves on to 1 and the loop below writes only the remaining lines;
    // otherwise k stays 0 and the whole text goes under the term.
    if (static_cast<int>(term.size()) <= termWidth) {
        std::string first = std::string(indent, ' ') + term;
        // Pads with blanks and cuts nothing, because a term of at most termWidth ends two columns
        // or more before the text.
        first.resize(static_cast<std::size_t>(textColumn), ' ');
        out.push_back({first + lines[k++]});
    } else {
        out.push_back({std::string(indent, ' ') + term});
    }
    for (; k < lines.size(); ++k)
        out.push_back({std::string(static_cast<std::size_t>(textColumn), ' ') + lines[k]});
}

// The width of the term column for a list of terms.
template <typename Range, typename Term>
int termColumn(const Range& terms, Term term, int widest) {
    int width = 0;
    for (const auto& t : terms) {
        const int size = static_cast<int>(term(t).size());
        // Terms over the limit do not widen the column: sizes 8, 10 and 20 with a limit of 14 give
        // 10, and addDefinition then puts the term of 20 on its own line. If no term fits, the
        // width is 0.
        if (size <= widest) width = std::max(width, size);
    }
    return width;
}

// A section's heading, after a blank line unless it is the first.
void addHeading(std::vector<Line>& out, std::string_view heading) {
    if (!out.empty()) out.push_back({});
    out.push_back({std::string(heading), true});
}

// Builds the help as one flat list, from which both helpLines and helpPages work. A section with
// nothing to show adds no heading.
std::vector<Line> layOut(const ScreenHelp& help) {
    std::vector<Line> out;
    // The Cursor Help lines come first, as the pop-up showed them.
    if (!help.cursorHelp.empty()) {
        addHeading(out, "Cursor Help");
        // These lines are indented but not wrapped, so each must fit in the window's width less
        // the indent, 70 columns.
        for (const std::string& line : help.cursorHelp)
            out.push_back({std::string(indent, ' ') + line});
        // The about paragraphs have no heading to bring a blank line, so one is added here.
        if (!help.about.empty()) out.push_back({});
    }
    for (const std::string& paragraph : help.about) {
        for (std::string& line : wrapped(paragraph, helpWindow::width))
            out.push_back({std::move(line)});
    }
    if (!help.keys.empty()) {
        addHeading(out, help.cursorHelp.empty() ? "Keys" : "Other Keys");
        const int width = termColumn(
            help.keys, [](const HelpKey& k) { return k.keys; }, widestKeys);
        for (const HelpKey& key : help.keys)
            addDefinition(out, key.keys, key.action, width);
    }
    // Shared by all groups, so a term explained under one heading is not repeated under a later
    // one.
    std::set<std::string> shown;
    for (const HelpGlossary& group : help.glossary) {
        struct Known {
            std::string term;
            std::string meaning;
        };
        // Collected before anything is written, because both the heading and the column width
        // depend on which terms remain.
        std::vector<Known> known;
        for (const std::string& abbreviation : group.abbreviations) {
            std::string term = glossaryKey(abbreviation);
            // The prefix keeps the same letters apart when they stand for a position in one group
            // and a statistic in another.
            const std::string kind = group.kind == GlossaryKind::position ? "p:" : "s:";
            if (term.empty() || !shown.insert(kind + term).second) continue;
            std::string meaning = glossaryMeaning(term, group.kind);
            if (!meaning.empty()) known.push_back({std::move(term), glossaryScreenText(meaning)});
        }
        if (known.empty()) continue;
        addHeading(out, group.heading);
        const int width = termColumn(
            known, [](const Known& k) { return k.term; }, widestTerm);
        for (const Known& k : known)
            addDefinition(out, k.term, k.meaning, width);
    }
    return out;
}

// Pages of `rows` lines: a heading that would end a page begins the next one, and a page
// neither begins nor ends with a blank line.
std::vector<std::vector<std::string>> paged(const std::vector<Line>& lines, int rows) {
    std::vector<std::vector<std::string>> pages(1);
    for (const Line& line : lines) {
        std::vector<std::string>* page = &pages.back();
        const int size = static_cast<int>(page->size());
        // With 20 rows, a heading that finds 19 lines on the page moves to the next one, where its
        // section follows it.
        if (size >= rows || (line.heading && size == rows - 1)) {
            // Mostly this removes the blank line addHeading put before a heading that now moves
            // on.
            while (!page->empty() && page->back().empty())
                page->pop_back();
            pages.emplace_back();
            // emplace_back may move the pages in memory, so the pointer has to be taken again.
            page = &pages.back();
        }
        if (page->empty() && line.text.empty()) continue;
        page->push_back(line.text);
    }
    while (!pages.back().empty() && pages.back().back().empty())
        pages.back().pop_back();
    // The last page is empty when only blank lines came after the page break.
    if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
    // Even an empty help has one page with one line, so showHelp can open page 0.
    if (pages.front().empty()) pages.front().push_back("");
    return pages;
}

// Head of a chain linked through outer_; null while no scope lives.
HelpScope* innermostScope = nullptr;

}  // namespace

std::vector<std::string> helpLines(const ScreenHelp& help) {
    std::vector<std::string> lines;
    for (Line& line : layOut(help))
        lines.push_back(std::move(line.text));
    return lines;
}

std::vector<std::vector<std::string>> helpPages(const ScreenHelp& help) {
    return paged(layOut(help), helpWindow::rows);
}

// For page 2 of 3 this gives " Page 2 of 3   [PgUp] [PgDn] Other Pages   [ESC] Close Help ". A
// single page has no number and no paging keys.
std::string helpFooter(int page, int pages) {
    if (pages <= 1) return " [ESC] Close Help ";
    std::string footer = " Page " + std::to_string(page) + " of " + std::to_string(pages) + "   ";
    if (page == 1) {
        footer += "[PgDn] Next Page";
    } else if (page == pages) {
        footer += "[PgUp] Previous Page";
    } else {
        footer += "[PgUp] [PgDn] Other Pages";
    }
    return footer + "   [ESC] Close Help ";
}

void showHelp(const ScreenHelp& help, const WindowRecord& colours) {
    Console& c = con();
    if (c.displayedPage() >= lastWindowPage) {
        soundRefusal();
        return;
    }
    const std::vector<std::vector<std::string>> pages = helpPages(help);
    const int count = static_cast<int>(pages.size());
    const std::string title = " Help: " + help.title + " ";
    // Works on a copy, so the caller's record keeps its own place, size and mode.
    WindowRecord window = colours;
    window.mode = windowMode::showOnly;
    window.edgeType = 1;
    window.top = helpWindow::top;
    window.left = helpWindow::left;
    window.rows = helpWindow::rows;
    window.width = helpWindow::width;
    window.count = 0;
    // Counts from 0, while helpFooter counts from 1.
    int page = 0;
    for (;;) {
        // Every page is a window of its own over the untouched screen below.
        openWindow(window, pages[static_cast<std::size_t>(page)], title,
                   helpFooter(page + 1, count));
        const int code = waitKeyCode();
        // Closing before the key is looked at pairs each openWindow with one closeWindow,
        // whichever way the loop goes on or returns.
        closeWindow();
        switch (code) {
            case key::escape:
                return;
            case key::pageUp:
            case key::up:
                // After a refusal the loop opens the same page again.
                if (page == 0) {
                    soundRefusal();
                } else {
                    --page;
                }
                break;
            case key::pageDown:
            case key::down:
                if (page + 1 == count) {
                    soundRefusal();
                } else {
                    ++page;
                }
                break;
            default:
                // Any other key reads on to the end: with 3 pages, the third such key from the
                // first page closes the help.
                if (++page == count) return;
                break;
        }
    }
}

// Only whiteColour and categoryColour are used here; showHelp sets the place and size itself.
void popUpKeyHelp(const ScreenHelp& help, const KeyHelpColours& colours) {
    WindowRecord window;
    const auto white = static_cast<int16_t>(colours.whiteColour);
    const auto category = static_cast<int16_t>(colours.categoryColour);
    window.frameFg = window.textFg = window.titleFg = window.footFg = white;
    window.frameBg = window.textBg = window.titleBg = window.footBg = category;
    showHelp(help, window);
}

// "[F1] Help, [ESC] Select Initial" gives the single entry "ESC" with "Select Initial".
std::vector<HelpKey> barKeys(std::string_view bar) {
    std::vector<HelpKey> keys;
    std::size_t at = bar.find('[');
    while (at != std::string_view::npos) {
        const std::size_t close = bar.find(']', at);
        // A bracket that is not closed ends the scan; the keys found before it are kept.
        if (close == std::string_view::npos) break;
        const std::string key(bar.substr(at + 1, close - at - 1));
        // The next key is sought by comma, blank and bracket together, so a comma inside an
        // action's words does not cut it short.
        std::size_t next = bar.find(", [", close);
        std::string_view action = bar.substr(
            close + 1, next == std::string_view::npos ? std::string_view::npos : next - close - 1);
        while (!action.empty() && action.front() == ' ')
            action.remove_prefix(1);
        while (!action.empty() && action.back() == ' ')
            action.remove_suffix(1);
        if (key != "F1") keys.push_back({key, std::string(action)});
        // next points at the comma, so the search from there finds the bracket two characters on.
        at = next == std::string_view::npos ? next : bar.find('[', next);
    }
    return keys;
}

std::vector<HelpKey> selectionKeys(std::string_view bar, ListKind kind) {
    std::vector<HelpKey> keys{
        {"Up, Down", "move the highlight (past the last item to the first, and back)"},
        {"Home, End", "the first item, the last item"},
        {"PgUp, PgDn", "a page up or down in a long list (one line stays in sight)"},
    };
    if (kind == ListKind::names) {
        keys.push_back({"letters",
                        "typed quickly, find the first name that begins with them (\"mays, w\"; "
                        "case, blanks and apostrophes do not count); Backspace takes one back, "
                        "a pause of a second starts a new search"});
    } else {
        keys.push_back({"a letter", "the next item that begins with it"});
    }
    for (HelpKey& key : barKeys(bar))
        keys.push_back(std::move(key));
    // barKeys leaves out the bar's own F1, so the key is listed once, at the end.
    keys.push_back({"F1", "this help"});
    return keys;
}

ScreenHelp selectionHelp(std::string_view title, std::string_view about, std::string_view bar,
                         ListKind kind) {
    ScreenHelp help;
    help.title = std::string(title);
    // An empty about must add no paragraph, since wrapped would turn it into a blank line.
    if (!about.empty()) help.about = {std::string(about)};
    help.keys = selectionKeys(bar, kind);
    return help;
}

// outer_ takes the scope that was innermost until now, before the body puts this one in its place.
HelpScope::HelpScope(ScreenHelp help, const WindowRecord& colours)
    : help_(std::move(help)), colours_(colours), outer_(innermostScope) {
    innermostScope = this;
}

// Puts back the scope found at construction, so scopes must end in the reverse order of their
// creation, as local variables do.
HelpScope::~HelpScope() {
    innermostScope = outer_;
}

// Returns true even when showHelp only sounds the refusal for want of a window page: the result
// says that a scope exists, not that help was seen.
bool showScopedHelp() {
    if (innermostScope == nullptr) return false;
    showHelp(innermostScope->help_, innermostScope->colours_);
    return true;
}

}  // namespace gs
