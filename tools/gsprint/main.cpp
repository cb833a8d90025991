// gsprint: turns a printer port file into what the printer would have put on paper, as a
// PDF or as UTF-8 text, or lists the jobs it holds. The port file is only read, twice and
// a piece at a time: first to check it whole and count its jobs and pages (bad bytes
// anywhere refuse it before anything is written; --last learns its job), then to pass the
// chosen jobs' pages on to the text, the listing or the PDF, each page as it is complete.
// Memory stays about one page, however long the file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "tools/gsprint/pdf_pages.h"
#include "tools/gsprint/port_file.h"
#include "tools/gsprint/text_pages.h"

namespace {

using namespace gs::print;

constexpr int exitDone = 0;
constexpr int exitFailed = 1;
constexpr int exitUsage = 2;
constexpr int exitCutOff = 3;

// The most pages one PDF takes: cairo keeps a few hundred bytes of every page until the
// PDF is finished.
constexpr std::size_t mostPdfPages = 100000;

constexpr const char* usageText =
    "Usage: gsprint --pdf OUT.pdf [--a4] [--job N | --last] PORTFILE\n"
    "       gsprint --text [--job N | --last] PORTFILE\n"
    "       gsprint --list PORTFILE\n"
    "\n"
    "Shows a printer port file (LPT1.PRN, LPT2.PRN in the program directory) as the\n"
    "printer would have printed it: code page 437, both printer types' pitch and reset\n"
    "codes, form feeds as page ends, underlines printed over the text. The port file is\n"
    "only read.\n"
    "\n"
    "  --pdf OUT.pdf  write the pages as a PDF (US Letter; 10 or 16.67 characters an inch)\n"
    "  --a4           A4 paper instead of US Letter\n"
    "  --text         write the pages as UTF-8 text, a form feed between two pages\n"
    "  --list         one line per job: its number, its pages and its first title line\n"
    "  --job N        only job N (the first job is 1); all jobs without it\n"
    "  --last         only the last job\n"
    "  -h, --help     this text\n"
    "\n"
    "The PDF is written as OUT.pdf.partial-PID (a new file; never through a link there)\n"
    "and renamed to OUT.pdf once whole. A PDF holds at most 100000 pages.\n"
    "\n"
    "Exit status: 0 done; 1 the port file cannot be read or holds an unknown control\n"
    "sequence (nothing is written then), or the PDF, the text or the list cannot be\n"
    "written (the reason is said; no partial PDF is left, a PDF of that name stays as it\n"
    "was); 2 wrong usage; 3 the port file ends inside a job shown (cut off or still\n"
    "printing: no form feed or reset after its last printed line; shown as far as it goes).\n";

struct Options {
    enum Mode { none, pdf, text, list } mode = none;
    std::string output;
    std::string portFile;
    bool a4 = false;
    int job = 0;  // 0: all
    bool last = false;
};

int usage(const std::string& problem) {
    std::fprintf(stderr, "gsprint: %s\n%s", problem.c_str(), usageText);
    return exitUsage;
}

// Reads the arguments; false with the problem when they are wrong.
bool readOptions(int argc, char** argv, Options& o, std::string& problem, bool& help) {
    auto setMode = [&](Options::Mode mode) {
        if (o.mode != Options::none) {
            problem = "choose one of --pdf, --text and --list";
            return false;
        }
        o.mode = mode;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            help = true;
            return true;
        }
        if (a == "--pdf") {
            if (!setMode(Options::pdf)) return false;
            if (++i >= argc) {
                problem = "--pdf needs the name of the PDF to write";
                return false;
            }
            o.output = argv[i];
        } else if (a == "--text") {
            if (!setMode(Options::text)) return false;
        } else if (a == "--list") {
            if (!setMode(Options::list)) return false;
        } else if (a == "--a4") {
            o.a4 = true;
        } else if (a == "--last") {
            o.last = true;
        } else if (a == "--job") {
            char* end = nullptr;
            errno = 0;
            const long n = ++i < argc ? std::strtol(argv[i], &end, 10) : 0;
            if (i >= argc || *argv[i] == '\0' || *end != '\0' || errno != 0 || n < 1 ||
                n > 1000000) {
                problem = "--job needs a job number from 1";
                return false;
            }
            o.job = static_cast<int>(n);
        } else if (a.size() > 1 && a[0] == '-') {
            problem = "unknown option " + a;
            return false;
        } else if (o.portFile.empty()) {
            o.portFile = a;
        } else {
            problem = "one port file only";
            return false;
        }
    }
    if (o.mode == Options::none)
        problem = "choose one of --pdf, --text and --list";
    else if (o.portFile.empty())
        problem = "name the port file";
    else if (o.job != 0 && o.last)
        problem = "choose --job or --last, not both";
    else if (o.mode == Options::list && (o.job != 0 || o.last))
        problem = "--list lists every job";
    else if (o.a4 && o.mode != Options::pdf)
        problem = "--a4 goes with --pdf";
    return problem.empty();
}

