// What the importer refuses: each refusal gives one message naming the first cause and
// leaves the program directory exactly as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/dataset.h"
#include "tests/import/fixture_league.h"
#include "tools/gsimport/dataset_writer.h"
#include "tools/gsimport/import_commands.h"
#include "tools/gsimport/setup_file.h"

namespace gs::importer::testing {
namespace {

// A league that imports cleanly for 1960-1991.
FixtureLeague goodLeague() {
    FixtureLeague league;
    league.person("good01", "Gil", "Good").batting("good01", 1970, 1, "NYA", {{"G", "10"}});
    return league;
}

// The default range takes in the one season of goodLeague, 1970. Force stays false, so a data set
// already in the directory is not replaced unless a test sets it.
ImportRequest requestFor(const TempDir& dir, int first = 1960, int last = 1991,
                         const std::string& name = "AL91") {
    return ImportRequest{first, last, false, dir.str(), name};
}

// Every case breaks one thing in a league that otherwise imports, so the message can only come
// from that change. Limits are tested on the value as stored: two stints of 20000 BFP each fit a
// field, but their sum of 40000 does not, and 9831 outs are 3277 innings, stored as 32770 tenths,
// which is more than 32767.
TEST(ImportRefusals, SourcesThatCannotBeRepresented) {
    struct Case {
        const char* what;
        // Held by value, so each case owns its altered copy and no change carries over to the
        // next.
        FixtureLeague league;
        // The range belongs to the case because the 2025 season must lie inside it to be looked
        // at. The 2025 rows of that case also carry its files that far; with goodLeague alone, a
        // last year of 2001 is already refused.
        int first;
        int last;
        // A part of the expected message, not all of it, so a case may leave out the player or the
        // words around the cause.
        const char* message;
    } cases[] = {
        {"a team-season with no code",
         goodLeague()
             .team(2025, "AL", "ATH", "Athletics")
             .person("sac01", "Sam", "Sacto")
             .batting("sac01", 2025, 1, "ATH"),
         1960, 2025, "no team code for the 2025 Athletics (AL ATH)"},
        {"a stint of a club Teams.csv lacks",
         goodLeague().person("lost01", "Lou", "Lost").batting("lost01", 1971, 1, "XXX"), 1960, 1991,
         "Batting.csv line 3: team \"XXX\" of 1971 is not in Teams.csv"},
        {"a count beyond 32767",
         goodLeague()
             .person("big01", "Bo", "Big")
             .batting("big01", 1971, 1, "NYA", {{"AB", "40000"}}),
         1960, 1991, "has AB = 40000, more than a season field holds (32767)"},
        {"stints adding up beyond 32767",
         goodLeague()
             .person("big01", "Bo", "Big")
             .pitching("big01", 1971, 1, "NYA", {{"BFP", "20000"}})
             .pitching("big01", 1971, 2, "BOS", {{"BFP", "20000"}}),
         1960, 1991, "has BFP = 40000"},
        {"innings beyond 32767 tenths",
         goodLeague()
             .person("big01", "Bo", "Big")
             .pitching("big01", 1971, 1, "NYA", {{"IPouts", "9831"}}),
         1960, 1991, "has IPouts = 32770"},
        {"a known count of 9999",
         goodLeague()
             .person("odd01", "Od", "Odd")
             .fielding("odd01", 1971, 1, "NYA", "P", {{"PO", "9999"}})
             .batting("odd01", 1971, 1, "NYA")
             .pitching("odd01", 1971, 1, "NYA", {{"G", "1"}})
             .appearance("odd01", 1971, "NYA", {{"G_p", "1"}}),
         1960, 1991, "has PO = 9999, which would read as unknown"},
        {"a count that is not a number",
         goodLeague()
             .person("bad01", "Bad", "Bad")
             .batting("bad01", 1971, 1, "NYA", {{"HR", "12.5"}}),
         1960, 1991, "Batting.csv line 3: column HR holds \"12.5\", which is not a count"},
        {"a stint of a player People.csv lacks", goodLeague().batting("ghost01", 1971, 1, "NYA"),
         1960, 1991, "Batting.csv line 3: player \"ghost01\" is not in People.csv"},
        {"a player twice in People.csv", goodLeague().person("good01", "Gil", "Again"), 1960, 1991,
         "People.csv line 3: player \"good01\" appears twice"},
        {"a missing table", goodLeague().withoutTable("Appearances"), 1960, 1991,
         "Appearances.csv is missing"},
        {"a missing column", goodLeague().rawTable("HallOfFame", "playerID,yearID\n"), 1960, 1991,
         "HallOfFame.csv has no column inducted"},
        {"an unclosed quote",
         goodLeague().rawTable("Teams", "yearID,lgID,teamID,franchID,name\n1970,\"AL,NYA\n"), 1960,
         1991, "Teams.csv line 2: a quoted field is never closed"},
    };
    for (Case& c : cases) {
        // A new directory for each case, so an entry found at the end can only come from this
        // import.
        TempDir dir;
        std::string summary, problem;
        EXPECT_FALSE(
            importDataSet(c.league.source(), requestFor(dir, c.first, c.last), summary, problem))
            << c.what;
        EXPECT_NE(problem.find(c.message), std::string::npos) << c.what << ": " << problem;
        // One line means one cause: the importer stops at the first problem instead of listing
        // several.
        EXPECT_EQ(problem.find('\n'), std::string::npos) << c.what;
        // Not even SETUP.REC may appear, since a refused import must leave no trace.
        EXPECT_TRUE(dir.entries().empty()) << c.what;
    }
}

// The source is the good league throughout, so only the years or the name can be the cause. The
// bounds are tried one step outside: 1875 against the earliest season 1876, 2001 against the 2000
// that the fixture's files reach, and a name of 13 characters against the 12 that SETUP.REC has
// room for.
TEST(ImportRefusals, RequestsRefusedBeforeAnythingIsRead) {
    struct Case {
        int first;
        int last;
        // The name with bytes beyond ASCII is written as two literals because a hex escape takes
        // in every hex digit that follows: with the final A in the same literal, the escape would
        // read 91A instead of 91.
        const char* name;
        const char* message;
    } cases[] = {
        {1960, 2001, "AL01", "the last year 2001 is beyond 2000"},
        {1875, 1991, "AL91", "the first year 1875 is before 1876"},
        {1980, 1970, "AL91", "the first year 1980 comes after the last year 1970"},
        {1960, 1991, "", "\"\" cannot name a data set"},
        {1960, 1991, "THIRTEENCHARS", "\"THIRTEENCHARS\" cannot name a data set"},
        {1960, 1991, "AL/91", "cannot name a data set"},
        {1960, 1991, "..", "cannot name a data set"},
        {1960, 1991, "AL 91", "cannot name a data set"},
        {1960, 1991,
         "PE\xC3\x91"
         "A",
         "cannot name a data set"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string summary, problem;
        EXPECT_FALSE(importDataSet(goodLeague().source(), requestFor(dir, c.first, c.last, c.name),
                                   summary, problem))
            << c.name;
        EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
        EXPECT_TRUE(dir.entries().empty()) << c.name;
    }
    // The accepted side of the same rule: one character is enough, twelve are the most, and
    // letters of both cases, digits, underscore and hyphen may be mixed.
    for (const char* name : {"A", "AL91", "a_b-C9", "TWELVECHARSX"})
        EXPECT_TRUE(isValidDataSetName(name)) << name;
}

// The layout step is called directly with players built by hand. An import would not show this
// refusal by default, as it turns to the wide format when a range does not fit; layOutDataSet
// itself keeps to the classic limit of 32767 records a file.
TEST(ImportRefusals, MoreRecordsThanAFileCanAddress) {
    std::vector<ImportedPlayer> players(1);
    players[0].header.firstYear = 1960;
    players[0].header.lastYear = 1991;
    // Exactly the limit, which must still pass. The seasons are blank and far more than the years
    // 1960 to 1991 could hold, but the layout looks only at how many there are.
    players[0].batting.assign(32767, SeasonRecord{});
    DataSetImage image;
    std::string problem;
    EXPECT_TRUE(layOutDataSet(players, 1960, 1991, image, problem)) << problem;
    // One record too many, in the pitching file alone. Batting stays at its limit, so the message
    // must name PITCHER.DAT and not the file that is merely full.
    players[0].pitching.assign(32768, SeasonRecord{});
    EXPECT_FALSE(layOutDataSet(players, 1960, 1991, image, problem));
    EXPECT_EQ(problem,
              "PITCHER.DAT would hold 32768 records, more than the 32767 a data set can address");
    // Players without any seasons, so the header file is the only one that can overflow.
    std::vector<ImportedPlayer> many(32768);
    EXPECT_FALSE(layOutDataSet(many, 1960, 1991, image, problem));
    EXPECT_NE(problem.find("HEADER.DAT would hold 32768 records"), std::string::npos);
}

// A row with fewer or more fields than its header (a file cut or edited by hand) would
// put its values in the wrong columns or leave them blank: the import names the file and
// line, and nothing is written, not even SETUP.REC.
TEST(ImportRefusals, RowsCutShortOrRunOnAreRefused) {
    // The People row stops after 3 fields. The Batting row has 5 leading fields and 18 counts, 23
    // in all, one more than the 22 columns of the header.
    const struct {
        const char* table;
        const char* row;
        const char* message;
    } cases[] = {
        {"People", "cut01,1950,5\n", "People.csv line 3: the row has 3 fields where the header"},
        {"Batting", "good01,1971,1,NYA,AL,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\n",
         "Batting.csv line 3: the row has 23 fields where the header names 22 columns"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        LahmanSource source = goodLeague().source();
        source.texts[c.table] += c.row;
        std::string summary, problem;
        EXPECT_FALSE(importDataSet(source, requestFor(dir), summary, problem)) << c.table;
        EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
        EXPECT_TRUE(dir.entries().empty()) << c.table;
    }
}

// The program directory does not exist beforehand, so the import has to create it as well as the
// data set and SETUP.REC.
TEST(ImportWriting, ANewProgramDirectoryGetsTheDataSetAndASetupFile) {
    TempDir dir;
    const std::string program = (dir.path() / "program").string();
    std::string summary, problem;
    ImportRequest request{1960, 1991, false, program, "AL91"};
    ASSERT_TRUE(importDataSet(goodLeague().source(), request, summary, problem)) << problem;
    EXPECT_NE(summary.find("1 players"), std::string::npos) << summary;
    EXPECT_NE(summary.find("SETUP.REC created"), std::string::npos) << summary;
    const std::string setupBytes = fileBytes(std::filesystem::path(program) / "SETUP.REC");
    // 22 bytes of name and settings, then the 16 bytes of CONTROL.DAT.
    ASSERT_EQ(setupBytes.size(), 38u);
    const SetupRecord setup = decodeSetup(reinterpret_cast<const uint8_t*>(setupBytes.data()));
    // The name is stored padded with blanks to 12 characters; full() keeps the padding.
    EXPECT_EQ(setup.dataSetName.full(), "AL91        ");
    EXPECT_EQ(setup.colourScheme, 1);
    EXPECT_EQ(setup.printerType, 2);
    EXPECT_EQ(setup.printerPort, 1);
    EXPECT_EQ(setup.menuReturnCode, 1);
    // Bytes 22 to 37 are a copy of CONTROL.DAT.
    const std::string control = fileBytes(std::filesystem::path(program) / "AL91" / "CONTROL.DAT");
    EXPECT_EQ(setupBytes.substr(22), control);
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(program) / "AL91"))
        files.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no fixed order, so they are sorted before the
    // comparison.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"BATTER.DAT", "CONTROL.DAT", "HEADER.DAT",
                                               "HEADPTRS.DAT", "PITCHER.DAT", "SORTIDX.DAT"}));
    // The league has no pitchers. The listing above has shown that the file is there, so the empty
    // text means a file of no records rather than none at all.
    EXPECT_EQ(fileBytes(std::filesystem::path(program) / "AL91" / "PITCHER.DAT"), "");
}

