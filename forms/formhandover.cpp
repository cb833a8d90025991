// The hand-over block's constant tables and its byte layout.
//
// Layout: magic (u32), version (u16), a reserved u16, total size (u32), then the fields in
// the order of transfer() below. Integers and reals are little-endian; a text is a u16
// length and its bytes; a list is a u32 count and its elements. The same transfer()
// describes writing and reading, so the two can never disagree.
#include "forms/formhandover.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/codes.h"
#include "lib/program/handoverblock.h"
#include "lib/program/switching.h"

namespace gs {

namespace {

// ---- Constant tables ----------------------------------------------------------------------

using LabelTable = std::array<std::array<std::string_view, 33>, 2>;

// The first index is the category, 0 batting and 1 pitching; the second is the statistic number.
// Numbers start at 1, so slot 0 is empty, and the labels are padded to four characters. Batting 24
// and pitching 32 are blank.
constexpr LabelTable abbreviationTable{{
    {"",     "G   ", "AB  ", "H   ", "2B  ", "3B  ", "HR  ", "R   ", "RBI ", "BB  ", "IBB ",
     "HBP ", "SO  ", "SH  ", "SF  ", "SB  ", "CS  ", "GIDP", "DG  ", "PO  ", "A   ", "E   ",
     "DP  ", "PB  ", "    ", "PA  ", "1B  ", "EB  ", "TB  ", "OM  ", "SC  ", "TC  ", "ASB "},
    {"",     "G   ", "GS  ", "CG  ", "GF  ", "IP  ", "BF  ", "H   ", "R   ", "ER  ", "HR  ",
     "BB  ", "IBB ", "HB  ", "SO  ", "SH  ", "SF  ", "WP  ", "BK  ", "W   ", "L   ", "SHO ",
     "S   ", "RW  ", "RL  ", "BR  ", "DEC ", "RW+S", "SW  ", "SL  ", "RPTS", "GIR ", "    "},
}};

// The slots line up with positions in the column orders below, not with statistic numbers. Batting
// slot 21 is "SBP  " because battingOrder[21] is 32, "ASB "; pitching slot 11 is "SO/BB" because
// pitchingOrder[11] is 14, "SO  ". Changing an order therefore means moving these labels too.
constexpr LabelTable derivedLabelTable{{
    {"", "OBA  ", "ISO  ", "SECA ", "",      "RC   ", "RC/G ", "", "PRO  ", "TA   ", "",
     "", "",      "",      "",      "",      "",      "SO/BB", "", "",      "",      "SBP  ",
     "", "",      "FLD  ", "GAPP ", "AGAP ", "",      "",      "", "",      "",      ""},
    {"",      "",      "", "",      "CGP  ", "GFP  ", "", "", "UERP ", "ERP  ", "",
     "SO/BB", "",      "", "",      "",      "",      "", "", "",      "",      "PCT  ",
     "",      "SPCT ", "", "DECP ", "SHOP ", "RPCT ", "", "", "",      "",      ""},
}};

// Numbered like abbreviationTable: batting 25 is "PA  " there and "Plate Appearances" here. An
// entry added or moved in one table has to move in the other.
constexpr LabelTable nameTable{{
    {"",
     "Games",
     "At Bats",
     "Hits",
     "Doubles",
     "Triples",
     "Home Runs",
     "Runs",
     "Runs Batted In",
     "Walks",
     "Intentional Walks",
     "Hit by Pitch",
     "Strikeouts",
     "Sacrifice Hits",
     "Sacrifice Flies",
     "Stolen Bases",
     "Caught Stealing",
     "Grounded into Double Plays",
     "Defensive Games",
     "Put Outs",
     "Assists",
     "Errors",
     "Double Plays",
     "Passed Balls",
     "",
     "Plate Appearances",
     "Singles",
     "Extra Base Hits",
     "Total Bases",
     "Outs Made",
     "Successful Chances",
     "Total Chances",
     "Attempted Stolen Bases"},
    {"",
     "Games",
     "Games Started",
     "Complete Games",
     "Games Finished",
     "Innings Pitched",
     "Batters Faced",
     "Hits",
     "Runs",
     "Earned Runs",
     "Home Runs",
     "Walks",
     "Intentional Walks",
     "Hit Batsmen",
     "Strikeouts",
     "Sacrifice Hits",
     "Sacrifice Flies",
     "Wild Pitches",
     "Balks",
     "Wins",
     "Losses",
     "Shutouts",
     "Saves",
     "Relief Wins",
     "Relief Losses",
     "Baserunners",
     "Decisions",
     "Relief Wins Plus Saves",
     "Starting Wins",
     "Starting Losses",
     "Relief Points",
     "Games in Relief",
     ""},
}};

// The order in which the forms present the statistics (0 ends the batting list).
constexpr std::array<int16_t, 33> battingOrder{0,  1,  25, 2,  3,  26, 4,  5,  6,  27, 28,
                                               29, 7,  8,  9,  10, 11, 12, 13, 14, 17, 32,
                                               15, 16, 18, 19, 20, 21, 30, 31, 22, 23, 0};
// Holds each number from 1 to 32 once and ends on 32, whose pitching label is blank. The batting
// order leaves out its blank number 24 and so has room for the closing 0.
constexpr std::array<int16_t, 33> pitchingOrder{0,  1,  2,  31, 3,  4,  5,  6,  8,  9,  10,
                                                14, 25, 7,  11, 12, 13, 15, 16, 17, 18, 19,
                                                20, 28, 29, 26, 21, 23, 24, 22, 27, 30, 32};

// Copies a table of views into a table of texts of the same shape.
template <std::size_t N>
void copyTexts(std::array<std::string, N>& to, const std::array<std::string_view, N>& from) {
    // Each element is assigned from a view, so the target owns its own characters.
    std::copy(from.begin(), from.end(), to.begin());
}

// ---- Byte layout --------------------------------------------------------------------------

constexpr std::size_t headerBytes = 12;
// Writer and reader are given the same capacities, but use them differently: the writer cuts a
// longer text, the reader refuses it.
constexpr std::size_t pathText = handOverPathCapacity;
constexpr std::size_t settingText = handOverSettingCapacity;
constexpr std::size_t plainText = handOverTextCapacity;

// Appends fields to a byte vector.
class Writer {
  public:
    void u8(uint8_t v) { out_.push_back(v); }
    // Shifting out the low byte first fixes the byte order whatever the machine: 0x1234 is stored
    // as 34 12.
    void u16(uint16_t v) {
        u8(static_cast<uint8_t>(v & 0xff));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v & 0xffff));
        u16(static_cast<uint16_t>(v >> 16));
    }
    // These take references under the same names as the reader's methods, so one transfer template
    // compiles for both; here the field is only read.
    void byte(const uint8_t& v) { u8(v); }
    // The cast keeps the bit pattern: -1 goes out as ff ff and the reader's cast back gives -1
    // again.
    void i16(const int16_t& v) { u16(static_cast<uint16_t>(v)); }
    void i32(const int32_t& v) { u32(static_cast<uint32_t>(v)); }
    // A real and the largest magnitude the reader accepts for it.
    void f32(const float& v, float /*limit*/) { u32(std::bit_cast<uint32_t>(v)); }
    void f64(const double& v, double /*limit*/) {
        const auto bits = std::bit_cast<uint64_t>(v);
        u32(static_cast<uint32_t>(bits & 0xffffffffu));
        u32(static_cast<uint32_t>(bits >> 32));
    }
    // A text over the capacity is cut without a failure. The length goes out as 16 bits, so a
    // capacity must not exceed 65535.
    void text(const std::string& s, std::size_t capacity) {
        const std::size_t n = std::min(s.size(), capacity);
        u16(static_cast<uint16_t>(n));
        out_.insert(out_.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    }
    template <int N>
    void fixed(const FixedText<N>& t) {
        // No length is written, since N is part of the type and the same on both sides.
        out_.insert(out_.end(), t.bytes.begin(), t.bytes.end());
    }
    // A list's length; the caller then transfers that many elements. A length beyond the
    // capacity is written as it is and refused by the reader.
    std::size_t count(std::size_t n, std::size_t /*capacity*/) {
        u32(static_cast<uint32_t>(n));
        return n;
    }
    // Writing has no failure state; these two exist so that the shared loops and checks compile
    // for both directions.
    bool failed() const { return false; }
    void fail() {}
    std::vector<uint8_t>& bytes() { return out_; }

  private:
    std::vector<uint8_t> out_;
};

// Takes fields from a byte span; the first overrun or bound violation sets failed().
class Reader {
  public:
    // Keeps a view, not a copy, so the bytes must outlive the reader.
    explicit Reader(std::span<const uint8_t> in) : in_(in) {}
    bool failed() const { return failed_; }
    void fail() { failed_ = true; }
    // Bytes left over after a full transfer show that the layout does not match, which
    // decodeHandOver treats as a failure.
    bool atEnd() const { return pos_ == in_.size(); }

