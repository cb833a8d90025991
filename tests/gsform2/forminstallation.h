// End-to-end set-up of the player forms: a program directory holding the demo league made
// by `gsimport --demo`, and a directory of program files with the real browser and the
// real forms, where the menu is a script that leaves STARTED.gsmenu behind. The user's
// walk through the browser's levels to a form, and the port file the printouts go to.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/data/testfiles.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {

class FormInstallation {
  public:
    FormInstallation() {
        const std::string command =
            std::string(GS_IMPORT) + " --demo " + programs_.slash() + " >/dev/null 2>&1";
        made_ = std::system(command.c_str()) == 0 &&
                std::filesystem::exists(programs_.file("SETUP.REC"));
        for (const char* program : {"gsdisp", "gsform1", "gsform2", "gsform3"})
            install(program);
        std::ofstream(bin_.file("gsmenu")) << "#!/bin/sh\necho started > STARTED.gsmenu\n";
        ::chmod(bin_.file("gsmenu").c_str(), 0755);
    }

    bool made() const { return made_; }
    PtyOptions options(int rows = 25) const {
        PtyOptions o;
        o.program = bin_.file("gsdisp");
        o.directory = programs_.slash();
        o.rows = rows;
        return o;
    }
    // What the first printer port received so far.
    std::string printout() const {
        std::ifstream in(programs_.file("LPT1.PRN"), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void clearPrintout() const { std::filesystem::remove(programs_.file("LPT1.PRN")); }

  private:
    void install(const std::string& name) const {
        std::filesystem::copy_file(std::string(GS_BIN_DIR) + "/" + name, bin_.file(name));
        ::chmod(bin_.file(name).c_str(), 0755);
    }

    gs::testing::TempDir programs_;
    gs::testing::TempDir bin_;
    bool made_ = false;
};

// The help texts of the browser's levels.
inline const char* const categoryLevel = "[ENTER] Select Statistical Category";
inline const char* const initialLevel =
    "[ESC] Return to Statistical Category, [ENTER] Select Initial";
inline const char* const playerLevel = "[ESC] Select Initial, [ENTER] Select";
inline const char* const displayLevel = "[ENTER] Select Display";
inline const char* const formatLevel = "[ENTER] Select Format";
inline const char* const yearLevel = "[ESC] Select Format, [ENTER] Select Year";
inline const char* const normalKeys =
    "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections";
inline const char* const compressedKeys =
    "[F5] Print Report (No Confirmation), [ESC] Return to Selections";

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
