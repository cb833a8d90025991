// Fuzz target: the printer-port file reader of gsprint. The input is a port file; it is
// read into jobs of pages, and every job, page and line is turned into text as gsprint
// --text and --list do. The jobs lie in order inside the file, a problem points into it,
// and each line's cells come in the order of their places. Read again a piece at a time
// (pieces of 1 to 64 bytes, by the first byte), with and without cells, it gives the same
// jobs, pages, titles and problem.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/gsprint/port_file.h"
#include "tools/gsprint/text_pages.h"

namespace {

using namespace gs::print;

// The pages and jobs of a reading, compared with those read whole.
class Compare : public PortSink {
  public:
    Compare(const PortFile& whole, bool cells) : whole_(whole), cells_(cells) {}

    bool page(std::size_t job, Page& page) override {
        if (job == 0 || job > whole_.jobs.size()) std::abort();
        const Job& expected = whole_.jobs[job - 1];
        if (page_ >= expected.pages.size()) std::abort();
        if (cells_ ? pageText(page) != pageText(expected.pages[page_]) : !page.lines.empty())
            std::abort();
        ++page_;
        return true;
    }
    bool jobEnded(const JobEnd& job) override {
        if (job.number != ++jobs_ || jobs_ > whole_.jobs.size()) std::abort();
        const Job& expected = whole_.jobs[jobs_ - 1];
        if (job.begin != expected.begin || job.end != expected.end ||
            job.complete != expected.complete || job.pages != expected.pages.size() ||
            page_ != job.pages || job.title != (cells_ ? firstTitleLine(expected) : ""))
            std::abort();
        page_ = 0;
        return true;
    }
    std::size_t jobs() const { return jobs_; }

  private:
    const PortFile& whole_;
    bool cells_;
    std::size_t jobs_ = 0;
    std::size_t page_ = 0;
};

void readInPieces(const uint8_t* data, std::size_t size, const PortFile& whole, bool cells) {
    const std::size_t piece = size > 0 ? 1 + data[0] % 64 : 1;
    std::size_t at = 0;
    const PortBytes source = [&](std::span<std::uint8_t> into) {
        const std::size_t n = std::min({into.size(), piece, size - at});
        std::copy_n(data + at, n, into.begin());
        at += n;
        return static_cast<std::ptrdiff_t>(n);
    };
    Compare compare(whole, cells);
    const PortReading r = readPortFile(source, compare, cells);
    if (r.failed != whole.failed || r.jobs != whole.jobs.size() ||
        compare.jobs() != whole.jobs.size() || r.readError != 0 || r.stopped || r.bytes > size)
        std::abort();
    if (r.failed &&
        (r.problem.offset != whole.problem.offset || r.problem.message != whole.problem.message))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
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
    readInPieces(data, size, file, true);
    readInPieces(data, size, file, false);
    return 0;
}
