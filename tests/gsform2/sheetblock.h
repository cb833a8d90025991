// Hand-over blocks for the single-row sheets' tests: a player made of hand-made season
// records whose statistics are computed as the browser computes them, in a block with
// the colours, texts and printer strings the browser would pass; and a headless console
// with helpers to read what the sheet drew.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/headless.h"
#include "forms/formhandover.h"
#include "lib/print/printjob.h"
#include "stats/statistics.h"
#include "tests/print/formfixtures.h"
#include "tests/stats/fixtures.h"

namespace gs::testing {

using test::season;

// A player as the browser hands him to a sheet.
struct SheetPlayer {
    int category = 0;  // 0 batting, 1 pitching
    int firstYear = 1985;
    int birthYear = 1960;
    int birthMonth = 3;
    int primaryPosition = 4;
    std::vector<SeasonRecord> seasons;
    bool compressed = false;
    int startRow = 1;
};

// The block for the player: his statistics computed from his seasons, the sheet's report
// title and the header texts of the printed heading.
inline std::unique_ptr<FormHandOver> sheetBlock(const SheetPlayer& p, int formNumber = 2) {
    PlayerFixture f;
    f.category = p.category;
    f.firstYear = p.firstYear;
    f.birthYear = p.birthYear;
    f.birthMonth = p.birthMonth;
    f.primaryPosition = p.primaryPosition;
    for (const SeasonRecord& s : p.seasons) {
        f.team1.push_back(s.field(bat::team1));
        f.team2.push_back(s.field(bat::team2));
    }
    std::unique_ptr<FormHandOver> b = makeBlock(f);
    b->formNumber = static_cast<int16_t>(formNumber);
    b->compressedMode = p.compressed ? 1 : 0;
    b->extraRows = p.compressed ? 18 : 0;
    b->startRow = static_cast<int16_t>(p.startRow);
    b->selectedYear = static_cast<int16_t>(p.firstYear + p.startRow - 1);
    const Category category = p.category == 1 ? Category::pitching : Category::batting;
    computePlayerStatistics(b->header, category, p.seasons, b->stats);
    const std::string format = formNumber == 3 ? "Matrix " : "Single Year ";
    b->reportTitle = format + (p.category == 1 ? "Pitching" : "Batting") + " Report For ";
    b->playerTitle = " Joe Player ";
    b->careerYearsText = " 1985 to 1996 ";
    b->batsText = " Bats   Right ";
    b->throwsText = " Throws Left  ";
    b->bornText = " b. Mar 04, 1960 ";
    b->positionText = " Second Base ";
    b->hallOfFameText = "Hall of Fame ";
    return b;
}

// A regular's batting season (every count known) for team1, and team2 when given.
inline SeasonRecord battingSeason(int team1, int team2 = 0) {
    SeasonRecord r = test::regularBattingSeason(team1);
    r.setField(bat::team2, static_cast<int16_t>(team2));
    return r;
}

// A starter's pitching season for team1.
inline SeasonRecord pitchingSeason(int team1) {
    return test::regularPitchingSeason(team1);
}

// The seasons of a player who played n years in a row for one team.
inline std::vector<SeasonRecord> battingSeasons(int n, int team1 = 66) {
    return std::vector<SeasonRecord>(n, battingSeason(team1));
}

// The headless console of a sheet test, at a fixed date and time for the printouts.
class SheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        printState() = PrintState{};
        setConsole(&c);
        c.setIdleLimit(200);
        c.setDate(1991, 12, 21);
        c.setSecondsSinceMidnight(13 * 3600 + 30 * 60);
    }
    void TearDown() override {
        printState() = PrintState{};
        setConsole(nullptr);
    }
    // Columns from..to of a row of the displayed page.
    std::string text(int row, int from, int to) const {
        return c.screenRow(row).substr(from - 1, to - from + 1);
    }
    // The text of a row from a column on, trailing spaces dropped.
    std::string from(int row, int column) const {
        std::string s = c.screenRow(row).substr(column - 1);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return s;
    }
    // The row 5 caption without the spaces around it.
    std::string caption() const {
        std::string s = c.screenRow(5).substr(1, 78);
        const auto first = s.find_first_not_of(' ');
        if (first == std::string::npos) return "";
        const auto last = s.find_last_not_of(' ');
        return s.substr(first, last - first + 1);
    }
    // The tunes played since the last call.
    std::vector<int> takeTunes() {
        std::vector<int> t = c.tunes();
        c.clearTunes();
        return t;
    }
    // Makes the console the size of the block's display.
    void sizeFor(const FormHandOver& b) { c.setRows(b.compressedMode != 0 ? 43 : 25); }
    std::vector<Cell> pageCells() const { return pageZeroCells(c); }
    // Rows 2 to 23 of the first page of the help that `press` (F1) opens, closed with ESC;
    // the sheet's page 0 is checked to be as it was, cell for cell.
    std::vector<std::string> firstHelpPage(const std::function<void()>& press) {
        const std::vector<Cell> before = pageCells();
        std::vector<std::string> rows;
        c.setIdleHook([&rows](HeadlessConsole& h) {
            for (int r = 2; r <= 23; ++r)
                rows.push_back(h.screenRow(r));
            h.pushKey(key::escape);
            h.setIdleHook(nullptr);
        });
        press();
        c.setIdleHook(nullptr);
        EXPECT_EQ(c.displayedPage(), 0);
        EXPECT_TRUE(pageCells() == before) << "the help left the screen changed";
        return rows;
    }

    HeadlessConsole c;
};

}  // namespace gs::testing
