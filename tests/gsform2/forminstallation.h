// End-to-end set-up of the player forms: the demo installation with the real browser and
// the real forms, the menu a stand-in; the user's walk through the browser's levels to a
// form, and the port file the printouts go to.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {

class FormInstallation : public DemoInstallation {
  public:
    FormInstallation() : DemoInstallation(GS_IMPORT, GS_BIN_DIR) {
        for (const char* program : {"gsdisp", "gsform1", "gsform2", "gsform3"})
            installProgram(program);
        installStandIn("gsmenu");
    }

    // Starts the browser on a screen of the rows.
    PtyOptions options(int rows = 25) const { return DemoInstallation::options("gsdisp", rows); }
    // What the first printer port received so far.
    std::string printout() const {
        std::ifstream in(path("LPT1.PRN"), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void clearPrintout() const { std::filesystem::remove(path("LPT1.PRN")); }
};

// The help texts of the browser's levels.
inline const char* const categoryLevel = "[ENTER] Select Statistical Category";
inline const char* const initialLevel =
    "[F1] Help, [ESC] Return to Statistical Category, [ENTER] Select Initial";
inline const char* const playerLevel = "[ESC] Select Initial, [ENTER] Select";
inline const char* const displayLevel = "[ENTER] Select Display";
inline const char* const formatLevel = "[ENTER] Select Format";
inline const char* const yearLevel = "[F1] Help, [ESC] Select Format, [ENTER] Select Year";
inline const char* const normalKeys =
    "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections";
inline const char* const compressedKeys =
    "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections";

// One level of the browser: the help text it shows, then the keys pressed there.
struct Step {
    const char* waitFor;
    std::vector<PtyKey> keys;
};

inline void walk(PtySession& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        ASSERT_TRUE(s.waitForText(step.waitFor)) << step.waitFor << "\n" << describeScreen(s);
        ASSERT_TRUE(s.waitForQuiet());
        for (PtyKey k : step.keys)
            s.press(k);
    }
}

// A key the form refuses: one more bell, nothing else drawn.
inline bool refused(PtySession& s, PtyKey key) {
    const int before = s.bells();
    s.press(key);
    return s.waitUntil([&] { return s.bells() == before + 1; });
}

}  // namespace gs::test
