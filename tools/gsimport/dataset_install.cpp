// The install: journal, swaps, flushes, SETUP.REC and clean-up, run the same way by a new
// install and by the recovery of an interrupted one. Every move looks first at where each
// folder is (by its identity), so that running a direction again after a kill only does
// what is left of it.
#include "tools/gsimport/dataset_install.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "tools/gsimport/install_journal.h"

namespace gs::importer {

namespace fs = std::filesystem;

namespace {

// Where the folders of one set of a journal are now.
struct SetPlaces {
    EntryId target;  // in place, as the set's name
    EntryId staged;  // the hidden folder the new set was written in
    EntryId old;     // the hidden folder an old set waits in without an exchange
};

// The absolute paths of a set of the journal.
struct SetPaths {
    std::string target, staged, old;
};

// A failed step: what could not be done and the errno.
struct StepFailure {
    std::string what;
    int error = 0;
    std::string text() const { return "cannot " + what + ": " + systemReason(error); }
};

class Install {
  public:
    Install(const std::string& programDirectory, InstallJournal journal, const StepHook& hook)
        : directory_(programDirectory), journal_(std::move(journal)), hook_(hook) {}

    const InstallJournal& journal() const { return journal_; }

    SetPaths paths(const JournalSet& set) const {
        return {(directory_ / set.name).string(), (directory_ / set.staged).string(),
                (directory_ / set.old).string()};
    }

    SetPlaces places(const JournalSet& set) const {
        const SetPaths p = paths(set);
        return {entryId(p.target), entryId(p.staged), entryId(p.old)};
    }

    // Whether a direction can be taken for every set: the folder it puts in place is there,
    // and the place holds either of the install's folders or nothing.
    bool possible(InstallDirection direction) const {
        for (const JournalSet& set : journal_.sets) {
            const SetPlaces at = places(set);
            if (at.target.present() && at.target != set.fresh && at.target != set.previous)
                return false;
            const EntryId& wanted =
                direction == InstallDirection::forward ? set.fresh : set.previous;
            if (!wanted.present()) continue;
            if (at.target != wanted && at.staged != wanted && at.old != wanted) return false;
        }
        return true;
    }

    // Writes the journal under a hidden name, renames it into place and flushes the folder.
    int writeJournal() {
        const std::string partial =
            (directory_ / partialName(std::string(journalFileName).substr(1), getpid())).string();
        const std::string text = encodeJournal(journal_);
        if (const int error = removeTree(partial, hook_)) return error;
        if (const int error = writeNewFile(partial, text.data(), text.size(), hook_)) return error;
        if (const int error = moveEntry(partial, journalPath(), hook_)) {
            removeTree(partial);
            return error;
        }
        return flushPath(directory_.string(), hook_);
    }

    // Sets the direction and writes it down before any move of that direction.
    int turn(InstallDirection direction) {
        if (journal_.direction == direction) return 0;
        journal_.direction = direction;
        return writeJournal();
    }

    // Takes every set the journal's way; false with the first step that failed.
    bool move(StepFailure& failure) {
        const bool forward = journal_.direction == InstallDirection::forward;
        for (const JournalSet& set : journal_.sets) {
            if (!(forward ? forwardSet(set, failure) : backSet(set, failure))) return false;
        }
        return true;
    }

    // After the moves of a direction: the program directory and the family folder flushed,
    // SETUP.REC brought to what is in place, the other folders removed, then the journal.
    // Returns what became of SETUP.REC; a folder that cannot be removed is named in
    // leftover (the next run removes it).
    SetupOutcome finish(std::string& leftover) {
        flushPath(directory_.string(), hook_);
        std::set<std::string> parents;
        std::vector<std::string> names;
        for (const JournalSet& set : journal_.sets) {
            names.push_back(set.name);
            const fs::path parent = fs::path(set.staged).parent_path();
            if (!parent.empty()) parents.insert((directory_ / parent).string());
        }
        for (const std::string& parent : parents)
            flushPath(parent, hook_);
        const bool forward = journal_.direction == InstallDirection::forward;
        const SetupOutcome setup =
            settleSetup(directory_.string(), names, forward ? journal_.setupFor : "", hook_);
        std::vector<std::string> removals;
        for (const JournalSet& set : journal_.sets) {
            const SetPaths p = paths(set);
            removals.push_back(p.staged);
            removals.push_back(p.old);
        }
        removals.insert(removals.end(), parents.begin(), parents.end());
        for (const std::string& path : removals) {
            if (const int error = removeTree(path, hook_)) {
                if (leftover.empty()) leftover = path + " (" + systemReason(error) + ")";
            }
        }
        if (const int error = removeTree(journalPath(), hook_)) {
            if (leftover.empty()) leftover = journalPath() + " (" + systemReason(error) + ")";
        }
        flushPath(directory_.string(), hook_);
        return setup;
    }

