// The gsimport program as the user runs it: exit statuses and messages of each command.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>

#include "tests/import/fixture_league.h"

namespace gs::importer::testing {
namespace {

// Each test here builds a shell command line, runs the built gsimport executable with it in a
// fresh TempDir, and compares the exit status, standard output and standard error with what a user
// should see. The tests expect 0 for success, 1 for a refused or failed command and 2 for wrong
// arguments. Paths are put in single quotes before they reach the shell, so a directory name must
// not contain one. The tests for the whole history and for a range import a small FixtureLeague
// that is first written out as CSV files.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, so a missing capture file looks the same
// as a run that printed nothing.
std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs gsimport with arguments (already quoted for the shell), after the shell commands
// before (a limit, say), and collects its output.
ProgramRun gsimport(const TempDir& dir, const std::string& arguments,
                    const std::string& before = "") {
    // The captures lie in the test's own directory under fixed names, so runs in one directory
    // must follow each other. They are removed again below, which lets a test compare
    // dir.entries() with an empty list after a run.
    const std::filesystem::path out = dir.path() / "out.txt", err = dir.path() / "err.txt";
    // before goes in front unchanged and must bring its own separator, as in "ulimit -f 2; ". A
    // limit set that way holds for the shell and is inherited by the program it starts.
    const std::string command = before + "'" + GS_IMPORT_EXE + "' " + arguments + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    // A run that a signal ended gives -1, or 128 plus the signal number if the shell reports it as
    // its own exit status. Neither can be mistaken for the 0, 1 or 2 the tests expect. Both
    // captures are read here, before they are removed.
    ProgramRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contentsOf(out), contentsOf(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

// The order of the runs matters: the second --demo is refused only because the first left a set
// behind, and --force is then shown to get past that same set. The check takes the program
// directory and the set name DEMO separately.
TEST(ImportCommandLine, DemoThenCheck) {
    TempDir dir;
    const std::string program = "'" + (dir.path() / "run").string() + "'";
    ProgramRun made = gsimport(dir, "--demo " + program);
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_NE(made.out.find("written"), std::string::npos);
    ProgramRun checked = gsimport(dir, "--check " + program + " DEMO");
    EXPECT_EQ(checked.status, 0) << checked.out;
    ProgramRun again = gsimport(dir, "--demo " + program);
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("already exists (use --force to replace it); nothing written"),
              std::string::npos)
        << again.err;
    EXPECT_EQ(gsimport(dir, "--demo --force " + program).status, 0);
}

TEST(ImportCommandLine, WrongArgumentsGiveTheUsage) {
    TempDir dir;
    // The list mixes missing or surplus operands, unknown options, two commands at once, options
    // given to a command that does not take them, a range with only one end, and a year that is
    // not a number (19x1). "--helps" shows that an option must match in full, not just by its
    // beginning.
    for (const char* arguments : {"",
                                  "--lahman",
                                  "--lahman x --first 1960 p NAME",
                                  "--lahman x --first 1960 --last 19x1 p N",
                                  "--demo",
                                  "--demo a b",
                                  "--check p",
                                  "--check p N --force",
                                  "--bogus",
                                  "--demo --check p",
                                  "--lahman x --all",
                                  "--lahman x --all --first 1960 p",
                                  "--lahman x --all p NAME",
                                  "--demo --all p",
                                  "--check --all p N",
                                  "-x",
                                  "--helps",
                                  "--lahman x --all --classic p",
                                  "--demo --classic p",
                                  "--check p N --classic",
                                  "--lahman x --last 1991 p N"}) {
        ProgramRun run = gsimport(dir, arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        // The usage may stand anywhere in the error text, so a message may come before it; the
        // help test below is stricter and wants it at position 0.
        EXPECT_NE(run.err.find("usage: gsimport --lahman CSV_DIR"), std::string::npos) << arguments;
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{});
}

TEST(ImportCommandLine, HelpIsTheUsageOnStandardOutput) {
    TempDir dir;
    for (const char* arguments : {"--help", "-h", "--demo --help"}) {
        ProgramRun run = gsimport(dir, arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_EQ(run.out.find("usage: gsimport --lahman CSV_DIR"), 0u) << arguments;
        EXPECT_NE(run.out.find("--check"), std::string::npos) << arguments;
        EXPECT_NE(run.out.find("--classic"), std::string::npos) << arguments;
        EXPECT_EQ(run.err, "") << arguments;
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{});
}

// Without a range the whole history is one wide set; with one that fits, a classic set.
TEST(ImportCommandLine, TheWholeHistoryIsOneWideSetAndARangeThatFitsIsClassic) {
    TempDir dir;
    // The two players lie at the ends of the fixture's years, 1950 and 1999, so that the range
    // 1960 to 1999 used below keeps one of them and drops the other.
    FixtureLeague league;
    league.person("anson01", "Cap", "Anson").batting("anson01", 1950, 1, "NYA", {{"G", "9"}});
    league.person("late01", "Lee", "Late").batting("late01", 1999, 1, "BOS", {{"G", "3"}});
    writeLahmanFiles(league.source(), dir.path() / "csv");
    // The space after the closing quote is part of the string, so the next argument can be
    // appended directly.
    const std::string csv = "'" + (dir.path() / "csv").string() + "' ";
    const std::string program = "'" + (dir.path() / "p").string() + "' ";

    ProgramRun whole = gsimport(dir, "--lahman " + csv + program + "ALL");
    // The expected seasons are not those of the players: the set starts at 1876, the first season
    // a data set can hold, and its end of 2000 matches the last year of the fixture's Teams rather
    // than Late's 1999.
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(whole.out, "data set " + (dir.path() / "p" / "ALL").string() +
                             " written in the wide format: 2 players, 2 batters (2 batting "
                             "records), 0 pitchers (0 pitching records), seasons 1876 to 2000; "
                             "SETUP.REC created for ALL\n");
    ProgramRun checked = gsimport(dir, "--check " + program + "ALL");
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_EQ(checked.out, "data set " + (dir.path() / "p" / "ALL").string() +
                               " (wide format, seasons 1876 to 2000) is consistent\n");

    // Anson's only season, 1950, is before 1960, so this set has one player where the whole
    // history had two.
    ProgramRun range =
        gsimport(dir, "--lahman " + csv + "--first 1960 --last 1999 --classic " + program + "R");
    EXPECT_EQ(range.status, 0) << range.err;
    EXPECT_NE(range.out.find("/R written: 1 players"), std::string::npos) << range.out;
    checked = gsimport(dir, "--check " + program + "R");
    EXPECT_NE(checked.out.find("(classic format, seasons 1960 to 1999) is consistent"),
              std::string::npos)
        << checked.out;
    // The two formats differ in the size of CONTROL.DAT, 16 bytes for classic and 32 for wide, so
    // these sizes confirm on disk what the messages said.
    EXPECT_EQ(fileBytes(dir.path() / "p" / "R" / "CONTROL.DAT").size(), 16u);
    EXPECT_EQ(fileBytes(dir.path() / "p" / "ALL" / "CONTROL.DAT").size(), 32u);
}

TEST(ImportCommandLine, ARefusalIsOneLineAndWritesNothing) {
    TempDir dir;
    const std::string program = "'" + (dir.path() / "p").string() + "'";
    ProgramRun missing = gsimport(dir, "--lahman '" + (dir.path() / "none").string() +
                                           "' --first 1960 --last 1991 " + program + " AL91");
    EXPECT_EQ(missing.status, 1);
    // Counting line ends proves that the refusal is a single line, whatever path it names.
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
    // The directory x is not created by the test, yet the message is about the year: the range is
    // refused before the tables are looked for.
    ProgramRun early = gsimport(dir, "--lahman x --first 1870 --last 2001 " + program + " AL01");
    EXPECT_EQ(early.status, 1);
    EXPECT_EQ(early.err,
              "gsimport: the first year 1870 is before 1876, the first season a data set "
              "can hold; nothing written\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "p"));
}

// Under a file-size limit the write fails with its reason instead of the signal ending the
// program, and what was written of the set is removed.
TEST(ImportCommandLine, AFileSizeLimitGivesItsReasonAndLeavesNothing) {
    TempDir dir;
    const std::filesystem::path program = dir.path() / "p";
    // Beyond the limit a write raises SIGXFSZ, which by default ends the process; when the signal
    // is ignored, the write fails with EFBIG, whose text is the "File too large" expected below.
    // The capture files are under the same limit, so the program's output has to stay short.
    ProgramRun run = gsimport(dir, "--demo '" + program.string() + "'", "ulimit -f 2; ");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "gsimport: cannot write the data set files in " + program.string() +
                           ": File too large; nothing written\n");
    // The program directory itself has to remain, since is_empty throws for a path that does not
    // exist.
    EXPECT_TRUE(std::filesystem::is_empty(program));
}

}  // namespace
}  // namespace gs::importer::testing