// The port file, opened once and read from its first byte as often as needed.
class PortFileBytes {
  public:
    PortFileBytes() = default;
    ~PortFileBytes() {
        if (fd_ >= 0) ::close(fd_);
    }
    PortFileBytes(const PortFileBytes&) = delete;
    PortFileBytes& operator=(const PortFileBytes&) = delete;

    // Opens a plain file; false with the problem when it cannot.
    bool open(const std::string& path, std::string& problem) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            problem = "cannot read " + path + ": " + std::strerror(errno);
            return false;
        }
        // A FIFO or a device is not opened at all (opening one may wait for a writer); a
        // file replaced by one meanwhile is refused once open.
        const std::string notPlain =
            "cannot read " + path +
            ": not a plain file (a port that is a FIFO or a device is read by the spooler or "
            "the printer)";
        if (!S_ISREG(info.st_mode)) {
            problem = notPlain;
            return false;
        }
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) {
            problem = "cannot read " + path + ": " + std::strerror(errno);
            return false;
        }
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
            problem = notPlain;
            return false;
        }
        return true;
    }

    // Reads the file from its first byte, no more than `limit` bytes of it.
    PortReading read(PortSink& sink, bool cells, std::size_t limit) {
        if (::lseek(fd_, 0, SEEK_SET) != 0) {
            PortReading failed;
            failed.readError = errno;
            return failed;
        }
        std::size_t left = limit;
        const PortBytes source = [&](std::span<std::uint8_t> into) -> std::ptrdiff_t {
            const std::size_t want = std::min(into.size(), left);
            if (want == 0) return 0;
            ssize_t n = 0;
            do
                n = ::read(fd_, into.data(), want);
            while (n < 0 && errno == EINTR);
            if (n > 0) left -= static_cast<std::size_t>(n);
            return n;
        };
        return readPortFile(source, sink, cells);
    }

  private:
    int fd_ = -1;
};

// The first reading: the jobs and their pages counted, without their cells.
class Survey : public PortSink {
  public:
    explicit Survey(std::size_t job) : job_(job) {}

    bool page(std::size_t, Page&) override { return true; }
    bool jobEnded(const JobEnd& job) override {
        allPages += job.pages;
        lastPages = job.pages;
        if (job.number == job_) jobPages = job.pages;
        return true;
    }

    std::size_t allPages = 0;
    std::size_t lastPages = 0;  // of the last job
    std::size_t jobPages = 0;   // of job --job N

  private:
    std::size_t job_;
};

// The second reading: the pages and jobs from `first` to `last` passed on as they come;
// the reading stops after the last one or at the first write that fails.
class Output : public PortSink {
  public:
    Output(std::size_t first, std::size_t last) : first_(first), last_(last) {}

    bool page(std::size_t job, Page& page) final { return job < first_ || show(page); }
    bool jobEnded(const JobEnd& job) final {
        if (job.number < first_) return true;
        if (!job.complete) cutOff.push_back({job.number, job.end});
        return ended(job) && job.number < last_;
    }

    int error = 0;                                            // errno of the write that failed
    std::vector<std::pair<std::size_t, std::size_t>> cutOff;  // job number, its end

  protected:
    virtual bool show(Page&) { return true; }
    virtual bool ended(const JobEnd&) { return true; }

    // Writes to standard output; false with the error kept when it fails.
    bool put(const std::string& bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size()) return true;
        error = errno != 0 ? errno : EIO;
        return false;
    }

    std::size_t first_;
    std::size_t last_;
};

// --text: each page as it comes, a form feed between two.
class TextOutput : public Output {
  public:
    using Output::Output;

  private:
    bool show(Page& page) override {
        std::string text = pageText(page);
        if (!firstPage_) text.insert(text.begin(), '\f');
        firstPage_ = false;
        return put(text);
    }
    bool firstPage_ = true;
};

// --list: a line for each job as it ends.
class ListOutput : public Output {
  public:
    using Output::Output;

  private:
    bool ended(const JobEnd& job) override {
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, "%4zu %5zu page%s  ", job.number, job.pages,
                      job.pages == 1 ? " " : "s");
        return put(numbers + gs::cp437ToUtf8(job.title) + (job.complete ? "" : "  (cut off)") +
                   "\n");
    }
};

// --pdf: each page drawn as it comes; the PDF's title is the first job's.
class PdfOutput : public Output {
  public:
    PdfOutput(std::size_t first, std::size_t last, PdfWriter& pdf)
        : Output(first, last), pdf_(pdf) {}

  private:
    bool show(Page& page) override { return pdf_.page(page); }
    bool ended(const JobEnd& job) override {
        if (job.number == first_) pdf_.title(gs::cp437ToUtf8(job.title));
        return true;
    }
    PdfWriter& pdf_;
};

// True when the two paths name the same existing file.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat x {};
    struct stat y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

