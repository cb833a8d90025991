// The Almanac browser: the chain of choice windows (category, initial, player, display,
// format, year) that leads to a player's report, kept in the hand-over block so that a
// return from a player form finds every earlier choice highlighted.
//
// The chain is a stack of levels. ENTER opens the next level's window over the current one;
// ESC closes the window of its level and the one below it, and the level below opens its
// window again. The only ways out are the menu (ESC in the category window) and a form.
#pragma once

#include "forms/formhandover.h"

namespace gs {

// The normal start: the common start-up, the player lists, the constant tables and the
// session's settings into the block, every remembered choice back to its first item.
void startBrowser(FormHandOver& block);

// Runs the browser from the category screen, or from the initial screen when the block
// came back from a form (returnFlag 1). Ends by starting the menu or a form.
[[noreturn]] void runBrowser(FormHandOver& block);

}  // namespace gs
