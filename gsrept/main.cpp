// gsrept: the special reports, on the terminal.
#include "gsrept/reports.h"
#include "lib/program/startconsole.h"
#include "lib/program/startup.h"

int main() {
    gs::startConsole();
    gs::performStartUp(gs::DataSetLineForm::plain);
    gs::rept::runSpecialReports();
}
