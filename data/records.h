// Record types of the data set and the setup file, with their exact byte layouts.
//
// Every file is a plain run of fixed-length records, record n at byte (n - 1) * length.
// Integers are 16-bit signed little-endian; text fields are code-page-437 bytes padded on
// the right with spaces. The structures below hold the decoded fields; encode/decode turn
// them into and out of the stored bytes. Unused tail bytes travel inside the structures so
// that a record read and written back is byte-for-byte the same.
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

struct ControlRecord {
    int16_t lastYear = 0;
    int16_t historyFlag = 0;
    int16_t controlWord3 = 0;
    int16_t batterCount = 0;
    int16_t pitcherCount = 0;
    int16_t playerCount = 0;
    int16_t controlWord7 = 0;
    int16_t controlWord8 = 0;
    bool operator==(const ControlRecord&) const = default;
};

struct SortIndexRecord {
    int16_t batterByName = 0;
    int16_t pitcherByName = 0;
    int16_t playerByPositionYear = 0;
    int16_t playerByPositionName = 0;
    int16_t playerByName = 0;
    int16_t sortSpare1 = 0;
    int16_t sortSpare2 = 0;
    int16_t sortSpare3 = 0;
    bool operator==(const SortIndexRecord&) const = default;
};

// Entry k (1 = "A" ... 26 = "Z") is the list position of the last player of that initial.
struct InitialIndexRecord {
    std::array<int16_t, 26> entry{};
    // Entry k, 1-based; 0 for k outside 1..26 (so entry(0) is the "before A" zero).
    int16_t at(int k) const { return (k >= 1 && k <= 26) ? entry[k - 1] : 0; }
    bool operator==(const InitialIndexRecord&) const = default;
};

struct PlayerHeader {
    int16_t idNumber = 0;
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
    int16_t batRecord = 0;
    int16_t pitRecord = 0;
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

// A stored header read in place: the fields a scan needs, without decoding the record.
// Offsets are those of decodeHeader.
struct HeaderView {
    const uint8_t* bytes;  // headerRecordLength bytes

    std::string_view firstName() const { return text(2, 10); }
    std::string_view lastName() const { return text(12, 14); }
    char bats() const { return static_cast<char>(bytes[46]); }
    char throws() const { return static_cast<char>(bytes[47]); }
    int16_t primaryPosition() const { return storedInt(bytes + 48); }
    int16_t birthMonth() const { return storedInt(bytes + 52); }
    int16_t birthYear() const { return storedInt(bytes + 56); }
    int16_t firstYear() const { return storedInt(bytes + 64); }
    int16_t lastYear() const { return storedInt(bytes + 66); }
    int16_t batRecord() const { return storedInt(bytes + 69); }
    int16_t pitRecord() const { return storedInt(bytes + 71); }

  private:
    std::string_view text(int offset, int width) const {
        return {reinterpret_cast<const char*>(bytes + offset), static_cast<std::size_t>(width)};
    }
};

// A stored season read in place: field n (1..26) as SeasonRecord::field gives it.
struct SeasonView {
    const uint8_t* bytes;  // seasonRecordLength bytes

    int16_t field(int n) const {
        return n >= 1 && n <= SeasonRecord::fieldCount ? storedInt(bytes + 2 * (n - 1)) : 0;
    }
};

// Byte encoding of each record type. decode* reads exactly the record length from bytes.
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

}  // namespace gs
