// The browser's choice rules: which item each window highlights first after earlier
// choices, what each choice leaves in the block, and the year window's items and place.
#include "gsdisp/choices.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Resets a newly allocated block, so a test starts from the state of a normal start; each call
// gives the caller a block of its own, and no choice leaks from one table case into the next.
std::unique_ptr<FormHandOver> freshBlock() {
    auto b = std::make_unique<FormHandOver>();
    resetChoices(*b);
    return b;
}

// Sets nothing but the two years, so the tests that use it depend on the career span alone.
PlayerHeader career(int firstYear, int lastYear) {
    PlayerHeader h;
    h.firstYear = static_cast<int16_t>(firstYear);
    h.lastYear = static_cast<int16_t>(lastYear);
    return h;
}

TEST(BrowserChoices, NormalStartRemembersFirstItemsAndNoStatistics) {
    const auto b = freshBlock();
    // Window items count from 1, so a remembered 1 highlights the first item.
    for (int v : std::initializer_list<int>{
             b->rememberedCategory, b->rememberedLetter, b->rememberedPlayer, b->rememberedFormat,
             b->rememberedDisplay, b->rememberedYear, b->previousHeader, b->samePlayer}) {
        EXPECT_EQ(v, 1);
    }
    // A lastComputedHeader of 0 means that no player's statistics are in the block.
    for (int v : std::initializer_list<int>{b->lastComputedHeader, b->category, b->compressedMode,
                                            b->extraRows, b->categoryChanged}) {
        EXPECT_EQ(v, 0);
    }
}

TEST(BrowserChoices, CategoryChangeIsNoticedAndSetsTheCategory) {
    struct Case {
        int remembered;
        int chosen;
        int changed;
        int category;
    };
    // The category is the chosen item less one, so item 2 gives category 1. The change flag
    // compares the choice with the remembered item before that item is overwritten.
    const Case cases[] = {{1, 1, 0, 0}, {1, 2, 1, 1}, {2, 1, 1, 0}, {2, 2, 0, 1}};
    for (const Case& c : cases) {
        auto b = freshBlock();
        b->rememberedCategory = static_cast<int16_t>(c.remembered);
        chooseCategory(*b, c.chosen);
        EXPECT_EQ(b->categoryChanged, c.changed) << c.remembered << "->" << c.chosen;
        EXPECT_EQ(b->category, c.category);
        EXPECT_EQ(b->rememberedCategory, c.chosen);
    }
}

TEST(BrowserChoices, PlayerWindowHighlight) {
    struct Case {
        const char* what;
        int categoryChanged;
        int rememberedLetter;
        int letter;
        int expected;
        int lastComputedAfter;
    };
    // The remembered player is 7 and the statistics of header 40 are in the block.
    const Case cases[] = {
        {"same letter", 0, 3, 3, 7, 40},
        {"another letter", 0, 3, 4, 1, 40},
        {"same letter after a change of category", 1, 3, 3, 1, 0},
        {"another letter after a change of category", 1, 3, 5, 1, 0},
    };
    for (const Case& c : cases) {
        auto b = freshBlock();
        // Setting the flag directly tests the window's rule apart from chooseCategory.
        b->categoryChanged = static_cast<int16_t>(c.categoryChanged);
        b->rememberedLetter = static_cast<int16_t>(c.rememberedLetter);
        b->rememberedPlayer = 7;
        b->lastComputedHeader = 40;
        // Opening the window uses up the change flag and stores the new letter. A changed category
        // outweighs an equal letter: the highlight falls from 7 to 1 and the computed header from
        // 40 to 0. Another letter alone resets just the highlight, since the statistics still
        // belong to header 40.
        EXPECT_EQ(openPlayerWindow(*b, c.letter), c.expected) << c.what;
        EXPECT_EQ(b->lastComputedHeader, c.lastComputedAfter) << c.what;
        EXPECT_EQ(b->categoryChanged, 0) << c.what;
        EXPECT_EQ(b->rememberedLetter, c.letter) << c.what;
    }
}

TEST(BrowserChoices, SamePlayerKeepsTheYearAndAnotherStartsAtTheFirst) {
    auto b = freshBlock();
    const PlayerHeader h = career(1950, 1960);
    // After the reset previousHeader is 1, so header 40 counts as another player.
    choosePlayerItem(*b, 2, 40, h);
    EXPECT_EQ(b->samePlayer, 0);
    EXPECT_EQ(b->chosenHeader, 40);
    EXPECT_EQ(b->previousHeader, 40);
    EXPECT_EQ(b->rememberedPlayer, 2);
    // Both end years count: 1960 - 1950 + 1 = 11.
    EXPECT_EQ(b->seasonCount, 11);
    // Opening the window for another player returns item 1 and sets samePlayer, so a second
    // opening keeps the year chosen in between.
    EXPECT_EQ(openYearWindow(*b), 1);
    EXPECT_EQ(b->samePlayer, 1);
    chooseYear(*b, 4);

    choosePlayerItem(*b, 2, 40, h);  // the same player again
    EXPECT_EQ(b->samePlayer, 1);
    EXPECT_EQ(openYearWindow(*b), 4);

    choosePlayerItem(*b, 3, 41, h);  // another player
    EXPECT_EQ(b->samePlayer, 0);
    EXPECT_EQ(openYearWindow(*b), 1);
}