    uint8_t u8() {
        // An overrun gives 0 and leaves the position alone, so reading may run on harmlessly to
        // the end; the flag stays set, and decodeHandOver looks at it once.
        if (pos_ >= in_.size()) {
            failed_ = true;
            return 0;
        }
        return in_[pos_++];
    }
    uint16_t u16() {
        // The low half is read in its own statement because C++ does not fix the order in which
        // the operands of | are evaluated.
        const uint16_t lo = u8();
        return static_cast<uint16_t>(lo | (u8() << 8));
    }
    uint32_t u32() {
        const uint32_t lo = u16();
        return lo | (static_cast<uint32_t>(u16()) << 16);
    }
    void byte(uint8_t& v) { v = u8(); }
    void i16(int16_t& v) { v = static_cast<int16_t>(u16()); }
    void i32(int32_t& v) { v = static_cast<int32_t>(u32()); }
    // NaN, the infinities and anything beyond the limit are refused: the forms round and
    // print these values, and no stored counts can give them.
    void f32(float& v, float limit) {
        v = std::bit_cast<float>(u32());
        // The comparison is negated on purpose: each comparison with NaN is false, so a plain ">
        // limit" would let NaN through.
        if (!(std::fabs(v) <= limit)) {
            failed_ = true;
            v = 0;
        }
    }
    void f64(double& v, double limit) {
        const uint64_t lo = u32();
        v = std::bit_cast<double>(lo | (static_cast<uint64_t>(u32()) << 32));
        if (!(std::fabs(v) <= limit)) {
            failed_ = true;
            v = 0;
        }
    }
    void text(std::string& s, std::size_t capacity) {
        const std::size_t n = u16();
        // Compares the length with the bytes that remain instead of adding it to the position, so
        // the sum cannot overflow. With 10 bytes left, a length of 11 is refused and nothing is
        // copied.
        if (n > capacity || n > in_.size() - std::min(pos_, in_.size())) {
            failed_ = true;
            s.clear();
            return;
        }
        s.assign(reinterpret_cast<const char*>(in_.data() + pos_), n);
        pos_ += n;
    }
    template <int N>
    void fixed(FixedText<N>& t) {
        for (int i = 0; i < N; ++i)
            t.bytes[i] = static_cast<char>(u8());
    }
    // The first argument matters only to the writer; here the count comes from the input. A
    // refused count returns 0, so fit() never sizes a vector from it.
    std::size_t count(std::size_t /*stored*/, std::size_t capacity) {
        const std::size_t n = u32();
        if (n > capacity) {
            failed_ = true;
            return 0;
        }
        return n;
    }

