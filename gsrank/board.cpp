// The Leader Board screen and its printout.
#include "gsrank/board.h"

#include <algorithm>
#include <utility>

#include "console/console.h"
#include "console/picture.h"
#include "gsrank/boardtexts.h"
#include "gsrank/help.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/dialogue/keys.h"
#include "lib/print/printjob.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/box.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"

namespace gs::rank {

namespace {

constexpr int rowsPerPage = 50;
constexpr int printWidth = 80;
constexpr int printMargin = 3;
constexpr int printRuleInset = 4;  // a rule of 76
constexpr int printFootInset = 0;
constexpr int ruleWidth = printWidth - printRuleInset;

// The progress line cleared and the summary line under the board.
void paintSummary(const SessionSettings& s, const LeaderBoardRequest& r, int candidateCount,
                  int playerSeasons) {
    blankRows(s.backColour, boardRow::progress, boardRow::progress, 2, 78);
    blankRows(s.backColour, boardRow::summary, boardRow::summary, 3, 76);
    paintText(s.alertColour, s.backColour, boardRow::summary, 0,
              summaryLine(r, candidateCount, playerSeasons), 1);
}

// The search seen on the board: the summary once the candidates are known, then the
// progress line pair of the candidate at hand, drawn (and the keyboard looked at, where
// ESC stops the search) at most once a screen refresh; the last candidate's lines are
// always shown when the seasons are done.
class ScreenMonitor : public SearchMonitor {
  public:
    ScreenMonitor(const SessionSettings& s, const LeaderBoardRequest& r, int boardColour)
        : s_(s), r_(r), boardColour_(boardColour) {}

    void candidatesFound(int candidateCount, int playerSeasons) override {
        paintSummary(s_, r_, candidateCount, playerSeasons);
        drawFramePart(cancelSearchHelp, s_.titleColour, boardColour_, s_.backColour,
                      framePart::keyHelpBar);
    }

    bool processing(int number, std::string_view name) override {
        pendingNumber_ = number;
        pendingName_ = name;
        // A candidate takes well under a microsecond: past the first ones the clock is
        // looked at every so often, not for each.
        if (number > clockEvery && number % clockEvery != 0) return false;
        const double now = con().steadySeconds();
        if (shownNumber_ != 0 && now - shownAt_ < refreshSeconds) return false;
        shownAt_ = now;
        if (pollKeyCode() == key::escape) return true;
        show();
        return false;
    }

    void seasonsDone() override {
        if (shownNumber_ != pendingNumber_) show();
    }

  private:
    // A screen refresh: progress drawn more often would never be seen.
    static constexpr double refreshSeconds = 0.03;
    static constexpr int clockEvery = 64;

    // The progress lines of the candidate at hand, sent to the terminal at once.
    void show() {
        blankRows(s_.backColour, boardRow::progress, boardRow::progress + 1, 19, 33);
        paintText(s_.alertColour, s_.backColour, boardRow::progress, 0,
                  " Processing Player Number" + decimalText(pendingNumber_), 1);
        paintText(s_.titleColour, s_.backColour, boardRow::progress + 1, 0, pendingName_, 1);
        con().present();
        shownNumber_ = pendingNumber_;
    }

