// Record layouts: every record type decodes and encodes its stored bytes unchanged, and
// fields sit at their offsets.
#include <gtest/gtest.h>

#include <vector>

#include "data/records.h"
#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::patternBytes;

// Decodes bytes, encodes the result, and returns the encoded bytes.
template <class Decode>
std::vector<uint8_t> roundTrip(const std::vector<uint8_t>& bytes, Decode decode) {
    // decode receives a bare pointer without a length, so bytes must hold at least one full record
    // of the type being decoded.
    const auto encoded = encode(decode(bytes.data()));
    return std::vector<uint8_t>(encoded.begin(), encoded.end());
}

TEST(RecordsTest, EveryRecordTypeRoundTripsByteForByte) {
    // The pattern bytes are arbitrary rather than plausible field values, so a codec that drops a
    // byte or normalises a value fails here. The pattern depends only on count and seed, so the
    // seed in the message is enough to repeat a failure.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const auto setup = patternBytes(setupRecordLength, seed);
        EXPECT_EQ(roundTrip(setup, decodeSetup), setup) << "setup, seed " << seed;
        const auto control = patternBytes(controlRecordLength, seed);
        EXPECT_EQ(roundTrip(control, decodeControl), control) << "control, seed " << seed;
        const auto sort = patternBytes(sortIndexRecordLength, seed);
        EXPECT_EQ(roundTrip(sort, decodeSortIndex), sort) << "sort index, seed " << seed;
        const auto initial = patternBytes(initialIndexRecordLength, seed);
        EXPECT_EQ(roundTrip(initial, decodeInitialIndex), initial) << "initials, seed " << seed;
        const auto header = patternBytes(headerRecordLength, seed);
        EXPECT_EQ(roundTrip(header, decodeHeader), header) << "header, seed " << seed;
        const auto season = patternBytes(seasonRecordLength, seed);
        EXPECT_EQ(roundTrip(season, decodeSeason), season) << "season, seed " << seed;
    }
}

// Puts a little-endian int at offset.
void putInt(std::vector<uint8_t>& bytes, int offset, int16_t value) {
    // The value goes through uint16_t so that negative numbers split into plain bytes: -2 becomes
    // 0xfffe, stored as fe ff, and 1234 is 0x04d2, stored as d2 04. There is no bounds check, so
    // offset + 1 must lie inside the vector.
    bytes[offset] = static_cast<uint8_t>(static_cast<uint16_t>(value) & 0xff);
    bytes[offset + 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
}

// Puts text bytes at offset.
void putText(std::vector<uint8_t>& bytes, int offset, const std::string& text) {
    // Neither a terminator nor padding is written; bytes after the text keep what the caller put
    // there.
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[offset + i] = static_cast<uint8_t>(text[i]);
}

TEST(RecordsTest, HeaderFieldsSitAtTheirOffsets) {
    // Spaces stand in for the padding of the text fields, which is why trimmed() gives back just
    // the text written below.
    std::vector<uint8_t> b(headerRecordLength, ' ');
    putInt(b, 0, 1234);
    putText(b, 2, "Babe");
    putText(b, 12, "Ruth\x81");  // a code-page-437 byte is kept as stored
    putText(b, 26, "George Herman");
    // These are two one-byte fields side by side, bats at 46 and throws at 47.
    putText(b, 46, "LL");
    putInt(b, 48, 9);
    putInt(b, 50, 1);
    putInt(b, 52, 2);
    putInt(b, 54, 6);
    putInt(b, 56, 1895);
    putInt(b, 58, 0);  // not deceased: day and year are kept as stored, not interpreted
    putInt(b, 60, 16);
    putInt(b, 62, 1948);
    putInt(b, 64, 1914);
    putInt(b, 66, 1935);
    putText(b, 68, "Y");
    // A plain C++ struct would normally align this int to offset 70, so the stored layout cannot
    // simply be laid over one.
    putInt(b, 69, 30001);  // not word-aligned
    putInt(b, 71, -2);
    putText(b, 73, "N");
    putText(b, 74, "\xfe");

    const PlayerHeader h = decodeHeader(b.data());
    EXPECT_EQ(h.idNumber, 1234);
    EXPECT_EQ(h.firstName.trimmed(), "Babe");
    EXPECT_EQ(h.lastName.trimmed(), "Ruth\x81");
    EXPECT_EQ(h.realName.trimmed(), "George Herman");
    EXPECT_EQ(h.bats.full(), "L");
    EXPECT_EQ(h.throws.full(), "L");
    EXPECT_EQ(h.primaryPosition, 9);
    EXPECT_EQ(h.secondaryPosition, 1);
    EXPECT_EQ(h.birthMonth, 2);
    EXPECT_EQ(h.birthDay, 6);
    EXPECT_EQ(h.birthYear, 1895);
    EXPECT_EQ(h.deathMonth, 0);
    EXPECT_EQ(h.deathDay, 16);
    EXPECT_EQ(h.deathYear, 1948);
    EXPECT_EQ(h.firstYear, 1914);
    EXPECT_EQ(h.lastYear, 1935);
    EXPECT_EQ(h.hallOfFame.full(), "Y");
    EXPECT_EQ(h.batRecord, 30001);
    EXPECT_EQ(h.pitRecord, -2);
    EXPECT_EQ(h.editFlag.full(), "N");
    EXPECT_EQ(h.headerSpare.full(), "\xfe");
    const auto again = encode(h);
    // Comparing the whole record also checks the padding, which the trimmed() checks above leave
    // out.
    EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), b);
}

