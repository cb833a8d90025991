// gsrept: the special reports, on the terminal.
#include "gsrept/reports.h"
#include "lib/program.h"
#include "lib/startup.h"

int main() {
    gs::startConsole();
    gs::performStartUp(gs::DataSetLineForm::plain);
    gs::rept::runSpecialReports();
}
