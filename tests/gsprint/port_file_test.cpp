// The port-file reader on byte fixtures written from the printing rules: jobs and pages of
// both printer types, the pitch of each line, overprinting, page counts, the bytes between
// jobs, cut-off jobs and control sequences no printer of the system sends; and the reading
// a piece at a time: the same jobs and pages whatever the pieces, counted alike without
// cells, stopped by its sink, and silent after a failed read.
#include "tools/gsprint/port_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/gsprint/portfixtures.h"
#include "tools/gsprint/text_pages.h"

namespace gs::print {
namespace {

using testing::printerTypes;
using testing::sent;

PortFile parse(const std::string& bytes) {
    return parsePortFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// The lines of a page as text (code page 437).
std::vector<std::string> lines(const Page& page) {
    std::vector<std::string> out;
    for (const Line& line : page.lines)
        out.push_back(lineText(line));
    return out;
}

TEST(PortFile, TwoJobsOfEitherPrinterType) {
    for (const auto& type : printerTypes()) {
        SCOPED_TRACE(type.name);
        const std::string bytes = testing::twoJobs(type);
        const PortFile port = parse(bytes);
        ASSERT_FALSE(port.failed) << port.problem.message;
        ASSERT_EQ(port.jobs.size(), 2u);
        const Job& first = port.jobs[0];
        const Job& second = port.jobs[1];
        EXPECT_TRUE(first.complete);
        EXPECT_TRUE(second.complete);
        ASSERT_EQ(first.pages.size(), 2u);
        ASSERT_EQ(second.pages.size(), 1u);
        EXPECT_EQ(lines(first.pages[0]), (std::vector<std::string>{"", "      Title Line",
                                                                   "Caf\x82 Pe\xa4"
                                                                   "a PE\xa5"
                                                                   "A",
                                                                   "Wide"}));
        EXPECT_EQ(lines(first.pages[1]), (std::vector<std::string>{"", "Page two"}));
        EXPECT_EQ(lines(second.pages[0]),
                  (std::vector<std::string>{"", "Second job \xb3\xc4\xdb X"}));
        EXPECT_EQ(firstTitleLine(first), "Title Line");
        EXPECT_EQ(firstTitleLine(second), "Second job \xb3\xc4\xdb X");
        // The jobs cover the file: the first ends after its reset, the second begins at its
        // pitch string (the line end and the ready test in between print nothing).
        const std::size_t reset = bytes.find(type.printerReset);
        EXPECT_EQ(first.begin, 2u);
        EXPECT_EQ(first.end, reset + type.printerReset.size());
        EXPECT_EQ(second.begin, reset + type.printerReset.size() + 4);
        EXPECT_EQ(second.end, bytes.size() - 2);
        EXPECT_EQ(jobsText({&first, &second}), testing::twoJobsText());
    }
}

TEST(PortFile, EachLineAtThePitchItWasPrintedAt) {
    for (const auto& type : printerTypes()) {
        SCOPED_TRACE(type.name);
        const PortFile port = parse(testing::twoJobs(type));
        ASSERT_EQ(port.jobs.size(), 2u);
        const Page& page = port.jobs[0].pages[0];
        ASSERT_EQ(page.lines.size(), 4u);
        // "Title Line" compressed from column 6; "Wide" at normal pitch from the margin.
        const Cell& t = page.lines[1].cells.front();
        EXPECT_EQ(t.x, 6 * compressedAdvance);
        EXPECT_EQ(t.advance, compressedAdvance);
        const std::vector<Cell>& wide = page.lines[3].cells;
        ASSERT_EQ(wide.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(wide[i].x, i * normalAdvance);
            EXPECT_EQ(wide[i].advance, normalAdvance);
        }
        // The second job starts at normal pitch after the reset.
        EXPECT_EQ(port.jobs[1].pages[0].lines[1].cells.front().advance, normalAdvance);
    }
}

TEST(PortFile, PitchChangeWithinALineKeepsTheCarriageWhereItWas) {
    for (const auto& type : printerTypes()) {
        SCOPED_TRACE(type.name);
        const PortFile port = parse(sent(type.compressedPitch + "AB" + type.normalPitch + "CD\r" +
                                         type.compressedPitch + "  ab\r\n") +
                                    sent("\f" + type.printerReset + "\r\n"));
        ASSERT_EQ(port.jobs.size(), 1u);
        const std::vector<Cell>& cells = port.jobs[0].pages.at(0).lines.at(0).cells;
        std::vector<std::pair<int, int>> placed;
        for (const Cell& c : cells)
            placed.push_back({c.x, c.advance});
        // A 0 and B 72 compressed, C 144 and D 264 at normal pitch; the second, compressed
        // pass strikes a over C and puts b at 216.
        EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{
                              {0, 72}, {72, 72}, {144, 120}, {216, 72}, {264, 120}}));
        EXPECT_EQ(cells[2].glyph, 'C');
        EXPECT_EQ(cells[2].struck, 'a');
        EXPECT_EQ(lineText(port.jobs[0].pages[0].lines[0]), "ABCbD");
    }
}

TEST(PortFile, OverprintingMergesIntoEachCell) {
    struct Case {
        std::string printed;
        std::string text;
    };
    const std::vector<Case> cases{
        // An underline under a heading keeps the heading and the blanks between its words.
        {"Two Words\r_________", "Two Words"},
        // Underscores printed first, the text over them: the same.
        {"_________\rTwo Words", "Two Words"},
        // An underline alone is a rule.
        {"  ______", "  ______"},
        // A rule beside an underlined word: the word keeps its blanks, the rule stays.
        {"Hi   \r___ ___", "Hi  ___"},
        // The same character twice prints once; another one over it is struck over.
        {"O\bO", "O"},
        {"X\bY", "X"},
        // A backspace at the margin stays there; the ready test prints nothing.
        {"\b\bA \bB", "AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        const PortFile port = parse(sent(c.printed + "\r\n\f\x1b@\r\n"));
        ASSERT_EQ(port.jobs.size(), 1u);
        ASSERT_EQ(port.jobs[0].pages.size(), 1u);
        EXPECT_EQ(lineText(port.jobs[0].pages[0].lines.at(0)), c.text);
    }
    const PortFile struck = parse("X\bY\x1b@");
    const Cell& cell = struck.jobs.at(0).pages.at(0).lines.at(0).cells.at(0);
    EXPECT_EQ(cell.glyph, 'X');
    EXPECT_EQ(cell.struck, 'Y');
    EXPECT_FALSE(cell.underline);
}

TEST(PortFile, PagesAreTheFormFeedsAndAPrintedPageAfterTheLast) {
    struct Case {
        std::string body;
        std::size_t pages;
    };
    const std::vector<Case> cases{
        {"A\r\n\f", 1},       {"A\r\n", 1}, {"A\f\fB", 3},   {"A\f\f", 2},      {"\fA\r\n", 2},
        {"A\f\r\n\r\n\f", 2}, {"", 0},      {"\r\n\r\n", 0}, {"A\f \b\r\n", 1},
    };
    for (const auto& type : printerTypes())
        for (const Case& c : cases) {
            SCOPED_TRACE(type.name + " " + c.body);
            const PortFile port = parse(type.normalPitch + c.body + type.printerReset + "\r\n");
            ASSERT_EQ(port.jobs.size(), 1u);
            EXPECT_EQ(port.jobs[0].pages.size(), c.pages);
        }
}

TEST(PortFile, BytesBetweenJobsPrintNothing) {
    // Ready tests before the first job, line ends and ready tests after a reset.
    const PortFile port = parse(" \b \bA\x1b@\r\n \b\r\n \bB\x1b@\r\n \b");
    ASSERT_EQ(port.jobs.size(), 2u);
    EXPECT_EQ(port.jobs[0].begin, 4u);
    EXPECT_EQ(port.jobs[1].begin, 15u);
    EXPECT_TRUE(port.jobs[1].complete);
    EXPECT_TRUE(parse("").jobs.empty());
    EXPECT_TRUE(parse(" \b \b").jobs.empty());
}

TEST(PortFile, AJobWithoutResetEndsAtTheNextJobsPitchString) {
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<std::size_t> pages;  // of each job
        std::vector<bool> complete;
    };
    for (const auto& type : printerTypes()) {
        const std::string n = sent(type.normalPitch + "\r\n");
        const std::string c = sent(type.compressedPitch + "\r\n");
        const std::string eject = sent("\f\r\n");
        const std::vector<Case> cases{
            // Two boards, each ended by a form feed alone, then a job with its reset.
            {"boards",
             n + sent("A\r\n") + eject + n + sent("B\r\n") + eject + sent("C\r\n") + eject + c +
                 sent("D\r\n") + sent("\f" + type.printerReset + "\r\n"),
             {1, 2, 1},
             {true, true, true}},
            // A pitch change on a page with something printed stays in the job.
            {"mid-page", n + sent("A\r\n") + c + sent("B\r\n") + eject, {1}, {true}},
            // A board at the end of the file, and one printing its second page.
            {"ejected", n + sent("A\r\n") + eject, {1}, {true}},
            {"printing", n + sent("A\r\n") + eject + sent("B"), {2}, {false}},
            {"no page ended", n + sent("A\r\n"), {1}, {false}},
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(type.name + " " + k.name);
            const PortFile port = parse(k.bytes);
            ASSERT_FALSE(port.failed);
            std::vector<std::size_t> pages;
            std::vector<bool> complete;
            for (const Job& job : port.jobs) {
                pages.push_back(job.pages.size());
                complete.push_back(job.complete);
            }
            EXPECT_EQ(pages, k.pages);
            EXPECT_EQ(complete, k.complete);
            // Each job after a board begins with its pitch string, where the board ends.
            for (std::size_t i = 1; i < port.jobs.size(); ++i) {
                EXPECT_EQ(port.jobs[i].begin, port.jobs[i - 1].end);
                const char first = k.bytes[port.jobs[i].begin];
                EXPECT_TRUE(first == type.normalPitch[0] || first == type.compressedPitch[0]);
            }
        }
    }
}

TEST(PortFile, ACutOffJobIsKeptAsFarAsItGoes) {
    for (const auto& type : printerTypes()) {
        SCOPED_TRACE(type.name);
        const std::string complete = testing::twoJobs(type);
        const std::string bytes = complete + testing::cutOffJob(type);
        const PortFile port = parse(bytes);
        ASSERT_FALSE(port.failed);
        ASSERT_EQ(port.jobs.size(), 3u);
        EXPECT_TRUE(port.jobs[1].complete);
        const Job& cut = port.jobs[2];
        EXPECT_FALSE(cut.complete);
        EXPECT_EQ(cut.end, bytes.size());
        ASSERT_EQ(cut.pages.size(), 2u);
        EXPECT_EQ(lines(cut.pages[1]), (std::vector<std::string>{"", "Page two, cut"}));
        // Cut off inside a control string: the job ends before it.
        const std::string partial =
            type.compressedPitch.size() > 1 ? type.compressedPitch.substr(0, 10) : "A\x1b";
        const PortFile port2 = parse(complete + sent(partial));
        ASSERT_FALSE(port2.failed);
        ASSERT_EQ(port2.jobs.size(), 3u);
        EXPECT_FALSE(port2.jobs[2].complete);
    }
}

TEST(PortFile, UnknownControlSequencesStopTheReading) {
    struct Case {
        std::string sequence;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"\x1b&l1O", "unknown control sequence ESC \"&\""},
        {"\x1b(s1p10h12v0s0b3T", "unknown control sequence ESC \"(s1p\""},
        {"\x1b(s0p10h12v0s0b3q", "unknown control sequence ESC \"(s0p10h12v0s0b3q\""},
        {"\x1b(s0p10.00x", "unknown control sequence ESC \"(s0p10.00x\""},
        {"\x1b(9U", "unknown control sequence ESC \"(9U\""},
        {"\x1b\x1b", "unknown control sequence ESC ESC"},
        {"\x07", "unknown control code character 7"},
        {"\t", "unknown control code character 9"},
    };
    for (const auto& type : printerTypes())
        for (const Case& c : cases) {
            SCOPED_TRACE(type.name + " " + c.shown);
            const std::string before = testing::twoJobs(type) + sent(type.normalPitch + "\r\n");
            const PortFile port = parse(before + sent("AB" + c.sequence + "CD\r\n"));
            EXPECT_TRUE(port.failed);
            EXPECT_EQ(port.problem.offset, before.size() + 4);
            EXPECT_EQ(port.problem.message, c.shown);
            // The jobs before it are read whole.
            ASSERT_EQ(port.jobs.size(), 3u);
            EXPECT_TRUE(port.jobs[1].complete);
            EXPECT_FALSE(port.jobs[2].complete);
        }
}

