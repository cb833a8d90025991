// Record types of the data set and the setup file, with their exact byte layouts.
//
// Every file is a plain run of fixed-length records, record n at byte (n - 1) * length.
// Integers are signed little-endian; text fields are code-page-437 bytes padded on the
// right with spaces. The structures below hold the decoded fields; encode/decode turn them
// into and out of the stored bytes. Unused tail bytes travel inside the structures so that
// a record read and written back is byte-for-byte the same.
//
// A data set is stored in one of two formats (docs/data-set-format.md). The classic format
// holds every integer in 16 bits, so a file addresses at most 32767 records. The wide
// format holds the same fields in the same order, with the record numbers, list positions
// and counts in 32 bits; its CONTROL.DAT begins with a signature no classic one can carry.
// Season records are the same in both. In memory every record number, position and count
// is 32 bits wide whichever format it came from; a classic encoder keeps their low 16 bits,
// so a classic record read and written back is unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gs {

constexpr int setupRecordLength = 38;
constexpr int controlRecordLength = 16;
constexpr int sortIndexRecordLength = 16;
constexpr int initialIndexRecordLength = 52;
constexpr int headerRecordLength = 75;
constexpr int seasonRecordLength = 62;

// The two formats of a data set's files.
enum class DataSetFormat : uint8_t { classic, wide };

// The wide format's record lengths (season records are seasonRecordLength in both).
constexpr int wideControlRecordLength = 32;
constexpr int wideSortIndexRecordLength = 32;
constexpr int wideInitialIndexRecordLength = 104;
constexpr int wideHeaderRecordLength = 81;

// The record lengths of the data-set files in a format.
struct RecordLengths {
    int control;
    int sortIndex;
    int initialIndex;
    int header;
    int season;
};
constexpr RecordLengths recordLengths(DataSetFormat format) {
    return format == DataSetFormat::wide
               ? RecordLengths{wideControlRecordLength, wideSortIndexRecordLength,
                               wideInitialIndexRecordLength, wideHeaderRecordLength,
                               seasonRecordLength}
               : RecordLengths{controlRecordLength, sortIndexRecordLength, initialIndexRecordLength,
                               headerRecordLength, seasonRecordLength};
}

// The first bytes of a wide CONTROL.DAT: read as the classic lastYear they are -1, which no
// classic data set can hold, then "GSWIDE". The version follows them.
constexpr int wideSignatureLength = 8;
inline constexpr std::array<uint8_t, wideSignatureLength> wideSignature = {0xff, 0xff, 'G', 'S',
                                                                           'W',  'I',  'D', 'E'};
constexpr int16_t wideFormatVersion = 1;

// The most records a file of each format can address.
constexpr int32_t classicRecordLimit = 32767;
constexpr int32_t wideRecordLimit = 2147483647;
constexpr int32_t recordLimit(DataSetFormat format) {
    return format == DataSetFormat::wide ? wideRecordLimit : classicRecordLimit;
}

// Offset of editFlag in a stored header of the format.
constexpr int headerEditFlagOffset(DataSetFormat format) {
    return format == DataSetFormat::wide ? 79 : 73;
}

// A count whose value is not known for the season.
constexpr int16_t unknownCount = 9999;

// A fixed text field of N code-page-437 bytes, space-padded on the right.
template <int N>
struct FixedText {
    std::array<char, N> bytes{};

    FixedText() { bytes.fill(' '); }
    FixedText(std::string_view text) { assign(text); }    // NOLINT: texts convert freely
    FixedText(const std::string& text) { assign(text); }  // NOLINT
    FixedText(const char* text) { assign(text); }         // NOLINT

    // Stores text cut to N bytes and padded with spaces.
    void assign(std::string_view text) {
        bytes.fill(' ');
        for (int i = 0; i < N && i < static_cast<int>(text.size()); ++i)
            bytes[i] = text[i];
    }
    // The field with its trailing spaces removed.
    std::string trimmed() const {
        int end = N;
        while (end > 0 && bytes[end - 1] == ' ')
            --end;
        return std::string(bytes.data(), end);
    }
    // All N bytes as stored.
    std::string full() const { return std::string(bytes.data(), N); }
    bool operator==(const FixedText&) const = default;
};

struct SetupRecord {
    FixedText<12> dataSetName;
    int16_t colourScheme = 0;
    int16_t printerType = 0;
    int16_t printerPort = 0;
    int16_t menuReturnCode = 0;
    int16_t setupSpare = 0;
    int16_t lastYear = 0;
    int16_t historyFlag = 0;
    int16_t controlWord3 = 0;
    int16_t batterCount = 0;
    int16_t pitcherCount = 0;
    int16_t playerCount = 0;
    int16_t controlWord7 = 0;
    int16_t controlWord8 = 0;
    bool operator==(const SetupRecord&) const = default;
};