TEST(BrowserChoices, StatisticsAreNeededOnlyForAnotherPlayer) {
    auto b = freshBlock();
    choosePlayerItem(*b, 1, 40, career(1950, 1951));
    EXPECT_TRUE(statisticsNeeded(*b));
    // Stands in for the calculation, which records the header it was done for; statistics are
    // needed while that differs from the chosen header.
    b->lastComputedHeader = 40;
    EXPECT_FALSE(statisticsNeeded(*b));
    // The order matters: chooseCategory just raises the flag, and openPlayerWindow then clears the
    // computed header. Letter 1 is already the remembered one, so the category change is the sole
    // cause.
    chooseCategory(*b, 2);
    openPlayerWindow(*b, 1);  // a change of category forgets the table
    EXPECT_TRUE(statisticsNeeded(*b));
}

TEST(BrowserChoices, DisplayAndFormat) {
    auto b = freshBlock();
    choosePlayerItem(*b, 1, 40, career(1950, 1953));
    chooseDisplay(*b, 2);
    EXPECT_EQ(b->compressedMode, 1);
    EXPECT_EQ(b->extraRows, 18);
    EXPECT_EQ(b->rememberedDisplay, 2);
    // Going back to the normal display must undo both the mode and the 18 extra rows.
    chooseDisplay(*b, 1);
    EXPECT_EQ(b->compressedMode, 0);
    EXPECT_EQ(b->extraRows, 0);

    // A leftover row shows that choosing the Almanac sets startRow back to 1 and the year to the
    // career's first.
    b->startRow = 9;
    EXPECT_FALSE(chooseFormat(*b, 1));  // the Almanac never asks for a year
    EXPECT_EQ(b->startRow, 1);
    EXPECT_EQ(b->selectedYear, 1950);
    EXPECT_EQ(b->formNumber, 1);
    // A true result means that the year window has to follow.
    EXPECT_TRUE(chooseFormat(*b, 3));
    EXPECT_EQ(b->formNumber, 3);
    EXPECT_EQ(b->rememberedFormat, 3);
    EXPECT_EQ(formProgramName(1), "gsform1");
    EXPECT_EQ(formProgramName(2), "gsform2");
    EXPECT_EQ(formProgramName(3), "gsform3");
}

TEST(BrowserChoices, YearItemsChooseRowAndYear) {
    auto b = freshBlock();
    choosePlayerItem(*b, 1, 40, career(1950, 1952));
    struct Case {
        int item;
        int startRow;
        int year;
    };
    // The year is firstYear + item - 1. With three seasons, items 4 and 5 are Career and Seasonal,
    // so their years 1953 and 1954 lie past the career and merely follow the row.
    const Case cases[] = {{1, 1, 1950}, {3, 3, 1952}, {4, 4, 1953}, {5, 5, 1954}};
    for (const Case& c : cases) {
        chooseYear(*b, c.item);
        EXPECT_EQ(b->startRow, c.startRow) << c.item;
        EXPECT_EQ(b->selectedYear, c.year) << c.item;
        EXPECT_EQ(b->rememberedYear, c.item);
    }
    const std::vector<std::string> items{" 1950 ", " 1951 ", " 1952 ", " Career ", " Seasonal "};
    EXPECT_EQ(yearItems(career(1950, 1952)), items);
}

TEST(BrowserChoices, YearWindowPlace) {
    struct Case {
        int seasons;
        int top;
        int rows;
    };
    // The window has a row for each season plus two for Career and Seasonal, up to 13 rows. The
    // top rises one row for every two seasons and stops at 5: 9 seasons give 11 rows from row 6,
    // while 12 and 64 both give 13 rows from row 5.
    const Case cases[] = {{0, 10, 2},  {1, 10, 3},  {2, 9, 4},   {9, 6, 11},
                          {10, 5, 12}, {11, 5, 13}, {12, 5, 13}, {64, 5, 13}};
    for (const Case& c : cases) {
        const YearWindowPlace p = yearWindowPlace(c.seasons);
        EXPECT_EQ(p.top, c.top) << c.seasons;
        EXPECT_EQ(p.rows, c.rows) << c.seasons;
    }
}

TEST(BrowserChoices, SeasonsShownStayWithinTheBlock) {
    EXPECT_EQ(shownSeasonCount(career(1927, 1927)), 1);
    EXPECT_EQ(shownSeasonCount(career(1949, 1980)), 32);
    // The span of 201 years is cut to the number of seasons the block can hold.
    EXPECT_EQ(shownSeasonCount(career(1900, 2100)), handOverSeasonCapacity);
    // Reversed years would count as -9 seasons; the result stops at 0.
    EXPECT_EQ(shownSeasonCount(career(1990, 1980)), 0);
    // The list is cut at the same limit as the count, and Career and Seasonal still follow the
    // last season kept.
    EXPECT_EQ(yearItems(career(1900, 2100)).size(), handOverSeasonCapacity + 2u);
}

}  // namespace
}  // namespace gs