TEST(PortFile, EveryPrintableByteIsACharacter) {
    std::string all;
    for (int b = 32; b < 256; ++b)
        all += static_cast<char>(b);
    const PortFile port = parse(all + "\x1b@");
    ASSERT_FALSE(port.failed);
    const std::string text = lineText(port.jobs.at(0).pages.at(0).lines.at(0));
    // The space prints nothing; "_" alone shows as itself.
    EXPECT_EQ(text, " " + all.substr(1));
}

// A reading as text: each page, each job with its offsets, state, title and page count,
// then how the reading ended. In outline the pages' text and the titles are left out.
class Record : public PortSink {
  public:
    Record(bool outline, std::size_t stopAfterJob) : outline_(outline), stopAfter_(stopAfterJob) {}

    bool page(std::size_t job, Page& page) override {
        text += "page of job " + std::to_string(job) + "\n" + (outline_ ? "" : pageText(page));
        return true;
    }
    bool jobEnded(const JobEnd& job) override {
        text += "job " + std::to_string(job.number) + " " + std::to_string(job.begin) + "-" +
                std::to_string(job.end) + (job.complete ? " complete " : " cut ") +
                std::to_string(job.pages) + " pages [" + (outline_ ? "" : job.title) + "]\n";
        return job.number != stopAfter_;
    }
    std::string ending(const PortReading& r) const {
        return text + std::to_string(r.jobs) + " jobs, " + std::to_string(r.bytes) + " bytes" +
               (r.failed
                    ? ", failed at " + std::to_string(r.problem.offset) + ": " + r.problem.message
                    : "") +
               (r.readError != 0 ? ", read error " + std::to_string(r.readError) : "") +
               (r.stopped ? ", stopped" : "");
    }
    std::string text;

