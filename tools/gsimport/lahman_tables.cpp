// Reading the Lahman tables: files into texts, texts into rows.
#include "tools/gsimport/lahman_tables.h"

#include <fstream>
#include <sstream>
#include <type_traits>

#include "tools/gsimport/csv_reader.h"

namespace gs::importer {

namespace {

constexpr int32_t largestReadValue = 1'000'000'000;  // larger numbers are held at this value

// Reads a file whole into text; false when it cannot be opened.
bool readWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = std::move(buffer).str();
    return !in.bad();
}

// A field without surrounding blanks.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Parses a count: empty is unknownValue, digits are the number; false for anything else.
bool parseCount(std::string_view text, int32_t& value) {
    text = trimmed(text);
    if (text.empty()) {
        value = unknownValue;
        return true;
    }
    int64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
        if (number > largestReadValue) number = largestReadValue;
    }
    value = static_cast<int32_t>(number);
    return true;
}

// One table being read: its reader, the indices of the columns asked for, and messages
// that name the file, the line and the column.
class TableRows {
  public:
    // Opens a table of the source and reads its header.
    TableRows(const LahmanSource& source, std::string_view table, std::string& problem)
        : problem_(problem),
          fileName_(std::string(table) + ".csv"),
          reader_(textOf(source, table), fileName_) {
        auto found = source.texts.find(table);
        if (found == source.texts.end()) {
            fail(fileName_ + " is missing");
        } else if (!reader_.readHeader()) {
            fail(reader_.problem());
        }
    }
    // False once anything failed.
    bool ok() const { return ok_; }

    // Index of a column the importer needs; fails when the header lacks it.
    int need(std::string_view name) {
        if (!ok_) return -1;
        int index = reader_.column(name);
        if (index < 0) fail(fileName_ + " has no column " + std::string(name));
        return index;
    }
    // Index of a column the importer uses when it is there; -1 when the header lacks it (its
    // fields then read as empty).
    int optional(std::string_view name) const { return ok_ ? reader_.column(name) : -1; }
    // Advances to the next row; false at the end or on an error (then ok() is false).
    bool next() {
        if (!ok_) return false;
        if (reader_.next()) return true;
        if (!reader_.problem().empty()) fail(reader_.problem());
        return false;
    }
    // A text field of the current row without surrounding blanks.
    std::string_view text(int column) const { return trimmed(reader_.field(column)); }
    // The line of the current row.
    int line() const { return reader_.line(); }

    // A count of the row; an unreadable one fails with a message.
    int32_t count(int column, std::string_view name) {
        int32_t value = 0;
        if (!parseCount(reader_.field(column), value)) {
            fail(fileName_ + " line " + std::to_string(line()) + ": column " + std::string(name) +
                 " holds \"" + printable(reader_.field(column)) + "\", which is not a count");
            return 0;
        }
        return value;
    }
    // A year of the row, which must be present.
    int year(int column) {
        int32_t value = count(column, "yearID");
        if (ok_ && value == unknownValue) {
            fail(fileName_ + " line " + std::to_string(line()) + ": the year is empty");
        }
        return value;
    }
    // Records the first failure; later ones keep the first message.
    void fail(const std::string& message) {
        if (ok_) problem_ = message;
        ok_ = false;
    }
    // The table's file name, for messages.
    const std::string& fileName() const { return fileName_; }

  private:
    // The text of a table, empty when the source lacks it.
    static std::string_view textOf(const LahmanSource& source, std::string_view table) {
        auto found = source.texts.find(table);
        return found == source.texts.end() ? std::string_view() : found->second;
    }

    std::string& problem_;
    std::string fileName_;
    CsvReader reader_;
    bool ok_ = true;
};

// Index of the row's player in people; fails when People.csv does not have him.
int playerOf(TableRows& rows, const LahmanTables& tables, int column) {
    std::string_view id = rows.text(column);
    auto found = tables.personIndex.find(id);
    if (found == tables.personIndex.end()) {
        rows.fail(rows.fileName() + " line " + std::to_string(rows.line()) + ": player \"" +
                  printable(id) + "\" is not in People.csv");
        return -1;
    }
    return found->second;
}