// Flushes and closes standard output; false with the reason when not all of it arrived
// (a full disk, a file too large, a closed pipe).
bool closeStandardOutput(std::string& problem) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int error = errno;
    if (std::fclose(stdout) != 0 || !flushed) {
        problem = std::strerror(error != 0 ? error : errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

int run(const Options& o) {
    PortFileBytes port;
    std::string problem;
    if (!port.open(o.portFile, problem)) {
        std::fprintf(stderr, "gsprint: %s\n", problem.c_str());
        return exitFailed;
    }
    Survey survey(static_cast<std::size_t>(o.job));
    const PortReading first = port.read(survey, false, std::numeric_limits<std::size_t>::max());
    if (first.readError != 0) {
        std::fprintf(stderr, "gsprint: cannot read %s: %s\n", o.portFile.c_str(),
                     std::strerror(first.readError));
        return exitFailed;
    }
    if (first.failed) {
        std::fprintf(stderr, "gsprint: %s: %s at byte %zu (job %zu); nothing written\n",
                     o.portFile.c_str(), first.problem.message.c_str(), first.problem.offset,
                     first.jobs);
        return exitFailed;
    }

    std::size_t from = 1;
    std::size_t to = first.jobs;
    std::size_t pages = survey.allPages;
    if (o.job != 0 || o.last) {
        const std::size_t n = o.last ? first.jobs : static_cast<std::size_t>(o.job);
        if (n == 0 || n > first.jobs) {
            std::fprintf(stderr, "gsprint: %s holds %zu job%s; there is no job %zu\n",
                         o.portFile.c_str(), first.jobs, first.jobs == 1 ? "" : "s", n);
            return exitFailed;
        }
        from = to = n;
        pages = o.last ? survey.lastPages : survey.jobPages;
    }

    std::unique_ptr<Output> output;
    PrintFont font;
    std::unique_ptr<PdfWriter> pdf;
    if (o.mode == Options::list) {
        output = std::make_unique<ListOutput>(from, to);
    } else if (o.mode == Options::text) {
        output = std::make_unique<TextOutput>(from, to);
    } else {
        if (pages == 0) {
            std::fprintf(stderr, "gsprint: %s: nothing printed%s; no PDF written\n",
                         o.portFile.c_str(), first.jobs == 0 ? " (no jobs)" : " in the job");
            return exitFailed;
        }
        if (pages > mostPdfPages) {
            std::fprintf(stderr,
                         "gsprint: %s: %zu pages are more than a PDF of gsprint holds (%zu); "
                         "choose a job with --job or --last, or use --text; no PDF written\n",
                         o.portFile.c_str(), pages, mostPdfPages);
            return exitFailed;
        }
        if (sameFile(o.output, o.portFile)) {
            std::fprintf(stderr, "gsprint: %s is the port file; the PDF goes elsewhere\n",
                         o.output.c_str());
            return exitFailed;
        }
        if (!findPrintFont(font, problem)) {
            releaseFontCaches();
            std::fprintf(stderr, "gsprint: %s\n", problem.c_str());
            return exitFailed;
        }
        pdf = std::make_unique<PdfWriter>(o.a4 ? isoA4 : usLetter, font);
        if (!pdf->create(o.output, problem)) {
            pdf.reset();
            releaseFontCaches();
            std::fprintf(stderr, "gsprint: %s\n", problem.c_str());
            return exitFailed;
        }
        output = std::make_unique<PdfOutput>(from, to, *pdf);
    }

    // The second reading goes no further than the first: a job still being printed reads the same.
    const PortReading second = port.read(*output, true, first.bytes);
    bool written = true;
    if (second.readError != 0) {
        problem = "cannot read " + o.portFile + ": " + std::strerror(second.readError);
        written = false;
    } else if (second.failed || (!second.stopped && second.bytes != first.bytes)) {
        problem = o.portFile + " changed while it was read; try again";
        written = false;
    } else if (pdf) {
        written = pdf->finish(problem);
    } else if (output->error != 0) {
        problem = std::string("cannot write the ") + (o.mode == Options::list ? "list" : "text") +
                  ": " + std::strerror(output->error);
        written = false;
    } else if (!closeStandardOutput(problem)) {
        problem = std::string("cannot write the ") + (o.mode == Options::list ? "list" : "text") +
                  ": " + problem;
        written = false;
    }
    if (pdf) {
        pdf.reset();
        releaseFontCaches();
    }
    if (!written) {
        std::fprintf(stderr, "gsprint: %s\n", problem.c_str());
        return exitFailed;
    }

    int status = exitDone;
    for (const auto& [number, end] : output->cutOff) {
        std::fprintf(stderr,
                     "gsprint: %s: job %zu is cut off: the file ends at byte %zu inside it; "
                     "shown as far as it goes\n",
                     o.portFile.c_str(), number, end);
        status = exitCutOff;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // A file grown past the file-size limit fails its write (and says so) instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    std::string problem;
    bool help = false;
    if (!readOptions(argc, argv, options, problem, help)) return usage(problem);
    if (help) {
        std::fputs(usageText, stdout);
        if (closeStandardOutput(problem)) return exitDone;
        std::fprintf(stderr, "gsprint: cannot write the help: %s\n", problem.c_str());
        return exitFailed;
    }
    try {
        return run(options);
    } catch (const std::bad_alloc&) {
        // What was being written is removed on the way here.
        std::fprintf(stderr, "gsprint: cannot convert %s: %s\n", options.portFile.c_str(),
                     std::strerror(ENOMEM));
    }
    return exitFailed;
}
