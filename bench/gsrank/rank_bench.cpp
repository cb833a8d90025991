// Leader Boards over a 1960-1991 data set made by the importer from the Lahman files: a
// career board and a single-season board of home runs, a career board of runs created and
// a single-season pitching board, each one whole search from the data-set files to the
// ranked table of 200. Items are player-seasons in range.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/dataset.h"
#include "gsrank/ranking.h"
#include "tests/stats/lahman_dataset.h"

namespace {

using namespace gs::rank;

// The data set, made once; why it could not be made otherwise.
struct RealData {
    std::unique_ptr<gs::test::LahmanDataSet> dataSet;
    std::string why;
    BoardSource source;

    RealData() {
        dataSet = std::make_unique<gs::test::LahmanDataSet>(GS_LAHMAN_DIR, GS_IMPORTER);
        why = dataSet->missing();
        if (why.empty()) why = dataSet->make();
        if (!why.empty()) return;
        gs::ControlRecord control;
        if (!gs::readControl(dataSet->path(), control)) {
            why = "a readable CONTROL.DAT in " + dataSet->path();
            return;
        }
        const std::string d = dataSet->path();
        source =
            BoardSource{d + gs::sortIndexFileName, d + gs::headerFileName, d + gs::batterFileName,
                        d + gs::pitcherFileName,   control.batterCount,    control.pitcherCount};
    }
};

const RealData& realData() {
    static const RealData data;
    return data;
}

// One search of the request per iteration.
void board(benchmark::State& state, LeaderBoardRequest r) {
    const RealData& data = realData();
    if (!data.why.empty()) {
        state.SkipWithError(("SKIPPED: needs " + data.why).c_str());
        return;
    }
    SearchMonitor quiet;
    LeaderBoard result;
    for (auto _ : state) {
        const SearchOutcome outcome = runLeaderBoard(r, data.source, quiet, result);
        if (outcome != SearchOutcome::ranked) {
            state.SkipWithError("the search ranked nothing");
            return;
        }
        benchmark::DoNotOptimize(result.table.data());
    }
    state.SetItemsProcessed(state.iterations() * result.playerSeasonsInRange);
    state.counters["candidates"] = result.candidateCount;
    state.counters["rows"] = result.rowCount;
}

LeaderBoardRequest request(int category, int statistic, int periodChosen, int minimum = 0) {
    LeaderBoardRequest r;
    r.category = category;
    r.statistic = statistic;
    r.period = periodChosen;
    r.topCount = 200;
    r.startYear = 1960;
    r.endYear = 1991;
    r.minimumValue = minimum;
    return r;
}

BENCHMARK_CAPTURE(board, careerHomeRuns, request(boardCategory::batting, 10, period::careerTotal))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(board, singleSeasonHomeRuns,
                  request(boardCategory::batting, 10, period::singleSeason))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(board, careerRunsCreated,
                  request(boardCategory::batting, 19, period::careerTotal, 3500))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(board, singleSeasonEarnedRunAverage,
                  request(boardCategory::pitching, 12, period::singleSeason, 150))
    ->Unit(benchmark::kMillisecond);

}  // namespace
