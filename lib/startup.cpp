// The common start-up and the program-wide session settings.
#include "lib/startup.h"

#include "data/dataset.h"
#include "data/files.h"
#include "lib/nofile.h"
#include "lib/progend.h"

namespace gs {

// The static is built on the first call and lives until the program ends. References handed out
// earlier stay valid when performStartUp assigns new settings, and they then show the new values.
SessionSettings& session() {
    static SessionSettings settings;
    return settings;
}

std::string setupMissingWords(std::string_view directory) {
    const std::string dir(directory);
    return programName() + ": " + setupFileName + " not found in " + dir +
           ": start the programs in the program directory (the one holding " + setupFileName +
           "), or make one here with `gsimport --demo " + dir + "`";
}

std::string setupDamagedWords(std::string_view directory) {
    const std::string dir(directory);
    return programName() + ": " + setupFileName + " in " + dir +
           " is shorter than its record (damaged): choose the data set again in Utilities > "
           "Configure, or make a new one with `gsimport --demo " +
           dir + "`";
}

// For the path gs/DATA1/X.DAT the name is X.DAT, the folder gs/DATA1/, the data set DATA1 and the
// program directory gs/.
std::string dataSetFileWords(std::string_view message, std::string_view path) {
    const std::string file(path);
    const std::size_t slash = file.rfind('/');
    // The folder keeps its trailing slash, which the code below cuts off again; a path without a
    // slash is taken whole as the name.
    const std::string folder = slash == std::string::npos ? "./" : file.substr(0, slash + 1);
    const std::string name = file.substr(slash == std::string::npos ? 0 : slash + 1);
    // The data set's name and program directory, for the check command.
    const std::string trimmed = folder.substr(0, folder.size() - 1);
    // The search needs the folder without its trailing slash, or it would find that slash and
    // leave the data set's name empty.
    const std::size_t up = trimmed.rfind('/');
    const std::string dataSet = trimmed.substr(up == std::string::npos ? 0 : up + 1);
    const std::string programDir = up == std::string::npos ? "." : trimmed.substr(0, up + 1);
    return programName() + ": " + std::string(message) + ": " + name +
           " missing or unreadable in the data set folder " + folder +
           ": check the data set with `gsimport --check " + programDir + " " + dataSet +
           "`, or choose another in Utilities > Configure > Data Directory";
}

void performStartUp(DataSetLineForm form) {
    SetupRecord setup;
    switch (readSetupFile(setup)) {
        case SetupFileState::missing:
            // The last words must be left before NOFILE, which ends the program here. The colours
            // passed to it are zeros because session() is filled only after this switch.
            leaveLastWords(setupMissingWords(currentDirectory()));
            NOFILE(setupMissingMessage, "end", 0, 0, 0, 0);
            break;
        case SetupFileState::damaged:
            leaveLastWords(setupDamagedWords(currentDirectory()));
            NOFILE(setupDamagedMessage, "end", 0, 0, 0, 0);
            break;
        case SetupFileState::read:
            break;
    }
    session() = makeSessionSettings(setup, currentDirectory(), form);
}

void missingFileNotice(std::string_view message, std::string_view nextProgram,
                       std::string_view dataSetFile) {
    // Without a file path there is nothing to locate, so only the notice is given.
    if (!dataSetFile.empty()) leaveLastWords(dataSetFileWords(message, dataSetFile));
    const SessionSettings& s = session();
    NOFILE(message, nextProgram, s.titleColour, s.alertColour, s.frameColour, s.backColour);
}

}  // namespace gs
