// SETUP.REC's copy of the current data set's control record. Bytes 22 to 37 of SETUP.REC
// are the copy copyControlIntoSetup (data/dataset.h) made of CONTROL.DAT when the data set
// was chosen: the record byte for byte for a classic set, the record with each count marked
// for a wide one. The programs take the list lengths and the last season from that copy.
// When the data set is replaced after it was chosen, the copy goes stale: the lists read
// past the players there are, and reports promise pages they cannot fill. These functions
// let a program or a check see at once whether the copy still agrees with CONTROL.DAT.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace gs {

// One control word on which the copy and CONTROL.DAT disagree.
struct SetupCopyDifference {
    std::string_view what;  // "players", "batters", "pitchers", "last year", ...
    int inSetup = 0;        // the word in SETUP.REC
    int inControl = 0;      // the word in CONTROL.DAT
    int copied = 0;         // the word the copy should hold: inControl, or a wide set's mark
    bool operator==(const SetupCopyDifference&) const = default;
};
// The words of setup's copy that differ from the copy of control for a set of that format,
// in record order; empty when the copy agrees.
std::vector<SetupCopyDifference> setupCopyDifferences(const SetupRecord& setup,
                                                      const ControlRecord& control,
                                                      DataSetFormat format);
// A control word and its value as words: "4921 players", "last year 1991", and a count
// holding a wide set's mark "players marked -1".
std::string controlWordText(std::string_view what, int value);
// The differences as words: "4921 players where CONTROL.DAT has 3137, ...".
std::string describeSetupCopyDifferences(const std::vector<SetupCopyDifference>& differences);

enum class SetupCopyState {
    agrees,     // the copy is the one CONTROL.DAT's record gives
    differs,    // CONTROL.DAT holds other words
    noControl,  // CONTROL.DAT is missing, shorter than its record, or a damaged wide one
};
// Compares setup's copy with CONTROL.DAT in dataSetPath (ending in "/"), which is read, in
// either format, into control and format. A program calls it after the start-up with
// session().setup and dataSetPath.
SetupCopyState compareSetupCopy(const SetupRecord& setup, const std::string& dataSetPath,
                                ControlRecord& control, DataSetFormat& format);

// The notice a program shows when the copy differs; the words under it on the screen (what
// differs, that CONTROL.DAT's words are used, how to mend SETUP.REC); and the line for
// standard error (after the program's name), which also names the program directory and the
// check command.
inline constexpr const char* staleSetupMessage = "Setup Parameter File Is Out of Date";
std::string staleSetupNoticeText(const SetupRecord& setup, const ControlRecord& control,
                                 DataSetFormat format);
std::string staleSetupWords(std::string_view programDirectory, const SetupRecord& setup,
                            const ControlRecord& control, DataSetFormat format);

}  // namespace gs
