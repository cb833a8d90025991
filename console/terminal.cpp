// The terminal console: tty modes, signals, reading keys (decoded by keydecode), the clock
// and the speaker, and the hand-over of the terminal across exec.
#include "console/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "console/carrier.h"
#include "console/clock.h"
#include "console/frame.h"
#include "console/keydecode.h"

namespace gs {

namespace {

// Milliseconds of silence after ESC before it counts as the ESC key.
constexpr int escapeWaitMs = 30;
// One clock tick in milliseconds, the longest an empty poll waits.
constexpr int tickMs = 55;

// What the terminal console passes to the next program: the modes to restore at the end.
struct TerminalHandOver {
    static constexpr uint32_t magicValue = 0x47535454;  // "GSTT"
    uint32_t magic;
    uint32_t altScreen;
    dev_t tty;
    termios original;
};

// State shared with the signal handlers; plain data written before they are installed.
struct SignalState {
    int inFd = -1;
    int outFd = -1;
    termios original{};
    termios raw{};
    char restore[512] = {};
    std::size_t restoreLength = 0;
    char enter[512] = {};
    std::size_t enterLength = 0;
    int wakePipe[2] = {-1, -1};
};
SignalState signalState;
volatile sig_atomic_t terminalActive = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;
TerminalConsole* activeConsole = nullptr;

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
                                 SIGILL, SIGTRAP, SIGSYS, SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2};

// write() of all bytes, async-signal-safe.
void writeAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

// Put the terminal back as it was; async-signal-safe.
void restoreTerminalNow() {
    if (!terminalActive) return;
    terminalActive = 0;
    writeAll(signalState.outFd, signalState.restore, signalState.restoreLength);
    ::tcsetattr(signalState.inFd, TCSADRAIN, &signalState.original);
}

// Wake a poll in the main flow.
void wake() {
    const int saved = errno;
    if (signalState.wakePipe[1] >= 0) {
        char b = 1;
        [[maybe_unused]] ssize_t n = ::write(signalState.wakePipe[1], &b, 1);
    }
    errno = saved;
}

// A signal that ends the program: restore, then let the default action happen.
void onEndingSignal(int sig) {
    const int saved = errno;
    restoreTerminalNow();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
    errno = saved;
}

// A write past the file-size limit (ulimit -f): nothing to do, the write fails with EFBIG.
void onFileSizeLimit(int) {}

// SIGXFSZ does not end the program: a write past the file-size limit fails with its error
// (File too large), which the program shows, and the screen's segment, which cannot then
// be sized, is kept in private memory. Caught rather than ignored, so that a program
// started by exec has the default again; left alone when it is ignored already.
void catchFileSizeLimit() {
    struct sigaction old {};
    ::sigaction(SIGXFSZ, nullptr, &old);
    if (old.sa_handler == SIG_IGN) return;
    struct sigaction sa {};
    sa.sa_handler = onFileSizeLimit;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGXFSZ, &sa, nullptr);
}

// The terminal was resized.
void onResize(int) {
    resized = 1;
    wake();
}

void onSuspend(int);

// Install the suspend handler.
void installSuspend() {
    struct sigaction sa {};
    sa.sa_handler = onSuspend;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGTSTP, &sa, nullptr);
}

// Ctrl-Z: give the terminal back, stop, and take it again when continued.
void onSuspend(int) {
    const int saved = errno;
    const bool wasActive = terminalActive != 0;
    restoreTerminalNow();
    ::signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(SIGTSTP);
    // Continued.
    installSuspend();
    if (wasActive) {
        ::tcsetattr(signalState.inFd, TCSADRAIN, &signalState.raw);
        writeAll(signalState.outFd, signalState.enter, signalState.enterLength);
        terminalActive = 1;
        continued = 1;
        resized = 1;
        wake();
    }
    errno = saved;
}

// Restore at exit() too.
void restoreAtExit() {
    if (activeConsole != nullptr) activeConsole->restore();
}

// Copy a string into a fixed buffer for the handlers.
std::size_t prebuild(char* buffer, std::size_t capacity, const std::string& text) {
    const std::size_t n = std::min(capacity, text.size());
    std::memcpy(buffer, text.data(), n);
    return n;
}

// The terminal's size, or 80 x 25 when it cannot be told.
void terminalSize(int fd, int& rows, int& columns) {
    winsize ws{};
    if (::ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        rows = ws.ws_row;
        columns = ws.ws_col;
    } else {
        rows = normalRows;
        columns = screenColumns;
    }
}

