// Byte encoding and decoding of the record types: little-endian 16-bit ints, raw text bytes.
#include "data/records.h"

#include <cstddef>
#include <initializer_list>

namespace gs {

namespace {

// Writes value as two bytes, least significant first.
void putInt(uint8_t* at, int16_t value) {
    // Going through uint16_t makes the shift bring in zeros, so a negative value splits cleanly:
    // -2 becomes 0xFFFE and is stored as FE FF.
    const auto u = static_cast<uint16_t>(value);
    at[0] = static_cast<uint8_t>(u & 0xff);
    at[1] = static_cast<uint8_t>(u >> 8);
}

// Reads two bytes, least significant first, as a signed 16-bit int.
int16_t getInt(const uint8_t* at) {
    // Both bytes widen to int before the shift, so the sum stays within 0..65535. The last cast
    // brings the sign back: FE FF gives 65534, which becomes -2.
    return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
}

// Copies the N stored bytes of a text field out.
template <int N>
void putText(uint8_t* at, const FixedText<N>& text) {
    // Copies exactly N bytes with no terminator, so the padding spaces go out too and the next
    // field's offset stays fixed.
    for (int i = 0; i < N; ++i)
        at[i] = static_cast<uint8_t>(text.bytes[i]);
}

// Copies N stored bytes into a text field, unchanged.
template <int N>
void getText(const uint8_t* at, FixedText<N>& text) {
    // Overwrites the spaces the constructor put in. Nothing is trimmed or checked, so even a field
    // padded with other bytes is written back unchanged.
    for (int i = 0; i < N; ++i)
        text.bytes[i] = static_cast<char>(at[i]);
}

// Writes a run of ints at consecutive even offsets.
void putInts(uint8_t* at, std::initializer_list<int16_t> values) {
    for (int16_t v : values) {
        putInt(at, v);
        // The run has no gaps, so list position i lands at byte 2 * i from the start. The caller
        // must have two bytes of room for each value.
        at += 2;
    }
}

// Reads a run of ints at consecutive even offsets into the given fields.
void getInts(const uint8_t* at, std::initializer_list<int16_t*> fields) {
    // The list holds pointers, so the fields are filled in place and their order in the list
    // decides which stored word each one gets.
    for (int16_t* field : fields) {
        *field = getInt(at);
        at += 2;
    }
}

}  // namespace

std::array<uint8_t, setupRecordLength> encode(const SetupRecord& r) {
    std::array<uint8_t, setupRecordLength> b{};
    putText(&b[0], r.dataSetName);
    // The order of this list is the file layout: thirteen ints from byte 12, just after the name,
    // to byte 37, which fills the 38-byte record. decodeSetup must list them in the same order.
    putInts(&b[12], {r.colourScheme, r.printerType, r.printerPort, r.menuReturnCode, r.setupSpare,
                     r.lastYear, r.historyFlag, r.controlWord3, r.batterCount, r.pitcherCount,
                     r.playerCount, r.controlWord7, r.controlWord8});
    return b;
}

std::array<uint8_t, controlRecordLength> encode(const ControlRecord& r) {
    std::array<uint8_t, controlRecordLength> b{};
    // Eight ints fill the 16 bytes. They are the same fields in the same order as the last eight
    // of a setup record, where they start at byte 22.
    putInts(&b[0], {r.lastYear, r.historyFlag, r.controlWord3, r.batterCount, r.pitcherCount,
                    r.playerCount, r.controlWord7, r.controlWord8});
    return b;
}

std::array<uint8_t, sortIndexRecordLength> encode(const SortIndexRecord& r) {
    std::array<uint8_t, sortIndexRecordLength> b{};
    // Eight ints for 16 bytes; the three spare words are written as well, so what was read in them
    // is kept.
    putInts(&b[0], {r.batterByName, r.pitcherByName, r.playerByPositionYear, r.playerByPositionName,
                    r.playerByName, r.sortSpare1, r.sortSpare2, r.sortSpare3});
    return b;
}

std::array<uint8_t, initialIndexRecordLength> encode(const InitialIndexRecord& r) {
    std::array<uint8_t, initialIndexRecordLength> b{};
    // The array counts from 0, so the entry for "A" goes to bytes 0 and 1 and the entry for "Z" to
    // bytes 50 and 51.
    for (std::size_t k = 0; k < r.entry.size(); ++k)
        putInt(&b[2 * k], r.entry[k]);
    return b;
}

// The offsets are written out by hand and must agree with the field widths: 2 + 10 + 14 + 20
// reaches byte 46, two single letters reach 48, and the last byte used is 74. Widening a field
// moves everything after it, here and in decodeHeader.
std::array<uint8_t, headerRecordLength> encode(const PlayerHeader& r) {
    std::array<uint8_t, headerRecordLength> b{};
    putInt(&b[0], r.idNumber);
    putText(&b[2], r.firstName);
    putText(&b[12], r.lastName);
    putText(&b[26], r.realName);
    putText(&b[46], r.bats);
    putText(&b[47], r.throws);
    // Ten ints take bytes 48 to 67.
    putInts(&b[48], {r.primaryPosition, r.secondaryPosition, r.birthMonth, r.birthDay, r.birthYear,
                     r.deathMonth, r.deathDay, r.deathYear, r.firstYear, r.lastYear});
    putText(&b[68], r.hallOfFame);
    // The one-byte field at 68 leaves this int and the next at odd offsets. That works because
    // putInt stores byte by byte and needs no alignment.
    putInt(&b[69], r.batRecord);
    putInt(&b[71], r.pitRecord);
    putText(&b[73], r.editFlag);
    putText(&b[74], r.headerSpare);
    return b;
}

std::array<uint8_t, seasonRecordLength> encode(const SeasonRecord& r) {
    std::array<uint8_t, seasonRecordLength> b{};
    // Index n holds field number n + 1, so home runs, batting field 8, go to bytes 14 and 15.
    for (int n = 0; n < SeasonRecord::fieldCount; ++n)
        putInt(&b[2 * n], r.fields[n]);
    // The 26 ints end at byte 52 and the ten tail bytes fill the record to 62.
    for (std::size_t i = 0; i < r.tail.size(); ++i)
        b[2 * SeasonRecord::fieldCount + i] = r.tail[i];
    return b;
}

// Only a pointer comes in, so the caller must have a full 38-byte record behind it. The other
// decoders need their own record length in the same way.
SetupRecord decodeSetup(const uint8_t* b) {
    SetupRecord r;
    getText(b, r.dataSetName);
    getInts(b + 12, {&r.colourScheme, &r.printerType, &r.printerPort, &r.menuReturnCode,
                     &r.setupSpare, &r.lastYear, &r.historyFlag, &r.controlWord3, &r.batterCount,
                     &r.pitcherCount, &r.playerCount, &r.controlWord7, &r.controlWord8});
    return r;
}

ControlRecord decodeControl(const uint8_t* b) {
    ControlRecord r;
    getInts(b, {&r.lastYear, &r.historyFlag, &r.controlWord3, &r.batterCount, &r.pitcherCount,
                &r.playerCount, &r.controlWord7, &r.controlWord8});
    return r;
}

SortIndexRecord decodeSortIndex(const uint8_t* b) {
    SortIndexRecord r;
    getInts(b, {&r.batterByName, &r.pitcherByName, &r.playerByPositionYear, &r.playerByPositionName,
                &r.playerByName, &r.sortSpare1, &r.sortSpare2, &r.sortSpare3});
    return r;
}

InitialIndexRecord decodeInitialIndex(const uint8_t* b) {
    InitialIndexRecord r;
    for (std::size_t k = 0; k < r.entry.size(); ++k)
        r.entry[k] = getInt(b + 2 * k);
    return r;
}

PlayerHeader decodeHeader(const uint8_t* b) {
    PlayerHeader r;
    // Offsets and order mirror encode for this type; a change to one must be made in the other or
    // the round trip breaks.
    r.idNumber = getInt(b + 0);
    getText(b + 2, r.firstName);
    getText(b + 12, r.lastName);
    getText(b + 26, r.realName);
    getText(b + 46, r.bats);
    getText(b + 47, r.throws);
    getInts(b + 48,
            {&r.primaryPosition, &r.secondaryPosition, &r.birthMonth, &r.birthDay, &r.birthYear,
             &r.deathMonth, &r.deathDay, &r.deathYear, &r.firstYear, &r.lastYear});
    getText(b + 68, r.hallOfFame);
    r.batRecord = getInt(b + 69);
    r.pitRecord = getInt(b + 71);
    getText(b + 73, r.editFlag);
    getText(b + 74, r.headerSpare);
    return r;
}

SeasonRecord decodeSeason(const uint8_t* b) {
    SeasonRecord r;
    for (int n = 0; n < SeasonRecord::fieldCount; ++n)
        r.fields[n] = getInt(b + 2 * n);
    // The tail is copied as raw bytes, not as ints, since no meaning is given to it.
    for (std::size_t i = 0; i < r.tail.size(); ++i)
        r.tail[i] = b[2 * SeasonRecord::fieldCount + i];
    return r;
}

}  // namespace gs
