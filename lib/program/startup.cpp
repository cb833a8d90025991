// The common start-up and the program-wide session settings.
#include "lib/program/startup.h"

#include <algorithm>
#include <filesystem>

#include "console/console.h"
#include "data/dataset.h"
#include "data/files.h"
#include "lib/dialogue/messagebox.h"
#include "lib/dialogue/notice.h"
#include "lib/program/pleasewait.h"
#include "lib/program/programend.h"
#include "lib/screen/box.h"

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

namespace {

// Longest line of the refusal notice: its box stays inside the screen's frame.
constexpr std::size_t refusalLineWidth = 74;
constexpr int refusalTop = 8;

// The text cut into lines of at most width characters, at spaces where it can be.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
        if (cut == std::string_view::npos || cut == 0) cut = std::min(width, text.size());
        lines.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
    }
    return lines;
}

}  // namespace

std::vector<std::string> dataSetRefusalLines(std::string_view problem) {
    std::vector<std::string> lines{dataSetUnreadableMessage};
    std::string sentence(problem);
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] -= 'a' - 'A';
    for (std::string& line : wrapped(sentence, refusalLineWidth))
        lines.push_back(std::move(line));
    lines.emplace_back(manualLine);
    return lines;
}

void requireReadableDataSet() {
    SessionSettings& s = session();
    std::string problem;
    if (dataSetCounts(s.dataSetPath, s.setup, s.dataSet, problem)) return;
    s.dataSet = DataSetCounts{};
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(s.dataSetPath).parent_path();
    leaveLastWords(programName() + ": " + problem + ": check it with `gsimport --check " +
                   s.basePath + " " + folder.filename().string() +
                   "`, or choose another in Utilities > Configure > Data Directory");
    dataSetRefusalNotice(problem);
    switchAfterPleaseWait("gsmenu", s.titleColour, s.frameColour, s.backColour);
}

void dataSetRefusalNotice(std::string_view problem) {
    const SessionSettings& s = session();
    drawBox(s.frameColour, s.backColour, 1, 24, 1, screenColumns, boxStyle::singleFilled);
    const std::vector<std::string> lines = dataSetRefusalLines(problem);
    showMessageBox(lines, static_cast<int>(lines.size()), refusalTop, s.titleColour, s.alertColour,
                   s.backColour, 1);
}

void missingFileNotice(std::string_view message, std::string_view nextProgram,
                       std::string_view dataSetFile) {
    if (!dataSetFile.empty()) leaveLastWords(dataSetFileWords(message, dataSetFile));
    const SessionSettings& s = session();
    fullScreenNotice(message, nextProgram, s.titleColour, s.alertColour, s.frameColour,
                     s.backColour);
}

}  // namespace gs
