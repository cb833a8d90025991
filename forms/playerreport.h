// The report of a chosen player: the texts and colours of its heading, the frame and
// header lines on page 0, the statistics computed unless the block already holds them, and
// the chain to the form of the chosen format, which draws its pages inside this frame.
//
// The browser comes here after its chain of choices; the Leader Board opens the Almanac
// report of a leader the same way, with the block made by prepareAlmanacReport.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "data/session.h"
#include "forms/formhandover.h"

namespace gs {

// Number of seasons the report shows for a header: lastYear - firstYear + 1, within
// 0..handOverSeasonCapacity.
int shownSeasonCount(const PlayerHeader& header);

// The form program of a format number: "gsform1", "gsform2" or "gsform3".
std::string formProgramName(int formNumber);

// True when the block's statistics are not those of the chosen player.
bool statisticsNeeded(const FormHandOver& block);

// The texts and colours of the report into the block, then the frame and header lines of
// the report on the active page (25 or 43 rows by the block's extraRows).
void paintReportFrame(FormHandOver& block);

// The "Calculating Player Statistics" box.
void paintCalculatingBox(const FormHandOver& block);

// The player's statistics of the block's category into the block, read from his season
// file; false (nothing computed) when the file is missing.
bool computeReportStatistics(FormHandOver& block);

// Makes the block afresh for the Almanac (year-by-year) report of one player, opened by a
// program other than the browser: the session's settings and the constant tables, the
// player's header (record headerNumber) in the category (0 batting, 1 pitching) on the
// Normal display from his first season, no statistics computed yet; ESC in the form leads
// back to `returnTo`, which finds `keptState` in the block as it gave it.
void prepareAlmanacReport(FormHandOver& block, const SessionSettings& session, int headerNumber,
                          const PlayerHeader& header, int category, FormReturn returnTo,
                          std::vector<uint8_t> keptState);

// Paints the report, computes the statistics when the block does not hold them for this
// player already, and chains to the form. A missing season file shows its notice and
// starts the menu instead.
[[noreturn]] void runPlayerReport(FormHandOver& block);

}  // namespace gs
