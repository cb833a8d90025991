// The common start-up and the program-wide session settings.
#include "lib/startup.h"

#include "data/dataset.h"
#include "data/files.h"
#include "lib/nofile.h"

namespace gs {

SessionSettings& session() {
    static SessionSettings settings;
    return settings;
}

void performStartUp(DataSetLineForm form) {
    if (!fileExists(setupFileName)) {
        NOFILE(setupMissingMessage, "end", 0, 0, 0, 0);
    }
    SetupRecord setup;
    readSetup(setup);  // a short file reads as a cleared record
    session() = makeSessionSettings(setup, currentDirectory(), form);
}

void missingFileNotice(std::string_view message, std::string_view nextProgram) {
    const SessionSettings& s = session();
    NOFILE(message, nextProgram, s.titleColour, s.alertColour, s.frameColour, s.backColour);
}

}  // namespace gs
