// Windows: opening, drawing and closing windows on the display pages, and the selection
// list with its wrap-around, page jumps, initial-letter search and, for lists that type
// ahead, the footer of the highlighted item.
#include "lib/screen/windows.h"

#include <algorithm>
#include <vector>

#include "console/console.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/dialogue/keys.h"
#include "lib/program/programend.h"
#include "lib/screen/boxchars.h"

namespace gs {

namespace {

constexpr int lastWindowPage = 6;
constexpr int windowScreenRows = 25;

// The six frame characters of one edge type.
struct FrameChars {
    char topLeft, topRight, bottomLeft, bottomRight, vertical, horizontal;
};

// Stops the program: page 0 shown, the message on it at the cursor, then the end.
[[noreturn]] void stopWindows(std::string_view message) {
    Console& c = con();
    c.showPage(0);
    c.writeLine(message);
    endProgram(1, message);
}

// A letter's upper-case code; any other code as it is.
int upperCase(int code) {
    return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
}

// Text cut or padded with spaces to exactly width characters.
std::string fitted(std::string_view text, int width) {
    if (width <= 0) return {};
    std::string out(text.substr(0, std::min<std::size_t>(text.size(), width)));
    out.resize(width, ' ');
    return out;
}

// Everything an open window needs while it runs.
class OpenWindow {
  public:
    OpenWindow(WindowRecord& record, std::span<const std::string> items, int page, int n, int rows,
               int width, FrameChars frame)
        : w_(record), items_(items), page_(page), n_(n), r_(rows), width_(width), frame_(frame) {
        right_ = w_.left + width_ + 3;
        bottom_ = w_.top + r_ + 1;
    }

    // Offset (items above the view) that shows item s as near the top as the list allows.
    int offsetFor(int s) const { return clampOffset(s - 1); }

    // The offset lowered so that the view is full, and never negative.
    int clampOffset(int o) const {
        if (n_ - o < r_) o = n_ - r_;
        return o < 0 ? 0 : o;
    }

    // Draws the whole window on the active page with offset o.
    void draw(int o, std::string_view title, std::string_view footer) const {
        Console& c = con();
        c.setColour(w_.frameFg, w_.frameBg);
        c.locate(w_.top, w_.left);
        c.write(frame_.topLeft + cp437::repeated(frame_.horizontal, width_ + 2) + frame_.topRight);
        drawItemLines(o);
        paintCaption(title, w_.top, w_.titleFg, w_.titleBg);
        paintBottom(footer);
    }

    // Draws the bottom frame line with the footer, if any, on the active page.
    void paintBottom(std::string_view footer) const {
        Console& c = con();
        c.setColour(w_.frameFg, w_.frameBg);
        c.locate(bottom_, w_.left);
        c.write(frame_.bottomLeft + cp437::repeated(frame_.horizontal, width_ + 2) +
                frame_.bottomRight);
        paintCaption(cutCaption(footer), bottom_, w_.footFg, w_.footBg);
    }

    // A title or footer cut to the window's full width.
    std::string_view cutCaption(std::string_view text) const {
        return text.substr(0, std::min<std::size_t>(text.size(), right_ - w_.left + 1));
    }

    // Draws every item line (edges and texts) for offset o.
    void drawItemLines(int o) const {
        Console& c = con();
        const std::string edge(1, frame_.vertical);
        for (int k = 1; k <= r_; ++k) {
            const int item = o + k;
            c.setColour(w_.frameFg, w_.frameBg);
            c.locate(w_.top + k, w_.left);
            c.write(edge);
            c.setColour(w_.textFg, w_.textBg);
            c.write(" " + fitted(item <= n_ ? std::string_view(items_[item - 1]) : "", width_) +
                    " ");
            c.setColour(w_.frameFg, w_.frameBg);
            c.write(edge);
        }
    }

    // Writes item s on its line of the view with offset o in the given colours.
    void paintItem(int s, int o, int fg, int bg) const {
        Console& c = con();
        c.setColour(fg, bg);
        c.locate(w_.top + s - o, w_.left + 2);
        c.write(fitted(items_[s - 1], width_));
    }

