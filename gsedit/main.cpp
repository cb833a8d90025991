// gsedit: the player editor, on the terminal.
#include <csignal>

#include "gsedit/editor.h"
#include "lib/program/startconsole.h"

namespace {

// A write beyond the file-size limit fails with its error (File too large), which the save
// shows, instead of ending the program.
void onFileSizeLimit(int) {}

// Caught rather than ignored, so that the programs the editor starts get the default back.
void catchFileSizeLimit() {
    struct sigaction action {};
    action.sa_handler = onFileSizeLimit;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace

int main() {
    // Before the console too: under a low limit its screen segment cannot be sized, and it
    // then keeps the screen in private memory. The console sets its own handler, so after.
    catchFileSizeLimit();
    gs::startConsole();
    catchFileSizeLimit();
    gs::runGsedit();
}
