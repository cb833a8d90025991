// How long making data sets from the Lahman files takes: the 1960-1991 classic set and the
// whole history as one wide set, each as the whole gsimport process (read, assemble,
// order, write, rename), and the 1960-1991 steps in memory.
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
    // Only People.csv is probed; a failure over any other file shows up later, as a non-zero exit
    // status or as the text in problem.
    return fs::exists(fs::path(GS_LAHMAN_DIR) / "People.csv");
}

// Runs gsimport with the arguments and waits for it; its exit status, -1 when it did not run.
int runImporter(const std::vector<std::string>& arguments) {
    return gs::bench::runProgram(GS_IMPORT_EXE, arguments);
}

// Runs gsimport --lahman with the range arguments into a scratch program directory, as
// often as the state asks.
void importProcess(benchmark::State& state, const std::vector<std::string>& range) {
    if (!lahmanPresent()) {
        state.SkipWithError("the Lahman files are not at " GS_LAHMAN_DIR);
        return;
    }
    const fs::path program =
        fs::temp_directory_path() / ("gsimport-bench-" + std::to_string(getpid()));
    std::vector<std::string> arguments{"--lahman", GS_LAHMAN_DIR};
    arguments.insert(arguments.end(), range.begin(), range.end());
    arguments.insert(arguments.end(), {"--force", program.string(), "SET"});
    for (auto _ : state) {
        if (runImporter(arguments) != 0) {
            state.SkipWithError("gsimport failed");
            break;
        }
    }
    fs::remove_all(program);
}

void BM_ImportProcess1960To1991(benchmark::State& state) {
    importProcess(state, {"--first", "1960", "--last", "1991"});
}
BENCHMARK(BM_ImportProcess1960To1991)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every season from 1876 in one wide set (four times the records of 1960-1991).
void BM_ImportProcessWholeHistory(benchmark::State& state) {
    importProcess(state, {});
}
BENCHMARK(BM_ImportProcessWholeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportStepsInMemory1960To1991(benchmark::State& state) {
    if (!lahmanPresent()) {
        state.SkipWithError("the Lahman files are not at " GS_LAHMAN_DIR);
        return;
    }
    // Loaded once before the loop, so reading the files from disk is not timed.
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
        // Each step feeds the next, and || stops at the first failure, leaving problem as that
        // step set it.
        if (!readLahmanTables(source, earliestSeason, 1991, tables, problem) ||
            !assemblePlayers(tables, 1960, 1991, players, problem) ||
            !layOutDataSet(players, 1960, 1991, image, problem)) {
            state.SkipWithError(problem.c_str());
            break;
        }
        // Assigned, not added up, so the counter gives the size of one data set however many
        // iterations run.
        records = image.batting.size() + image.pitching.size();
        benchmark::DoNotOptimize(image);
    }
    state.counters["seasonRecords"] = static_cast<double>(records);
}
BENCHMARK(BM_ImportStepsInMemory1960To1991)->Unit(benchmark::kMillisecond);

}  // namespace