  private:
    bool outline_;
    std::size_t stopAfter_;
};

// A source handing on the bytes at most `piece` at a time; -1 with EIO once `failAt`
// bytes are handed on.
PortBytes pieces(const std::string& bytes, std::size_t piece, std::size_t& at,
                 std::size_t failAt = std::string::npos) {
    return [&bytes, piece, &at, failAt](std::span<std::uint8_t> into) -> std::ptrdiff_t {
        if (at >= failAt) {
            errno = EIO;
            return -1;
        }
        const std::size_t n = std::min({into.size(), piece, bytes.size() - at, failAt - at});
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), n, into.begin());
        at += n;
        return static_cast<std::ptrdiff_t>(n);
    };
}

std::string readInPieces(const std::string& bytes, std::size_t piece, bool cells = true,
                         bool outline = false, std::size_t stopAfterJob = 0) {
    Record record(outline, stopAfterJob);
    std::size_t at = 0;
    return record.ending(readPortFile(pieces(bytes, piece, at), record, cells));
}

// Port files whose escapes, ready tests and line ends fall across every piece boundary.
std::vector<std::string> pieceFixtures() {
    std::vector<std::string> out;
    for (const auto& type : printerTypes()) {
        const std::string two = testing::twoJobs(type);
        out.push_back(two + testing::cutOffJob(type));
        out.push_back(two + sent(type.compressedPitch.substr(0, 12)));    // cut inside a string
        out.push_back(two + sent("AB\x1b(s0p10h12v0s0b3q"));              // unknown: fails
        out.push_back(two + sent("\x1b(s0p1234567890.12345h12v0s0b3T"));  // the longest value
        out.push_back(sent(type.normalPitch + "A\r\n") + sent("\f\r\n") +
                      sent(type.compressedPitch + "B\r\n") + sent("\f\r\n") + " \b \b");
    }
    return out;
}