    // Runs the selection list from item s with offset o; returns the item or -1. Character
    // keys go to typing, when given, which also names each item's footer (the window's own
    // footer where it names none); without it they make the letter jump.
    int select(int s, int o, SelectionTyping* typing, std::string_view footer) {
        int shown = s;
        std::string footerShown(footer);
        const auto showFooter = [&](int item) {
            if (typing == nullptr) return;
            std::string wanted = typing->footer(item);
            if (wanted.empty()) wanted = footer;
            if (wanted == footerShown) return;
            paintBottom(wanted);
            footerShown = std::move(wanted);
        };
        showFooter(s);
        paintItem(s, o, w_.highFg, w_.highBg);
        for (;;) {
            const int code = waitKeyCode();
            const bool character =
                code >= 1 && code <= 255 && code != key::enter && code != key::escape;
            if (typing != nullptr && !character) typing->interrupted();
            bool pageJump = false;
            switch (code) {
                case key::home:
                    s = 1;
                    break;
                case key::end:
                    s = n_;
                    break;
                case key::up:
                    s = s == 1 ? n_ : s - 1;
                    break;
                case key::down:
                    s = s == n_ ? 1 : s + 1;
                    break;
                case key::pageUp:
                    if (r_ > 1) {
                        s = s <= r_ ? 1 : std::max(1, o - r_ + 2);
                        pageJump = true;
                    }
                    break;
                case key::pageDown:
                    if (r_ > 1) {
                        s = s >= n_ - r_ ? n_ : o + r_;
                        pageJump = true;
                    }
                    break;
                case key::enter:
                    return s;
                case key::escape:
                    return -1;
                case key::f1:
                    showScopedHelp();  // the screen's help, when it names one
                    break;
                default:
                    if (!character) break;
                    if (typing != nullptr) {
                        const SelectionTyping::Outcome outcome = typing->typed(code, s);
                        if (outcome.item >= 1 && outcome.item <= n_) s = outcome.item;
                        if (outcome.choose) {
                            moveHighlight(shown, s, o, false);
                            return s;
                        }
                    } else if (const int found = letterJump(items_.first(n_), code, s)) {
                        s = found;
                    }
                    break;
            }
            if (s == shown && !pageJump) continue;
            o = moveHighlight(shown, s, o, pageJump);
            showFooter(s);
            shown = s;
        }
    }

  private:
    // Moves the highlight from item `shown` to item s, scrolling when s is out of view or
    // after a page jump; returns the new offset.
    int moveHighlight(int shown, int s, int o, bool pageJump) const {
        if (s == shown && !pageJump) return o;
        paintItem(shown, o, w_.textFg, w_.textBg);
        if (s - o < 1 || s - o > r_ || pageJump) {
            const bool oneStep = (s - shown == 1 || shown - s == 1) && !pageJump;
            o = clampOffset(oneStep ? o + (s - shown) : s - 1);
            scrollTo(o);
        }
        paintItem(s, o, w_.highFg, w_.highBg);
        return o;
    }

    // Writes a title or footer, if any, centred on a frame row.
    void paintCaption(std::string_view text, int row, int fg, int bg) const {
        if (text.empty()) return;
        Console& c = con();
        c.setColour(fg, bg);
        c.locate(row, (w_.left + right_ + 1 - static_cast<int>(text.size())) / 2);
        c.write(text);
    }

    // Redraws the item lines for offset o on the page above, out of sight, and copies
    // them back in one step.
    void scrollTo(int o) const {
        Console& c = con();
        const int scratch = page_ + 1;
        c.copyPage(page_, scratch);
        c.selectPages(scratch, page_);
        drawItemLines(o);
        c.copyPage(scratch, page_);
        c.showPage(page_);
    }