    const SessionSettings& s_;
    const LeaderBoardRequest& r_;
    int boardColour_;
    int pendingNumber_ = 0;  // the candidate at hand
    std::string_view pendingName_;
    int shownNumber_ = 0;  // the candidate whose lines are on screen; 0 none yet
    double shownAt_ = 0;
};

}  // namespace

std::array<std::string, 8> boardHelpLines() {
    return {"Home = First Player",
            "End  = Last  Player",
            std::string(1, '\x18') + "    = Up    1 Player",
            std::string(1, '\x19') + "    = Down  1 Player",
            "PgUp = Up    10 Players",
            "PgDn = Down  10 Players",
            std::string(1, '\x1b') + " " + std::string(1, '\x1a') + "  = Inactive",
            "Enter= Player's Career"};
}

int highlightTextColour(const SessionSettings& s, int boardColour) {
    return (s.backColour & 7) == (boardColour & 7) ? s.titleColour : s.backColour;
}

// The request is copied, but the session and the window are held by reference and must outlive the
// screen. Titles and headings are built once, so the screen and the printed pages show the same
// text.
BoardScreen::BoardScreen(const SessionSettings& session, const LeaderBoardRequest& request,
                         WindowRecord& window)
    : s_(session),
      r_(request),
      window_(window),
      boardColour_(request.category == boardCategory::pitching ? session.pitchingColour
                                                               : session.battingColour),
      titles_{titleLine1(request), titleLine2(request), titleLine3(request)},
      headings_(headingLines(request.period)) {}

void BoardScreen::drawFrame() {
    con().showPage(0);
    drawBox(boardColour_, s_.backColour, 1, 21, 1, 80, boxStyle::singleFilled);
    drawBox(boardColour_, s_.backColour, 22, 24, 1, 80, boxStyle::doubleFilled);
    paintText(boardColour_, s_.backColour, 5, 1, s_.doubleRule, 0);
    paintText(boardColour_, s_.backColour, 8, 1, s_.singleRule, 0);
    paintText(boardColour_, s_.backColour, 19, 1, s_.singleRule, 0);
    for (int i = 0; i < 3; ++i)
        paintText(s_.titleColour, s_.backColour, 2 + i, 0, titles_[static_cast<std::size_t>(i)], 1);
    paintText(boardColour_, s_.backColour, 6, 3, headings_[0], 0);
    paintText(boardColour_, s_.backColour, 7, 3, headings_[1], 0);
    paintText(s_.titleColour, s_.backColour, 10, 0, s_.dataSetLine, 1);
    paintText(s_.titleColour, s_.backColour, boardRow::progress, 0, searchingText, 1);
}

SearchOutcome BoardScreen::search() {
    drawFrame();
    // On the terminal before the files are read, however long that takes.
    con().present();
    ScreenMonitor monitor(s_, r_, boardColour_);
    const SearchOutcome outcome = runLeaderBoard(r_, boardSource(s_), monitor, board_);
    con().flushKeys();
    firstShown_ = 1;
    return outcome;
}

void BoardScreen::paintNote() const {
    const std::string note = limitationNote(r_, board_);
    if (!note.empty()) paintText(s_.alertColour, s_.backColour, boardRow::note, 0, note, 1);
}

void BoardScreen::showRanked() {
    paintNote();
    moveTo(1, 1);
}

void BoardScreen::showKept(LeaderBoard board, int firstShown, int highlighted) {
    board_ = std::move(board);
    drawFrame();
    paintSummary(s_, r_, board_.candidateCount, board_.playerSeasonsInRange);
    paintNote();
    moveTo(firstShown, highlighted);
}

const RankedEntry& BoardScreen::highlightedEntry() const {
    return board_.table[static_cast<std::size_t>(highlighted_ - 1)];
}

void BoardScreen::display() {
    drawFramePart(standardKeyHelpText, s_.titleColour, boardColour_, s_.backColour,
                  framePart::keyHelpBar);
    blankRows(s_.backColour, boardRow::firstShownRow, boardRow::firstShownRow + 9, 2, 78);
    Console& c = con();
    const int last = std::min(firstShown_ + boardRow::visibleRows - 1, board_.rowCount);
    const int barText = highlightTextColour(s_, boardColour_);
    for (int k = firstShown_; k <= last; ++k) {
        const BoardRowText t = boardRowText(r_, board_, k);
        const RankedEntry& e = board_.table[static_cast<std::size_t>(k - 1)];
        const int row = boardRow::firstShownRow + k - firstShown_;
        // The highlight is a bar across the board in the board colour, its texts in one
        // colour on it.
        const bool bar = k == highlighted_;
        const int back = bar ? boardColour_ : s_.backColour;
        if (bar) blankRows(back, row, row, 2, 78);
        auto put = [&c, back, bar, barText](int colour, const std::string& text) {
            c.setColour(bar ? barText : colour, back);
            c.write(text);
        };
        c.locate(row, 3);
        put(boardColour_, t.rank);
        put(s_.titleColour, t.position + t.yearOrCount + t.name);
        put(boardColour_, t.dots);
        put(e.incomplete != 0 ? s_.dimColour : s_.titleColour, t.amount);
        put(s_.titleColour, t.age + t.club + t.career);
    }
}

void BoardScreen::moveTo(int first, int row) {
    firstShown_ = first;
    highlighted_ = row;
    display();
}

void BoardScreen::refuse() {
    soundRefusal();
}

BoardAction BoardScreen::handleKey(int key) {
    const int rows = board_.rowCount;
    const int row = highlighted_;
    const int first = firstShown_;
    const int page = boardRow::visibleRows;
    const int lastFirst = std::max(1, rows - page + 1);  // the first row of the last page
    // Moves to the rows when the highlight can go that way, else refuses the key.
    auto move = [this](bool allowed, int toFirst, int toRow) {
        if (allowed) {
            moveTo(toFirst, toRow);
        } else {
            refuse();
        }
        return BoardAction::stay;
    };
    switch (key) {
        case key::down:
            return move(row < rows, row + 1 >= first + page ? first + 1 : first, row + 1);
        case key::up:
            return move(row > 1, row - 1 < first ? first - 1 : first, row - 1);
        case key::pageDown:
            return move(row < rows, std::min(first + page, lastFirst), std::min(row + page, rows));
        case key::pageUp:
            return move(row > 1, std::max(first - page, 1), std::max(row - page, 1));
        case key::end:
            return move(row < rows, lastFirst, rows);
        case key::home:
            return move(row > 1, 1, 1);
        case key::left:
        case key::right:
            refuse();
            return BoardAction::stay;
        case key::enter:
            return BoardAction::openLeader;
        case key::f1:
            popUpKeyHelp(boardScreenHelp(r_),
                         {s_.titleColour, s_.whiteColour, s_.backColour, boardColour_});
            return BoardAction::stay;
        case key::f5:
            print();
            return BoardAction::stay;
        case key::escape:
            return BoardAction::back;
        default:
            return BoardAction::stay;  // any other key is ignored
    }
}

void BoardScreen::preparePrintState() {
    usePrintSettings(s_, boardColour_, window_);
}

void BoardScreen::printPageHeader() {
    PrintState& ps = printState();
    for (const std::string& title : titles_) {
        // INT of the half rounds down, also for a title longer than the rule.
        const int spare = ruleWidth - static_cast<int>(title.size());
        const int half = spare >= 0 ? spare / 2 : -((1 - spare) / 2);
        const int indent = std::max(0, half + 2);
        printText(std::string(static_cast<std::size_t>(indent), ' ') + title + ps.lineEnd);
    }
    printText(ps.lineEnd);
    printText(ps.leftMargin + headings_[0] + ps.lineEnd);
    printText(ps.leftMargin + headings_[1] + ps.carriageReturn);
    printText(ps.leftMargin + std::string(ruleWidth, '_') + ps.lineEnd + ps.lineEnd);
}

void BoardScreen::print() {
    preparePrintState();
    PrintState& ps = printState();
    int answer = 0;
    confirmPrintJob(printKind::leaderBoard, answer);
    if (answer == 0) {
        display();
        return;
    }
    startPrintJob(printWidth, printMargin, printRuleInset, printFootInset);
    printText(ps.normalPitch + ps.lineEnd);
    const int rows = board_.rowCount;
    const int linesPerPage = std::min(rowsPerPage, rows);
    int page = 1;
    for (int k = 1; k <= rows && ps.printCancelled == 0; ++k) {
        if (k % rowsPerPage == 1) printPageHeader();
        if (ps.printCancelled != 0) break;
        if (board_.table[static_cast<std::size_t>(k - 1)].incomplete != 0) ps.incompleteSeen = 1;
        printText(ps.leftMargin + printedRowText(r_, board_, k) + ps.lineEnd);
        if (ps.printCancelled != 0) break;
        if (k % linesPerPage == 0 || k == rows) printPageFooter(page, 1, pageEnding::ejectOnly);
    }
    // A job cancelled anywhere, the last footer included, ends with the notice.
    if (ps.printCancelled != 0) endCancelledJob();
    display();
}

}  // namespace gs::rank
