// FormHandOver: the block the Almanac browser and the three player forms pass between them
// when one chains to another. The browser fills it; a form reads the chosen player's data,
// the texts, the colours and the printer strings from it and opens no file; when a form
// chains back, the browser finds its remembered choices and player lists in it unchanged.
//
// Who writes what:
//   settings, browser state, the report, constant tables -> the browser only;
//   the form work area and returnFlag                     -> the forms.
// The Leader Board opens the year-by-year form of a leader with a block of its own making
// (forms/playerreport.h): the way back then names it, and its kept bytes ride along.
//
// In memory the block is an ordinary structure. Across a chain it travels as bytes
// (encodeHandOver / decodeHandOver): a header of magic, version, a spare word (0) and size,
// then every field in a fixed order. A block that arrives with the wrong magic, version,
// spare word or size, or whose contents do not fit their bounds, decodes as an empty block
// (every field zero or empty, returnFlag 0), exactly as a start without a block. Reals
// must be finite and within what stored counts can give (handOverRealLimit,
// handOverYearsLimit; the display thresholds within 1).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/codes.h"
#include "data/playerlists.h"
#include "data/records.h"
#include "data/session.h"
#include "lib/screen/windows.h"
#include "stats/statistics.h"

namespace gs {

// Most season rows the block carries. A header spanning more calendar years is shown with
// its first handOverSeasonCapacity seasons (the browser computes no more than that).
inline constexpr int handOverSeasonCapacity = 64;

// Rows the 43-row (Compressed) display adds to the 25-row screens.
inline constexpr int16_t compressedExtraRows = 18;

// Largest magnitude of a real that travels: statistics of the largest stored counts stay
// far below it. The career in seasons (seasonalYears, fieldingYears) is at most every
// season row holding the largest count in games.
inline constexpr float handOverRealLimit = 1e12f;
inline constexpr float handOverYearsLimit = handOverSeasonCapacity * 32767.0f;

// Bytes the block takes in the carrier: every block whose texts and kept bytes keep within
// their bounds fits with the player lists of the whole history (20,790 players); lists
// longer than the room left stay behind (storeHandOver).
inline constexpr std::size_t handOverCapacity = 1024 * 1024;
// Longest texts that travel: paths, the other settings and every other text.
inline constexpr std::size_t handOverPathCapacity = 4096;
inline constexpr std::size_t handOverSettingCapacity = 1024;
inline constexpr std::size_t handOverTextCapacity = 255;

// Most bytes a program that opens a form keeps in the block for its return.
inline constexpr std::size_t handOverKeptCapacity = 64 * 1024;

// The program ESC in a form leads back to.
enum class FormReturn : int16_t {
    browser = 0,      // gsdisp, which chose the player
    leaderBoard = 1,  // gsrank, from a leader's row
};

// Labels indexed [category][statistic]: category 0 batting, 1 pitching; statistic 1..32
// (index 0 is empty).
using StatisticLabels = std::array<std::array<std::string, 33>, 2>;

// Room for the forms' own page and print state while they run. The browser neither sets
// nor reads it; its meaning belongs to the forms.
struct FormWorkArea {
    static constexpr int numberCount = 32;
    static constexpr int realCount = 16;
    static constexpr int textCount = 16;
    static constexpr int textCapacity = 255;  // longest text that travels
    std::array<int32_t, numberCount> numbers{};
    std::array<float, realCount> reals{};
    std::array<std::string, textCount> texts{};
    bool operator==(const FormWorkArea&) const = default;
};

// The ten colour values, the data-set paths, the drawing strings and the printer strings
// of the session are the bases.
struct FormHandOver : SchemeColours, DataSetPaths, DrawingStrings, PrinterStrings {
    // --- Settings (browser, from the session settings at its normal start) -------------
    int16_t categoryColour = 0;     // pitching colour when pitching, else batting colour
    int16_t headingBackColour = 0;  // band of row 5: 0 for schemes Blue and Brown
    WindowRecord window;            // the window record with the session's colour pairs
    SetupRecord setup;
    DataSetCounts dataSet;  // the data set's format and counts, as the start-up found them
    std::array<float, 4> displayThresholds{};  // 1.0, .95, .995, .9995
    // Also kept so that a program back from a chain can rebuild its session settings.
    std::string dataSetLine;

    // --- Browser state --------------------------------------------------------------------
    PlayerLists lists;
    int16_t rememberedCategory = 0;  // 1 batting, 2 pitching
    int16_t rememberedLetter = 0;    // 1..26
    int32_t rememberedPlayer = 0;    // position in the letter's block
    int16_t rememberedFormat = 0;    // 1..3
    int16_t rememberedDisplay = 0;   // 1..2
    int16_t rememberedYear = 0;      // item of the year window
    int16_t categoryChanged = 0;
    int16_t samePlayer = 0;
    int32_t chosenHeader = 0;
    int32_t previousHeader = 0;
    int32_t lastComputedHeader = 0;  // header whose statistics are in `stats` (0: none)

