// The pseudo-terminal and libvterm behind PtySession.
#include "tests/harness/pty_harness.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <cstring>

#include "console/cp437.h"

extern char** environ;

namespace gs::test {

namespace {

using Clock = std::chrono::steady_clock;

// ANSI colour number to PC colour number.
constexpr int pcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A PC colour number of a libvterm colour; -1 for the default.
int pcColour(const VTermColor& c, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&c)) {
        const int i = c.indexed.idx;
        return i < 16 ? pcOfAnsi[i & 7] + (i & 8) : i;
    }
    return -2;  // a direct colour: the console never sends one
}

// Text without trailing blanks.
std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Milliseconds left until a deadline, at least 0.
int millisLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

// The emulator and what it noticed.
struct PtySession::Emulator {
    VTerm* vt = nullptr;
    VTermScreen* screen = nullptr;
    int master = -1;
    int bells = 0;
    bool altScreen = false;
    int altScreenExits = 0;
    bool cursorVisible = true;
    bool eof = false;

    // Screen properties the terminal sets.
    static int setTermProp(VTermProp prop, VTermValue* value, void* user) {
        auto* self = static_cast<Emulator*>(user);
        if (prop == VTERM_PROP_ALTSCREEN) {
            if (self->altScreen && !value->boolean) ++self->altScreenExits;
            self->altScreen = value->boolean != 0;
        }
        if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible = value->boolean != 0;
        return 1;
    }
    // A bell.
    static int onBell(void* user) {
        ++static_cast<Emulator*>(user)->bells;
        return 1;
    }
    // What the terminal sends to the program (keys, answers to queries).
    static void onOutput(const char* bytes, size_t length, void* user) {
        auto* self = static_cast<Emulator*>(user);
        while (length > 0 && self->master >= 0) {
            ssize_t n = ::write(self->master, bytes, length);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            bytes += n;
            length -= static_cast<size_t>(n);
        }
    }

    Emulator(int rows, int columns) {
        vt = vterm_new(rows, columns);
        vterm_set_utf8(vt, 1);
        vterm_output_set_callback(vt, onOutput, this);
        screen = vterm_obtain_screen(vt);
        static const VTermScreenCallbacks callbacks = [] {
            VTermScreenCallbacks c{};
            c.settermprop = setTermProp;
            c.bell = onBell;
            return c;
        }();
        vterm_screen_set_callbacks(screen, &callbacks, this);
        vterm_screen_enable_altscreen(screen, 1);
        vterm_screen_reset(screen, 1);
    }
    ~Emulator() { vterm_free(vt); }
};

// Start the program in a new pseudo-terminal.
PtySession::PtySession(const PtyOptions& options)
    : vt_(std::make_unique<Emulator>(options.rows, options.columns)) {
    // Everything the child needs is built before the fork.
    std::vector<std::string> env;
    auto overridden = [&](const std::string& entry) {
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "TERM" || name == "COLUMNS" || name == "LINES") return true;
        for (const auto& e : options.environment)
            if (e.substr(0, e.find('=')) == name) return true;
        return false;
    };
    for (char** e = environ; e != nullptr && *e != nullptr; ++e)
        if (!overridden(*e)) env.emplace_back(*e);
    env.push_back("TERM=" + options.term);
    for (const auto& e : options.environment)
        env.push_back(e);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{options.program.substr(options.program.find_last_of('/') + 1)};
    for (const auto& a : options.arguments)
        args.push_back(a);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(options.rows);
    ws.ws_col = static_cast<unsigned short>(options.columns);
    pid_ = ::forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
        if (options.user >= 0) {
            // The terminal becomes the user's, as a login would make it.
            const auto uid = static_cast<uid_t>(options.user);
            const auto gid = static_cast<gid_t>(options.group >= 0 ? options.group : options.user);
            if (::fchown(STDIN_FILENO, uid, gid) != 0 || ::setgroups(0, nullptr) != 0 ||
                ::setgid(gid) != 0 || ::setuid(uid) != 0) {
                ::_exit(125);
            }
        }
        if (::chdir(options.directory.c_str()) != 0) ::_exit(126);
        ::execve(options.program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    if (pid_ < 0) return;
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    vt_->master = master_;
    pidFd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
}