    // Which set is where, for a message: "MLB7641 new, MLB4279 as before, ...".
    std::string state() const {
        std::string text;
        for (const JournalSet& set : journal_.sets) {
            const SetPlaces at = places(set);
            const SetPaths p = paths(set);
            if (!text.empty()) text += ", ";
            text += set.name;
            if (at.target.present() && at.target == set.fresh) {
                text += " new";
            } else if (at.target.present() && at.target == set.previous) {
                text += " as before";
            } else if (at.target.present()) {
                text += " holding a folder this install did not make";
            } else if (!set.previous.present()) {
                text += " not there (nor before)";
            } else {
                const std::string& waits = at.staged == set.previous ? p.staged : p.old;
                text += " missing (its old set waits in " + waits + ")";
            }
        }
        return text;
    }

    std::string names() const {
        std::string text;
        for (std::size_t i = 0; i < journal_.sets.size(); ++i) {
            if (i > 0) text += i + 1 == journal_.sets.size() ? " and " : ", ";
            text += journal_.sets[i].name;
        }
        return text;
    }

    std::string journalPath() const { return (directory_ / journalFileName).string(); }

  private:
    // One step; false with the failure when it fails.
    static bool step(int error, const std::string& what, StepFailure& failure) {
        if (error == 0) return true;
        failure = {what, error};
        return false;
    }

    // Puts the folder wanted (waiting in the staged or the old folder) in place as the set,
    // the folder displaced that is there now going to the other hidden folder. With wanted
    // absent (a set that was not there before), the place is emptied instead.
    bool bring(const JournalSet& set, const EntryId& wanted, const EntryId& displaced,
               const std::string& what, StepFailure& failure) {
        const SetPlaces at = places(set);
        const SetPaths p = paths(set);
        const std::string aside = "move " + p.target + " aside";
        if (!wanted.present()) {
            if (!at.target.present()) return true;
            if (at.target != displaced) return step(EEXIST, what, failure);
            return step(removeTree(p.staged, hook_), "clear " + p.staged, failure) &&
                   step(moveEntry(p.target, p.staged, hook_), aside, failure);
        }
        if (at.target == wanted) return true;
        const bool inStaged = at.staged == wanted;
        if (!inStaged && at.old != wanted) return step(ENOENT, what, failure);
        const std::string& waits = inStaged ? p.staged : p.old;
        const std::string& free = inStaged ? p.old : p.staged;
        if (!at.target.present()) return step(moveEntry(waits, p.target, hook_), what, failure);
        if (at.target != displaced) return step(EEXIST, what, failure);
        const int exchanged = exchangeEntries(waits, p.target, hook_);
        if (!exchangeUnsupported(exchanged)) return step(exchanged, what, failure);
        // No exchange on this file system: two renames, the folder in place aside first.
        return step(removeTree(free, hook_), "clear " + free, failure) &&
               step(moveEntry(p.target, free, hook_), aside, failure) &&
               step(moveEntry(waits, p.target, hook_), what, failure);
    }

    bool forwardSet(const JournalSet& set, StepFailure& failure) {
        return bring(set, set.fresh, set.previous,
                     "move the new data set into place as " + paths(set).target, failure);
    }

    bool backSet(const JournalSet& set, StepFailure& failure) {
        return bring(set, set.previous, set.fresh,
                     "put the old data set back in place as " + paths(set).target, failure);
    }

