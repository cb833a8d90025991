// Frame writer: what a full frame drawn in place sends when the terminal is taller than
// the screen mode (a 25-row program after a 43-row one).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

// A terminal too small for the screen and the notice lines it must show.
struct NoticeCase {
    int rows;  // of the screen mode
    int termRows;
    int termColumns;
    std::vector<std::string> lines;
};

TEST(FrameNotice, TheNoticeFitsTheTerminalItIsShownOn) {
    const NoticeCase cases[] = {
        {25,
         20,
         70,
         {"Terminal too small: this screen needs 80 columns x 25 rows (now 70 x", "20)"}},
        {25, 24, 79, {"Terminal too small: this screen needs 80 columns x 25 rows (now 79 x 24)"}},
        {43,
         30,
         100,
         {"Terminal too small: this screen needs 80 columns x 43 rows (now 100 x 30)"}},
        {25,
         10,
         24,
         {"Terminal too small: this", "screen needs 80 columns", "x 25 rows (now 24 x 10)"}},
        {25, 2, 24, {"Terminal too small: this", "screen needs 80 columns "}},
        {25, 3, 8, {"Terminal", "too", "small: t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.termColumns) + " x " + std::to_string(c.termRows));
        const auto lines = FrameWriter::noticeLines(c.rows, c.termRows, c.termColumns);
        EXPECT_EQ(lines, c.lines);
        EXPECT_LE(static_cast<int>(lines.size()), c.termRows);
        for (const auto& line : lines)
            EXPECT_LE(static_cast<int>(line.size()), c.termColumns) << line;
    }
}

// A terminal resized from one size too small to another: the notice is drawn again for
// the new size, not left as the terminal rewrapped the old one.
TEST(FrameNotice, IsDrawnAgainForEachSizeTooSmall) {
    const TermCaps caps = ansiTermCaps();
    FrameWriter writer(caps);
    auto vm = std::make_unique<VideoMemory>();
    vm->rows = 25;
    const struct {
        int rows;
        int columns;
        const char* last;  // the notice's last line
    } sizes[] = {{20, 70, "20)"},
                 {10, 40, "columns x 25 rows (now 40 x 10)"},
                 {4, 20, "(now 20 x 4)"},
                 {6, 30, "rows (now 30 x 6)"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.columns) + " x " + std::to_string(size.rows));
        writer.setTerminalSize(size.rows, size.columns);
        std::string out;
        writer.render(*vm, out);
        const auto lines = FrameWriter::noticeLines(25, size.rows, size.columns);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), size.last);
        EXPECT_NE(out.find(caps.clearScreen), std::string::npos);
        EXPECT_NE(out.find(caps.moveTo(static_cast<int>(lines.size()), 1) + lines.back()),
                  std::string::npos);
        std::string again;
        writer.render(*vm, again);
        EXPECT_EQ(again, "") << "the same size: nothing more is sent";
    }
}

}  // namespace
}  // namespace gs
