// From ENTER on the last selection window to the board on screen: the real gsrank in a
// pseudo-terminal under the harness's terminal emulator, over a 1960-1991 data set made
// from the Lahman files by the importer and over one wide set of the whole history, for
// the career board of home runs (the 200 most, every league, hand and position, every
// season of the set). Each iteration times one ENTER on the Minimum window until the
// board's key line and its first row are on the emulated screen, then goes back to the
// selections with ESC and walks the remembered choices to the Minimum window again. The
// program's peak memory (VmHWM) after the boards is given as peak_MB.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/harness/pty_harness.h"
#include "tests/stats/lahman_dataset.h"

namespace {

using gs::test::PtyKey;
using gs::test::PtySession;
using namespace std::chrono_literals;

constexpr const char* boardHelp = "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections";

// Waits for a window's key help, then presses the keys; false when it never came.
bool at(PtySession& s, const char* help, std::initializer_list<PtyKey> keys) {
    if (!s.waitForText(help)) return false;
    for (PtyKey k : keys)
        s.press(k);
    return true;
}

// The windows up to the Minimum window; the first walk makes the choices, later walks
// take the remembered ones.
bool walkToMinimum(PtySession& s, bool first) {
    auto enter = {PtyKey::enter};
    bool ok =
        at(s, "[ENTER] Select Statistical Category", enter) &&
        at(s, "[ENTER] Select Top",
           first ? std::initializer_list<PtyKey>{PtyKey::end, PtyKey::enter} : enter) &&
        at(s, "[ENTER] Select League", enter) && at(s, "[ENTER] Select Batting Stance", enter) &&
        at(s, "[ENTER] Select Position", enter) && at(s, "[ENTER] Select Start Year", enter) &&
        at(s, "[ENTER] Select End Year", enter) && at(s, "[ENTER] Select Order", enter);
    if (!ok || !s.waitForText("[ENTER] Select Statistic")) return false;
    if (first) {
        for (int i = 1; i < 10; ++i)  // " Home Runs " is the tenth statistic
            s.press(PtyKey::down);
    }
    s.press(PtyKey::enter);
    return at(s, "[ENTER] Select Period",
              first ? std::initializer_list<PtyKey>{PtyKey::down, PtyKey::enter} : enter) &&
           s.waitForText("[ENTER] Select Minimum At Bats") && s.waitForQuiet(50ms);
}

// The peak resident memory of a process in megabytes (VmHWM); 0 when it cannot be read.
double peakMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void careerBoardFromEnter(benchmark::State& state, bool wholeHistory) {
    const auto data = wholeHistory
                          ? std::make_unique<gs::test::LahmanDataSet>(
                                GS_LAHMAN_DIR, GS_IMPORTER, gs::test::LahmanDataSet::WholeHistory{})
                          : std::make_unique<gs::test::LahmanDataSet>(GS_LAHMAN_DIR, GS_IMPORTER);
    std::string why = data->missing();
    if (why.empty()) why = data->make();
    if (!why.empty()) {
        state.SkipWithError(("SKIPPED: needs " + why).c_str());
        return;
    }
    gs::test::PtyOptions o;
    o.program = GS_BIN_DIR "/gsrank";
    o.directory = std::filesystem::path(data->path()).parent_path().parent_path().string();
    PtySession s(o);
    bool first = true;
    for (auto _ : state) {
        if (!walkToMinimum(s, first)) {
            state.SkipWithError(
                ("the selections did not come: " + gs::test::describeScreen(s)).c_str());
            return;
        }
        first = false;
        const auto start = std::chrono::steady_clock::now();
        s.press(PtyKey::enter);
        const bool shown = s.waitUntil([&s] {
            return s.rowText(23).find(boardHelp) != std::string::npos &&
                   s.rowText(9).find("   1 ") != std::string::npos;
        });
        const auto end = std::chrono::steady_clock::now();
        if (!shown) {
            state.SkipWithError(("no board: " + gs::test::describeScreen(s)).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        s.press(PtyKey::escape);
    }
    state.counters["peak_MB"] = peakMegabytes(s.pid());
}
BENCHMARK_CAPTURE(careerBoardFromEnter, classic1960to1991, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK_CAPTURE(careerBoardFromEnter, wholeHistory, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

}  // namespace
