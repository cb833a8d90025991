// gsedit: the player editor, on the terminal.
#include "gsedit/editor.h"
#include "lib/program/startconsole.h"

int main() {
    // The console catches SIGXFSZ: a save past the file-size limit fails with File too
    // large, which the editor shows.
    gs::startConsole();
    gs::runGsedit();
}
