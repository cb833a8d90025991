// The launcher: the title screen with its diamond and marquee, the check of the family's
// program files and of the display, and the start of the main menu.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"

namespace gs {

// The family's program files, in the order they are checked.
inline constexpr std::array<std::string_view, 10> programFiles{
    "gsmenu", "gsdisp", "gsform1", "gsform2", "gsform3",
    "gscomp", "gsrank", "gsedit",  "gsrept",  "gsopts",
};

// The first program file missing from directory (ending in "/"), or "" when all are there.
// A program file is an executable the user may run.
std::string firstMissingProgram(const std::string& directory);

// The three lines refusing a display that cannot carry the screens, or none.
using RefusalLines = std::array<std::string_view, 3>;
std::optional<RefusalLines> displayRefusal(AdapterClass adapter, int egaMemoryKB);

// The marquee in the diamond: each step rotates the tagline by one more character.
class Tagline {
  public:
    static constexpr std::string_view text = "With PLAYER LENS ... ";
    static constexpr int shown = 14;

    // The next rotation's first 14 characters.
    std::string next();

    // Writes the next rotation at row 8, column 34, waits 3 clock ticks and puts the
    // cursor back.
    void step();

  private:
    int rotation_ = 0;
};

// Runs the launcher over the session settings of the start-up (session()), checking the
// program files in the program directory (programDirectory()): ends with a notice, or
// starts the menu after a key.
[[noreturn]] void runLauncher();

}  // namespace gs
