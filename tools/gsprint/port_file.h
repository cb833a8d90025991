// A printer port file read as a printer would read it: the bytes the programs send to
// LPTn.PRN (code page 437 text, carriage returns, line feeds, form feeds, backspaces and
// the pitch and reset strings of both printer types) become jobs of pages of printed cells.
//
// A printer reset (ESC "E" or ESC "@") ends a job; the next job begins with the first byte
// after it that is more than a line end or a ready test (a space and a backspace). A job
// without a reset ends where a pitch string comes at the top of a fresh page (the next
// job's first line). Each form feed ends a page; the page after the last form feed of a
// job counts only when something is printed on it. A job is cut off when the port file
// ends before its reset and after something printed since its last form feed (or inside
// a control string). Characters printed at the same place merge: an underscore
// underlines the cell, any other character takes an empty cell or strikes over the one
// there. Normal pitch is 10 characters per inch, compressed pitch 16.67; positions are kept
// in 1/1200 inch so that a pitch change within a line keeps the carriage where it was.
//
// The parser reads bytes only: no files, no fonts, no output. It reads them a piece at a
// time and passes each page on as it is complete, so that its memory is one page and a few
// dozen bytes of look-ahead, however long the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace gs::print {

// Horizontal positions and advances in 1/1200 inch.
constexpr int unitsPerInch = 1200;
constexpr int normalAdvance = 120;     // 10 characters per inch
constexpr int compressedAdvance = 72;  // 16.67 characters per inch

// One printed place of a line.
struct Cell {
    int x = 0;                 // left edge, 1/1200 inch from the left margin
    int advance = 0;           // the pitch it was printed at, 1/1200 inch
    std::uint8_t glyph = ' ';  // code-page-437 byte; a space when only underlined
    std::uint8_t struck = 0;   // a different character printed over it, 0 for none
    bool underline = false;    // an underscore was printed here
};

// One printed line: its cells ordered by position.
struct Line {
    std::vector<Cell> cells;
};

// One page: its lines from the top (index = line number, 0 the first line).
struct Page {
    std::vector<Line> lines;
};

struct Job {
    std::size_t begin = 0;  // byte offsets of the job in the port file
    std::size_t end = 0;
    bool complete = false;  // ended by a printer reset or a form feed
    std::vector<Page> pages;
};

// What went wrong reading a port file; the jobs read before it are kept.
struct PortProblem {
    std::size_t offset = 0;  // byte offset of the offending sequence
    std::string message;     // e.g. unknown control sequence ESC "(s1p"
};

struct PortFile {
    std::vector<Job> jobs;
    bool failed = false;  // an unknown control sequence stopped the reading
    PortProblem problem;
};

// Reads the bytes of a port file, all of it kept in memory.
PortFile parsePortFile(std::span<const std::uint8_t> bytes);

// A job as it ends, after its pages have been passed on.
struct JobEnd {
    std::size_t number = 0;  // 1 for the first job of the file
    std::size_t begin = 0;   // byte offsets of the job in the port file
    std::size_t end = 0;
    bool complete = false;
    std::size_t pages = 0;
    std::string title;  // firstTitleLine of its pages; empty when they come without cells
};

// What a reading passes on as it goes. Either call returns false to stop the reading.
class PortSink {
  public:
    virtual ~PortSink() = default;
    // Each page of job `job` (numbered from 1) once it is complete, in order; the sink may
    // take its lines.
    virtual bool page(std::size_t job, Page& page) = 0;
    // Each job once it has ended.
    virtual bool jobEnded(const JobEnd& job) = 0;
};

// Puts the next bytes of a port file into `into`: how many, 0 at its end, -1 when reading
// fails (errno says why).
using PortBytes = std::function<std::ptrdiff_t(std::span<std::uint8_t> into)>;

// How a reading ended.
struct PortReading {
    std::size_t jobs = 0;   // jobs begun
    std::size_t bytes = 0;  // bytes taken from the source
    bool failed = false;    // an unknown control sequence stopped the reading
    PortProblem problem;
    int readError = 0;     // errno of a failed read; nothing is passed on after it
    bool stopped = false;  // the sink stopped the reading
};

// Reads a port file from its first byte, passing each page and job on as it ends. Without
// cells the pages come empty and the jobs without titles (the jobs and their pages are
// counted the same), which is faster.
PortReading readPortFile(const PortBytes& source, PortSink& sink, bool cells = true);

// The first line of the page holding any printed character, as firstTitleLine.
std::string pageTitleLine(const Page& page);

// A line as text: each cell in the column nearest x / its advance (right of the cell
// before it after a pitch change within the line), code-page-437 bytes; an underline
// that runs under text keeps the text and its blanks, an underline alone shows as "_";
// trailing blanks trimmed.
std::string lineText(const Line& line);

// The first line of a job holding any printed character, blanks trimmed from both ends
// (code-page-437 bytes; underscores alone do not count); empty when none.
std::string firstTitleLine(const Job& job);

// The character a cell shows on its own: the glyph, or "_" for an underlined blank.
std::uint8_t cellCharacter(const Cell& cell);

}  // namespace gs::print
