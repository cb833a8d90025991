// The F1 help of the Leader Board: what each selection window chooses, and the board's
// keys and columns.
#pragma once

#include <string_view>

#include "gsrank/request.h"
#include "lib/dialogue/keyhelp.h"

namespace gs::rank {

// The help of a selection window, known by its title (the hand window has none), with the
// keys of its key-help bar, for a request of the category chosen so far.
ScreenHelp selectionWindowHelp(std::string_view title, std::string_view keyHelpBar,
                               const LeaderBoardRequest& request);

// The help of the board: the Cursor Help lines, the other keys, and the terms of its
// headings, its club and league texts and its positions.
ScreenHelp boardScreenHelp(const LeaderBoardRequest& request);

}  // namespace gs::rank
