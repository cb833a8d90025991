// The Leader Board's choices file and its kept board: their bytes, their checks, and the
// file written whole and renamed into place.
#include "gsrank/boardmemory.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/codes.h"
#include "gsrank/board.h"
#include "gsrank/boardtexts.h"
#include "gsrank/catalogue.h"

namespace gs::rank {

namespace {

constexpr std::array<uint8_t, 4> choicesSignature{'G', 'S', 'L', 'B'};
constexpr std::array<uint8_t, 4> keptSignature{'G', 'S', 'K', 'B'};
// A file with any other version is refused whole, so a changed layout needs a new number here for
// old files to fall back to the defaults.
constexpr uint16_t choicesVersion = 1;
constexpr uint16_t keptVersion = 1;
// Must match the list in putChoices: it is written to the choices file and also sizes the array
// takeChoices fills.
constexpr uint16_t valueCount = 12;
// The checksum covers all but the last four bytes, which hold the checksum itself.
constexpr std::size_t checkedBytes = choicesFileSize - 4;

// Largest magnitude of an amount a search gives (a count of the largest careers, a rate).
constexpr float amountLimit = 1e9f;

// Appends little-endian integers and bytes.
class Bytes {
  public:
    // Keeps only the low 16 bits. A value above 32767 would come back negative through i16, and
    // takeChoices would refuse it.
    void u16(int v) {
        out.push_back(static_cast<uint8_t>(v & 0xff));
        out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
    }
    // Low half first, so 0x12345678 goes out as 78 56 34 12.
    void u32(uint32_t v) {
        u16(static_cast<int>(v & 0xffff));
        u16(static_cast<int>(v >> 16));
    }
    void i32(int v) { u32(static_cast<uint32_t>(v)); }
    void raw(std::span<const uint8_t> bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
    std::vector<uint8_t> out;
};

// Takes them back; reading past the end sets failed.
class Reading {
  public:
    // Holds only a view: the bytes must outlive the reader and the spans that raw hands out.
    explicit Reading(std::span<const uint8_t> in) : in_(in) {}
    int u16() {
        if (at_ + 2 > in_.size()) return fail();
        const int v = in_[at_] | (in_[at_ + 1] << 8);
        at_ += 2;
        return v;
    }
    // Restores the sign: the bytes ff ff give -1, not 65535.
    int i16() { return static_cast<int16_t>(u16()); }
    uint32_t u32() {
        // The low half is read in a statement of its own because the operands of | have no fixed
        // order of evaluation, and each read moves the position.
        const uint32_t lo = static_cast<uint32_t>(u16());
        return lo | (static_cast<uint32_t>(u16()) << 16);
    }
    int i32() { return static_cast<int32_t>(u32()); }
    std::span<const uint8_t> raw(std::size_t n) {
        if (at_ + n > in_.size()) {
            fail();
            return {};
        }
        const std::span<const uint8_t> part = in_.subspan(at_, n);
        at_ += n;
        return part;
    }
    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == in_.size(); }

