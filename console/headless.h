// HeadlessConsole: the console in memory, for tests. The screen is the writer over a
// VideoMemory block the console owns; keys are pushed by the test; the clock moves only
// when the test or a wait moves it, so delays cost no real time; tunes are recorded;
// printer ports are in memory or real LPTn.PRN files in a directory the test names.
//
// A poll or a wait that finds no key behaves like the terminal's: it lets one clock tick
// pass. Before that it calls the idle hook, if set, which may push keys or change anything
// (a scripted user). A program that keeps waiting with nothing to come would hang a real
// user; here, after idleLimit ticks in a row with no key taken, HeadlessStalled is thrown
// so that the test fails loudly instead of hanging.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/keyqueue.h"
#include "console/printer.h"

namespace gs {

// Thrown when a program waits for keys that will never come.
class HeadlessStalled : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The video memory block, a base so that it exists before Console takes a reference.
struct HeadlessVideo {
    std::unique_ptr<VideoMemory> block = std::make_unique<VideoMemory>();
};

class HeadlessConsole : private HeadlessVideo, public Console {
  public:
    using IdleHook = std::function<void(HeadlessConsole&)>;
    static constexpr int defaultIdleLimit = 20000;  // about 18 minutes of clock ticks

    HeadlessConsole();

    // Keys: a key code (1-255 a character, scan code * 256 an extended key), several
    // codes, the characters of a text, or a raw key text ("\0H" is the Up arrow).
    void pushKey(int code) { keys_.pushKey(code); }
    void pushKeys(std::initializer_list<int> codes);
    void pushText(std::string_view text);
    void pushKeyText(std::string_view raw) { keys_.pushText(raw); }
    std::size_t keysWaiting() const { return keys_.size(); }
    // Called by a poll or wait that finds no key, before the tick passes.
    void setIdleHook(IdleHook hook) { idleHook_ = std::move(hook); }
    // Idle ticks in a row after which a poll or wait throws HeadlessStalled.
    void setIdleLimit(int ticks) { idleLimit_ = ticks; }

    // Clock: the time of day (wrapped into one day), the date, and moving them on.
    void setSecondsSinceMidnight(double seconds);
    double exactSeconds() const { return seconds_; }
    void setDate(int year, int month, int day);
    void advanceTicks(int n);
    long ticksElapsed() const { return ticksElapsed_; }

    // Tunes played (1-10 only; other numbers play nothing and are not recorded).
    const std::vector<int>& tunes() const { return tunes_; }
    void clearTunes() { tunes_.clear(); }

    // Printer, in memory: ports are ready unless told otherwise; a capacity limits how
    // many more characters a port takes (-1: no limit) so that tests see partial sends.
    void setPrinterReady(int port, bool ready);
    void setPrinterCapacity(int port, int characters);
    // Everything a port took, ready bytes included.
    const std::string& printed(int port) const;
    // Use real port files LPTn.PRN in a directory instead of memory.
    void usePrinterDirectory(const std::string& directory);

    // Machine queries.
    void setAdapter(AdapterClass adapter, int egaMemoryKB);

    // The characters (code-page-437 bytes) of one row of a page, or of the visual page.
    std::string rowText(int page, int row) const;
    std::string screenRow(int row) const { return rowText(displayedPage(), row); }
    // How often present() was called.
    int presentCount() const { return presents_; }

    std::string pollKey() override;
    int waitKey() override;
    void flushKeys() override { keys_.clear(); }
    float secondsSinceMidnight() override;
    std::string dateText() override;
    std::string timeText() override;
    double steadySeconds() override;
    void waitTicks(int n) override;
    void playTune(int tune) override;
    bool printerReady(int port) override;
    int sendToPrinter(int port, std::string_view text) override;
    std::string printerFault(int port) override;
    AdapterClass adapterClass() override { return adapter_; }
    int egaMemoryKB() override { return egaKB_; }
    void present() override { ++presents_; }

  private:
    // No key waiting: run the idle hook; if still none, let one tick pass (or throw).
    void idle();

    KeyQueue keys_;
    IdleHook idleHook_;
    int idleLimit_ = defaultIdleLimit;
    int idleTicks_ = 0;
    double seconds_ = 9 * 3600.0;
    int year_ = 1991;
    int month_ = 12;
    int day_ = 21;
    long ticksElapsed_ = 0;
    std::vector<int> tunes_;
    std::array<bool, 2> printerReady_{true, true};
    std::array<int, 2> printerCapacity_{-1, -1};
    std::array<std::string, 2> printed_;
    std::unique_ptr<PrinterPorts> ports_;
    AdapterClass adapter_ = AdapterClass::vga;
    int egaKB_ = 256;
    int presents_ = 0;
};

}  // namespace gs
