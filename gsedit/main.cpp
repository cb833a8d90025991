// gsedit: the player editor, on the terminal.
#include "gsedit/editor.h"
#include "lib/program/startconsole.h"

int main() {
    gs::startConsole();
    gs::runGsedit();
}
