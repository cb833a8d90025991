// The orders of a data set: header records, the five sort-index columns and the initial
// index, with accents and case folded and non-letters ignored.
#include <gtest/gtest.h>

#include "tests/import/fixture_league.h"
#include "tools/gsimport/name_text.h"

namespace gs::importer::testing {
namespace {

// Checks how names are turned into code page 437 and folded for sorting, and then the orders that
// an imported data set builds on those names. The order tests import one league of ten players
// into memory and follow the sort-index columns to the player headers, so the lists can be
// compared as readable names. Positions in these lists, header numbers and letter numbers count
// from 1. The initial index is checked against the same league, so a player added to it changes
// the expected values in several tests.
TEST(NameText, Utf8BecomesCodePage437) {
    const struct {
        const char* utf8;
        // Literals are broken after a hex escape wherever the next letter is also a hex digit:
        // without the break, the a after \xA4 would be read as part of the escape.
        const char* cp437;
    } cases[] = {
        {"Plain", "Plain"},
        {"Peña",
         "Pe\xA4"
         "a"},
        {"Échevarría",
         "\x90"
         "chevarr\xA1"
         "a"},
        {"Müller-Åberg",
         "M\x81ller-\x8F"
         "berg"},
        {"Ávila", "Avila"},  // capital A acute is not in the code page
        {"Łukasz Ōta", "Lukasz Ota"},
        {"Œuvre", "OEuvre"},
        {"Strauß", "Strau\xE1"},
        {"O’Neil", "O'Neil"},
        {"\xE9t\xE9", "\x82t\x82"},  // Latin-1 bytes that are not UTF-8
        {"日本", "??"},
    };
    // A letter the code page lacks falls back to its plain form, and one may become two, as with
    // OE, so the result can have more letters than the name. What has no fallback turns into one
    // question mark for each character, not for each byte.
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToCp437(c.utf8), c.cp437) << c.utf8;
}

// Spaces, digits and punctuation vanish, but particles stay, so de la Peña is listed under D. The
// initial goes by the folded letters, which puts 't Hooft under T.
TEST(NameText, FoldingAndInitials) {
    const struct {
        const char* name;  // code page 437
        const char* folded;
        char initial;
    } cases[] = {
        {"O'Neil", "ONEIL", 'O'},
        {"de la Pe\xA4"
         "a",
         "DELAPENA", 'D'},
        {"St. Aubin", "STAUBIN", 'S'},
        {"\x90"
         "chevarr\xA1"
         "a",
         "ECHEVARRIA", 'E'},
        {"\x92"
         "lfric",
         "AELFRIC", 'A'},
        {"'t Hooft", "THOOFT", 'T'},
        {"van Loon", "VANLOON", 'V'},
        {"123", "", 'A'},  // no letter at all: listed under A
        {"", "", 'A'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foldedName(c.name), c.folded) << c.name;
        // The initial is a number from 1 for A to 26 for Z: O gives 'O' - 'A' + 1 = 15, the same
        // number the initial index is asked for below.
        EXPECT_EQ(nameInitial(c.name), c.initial - 'A' + 1) << c.name;
    }
}

// A small league whose names test the orders.
FixtureLeague namedLeague() {
    FixtureLeague league;
    // Entered in no useful order, so a list that kept the input order would fail. The three Smiths
    // test the ties: one is in capitals, and two share a first name and differ in year.
    const struct {
        const char* id;
        const char* first;
        const char* last;
        int year;
        bool pitches;
    } people[] = {
        {"zell01", "Ann", "Zell", 1962, false},
        {"oakes01", "Bo", "Oakes", 1970, true},
        {"oneil01", "Al", "O'Neil", 1965, false},
        {"ochoa01", "Cy", "Ochoa", 1961, true},
        {"delap01", "Chico", "de la Peña", 1975, false},
        {"echev01", "Luis", "Échevarría", 1968, false},
        {"eaton01", "Ed", "Eaton", 1980, true},
        {"smith02", "John", "Smith", 1985, false},
        {"smith01", "John", "Smith", 1963, false},
        {"smith03", "Abe", "SMITH", 1990, true},
    };
    for (const auto& p : people) {
        // Pitchers get a batting line too, so all ten players count as batters and four as
        // pitchers.
        league.person(p.id, p.first, p.last).batting(p.id, p.year, 1, "NYA", {{"G", "10"}});
        if (p.pitches) {
            league.pitching(p.id, p.year, 1, "NYA", {{"G", "10"}, {"GS", "10"}});
            // The games by position decide the player's position: ten as pitcher here, ten at
            // shortstop in the other branch.
            league.appearance(p.id, p.year, "NYA", {{"G_p", "10"}});
        } else {
            league.appearance(p.id, p.year, "NYA", {{"G_ss", "10"}});
        }
    }
    return league;
}

// The last names of a sort-index column, in list order.
std::vector<std::string> namesOf(const DataSetImage& image, int32_t SortIndexRecord::*column,
                                 int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // A column holds header numbers counted from 1, hence the - 1. The batter and pitcher
        // columns point at the same headers. The unused tail holds 0, which at() would reject by
        // throwing, so count must not exceed the length of the list.
        const PlayerHeader& h = image.headers.at(image.sortIndex[i].*column - 1);
        // The year tells the two John Smiths apart, whose names alone would read the same.
        names.push_back(h.firstName.trimmed() + " " + h.lastName.trimmed() + " " +
                        std::to_string(h.firstYear));
    }
    return names;
}

