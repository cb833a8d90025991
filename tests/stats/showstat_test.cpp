// The screen writer of a table value: picture by threshold, colour by incomplete mark, the
// colour left set and the cursor after the value.
#include "stats/showstat.h"

#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"
#include "console/picture.h"

namespace gs {
namespace {

// The three numbers differ, so a check against one of them cannot pass on a cell painted in
// another.
constexpr ValueColours colours{.titleColour = 14, .dimColour = 8, .backColour = 1};

class ShowStatValue : public ::testing::Test {
  protected:
    // showStatValue takes no console, so it writes to the one installed here. TearDown installs
    // null because this console is a member of the fixture and dies with it; a pointer left behind
    // would dangle.
    void SetUp() override { setConsole(&console); }
    void TearDown() override { setConsole(nullptr); }
    // The text written from column 1 of row 3 after writing one value there.
    std::string show(float value, float threshold, std::string_view picture,
                     std::string_view shortPicture, bool marked = false) {
        StatTable table(1);
        table.setValue(1, 3, 6, value);
        if (marked) table.setMark(1, 3, 6, 1);
        console.clear();
        console.locate(3, 1);
        showStatValue(table, 1, 3, 6, threshold, picture, shortPicture, colours);
        // Cutting the row just before the cursor makes the text comparison check the cursor too:
        // after a picture of six characters the cursor stands in column 7 and six characters come
        // back.
        return console.rowText(console.displayedPage(), 3)
            .substr(0, static_cast<std::size_t>(console.cursorColumn() - 1));
    }
    HeadlessConsole console;
};

TEST_F(ShowStatValue, PictureChosenByThreshold) {
    struct Case {
        float value;
        float threshold;
        const char* picture;
        const char* shortPicture;
        const char* shown;
    };
    // The cases sit on both sides of the rounding point. With three decimals 0.9994 still prints
    // as .999, but 0.9995 rounds to 1.000, for which the short picture has no digit before the
    // point, so the full one must be taken. Counts pass an empty short picture, which is why even
    // 0 has to use the full one.
    const Case cases[] = {
        {0.3f, threeDecimalThreshold, "###.###", "   .###", "   .300"},
        {0.9994f, threeDecimalThreshold, "##.###", "  .###", "  .999"},
        {0.9995f, threeDecimalThreshold, "##.###", "  .###", " 1.000"},
        {1.0f, threeDecimalThreshold, "##.###", "  .###", " 1.000"},
        {0.0f, threeDecimalThreshold, "##.###", "  .###", "  .000"},
        {0.994f, twoDecimalThreshold, "####.##", "    .##", "    .99"},
        {0.995f, twoDecimalThreshold, "####.##", "    .##", "   1.00"},
        {0.94f, oneDecimalThreshold, "####.#", "    .#", "    .9"},
        {68.96552f, oneDecimalThreshold, "####.#", "    .#", "  69.0"},
        {0.0f, countThreshold, "######", "", "     0"},
        {578.0f, countThreshold, "######", "", "   578"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show(c.value, c.threshold, c.picture, c.shortPicture), c.shown)
            << c.value << " with " << c.picture;
    }
    // A negative value takes the full picture.
    EXPECT_EQ(show(-0.25f, threeDecimalThreshold, "###.###", "   .###"),
              formatUsing("###.###", {-0.25f}));
}

TEST_F(ShowStatValue, MarkedValueIsDimAndTheColourStaysSet) {
    for (bool marked : {false, true}) {
        show(0.3f, threeDecimalThreshold, "##.###", "  .###", marked);
        const int expected = marked ? colours.dimColour : colours.titleColour;
        // The picture is six wide and the value shorter, so the leading blanks are checked for
        // colour as well as the digits.
        for (int column = 1; column <= 6; ++column) {
            const Cell cell = console.cell(console.displayedPage(), 3, column);
            EXPECT_EQ(cell.foreground(), expected) << column;
            EXPECT_EQ(cell.background(), colours.backColour) << column;
        }
        EXPECT_EQ(console.foreground(), expected);
        EXPECT_EQ(console.background(), colours.backColour);
    }
}

TEST_F(ShowStatValue, ConsecutiveValuesBuildARow) {
    StatTable table(2);
    table.setValue(2, 1, 1, 150);
    table.setValue(2, 3, 6, 0.3f);
    table.setMark(2, 3, 6, 1);
    console.locate(7, 19);
    showStatValue(table, 2, 1, 1, countThreshold, "######", "", colours);
    showStatValue(table, 2, 3, 6, threeDecimalThreshold, "##.###", "  .###", colours);
    showStatValue(table, 9, 1, 1, countThreshold, "####", "", colours);  // beyond the table
    // The three pictures are 6, 6 and 4 wide, 16 in all, so writing from column 19 ends with the
    // cursor in column 35. The text index 18 is column 19 counted from zero.
    EXPECT_EQ(console.rowText(console.displayedPage(), 7).substr(18, 16), "   150  .300   0");
    EXPECT_EQ(console.cursorColumn(), 35);
    // Column 24 is the last of the first value and column 25 the first of the marked one, so the
    // colour has to change exactly between them.
    EXPECT_EQ(console.cell(console.displayedPage(), 7, 24).foreground(), colours.titleColour);
    EXPECT_EQ(console.cell(console.displayedPage(), 7, 25).foreground(), colours.dimColour);
}

TEST_F(ShowStatValue, AFigureWithoutAValueIsNotApplicableDimWhenUnknown) {
    StatTable table(1);
    table.setValue(1, 7, 9, 0.0f);
    table.setMark(1, 7, 9, noValueMark);
    table.setMark(1, 4, 9, unknownValueMark);
    console.locate(2, 1);
    showStatValue(table, 1, 7, 9, countThreshold, "#####", "", colours);
    showStatValue(table, 1, 4, 9, threeDecimalThreshold, "###.###", "   .###", colours);
    // N/A is set to the right within the width of the full picture: two blanks before it in five
    // places, four in seven. Columns 5 and 12, checked below, hold the last letter of each.
    EXPECT_EQ(console.rowText(console.displayedPage(), 2).substr(0, 12), "  N/A    N/A");
    EXPECT_EQ(console.cursorColumn(), 13);
    EXPECT_EQ(console.cell(console.displayedPage(), 2, 5).foreground(), colours.titleColour);
    EXPECT_EQ(console.cell(console.displayedPage(), 2, 12).foreground(), colours.dimColour);
}

}  // namespace
}  // namespace gs
