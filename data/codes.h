// Code tables of the data set: teams, positions and leagues.
//
// A stored code outside its table never indexes outside it: lookups of unknown codes give
// blank texts of the table's width and no league.
#pragma once

#include <string>
#include <string_view>

namespace gs {

// Codes 0..149 are the table every stored data set was written with; codes 150 and up are
// the clubs of 1993 onward, added after it so that the older codes keep their meaning.
constexpr int originalTeamCodeCount = 150;  // codes 0..149
constexpr int teamCodeCount = 162;          // codes 0..161
constexpr int positionCodeCount = 13;       // codes 0..12

// A last season of stillInExistence marks a club still playing: it fits every later season.
constexpr int stillInExistence = 2000;

// The leagues of team codes, numbered as the league names are listed everywhere.
enum League : int {
    noLeague = 0,  // the special codes 0..2
    americanAssociation = 1,
    unionAssociation = 2,
    playersLeague = 3,
    federalLeague = 4,
    americanLeague = 5,
    nationalLeague = 6,
};
constexpr int leagueNameCount = 7;  // 0 (none) .. 6

struct TeamCode {
    std::string_view abbreviation;  // six characters, e.g. "BOS AL"
    std::string_view name;          // full team name
    League league;
    int firstYear;
    int lastYear;  // stillInExistence marks a club still in existence
    // A second period under the same code (codes 97, 101, 110 and 133); 0 when none.
    int secondFirstYear;
    int secondLastYear;
};

// Entry for a team code; an unknown code gives a blank entry (six spaces, empty name).
const TeamCode& teamCode(int code);
// True when code is 0..161.
bool isTeamCode(int code);
// Whether the club of this code existed in the given season (either period; a period ending
// in stillInExistence has no end). The special codes 0..2 fit every season; unknown codes
// fit none.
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

// The league of a team code; noLeague for codes 0..2 and unknown codes.
League leagueOf(int code);
// Name of a league ("American League"), "" for noLeague and numbers outside 0..6.
std::string_view leagueTitle(int league);
// League name of a team code, "" for codes 0..2 and unknown codes.
std::string_view leagueName(int code);
bool isAmericanLeague(int code);

// The month's abbreviation ("Jan" .. "Dec") for 1..12, "" for any other number.
std::string_view monthAbbreviation(int month);

// The season's team text: full name of team1 when team2 is 0, else
// abbreviation(team1) + ", " + abbreviation(team2).
std::string teamText(int team1, int team2);

}  // namespace gs
