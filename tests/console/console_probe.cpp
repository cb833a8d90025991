// A test-only program on the terminal console: draws known cells on several pages, then
// reports every key as "KEY <code> #<count>" on row 20 and acts on a few letters:
//   s / 0  show page 4 / page 0      b / m / n  tune 2 / tune 6 / tunes 5, 0 and 11
//   h / v  hide / show the cursor    r / R      43 rows / back to 25
//   x      exec itself keeping the video memory (the next one writes on the screen left)
//   X      exec a missing program    p          poll until a key, showing the poll count
//   a      abort                     e          exit(3) without ending the console
//   q      end: colour 7 on 0, page 0 shown and cleared
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/carrier.h"
#include "console/keyqueue.h"
#include "console/terminal.h"

using namespace gs;

namespace {

// Text padded with blanks to 80 characters.
std::string line80(std::string text) {
    text.resize(80, ' ');
    return text;
}

// The known screen: page 0 visible, pages 3 and 4 drawn out of sight.
void drawScreens(Console& c) {
    c.showPage(0);
    c.setColour(7, 0);
    c.clear();
    c.setColour(15, 1);
    c.locate(1, 1);
    c.write("Probe page 0");
    c.setColour(14, 0);
    c.locate(2, 1);
    c.write(
        "\xDA\xC4\xBF\xB3\xC0\xD9\xC9\xCD\xBB\xBA\xC8\xBC\xC6\xB5\xDB\xDC\xDF\xDD\xDE\x18\x19\x1A");
    for (int i = 0; i < 16; ++i) {
        c.setColour(i, 15 - i);
        c.locate(3, 1 + 2 * i);
        c.write("C");
    }
    c.setColour(7, 0);
    std::string high;
    for (int b = 128; b < 208; ++b)
        high += static_cast<char>(b);
    c.locate(4, 1);
    c.write(high);
    std::string rest;
    for (int b = 208; b < 256; ++b)
        rest += static_cast<char>(b);
    for (int b = 1; b < 32; ++b)
        rest += static_cast<char>(b);
    rest += '\x7f';
    c.locate(5, 1);
    c.write(rest);

    c.selectPages(3, -1);
    c.setColour(14, 4);
    c.clear();
    c.locate(5, 10);
    c.write("Page three");
    c.copyPage(3, 4);
    c.selectPages(0, -1);
    c.setColour(7, 0);
    c.locate(10, 20, true);
}

// Write a report line on row r of the displayed page and put the cursor back.
void report(Console& c, int row, const std::string& text) {
    const int active = c.video().activePage;
    c.selectPages(c.displayedPage(), -1);
    c.setColour(7, 0);
    c.locate(row, 1);
    c.write(line80(text));
    c.selectPages(active, -1);
    c.locate(10, 20);
}

// This program's own path.
std::string selfPath() {
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : "";
}

// The key code of the next key, waiting for it.
int nextKey(Console& c) {
    const int first = c.waitKey();
    if (first != 0) return first;
    return keyCode(std::string(1, '\0') + c.pollKey());
}

}  // namespace

// Draw, then report keys until "q".
int main() {
    std::string error;
    auto console = TerminalConsole::open(&error);
    if (!console) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    setConsole(console.get());
    Console& c = *console;
    if (console->inheritedScreen()) {
        c.setColour(10, 0);
        c.locate(22, 1);
        c.write("Second program on the screen left");
        c.locate(10, 20);
    } else {
        drawScreens(c);
    }
    for (int count = 1;; ++count) {
        const int code = nextKey(c);
        report(c, 20, "KEY " + std::to_string(code) + " #" + std::to_string(count));
        switch (code) {
            case 'q':
                c.setColour(7, 0);
                c.showPage(0);
                c.clear();
                return 0;
            case 'b':
                c.playTune(2);
                break;
            case 'm':
                c.playTune(6);
                break;
            case 'n':
                c.playTune(5);
                c.playTune(0);
                c.playTune(11);
                break;
            case 's':
                c.showPage(4);
                break;
            case '0':
                c.showPage(0);
                break;
            case 'h':
                c.setCursorVisible(false);
                break;
            case 'v':
                c.setCursorVisible(true);
                break;
            case 'r':
                c.setRows(43);
                c.locate(43, 1);
                c.write("Row 43");
                break;
            case 'R':
                c.setRows(25);
                drawScreens(c);
                break;
            case 'x': {
                int e = execKeeping(selfPath(), {CarrierSlot::video});
                report(c, 21, "EXEC FAILED " + std::to_string(e));
                break;
            }
            case 'X': {
                int e = execKeeping("/nonexistent/gs-probe", {CarrierSlot::video});
                report(c, 21, "EXEC FAILED " + std::to_string(e));
                break;
            }
            case 'p': {
                // An idle loop: nothing is drawn between polls but one line at the sixth.
                const auto start = std::chrono::steady_clock::now();
                int polls = 0;
                std::string k;
                while ((k = c.pollKey()).empty()) {
                    if (++polls == 6) report(c, 21, "POLLS 6");
                }
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
                report(c, 21,
                       "POLLED " + std::to_string(keyCode(k)) + " after " + std::to_string(polls) +
                           " in " + std::to_string(ms) + " ms");
                break;
            }
            case 'w': {
                // A working loop: progress is drawn between polls, as a long search does.
                const auto start = std::chrono::steady_clock::now();
                for (int n = 1; n <= 50; ++n) {
                    c.pollKey();
                    report(c, 21, "WORKING " + std::to_string(n));
                }
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
                report(c, 21, "WORKED 50 in " + std::to_string(ms) + " ms");
                break;
            }
            case 'a':
                std::abort();
            case 'e':
                std::exit(3);
            default:
                break;
        }
    }
}