// Replacing a set: only with force; SETUP.REC is left as the user had it unless it names the
// set replaced, and then its copy of CONTROL.DAT (bytes 22 to 37), and only that, is
// refreshed to the new counts (for a wide set, to their marks), and the summary says so.
TEST(ImportWriting, AnExistingDataSetIsReplacedOnlyWithForceAndSetupFollowsTheSetItNames) {
    const struct {
        const char* named;
        bool wide;  // replaced by the whole history, a wide set
        // Looked for within the summary. The old values in it come from the first import, one
        // batter and one player, and the new ones from the bigger league.
        const char* setupText;
    } cases[] = {
        {"OTHER", false, "; SETUP.REC left as it was"},
        {"AL91", false,
         "; SETUP.REC refreshed with the counts of AL91: 2 batters (was 1), 2 players "
         "(was 1)"},
        {"AL91", true,
         "; SETUP.REC refreshed for the wide data set AL91: last year 2000 (was 1991), history "
         "flag 1 (was 0), first season 1876 (was 1960), batters marked -1 (was 1), pitchers "
         "marked -1 (was 0), players marked -1 (was 1)"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::string summary, problem;
        ImportRequest request = requestFor(dir);
        ASSERT_TRUE(importDataSet(goodLeague().source(), request, summary, problem)) << problem;
        // The user has since chosen other settings.
        const std::filesystem::path setupPath = dir.path() / "SETUP.REC";
        const std::filesystem::path controlPath = dir.path() / "AL91" / "CONTROL.DAT";
        // A SETUP.REC made by hand takes the place of the one the import wrote. Colour scheme 3
        // differs from the 1 of a new record, so a file rebuilt from the defaults would show up in
        // the comparison of the first 22 bytes.
        SetupRecord chosen = newSetupRecord(c.named, ControlRecord{});
        chosen.colourScheme = 3;
        const auto chosenBytes = encode(chosen);
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before anything reads it again.
        std::ofstream(setupPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(chosenBytes.data()), chosenBytes.size());
        // Compared as a std::string, since == on the bare pointers would compare addresses.
        // Opening for both reading and writing keeps the file's contents, so only the 16 bytes
        // from 22 on change.
        if (std::string(c.named) == "AL91") {
            // As the configuration program leaves it: a copy of the set's CONTROL.DAT.
            std::fstream(setupPath, std::ios::binary | std::ios::in | std::ios::out)
                .seekp(22)
                .write(fileBytes(controlPath).data(), 16);
        }
        const std::string before = fileBytes(setupPath);

        // A second batter makes the new counts differ from the old, 2 against 1, so both a
        // replaced set and a refreshed copy can be told from what was there.
        FixtureLeague bigger = goodLeague();
        bigger.person("more01", "Mo", "More").batting("more01", 1980, 1, "BOS");
        EXPECT_FALSE(importDataSet(bigger.source(), request, summary, problem));
        EXPECT_NE(problem.find("already exists (use --force to replace it)"), std::string::npos);
        // One header record of 75 bytes: the refused import has left the old set in place.
        EXPECT_EQ(fileBytes(dir.path() / "AL91" / "HEADER.DAT").size(), 75u);

        request.force = true;
        // With the whole history asked for, the years in the request no longer count: the set runs
        // from 1876 to 2000, as the expected text says.
        request.wholeHistory = c.wide;
        // Cleared so that words left from the first import cannot satisfy the search below.
        summary.clear();
        ASSERT_TRUE(importDataSet(bigger.source(), request, summary, problem)) << problem;
        EXPECT_NE(summary.find(c.setupText), std::string::npos) << summary;
        // Two players either way: 2 x 75 bytes in the classic format, 2 x 81 in the wide one.
        EXPECT_EQ(fileBytes(dir.path() / "AL91" / "HEADER.DAT").size(), c.wide ? 162u : 150u);
        ControlRecord control;
        DataSetFormat format;
        ASSERT_TRUE(readControl((dir.path() / "AL91" / "").string(), control, format));
        // Only the part from byte 22 on is of use here; the name and settings of this blank record
        // are never compared.
        SetupRecord copy;
        copyControlIntoSetup(control, format, copy);
        const auto copied = encode(copy);
        const std::string after = fileBytes(setupPath);
        EXPECT_EQ(after.substr(0, 22), before.substr(0, 22)) << c.named;
        EXPECT_EQ(after.substr(22), std::string(c.named) == "AL91"
                                        ? std::string(copied.begin() + 22, copied.end())
                                        : before.substr(22))
            << c.named;
        // The count is a little-endian 16-bit word, so 2 is the bytes 02 00 and the mark -1 is FF
        // FF. The explicit length keeps the zero byte, at which a plain literal would end.
        if (std::string(c.named) == "AL91") {
            // The player count: the new one, or a wide set's mark.
            EXPECT_EQ(after.substr(32, 2),
                      c.wide ? std::string("\xff\xff") : std::string("\x02\0", 2));
        }
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"AL91", "SETUP.REC"}));  // no leftovers
    }
}

