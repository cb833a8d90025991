// Shared set-up of the printing tests: a headless console as the program's console and a
// fresh print state with plain control strings.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/headless.h"
#include "lib/print/printjob.h"

namespace gs::testing {

// What the port receives for a line sent by printText: the ready test's space and
// backspace, then the line.
inline std::string sentLine(const std::string& line) {
    return " \b" + line;
}

// The bytes of a run of printText calls.
inline std::string sentLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += sentLine(line);
    return out;
}

class PrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setConsole(&console);
        printState() = PrintState{};
        PrintState& ps = printState();
        ps.printerPort = 1;
        ps.normalPitch = "<N>";
        ps.compressedPitch = "<C>";
        ps.printerReset = "<R>";
        ps.titleColour = 15;
        ps.backColour = 1;
        ps.frameColour = 14;
        ps.alertColour = 11;
        ps.whiteColour = 15;
        ps.categoryColour = 3;
        ps.window = &window;
        window.frameFg = 14;
        window.frameBg = 1;
        window.textFg = 15;
        window.textBg = 1;
        window.highFg = 0;
        window.highBg = 3;
        window.choice = 4;
    }
    void TearDown() override {
        printState() = PrintState{};
        setConsole(nullptr);
    }
    // True when the text appears on the displayed page.
    bool onScreen(const std::string& text) const {
        for (int row = 1; row <= console.rows(); ++row)
            if (console.screenRow(row).find(text) != std::string::npos) return true;
        return false;
    }

    HeadlessConsole console;
    WindowRecord window;
};

}  // namespace gs::testing
