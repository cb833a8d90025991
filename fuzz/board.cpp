// Fuzz target: what the Leader Board reads back of its own making, BOARD.REC and the board
// kept in the hand-over block while a leader's form is open. The input is read as both:
// as the choices file, each choice must come out within its window (over two data sets'
// seasons) and read the same when written again; as a kept board, a board that decodes
// must encode to a board that decodes the same, and is shown on the board screen and moved
// through with its keys, its rows written as the printer writes them.
#include <cstdlib>
#include <span>

#include "data/session.h"
#include "fuzz/headless_run.h"
#include "fuzz/support.h"
#include "gsrank/board.h"
#include "gsrank/boardmemory.h"
#include "gsrank/boardtexts.h"
#include "gsrank/catalogue.h"

namespace gs::fuzz {
namespace {

constexpr rank::SeasonRange seasonRanges[] = {{1960, 1991}, {1876, 2024}};

// Every choice within its window, the years within the seasons.
bool withinWindows(const rank::SelectionChoices& c, rank::SeasonRange seasons) {
    const auto in = [](int v, int high) { return v >= 1 && v <= high; };
    const int years = seasons.last - seasons.first + 1;
    const int startSeason = seasons.first + c.startYear - 1;
    return in(c.category, 4) && in(c.top, 7) && in(c.league, 7) && in(c.hand, 4) &&
           in(c.position, 16) && in(c.startYear, years) &&
           in(c.endYear, seasons.last - startSeason + 1) && in(c.order, 2) &&
           in(c.statistic, static_cast<int>(rank::statisticList(c.category).size())) &&
           in(c.period, 3) && in(c.minimum, 8) && in(c.minimumYears, 8);
}

constexpr int boardKeys[] = {key::down,   key::pageDown, key::end,  key::up,
                             key::pageUp, key::home,     key::left, 'x'};

void showKeptBoard(const rank::KeptBoard& kept, rank::SeasonRange seasons) {
    SetupRecord setup;
    setup.colourScheme = 2;
    const SessionSettings session = makeSessionSettings(setup, scratchDirectory());
    const rank::LeaderBoardRequest request = rank::requestOf(kept.choices, seasons);
    for (int k = 1; k <= kept.board.rowCount; ++k)
        rank::printedRowText(request, kept.board, k);
    HeadlessRun run;
    run.run([&] {
        WindowRecord window;
        rank::BoardScreen screen(session, request, window);
        screen.showKept(kept.board, kept.firstShown, kept.highlighted);
        for (const int key : boardKeys) {
            screen.handleKey(key);
            const int row = screen.highlighted();
            if (row < screen.firstShown() || row > screen.firstShown() + 9 ||
                row > kept.board.rowCount || screen.highlightedEntry().header < 1) {
                std::abort();
            }
        }
    });
}

}  // namespace
}  // namespace gs::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace gs;
    using namespace gs::fuzz;
    const std::span<const uint8_t> bytes(data, size);
    const std::string path = scratchDirectory() + std::string(rank::choicesFileName);
    writeFile(path, asText(data, size));
    for (const rank::SeasonRange seasons : seasonRanges) {
        rank::SelectionChoices choices = rank::loadChoices(path, seasons);
        if (!withinWindows(choices, seasons)) std::abort();
        rank::SelectionChoices again;
        const auto written = rank::encodeChoices(choices, seasons);
        if (!rank::decodeChoices(written, seasons, again)) std::abort();
        choices.minimumRearmed = false;
        if (!(again == choices)) std::abort();

        rank::KeptBoard kept;
        if (!rank::decodeKeptBoard(bytes, seasons, kept)) continue;
        rank::KeptBoard back;
        if (!rank::decodeKeptBoard(rank::encodeKeptBoard(kept, seasons), seasons, back) ||
            !(back.choices == kept.choices) || back.board.rowCount != kept.board.rowCount ||
            back.firstShown != kept.firstShown || back.highlighted != kept.highlighted) {
            std::abort();
        }
        showKeptBoard(kept, seasons);
    }
    return 0;
}
