// The data-set check: the importer's own output passes, and each kind of damage is found
// and named.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>

#include "tests/import/fixture_league.h"
#include "tools/gsimport/dataset_check.h"
#include "tools/gsimport/import_commands.h"

namespace gs::importer::testing {
namespace {

namespace fs = std::filesystem;

// Imports a small league into a temporary directory, damages the files of the written set byte by
// byte, and compares what the check then reports with the expected message. Damage is done by
// changing 16-bit values at fixed offsets, by appending bytes, or by removing or replacing a file.
// A new set is imported for each case, so no damage carries over to the next. The remaining tests
// cover a FIFO that must not block the check, the cap on repeated messages, and the exit status of
// the check command.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

// Replaces the 16-bit value at a byte offset of a file.
void poke(const fs::path& path, size_t offset, int16_t value) {
    std::string bytes = fileBytes(path);
    // Both bytes of the value have to lie within the file. The assertion only leaves this
    // function: the file stays as it was and the calling test goes on, with the failure recorded.
    ASSERT_LT(offset + 1, bytes.size());
    // The low byte comes first, whatever the byte order of the machine: 162 is written as A2 00.
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
    writeBytes(path, bytes);
}

// The bytes go through uint8_t so that one of 0x80 or more is not sign-extended into the high
// half. An offset past the end throws from at().
int16_t peek(const fs::path& path, size_t offset) {
    const std::string bytes = fileBytes(path);
    return static_cast<int16_t>(static_cast<uint8_t>(bytes.at(offset)) |
                                (static_cast<uint8_t>(bytes.at(offset + 1)) << 8));
}

// A league of a few players with batting and pitching records.
FixtureLeague checkedLeague() {
    // The damage cases depend on this layout. The headers come in name order: Arden 1, Baker 2,
    // Cole 3. Arden's seasons 1970 and 1972 take three batting records, because the year between
    // them is kept as a record without a team; with one each for Baker and Cole, BATTER.DAT has 5
    // records. Changing a player or a year here shifts the offsets and counts expected below.
    FixtureLeague league;
    league.person("arden01", "Al", "Arden")
        .batting("arden01", 1970, 1, "NYA", {{"G", "50"}})
        .batting("arden01", 1972, 1, "BOS", {{"G", "60"}})
        .appearance("arden01", 1970, "NYA", {{"G_ss", "50"}});
    league.person("baker01", "Bo", "Baker")
        .batting("baker01", 1975, 1, "DET", {{"G", "30"}})
        .pitching("baker01", 1975, 1, "DET", {{"G", "30"}, {"IPouts", "301"}})
        .appearance("baker01", 1975, "DET", {{"G_p", "30"}});
    league.person("cole01", "Cy", "Cole")
        .batting("cole01", 1980, 1, "CHN", {{"G", "20"}})
        .pitching("cole01", 1980, 1, "CHN", {{"G", "20"}, {"GS", "20"}})
        .appearance("cole01", 1980, "CHN", {{"G_p", "20"}});
    return league;
}

TEST(DataSetCheck, FindsEachKindOfDamage) {
    // The offsets are record size times index plus a field offset. 75 * 2 + 69 lies in the third
    // header, Cole's, whose seasons are sent to record 6 of 5. 62 + 4 lies in the second batting
    // record, Arden's empty 1971. One byte added to three 75-byte headers gives the 226 of the
    // torn file. An empty message means that no problem at all is expected.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        const char* message;
    } cases[] = {
        {"nothing", [](const fs::path&) {}, ""},
        {"a missing file", [](const fs::path& d) { fs::remove(d / "HEADPTRS.DAT"); },
         "HEADPTRS.DAT is missing"},
        {"a torn file",
         [](const fs::path& d) { writeBytes(d / "HEADER.DAT", fileBytes(d / "HEADER.DAT") + "x"); },
         "HEADER.DAT is 226 bytes long, not a whole number of 75-byte records"},
        {"a player count that disagrees", [](const fs::path& d) { poke(d / "CONTROL.DAT", 10, 4); },
         "CONTROL.DAT counts 4 players, HEADER.DAT holds 3 records"},
        {"a batter count that disagrees", [](const fs::path& d) { poke(d / "CONTROL.DAT", 6, 2); },
         "CONTROL.DAT counts 2 batters, 3 headers have batting records"},
        {"an index entry out of range", [](const fs::path& d) { poke(d / "SORTIDX.DAT", 8, 9); },
         "SORTIDX.DAT record 1: playerByName 9 is not a header record"},
        {"an index entry twice",
         [](const fs::path& d) { poke(d / "SORTIDX.DAT", 16 + 8, peek(d / "SORTIDX.DAT", 8)); },
         "lists header record 1 again"},
        {"a pitcher list naming a batter", [](const fs::path& d) { poke(d / "SORTIDX.DAT", 2, 1); },
         "who has no records of that list"},
        {"names out of order",
         [](const fs::path& d) {
             // Swapping the first two entries keeps each header listed once, so the order is the
             // only thing wrong with the list. SORTIDX.DAT records are 16 bytes long, hence offset
             // 16 for the second entry.
             const int16_t first = peek(d / "SORTIDX.DAT", 0);
             poke(d / "SORTIDX.DAT", 0, peek(d / "SORTIDX.DAT", 16));
             poke(d / "SORTIDX.DAT", 16, first);
         },
         "is out of order after"},
        {"an initial index that disagrees with the names",
         [](const fs::path& d) {
             // Each list has 26 values of 2 bytes, 52 bytes in all, so the third list starts at
             // 104. A letter's value is the position where its names end: with 0 for A, entry 1,
             // Arden, falls under B. In the next case offset 50 is the last value of the first
             // list, which has to equal the list's 3 entries.
             poke(d / "HEADPTRS.DAT", 104, 0); /* A of the all-player list */
         },
         "(Arden, Al) is under the letter B but belongs under A"},
        {"an initial index that does not reach the end",
         [](const fs::path& d) { poke(d / "HEADPTRS.DAT", 50, 2); },
         "HEADPTRS.DAT record 1 (batter list) does not rise from 0 to the list's 3 entries"},
        {"seasons beyond their file",
         [](const fs::path& d) { poke(d / "HEADER.DAT", 75 * 2 + 69, 6); },
         "has seasons in BATTER.DAT records 6 to 6, beyond the file's 5 records"},
        {"a team code outside the table", [](const fs::path& d) { poke(d / "BATTER.DAT", 0, 162); },
         "has a team code outside 0 to 161 (162, 0)"},
        {"a team that did not exist that year",
         [](const fs::path& d) { poke(d / "BATTER.DAT", 0, 85); },
         "team code 85 (Seattle Pilots) did not play in 1970"},
        {"innings not in thirds", [](const fs::path& d) { poke(d / "PITCHER.DAT", 12, 2005); },
         "has innings pitched x10 of 2005, not in thirds"},
        {"a gap year with counts", [](const fs::path& d) { poke(d / "BATTER.DAT", 62 + 4, 3); },
         "has no team but a count in field 3"},
        {"a position code outside the table",
         [](const fs::path& d) { poke(d / "HEADER.DAT", 48, 13); },
         "has a position code outside 0 to 12"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string summary, problem;
        // The range covers all the league's seasons, 1970 to 1980. If the import fails the whole
        // test stops, as the later cases would have no set to damage either.
        ASSERT_TRUE(importDataSet(checkedLeague().source(), {1960, 1991, false, dir.str(), "SET"},
                                  summary, problem))
            << problem;
        c.damage(dir.path() / "SET");
        const std::vector<std::string> problems = checkDataSet((dir.path() / "SET").string());
        // One damage can cause several messages, so the expected one is searched for in all of
        // them joined together rather than at a fixed place.
        std::string all;
        for (const std::string& line : problems)
            all += line + "\n";
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(problems.empty()) << all;
        } else {
            EXPECT_NE(all.find(c.message), std::string::npos) << c.what << ":\n" << all;
        }
    }
}

TEST(DataSetCheck, AFifoInPlaceOfAFileIsNamedWithoutWaitingOnIt) {
    TempDir dir;
    std::string summary, problem;
    ASSERT_TRUE(importDataSet(checkedLeague().source(), {1960, 1991, false, dir.str(), "SET"},
                              summary, problem));
    const fs::path fifo = dir.path() / "SET" / "HEADER.DAT";
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading blocks until somebody opens it for writing, so the check runs on
    // a thread of its own and the test waits for it with a time limit.
    auto checked =
        std::async(std::launch::async, [&] { return checkDataSet((dir.path() / "SET").string()); });
    if (checked.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // A fatal assertion would not do here: it would return from the test, and the destructor
        // of a future from std::async waits for its task, so the test would hang instead of
        // failing.
        ADD_FAILURE() << "the check waited on the FIFO";
        // Give the waiting reader a writer that goes away at once, so that the test ends.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        // With O_NONBLOCK the open fails at once when no reader is waiting, so there may be no
        // descriptor to close.
        if (writer >= 0) ::close(writer);
    }
    const std::vector<std::string> problems = checked.get();
    // The next line reads the first element, so an empty list must end the test here.
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], "HEADER.DAT is not a regular file");
}

