// The printer of a port file: a carriage that moves by the pitch, a line counter, pages
// ended by form feeds and jobs ended by resets.
#include "tools/gsprint/port_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <optional>

namespace gs::print {

namespace {

constexpr std::uint8_t backspace = 8;
constexpr std::uint8_t lineFeed = 10;
constexpr std::uint8_t formFeed = 12;
constexpr std::uint8_t carriageReturn = 13;
constexpr std::uint8_t condensedOn = 15;   // " Any Other ": condensed printing
constexpr std::uint8_t condensedOff = 18;  // " Any Other ": cancel condensed
constexpr std::uint8_t escape = 27;

// The longest escape sequence looked at; the pitch strings are 23 bytes. A value read
// after its last group may take up to a sign, 12 digits and a point, and its letter one
// more: the reading of an escape looks no further than lookAhead bytes from its ESC.
constexpr std::size_t longestEscape = 40;
constexpr std::size_t longestValue = 14;
constexpr std::size_t lookAhead = 64;
static_assert(lookAhead > longestEscape + longestValue + 1);

// The carriage stops at the right edge of a 100-inch sheet and the paper at its 10000th
// line, so that no port file, however long its lines, makes pages without bound.
constexpr int rightmostX = 100 * unitsPerInch;
constexpr int lastLine = 9999;

// What an escape sequence does.
struct Escape {
    enum Kind { reset, pitch, nothing, unknown, incomplete } kind = unknown;
    std::size_t length = 0;  // bytes, ESC included
    int advance = 0;         // pitch: the new advance
};

bool isDigit(std::uint8_t b) {
    return b >= '0' && b <= '9';
}
bool isLower(std::uint8_t b) {
    return b >= 'a' && b <= 'z';
}
bool isUpper(std::uint8_t b) {
    return b >= 'A' && b <= 'Z';
}

// A PCL value at `at`: an optional sign, digits and an optional fraction; its end in `at`.
std::optional<double> readValue(std::span<const std::uint8_t> bytes, std::size_t& at) {
    std::size_t i = at;
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-')) negative = bytes[i++] == '-';
    double value = 0;
    int digits = 0;
    while (i < bytes.size() && isDigit(bytes[i]) && digits < 8) {
        value = value * 10 + (bytes[i++] - '0');
        ++digits;
    }
    if (i < bytes.size() && bytes[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < bytes.size() && isDigit(bytes[i]) && digits < 12) {
            value += scale * (bytes[i++] - '0');
            scale /= 10;
            ++digits;
        }
    }
    if (digits == 0) return std::nullopt;
    at = i;
    return negative ? -value : value;
}

// ESC "(s" followed by value-letter groups, the last letter upper case: the font of the
// LaserJet pitch strings. Fixed spacing only; the pitch (h) sets the advance, the height,
// style, stroke weight and typeface are taken as they come.
Escape readFontSelection(std::span<const std::uint8_t> bytes, std::size_t start) {
    std::size_t at = start + 3;
    Escape result;
    result.kind = Escape::nothing;
    while (true) {
        if (at >= bytes.size()) return {Escape::incomplete, bytes.size() - start, 0};
        const std::optional<double> value = readValue(bytes, at);
        if (at >= bytes.size()) return {Escape::incomplete, bytes.size() - start, 0};
        const std::uint8_t letter = bytes[at++];
        if (!value || at - start > longestEscape || !(isLower(letter) || isUpper(letter)))
            return {Escape::unknown, at - start, 0};
        switch (letter | 0x20) {
            case 'p':
                if (*value != 0) return {Escape::unknown, at - start, 0};
                break;
            case 'h':
                if (*value < 1 || *value > 100) return {Escape::unknown, at - start, 0};
                result.kind = Escape::pitch;
                result.advance = static_cast<int>(std::lround(unitsPerInch / *value));
                break;
            case 'v':
            case 's':
            case 'b':
            case 't':
                break;
            default:
                return {Escape::unknown, at - start, 0};
        }
        if (isUpper(letter)) break;
    }
    result.length = at - start;
    return result;
}

// The escape sequence at `start` (bytes[start] is ESC).
Escape readEscape(std::span<const std::uint8_t> bytes, std::size_t start) {
    if (start + 1 >= bytes.size()) return {Escape::incomplete, 1, 0};
    const std::uint8_t command = bytes[start + 1];
    if (command == 'E' || command == '@') return {Escape::reset, 2, 0};
    if (command != '(') return {Escape::unknown, 2, 0};
    if (start + 2 >= bytes.size()) return {Escape::incomplete, 2, 0};
    if (bytes[start + 2] == 's') return readFontSelection(bytes, start);
    // ESC "(" value letter: a symbol set; Roman-8 (8U) and PC-8 (10U) print the same here.
    std::size_t at = start + 2;
    const std::optional<double> value = readValue(bytes, at);
    if (at >= bytes.size()) return {Escape::incomplete, bytes.size() - start, 0};
    const std::uint8_t letter = bytes[at++];
    if (value && letter == 'U' && (*value == 8 || *value == 10))
        return {Escape::nothing, at - start, 0};
    return {Escape::unknown, at - start, 0};
}

// A byte sequence as the message shows it: ESC by name, the rest quoted.
std::string shown(std::span<const std::uint8_t> bytes) {
    std::string out;
    bool quoted = false;
    for (std::uint8_t b : bytes) {
        if (b >= 32 && b < 127 && b != '"' && b != '\\') {
            if (!quoted) out += out.empty() ? "\"" : " \"";
            quoted = true;
            out += static_cast<char>(b);
            continue;
        }
        if (quoted) out += '"';
        quoted = false;
        if (!out.empty()) out += ' ';
        if (b == escape) {
            out += "ESC";
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "%u", static_cast<unsigned>(b));
            out += "character ";
            out += code;
        }
    }
    if (quoted) out += '"';
    return out;
}

// The bytes of the port file around the place being read: what the source has handed on
// and the reading has not passed yet. Asked for a place, it keeps the bytes from a few
// before it, and the bytes from an escape on, as many as any escape sequence can take.
class ByteWindow {
  public:
    explicit ByteWindow(const PortBytes& source)
        : source_(source), buffer_(pieceSize + lookAhead + keptBehind) {}

