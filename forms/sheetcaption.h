// The caption of a single-row sheet (the single-season sheet and the matrix sheet): the
// title on row 5 that names the row shown — a season with its team, league and the
// player's age, the career totals, or the career in seasonal notation — and that the
// printed sheet repeats in its heading.
#pragma once

#include <string>

#include "forms/formhandover.h"

namespace gs::sheet {

// The season rows a sheet shows: the block's season count, bounded by the rows its table
// holds.
int sheetSeasonCount(const FormHandOver& block);

// The player's age in a season: year - birthYear, one less for a birthday in July or
// later.
int ageInSeason(int year, int birthYear, int birthMonth);

// Seasons rounded to hundredths as the captions show them, from the seasons times 100
// (seasonalHundredths): plus 0.5, to the nearest integer (a half to the even one).
long roundedHundredths(double times100);
// The rounded seasons in their shortest form, without leading space: 9.27, 10, 8.5.
std::string seasonsText(double times100);

// The team text of a season: the full name of team1 and ", " with its league (none for
// codes 0 to 2), or the abbreviations of both teams joined by ", " when team2 is set.
std::string seasonTeamText(const FormHandOver& block, int team1, int team2);

// The caption of a row of the block's table: a season row (1 to seasonCount), the career
// row or the seasonal row.
std::string sheetCaption(const FormHandOver& block, int row);

}  // namespace gs::sheet
