// The font the PDF pages are drawn in: monospaced, found through fontconfig, with a glyph
// for every printable character of code page 437 (box, block and accented characters).
#include <gtest/gtest.h>

#include "tools/gsprint/pdf_pages.h"

namespace gs::print {
namespace {

TEST(PrintFont, MonospacedWithEveryCodePage437Character) {
    PrintFont font;
    std::string problem;
    ASSERT_TRUE(findPrintFont(font, problem)) << problem;
    EXPECT_TRUE(font.monospaced);
    EXPECT_EQ(font.family, "DejaVu Sans Mono") << font.file;
    EXPECT_EQ(missingGlyphs(font), std::vector<std::uint8_t>{});
    releaseFontCaches();
}

}  // namespace
}  // namespace gs::print