    // True when the file has a byte at `at` (no more than keptBehind before the places
    // asked for so far).
    bool has(std::size_t at) { return at < end_ || fill(at, 1); }

    std::uint8_t operator[](std::size_t at) const { return buffer_[at - base_]; }

    // The bytes from `at` (a place has just said is there): at least lookAhead of them, or
    // all up to the end of the file.
    std::span<const std::uint8_t> from(std::size_t at) {
        if (end_ - at < lookAhead) fill(at, lookAhead);
        return {buffer_.data() + (at - base_), end_ - at};
    }

    std::size_t taken() const { return end_; }
    int error() const { return error_; }

  private:
    // Reads until `want` bytes from `at` are there or the file ends; true when they are.
    bool fill(std::size_t at, std::size_t want) {
        const std::size_t keep = at > keptBehind ? at - keptBehind : 0;
        if (keep > base_) {
            std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(keep - base_),
                      buffer_.begin() + static_cast<std::ptrdiff_t>(end_ - base_), buffer_.begin());
            base_ = keep;
        }
        while (!ended_ && end_ - at < want) {
            const std::span<std::uint8_t> room(buffer_.data() + (end_ - base_),
                                               buffer_.size() - (end_ - base_));
            const std::ptrdiff_t n = source_(room);
            if (n < 0) error_ = errno != 0 ? errno : EIO;
            if (n <= 0)
                ended_ = true;
            else
                end_ += std::min(static_cast<std::size_t>(n), room.size());
        }
        return end_ - at >= want;
    }

    static constexpr std::size_t pieceSize = 64 * 1024;
    static constexpr std::size_t keptBehind = 8;

    const PortBytes& source_;
    std::vector<std::uint8_t> buffer_;
    std::size_t base_ = 0;  // the file offset of buffer_[0]
    std::size_t end_ = 0;   // the file offset after the last byte read
    bool ended_ = false;
    int error_ = 0;
};

class Printer {
  public:
    Printer(const PortBytes& source, PortSink& sink, bool cells)
        : bytes_(source), sink_(sink), cells_(cells) {}

    PortReading run() {
        std::size_t at = skipGap(0, false);
        while (!quiet() && bytes_.has(at)) {
            beginJob(at);
            at = printJob(at);
            if (out_.failed) break;
            at = skipGap(at, true);
        }
        out_.bytes = bytes_.taken();
        out_.readError = bytes_.error();
        out_.stopped = stopped_;
        return out_;
    }