// Make inherited video memory safe to use: every field within its range.
void sanitize(VideoMemory& vm) {
    if (vm.rows != normalRows && vm.rows != compressedRows) vm.rows = normalRows;
    vm.activePage = std::clamp(static_cast<int>(vm.activePage), 0, pageCount - 1);
    vm.visualPage = std::clamp(static_cast<int>(vm.visualPage), 0, pageCount - 1);
    vm.cursorRow = std::clamp(static_cast<int>(vm.cursorRow), 1, static_cast<int>(vm.rows));
    vm.cursorColumn = std::clamp(static_cast<int>(vm.cursorColumn), 1, screenColumns);
    vm.cursorVisible = vm.cursorVisible ? 1 : 0;
    vm.foreground = std::clamp(static_cast<int>(vm.foreground), 0, 15);
    vm.background = std::clamp(static_cast<int>(vm.background), 0, 15);
}

// The raw mode: no echo, no line editing, no output processing, no flow control; the
// signal keys still work. Reads return at once with what is there.
termios rawMode(termios t) {
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    t.c_cflag |= CS8;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return t;
}

// A terminal found without line editing and echo was left raw by a program that did not
// hand it over: the modes to restore at the end are then the usual ones of a shell.
termios saneIfRaw(termios t) {
    if ((t.c_lflag & (ICANON | ECHO)) != 0) return t;
    t.c_iflag |= BRKINT | ICRNL | IXON;
    t.c_oflag |= OPOST | ONLCR;
    t.c_lflag |= ISIG | ICANON | IEXTEN | ECHO | ECHOE | ECHOK;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

// Monotonic seconds.
double monotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

// The frame writer and the terminal's capabilities.
class TerminalOutput {
  public:
    explicit TerminalOutput(int fd) : writer(loadTermCaps(fd)), decoder(writer.caps().keys) {}
    FrameWriter writer;
    KeyDecoder decoder;
    std::string buffer;
    std::size_t sent = 0;
};

// The console on standard input and output, or on /dev/tty when they are not a terminal.
std::unique_ptr<TerminalConsole> TerminalConsole::open(std::string* error) {
    if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO))
        return attach(STDIN_FILENO, STDOUT_FILENO, false, error);
    int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "This program needs a terminal.";
        return nullptr;
    }
    return attach(fd, fd, true, error);
}

// The console on a given terminal.
std::unique_ptr<TerminalConsole> TerminalConsole::openOn(int fd, std::string* error) {
    if (!::isatty(fd)) {
        if (error) *error = "Not a terminal.";
        return nullptr;
    }
    return attach(fd, fd, false, error);
}

// Attach to the terminal and the carried video memory.
std::unique_ptr<TerminalConsole> TerminalConsole::attach(int inFd, int outFd, bool own,
                                                         std::string* error) {
    // Before the first segment is sized: under a low limit that would raise SIGXFSZ.
    catchFileSizeLimit();
    CarrierBlock block =
        carrierOpen(CarrierSlot::video, sizeof(VideoMemory), VideoMemory::magicValue);
    if (block.data == nullptr) {
        if (error) *error = "No memory for the screen.";
        if (own) ::close(inFd);
        return nullptr;
    }
    auto* vm = static_cast<VideoMemory*>(block.data);
    bool inherited =
        block.inherited && vm->magic == VideoMemory::magicValue && vm->size == sizeof(VideoMemory);
    if (!inherited) vm = new (block.data) VideoMemory();
    sanitize(*vm);
    return std::unique_ptr<TerminalConsole>(new TerminalConsole(*vm, inherited, inFd, outFd, own));
}

