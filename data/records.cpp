// Byte encoding and decoding of the record types: little-endian 16-bit ints (and, in the
// wide format, 32-bit record numbers, positions and counts), raw text bytes.
#include "data/records.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace gs {

namespace {

// Writes value as two bytes, least significant first.
void putInt(uint8_t* at, int16_t value) {
    // Going through unsigned makes the shift work on the plain bit pattern: -2 becomes 0xfffe and
    // is stored as fe ff.
    const auto u = static_cast<uint16_t>(value);
    at[0] = static_cast<uint8_t>(u & 0xff);
    at[1] = static_cast<uint8_t>(u >> 8);
}

// Reads two bytes, least significant first, as a signed 16-bit int.
int16_t getInt(const uint8_t* at) {
    // The two bytes are joined as an int, so ff ff is 65535 at first; narrowing to 16 bits and
    // then to signed turns it into -1.
    return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
}

// Writes value as four bytes, least significant first.
void putInt32(uint8_t* at, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>((u >> (8 * i)) & 0xff);
}

// Copies the N stored bytes of a text field out.
template <int N>
void putText(uint8_t* at, const FixedText<N>& text) {
    // All N bytes go out, padding included, with no translation of the characters, so the field
    // fills its fixed width exactly.
    for (int i = 0; i < N; ++i)
        at[i] = static_cast<uint8_t>(text.bytes[i]);
}

// Copies N stored bytes into a text field, unchanged.
template <int N>
void getText(const uint8_t* at, FixedText<N>& text) {
    for (int i = 0; i < N; ++i)
        text.bytes[i] = static_cast<char>(at[i]);
}

// Writes a run of ints at consecutive even offsets.
void putInts(uint8_t* at, std::initializer_list<int16_t> values) {
    for (int16_t v : values) {
        putInt(at, v);
        at += 2;
    }
}

// Reads a run of ints at consecutive even offsets into the given fields.
void getInts(const uint8_t* at, std::initializer_list<int16_t*> fields) {
    // The fields come as pointers because the elements of an initializer_list are const. Their
    // order in the list is the stored order, so it must match the list given to putInts for the
    // same record.
    for (int16_t* field : fields) {
        *field = getInt(at);
        at += 2;
    }
}

// A run of 32-bit record numbers, positions or counts stored in the classic 16 bits (their
// low 16 bits) or in the wide 32.
void putNumbers(uint8_t* at, DataSetFormat format, std::initializer_list<int32_t> values) {
    for (int32_t v : values) {
        if (format == DataSetFormat::wide) {
            putInt32(at, v);
            at += 4;
        } else {
            // The cast drops the high half without any report: 40000 (0x9c40) is stored as 40 9c
            // and reads back as -25536. fitsClassic tells beforehand whether a record would lose
            // anything this way.
            putInt(at, static_cast<int16_t>(v));
            at += 2;
        }
    }
}

// Reads such a run; classic values are sign-extended.
void getNumbers(const uint8_t* at, DataSetFormat format, std::initializer_list<int32_t*> fields) {
    for (int32_t* field : fields) {
        // The step must match the width just read, 4 bytes or 2, or every later number in the run
        // is read from the wrong place.
        if (format == DataSetFormat::wide) {
            *field = storedInt32(at);
            at += 4;
        } else {
            *field = getInt(at);
            at += 2;
        }
    }
}

// Whether a 32-bit number fits a classic 16-bit field.
bool fits16(int32_t value) {
    return value >= -32768 && value <= 32767;
}

// The header in a format: the classic and wide layouts differ only in the width of
// idNumber, batRecord and pitRecord, and so in the offsets after each.
template <std::size_t N>
std::array<uint8_t, N> encodeHeaderIn(const PlayerHeader& r, DataSetFormat format) {
    // A wide idNumber takes 4 bytes instead of 2, which moves every field from firstName to
    // hallOfFame by 2: firstName starts at 2 in a classic header and at 4 in a wide one. N must be
    // the header length of the same format, 75 or 81, since the offsets below run up to the last
    // byte.
    const int shift = format == DataSetFormat::wide ? 2 : 0;
    std::array<uint8_t, N> b{};
    putNumbers(&b[0], format, {r.idNumber});
    putText(&b[2 + shift], r.firstName);
    putText(&b[12 + shift], r.lastName);
    putText(&b[26 + shift], r.realName);
    putText(&b[46 + shift], r.bats);
    putText(&b[47 + shift], r.throws);
    // Ten ints take 20 bytes, from 48 to 67 in the classic layout, so hallOfFame follows at 68.
    putInts(&b[48 + shift],
            {r.primaryPosition, r.secondaryPosition, r.birthMonth, r.birthDay, r.birthYear,
             r.deathMonth, r.deathDay, r.deathYear, r.firstYear, r.lastYear});
    putText(&b[68 + shift], r.hallOfFame);
    // These numbers start at an odd offset, 69 or 71, which is harmless because the put functions
    // store one byte at a time.
    putNumbers(&b[69 + shift], format, {r.batRecord, r.pitRecord});
    // The two record numbers take 4 bytes or 8, so shift alone no longer gives the offset: 69 + 4
    // = 73 in the classic layout, 71 + 8 = 79 in the wide one.
    const int afterNumbers = headerEditFlagOffset(format);
    putText(&b[afterNumbers], r.editFlag);
    putText(&b[afterNumbers + 1], r.headerSpare);
    return b;
}

// The mirror of encodeHeaderIn: an offset or field order changed in one must be changed in the
// other, and in HeaderView, which reads the same bytes in place. b must hold 75 bytes for classic
// or 81 for wide; nothing here checks it.
PlayerHeader decodeHeaderIn(const uint8_t* b, DataSetFormat format) {
    const int shift = format == DataSetFormat::wide ? 2 : 0;
    PlayerHeader r;
    getNumbers(b, format, {&r.idNumber});
    getText(b + 2 + shift, r.firstName);
    getText(b + 12 + shift, r.lastName);
    getText(b + 26 + shift, r.realName);
    getText(b + 46 + shift, r.bats);
    getText(b + 47 + shift, r.throws);
    getInts(b + 48 + shift,
            {&r.primaryPosition, &r.secondaryPosition, &r.birthMonth, &r.birthDay, &r.birthYear,
             &r.deathMonth, &r.deathDay, &r.deathYear, &r.firstYear, &r.lastYear});
    getText(b + 68 + shift, r.hallOfFame);
    getNumbers(b + 69 + shift, format, {&r.batRecord, &r.pitRecord});
    const int afterNumbers = headerEditFlagOffset(format);
    getText(b + afterNumbers, r.editFlag);
    getText(b + afterNumbers + 1, r.headerSpare);
    return r;
}

// The control record's fields after the wide signature and version (or from the start of a
// classic record).
void putControlFields(uint8_t* at, const ControlRecord& r, DataSetFormat format) {
    // The fields take 6 + 6 + 4 = 16 bytes in the classic format, the whole record, and 6 + 12 + 4
    // = 22 in the wide one, which with the 10 bytes of signature and version make 32.
    putInts(at, {r.lastYear, r.historyFlag, r.controlWord3});
    at += 6;
    putNumbers(at, format, {r.batterCount, r.pitcherCount, r.playerCount});
    // Only the three counts change width, so the last two words sit at 12 in the classic layout
    // and at 18 in the wide one, counted from the start of these fields.
    at += format == DataSetFormat::wide ? 12 : 6;
    putInts(at, {r.controlWord7, r.controlWord8});
}

// Here at points to lastYear, not to the start of a wide record; decodeWideControl steps over the
// signature and version before calling.
ControlRecord getControlFields(const uint8_t* at, DataSetFormat format) {
    ControlRecord r;
    getInts(at, {&r.lastYear, &r.historyFlag, &r.controlWord3});
    at += 6;
    getNumbers(at, format, {&r.batterCount, &r.pitcherCount, &r.playerCount});
    at += format == DataSetFormat::wide ? 12 : 6;
    getInts(at, {&r.controlWord7, &r.controlWord8});
    return r;
}

// All eight values are numbers that widen, so the same list fills 16 bytes or 32 with no other
// change of layout.
void putSortIndex(uint8_t* at, const SortIndexRecord& r, DataSetFormat format) {
    putNumbers(at, format,
               {r.batterByName, r.pitcherByName, r.playerByPositionYear, r.playerByPositionName,
                r.playerByName, r.sortSpare1, r.sortSpare2, r.sortSpare3});
}

SortIndexRecord getSortIndex(const uint8_t* at, DataSetFormat format) {
    SortIndexRecord r;
    getNumbers(at, format,
               {&r.batterByName, &r.pitcherByName, &r.playerByPositionYear, &r.playerByPositionName,
                &r.playerByName, &r.sortSpare1, &r.sortSpare2, &r.sortSpare3});
    return r;
}

void putInitialIndex(uint8_t* at, const InitialIndexRecord& r, DataSetFormat format) {
    const int width = format == DataSetFormat::wide ? 4 : 2;
    // entry counts from 0 while InitialIndexRecord::at counts from 1: the last one, k = 25 for
    // "Z", goes to byte 50 of 52 in the classic layout and to byte 100 of 104 in the wide one.
    for (std::size_t k = 0; k < r.entry.size(); ++k)
        putNumbers(at + width * k, format, {r.entry[k]});
}

InitialIndexRecord getInitialIndex(const uint8_t* at, DataSetFormat format) {
    InitialIndexRecord r;
    const int width = format == DataSetFormat::wide ? 4 : 2;
    for (std::size_t k = 0; k < r.entry.size(); ++k)
        getNumbers(at + width * k, format, {&r.entry[k]});
    return r;
}

}  // namespace

