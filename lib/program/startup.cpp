// The common start-up and the program-wide session settings.
#include "lib/program/startup.h"

#include <algorithm>
#include <filesystem>

#include "console/console.h"
#include "data/dataset.h"
#include "data/files.h"
#include "data/setupcopy.h"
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

namespace {

// Most lines of text between a notice's message and its last line: the box stays above
// the screen's bottom frame.
constexpr std::size_t noticeTextLines = 12;

// The message, the text cut into lines that fit the screen (its first letter raised, cut
// short when even then it is too long), and "Please consult your Manual".
std::vector<std::string> noticeLines(std::string_view message, std::string_view text) {
    std::vector<std::string> lines{std::string(message)};
    std::string sentence(text);
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] -= 'a' - 'A';
    std::vector<std::string> cut = wrapped(sentence, refusalLineWidth);
    if (cut.size() > noticeTextLines) {
        cut.resize(noticeTextLines);
        std::string& last = cut.back();
        last = last.substr(0, std::min(last.size(), refusalLineWidth - 4)) + " ...";
    }
    for (std::string& line : cut)
        lines.push_back(std::move(line));
    lines.emplace_back(manualLine);
    return lines;
}

// The lines over the whole screen, framed, for five seconds, in the session's colours.
void showNotice(const std::vector<std::string>& lines) {
    const SessionSettings& s = session();
    drawBox(s.frameColour, s.backColour, 1, 24, 1, screenColumns, boxStyle::singleFilled);
    showMessageBox(lines, static_cast<int>(lines.size()), refusalTop, s.titleColour, s.alertColour,
                   s.backColour, 1);
}

// A SETUP.REC whose copy of CONTROL.DAT is out of date (the set was replaced after it was
// chosen) is said so, on the screen and on standard error with how to mend it, and the
// program goes on with CONTROL.DAT's words: the lists and reports then hold the players
// the set has, never rows past its end. SETUP.REC itself is left for the user to mend.
void followControlOverStaleCopy(SessionSettings& s) {
    ControlRecord control;
    DataSetFormat format = DataSetFormat::classic;
    if (compareSetupCopy(s.setup, s.dataSetPath, control, format) != SetupCopyState::differs)
        return;
    leaveLastWords(programName() + ": " + staleSetupWords(s.basePath, s.setup, control, format));
    showNotice(noticeLines(staleSetupMessage, staleSetupNoticeText(s.setup, control, format)));
    copyControlIntoSetup(control, format, s.setup);
    // A wide set's counts come from CONTROL.DAT already; a classic set's from the copy.
    if (format == DataSetFormat::classic) s.dataSet = setupCounts(s.setup);
}

}  // namespace

std::vector<std::string> dataSetRefusalLines(std::string_view problem) {
    return noticeLines(dataSetUnreadableMessage, problem);
}

void requireReadableDataSet() {
    SessionSettings& s = session();
    std::string problem;
    if (dataSetCounts(s.dataSetPath, s.setup, s.dataSet, problem)) {
        followControlOverStaleCopy(s);
        return;
    }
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
    showNotice(dataSetRefusalLines(problem));
}

void missingFileNotice(std::string_view message, std::string_view nextProgram,
                       std::string_view dataSetFile) {
    if (!dataSetFile.empty()) leaveLastWords(dataSetFileWords(message, dataSetFile));
    const SessionSettings& s = session();
    fullScreenNotice(message, nextProgram, s.titleColour, s.alertColour, s.frameColour,
                     s.backColour);
}

}  // namespace gs
