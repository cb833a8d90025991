// Fuzz target: SETUP.REC. The input is the file; the start-up reads it as every program
// does and builds the session settings from it, in both forms of the data-set line, and
// the data-set paths, printer strings and colours derived from its fields are used as
// the programs use them.
#include "data/dataset.h"
#include "data/playerlists.h"
#include "data/session.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace gs;
    using namespace gs::fuzz;
    const std::string& dir = scratchDirectory();
    const std::string path = dir + setupFileName;
    writeFile(path, asText(data, size));
    SetupRecord setup;
    const SetupFileState state = readSetupFile(setup, path);
    // A file shorter than the record is no setup and leaves a cleared record.
    if ((state == SetupFileState::read) != (size >= setupRecordLength)) std::abort();
    if (state != SetupFileState::read && !(setup == SetupRecord{})) std::abort();
    for (const DataSetLineForm form : {DataSetLineForm::leadingSpace, DataSetLineForm::plain}) {
        const SessionSettings s = makeSessionSettings(setup, dir, form);
        // No stored name leads outside the program directory.
        if (s.dataSetPath.compare(0, s.basePath.size(), s.basePath) != 0) std::abort();
        if (dataSetFolderName(setup.dataSetName.full()).find('/') != std::string::npos)
            std::abort();
        // The player lists of a data set that is not there.
        static PlayerLists lists;
        loadPlayerLists(s, lists);
    }
    // What the menu writes back: the record read and written again is byte for byte the same.
    if (state == SetupFileState::read) {
        writeSetup(setup, path);
        SetupRecord again;
        if (readSetupFile(again, path) != SetupFileState::read || !(again == setup)) std::abort();
    }
    return 0;
}