    // --- The report -----------------------------------------------------------------------
    int16_t category = 0;        // 0 batting, 1 pitching
    int16_t formNumber = 0;      // 1 Almanac, 2 Single Year, 3 Matrix
    int16_t compressedMode = 0;  // 1 for the 43-row display
    int16_t extraRows = 0;       // compressedExtraRows for the 43-row display, else 0
    PlayerHeader header;         // the chosen player
    std::string playerTitle;
    std::string careerYearsText;
    std::string batsText;
    std::string throwsText;
    std::string bornText;
    std::string diedText;
    std::string positionText;
    std::string hallOfFameText;
    std::string reportTitle;
    std::string printTitleLine;
    std::string keyHelpText;
    int16_t seasonCount = 0;   // seasons of the chosen player (at most the capacity)
    int16_t startRow = 0;      // first row the form shows
    int16_t selectedYear = 0;  // year of startRow; lastYear + 1 career, + 2 seasonal
    // StatTable, rowTeam1, rowTeam2, yearsPlayed, seasonalYears, fieldingYears, their
    // hundredths and careerOutsFactor of the player in lastComputedHeader.
    PlayerStatistics stats;

    // --- Constant tables (browser, at its normal start, in this order) ---------------------
    std::array<std::string, 13> positionLongNames;   // codes 0..12
    std::array<std::string, 13> positionShortNames;  // codes 0..12, two characters
    std::array<std::string, 13> monthNames;          // 1..12 ("Jan".."Dec"); 0 empty
    StatisticLabels statisticAbbreviations;          // four characters each
    StatisticLabels derivedLabels;                   // five characters or empty
    StatisticLabels statisticNames;
    std::array<int16_t, 33> battingColumnOrder{};   // entries 1..32 (0 unused)
    std::array<int16_t, 33> pitchingColumnOrder{};  // entries 1..32 (0 unused)
    std::array<std::string, teamCodeCount> teamAbbreviations;
    std::array<std::string, teamCodeCount> teamNames;
    std::array<int16_t, teamCodeCount> teamLeagues{};      // league number of each code, 0 none
    std::array<std::string, leagueNameCount> leagueNames;  // 1..6; 0 empty
    std::array<std::string, 26> letterItems;               // " A " .. " Z "
    std::array<std::string, 2> categoryItems;
    std::array<std::string, 2> displayItems;
    std::array<std::string, 3> formatItems;

    // --- The way back (the program that opened the form) -----------------------------------
    FormReturn returnTo = FormReturn::browser;
    // What that program keeps for its return, passed back unchanged (at most
    // handOverKeptCapacity bytes); its meaning belongs to that program.
    std::vector<uint8_t> keptState;

    // --- Forms --------------------------------------------------------------------------------
    FormWorkArea work;
    int16_t returnFlag = 0;  // set to 1 by every form at its start

    bool operator==(const FormHandOver&) const = default;
};

// Fills the constant tables from built-in data, in the order they are listed above.
void loadConstantTables(FormHandOver& block);

// Copies the settings of the session into the block (the browser at its normal start).
void copySettings(const SessionSettings& session, FormHandOver& block);
// Rebuilds session settings from the block (a program started by a chain, which skips the
// start-up, so that the library's notices and switching draw in the user's colours).
void restoreSettings(const FormHandOver& block, SessionSettings& session);

// The block this program was chained with, or an empty block (returnFlag 0) when it was
// started any other way or the block that came is not of this layout.
void receiveHandOver(FormHandOver& block);
// Puts the block into the carrier, so that the next chainProgram takes it along. Player
// lists too long for the carrier are left out (the block arrives with empty lists, which the
// browser loads again); false (and an empty block left in the carrier) if even then it
// does not fit.
bool storeHandOver(const FormHandOver& block);
// True when the block came without the player lists of its data set (storeHandOver left
// them out): every list empty, though the data set has players.
bool listsLeftBehind(const FormHandOver& block);
// Stores the block and chains to the program.
[[noreturn]] void chainWithHandOver(const FormHandOver& block, std::string_view program);

// The program a form goes back to: "gsdisp" or "gsrank".
std::string_view returnProgramName(FormReturn returnTo);

// The block as bytes, for the carrier.
std::vector<uint8_t> encodeHandOver(const FormHandOver& block);

// The block from bytes (an encoded block, possibly followed by padding). Anything but a
// well-formed block of this layout (wrong magic or version, a size beyond the bytes, a
// count or text beyond its bound, a real that is not finite or beyond its limit) gives an
// empty block and false.
bool decodeHandOver(std::span<const uint8_t> bytes, FormHandOver& out);

// The layout's identification, written at the front of every encoded block.
inline constexpr uint32_t handOverMagic = 0x4F484746;  // "FGHO"
inline constexpr uint16_t handOverVersion = 4;

}  // namespace gs
