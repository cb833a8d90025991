// Bytes and time per frame of the terminal console. "bytes_per_frame" shows that a frame
// after a change of one line carries that line's cells and not the whole screen: the
// frame writer alone, and the whole terminal console on a pseudo-terminal.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "console/frame.h"
#include "console/headless.h"
#include "console/terminal.h"

namespace gs {
namespace {

// A busy screen: every row full of text and box characters in changing colours.
void fillScreen(Console& c) {
    c.setColour(7, 1);
    c.clear();
    for (int r = 1; r <= 25; ++r) {
        c.setColour(r % 16, (r / 2) % 8);
        c.locate(r, 1);
        std::string line = "\xB3 Row " + std::to_string(r) + " ";
        while (line.size() < 80)
            line += "\xC4\xCD abc 123 ";
        line.resize(80);
        c.write(line);
    }
}

// One row rewritten with a text that differs on every call.
void changeOneLine(Console& c, int64_t n) {
    c.setColour(14, 1);
    c.locate(12, 1);
    std::string line = "Changed " + std::to_string(n) + " ";
    line.resize(80, n % 2 ? '*' : '#');
    c.write(line);
}

// Report bytes per frame.
void reportBytes(benchmark::State& state, std::size_t bytes) {
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

void BM_FrameWriterFullScreen(benchmark::State& state) {
    HeadlessConsole c;
    fillScreen(c);
    FrameWriter writer(ansiTermCaps());
    std::string out;
    std::size_t bytes = 0;
    for (auto _ : state) {
        writer.invalidate(true);
        out.clear();
        writer.render(c.video(), out);
        bytes += out.size();
    }
    reportBytes(state, bytes);
}
BENCHMARK(BM_FrameWriterFullScreen);

// After a first full frame: argument 1 changes one line before each frame, 0 nothing.
void BM_FrameWriterAfterChange(benchmark::State& state) {
    const bool change = state.range(0) != 0;
    HeadlessConsole c;
    fillScreen(c);
    FrameWriter writer(ansiTermCaps());
    std::string out;
    writer.render(c.video(), out);
    std::size_t bytes = 0;
    int64_t n = 0;
    for (auto _ : state) {
        if (change) changeOneLine(c, ++n);
        out.clear();
        writer.render(c.video(), out);
        bytes += out.size();
    }
    reportBytes(state, bytes);
}
BENCHMARK(BM_FrameWriterAfterChange)->ArgName("oneLineChanged")->Arg(1)->Arg(0);

// The terminal console on a pseudo-terminal whose other end is drained by a thread.
class PtyTerminal {
  public:
    PtyTerminal() {
        winsize ws{};
        ws.ws_row = 25;
        ws.ws_col = 80;
        if (::openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
        drain_ = std::thread([this] {
            char buffer[65536];
            while (!stop_ && ::read(master_, buffer, sizeof buffer) > 0) {
            }
        });
        console = TerminalConsole::openOn(slave_);
    }
    ~PtyTerminal() {
        console.reset();
        stop_ = true;
        ::close(slave_);
        ::close(master_);
        if (drain_.joinable()) drain_.join();
    }
    std::unique_ptr<TerminalConsole> console;

  private:
    int master_ = -1;
    int slave_ = -1;
    std::atomic<bool> stop_{false};
    std::thread drain_;
};

void BM_TerminalOneLineChanged(benchmark::State& state) {
    PtyTerminal pty;
    if (!pty.console) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    TerminalConsole& c = *pty.console;
    fillScreen(c);
    c.present();
    const std::size_t fullFrame = c.bytesSent();
    int64_t n = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        changeOneLine(c, ++n);
        const std::size_t before = c.bytesSent();
        c.present();
        bytes += c.bytesSent() - before;
    }
    reportBytes(state, bytes);
    state.counters["first_full_frame_bytes"] = static_cast<double>(fullFrame);
}
BENCHMARK(BM_TerminalOneLineChanged);

}  // namespace
}  // namespace gs
