// The common start-up and the program-wide session settings.
#include "lib/program/startup.h"

#include <filesystem>

#include "data/dataset.h"
#include "data/files.h"
#include "lib/dialogue/notice.h"
#include "lib/program/programend.h"

namespace gs {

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

std::string dataSetFileWords(std::string_view message, std::string_view path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const fs::path folderPath = file.parent_path();
    const std::string folder = folderPath.empty() ? "./" : (folderPath / "").string();
    const std::string name = file.filename().string();
    // The data set's name and program directory, for the check command.
    const std::string dataSet = folderPath.filename().string();
    const fs::path programPath = folderPath.parent_path();
    const std::string programDir = programPath.empty() ? "." : (programPath / "").string();
    return programName() + ": " + std::string(message) + ": " + name +
           " missing or unreadable in the data set folder " + folder +
           ": check the data set with `gsimport --check " + programDir + " " + dataSet +
           "`, or choose another in Utilities > Configure > Data Directory";
}

void performStartUp(DataSetLineForm form) {
    SetupRecord setup;
    switch (readSetupFile(setup)) {
        case SetupFileState::missing:
            leaveLastWords(setupMissingWords(currentDirectory()));
            fullScreenNotice(setupMissingMessage, "end", 0, 0, 0, 0);
            break;
        case SetupFileState::damaged:
            leaveLastWords(setupDamagedWords(currentDirectory()));
            fullScreenNotice(setupDamagedMessage, "end", 0, 0, 0, 0);
            break;
        case SetupFileState::read:
            break;
    }
    session() = makeSessionSettings(setup, currentDirectory(), form);
}

void missingFileNotice(std::string_view message, std::string_view nextProgram,
                       std::string_view dataSetFile) {
    if (!dataSetFile.empty()) leaveLastWords(dataSetFileWords(message, dataSetFile));
    const SessionSettings& s = session();
    fullScreenNotice(message, nextProgram, s.titleColour, s.alertColour, s.frameColour,
                     s.backColour);
}

}  // namespace gs
