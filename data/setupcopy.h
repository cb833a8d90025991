// SETUP.REC's copy of the current data set's control record. Bytes 22 to 37 of SETUP.REC
// are record 1 of CONTROL.DAT as it was when the data set was chosen; the programs take the
// list lengths and the last season from that copy. When the data set is replaced after it
// was chosen, the copy goes stale: the lists read past the players there are, and reports
// promise pages they cannot fill. These functions copy the record in, and let a program or
// a check see at once whether the copy still agrees with CONTROL.DAT.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace gs {

// The control words SETUP.REC holds.
ControlRecord setupControlCopy(const SetupRecord& setup);
// Puts control's eight words into setup's copy; the other fields stay.
void copyControlIntoSetup(const ControlRecord& control, SetupRecord& setup);

// One control word on which the copy and CONTROL.DAT disagree.
struct SetupCopyDifference {
    std::string_view what;  // "players", "batters", "pitchers", "last year", ...
    int inSetup = 0;
    int inControl = 0;
    bool operator==(const SetupCopyDifference&) const = default;
};
// The words that differ, in record order; empty when the copy agrees.
std::vector<SetupCopyDifference> setupCopyDifferences(const SetupRecord& setup,
                                                      const ControlRecord& control);
// A control word and its value as words: "4921 players", "last year 1991".
std::string controlWordText(std::string_view what, int value);
// The differences as words: "4921 players where CONTROL.DAT has 3137, ...".
std::string describeSetupCopyDifferences(const std::vector<SetupCopyDifference>& differences);

enum class SetupCopyState {
    agrees,     // the copy is CONTROL.DAT's record
    differs,    // CONTROL.DAT holds other words
    noControl,  // CONTROL.DAT is missing or shorter than its record
};
// Compares setup's copy with CONTROL.DAT in dataSetPath (ending in "/"), which is read into
// control. A program calls it after the start-up with session().setup and dataSetPath.
SetupCopyState compareSetupCopy(const SetupRecord& setup, const std::string& dataSetPath,
                                ControlRecord& control);

// The notice a program shows when the copy differs, and the line for standard error (after
// the program's name) saying what differs and how to mend it.
inline constexpr const char* staleSetupMessage = "Setup Parameter File Is Out of Date";
std::string staleSetupWords(std::string_view programDirectory, const SetupRecord& setup,
                            const ControlRecord& control);

}  // namespace gs
