// Record access and number pictures at the sizes of a full data set: a season file of
// 40,000 records read one operation at a time, through one open file, and whole.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "console/picture.h"
#include "data/dataset.h"
#include "data/recordfile.h"

namespace {

constexpr int seasonCount = 40000;

// A data-set directory holding BATTER.DAT of seasonCount records, removed at exit.
class BenchDataSet {
  public:
    BenchDataSet() {
        std::string dir = (std::filesystem::temp_directory_path() / "gsbench-XXXXXX").string();
        if (::mkdtemp(dir.data()) == nullptr) std::abort();
        dir_ = dir;
        std::vector<gs::SeasonRecord> seasons(seasonCount);
        for (int i = 0; i < seasonCount; ++i)
            seasons[i].setField(3, static_cast<int16_t>(i));
        if (!gs::createRecordFile(dir_ + "/" + gs::batterFileName, seasons)) std::abort();
    }
    ~BenchDataSet() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string path() const { return dir_ + "/"; }

  private:
    std::string dir_;
};

// The shared bench data set, made on first use.
const std::string& dataSetPath() {
    static const BenchDataSet dataSet;
    static const std::string path = dataSet.path();
    return path;
}

// One open, read and close per record, as the single-record operations do.
void BM_ReadSeasonPerOperation(benchmark::State& state) {
    const std::string& path = dataSetPath();
    gs::BattingSeason season;
    for (auto _ : state) {
        long sum = 0;
        for (int n = 1; n <= seasonCount; ++n) {
            gs::readBattingSeason(path, n, season);
            sum += season.field(3);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * seasonCount);
}
BENCHMARK(BM_ReadSeasonPerOperation)->Unit(benchmark::kMillisecond);

// Every record read through one open file.
void BM_ReadSeasonOpenFile(benchmark::State& state) {
    gs::RecordFile file;
    if (!file.open(dataSetPath() + gs::batterFileName, gs::seasonRecordLength)) std::abort();
    gs::SeasonRecord season;
    for (auto _ : state) {
        long sum = 0;
        for (int n = 1; n <= seasonCount; ++n) {
            file.read(n, season);
            sum += season.field(3);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * seasonCount);
}
BENCHMARK(BM_ReadSeasonOpenFile)->Unit(benchmark::kMillisecond);

// The whole file in one read.
void BM_ReadAllSeasons(benchmark::State& state) {
    gs::RecordFile file;
    if (!file.open(dataSetPath() + gs::batterFileName, gs::seasonRecordLength)) std::abort();
    std::vector<gs::SeasonRecord> seasons;
    for (auto _ : state) {
        file.readAll(seasons);
        benchmark::DoNotOptimize(seasons.data());
    }
    state.SetItemsProcessed(state.iterations() * seasonCount);
}
BENCHMARK(BM_ReadAllSeasons)->Unit(benchmark::kMillisecond);

// One screen value through the formatter.
void BM_FormatNumber(benchmark::State& state) {
    float value = 0.2995f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gs::formatNumber("###.###", value));
        value += 0.001f;
    }
}
BENCHMARK(BM_FormatNumber);

}  // namespace
