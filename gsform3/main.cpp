// gsform3: the matrix sheet, started by the Almanac browser with the hand-over block and
// chaining back to it on ESC.
#include "forms/sheetprogram.h"
#include "gsform3/matrix.h"

int main() {
    return gs::sheet::runFormProgram("gsform3", gs::form3::runMatrixSheet);
}
