// Fuzz target: the hand-over block that crosses an exec between the browser and the
// forms. The input is the carrier's bytes; a block that decodes is shown by each of the
// three forms as they start and move through it, and must encode to the bytes it came
// from.
#include <algorithm>
#include <cstdlib>

#include "console/console.h"
#include "forms/formhandover.h"
#include "forms/sheetcaption.h"
#include "fuzz/headless_run.h"
#include "gsform1/yearform.h"
#include "gsform2/sheet.h"
#include "gsform3/matrix.h"

namespace gs::fuzz {
namespace {

// Keys each form is given after its start: through the rows and screens to both ends.
constexpr int formKeys[] = {key::down, key::pageDown, key::right,  key::end,
                            key::up,   key::left,     key::pageUp, key::home};

template <class Form>
void showForm(HeadlessRun& run, FormHandOver& block) {
    run.run([&] {
        Form form(block);
        form.start();
        for (const int key : formKeys)
            form.handleKey(key);
    });
}

}  // namespace
}  // namespace gs::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace gs;
    using namespace gs::fuzz;
    static FormHandOver block;
    if (!decodeHandOver({data, size}, block)) return 0;
    // The decoder keeps nothing it does not understand: what came is what goes back.
    const std::vector<uint8_t> again = encodeHandOver(block);
    if (again.size() > size || !std::equal(again.begin(), again.end(), data)) std::abort();
    for (int row = 0; row <= block.stats.seasonalRow() + 1; ++row)
        sheet::sheetCaption(block, row);
    HeadlessRun run;
    showForm<form1::YearByYearForm>(run, block);
    showForm<form2::SingleSeasonSheet>(run, block);
    showForm<form3::MatrixSheet>(run, block);
    return 0;
}
