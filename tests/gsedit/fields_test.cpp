// The editor's value rules, one table per group of fields: the biographical checks with
// what an accepted value resets, the help lines that depend on the record, the team-code
// checks with the four second periods, the counting-field maximums and the 9999 rule, the
// innings in thirds, and the season's team text.
#include "gsedit/fields.h"

#include <string>

#include <gtest/gtest.h>

namespace gs::testing {
namespace {

// The year the tests take as the current one: the last a death year may take.
constexpr int currentYear = 2026;

// The numeric header fields a biographical rule reads or writes.
struct Bio {
    // The defaults describe a living right fielder with no secondary position, born 5 February
    // 1930. A zero death month marks him as living, and February lets the day rules be tried
    // without changing the month.
    int primary = 9;
    int secondary = 0;
    int birthMonth = 2;
    int birthDay = 5;
    int birthYear = 1930;
    int deathMonth = 0;
    int deathDay = 0;
    int deathYear = 0;
    // Compares all eight fields, so a case with an accepted value also fails when the rule touches
    // a number it should have left alone.
    bool operator==(const Bio&) const = default;
};

// Lets a failed comparison print the two records as text. It must stay in the namespace of Bio,
// where the test library's lookup finds it. The help and readiness tests can also stream a Bio
// into their messages.
std::ostream& operator<<(std::ostream& out, const Bio& b) {
    return out << "primary " << b.primary << " secondary " << b.secondary << " birth "
               << b.birthMonth << "/" << b.birthDay << "/" << b.birthYear << " death "
               << b.deathMonth << "/" << b.deathDay << "/" << b.deathYear;
}

// A header of a career 1954-1956 holding the fields of b.
PlayerHeader headerOf(const Bio& b) {
    PlayerHeader h;
    // The career years fix the limits the tables name. Birth may fall from 1954 - 45 = 1909 to
    // 1954 - 16 = 1938, and death no earlier than the last season, 1956. Changing either year here
    // means changing those rows and the expected help texts.
    h.firstYear = 1954;
    h.lastYear = 1956;
    // The header keeps 16-bit numbers while Bio uses int to keep the tables readable. The casts
    // lose nothing as long as a table's numbers stay below 32768.
    h.primaryPosition = static_cast<int16_t>(b.primary);
    h.secondaryPosition = static_cast<int16_t>(b.secondary);
    h.birthMonth = static_cast<int16_t>(b.birthMonth);
    h.birthDay = static_cast<int16_t>(b.birthDay);
    h.birthYear = static_cast<int16_t>(b.birthYear);
    h.deathMonth = static_cast<int16_t>(b.deathMonth);
    h.deathDay = static_cast<int16_t>(b.deathDay);
    h.deathYear = static_cast<int16_t>(b.deathYear);
    return h;
}

Bio bioOf(const PlayerHeader& h) {
    // The values are matched to Bio's members by position alone. As they all have the same type,
    // reordering the members of Bio without this list would swap values with no compile error.
    return {h.primaryPosition, h.secondaryPosition, h.birthMonth, h.birthDay,
            h.birthYear,       h.deathMonth,        h.deathDay,   h.deathYear};
}

// Takes its own copy of b, so the shared records plain and dead stay as they are and a row can
// state just its differences from them. The change is a plain function pointer, so a lambda passed
// here cannot capture anything.
Bio with(Bio b, void (*change)(Bio&)) {
    change(b);
    return b;
}

struct BioCase {
    const char* what;
    Bio before;
    // The number the user types at the editor's field prompt: 4 is the secondary position, 6 to 8
    // the birth month, day and year, 9 to 11 the death month, day and year.
    int field;
    // Kept as text, because the rule under test also has to refuse input that is no number, such
    // as an empty string or "1a".
    const char* typed;
    bool accepted;
    Bio after;  // ignored when refused: the header must not change
};

const Bio plain{};
// The birth fields and positions equal those of plain, so resetting the death date must give
// exactly plain. Day 31 is there to be lowered: typing death month 2 turns 7/31/1968 into
// 2/28/1968.
const Bio dead{9, 0, 2, 5, 1930, 7, 31, 1968};

// Two month rules differ on purpose in these rows. Typing February over day 29 or 30 lowers it to
// 28, yet day 29 can then be typed for February, whatever the year. A first death month also fills
// in the rest: month 3 for a living player gives 3/1/1957, the year after his last season, while a
// change of month on an existing date keeps the year. A secondary position equal to the primary is
// refused for 5 but accepted for a pitcher's 1.
const BioCase bioCases[] = {
    // Secondary position.
    {"relief pitcher cannot be a pitcher too",
     with(plain, [](Bio& b) { b.primary = 12; }),
     4,
     "1",
     false,
     {}},
    {"a pitcher's secondary 1 passes the pitcher rule", with(plain, [](Bio& b) { b.primary = 1; }),
     4, "1", true, with(plain, [](Bio& b) { b.primary = 1, b.secondary = 1; })},
    {"outfielder cannot get another outfield position",
     with(plain, [](Bio& b) { b.primary = 7; }),
     4,
     "8",
     false,
     {}},
    {"right fielder cannot get OF", plain, 4, "11", false, {}},
    {"first baseman can get LF", with(plain, [](Bio& b) { b.primary = 3; }), 4, "7", true,
     with(plain, [](Bio& b) { b.primary = 3, b.secondary = 7; })},
    {"primary 0 cannot set secondary 0",
     with(plain, [](Bio& b) { b.primary = 0; }),
     4,
     "0",
     false,
     {}},
    {"secondary 0 removes it", with(plain, [](Bio& b) { b.secondary = 5; }), 4, "0", true, plain},
    {"secondary equal to primary", with(plain, [](Bio& b) { b.primary = 5; }), 4, "5", false, {}},
    {"DH", with(plain, [](Bio& b) { b.primary = 3; }), 4, "10", true,
     with(plain, [](Bio& b) { b.primary = 3, b.secondary = 10; })},
    {"RP is no secondary", with(plain, [](Bio& b) { b.primary = 3; }), 4, "12", false, {}},
    {"99 is no position", plain, 4, "99", false, {}},
    // Birth month, lowering the day to the month's last day.
    {"month 0", plain, 6, "0", false, {}},
    {"month 13", plain, 6, "13", false, {}},
    {"February lowers 30 to 28", with(plain, [](Bio& b) { b.birthMonth = 1, b.birthDay = 30; }), 6,
     "2", true, with(plain, [](Bio& b) { b.birthMonth = 2, b.birthDay = 28; })},
    {"February lowers 29 to 28", with(plain, [](Bio& b) { b.birthMonth = 3, b.birthDay = 29; }), 6,
     "2", true, with(plain, [](Bio& b) { b.birthMonth = 2, b.birthDay = 28; })},
    {"April lowers 31 to 30", with(plain, [](Bio& b) { b.birthMonth = 3, b.birthDay = 31; }), 6,
     "4", true, with(plain, [](Bio& b) { b.birthMonth = 4, b.birthDay = 30; })},
    {"December keeps 31", with(plain, [](Bio& b) { b.birthMonth = 1, b.birthDay = 31; }), 6, "12",
     true, with(plain, [](Bio& b) { b.birthMonth = 12, b.birthDay = 31; })},
    // Birth day by the month.
    {"29 February", plain, 7, "29", true, with(plain, [](Bio& b) { b.birthDay = 29; })},
    {"30 February", plain, 7, "30", false, {}},
    {"30 April", with(plain, [](Bio& b) { b.birthMonth = 4; }), 7, "30", true,
     with(plain, [](Bio& b) { b.birthMonth = 4, b.birthDay = 30; })},
    {"31 April", with(plain, [](Bio& b) { b.birthMonth = 4; }), 7, "31", false, {}},
    {"31 January", with(plain, [](Bio& b) { b.birthMonth = 1; }), 7, "31", true,
     with(plain, [](Bio& b) { b.birthMonth = 1, b.birthDay = 31; })},
    {"32 January", with(plain, [](Bio& b) { b.birthMonth = 1; }), 7, "32", false, {}},
    {"day 0", plain, 7, "0", false, {}},
    // Birth year: 45 to 16 years before the first season.
    {"45 years before", plain, 8, "1909", true, with(plain, [](Bio& b) { b.birthYear = 1909; })},
    {"46 years before", plain, 8, "1908", false, {}},
    {"16 years before", plain, 8, "1938", true, with(plain, [](Bio& b) { b.birthYear = 1938; })},
    {"15 years before", plain, 8, "1939", false, {}},
    // Death month.
    {"a first death month", plain, 9, "3", true,
     with(plain, [](Bio& b) { b.deathMonth = 3, b.deathDay = 1, b.deathYear = 1957; })},
    {"zero resets the date", dead, 9, "0", true, plain},
    {"a new month lowers the day", dead, 9, "2", true,
     with(dead, [](Bio& b) { b.deathMonth = 2, b.deathDay = 28; })},
    {"death month 13", dead, 9, "13", false, {}},
    {"zero for a living player", plain, 9, "0", true, plain},
    // Death day and year.
    {"death day 29 February", with(dead, [](Bio& b) { b.deathMonth = 2, b.deathDay = 1; }), 10,
     "29", true, with(dead, [](Bio& b) { b.deathMonth = 2, b.deathDay = 29; })},
    {"death day 30 February",
     with(dead, [](Bio& b) { b.deathMonth = 2, b.deathDay = 1; }),
     10,
     "30",
     false,
     {}},
    {"death in the last season", dead, 11, "1956", true,
     with(dead, [](Bio& b) { b.deathYear = 1956; })},
    {"death before the last season", dead, 11, "1955", false, {}},
    {"death in 2010", dead, 11, "2010", true, with(dead, [](Bio& b) { b.deathYear = 2010; })},
    {"death in 2021, past the old bound", dead, 11, "2021", true,
     with(dead, [](Bio& b) { b.deathYear = 2021; })},
    {"death in the current year", dead, 11, "2026", true,
     with(dead, [](Bio& b) { b.deathYear = 2026; })},
    {"death after the current year", dead, 11, "2027", false, {}},
    // What is not a number.
    {"empty", plain, 6, "", false, {}},
    {"a letter", plain, 6, "1a", false, {}},
    {"no such field", plain, 12, "1", false, {}},
};

TEST(EditorBioRules, ValuesAreTestedAndStoredWithWhatTheyReset) {
    for (const BioCase& c : bioCases) {
        // Built anew for each row, so rows don't depend on their order or on what an earlier one
        // stored.
        PlayerHeader h = headerOf(c.before);
        // Must be copied before the call, which changes the header in place.
        const PlayerHeader original = h;
        EXPECT_EQ(acceptBioValue(h, c.field, c.typed, currentYear), c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_EQ(bioOf(h), c.after) << c.what;
        } else {
            // Compares the whole header and not just the fields of Bio, so a rule that stores
            // first and refuses afterwards is caught even if it touched a name or a record number.
            EXPECT_EQ(h, original) << c.what << ": a refused value changed the header";
        }
    }
}

TEST(EditorBioRules, TextFields) {
    struct TextCase {
        int field;
        const char* typed;
        bool accepted;
        // Written with the padding the header keeps: a real name fills 20 bytes, so the 11 letters
        // and space of "Henry louis" are followed by 9 blanks. The other text fields hold one
        // character.
        const char* stored;  // the field's bytes after an accepted value
    };
    // Just the first letter is raised to a capital; the rest stays as typed, as in "J. r. r.". One
    // space blanks the name, while empty input is refused. In a new row, mind that a hex escape
    // swallows any following hex digit: "\xa4" before an "a" has to be split into two literals.
    const TextCase cases[] = {
        {1, "henry louis", true, "Henry louis         "},
        {1, " ", true, "                    "},
        {1, "j. r. r.", true, "J. r. r.            "},
        {1, "\x82mile", true, "\x90mile               "},  // émile: É, the code page's capital
        {1, "\xa4o\xa4o", true, "\xa5o\xa4o                "},  // ñoño
        {1, "\xa0ngel", true, "\xa0ngel               "},  // á has no capital in the code page
        {1, "", false, ""},
        {2, "R", true, "R"},
        {2, "L", true, "L"},
        {2, "B", true, "B"},
        {2, "X", false, ""},
        {3, "B", true, "B"},
        {3, "RL", false, ""},
        {5, "Y", true, "Y"},
        {5, "N", true, "N"},
        {5, "X", false, ""},
    };
    for (const TextCase& c : cases) {
        PlayerHeader h;
        // Nonblank contents to start from, so that a refused value that wiped or replaced a field
        // would show, and so that the single space is seen to remove a name that was there.
        h.realName.assign("Old Name");
        h.bats.assign("R");
        h.throws.assign("R");
        h.hallOfFame.assign("N");
        const PlayerHeader original = h;
        EXPECT_EQ(acceptBioValue(h, c.field, c.typed, currentYear), c.accepted)
            << c.field << " " << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(h, original);
            // A refused row has no stored text to compare; its last column is a filler.
            continue;
        }
        // Picks the member by field number. Any number other than 1, 2 or 3 ends at hallOfFame, so
        // a row for a further text field needs a branch of its own here.
        const std::string stored = c.field == 1   ? h.realName.full()
                                   : c.field == 2 ? h.bats.full()
                                   : c.field == 3 ? h.throws.full()
                                                  : h.hallOfFame.full();
        EXPECT_EQ(stored, c.stored) << c.field << " " << c.typed;
    }
}

// A day can't be checked without its month, and a death year has no meaning while the death month
// is 0. The birth year depends on the first season instead, so field 8 is ready even with birth
// month 0.
TEST(EditorBioRules, DaysAndDeathYearWaitForTheirMonth) {
    struct ReadyCase {
        Bio bio;
        int field;
        bool ready;
    };
    const ReadyCase cases[] = {
        {with(plain, [](Bio& b) { b.birthMonth = 0; }), 7, false},
        {plain, 7, true},
        {plain, 10, false},
        {plain, 11, false},
        {plain, 9, true},
        {dead, 10, true},
        {dead, 11, true},
        {with(plain, [](Bio& b) { b.birthMonth = 0; }), 8, true},
    };
    for (const ReadyCase& c : cases)
        EXPECT_EQ(bioFieldReady(headerOf(c.bio), c.field), c.ready) << c.field << " " << c.bio;
}

// The limits in these texts have to agree with what acceptBioValue takes, so a changed bound
// belongs in both tests. The row for field 10 sets death month 6 but leaves birth month 2: an
// answer of 30 instead of 29 shows that the death month was used.
TEST(EditorBioRules, HelpLinesFollowTheRecord) {
    struct HelpCase {
        Bio bio;
        int field;
        HelpLines help;
    };
    const HelpCase cases[] = {
        {plain, 7, {"Enter a day between 1 and 29", ""}},
        {with(plain, [](Bio& b) { b.birthMonth = 9; }), 7, {"Enter a day between 1 and 30", ""}},
        {with(plain, [](Bio& b) { b.birthMonth = 8; }), 7, {"Enter a day between 1 and 31", ""}},
        {with(dead, [](Bio& b) { b.deathMonth = 6; }), 10, {"Enter a day between 1 and 30", ""}},
        {plain, 8, {"Enter a year between 1909 and 1938", ""}},
        {plain, 11, {"Enter a year between 1956 and 2026", ""}},
        {plain, 9, {"Enter a month between 0 and 12", "Zero will also reset Fields 10 & 11"}},
        {plain,
         4,
         {"0=None  1= P  2= C  3=1B  4=2B  5=3B", "6=SS    7=LF  8=CF  9=RF 10=DH 11=OF"}},
        {plain, 1, {"Enter Players First and Middle Name", "or a single space to remove the name"}},
    };
    for (const HelpCase& c : cases)
        EXPECT_EQ(bioHelp(headerOf(c.bio), c.field, currentYear), c.help) << c.field;
}

// The year is the last part of a month-day-year text. Text without a readable year gives 0, and a
// damaged one such as "20x6" must not yield the digits before the letter.
TEST(EditorBioRules, TheCurrentYearComesFromTheDateText) {
    EXPECT_EQ(yearOfDateText("12-24-2026"), 2026);
    EXPECT_EQ(yearOfDateText("01-01-1992"), 1992);
    EXPECT_EQ(yearOfDateText(""), 0);
    EXPECT_EQ(yearOfDateText("12-24-20x6"), 0);
}

// One season field test: the season's teams before, the value typed, and the teams after.
struct TeamCase {
    const char* what;
    // Passed to the rule beside the record, since the year decides whether a team code is allowed.
    int year;
    int team1;
    int team2;
    int field;
    int value;
    bool accepted;
    // Compared for accepted rows alone. Refused rows are checked against the whole record as it
    // was, so the numbers they carry here have no effect.
    int team1After;
    int team2After;
};

// A club with two periods is probed inside both and in the gap: code 97 passes in 1935 and 1941
// but not in 1938 or 1953. Codes 1 and 2 mean three and four teams; as a first team they skip the
// year check and clear the second team, and as a second team they are refused. A second team needs
// an ordinary first team that differs from it. The last code is 161.
const TeamCase teamCases[] = {
    {"first team equal to the second", 1950, 81, 66, 1, 66, false, 0, 0},
    {"Boston Braves, first period", 1935, 0, 0, 1, 97, true, 97, 0},
    {"Boston Braves, between the periods", 1938, 0, 0, 1, 97, false, 0, 0},
    {"Boston Braves, second period from", 1941, 0, 0, 1, 97, true, 97, 0},
    {"Boston Braves, second period", 1948, 0, 0, 1, 97, true, 97, 0},
    {"Boston Braves, after both", 1953, 0, 0, 1, 97, false, 0, 0},
    {"Brooklyn Dodgers, first period", 1912, 0, 0, 1, 101, true, 101, 0},
    {"Brooklyn Dodgers, between", 1920, 0, 0, 1, 101, false, 0, 0},
    {"Brooklyn Dodgers, second period", 1957, 0, 0, 1, 101, true, 101, 0},
    {"Cincinnati Reds, between", 1955, 0, 0, 1, 110, false, 0, 0},
    {"Cincinnati Reds, first period", 1952, 0, 0, 1, 110, true, 110, 0},
    {"Cincinnati Reds, second period", 1959, 0, 0, 1, 110, true, 110, 0},
    {"Phillies, between", 1944, 0, 0, 1, 133, false, 0, 0},
    {"Phillies, second period", 1946, 0, 0, 1, 133, true, 133, 0},
    {"Phillies, first period", 1943, 0, 0, 1, 133, true, 133, 0},
    {"an ordinary club before its years", 1950, 0, 0, 1, 3, false, 0, 0},
    {"the last code of the first table", 1880, 0, 0, 1, 149, true, 149, 0},
    {"Colorado Rockies before their first season", 1992, 0, 0, 1, 150, false, 0, 0},
    {"Colorado Rockies, still playing", 2024, 0, 0, 1, 150, true, 150, 0},
    {"California Angels in their last season", 1996, 0, 0, 1, 67, true, 67, 0},
    {"California Angels after their last season", 1997, 0, 0, 1, 67, false, 0, 0},
    {"Anaheim Angels", 1997, 0, 0, 1, 152, true, 152, 0},
    {"Montreal Expos in their last season", 2004, 0, 0, 1, 126, true, 126, 0},
    {"Montreal Expos after their last season", 2005, 0, 0, 1, 126, false, 0, 0},
    {"Houston Astros in the AL after the NL", 2013, 0, 0, 1, 117, false, 0, 0},
    {"Red Sox after 2000", 2022, 0, 0, 1, 66, true, 66, 0},
    {"the last code", 2022, 0, 0, 1, 161, true, 161, 0},
    {"a code beyond the table", 2022, 0, 0, 1, 162, false, 0, 0},
    {"9999 is no team", 1950, 0, 0, 1, 9999, false, 0, 0},
    {"three teams need no year and clear the second", 1950, 81, 66, 1, 1, true, 1, 0},
    {"four teams", 1950, 81, 66, 1, 2, true, 2, 0},
    {"second team without a first", 1950, 0, 0, 2, 66, false, 0, 0},
    {"second team 1", 1950, 81, 0, 2, 1, false, 81, 0},
    {"second team 2", 1950, 81, 0, 2, 2, false, 81, 0},
    {"second team equal to the first", 1950, 81, 0, 2, 81, false, 81, 0},
    {"second team after three teams", 1950, 1, 0, 2, 66, false, 1, 0},
    {"second team after four teams", 1950, 2, 0, 2, 66, false, 2, 0},
    {"a second team", 1950, 81, 0, 2, 66, true, 81, 66},
    {"a second team outside its years", 1900, 81, 66, 2, 64, false, 81, 66},
    {"second team 150", 1950, 81, 0, 2, 150, false, 81, 0},
    {"zero removes the second team", 1950, 81, 66, 2, 0, true, 81, 0},
};

// The same table runs for both categories, because fields 1 and 2 follow the same team rules in
// batting and pitching seasons.
TEST(EditorStatRules, TeamCodesMustFitTheSeason) {
    for (Category category : {Category::batting, Category::pitching}) {
        for (const TeamCase& c : teamCases) {
            SeasonRecord s;
            s.setField(1, static_cast<int16_t>(c.team1));
            s.setField(2, static_cast<int16_t>(c.team2));
            // A nonzero count beside the teams. It must survive an accepted team code, including
            // second team 0, which removes just that team and not the season's numbers.
            s.setField(3, 12);
            const SeasonRecord original = s;
            EXPECT_EQ(acceptStatValue(s, category, c.year, c.field, c.value), c.accepted) << c.what;
            if (!c.accepted) {
                EXPECT_EQ(s, original) << c.what;
                continue;
            }
            EXPECT_EQ(s.field(1), c.team1After) << c.what;
            EXPECT_EQ(s.field(2), c.team2After) << c.what;
            EXPECT_EQ(s.field(3), 12) << c.what;
        }
    }
}

TEST(EditorStatRules, FirstTeamZeroClearsTheSeasonButNotWhatTheScreenDoesNotShow) {
    for (Category category : {Category::batting, Category::pitching}) {
        SeasonRecord s;
        // Gives field n the value n + 40, from 41 to 66. None is zero beforehand, so a field that
        // the clearing missed stands out, and field 26 can be recognised afterwards by its 66.
        for (int n = 1; n <= 26; ++n)
            s.setField(n, static_cast<int16_t>(n + 40));
        // A recognisable pattern in the record's bytes after the numbered fields. Clearing a
        // season must leave them alone, so zeroing the whole record would fail here.
        s.tail.fill(0xAB);
        ASSERT_TRUE(acceptStatValue(s, category, 1950, 1, 0));
        // Stops at 25 because field 26 is cleared for pitching but kept for batting, and is
        // checked separately.
        for (int n = 1; n <= 25; ++n)
            EXPECT_EQ(s.field(n), 0) << n;
        // Batting field 26 is never shown or changed; the pitcher's 26th is Relief Losses.
        EXPECT_EQ(s.field(26), category == Category::batting ? 66 : 0);
        for (uint8_t b : s.tail)
            EXPECT_EQ(b, 0xAB);
    }
}

TEST(EditorStatRules, CountsWithinTheirWidthWith9999ForUnknownAndInningsInThirds) {
    struct CountCase {
        Category category;
        int field;
        int value;
        bool accepted;
    };
    // Batting field 8 takes 0 to 99 and then 9999, with nothing between. For pitching field 7 the
    // last digit counts thirds of an inning: 2000 is 200 innings, 2003 is 200 1/3 and 2007 is 200
    // 2/3, so 2001 and 2005 are refused. 9998 fails there for the same reason, though field 8
    // accepts it.
    const CountCase cases[] = {
        {Category::batting, 8, 99, true},     {Category::batting, 8, 100, false},
        {Category::batting, 8, 9999, true},   {Category::batting, 8, 9998, false},
        {Category::batting, 8, 0, true},      {Category::batting, 3, 999, true},
        {Category::batting, 3, 1000, false},  {Category::batting, 21, 9998, true},
        {Category::batting, 21, 9999, true},  {Category::batting, 25, 100, false},
        {Category::batting, 26, 5, false},    {Category::batting, 0, 5, false},
        {Category::pitching, 7, 2003, true},  {Category::pitching, 7, 2007, true},
        {Category::pitching, 7, 2000, true},  {Category::pitching, 7, 2005, false},
        {Category::pitching, 7, 2001, false}, {Category::pitching, 7, 9997, true},
        {Category::pitching, 7, 9998, false}, {Category::pitching, 7, 9999, true},
        {Category::pitching, 7, 9990, true},  {Category::pitching, 8, 9998, true},
        {Category::pitching, 4, 99, true},    {Category::pitching, 4, 100, false},
        {Category::pitching, 26, 99, true},   {Category::pitching, 26, 100, false},
        {Category::pitching, 26, 9999, true}, {Category::pitching, 27, 1, false},
    };
    for (const CountCase& c : cases) {
        SeasonRecord s;
        s.setField(1, 81);
        // No row types a 7, so an accepted value always differs from what the field held, and a
        // rule that accepted it without storing it would be noticed.
        for (int n = 3; n <= 26; ++n)
            s.setField(n, 7);
        SeasonRecord expected = s;
        // Changes the expected record for accepted rows alone. The one comparison below then
        // covers both outcomes, and setField is not called with numbers such as 27 that the rule
        // refuses.
        if (c.accepted) expected.setField(c.field, static_cast<int16_t>(c.value));
        EXPECT_EQ(acceptStatValue(s, c.category, 1950, c.field, c.value), c.accepted)
            << "field " << c.field << " value " << c.value;
        EXPECT_EQ(s, expected) << "field " << c.field << " value " << c.value;
    }
}

// These are the largest ordinary values, without 9999, which stands for unknown. That leaves 9998
// for the widest counts and 9997 for innings, where the last digit can be no more than 7. For the
// team fields it is the last team code.
TEST(EditorStatRules, MaximumsNamedByTheHelpLine) {
    struct MaxCase {
        Category category;
        int field;
        int maximum;
    };
    const MaxCase cases[] = {
        {Category::batting, 1, 161},   {Category::batting, 2, 161},   {Category::batting, 3, 999},
        {Category::batting, 6, 99},    {Category::batting, 21, 9998}, {Category::pitching, 7, 9997},
        {Category::pitching, 8, 9998}, {Category::pitching, 26, 99},
    };
    for (const MaxCase& c : cases)
        EXPECT_EQ(statFieldMaximum(c.category, c.field), c.maximum) << c.field;
    // The counts differ because batting field 26 is not offered for editing; this is why value 5
    // for it is refused above.
    EXPECT_EQ(statFieldCount(Category::batting), 25);
    EXPECT_EQ(statFieldCount(Category::pitching), 26);
}

TEST(EditorStatRules, SeasonTeamText) {
    struct TextCase {
        int team1;
        int team2;
        const char* text;
    };
    // One team gives its full name and league; two give short forms joined by a comma. Codes
    // outside the table, such as 162 or -4, must give an empty text, since a damaged record can
    // hold them.
    const TextCase cases[] = {
        {30, 0, "Altoona Mountain Citys, Union Association"},
        {29, 0, "Washington Statesmen, American Association"},
        {0, 0, "Did Not Play in Major Leagues"},
        {1, 0, "Three Teams"},
        {81, 66, "NY  AL, BOS AL"},
        {60, 0, "PIttsburgh Rebels, Federal League"},
        {150, 0, "Colorado Rockies, National League"},
        {160, 0, "Houston Astros, American League"},
        {156, 152, "LA  AL, ANA AL"},
        {162, 0, ""},
        {-4, 0, ""},
    };
    for (const TextCase& c : cases) {
        SeasonRecord s;
        // Set directly and not through acceptStatValue, which would refuse codes such as 162
        // before the text could be tried.
        s.setField(1, static_cast<int16_t>(c.team1));
        s.setField(2, static_cast<int16_t>(c.team2));
        EXPECT_EQ(seasonTeamsText(s), c.text) << c.team1 << " " << c.team2;
    }
}

}  // namespace
}  // namespace gs::testing
