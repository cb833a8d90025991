// Small leagues in the Lahman layout, written row by row in the tests: every table has the
// Lahman header, a row names only the columns it sets (a count left out is 0 unless it is
// given as "" for unknown), and a set of clubs of 1950 to 2000 is always present in Teams.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/records.h"
#include "tools/gsimport/dataset_layout.h"
#include "tools/gsimport/lahman_tables.h"
#include "tools/gsimport/player_assembly.h"

namespace gs::importer::testing {

using Fields = std::map<std::string, std::string>;

class FixtureLeague {
  public:
    FixtureLeague();

    // A player of People.csv; fields add or replace columns (birthYear, nameGiven, ...).
    FixtureLeague& person(const std::string& id, const std::string& first, const std::string& last,
                          const Fields& fields = {});
    // A batting stint; counts not given are 0.
    FixtureLeague& batting(const std::string& id, int year, int stint, const std::string& team,
                           const Fields& counts = {});
    // A pitching stint; counts not given are 0.
    FixtureLeague& pitching(const std::string& id, int year, int stint, const std::string& team,
                            const Fields& counts = {});
    // A fielding stint at one position; counts not given are 0.
    FixtureLeague& fielding(const std::string& id, int year, int stint, const std::string& team,
                            const std::string& position, const Fields& counts = {});
    // A season's games by position (G_p, G_c, ... G_dh); columns not given are 0.
    FixtureLeague& appearance(const std::string& id, int year, const std::string& team,
                              const Fields& games = {});
    FixtureLeague& team(int year, const std::string& league, const std::string& teamID,
                        const std::string& name);
    // Sets the games, pitching and park factors of a club-season of Teams (G, ER, IPouts, BPF,
    // PPF).
    // Teams.csv has these columns once any club-season sets one of them.
    FixtureLeague& teamFields(int year, const std::string& teamID, const Fields& fields);
    FixtureLeague& hallOfFame(const std::string& id, const std::string& inducted,
                              const std::string& category);
    // Replaces a whole table's text, for malformed input.
    FixtureLeague& rawTable(const std::string& table, const std::string& text);
    // Leaves a table out.
    FixtureLeague& withoutTable(const std::string& table);

    LahmanSource source() const;

  private:
    FixtureLeague& stint(const std::string& table, const std::string& id, int year, int stint,
                         const std::string& team, const Fields& counts);
    FixtureLeague& add(const std::string& table, Fields row, const Fields& given, bool zeros);

    std::map<std::string, std::vector<Fields>> rows_;
    std::map<std::string, std::string> raw_;
    std::vector<std::string> left_out_;
};

// The data set a league makes for first..last, laid out in memory; fails the test on refusal.
DataSetImage importImage(const LahmanSource& source, int first, int last);

// Record number (1-based) of the header with this last name and first name; 0 when none.
int headerOf(const DataSetImage& image, const std::string& last, const std::string& first = "");
// The batting or pitching season of a player's year in the image.
const SeasonRecord& battingSeason(const DataSetImage& image, int header, int year);
const SeasonRecord& pitchingSeason(const DataSetImage& image, int header, int year);

// The bytes of a file, "" when it is missing.
std::string fileBytes(const std::filesystem::path& path);

// The MD5 digest of bytes in hexadecimal, as md5sum prints it ("" when md5sum cannot run).
std::string md5Of(const std::string& bytes);

// Writes the tables of a source as the CSV files of a Lahman folder (People.csv ...).
void writeLahmanFiles(const LahmanSource& source, const std::filesystem::path& directory);

// A fresh empty directory under the test temporary directory (or under base), removed with
// the object.
class TempDir {
  public:
    TempDir();
    explicit TempDir(const std::filesystem::path& base);
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // Names of the entries in the directory, hidden ones included, sorted.
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
};

}  // namespace gs::importer::testing
