// gsprint on what the real programs print: the special reports' biographical list of the
// demo league and two Leader Boards, printed by gsrept and gsrank in a pseudo-terminal
// into one LPT1.PRN, then listed, turned into text and into a PDF. The text is compared
// with the printed lines read straight from the port file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "tests/harness/installation.h"
#include "tests/harness/pty_harness.h"

namespace gs::test {
namespace {

constexpr Millis printWait = 30000ms;  // a job polls the keyboard once a line

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The printed lines of a port file of the demo's printer (" Any Other "): ready tests and
// control codes dropped, pages split at form feeds, each line's carriage-return passes laid
// over each other, where a pass of underscores alone under a pass of text leaves the text.
std::string printedLines(std::string bytes) {
    for (const std::string code : {" \b", "\x1b@", "\x0f", "\x12"})
        for (auto at = bytes.find(code); at != std::string::npos; at = bytes.find(code, at))
            bytes.erase(at, code.size());
    std::vector<std::string> pages;
    std::string::size_type from = 0;
    while (from <= bytes.size()) {
        const auto end = std::min(bytes.find('\f', from), bytes.size());
        std::vector<std::string> lines;
        std::string page = bytes.substr(from, end - from);
        for (std::string::size_type l = 0; l <= page.size();) {
            const auto e = std::min(page.find('\n', l), page.size());
            std::vector<std::string> passes, text;
            std::string line = page.substr(l, e - l) + "\r";
            for (std::string::size_type p = 0, q; (q = line.find('\r', p)) != std::string::npos;
                 p = q + 1)
                passes.push_back(line.substr(p, q - p));
            for (const std::string& pass : passes)
                if (pass.find_first_not_of(" _") != std::string::npos) text.push_back(pass);
            std::string cells;
            for (const std::string& pass : text.empty() ? passes : text)
                for (std::size_t i = 0; i < pass.size(); ++i) {
                    if (cells.size() <= i) cells.resize(i + 1, ' ');
                    if (pass[i] != ' ' && (cells[i] == ' ' || cells[i] == '_')) cells[i] = pass[i];
                }
            lines.push_back(cells.substr(0, cells.find_last_not_of(' ') + 1));
            l = e + 1;
        }
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        std::string out;
        for (const std::string& line : lines)
            out += cp437ToUtf8(line) + "\n";
        pages.push_back(out);
        from = end + 1;
    }
    while (!pages.empty() && pages.back().empty())
        pages.pop_back();
    std::string all;
    for (std::size_t i = 0; i < pages.size(); ++i)
        all += (i ? "\f" : "") + pages[i];
    return all;
}

// Runs a command; its standard output.
std::string output(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int raw = ::pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// Waits for a key help, then presses the keys.
void at(PtySession& s, const std::string& help, const std::vector<PtyKey>& keys) {
    ASSERT_TRUE(pressWhenShown(s, help, keys)) << describeScreen(s);
}

TEST(GsprintOnPrintedReports, TheBiographicalListAndTwoBoardsOfTheDemoLeague) {
    DemoInstallation inst(GS_IMPORT, GS_BIN_DIR);
    REQUIRE_INSTALLATION(inst);
    for (const char* program : {"gsrept", "gsrank"})
        inst.installProgram(program);
    inst.installStandIn("gsmenu");
    const auto printed = [&inst] { return inst.contents("LPT1.PRN"); };
    {
        PtySession s(inst.options("gsrept"));
        at(s, "[ENTER] Select Report", {PtyKey::enter});
        at(s, "NOTE : This report is 3 pages long", {PtyKey::enter});
        ASSERT_TRUE(s.waitUntil([&] { return count(printed(), "\f") == 3; }, printWait));
        ASSERT_TRUE(s.waitForText("[ENTER] Select Report", printWait));
    }
    const std::string report = printed();
    {
        // Batting, the ten best batting averages of a season with at least 0 at bats.
        PtySession s(inst.options("gsrank"));
        for (const char* help :
             {"[ENTER] Select Statistical Category", "[ENTER] Select Top", "[ENTER] Select League",
              "[ENTER] Select Batting Stance", "[ENTER] Select Position",
              "[ENTER] Select Start Year", "[ENTER] Select End Year", "[ENTER] Select Order"})
            at(s, help, {PtyKey::enter});
        at(s, "[ENTER] Select Statistic", {PtyKey::down, PtyKey::enter});
        at(s, "[ENTER] Select Period", {PtyKey::enter});
        at(s, "[ENTER] Select Minimum At Bats", {PtyKey::enter});
        for (int job = 1; job <= 2; ++job) {
            at(s, "[F5] Print Report", {PtyKey::f5});
            at(s, "Begin Printing", {PtyKey::enter});
            ASSERT_TRUE(s.waitUntil([&] { return count(printed(), "\f") == 3 + job; }, printWait));
        }
        ASSERT_TRUE(s.waitForText("[F5] Print Report", printWait));
    }
    const std::string port = printed();
    // Each board ends with its form feed and a line end, and no reset.
    const std::string boards = port.substr(report.size());
    const std::string first = boards.substr(0, boards.find('\f') + 3);
    const std::string second = boards.substr(first.size());
    ASSERT_EQ(first.substr(first.size() - 3), "\f\r\n");
    ASSERT_EQ(boards.find("\x1b@"), std::string::npos);

    const std::string gsprint = std::string("'") + GS_PRINT_EXE + "' ";
    const std::string file = "'" + inst.path("LPT1.PRN") + "'";
    int status = -1;
    const std::string list = output(gsprint + "--list " + file, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(list,
              "   1     3 pages  Biographical Data by Last Name (115 Players, Data Set = DEMO)\n"
              "   2     1 page   The Ten Players\n"
              "   3     1 page   The Ten Players\n");

    EXPECT_EQ(output(gsprint + "--text --job 1 " + file, status), printedLines(report));
    EXPECT_EQ(output(gsprint + "--text --job 2 " + file, status), printedLines(first));
    EXPECT_EQ(output(gsprint + "--text --last " + file, status), printedLines(second));
    const std::string text = output(gsprint + "--text " + file, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count(text, "\f"), 4);
    EXPECT_EQ(count(text, "    Biographical Data by Last Name (115 Players, Data Set = DEMO)\n"),
              3);
    EXPECT_EQ(count(text, "with the Highest Batting Average in a Single Season"), 2);

    if (std::system("command -v pdfinfo >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdfinfo (poppler-utils) is needed to count the PDF's pages; "
                        "scripts/install-deps.sh installs it";
    const std::string pdf = "'" + inst.path("jobs.pdf") + "'";
    output(gsprint + "--pdf " + pdf + " " + file, status);
    EXPECT_EQ(status, 0);
    // One page per form feed: every job ends on one.
    EXPECT_NE(output("pdfinfo " + pdf, status).find("Pages:           5\n"), std::string::npos);
}

}  // namespace
}  // namespace gs::test
