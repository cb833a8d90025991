// The real-terminal harness: runs a program in a pseudo-terminal whose other end is a
// terminal emulator (libvterm), so that a test sees exactly what a user would see.
//
//   PtyOptions o;
//   o.program = bin + "/gsmenu";
//   o.directory = dir;
//   PtySession s(o);
//   ASSERT_TRUE(s.waitForText("Main Menu"));
//   s.press(PtyKey::down);
//   s.press(PtyKey::enter);
//   EXPECT_TRUE(s.waitForRow(12, "  Please Wait ..."));
//   EXPECT_EQ(s.colours(12, 30).foreground, 15);
//
// Every wait is bounded: it reads the program's output until the condition holds or the
// time is up (no fixed sleeps). Rows and columns count from 1. Texts are UTF-8. Colours
// are the PC colour numbers the programs use (0 black, 1 blue ... 15 bright white), or -1
// for the terminal's default colour.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs::test {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

// The default bound of a wait.
constexpr Millis defaultWait = 5000ms;

// How to start a program.
struct PtyOptions {
    std::string program;                 // path of the executable
    std::vector<std::string> arguments;  // after argv[0] (the programs take none)
    std::string directory = ".";         // working directory (the program directory)
    int rows = 25;
    int columns = 80;
    std::string term = "xterm-256color";
    std::vector<std::string> environment;  // extra "NAME=value" entries
    // Run as this user and group instead of the test's own (a test running as root uses it
    // so that file permissions bind the program); -1: unchanged.
    int user = -1;
    int group = -1;
};

// Keys by name.
enum class PtyKey {
    escape,
    enter,
    backspace,
    tab,
    up,
    down,
    left,
    right,
    home,
    end,
    pageUp,
    pageDown,
    insert,
    del,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
};

// Colours of one cell.
struct CellColours {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool operator==(const CellColours&) const = default;
};

// The terminal cursor.
struct CursorState {
    int row = 1;
    int column = 1;
    bool visible = true;
};

class PtySession {
  public:
    // Start the program; started() tells whether it ran.
    explicit PtySession(const PtyOptions& options);
    // Kills the program if it still runs.
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // Input, as the emulator sends it (its cursor-key mode decides the arrows' form).
    void press(PtyKey key);
    void type(std::string_view utf8);
    void sendBytes(std::string_view raw);

    // Read output that is there now (and up to wait for more) into the emulator.
    void pump(Millis wait = 0ms);
    // Wait until the condition holds, reading output meanwhile; false when time ran out.
    bool waitUntil(const std::function<bool()>& condition, Millis timeout = defaultWait);
    // Wait for a text anywhere on the screen.
    bool waitForText(std::string_view utf8, Millis timeout = defaultWait);
    // Wait until a row, trailing blanks removed, equals the text (trailing blanks removed).
    bool waitForRow(int row, std::string_view utf8, Millis timeout = defaultWait);
    // Wait until no output has come for quiet (the program waits for a key).
    bool waitForQuiet(Millis quiet = 150ms, Millis timeout = defaultWait);

    // The screen as the emulator shows it.
    int rows() const;
    int columns() const;
    std::string rowText(int row) const;  // every column, blanks included
    std::string screenText() const;      // all rows, trailing blanks removed, "\n" between
    std::string cellText(int row, int column) const;
    CellColours colours(int row, int column) const;
    CursorState cursor() const;
    bool alternateScreen() const;
    // How often the program left the alternate screen (a hand-over between programs
    // must not: that would flicker back to the shell's screen).
    int alternateScreenExits() const;
    int bells() const;
    std::size_t bytesReceived() const;

    // The terminal's modes as the program left them (tcgetattr through the master side).
    termios terminalModes() const;
    // Change the terminal's size (the program gets SIGWINCH).
    void resize(int rows, int columns);
    // Send a signal to the program.
    void signal(int sig);

    // Wait for the program to end, reading its output; its wait status when it did.
    std::optional<int> waitExit(Millis timeout = defaultWait);
    bool running();

  private:
    struct Emulator;
    std::unique_ptr<Emulator> vt_;
    int master_ = -1;
    pid_t pid_ = -1;
    int pidFd_ = -1;
    std::optional<int> status_;
    std::size_t received_ = 0;
};

// A screen dump for failure messages: every row with its number.
std::string describeScreen(const PtySession& session);

// Waits for a text on the screen (a window's key help), then presses the keys; false when
// the text did not come.
bool pressWhenShown(PtySession& session, std::string_view utf8, const std::vector<PtyKey>& keys,
                    Millis timeout = defaultWait);

}  // namespace gs::test