std::array<uint8_t, setupRecordLength> encode(const SetupRecord& r) {
    std::array<uint8_t, setupRecordLength> b{};
    putText(&b[0], r.dataSetName);
    // Thirteen ints after the 12 bytes of text make 12 + 26 = 38. The counts are 16 bits here,
    // unlike those of ControlRecord, and the setup record has no wide layout.
    putInts(&b[12], {r.colourScheme, r.printerType, r.printerPort, r.menuReturnCode, r.setupSpare,
                     r.lastYear, r.historyFlag, r.controlWord3, r.batterCount, r.pitcherCount,
                     r.playerCount, r.controlWord7, r.controlWord8});
    return b;
}

std::array<uint8_t, controlRecordLength> encode(const ControlRecord& r) {
    std::array<uint8_t, controlRecordLength> b{};
    putControlFields(&b[0], r, DataSetFormat::classic);
    return b;
}

std::array<uint8_t, sortIndexRecordLength> encode(const SortIndexRecord& r) {
    std::array<uint8_t, sortIndexRecordLength> b{};
    putSortIndex(&b[0], r, DataSetFormat::classic);
    return b;
}

std::array<uint8_t, initialIndexRecordLength> encode(const InitialIndexRecord& r) {
    std::array<uint8_t, initialIndexRecordLength> b{};
    putInitialIndex(&b[0], r, DataSetFormat::classic);
    return b;
}

