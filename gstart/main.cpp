// gstart: the launcher that starts the family, on the terminal.
#include "gstart/launcher.h"
#include "lib/program/startconsole.h"
#include "lib/program/startup.h"

int main() {
    gs::startConsole();
    gs::performStartUp(gs::DataSetLineForm::leadingSpace);
    gs::runLauncher();
}
