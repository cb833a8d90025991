// Running program code headless inside a fuzz target: a console in memory whose printer
// ports are in memory and that never stalls the target for long, and program ends (a
// notice followed by the end or a switch) taken as an outcome instead of ending the
// fuzzer's process.
#pragma once

#include <utility>

#include "console/headless.h"
#include "lib/program/programend.h"

namespace gs::fuzz {

// Thrown by the end hook in place of ending the process.
struct ProgramEnded {};

// A headless console installed for the lifetime of the object, with the end hook set.
class HeadlessRun {
  public:
    HeadlessRun() {
        console_.setIdleLimit(idleTicks);
        setConsole(&console_);
        setEndHook([](const ProgramEnd&) { throw ProgramEnded{}; });
    }
    ~HeadlessRun() {
        setEndHook({});
        setConsole(nullptr);
    }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    HeadlessConsole& console() { return console_; }

    // Runs f; a program end or a wait for keys that never come ends it early. True when f
    // ran to its end.
    template <class F>
    bool run(F&& f) {
        try {
            std::forward<F>(f)();
            return true;
        } catch (const ProgramEnded&) {
        } catch (const HeadlessStalled&) {
        }
        return false;
    }

  private:
    // Polls and waits that find no key (a report polls for ESC after every line) end the
    // run after this many in a row.
    static constexpr int idleTicks = 100000;
    HeadlessConsole console_;
};

}  // namespace gs::fuzz