  private:
    // The bytes before a job that print nothing: ready tests, and after a reset also the
    // line end that closed its line.
    std::size_t skipGap(std::size_t at, bool afterReset) {
        while (bytes_.has(at)) {
            const std::uint8_t b = bytes_[at];
            if (b == ' ' && bytes_.has(at + 1) && bytes_[at + 1] == backspace)
                at += 2;
            else if (afterReset && (b == carriageReturn || b == lineFeed))
                ++at;
            else
                break;
        }
        return at;
    }

    // True once nothing more is passed on: the sink said stop, or reading failed.
    bool quiet() const { return stopped_ || bytes_.error() != 0; }

    void beginJob(std::size_t at) {
        out_.jobs = ++job_;
        begin_ = at;
        pages_ = 0;
        page_.lines.clear();
        printed_ = false;
        title_.clear();
        x_ = 0;
        line_ = 0;
        advance_ = normalAdvance;
    }

    // Passes the page being printed on and starts a fresh one.
    void endPage() {
        ++pages_;
        if (cells_ && title_.empty()) title_ = pageTitleLine(page_);
        if (!quiet() && !sink_.page(job_, page_)) stopped_ = true;
        page_.lines.clear();
        printed_ = false;
    }

    // Ends the job at `end`: the page after its last form feed counts only when printed on.
    void endJob(std::size_t end, bool complete) {
        if (printed_) endPage();
        if (quiet()) return;
        const JobEnd ended{job_, begin_, end, complete, pages_, title_};
        if (!sink_.jobEnded(ended)) stopped_ = true;
    }

    // Prints one job from `at`; the offset after its reset (or the end of the file).
    std::size_t printJob(std::size_t at) {
        while (!quiet() && bytes_.has(at)) {
            const std::uint8_t b = bytes_[at];
            if (b >= 32) {
                if (b != ' ') place(b);
                x_ = std::min(rightmostX, x_ + advance_);
                ++at;
                continue;
            }
            switch (b) {
                case backspace:
                    x_ = std::max(0, x_ - advance_);
                    break;
                case carriageReturn:
                    x_ = 0;
                    break;
                case lineFeed:
                    line_ = std::min(lastLine, line_ + 1);
                    break;
                case formFeed:
                    endPage();
                    line_ = 0;
                    x_ = 0;
                    break;
                case condensedOn:
                    startsNextJob(at);
                    advance_ = compressedAdvance;
                    break;
                case condensedOff:
                    startsNextJob(at);
                    advance_ = normalAdvance;
                    break;
                case escape: {
                    const std::span<const std::uint8_t> ahead = bytes_.from(at);
                    const Escape e = readEscape(ahead, 0);
                    if (e.kind == Escape::incomplete) {
                        const std::size_t end = at + ahead.size();
                        endJob(end, false);
                        return end;
                    }
                    if (e.kind == Escape::unknown) {
                        fail(at, "unknown control sequence " + shown(ahead.subspan(0, e.length)));
                        return at;
                    }
                    if (e.kind != Escape::reset) startsNextJob(at);
                    at += e.length;
                    if (e.kind == Escape::pitch) advance_ = e.advance;
                    if (e.kind == Escape::reset) {
                        endJob(at, true);
                        return at;
                    }
                    continue;
                }
                default: {
                    const std::uint8_t code[1] = {b};
                    fail(at, "unknown control code " + shown(code));
                    return at;
                }
            }
            ++at;
        }
        endJob(at, pageEjected());
        return at;
    }

    // True when the job's last page was ended by a form feed and nothing is printed since.
    bool pageEjected() const { return pages_ > 0 && !printed_; }

    // A pitch string at the top of a fresh page opens the next job when the job before
    // sent no reset (the Leader Board's jobs end with a form feed alone): every job begins
    // with its pitch string, and no job changes pitch at the top of a later page.
    void startsNextJob(std::size_t at) {
        if (!pageEjected()) return;
        endJob(at, true);
        beginJob(at);
    }

    void fail(std::size_t at, std::string message) {
        endJob(at, false);
        out_.failed = true;
        out_.problem = {at, std::move(message)};
    }

