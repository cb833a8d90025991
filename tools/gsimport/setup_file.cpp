// SETUP.REC made and refreshed by the importer.
#include "tools/gsimport/setup_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "data/dataset.h"
#include "data/session.h"
#include "data/setupcopy.h"
#include "tools/gsimport/install_journal.h"

namespace gs::importer {

namespace fs = std::filesystem;

namespace {

// Offset of the copy of CONTROL.DAT in SETUP.REC.
constexpr std::size_t controlCopyOffset = 22;

// Makes SETUP.REC from newSetupRecord: written whole under a hidden name, then renamed.
int createSetup(const fs::path& directory, const std::string& name, const ControlRecord& control,
                DataSetFormat format, const StepHook& hook) {
    const auto bytes = encode(newSetupRecord(name, control, format));
    // The hidden file sits in the same directory as SETUP.REC, so the rename stays within one file
    // system and SETUP.REC never appears half written.
    const std::string partial = (directory / partialName(setupFileName, getpid())).string();
    if (const int error = removeTree(partial, hook)) return error;
    if (const int error = writeNewFile(partial, bytes.data(), bytes.size(), hook)) return error;
    // The result of the clean-up is ignored so that the caller gets the error of the failed move.
    if (const int error = moveEntry(partial, (directory / setupFileName).string(), hook)) {
        removeTree(partial);
        return error;
    }
    // The rename itself lasts through a crash only once the directory is flushed. An error here is
    // still returned, although SETUP.REC is already in place by then.
    return flushPath(directory.string(), hook);
}

}  // namespace

SetupRecord newSetupRecord(const std::string& name, const ControlRecord& control,
                           DataSetFormat format) {
    // Fields not set here keep the defaults of SetupRecord.
    SetupRecord setup;
    setup.dataSetName.assign(name);
    setup.colourScheme = 1;
    setup.printerType = 2;
    setup.printerPort = 1;
    setup.menuReturnCode = 1;
    copyControlIntoSetup(control, format, setup);
    return setup;
}

std::string SetupOutcome::text() const {
    switch (kind) {
        case Kind::leftAlone:
            return "SETUP.REC left as it was";
        case Kind::created:
            return "SETUP.REC created for " + name;
        case Kind::refreshed: {
            std::string changes;
            // Compares the setup record as it was with the control record now copied into it, so
            // before, after and format must all be filled in for a refreshed outcome.
            for (const SetupCopyDifference& d : setupCopyDifferences(before, after, format)) {
                if (!changes.empty()) changes += ", ";
                changes +=
                    controlWordText(d.what, d.copied) + " (was " + std::to_string(d.inSetup) + ")";
            }
            // A wide set's counts stay in its CONTROL.DAT; the copy marks them.
            return (format == DataSetFormat::wide ? "SETUP.REC refreshed for the wide data set "
                                                  : "SETUP.REC refreshed with the counts of ") +
                   name + ": " + changes;
        }
        case Kind::damaged:
            return "SETUP.REC left as it was (shorter than its record: damaged)";
        case Kind::failed:
            return "SETUP.REC could not be written: " + systemReason(error);
    }
    // Reached only when kind matches none of the cases above.
    return {};
}

// A missing file is created, but only when createFor names a data set; an existing one is
// refreshed, but only when the data set it names is in names and its copy differs. A damaged file
// is not written to. The early returns that set no kind hand back the outcome as it was
// constructed.
SetupOutcome settleSetup(const std::string& programDirectory, const std::vector<std::string>& names,
                         const std::string& createFor, const StepHook& hook) {
    const fs::path directory(programDirectory);
    const std::string path = (directory / setupFileName).string();
    SetupOutcome outcome;
    SetupRecord setup;
    switch (readSetupFile(setup, path)) {
        case SetupFileState::damaged:
            outcome.kind = SetupOutcome::Kind::damaged;
            return outcome;
        case SetupFileState::missing: {
            if (createFor.empty()) return outcome;
            outcome.name = createFor;
            // Joining with an empty last part ends the path in a separator, which marks it as a
            // directory.
            if (!readControl((directory / createFor / "").string(), outcome.after,
                             outcome.format)) {
                outcome.kind = SetupOutcome::Kind::failed;
                // readControl tells only success or failure here, so ENOENT stands for every
                // reason and gives text() an error to describe.
                outcome.error = ENOENT;
                return outcome;
            }
            outcome.error = createSetup(directory, createFor, outcome.after, outcome.format, hook);
            outcome.kind =
                outcome.error == 0 ? SetupOutcome::Kind::created : SetupOutcome::Kind::failed;
            return outcome;
        }
        case SetupFileState::read:
            break;
    }
    const std::string named = dataSetFolderName(setup.dataSetName.trimmed());
    // createFor plays no part once the file exists: a setup that names a data set outside names is
    // not touched.
    if (std::find(names.begin(), names.end(), named) == names.end()) return outcome;
    ControlRecord control;
    DataSetFormat format;
    // Every state but differs ends here, so control and format are used below only after a
    // comparison that found a difference.
    if (compareSetupCopy(setup, (directory / named / "").string(), control, format) !=
        SetupCopyState::differs)
        return outcome;
    // The changes go into a second record because setup must keep the old values, which text()
    // reports after "was".
    SetupRecord refreshed = setup;
    copyControlIntoSetup(control, format, refreshed);
    const auto bytes = encode(refreshed);
    outcome.name = named;
    outcome.before = setup;
    outcome.after = control;
    outcome.format = format;
    // Pointer and length both move by the offset, so the write covers byte 22 to the end of the
    // record and the bytes before it stay as they are on disk. Unlike createSetup, this changes
    // the existing file itself instead of renaming a new one over it.
    outcome.error = rewriteInPlace(path, controlCopyOffset, bytes.data() + controlCopyOffset,
                                   bytes.size() - controlCopyOffset, hook);
    outcome.kind = outcome.error == 0 ? SetupOutcome::Kind::refreshed : SetupOutcome::Kind::failed;
    return outcome;
}

}  // namespace gs::importer