std::array<uint8_t, headerRecordLength> encode(const PlayerHeader& r) {
    return encodeHeaderIn<headerRecordLength>(r, DataSetFormat::classic);
}

std::array<uint8_t, seasonRecordLength> encode(const SeasonRecord& r) {
    std::array<uint8_t, seasonRecordLength> b{};
    // fields is indexed from 0 here, so field number n + 1 is stored at byte 2 * n; the 26 ints
    // take 52 bytes and the 10 tail bytes complete the 62.
    for (int n = 0; n < SeasonRecord::fieldCount; ++n)
        putInt(&b[2 * n], r.fields[n]);
    for (std::size_t i = 0; i < r.tail.size(); ++i)
        b[2 * SeasonRecord::fieldCount + i] = r.tail[i];
    return b;
}

SetupRecord decodeSetup(const uint8_t* b) {
    SetupRecord r;
    getText(b, r.dataSetName);
    getInts(b + 12, {&r.colourScheme, &r.printerType, &r.printerPort, &r.menuReturnCode,
                     &r.setupSpare, &r.lastYear, &r.historyFlag, &r.controlWord3, &r.batterCount,
                     &r.pitcherCount, &r.playerCount, &r.controlWord7, &r.controlWord8});
    return r;
}

ControlRecord decodeControl(const uint8_t* b) {
    return getControlFields(b, DataSetFormat::classic);
}

SortIndexRecord decodeSortIndex(const uint8_t* b) {
    return getSortIndex(b, DataSetFormat::classic);
}

InitialIndexRecord decodeInitialIndex(const uint8_t* b) {
    return getInitialIndex(b, DataSetFormat::classic);
}

PlayerHeader decodeHeader(const uint8_t* b) {
    return decodeHeaderIn(b, DataSetFormat::classic);
}

SeasonRecord decodeSeason(const uint8_t* b) {
    SeasonRecord r;
    for (int n = 0; n < SeasonRecord::fieldCount; ++n)
        r.fields[n] = getInt(b + 2 * n);
    // The tail is carried over as raw bytes, so that encode can put back what was stored.
    for (std::size_t i = 0; i < r.tail.size(); ++i)
        r.tail[i] = b[2 * SeasonRecord::fieldCount + i];
    return r;
}

std::array<uint8_t, wideControlRecordLength> encodeWide(const ControlRecord& r) {
    std::array<uint8_t, wideControlRecordLength> b{};
    // The signature takes bytes 0 to 7, the version bytes 8 and 9, and the fields start at 10.
    // wideControlMark looks for them at these places.
    std::copy(wideSignature.begin(), wideSignature.end(), b.begin());
    putInt(&b[wideSignatureLength], wideFormatVersion);
    putControlFields(&b[wideSignatureLength + 2], r, DataSetFormat::wide);
    return b;
}

std::array<uint8_t, wideSortIndexRecordLength> encodeWide(const SortIndexRecord& r) {
    std::array<uint8_t, wideSortIndexRecordLength> b{};
    putSortIndex(&b[0], r, DataSetFormat::wide);
    return b;
}

