// The browser's path from a listed player to the hand-over block.
#include "fuzz/browse.h"

#include "data/dataset.h"
#include "data/playerlists.h"
#include "gsdisp/choices.h"
#include "gsdisp/report.h"

namespace gs::fuzz {

void startBlock(FormHandOver& block, const SessionSettings& session) {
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
    chooseDisplay(block, position % 2 + 1);
    chooseFormat(block, position % 3 + 1);
    paintReportFrame(block);
    block.lastComputedHeader = block.chosenHeader;
    return computeReportStatistics(block);
}

}  // namespace gs::fuzz
