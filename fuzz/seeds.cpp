// The seed maker: writes the starting corpora of the fuzz targets made from the demo
// league into DIR/NAME for each target: data sets imported from the demo league and cuts
// of it, in the classic and the wide format, their setup records and variants of them, the
// hand-over blocks the browser builds from them and the one with which the Leader Board
// opens a leader's form, the Leader Board's choices file and kept board, the port files of
// their special reports, and the demo tables as CSV files; and, in
// DIR/handover-regressions, the kept hand-over inputs of past findings in the current
// layout.
//
// fuzz_seeds DIR
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/dataset.h"
#include "data/playerlists.h"
#include "forms/playerreport.h"
#include "fuzz/browse.h"
#include "fuzz/headless_run.h"
#include "fuzz/support.h"
#include "gsrank/boardmemory.h"
#include "gsrank/ranking.h"
#include "tools/gsimport/csv_reader.h"
#include "tools/gsimport/demo_league.h"
#include "tools/gsimport/import_commands.h"

namespace gs::fuzz {
namespace {

namespace fs = std::filesystem;

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The first n players of the demo's People table.
std::vector<std::string> firstPlayers(std::size_t n) {
    const importer::LahmanSource demo = importer::demoLeagueSource();
    const std::string& people = demo.texts.at("People");
    importer::CsvReader reader(people, "People.csv");
    std::vector<std::string> ids;
    reader.readHeader();
    const int id = reader.column("playerID");
    while (ids.size() < n && reader.next())
        ids.emplace_back(reader.field(id));
    return ids;
}

// The last season of a league's Teams table (a cut ends where its players' careers do).
int latestSeason(const importer::LahmanSource& league) {
    importer::CsvReader reader(league.texts.at("Teams"), "Teams.csv");
    int latest = importer::demoFirstYear;
    if (!reader.readHeader()) return latest;
    const int year = reader.column("yearID");
    while (reader.next())
        latest = std::max(latest, std::atoi(std::string(reader.field(year)).c_str()));
    return latest;
}

// Where two encodings first differ: the offset of the one field they differ in.
std::size_t firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

// The hand-over blocks of the faults the hand-over target found or was written for, made
// from one block the browser built, in the current layout (fuzz/regressions/handover holds
// a copy of them: copy DIR/handover-regressions there when the layout changes).
std::vector<std::pair<std::string, std::vector<uint8_t>>> handOverRegressions(
    const FormHandOver& block) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> inputs;
    const auto changed = [&](const std::string& name, auto change) {
        static FormHandOver other;
        other = block;
        change(other);
        inputs.emplace_back(name, encodeHandOver(other));
    };
    changed("seasonal-years-nan", [](FormHandOver& b) {
        b.stats.seasonalYears = std::numeric_limits<float>::quiet_NaN();
    });
    changed("seasonal-years-minus-inf", [](FormHandOver& b) {
        b.stats.seasonalYears = -std::numeric_limits<float>::infinity();
    });
    changed("fielding-years-huge",
            [](FormHandOver& b) { b.stats.fieldingYears = std::numeric_limits<float>::max(); });
    changed("compressed-extra-rows-17938", [](FormHandOver& b) {
        b.compressedMode = 1;
        b.extraRows = 17938;
    });
    // The encoder writes only what a block can hold; these two are patched into its bytes.
    std::vector<uint8_t> spare = encodeHandOver(block);
    spare[6] = 15;
    inputs.emplace_back("header-spare-word-15", spare);
    static FormHandOver other;
    other = block;
    other.stats.category =
        block.stats.category == Category::batting ? Category::pitching : Category::batting;
    std::vector<uint8_t> category = encodeHandOver(block);
    const std::size_t at = firstDifference(category, encodeHandOver(other));
    category[at] = 0xff;  // -1 in 16 bits
    category[at + 1] = 0xff;
    inputs.emplace_back("statistics-category-minus-one", category);
    return inputs;
}

class SeedWriter {
  public:
    explicit SeedWriter(std::string dir) : dir_(std::move(dir)) {}

    void write(const std::string& target, const std::string& name, std::string_view bytes) {
        fs::create_directories(dir_ + "/" + target);
        writeFile(dir_ + "/" + target + "/" + name, bytes);
        ++count_;
    }
    int count() const { return count_; }

  private:
    std::string dir_;
    int count_ = 0;
};

// Imports a league into a program directory of the scratch directory, as the request asks,
// and writes its setup file and data set as one dataset seed; the program directory.
std::string dataSetSeed(SeedWriter& out, const std::string& name,
                        const importer::LahmanSource& league, importer::ImportRequest request) {
    const std::string program = scratchDirectory() + name + "/";
    request.force = true;
    request.programDirectory = program;
    request.name = dataSetFolder;
    std::string summary, problem;
    if (!importer::importDataSet(league, request, summary, problem)) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
        std::exit(1);
    }
    std::vector<std::string> files;
    for (std::size_t i = 0; i < dataSetFileCount; ++i) {
        files.push_back(fileBytes(i == 0 ? program + dataSetFileNames[i]
                                         : program + dataSetFolder + "/" + dataSetFileNames[i]));
    }
    out.write("dataset", name, joinFiles(files));
    return program;
}