std::array<uint8_t, wideInitialIndexRecordLength> encodeWide(const InitialIndexRecord& r) {
    std::array<uint8_t, wideInitialIndexRecordLength> b{};
    putInitialIndex(&b[0], r, DataSetFormat::wide);
    return b;
}

std::array<uint8_t, wideHeaderRecordLength> encodeWide(const PlayerHeader& r) {
    return encodeHeaderIn<wideHeaderRecordLength>(r, DataSetFormat::wide);
}

ControlRecord decodeWideControl(const uint8_t* b) {
    return getControlFields(b + wideSignatureLength + 2, DataSetFormat::wide);
}

SortIndexRecord decodeWideSortIndex(const uint8_t* b) {
    return getSortIndex(b, DataSetFormat::wide);
}

InitialIndexRecord decodeWideInitialIndex(const uint8_t* b) {
    return getInitialIndex(b, DataSetFormat::wide);
}

PlayerHeader decodeWideHeader(const uint8_t* b) {
    return decodeHeaderIn(b, DataSetFormat::wide);
}

// Only the three counts are tested, because the other fields are 16 bits in memory already and
// cannot overflow.
bool fitsClassic(const ControlRecord& r) {
    return fits16(r.batterCount) && fits16(r.pitcherCount) && fits16(r.playerCount);
}

bool fitsClassic(const SortIndexRecord& r) {
    return fits16(r.batterByName) && fits16(r.pitcherByName) && fits16(r.playerByPositionYear) &&
           fits16(r.playerByPositionName) && fits16(r.playerByName) && fits16(r.sortSpare1) &&
           fits16(r.sortSpare2) && fits16(r.sortSpare3);
}

bool fitsClassic(const InitialIndexRecord& r) {
    return std::all_of(r.entry.begin(), r.entry.end(), fits16);
}

bool fitsClassic(const PlayerHeader& r) {
    return fits16(r.idNumber) && fits16(r.batRecord) && fits16(r.pitRecord);
}

ControlMark wideControlMark(const uint8_t* bytes, long long size) {
    // The size is tested first, so the comparison never reads past a short buffer. A file under 8
    // bytes, even an empty one, therefore counts as classic; its length is not judged here.
    if (size < wideSignatureLength ||
        !std::equal(wideSignature.begin(), wideSignature.end(), bytes)) {
        return ControlMark::classic;
    }
    // The length must be exact, longer files being damaged too. This comes before the version
    // test, which makes sure bytes 8 and 9 exist, and means that a file of the wrong length is
    // called damaged whatever version it carries.
    if (size != wideControlRecordLength) return ControlMark::wideDamaged;
    return getInt(bytes + wideSignatureLength) == wideFormatVersion ? ControlMark::wide
                                                                    : ControlMark::wideVersion;
}

std::string wideControlProblem(ControlMark mark, const uint8_t* bytes, long long size) {
    switch (mark) {
        case ControlMark::wideDamaged:
            return "CONTROL.DAT begins with the wide signature but is " + std::to_string(size) +
                   " bytes long, not " + std::to_string(wideControlRecordLength);
        // The version is read from bytes only under this mark, which wideControlMark gives only to
        // a whole 32-byte record. mark, bytes and size must therefore belong to the same file.
        case ControlMark::wideVersion:
            return "CONTROL.DAT is of wide format version " +
                   std::to_string(getInt(bytes + wideSignatureLength)) + "; only version " +
                   std::to_string(wideFormatVersion) + " can be read";
        case ControlMark::classic:
        case ControlMark::wide:
            break;
    }
    return "";
}

bool firstSeasonRecorded(int lastYear, int controlWord3) {
    // Both ends count: with lastYear 1995, the words 1876 and 1995 pass, while 0 and 1996 do not.
    // A lastYear before 1876 leaves no word that passes.
    return controlWord3 >= 1876 && controlWord3 <= lastYear;
}

bool firstSeasonRecorded(const SetupRecord& setup) {
    return firstSeasonRecorded(setup.lastYear, setup.controlWord3);
}

int firstSeason(int lastYear, int historyFlag, int controlWord3) {
    // A recorded season wins over historyFlag: word 1920 with lastYear 1995 gives 1920 even when
    // the flag is 0. Word 0 gives 1960 for flag 0 and 1876 for any other flag. The fallback is not
    // compared with lastYear, so it can be later than that year.
    if (firstSeasonRecorded(lastYear, controlWord3)) return controlWord3;
    return historyFlag == 0 ? 1960 : 1876;
}

int firstSeason(const ControlRecord& control) {
    return firstSeason(control.lastYear, control.historyFlag, control.controlWord3);
}

int firstSeason(const SetupRecord& setup) {
    return firstSeason(setup.lastYear, setup.historyFlag, setup.controlWord3);
}

}  // namespace gs
