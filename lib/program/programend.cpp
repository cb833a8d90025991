// Ending the program, with the end hook that lets tests observe it.
#include "lib/program/programend.h"

#include <errno.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/console.h"
#include "console/terminal.h"

namespace gs {

namespace {

EndHook& endHook() {
    static EndHook hook;
    return hook;
}

}  // namespace

EndHook setEndHook(EndHook hook) {
    return std::exchange(endHook(), std::move(hook));
}

void runEndHook(const ProgramEnd& end) {
    if (endHook()) endHook()(end);
}

void leaveLastWords(std::string_view line) {
    // Bounded: the environment is no place for a long text.
    constexpr std::size_t limit = 2000;
    const char* before = std::getenv(lastWordsVariable);
    std::string words = before != nullptr ? before : "";
    // A line already left (the same program started again in the family) is said once.
    const std::string_view said = line.substr(0, limit);
    const std::string lines = "\n" + words + "\n";
    if (lines.find("\n" + std::string(said) + "\n") != std::string::npos) return;
    if (!words.empty()) words += '\n';
    words.append(said);
    if (words.size() > limit) words.erase(0, words.size() - limit);
    ::setenv(lastWordsVariable, words.c_str(), 1);
}

std::string programName() {
    return program_invocation_short_name;
}

void endProgram(int status, std::string_view lastWords) {
    ProgramEnd end;
    end.kind = ProgramEnd::Kind::exit;
    const char* left = std::getenv(lastWordsVariable);
    end.lastWords = left != nullptr ? left : "";
    ::unsetenv(lastWordsVariable);
    end.status = status == 0 && !end.lastWords.empty() ? 1 : status;
    if (!end.lastWords.empty() && !lastWords.empty()) end.lastWords += '\n';
    end.lastWords += std::string(lastWords);
    runEndHook(end);
    Console& c = con();
    c.present();
    // The terminal goes back to the shell first, so that the last words stay visible.
    if (auto* terminal = dynamic_cast<TerminalConsole*>(&c)) terminal->restore();
    if (!end.lastWords.empty()) std::fprintf(stderr, "%s\n", end.lastWords.c_str());
    std::exit(end.status);
}

void endProgramCleared() {
    Console& c = con();
    c.setColour(7, 0);
    c.setRows(normalRows);
    c.showPage(0);
    c.clear();
    endProgram(0);
}

}  // namespace gs
