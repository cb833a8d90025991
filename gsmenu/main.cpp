// gsmenu: the main menu of the family, on the terminal.
#include "gsmenu/menu.h"
#include "lib/program/startconsole.h"
#include "lib/program/startup.h"

int main() {
    gs::startConsole();
    gs::performStartUp(gs::DataSetLineForm::leadingSpace);
    gs::runMenu();
}