// People.csv: every person, indexed by playerID.
bool readPeople(const LahmanSource& source, LahmanTables& tables, std::string& problem) {
    TableRows rows(source, "People", problem);
    const int id = rows.need("playerID");
    const int first = rows.need("nameFirst"), last = rows.need("nameLast");
    const int given = rows.need("nameGiven");
    const int bats = rows.need("bats"), throws = rows.need("throws");
    const int by = rows.need("birthYear"), bm = rows.need("birthMonth");
    const int bd = rows.need("birthDay");
    const int dy = rows.need("deathYear"), dm = rows.need("deathMonth");
    const int dd = rows.need("deathDay");
    while (rows.next()) {
        PersonRow person;
        person.playerID = rows.text(id);
        if (person.playerID.empty()) {
            rows.fail("People.csv line " + std::to_string(rows.line()) + ": playerID is empty");
            break;
        }
        person.nameFirst = rows.text(first);
        person.nameLast = rows.text(last);
        person.nameGiven = rows.text(given);
        person.bats = rows.text(bats);
        person.throws = rows.text(throws);
        person.birthYear = rows.count(by, "birthYear");
        person.birthMonth = rows.count(bm, "birthMonth");
        person.birthDay = rows.count(bd, "birthDay");
        person.deathYear = rows.count(dy, "deathYear");
        person.deathMonth = rows.count(dm, "deathMonth");
        person.deathDay = rows.count(dd, "deathDay");
        if (!rows.ok()) break;
        if (!tables.personIndex.emplace(person.playerID, static_cast<int>(tables.people.size()))
                 .second) {
            rows.fail("People.csv line " + std::to_string(rows.line()) + ": player \"" +
                      printable(person.playerID) + "\" appears twice");
            break;
        }
        tables.people.push_back(std::move(person));
    }
    tables.hallOfFame.assign(tables.people.size(), false);
    return rows.ok();
}

// HallOfFame.csv: marks the people inducted as players.
bool readHallOfFame(const LahmanSource& source, LahmanTables& tables, std::string& problem) {
    TableRows rows(source, "HallOfFame", problem);
    const int id = rows.need("playerID"), inducted = rows.need("inducted");
    const int category = rows.need("category");
    while (rows.next()) {
        if (rows.text(inducted) != "Y" || rows.text(category) != "Player") continue;
        // An inducted player People.csv lacks has no header to mark.
        auto found = tables.personIndex.find(rows.text(id));
        if (found != tables.personIndex.end()) tables.hallOfFame[found->second] = true;
    }
    return rows.ok();
}

// Teams.csv: the team-seasons of the years read.
bool readTeams(const LahmanSource& source, int firstYear, int lastYear, LahmanTables& tables,
               std::string& problem) {
    TableRows rows(source, "Teams", problem);
    const int year = rows.need("yearID"), league = rows.need("lgID");
    const int team = rows.need("teamID"), franchise = rows.need("franchID");
    const int name = rows.need("name");
    const int games = rows.optional("G");
    const int earnedRuns = rows.optional("ER"), outs = rows.optional("IPouts");
    const int battingPark = rows.optional("BPF"), pitchingPark = rows.optional("PPF");
    tables.teamsHaveParkFactors = battingPark >= 0 && pitchingPark >= 0;
    while (rows.next()) {
        TeamSeasonRow row;
        row.year = rows.year(year);
        if (!rows.ok()) break;
        if (row.year < firstYear || row.year > lastYear) continue;
        row.league = rows.text(league);
        row.teamID = rows.text(team);
        row.franchID = rows.text(franchise);
        row.name = rows.text(name);
        row.games = rows.count(games, "G");
        row.earnedRuns = rows.count(earnedRuns, "ER");
        row.outs = rows.count(outs, "IPouts");
        row.battingParkFactor = rows.count(battingPark, "BPF");
        row.pitchingParkFactor = rows.count(pitchingPark, "PPF");
        if (!rows.ok()) break;
        tables.teams.push_back(std::move(row));
    }
    return rows.ok();
}

