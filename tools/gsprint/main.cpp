// gsprint: turns a printer port file into what the printer would have put on paper, as a
// PDF or as UTF-8 text, or lists the jobs it holds. The port file is only read.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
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
    "Exit status: 0 done; 1 the port file cannot be read or holds an unknown control\n"
    "sequence, or the PDF cannot be written (nothing is written then); 2 wrong usage;\n"
    "3 the port file ends inside a job shown (cut off or still printing: no form feed or\n"
    "reset after its last printed line; shown as far as it goes).\n";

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

// The bytes of the port file; false with the problem when it cannot be read.
bool readPortFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& problem) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        problem = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "cannot read " + path +
                  ": not a plain file (a port that is a FIFO or a device is read by the "
                  "spooler or the printer)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        problem = "cannot read " + path;
        return false;
    }
    return true;
}

// True when the two paths name the same existing file.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat x {};
    struct stat y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

int run(const Options& o) {
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (!readPortFile(o.portFile, bytes, problem)) {
        std::fprintf(stderr, "gsprint: %s\n", problem.c_str());
        return exitFailed;
    }
    const PortFile port = parsePortFile(bytes);
    if (port.failed) {
        std::fprintf(stderr, "gsprint: %s: %s at byte %zu (job %zu); nothing written\n",
                     o.portFile.c_str(), port.problem.message.c_str(), port.problem.offset,
                     port.jobs.size());
        return exitFailed;
    }

    std::vector<const Job*> chosen;
    std::vector<std::size_t> numbers;
    if (o.job != 0 || o.last) {
        const std::size_t n = o.last ? port.jobs.size() : static_cast<std::size_t>(o.job);
        if (n == 0 || n > port.jobs.size()) {
            std::fprintf(stderr, "gsprint: %s holds %zu job%s; there is no job %zu\n",
                         o.portFile.c_str(), port.jobs.size(), port.jobs.size() == 1 ? "" : "s", n);
            return exitFailed;
        }
        chosen.push_back(&port.jobs[n - 1]);
        numbers.push_back(n);
    } else {
        for (std::size_t i = 0; i < port.jobs.size(); ++i) {
            chosen.push_back(&port.jobs[i]);
            numbers.push_back(i + 1);
        }
    }

    if (o.mode == Options::list) {
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const std::size_t pages = chosen[i]->pages.size();
            std::printf("%4zu %5zu page%s  %s%s\n", numbers[i], pages, pages == 1 ? " " : "s",
                        gs::cp437ToUtf8(firstTitleLine(*chosen[i])).c_str(),
                        chosen[i]->complete ? "" : "  (cut off)");
        }
    } else if (o.mode == Options::text) {
        const std::string text = jobsText(chosen);
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            std::fprintf(stderr, "gsprint: cannot write the text: %s\n", std::strerror(errno));
            return exitFailed;
        }
    } else {
        std::vector<const Page*> pages;
        for (const Job* job : chosen)
            for (const Page& page : job->pages)
                pages.push_back(&page);
        if (pages.empty()) {
            std::fprintf(stderr, "gsprint: %s: nothing printed%s; no PDF written\n",
                         o.portFile.c_str(), port.jobs.empty() ? " (no jobs)" : " in the job");
            return exitFailed;
        }
        if (sameFile(o.output, o.portFile)) {
            std::fprintf(stderr, "gsprint: %s is the port file; the PDF goes elsewhere\n",
                         o.output.c_str());
            return exitFailed;
        }
        PrintFont font;
        const bool written = findPrintFont(font, problem) &&
                             writePdf(pages, o.a4 ? isoA4 : usLetter, font, o.output, problem);
        releaseFontCaches();
        if (!written) {
            std::fprintf(stderr, "gsprint: %s\n", problem.c_str());
            return exitFailed;
        }
    }

    int status = exitDone;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (!chosen[i]->complete) {
            std::fprintf(stderr,
                         "gsprint: %s: job %zu is cut off: the file ends at byte %zu inside it; "
                         "shown as far as it goes\n",
                         o.portFile.c_str(), numbers[i], chosen[i]->end);
            status = exitCutOff;
        }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string problem;
    bool help = false;
    if (!readOptions(argc, argv, options, problem, help)) return usage(problem);
    if (help) {
        std::fputs(usageText, stdout);
        return exitDone;
    }
    return run(options);
}