TEST(DataSetCheck, RepeatedProblemsAreCountedAfterTheFirstTwenty) {
    TempDir dir;
    std::string summary, problem;
    ASSERT_TRUE(importDataSet(checkedLeague().source(), {1960, 1991, false, dir.str(), "SET"},
                              summary, problem));
    // Thirty stray batting records that belong to nobody.
    writeBytes(dir.path() / "SET" / "BATTER.DAT",
               fileBytes(dir.path() / "SET" / "BATTER.DAT") + std::string(30 * 62, '\0'));
    const std::vector<std::string> problems = checkDataSet((dir.path() / "SET").string());
    // The set has 5 batting records, so the thirty added ones of 62 bytes are records 6 to 35.
    // Twenty are reported singly and one last line counts the other 10, which makes 21.
    ASSERT_EQ(problems.size(), 21u);
    EXPECT_EQ(problems[0], "BATTER.DAT record 6 belongs to no player");
    EXPECT_EQ(problems[20], "... and 10 more problems like: unowned BATTER.DAT");
}

TEST(DataSetCheck, CommandReportsAndSetsTheExitStatus) {
    TempDir dir;
    std::string summary, problem;
    ASSERT_TRUE(importDataSet(checkedLeague().source(), {1960, 1991, false, dir.str(), "SET"},
                              summary, problem));
    std::ostringstream out, err;
    EXPECT_EQ(runCheck(dir.str(), "SET", out, err), 0);
    EXPECT_EQ(out.str(), "data set " + (dir.path() / "SET").string() +
                             " (classic format, seasons 1960 to 1991) is consistent\n");
    poke(dir.path() / "SET" / "PITCHER.DAT", 12, 2005);
    // The text of the first run is cleared so that the search below can only find what the second
    // run printed.
    out.str("");
    EXPECT_EQ(runCheck(dir.str(), "SET", out, err), 1);
    EXPECT_NE(out.str().find("not in thirds"), std::string::npos);
    // A set that is not there gives the same status 1 as a damaged one, but its message goes to
    // the error stream, while findings about a set go to the output stream.
    EXPECT_EQ(runCheck(dir.str(), "NONE", out, err), 1);
    EXPECT_NE(err.str().find("there is no data set"), std::string::npos);
}

}  // namespace
}  // namespace gs::importer::testing
