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
    SetupRecord setup;
    switch (readSetupFile(setup)) {
        case SetupFileState::missing:
            NOFILE(setupMissingMessage, "end", 0, 0, 0, 0);
            break;
        case SetupFileState::damaged:
            NOFILE(setupDamagedMessage, "end", 0, 0, 0, 0);
            break;
        case SetupFileState::read:
            break;
    }
    session() = makeSessionSettings(setup, currentDirectory(), form);
}

void missingFileNotice(std::string_view message, std::string_view nextProgram) {
    const SessionSettings& s = session();
    NOFILE(message, nextProgram, s.titleColour, s.alertColour, s.frameColour, s.backColour);
}

}  // namespace gs