// Take the terminal: modes, alternate screen, handlers.
TerminalConsole::TerminalConsole(VideoMemory& memory, bool inherited, int inFd, int outFd,
                                 bool ownFd)
    : Console(memory),
      inherited_(inherited),
      inFd_(inFd),
      outFd_(outFd),
      ownFd_(ownFd),
      out_(std::make_unique<TerminalOutput>(outFd)) {
    // The modes to restore at the end: the first program's, handed down the chain.
    struct stat ttyStat {};
    ::fstat(inFd_, &ttyStat);
    CarrierBlock block =
        carrierOpen(CarrierSlot::terminal, sizeof(TerminalHandOver), TerminalHandOver::magicValue);
    auto* handOver = static_cast<TerminalHandOver*>(block.data);
    bool terminalInherited = handOver != nullptr && block.inherited &&
                             handOver->magic == TerminalHandOver::magicValue &&
                             handOver->tty == ttyStat.st_rdev && handOver->altScreen == 1;
    termios original{};
    if (terminalInherited) {
        original = handOver->original;
    } else {
        ::tcgetattr(inFd_, &original);
        original = saneIfRaw(original);
        if (handOver != nullptr) {
            handOver->magic = TerminalHandOver::magicValue;
            handOver->altScreen = 1;
            handOver->tty = ttyStat.st_rdev;
            handOver->original = original;
        }
    }

    const TermCaps& caps = out_->writer.caps();
    const std::string enter = caps.enterScreen + caps.keypadOn + caps.wrapOff + caps.hideCursor;
    const std::string restoreText = caps.resetAttributes + caps.clearScreen + caps.keypadOff +
                                    caps.wrapOn + caps.showCursor + caps.leaveScreen;
    signalState.inFd = inFd_;
    signalState.outFd = outFd_;
    signalState.original = original;
    signalState.raw = rawMode(original);
    signalState.restoreLength =
        prebuild(signalState.restore, sizeof signalState.restore, restoreText);
    signalState.enterLength = prebuild(signalState.enter, sizeof signalState.enter, enter);
    if (signalState.wakePipe[0] < 0 && ::pipe2(signalState.wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        signalState.wakePipe[0] = signalState.wakePipe[1] = -1;

    ::tcsetattr(inFd_, TCSADRAIN, &signalState.raw);
    // A program that inherited the screen does not enter it again (that would clear it).
    const std::string start =
        terminalInherited ? caps.keypadOn + caps.wrapOff + caps.hideCursor : enter;
    writeAll(outFd_, start.data(), start.size());
    out_->sent += start.size();
    terminalActive = 1;

    static std::atomic<bool> handlersInstalled{false};
    if (!handlersInstalled.exchange(true)) {
        static char alternateStack[64 * 1024];
        stack_t ss{};
        ss.ss_sp = alternateStack;
        ss.ss_size = sizeof alternateStack;
        ::sigaltstack(&ss, nullptr);
        struct sigaction sa {};
        sa.sa_handler = onEndingSignal;
        sa.sa_flags = SA_ONSTACK;
        sigemptyset(&sa.sa_mask);
        for (int sig : endingSignals) {
            struct sigaction old {};
            ::sigaction(sig, nullptr, &old);
            if (old.sa_handler == SIG_IGN && sig != SIGSEGV && sig != SIGABRT) continue;
            ::sigaction(sig, &sa, nullptr);
        }
        struct sigaction winch {};
        winch.sa_handler = onResize;
        sigemptyset(&winch.sa_mask);
        ::sigaction(SIGWINCH, &winch, nullptr);
        installSuspend();
        std::signal(SIGTTOU, SIG_IGN);
        std::atexit(restoreAtExit);
    }
    activeConsole = this;

    int rows = 0, columns = 0;
    terminalSize(outFd_, rows, columns);
    out_->writer.setTerminalSize(rows, columns);
    out_->writer.invalidate(!terminalInherited);

    // An exec through the carrier hands the terminal over as it is.
    hookId_ = addCarrierExecHook(CarrierExecHook{[this](std::vector<CarrierSlot>& keep) {
                                                     present();
                                                     keep.push_back(CarrierSlot::terminal);
                                                 },
                                                 [this] { out_->writer.invalidate(false); }});
}

// Give the terminal back.
TerminalConsole::~TerminalConsole() {
    restore();
    removeCarrierExecHook(hookId_);
    if (activeConsole == this) activeConsole = nullptr;
    if (ownFd_) ::close(inFd_);
}

// Restore the terminal now.
void TerminalConsole::restore() {
    out_->sent += terminalActive ? signalState.restoreLength : 0;
    restoreTerminalNow();
}

// Bytes sent.
std::size_t TerminalConsole::bytesSent() const {
    return out_->sent;
}

// Resize and return from suspension.
void TerminalConsole::checkSignals() {
    if (continued) {
        continued = 0;
        out_->writer.invalidate(true);
    }
    if (resized) {
        resized = 0;
        int rows = 0, columns = 0;
        terminalSize(outFd_, rows, columns);
        out_->writer.setTerminalSize(rows, columns);
        out_->writer.invalidate(true);
    }
}

// Send what changed on the visual page.
void TerminalConsole::present() {
    if (!terminalActive) return;
    checkSignals();
    std::string& buffer = out_->buffer;
    buffer.clear();
    out_->writer.render(video(), buffer);
    if (buffer.empty()) return;
    writeAll(outFd_, buffer.data(), buffer.size());
    out_->sent += buffer.size();
}

// Wait for input or a signal, read it, and decode it into keys.
void TerminalConsole::readInput(int timeoutMs) {
    std::vector<int> decoded;
    auto readAvailable = [&]() -> bool {
        char chunk[4096];
        bool any = false;
        for (;;) {
            ssize_t n = ::read(inFd_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            out_->decoder.feed(std::string_view(chunk, static_cast<std::size_t>(n)), decoded);
            any = true;
            if (static_cast<std::size_t>(n) < sizeof chunk) break;
        }
        return any;
    };
    pollfd fds[2] = {{inFd_, POLLIN, 0}, {signalState.wakePipe[0], POLLIN, 0}};
    const int count = signalState.wakePipe[0] >= 0 ? 2 : 1;
    int r = ::poll(fds, count, timeoutMs);
    if (r > 0 && count == 2 && (fds[1].revents & POLLIN)) {
        char drain[64];
        while (::read(signalState.wakePipe[0], drain, sizeof drain) > 0) {
        }
    }
    if (r > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) && !(fds[0].revents & POLLIN)) {
        // The terminal is gone: end as a hang-up would.
        ::raise(SIGHUP);
        ::_exit(129);
    }
    if (r > 0 && (fds[0].revents & POLLIN)) readAvailable();
    // An unfinished escape sequence: wait a moment for the rest, then take it as keys.
    while (out_->decoder.pending()) {
        pollfd in{inFd_, POLLIN, 0};
        if (!(::poll(&in, 1, escapeWaitMs) > 0 && (in.revents & POLLIN) && readAvailable()))
            out_->decoder.finish(decoded);
    }
    // Keys typed while the terminal is too small would act on a screen nobody sees.
    checkSignals();
    if (!out_->writer.fits(video())) return;
    for (int code : decoded)
        keys_.pushKey(code);
}

// Next key text. A loop that does work between polls (drawing progress, printing, a timed
// step) runs at its own pace: the poll returns at once. A poll that follows an empty one
// with nothing drawn, sent or waited for in between waits up to one tick on input, so an
// idle loop sleeps.
std::string TerminalConsole::pollKey() {
    const std::size_t sentBefore = out_->sent;
    present();
    if (out_->sent != sentBefore) idlePolling_ = false;
    if (keys_.empty()) readInput(0);
    if (keys_.empty() && idlePolling_) readInput(tickMs);
    checkSignals();
    idlePolling_ = keys_.empty();
    return keys_.poll();
}

// First byte of the next key, waiting as long as it takes.
int TerminalConsole::waitKey() {
    idlePolling_ = false;
    present();
    while (keys_.empty()) {
        readInput(-1);
        present();
    }
    return keys_.take();
}

// Drop every key typed so far.
void TerminalConsole::flushKeys() {
    readInput(0);
    keys_.clear();
}

// Wall clock at tick resolution.
float TerminalConsole::secondsSinceMidnight() {
    return tickSeconds(readWallClock().seconds);
}

// Today.
std::string TerminalConsole::dateText() {
    WallClock c = readWallClock();
    return gs::dateText(c.year, c.month, c.day);
}

// Now.
std::string TerminalConsole::timeText() {
    return gs::timeText(static_cast<long>(readWallClock().seconds));
}

// Sleep until the tick counter has changed n times; a resize is redrawn meanwhile.
void TerminalConsole::waitTicks(int n) {
    idlePolling_ = false;
    present();
    if (n <= 0) return;
    const double target = (std::floor(monotonicSeconds() * ticksPerSecond) + n) / ticksPerSecond;
    for (;;) {
        const double now = monotonicSeconds();
        if (now >= target) break;
        const int ms = static_cast<int>(std::ceil((target - now) * 1000.0));
        pollfd wakeFd{signalState.wakePipe[0], POLLIN, 0};
        if (::poll(&wakeFd, signalState.wakePipe[0] >= 0 ? 1 : 0, ms) > 0) {
            char drain[64];
            while (::read(signalState.wakePipe[0], drain, sizeof drain) > 0) {
            }
            present();
        }
    }
}

// The monotonic clock.
double TerminalConsole::steadySeconds() {
    return monotonicSeconds();
}

// Tunes 2 and 6 ring the bell; the others are silent.
void TerminalConsole::playTune(int tune) {
    if (tune != 2 && tune != 6) return;
    present();
    const std::string& bell = out_->writer.caps().bell;
    writeAll(outFd_, bell.data(), bell.size());
    out_->sent += bell.size();
}

}  // namespace gs
