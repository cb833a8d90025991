// Installing data sets: a family whole or not at all, steps that fail, the process killed at
// every step of an install (and of the recovery after it), the journal's text, and what an
// interrupted gsimport leaves behind. The sets here are stand-ins: a folder with CONTROL.DAT
// (so that SETUP.REC can follow it), classic or wide, and a file WHICH telling which copy it
// is.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "data/setupcopy.h"
#include "tests/import/fixture_league.h"
#include "tools/gsimport/dataset_install.h"
#include "tools/gsimport/install_journal.h"
#include "tools/gsimport/setup_file.h"

namespace gs::importer::testing {
namespace {

namespace fs = std::filesystem;

// A program directory for a test: in memory where there is /dev/shm, since the matrices run
// hundreds of installs, each flushing its files and folders (a no-op there).
class ProgramDir : public TempDir {
  public:
    ProgramDir() : TempDir(base()) {}

  private:
    static fs::path base() {
        std::error_code error;
        return access("/dev/shm", W_OK) == 0 && fs::is_directory("/dev/shm", error)
                   ? fs::path("/dev/shm")
                   : fs::temp_directory_path();
    }
};

// The control record of a stand-in set: its player count tells old (100) from new (200).
ControlRecord controlOf(int players) {
    ControlRecord control;
    control.lastYear = 1991;
    control.batterCount = players;
    control.playerCount = players;
    return control;
}

constexpr auto classic = DataSetFormat::classic;
constexpr auto wide = DataSetFormat::wide;

// The CONTROL.DAT of a stand-in set: old ones are classic with 100 players, new ones hold
// 200 in their format.
std::string controlBytesOf(const std::string& which, DataSetFormat format) {
    const auto bytes = encodeRecord(controlOf(which == "new" ? 200 : 100), format);
    return std::string(bytes.begin(), bytes.end());
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

template <class Record>
std::string bytesOf(const Record& record) {
    const auto bytes = encode(record);
    return std::string(bytes.begin(), bytes.end());
}

// A stand-in data set: WHICH holds which ("old" or "new").
void makeSet(const fs::path& folder, const std::string& which, DataSetFormat format = classic) {
    fs::create_directories(folder);
    writeFile(folder / "WHICH", which);
    writeFile(folder / "CONTROL.DAT", controlBytesOf(which, format));
}

std::string whichOf(const fs::path& folder) {
    return fileBytes(folder / "WHICH");
}

void writeSetup(const fs::path& program, const std::string& name, int players) {
    writeFile(program / "SETUP.REC", bytesOf(newSetupRecord(name, controlOf(players))));
}

// An install to try: the sets in place before, the sets installed, how they are staged,
// whether SETUP.REC is there before (naming the first set installed), and the format of the
// new sets (the old ones are classic).
struct Scenario {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::string> family;
    bool single;
    bool setup;
    DataSetFormat format = classic;
};

const Scenario scenarios[] = {
    {"one set replaced", {"A"}, {"A"}, true, true},
    {"a family: two sets replaced, one new", {"A", "B"}, {"A", "B", "C"}, false, true},
    {"a family into an empty program directory", {}, {"A", "B"}, false, false},
    {"one classic set replaced by a wide one", {"A"}, {"A"}, true, true, wide},
};

// A program directory as the scenario has it before the install, with Z (a set of no
// install) beside, and the new sets staged.
std::vector<StagedSet> prepare(const Scenario& s, const fs::path& program) {
    for (const std::string& name : s.before)
        makeSet(program / name, "old");
    makeSet(program / "Z", "old");
    if (s.setup) writeSetup(program, s.family.front(), 100);
    std::vector<StagedSet> staged;
    const std::string p = program.string();
    for (const std::string& name : s.family) {
        const std::string folder =
            s.single ? stagingFolder(p, name) : (fs::path(familyStagingFolder(p)) / name).string();
        makeSet(folder, "new", s.format);
        staged.push_back({name, folder});
    }
    return staged;
}

// Installs the scenario's staged sets, SETUP.REC made for the last set when missing.
bool install(const Scenario& s, const fs::path& program, const std::vector<StagedSet>& staged,
             std::string& problem, const StepHook& hook) {
    SetupOutcome setup;
    ProgramDirectoryLock lock;
    return lock.take(program.string(), problem) &&
           installDataSets(program.string(), staged, true, s.family.back(), setup, problem, hook);
}

// Runs body in a child process; true when the child was killed (rather than ending).
bool killedIn(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// How an install is tried: on a file system with or without an exchange of folders, and
// with the move of one set into place failing (so that the install is taken back).
struct Trial {
    bool exchange = true;
    std::string failInto;  // the set whose move into place fails; "" for none
    std::string text() const {
        return std::string(exchange ? "exchange" : "two renames") +
               (failInto.empty() ? "" : ", the move of " + failInto + " failing");
    }
};

const Trial trials[] = {{true, ""}, {false, ""}, {true, "C"}, {false, "C"}};

// A hook that kills the process before step `at` (counting from 1; 0: never) and makes the
// steps the trial names fail; count, when given, gets the number of steps seen.
StepHook killAt(int at, const Trial& trial, int* count = nullptr) {
    return [at, trial, count, steps = 0](const FileStep& step) mutable {
        if (count != nullptr) *count = steps + 1;
        if (++steps == at) kill(getpid(), SIGKILL);
        if (!trial.exchange && step.kind == StepKind::exchange) return EINVAL;
        const bool into = step.kind == StepKind::move || step.kind == StepKind::exchange;
        if (!trial.failInto.empty() && into && fs::path(step.other).filename() == trial.failInto &&
            fs::path(step.path).filename() == trial.failInto &&
            fs::path(step.path).parent_path().filename().string().find(".all-partial") == 0)
            return EACCES;
        return 0;
    };
}

// The program directory holds the scenario's sets whole and as one, all old or all new, Z
// untouched, SETUP.REC agreeing with the set it names, and nothing else. Returns "old" or
// "new", or a description of what is wrong.
std::string settledState(const Scenario& s, const fs::path& program) {
    const std::string state = whichOf(program / s.family.front()) == "new" ? "new" : "old";
    std::vector<std::string> expected{"Z"};
    for (const auto& list : {s.before, state == "new" ? s.family : std::vector<std::string>{}})
        expected.insert(expected.end(), list.begin(), list.end());
    const bool setupThere = s.setup || state == "new";
    if (setupThere) expected.push_back("SETUP.REC");
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(program))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    if (entries != expected) {
        std::string text = "entries:";
        for (const std::string& e : entries)
            text += " " + e;
        return text;
    }
    for (const std::string& name : expected) {
        if (name == "SETUP.REC") continue;
        const std::string want = name == "Z" ? "old" : state;
        if (whichOf(program / name) != want) return name + " is not the " + want + " set";
        if (fileBytes(program / name / "CONTROL.DAT") !=
            controlBytesOf(want, want == "new" ? s.format : classic))
            return name + "'s CONTROL.DAT is not whole";
    }
    if (setupThere) {
        SetupRecord setup;
        if (readSetupFile(setup, (program / "SETUP.REC").string()) != SetupFileState::read)
            return "SETUP.REC unreadable";
        ControlRecord control;
        DataSetFormat format;
        const std::string named = setup.dataSetName.trimmed();
        if (compareSetupCopy(setup, (program / named / "").string(), control, format) !=
            SetupCopyState::agrees)
            return "SETUP.REC disagrees with " + named;
    }
    return state;
}

// What the next gsimport run does first: the lock, then the recovery.
bool recover(const fs::path& program, std::string& notes, std::string& problem,
             const StepHook& hook = {}) {
    ProgramDirectoryLock lock;
    return lock.take(program.string(), problem) &&
           recoverInterruptedInstall(program.string(), notes, problem, hook);
}

// The steps an install of the scenario takes, and whether it succeeds.
int stepsOf(const Scenario& s, const Trial& trial) {
    ProgramDir program;
    const auto staged = prepare(s, program.path());
    int count = 0;
    std::string problem;
    const bool installed = install(s, program.path(), staged, problem, killAt(0, trial, &count));
    EXPECT_EQ(installed, trial.failInto.empty()) << s.what << ", " << trial.text() << problem;
    EXPECT_EQ(settledState(s, program.path()), installed ? "new" : "old") << s.what;
    return count;
}

// Whether the trial applies to the scenario: a failing move needs the set to be installed.
bool applies(const Scenario& s, const Trial& trial) {
    return trial.failInto.empty() ||
           std::find(s.family.begin(), s.family.end(), trial.failInto) != s.family.end();
}

// The kill matrix: for every scenario and trial, the install is killed before each of its
// steps in turn. At once every set in place is whole or the journal is there; after the
// next run's recovery the sets are old or new as one, SETUP.REC agrees with the set it
// names, and nothing else is left. A kill once the journal is written takes the install on
// the way it was going: forward, or back once a move has failed.
TEST(DataSetInstall, AKillAtAnyStepLeavesEverySetWholeAndTheNextRunMendsIt) {
    for (const Scenario& s : scenarios) {
        for (const Trial& trial : trials) {
            if (!applies(s, trial)) continue;
            const int steps = stepsOf(s, trial);
            EXPECT_GE(steps, 10) << s.what;
            int finished = 0, undone = 0;
            for (int at = 1; at <= steps; ++at) {
                const std::string where = std::string(s.what) + ", " + trial.text() +
                                          ", killed before step " + std::to_string(at);
                ProgramDir program;
                const auto staged = prepare(s, program.path());
                std::string problem, notes;
                ASSERT_TRUE(killedIn([&] {
                    install(s, program.path(), staged, problem, killAt(at, trial));
                })) << where;
                const bool journal = fs::exists(program.path() / journalFileName);
                for (const std::string& name : s.family) {
                    const std::string which = whichOf(program.path() / name);
                    const bool inPlace = fs::exists(program.path() / name);
                    EXPECT_TRUE(journal || !inPlace || which == "old" || which == "new") << where;
                }
                ASSERT_TRUE(recover(program.path(), notes, problem)) << where << ": " << problem;
                const std::string state = settledState(s, program.path());
                EXPECT_TRUE(state == "old" || state == "new") << where << ": " << state;
                if (journal) {
                    const bool said =
                        notes.find(state == "new" ? "finished an install into"
                                                  : "undid an install into") != std::string::npos;
                    EXPECT_TRUE(said) << where << ": " << notes;
                    (state == "new" ? finished : undone)++;
                }
            }
            EXPECT_GT(trial.failInto.empty() ? finished : undone, 0) << s.what;
            if (trial.failInto.empty()) {
                EXPECT_EQ(undone, 0) << s.what;
            }
        }
    }
}

// A kill during the recovery itself, at each of its steps after each kill of the install
// that leaves a journal: the run after it recovers again. Taken forward with an exchange,
// and back with two renames.
TEST(DataSetInstall, AKillDuringTheRecoveryIsMendedByTheRunAfter) {
    const Scenario& s = scenarios[1];
    for (const Trial& trial : {trials[0], trials[3]}) {
        const int steps = stepsOf(s, trial);
        for (int at = 1; at <= steps; ++at) {
            // The recovery's own steps after this kill.
            int recoverySteps = 0;
            {
                ProgramDir program;
                const auto staged = prepare(s, program.path());
                std::string problem, notes;
                killedIn([&] { install(s, program.path(), staged, problem, killAt(at, trial)); });
                if (!fs::exists(program.path() / journalFileName)) continue;
                recover(program.path(), notes, problem, killAt(0, trial, &recoverySteps));
            }
            for (int again = 1; again <= recoverySteps; ++again) {
                const std::string where = trial.text() + ", install killed before step " +
                                          std::to_string(at) + ", recovery before step " +
                                          std::to_string(again);
                ProgramDir program;
                const auto staged = prepare(s, program.path());
                std::string problem, notes;
                killedIn([&] { install(s, program.path(), staged, problem, killAt(at, trial)); });
                ASSERT_TRUE(killedIn([&] {
                    recover(program.path(), notes, problem, killAt(again, trial));
                })) << where;
                ASSERT_TRUE(recover(program.path(), notes, problem)) << where << ": " << problem;
                const std::string state = settledState(s, program.path());
                EXPECT_TRUE(state == "old" || state == "new") << where << ": " << state;
            }
        }
    }
}

// Steps that fail (rather than a kill): the message says what is in place, every time.
TEST(DataSetInstall, AFailedStepIsTakenBackAndTheMessageSaysWhatIsInPlace) {
    const Scenario& s = scenarios[1];  // A and B replaced, C new
    struct Case {
        const char* what;
        std::function<int(const FileStep&, const fs::path& program, bool& failedOnce)> fail;
        bool installed;
        const char* message;
        const char* afterwards;  // the settled state, at once or after the next run
    } cases[] = {
        {"every step runs", [](const FileStep&, const fs::path&, bool&) { return 0; }, true, "",
         "new"},
        {"C cannot be moved into place: A and B taken back",
         [](const FileStep& step, const fs::path& program, bool&) {
             return step.kind == StepKind::move && step.other == (program / "C").string() ? EACCES
                                                                                          : 0;
         },
         false,
         "cannot move the new data set into place as {P}/C: Permission denied; the data sets "
         "in {P} are as they were; nothing written",
         "old"},
        {"C cannot be moved, and A cannot be put back",
         [](const FileStep& step, const fs::path& program, bool& failedOnce) {
             if (step.kind == StepKind::move && step.other == (program / "C").string()) {
                 failedOnce = true;
                 return EACCES;
             }
             return failedOnce && step.kind == StepKind::exchange &&
                            step.other == (program / "A").string()
                        ? EIO
                        : 0;
         },
         false,
         "cannot move the new data set into place as {P}/C: Permission denied, and cannot put "
         "the old data set back in place as {P}/A: Input/output error; in place now: A new, B "
         "new, C not there (nor before); the next gsimport run in {P} undoes the install",
         "old"},
        {"no room for the journal",
         [](const FileStep& step, const fs::path&, bool&) {
             return step.kind == StepKind::write &&
                            step.path.find(".gsimport-journal") != std::string::npos
                        ? ENOSPC
                        : 0;
         },
         false,
         "cannot write the install journal {P}/.gsimport-journal: No space left on device; "
         "nothing written",
         "old"},
    };
    for (const Case& c : cases) {
        ProgramDir program;
        const std::string p = program.str();
        const auto staged = prepare(s, program.path());
        bool failedOnce = false;
        std::string problem;
        const StepHook hook = [&](const FileStep& step) {
            return c.fail(step, program.path(), failedOnce);
        };
        EXPECT_EQ(install(s, program.path(), staged, problem, hook), c.installed) << c.what;
        std::string message = c.message;
        for (std::size_t at; (at = message.find("{P}")) != std::string::npos;)
            message.replace(at, 3, p);
        EXPECT_EQ(problem, message) << c.what;
        std::string notes;
        ASSERT_TRUE(recover(program.path(), notes, problem)) << c.what << ": " << problem;
        EXPECT_EQ(settledState(s, program.path()), c.afterwards) << c.what << ": " << notes;
    }
}

// Replacing the set SETUP.REC names refreshes its copy of CONTROL.DAT, and only its copy, to
// the copy of the new set's format; a set it does not name leaves it alone, and a program
// directory without one gets one.
TEST(DataSetInstall, SetupFollowsTheSetItNames) {
    struct Case {
        const char* what;
        const char* named;            // "" for no SETUP.REC
        DataSetFormat before, after;  // the formats of the old and the new A
        SetupOutcome::Kind kind;
        const char* text;
    } cases[] = {
        {"the named set replaced", "A", classic, classic, SetupOutcome::Kind::refreshed,
         "SETUP.REC refreshed with the counts of A: 200 batters (was 100), 200 players (was "
         "100)"},
        {"the named set replaced by a wide one", "A", classic, wide, SetupOutcome::Kind::refreshed,
         "SETUP.REC refreshed for the wide data set A: batters marked -1 (was 100), pitchers "
         "marked -1 (was 0), players marked -1 (was 100)"},
        {"a wide named set replaced by a wide one: its counts are not in the copy", "A", wide, wide,
         SetupOutcome::Kind::leftAlone, "SETUP.REC left as it was"},
        {"a wide named set replaced by a classic one", "A", wide, classic,
         SetupOutcome::Kind::refreshed,
         "SETUP.REC refreshed with the counts of A: 200 batters (was -1), 0 pitchers (was -1), "
         "200 players (was -1)"},
        {"another set replaced", "Z", classic, classic, SetupOutcome::Kind::leftAlone,
         "SETUP.REC left as it was"},
        {"no SETUP.REC", "", classic, classic, SetupOutcome::Kind::created,
         "SETUP.REC created for A"},
        {"no SETUP.REC, a wide set", "", classic, wide, SetupOutcome::Kind::created,
         "SETUP.REC created for A"},
    };
    for (const Case& c : cases) {
        ProgramDir program;
        makeSet(program.path() / "A", "old", c.before);
        makeSet(program.path() / "Z", "old");
        std::string before;
        if (*c.named) {
            // Bytes after the record and every field but the copy stay as the user had them.
            SetupRecord chosen = newSetupRecord(c.named, controlOf(100), c.before);
            chosen.colourScheme = 3;
            before = bytesOf(chosen) + "tail";
            writeFile(program.path() / "SETUP.REC", before);
        }
        const std::string folder = stagingFolder(program.str(), "A");
        makeSet(folder, "new", c.after);
        SetupOutcome setup;
        std::string problem;
        ProgramDirectoryLock lock;
        ASSERT_TRUE(lock.take(program.str(), problem));
        ASSERT_TRUE(installDataSets(program.str(), {{"A", folder}}, true, "A", setup, problem))
            << problem;
        EXPECT_EQ(setup.kind, c.kind) << c.what;
        EXPECT_EQ(setup.text(), c.text) << c.what;
        const std::string after = fileBytes(program.path() / "SETUP.REC");
        SetupRecord copy;
        copyControlIntoSetup(controlOf(200), c.after, copy);
        const std::string copied = bytesOf(copy).substr(22);
        if (c.kind == SetupOutcome::Kind::refreshed) {
            EXPECT_EQ(after.substr(0, 22), before.substr(0, 22)) << c.what;
            EXPECT_EQ(after.substr(22, 16), copied) << c.what;
            EXPECT_EQ(after.substr(38), "tail") << c.what;
        } else if (c.kind == SetupOutcome::Kind::leftAlone) {
            EXPECT_EQ(after, before) << c.what;
        } else {
            EXPECT_EQ(after.substr(22), copied) << c.what;
        }
    }
}

TEST(DataSetInstall, AnExistingSetIsReplacedOnlyWhenAsked) {
    ProgramDir program;
    makeSet(program.path() / "A", "old");
    const std::string folder = stagingFolder(program.str(), "A");
    makeSet(folder, "new");
    SetupOutcome setup;
    std::string problem;
    ProgramDirectoryLock lock;
    ASSERT_TRUE(lock.take(program.str(), problem));
    EXPECT_FALSE(installDataSets(program.str(), {{"A", folder}}, false, "", setup, problem));
    EXPECT_EQ(problem, "data set " + program.str() +
                           "/A already exists (use --force to replace it); nothing written");
    EXPECT_EQ(program.entries(), std::vector<std::string>{"A"});
    EXPECT_EQ(whichOf(program.path() / "A"), "old");
    // A second gsimport waits its turn.
    ProgramDirectoryLock second;
    EXPECT_FALSE(second.take(program.str(), problem));
    EXPECT_EQ(problem, "another gsimport is writing in " + program.str() +
                           ": try again when it has finished");
}

TEST(InstallJournal, TextReadsBackAndOnlyGsimportsOwnFoldersAreAccepted) {
    InstallJournal journal;
    journal.setupFor = "MLB2224";
    journal.sets = {{"MLB7641", ".all-partial-812/MLB7641", ".MLB7641.old-812", {1183}, {1022}},
                    {"MLB2224", ".MLB2224.partial-812", ".MLB2224.old-812", {1190}, {}}};
    const std::string text = encodeJournal(journal);
    EXPECT_EQ(text,
              "gsimport install journal\ndirection forward\nsetup MLB2224\n"
              "set MLB7641 .all-partial-812/MLB7641 .MLB7641.old-812 1183 1022\n"
              "set MLB2224 .MLB2224.partial-812 .MLB2224.old-812 1190 -\n");
    InstallJournal read;
    std::string problem;
    ASSERT_TRUE(parseJournal(text, read, problem)) << problem;
    EXPECT_EQ(read, journal);

    const std::string head = "gsimport install journal\ndirection forward\nsetup -\n";
    const struct {
        std::string text;
        const char* problem;
    } refused[] = {
        {"", "it does not end with a whole line"},
        {head + "set A .A.partial-1 .A.old-1 12 -", "it does not end with a whole line"},
        {"gsimport journal\ndirection forward\nsetup -\nset A .A.partial-1 .A.old-1 12 -\n",
         "it does not begin as a journal does"},
        {head, "it does not begin as a journal does"},
        {"gsimport install journal\ndirection sideways\nsetup -\nset A .A.partial-1 .A.old-1 12 "
         "-\n",
         "line 2 names no direction"},
        {head + "set ../A .A.partial-1 .A.old-1 12 -\n", "line 4 names no data set"},
        {head + "set A ../../etc .A.old-1 12 -\n", "line 4 names a folder gsimport does not"},
        {head + "set A .B.partial-1 .A.old-1 12 -\n", "line 4 names a folder gsimport does not"},
        {head + "set A .all-partial-1/B .A.old-1 12 -\n", "line 4 names a folder gsimport"},
        {head + "set A .A.partial-1 / 12 -\n", "line 4 names a folder gsimport does not move"},
        {head + "set A .A.partial-1 .A.old-1 - -\n", "line 4 has no folder identities"},
        {head + "set A .A.partial-1 .A.old-1 1x -\n", "line 4 has no folder identities"},
        {head + "set A .A.partial-1 .A.old-1 12 -\nset A .A.partial-1 .A.old-1 13 -\n",
         "line 5 names no data set, or one named before"},
        {"gsimport install journal\ndirection back\nsetup B\nset A .A.partial-1 .A.old-1 12 -\n",
         "the setup line names a set the journal does not hold"},
        {head + std::string(journalSizeLimit, 'x') + "\n", "longer than a journal can be"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(parseJournal(r.text, read, problem)) << r.text;
        EXPECT_NE(problem.find(r.problem), std::string::npos) << r.text << ": " << problem;
    }
}

// What an interrupted gsimport leaves without a journal: removed, except an old set moved
// aside by a gsimport of an earlier kind while its place is empty, which goes back. Entries
// of any other name are never touched.
TEST(InstallRecovery, LeftoversWithoutAJournalAreRemovedAndAnOldSetAsideGoesBack) {
    ProgramDir program;
    const fs::path p = program.path();
    makeSet(p / ".A.old-77", "old");  // A is missing: put back
    makeSet(p / "B", "new");
    makeSet(p / ".B.old-77", "old");  // B is there: removed
    makeSet(p / ".all-partial-5" / "C", "new");
    makeSet(p / ".D.partial-9", "new");
    writeFile(p / ".gsimport-journal.partial-3", "gsimport");
    writeFile(p / ".SETUP.REC.partial-3", "x");
    makeSet(p / ".mine", "old");
    makeSet(p / ".E.partial-x", "old");
    makeSet(p / "F.partial-9", "old");
    std::string notes, problem;
    ASSERT_TRUE(recover(p, notes, problem)) << problem;
    EXPECT_EQ(program.entries(),
              (std::vector<std::string>{".E.partial-x", ".mine", "A", "B", "F.partial-9"}));
    EXPECT_EQ(whichOf(p / "A"), "old");
    EXPECT_EQ(whichOf(p / "B"), "new");
    const std::string P = program.str();
    EXPECT_EQ(notes, "put " + P + "/A back from " + P +
                         "/.A.old-77, where an interrupted gsimport had left it\n"
                         "removed " +
                         P + "/.B.old-77, left by an interrupted gsimport\n" + "removed " + P +
                         "/.D.partial-9, left by an interrupted gsimport\n" + "removed " + P +
                         "/.SETUP.REC.partial-3, left by an interrupted gsimport\n" + "removed " +
                         P + "/.all-partial-5, left by an interrupted gsimport\n" + "removed " + P +
                         "/.gsimport-journal.partial-3, left by an interrupted gsimport\n");
}

// A journal that cannot be trusted is never acted on: everything stays for the user to see.
TEST(InstallRecovery, ADamagedJournalChangesNothing) {
    ProgramDir program;
    const fs::path p = program.path();
    makeSet(p / ".A.old-77", "old");
    writeFile(p / journalFileName, "gsimport install journal\ndirection forward\n");
    std::string notes, problem;
    EXPECT_FALSE(recover(p, notes, problem));
    EXPECT_EQ(problem, "the install journal " + program.str() +
                           "/.gsimport-journal of an interrupted gsimport cannot be used (it "
                           "does not begin as a journal does); nothing was changed: look at the "
                           "hidden folders of " +
                           program.str() + " and remove the journal");
    EXPECT_EQ(program.entries(), (std::vector<std::string>{".A.old-77", ".gsimport-journal"}));
}

}  // namespace
}  // namespace gs::importer::testing