    WindowRecord& w_;
    std::span<const std::string> items_;
    int page_;
    int n_;
    int r_;
    int width_;
    FrameChars frame_;
    int right_ = 0;
    int bottom_ = 0;
};

constexpr FrameChars blankFrame{' ', ' ', ' ', ' ', ' ', ' '};
constexpr FrameChars singleFrame{cp437::singleTopLeft,    cp437::singleTopRight,
                                 cp437::singleBottomLeft, cp437::singleBottomRight,
                                 cp437::singleVertical,   cp437::singleHorizontal};
constexpr FrameChars doubleFrame{cp437::doubleTopLeft,    cp437::doubleTopRight,
                                 cp437::doubleBottomLeft, cp437::doubleBottomRight,
                                 cp437::doubleVertical,   cp437::doubleHorizontal};

// The upper-case first non-blank character of an item; -1 for a blank item.
int itemInitial(std::string_view item) {
    const auto first = item.find_first_not_of(' ');
    if (first == std::string_view::npos) return -1;
    return upperCase(static_cast<unsigned char>(item[first]));
}

}  // namespace

int letterJump(std::span<const std::string> items, int code, int s) {
    const int n = static_cast<int>(items.size());
    const int wanted = upperCase(code);
    for (int k = s + 1; k <= n; ++k) {
        if (itemInitial(items[k - 1]) == wanted) return k;
    }
    for (int k = 1; k <= s && k <= n; ++k) {
        if (itemInitial(items[k - 1]) == wanted) return k;
    }
    return 0;
}

void setWindowColours(WindowRecord& window, const std::array<ColourPair, 5>& colours) {
    window.frameFg = static_cast<int16_t>(colours[0].fg);
    window.frameBg = static_cast<int16_t>(colours[0].bg);
    window.textFg = static_cast<int16_t>(colours[1].fg);
    window.textBg = static_cast<int16_t>(colours[1].bg);
    window.highFg = static_cast<int16_t>(colours[2].fg);
    window.highBg = static_cast<int16_t>(colours[2].bg);
    window.titleFg = static_cast<int16_t>(colours[3].fg);
    window.titleBg = static_cast<int16_t>(colours[3].bg);
    window.footFg = static_cast<int16_t>(colours[4].fg);
    window.footBg = static_cast<int16_t>(colours[4].bg);
}

void placeSelection(WindowRecord& window, const SelectionPlace& place, int count, int choice) {
    window.mode = windowMode::selection;
    window.edgeType = 1;
    window.top = static_cast<int16_t>(place.top);
    window.left = static_cast<int16_t>(place.left);
    window.rows = static_cast<int16_t>(place.rows);
    window.width = static_cast<int16_t>(place.width);
    window.count = count;
    window.choice = choice;
}

WindowRecord selectionWindow(const SelectionPlace& place, int count, int choice,
                             const std::array<ColourPair, 5>& colours) {
    WindowRecord window;
    placeSelection(window, place, count, choice);
    setWindowColours(window, colours);
    return window;
}

void videoState(int& mode, int& columns, int& page) {
    const Console& c = con();
    mode = c.videoMode();
    columns = c.columns();
    page = c.displayedPage();
}

namespace {

// Opens and runs a window, with or without a typing list.
void runWindow(WindowRecord& window, std::span<const std::string> items, std::string_view title,
               std::string_view footer, SelectionTyping* typing) {
    Console& c = con();
    int mode = 0;
    int columns = 0;
    int displayed = 0;
    videoState(mode, columns, displayed);
    const int savedRow = c.cursorRow();
    const int savedColumn = c.cursorColumn();

    const int page = displayed + 1;
    if (page > lastWindowPage) stopWindows(windowPageError);
    c.copyPage(displayed, page);
    c.selectPages(page, displayed);

    const int available = static_cast<int>(items.size());
    const int n = window.count == 0 ? available : window.count;
    if (available < 1 || n < 1 || n > available) stopWindows(windowListError);
    const int r = window.rows == 0 ? n : std::max<int>(window.rows, 0);
    int w = window.width;
    if (w == 0) {
        for (int k = 0; k < n; ++k)
            w = std::max(w, static_cast<int>(items[k].size()));
    }
    w = std::max(w, 0);

    const int right = window.left + w + 3;
    const int bottom = window.top + r + 1;
    const auto cut = static_cast<std::size_t>(std::max(right - window.left + 1, 0));
    title = title.substr(0, std::min(cut, title.size()));
    footer = footer.substr(0, std::min(cut, footer.size()));

    if (window.top < 1 || window.left < 1 || bottom > windowScreenRows || right > columns) {
        stopWindows(windowPlaceError);
    }
    FrameChars frame = singleFrame;
    switch (window.edgeType) {
        case 0:
            frame = blankFrame;
            break;
        case 1:
            frame = singleFrame;
            break;
        case 2:
            frame = doubleFrame;
            break;
        default:
            stopWindows(windowEdgeError);
    }
    OpenWindow open(window, items, page, n, r, w, frame);

    const int s = (window.choice >= 1 && window.choice <= n) ? window.choice : 1;
    const int o = open.offsetFor(s);
    c.setCursorVisible(false);
    open.draw(o, title, footer);
    c.showPage(page);

    switch (window.mode) {
        case windowMode::waitForKey:
            window.choice = waitKeyCode();
            break;
        case windowMode::selection:
            window.choice = open.select(s, o, typing, footer);
            break;
        default:
            window.choice = 0;
            break;
    }
    c.locate(savedRow, savedColumn);
}

}  // namespace

void openWindow(WindowRecord& window, std::span<const std::string> items, std::string_view title,
                std::string_view footer) {
    runWindow(window, items, title, footer, nullptr);
}

void openWindow(WindowRecord& window, std::span<const std::string> items, std::string_view title,
                std::string_view footer, SelectionTyping& typing) {
    runWindow(window, items, title, footer, &typing);
}

void closeWindow() {
    int mode = 0;
    int columns = 0;
    int displayed = 0;
    videoState(mode, columns, displayed);
    if (displayed != 0) con().showPage(displayed - 1);
}

}  // namespace gs
