// gsedit: the player editor, on the terminal.
#include <csignal>

#include "gsedit/editor.h"
#include "lib/program/startconsole.h"

namespace {

// A write beyond the file-size limit fails with its error (File too large), which the save
// shows, instead of ending the program.
void onFileSizeLimit(int) {}

}  // namespace

int main() {
    gs::startConsole();
    // Caught rather than ignored, so that the programs it starts get the default back.
    struct sigaction action {};
    action.sa_handler = onFileSizeLimit;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
    gs::runGsedit();
}
