// The printer of a port file: a carriage that moves by the pitch, a line counter, pages
// ended by form feeds and jobs ended by resets.
#include "tools/gsprint/port_file.h"

#include <algorithm>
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

// The longest escape sequence looked at; the pitch strings are 23 bytes.
constexpr std::size_t longestEscape = 40;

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

class Printer {
  public:
    Printer(std::span<const std::uint8_t> bytes, PortFile& out) : bytes_(bytes), out_(out) {}

    void run() {
        std::size_t at = skipGap(0, false);
        while (at < bytes_.size()) {
            beginJob(at);
            at = printJob(at);
            if (out_.failed) return;
            at = skipGap(at, true);
        }
    }

  private:
    // The bytes before a job that print nothing: ready tests, and after a reset also the
    // line end that closed its line.
    std::size_t skipGap(std::size_t at, bool afterReset) const {
        while (at < bytes_.size()) {
            const std::uint8_t b = bytes_[at];
            if (b == ' ' && at + 1 < bytes_.size() && bytes_[at + 1] == backspace)
                at += 2;
            else if (afterReset && (b == carriageReturn || b == lineFeed))
                ++at;
            else
                break;
        }
        return at;
    }

    void beginJob(std::size_t at) {
        out_.jobs.emplace_back();
        job_ = &out_.jobs.back();
        job_->begin = at;
        job_->pages.emplace_back();
        x_ = 0;
        line_ = 0;
        advance_ = normalAdvance;
    }

    // Ends the job at `end`: the page after its last form feed counts only when printed on.
    void endJob(std::size_t end, bool complete) {
        job_->end = end;
        job_->complete = complete;
        if (!job_->pages.empty() && job_->pages.back().lines.empty()) job_->pages.pop_back();
    }

    // Prints one job from `at`; the offset after its reset (or the end of the file).
    std::size_t printJob(std::size_t at) {
        while (at < bytes_.size()) {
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
                    job_->pages.emplace_back();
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
                    const Escape e = readEscape(bytes_, at);
                    if (e.kind == Escape::incomplete) {
                        endJob(bytes_.size(), false);
                        return bytes_.size();
                    }
                    if (e.kind == Escape::unknown) {
                        fail(at, "unknown control sequence " + shown(bytes_.subspan(at, e.length)));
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
                default:
                    fail(at, "unknown control code " + shown(bytes_.subspan(at, 1)));
                    return at;
            }
            ++at;
        }
        endJob(at, pageEjected());
        return at;
    }

    // True when the job's last page was ended by a form feed and nothing is printed since.
    bool pageEjected() const { return job_->pages.size() > 1 && job_->pages.back().lines.empty(); }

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
        Page& page = job_->pages.back();
        if (page.lines.size() <= static_cast<std::size_t>(line_)) page.lines.resize(line_ + 1);
        std::vector<Cell>& cells = page.lines[line_].cells;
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

    std::span<const std::uint8_t> bytes_;
    PortFile& out_;
    Job* job_ = nullptr;
    int x_ = 0;
    int line_ = 0;
    int advance_ = normalAdvance;
};

}  // namespace

PortFile parsePortFile(std::span<const std::uint8_t> bytes) {
    PortFile out;
    Printer(bytes, out).run();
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

std::string firstTitleLine(const Job& job) {
    for (const Page& page : job.pages)
        for (const Line& line : page.lines) {
            std::string text = lineText(line);
            const std::size_t first = text.find_first_not_of(" _");
            if (first == std::string::npos) continue;
            const std::size_t from = text.find_first_not_of(' ');
            return text.substr(from, text.find_last_not_of(' ') + 1 - from);
        }
    return {};
}

}  // namespace gs::print
