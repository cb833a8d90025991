// The row labels of the year-by-year form on screen and on paper, the innings in baseball
// notation and the rule by which the printed blocks share pages.
#pragma once

#include <string>

namespace gs::form1 {

// What a season row's label is made of.
struct SeasonLabel {
    int year = 0;
    std::string teamAbbreviation;  // six characters, of team1
    int team1 = 0;
    int team2 = 0;
    int birthYear = 0;
    int birthMonth = 0;
};

// The team text of a season: the abbreviation and a space, "None   " without a team,
// "2  Tms " when a second team is set.
std::string teamText(const SeasonLabel& season);
// The age in the season, by the sheets' rule (sheet::ageInSeason): year - birthYear, one
// less for a birthday in July or later.
int ageInSeason(const SeasonLabel& season);
// True when the age can be shown (a birth year is known and the age has at most two
// digits).
bool ageShown(const SeasonLabel& season);

// Screen labels: "1987 CHI NL 27 "; the career line by the years played; the seasonal line
// with its years (given times 100, seasonalHundredths) rounded to two decimals as the sheets'
// captions round them (sheet::roundedHundredths: 926.4 gives 9.27) and " Yrs @ PP",
// " Yrs Bat" or " Years".
std::string screenSeasonLabel(const SeasonLabel& season);
std::string screenCareerLabel(int yearsPlayed);
enum class SeasonalKind { fielding, batting, pitching };
std::string screenSeasonalLabel(double times100, SeasonalKind kind);

// Print labels, 16 characters: "1987 CHI NL  27 ", "1943 Thru  1946 ", the career and
// the seasonal lines (the seasonal years given times 100, rounded plus 0.005 with halves
// away from zero).
std::string printSeasonLabel(const SeasonLabel& season);
std::string printGapRunLabel(int firstGapYear, int seasonYear);
std::string printCareerLabel(int yearsPlayed);
std::string printSeasonalLabel(double times100, SeasonalKind kind);

// Innings in baseball notation: the whole innings and a tenths digit for the thirds (200
// 2/3 gives 200.2; a fraction from .99 counts as a whole inning).
float inningsNotation(float innings);

// The blocks after which a page break is made, for this many printed season lines: a bit
// per block (bit b for block b), never the last block.
unsigned pageBreaksAfter(int printedSeasonLines, int blockCount);

}  // namespace gs::form1
