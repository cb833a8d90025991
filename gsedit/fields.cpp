// The editor's value rules: the help lines of each field and the tests a typed value must
// pass, with what an accepted value stores.
#include "gsedit/fields.h"

#include <cctype>

#include "console/cp437.h"
#include "data/codes.h"

namespace gs {

namespace {

// Codes 7, 8 and 9 are the single outfield places and 11 is the general outfielder; for the
// secondary position rule they count as one group.
bool isOutfield(int position) {
    return position == 7 || position == 8 || position == 9 || position == 11;
}

// The day lowered to the last day of the month when it is larger.
int16_t dayWithin(int day, int month) {
    // Uses the 28-day February, so a day of 31 becomes 28 when the month changes to 2, and 30 when
    // it changes to 4. A smaller day, 0 included, is kept.
    const int last = monthLastDay(month);
    return static_cast<int16_t>(day > last ? last : day);
}

// A year with one leading space, as the help lines write it.
std::string spacedYear(int year) {
    return " " + std::to_string(year);
}

// The secondary position rule: no second pitcher's role for a relief pitcher, no second
// outfield position for an outfielder, and otherwise a code 0..11 other than the primary.
bool secondaryAllowed(int primary, int v) {
    // The order matters: pitcher and outfield codes are decided by their own rules before the
    // general one. With primary 8, code 7 is refused although it differs; with primary 3, codes 0
    // and 10 pass and 12 is too large.
    if (v == 1) return primary != 12;
    if (isOutfield(v)) return !isOutfield(primary);
    return v != primary && v <= 11;
}

// The tests of the two team fields, in their order; true when the code may be stored.
bool teamAllowed(const SeasonRecord& season, int year, int field, int v) {
    // Both teams are read from the season as it stands, so the result depends on what was stored
    // before. A team can't be entered twice: the new code is compared with the other field.
    const int team1 = season.field(1);
    const int team2 = season.field(2);
    if (field == 1 && team2 != 0 && v == team2) return false;
    // A second team needs a real first team. Codes 1 and 2 can stand only in the first field, and
    // while one of them is there the second field takes nothing, not even 0.
    if (field == 2 && (team1 == 0 || v == 1 || v == 2 || v == team1 || team1 == 1 || team1 == 2))
        return false;
    if (v > teamFieldMaximum) return false;
    // Codes below 3 skip the year test; from 3 up the team must have existed in the season's year.
    // With a real first team, 0 passes here and removes the second team.
    return v < 3 || teamExistedIn(v, year);
}

}  // namespace

int yearOfDateText(const std::string& date) {
    // "MM-DD-YYYY": the year is the last four characters.
    if (date.size() < 4) return 0;
    // "07-04-1994" gives 1994. When the last four characters are not all digits, typedNumber
    // returns -1 and the result becomes 0.
    const int year = typedNumber(date.substr(date.size() - 4));
    return year < 0 ? 0 : year;
}

// Returns -1 for anything but one to four digits, so callers can refuse bad text with a simple
// range test. The length limit keeps the result at 9999 or less, which is what lets accepted
// values be cast to int16_t without loss.
int typedNumber(const std::string& typed) {
    if (typed.empty() || typed.size() > 4) return -1;
    int value = 0;
    for (char ch : typed) {
        if (ch < '0' || ch > '9') return -1;
        value = value * 10 + (ch - '0');
    }
    return value;
}

const BioField* bioFieldByNumber(int number) {
    // Numbers below 1 are turned away before the search, so a table row without a positive number
    // can't be found by typing. Callers must be ready for a null pointer.
    if (number < 1) return nullptr;
    for (const BioField& field : bioFields) {
        if (field.number == number) return &field;
    }
    return nullptr;
}

std::string bioValueText(const PlayerHeader& h, int number) {
    switch (number) {
        case bioField::realName:
            return h.realName.full();
        case bioField::bats:
            return h.bats.full();
        case bioField::throws:
            return h.throws.full();
        case bioField::hallOfFame:
            return h.hallOfFame.full();
        case bioField::secondaryPosition: {
            std::string text = std::to_string(h.secondaryPosition);
            // Pads to two characters so that one-digit codes align with two-digit ones: 7 becomes
            // " 7", 11 stays "11".
            if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
            return text;
        }
        case bioField::birthMonth:
            return std::to_string(h.birthMonth);
        case bioField::birthDay:
            return std::to_string(h.birthDay);
        case bioField::birthYear:
            return std::to_string(h.birthYear);
        case bioField::deathMonth:
            return std::to_string(h.deathMonth);
        case bioField::deathDay:
            return std::to_string(h.deathDay);
        case bioField::deathYear:
            return std::to_string(h.deathYear);
        default:
            return {};
    }
}

// The month length used when a stored day has to be lowered; February counts as 28 here, while
// dayLimit lets a user type 29.
int monthLastDay(int month) {
    if (month == 2) return 28;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    return 31;
}

// The highest day a user may type. The year is not looked at, so 29 is accepted for February in
// any year.
int dayLimit(int month) {
    return month == 2 ? 29 : monthLastDay(month);
}

// A day can be tested only against a month, so the day fields wait until their month is set. The
// death year waits too, because month 0 stands for no death date at all.
bool bioFieldReady(const PlayerHeader& h, int number) {
    if (number == bioField::birthDay) return h.birthMonth != 0;
    if (number == bioField::deathDay || number == bioField::deathYear) return h.deathMonth != 0;
    return true;
}

// The ranges shown here repeat the tests in acceptBioValue, so a change to one needs the same
// change in the other. With a first year of 1950 the birth year line reads 1905 to 1934.
HelpLines bioHelp(const PlayerHeader& h, int number, int latestYear) {
    switch (number) {
        case bioField::realName:
            return {"Enter Players First and Middle Name", "or a single space to remove the name"};
        case bioField::bats:
        case bioField::throws:
            return {"R = Right, L = Left, B = Both", ""};
        case bioField::secondaryPosition:
            return {"0=None  1= P  2= C  3=1B  4=2B  5=3B", "6=SS    7=LF  8=CF  9=RF 10=DH 11=OF"};
        case bioField::hallOfFame:
            return {"N = No, Y = Yes", ""};
        case bioField::birthMonth:
            return {"Enter a month between 1 and 12", ""};
        case bioField::birthDay:
            return {"Enter a day between 1 and " + std::to_string(dayLimit(h.birthMonth)), ""};
        case bioField::deathDay:
            return {"Enter a day between 1 and " + std::to_string(dayLimit(h.deathMonth)), ""};
        case bioField::birthYear:
            return {"Enter a year between" + spacedYear(h.firstYear - 45) + " and" +
                        spacedYear(h.firstYear - 16),
                    ""};
        case bioField::deathMonth:
            return {"Enter a month between 0 and 12", "Zero will also reset Fields 10 & 11"};
        case bioField::deathYear:
            return {
                "Enter a year between" + spacedYear(h.lastYear) + " and" + spacedYear(latestYear),
                ""};
        default:
            return {};
    }
}

char bioFieldKind(int number) {
    switch (number) {
        case bioField::realName:
            return 's';
        case bioField::bats:
        case bioField::throws:
        case bioField::hallOfFame:
            return 'S';
        default:
            return 'N';
    }
}

// Tests a typed value and stores it only when it passes; a refused value leaves the header as it
// was. Text fields are settled in the first switch, and the rest must be numbers to reach the
// second.
bool acceptBioValue(PlayerHeader& h, int number, const std::string& typed, int latestYear) {
    switch (number) {
        case bioField::realName: {
            if (typed.empty()) return false;
            std::string name = typed;
            // Only the first character is raised. The cast to uint8_t keeps CP437 letters above
            // 127 from becoming negative values.
            name[0] = static_cast<char>(cp437UpperCase(static_cast<uint8_t>(name[0])));
            h.realName.assign(name);
            return true;
        }
        case bioField::bats:
        case bioField::throws:
            if (typed != "R" && typed != "L" && typed != "B") return false;
            (number == bioField::bats ? h.bats : h.throws).assign(typed);
            return true;
        case bioField::hallOfFame:
            if (typed != "Y" && typed != "N") return false;
            h.hallOfFame.assign(typed);
            return true;
        default:
            break;
    }
    const int v = typedNumber(typed);
    if (v < 0) return false;
    switch (number) {
        case bioField::secondaryPosition:
            if (!secondaryAllowed(h.primaryPosition, v)) return false;
            h.secondaryPosition = static_cast<int16_t>(v);
            return true;
        case bioField::birthMonth:
            if (v < 1 || v > 12) return false;
            h.birthMonth = static_cast<int16_t>(v);
            // The day follows the new month, so the pair stays valid: day 31 with month 6 becomes
            // day 30.
            h.birthDay = dayWithin(h.birthDay, v);
            return true;
        case bioField::birthDay:
        case bioField::deathDay: {
            const int month = number == bioField::birthDay ? h.birthMonth : h.deathMonth;
            if (v < 1 || v > dayLimit(month)) return false;
            (number == bioField::birthDay ? h.birthDay : h.deathDay) = static_cast<int16_t>(v);
            return true;
        }
        case bioField::birthYear:
            if (v < h.firstYear - 45 || v > h.firstYear - 16) return false;
            h.birthYear = static_cast<int16_t>(v);
            return true;
        case bioField::deathMonth:
            if (v > 12) return false;
            if (v == 0) {
                // Month 0 clears the whole death date, so no day or year is left without a month.
                h.deathMonth = h.deathDay = h.deathYear = 0;
            } else if (h.deathMonth == 0) {
                // The first death month also fills in the day and year, so the date is never half
                // set. With a last season of 1990 the year starts as 1991, and the user can then
                // change both fields.
                h.deathMonth = static_cast<int16_t>(v);
                h.deathDay = 1;
                h.deathYear = static_cast<int16_t>(h.lastYear + 1);
            } else {
                h.deathMonth = static_cast<int16_t>(v);
                // A date already present keeps its year, and its day unless the new month is
                // shorter.
                h.deathDay = dayWithin(h.deathDay, v);
            }
            return true;
        case bioField::deathYear:
            if (v < h.lastYear || v > latestYear) return false;
            h.deathYear = static_cast<int16_t>(v);
            return true;
        default:
            return false;
    }
}

const std::array<StatField, 26>& statFields(Category category) {
    return category == Category::batting ? battingFields : pitchingFields;
}

const PromptPlace& statPrompts(Category category) {
    return category == Category::batting ? battingPrompts : pitchingPrompts;
}

int statFieldCount(Category category) {
    return statPrompts(category).highestField;
}

int statFieldMaximum(Category category, int field) {
    if (field == 1 || field == 2) return teamFieldMaximum;
    // This test must come before the table lookup below, which indexes with field - 1.
    if (field < 1 || field > SeasonRecord::fieldCount) return 0;
    // The last digit of this field may be only 0, 3 or 7, so 9997 is the largest four-digit value
    // that fits the rule.
    if (category == Category::pitching && field == pit::inningsPitchedX10) return 9997;
    switch (statFields(category)[field - 1].width) {
        case 1:
            return 9;
        case 2:
            return 99;
        case 3:
            return 999;
        default:
            return 9998;
    }
}

// Tests and stores one statistic, or a team with its effects on other fields. The season changes
// only after all tests for the value have passed.
bool acceptStatValue(SeasonRecord& season, Category category, int year, int field, int v) {
    const int last = statFieldCount(category);
    if (field < 1 || field > last || v < 0) return false;
    if (field == 1 || field == 2) {
        if (!teamAllowed(season, year, field, v)) return false;
        if (field == 2) {
            // Field 2 stands alone: setting it, or clearing it with 0, touches no other field.
            season.setField(2, static_cast<int16_t>(v));
        } else if (v == 0) {
            // The player did not play in the major leagues that season.
            for (int n = 2; n <= last; ++n)
                season.setField(n, 0);
            season.setField(1, 0);
        } else {
            season.setField(1, static_cast<int16_t>(v));
            // Codes 1 and 2 allow no second team, so one stored earlier is removed to keep the
            // rule teamAllowed enforces.
            if (v == 1 || v == 2) season.setField(2, 0);
        }
        return true;
    }
    if (v > unknownCount) return false;
    // The unknown marker skips the field's maximum and the innings test, so it can be stored in
    // every count, even one whose width gives a limit of 9.
    if (v != unknownCount) {
        if (v > statFieldMaximum(category, field)) return false;
        if (category == Category::pitching && field == pit::inningsPitchedX10) {
            // Innings are stored times ten with thirds as the last digit: 2003 is 200 and a third,
            // 2007 is 200 and two thirds, and 2005 is refused.
            const int thirds = v % 10;
            if (thirds != 0 && thirds != 3 && thirds != 7) return false;
        }
    }
    season.setField(field, static_cast<int16_t>(v));
    return true;
}

std::string seasonTeamsText(const SeasonRecord& season) {
    const int team1 = season.field(1);
    const int team2 = season.field(2);
    // With two teams the text comes from teamText. A single team is written as its name, followed
    // by a comma and the league when the code has one.
    if (team2 != 0) return teamText(team1, team2);
    std::string text(teamCode(team1).name);
    const std::string_view league = leagueName(team1);
    if (!league.empty()) text += ", " + std::string(league);
    return text;
}

}  // namespace gs
