// The Leader Board against sqlite3 on the same questions over the Lahman seasons 1960-1991
// and over the whole history: career home runs, single-season home runs, career runs
// created with at least 3,500 at bats, the lowest single-season earned run average with at
// least 150 innings, and the highest OPS+ (single season with at least 502 plate
// appearances, career with 5,000) and ERA+ (162 innings, career 1,500), each season
// measured against its league and park.
//
// The product runs one whole search per iteration over a data set (made by the importer:
// a classic set of 1960-1991, and one wide set of every season) held as the program holds
// it from one board to the next, to the ranked table of 200; sqlite3 answers the same
// question over the same seasons from the Lahman rows held in an in-memory database with
// an index on the season, loaded before timing. Both are timed in the same run; a table
// for each set at the end, headed with its seasons, gives both times and the ratio, and
// under it the time of the first board of each list, which reads the set for the later
// ones (its files read, its players and the fields the board reads laid out). Before timing, the
// top rows of the two must agree (names and amounts; rows of equal amount in any order), or the
// benchmark stops with a failure.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/gsrank/sql_boards.h"
#include "data/dataset.h"
#include "gsrank/ranking.h"
#include "tests/stats/lahman_dataset.h"

namespace {

using namespace gs::rank;
using gs::bench::SqlBoards;
using gs::bench::SqlRow;

constexpr int comparedRows = 20;

struct Question {
    const char* name;
    SqlBoards::Question sql;
    LeaderBoardRequest request;  // over the seasons of the set it is asked of
};

LeaderBoardRequest request(int category, int statistic, int periodChosen, int minimum,
                           int orderChosen) {
    LeaderBoardRequest r;
    r.category = category;
    r.statistic = statistic;
    r.period = periodChosen;
    r.topCount = 200;
    r.minimumValue = minimum;
    r.order = orderChosen;
    return r;
}

const Question questions[] = {
    {"careerHomeRuns", SqlBoards::careerHomeRuns,
     request(boardCategory::batting, 10, period::careerTotal, 0, order::most)},
    {"singleSeasonHomeRuns", SqlBoards::singleSeasonHomeRuns,
     request(boardCategory::batting, 10, period::singleSeason, 0, order::most)},
    {"careerRunsCreated", SqlBoards::careerRunsCreated,
     request(boardCategory::batting, 19, period::careerTotal, 3500, order::most)},
    {"singleSeasonEarnedRunAverage", SqlBoards::singleSeasonEra,
     request(boardCategory::pitching, 12, period::singleSeason, 150, order::least)},
    {"singleSeasonOpsPlus", SqlBoards::singleSeasonOpsPlus,
     request(boardCategory::batting, 38, period::singleSeason, 502, order::most)},
    {"singleSeasonEraPlus", SqlBoards::singleSeasonEraPlus,
     request(boardCategory::pitching, 54, period::singleSeason, 162, order::most)},
    {"careerOpsPlus", SqlBoards::careerOpsPlus,
     request(boardCategory::batting, 38, period::careerTotal, 5000, order::most)},
    {"careerEraPlus", SqlBoards::careerEraPlus,
     request(boardCategory::pitching, 54, period::careerTotal, 1500, order::most)},
};

// A data set and the database over its seasons, made once; why they could not be made
// otherwise.
struct BothSides {
    std::unique_ptr<gs::test::LahmanDataSet> dataSet;
    BoardSource source;
    SqlBoards sql;
    int first = 0;
    int last = 0;
    std::string why;

    explicit BothSides(bool wholeHistory) {
        dataSet = wholeHistory
                      ? std::make_unique<gs::test::LahmanDataSet>(
                            GS_LAHMAN_DIR, GS_IMPORTER, gs::test::LahmanDataSet::WholeHistory{})
                      : std::make_unique<gs::test::LahmanDataSet>(GS_LAHMAN_DIR, GS_IMPORTER);
        why = dataSet->missing();
        if (why.empty()) why = dataSet->make();
        if (!why.empty()) return;
        gs::ControlRecord control;
        gs::DataSetFormat format;
        if (!gs::readControl(dataSet->path(), control, format)) {
            why = "a readable CONTROL.DAT in " + dataSet->path();
            return;
        }
        first = gs::firstSeason(control);
        last = control.lastYear;
        source = boardSource(dataSet->path(), {format, control.batterCount, control.pitcherCount,
                                               control.playerCount});
        why = sql.load(GS_LAHMAN_DIR, first, last);
    }

