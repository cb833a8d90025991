// gsopts: the configuration options, on the terminal.
#include "gsopts/options.h"
#include "lib/program.h"
#include "lib/startup.h"

int main() {
    gs::startConsole();
    gs::performStartUp(gs::DataSetLineForm::plain);
    gs::runOptions();
}
