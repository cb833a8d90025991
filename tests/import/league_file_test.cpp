// The league file the importer writes, from a small fixture league of 1990 and 1991: the
// leagues' totals (pitchers' batting left out), the clubs' park factors, the stints of
// traded players; the same file in both formats; none without park factors; the check
// finding a league file that does not fit its set; and the demo league's file, which the
// fuzz target's seeds hold.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "data/codes.h"
#include "data/dataset.h"
#include "data/leaguefile.h"
#include "tests/import/fixture_league.h"
#include "tools/gsimport/dataset_check.h"
#include "tools/gsimport/import_commands.h"

namespace gs::importer::testing {
namespace {

namespace fs = std::filesystem;

// Builds a small league in the source's own tables, runs the importer on it in a temporary
// directory, reads the league file back and compares it with totals worked out by hand. The
// expected numbers in the tests are sums over the fixture's rows, so changing a row there means
// recalculating them. Record numbers are assigned during the import, so the tests look them up in
// the finished set by last name and year. The set check runs on good sets, where it must report
// nothing, and on sets whose league file was deliberately spoiled, where it must name the problem.
constexpr int nya = 81, bos = 66, det = 73, cle = 72, chn = 107, sln = 142, pit = 136;

// Players are added through chained calls giving the player, the year, the number of the stint,
// the club and the fields. The fields left out and those given as an empty string are both used:
// the expected totals count each as 0 in batting.
FixtureLeague leagueOf1990s(bool withParkFactors = true) {
    FixtureLeague league;
    // Without this block the clubs get none of these fields, so earned runs and outs are absent
    // along with the park factors. The players below are added either way.
    if (withParkFactors) {
        const struct {
            int year;
            const char* team;
            const char* er;
            const char* outs;
            const char* bpf;
            const char* ppf;
        } clubs[] = {
            {1990, "NYA", "600", "4300", "104", "103"},
            {1990, "BOS", "650", "4310", "108", "107"},
            {1990, "DET", "700", "4290", "97", "98"},
            {1990, "CLE", "680", "4320", "100", "100"},
            {1990, "CHN", "640", "4330", "112", "111"},
            {1990, "SLN", "590", "4340", "96", "97"},
            {1990, "PIT", "610", "4350", "", ""},  // park factors and games not recorded
            {1991, "NYA", "610", "4300", "101", "101"},
            {1991, "BOS", "620", "4300", "105", "105"},
            {1991, "DET", "630", "4300", "99", "99"},
            {1991, "CLE", "", "4300", "100", "100"},  // earned runs not recorded
            {1991, "CHN", "600", "4300", "110", "110"},
            {1991, "SLN", "620", "4310", "97", "97"},
            {1991, "PIT", "630", "4320", "100", "100"},
        };
        for (const auto& c : clubs) {
            // The std::string makes this a comparison of text; two const char pointers would be
            // compared by address. The empty G goes with the empty park factors of the same row,
            // so that Pittsburgh's 1990 club row has nothing to hold.
            const bool pirates = c.year == 1990 && std::string(c.team) == "PIT";
            league.teamFields(c.year, c.team,
                              {{"G", pirates ? "" : "162"},
                               {"ER", c.er},
                               {"IPouts", c.outs},
                               {"BPF", c.bpf},
                               {"PPF", c.ppf}});
        }
    }
    // A plain batter with one club: his 500 at bats and Traded's 200 in Detroit make up the
    // American League's 700 in 1990.
    league.person("hitte01", "Hal", "Hitter")
        .batting("hitte01", 1990, 1, "NYA",
                 {{"AB", "500"},
                  {"H", "150"},
                  {"2B", "30"},
                  {"3B", "5"},
                  {"HR", "20"},
                  {"BB", "60"},
                  {"HBP", "5"},
                  {"SH", "1"},
                  {"SF", "6"}})
        .appearance("hitte01", 1990, "NYA", {{"G_all", "150"}, {"G_1b", "150"}});
    // A pitcher's batting is not the league's.
    league.person("pitch01", "Pete", "Pitcher")
        .batting("pitch01", 1990, 1, "BOS",
                 {{"AB", "60"}, {"H", "9"}, {"2B", "1"}, {"BB", "3"}, {"SH", "5"}})
        .pitching("pitch01", 1990, 1, "BOS", {{"IPouts", "600"}, {"ER", "70"}})
        .appearance("pitch01", 1990, "BOS", {{"G_all", "32"}, {"G_p", "32"}});
    // Half his games pitched: not more than half, so his batting is the league's.
    league.person("twowa01", "Tom", "Twoway")
        .batting("twowa01", 1990, 1, "CHN",
                 {{"AB", "40"}, {"H", "12"}, {"2B", "2"}, {"BB", "4"}, {"HBP", "1"}, {"SF", "1"}})
        .pitching("twowa01", 1990, 1, "CHN", {{"IPouts", "60"}, {"ER", "9"}})
        .appearance("twowa01", 1990, "CHN", {{"G_all", "40"}, {"G_p", "20"}, {"G_lf", "20"}});
    // From Detroit (AL) to St. Louis (NL); his hit by pitch in St. Louis not recorded.
    league.person("trade01", "Terry", "Traded")
        .batting("trade01", 1990, 1, "DET",
                 {{"AB", "200"},
                  {"H", "60"},
                  {"2B", "12"},
                  {"3B", "1"},
                  {"HR", "8"},
                  {"BB", "20"},
                  {"HBP", "1"},
                  {"SF", "2"}})
        .batting("trade01", 1990, 2, "SLN",
                 {{"AB", "100"},
                  {"H", "25"},
                  {"2B", "5"},
                  {"HR", "2"},
                  {"BB", "10"},
                  {"HBP", ""},
                  {"SH", "1"},
                  {"SF", "1"}})
        .appearance("trade01", 1990, "DET", {{"G_all", "60"}, {"G_lf", "60"}})
        .appearance("trade01", 1990, "SLN", {{"G_all", "30"}, {"G_lf", "30"}});
    // A pitcher of three clubs.
    league.person("nomad01", "Ned", "Nomad")
        .batting("nomad01", 1990, 1, "NYA", {{"AB", "3"}})
        .batting("nomad01", 1990, 2, "BOS", {})
        .batting("nomad01", 1990, 3, "CHN", {{"AB", "2"}, {"H", "1"}})
        .pitching("nomad01", 1990, 1, "NYA", {{"IPouts", "90"}, {"ER", "10"}})
        .pitching("nomad01", 1990, 2, "BOS", {{"IPouts", "60"}, {"ER", "8"}})
        .pitching("nomad01", 1990, 3, "CHN", {{"IPouts", "30"}, {"ER", "5"}})
        .appearance("nomad01", 1990, "NYA", {{"G_all", "10"}, {"G_p", "10"}})
        .appearance("nomad01", 1990, "BOS", {{"G_all", "8"}, {"G_p", "8"}})
        .appearance("nomad01", 1990, "CHN", {{"G_all", "5"}, {"G_p", "5"}});
    // New York, Boston and back to New York: two clubs.
    league.person("retur01", "Rex", "Returner")
        .batting("retur01", 1991, 1, "NYA", {{"AB", "100"}, {"H", "30"}, {"BB", "10"}})
        .batting("retur01", 1991, 2, "BOS", {{"AB", "50"}, {"H", "10"}, {"BB", "5"}})
        .batting("retur01", 1991, 3, "NYA", {{"AB", "80"}, {"H", "20"}, {"BB", "8"}})
        .appearance("retur01", 1991, "NYA", {{"G_all", "50"}, {"G_2b", "50"}})
        .appearance("retur01", 1991, "BOS", {{"G_all", "20"}, {"G_2b", "20"}});
    // His club has no park factors in 1990, yet his batting and the club's 610 earned runs and
    // 4350 outs still count in the National League's totals.
    league.person("pirat01", "Paul", "Pirate")
        .batting("pirat01", 1990, 1, "PIT",
                 {{"AB", "300"},
                  {"H", "80"},
                  {"2B", "10"},
                  {"3B", "2"},
                  {"HR", "5"},
                  {"BB", "25"},
                  {"HBP", "2"},
                  {"SF", "3"}})
        .appearance("pirat01", 1990, "PIT", {{"G_all", "90"}, {"G_ss", "90"}});
    return league;
}

// Imports the league into dir as NAME (1990-1991, or the whole history).
fs::path imported(const FixtureLeague& league, const TempDir& dir, bool wholeHistory = false) {
    // The two years stay in the request even when the whole history is asked for; the flag then
    // carries the set on to the last season of the source.
    ImportRequest request{1990, 1991, false, dir.str(), "LG"};
    request.wholeHistory = wholeHistory;
    std::string summary, problem;
    // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function returning
    // void. After a failure the path is still returned, and the reads that follow may fail as
    // well.
    EXPECT_TRUE(importDataSet(league.source(), request, summary, problem)) << problem;
    return dir.path() / "LG";
}

// Takes the format from the set itself, so one helper serves classic and wide sets. A file that is
// missing or refused fails the expectation with the reader's message, and the test goes on with
// whatever the file object then holds.
LeagueFile leagueFileOf(const fs::path& set) {
    DataSetFormat format;
    EXPECT_TRUE(dataSetFormat(set.string() + "/", format));
    LeagueFile file;
    std::string problem;
    EXPECT_EQ(readLeagueFile(set.string() + "/", format, file, problem), LeagueFileState::read)
        << problem;
    return file;
}

// The record of a player's season, read from the set.
int32_t recordOf(const fs::path& set, const std::string& last, Category category, int year) {
    ControlRecord control;
    DataSetFormat format;
    readControl(set.string() + "/", control, format);
    // Header records are numbered from 1, so the loop includes playerCount itself.
    for (int n = 1; n <= control.playerCount; ++n) {
        PlayerHeader h;
        readHeader(set.string() + "/", n, h);
        // The first match wins, so a player looked up here needs a last name of his own in the
        // fixture.
        if (h.lastName.trimmed() == last) return seasonRecord(h, category, year);
    }
    // The 0 returned after this is no valid answer, it merely lets the test run on; the failure is
    // already recorded.
    ADD_FAILURE() << last << " is not in the set";
    return 0;
}

// Checks the three lists of the file in turn, leagues, clubs and stints, and then that the set as
// a whole passes the check.
TEST(LeagueFileImport, LeaguesClubsAndStintsAreThoseOfTheSource) {
    TempDir dir;
    const fs::path set = imported(leagueOf1990s(), dir);
    const LeagueFile file = leagueFileOf(set);

    // AB, H, 2B, 3B, HR, BB, HBP, SF of the non-pitchers; the clubs' ER and outs.
    const std::vector<LeagueSeason> leagues = {
        // Hitter and Traded's Detroit stint; Pitcher and Nomad pitched.
        {1990, americanLeague, 2630, 17220, 700, 210, 42, 6, 28, 80, 6, 8},
        // Twoway, Traded in St. Louis (his hit by pitch counts 0) and Pirate.
        {1990, nationalLeague, 1840, 13020, 440, 117, 17, 2, 7, 39, 3, 5},
        // Cleveland's earned runs of 1991 are not known: no pitching totals.
        {1991, americanLeague, 0, 0, 230, 60, 0, 0, 0, 23, 0, 0},
        {1991, nationalLeague, 1850, 12930, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // One unknown figure voids both pitching totals of its league season. In 1991 the other three
    // American League clubs have 1860 earned runs between them, but the row holds 0 and 0 rather
    // than a partial sum. The National League of 1991 shows the reverse: no batters, but a row
    // with its 1850 earned runs and 12930 outs.
    EXPECT_EQ(file.leagues, leagues);

    // Seven clubs in each of two seasons. Pittsburgh in 1990 keeps a row, filled with zeros, and
    // Cleveland's missing earned runs of 1991 leave its park factors and games untouched.
    ASSERT_EQ(file.clubs.size(), 14u);
    EXPECT_EQ(*file.club(1990, nya), (ClubSeason{1990, nya, 104, 103, 162}));
    EXPECT_EQ(*file.club(1990, chn), (ClubSeason{1990, chn, 112, 111, 162}));
    EXPECT_EQ(*file.club(1990, pit), (ClubSeason{1990, pit, 0, 0, 0}));  // not recorded
    EXPECT_EQ(*file.club(1991, cle), (ClubSeason{1991, cle, 100, 100, 162}));

    const int32_t traded = recordOf(set, "Traded", Category::batting, 1990);
    // Nomad has a batting and a pitching record for the same season, looked up separately, and his
    // stints are listed under both.
    const int32_t nomadBatting = recordOf(set, "Nomad", Category::batting, 1990);
    const int32_t nomadPitching = recordOf(set, "Nomad", Category::pitching, 1990);
    const int32_t returner = recordOf(set, "Returner", Category::batting, 1991);
    // Players with a single club have no stints, so Hitter, Pitcher, Twoway and Pirate are absent.
    // Batting stints are weighted by plate appearances: Traded's 200 + 20 + 1 + 0 + 2 in Detroit
    // give 223. Pitching stints are weighted by outs, so Nomad's are his IPouts. A club he never
    // batted for is still listed, with weight 0. Returner's two stays in New York merge into one
    // stint, 110 + 88 = 198.
    std::vector<ClubStint> stints = {
        // AB + BB + HBP + SH + SF with each club.
        {Category::batting, 1990, traded, det, 223},
        {Category::batting, 1990, traded, sln, 112},
        {Category::batting, 1990, nomadBatting, bos, 0},
        {Category::batting, 1990, nomadBatting, nya, 3},
        {Category::batting, 1990, nomadBatting, chn, 2},
        {Category::batting, 1991, returner, bos, 55},
        {Category::batting, 1991, returner, nya, 198},  // his two stints in New York
        {Category::pitching, 1990, nomadPitching, bos, 60},
        {Category::pitching, 1990, nomadPitching, nya, 90},
        {Category::pitching, 1990, nomadPitching, chn, 30},
    };
    LeagueFile expected;
    expected.stints = stints;
    // The list above is in reading order, while the file's order may depend on record numbers
    // known only after the import. Sorting the expected stints the way the file is sorted makes
    // the two comparable.
    sortLeagueFile(expected);
    EXPECT_EQ(file.stints, expected.stints);

    EXPECT_EQ(checkDataSet(set.string()), std::vector<std::string>{});
}

// Imports the same league twice and compares the decoded contents, which should not depend on the
// format.
TEST(LeagueFileImport, TheWholeHistoryHasTheSameFileInTheWideFormat) {
    TempDir classicDir, wideDir;
    const fs::path classic = imported(leagueOf1990s(), classicDir);
    const fs::path wide = imported(leagueOf1990s(), wideDir, true);
    DataSetFormat format;
    ASSERT_TRUE(dataSetFormat(wide.string() + "/", format));
    EXPECT_EQ(format, DataSetFormat::wide);
    // The whole history runs to the last season of Teams.csv, 2000; up to 1991 it is the
    // classic set's file.
    LeagueFile upTo1991 = leagueFileOf(wide);
    EXPECT_EQ(upTo1991.leagues.back().season, 2000);
    // Leagues and clubs are cut back to 1991, but not the stints: the players added here have no
    // later season. The comparison therefore also requires both sets to give these players the
    // same record numbers.
    std::erase_if(upTo1991.leagues, [](const LeagueSeason& r) { return r.season > 1991; });
    std::erase_if(upTo1991.clubs, [](const ClubSeason& r) { return r.season > 1991; });
    EXPECT_EQ(upTo1991, leagueFileOf(classic));
    EXPECT_NE(fileBytes(wide / leagueFileName), fileBytes(classic / leagueFileName));
    EXPECT_EQ(checkDataSet(wide.string()), std::vector<std::string>{});
}

TEST(LeagueFileImport, ASourceWithoutParkFactorsMakesASetWithoutALeagueFile) {
    TempDir dir;
    const fs::path set = imported(leagueOf1990s(false), dir);
    EXPECT_FALSE(fs::exists(set / leagueFileName));
    EXPECT_TRUE(fs::exists(set / "BATTER.DAT"));
    EXPECT_EQ(checkDataSet(set.string()), std::vector<std::string>{});
}

// Each case spoils one thing in a good league file, writes it into the otherwise unchanged set and
// expects the check to name that thing first.
TEST(LeagueFileImport, TheCheckFindsALeagueFileThatDoesNotFitItsSet) {
    TempDir dir;
    const fs::path set = imported(leagueOf1990s(), dir);
    const LeagueFile good = leagueFileOf(set);
    const int32_t traded = recordOf(set, "Traded", Category::batting, 1990);
    const int32_t returner = recordOf(set, "Returner", Category::batting, 1991);
    // Finds a batting stint by record and club and returns a reference, so a case can alter it in
    // place. The season is not compared, which lets a case change it and still find the player's
    // other stint. Throwing on no match keeps a case from passing unnoticed with nothing changed.
    const auto stintOf = [](LeagueFile& f, int32_t record, int team) -> ClubStint& {
        for (ClubStint& s : f.stints)
            if (s.category == Category::batting && s.record == record && s.team == team) return s;
        throw std::logic_error("no such stint");
    };
    const struct {
        const char* what;
        // Several of the lambdas capture record numbers, so they cannot become plain function
        // pointers; std::function gives them one common type.
        std::function<void(LeagueFile&)> change;
        std::string problem;
    } cases[] = {
        {"a stint of a traded player lost",
         [&](LeagueFile& f) {
             // Traded has two stints, Detroit's 223 and St. Louis's 112. With the second gone, his
             // batting record still names 2 clubs against the 1 stint left.
             const ClubStint lost = stintOf(f, traded, sln);
             f.stints.erase(std::find(f.stints.begin(), f.stints.end(), lost));
         },
         "(Traded, Terry, 1990) names 2 clubs and LEAGUES.DAT holds 1 stints for it"},
        {"stints that do not add up", [&](LeagueFile& f) { stintOf(f, returner, nya).weight += 1; },
         "(Returner, Rex, 1991) has 253 plate appearances, its stints in LEAGUES.DAT 254"},
        {"a stint of another season",
         [&](LeagueFile& f) {
             // Both stints move, so their number and their sum, 55 + 198 = 253, still agree with
             // the record and the season alone is wrong.
             stintOf(f, returner, nya).season = 1990;
             stintOf(f, returner, bos).season = 1990;
         },
         "LEAGUES.DAT has a stint of 1990 for BATTER.DAT record " + std::to_string(returner) +
             ", a season of 1991"},
        {"a club's park factors lost",
         [&](LeagueFile& f) {
             // The message gives the club by its code, the 81 of nya. A row missing altogether is
             // a problem, whereas Pittsburgh's row of zeros passes.
             f.clubs.erase(std::find(f.clubs.begin(), f.clubs.end(), *f.club(1990, nya)));
         },
         "LEAGUES.DAT has no park factors of team code 81 in 1990, which BATTER.DAT record"},
        {"a league season lost", [&](LeagueFile& f) { f.leagues.erase(f.leagues.begin() + 1); },
         "LEAGUES.DAT has no 1990 season of the National League, which BATTER.DAT record"},
    };
    for (const auto& c : cases) {
        // Starting from a fresh copy keeps the changes of one case out of the next.
        LeagueFile spoiled = good;
        c.change(spoiled);
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before the check reads it. Binary mode keeps the bytes from being
        // translated as text.
        std::ofstream(set / leagueFileName, std::ios::binary | std::ios::trunc) << [&] {
            const std::vector<uint8_t> bytes = encodeLeagueFile(spoiled, DataSetFormat::classic);
            // A std::string is written by its length, so zero bytes in the encoded file go out
            // like any others.
            return std::string(bytes.begin(), bytes.end());
        }();
        const std::vector<std::string> problems = checkDataSet(set.string());
        ASSERT_FALSE(problems.empty()) << c.what;
        // Looks for the expected text within the first problem; further problems that follow from
        // the same change do not matter.
        EXPECT_NE(problems.front().find(c.problem), std::string::npos)
            << c.what << ": " << problems.front();
    }
    // A league file of the other format is refused as a whole.
    const std::vector<uint8_t> wide = encodeLeagueFile(good, DataSetFormat::wide);
    std::ofstream(set / leagueFileName, std::ios::binary | std::ios::trunc)
        << std::string(wide.begin(), wide.end());
    // The whole list is compared here: the wrong format must be the one problem reported, with no
    // complaints about the contents after it.
    EXPECT_EQ(checkDataSet(set.string()),
              std::vector<std::string>{"LEAGUES.DAT is written for the wide format, the data set "
                                       "is classic"});
}

// The fuzz target's seeds are league files of the current layout: the demo league's, as the
// importer writes it, in both formats.
TEST(LeagueFileImport, TheFuzzSeedsAreTheDemoLeaguesFileInTheCurrentLayout) {
    TempDir dir;
    std::ostringstream out, err;
    ASSERT_EQ(runDemoImport(dir.str(), false, out, err), 0) << err.str();
    const fs::path seeds = fs::path(GS_FUZZ_DIR) / "seeds" / "leagues";
    EXPECT_EQ(fileBytes(seeds / "demo-classic"), fileBytes(dir.path() / "DEMO" / leagueFileName));
    const LeagueFile demo = leagueFileOf(dir.path() / "DEMO");
    EXPECT_FALSE(demo.stints.empty());
    // The wide seed is compared with the demo file read back and encoded again in the wide format,
    // not with a second import.
    const std::vector<uint8_t> wide = encodeLeagueFile(demo, DataSetFormat::wide);
    EXPECT_EQ(fileBytes(seeds / "demo-wide"), std::string(wide.begin(), wide.end()));
}

}  // namespace
}  // namespace gs::importer::testing
