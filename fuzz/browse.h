// What the programs do with a data set, without their screens' keys: the Almanac
// browser's path from a listed player to the block a form receives, and the printing of
// the special reports. The dataset target follows them over fuzzed data sets, the seed
// maker over the demo league.
#pragma once

#include "data/session.h"
#include "forms/formhandover.h"

namespace gs::fuzz {

// Fills the block as the browser does at its normal start: constant tables and settings.
void startBlock(FormHandOver& block, const SessionSettings& session);

// Chooses the player at a position of a list column (listColumn::batters or pitchers;
// pitchers take the pitching category), a display and a format by the position, paints
// the report frame and computes the statistics. False when the season file is missing.
bool browsePlayer(FormHandOver& block, const SessionSettings& session, int column, int position);

// Prints the six special reports as the reports program does, on the console's printer.
void printReports(const SessionSettings& session);

}  // namespace gs::fuzz
