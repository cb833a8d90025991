// The report of the chosen player: the frame and header lines on page 0, the statistics
// computed unless the block already holds them, and the chain to the form of the chosen
// format, which draws its pages inside this frame.
#pragma once

#include "forms/formhandover.h"

namespace gs {

// The texts and colours of the report into the block, then the frame and header lines of
// the report on the active page (25 or 43 rows by the block's extraRows).
void paintReportFrame(FormHandOver& block);

// The "Calculating Player Statistics" box.
void paintCalculatingBox(const FormHandOver& block);

// The player's statistics of the block's category into the block, read from his season
// file; false (nothing computed) when the file is missing.
bool computeReportStatistics(FormHandOver& block);

// Paints the report, computes the statistics when the block does not hold them for this
// player already, and chains to the form. A missing season file shows its notice and
// starts the menu instead.
[[noreturn]] void runReport(FormHandOver& block);

}  // namespace gs