// The session of a program directory as a program that reads its data set starts with:
// the format and counts of the set it examines.
SessionSettings examinedSession(const std::string& program) {
    SetupRecord setup;
    readSetupFile(setup, program + setupFileName);
    SessionSettings session = makeSessionSettings(setup, program);
    std::string problem;
    if (!dataSetCounts(session.dataSetPath, setup, session.dataSet, problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::exit(1);
    }
    return session;
}

// The hand-over blocks the browser builds for the first players of each list of the data
// set of a program directory, named NAME-COLUMN-POSITION; with `regressions`, those of the
// past findings made from the first batter's block.
void handOverSeeds(SeedWriter& out, const std::string& name, const std::string& program,
                   bool regressions) {
    HeadlessRun run;
    static FormHandOver block;
    const SessionSettings session = examinedSession(program);
    startBlock(block, session);
    loadPlayerLists(session, block.lists);
    for (const int column : {listColumn::batters, listColumn::pitchers}) {
        for (int position = 1; position <= std::min(3, block.lists.count(column)); ++position) {
            if (!run.run([&] { browsePlayer(block, session, column, position); })) continue;
            const std::vector<uint8_t> bytes = encodeHandOver(block);
            out.write("handover",
                      name + "-" + std::to_string(column) + "-" + std::to_string(position),
                      std::string(bytes.begin(), bytes.end()));
            if (regressions && column == listColumn::batters && position == 1) {
                for (const auto& [input, crafted] : handOverRegressions(block))
                    out.write("handover-regressions", input,
                              std::string(crafted.begin(), crafted.end()));
            }
        }
    }
}

// The Leader Board's seeds of a league: the choices of its most home runs in a season and
// the board they give, kept as for a leader's form, and the hand-over block with which its
// first leader's form is opened.
void boardSeeds(SeedWriter& out, const std::string& name, const SessionSettings& session) {
    rank::SelectionChoices choices;
    choices.statistic = 10;  // home runs
    choices.minimum = 1;
    const rank::SeasonRange seasons{1960, std::max<int>(session.setup.lastYear, 1960)};
    const auto file = rank::encodeChoices(choices, seasons);
    out.write("board", name + "-choices", std::string(file.begin(), file.end()));
    rank::KeptBoard kept{choices, {}, 1, 1};
    rank::SearchMonitor quiet;
    if (rank::runLeaderBoard(rank::requestOf(choices, seasons), rank::boardSource(session), quiet,
                             kept.board) != rank::SearchOutcome::ranked) {
        return;
    }
    kept.highlighted = std::min(3, kept.board.rowCount);
    const std::vector<uint8_t> bytes = rank::encodeKeptBoard(kept, seasons);
    out.write("board", name + "-kept", std::string(bytes.begin(), bytes.end()));
    const rank::RankedEntry& leader = kept.board.table.front();
    PlayerHeader header;
    readHeader(session.dataSetPath, leader.header, header);
    static FormHandOver block;
    HeadlessRun run;
    if (!run.run([&] {
            prepareAlmanacReport(block, session, leader.header, header, 0, FormReturn::leaderBoard,
                                 bytes);
            paintReportFrame(block);
            block.lastComputedHeader = block.chosenHeader;
            computeReportStatistics(block);
        })) {
        return;
    }
    const std::vector<uint8_t> encoded = encodeHandOver(block);
    out.write("handover", name + "-board", std::string(encoded.begin(), encoded.end()));
}

// The seeds of one league: its data set in both formats, setup records and hand-over blocks.
void leagueSeeds(SeedWriter& out, const std::string& name, const importer::LahmanSource& league) {
    importer::ImportRequest wide;
    wide.wholeHistory = true;
    const std::string wideProgram = dataSetSeed(out, name + "-wide", league, wide);
    out.write("setup", name + "-wide", fileBytes(wideProgram + setupFileName));
    handOverSeeds(out, name + "-wide", wideProgram, false);
    importer::ImportRequest classic;
    classic.firstYear = importer::demoFirstYear;
    classic.lastYear = latestSeason(league);
    const std::string program = dataSetSeed(out, name, league, classic);

    SetupRecord setup;
    readSetupFile(setup, program + setupFileName);
    out.write("setup", name, fileBytes(program + setupFileName));
    for (int variant = 0; variant < 5; ++variant) {
        SetupRecord other = setup;
        other.colourScheme = static_cast<int16_t>(variant);
        other.printerType = static_cast<int16_t>(variant % 3);
        other.printerPort = static_cast<int16_t>(variant % 2 + 1);
        const auto bytes = encode(other);
        out.write("setup", name + "-" + std::to_string(variant),
                  std::string(bytes.begin(), bytes.end()));
    }

    handOverSeeds(out, name, program, name == "cut1");
    const SessionSettings session = examinedSession(program);
    boardSeeds(out, name, session);
    // The six reports as the printer port receives them, in one port file.
    HeadlessRun printing;
    printing.run([&] { printReports(session); });
    out.write("portfile", name + "-reports", printing.console().printed(1));
}

}  // namespace
}  // namespace gs::fuzz

int main(int argc, char** argv) {
    using namespace gs::fuzz;
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        return 2;
    }
    SeedWriter out(argv[1]);
    leagueSeeds(out, "demo", gs::importer::demoLeagueSource());
    for (const std::size_t n : {1, 3, 8}) {
        const gs::importer::LahmanSource cut = demoLeagueCut(firstPlayers(n));
        leagueSeeds(out, "cut" + std::to_string(n), cut);
        if (n == 3) {
            for (const auto& [table, text] : cut.texts)
                out.write("csv", "cut3-" + table + ".csv", text);
        }
    }
    for (const auto& [table, text] : gs::importer::demoLeagueSource().texts) {
        if (text.size() < 16384) out.write("csv", "demo-" + table + ".csv", text);
    }
    std::printf("%d seeds written to %s\n", out.count(), argv[1]);
    return 0;
}