TEST(PortFileInPieces, TheSameJobsAndPagesWhateverThePieces) {
    for (const std::string& bytes : pieceFixtures()) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const std::string whole = readInPieces(bytes, bytes.size());
        EXPECT_NE(whole.find("job 2 "), std::string::npos) << whole;
        for (std::size_t piece = 1; piece <= 80; ++piece)
            ASSERT_EQ(readInPieces(bytes, piece), whole) << "pieces of " << piece;
        // Without cells: the same jobs and the same pages, counted.
        EXPECT_EQ(readInPieces(bytes, 7, false, true),
                  readInPieces(bytes, bytes.size(), true, true));
    }
}

TEST(PortFileInPieces, AFileLongerThanTheReadersBufferReadsTheSame) {
    // Jobs of both types by turns, each a few bytes longer than the one before, so that
    // the escapes fall on every place of the 64 KB the reader holds at once.
    std::string bytes;
    std::vector<std::size_t> begins;
    for (int i = 0; bytes.size() < 200 * 1024; ++i) {
        const auto& type = printerTypes()[i % 2];
        begins.push_back(bytes.size() + 2);
        bytes +=
            sent(type.normalPitch + std::string(static_cast<std::size_t>(i % 97), 'x') + "\r\n") +
            sent("\f" + type.printerReset + "\r\n");
    }
    const std::string whole = readInPieces(bytes, bytes.size());
    EXPECT_EQ(readInPieces(bytes, 1), whole);
    EXPECT_EQ(readInPieces(bytes, 65537), whole);
    const std::string last = std::to_string(begins.size());
    const std::size_t at = whole.find("\njob " + last + " ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(whole.substr(at + 6 + last.size(), std::to_string(begins.back()).size() + 1),
              std::to_string(begins.back()) + "-");
}

