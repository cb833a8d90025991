// SETUP.REC as the importer keeps it: made for a new program directory, and refreshed when
// the data set it names is replaced, so that its copy of CONTROL.DAT (bytes 22 to 37) always
// holds the counts of the data set in place.
#pragma once

#include <string>
#include <vector>

#include "data/records.h"
#include "tools/gsimport/file_steps.h"

namespace gs::importer {

// The setup record of a new program directory: the data set, colour scheme 1, printer type
// 2, port 1, menu return code 1 and the copy of the data set's control words for its format
// (copyControlIntoSetup: a wide set's counts are marked, never cut to 16 bits).
SetupRecord newSetupRecord(const std::string& name, const ControlRecord& control,
                           DataSetFormat format = DataSetFormat::classic);

// What became of SETUP.REC after an install.
struct SetupOutcome {
    enum class Kind {
        leftAlone,  // it names another set, or already agrees with the set it names
        created,    // there was none; made for createFor
        refreshed,  // it names a set of the install: its copy now holds that set's words
        damaged,    // shorter than its record: left as it was
        failed,     // could not be read or written (error)
    } kind = Kind::leftAlone;
    std::string name;     // the set it names (created, refreshed)
    SetupRecord before;   // refreshed: the record as it was
    ControlRecord after;  // created, refreshed: the set's control record, now copied
    DataSetFormat format = DataSetFormat::classic;  // created, refreshed: the set's format
    int error = 0;                                  // failed: the errno
    // The outcome as the end of a summary line: "SETUP.REC created", ...
    std::string text() const;
};

// Makes SETUP.REC follow the sets just installed (their names): when it names one of them
// and its copy differs from the one that set's CONTROL.DAT gives in its format, bytes 22 to
// 37 are rewritten in place; when there is none and createFor is not empty, it is made for
// the set createFor. Every other byte of an existing SETUP.REC stays.
SetupOutcome settleSetup(const std::string& programDirectory, const std::vector<std::string>& names,
                         const std::string& createFor, const StepHook& hook = {});

}  // namespace gs::importer
