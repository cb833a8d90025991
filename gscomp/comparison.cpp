// The comparison screen: drawing, keys and printing.
#include "gscomp/comparison.h"

#include <algorithm>
#include <optional>

#include "console/console.h"
#include "forms/reporttexts.h"
#include "forms/sheetcaption.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/dialogue/keys.h"
#include "lib/print/printjob.h"
#include "lib/print/statisticline.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/box.h"
#include "lib/screen/boxchars.h"
#include "lib/screen/text.h"
#include "stats/showstat.h"

namespace gs::compare {

namespace {

// Shows two players side by side on the text screen, answers the keys and prints the view on
// display. runComparison opens the screen, passes key codes to handleKey until it returns false,
// and closes it. The lines are fixed at construction; what the keys change is the view and the top
// line. Drawing and printing both take the table row and the headings from the view through the
// same helpers, so the page shows the figures of the screen, though it lists all lines and not
// just the visible ones.
constexpr int halfWidth = 39;  // each player's half of the header: columns 2-40 and 41-79
constexpr int firstHalfLeft = 2;
constexpr int secondHalfLeft = 41;
constexpr std::string_view versus = "vs.";
constexpr std::string_view statisticHeading = "Statistic";

// The text padded with spaces on the right to width.
std::string padded(std::string_view text, int width) {
    std::string out(text);
    // The sizes are compared as int before the subtraction, which is unsigned and would wrap for a
    // text longer than width. Such a text is returned whole, not cut.
    if (static_cast<int>(out.size()) < width) out.append(width - out.size(), ' ');
    return out;
}

// The text with spaces on the left so that it is width long.
std::string rightAligned(std::string_view text, int width) {
    const int n = static_cast<int>(text.size());
    // A text as wide as the field or wider comes back unchanged and pushes whatever follows it to
    // the right.
    return n < width ? std::string(width - n, ' ') + std::string(text) : std::string(text);
}

// The title of a view without its framing spaces.
std::string_view bareTitle(View view) {
    const std::string_view t = view == View::career ? careerTitle : seasonalTitle;
    // Drops the first and last character without looking at them, so both titles must keep exactly
    // one framing space at each end.
    return t.substr(1, t.size() - 2);
}

}  // namespace

const std::array<std::string, 8>& keyHelpLines() {
    static const std::array<std::string, 8> lines{
        "Home  = First Line",
        "End   = Last  Line",
        std::string(1, '\x18') + "     = Prior Line",
        std::string(1, '\x19') + "     = Next  Line",
        "PgUp  = Career Totals",
        "PgDn  = Seasonal",
        std::string(1, '\x1B') + "     = Inactive",
        std::string(1, '\x1A') + "     = Inactive",
    };
    return lines;
}

// Members are initialised in the order the class declares them, so categoryColour_ has to be
// declared before headingBackColour_, which is worked out from it. The lines depend on the
// category and the two primary positions but not on the view, so a scroll position stays valid
// when the view changes.
ComparisonScreen::ComparisonScreen(const SessionSettings& settings, bool pitching,
                                   const ComparedPlayer& first, const ComparedPlayer& second,
                                   const StatisticTables& tables, WindowRecord& window)
    : s_(settings),
      pitching_(pitching),
      first_(first),
      second_(second),
      window_(window),
      categoryColour_(
          categoryColourFor(pitching ? 1 : 0, settings.battingColour, settings.pitchingColour)),
      headingBackColour_(headingBackColourFor(settings.setup.colourScheme, categoryColour_)),
      lines_(comparisonLines(pitching, tables, first.header.primaryPosition,
                             second.header.primaryPosition)) {}

int ComparisonScreen::lastTopLine() const {
    // Top lines count from 1. If 14 lines were visible, a list of 40 could scroll to 27, which
    // shows 27 to 40. A list that fits the window gives 1, so it cannot scroll.
    return std::max(1, static_cast<int>(lines_.size()) - layout::visibleLines + 1);
}

// Both views are rows of the same table, so changing the view computes nothing anew and only asks
// for another row.
int ComparisonScreen::rowOf(const ComparedPlayer& player) const {
    return view_ == View::career ? player.stats.careerRow() : player.stats.seasonalRow();
}

std::string ComparisonScreen::columnHeading(const ComparedPlayer& player) const {
    if (view_ == View::career) return player.lastName;
    // Each player has his own number of seasons, so the two headings can differ in this view.
    return sheet::seasonsText(player.stats.seasonalHundredths) + " Years";
}

// Asked by both drawLine and printLine, so the mark on paper follows the same rule as the one on
// the screen. The row depends on the view, so a player ahead in the career totals may be behind in
// seasonal notation.
int ComparisonScreen::betterOf(const ComparisonLine& line) const {
    const auto weighed = [&](const ComparedPlayer& p) {
        const StatTable& table = p.stats.table;
        const int row = rowOf(p);
        return WeighedValue{table.value(row, line.stat, line.basis),
                            meaningful(line, table, row, p.header.primaryPosition),
                            table.isIncomplete(row, line.stat, line.basis)};
    };
    return betterSide(line, weighed(first_), weighed(second_));
}

void ComparisonScreen::open() {
    Console& c = con();
    // Drawn out of sight on the page above, then shown, as a window is. Over the four
    // windows of the selection that is page 5, which leaves page 6 for the key help and
    // the print dialogs.
    const int page = c.displayedPage() + 1;
    c.selectPages(page, -1);
    draw();
    c.showPage(page);
    c.present();
}

void ComparisonScreen::close() {
    closeWindow();
}

void ComparisonScreen::refuse() const {
    soundRefusal();
}

void ComparisonScreen::draw() {
    const int frame = categoryColour_;
    // The filled box has to come first, since it would wipe out whatever was painted before it.
    // The two joints then replace the frame characters at both ends of the band row.
    drawBox(frame, s_.backColour, 1, 21, 1, 80, boxStyle::singleFilled);
    paintText(frame, s_.backColour, layout::bandRow, 1, std::string(1, cp437::mixedLeftJoint), 0);
    paintText(frame, s_.backColour, layout::bandRow, 80, std::string(1, cp437::mixedRightJoint), 0);
    drawHeader();
    drawView();
    drawKeyLine();
    con().present();
}

void ComparisonScreen::drawHeader() {
    const ComparedPlayer* players[] = {&first_, &second_};
    const int lefts[] = {firstHalfLeft, secondHalfLeft};
    for (int side = 0; side < 2; ++side) {
        const ComparedPlayer& p = *players[side];
        const std::string texts[] = {" " + p.name + " ", " " + p.years + " ",
                                     " " + p.position + " "};
        for (int k = 0; k < 3; ++k) {
            const int n = static_cast<int>(texts[k].size());
            // " Ned Cranmore " has 14 characters, so in the left half it starts at 2 + (39 - 14) /
            // 2 = 14. The max keeps a text wider than the half from starting left of it.
            const int column = lefts[side] + std::max(0, (halfWidth - n) / 2);
            paintText(s_.titleColour, s_.backColour, 2 + k, column, texts[k], 0);
        }
    }
    // Painted after both halves, so that a long text in row 3 cannot cover it.
    paintText(categoryColour_, s_.backColour, 3, 0, versus, 1);
}

// Repaints just the parts that depend on the view: the band, the headings and the lines. The
// players' header and the key line stay as draw left them, so a change of view needs no full
// redraw.
void ComparisonScreen::drawView() {
    blankRows(headingBackColour_, layout::bandRow, layout::bandRow, 2, 78);
    paintText(s_.whiteColour, headingBackColour_, layout::bandRow, 0,
              view_ == View::career ? careerTitle : seasonalTitle, 1);
    blankRows(s_.backColour, layout::headingRow, layout::headingRow, 2, 78);
    paintText(categoryColour_, s_.backColour, layout::headingRow, layout::nameColumn,
              statisticHeading, 0);
    const std::string first = columnHeading(first_);
    const std::string second = columnHeading(second_);
    // Headings are aligned by their last character, as the values below are: a heading of 8
    // characters ending in column 60 would start at 60 - 8 + 1 = 53.
    paintText(categoryColour_, s_.backColour, layout::headingRow,
              layout::firstValueEnd - static_cast<int>(first.size()) + 1, first, 0);
    paintText(categoryColour_, s_.backColour, layout::headingRow,
              layout::secondValueEnd - static_cast<int>(second.size()) + 1, second, 0);
    drawLines();
}

void ComparisonScreen::drawLines() {
    // Cleared first because drawLine paints no blanks: a shorter name, a missing mark or a short
    // list would leave the old characters standing.
    blankRows(s_.backColour, layout::firstLineRow, layout::lastLineRow, 2, 78);
    for (int k = 0; k < layout::visibleLines; ++k) {
        // top_ counts from 1 and lines_ from 0.
        const int index = top_ - 1 + k;
        if (index >= static_cast<int>(lines_.size())) break;
        drawLine(layout::firstLineRow + k, lines_[static_cast<std::size_t>(index)]);
    }
    // The scroll marks use the same limits as handleKey, so an arrow is shown exactly when the
    // matching key would move the list.
    if (top_ > 1)
        paintText(categoryColour_, s_.backColour, layout::firstLineRow, layout::scrollMarkColumn,
                  "\x18", 0);
    if (top_ < lastTopLine())
        paintText(categoryColour_, s_.backColour, layout::lastLineRow, layout::scrollMarkColumn,
                  "\x19", 0);
    con().setColour(s_.titleColour, s_.backColour);
}

void ComparisonScreen::drawLine(int row, const ComparisonLine& line) {
    paintText(s_.titleColour, s_.backColour, row, layout::abbreviationColumn, line.abbreviation, 0);
    paintText(s_.titleColour, s_.backColour, row, layout::nameColumn, line.name, 0);
    drawValue(row, first_, line, layout::firstValueEnd);
    drawValue(row, second_, line, layout::secondValueEnd);
    // For side 0 nothing is painted, which relies on the row having been cleared by drawLines.
    const int side = betterOf(line);
    if (side != 0) {
        const char marker = side == 1 ? firstBetterMarker : secondBetterMarker;
        paintText(categoryColour_, s_.backColour, row, layout::markerColumn, std::string(1, marker),
                  0);
    }
}

void ComparisonScreen::drawValue(int row, const ComparedPlayer& player, const ComparisonLine& line,
                                 int end) {
    // The test is the position alone, not meaningful(): an average without at bats is still
    // written as the sheets write it and merely gets no mark.
    if (!appliesTo(line.applies, player.header.primaryPosition)) {
        paintText(s_.titleColour, s_.backColour, row,
                  end - static_cast<int>(notApplicable.size()) + 1, notApplicable, 0);
        return;
    }
    const ValuePicture& p = line.picture;
    // showStatValue is given no position and writes at the cursor, so the cursor is set first,
    // with the picture's last character in column end: "#####" ending in column 60 starts in 56.
    con().locate(row, end - static_cast<int>(p.picture.size()) + 1);
    showStatValue(player.stats.table, rowOf(player), line.stat, line.basis, p.threshold, p.picture,
                  p.shortPicture, {s_.titleColour, s_.dimColour, s_.backColour});
}

void ComparisonScreen::drawKeyLine() {
    drawBox(categoryColour_, s_.backColour, 22, 24, 1, 80, boxStyle::doubleFilled);
    paintText(s_.titleColour, s_.backColour, 23, 0, keyLine, 1);
}

// Stores the line unchecked; handleKey has already made sure that it lies between 1 and
// lastTopLine().
void ComparisonScreen::scrollTo(int top) {
    top_ = top;
    drawLines();
    con().present();
}

std::optional<int> ComparisonScreen::scrollTarget(int code) const {
    switch (code) {
        case key::up:
            return top_ - 1;
        case key::down:
            return top_ + 1;
        case key::home:
            return 1;
        case key::end:
            return lastTopLine();
        default:
            return std::nullopt;
    }
}

bool ComparisonScreen::handleKey(int code) {
    if (const std::optional<int> target = scrollTarget(code)) {
        // A move that would leave the list, or stay where it is, is refused.
        if (*target < 1 || *target > lastTopLine() || *target == top_) {
            refuse();
        } else {
            scrollTo(*target);
        }
        return true;
    }
    switch (code) {
        case key::pageUp:
        case key::pageDown: {
            const View wanted = code == key::pageUp ? View::career : View::seasonal;
            if (view_ == wanted) {
                refuse();
                return true;
            }
            // top_ is left alone, so the same statistics stay in the window and the reader can
            // compare the two views of them.
            view_ = wanted;
            drawView();
            con().present();
            return true;
        }
        case key::left:
        case key::right:
            refuse();
            return true;
        case key::f1:
            popUpKeyHelp(help(), {s_.titleColour, s_.whiteColour, s_.backColour, categoryColour_});
            return true;
        case key::f5:
            print();
            return true;
        case key::escape:
            // The one result that ends the loop in runComparison; refused and ignored keys return
            // true as well.
            return false;
        default:
            return true;  // every other key is ignored
    }
}

ScreenHelp ComparisonScreen::help() const {
    ScreenHelp h;
    h.title = "Comparison";
    h.about = {
        "Two players side by side, a line for each statistic with both values; the "
        "arrow between them points at the better one. PgUp shows the career totals, "
        "PgDn the careers in seasonal notation, where each heading gives the player's "
        "seasons. N/A stands where a statistic means nothing for the player's position."};
    const auto& lines = keyHelpLines();
    h.cursorHelp.assign(lines.begin(), lines.end());
    h.keys = {{"F1", "this help"},
              {"F5", "print the view shown, after the print confirmation"},
              {"ESC", "return to the selections"}};
    HelpGlossary shown{"Lines", {}};
    // Taken from the lines present, so a statistic left out for both players is not listed in the
    // help either.
    for (const ComparisonLine& line : lines_)
        shown.abbreviations.push_back(line.abbreviation);
    shown.abbreviations.push_back("N/A");
    const HelpGlossary views{"Views", {"Career Totals", "Career in Seasonal Notation", "Years"}};
    h.glossary = {shown, views};
    return h;
}

void ComparisonScreen::preparePrintState() {
    usePrintSettings(s_, categoryColour_, window_);
}

void ComparisonScreen::addPrintedValue(const ComparedPlayer& player, const ComparisonLine& line,
                                       int field) {
    PrintState& ps = printState();
    if (!appliesTo(line.applies, player.header.primaryPosition)) {
        // The shared line text grows from left to right, so the calls have to come in column
        // order. N/A fills the whole field and a blank, to keep the columns after it in place.
        ps.printLineText += rightAligned(notApplicable, field) + ' ';
        return;
    }
    const ValuePicture& p = line.picture;
    // addStatisticToLine is not passed a table, so the shared state must point at this player's
    // one before each call; the two players take turns within a line.
    ps.statTable = &player.stats.table;
    // The last argument is the part of the field the picture leaves unused: 3 for a picture of
    // five characters in a field of 8.
    addStatisticToLine("", 0, rowOf(player), line.stat, line.basis, p.threshold, p.picture,
                       field - static_cast<int>(p.picture.size()));
}

void ComparisonScreen::printLine(const ComparisonLine& line) {
    PrintState& ps = printState();
    ps.printLineText = ps.labelMargin + padded(line.abbreviation, printLayout::abbreviationWidth) +
                       padded(line.name, printLayout::labelWidth - printLayout::abbreviationWidth);
    addPrintedValue(first_, line, printLayout::firstField);
    const int side = betterOf(line);
    ps.printLineText += "  ";
    // One character is added in each case, a blank when no side is better, so the second value
    // keeps its column.
    ps.printLineText += side == 1 ? firstBetterPrinted : (side == 2 ? secondBetterPrinted : ' ');
    ps.printLineText += ' ';
    addPrintedValue(second_, line, printLayout::secondField);
    printText(ps.printLineText + ps.lineEnd);
    ps.printLineText.clear();
}

void ComparisonScreen::print() {
    preparePrintState();
    PrintState& ps = printState();
    int answer = 0;
    // The confirmation that clears the list below its heading and adds no note.
    confirmPrintJob(printKind::unused, answer);
    // The confirmation has cleared part of the screen, so even a print that is called off must
    // draw it again.
    if (answer == 0) {
        draw();
        return;
    }
    startPrintJob(printLayout::width, printLayout::margin, printLayout::ruleInset,
                  printLayout::footInset);
    printText(ps.normalPitch + ps.lineEnd);
    printHeadingLine("", first_.name + " " + std::string(versus) + " " + second_.name, "");
    printHeadingLine(
        "", std::string(pitching_ ? "Pitching" : "Batting") + ", " + std::string(bareTitle(view_)),
        "");
    printText(ps.lineEnd);
    // The five spaces between the headings match what printLine puts between the values: the blank
    // after the first one, two spaces, the mark and one more space.
    const std::string heading =
        ps.leftMargin + std::string(printLayout::abbreviationWidth, ' ') +
        padded(statisticHeading, printLayout::labelWidth - printLayout::abbreviationWidth) +
        rightAligned(columnHeading(first_), printLayout::firstField) + std::string(5, ' ') +
        rightAligned(columnHeading(second_), printLayout::secondField);
    // Ends in a carriage return without a line feed, so the underscores printed next land on the
    // same line and underline the heading. Their number leaves out the margin, which the spaces of
    // leftMargin already cover.
    printText(heading + ps.carriageReturn);
    printText(ps.leftMargin + std::string(heading.size() - ps.leftMargin.size(), '_') + ps.lineEnd);
    // Every line fits on one page (at most about fifty of them).
    for (const ComparisonLine& line : lines_)
        printLine(line);
    int page = 1;
    printPageFooter(page, 1, pageEnding::endOfJob);
    // The print state is shared and outlives this job, so it must not keep pointing into a
    // player's table.
    ps.statTable = nullptr;
    if (ps.printCancelled != 0) endCancelledJob();
    draw();
}

void runComparison(ComparisonScreen& screen) {
    screen.open();
    // The body is empty because the condition does the work: it waits for a key, handles it and
    // tells whether to go on.
    while (screen.handleKey(waitKeyCode())) {
    }
    screen.close();
}

}  // namespace gs::compare
