// Player headers made from Lahman people: positions from career games, names in code page
// 437 cut to their fields, hands, dates and the Hall of Fame flag.
#include <gtest/gtest.h>

#include "tests/import/fixture_league.h"
#include "tools/gsimport/career_positions.h"

namespace gs::importer::testing {
namespace {

// Checks the player headers that come out when small leagues run through the whole import for 1960
// to 1991. The position test is driven by a table of cases with a fresh league for each, while the
// name and date tests put several players in one league and find each through headerOf. Because
// that lookup works on the finished image, names are searched for in their stored form. The test
// of secondary positions needs no league and calls secondaryAllowed over the full grid of codes.
TEST(HeaderRules, PositionsComeFromCareerGames) {
    // A secondary position needs 20 games and a tenth of the primary's games. First base with 15
    // games beside 120 fails the first rule, and 30 passes both. Second base with 14 + 14 = 28
    // games passes the first but fails the second beside 300 at shortstop, where 30 are needed.
    struct Case {
        const char* what;
        // Games are added up over the seasons before positions are compared: 90 in right field and
        // then 100 in center make a center fielder. If one season lacks the split, the whole
        // outfield total counts as plain outfield, as in 90 + 80 = 170. With a full split each
        // field stands alone, so 100 games at first base beat 60 in left and 60 in right.
        std::vector<Fields> seasons;  // Appearances games, one season each
        // Starts decide between the two pitching codes. At least half makes a starter, so 20 of 40
        // is pitcher and 5 of 60 is reliefPitcher. As a secondary position it is pitcher even with
        // no starts.
        Fields pitching;              // career pitching games and starts, if any
        int primary;
        int secondary;
    } cases[] = {
        {"catcher", {{{"G_c", "120"}, {"G_1b", "15"}}}, {}, catcher, noPosition},
        {"catcher with first base", {{{"G_c", "120"}, {"G_1b", "30"}}}, {}, catcher, firstBase},
        {"secondary needs 20 games",
         {{{"G_ss", "150"}, {"G_2b", "19"}}},
         {},
         shortstop,
         noPosition},
        {"and a tenth of the primary's",
         {{{"G_ss", "150"}, {"G_2b", "14"}}, {{"G_ss", "150"}, {"G_2b", "14"}}},
         {},
         shortstop,
         noPosition},
        {"split outfield",
         {{{"G_lf", "100"}, {"G_cf", "40"}, {"G_of", "140"}}},
         {},
         leftField,
         noPosition},  // another outfield position cannot be secondary
        {"split outfield across seasons",
         {{{"G_rf", "90"}, {"G_of", "90"}}, {{"G_cf", "100"}, {"G_of", "100"}}},
         {},
         centerField,
         noPosition},
        {"outfield not split",
         {{{"G_lf", ""}, {"G_cf", ""}, {"G_rf", ""}, {"G_of", "140"}}},
         {},
         outfield,
         noPosition},
        {"one season without the split",
         {{{"G_lf", "90"}, {"G_of", "90"}}, {{"G_of", "80"}, {"G_1b", "60"}}},
         {},
         outfield,
         firstBase},
        {"infield beats a split outfield",
         {{{"G_1b", "100"}, {"G_lf", "60"}, {"G_rf", "60"}, {"G_of", "120"}}},
         {},
         firstBase,
         leftField},
        {"designated hitter", {{{"G_dh", "130"}, {"G_1b", "25"}}}, {}, designatedHitter, firstBase},
        {"starter", {{{"G_p", "35"}}}, {{"G", "35"}, {"GS", "30"}}, pitcher, noPosition},
        {"even split is a starter",
         {{{"G_p", "40"}}},
         {{"G", "40"}, {"GS", "20"}},
         pitcher,
         noPosition},
        {"reliever", {{{"G_p", "60"}}}, {{"G", "60"}, {"GS", "5"}}, reliefPitcher, noPosition},
        {"reliever who played right field",
         {{{"G_p", "60"}, {"G_rf", "30"}, {"G_of", "30"}}},
         {{"G", "60"}, {"GS", "0"}},
         reliefPitcher,
         rightField},
        {"outfielder who pitched",
         {{{"G_cf", "150"}, {"G_of", "150"}, {"G_p", "40"}}},
         {{"G", "40"}, {"GS", "0"}},
         centerField,
         pitcher},
        {"no position", {{{"G_ph", "12"}}}, {}, noPosition, noPosition},
    };
    for (const Case& c : cases) {
        FixtureLeague league;
        league.person("player01", "Pat", "Player");
        int year = 1970;
        for (const Fields& games : c.seasons) {
            // The batting row is the same in every case and season, so the expected positions
            // depend only on the Appearances and Pitching rows.
            league.batting("player01", year, 1, "NYA", {{"G", "150"}});
            league.appearance("player01", year, "NYA", games);
            ++year;
        }
        // The career totals go into a single stint of 1970, the year of the first entry in
        // seasons.
        if (!c.pitching.empty()) league.pitching("player01", 1970, 1, "NYA", c.pitching);
        const DataSetImage image = importImage(league.source(), 1960, 1991);
        // ASSERT, because the next lines index headers[0]. A wrong count ends the whole test, not
        // just this case.
        ASSERT_EQ(image.headers.size(), 1u) << c.what;
        EXPECT_EQ(image.headers[0].primaryPosition, c.primary) << c.what;
        EXPECT_EQ(image.headers[0].secondaryPosition, c.secondary) << c.what;
    }
}

TEST(HeaderRules, SecondaryPositionsStayWithinTheEditorsRules) {
    // Every pair the importer could choose is one the editor accepts: never the primary,
    // never a relief pitcher, no pitcher beside a relief pitcher, no outfield beside outfield.
    for (int primary = 0; primary <= 12; ++primary) {
        for (int secondary = 0; secondary <= 12; ++secondary) {
            // Codes 7, 8, 9 and 11 are the outfield positions, so 7/9 and 11/8 are refused while
            // 7/6 is allowed.
            const bool outfieldPair =
                (primary == 7 || primary == 8 || primary == 9 || primary == 11) &&
                (secondary == 7 || secondary == 8 || secondary == 9 || secondary == 11);
            // Secondary 0, no position, is accepted beside every primary except 0 itself, where
            // the two are equal.
            const bool expected = secondary != primary && secondary != 12 &&
                                  !(secondary == 1 && primary == 12) && !outfieldPair;
            EXPECT_EQ(secondaryAllowed(primary, secondary), expected)
                << primary << "/" << secondary;
        }
    }
}

TEST(HeaderRules, NamesAreCutToTheirFieldsInCodePage437) {
    FixtureLeague league;
    league
        .person("longname01", "Bartholomew", "Wojciechowskian",
                {{"nameGiven", "Bartholomew Casimir Xavier"}})
        .batting("longname01", 1970, 1, "NYA");
    league.person("accents01", "Jesús", "Peña", {{"nameGiven", "Jesús María"}})
        .batting("accents01", 1970, 1, "NYA");
    // The empty nameGiven replaces the default that person copies from the first name.
    league.person("foreign01", "Łukasz", "Ávila-Ōta", {{"nameGiven", ""}})
        .batting("foreign01", 1970, 1, "NYA");
    league.person("quoted01", "Bob \"Hoot\"", "O'Dell").batting("quoted01", 1970, 1, "NYA");
    const DataSetImage image = importImage(league.source(), 1960, 1991);
    // The last name has 15 letters and is found by its first 14. The first name is cut to 10
    // characters and the real name to 20, which here ends in the blank after Casimir. full keeps
    // such blanks, trimmed drops them.
    const PlayerHeader& cut = image.headers[headerOf(image, "Wojciechowskia") - 1];
    EXPECT_EQ(cut.firstName.full(), "Bartholome");
    EXPECT_EQ(cut.realName.full(), "Bartholomew Casimir ");
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // letter a is one. "Jes\xA3s" needs no split, as s is not.
    const PlayerHeader& accents = image.headers[headerOf(image,
                                                         "Pe\xA4"
                                                         "a") -
                                                1];
    EXPECT_EQ(accents.firstName.trimmed(), "Jes\xA3s");
    EXPECT_EQ(accents.realName.trimmed(),
              "Jes\xA3s Mar\xA1"
              "a");
    // Letters that the code page lacks are stored as their base letter, so the lookup uses plain A
    // and O.
    const PlayerHeader& foreign = image.headers[headerOf(image, "Avila-Ota") - 1];
    EXPECT_EQ(foreign.firstName.trimmed(), "Lukasz");
    EXPECT_EQ(foreign.realName.full(), std::string(20, ' '));
    // The quotes are doubled in the fixture's CSV text and must come back single; 0 would mean
    // that no such header exists.
    EXPECT_NE(headerOf(image, "O'Dell", "Bob \"Hoot\""), 0);
}

TEST(HeaderRules, HandsDatesAndHallOfFame) {
    FixtureLeague league;
    league
        .person("living01", "Liv", "Living",
                {{"bats", "B"},
                 {"throws", "L"},
                 {"birthYear", "1950"},
                 {"birthMonth", "8"},
                 {"birthDay", "31"}})
        .batting("living01", 1975, 1, "BOS")
        .hallOfFame("living01", "Y", "Player");
    league
        .person("dead01", "Ded", "Dead",
                {{"bats", "S"},
                 {"throws", "S"},
                 {"deathYear", "1988"},
                 {"deathMonth", "2"},
                 {"deathDay", "29"}})
        .batting("dead01", 1965, 1, "BOS")
        .hallOfFame("dead01", "N", "Player");
    // The empty strings are needed to make these fields unknown, since person would otherwise fill
    // in R, R, March and 14.
    league
        .person("vague01", "Vag", "Vague",
                {{"bats", ""},
                 {"throws", ""},
                 {"birthYear", "1941"},
                 {"birthMonth", ""},
                 {"birthDay", ""},
                 {"deathYear", "1990"},
                 {"deathMonth", ""},
                 {"deathDay", ""}})
        .batting("vague01", 1965, 1, "BOS")
        .hallOfFame("vague01", "Y", "Manager");
    const DataSetImage image = importImage(league.source(), 1960, 1991);
    const PlayerHeader& living = image.headers[headerOf(image, "Living") - 1];
    EXPECT_EQ(living.bats.full(), "B");
    EXPECT_EQ(living.throws.full(), "L");
    EXPECT_EQ(living.birthMonth, 8);
    EXPECT_EQ(living.birthDay, 31);
    EXPECT_EQ(living.birthYear, 1950);
    // The death columns were never set for this player, and an unknown date is stored as zeros.
    EXPECT_EQ(living.deathMonth, 0);
    EXPECT_EQ(living.deathYear, 0);
    EXPECT_EQ(living.hallOfFame.full(), "Y");
    EXPECT_EQ(living.editFlag.full(), " ");
    EXPECT_EQ(living.headerSpare.full(), " ");
    const PlayerHeader& dead = image.headers[headerOf(image, "Dead") - 1];
    EXPECT_EQ(dead.bats.full(), "B");  // switch hands are "both"
    EXPECT_EQ(dead.throws.full(), "B");
    // 29 February 1988 is a real leap day and must be stored unchanged.
    EXPECT_EQ(dead.deathMonth, 2);
    EXPECT_EQ(dead.deathDay, 29);
    EXPECT_EQ(dead.deathYear, 1988);
    EXPECT_EQ(dead.hallOfFame.full(), "N");
    const PlayerHeader& vague = image.headers[headerOf(image, "Vague") - 1];
    // An unknown hand is stored as R, not as a blank.
    EXPECT_EQ(vague.bats.full(), "R");
    EXPECT_EQ(vague.throws.full(), "R");
    // A birth year is kept without its month and day, unlike the death year below.
    EXPECT_EQ(vague.birthMonth, 0);
    EXPECT_EQ(vague.birthDay, 0);
    EXPECT_EQ(vague.birthYear, 1941);
    // A death without its month cannot be stored: month 0 means not deceased.
    EXPECT_EQ(vague.deathMonth, 0);
    EXPECT_EQ(vague.deathYear, 0);
    EXPECT_EQ(vague.hallOfFame.full(), "N");  // inducted as a manager
}

}  // namespace
}  // namespace gs::importer::testing