TEST(PortFileInPieces, TheSinkStopsTheReading) {
    const std::string two = testing::twoJobs(printerTypes()[0]);
    std::string many;
    for (int i = 0; i < 2000; ++i)
        many += two;
    const std::string stopped = readInPieces(many, 4096, true, false, 1);
    EXPECT_EQ(stopped.find("job 2 "), std::string::npos) << stopped;
    // Only the piece holding the first job is taken.
    EXPECT_NE(stopped.find("\n1 jobs, 4096 bytes, stopped"), std::string::npos) << stopped;
}

TEST(PortFileInPieces, NothingIsPassedOnAfterAFailedRead) {
    const std::string two = testing::twoJobs(printerTypes()[1]);
    const std::string bytes = two + two;
    const std::size_t second = bytes.find("Second", two.size());
    Record record(false, 0);
    std::size_t at = 0;
    const PortReading r = readPortFile(pieces(bytes, 5, at, second), record);
    EXPECT_EQ(r.readError, EIO);
    EXPECT_FALSE(r.failed);
    // The jobs well before came whole; the fourth, cut by the failed read, does not come.
    EXPECT_NE(record.text.find("job 2 "), std::string::npos) << record.text;
    EXPECT_EQ(record.text.find("job 4 "), std::string::npos) << record.text;
    EXPECT_EQ(record.text.find("page of job 4"), std::string::npos) << record.text;
}

}  // namespace
}  // namespace gs::print