// The folded last names give DELAPENA, EATON, ECHEVARRIA, OAKES, OCHOA, ONEIL, SMITH, ZELL. The
// first name comes before the year: Abe SMITH of 1990 precedes John Smith of 1963, and the year
// then decides between the two Johns.
TEST(ImportOrderings, NameListsFoldAccentsAndCaseAndBreakTiesByFirstSeason) {
    const DataSetImage image = importImage(namedLeague().source(), 1960, 1991);
    ASSERT_EQ(image.headers.size(), 10u);
    const std::vector<std::string> expected = {
        "Chico de la Pe\xA4"
        "a 1975",
        "Ed Eaton 1980",
        "Luis \x90"
        "chevarr\xA1"
        "a 1968",
        "Bo Oakes 1970",
        "Cy Ochoa 1961",
        "Al O'Neil 1965",
        "Abe SMITH 1990",
        "John Smith 1963",
        "John Smith 1985",
        "Ann Zell 1962"};
    EXPECT_EQ(namesOf(image, &SortIndexRecord::playerByName, 10), expected);
    EXPECT_EQ(namesOf(image, &SortIndexRecord::batterByName, 10), expected);
    EXPECT_EQ(namesOf(image, &SortIndexRecord::pitcherByName, 4),
              (std::vector<std::string>{"Ed Eaton 1980", "Bo Oakes 1970", "Cy Ochoa 1961",
                                        "Abe SMITH 1990"}));
    EXPECT_EQ(image.control.batterCount, 10);
    EXPECT_EQ(image.control.pitcherCount, 4);
    EXPECT_EQ(image.control.playerCount, 10);
    // Past the end of a shorter list its column holds 0.
    EXPECT_EQ(image.sortIndex[4].pitcherByName, 0);
}