  private:
    // Jumps to the end so that later integer reads fail too and give 0. Callers can therefore read
    // a run of fields and check failed() once. atEnd() is also true after a failure, so it proves
    // nothing on its own.
    int fail() {
        failed_ = true;
        at_ = in_.size();
        return 0;
    }
    std::span<const uint8_t> in_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// The 32-bit FNV-1a hash. Xor comes before multiply; swapping them gives other values, and files
// already written would no longer match.
uint32_t fnv1a(std::span<const uint8_t> bytes) {
    uint32_t hash = 2166136261u;
    for (const uint8_t b : bytes) {
        hash ^= b;
        hash *= 16777619u;
    }
    return hash;
}

bool within(int v, int low, int high) {
    return v >= low && v <= high;
}

// The twelve values of the choices, the years as seasons.
void putChoices(Bytes& b, const SelectionChoices& c, SeasonRange seasons) {
    // The years go out as seasons, not item numbers, so they keep their meaning when the data set
    // grows. With seasons 1876 to 2024, end item 5 is stored as 2020; read back with seasons up to
    // 2025 it becomes item 6, still 2020. The order here is the order of v[0] to v[11] in
    // takeChoices.
    for (const int v : {c.category, c.top, c.league, c.hand, c.position,
                        seasons.first + c.startYear - 1, seasons.last - c.endYear + 1, c.order,
                        c.statistic, c.period, c.minimum, c.minimumYears}) {
        b.u16(v);
    }
}

// The twelve values back, each within its window; the years made items of the seasons.
bool takeChoices(Reading& r, SeasonRange seasons, SelectionChoices& c) {
    int v[valueCount];
    for (int& value : v)
        value = r.i16();
    if (r.failed()) return false;
    const int category = v[0];
    // The category is tested first because statisticList(category) further down relies on it. The
    // seasons need only be positive and in order here; fitting them to the data set comes later.
    if (!within(category, 1, static_cast<int>(categoryItems.size())) ||
        !within(v[1], 1, static_cast<int>(topItems.size())) || !within(v[2], 1, leagueCount) ||
        !within(v[3], 1, static_cast<int>(handItems.size())) ||
        !within(v[4], 1, static_cast<int>(positionItems.size())) || v[5] < 1 || v[6] < v[5] ||
        !within(v[7], 1, static_cast<int>(orderItems.size())) ||
        !within(v[8], 1, static_cast<int>(statisticList(category).size())) ||
        !within(v[9], 1, static_cast<int>(periodItems.size())) ||
        !within(v[10], 1, thresholdEntryCount) || !within(v[11], 1, thresholdEntryCount)) {
        return false;
    }
    // At least 1, since std::clamp needs its upper bound no lower than its lower one.
    const int seasonCount = std::max(1, seasons.last - seasons.first + 1);
    c = SelectionChoices{};
    c.category = category;
    c.top = v[1];
    c.league = v[2];
    c.hand = v[3];
    c.position = v[4];
    // A season outside the data set moves to the nearest one in it: a stored 1876 with seasons
    // 1900 to 2000 gives -23, clamped to item 1, which is 1900.
    c.startYear = std::clamp(v[5] - seasons.first + 1, 1, seasonCount);
    const int startSeason = seasons.first + c.startYear - 1;
    // End items count back from the last season, so the upper bound is the item of the start
    // season itself. With a start of 1900 and a last season of 2000 that is item 101, and the end
    // can't fall before the start.
    c.endYear = std::clamp(seasons.last - v[6] + 1, 1, std::max(1, seasons.last - startSeason + 1));
    c.order = v[7];
    c.statistic = v[8];
    c.period = v[9];
    c.minimum = v[10];
    c.minimumYears = v[11];
    c.minimumRearmed = false;  // the Minimum window opens on the minimum chosen
    return true;
}

// One ranked row, and the rows a search can give.
void putRow(Bytes& b, const RankedEntry& e) {
    // The same order as the reads in takeRow; the two must change together, with a new
    // keptVersion.
    for (const int v : {e.position, e.yearOrCount, e.incomplete, e.firstYear, e.lastYear, e.age,
                        e.teamCode, e.header}) {
        b.i32(v);
    }
    // The float's exact bits are kept, so the amount comes back without rounding.
    b.u32(std::bit_cast<uint32_t>(e.amount));
    // A short name is filled up with zero bytes and a longer one cut, so that every row takes the
    // same space: nine 4-byte fields and nameWidth bytes.
    std::array<uint8_t, nameWidth> name{};
    std::copy_n(e.name.begin(), std::min<std::size_t>(e.name.size(), nameWidth), name.begin());
    b.raw(name);
}

bool takeRow(Reading& r, RankedEntry& e) {
    e.position = r.i32();
    e.yearOrCount = r.i32();
    e.incomplete = r.i32();
    e.firstYear = r.i32();
    e.lastYear = r.i32();
    e.age = r.i32();
    e.teamCode = r.i32();
    e.header = r.i32();
    e.amount = std::bit_cast<float>(r.u32());
    const std::span<const uint8_t> name = r.raw(nameWidth);
    e.name.assign(name.begin(), name.end());
    // Besides the codes of the team table, a row may carry one of the two special codes for a
    // player with two teams.
    const bool team = within(e.teamCode, 0, teamCodeCount - 1) ||
                      e.teamCode == rowTeam::twoTeamsInLeague || e.teamCode == rowTeam::twoTeams;
    // The amount is tested with <= so that a NaN, for which the comparison is false, is refused as
    // well.
    return !r.failed() && within(e.position, 0, positionCodeCount - 1) &&
           within(e.yearOrCount, 1, 32767) && e.incomplete >= 0 && within(e.firstYear, 0, 9999) &&
           within(e.lastYear, 0, 9999) && within(e.age, -999, 999) && team && e.header >= 1 &&
           std::fabs(e.amount) <= amountLimit;
}

}  // namespace

// Turns item numbers into the values a search works with. The category, position filter, period
// and years must be set before the two minimums, which are worked out from them. The minimum of
// seasons applies to the seasonal average only and is 0 for other periods.
LeaderBoardRequest requestOf(const SelectionChoices& c, SeasonRange seasons) {
    LeaderBoardRequest r;
    r.category = c.category;
    r.topCount = topCountOfItem(c.top);
    r.league = c.league;
    r.hand = handOfItem(c.hand);
    r.positionFilter = positionFilterOfItem(c.position);
    r.startYear = seasons.first + c.startYear - 1;
    r.endYear = seasons.last - c.endYear + 1;
    r.order = c.order;
    r.statistic = c.statistic;
    r.period = c.period;
    r.minimumValue = minimumValueOf(r.category, r.positionFilter, r.period, c.minimum);
    r.minimumSeasons = r.period == period::seasonalAverage
                           ? minimumSeasonsOf(r.startYear, r.endYear, c.minimumYears)
                           : 0.0f;
    return r;
}

std::array<uint8_t, choicesFileSize> encodeChoices(const SelectionChoices& choices,
                                                   SeasonRange seasons) {
    Bytes b;
    b.raw(choicesSignature);
    b.u16(choicesVersion);
    b.u16(valueCount);
    putChoices(b, choices, seasons);
    b.u32(fnv1a(b.out));
    // The bytes put are 4 + 2 + 2 + 24 + 4 = 36. choicesFileSize must agree with that, as the copy
    // takes exactly that many.
    std::array<uint8_t, choicesFileSize> bytes{};
    std::copy_n(b.out.begin(), choicesFileSize, bytes.begin());
    return bytes;
}

bool decodeChoices(std::span<const uint8_t> bytes, SeasonRange seasons, SelectionChoices& out) {
    // Reset first and assigned only after the last check, so a refused file leaves the defaults,
    // never a mixture. loadChoices relies on this when it ignores the result.
    out = SelectionChoices{};
    if (bytes.size() != choicesFileSize) return false;
    Reading r(bytes);
    const std::span<const uint8_t> signature = r.raw(choicesSignature.size());
    if (!std::equal(signature.begin(), signature.end(), choicesSignature.begin()) ||
        r.u16() != choicesVersion || r.u16() != valueCount) {
        return false;
    }
    SelectionChoices read;
    // The values are taken before the checksum because it follows them in the file; the || keeps
    // that order.
    if (!takeChoices(r, seasons, read) || r.u32() != fnv1a(bytes.first(checkedBytes))) {
        return false;
    }
    out = read;
    return true;
}

SelectionChoices loadChoices(const std::string& path, SeasonRange seasons) {
    SelectionChoices choices;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // A file that can't be opened, as before the first save, gives the default choices.
    if (f == nullptr) return choices;
    // One byte more than the file holds tells a longer file from the right one.
    std::array<uint8_t, choicesFileSize + 1> bytes{};
    const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    decodeChoices(std::span<const uint8_t>(bytes.data(), n), seasons, choices);
    return choices;
}

bool saveChoices(const std::string& path, const SelectionChoices& choices, SeasonRange seasons) {
    const std::array<uint8_t, choicesFileSize> bytes = encodeChoices(choices, seasons);
    // The temporary file lies beside the real one, because rename can't cross file systems.
    // mkstemp replaces the X's in place, so the string then holds the name actually created.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    std::size_t written = 0;
    // write may take only part of the bytes or be interrupted by a signal, so it is repeated from
    // where it stopped.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // The bytes are forced to disk before the rename; otherwise a crash could leave the new name
    // on an incomplete file.
    const bool whole = written == bytes.size() && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // Until the rename succeeds the earlier file is untouched, so a failure at any step costs only
    // the new choices.
    if (whole && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

std::vector<uint8_t> encodeKeptBoard(const KeptBoard& kept, SeasonRange seasons) {
    Bytes b;
    b.raw(keptSignature);
    b.u16(keptVersion);
    putChoices(b, kept.choices, seasons);
    const LeaderBoard& board = kept.board;
    for (const int v : {kept.firstShown, kept.highlighted, board.candidateCount,
                        board.playerSeasonsInRange, board.rowCount}) {
        b.i32(v);
    }
    for (int k = 0; k < board.rowCount && k < static_cast<int>(board.table.size()); ++k)
        putRow(b, board.table[static_cast<std::size_t>(k)]);
    return b.out;
}

// Accepts a kept board only if every part fits the others: the choices give the request, its Top
// bounds the rows, and the rows bound the page and highlight. On failure out holds an empty
// KeptBoard.
bool decodeKeptBoard(std::span<const uint8_t> bytes, SeasonRange seasons, KeptBoard& out) {
    out = KeptBoard{};
    Reading r(bytes);
    const std::span<const uint8_t> signature = r.raw(keptSignature.size());
    // With fewer than four bytes the signature is an empty span, which std::equal accepts; the
    // version then reads as 0 and the board is refused there.
    if (!std::equal(signature.begin(), signature.end(), keptSignature.begin()) ||
        r.u16() != keptVersion) {
        return false;
    }
    KeptBoard read;
    if (!takeChoices(r, seasons, read.choices)) return false;
    const LeaderBoardRequest request = requestOf(read.choices, seasons);
    read.firstShown = r.i32();
    read.highlighted = r.i32();
    LeaderBoard& board = read.board;
    board.candidateCount = r.i32();
    board.playerSeasonsInRange = r.i32();
    board.rowCount = r.i32();
    const int rows = board.rowCount;
    if (r.failed() || !within(rows, 1, request.topCount) || board.candidateCount < 1 ||
        board.playerSeasonsInRange < 0) {
        return false;
    }
    // Only now, with the rows within the Top chosen, are the pages worked out from them.
    const int lastFirst = std::max(1, rows - boardRow::visibleRows + 1);
    // With 25 rows and 10 visible, the first row shown may be 1 to 16; if it is 16, the highlight
    // must lie in 16 to 25.
    if (!within(read.firstShown, 1, lastFirst) ||
        !within(read.highlighted, read.firstShown,
                std::min(rows, read.firstShown + boardRow::visibleRows - 1))) {
        return false;
    }
    // Sized by the Top chosen plus one, not by the rows read; entries past the rows keep their
    // default values.
    board.table.assign(static_cast<std::size_t>(request.topCount) + 1, RankedEntry{});
    for (int k = 0; k < rows; ++k) {
        if (!takeRow(r, board.table[static_cast<std::size_t>(k)])) return false;
    }
    // Bytes left over mean the row count and the data disagree.
    if (!r.atEnd()) return false;
    out = std::move(read);
    return true;
}

}  // namespace gs::rank
