// Running a program's screens headless: a temporary program directory holding SETUP.REC
// (made the current directory), the headless console with a scripted user who acts each
// time the program waits for a key, and the end of the program caught as a ProgramEnd.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/headless.h"
#include "data/records.h"
#include "lib/program/programend.h"
#include "lib/program/startup.h"
#include "lib/program/switching.h"
#include "tests/data/testfiles.h"

namespace gs::testing {

// A setup record as a demo installation would hold it.
inline SetupRecord sampleSetup() {
    SetupRecord setup;
    setup.dataSetName.assign("DEMO");
    setup.colourScheme = 1;
    setup.printerType = 1;
    setup.printerPort = 1;
    setup.menuReturnCode = 1;
    setup.setupSpare = 12345;
    setup.lastYear = 1991;
    setup.historyFlag = 1;
    setup.controlWord3 = -7;
    setup.batterCount = 300;
    setup.pitcherCount = 200;
    setup.playerCount = 480;
    setup.controlWord7 = 77;
    setup.controlWord8 = -8;
    return setup;
}

// Writes bytes of a record type into a file.
template <std::size_t N>
void writeRecordFile(const std::string& path, const std::array<uint8_t, N>& bytes) {
    writeBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// An empty executable file.
inline void writeProgramFile(const std::string& path) {
    writeBytes(path, {});
    ::chmod(path.c_str(), 0755);
}

// A temporary program directory made the current directory for the test's lifetime, with
// a second temporary directory holding the family's program files.
class ProgramDirectory {
  public:
    explicit ProgramDirectory(const SetupRecord& setup = sampleSetup()) {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.slash());
        writeSetupFile(setup);
        setProgramDirectory(programs_.slash());
    }
    ~ProgramDirectory() {
        setProgramDirectory("");
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    ProgramDirectory(const ProgramDirectory&) = delete;
    ProgramDirectory& operator=(const ProgramDirectory&) = delete;

    std::string setupPath() const { return dir_.file("SETUP.REC"); }
    void writeSetupFile(const SetupRecord& setup) const {
        writeRecordFile(setupPath(), encode(setup));
    }
    SetupRecord storedSetup() const {
        const std::vector<uint8_t> bytes = readBytes(setupPath());
        return bytes.size() >= setupRecordLength ? decodeSetup(bytes.data()) : SetupRecord{};
    }
    std::vector<uint8_t> setupBytes() const { return readBytes(setupPath()); }
    // A subdirectory, optionally holding a CONTROL.DAT with this record.
    void addDirectory(const std::string& name) const {
        std::filesystem::create_directory(dir_.file(name));
    }
    void addDataSet(const std::string& name, const ControlRecord& control) const {
        addDirectory(name);
        writeRecordFile(dir_.file(name + "/CONTROL.DAT"), encode(control));
    }
    std::string path(const std::string& name) const { return dir_.file(name); }
    // The family's program files, all of them or all but some.
    void addPrograms(const std::vector<std::string>& names) const {
        for (const std::string& name : names)
            writeProgramFile(programs_.file(name));
    }
    std::string programs() const { return programs_.slash(); }

  private:
    TempDir dir_;
    TempDir programs_;
    std::filesystem::path previous_;
};

// The headless console installed as the program's console, with a scripted user: each
// time the program waits for a key and none is waiting, the next step of the script runs
// (it may look at the screen and push keys). With the script used up, the wait fails the
// test instead of hanging.
class ScriptedConsole : public HeadlessConsole {
  public:
    using Step = std::function<void(ScriptedConsole&)>;

    ScriptedConsole() {
        setConsole(this);
        setIdleLimit(200);
        setIdleHook([this](HeadlessConsole&) {
            if (script_.empty()) return;
            Step step = std::move(script_.front());
            script_.pop_front();
            step(*this);
        });
    }
    ~ScriptedConsole() override { setConsole(nullptr); }

    // Adds a step; then(keys) is a step that only types.
    ScriptedConsole& then(Step step) {
        script_.push_back(std::move(step));
        return *this;
    }
    ScriptedConsole& keys(std::vector<int> codes) {
        return then([codes](ScriptedConsole& c) {
            for (int code : codes)
                c.pushKey(code);
        });
    }
    bool scriptDone() const { return script_.empty(); }

    // Runs every tick wait through the watcher, if any (to see screens shown during a
    // timed wait such as a message box).
    void setTickWatcher(std::function<void(ScriptedConsole&)> watcher) {
        watcher_ = std::move(watcher);
    }
    void waitTicks(int n) override {
        if (watcher_) watcher_(*this);
        HeadlessConsole::waitTicks(n);
    }

    // The visual page's row as text, and the colours of one of its cells.
    std::string row(int r) const { return screenRow(r); }
    Cell at(int r, int c) const { return cell(displayedPage(), r, c); }
    // The columns c1..c2 of a visual row.
    std::string span(int r, int c1, int c2) const {
        return row(r).substr(static_cast<std::size_t>(c1 - 1),
                             static_cast<std::size_t>(c2 - c1 + 1));
    }

  private:
    std::deque<Step> script_;
    std::function<void(ScriptedConsole&)> watcher_;
};

// Runs a program body to its end and gives the end; a body that returns fails the test.
inline ProgramEnd runToEnd(const std::function<void()>& body) {
    const EndHook previous = setEndHook([](const ProgramEnd& end) { throw end; });
    ProgramEnd result;
    bool ended = false;
    try {
        body();
    } catch (const ProgramEnd& end) {
        result = end;
        ended = true;
    }
    setEndHook(previous);
    EXPECT_TRUE(ended) << "the program returned instead of ending";
    return result;
}

// True when every cell of the visual page is a blank in grey on black.
inline bool clearedGreyOnBlack(const HeadlessConsole& c) {
    for (int r = 1; r <= normalRows; ++r) {
        for (int col = 1; col <= screenColumns; ++col) {
            const Cell cell = c.cell(c.displayedPage(), r, col);
            if (cell.ch != ' ' || cell.attr != 0x07) return false;
        }
    }
    return true;
}

}  // namespace gs::testing