TEST(ImportOrderings, HeaderRecordsGoByFirstSeasonAndCarryTheirNumberAsId) {
    const DataSetImage image = importImage(namedLeague().source(), 1960, 1991);
    for (size_t i = 0; i < image.headers.size(); ++i) {
        // The id equals the header's place counted from 1, the number the sort-index columns refer
        // to.
        EXPECT_EQ(image.headers[i].idNumber, int(i) + 1);
        if (i > 0) {
            EXPECT_LE(image.headers[i - 1].firstYear, image.headers[i].firstYear);
        }
    }
    // Season blocks follow the header order without gaps.
    int nextBatting = 1;
    for (const PlayerHeader& h : image.headers) {
        EXPECT_EQ(h.batRecord, nextBatting);
        // A block has one record for each year from first to last, both included. These players
        // have one season each, so the number goes up by 1 per header: Ochoa of 1961 has record 1,
        // Zell of 1962 record 2.
        nextBatting += h.lastYear - h.firstYear + 1;
    }
}

// Position is the first key in both lists, so the four pitchers lead each time, and the second key
// orders the players within a position.
TEST(ImportOrderings, PositionListsGoByPositionThenYearOrName) {
    const DataSetImage image = importImage(namedLeague().source(), 1960, 1991);
    // Pitchers (code 1) come before shortstops (code 6).
    EXPECT_EQ(namesOf(image, &SortIndexRecord::playerByPositionYear, 10),
              (std::vector<std::string>{"Cy Ochoa 1961", "Bo Oakes 1970", "Ed Eaton 1980",
                                        "Abe SMITH 1990", "Ann Zell 1962", "John Smith 1963",
                                        "Al O'Neil 1965",
                                        "Luis \x90"
                                        "chevarr\xA1"
                                        "a 1968",
                                        "Chico de la Pe\xA4"
                                        "a 1975",
                                        "John Smith 1985"}));
    // Within a position the names follow the same folded order as the plain name lists, so the
    // pitchers now begin with Eaton of 1980 instead of Ochoa of 1961.
    EXPECT_EQ(namesOf(image, &SortIndexRecord::playerByPositionName, 10),
              (std::vector<std::string>{
                  "Ed Eaton 1980", "Bo Oakes 1970", "Cy Ochoa 1961", "Abe SMITH 1990",
                  "Chico de la Pe\xA4"
                  "a 1975",
                  "Luis \x90"
                  "chevarr\xA1"
                  "a 1968",
                  "Al O'Neil 1965", "John Smith 1963", "John Smith 1985", "Ann Zell 1962"}));
}

// Each entry is a running count: how many players have an initial up to and including that letter.
// A letter's block begins after the previous entry and ends at its own, so D's 1 and E's 3 put the
// E names at places 2 and 3.
TEST(ImportOrderings, InitialIndexCountsEachLetterBlock) {
    const DataSetImage image = importImage(namedLeague().source(), 1960, 1991);
    // All players: D 1, E 2, O 3, S 3, Z 1.
    std::array<int32_t, 26> all{};
    const std::pair<char, int16_t> ends[] = {{'D', 1}, {'E', 3}, {'O', 6}, {'S', 9}, {'Z', 10}};
    int16_t running = 0;
    for (int k = 0; k < 26; ++k) {
        // A letter without players keeps the count of the one before it: F to N all hold 3, and A
        // to C hold 0.
        for (const auto& [letter, end] : ends) {
            if (letter - 'A' == k) running = end;
        }
        all[k] = running;
    }
    EXPECT_EQ(image.initialIndex[0].entry, all);
    EXPECT_EQ(image.initialIndex[2].entry, all);
    // Pitchers: E 1, O 2, S 1; nothing after S.
    EXPECT_EQ(image.initialIndex[1].at(4), 0);   // D
    // Here at() takes letter numbers counted from 1, so E is 5, while the entry array compared
    // above counts from 0 and has E at 4.
    EXPECT_EQ(image.initialIndex[1].at(5), 1);   // E
    EXPECT_EQ(image.initialIndex[1].at(15), 3);  // O
    EXPECT_EQ(image.initialIndex[1].at(19), 4);  // S
    // The last letter's entry equals the length of the list, the four pitchers.
    EXPECT_EQ(image.initialIndex[1].at(26), 4);
}

}  // namespace
}  // namespace gs::importer::testing
