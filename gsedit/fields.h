// The editor's field tables and value rules: where each field of a header or season record
// stands on its edit screen, its label and width, the help lines of its value prompt, and
// the test a typed value must pass before it is stored in the working copy.
//
// Pure: nothing here draws or touches a file, so every rule can be tried on its own.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/codes.h"
#include "data/records.h"

namespace gs {

// One row of the biographical field table: a header field, where its value stands and how
// wide its input is, and the number the user types for it (0: not shown, not editable).
struct BioField {
    std::string_view label;
    int row;
    int column;
    int width;
    int number;
};

// The header fields in record order (the label order).
inline constexpr std::array<BioField, 21> bioFields{{
    {"ID Number", 0, 0, 0, 0},
    {"First Name", 0, 0, 0, 0},
    {"Last Name", 0, 0, 0, 0},
    {"Real Name", 6, 10, 20, 1},
    {"Bats  ", 8, 10, 1, 2},
    {"Throws", 9, 10, 1, 3},
    {"Primary Position  ", 0, 0, 0, 0},
    {"Secondary Position", 11, 10, 2, 4},
    {"Hall of Fame", 13, 10, 1, 5},
    {"Birth Month", 6, 53, 2, 6},
    {"Birth Day  ", 7, 53, 2, 7},
    {"Birth Year ", 8, 53, 4, 8},
    {"Death Month", 10, 53, 2, 9},
    {"Death Day  ", 11, 53, 2, 10},
    {"Death Year ", 12, 53, 4, 11},
    {"First Year  ", 0, 0, 0, 0},
    {"Last Year   ", 0, 0, 0, 0},
    {"Bat Record", 0, 0, 0, 0},
    {"Pit Record", 0, 0, 0, 0},
    {"Edit Flg", 0, 0, 0, 0},
    {"Spare", 0, 0, 0, 0},
}};

// Field numbers the user types on the biographical screen.
namespace bioField {
constexpr int realName = 1;
constexpr int bats = 2;
constexpr int throws = 3;
constexpr int secondaryPosition = 4;
constexpr int hallOfFame = 5;
constexpr int birthMonth = 6;
constexpr int birthDay = 7;
constexpr int birthYear = 8;
constexpr int deathMonth = 9;
constexpr int deathDay = 10;
constexpr int deathYear = 11;
constexpr int highest = 11;
}  // namespace bioField

// Where a screen's two prompts stand, and the highest field number.
struct PromptPlace {
    int numberRow;
    int numberColumn;
    int valueRow;
    int valueColumn;
    int highestField;
};
inline constexpr PromptPlace bioPrompts{18, 4, 19, 4, bioField::highest};
inline constexpr PromptPlace battingPrompts{18, 3, 19, 3, 25};
inline constexpr PromptPlace pitchingPrompts{18, 3, 19, 3, 26};

// The number a typed text of one to four digits stands for; -1 for any other text.
int typedNumber(const std::string& typed);

// The year of a date text "MM-DD-YYYY" (the console's date); 0 when it has none.
int yearOfDateText(const std::string& date);

// The table row of a biographical field number 1..11; nullptr for any other number.
const BioField* bioFieldByNumber(int number);

// The current value of a biographical field as the screen shows it after " : ": the real
// name with all 20 characters, the one-letter fields as stored, the secondary position in
// two columns (its short name follows separately), the dates as plain numbers.
std::string bioValueText(const PlayerHeader& header, int number);

// The last day of a month as the month change lowers a day to it (28 for February);
// months outside 1..12 count as 31-day months.
int monthLastDay(int month);
// The largest day the day fields accept in a month (29 for February).
int dayLimit(int month);

// False when the value prompt of a field may not be given yet: a day before its month,
// the death year before the death month.
bool bioFieldReady(const PlayerHeader& header, int number);

// The two help lines of a field's value prompt (the second may be empty).
struct HelpLines {
    std::string first;
    std::string second;
    bool operator==(const HelpLines&) const = default;
};
// latestYear is the last year a death year may take (the current year); the death year's
// help line names it.
HelpLines bioHelp(const PlayerHeader& header, int number, int latestYear);

// The input kind of a field: "s" for the real name, "S" for the one-letter fields, "N" for
// the numbers.
char bioFieldKind(int number);

// Tests the value typed for a field and, when it is accepted, stores it in the header
// (with the fields it resets). False, with the header untouched, when it is refused. A
// death year is accepted from the player's last season up to latestYear.
bool acceptBioValue(PlayerHeader& header, int number, const std::string& typed, int latestYear);

// One row of a season field table.
struct StatField {
    std::string_view label;
    int row;
    int column;
    int width;
};

// Fields 1..26 of a batting and a pitching record; batting field 26 is never shown.
inline constexpr std::array<StatField, 26> battingFields{{
    {"Lg/Tm No. 1", 5, 4, 3},       {"Lg/Tm No. 2", 6, 4, 3},
    {"Games      ", 7, 4, 3},       {"At Bats    ", 8, 4, 3},
    {"Hits       ", 9, 4, 3},       {"Doubles    ", 10, 4, 2},
    {"Triples    ", 11, 4, 2},      {"Home Runs  ", 12, 4, 2},
    {"Runs Scored", 13, 4, 3},      {"Runs Batted In ", 5, 28, 3},
    {"Walks          ", 6, 28, 3},  {"Int. Walks     ", 7, 28, 2},
    {"Hit By Pitch   ", 8, 28, 2},  {"Strikouts      ", 9, 28, 3},
    {"Sacrifice Hits ", 10, 28, 2}, {"Sacrifice Flies", 11, 28, 2},
    {"Stolen Bases   ", 12, 28, 3}, {"Caught Stealing", 13, 28, 2},
    {"GIDP           ", 5, 56, 2},  {"Defensive Games", 6, 56, 3},
    {"Put Outs       ", 7, 56, 4},  {"Assists        ", 8, 56, 3},
    {"Errors         ", 9, 56, 3},  {"Double Plays   ", 10, 56, 3},
    {"Passed Balls   ", 11, 56, 2}, {"", 12, 56, 3},
}};
inline constexpr std::array<StatField, 26> pitchingFields{{
    {"Lg/Tm No. 1     ", 5, 4, 3},  {"Lg/Tm No. 2     ", 6, 4, 3},  {"Games           ", 7, 4, 3},
    {"Games Started   ", 8, 4, 2},  {"Games Completed ", 9, 4, 2},  {"Games Finished  ", 10, 4, 3},
    {"Inn. Pitched *10", 11, 4, 4}, {"Batters Faced   ", 12, 4, 4}, {"Hits            ", 13, 4, 3},
    {"Runs           ", 5, 32, 3},  {"Earned Runs    ", 6, 32, 3},  {"Home Runs      ", 7, 32, 2},
    {"Walks          ", 8, 32, 3},  {"Int. Walks     ", 9, 32, 3},  {"Hit Batsmen    ", 10, 32, 2},
    {"Strikeouts     ", 11, 32, 3}, {"Sacrifice Hits ", 12, 32, 2}, {"Sacrifice Flies", 13, 32, 2},
    {"Wild Pitches ", 5, 58, 2},    {"Balks        ", 6, 58, 2},    {"Wins         ", 7, 58, 2},
    {"Losses       ", 8, 58, 2},    {"Shutouts     ", 9, 58, 2},    {"Saves        ", 10, 58, 2},
    {"Relief Wins  ", 11, 58, 2},   {"Relief Losses", 12, 58, 2},
}};

// The table and the prompt places of a category.
const std::array<StatField, 26>& statFields(Category category);
const PromptPlace& statPrompts(Category category);
// The number of fields the screen of a category shows and edits: 25 or 26.
int statFieldCount(Category category);

// The largest team code, which the team fields' help line names and their check accepts.
constexpr int teamFieldMaximum = teamCodeCount - 1;

// The largest value a counting field takes apart from 9999 (from its width, 9997 for the
// innings), or for the team fields the maximum their help line names.
int statFieldMaximum(Category category, int field);

// Tests the value typed for a field of the season of `year` and, when it is accepted,
// stores it (with the fields it resets). False, with the season untouched, when refused.
bool acceptStatValue(SeasonRecord& season, Category category, int year, int field, int value);

// The text of the teams of a season line: the two abbreviations when there is a second
// team, else the full name of the first and, when it has one, ", " and its league.
std::string seasonTeamsText(const SeasonRecord& season);

}  // namespace gs
