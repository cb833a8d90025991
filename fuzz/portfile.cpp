// Fuzz target: the printer-port file reader of gsprint. The input is a port file; it is
// read into jobs of pages, and every job, page and line is turned into text as gsprint
// --text and --list do. The jobs lie in order inside the file, a problem points into it,
// and each line's cells come in the order of their places.
#include <cstdlib>
#include <vector>

#include "tools/gsprint/port_file.h"
#include "tools/gsprint/text_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace gs::print;
    const PortFile file = parsePortFile({data, size});
    if (file.failed && file.problem.offset > size) std::abort();
    std::size_t previousEnd = 0;
    std::vector<const Job*> jobs;
    for (const Job& job : file.jobs) {
        if (job.begin < previousEnd || job.begin > job.end || job.end > size) std::abort();
        previousEnd = job.end;
        jobs.push_back(&job);
        firstTitleLine(job);
        for (const Page& page : job.pages) {
            pageText(page);
            for (const Line& line : page.lines) {
                for (std::size_t i = 1; i < line.cells.size(); ++i)
                    if (line.cells[i].x < line.cells[i - 1].x) std::abort();
                for (const Cell& cell : line.cells)
                    cellCharacter(cell);
                lineText(line);
            }
        }
    }
    jobsText(jobs);
    return 0;
}
