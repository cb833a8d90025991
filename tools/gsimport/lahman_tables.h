// The tables of the Lahman Baseball Database that a data set is made from, read from their
// CSV texts into plain rows. Only the columns the importer uses are kept; counts the source
// leaves empty are held as unknownValue.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gs::importer {

// A count or date part that the source leaves empty.
constexpr int32_t unknownValue = -1;

// Names of the tables the importer reads; the files are these names + ".csv".
inline constexpr std::array<std::string_view, 7> lahmanTableNames{
    "People", "Batting", "Pitching", "Fielding", "Appearances", "HallOfFame", "Teams"};

// The CSV text of every table, by table name.
struct LahmanSource {
    std::map<std::string, std::string, std::less<>> texts;
};

// A value of the source as a message shows it: control characters (line breaks inside a
// quoted field, for instance) become "?", so that a message stays on one line.
std::string printable(std::string_view text);

// Reads NAME.csv of every table from directory into source; false with a message naming the
// first file that is missing or unreadable.
bool loadLahmanDirectory(const std::string& directory, LahmanSource& source, std::string& problem);

// Count columns of Batting.csv, in the order of the batting season fields 3 (games) to 19
// (grounded into double plays).
inline constexpr std::array<std::string_view, 17> battingCountColumns{
    "G",   "AB",  "H",  "2B", "3B", "HR", "R",  "RBI", "BB",
    "IBB", "HBP", "SO", "SH", "SF", "SB", "CS", "GIDP"};
// Count columns of Pitching.csv, in the order of the pitching season fields 3 (games) to 24
// (saves); IPouts holds outs, which the season turns into innings times ten.
inline constexpr std::array<std::string_view, 22> pitchingCountColumns{
    "G",   "GS",  "CG", "GF", "IPouts", "BFP", "H",  "R", "ER", "HR",  "BB",
    "IBB", "HBP", "SO", "SH", "SF",     "WP",  "BK", "W", "L",  "SHO", "SV"};
// Count columns of Fielding.csv, in the order of the batting season fields 20 (defensive
// games) to 25 (passed balls).
inline constexpr std::array<std::string_view, 6> fieldingCountColumns{"G", "PO", "A",
                                                                      "E", "DP", "PB"};
// Games by position in Appearances.csv.
inline constexpr std::array<std::string_view, 11> appearanceColumns{
    "G_p", "G_c", "G_1b", "G_2b", "G_3b", "G_ss", "G_lf", "G_cf", "G_rf", "G_of", "G_dh"};
enum AppearanceColumn {
    gPitcher,
    gCatcher,
    gFirst,
    gSecond,
    gThird,
    gShort,
    gLeft,
    gCenter,
    gRight,
    gOutfield,
    gDesignated
};

struct PersonRow {
    std::string playerID;
    std::string nameFirst, nameLast, nameGiven;  // UTF-8 as in the source
    std::string bats, throws;
    int32_t birthYear = unknownValue, birthMonth = unknownValue, birthDay = unknownValue;
    int32_t deathYear = unknownValue, deathMonth = unknownValue, deathDay = unknownValue;
};

struct TeamSeasonRow {
    int year = 0;
    std::string league, teamID, franchID, name;
    // The club's games, pitching (earned runs, outs) and park factors (100 = neutral), for
    // the league file; unknownValue when Teams.csv leaves them empty or has no such column.
    int32_t games = unknownValue, earnedRuns = unknownValue, outs = unknownValue;
    int32_t battingParkFactor = unknownValue, pitchingParkFactor = unknownValue;
};

// One stint (one team in one season) of a player; player is the index into people.
template <size_t N>
struct StintRow {
    int player = 0;
    int year = 0;
    int stint = 0;
    int line = 0;  // line of the source file, for messages
    std::string teamID;
    std::array<int32_t, N> counts{};
};
using BattingRow = StintRow<battingCountColumns.size()>;
using PitchingRow = StintRow<pitchingCountColumns.size()>;

struct FieldingRow : StintRow<fieldingCountColumns.size()> {
    std::string position;  // P, C, 1B, 2B, 3B, SS or OF
};

struct AppearanceRow {
    int player = 0;
    int year = 0;
    std::string teamID;
    std::array<int32_t, appearanceColumns.size()> games{};
    int32_t allGames = 0;  // G_all: his games with the club, at any position or none
};

// Hashing that lets a map keyed by std::string be searched with a string_view.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct LahmanTables {
    std::vector<PersonRow> people;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> personIndex;
    std::vector<bool> hallOfFame;  // by person: inducted as a player
    std::vector<TeamSeasonRow> teams;
    // Whether Teams.csv has the park factor columns BPF and PPF (older copies of the files
    // and small made-up leagues may not): without them a set gets no league file.
    bool teamsHaveParkFactors = false;
    std::vector<BattingRow> batting;
    std::vector<PitchingRow> pitching;
    std::vector<FieldingRow> fielding;
    std::vector<AppearanceRow> appearances;
};

// Reads every table of source. Season rows outside firstYear..lastYear are left out. False
// with one message (file, line, column) for the first table, column or value that cannot be
// read, or for a season row naming a player People.csv does not have.
bool readLahmanTables(const LahmanSource& source, int firstYear, int lastYear, LahmanTables& tables,
                      std::string& problem);

// The tables with the season rows after lastYear left out, as readLahmanTables would have
// read them with that last year.
LahmanTables seasonsUpTo(const LahmanTables& tables, int lastYear);

}  // namespace gs::importer
