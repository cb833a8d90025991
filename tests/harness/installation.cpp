// The demo installation of the end-to-end tests: the importer's run, program copies and
// stand-in scripts.
#include "tests/harness/installation.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "tests/support/wide_fixture.h"

namespace gs::test {

namespace fs = std::filesystem;

DemoInstallation::DemoInstallation(std::string builtPrograms)
    : builtPrograms_(std::move(builtPrograms)) {}

DemoInstallation::DemoInstallation(std::string importer, std::string builtPrograms)
    : DemoInstallation(importer, std::move(builtPrograms), "--demo", "") {}

DemoInstallation::DemoInstallation(const std::string& importer, std::string builtPrograms,
                                   const std::string& before, const std::string& after)
    : builtPrograms_(std::move(builtPrograms)) {
    // The single-season-range set, for example, runs as: importer --lahman '<dir>' --first 1960
    // --last 1991 <program directory>/ AL6091.
    const std::string command =
        importer + " " + before + " " + programs_.slash() + " " + after + " >/dev/null 2>&1";
    // A zero exit status alone is not enough: SETUP.REC must exist too.
    made_ = std::system(command.c_str()) == 0 && fs::exists(path("SETUP.REC"));
}

LahmanInstallation::LahmanInstallation(const std::string& importer, std::string builtPrograms,
                                       const std::string& lahmanDir)
    : DemoInstallation(importer, std::move(builtPrograms),
                       "--lahman '" + lahmanDir + "' --first 1960 --last 1991", "AL6091") {}

WholeHistoryInstallation::WholeHistoryInstallation(const std::string& importer,
                                                   std::string builtPrograms,
                                                   const std::string& lahmanDir)
    : DemoInstallation(importer, std::move(builtPrograms), "--lahman '" + lahmanDir + "'", "MLB") {}

// Starts from the constructor that runs nothing, because output_ does not exist until the base is
// built; made_ stays false until the body sets it.
WideInstallation::WideInstallation(const std::string& importer, std::string builtPrograms)
    : DemoInstallation(std::move(builtPrograms)) {
    made_ =
        makeWideDataSet(importer, directory(), "WIDE", output_) && fs::exists(path("SETUP.REC"));
}

// Static, so a test can ask before constructing anything; only the first absent file is named.
std::string LahmanInstallation::missing(const std::string& lahmanDir) {
    for (const char* file : {"People.csv", "Batting.csv", "Pitching.csv"}) {
        if (!fs::exists(fs::path(lahmanDir) / file)) {
            return "the Lahman files are not in " + lahmanDir + " (" + file + " missing)";
        }
    }
    return "";
}

void DemoInstallation::installProgram(const std::string& name, const std::string& from) const {
    const std::string target = bin_.file(name);
    // Throws if the source is absent or the name is already installed, since copy_file does not
    // overwrite by default.
    fs::copy_file(builtPrograms_ + "/" + from, target);
    ::chmod(target.c_str(), 0755);
}

void DemoInstallation::installStandIn(const std::string& name) const {
    const std::string target = bin_.file(name);
    // The marker's relative path lands in the program directory because options() makes that the
    // working directory. The temporary stream closes the script at the end of this statement,
    // before it can be run.
    std::ofstream(target) << "#!/bin/sh\necho started > STARTED." << name << "\n";
    ::chmod(target.c_str(), 0755);
}

bool DemoInstallation::started(const std::string& name) const {
    return fs::exists(path("STARTED." + name));
}

PtyOptions DemoInstallation::options(const std::string& program, int rows) const {
    PtyOptions o;
    o.program = bin_.file(program);
    o.directory = directory();
    o.rows = rows;
    return o;
}

// A missing file and an empty one both give "".
std::string DemoInstallation::contents(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace gs::test