TEST(RecordsTest, SeasonFieldsByNumberAndTailBytes) {
    // The pattern gives the tail bytes, from 52 on, contents to compare; the loop below replaces
    // just the 26 integers before them.
    std::vector<uint8_t> b = patternBytes(seasonRecordLength, 7);
    // Field n starts at byte 2 * (n - 1), so field 26 is at byte 50. The values run from -1200 for
    // field 1 through 0 for field 13 to 1300 for field 26, all different, so a wrong index is
    // noticed.
    for (int n = 1; n <= 26; ++n)
        putInt(b, 2 * (n - 1), static_cast<int16_t>(n * 100 - 1300));
    // These two writes must follow the loop, which would otherwise overwrite them.
    putInt(b, 2 * (pit::inningsPitchedX10 - 1), 2007);
    putInt(b, 2 * (bat::hitByPitch - 1), unknownCount);
    const SeasonRecord s = decodeSeason(b.data());
    EXPECT_EQ(s.field(bat::team1), -1200);
    EXPECT_EQ(s.field(pit::inningsPitchedX10), 2007);
    EXPECT_EQ(s.field(bat::hitByPitch), 9999);
    EXPECT_EQ(s.field(bat::unnamed26), 1300);
    // Batting and pitching names index the same 26 integers: this one and bat::unnamed26 both read
    // 26 * 100 - 1300 = 1300.
    EXPECT_EQ(s.field(pit::reliefLosses), 1300);
    EXPECT_EQ(s.field(0), 0);
    // Number 27 would fall on tail bytes 52 and 53, but numbers outside 1 to 26 give 0.
    EXPECT_EQ(s.field(27), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s.tail[i], b[52 + i]) << "tail byte " << i;
}

TEST(RecordsTest, SetupNameIsPaddedAndTrimmed) {
    struct Case {
        const char* name;
        const char* stored;
        const char* trimmed;
    };
    // The name field is 12 bytes, padded with spaces. A name of 12 characters fills it with no
    // terminator, and the 13-character one loses its final S.
    const Case cases[] = {
        {"AL91", "AL91        ", "AL91"},
        {"EXACTLY12CHR", "EXACTLY12CHR", "EXACTLY12CHR"},
        {"THIRTEENCHARS", "THIRTEENCHAR", "THIRTEENCHAR"},
        {"", "            ", ""},
    };
    for (const Case& c : cases) {
        SetupRecord setup;
        setup.dataSetName = c.name;
        setup.menuReturnCode = 22;
        const auto bytes = encode(setup);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 12), c.stored) << c.name;
        // Integers are stored low byte first, so a small value such as 22 shows in the first byte
        // of the field.
        EXPECT_EQ(bytes[18], 22);
        const SetupRecord back = decodeSetup(bytes.data());
        EXPECT_EQ(back.dataSetName.trimmed(), c.trimmed) << c.name;
        EXPECT_EQ(back, setup);
    }
}

TEST(RecordsTest, SetupCarriesTheControlRecordInBytes22To37) {
    const auto control = patternBytes(controlRecordLength, 3);
    const ControlRecord c = decodeControl(control.data());
    // The eight control fields are copied one by one, 2 bytes each, and so fill 16 bytes.
    SetupRecord setup;
    setup.lastYear = c.lastYear;
    setup.historyFlag = c.historyFlag;
    setup.controlWord3 = c.controlWord3;
    setup.batterCount = c.batterCount;
    setup.pitcherCount = c.pitcherCount;
    setup.playerCount = c.playerCount;
    setup.controlWord7 = c.controlWord7;
    setup.controlWord8 = c.controlWord8;
    const auto bytes = encode(setup);
    // Comparing up to bytes.end() also checks that the setup record stops after byte 37.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 22, bytes.end()), control);
}

TEST(RecordsTest, InitialIndexEntriesAndEmptyLetters) {
    // A has 3 players, B none, C 2; the rest none.
    std::vector<uint8_t> b(initialIndexRecordLength, 0);
    putInt(b, 0, 3);
    putInt(b, 2, 3);
    // Entries are running totals: letter k owns positions at(k - 1) + 1 to at(k). C therefore has
    // 4 and 5, and each later letter repeats the 5 and is empty.
    for (int k = 3; k <= 26; ++k)
        putInt(b, 2 * (k - 1), 5);
    const InitialIndexRecord r = decodeInitialIndex(b.data());
    EXPECT_EQ(r.at(0), 0);  // before "A": the A range starts at position 1
    EXPECT_EQ(r.at(1), 3);
    EXPECT_EQ(r.at(2), r.at(1));  // "B" has an empty range
    EXPECT_EQ(r.at(3), 5);
    EXPECT_EQ(r.at(26), 5);
    // Numbers beyond either end of the table give 0 instead of reading outside it.
    EXPECT_EQ(r.at(27), 0);
    EXPECT_EQ(r.at(-1), 0);
}

TEST(RecordsTest, IntegersAreSignedLittleEndian) {
    std::vector<uint8_t> b(controlRecordLength, 0);
    // 0x07 * 256 + 0xcf is 1792 + 207 = 1999. With the bytes swapped it would read as -12537,
    // whereas the -1 below is the same in either order and tests just the sign.
    b[0] = 0xcf;  // 1999
    b[1] = 0x07;
    b[2] = 0xff;  // -1
    b[3] = 0xff;
    b[4] = 0x00;  // -32768
    b[5] = 0x80;
    b[6] = 0xff;  // 32767
    b[7] = 0x7f;
    const ControlRecord c = decodeControl(b.data());
    EXPECT_EQ(c.lastYear, 1999);
    EXPECT_EQ(c.historyFlag, -1);
    EXPECT_EQ(c.controlWord3, -32768);
    EXPECT_EQ(c.batterCount, 32767);
}

}  // namespace
}  // namespace gs
