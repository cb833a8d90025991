// The report frame, the header lines and the statistics run before a form starts.
#include "forms/playerreport.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "data/dataset.h"
#include "data/files.h"
#include "data/recordfile.h"
#include "forms/reporttexts.h"
#include "lib/program/startup.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/box.h"
#include "lib/screen/boxchars.h"
#include "lib/screen/text.h"

namespace gs {

namespace {

// Paints the heading and frame of a player's report, makes sure the block holds that player's
// statistics, and chains to the form that draws the body. runPlayerReport sets the order: texts
// and colours go into the block and onto the screen first, then statistics are computed if the
// header number has changed, and the chain comes last. All state travels in the FormHandOver
// block, including the number of the header last computed. A caller without a block builds one
// with prepareAlmanacReport before running the report.
constexpr std::string_view seasonFileMissingMessage = "Player Statistical File Missing";
constexpr int hallOfFameColour = 15;
constexpr int hallOfFameColumn = 67;

// Writes text so that it ends at column 79 of the row.
void paintRightAligned(int fg, int bg, int row, const std::string& text) {
    // A text of 10 characters starts at column 70 and ends at 79, which leaves column 80 to the
    // right border of the frame.
    paintText(fg, bg, row, 80 - static_cast<int>(text.size()), text, 0);
}

}  // namespace

int shownSeasonCount(const PlayerHeader& header) {
    // Both end years count: 1920 to 1935 gives 16. A last year before the first gives 0 or less
    // and is clamped to 0, so callers can size a vector with the result.
    const int span = header.lastYear - header.firstYear + 1;
    return std::clamp(span, 0, handOverSeasonCapacity);
}

std::string formProgramName(int formNumber) {
    // Numbers outside 1..3 go to the nearest form: 0 gives "gsform1" and 7 gives "gsform3".
    return "gsform" + std::to_string(std::clamp(formNumber, 1, 3));
}

bool statisticsNeeded(const FormHandOver& b) {
    return b.chosenHeader != b.lastComputedHeader;
}

void paintReportFrame(FormHandOver& b) {
    b.categoryColour =
        static_cast<int16_t>(categoryColourFor(b.category, b.battingColour, b.pitchingColour));
    // Derived from categoryColour, so that colour must be set first.
    b.headingBackColour =
        static_cast<int16_t>(headingBackColourFor(b.setup.colourScheme, b.categoryColour));
    // The painting below reads these texts from the block, so they are composed before anything is
    // drawn.
    composeReportTexts(b);

    // Only the lower edges move with the extra rows. With 0 the frame ends on row 21 and the key
    // box takes rows 22 to 24; with 18 they become row 39 and rows 40 to 42.
    const int extra = b.extraRows;
    const int frame = b.categoryColour;
    const int back = b.backColour;
    const int title = b.titleColour;
    drawBox(frame, back, 1, 21 + extra, 1, 80, boxStyle::singleFilled);
    // The joints overwrite the side borders on row 5, so they must follow drawBox.
    paintText(frame, back, 5, 1, std::string(1, cp437::mixedLeftJoint), 0);
    paintText(frame, back, 5, 80, std::string(1, cp437::mixedRightJoint), 0);
    blankRows(b.headingBackColour, 5, 5, 2, 78);

    paintText(title, back, 2, 0, b.playerTitle, 1);
    paintText(title, back, 3, 0, b.careerYearsText, 1);
    paintText(title, back, 2, 2, b.batsText, 0);
    paintText(title, back, 3, 2, b.throwsText, 0);
    if (!b.bornText.empty()) paintRightAligned(title, back, 2, b.bornText);
    if (!b.diedText.empty()) paintRightAligned(title, back, 3, b.diedText);
    if (!b.hallOfFameText.empty()) {
        paintText(hallOfFameColour, back, 4, hallOfFameColumn, b.hallOfFameText, 0);
    }
    paintText(title, back, 4, 0, b.positionText, 1);

    drawBox(frame, back, 22 + extra, 24 + extra, 1, 80, boxStyle::doubleFilled);
    paintText(title, back, 23 + extra, 3, b.keyHelpText, 0);
}

void paintCalculatingBox(const FormHandOver& b) {
    drawBox(b.titleColour, b.backColour, 10, 13, 20, 41, boxStyle::single);
    paintText(b.categoryColour, b.backColour, 11, 0, "Calculating Player Statistics", 1);
    paintText(b.categoryColour, b.backColour, 12, 0, "Please Wait", 1);
    con().present();
}

bool computeReportStatistics(FormHandOver& b) {
    const bool pitching = b.category == 1;
    const std::string& path = pitching ? b.pitcherPath : b.batterPath;
    RecordFile seasonFile;
    // Both failures leave before b.stats is touched, so the block keeps the statistics it had.
    if (!fileExists(path) || !seasonFile.open(path, seasonRecordLength)) return false;
    // A career longer than the block holds is taken up to its capacity.
    PlayerHeader header = b.header;
    const int n = shownSeasonCount(header);
    // Keeps the header's span equal to the vector's size. With n = 0 and a first year of 1950 the
    // last year becomes 1949, an empty span.
    header.lastYear = static_cast<int16_t>(header.firstYear + n - 1);
    const Category category = pitching ? Category::pitching : Category::batting;
    // A record that cannot be read stays a season not played.
    std::vector<SeasonRecord> seasons(n);
    // seasons[0] belongs to firstYear, and each later index to the year that many after it.
    for (int r = 0; r < n; ++r)
        seasonFile.read(seasonRecord(header, category, header.firstYear + r), seasons[r]);
    seasonFile.close();
    computePlayerStatistics(header, category, seasons, b.stats);
    return true;
}

void prepareAlmanacReport(FormHandOver& b, const SessionSettings& session, int headerNumber,
                          const PlayerHeader& header, int category, FormReturn returnTo,
                          std::vector<uint8_t> keptState) {
    // The reset comes first because it wipes every field set below. For the same reason `header`
    // must not refer to the block's own header, which would be emptied before it is copied.
    b = FormHandOver{};
    loadConstantTables(b);
    copySettings(session, b);
    b.category = static_cast<int16_t>(category);
    b.formNumber = 1;
    b.chosenHeader = headerNumber;
    b.previousHeader = b.chosenHeader;
    b.header = header;
    b.seasonCount = static_cast<int16_t>(shownSeasonCount(header));
    b.startRow = 1;
    b.selectedYear = header.firstYear;
    b.returnTo = returnTo;
    b.keptState = std::move(keptState);
}

void runPlayerReport(FormHandOver& b) {
    paintReportFrame(b);
    if (statisticsNeeded(b)) {
        // Recorded in the block so that a later run for the same header skips the computation.
        b.lastComputedHeader = b.chosenHeader;
        const std::string& path = b.category == 1 ? b.pitcherPath : b.batterPath;
        // Tested before the box is painted, so a missing file brings its notice straight away; the
        // result tested below also covers a file that exists but does not open.
        if (!fileExists(path)) missingFileNotice(seasonFileMissingMessage, "gsmenu", path);
        paintCalculatingBox(b);
        if (!computeReportStatistics(b))
            missingFileNotice(seasonFileMissingMessage, "gsmenu", path);
    }
    chainWithHandOver(b, formProgramName(b.formNumber));
}

}  // namespace gs
