// Program switching by exec of the sibling executable, with the missing-program fallback.
#include "lib/program/switching.h"

#include <string>
#include <vector>

#include <unistd.h>

#include "console/carrier.h"
#include "console/console.h"
#include "data/files.h"
#include "lib/program/pleasewait.h"
#include "lib/program/programend.h"
#include "lib/program/startup.h"

namespace gs {

namespace {

constexpr std::string_view menuProgram = "gsmenu";

std::string& directoryOverride() {
    static std::string directory;
    return directory;
}

// A program name is a plain file name: no path, nothing hidden.
bool plainName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// True when path is a regular file this user may execute.
bool isProgramFile(const std::string& path) {
    return fileExists(path) && ::access(path.c_str(), X_OK) == 0;
}

// Replaces this process with the program, passing on the screen and, when kept, the
// hand-over block; returns only when the exec failed.
void execProgram(const std::string& path, HandOver handOver) {
    std::vector<CarrierSlot> keep{CarrierSlot::video};
    if (handOver == HandOver::keep) keep.push_back(CarrierSlot::handOver);
    execKeeping(path, keep);
}

}  // namespace

std::string programDirectory() {
    if (!directoryOverride().empty()) return directoryOverride();
    return executableDirectory();
}

void setProgramDirectory(std::string directory) {
    if (!directory.empty() && directory.back() != '/') directory += '/';
    directoryOverride() = std::move(directory);
}

std::string programFileName(std::string_view program) {
    std::string name(program);
    for (char& ch : name) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return name;
}

std::string programMissingMessage(std::string_view program) {
    return "Program File " + programFileName(program) + " Missing";
}

std::string programMissingWords(std::string_view program) {
    return programName() + ": program file " + programFileName(program) + " not found in " +
           programDirectory() +
           ": the ten programs belong together in one folder; build them again "
           "(scripts/run.sh) or start gstart from the folder that holds them all";
}

void startProgram(std::string_view program, HandOver handOver) {
    const std::string file = programFileName(program);
    if (plainName(file)) {
        const std::string path = programDirectory() + file;
        if (isProgramFile(path)) {
            ProgramEnd end;
            end.kind = ProgramEnd::Kind::start;
            end.program = file;
            end.path = path;
            end.keepBlock = handOver == HandOver::keep;
            con().present();
            runEndHook(end);
            execProgram(path, handOver);
        }
    }
    // Nothing could be started: say so, then the menu, or the end when it is the menu.
    leaveLastWords(programMissingWords(program));
    missingFileNotice(programMissingMessage(program), file == menuProgram ? "end" : menuProgram);
    endProgram(1);
}

void switchProgram(std::string_view program) {
    const SessionSettings& s = session();
    if (s.frameColour == 0 && s.backColour == 0) {
        // No scheme known (the settings were never filled): readable colours all the same.
        const SchemeColours& fallback = schemeTable[fallbackColourScheme];
        switchAfterPleaseWait(program, fallback.titleColour, fallback.frameColour,
                              fallback.backColour);
    }
    switchAfterPleaseWait(program, s.titleColour, s.frameColour, s.backColour);
}

void chainProgram(std::string_view program) {
    startProgram(program, HandOver::keep);
}

}  // namespace gs
