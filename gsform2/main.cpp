// gsform2: the single-season sheet, started by the Almanac browser with the hand-over
// block and chaining back to it on ESC.
#include "forms/sheetprogram.h"
#include "gsform2/sheet.h"

int main() {
    return gs::sheet::runFormProgram("gsform2", gs::form2::runSingleSeasonSheet);
}
