// gsform1: the year-by-year form, started by the Almanac browser with the hand-over block
// and chaining back to it on ESC.
#include "forms/sheetprogram.h"
#include "gsform1/yearform.h"

int main() {
    return gs::sheet::runFormProgram("gsform1", gs::form1::runYearByYearForm);
}
