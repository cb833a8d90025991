// Code tables of the data set: teams, positions and leagues.
//
// A stored code outside its table never indexes outside it: lookups of unknown codes give
// blank texts of the table's width and no league.
#pragma once

#include <string>
#include <string_view>

namespace gs {

constexpr int teamCodeCount = 150;     // codes 0..149
constexpr int positionCodeCount = 13;  // codes 0..12

struct TeamCode {
    std::string_view abbreviation;  // six characters, e.g. "BOS AL"
    std::string_view name;          // full team name
    int firstYear;
    int lastYear;  // 2000 marks a club still in existence
    // A second period under the same code (codes 97, 101, 110 and 133); 0 when none.
    int secondFirstYear;
    int secondLastYear;
};

// Entry for a team code; an unknown code gives a blank entry (six spaces, empty name).
const TeamCode& teamCode(int code);
// True when code is 0..149.
bool isTeamCode(int code);
// Whether the club of this code existed in the given season (either period). The special
// codes 0..2 fit every season; unknown codes fit none.
bool teamExistedIn(int code, int year);

// Short ("1B") and long ("First Base") forms; unknown codes give blanks.
std::string_view positionShort(int code);
std::string_view positionLong(int code);
// The position as a two-character column, right-aligned (" P", "1B"), blank for none and
// for unknown codes: the forms, the browser's report and the Leader Board.
std::string_view positionColumn(int code);
// The position left-aligned in two characters ("P ", "1B"), "None " for none, "" for
// unknown codes: the biographical lists.
std::string_view positionListText(int code);

// League name of a team code, "" for codes 0..2 and unknown codes.
std::string_view leagueName(int code);
bool isAmericanLeague(int code);  // codes 62..90

// The season's team text: full name of team1 when team2 is 0, else
// abbreviation(team1) + ", " + abbreviation(team2).
std::string teamText(int team1, int team2);

}  // namespace gs