// Stop the program if it runs and release everything.
PtySession::~PtySession() {
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGTERM);
        if (!waitExit(2000ms)) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    if (pidFd_ >= 0) ::close(pidFd_);
    vt_->master = -1;
    if (master_ >= 0) ::close(master_);
}

// A named key through the emulator.
void PtySession::press(PtyKey key) {
    VTermKey k = VTERM_KEY_NONE;
    switch (key) {
        case PtyKey::escape:
            k = VTERM_KEY_ESCAPE;
            break;
        case PtyKey::enter:
            k = VTERM_KEY_ENTER;
            break;
        case PtyKey::backspace:
            k = VTERM_KEY_BACKSPACE;
            break;
        case PtyKey::tab:
            k = VTERM_KEY_TAB;
            break;
        case PtyKey::up:
            k = VTERM_KEY_UP;
            break;
        case PtyKey::down:
            k = VTERM_KEY_DOWN;
            break;
        case PtyKey::left:
            k = VTERM_KEY_LEFT;
            break;
        case PtyKey::right:
            k = VTERM_KEY_RIGHT;
            break;
        case PtyKey::home:
            k = VTERM_KEY_HOME;
            break;
        case PtyKey::end:
            k = VTERM_KEY_END;
            break;
        case PtyKey::pageUp:
            k = VTERM_KEY_PAGEUP;
            break;
        case PtyKey::pageDown:
            k = VTERM_KEY_PAGEDOWN;
            break;
        case PtyKey::insert:
            k = VTERM_KEY_INS;
            break;
        case PtyKey::del:
            k = VTERM_KEY_DEL;
            break;
        default:
            k = static_cast<VTermKey>(
                VTERM_KEY_FUNCTION(static_cast<int>(key) - static_cast<int>(PtyKey::f1) + 1));
    }
    vterm_keyboard_key(vt_->vt, k, VTERM_MOD_NONE);
}

// Text typed on the keyboard.
void PtySession::type(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
        uint32_t cp = length == 1 ? b : (b & (0x7f >> length));
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        vterm_keyboard_unichar(vt_->vt, cp, VTERM_MOD_NONE);
        i += length;
    }
}

// Raw bytes to the program.
void PtySession::sendBytes(std::string_view raw) {
    Emulator::onOutput(raw.data(), raw.size(), vt_.get());
}

// Feed what the program wrote to the emulator, waiting up to wait for the first of it.
void PtySession::pump(Millis wait) {
    if (master_ < 0) return;
    int timeout = static_cast<int>(wait.count());
    for (;;) {
        pollfd p{master_, POLLIN, 0};
        int r = ::poll(&p, 1, timeout);
        if (r <= 0) return;
        char buffer[65536];
        ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0 || errno != EAGAIN) vt_->eof = true;
            return;
        }
        received_ += static_cast<std::size_t>(n);
        vterm_input_write(vt_->vt, buffer, static_cast<size_t>(n));
        timeout = 0;
    }
}

// Read output until the condition holds or time is up.
bool PtySession::waitUntil(const std::function<bool()>& condition, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        pump(0ms);
        if (condition()) return true;
        if (vt_->eof || Clock::now() >= deadline) return false;
        pump(Millis(millisLeft(deadline)));
    }
}

// A text anywhere on screen.
bool PtySession::waitForText(std::string_view utf8, Millis timeout) {
    return waitUntil([&] { return screenText().find(utf8) != std::string::npos; }, timeout);
}

// A row equal to a text, trailing blanks aside.
bool PtySession::waitForRow(int row, std::string_view utf8, Millis timeout) {
    const std::string wanted = trimRight(std::string(utf8));
    return waitUntil([&] { return trimRight(rowText(row)) == wanted; }, timeout);
}

// No output for a while.
bool PtySession::waitForQuiet(Millis quiet, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        const std::size_t before = received_;
        pump(std::min(quiet, Millis(millisLeft(deadline))));
        if (received_ == before) {
            pump(quiet);
            if (received_ == before) return true;
        }
        if (vt_->eof) return true;
    }
    return false;
}

// Emulator size.
int PtySession::rows() const {
    int r = 0, c = 0;
    vterm_get_size(vt_->vt, &r, &c);
    return r;
}