// controlWord3 holds the first season the set was made for (0 in sets made before it was
// recorded); firstSeason() below reads it.
struct ControlRecord {
    int16_t lastYear = 0;
    int16_t historyFlag = 0;
    int16_t controlWord3 = 0;
    int32_t batterCount = 0;
    int32_t pitcherCount = 0;
    int32_t playerCount = 0;
    int16_t controlWord7 = 0;
    int16_t controlWord8 = 0;
    bool operator==(const ControlRecord&) const = default;
};

struct SortIndexRecord {
    int32_t batterByName = 0;
    int32_t pitcherByName = 0;
    int32_t playerByPositionYear = 0;
    int32_t playerByPositionName = 0;
    int32_t playerByName = 0;
    int32_t sortSpare1 = 0;
    int32_t sortSpare2 = 0;
    int32_t sortSpare3 = 0;
    bool operator==(const SortIndexRecord&) const = default;
};

// Entry k (1 = "A" ... 26 = "Z") is the list position of the last player of that initial.
struct InitialIndexRecord {
    std::array<int32_t, 26> entry{};
    // Entry k, 1-based; 0 for k outside 1..26 (so entry(0) is the "before A" zero).
    int32_t at(int k) const { return (k >= 1 && k <= 26) ? entry[k - 1] : 0; }
    bool operator==(const InitialIndexRecord&) const = default;
};

struct PlayerHeader {
    int32_t idNumber = 0;
    FixedText<10> firstName;
    FixedText<14> lastName;
    FixedText<20> realName;
    FixedText<1> bats;
    FixedText<1> throws;
    int16_t primaryPosition = 0;
    int16_t secondaryPosition = 0;
    int16_t birthMonth = 0;
    int16_t birthDay = 0;
    int16_t birthYear = 0;
    int16_t deathMonth = 0;
    int16_t deathDay = 0;
    int16_t deathYear = 0;
    int16_t firstYear = 0;
    int16_t lastYear = 0;
    FixedText<1> hallOfFame;
    int32_t batRecord = 0;
    int32_t pitRecord = 0;
    FixedText<1> editFlag;
    FixedText<1> headerSpare;
    bool operator==(const PlayerHeader&) const = default;
};

// A batting or pitching season: 26 ints addressed by field number 1..26, then 10 unused
// bytes kept as stored.
struct SeasonRecord {
    static constexpr int fieldCount = 26;
    std::array<int16_t, fieldCount> fields{};
    std::array<uint8_t, 10> tail{};

    // Field n (1-based). Out-of-range numbers read as 0 and write nowhere.
    int16_t field(int n) const { return (n >= 1 && n <= fieldCount) ? fields[n - 1] : 0; }
    void setField(int n, int16_t value) {
        if (n >= 1 && n <= fieldCount) fields[n - 1] = value;
    }
    bool operator==(const SeasonRecord&) const = default;
};
using BattingSeason = SeasonRecord;
using PitchingSeason = SeasonRecord;

// Field numbers of BATTER.DAT (field 26 has no name).
namespace bat {
enum Field : int {
    team1 = 1,
    team2,
    games,
    atBats,
    hits,
    doubles,
    triples,
    homeRuns,
    runs,
    runsBattedIn,
    walks,
    intentionalWalks,
    hitByPitch,
    strikeouts,
    sacrificeHits,
    sacrificeFlies,
    stolenBases,
    caughtStealing,
    groundedIntoDP,
    defensiveGames,
    putOuts,
    assists,
    errors,
    doublePlays,
    passedBalls,
    unnamed26
};
}  // namespace bat

// Field numbers of PITCHER.DAT.
namespace pit {
enum Field : int {
    team1 = 1,
    team2,
    games,
    gamesStarted,
    completeGames,
    gamesFinished,
    inningsPitchedX10,
    battersFaced,
    hits,
    runs,
    earnedRuns,
    homeRuns,
    walks,
    intentionalWalks,
    hitBatsmen,
    strikeouts,
    sacrificeHits,
    sacrificeFlies,
    wildPitches,
    balks,
    wins,
    losses,
    shutouts,
    saves,
    reliefWins,
    reliefLosses
};
}  // namespace pit

enum class Category { batting, pitching };

// The 16-bit little-endian integer stored at bytes.
inline int16_t storedInt(const uint8_t* bytes) {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
}

// The 32-bit little-endian integer stored at bytes.
inline int32_t storedInt32(const uint8_t* bytes) {
    return static_cast<int32_t>(
        static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
        (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24));
}

// A stored header read in place: the fields a scan needs, without decoding the record.
// Offsets are those of decodeHeader in the view's format: in the wide format idNumber is 4
// bytes, so the fields after it sit 2 bytes later, and batRecord and pitRecord are 4 bytes.
struct HeaderView {
    const uint8_t* bytes;  // headerRecordLength or wideHeaderRecordLength bytes
    DataSetFormat format = DataSetFormat::classic;

