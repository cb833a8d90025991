// SETUP.REC's copy of CONTROL.DAT: copying it in and comparing it with the file.
#include "data/setupcopy.h"

#include <array>

#include "data/dataset.h"

namespace gs {

namespace {

// The eight control words with their names, the same in both records.
struct ControlWord {
    const char* what;
    int16_t SetupRecord::*inSetup;
    int16_t ControlRecord::*inControl;
};
constexpr std::array<ControlWord, 8> controlWords{{
    {"last year", &SetupRecord::lastYear, &ControlRecord::lastYear},
    {"history flag", &SetupRecord::historyFlag, &ControlRecord::historyFlag},
    {"control word 3", &SetupRecord::controlWord3, &ControlRecord::controlWord3},
    {"batters", &SetupRecord::batterCount, &ControlRecord::batterCount},
    {"pitchers", &SetupRecord::pitcherCount, &ControlRecord::pitcherCount},
    {"players", &SetupRecord::playerCount, &ControlRecord::playerCount},
    {"control word 7", &SetupRecord::controlWord7, &ControlRecord::controlWord7},
    {"control word 8", &SetupRecord::controlWord8, &ControlRecord::controlWord8},
}};

}  // namespace

ControlRecord setupControlCopy(const SetupRecord& setup) {
    ControlRecord control;
    for (const ControlWord& word : controlWords)
        control.*word.inControl = setup.*word.inSetup;
    return control;
}

void copyControlIntoSetup(const ControlRecord& control, SetupRecord& setup) {
    for (const ControlWord& word : controlWords)
        setup.*word.inSetup = control.*word.inControl;
}

std::vector<SetupCopyDifference> setupCopyDifferences(const SetupRecord& setup,
                                                      const ControlRecord& control) {
    std::vector<SetupCopyDifference> differences;
    for (const ControlWord& word : controlWords) {
        if (setup.*word.inSetup != control.*word.inControl)
            differences.push_back({word.what, setup.*word.inSetup, control.*word.inControl});
    }
    return differences;
}

std::string controlWordText(std::string_view what, int value) {
    // A count reads "4921 players"; a named word reads "last year 1991".
    const bool count = what.find(' ') == std::string_view::npos;
    return count ? std::to_string(value) + " " + std::string(what)
                 : std::string(what) + " " + std::to_string(value);
}

std::string describeSetupCopyDifferences(const std::vector<SetupCopyDifference>& differences) {
    std::string text;
    for (const SetupCopyDifference& d : differences) {
        if (!text.empty()) text += ", ";
        text += controlWordText(d.what, d.inSetup) + " where CONTROL.DAT has " +
                std::to_string(d.inControl);
    }
    return text;
}

SetupCopyState compareSetupCopy(const SetupRecord& setup, const std::string& dataSetPath,
                                ControlRecord& control) {
    if (!readControl(dataSetPath, control)) return SetupCopyState::noControl;
    return setupCopyDifferences(setup, control).empty() ? SetupCopyState::agrees
                                                        : SetupCopyState::differs;
}

std::string staleSetupWords(std::string_view programDirectory, const SetupRecord& setup,
                            const ControlRecord& control) {
    const std::string dir(programDirectory);
    const std::string name = setup.dataSetName.trimmed();
    return std::string(setupFileName) + " in " + dir + " holds counts of the data set " + name +
           " that its " + controlFileName + " no longer has (" +
           describeSetupCopyDifferences(setupCopyDifferences(setup, control)) +
           "), so lists and reports would run past its players: choose the data set again in "
           "Utilities > Configure > Data Directory, or check it with `gsimport --check " +
           dir + " " + name + "`";
}

}  // namespace gs