// Reads the stint rows of Batting.csv, Pitching.csv or Fielding.csv.
template <class Row, size_t N>
bool readStints(const LahmanSource& source, std::string_view table,
                const std::array<std::string_view, N>& countColumns, int firstYear, int lastYear,
                LahmanTables& tables, std::vector<Row>& out, std::string& problem) {
    TableRows rows(source, table, problem);
    const int id = rows.need("playerID"), year = rows.need("yearID");
    const int stint = rows.need("stint"), team = rows.need("teamID");
    int position = -1;
    if constexpr (std::is_same_v<Row, FieldingRow>) position = rows.need("POS");
    std::array<int, N> columns{};
    for (size_t i = 0; i < N; ++i)
        columns[i] = rows.need(countColumns[i]);
    while (rows.next()) {
        Row row;
        row.year = rows.year(year);
        if (!rows.ok()) break;
        if (row.year < firstYear || row.year > lastYear) continue;
        row.player = playerOf(rows, tables, id);
        row.stint = rows.count(stint, "stint");
        row.line = rows.line();
        row.teamID = rows.text(team);
        for (size_t i = 0; i < N; ++i)
            row.counts[i] = rows.count(columns[i], countColumns[i]);
        if constexpr (std::is_same_v<Row, FieldingRow>) row.position = rows.text(position);
        if (!rows.ok()) break;
        out.push_back(std::move(row));
    }
    return rows.ok();
}

// Appearances.csv: games by position of every season.
bool readAppearances(const LahmanSource& source, int firstYear, int lastYear, LahmanTables& tables,
                     std::string& problem) {
    TableRows rows(source, "Appearances", problem);
    const int id = rows.need("playerID"), year = rows.need("yearID");
    const int team = rows.need("teamID"), allGames = rows.need("G_all");
    std::array<int, appearanceColumns.size()> columns{};
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i] = rows.need(appearanceColumns[i]);
    while (rows.next()) {
        AppearanceRow row;
        row.year = rows.year(year);
        if (!rows.ok()) break;
        if (row.year < firstYear || row.year > lastYear) continue;
        row.player = playerOf(rows, tables, id);
        row.teamID = rows.text(team);
        for (size_t i = 0; i < columns.size(); ++i)
            row.games[i] = rows.count(columns[i], appearanceColumns[i]);
        row.allGames = rows.count(allGames, "G_all");
        if (!rows.ok()) break;
        tables.appearances.push_back(std::move(row));
    }
    return rows.ok();
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    }
    return out;
}

bool loadLahmanDirectory(const std::string& directory, LahmanSource& source, std::string& problem) {
    std::string base = directory;
    if (!base.empty() && base.back() != '/') base += '/';
    for (std::string_view table : lahmanTableNames) {
        std::string path = base + std::string(table) + ".csv";
        std::string text;
        if (!readWholeFile(path, text)) {
            problem = "cannot read " + path;
            return false;
        }
        source.texts[std::string(table)] = std::move(text);
    }
    return true;
}

bool readLahmanTables(const LahmanSource& source, int firstYear, int lastYear, LahmanTables& tables,
                      std::string& problem) {
    return readPeople(source, tables, problem) && readHallOfFame(source, tables, problem) &&
           readTeams(source, firstYear, lastYear, tables, problem) &&
           readStints(source, "Batting", battingCountColumns, firstYear, lastYear, tables,
                      tables.batting, problem) &&
           readStints(source, "Pitching", pitchingCountColumns, firstYear, lastYear, tables,
                      tables.pitching, problem) &&
           readStints(source, "Fielding", fieldingCountColumns, firstYear, lastYear, tables,
                      tables.fielding, problem) &&
           readAppearances(source, firstYear, lastYear, tables, problem);
}

LahmanTables seasonsUpTo(const LahmanTables& tables, int lastYear) {
    LahmanTables kept;
    kept.people = tables.people;
    kept.personIndex = tables.personIndex;
    kept.hallOfFame = tables.hallOfFame;
    kept.teamsHaveParkFactors = tables.teamsHaveParkFactors;
    auto copyUpTo = [lastYear](const auto& from, auto& to) {
        for (const auto& row : from) {
            if (row.year <= lastYear) to.push_back(row);
        }
    };
    copyUpTo(tables.teams, kept.teams);
    copyUpTo(tables.batting, kept.batting);
    copyUpTo(tables.pitching, kept.pitching);
    copyUpTo(tables.fielding, kept.fielding);
    copyUpTo(tables.appearances, kept.appearances);
    return kept;
}

}  // namespace gs::importer
