// Installing data sets so that a kill or a power cut at any instant loses none.
//
// A new set is written whole and flushed in a hidden folder of the program directory
// (stagingFolder, or one folder per set under familyStagingFolder). Then the install journal
// (install_journal.h) is written and flushed, each set is swapped with the one in place in a
// single step (where the file system cannot swap folders: the old one renamed aside, then
// the new one into place), the program directory is flushed, SETUP.REC is brought to the
// new counts, and only then are the old sets and the journal removed. Whatever instant a
// run stops at, every set is whole, old or new; the next gsimport run finds the journal,
// takes the install forward (or back, when a new set is gone), says which, and removes
// what was left. Only one gsimport at a time writes in a program directory (a lock held on
// the directory itself, which a killed process lets go).
#pragma once

#include <string>
#include <vector>

#include "tools/gsimport/file_steps.h"
#include "tools/gsimport/setup_file.h"

namespace gs::importer {

// A complete new data set in its hidden folder, waiting to be installed as name.
struct StagedSet {
    std::string name;
    std::string folder;
};

// The hidden folder of the program directory a single data set is written in.
std::string stagingFolder(const std::string& programDirectory, const std::string& name);
// The hidden folder a family is written in: one folder per set, named as the set.
std::string familyStagingFolder(const std::string& programDirectory);

// False with the message when the data-set folder `target` is there and may not be replaced.
bool mayWriteDataSet(const std::string& target, bool replace, std::string& problem);

// The lock a gsimport holds on a program directory while it writes there.
class ProgramDirectoryLock {
  public:
    ProgramDirectoryLock() = default;
    ~ProgramDirectoryLock();
    ProgramDirectoryLock(const ProgramDirectoryLock&) = delete;
    ProgramDirectoryLock& operator=(const ProgramDirectoryLock&) = delete;
    // Locks the existing directory; false with a message when another gsimport holds it or
    // the directory cannot be opened.
    bool take(const std::string& directory, std::string& problem);

  private:
    int fd_ = -1;
};

// Mends what an interrupted gsimport left in the program directory, whose lock the caller
// holds: an install journal is taken forward or back as one, then hidden folders and files
// of gsimport that no journal names are removed (an old set a gsimport of an earlier kind
// left aside while its place is empty is put back instead). notes gets one line for each
// thing done. False with the message when the journal cannot be read or the install can be
// neither finished nor undone; everything is then left as it was found.
bool recoverInterruptedInstall(const std::string& programDirectory, std::string& notes,
                               std::string& problem, const StepHook& hook = {});

// Creates the program directory when missing, takes its lock and recovers an interrupted
// install (notes as above). False with the message when it cannot.
bool openProgramDirectory(const std::string& programDirectory, ProgramDirectoryLock& lock,
                          std::string& notes, std::string& problem, const StepHook& hook = {});

// Installs the staged sets into the program directory (whose lock the caller holds), all
// of them or none: an existing set is replaced only when replace is true. SETUP.REC is made
// for setupFor when there is none (setupFor may be empty) and refreshed when it names one of
// the sets (settleSetup); setup tells what became of it. The staged folders are the
// install's from the call on: on return they are in place or removed. False with a message
// saying what is in place: "...; nothing written" when every set is as it was, otherwise
// which sets are new, which old and where a missing one waits, for the next run to finish.
bool installDataSets(const std::string& programDirectory, const std::vector<StagedSet>& sets,
                     bool replace, const std::string& setupFor, SetupOutcome& setup,
                     std::string& problem, const StepHook& hook = {});

}  // namespace gs::importer
