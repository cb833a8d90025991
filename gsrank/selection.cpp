// The Leader Board's selection windows, one function per window in the order the user
// walks them; each returns the step that follows.
#include "gsrank/selection.h"

#include <algorithm>
#include <array>
#include <memory>

#include "console/console.h"
#include "data/dataset.h"
#include "data/files.h"
#include "forms/formhandover.h"
#include "forms/playerreport.h"
#include "gsrank/board.h"
#include "gsrank/boardmemory.h"
#include "gsrank/boardtexts.h"
#include "gsrank/catalogue.h"
#include "gsrank/help.h"
#include "lib/choice/yearchoice.h"
#include "lib/dialogue/keys.h"
#include "lib/dialogue/messagebox.h"
#include "lib/program/startup.h"
#include "lib/program/switching.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"

namespace gs::rank {

namespace {

using Place = WindowPlace;
// The four numbers are top, left, rows and width. The rows are an upper limit, since windowStep
// cuts them to the number of items, and a width of 0 takes the longest item.
constexpr Place categoryPlace{7, 5, 4, 23};
constexpr Place topPlace{7, 35, 7, 0};
constexpr Place leaguePlace{7, 51, 7, 0};
constexpr Place handPlace{5, 6, 4, 0};
constexpr Place positionPlace{5, 21, 14, 0};
constexpr Place startYearPlace{5, 46, 14, 0};
constexpr Place endYearPlace{5, 62, 14, 0};
constexpr Place orderPlace{5, 5, 2, 0};
constexpr Place statisticPlace{5, 27, 13, 24};
constexpr Place periodPlace{5, 57, 3, 0};
constexpr Place minimumPlace{10, 9, 8, 8};
constexpr Place minimumYearsPlace{10, 61, 8, 8};

constexpr int messageRow = 12;

// Selects the hand caption and the statistic file named in a missing-file notice; the split is the
// same as in handAccepted, so the caption agrees with the hand that the filter tests.
bool byBats(int category) {
    return category == boardCategory::batting || category == boardCategory::baserunning;
}

// The Start Year window's seasons for the session's data set.
StartYears sessionStartYears() {
    const SessionSettings& s = session();
    // A set made before sets recorded their first season reads as it always did.
    if (!firstSeasonRecorded(s.setup)) return startYearsOf(s.setup, 0);
    // Stored careers may begin before the set's own first season, so the first year offered can be
    // earlier than the year the window opens on.
    return startYearsOf(s.setup, earliestSeasonStored(boardSource(s)));
}

}  // namespace

// The years are worked out once and passed on, so that the first season, the last year and the
// opening item come from the same value. The session must be filled first, because both
// constructors read it.
LeaderBoardProgram::LeaderBoardProgram() : LeaderBoardProgram(sessionStartYears()) {}

// The last year is raised to the opening season when the setup gives an earlier one. With an
// opening of 1960 and a setup year of 1955 the list still reaches 1960, so the opening item
// exists.
LeaderBoardProgram::LeaderBoardProgram(StartYears years)
    : firstSeason_(years.first),
      lastYear_(std::max<int>(session().setup.lastYear, years.opening)),
      choicesPath_(session().basePath + std::string(choicesFileName)) {
    // Item n of the Start Year list is season firstSeason_ + n - 1. With a first season of 1950
    // and an opening season of 1960, the window opens on item 11.
    setWindowColours(window_, session().windowColours);
    for (int year = firstSeason_; year <= lastYear_; ++year)
        startYears_.push_back(yearItem(year));
    // Must follow the setting of firstSeason_ and lastYear_, which seasons() returns.
    choices_ = loadChoices(choicesPath_, seasons());
    // Without choices kept (the Minimum window still to open on its default), the Start
    // Year window opens on the set's first season.
    if (choices_.minimumRearmed) choices_.startYear = years.opening - firstSeason_ + 1;
}

void LeaderBoardProgram::showHelp(std::string_view text) const {
    const SessionSettings& s = session();
    drawFramePart(text, s.titleColour, s.frameColour, s.backColour, framePart::keyHelpBar);
}

void LeaderBoardProgram::drawTitle() const {
    const SessionSettings& s = session();
    drawFramePart(programTitle, s.titleColour, s.frameColour, s.backColour, framePart::mainFrame);
}

std::string_view LeaderBoardProgram::handCaption() const {
    return byBats(request_.category) ? "Batting Stance" : "Throwing Arm";
}

void LeaderBoardProgram::closeWindows(int count) const {
    for (int i = 0; i < count; ++i)
        closeWindow();
}

// The reference `remembered` is normally a field of choices_. It is written only when an item is
// chosen, so ESC leaves the former choice highlighted for the next visit.
int LeaderBoardProgram::windowStep(std::string_view help, std::string_view title,
                                   std::span<const std::string> items, const WindowPlace& place,
                                   int& remembered, int closedOnEscape, bool yearList) {
    showHelp(help);
    // A named object, so that the scope lasts until the function returns and covers the time the
    // window waits for a key; a temporary would end on this line.
    const HelpScope scope(selectionWindowHelp(title, help, request_), window_);
    // A list shorter than the place allows gets a shorter window: five items in the 13-row
    // statistic place give five rows.
    placeSelection(window_,
                   {place.top, place.left,
                    std::min<int>(place.rows, static_cast<int>(items.size())), place.width},
                   0, remembered);
    if (yearList) {
        openYearList(window_, items, title, "");
    } else {
        openWindow(window_, items, title, "");
    }
    const int item = window_.choice;
    if (item < 1) {
        // A chosen window stays open, so stepping back with 2 also removes the window below. The
        // step returned to opens that one afresh, and would otherwise stack a second copy over the
        // first.
        closeWindows(closedOnEscape);
        return -1;
    }
    remembered = item;
    return item;
}

// Each step returns its successor, and the loop itself has no exit: the program is left from
// inside a step. Walking forward from the category fills each request field before a later step
// reads it, so a new step must keep that order.
void LeaderBoardProgram::run() {
    Step step = Step::category;
    for (;;) {
        switch (step) {
            case Step::category:
                step = categoryStep();
                break;
            case Step::top:
                step = topStep();
                break;
            case Step::league:
                step = leagueStep();
                break;
            case Step::hand:
                step = handStep();
                break;
            case Step::position:
                step = positionStep();
                break;
            case Step::startYear:
                step = startYearStep();
                break;
            case Step::endYear:
                step = endYearStep();
                break;
            case Step::order:
                step = orderStep();
                break;
            case Step::statistic:
                step = statisticStep();
                break;
            case Step::period:
                step = periodStep();
                break;
            case Step::minimum:
                step = minimumStep();
                break;
            case Step::minimumYears:
                step = minimumYearsStep();
                break;
            case Step::board:
                step = boardStep();
                break;
        }
    }
}

// Screen 1: the category window over the title, the key help and the data-set line.
LeaderBoardProgram::Step LeaderBoardProgram::categoryStep() {
    const SessionSettings& s = session();
    drawTitle();
    paintText(s.alertColour, s.backColour, dataSetLineRow, 0, s.dataSetLine, 1);
    // windowStep overwrites choices_.category, so the old value is saved here to detect a change.
    const int before = choices_.category;
    const int item = windowStep(categoryHelp, " Statistical Category ", categoryItems,
                                categoryPlace, choices_.category, 1);
    // The lines below rely on this call not returning; otherwise -1 would be stored as the
    // category.
    if (item < 1) switchProgram("gsmenu");
    // The statistic is a position in the category's own list, so an old number would mean another
    // statistic or lie past the end. The minimum depends on the category too, and goes back to its
    // default.
    if (item != before) {
        choices_.statistic = 1;
        choices_.minimumRearmed = true;
    }
    request_.category = item;
    return Step::top;
}

LeaderBoardProgram::Step LeaderBoardProgram::topStep() {
    const int item =
        windowStep("  [F1] Help, [ESC] Select Statistical Categories, [ENTER] Select Top", " Top ",
                   topItems, topPlace, choices_.top, 2);
    if (item < 1) return Step::category;
    request_.topCount = topCountOfItem(item);
    return Step::league;
}

LeaderBoardProgram::Step LeaderBoardProgram::leagueStep() {
    const int item = windowStep("  [F1] Help, [ESC] Select Top, [ENTER] Select League", " League ",
                                leagueItems, leaguePlace, choices_.league, 2);
    if (item < 1) return Step::top;
    request_.league = item;
    return Step::hand;
}

// Screen 2: page 0 with no window open, the hand window under its caption.
LeaderBoardProgram::Step LeaderBoardProgram::handStep() {
    const SessionSettings& s = session();
    con().showPage(0);
    drawTitle();
    const bool bats = byBats(request_.category);
    // "Batting Stance" has 14 characters and "Throwing Arm" 12, so starting the shorter one a
    // column later centres both on the same point: columns 5 to 18 and 6 to 17.
    paintText(s.frameColour, s.backColour, 4, bats ? 5 : 6, handCaption(), 0);
    const std::string help = std::string("  [ESC] Return to Previous Selections, [ENTER] Select ") +
                             (bats ? "Batting Stance " : "Throwing Arm ");
    // The title is empty because the caption is painted above the window. ESC closes just this
    // window and restarts screen 1 at the category, not at the league.
    const int item = windowStep(help, "", handItems, handPlace, choices_.hand, 1);
    if (item < 1) return Step::category;
    request_.hand = handOfItem(item);
    return Step::position;
}

LeaderBoardProgram::Step LeaderBoardProgram::positionStep() {
    const std::string help =
        "  [F1] Help, [ESC] Select " + std::string(handCaption()) + ", [ENTER] Select Position";
    const int item =
        windowStep(help, " Position ", positionItems, positionPlace, choices_.position, 2);
    if (item < 1) return Step::hand;
    // The filter is the item less 2, so item 1 gives -1, all positions. The minimum steps use it
    // to find their thresholds, so it must be set before them.
    request_.positionFilter = positionFilterOfItem(item);
    return Step::startYear;
}

LeaderBoardProgram::Step LeaderBoardProgram::startYearStep() {
    const int item =
        windowStep("  [F1] Help, [ESC] Select Position, [ENTER] Select Start Year", " Start Year ",
                   startYears_, startYearPlace, choices_.startYear, 2, true);
    if (item < 1) return Step::position;
    // Undoes the numbering of startYears_: with a first season of 1960, item 5 is 1964.
    request_.startYear = firstSeason_ + item - 1;
    return Step::endYear;
}

// The end years run from the last season down to the chosen start year; a remembered
// choice beyond them becomes the last one.
LeaderBoardProgram::Step LeaderBoardProgram::endYearStep() {
    // Rebuilt on each visit because its length depends on the start year. That year is never after
    // lastYear_, so the list holds at least one season.
    endYears_.clear();
    for (int year = lastYear_; year >= request_.startYear; --year)
        endYears_.push_back(yearItem(year));
    // Items count back from the last season. With a last year of 1990 and a start year of 1985
    // there are six items, so a remembered 9 becomes 6, which is 1985.
    choices_.endYear = std::min(choices_.endYear, static_cast<int>(endYears_.size()));
    const int item = windowStep("  [F1] Help, [ESC] Select Start Year, [ENTER] Select End Year",
                                " End Year ", endYears_, endYearPlace, choices_.endYear, 2, true);
    if (item < 1) return Step::startYear;
    request_.endYear = lastYear_ - item + 1;
    return Step::order;
}

// Screen 3: page 0 again with no window open.
LeaderBoardProgram::Step LeaderBoardProgram::orderStep() {
    con().showPage(0);
    drawTitle();
    const int item =
        windowStep("  [F1] Help, [ESC] Return to Previous Selections, [ENTER] Select Order",
                   " Order ", orderItems, orderPlace, choices_.order, 2);
    // Goes to the first window of screen 2 rather than to End Year, because handStep is the step
    // that draws that screen from page 0.
    if (item < 1) return Step::hand;
    request_.order = item;
    return Step::statistic;
}

LeaderBoardProgram::Step LeaderBoardProgram::statisticStep() {
    // The labels follow the order of statisticList, so the item chosen is the statistic's 1-based
    // place in the category's list. The vector must outlive the windowStep call, which only views
    // it.
    std::vector<std::string> labels;
    for (const BoardStatistic& statistic : statisticList(request_.category))
        labels.emplace_back(statistic.label);
    const int item = windowStep("  [F1] Help, [ESC] Select Order, [ENTER] Select Statistic",
                                " Statistic ", labels, statisticPlace, choices_.statistic, 2);
    if (item < 1) return Step::order;
    request_.statistic = item;
    return Step::period;
}

LeaderBoardProgram::Step LeaderBoardProgram::periodStep() {
    const int item = windowStep("  [F1] Help, [ESC] Select Statistic, [ENTER] Select Period",
                                " Period ", periodItems, periodPlace, choices_.period, 2);
    if (item < 1) return Step::statistic;
    request_.period = item;
    return Step::minimum;
}

// The minimum opens on the category's default entry after a re-arm, else on the last one.
LeaderBoardProgram::Step LeaderBoardProgram::minimumStep() {
    const int category = request_.category;
    // The flag is cleared once used, so coming back from Min Yrs finds the user's own choice. ESC
    // below sets it again, so a return by way of Period opens on the default.
    if (choices_.minimumRearmed) {
        choices_.minimum = defaultMinimumEntry(category, request_.positionFilter);
        choices_.minimumRearmed = false;
    }
    const auto items = minimumItems(category, request_.positionFilter, request_.period);
    const std::string help = "  [F1] Help, [ESC] Select Period, [ENTER] Select Minimum " +
                             std::string(minimumLabel(category, request_.statistic));
    const int item = windowStep(help, minimumTitle(category, request_.statistic), items,
                                minimumPlace, choices_.minimum, 2);
    if (item < 1) {
        choices_.minimumRearmed = true;
        return Step::period;
    }
    // Uses the same category, filter and period as the items shown. Career Total multiplies the
    // threshold by ten, so an entry of 50 stands for 500 there.
    request_.minimumValue =
        minimumValueOf(category, request_.positionFilter, request_.period, item);
    // Clears what an earlier Seasonal Average board may have left; minimumYearsStep sets it again
    // when that period is chosen.
    request_.minimumSeasons = 0;
    return request_.period == period::seasonalAverage ? Step::minimumYears : Step::board;
}

LeaderBoardProgram::Step LeaderBoardProgram::minimumYearsStep() {
    const auto items = minimumYearsItems(request_.startYear, request_.endYear);
    const std::string help = "[ESC] Select Minimum " +
                             std::string(minimumLabel(request_.category, request_.statistic)) +
                             ", [ENTER] Select Minimum Seasonal Years";
    const int item =
        windowStep(help, " Min Yrs ", items, minimumYearsPlace, choices_.minimumYears, 2);
    if (item < 1) return Step::minimum;
    // The seasons are the years in range times the chosen fraction: 1980 to 1989 is ten years, and
    // entry 3, the fraction .2, asks for 2 seasons.
    request_.minimumSeasons = minimumSeasonsOf(request_.startYear, request_.endYear, item);
    return Step::board;
}

// The board: the search, the choices kept for the next run, then its keys until ESC;
// every way out leads to screen 1. The choices are written (and flushed to the disk) once
// the board or its message is on screen, so that the wait for the disk does not hold the
// board back.
LeaderBoardProgram::Step LeaderBoardProgram::boardStep() {
    const SessionSettings& s = session();
    BoardScreen screen(s, request_, window_);
    const SearchOutcome outcome = screen.search();
    if (outcome == SearchOutcome::ranked) {
        screen.showRanked();
        con().present();
    }
    // Runs for each outcome, so a search that ranks nobody still keeps its choices. minimumStep
    // has cleared minimumRearmed by now, which is how the constructor tells kept choices from
    // defaults and leaves their start year alone.
    saveChoices(choicesPath_, choices_, seasons());  // a folder that refuses it: no memory
    std::string message;
    switch (outcome) {
        case SearchOutcome::ranked:
            return boardKeys(screen);
        case SearchOutcome::noCandidate:
            message = noCandidateMessage;
            break;
        case SearchOutcome::cancelled:
            message = searchCancelledMessage;
            break;
        case SearchOutcome::noneQualified:
            message = noneQualifiedMessage;
            break;
        case SearchOutcome::filesChanged:
            message = filesChangedMessage;
            break;
        case SearchOutcome::listFilesMissing:
            // The outcome does not say which of the two files is missing, so the sort index is
            // tested first and the header file is named when the index is there.
            missingFileNotice(
                fileExists(s.sortIndexPath) ? headerFileMissingMessage : sortIndexMissing, "gsmenu",
                fileExists(s.sortIndexPath) ? s.headerPath : s.sortIndexPath);
            return Step::category;
        case SearchOutcome::statisticFileMissing:
            missingFileNotice(statisticFileMissingMessage, "gsmenu",
                              byBats(request_.category) ? s.batterPath : s.pitcherPath);
            return Step::category;
    }
    // Reached by the four outcomes that only set a message; the other cases have already returned.
    const std::array<std::string, 1> lines{message};
    showMessageBox(lines, 1, messageRow, s.titleColour, s.alertColour, s.backColour, 1);
    return Step::category;
}

LeaderBoardProgram::Step LeaderBoardProgram::boardKeys(BoardScreen& screen) {
    for (;;) {
        switch (screen.handleKey(waitKeyCode())) {
            case BoardAction::stay:
                break;
            case BoardAction::back:
                return Step::category;
            case BoardAction::openLeader:
                // Returns when the leader's header cannot be read. The board is still on screen
                // then, so the loop goes on with its next key.
                openLeader(screen);
                break;
        }
    }
}

void LeaderBoardProgram::openLeader(const BoardScreen& screen) {
    const SessionSettings& s = session();
    const RankedEntry& leader = screen.highlightedEntry();
    if (!fileExists(s.headerPath))
        missingFileNotice(headerFileMissingMessage, "gsmenu", s.headerPath);
    PlayerHeader header;
    // Read before the hand-over block is made, so a failure leaves the board as it was.
    if (!readHeader(s.dataSetPath, leader.header, header)) {
        soundRefusal();
        return;
    }
    // Keeps the window choices rather than the request, which resume derives again from them,
    // together with the ranked rows and the place in the list.
    const KeptBoard kept{choices_, screen.board(), screen.firstShown(), screen.highlighted()};
    // The block is large: kept off the stack.
    const auto block = std::make_unique<FormHandOver>();
    // The board is encoded with the program's season range, and keptBoardOnReturn passes that
    // range again when decoding it.
    prepareAlmanacReport(*block, s, leader.header, header,
                         request_.category == boardCategory::pitching ? 1 : 0,
                         FormReturn::leaderBoard, encodeKeptBoard(kept, seasons()));
    runPlayerReport(*block);
}

// The choices come first because the request is built from them. The kept rows are shown without a
// new search. The step boardKeys returns can be dropped: it is always the category, where run
// starts.
void LeaderBoardProgram::resume(const KeptBoard& kept) {
    choices_ = kept.choices;
    request_ = requestOf(choices_, seasons());
    BoardScreen screen(session(), request_, window_);
    screen.showKept(kept.board, kept.firstShown, kept.highlighted);
    boardKeys(screen);
    run();
}

namespace {

// The board a leader's form chained back with, when it is one this program kept.
bool keptBoardOnReturn(SeasonRange seasons, KeptBoard& kept) {
    const auto block = std::make_unique<FormHandOver>();
    receiveHandOver(*block);
    // The state is decoded only when both marks show a return to this program, and `kept` may be
    // used only when the result is true.
    return block->returnFlag == 1 && block->returnTo == FormReturn::leaderBoard &&
           decodeKeptBoard(block->keptState, seasons, kept);
}

}  // namespace

void runLeaderBoardProgram() {
    // Start-up comes first because the checks below and the program's constructor read the
    // session.
    performStartUp(DataSetLineForm::plain);
    requireReadableDataSet();
    const SessionSettings& s = session();
    if (!fileExists(s.sortIndexPath))
        missingFileNotice(sortIndexMissing, "gsmenu", s.sortIndexPath);
    if (!fileExists(s.headerPath))
        missingFileNotice(headerFileMissingMessage, "gsmenu", s.headerPath);
    LeaderBoardProgram program;
    KeptBoard kept;
    // resume does not return, so the run below is reached only when there is no board to show
    // again.
    if (keptBoardOnReturn(program.seasons(), kept)) program.resume(kept);
    program.run();
}

}  // namespace gs::rank