    // Prints a character at the carriage.
    void place(std::uint8_t b) {
        printed_ = true;
        if (!cells_) return;
        if (page_.lines.size() <= static_cast<std::size_t>(line_)) page_.lines.resize(line_ + 1);
        std::vector<Cell>& cells = page_.lines[line_].cells;
        auto at = cells.end();
        if (!cells.empty() && cells.back().x >= x_)
            at = std::lower_bound(cells.begin(), cells.end(), x_,
                                  [](const Cell& c, int x) { return c.x < x; });
        if (at == cells.end() || at->x != x_) {
            Cell cell;
            cell.x = x_;
            cell.advance = advance_;
            if (b == '_')
                cell.underline = true;
            else
                cell.glyph = b;
            cells.insert(at, cell);
            return;
        }
        if (b == '_') {
            at->underline = true;
        } else if (at->glyph == ' ') {
            at->glyph = b;
            at->advance = advance_;
        } else if (at->glyph != b) {
            at->struck = b;
        }
    }

    ByteWindow bytes_;
    PortSink& sink_;
    const bool cells_;
    PortReading out_;
    bool stopped_ = false;   // the sink said stop
    std::size_t job_ = 0;    // the number of the job being printed
    std::size_t begin_ = 0;  // where it began
    std::size_t pages_ = 0;  // its pages passed on
    Page page_;              // the page being printed
    bool printed_ = false;   // something is printed on it
    std::string title_;
    int x_ = 0;
    int line_ = 0;
    int advance_ = normalAdvance;
};

// Keeps every job and page of a reading.
class AllJobs : public PortSink {
  public:
    explicit AllJobs(PortFile& out) : out_(out) {}

    bool page(std::size_t, Page& page) override {
        job_.pages.push_back(std::move(page));
        return true;
    }
    bool jobEnded(const JobEnd& ended) override {
        job_.begin = ended.begin;
        job_.end = ended.end;
        job_.complete = ended.complete;
        out_.jobs.push_back(std::move(job_));
        job_ = Job{};
        return true;
    }

  private:
    PortFile& out_;
    Job job_;
};

}  // namespace

PortReading readPortFile(const PortBytes& source, PortSink& sink, bool cells) {
    return Printer(source, sink, cells).run();
}

PortFile parsePortFile(std::span<const std::uint8_t> bytes) {
    PortFile out;
    AllJobs all(out);
    std::size_t at = 0;
    const PortBytes source = [&](std::span<std::uint8_t> into) {
        const std::size_t n = std::min(into.size(), bytes.size() - at);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), n, into.begin());
        at += n;
        return static_cast<std::ptrdiff_t>(n);
    };
    const PortReading reading = readPortFile(source, all);
    out.failed = reading.failed;
    out.problem = reading.problem;
    return out;
}

std::uint8_t cellCharacter(const Cell& cell) {
    return cell.glyph == ' ' && cell.underline ? '_' : cell.glyph;
}

std::string lineText(const Line& line) {
    const std::vector<Cell>& cells = line.cells;
    // Each cell's character; an underline that runs under text leaves its blanks blank.
    std::string shown(cells.size(), ' ');
    for (std::size_t from = 0; from < cells.size();) {
        std::size_t to = from + 1;
        bool underText = cells[from].underline && cells[from].glyph != ' ';
        if (cells[from].underline)
            while (to < cells.size() && cells[to].underline &&
                   cells[to].x == cells[to - 1].x + cells[to - 1].advance) {
                underText = underText || cells[to].glyph != ' ';
                ++to;
            }
        for (std::size_t i = from; i < to; ++i)
            shown[i] = static_cast<char>(underText ? cells[i].glyph : cellCharacter(cells[i]));
        from = to;
    }
    // A cell goes to the column nearest its position, and right of the cell before it when
    // the pitch changed within the line.
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const std::size_t nearest =
            static_cast<std::size_t>((cell.x + cell.advance / 2) / std::max(1, cell.advance));
        text.resize(std::max(nearest, text.size()), ' ');
        text += shown[i];
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string pageTitleLine(const Page& page) {
    for (const Line& line : page.lines) {
        std::string text = lineText(line);
        const std::size_t first = text.find_first_not_of(" _");
        if (first == std::string::npos) continue;
        const std::size_t from = text.find_first_not_of(' ');
        return text.substr(from, text.find_last_not_of(' ') + 1 - from);
    }
    return {};
}

std::string firstTitleLine(const Job& job) {
    for (const Page& page : job.pages) {
        std::string title = pageTitleLine(page);
        if (!title.empty()) return title;
    }
    return {};
}

}  // namespace gs::print
