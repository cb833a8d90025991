// The fixture league builder and the helpers shared by the importer tests.
#include "tests/import/fixture_league.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace gs::importer::testing {

namespace {

// Builds small Lahman tables in memory, turns them into CSV text and runs that text through the
// importer's steps up to a finished DataSetImage. The builder methods store rows as maps from
// column name to value and return the league, so calls can be chained; source() then writes every
// table in the column order given here. A row value whose column is not in the table's header is
// left out without a message. The lookup functions find players and seasons in the image, and the
// rest reads, hashes and writes files or provides temporary directories.
const std::map<std::string, std::vector<std::string>> columns = {
    {"People",
     {"playerID", "birthYear", "birthMonth", "birthDay", "deathYear", "deathMonth", "deathDay",
      "nameFirst", "nameLast", "nameGiven", "bats", "throws"}},
    {"Batting",
     {"playerID", "yearID", "stint", "teamID", "lgID", "G",  "AB",  "R",   "H",  "2B", "3B",
      "HR",       "RBI",    "SB",    "CS",     "BB",   "SO", "IBB", "HBP", "SH", "SF", "GIDP"}},
    {"Pitching",
     {"playerID", "yearID", "stint",  "teamID", "lgID", "W",  "L",  "G",  "GS",    "CG",
      "SHO",      "SV",     "IPouts", "H",      "ER",   "HR", "BB", "SO", "BAOpp", "ERA",
      "IBB",      "WP",     "HBP",    "BK",     "BFP",  "GF", "R",  "SH", "SF",    "GIDP"}},
    {"Fielding",
     {"playerID", "yearID", "stint", "teamID", "lgID", "POS", "G", "GS", "InnOuts", "PO", "A", "E",
      "DP", "PB", "WP", "SB", "CS", "ZR"}},
    {"Appearances", {"yearID",    "teamID", "lgID", "playerID", "G_all", "GS",   "G_batting",
                     "G_defense", "G_p",    "G_c",  "G_1b",     "G_2b",  "G_3b", "G_ss",
                     "G_lf",      "G_cf",   "G_rf", "G_of",     "G_dh",  "G_ph", "G_pr"}},
    {"HallOfFame",
     {"playerID", "yearID", "votedBy", "ballots", "needed", "votes", "inducted", "category",
      "needed_note"}},
    {"Teams", {"yearID", "lgID", "teamID", "franchID", "name"}},
};

// Columns of Teams.csv that only a league with park factors has.
const std::vector<std::string> parkFactorColumns = {"G", "ER", "IPouts", "BPF", "PPF"};

// Columns that are not counts and so are not filled with 0.
bool isKeyColumn(const std::string& column) {
    // BAOpp, ERA and ZR are not counts, so they stay empty unless a test gives them, and so does
    // lgID in the batting, pitching, fielding and appearance rows.
    return column == "playerID" || column == "yearID" || column == "stint" || column == "teamID" ||
           column == "lgID" || column == "POS" || column == "BAOpp" || column == "ERA" ||
           column == "ZR";
}

// A field as the Lahman files write texts: quoted, quotes doubled.
std::string quoted(const std::string& text) {
    // The text say "hi" becomes "say ""hi""": each quote is written twice and the whole is
    // enclosed in quotes.
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

}  // namespace

// Every league starts with the same seven clubs in each year from 1950 to 2000, 357 rows of Teams.
// A test that needs another club or an earlier year has to add it with team().
FixtureLeague::FixtureLeague() {
    const struct {
        const char* league;
        const char* team;
        const char* name;
    } clubs[] = {{"AL", "NYA", "New York Yankees"},  {"AL", "BOS", "Boston Red Sox"},
                 {"AL", "DET", "Detroit Tigers"},    {"AL", "CLE", "Cleveland Indians"},
                 {"NL", "CHN", "Chicago Cubs"},      {"NL", "SLN", "St. Louis Cardinals"},
                 {"NL", "PIT", "Pittsburgh Pirates"}};
    for (int year = 1950; year <= 2000; ++year) {
        for (const auto& club : clubs)
            team(year, club.league, club.team, club.name);
    }
}

// The order decides which value wins. Zeros go in by emplace, which leaves columns already in the
// row alone, and the caller's fields are assigned last, so they replace defaults and even the key
// columns. With zeros set, a table name missing from columns throws from at().
FixtureLeague& FixtureLeague::add(const std::string& table, Fields row, const Fields& given,
                                  bool zeros) {
    if (zeros) {
        for (const std::string& column : columns.at(table)) {
            if (!isKeyColumn(column)) row.emplace(column, "0");
        }
    }
    for (const auto& [column, value] : given)
        row[column] = value;
    rows_[table].push_back(std::move(row));
    return *this;
}

// No zeros are filled in, so the death columns stay empty unless given. A default can be blanked
// by passing an empty value, such as {"birthYear", ""}.
FixtureLeague& FixtureLeague::person(const std::string& id, const std::string& first,
                                     const std::string& last, const Fields& fields) {
    Fields row{{"playerID", id},      {"nameFirst", first}, {"nameLast", last},
               {"nameGiven", first},  {"bats", "R"},        {"throws", "R"},
               {"birthYear", "1940"}, {"birthMonth", "3"},  {"birthDay", "14"}};
    return add("People", row, fields, false);
}

// Batting and Pitching have the same key columns, so both go through here. Counts that are not
// given become 0, including G: a test that needs games has to say so.
FixtureLeague& FixtureLeague::stint(const std::string& table, const std::string& id, int year,
                                    int stint, const std::string& team, const Fields& counts) {
    Fields row{{"playerID", id},
               {"yearID", std::to_string(year)},
               {"stint", std::to_string(stint)},
               {"teamID", team}};
    return add(table, row, counts, true);
}

FixtureLeague& FixtureLeague::batting(const std::string& id, int year, int number,
                                      const std::string& team, const Fields& counts) {
    return stint("Batting", id, year, number, team, counts);
}

FixtureLeague& FixtureLeague::pitching(const std::string& id, int year, int number,
                                       const std::string& team, const Fields& counts) {
    return stint("Pitching", id, year, number, team, counts);
}

// Fielding has a row for each position within a stint, so POS is part of the key here and the
// shared stint() is not used.
FixtureLeague& FixtureLeague::fielding(const std::string& id, int year, int stint,
                                       const std::string& team, const std::string& position,
                                       const Fields& counts) {
    Fields row{{"playerID", id},
               {"yearID", std::to_string(year)},
               {"stint", std::to_string(stint)},
               {"teamID", team},
               {"POS", position}};
    return add("Fielding", row, counts, true);
}

// The Appearances table has no stint column; player, year and team identify the row. Position
// games that are not given are 0.
FixtureLeague& FixtureLeague::appearance(const std::string& id, int year, const std::string& team,
                                         const Fields& games) {
    Fields row{{"playerID", id}, {"yearID", std::to_string(year)}, {"teamID", team}};
    return add("Appearances", row, games, true);
}

// The franchise gets the same code as the team. Nothing checks for an existing row, so calling
// this for a club the constructor already made adds a second one.
FixtureLeague& FixtureLeague::team(int year, const std::string& league, const std::string& teamID,
                                   const std::string& name) {
    return add("Teams",
               {{"yearID", std::to_string(year)},
                {"lgID", league},
                {"teamID", teamID},
                {"franchID", teamID},
                {"name", name}},
               {}, false);
}

// Changes the first row that matches the year and team, and has to come after the team() call that
// made it. Setting a park factor column here is also what makes source() write those columns.
FixtureLeague& FixtureLeague::teamFields(int year, const std::string& teamID,
                                         const Fields& fields) {
    for (Fields& row : rows_["Teams"]) {
        if (row["yearID"] == std::to_string(year) && row["teamID"] == teamID) {
            for (const auto& [column, value] : fields)
                row[column] = value;
            return *this;
        }
    }
    // An unknown club marks the test as failed but lets it continue, so a mistyped code shows up
    // instead of quietly changing nothing.
    ADD_FAILURE() << "no club " << teamID << " of " << year << " in the fixture's Teams";
    return *this;
}

// The vote is always dated 1990, and the columns not set here, such as votes, are left empty.
FixtureLeague& FixtureLeague::hallOfFame(const std::string& id, const std::string& inducted,
                                         const std::string& category) {
    return add(
        "HallOfFame",
        {{"playerID", id}, {"yearID", "1990"}, {"inducted", inducted}, {"category", category}}, {},
        false);
}

// The text replaces the whole table, header included, and rows added to that table are then
// ignored. This is the way to give the reader text that the builder would never write.
FixtureLeague& FixtureLeague::rawTable(const std::string& table, const std::string& text) {
    raw_[table] = text;
    return *this;
}

// Leaving a table out wins over both its rows and its raw text, because source() tests for it
// first.
FixtureLeague& FixtureLeague::withoutTable(const std::string& table) {
    left_out_.push_back(table);
    return *this;
}

// The league is not changed, so a test can take a source, add more rows and take another. Tables
// come from columns, and one without rows still gets its header line.
LahmanSource FixtureLeague::source() const {
    LahmanSource source;
    for (const auto& [table, fixedNames] : columns) {
        if (std::find(left_out_.begin(), left_out_.end(), table) != left_out_.end()) continue;
        std::vector<std::string> header = fixedNames;
        const auto found = rows_.find(table);
        const auto hasParkFactors = [&](const Fields& row) {
            return std::any_of(parkFactorColumns.begin(), parkFactorColumns.end(),
                               [&](const std::string& c) { return row.count(c) > 0; });
        };
        // One row with a park factor column is enough to add all five to the header; the other
        // rows then have empty fields there. Without such a row, Teams is written without these
        // columns.
        if (table == "Teams" && found != rows_.end() &&
            std::any_of(found->second.begin(), found->second.end(), hasParkFactors))
            header.insert(header.end(), parkFactorColumns.begin(), parkFactorColumns.end());
        const std::vector<std::string>& names = header;
        if (raw_.count(table)) {
            source.texts[table] = raw_.at(table);
            continue;
        }
        std::string text;
        for (size_t i = 0; i < names.size(); ++i)
            text += (i ? "," : "") + quoted(names[i]);
        text += "\n";
        if (found != rows_.end()) {
            for (const Fields& row : found->second) {
                for (size_t i = 0; i < names.size(); ++i) {
                    auto value = row.find(names[i]);
                    // The comma has to come before the test for a missing value, or an empty field
                    // would shift the rest of the row to the left. With the values 5, none and 7
                    // the row is 5,,7.
                    if (i) text += ",";
                    if (value == row.end() || value->second.empty()) continue;
                    // Only plain digits are written bare. A value with a sign or a decimal point,
                    // such as 3.50, counts as text and is quoted.
                    const bool number =
                        value->second.find_first_not_of("0123456789") == std::string::npos;
                    text += number ? value->second : quoted(value->second);
                }
                text += "\n";
            }
        }
        source.texts[table] = text;
    }
    return source;
}

namespace {

// Reads, assembles and lays out a league; false with the refusal.
bool layOut(const LahmanSource& source, int first, int last, DataSetImage& image,
            std::string& problem) {
    // The tables are read from earliestSeason, not from first, so that assemblePlayers also
    // receives the seasons before the range. The first step that fails ends the chain, and problem
    // holds its message.
    LahmanTables tables;
    std::vector<ImportedPlayer> players;
    return readLahmanTables(source, earliestSeason, last, tables, problem) &&
           assemblePlayers(tables, first, last, players, problem) &&
           layOutDataSet(players, first, last, image, problem);
}

}  // namespace

// A refusal is recorded as a failure but does not stop the test, which then gets whatever the
// image held at that point.
DataSetImage importImage(const LahmanSource& source, int first, int last) {
    DataSetImage image;
    std::string problem;
    EXPECT_TRUE(layOut(source, first, last, image, problem)) << problem;
    return image;
}

// Header numbers count from 1, as in the files, and 0 means not found. An empty first name matches
// anyone with that last name, and the first match wins, so players who share a last name need both
// names.
int headerOf(const DataSetImage& image, const std::string& last, const std::string& first) {
    for (size_t i = 0; i < image.headers.size(); ++i) {
        const PlayerHeader& h = image.headers[i];
        if (h.lastName.trimmed() == last && (first.empty() || h.firstName.trimmed() == first))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// A player's records follow each other year by year from firstYear, and batRecord counts from 1.
// With firstYear 1970 and batRecord 4, the year 1972 is at index 4 - 1 + 2 = 5. The year is not
// checked against the player's last one, so too late a year can return another player's record. A
// header of 0 throws from at(). The reference is valid only as long as the image.
const SeasonRecord& battingSeason(const DataSetImage& image, int header, int year) {
    const PlayerHeader& h = image.headers.at(header - 1);
    return image.batting.at(h.batRecord - 1 + (year - h.firstYear));
}

// Pitching is also counted from firstYear, so a pitcher's run of records starts with the same year
// as his batting, even if he first pitched later.
const SeasonRecord& pitchingSeason(const DataSetImage& image, int header, int year) {
    const PlayerHeader& h = image.headers.at(header - 1);
    return image.pitching.at(h.pitRecord - 1 + (year - h.firstYear));
}

// Binary mode keeps every byte as it is on disk. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string md5Of(const std::string& bytes) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "bytes";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // md5sum opens the file.
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    FILE* pipe = ::popen(("md5sum '" + file.string() + "'").c_str(), "r");
    if (pipe == nullptr) return "";
    char digest[33] = {};
    // md5sum prints the 32 hexadecimal digits first and the file name after them, so only the
    // digits are read. Fewer than 32 mean that the command did not run properly, and the result is
    // then empty.
    const std::size_t got = std::fread(digest, 1, 32, pipe);
    ::pclose(pipe);
    return got == 32 ? std::string(digest, 32) : "";
}

// Each table becomes a file named after it, such as Batting.csv, and a table that was left out
// gets no file.
void writeLahmanFiles(const LahmanSource& source, const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    for (const auto& [table, text] : source.texts)
        std::ofstream(directory / (table + ".csv"), std::ios::binary) << text;
}

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& base) {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number keeps test programs running at the same time apart, and the counter does
    // so for several directories within one test. The test name only helps in finding a directory.
    std::string name = "gsimport-" + std::to_string(getpid()) + "-" + std::to_string(counter++) +
                       "-" + (info ? info->name() : "test");
    for (char& c : name) {
        // Names of parameterised tests contain slashes, which would otherwise make nested
        // directories.
        if (c == '/') c = '_';
    }
    path_ = base / name;
    // An earlier process with the same number may have left a directory of this name; its files
    // must not show up in this test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

// The form with an error code does not throw when something cannot be removed; an exception
// leaving a destructor would end the test program.
TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::vector<std::string> TempDir::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to let tests compare
    // them with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace gs::importer::testing
