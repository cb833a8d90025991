// gsrank: the Player Lens Leader Board, on the terminal.
#include "gsrank/selection.h"
#include "lib/program/startconsole.h"

int main() {
    gs::startConsole();
    gs::rank::runLeaderBoardProgram();
}
