// gsrept: the special reports, on the terminal.
#include "gsrept/reports.h"
#include "lib/program/startconsole.h"

int main() {
    gs::startConsole();
    gs::rept::runGsrept();
}
