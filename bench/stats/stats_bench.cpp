// The statistics table of every batter and every pitcher of a 1960-1991 data set made by
// the importer from the Lahman files: computed from records already in memory, and read
// from the data set and computed as the browser does. Items are players.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/recordfile.h"
#include "stats/statistics.h"
#include "tests/stats/lahman_dataset.h"

namespace {

// One player of a list with his season records of the category.
struct Player {
    gs::PlayerHeader header;
    std::vector<gs::SeasonRecord> seasons;
};

// The data set and its players, made once; empty when it cannot be made.
struct RealData {
    std::unique_ptr<gs::test::LahmanDataSet> dataSet;
    std::string why;
    std::vector<Player> batters, pitchers;

    RealData() {
        dataSet = std::make_unique<gs::test::LahmanDataSet>(GS_LAHMAN_DIR, GS_IMPORTER);
        why = dataSet->missing();
        if (why.empty()) why = dataSet->make();
        if (!why.empty()) return;
        const std::vector<gs::PlayerHeader> headers = dataSet->headers();
        load(gs::Category::batting, headers, batters);
        load(gs::Category::pitching, headers, pitchers);
    }

    // The players of a category's list with their seasons.
    void load(gs::Category category, const std::vector<gs::PlayerHeader>& headers,
              std::vector<Player>& out) {
        const bool batting = category == gs::Category::batting;
        std::vector<gs::SeasonRecord> all;
        gs::RecordFile file;
        if (!file.open(dataSet->path() + (batting ? gs::batterFileName : gs::pitcherFileName),
                       gs::seasonRecordLength) ||
            !file.readAll(all)) {
            return;
        }
        for (int number : dataSet->list(category)) {
            if (number < 1 || number > static_cast<int>(headers.size())) continue;
            Player p{headers[number - 1], {}};
            const int first = batting ? p.header.batRecord : p.header.pitRecord;
            for (int i = 0; i < gs::seasonCountOf(p.header); ++i) {
                const int n = first + i;
                if (n >= 1 && n <= static_cast<int>(all.size())) p.seasons.push_back(all[n - 1]);
            }
            out.push_back(std::move(p));
        }
    }
};

const RealData& realData() {
    static const RealData data;
    return data;
}

// Every player of a list computed from records in memory.
void computeAll(benchmark::State& state, gs::Category category) {
    const RealData& data = realData();
    if (!data.why.empty()) {
        state.SkipWithError(("SKIPPED: needs " + data.why).c_str());
        return;
    }
    const auto& players = category == gs::Category::batting ? data.batters : data.pitchers;
    gs::PlayerStatistics s;
    for (auto _ : state) {
        for (const Player& p : players) {
            gs::computePlayerStatistics(p.header, category, p.seasons, s);
            benchmark::DoNotOptimize(s.table.values().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(players.size()));
    state.counters["players"] = static_cast<double>(players.size());
    state.counters["per_player"] = benchmark::Counter(
        static_cast<double>(players.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every player of a list read from the data set and computed, as the browser does it.
void readAndComputeAll(benchmark::State& state, gs::Category category) {
    const RealData& data = realData();
    if (!data.why.empty()) {
        state.SkipWithError(("SKIPPED: needs " + data.why).c_str());
        return;
    }
    const auto& players = category == gs::Category::batting ? data.batters : data.pitchers;
    const std::string path = data.dataSet->path();
    gs::PlayerStatistics s;
    for (auto _ : state) {
        for (const Player& p : players) {
            gs::computePlayerStatistics(path, p.header, category, s);
            benchmark::DoNotOptimize(s.table.values().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(players.size()));
    state.counters["per_player"] = benchmark::Counter(
        static_cast<double>(players.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ComputeEveryBatter(benchmark::State& state) {
    computeAll(state, gs::Category::batting);
}
void BM_ComputeEveryPitcher(benchmark::State& state) {
    computeAll(state, gs::Category::pitching);
}
void BM_ReadAndComputeEveryBatter(benchmark::State& state) {
    readAndComputeAll(state, gs::Category::batting);
}
void BM_ReadAndComputeEveryPitcher(benchmark::State& state) {
    readAndComputeAll(state, gs::Category::pitching);
}

BENCHMARK(BM_ComputeEveryBatter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeEveryPitcher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndComputeEveryBatter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndComputeEveryPitcher)->Unit(benchmark::kMillisecond);

}  // namespace
