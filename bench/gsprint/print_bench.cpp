// How long gsprint takes over the biographical list of a 1960-1991 data set (4921 players,
// 99 pages of 132 columns): the whole process writing the PDF, the whole process writing
// the text, the reading of the port file in memory, and its two readings a piece at a time
// as gsprint reads it (counted without cells, then page by page with them). The port file
// is printed once, by the real gsrept in a pseudo-terminal over the data set the importer
// makes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/run_program.h"
#include "tests/harness/pty_harness.h"
#include "tests/stats/lahman_dataset.h"
#include "tools/gsprint/port_file.h"

namespace {

namespace fs = std::filesystem;
using namespace gs::test;

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The printed report, made once; why it could not be made otherwise.
struct PrintedReport {
    std::unique_ptr<LahmanDataSet> dataSet;
    std::string why;
    std::string port;  // LPT1.PRN
    std::string bytes;
    std::size_t pages = 0;

    PrintedReport() {
        dataSet = std::make_unique<LahmanDataSet>(GS_LAHMAN_DIR, GS_IMPORTER);
        why = dataSet->missing();
        if (why.empty()) why = dataSet->make();
        if (!why.empty()) return;
        const std::string directory = fs::path(dataSet->path()).parent_path().parent_path();
        port = directory + "/LPT1.PRN";
        PtyOptions options;
        options.program = GS_REPORTS_EXE;
        options.directory = directory;
        PtySession s(options);
        // The first report, confirmed; the job ends with a form feed and the reset.
        if (!s.waitForText("[ENTER] Select Report", 10000ms)) {
            why = "gsrept showing its reports";
            return;
        }
        s.press(PtyKey::enter);
        if (!s.waitForText("This report is 99 pages long", 10000ms)) {
            why = "the 99-page note of the first report";
            return;
        }
        s.press(PtyKey::enter);
        const auto ended = [this] {
            bytes = contentsOf(port);
            return bytes.size() > 5 && bytes.find("   Page 99\r\n") != std::string::npos &&
                   bytes.compare(bytes.size() - 2, 2, "\r\n") == 0 &&
                   bytes.find("\f\x1b", bytes.size() - 6) != std::string::npos;
        };
        if (!s.waitUntil(ended, 120000ms)) {
            why = "the report printed to " + port + " (" + std::to_string(bytes.size()) +
                  " bytes came)";
            return;
        }
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        pages = gs::print::parsePortFile({data, bytes.size()}).jobs.at(0).pages.size();
    }
};

const PrintedReport& printedReport() {
    static const PrintedReport report;
    return report;
}

void process(benchmark::State& state, std::vector<std::string> arguments) {
    const PrintedReport& report = printedReport();
    if (!report.why.empty()) {
        state.SkipWithError(("SKIPPED: needs " + report.why).c_str());
        return;
    }
    arguments.push_back(report.port);
    for (auto _ : state)
        if (gs::bench::runProgram(GS_PRINT_EXE, arguments) != 0) {
            state.SkipWithError("gsprint failed");
            return;
        }
    state.counters["pages"] = static_cast<double>(report.pages);
    state.counters["portBytes"] = static_cast<double>(report.bytes.size());
}

void BM_GsprintPdfProcess99Pages(benchmark::State& state) {
    const std::string pdf =
        (fs::temp_directory_path() / ("gsprint-bench-" + std::to_string(getpid()) + ".pdf"))
            .string();
    process(state, {"--pdf", pdf});
    fs::remove(pdf);
}
BENCHMARK(BM_GsprintPdfProcess99Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GsprintTextProcess99Pages(benchmark::State& state) {
    process(state, {"--text"});
}
BENCHMARK(BM_GsprintTextProcess99Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadPortFileInMemory99Pages(benchmark::State& state) {
    const PrintedReport& report = printedReport();
    if (!report.why.empty()) {
        state.SkipWithError(("SKIPPED: needs " + report.why).c_str());
        return;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(report.bytes.data());
    for (auto _ : state)
        benchmark::DoNotOptimize(gs::print::parsePortFile({data, report.bytes.size()}));
    state.counters["pages"] = static_cast<double>(report.pages);
}
BENCHMARK(BM_ReadPortFileInMemory99Pages)->Unit(benchmark::kMillisecond);

// Counts what it is passed.
class PageCount : public gs::print::PortSink {
  public:
    bool page(std::size_t, gs::print::Page& page) override {
        lines += page.lines.size();
        return true;
    }
    bool jobEnded(const gs::print::JobEnd& job) override {
        pages += job.pages;
        return true;
    }
    std::size_t lines = 0;
    std::size_t pages = 0;
};

void BM_ReadPortFileInPieces99Pages(benchmark::State& state) {
    const PrintedReport& report = printedReport();
    if (!report.why.empty()) {
        state.SkipWithError(("SKIPPED: needs " + report.why).c_str());
        return;
    }
    const bool cells = state.range(0) != 0;
    for (auto _ : state) {
        std::size_t at = 0;
        const gs::print::PortBytes source = [&](std::span<std::uint8_t> into) {
            const std::size_t n = std::min(into.size(), report.bytes.size() - at);
            std::copy_n(report.bytes.data() + at, n, into.data());
            at += n;
            return static_cast<std::ptrdiff_t>(n);
        };
        PageCount count;
        gs::print::readPortFile(source, count, cells);
        benchmark::DoNotOptimize(count.lines);
        if (count.pages != report.pages) state.SkipWithError("pages miscounted");
    }
    state.counters["pages"] = static_cast<double>(report.pages);
}
BENCHMARK(BM_ReadPortFileInPieces99Pages)
    ->ArgName("cells")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