// The check compares SETUP.REC's copy of CONTROL.DAT when SETUP.REC names the set, in
// either format: a wide set's copy holds the counts' marks, not the counts.
TEST(ImportWriting, TheCheckFindsAStaleCopyInSetup) {
    // The same damage and the same message are expected for both formats: in a wide set 9 is not
    // the mark -1, and the message still gives the real count, 1, from CONTROL.DAT.
    for (const bool wide : {false, true}) {
        TempDir dir;
        std::string summary, problem;
        ImportRequest request = requestFor(dir);
        request.wholeHistory = wide;
        ASSERT_TRUE(importDataSet(goodLeague().source(), request, summary, problem)) << problem;
        std::ostringstream out, err;
        EXPECT_EQ(runCheck(dir.str(), "AL91", out, err), 0) << out.str() << err.str();
        // The set replaced by hand after SETUP.REC was made for it.
        std::fstream(dir.path() / "SETUP.REC", std::ios::binary | std::ios::in | std::ios::out)
            .seekp(32)
            .put(9)
            .put(0);  // playerCount
        // Emptied so that the exact comparison below sees the second run only.
        out.str("");
        EXPECT_EQ(runCheck(dir.str(), "AL91", out, err), 1);
        EXPECT_EQ(out.str(),
                  "SETUP.REC names this data set, but its copy of CONTROL.DAT is out of date: 9 "
                  "players where CONTROL.DAT has 1 (choose the data set again in Utilities > "
                  "Configure > Data Directory)\n"
                  "data set " +
                      dir.str() + "/AL91 is not consistent\n")
            << wide;
    }
}

}  // namespace
}  // namespace gs::importer::testing