    int32_t idNumber() const { return wide() ? storedInt32(bytes) : storedInt(bytes); }
    std::string_view firstName() const { return text(2, 10); }
    std::string_view lastName() const { return text(12, 14); }
    char bats() const { return static_cast<char>(bytes[46 + shift()]); }
    char throws() const { return static_cast<char>(bytes[47 + shift()]); }
    int16_t primaryPosition() const { return storedInt(bytes + 48 + shift()); }
    int16_t birthMonth() const { return storedInt(bytes + 52 + shift()); }
    int16_t birthYear() const { return storedInt(bytes + 56 + shift()); }
    int16_t firstYear() const { return storedInt(bytes + 64 + shift()); }
    int16_t lastYear() const { return storedInt(bytes + 66 + shift()); }
    int32_t batRecord() const { return wide() ? storedInt32(bytes + 71) : storedInt(bytes + 69); }
    int32_t pitRecord() const { return wide() ? storedInt32(bytes + 75) : storedInt(bytes + 71); }

  private:
    bool wide() const { return format == DataSetFormat::wide; }
    int shift() const { return wide() ? 2 : 0; }
    std::string_view text(int offset, int width) const {
        return {reinterpret_cast<const char*>(bytes + offset + shift()),
                static_cast<std::size_t>(width)};
    }
};

// A stored season read in place: field n (1..26) as SeasonRecord::field gives it.
struct SeasonView {
    const uint8_t* bytes;  // seasonRecordLength bytes

    int16_t field(int n) const {
        return n >= 1 && n <= SeasonRecord::fieldCount ? storedInt(bytes + 2 * (n - 1)) : 0;
    }
};

// Byte encoding of each record type in the classic format. decode* reads exactly the
// record length from bytes.
std::array<uint8_t, setupRecordLength> encode(const SetupRecord& r);
std::array<uint8_t, controlRecordLength> encode(const ControlRecord& r);
std::array<uint8_t, sortIndexRecordLength> encode(const SortIndexRecord& r);
std::array<uint8_t, initialIndexRecordLength> encode(const InitialIndexRecord& r);
std::array<uint8_t, headerRecordLength> encode(const PlayerHeader& r);
std::array<uint8_t, seasonRecordLength> encode(const SeasonRecord& r);
SetupRecord decodeSetup(const uint8_t* bytes);
ControlRecord decodeControl(const uint8_t* bytes);
SortIndexRecord decodeSortIndex(const uint8_t* bytes);
InitialIndexRecord decodeInitialIndex(const uint8_t* bytes);
PlayerHeader decodeHeader(const uint8_t* bytes);
SeasonRecord decodeSeason(const uint8_t* bytes);

// The same in the wide format. The wide control record is written with the signature and
// version; decodeWideControl does not look at them (wideControlMark does).
std::array<uint8_t, wideControlRecordLength> encodeWide(const ControlRecord& r);
std::array<uint8_t, wideSortIndexRecordLength> encodeWide(const SortIndexRecord& r);
std::array<uint8_t, wideInitialIndexRecordLength> encodeWide(const InitialIndexRecord& r);
std::array<uint8_t, wideHeaderRecordLength> encodeWide(const PlayerHeader& r);
ControlRecord decodeWideControl(const uint8_t* bytes);
SortIndexRecord decodeWideSortIndex(const uint8_t* bytes);
InitialIndexRecord decodeWideInitialIndex(const uint8_t* bytes);
PlayerHeader decodeWideHeader(const uint8_t* bytes);

// Whether a record's numbers, positions and counts fit the classic format's 16 bits.
bool fitsClassic(const ControlRecord& r);
bool fitsClassic(const SortIndexRecord& r);
bool fitsClassic(const InitialIndexRecord& r);
bool fitsClassic(const PlayerHeader& r);

// What the first bytes of a CONTROL.DAT of size bytes say of its format.
enum class ControlMark {
    classic,      // no wide signature: a classic control record (of any size)
    wide,         // the signature, the known version, exactly one wide record
    wideDamaged,  // the signature, but not one whole wide record
    wideVersion,  // the signature and a whole record of a version this build cannot read
};
// bytes holds the first min(size, wideControlRecordLength) bytes of the file.
ControlMark wideControlMark(const uint8_t* bytes, long long size);
// What is wrong with a CONTROL.DAT marked wideDamaged or wideVersion, for messages; "" for
// the other marks.
std::string wideControlProblem(ControlMark mark, const uint8_t* bytes, long long size);

// The first season a data set was made for: controlWord3 when it holds a season from 1876
// to the set's lastYear; otherwise (a set made before the importer recorded it, whose word
// is 0) 1960 when historyFlag is 0, else 1876.
int firstSeason(int lastYear, int historyFlag, int controlWord3);
int firstSeason(const ControlRecord& control);
int firstSeason(const SetupRecord& setup);
// Whether a set records the first season it was made for (controlWord3 a season from 1876
// to its lastYear), as every set the importer makes now does; false for a set made before.
bool firstSeasonRecorded(int lastYear, int controlWord3);
bool firstSeasonRecorded(const SetupRecord& setup);

}  // namespace gs
