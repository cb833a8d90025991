// gsform2: the single-season sheet, started by the Almanac browser with the hand-over
// block and chaining back to it on ESC.
#include "gsform2/sheet.h"
#include "gsform2/sheetprogram.h"

int main() {
    return gs::sheet::runFormProgram("gsform2", gs::form2::runSingleSeasonSheet);
}