    fs::path directory_;
    InstallJournal journal_;
    const StepHook& hook_;
};

// Reads the journal file; false with the reason when it cannot be read whole.
bool readJournal(const std::string& path, std::string& text, std::string& problem) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = "it is not a plain file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    text.assign(journalSizeLimit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || !in.eof()) {
        problem = in.bad() ? "it cannot be read" : "it is longer than a journal can be";
        return false;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

// Takes the journal found in the program directory forward (or back) and finishes it.
bool recoverJournal(const std::string& programDirectory, std::string& notes, std::string& problem,
                    const StepHook& hook) {
    const std::string path = (fs::path(programDirectory) / journalFileName).string();
    std::string text, reason;
    InstallJournal journal;
    if (!readJournal(path, text, reason) || !parseJournal(text, journal, reason)) {
        problem = "the install journal " + path + " of an interrupted gsimport cannot be used (" +
                  reason + "); nothing was changed: look at the hidden folders of " +
                  programDirectory + " and remove the journal";
        return false;
    }
    Install install(programDirectory, journal, hook);
    const InstallDirection found = journal.direction;
    const InstallDirection other =
        found == InstallDirection::forward ? InstallDirection::back : InstallDirection::forward;
    InstallDirection chosen = found;
    if (!install.possible(found)) {
        if (!install.possible(other)) {
            problem = "an install into " + programDirectory +
                      " was interrupted and can be neither finished nor undone (in place: " +
                      install.state() + "); nothing was changed";
            return false;
        }
        chosen = other;
    }
    StepFailure failure;
    if (const int error = install.turn(chosen)) {
        failure = {"write the install journal " + path, error};
    } else if (install.move(failure)) {
        failure = {};
    }
    if (failure.error != 0) {
        problem = "an install into " + programDirectory + " was interrupted, and " +
                  failure.text() + " (in place: " + install.state() + ")";
        return false;
    }
    std::string leftover;
    const SetupOutcome setup = install.finish(leftover);
    const bool one = journal.sets.size() == 1;
    notes += chosen == InstallDirection::forward
                 ? "finished an install into " + programDirectory +
                       " that was interrupted: " + install.names() +
                       (one ? " holds the new data set" : " hold the new data sets")
                 : "undid an install into " + programDirectory +
                       " that was interrupted: " + install.names() +
                       (one ? " is as it was before" : " are as they were before");
    if (setup.kind != SetupOutcome::Kind::leftAlone) notes += "; " + setup.text();
    if (!leftover.empty()) notes += "; could not remove " + leftover;
    notes += "\n";
    return true;
}

// Removes gsimport's hidden entries that no journal names.
void sweepLeftovers(const std::string& programDirectory, std::string& notes, const StepHook& hook) {
    std::error_code error;
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(programDirectory, error))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    const fs::path directory(programDirectory);
    for (const std::string& entry : entries) {
        std::string name;
        const HiddenEntry kind = hiddenEntryKind(entry, &name);
        if (kind == HiddenEntry::other) continue;
        const std::string path = (directory / entry).string();
        const std::string target = (directory / name).string();
        if (kind == HiddenEntry::oldSet && !entryId(target).present()) {
            if (moveEntry(path, target, hook) == 0) {
                flushPath(programDirectory, hook);
                notes += "put " + target + " back from " + path +
                         ", where an interrupted gsimport had left it\n";
                continue;
            }
        }
        if (const int failed = removeTree(path, hook)) {
            notes += "could not remove " + path +
                     ", left by an interrupted gsimport: " + systemReason(failed) + "\n";
        } else {
            notes += "removed " + path + ", left by an interrupted gsimport\n";
        }
    }
}

}  // namespace

std::string stagingFolder(const std::string& programDirectory, const std::string& name) {
    return (fs::path(programDirectory) / partialName(name, getpid())).string();
}

std::string familyStagingFolder(const std::string& programDirectory) {
    return (fs::path(programDirectory) / familyPartialName(getpid())).string();
}

bool mayWriteDataSet(const std::string& target, bool replace, std::string& problem) {
    if (replace || !entryId(target).present()) return true;
    problem = "data set " + target + " already exists (use --force to replace it)";
    return false;
}

ProgramDirectoryLock::~ProgramDirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool ProgramDirectoryLock::take(const std::string& directory, std::string& problem) {
    if (fd_ >= 0) return true;
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem = "cannot open the program directory " + directory + ": " + systemReason(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        problem =
            error == EWOULDBLOCK
                ? "another gsimport is writing in " + directory + ": try again when it has finished"
                : "cannot lock the program directory " + directory + ": " + systemReason(error);
        return false;
    }
    fd_ = fd;
    return true;
}