  private:
    std::span<const uint8_t> in_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Sizes a vector to the count being read; leaves it alone when writing.
template <class Vector>
void fit(Writer&, const Vector&, std::size_t) {}
template <class Vector>
void fit(Reader&, Vector& v, std::size_t n) {
    // The elements are created first because the caller's loop then fills them by index. The count
    // has already been held to its capacity by count().
    v.assign(n, typename Vector::value_type{});
}

template <class Io, class Array>
void texts(Io& io, Array& a, std::size_t capacity = plainText) {
    // No count is written for an array, so changing the size of one changes the layout of the
    // block.
    for (auto& s : a)
        io.text(s, capacity);
}
template <class Io, class Array>
void shorts(Io& io, Array& a) {
    for (auto& v : a)
        io.i16(v);
}

// Longest list that travels: no longer one can fit the carrier.
constexpr std::size_t listCapacity = handOverCapacity / sizeof(int32_t);

template <class Io, class Lists>
void transferLists(Io& io, Lists& l) {
    // Each list carries its own count, so the three may differ in length. auto* takes on const
    // when writing, which lets one loop serve both directions.
    for (auto* list : {&l.batterList, &l.pitcherList, &l.playerList}) {
        const std::size_t n = io.count(list->size(), listCapacity);
        fit(io, *list, n);
        // Stops at the first failure; otherwise a short input would still be walked through to the
        // full count.
        for (std::size_t i = 0; i < n && !io.failed(); ++i)
            io.i32((*list)[i]);
    }
    for (auto& row : l.initialTable) {
        for (auto& v : row)
            io.i32(v);
    }
    for (auto& item : l.letterItems)
        io.fixed(item);
}

// A value of two travels as 0 (the first) or 1 (the second).
template <class Two>
void transferEither(Writer& io, const Two& v, Two /*first*/, Two second) {
    // Anything but the second value goes out as 0, so v has to be one of the two named.
    io.i16(static_cast<int16_t>(v == second ? 1 : 0));
}
template <class Two>
void transferEither(Reader& io, Two& v, Two first, Two second) {
    int16_t stored = 0;
    io.i16(stored);
    if (stored != 0 && stored != 1) io.fail();  // no other value is ever written
    v = stored == 1 ? second : first;
}

// The data set's format (classic 0, wide 1), then its counts.
template <class Io, class Counts>
void transferCounts(Io& io, Counts& c) {
    transferEither(io, c.format, DataSetFormat::classic, DataSetFormat::wide);
    for (auto* v : {&c.batterCount, &c.pitcherCount, &c.playerCount})
        io.i32(*v);
    // The block is const when written, so this check is compiled only for reading, where the
    // counts come from outside the program.
    if constexpr (!std::is_const_v<Counts>) {
        if (c.batterCount < 0 || c.pitcherCount < 0 || c.playerCount < 0) io.fail();
    }
}

template <class Io, class Setup>
void transferSetup(Io& io, Setup& s) {
    io.fixed(s.dataSetName);
    for (auto* v : {&s.colourScheme, &s.printerType, &s.printerPort, &s.menuReturnCode,
                    &s.setupSpare, &s.lastYear, &s.historyFlag, &s.controlWord3, &s.batterCount,
                    &s.pitcherCount, &s.playerCount, &s.controlWord7, &s.controlWord8}) {
        io.i16(*v);
    }
}

template <class Io, class Header>
void transferHeader(Io& io, Header& h) {
    io.i32(h.idNumber);
    io.fixed(h.firstName);
    io.fixed(h.lastName);
    io.fixed(h.realName);
    io.fixed(h.bats);
    io.fixed(h.throws);
    for (auto* v :
         {&h.primaryPosition, &h.secondaryPosition, &h.birthMonth, &h.birthDay, &h.birthYear,
          &h.deathMonth, &h.deathDay, &h.deathYear, &h.firstYear, &h.lastYear}) {
        io.i16(*v);
    }
    io.fixed(h.hallOfFame);
    io.i32(h.batRecord);
    io.i32(h.pitRecord);
    io.fixed(h.editFlag);
    io.fixed(h.headerSpare);
}

template <class Io, class Window>
void transferWindow(Io& io, Window& w) {
    for (auto* v : {&w.mode, &w.edgeType, &w.top, &w.left, &w.rows, &w.width})
        io.i16(*v);
    // The count and the choice are 32 bits wide among 16-bit fields, so they cannot join the loops
    // around them.
    io.i32(w.count);
    for (auto* v : {&w.frameFg, &w.frameBg, &w.textFg, &w.textBg, &w.highFg, &w.highBg, &w.titleFg,
                    &w.titleBg, &w.footFg, &w.footBg}) {
        io.i16(*v);
    }
    io.i32(w.choice);
}

// A program-wide int travels in 32 bits.
void transferInt(Writer& io, const int& v) {
    io.i32(static_cast<int32_t>(v));
}
void transferInt(Reader& io, int& v) {
    // Read through an int32_t so that the layout does not depend on the size of int.
    int32_t stored = 0;
    io.i32(stored);
    v = stored;
}

// The table's size travels first so that the reader can shape it before its elements.
void transferTableShape(Writer& io, const StatTable& t) {
    io.count(static_cast<std::size_t>(t.seasonCount()), handOverSeasonCapacity);
}
void transferTableShape(Reader& io, StatTable& t) {
    // The reset gives the table its rows before transferStatistics walks values() and marks(). A
    // refused count shapes it to 0 seasons.
    t.reset(static_cast<int>(io.count(0, handOverSeasonCapacity)));
}

template <class Io, class Stats>
void transferStatistics(Io& io, Stats& s) {
    transferEither(io, s.category, Category::batting, Category::pitching);
    transferInt(io, s.firstYear);
    transferInt(io, s.primaryPosition);
    transferTableShape(io, s.table);
    // Leaves before the elements when the shape was refused: values and marks have no counts of
    // their own, their number follows from the season count.
    if (io.failed()) return;
    for (auto& v : s.table.values())
        io.f32(v, handOverRealLimit);
    for (auto& m : s.table.marks())
        io.i16(m);
    for (auto* teams : {&s.rowTeam1, &s.rowTeam2}) {
        const std::size_t n = io.count(teams->size(), handOverSeasonCapacity);
        fit(io, *teams, n);
        for (std::size_t i = 0; i < n && !io.failed(); ++i)
            io.i16((*teams)[i]);
    }
    transferInt(io, s.yearsPlayed);
    io.f32(s.seasonalYears, handOverYearsLimit);
    io.f32(s.fieldingYears, handOverYearsLimit);
    // The same bound as for the years, in hundredths: a limit of n years is 100 * n here.
    io.f64(s.seasonalHundredths, 100.0 * handOverYearsLimit);
    io.f64(s.fieldingHundredths, 100.0 * handOverYearsLimit);
    io.f32(s.careerOutsFactor, handOverRealLimit);
}

// The kept bytes of the program that opened the form: a count and the bytes.
template <class Io, class Bytes>
void transferKept(Io& io, Bytes& kept) {
    // These bytes are carried as they are, with no meaning given to them here; only their number
    // is bounded.
    const std::size_t n = io.count(kept.size(), handOverKeptCapacity);
    fit(io, kept, n);
    for (std::size_t i = 0; i < n && !io.failed(); ++i)
        io.byte(kept[i]);
}

template <class Io, class Work>
void transferWork(Io& io, Work& w) {
    for (auto& v : w.numbers)
        io.i32(v);
    for (auto& v : w.reals)
        io.f32(v, handOverRealLimit);
    texts(io, w.texts, FormWorkArea::textCapacity);
}

// Every field of the block, in layout order.
template <class Io, class Block>
void transfer(Io& io, Block& b) {
    // The order of these statements is the layout. Adding, removing or moving a field shifts all
    // that follows, and a block with the old layout can be told apart by handOverVersion alone,
    // unless its bytes happen to break a check.
    for (auto* v :
         {&b.backColour, &b.frameColour, &b.barTextColour, &b.barBackColour, &b.titleColour,
          &b.alertColour, &b.whiteColour, &b.battingColour, &b.pitchingColour, &b.dimColour}) {
        transferInt(io, *v);
    }
    io.i16(b.categoryColour);
    io.i16(b.headingBackColour);
    transferWindow(io, b.window);
    transferSetup(io, b.setup);
    transferCounts(io, b.dataSet);
    for (auto* s : {&b.normalPitch, &b.compressedPitch, &b.printerReset, &b.printerPortName,
                    &b.formFeed, &b.lineEnd, &b.carriageReturn, &b.emptyText, &b.doubleRule,
                    &b.singleRule, &b.shortRule, &b.verticalBar, &b.longRule}) {
        io.text(*s, settingText);
    }
    for (auto* s : {&b.controlPath, &b.sortIndexPath, &b.headerPath, &b.batterPath, &b.pitcherPath,
                    &b.initialIndexPath}) {
        io.text(*s, pathText);
    }
    // A threshold is accepted only from -1 to 1, the limit being on the magnitude.
    for (auto& v : b.displayThresholds)
        io.f32(v, 1.0f);
    io.text(b.basePath, pathText);
    io.text(b.dataSetPath, pathText);
    io.text(b.dataSetLine, settingText);

    transferLists(io, b.lists);
    for (auto* v : {&b.rememberedCategory, &b.rememberedLetter})
        io.i16(*v);
    io.i32(b.rememberedPlayer);
    for (auto* v : {&b.rememberedFormat, &b.rememberedDisplay, &b.rememberedYear,
                    &b.categoryChanged, &b.samePlayer}) {
        io.i16(*v);
    }
    for (auto* v : {&b.chosenHeader, &b.previousHeader, &b.lastComputedHeader})
        io.i32(*v);

    for (auto* v : {&b.category, &b.formNumber, &b.compressedMode, &b.extraRows})
        io.i16(*v);
    if constexpr (!std::is_const_v<Block>) {
        // The forms draw extraRows more rows: only the two displays' values are a block.
        if ((b.compressedMode != 0 && b.compressedMode != 1) ||
            (b.extraRows != 0 && b.extraRows != compressedExtraRows)) {
            io.fail();
        }
    }
    transferHeader(io, b.header);
    for (auto* s :
         {&b.playerTitle, &b.careerYearsText, &b.batsText, &b.throwsText, &b.bornText, &b.diedText,
          &b.positionText, &b.hallOfFameText, &b.reportTitle, &b.printTitleLine, &b.keyHelpText}) {
        io.text(*s, plainText);
    }
    for (auto* v : {&b.seasonCount, &b.startRow, &b.selectedYear})
        io.i16(*v);
    transferStatistics(io, b.stats);

    // The constant tables travel with the rest, so a decoded block is complete without a call of
    // loadConstantTables.
    texts(io, b.positionLongNames);
    texts(io, b.positionShortNames);
    texts(io, b.monthNames);
    for (auto* labels : {&b.statisticAbbreviations, &b.derivedLabels, &b.statisticNames}) {
        for (auto& category : *labels)
            texts(io, category);
    }
    shorts(io, b.battingColumnOrder);
    shorts(io, b.pitchingColumnOrder);
    texts(io, b.teamAbbreviations);
    texts(io, b.teamNames);
    shorts(io, b.teamLeagues);
    texts(io, b.leagueNames);
    texts(io, b.letterItems);
    texts(io, b.categoryItems);
    texts(io, b.displayItems);
    texts(io, b.formatItems);

    // The way back: the browser (0) or the Leader Board (1).
    transferEither(io, b.returnTo, FormReturn::browser, FormReturn::leaderBoard);
    transferKept(io, b.keptState);
    transferWork(io, b.work);
    io.i16(b.returnFlag);
}

}  // namespace

// Fills only the tables and menu texts and leaves the other fields as they are, so it may run
// before or after copySettings.
void loadConstantTables(FormHandOver& b) {
    for (int code = 0; code < positionCodeCount; ++code) {
        b.positionLongNames[code] = positionLong(code);
        b.positionShortNames[code] = positionColumn(code);
    }
    for (int month = 0; month < static_cast<int>(b.monthNames.size()); ++month)
        b.monthNames[static_cast<std::size_t>(month)] = monthAbbreviation(month);
    for (int c = 0; c < 2; ++c)
        copyTexts(b.statisticAbbreviations[c], abbreviationTable[c]);
    for (int c = 0; c < 2; ++c)
        copyTexts(b.derivedLabels[c], derivedLabelTable[c]);
    for (int c = 0; c < 2; ++c)
        copyTexts(b.statisticNames[c], nameTable[c]);
    b.battingColumnOrder = battingOrder;
    b.pitchingColumnOrder = pitchingOrder;
    for (int code = 0; code < teamCodeCount; ++code) {
        b.teamAbbreviations[code] = teamCode(code).abbreviation;
        b.teamNames[code] = teamCode(code).name;
        b.teamLeagues[code] = static_cast<int16_t>(teamCode(code).league);
    }
    for (int league = 0; league < leagueNameCount; ++league)
        b.leagueNames[league] = leagueTitle(league);
    for (int k = 0; k < 26; ++k) {
        // Builds " A " to " Z ", three characters each; starting from a std::string makes + join
        // text.
        b.letterItems[k] = std::string(" ") + static_cast<char>('A' + k) + " ";
    }
    b.categoryItems = {" Batting ", " Pitching "};
    b.displayItems = {" Normal ", " Compressed "};
    b.formatItems = {" Almanac ", " Single Year ", " Matrix "};
}

// Writes the 12-byte header and then the fields, and sets the size last, since it is known only
// once the texts and lists have been written.
std::vector<uint8_t> encodeHandOver(const FormHandOver& block) {
    Writer w;
    w.u32(handOverMagic);
    w.u16(handOverVersion);
    w.u16(0);
    w.u32(0);  // total size, filled in below
    transfer(w, block);
    std::vector<uint8_t>& bytes = w.bytes();
    const uint32_t size = static_cast<uint32_t>(bytes.size());
    // Offset 8 follows the magic (4 bytes), the version (2) and the reserved word (2). The size
    // includes the header and is stored low byte first: 300 becomes 2c 01 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[8 + i] = static_cast<uint8_t>(size >> (8 * i));
    // bytes() returns a reference, so without std::move the whole vector would be copied.
    return std::move(bytes);
}

bool decodeHandOver(std::span<const uint8_t> bytes, FormHandOver& out) {
    // Cleared first, so that each early return leaves a default block and no remains of the
    // caller's old values.
    out = FormHandOver{};
    if (bytes.size() < headerBytes) return false;
    Reader head(bytes.first(headerBytes));
    const uint32_t magic = head.u32();
    const uint16_t version = head.u16();
    const uint16_t spare = head.u16();  // written as 0
    const uint32_t size = head.u32();
    // The stored size may be smaller than the span, because the carrier is longer than most blocks
    // need, but never larger, and never less than the header.
    if (magic != handOverMagic || version != handOverVersion || spare != 0 || size < headerBytes ||
        size > bytes.size()) {
        return false;
    }
    // The span is cut to the stored size, so zeros behind the block are not read as fields and
    // atEnd() means the end of the block itself.
    Reader r(bytes.first(size).subspan(headerBytes));
    transfer(r, out);
    if (r.failed() || !r.atEnd()) {
        // A failed read may have filled half the fields, so they are all put back to their
        // defaults.
        out = FormHandOver{};
        return false;
    }
    return true;
}

// The counterpart of restoreSettings. The four slices carry their members along by themselves, but
// a field added directly to SessionSettings has to be added to both functions.
void copySettings(const SessionSettings& s, FormHandOver& b) {
    static_cast<SchemeColours&>(b) = s;
    static_cast<DataSetPaths&>(b) = s;
    static_cast<DrawingStrings&>(b) = s;
    static_cast<PrinterStrings&>(b) = s;
    setWindowColours(b.window, s.windowColours);
    b.setup = s.setup;
    b.dataSet = s.dataSet;
    // These come from a constant, not from the session, so restoreSettings has nothing to take
    // back for them.
    b.displayThresholds = gs::displayThresholds;
    b.dataSetLine = s.dataSetLine;
}

void restoreSettings(const FormHandOver& b, SessionSettings& s) {
    static_cast<SchemeColours&>(s) = b;
    static_cast<DataSetPaths&>(s) = b;
    static_cast<DrawingStrings&>(s) = b;
    static_cast<PrinterStrings&>(s) = b;
    const WindowRecord& w = b.window;
    // The pairs must stand in the order of SessionSettings: frame, text, highlight, title, footer.
    s.windowColours = {{{w.frameFg, w.frameBg},
                        {w.textFg, w.textBg},
                        {w.highFg, w.highBg},
                        {w.titleFg, w.titleBg},
                        {w.footFg, w.footBg}}};
    s.setup = b.setup;
    s.dataSet = b.dataSet;
    s.dataSetLine = b.dataSetLine;
}

// The carrier's bytes as unsigned bytes.
static std::span<uint8_t> carrierBytes() {
    // A view of the carrier itself: storeHandOver writes through it and receiveHandOver reads from
    // it.
    const std::span<std::byte> raw = handOverBytes(handOverCapacity);
    return {reinterpret_cast<uint8_t*>(raw.data()), raw.size()};
}

void receiveHandOver(FormHandOver& block) {
    // The result is not passed on. When the carrier holds no valid block, the caller finds a
    // default one.
    decodeHandOver(carrierBytes(), block);
}

bool storeHandOver(const FormHandOver& block) {
    std::vector<uint8_t> bytes = encodeHandOver(block);
    const std::span<uint8_t> carrier = carrierBytes();
    // Wiped before the size is tested, so a block that does not fit leaves no older one behind. A
    // zeroed carrier is refused on decoding, its size field of 0 being less than the header.
    std::fill(carrier.begin(), carrier.end(), uint8_t{0});
    if (bytes.size() > carrier.size()) {
        // The lists of a very large data set: the browser loads them again on its return.
        auto withoutLists = std::make_unique<FormHandOver>(block);
        // Only the three lists are dropped, and in a copy, since the caller's block is const. The
        // counts in dataSet stay, which is how listsLeftBehind can tell afterwards.
        withoutLists->lists.batterList.clear();
        withoutLists->lists.pitcherList.clear();
        withoutLists->lists.playerList.clear();
        bytes = encodeHandOver(*withoutLists);
    }
    // Tested again because the other fields may be too long by themselves; the carrier then stays
    // zeroed.
    if (bytes.size() > carrier.size()) return false;
    std::copy(bytes.begin(), bytes.end(), carrier.begin());
    return true;
}

bool listsLeftBehind(const FormHandOver& b) {
    const PlayerLists& l = b.lists;
    const DataSetCounts& c = b.dataSet;
    // Empty lists alone are not enough: a data set with no players also has them, and its zero
    // counts give false.
    return l.batterList.empty() && l.pitcherList.empty() && l.playerList.empty() &&
           (c.batterCount > 0 || c.pitcherCount > 0 || c.playerCount > 0);
}

void chainWithHandOver(const FormHandOver& block, std::string_view program) {
    // The block has to be in the carrier before the switch, as the next program picks it up from
    // there with receiveHandOver.
    storeHandOver(block);
    chainProgram(program);
}

std::string_view returnProgramName(FormReturn returnTo) {
    // Any value other than leaderBoard leads back to the browser.
    return returnTo == FormReturn::leaderBoard ? "gsrank" : "gsdisp";
}

}  // namespace gs
