// A stand-in program for the switching tests, built under the names of the family's
// programs. It shows on row 3 what it found when it started (the hand-over block, whether
// it performed the start-up), leaves its mark on the screen, then does what each key says:
//   a  chain to gsform1      b  chain to gsdisp       w  switch to gsdisp
//   m  switch to gsmenu      x  switch to a program that does not exist
//   q  end for good
// gsform1 behaves like a player form (sets returnFlag at its start, no start-up); the
// others like the browser (the start-up unless returnFlag is set).
#include <cstdint>
#include <cstring>
#include <string>

#include <unistd.h>

#include "console/console.h"
#include "lib/dialogue/keys.h"
#include "lib/program/handoverblock.h"
#include "lib/program/programend.h"
#include "lib/program/startconsole.h"
#include "lib/program/startup.h"
#include "lib/program/switching.h"

namespace {

// A block the size of a real one, with a pattern that must arrive unchanged.
struct ProbeBlock {
    int32_t returnFlag;
    int32_t hops;
    char trail[120];
    gs::SetupRecord setup;  // the settings travel in the block, as the browser's do
    uint32_t patternSum;
    uint8_t pattern[300 * 1024];
};

// A checksum of the pattern that notices any changed or moved byte.
uint32_t sumOf(const ProbeBlock& b) {
    uint32_t sum = 2166136261u;
    for (uint8_t byte : b.pattern)
        sum = (sum ^ byte) * 16777619u;
    return sum;
}

// Fills the pattern from a seed of this run.
void fillPattern(ProbeBlock& b, uint32_t seed) {
    for (auto& byte : b.pattern) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(seed >> 24);
    }
    b.patternSum = sumOf(b);
}

// Adds this program to the trail and counts the hop, then chains.
[[noreturn]] void chainOn(ProbeBlock& b, const std::string& self, const char* next) {
    std::string trail = b.trail;
    if (!trail.empty()) trail += ",";
    trail += self;
    std::strncpy(b.trail, trail.c_str(), sizeof b.trail - 1);
    ++b.hops;
    gs::chainProgram(next);
}

}  // namespace

int main(int, char** argv) {
    const std::string name = std::strrchr(argv[0], '/') ? std::strrchr(argv[0], '/') + 1 : argv[0];
    gs::startConsole();
    ProbeBlock& block = gs::handOverBlock<ProbeBlock>();
    const bool inherited = gs::handOverInherited();
    const int arrivedFlag = block.returnFlag;
    std::string state = "fresh";
    if (inherited) {
        state = sumOf(block) == block.patternSum ? "intact" : "damaged";
    } else {
        fillPattern(block, static_cast<uint32_t>(::getpid()));
    }
    bool startUp = false;
    if (name == "gsform1") {
        block.returnFlag = 1;
    } else if (block.returnFlag == 0) {
        gs::performStartUp();
        block.setup = gs::session().setup;
        startUp = true;
    } else {
        gs::session() = gs::makeSessionSettings(block.setup, gs::session().basePath);
    }

    gs::Console& c = gs::con();
    std::string status = name + " flag=" + std::to_string(arrivedFlag) +
                         " hops=" + std::to_string(block.hops) + " trail=" + block.trail +
                         " block=" + state + " startup=" + (startUp ? "yes" : "no");
    status.resize(gs::screenColumns, ' ');
    c.setColour(15, 1);
    c.locate(3, 1);
    c.write(status);
    c.setColour(14, 4);
    c.locate(6 + block.hops % 10, 2);
    c.write("left by " + name);
    c.present();

    for (;;) {
        switch (gs::waitKeyCode()) {
            case 'a':
                chainOn(block, name, "gsform1");
            case 'b':
                chainOn(block, name, "gsdisp");
            case 'w':
                gs::switchProgram("gsdisp");
            case 'm':
                gs::switchProgram("gsmenu");
            case 'x':
                gs::switchProgram("gsnothere");
            case 'q':
                gs::endProgramCleared();
            default:
                break;
        }
    }
}