    // The question over the set's seasons.
    LeaderBoardRequest over(const Question& q) const {
        LeaderBoardRequest r = q.request;
        r.startYear = first;
        r.endYear = last;
        return r;
    }
    // The seasons as the table heads them: "1960-1991".
    std::string seasons() const { return std::to_string(first) + "-" + std::to_string(last); }
};

// The classic set of 1960-1991 and the whole history.
BothSides& side(bool wholeHistory) {
    static BothSides classic(false);
    static BothSides whole(true);
    return wholeHistory ? whole : classic;
}

// The benchmark names of a question over a set: "product/careerHomeRuns" over 1960-1991,
// "product/whole/careerHomeRuns" over the whole history.
std::string benchmarkName(const char* who, bool wholeHistory, const char* what) {
    return std::string(who) + (wholeHistory ? "/whole/" : "/") + what;
}
std::string benchmarkName(const char* who, bool wholeHistory, const Question& q) {
    return benchmarkName(who, wholeHistory, q.name);
}

// Trailing blanks removed.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Whether two amounts are the same figure (sums of single-precision seasons against
// double precision).
bool same(double a, double b) {
    return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b));
}

// Whether a name can be compared byte for byte: the data set holds code page 437, the
// Lahman files UTF-8.
bool plain(const std::string& name) {
    for (unsigned char c : name) {
        if (c >= 0x80) return false;
    }
    return true;
}

// "" when the top rows agree, else the first difference.
std::string disagreement(const LeaderBoard& board, const std::vector<SqlRow>& rows) {
    const int n = std::min(comparedRows, board.rowCount);
    if (static_cast<int>(rows.size()) < n) return "sqlite3 gave fewer rows";
    for (int k = 0; k < n; ++k) {
        const RankedEntry& e = board.table[static_cast<std::size_t>(k)];
        const std::string name = trimmed(e.name);
        if (!same(e.amount, rows[static_cast<std::size_t>(k)].amount)) {
            return "row " + std::to_string(k + 1) + ": " + name + " " + std::to_string(e.amount) +
                   " against " + rows[static_cast<std::size_t>(k)].name + " " +
                   std::to_string(rows[static_cast<std::size_t>(k)].amount);
        }
        bool found = !plain(name);
        for (const SqlRow& row : rows) {
            found = found || (same(row.amount, e.amount) && trimmed(row.name) == name);
        }
        if (!found) {
            return "row " + std::to_string(k + 1) + ": " + name + " " + std::to_string(e.amount) +
                   " is not among sqlite3's rows of that amount";
        }
    }
    return "";
}

// One whole product search per iteration, over the set as held from the board before (as
// the program holds it from one board to the next while the set's folder does not change).
void product(benchmark::State& state, bool wholeHistory, const Question& q) {
    BothSides& b = side(wholeHistory);
    const LeaderBoardRequest r = b.over(q);
    SearchMonitor quiet;
    LeaderBoard result;
    HeldBoardSet held;
    for (auto _ : state) {
        if (runLeaderBoard(r, b.source, quiet, result, held) != SearchOutcome::ranked) {
            state.SkipWithError("the search ranked nothing");
            return;
        }
        benchmark::DoNotOptimize(result.table.data());
    }
    state.SetItemsProcessed(state.iterations() * result.playerSeasonsInRange);
}

