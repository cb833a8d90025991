// TerminalConsole: the console on a real terminal. The video memory lives in the carrier
// (carrier.h) so that a program started by exec finds the screen the previous one left.
// Only the visual page is shown, and each present() sends only the cells that changed
// since the last frame, with terminfo's cursor and colour strings (ANSI when terminfo has
// none). Keys are decoded by KeyDecoder (keydecode.h) from terminfo's key strings and the
// common xterm and vt forms into PC key texts; a lone ESC is delivered after 30 ms of silence.
//
// The terminal is put in the alternate screen and a raw mode (signals kept, so Ctrl-C ends
// the program cleanly and Ctrl-Z suspends it) and is restored on every way out: the
// destructor, exit(), and the signals that end a program (a prebuilt restore string is
// written from the handler, then the signal is raised again). An exec through the carrier
// hands the terminal to the next program as it is: no restore, no flicker; the next
// TerminalConsole takes over the saved modes and redraws in full. A file-size limit never
// ends the program: opening the console catches SIGXFSZ, so a write past the limit fails
// with EFBIG (File too large) for the program to report.
//
// A 25-row screen is shown on a terminal of 24 rows or more (24 rows: the rows the frame
// writer picks, see frame.h), a 43-row one on 43 rows or more. A smaller terminal, or one
// narrower than 80 columns, shows a notice of the size needed instead, wrapped to the
// terminal; the program goes on, keys typed meanwhile are dropped (they would act unseen),
// and the screen is redrawn in full as soon as the terminal is large enough.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/keyqueue.h"
#include "console/printer.h"

namespace gs {

class TerminalOutput;  // terminfo strings and the frame sender (terminal.cpp)

class TerminalConsole : public Console {
  public:
    // The console on the controlling terminal (standard input and output when they are a
    // terminal, else /dev/tty). Null, with the reason in *error, when there is none.
    static std::unique_ptr<TerminalConsole> open(std::string* error = nullptr);
    // The console on a given terminal descriptor (used for both input and output; the
    // caller keeps it open for the console's lifetime).
    static std::unique_ptr<TerminalConsole> openOn(int fd, std::string* error = nullptr);
    ~TerminalConsole() override;

    // True when the video memory came from the previous program.
    bool inheritedScreen() const { return inherited_; }
    // Give the terminal back to the shell now (also done by the destructor and on exit).
    void restore();
    // Bytes written to the terminal so far (for measurements).
    std::size_t bytesSent() const;

    std::string pollKey() override;
    int waitKey() override;
    void flushKeys() override;
    float secondsSinceMidnight() override;
    std::string dateText() override;
    std::string timeText() override;
    double steadySeconds() override;
    void waitTicks(int n) override;
    void playTune(int tune) override;
    bool printerReady(int port) override { return printer_.ready(port); }
    int sendToPrinter(int port, std::string_view text) override {
        idlePolling_ = false;
        return printer_.send(port, text);
    }
    std::string printerFault(int port) override { return faultText(printer_.fault(port)); }
    AdapterClass adapterClass() override { return AdapterClass::vga; }
    int egaMemoryKB() override { return 256; }
    void present() override;

  private:
    TerminalConsole(VideoMemory& memory, bool inherited, int inFd, int outFd, bool ownFd);
    // Build the console over the carried (or a fresh) video memory.
    static std::unique_ptr<TerminalConsole> attach(int inFd, int outFd, bool own,
                                                   std::string* error);
    // Read what input is there, waiting up to timeoutMs (-1: until something happens) for
    // the first byte; decodes complete keys into the queue.
    void readInput(int timeoutMs);
    // Act on a resize or a return from suspension noted by the signal handlers.
    void checkSignals();

    bool inherited_;
    int inFd_;
    int outFd_;
    bool ownFd_;
    std::unique_ptr<TerminalOutput> out_;
    KeyQueue keys_;
    PrinterPorts printer_;
    int hookId_ = 0;
    // True after an empty poll with nothing in between that was drawn, took time or reached
    // a device: the program is in a loop that only polls, and the next poll may sleep.
    bool idlePolling_ = false;
};

}  // namespace gs
