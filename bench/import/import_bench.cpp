// How long making the 1960-1991 data set from the Lahman files takes: the whole gsimport
// process (read, assemble, order, write, rename), and the steps in memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/run_program.h"
#include "tools/gsimport/dataset_layout.h"
#include "tools/gsimport/lahman_tables.h"
#include "tools/gsimport/player_assembly.h"

namespace {

namespace fs = std::filesystem;
using namespace gs::importer;

// Whether the Lahman files are where the benchmarks look.
bool lahmanPresent() {
    return fs::exists(fs::path(GS_LAHMAN_DIR) / "People.csv");
}

// Runs gsimport with the arguments and waits for it; its exit status, -1 when it did not run.
int runImporter(const std::vector<std::string>& arguments) {
    return gs::bench::runProgram(GS_IMPORT_EXE, arguments);
}

void BM_ImportProcess1960To1991(benchmark::State& state) {
    if (!lahmanPresent()) {
        state.SkipWithError("the Lahman files are not at " GS_LAHMAN_DIR);
        return;
    }
    const fs::path program =
        fs::temp_directory_path() / ("gsimport-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        const int status = runImporter({"--lahman", GS_LAHMAN_DIR, "--first", "1960", "--last",
                                        "1991", "--force", program.string(), "AL91"});
        if (status != 0) {
            state.SkipWithError("gsimport failed");
            break;
        }
    }
    fs::remove_all(program);
}
BENCHMARK(BM_ImportProcess1960To1991)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportStepsInMemory1960To1991(benchmark::State& state) {
    if (!lahmanPresent()) {
        state.SkipWithError("the Lahman files are not at " GS_LAHMAN_DIR);
        return;
    }
    LahmanSource source;
    std::string problem;
    if (!loadLahmanDirectory(GS_LAHMAN_DIR, source, problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    size_t records = 0;
    for (auto _ : state) {
        LahmanTables tables;
        std::vector<ImportedPlayer> players;
        DataSetImage image;
        if (!readLahmanTables(source, earliestSeason, 1991, tables, problem) ||
            !assemblePlayers(tables, 1960, 1991, players, problem) ||
            !layOutDataSet(players, 1960, 1991, image, problem)) {
            state.SkipWithError(problem.c_str());
            break;
        }
        records = image.batting.size() + image.pitching.size();
        benchmark::DoNotOptimize(image);
    }
    state.counters["seasonRecords"] = static_cast<double>(records);
}
BENCHMARK(BM_ImportStepsInMemory1960To1991)->Unit(benchmark::kMillisecond);

}  // namespace
