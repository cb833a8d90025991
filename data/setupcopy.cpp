// SETUP.REC's copy of CONTROL.DAT compared with the file.
#include "data/setupcopy.h"

#include <array>

#include "data/dataset.h"

namespace gs {

namespace {

// The eight control words, in record order: their names, and their values in each record.
constexpr std::array<const char*, 8> controlWordNames{
    "last year", "history flag", "first season",   "batters",
    "pitchers",  "players",      "control word 7", "control word 8",
};
// Both records name the words alike.
template <class Record>
std::array<int, 8> controlWords(const Record& r) {
    // The order must match controlWordNames, because setupCopyDifferences pairs names and values
    // by index: slot 5 is playerCount and "players".
    return {r.lastYear,     r.historyFlag, r.controlWord3, r.batterCount,
            r.pitcherCount, r.playerCount, r.controlWord7, r.controlWord8};
}

}  // namespace

std::vector<SetupCopyDifference> setupCopyDifferences(const SetupRecord& setup,
                                                      const ControlRecord& control,
                                                      DataSetFormat format) {
    SetupRecord copy;
    // The expected copy is built by the same function that makes the real one, so the marks it
    // puts in for a wide set are not taken for differences.
    copyControlIntoSetup(control, format, copy);
    const auto inSetup = controlWords(setup), inControl = controlWords(control),
               copied = controlWords(copy);
    std::vector<SetupCopyDifference> differences;
    for (std::size_t i = 0; i < controlWordNames.size(); ++i) {
        // The test is against copied, not inControl. In a wide set, a setup count of -1 matches a
        // copied mark of -1 even though CONTROL.DAT holds the real count; inControl is kept only
        // for the message.
        if (inSetup[i] != copied[i])
            differences.push_back({controlWordNames[i], inSetup[i], inControl[i], copied[i]});
    }
    return differences;
}

std::string controlWordText(std::string_view what, int value) {
    // A count reads "4921 players"; a named word reads "last year 1991".
    const bool count = what.find(' ') == std::string_view::npos;
    // A space in the name tells a named word from a count, so a new count needs a one-word name to
    // read "4921 players".
    if (!count) return std::string(what) + " " + std::to_string(value);
    if (value == setupWideCountMark)
        return std::string(what) + " marked " + std::to_string(setupWideCountMark);
    return std::to_string(value) + " " + std::string(what);
}

std::string describeSetupCopyDifferences(const std::vector<SetupCopyDifference>& differences) {
    std::string text;
    for (const SetupCopyDifference& d : differences) {
        // The separator goes in front of every item but the first, so an empty list gives an empty
        // text.
        if (!text.empty()) text += ", ";
        text += controlWordText(d.what, d.inSetup) + " where CONTROL.DAT has " +
                std::to_string(d.inControl);
    }
    return text;
}

SetupCopyState compareSetupCopy(const SetupRecord& setup, const std::string& dataSetPath,
                                ControlRecord& control, DataSetFormat& format) {
    // control and format are filled here before they are compared, and the caller can pass them on
    // to the stale-setup texts. With noControl there is no comparison behind the result.
    if (!readControl(dataSetPath, control, format)) return SetupCopyState::noControl;
    return setupCopyDifferences(setup, control, format).empty() ? SetupCopyState::agrees
                                                                : SetupCopyState::differs;
}

namespace {

// "SETUP.REC[ in DIR] holds counts of the data set AL91 that its CONTROL.DAT no longer has
// (4921 players where CONTROL.DAT has 3137)".
std::string staleSetupSentence(std::string_view where, const SetupRecord& setup,
                               const ControlRecord& control, DataSetFormat format) {
    // The sentence ends without a full stop so that both callers can continue it. The differences
    // are worked out afresh; if there were none, the brackets would be empty, so it suits only the
    // differs state.
    return std::string(setupFileName) + std::string(where) + " holds counts of the data set " +
           setup.dataSetName.trimmed() + " that its " + controlFileName + " no longer has (" +
           describeSetupCopyDifferences(setupCopyDifferences(setup, control, format)) + ")";
}

// Worded to sit in mid-sentence, since both texts below put it after "To mend" or "to mend" and a
// comma.
constexpr const char* chooseAgain =
    "choose the data set again in Utilities > Configure > Data Directory";

}  // namespace

std::string staleSetupNoticeText(const SetupRecord& setup, const ControlRecord& control,
                                 DataSetFormat format) {
    return staleSetupSentence("", setup, control, format) + ", so " + controlFileName +
           "'s are used. To mend " + setupFileName + ", " + chooseAgain + ".";
}

std::string staleSetupWords(std::string_view programDirectory, const SetupRecord& setup,
                            const ControlRecord& control, DataSetFormat format) {
    // A std::string copy is needed because the + chain joins strings, and the directory appears
    // twice in the line.
    const std::string dir(programDirectory);
    return staleSetupSentence(" in " + dir, setup, control, format) + "; " + controlFileName +
           "'s were used instead: to mend " + setupFileName + ", " + chooseAgain +
           ", or check the data set with `gsimport --check " + dir + " " +
           setup.dataSetName.trimmed() + "`";
}

}  // namespace gs
