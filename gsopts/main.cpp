// gsopts: the configuration options, on the terminal.
#include "gsopts/options.h"
#include "lib/program/startconsole.h"
#include "lib/program/startup.h"

int main() {
    gs::startConsole();
    gs::performStartUp(gs::DataSetLineForm::plain);
    gs::runOptions();
}