// The first board of a list, per iteration: the board with the set read for it (the list
// files, the list's players laid out, its season file read and the fields the board reads
// laid out), as the program's first board of the list runs. The folder's watch, started
// once, is left out: its start takes microseconds.
const Question& firstBoardOf(bool pitching) {
    return questions[pitching ? 3 : 0];
}
void firstBoard(benchmark::State& state, bool wholeHistory, bool pitching) {
    BothSides& b = side(wholeHistory);
    const LeaderBoardRequest r = b.over(firstBoardOf(pitching));
    SearchMonitor quiet;
    LeaderBoard result;
    HeldBoardSet held;
    held.follow(b.source);
    for (auto _ : state) {
        held.release();
        if (runLeaderBoard(r, b.source, quiet, result, held) != SearchOutcome::ranked) {
            state.SkipWithError("the search ranked nothing");
            return;
        }
        benchmark::DoNotOptimize(result.table.data());
    }
}

// One sqlite3 query, every row read, per iteration.
void sqlite(benchmark::State& state, bool wholeHistory, const Question& q) {
    BothSides& b = side(wholeHistory);
    for (auto _ : state) {
        std::vector<SqlRow> rows = b.sql.ask(q.sql);
        benchmark::DoNotOptimize(rows.data());
    }
}

// The console table, with each benchmark's time kept for the ratios: with repetitions
// (--benchmark_repetitions), the fastest, the one least disturbed by the rest of the
// machine, for gsrank and sqlite3 alike.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.str();
            const double time = run.GetAdjustedRealTime();
            const auto known = times_.find(name);
            if (known == times_.end() || time < known->second) times_[name] = time;
        }
    }
    // Both times and the ratio of each question over a set, under a heading with the set's
    // seasons; false when one is missing.
    bool printRatios(bool wholeHistory) const {
        bool complete = true;
        const std::string heading = "board (" + side(wholeHistory).seasons() + ", top 200)";
        std::printf("\n%-30s %12s %12s %8s\n", heading.c_str(), "gsrank ms", "sqlite3 ms", "ratio");
        for (const Question& q : questions) {
            const auto p = times_.find(benchmarkName("product", wholeHistory, q));
            const auto s = times_.find(benchmarkName("sqlite3", wholeHistory, q));
            if (p == times_.end() || s == times_.end()) {
                complete = false;
                continue;
            }
            std::printf("%-30s %12.3f %12.3f %7.1fx\n", q.name, p->second, s->second,
                        s->second / p->second);
        }
        // The first board of each list, which reads the set for the later ones.
        std::printf("first board, the set read for it:");
        for (bool pitching : {false, true}) {
            const char* name = firstBoardOf(pitching).name;
            const auto f = times_.find(benchmarkName("first", wholeHistory, name));
            if (f == times_.end()) {
                complete = false;
                continue;
            }
            std::printf(" %s %.3f ms", name, f->second);
        }
        std::printf("\n");
        return complete;
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (bool wholeHistory : {false, true}) {
        BothSides& b = side(wholeHistory);
        if (!b.why.empty()) {
            std::fprintf(stderr, "SKIPPED: needs %s\n", b.why.c_str());
            return 0;
        }
        for (const Question& q : questions) {
            SearchMonitor quiet;
            LeaderBoard board;
            runLeaderBoard(b.over(q), b.source, quiet, board);
            const std::string why = disagreement(board, b.sql.ask(q.sql));
            if (!why.empty()) {
                std::fprintf(stderr, "FAILED: gsrank and sqlite3 disagree on %s over %s: %s\n",
                             q.name, b.seasons().c_str(), why.c_str());
                return 1;
            }
        }
    }
    for (bool wholeHistory : {false, true}) {
        for (const Question& q : questions) {
            benchmark::RegisterBenchmark(benchmarkName("product", wholeHistory, q).c_str(), product,
                                         wholeHistory, q)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(benchmarkName("sqlite3", wholeHistory, q).c_str(), sqlite,
                                         wholeHistory, q)
                ->Unit(benchmark::kMillisecond);
        }
        for (bool pitching : {false, true}) {
            benchmark::RegisterBenchmark(
                benchmarkName("first", wholeHistory, firstBoardOf(pitching).name).c_str(),
                firstBoard, wholeHistory, pitching)
                ->Unit(benchmark::kMillisecond);
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool classic = reporter.printRatios(false);
    const bool whole = reporter.printRatios(true);
    return classic && whole ? 0 : 1;
}
