// The browser's path from a listed player to the hand-over block, and the special reports.
#include "fuzz/browse.h"

#include "data/dataset.h"
#include "data/playerlists.h"
#include "forms/playerreport.h"
#include "gsdisp/choices.h"
#include "gsrept/biographical.h"
#include "gsrept/breakdown.h"
#include "gsrept/reporttables.h"
#include "gsrept/storage.h"
#include "lib/print/printjob.h"

namespace gs::fuzz {

void startBlock(FormHandOver& block, const SessionSettings& session) {
    // Assigning a fresh block also empties the player lists, so this must run before they are
    // loaded into the block; a block reused between inputs carries nothing over.
    block = FormHandOver{};
    loadConstantTables(block);
    copySettings(session, block);
}

bool browsePlayer(FormHandOver& block, const SessionSettings& session, int column, int position) {
    const int headerNumber = block.lists.entry(column, position);
    PlayerHeader header;
    readHeader(session.dataSetPath, headerNumber, header);
    block.category = static_cast<int16_t>(column == listColumn::pitchers ? 1 : 0);
    choosePlayerItem(block, position, headerNumber, header);
    // Positions 1 to 4 give display and format 2/2, 1/3, 2/1 and 1/2; six consecutive positions
    // would cover every pairing.
    chooseDisplay(block, position % 2 + 1);
    chooseFormat(block, position % 3 + 1);
    paintReportFrame(block);
    // Set before the statistics are computed, so the block names this player even when the
    // computation returns false.
    block.lastComputedHeader = block.chosenHeader;
    return computeReportStatistics(block);
}

// The dataset target runs this whole loop as one headless run, so a program end or stall in one
// report skips the reports after it.
void printReports(const SessionSettings& session) {
    WindowRecord window;
    usePrintSettings(session, session.frameColour, window);
    for (int report = 1; report <= rept::reportCount; ++report) {
        const rept::PageSettings& page = rept::pageSettings(report);
        startPrintJob(page.lineWidth, page.marginWidth, page.ruleOffset, rept::footerOffset);
        printState().reportTitle = rept::reportTitle(report);
        if (rept::isBiographical(report)) {
            rept::printBiographicalList(report, session);
        } else if (report == rept::report::storageAnalysis) {
            rept::printStorageAnalysis(session);
        } else {
            // Takes every report number that is neither biographical nor the storage analysis.
            rept::printBreakdown(report, session);
        }
    }
}

}  // namespace gs::fuzz
