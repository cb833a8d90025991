// The player editor: the data screen, the way to a header record (biographical) or to one
// season record (statistical) through the choice windows, and the edit screens
// (editscreen.h). The windows remember every choice for as long as the program runs.
#pragma once

#include <string_view>

#include "gsedit/editscreen.h"

namespace gs {

struct PlayerLists;

inline constexpr std::string_view headerFileMissingText = "Player Biographical File Missing";
inline constexpr std::string_view seasonFileMissingText = "Player Statistical File Missing";
inline constexpr std::string_view recordNotFoundText = "Player Record Not Found";
inline constexpr std::string_view interruptedUndoneText = "An Interrupted Save was Undone";
inline constexpr std::string_view interruptedLeftText = "An Interrupted Save Could Not be Undone";

// The choices each window highlights when it opens again (all 1 at program start).
struct EditorChoices {
    int rememberedDataKind = 1;  // 1 biographical, 2 statistical
    int bioLetter = 1;
    int bioPlayer = 1;
    int bioPreviousHeader = 0;
    int statCategory = 1;  // 1 batting, 2 pitching
    int statLetter = 1;
    int statPlayer = 1;
    int statPreviousHeader = 0;
    int statYear = 1;
};

// Runs the editor from the data screen over the lists of the session's data set, with
// the session of the start-up. First it undoes what had landed of saves killed in the data
// set's folder, and says so. Ends by starting the menu.
[[noreturn]] void runEditor(const PlayerLists& lists, const EditorOptions& options = {});

// The whole program after the console is up: the start-up, the player lists, the editor.
[[noreturn]] void runGsedit(const EditorOptions& options = {});

}  // namespace gs
