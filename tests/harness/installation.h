// A user's installation for end-to-end tests: a temporary program directory made by the
// importer's demo command, and a temporary directory of program files beside it that holds
// copies of built programs and small stand-ins.
//
//   DemoInstallation inst(GS_IMPORT, GS_BIN_DIR);
//   REQUIRE_INSTALLATION(inst);
//   inst.installProgram("gsdisp");
//   inst.installStandIn("gsmenu");
//   PtySession s(inst.options("gsdisp"));
//   ...
//   EXPECT_TRUE(inst.started("gsmenu"));
#pragma once

#include <string>

#include "tests/data/testfiles.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {

class DemoInstallation {
  public:
    // Runs `importer --demo` into a fresh program directory; built programs are copied
    // from the folder builtPrograms.
    DemoInstallation(std::string importer, std::string builtPrograms);

    // True when the importer made the program directory with its SETUP.REC.
    bool made() const { return made_; }
    // The program directory with a trailing "/".
    std::string directory() const { return programs_.slash(); }
    // A path inside the program directory.
    std::string path(const std::string& name) const { return programs_.file(name); }
    // The bytes of a file in the program directory ("" when there is none).
    std::string contents(const std::string& name) const;

    // Copies the built program `from` into the program files under the name.
    void installProgram(const std::string& name, const std::string& from) const;
    // Copies the built program of that name into the program files.
    void installProgram(const std::string& name) const { installProgram(name, name); }
    // A stand-in under the name: a script that leaves STARTED.<name> in the program
    // directory, so a test sees that it was started.
    void installStandIn(const std::string& name) const;
    // True when the stand-in of that name ran.
    bool started(const std::string& name) const;

    // Starts an installed program in the program directory on a screen of the rows.
    PtyOptions options(const std::string& program, int rows = 25) const;

  protected:
    // Empty program and program-files directories; the derived class makes the data set.
    explicit DemoInstallation(std::string builtPrograms);
    // Runs the importer with the arguments before the program directory and those after it.
    DemoInstallation(const std::string& importer, std::string builtPrograms,
                     const std::string& before, const std::string& after);
    bool made_ = false;

  private:
    std::string builtPrograms_;
    gs::testing::TempDir programs_;
    gs::testing::TempDir bin_;
};

// The same over the 1960-1991 data set AL6091 that `importer --lahman` makes from the
// Lahman files.
class LahmanInstallation : public DemoInstallation {
  public:
    LahmanInstallation(const std::string& importer, std::string builtPrograms,
                       const std::string& lahmanDir);
    // Why it cannot be made here ("" when it can): the Lahman files are missing.
    static std::string missing(const std::string& lahmanDir);
};

// The same over the whole history of the Lahman files, 1876 to their last season, in one
// wide data set MLB (skipped by its users, saying so, when LahmanInstallation::missing).
class WholeHistoryInstallation : public DemoInstallation {
  public:
    WholeHistoryInstallation(const std::string& importer, std::string builtPrograms,
                             const std::string& lahmanDir);
};

// The same over the generated league of tests/support/wide_fixture.h, made by the importer
// into the wide data set WIDE (the whole history, about 39,600 batting records).
class WideInstallation : public DemoInstallation {
  public:
    WideInstallation(const std::string& importer, std::string builtPrograms);
    // What the importer printed.
    const std::string& importOutput() const { return output_; }

  private:
    std::string output_;
};

}  // namespace gs::test

// Stops a test (GoogleTest) whose installation could not be made.
#define REQUIRE_INSTALLATION(inst) \
    ASSERT_TRUE((inst).made()) << "gsimport --demo did not make a program directory"