bool recoverInterruptedInstall(const std::string& programDirectory, std::string& notes,
                               std::string& problem, const StepHook& hook) {
    if (entryId((fs::path(programDirectory) / journalFileName).string()).present() &&
        !recoverJournal(programDirectory, notes, problem, hook))
        return false;
    sweepLeftovers(programDirectory, notes, hook);
    return true;
}

bool openProgramDirectory(const std::string& programDirectory, ProgramDirectoryLock& lock,
                          std::string& notes, std::string& problem, const StepHook& hook) {
    std::error_code error;
    fs::create_directories(programDirectory, error);
    if (!fs::is_directory(programDirectory, error)) {
        problem = "cannot create the program directory " + programDirectory +
                  (error ? ": " + systemReason(error.value()) : std::string());
        return false;
    }
    return lock.take(programDirectory, problem) &&
           recoverInterruptedInstall(programDirectory, notes, problem, hook);
}

bool installDataSets(const std::string& programDirectory, const std::vector<StagedSet>& sets,
                     bool replace, const std::string& setupFor, SetupOutcome& setup,
                     std::string& problem, const StepHook& hook) {
    const fs::path directory(programDirectory);
    const auto dropStaged = [&] {
        std::set<std::string> parents;
        for (const StagedSet& set : sets) {
            removeTree(set.folder);
            const fs::path parent = fs::path(set.folder).parent_path();
            if (parent != directory) parents.insert(parent.string());
        }
        for (const std::string& parent : parents)
            removeTree(parent);
    };
    InstallJournal journal;
    journal.setupFor = setupFor;
    std::set<std::string> parents;
    for (const StagedSet& set : sets) {
        const std::string target = (directory / set.name).string();
        if (!mayWriteDataSet(target, replace, problem)) {
            dropStaged();
            problem += "; nothing written";
            return false;
        }
        JournalSet entry;
        entry.name = set.name;
        entry.staged = fs::path(set.folder).lexically_relative(directory).string();
        entry.old = oldName(set.name, getpid());
        entry.fresh = entryId(set.folder);
        entry.previous = entryId(target);
        journal.sets.push_back(entry);
        const fs::path parent = fs::path(set.folder).parent_path();
        if (parent != directory) parents.insert(parent.string());
    }
    // The journal must read back as written: it names only gsimport's own folders.
    InstallJournal check;
    std::string reason;
    if (!parseJournal(encodeJournal(journal), check, reason) || !(check == journal)) {
        dropStaged();
        problem = "the new data sets are not where an install takes them from (" + reason +
                  "); nothing written";
        return false;
    }
    // The new sets' folders are on the disk before the journal names them.
    for (const std::string& parent : parents) {
        if (const int error = flushPath(parent, hook)) {
            dropStaged();
            problem = "cannot flush " + parent + ": " + systemReason(error) + "; nothing written";
            return false;
        }
    }
    Install install(programDirectory, journal, hook);
    if (const int error = install.writeJournal()) {
        removeTree(install.journalPath());
        dropStaged();
        problem = "cannot write the install journal " + install.journalPath() + ": " +
                  systemReason(error) + "; nothing written";
        return false;
    }
    StepFailure failure;
    if (!install.move(failure)) {
        // Back to the sets as they were, written down first so that a kill on the way back
        // is taken further back, not forward again.
        problem = failure.text();
        if (const int error = install.turn(InstallDirection::back)) {
            problem += ", nor write the install journal again (" + systemReason(error) +
                       "); in place now: " + install.state() + "; the next gsimport run in " +
                       programDirectory + " finishes the install";
            return false;
        }
        StepFailure back;
        if (!install.move(back)) {
            problem += ", and " + back.text() + "; in place now: " + install.state() +
                       "; the next gsimport run in " + programDirectory + " undoes the install";
            return false;
        }
        std::string leftover;
        install.finish(leftover);
        problem += "; the data sets in " + programDirectory + " are as they were; nothing written";
        return false;
    }
    std::string leftover;
    setup = install.finish(leftover);
    return true;
}

}  // namespace gs::importer
