// Frame writer: what a full frame drawn in place sends when the terminal is taller than
// the screen mode (a 25-row program after a 43-row one).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/frame.h"
#include "console/terminfo.h"

namespace gs {
namespace {

struct BelowTheMode {
    int terminalRows;
    int modeRows;
    bool clearsBelow;
};

class FrameBelowTheMode : public ::testing::TestWithParam<BelowTheMode> {};

TEST_P(FrameBelowTheMode, RowsBelowTheModeAreClearedOnlyWhenThereAreAny) {
    const BelowTheMode c = GetParam();
    const TermCaps caps = ansiTermCaps();
    FrameWriter writer(caps);
    writer.setTerminalSize(c.terminalRows, 80);
    auto vm = std::make_unique<VideoMemory>();
    vm->rows = c.modeRows;
    writer.invalidate(false);  // as a program taking over the screen of another
    std::string out;
    writer.render(*vm, out);
    const std::string clearBelow = caps.moveTo(c.modeRows + 1, 1) + caps.clearToEnd;
    EXPECT_EQ(out.find(clearBelow) != std::string::npos, c.clearsBelow);
    EXPECT_EQ(out.find(caps.clearScreen), std::string::npos) << "drawn in place, no flicker";
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameBelowTheMode,
                         ::testing::Values(BelowTheMode{43, 25, true}, BelowTheMode{50, 43, true},
                                           BelowTheMode{25, 25, false},
                                           BelowTheMode{43, 43, false}));

}  // namespace
}  // namespace gs
