// Hand-over blocks for the year-by-year form tests: a player's header, his seasons' teams
// and a statistics table filled value by value, with the colours and printer strings the
// browser would pass.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "forms/formhandover.h"

namespace gs::testing {

// Colours of the fixture blocks.
constexpr int fixtureBack = 1;
constexpr int fixtureFrame = 14;
constexpr int fixtureTitle = 15;
constexpr int fixtureAlert = 11;
constexpr int fixtureWhite = 15;
constexpr int fixtureDim = 7;
constexpr int fixtureBatting = 11;
constexpr int fixturePitching = 14;

struct PlayerFixture {
    int category = 0;  // 0 batting, 1 pitching
    int firstYear = 1990;
    int birthYear = 1960;
    int birthMonth = 3;
    int primaryPosition = 4;
    // team1 and team2 of each season row; the number of seasons is their count.
    std::vector<int> team1;
    std::vector<int> team2;
    int yearsPlayed = 0;
    float seasonalYears = 0;
    float fieldingYears = 0;
    std::string printTitleLine = "JOE PLAYER";
};

// A block as the browser leaves it for the form: normal display, row 1 first.
inline std::unique_ptr<FormHandOver> makeBlock(const PlayerFixture& p) {
    auto b = std::make_unique<FormHandOver>();
    loadConstantTables(*b);
    b->backColour = fixtureBack;
    b->frameColour = fixtureFrame;
    b->titleColour = fixtureTitle;
    b->alertColour = fixtureAlert;
    b->whiteColour = fixtureWhite;
    b->dimColour = fixtureDim;
    b->battingColour = fixtureBatting;
    b->pitchingColour = fixturePitching;
    b->barTextColour = 0;
    b->barBackColour = 3;
    b->categoryColour = static_cast<int16_t>(p.category == 1 ? fixturePitching : fixtureBatting);
    b->headingBackColour = 0;
    b->window.frameFg = fixtureFrame;
    b->window.frameBg = fixtureBack;
    b->window.textFg = fixtureTitle;
    b->window.textBg = fixtureBack;
    b->window.highFg = 0;
    b->window.highBg = 3;
    b->window.choice = 3;
    b->setup.printerPort = 1;
    b->setup.printerType = 2;
    b->normalPitch = "<N>";
    b->compressedPitch = "<C>";
    b->printerReset = "<R>";
    b->printerPortName = "LPT1:";
    b->formFeed = "\f";
    b->lineEnd = "\r\n";
    b->carriageReturn = "\r";
    b->verticalBar = "\xB3";
    b->displayThresholds = {1.0f, 0.95f, 0.995f, 0.9995f};
    b->category = static_cast<int16_t>(p.category);
    b->formNumber = 1;
    const int seasons = static_cast<int>(p.team1.size());
    b->header.firstYear = static_cast<int16_t>(p.firstYear);
    b->header.lastYear = static_cast<int16_t>(p.firstYear + seasons - 1);
    b->header.birthYear = static_cast<int16_t>(p.birthYear);
    b->header.birthMonth = static_cast<int16_t>(p.birthMonth);
    b->header.birthDay = 4;
    b->header.primaryPosition = static_cast<int16_t>(p.primaryPosition);
    b->reportTitle =
        p.category == 1 ? "Almanac Pitching Report For " : "Almanac Batting Report For ";
    b->printTitleLine = p.printTitleLine;
    b->keyHelpText = "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections";
    b->seasonCount = static_cast<int16_t>(seasons);
    b->startRow = 1;
    b->selectedYear = static_cast<int16_t>(p.firstYear);
    PlayerStatistics& s = b->stats;
    s.category = p.category == 1 ? Category::pitching : Category::batting;
    s.firstYear = p.firstYear;
    s.primaryPosition = p.primaryPosition;
    s.table.reset(seasons);
    for (int r = 0; r < seasons; ++r) {
        s.rowTeam1.push_back(static_cast<int16_t>(p.team1[r]));
        s.rowTeam2.push_back(
            static_cast<int16_t>(r < static_cast<int>(p.team2.size()) ? p.team2[r] : 0));
    }
    s.yearsPlayed = p.yearsPlayed;
    s.seasonalYears = p.seasonalYears;
    s.fieldingYears = p.fieldingYears;
    s.seasonalHundredths = static_cast<double>(p.seasonalYears) * 100.0;
    s.fieldingHundredths = static_cast<double>(p.fieldingYears) * 100.0;
    return b;
}

// Sets one value of the block's table, marked incomplete or not.
inline void setStat(FormHandOver& b, int row, int stat, int basis, float value,
                    bool marked = false) {
    b.stats.table.setValue(row, stat, basis, value);
    if (marked) b.stats.table.setMark(row, stat, basis, 1);
}

// A player with the given number of seasons, all played for one team.
inline PlayerFixture seasonsFixture(int category, int seasons) {
    PlayerFixture p;
    p.category = category;
    p.team1.assign(seasons, 66);
    p.team2.assign(seasons, 0);
    p.yearsPlayed = seasons;
    p.seasonalYears = 1.25f;
    p.fieldingYears = 1.25f;
    return p;
}

// Every cell of page 0 of a console, row by row.
inline std::vector<Cell> pageZeroCells(const Console& console) {
    std::vector<Cell> cells;
    for (int r = 1; r <= console.rows(); ++r)
        for (int c = 1; c <= screenColumns; ++c)
            cells.push_back(console.cell(0, r, c));
    return cells;
}

}  // namespace gs::testing