// Emulator size.
int PtySession::columns() const {
    int r = 0, c = 0;
    vterm_get_size(vt_->vt, &r, &c);
    return c;
}

// The text of one cell ("" past the edge; " " for an empty cell).
std::string PtySession::cellText(int row, int column) const {
    if (row < 1 || row > rows() || column < 1 || column > columns()) return "";
    VTermScreenCell cell{};
    vterm_screen_get_cell(vt_->screen, VTermPos{row - 1, column - 1}, &cell);
    if (cell.chars[0] == 0) return " ";
    if (cell.chars[0] == static_cast<uint32_t>(-1)) return "";
    std::string text;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
        gs::appendUtf8(text, cell.chars[i]);
    return text;
}

// One row.
std::string PtySession::rowText(int row) const {
    std::string text;
    for (int c = 1; c <= columns(); ++c)
        text += cellText(row, c);
    return text;
}

// The whole screen.
std::string PtySession::screenText() const {
    std::string text;
    for (int r = 1; r <= rows(); ++r) {
        if (r > 1) text += '\n';
        text += trimRight(rowText(r));
    }
    return text;
}

// A cell's colours.
CellColours PtySession::colours(int row, int column) const {
    if (row < 1 || row > rows() || column < 1 || column > columns()) return {};
    VTermScreenCell cell{};
    vterm_screen_get_cell(vt_->screen, VTermPos{row - 1, column - 1}, &cell);
    return {pcColour(cell.fg, true), pcColour(cell.bg, false), cell.attrs.bold != 0};
}

// The cursor.
CursorState PtySession::cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_->vt), &pos);
    return {pos.row + 1, pos.col + 1, vt_->cursorVisible};
}

// Alternate screen in use.
bool PtySession::alternateScreen() const {
    return vt_->altScreen;
}

// Exits from the alternate screen so far.
int PtySession::alternateScreenExits() const {
    return vt_->altScreenExits;
}

// Bells so far.
int PtySession::bells() const {
    return vt_->bells;
}

// Bytes read from the program.
std::size_t PtySession::bytesReceived() const {
    return received_;
}

// The line discipline's modes.
termios PtySession::terminalModes() const {
    termios t{};
    ::tcgetattr(master_, &t);
    return t;
}

// New size for terminal and emulator.
void PtySession::resize(int rows, int columns) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(columns);
    vterm_set_size(vt_->vt, rows, columns);
    ::ioctl(master_, TIOCSWINSZ, &ws);
}

// A signal to the program.
void PtySession::signal(int sig) {
    if (pid_ > 0 && !status_) ::kill(pid_, sig);
}

// Still running?
bool PtySession::running() {
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return !status_;
}

// Wait for the end, reading output meanwhile.
std::optional<int> PtySession::waitExit(Millis timeout) {
    if (pid_ <= 0) return std::nullopt;
    const auto deadline = Clock::now() + timeout;
    while (!status_) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
            break;
        }
        if (Clock::now() >= deadline) return std::nullopt;
        // Wake on output or on the end of the process (or every 20 ms without a pidfd).
        pollfd p[2] = {{master_, POLLIN, 0}, {pidFd_, POLLIN, 0}};
        const int count = vt_->eof ? 0 : 1;
        if (pidFd_ >= 0) {
            p[count] = pollfd{pidFd_, POLLIN, 0};
            ::poll(p, count + 1, millisLeft(deadline));
        } else {
            ::poll(p, count, std::min(20, millisLeft(deadline)));
        }
        pump(0ms);
    }
    // The rest of the output.
    while (!vt_->eof) {
        const std::size_t before = received_;
        pump(0ms);
        if (received_ == before) break;
    }
    return status_;
}

// Screen dump with row numbers.
std::string describeScreen(const PtySession& session) {
    std::string text;
    for (int r = 1; r <= session.rows(); ++r) {
        char number[16];
        std::snprintf(number, sizeof number, "%2d|", r);
        text += number + session.rowText(r) + "|\n";
    }
    return text;
}

// A text, then the keys.
bool pressWhenShown(PtySession& session, std::string_view utf8, const std::vector<PtyKey>& keys,
                    Millis timeout) {
    if (!session.waitForText(utf8, timeout)) return false;
    for (PtyKey key : keys)
        session.press(key);
    return true;
}

}  // namespace gs::test
