// The life of a player-form program: the terminal console, the hand-over block the
// browser chained with, the form until ESC, and the chain back to the browser.
#pragma once

#include <string_view>

#include "forms/formhandover.h"

namespace gs::sheet {

// Row keys of the single-row sheets: the row PgUp, PgDn, Home or End leads to from `row`
// (rows 1 to seasonalRow); 0 when the key is refused there, -1 for any other key.
int rowAfterKey(int code, int row, int seasonalRow);

// Runs a form program: opens the terminal, receives the block, runs the form on it and
// chains back to "gsdisp". A start without the browser's block goes to the browser by a
// normal switch, since there is no player to show.
int runFormProgram(std::string_view name, void (*runForm)(FormHandOver& block));

}  // namespace gs::sheet
