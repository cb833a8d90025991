// gscomp: the Player Lens Comparison of two players, on the terminal.
#include "gscomp/selection.h"
#include "lib/program/startconsole.h"

int main() {
    gs::startConsole();
    gs::compare::runComparisonProgram();
}
