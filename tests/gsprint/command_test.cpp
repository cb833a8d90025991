// The gsprint program on fixture port files: the text and the PDF of both printer types
// (pages, paper, the compressed line inside the margins, the text inside the PDF), the
// choice of jobs, the listing, and the messages and exit statuses of bad input; the paths
// it writes (a link planted at its partial file or at the PDF, a read-only folder, a full
// device, a file-size limit) with their outcomes, and a long port file converted under a
// memory limit. The port file is never changed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/data/testfiles.h"
#include "tests/gsprint/portfixtures.h"

namespace gs::testing {
namespace {

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Single quotes for the shell.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs a command line, collecting its output.
ProgramRun shell(const TempDir& dir, const std::string& command) {
    const std::string out = dir.file("stdout"), err = dir.file("stderr");
    const int raw = std::system((command + " >" + quoted(out) + " 2>" + quoted(err)).c_str());
    ProgramRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contentsOf(out), contentsOf(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

ProgramRun gsprint(const TempDir& dir, const std::string& arguments) {
    return shell(dir, quoted(GS_PRINT_EXE) + " " + arguments);
}

// How a gsprint run in a child process of its own starts: its standard output (a file, or
// /dev/full), what the child does before gsprint starts in it (limits, another user), and
// what is done with its process id before it starts (gsprint keeps that id).
struct ChildStart {
    std::string out;
    std::function<void()> inChild;
    std::function<void(pid_t)> beforeStart;
};

ProgramRun gsprintChild(const TempDir& dir, const std::vector<std::string>& arguments,
                        const ChildStart& start) {
    const std::string err = dir.file("stderr");
    int gate[2];
    if (::pipe(gate) != 0) return {-1, "", "no pipe"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(gate[1]);
        char go = 0;
        while (::read(gate[0], &go, 1) < 0 && errno == EINTR) {
        }
        const int out = ::open(start.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int error = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || error < 0 || ::dup2(out, 1) < 0 || ::dup2(error, 2) < 0) ::_exit(126);
        if (start.inChild) start.inChild();
        std::vector<char*> argv{const_cast<char*>(GS_PRINT_EXE)};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(GS_PRINT_EXE, argv.data());
        ::_exit(127);
    }
    ::close(gate[0]);
    if (pid > 0 && start.beforeStart) start.beforeStart(pid);
    ::close(gate[1]);
    int raw = 0;
    if (pid < 0 || ::waitpid(pid, &raw, 0) != pid) return {-1, "", "no child"};
    ProgramRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw),
                   start.out == "/dev/full" ? "" : contentsOf(start.out), contentsOf(err)};
    std::filesystem::remove(err);
    return run;
}

// A limit of the child on itself.
void limit(int resource, rlim_t bytes) {
    const rlimit to{bytes, bytes};
    if (::setrlimit(resource, &to) != 0) ::_exit(125);
}

bool havePoppler() {
    return std::system(
               "command -v pdfinfo >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") == 0;
}
#define REQUIRE_POPPLER()                                               \
    if (!havePoppler())                                                 \
    GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are needed " \
                    "to read the PDF back; scripts/install-deps.sh installs them"

// A field of pdfinfo's report ("Pages", "Page size").
std::string pdfInfo(const TempDir& dir, const std::string& pdf, const std::string& field) {
    const ProgramRun info = shell(dir, "pdfinfo " + quoted(pdf));
    std::istringstream lines(info.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(field + ":", 0) == 0) {
            const std::size_t value = line.find_first_not_of(' ', field.size() + 1);
            return value == std::string::npos ? "" : line.substr(value);
        }
    return "";
}

class GsprintTest : public ::testing::Test {
  protected:
    // A port file in the temporary directory; its bytes and time are checked at the end.
    std::string port(const std::string& name, const std::string& bytes) {
        const std::string path = dir.file(name);
        writeFile(path, bytes);
        ports[path] = bytes;
        return quoted(path);
    }
    void TearDown() override {
        for (const auto& [path, bytes] : ports)
            EXPECT_EQ(contentsOf(path), bytes) << path << " was changed";
    }
    TempDir dir;
    std::map<std::string, std::string> ports;
};

TEST_F(GsprintTest, TextOfBothPrinterTypes) {
    for (const auto& type : printerTypes()) {
        SCOPED_TRACE(type.name);
        const std::string file = port("LPT1.PRN", twoJobs(type));
        const ProgramRun all = gsprint(dir, "--text " + file);
        EXPECT_EQ(all.status, 0) << all.err;
        EXPECT_EQ(all.out, twoJobsText());
        EXPECT_EQ(all.err, "");
        const ProgramRun second = gsprint(dir, "--text --job 2 " + file);
        EXPECT_EQ(second.out, "\nSecond job │─█ X\n");
        EXPECT_EQ(gsprint(dir, "--last --text " + file).out, second.out);
        const ProgramRun first = gsprint(dir, "--text --job 1 " + file);
        EXPECT_EQ(first.out, "\n      Title Line\nCafé Peña PEÑA\nWide\n\f\nPage two\n");
        const ProgramRun list = gsprint(dir, "--list " + file);
        EXPECT_EQ(list.status, 0);
        EXPECT_EQ(list.out,
                  "   1     2 pages  Title Line\n"
                  "   2     1 page   Second job │─█ X\n");
    }
}

TEST_F(GsprintTest, PdfPagesAndPaperOfBothPrinterTypes) {
    REQUIRE_POPPLER();
    struct Case {
        std::string options;
        std::string pages;
        std::string paper;
    };
    const std::vector<Case> cases{
        {"", "3", "612 x 792 pts (letter)"},
        {"--a4", "3", "595.276 x 841.89 pts (A4)"},
        {"--job 1", "2", "612 x 792 pts (letter)"},
        {"--last --a4", "1", "595.276 x 841.89 pts (A4)"},
    };
    for (const auto& type : printerTypes())
        for (const Case& c : cases) {
            SCOPED_TRACE(type.name + " " + c.options);
            const std::string file = port("LPT2.PRN", twoJobs(type));
            const std::string pdf = dir.file("out.pdf");
            const ProgramRun run = gsprint(dir, c.options + " --pdf " + quoted(pdf) + " " + file);
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(pdfInfo(dir, pdf, "Pages"), c.pages);
            EXPECT_EQ(pdfInfo(dir, pdf, "Page size"), c.paper);
            std::filesystem::remove(pdf);
        }
    // The text inside the PDF: the glyphs carry their characters, accents and boxes too.
    const std::string file = port("LPT1.PRN", twoJobs(printerTypes()[0]));
    const std::string pdf = dir.file("jobs.pdf");
    ASSERT_EQ(gsprint(dir, "--pdf " + quoted(pdf) + " " + file).status, 0);
    const ProgramRun text = shell(dir, "pdftotext -layout " + quoted(pdf) + " -");
    EXPECT_NE(text.out.find("Title Line"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Café Peña PEÑA"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Second job │─█ X"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("_"), std::string::npos) << "underlines are rules, not text";
    EXPECT_EQ(pdfInfo(dir, pdf, "Title"), "Title Line");
}

// The words of a pdftotext -bbox page as (xMin, xMax).
std::vector<std::pair<double, double>> wordSpans(const std::string& html) {
    std::vector<std::pair<double, double>> spans;
    for (std::size_t at = html.find("<word "); at != std::string::npos;
         at = html.find("<word ", at + 1)) {
        const double xMin = std::stod(html.substr(html.find("xMin=\"", at) + 6));
        const double xMax = std::stod(html.substr(html.find("xMax=\"", at) + 6));
        spans.push_back({xMin, xMax});
    }
    return spans;
}

TEST_F(GsprintTest, ACompressedLineOf132AndANormalLineOf80StayInsideTheMargins) {
    REQUIRE_POPPLER();
    std::string wide, normal;
    for (int i = 0; i < 132; ++i)
        wide += static_cast<char>('A' + i % 26);
    for (int i = 0; i < 80; ++i)
        normal += static_cast<char>('a' + i % 26);
    for (const auto& type : printerTypes()) {
        const std::string file = port("LPT1.PRN", sent(type.compressedPitch + wide + "\r\n") +
                                                      sent(type.normalPitch + normal + "\r\n") +
                                                      sent("\f" + type.printerReset + "\r\n"));
        for (const auto& [option, width] :
             std::vector<std::pair<std::string, double>>{{"", 612}, {"--a4", 595.276}}) {
            SCOPED_TRACE(type.name + " " + option);
            const std::string pdf = dir.file("wide.pdf");
            ASSERT_EQ(gsprint(dir, option + " --pdf " + quoted(pdf) + " " + file).status, 0);
            const ProgramRun boxes = shell(dir, "pdftotext -bbox " + quoted(pdf) + " -");
            const auto spans = wordSpans(boxes.out);
            ASSERT_EQ(spans.size(), 2u) << boxes.out;
            // The 8-inch line is centred: the normal line of 80 fills it, the compressed
            // line of 132 (7.92 inches) starts at the same margin.
            const double margin = (width - 576) / 2;
            EXPECT_GT(margin, 9.0);
            EXPECT_NEAR(spans[0].first, margin, 0.5);
            EXPECT_NEAR(spans[0].second, margin + 132 * 72 / 16.67, 0.5);
            EXPECT_NEAR(spans[1].first, margin, 0.5);
            EXPECT_NEAR(spans[1].second, width - margin, 0.5);
        }
    }
}

TEST_F(GsprintTest, ACutOffJobIsShownAndReported) {
    for (const auto& type : printerTypes()) {
        SCOPED_TRACE(type.name);
        const std::string bytes = twoJobs(type) + cutOffJob(type);
        const std::string file = port("LPT1.PRN", bytes);
        const ProgramRun text = gsprint(dir, "--text " + file);
        EXPECT_EQ(text.status, 3);
        EXPECT_EQ(text.out, twoJobsText() + "\f\nPage one\n\f\nPage two, cut\n");
        EXPECT_NE(text.err.find("job 3 is cut off: the file ends at byte " +
                                std::to_string(bytes.size()) + " inside it"),
                  std::string::npos)
            << text.err;
        // The complete jobs alone are not reported.
        EXPECT_EQ(gsprint(dir, "--text --job 2 " + file).status, 0);
        const ProgramRun list = gsprint(dir, "--list " + file);
        EXPECT_EQ(list.status, 3);
        EXPECT_NE(list.out.find("   3     2 pages  Page one  (cut off)\n"), std::string::npos)
            << list.out;
        if (havePoppler()) {
            const std::string pdf = dir.file("cut.pdf");
            EXPECT_EQ(gsprint(dir, "--last --pdf " + quoted(pdf) + " " + file).status, 3);
            EXPECT_EQ(pdfInfo(dir, pdf, "Pages"), "2");
        }
    }
}

TEST_F(GsprintTest, RefusalsWriteNothing) {
    const std::string good = port("LPT1.PRN", twoJobs(printerTypes()[0]));
    const std::string unknown =
        port("LPT2.PRN", twoJobs(printerTypes()[1]) + sent("\x12\r\n") + sent("AB\x1b&l1OCD"));
    const std::string empty = port("EMPTY.PRN", "");
    const std::string pdf = dir.file("out.pdf");
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    const std::string unknownAt = std::to_string(twoJobs(printerTypes()[1]).size() + 9);
    const std::vector<Case> cases{
        {"--text " + quoted(dir.file("NONE.PRN")), 1,
         "gsprint: cannot read " + dir.file("NONE.PRN") + ": No such file or directory\n"},
        {"--text " + quoted(dir.slash()), 1, "not a plain file"},
        {"--text " + unknown, 1,
         "unknown control sequence ESC \"&\" at byte " + unknownAt + " (job 3); nothing written\n"},
        {"--pdf " + quoted(pdf) + " " + unknown, 1, "unknown control sequence ESC \"&\""},
        {"--text --job 3 " + good, 1, "holds 2 jobs; there is no job 3\n"},
        {"--pdf " + quoted(pdf) + " " + empty, 1, "nothing printed (no jobs); no PDF written\n"},
        {"--pdf " + good + " " + good, 1, "is the port file; the PDF goes elsewhere\n"},
        {"--pdf " + quoted(dir.file("no/such/dir/out.pdf")) + " " + good, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = gsprint(dir, c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
    // Nothing but the port files and no partial PDF is left behind.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.slash()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"EMPTY.PRN", "LPT1.PRN", "LPT2.PRN"}));
    EXPECT_EQ(gsprint(dir, "--text " + empty).out, "");
}

// The paths gsprint writes, each with its outcome. In each case's folder the PDF's name
// holds an older file first; a read-only file elsewhere is what a planted link points at.
// Whatever happens, that file keeps its bytes, no partial file is left, and the older PDF
// is either replaced whole or left as it was.
TEST_F(GsprintTest, WritePathsAndTheirOutcomes) {
    const std::string victim = dir.file("victim");
    const std::string before = "the PDF made before\n";
    const auto& type = printerTypes()[0];
    std::string longText;
    for (int i = 0; i < 3000; ++i)
        longText += "A\f";
    const auto plantAt = [&](const std::string& name) {
        return [&, name](const std::string& folder, pid_t pid) {
            std::string at = folder + "/" + name;
            if (const auto p = at.find("PID"); p != std::string::npos)
                at.replace(p, 3, std::to_string(pid));
            std::filesystem::remove(at);
            std::filesystem::create_symlink(victim, at);
        };
    };
    // As root a read-only folder is written all the same: the run is another user's then.
    const auto asAnotherUser = [] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(124);
    };
    struct Case {
        std::string name;
        std::string mode;  // --pdf (to the PDF), --text or --list
        std::string bytes;
        std::string pdf = "out.pdf";
        std::string out;  // standard output; a file of the folder when empty
        std::function<void(const std::string&, pid_t)> plant;
        std::function<void()> inChild;
        int status = 0;
        std::string message;  // in what it says; nothing said when empty
        bool written = false;
    };
    const std::vector<Case> cases{
        {"link at the partial name", "--pdf", twoJobs(type), "out.pdf", "",
         plantAt("out.pdf.partial-PID"), nullptr, 0, "", true},
        {"link at the PDF", "--pdf", twoJobs(type), "out.pdf", "", plantAt("out.pdf"), nullptr, 0,
         "", true},
        {"read-only folder", "--pdf", twoJobs(type), "rodir/x.pdf", "", nullptr, asAnotherUser, 1,
         "/rodir/x.pdf: Permission denied\n"},
        {"file-size limit, PDF", "--pdf", twoJobs(type), "out.pdf", "", nullptr,
         [] { limit(RLIMIT_FSIZE, 4096); }, 1, "/out.pdf: File too large\n"},
        {"file-size limit, text", "--text", longText, "out.pdf", "", nullptr,
         [] { limit(RLIMIT_FSIZE, 4096); }, 1, "cannot write the text: File too large\n"},
        {"full device, list", "--list", twoJobs(type), "out.pdf", "/dev/full", nullptr, nullptr, 1,
         "cannot write the list: No space left on device\n"},
        {"full device, text", "--text", twoJobs(type), "out.pdf", "/dev/full", nullptr, nullptr, 1,
         "cannot write the text: No space left on device\n"},
        {"job cut off", "--pdf", twoJobs(type) + cutOffJob(type), "out.pdf", "", nullptr, nullptr,
         3, "job 3 is cut off", true},
        {"bad bytes at byte 0", "--pdf", std::string(4096, '\0'), "out.pdf", "", nullptr, nullptr,
         1, "unknown control code character 0 at byte 0 (job 1); nothing written\n"},
    };
    ::chmod(dir.slash().c_str(), 0711);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::filesystem::remove(victim);
        writeFile(victim, "a read-only file elsewhere\n");
        ::chmod(victim.c_str(), 0444);
        const std::string folder = dir.file("case" + std::to_string(i));
        std::filesystem::create_directories(folder + "/rodir");
        port("case" + std::to_string(i) + "/LPT1.PRN", c.bytes);
        const std::string pdf = folder + "/" + c.pdf;
        writeFile(pdf, before);
        ::chmod((folder + "/rodir").c_str(), 0555);
        std::vector<std::string> arguments{c.mode};
        if (c.mode == "--pdf") arguments.push_back(pdf);
        arguments.push_back(folder + "/LPT1.PRN");
        ChildStart start{c.out.empty() ? folder + "/stdout" : c.out, c.inChild, nullptr};
        if (c.plant) start.beforeStart = [&](pid_t pid) { c.plant(folder, pid); };
        const ProgramRun run = gsprintChild(dir, arguments, start);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.message.empty())
            EXPECT_EQ(run.err, "");
        else
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(contentsOf(victim) == "a read-only file elsewhere\n")
            << "written through a link";
        EXPECT_FALSE(std::filesystem::is_symlink(pdf));
        const std::string now = contentsOf(pdf);
        if (c.written)
            EXPECT_EQ(now.rfind("%PDF-", 0), 0u) << now.substr(0, 40);
        else
            EXPECT_EQ(now.substr(0, 40), before);
        // Nothing left but what was there; a planted link stays where it was planted.
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().filename().string().find(".partial-") != std::string::npos)
                left.push_back(entry.path().filename().string());
        EXPECT_EQ(left.size(), c.name == "link at the partial name" ? 1u : 0u)
            << ::testing::PrintToString(left);
        for (const std::string& name : left)
            EXPECT_TRUE(std::filesystem::is_symlink(folder + "/" + name));
        ::chmod((folder + "/rodir").c_str(), 0755);
    }
}

// A million pages of one letter: held whole with their pages they took some 130 MB; read
// a piece at a time and passed on page by page they convert in a 48 MB address space.
TEST_F(GsprintTest, ALongPortFileConvertsUnderAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any such limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any such limit";
#endif
#endif
    std::string bytes;
    for (int i = 0; i < 1000000; ++i)
        bytes += "A\f";
    port("LONG.PRN", bytes);
    const ChildStart start{dir.file("stdout"), [] { limit(RLIMIT_AS, 48u << 20); }, nullptr};
    const ProgramRun list = gsprintChild(dir, {"--list", dir.file("LONG.PRN")}, start);
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "   1 1000000 pages  A\n");
    const ProgramRun text = gsprintChild(dir, {"--text", dir.file("LONG.PRN")}, start);
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.size(), 3u * 1000000 - 1);
    EXPECT_EQ(text.out.substr(0, 8), "A\n\fA\n\fA\n");
    std::filesystem::remove(dir.file("stdout"));
}

TEST_F(GsprintTest, HelpAndWrongUsage) {
    const std::string file = port("LPT1.PRN", twoJobs(printerTypes()[0]));
    for (const char* help : {"--help", "-h", "--text --help"}) {
        const ProgramRun run = gsprint(dir, help);
        EXPECT_EQ(run.status, 0) << help;
        EXPECT_EQ(run.out.rfind("Usage: gsprint --pdf OUT.pdf", 0), 0u) << help;
        EXPECT_EQ(run.err, "");
    }
    for (const std::string& wrong : std::vector<std::string>{
             "", file, "--text", "--bogus " + file, "--text --list " + file, "--pdf",
             "--text --job " + file, "--text --job 0 " + file, "--text --job 2x " + file,
             "--text --job 1 --last " + file, "--list --last " + file, "--a4 --text " + file,
             "--text " + file + " " + file}) {
        SCOPED_TRACE(wrong);
        const ProgramRun run = gsprint(dir, wrong);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("gsprint: ", 0), 0u);
        EXPECT_NE(run.err.find("Usage: gsprint --pdf OUT.pdf"), std::string::npos);
    }
}

}  // namespace
}  // namespace gs::testing
