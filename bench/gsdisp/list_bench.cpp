// The browser's S list over the whole history (1876 to the last season of the Lahman
// files, one wide data set made by the importer; the S initial holds about 2,000 batters):
//   BM_SNamesRead           - the names of the S block of the batter list read from the
//                             open HEADER.DAT, as the browser builds the player window;
//   BM_SPlayerWindowOnScreen - the real gsdisp in a pseudo-terminal under the harness's
//                             terminal emulator, from ENTER on S in the initial window until
//                             the player window's key line and first name are on the
//                             emulated screen; ESC goes back to the initial window each time.
// Both skip, saying so, when the Lahman files are absent.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "data/dataset.h"
#include "data/playerlists.h"
#include "data/recordfile.h"
#include "data/session.h"
#include "lib/choice/playerchoice.h"
#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace {

using gs::test::PtyKey;
using gs::test::PtySession;
using namespace std::chrono_literals;

constexpr int letterS = 19;

// The whole history with the real browser, made on first use; null, the benchmark skipped
// saying why, when it cannot be made here.
const gs::test::WholeHistoryInstallation* installation(benchmark::State& state) {
    static std::string missing = gs::test::LahmanInstallation::missing(GS_LAHMAN_DIR);
    static std::unique_ptr<gs::test::WholeHistoryInstallation> inst;
    if (missing.empty() && inst == nullptr) {
        inst = std::make_unique<gs::test::WholeHistoryInstallation>(GS_IMPORTER, GS_BIN_DIR,
                                                                    GS_LAHMAN_DIR);
        if (!inst->made()) missing = "the importer did not make the whole history";
        inst->installProgram("gsdisp");
    }
    if (!missing.empty()) state.SkipWithError(("SKIPPED: needs " + missing).c_str());
    return missing.empty() ? inst.get() : nullptr;
}

void BM_SNamesRead(benchmark::State& state) {
    const auto* inst = installation(state);
    if (inst == nullptr) return;
    gs::SetupRecord setup;
    gs::readSetup(setup, inst->path("SETUP.REC"));
    gs::SessionSettings session = gs::makeSessionSettings(setup, inst->directory());
    std::string problem;
    if (!gs::dataSetCounts(session.dataSetPath, setup, session.dataSet, problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    gs::PlayerLists lists;
    gs::loadPlayerLists(session, lists);
    gs::RecordFile headers;
    headers.open(session.headerPath, gs::recordLengths(session.dataSet.format).header);
    std::size_t names = 0;
    for (auto _ : state) {
        const gs::NameList list =
            gs::buildNameList(lists, gs::PlayerListColumn::batters, letterS, headers);
        names = list.items.size();
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["names"] = static_cast<double>(names);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names));
}
BENCHMARK(BM_SNamesRead)->Unit(benchmark::kMillisecond);

void BM_SPlayerWindowOnScreen(benchmark::State& state) {
    const auto* inst = installation(state);
    if (inst == nullptr) return;
    PtySession s(inst->options("gsdisp"));
    const char* const initialLevel = "[ESC] Return to Statistical Category, [ENTER] Select Initial";
    const char* const batterLevel = "[ESC] Select Initial, [ENTER] Select Batter";
    if (!gs::test::pressWhenShown(s, "[ENTER] Select Statistical Category", {PtyKey::enter}) ||
        !s.waitForText(initialLevel) || !s.waitForQuiet()) {
        state.SkipWithError(("no initial window: " + gs::test::describeScreen(s)).c_str());
        return;
    }
    s.type("S");  // one letter moves to the initial; ENTER opens its players
    for (auto _ : state) {
        if (!s.waitForText(initialLevel) || !s.waitForQuiet(50ms)) {
            state.SkipWithError(("no initial window: " + gs::test::describeScreen(s)).c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        s.press(PtyKey::enter);
        const bool shown = s.waitUntil([&s, batterLevel] {
            return s.rowText(23).find(batterLevel) != std::string::npos &&
                   s.rowText(6).find(" Saalfrank, Andrew ") != std::string::npos;
        });
        const auto end = std::chrono::steady_clock::now();
        if (!shown) {
            state.SkipWithError(("no S window: " + gs::test::describeScreen(s)).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        s.press(PtyKey::escape);
    }
}
BENCHMARK(BM_SPlayerWindowOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
