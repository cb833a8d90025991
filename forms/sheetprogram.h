// The life of a player-form program: the terminal console, the hand-over block it was
// chained with, the form until ESC, and the chain back to the program that opened it.
#pragma once

#include <string_view>

#include "forms/formhandover.h"

namespace gs::sheet {

// Row keys of the single-row sheets: the row PgUp, PgDn, Home or End leads to from `row`
// (rows 1 to seasonalRow); 0 when the key is refused there, -1 for any other key.
int rowAfterKey(int code, int row, int seasonalRow);

// Runs a form program: opens the terminal, receives the block, runs the form on it and
// chains back to the program that opened it ("gsdisp", or "gsrank" from the Leader Board).
// A start without a block goes to the browser by a normal switch, since there is no
// player to show.
int runFormProgram(std::string_view name, void (*runForm)(FormHandOver& block));

}  // namespace gs::sheet
