// Captions of the single-row sheets.
#include "forms/sheetcaption.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace gs::sheet {

namespace {

// An entry of a text table, or "" for an index outside it.
template <std::size_t N>
const std::string& entry(const std::array<std::string, N>& table, int index) {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(N) ? table[index] : none;
}

}  // namespace

int sheetSeasonCount(const FormHandOver& block) {
    // Keeps every season row inside the table even if the block's count is larger; a negative
    // count gives 0.
    return std::clamp<int>(block.seasonCount, 0, block.stats.table.seasonCount());
}

int ageInSeason(int year, int birthYear, int birthMonth) {
    int age = year - birthYear;
    // For the 1920 season a player born in August 1895 is 24 and one born in June 1895 is 25. An
    // unknown month of 0 takes nothing off.
    if (birthMonth >= 7) --age;
    return age;
}

long roundedHundredths(double times100) {
    return std::lrint(times100 + 0.5);  // the default rounding mode sends halves to even
}

std::string seasonsText(double times100) {
    const long hundredths = roundedHundredths(times100);
    // The sign is kept apart because the whole part can be 0: -50 has to become "-0.5", and 0
    // alone would lose the minus.
    const bool negative = hundredths < 0;
    const long whole = std::labs(hundredths) / 100;
    const long cents = std::labs(hundredths) % 100;
    std::string text = (negative ? "-" : "") + std::to_string(whole);
    if (cents != 0) {
        text += '.';
        // The tenths digit is written even when it is 0, a trailing zero is not: 905 gives "9.05",
        // 850 gives "8.5" and 1000 gives "10".
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

std::string seasonTeamText(const FormHandOver& block, int team1, int team2) {
    // Two full names are never joined; with a second team the league is left out as well.
    if (team2 != 0)
        return entry(block.teamAbbreviations, team1) + ", " + entry(block.teamAbbreviations, team2);
    std::string text = entry(block.teamNames, team1);
    const int league = team1 >= 0 && team1 < static_cast<int>(block.teamLeagues.size())
                           ? block.teamLeagues[team1]
                           : 0;
    if (league != 0) text += ", " + entry(block.leagueNames, league);
    return text;
}

std::string sheetCaption(const FormHandOver& block, int row) {
    const PlayerStatistics& stats = block.stats;
    const int seasons = sheetSeasonCount(block);
    // The two summary rows follow the seasons: with 16 seasons, row 17 is the career and row 18
    // the seasonal notation.
    if (row == seasons + 1) {
        const int years = stats.yearsPlayed;
        return " Career Totals (" + std::to_string(years) + " Year" + (years == 1 ? ")" : "s)");
    }
    if (row == seasons + 2) {
        const std::string years = seasonsText(stats.seasonalHundredths);
        if (block.category == 1) return "Career in Seasonal Notation (" + years + " Years)";
        return " Career in Seasonal Notation (" + years + " Batting Years, " +
               seasonsText(stats.fieldingHundredths) + " Fielding Years)";
    }
    // Row 1 is the first year, so row 5 of a career begun in 1920 is 1924.
    const int year = block.header.firstYear + row - 1;
    std::string caption = " " + std::to_string(year) + " : " +
                          seasonTeamText(block, stats.team1(row), stats.team2(row));
    // Without a birth year there is no age to give.
    if (block.header.birthYear != 0) {
        const int age = ageInSeason(year, block.header.birthYear, block.header.birthMonth);
        // The minus takes the place of the space: "(Age 24)" but "(Age-1)".
        caption += " (Age" + std::string(age < 0 ? "-" : " ") + std::to_string(std::abs(age)) + ")";
    }
    return caption;
}

}  // namespace gs::sheet
