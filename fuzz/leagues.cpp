// Fuzz target: the league file, LEAGUES.DAT. The input is the file. It is decoded in both
// formats, and a file that decodes must encode back to exactly its bytes (nothing in it is
// read past or left unchecked); then it is put into the demo league's data sets, classic and
// wide (made once, by the importer), read there, checked against each set, the season and
// career figures of the sets' players are worked out over it, and the Leader Boards of
// those figures are searched over each set: their rows must come in the board's order.
#include <cstdlib>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/leaguefile.h"
#include "data/recordfile.h"
#include "fuzz/headless_run.h"
#include "fuzz/support.h"
#include "gsrank/catalogue.h"
#include "gsrank/ranking.h"
#include "stats/adjusted.h"
#include "tools/gsimport/demo_league.h"
#include "tools/gsimport/import_commands.h"
#include "tools/gsimport/league_check.h"

namespace gs::fuzz {
namespace {

// Players of each set whose figures are worked out per input.
constexpr int playersPerSet = 40;

struct DemoSet {
    std::string path;  // ending in "/"
    DataSetFormat format;
    std::vector<PlayerHeader> headers;
};

// The demo league imported into the scratch directory as NAME, classic or for the whole
// history (wide).
DemoSet importDemo(const char* name, bool wide) {
    importer::ImportRequest request{importer::demoFirstYear, importer::demoLastYear, true,
                                    scratchDirectory(), name};
    request.wholeHistory = wide;
    std::string summary, problem;
    if (!importer::importDataSet(importer::demoLeagueSource(), request, summary, problem))
        std::abort();
    DemoSet set{
        scratchDirectory() + name + "/", wide ? DataSetFormat::wide : DataSetFormat::classic, {}};
    RecordFile headers;
    if (!headers.open(set.path + headerFileName, recordLength<PlayerHeader>(set.format)) ||
        !headers.readAll(set.headers))
        std::abort();
    return set;
}

const std::vector<DemoSet>& demoSets() {
    static const std::vector<DemoSet> sets = {importDemo("LGCLASSIC", false),
                                              importDemo("LGWIDE", true)};
    return sets;
}

// The figures of the first players of a set over its league file.
void workOutFigures(const DemoSet& set, const LeagueFile& file) {
    const int players = std::min<int>(playersPerSet, static_cast<int>(set.headers.size()));
    for (int i = 0; i < players; ++i) {
        const PlayerHeader& h = set.headers[i];
        std::vector<SeasonRecord> seasons;
        readSeasons(set.path, h, Category::batting, seasons);
        careerOpsPlus(h, seasons, &file);
        for (std::size_t j = 0; j < seasons.size(); ++j) {
            const int year = h.firstYear + static_cast<int>(j);
            seasonOpsPlus(seasons[j], year, seasonRecord(h, Category::batting, year), &file);
        }
        readSeasons(set.path, h, Category::pitching, seasons);
        careerEraPlus(h, seasons, &file);
        for (std::size_t j = 0; j < seasons.size(); ++j) {
            const int year = h.firstYear + static_cast<int>(j);
            seasonEraPlus(seasons[j], year, seasonRecord(h, Category::pitching, year), &file);
        }
    }
}

// Every Leader Board of a figure measured against the league file (OPS+, OBP, ERA+), each
// period and order, over the set as gsrank reads it; the rows come in the board's order
// (an unknown figure ranks below every known one in either order).
void rankFigures(const DemoSet& set) {
    using namespace rank;
    ControlRecord control;
    DataSetFormat format;
    if (!readControl(set.path, control, format)) std::abort();
    const BoardSource source = boardSource(
        set.path, {format, control.batterCount, control.pitcherCount, control.playerCount});
    HeadlessRun run;
    for (const int category : {boardCategory::batting, boardCategory::pitching}) {
        const auto statistics = statisticList(category);
        for (std::size_t k = 0; k < statistics.size(); ++k) {
            if (statistics[k].figure == leagueFigure::none) continue;
            for (const int p : {period::singleSeason, period::careerTotal, period::seasonalAverage})
                for (const int o : {order::most, order::least}) {
                    LeaderBoardRequest r;
                    r.category = category;
                    r.topCount = 25;
                    r.startYear = importer::demoFirstYear;
                    r.endYear = importer::demoLastYear;
                    r.statistic = static_cast<int>(k) + 1;
                    r.period = p;
                    r.order = o;
                    r.minimumValue = p == period::singleSeason ? 100 : 0;
                    SearchMonitor monitor;
                    LeaderBoard board;
                    run.run([&] { runLeaderBoard(r, source, monitor, board); });
                    for (int row = 2; row <= board.rowCount; ++row) {
                        const float before = board.table[static_cast<std::size_t>(row - 2)].amount;
                        const float amount = board.table[static_cast<std::size_t>(row - 1)].amount;
                        if (!(o == order::most ? amount <= before : amount >= before)) std::abort();
                    }
                }
        }
    }
}

}  // namespace
}  // namespace gs::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace gs;
    using namespace gs::fuzz;
    for (const DataSetFormat format : {DataSetFormat::classic, DataSetFormat::wide}) {
        LeagueFile file;
        std::string problem;
        if (!decodeLeagueFile(data, size, format, file, problem)) continue;
        const std::vector<uint8_t> again = encodeLeagueFile(file, format);
        if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    }
    for (const DemoSet& set : demoSets()) {
        writeFile(set.path + leagueFileName, asText(data, size));
        LeagueFile file;
        std::string problem;
        if (readLeagueFile(set.path, set.format, file, problem) == LeagueFileState::read)
            workOutFigures(set, file);
        rankFigures(set);
        importer::checkLeagueFile(set.path);
    }
    return 0;
}
