// Fuzz target: a data set, of either format. One input is split into SETUP.REC and the six
// data-set files (support.h), and every read path the programs take runs over them: the
// data set's examination (its format and whether it is well formed) and counts, the
// player lists, each listed player's header and statistics as the browser computes them
// and hands them to the forms, Leader Board searches, the six special reports, the
// players of a wide set as the data layer reads them, the importer's check and the
// comparison of SETUP.REC's copy of CONTROL.DAT with the file.
//
// Besides crashes and sanitizer reports, a hand-over block the browser builds from any
// data set must arrive whole: a block refused on arrival would leave the form empty.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/playerlists.h"
#include "data/recordfile.h"
#include "data/session.h"
#include "data/setupcopy.h"
#include "forms/formhandover.h"
#include "fuzz/browse.h"
#include "fuzz/headless_run.h"
#include "fuzz/support.h"
#include "gsrank/ranking.h"
#include "tools/gsimport/dataset_check.h"

namespace gs::fuzz {
namespace {

// Players of each list taken through the browser's path per input.
constexpr int playersPerList = 4;

// The searches run over every input: each category and period, and a filtered one.
std::array<rank::LeaderBoardRequest, 6> boardRequests() {
    using namespace rank;
    std::array<LeaderBoardRequest, 6> requests{};
    requests[0] = {1,    10,   anyLeague,   'A', positionFilter::all,
                   1876, 2024, order::most, 1,   period::careerTotal,
                   0,    0};
    requests[1] = {1,    25,   anyLeague,    'L', positionFilter::outfield,
                   1960, 1991, order::least, 9,   period::singleSeason,
                   1,    0};
    requests[2] = {2,    10,   2,           'A', positionFilter::all,
                   1876, 2024, order::most, 3,   period::seasonalAverage,
                   0,    1.5f};
    requests[3] = {3,    10,   anyLeague,   'R', positionFilter::catcher,
                   1876, 2024, order::most, 5,   period::careerTotal,
                   0,    0};
    requests[4] = {4,    50,   anyLeague,    'A', positionFilter::reliever,
                   1876, 2024, order::least, 12,  period::singleSeason,
                   10,   0};
    requests[5] = {4,    10,   3,           'B', positionFilter::pitcher,
                   1876, 2024, order::most, 30,  period::seasonalAverage,
                   0,    0};
    return requests;
}

// The browser's path for one listed player; the block it builds must arrive whole.
void browseAndHandOver(FormHandOver& block, const SessionSettings& session, int column,
                       int position) {
    if (!browsePlayer(block, session, column, position)) return;
    static FormHandOver received;
    if (!decodeHandOver(encodeHandOver(block), received)) std::abort();
}

// The list lengths, the setup's and the session's, cut to a little beyond the records the
// input holds: the reports and searches take the lengths as they stand, so a stored 32767
// over a few records would make every input a long run of missing records, slow enough to
// pass for a hang, and teach nothing that a length a little beyond the file does not.
void boundCounts(SessionSettings& session) {
    const RecordLengths lengths = recordLengths(session.dataSet.format);
    RecordFile headers;
    RecordFile index;
    headers.open(session.headerPath, lengths.header);
    index.open(session.sortIndexPath, lengths.sortIndex);
    const int bound = std::max(headers.count(), index.count()) + 64;
    SetupRecord& setup = session.setup;
    for (int16_t* count : {&setup.batterCount, &setup.pitcherCount, &setup.playerCount})
        *count = static_cast<int16_t>(std::min<int>(*count, bound));
    DataSetCounts& counts = session.dataSet;
    for (int32_t* count : {&counts.batterCount, &counts.pitcherCount, &counts.playerCount})
        *count = std::min(*count, bound);
}

// The data layer's reads of a set in the format it is examined to have: its counts, and
// the first listed players' headers and seasons through the one-record operations.
void readAsExamined(const SetupRecord& setup, const std::string& dataSetPath) {
    DataSetShape shape;
    DataSetCounts counts;
    std::string problem;
    const bool examined = examineDataSet(dataSetPath, shape, problem);
    if (dataSetCounts(dataSetPath, setup, counts, problem) != examined &&
        !setupMarksWideSet(setup)) {
        std::abort();  // the counts of a well-formed set are refused only for the setup's mark
    }
    ControlRecord control;
    DataSetFormat format;
    readControl(dataSetPath, control, format);
    firstSeason(control);
    if (!examined) return;
    const int listed = std::min<int>(playersPerList, std::max(0, counts.playerCount));
    for (int i = 1; i <= listed; ++i) {
        SortIndexRecord row;
        PlayerHeader header;
        std::vector<SeasonRecord> seasons;
        readSortIndex(dataSetPath, i, row);
        for (const int32_t listedHeader : {row.batterByName, row.pitcherByName}) {
            if (!readHeader(dataSetPath, listedHeader, header)) continue;
            if (seasonCount(header) > 200) continue;  // a damaged career: no need to read it all
            readSeasons(dataSetPath, header, Category::batting, seasons);
            readSeasons(dataSetPath, header, Category::pitching, seasons);
        }
    }
}

}  // namespace
}  // namespace gs::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace gs;
    using namespace gs::fuzz;
    writeDataSet(asText(data, size));
    const std::string& dir = scratchDirectory();
    SetupRecord setup;
    readSetupFile(setup, dir + setupFileName);
    setup.dataSetName.assign(dataSetFolder);
    const std::string dataSetPath = dir + dataSetFolder + "/";
    readAsExamined(setup, dataSetPath);
    SessionSettings session = makeSessionSettings(setup, dir, DataSetLineForm::plain);
    // The counts and format the start-up finds; a set it refuses is still read with the
    // setup's counts, as a program that does not examine it would.
    DataSetCounts counts;
    std::string problem;
    if (dataSetCounts(dataSetPath, setup, counts, problem)) session.dataSet = counts;
    boundCounts(session);

    HeadlessRun run;
    static FormHandOver block;
    startBlock(block, session);
    run.run([&] {
        if (loadPlayerLists(session, block.lists) != PlayerListsStatus::loaded) return;
        for (const int column : {listColumn::batters, listColumn::pitchers}) {
            const int n = std::min(block.lists.count(column), playersPerList);
            for (int position = 1; position <= n; ++position)
                run.run([&] { browseAndHandOver(block, session, column, position); });
        }
    });
    const rank::BoardSource source = rank::boardSource(session);
    for (const rank::LeaderBoardRequest& request : boardRequests()) {
        rank::SearchMonitor monitor;
        rank::LeaderBoard board;
        run.run([&] { rank::runLeaderBoard(request, source, monitor, board); });
    }
    // The Start Year window's seasons: within what a season can be, opening on a season of
    // the window.
    const rank::StartYears years =
        rank::startYearsOf(session.setup, rank::earliestSeasonStored(source));
    if (years.first > years.opening) std::abort();
    run.run([&] { printReports(session); });
    importer::checkDataSet(dir + dataSetFolder + "/");
    // The start-up's test of SETUP.REC's copy against CONTROL.DAT, and its words.
    ControlRecord control;
    DataSetFormat format;
    if (compareSetupCopy(setup, session.dataSetPath, control, format) == SetupCopyState::differs &&
        (staleSetupWords(dir, setup, control, format).empty() ||
         staleSetupNoticeText(setup, control, format).empty()))
        std::abort();
    return 0;
}
