// The benchmark's sqlite3 side: the Lahman rows in memory and four prepared queries.
#include "bench/gsrank/sql_boards.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string_view>

#include "tests/stats/league_figure_sql.h"
#include "tools/gsimport/csv_reader.h"

namespace gs::bench {

namespace {

// The whole text of a file; "" when it cannot be read.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs statements that give no rows; "" or the error.
std::string execute(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return "";
    std::string why = error != nullptr ? error : "sqlite3_exec failed";
    sqlite3_free(error);
    return why;
}

constexpr const char* schema = R"(
CREATE TABLE people(playerID TEXT PRIMARY KEY, nameFirst TEXT, nameLast TEXT);
CREATE TABLE batting(playerID TEXT, yearID INTEGER, stint INTEGER, teamID TEXT, lgID TEXT,
  G INTEGER, AB INTEGER,
  R INTEGER, H INTEGER, D INTEGER, T INTEGER, HR INTEGER, RBI INTEGER, SB INTEGER,
  CS INTEGER, BB INTEGER, SO INTEGER, IBB INTEGER, HBP INTEGER, SH INTEGER, SF INTEGER,
  GIDP INTEGER);
CREATE TABLE pitching(playerID TEXT, yearID INTEGER, stint INTEGER, teamID TEXT, lgID TEXT,
  G INTEGER, GS INTEGER, IPouts INTEGER, ER INTEGER);
CREATE TABLE teams(yearID INTEGER, lgID TEXT, teamID TEXT, ER INTEGER, IPouts INTEGER,
  BPF INTEGER, PPF INTEGER);
CREATE TABLE appearances(playerID TEXT, yearID INTEGER, G_all INTEGER, G_p INTEGER);
CREATE VIEW bat AS SELECT playerID, yearID, teamID, lgID, G, AB, H, D, T, HR, BB, HBP, SH, SF
  FROM batting;
CREATE VIEW pit AS SELECT playerID, yearID, teamID, lgID, G, IPouts, ER FROM pitching;
CREATE VIEW club AS SELECT * FROM teams;
CREATE VIEW app AS SELECT * FROM appearances;
CREATE VIEW person AS SELECT * FROM people;
)";

constexpr const char* indexes = R"(
CREATE INDEX batting_year ON batting(yearID);
CREATE INDEX pitching_year ON pitching(yearID);
CREATE INDEX teams_year ON teams(yearID, teamID);
CREATE INDEX appearances_year ON appearances(yearID);
)";

// The columns of each table in CSV order, the first the text key.
struct Table {
    const char* file;
    const char* insert;
    std::vector<const char*> columns;
};

const Table tables[] = {
    {"People.csv", "INSERT INTO people VALUES(?,?,?)", {"playerID", "nameFirst", "nameLast"}},
    {"Batting.csv",
     "INSERT INTO batting VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
     {"playerID", "yearID", "stint", "teamID", "lgID", "G",  "AB",  "R",   "H",  "2B", "3B",
      "HR",       "RBI",    "SB",    "CS",     "BB",   "SO", "IBB", "HBP", "SH", "SF", "GIDP"}},
    {"Pitching.csv",
     "INSERT INTO pitching VALUES(?,?,?,?,?,?,?,?,?)",
     {"playerID", "yearID", "stint", "teamID", "lgID", "G", "GS", "IPouts", "ER"}},
    {"Teams.csv",
     "INSERT INTO teams VALUES(?,?,?,?,?,?,?)",
     {"yearID", "lgID", "teamID", "ER", "IPouts", "BPF", "PPF"}},
    {"Appearances.csv",
     "INSERT INTO appearances VALUES(?,?,?,?)",
     {"playerID", "yearID", "G_all", "G_p"}},
};

// Whether a column holds text: the keys, clubs and leagues.
bool isText(std::string_view column) {
    return column == "playerID" || column == "teamID" || column == "lgID";
}

// Loads one CSV file into its table: empty cells as NULL, the text columns as text.
std::string loadTable(sqlite3* db, const std::string& dir, const Table& table) {
    const std::string text = fileText(dir + "/" + table.file);
    if (text.empty()) return std::string(table.file) + " cannot be read";
    importer::CsvReader csv(text, table.file);
    if (!csv.readHeader()) return csv.problem();
    std::vector<int> at;
    for (const char* name : table.columns) {
        at.push_back(csv.column(name));
        if (at.back() < 0) return std::string(table.file) + " has no column " + name;
    }
    const bool people = std::string_view(table.file) == "People.csv";
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, table.insert, -1, &insert, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(db);
    }
    while (csv.next()) {
        for (std::size_t i = 0; i < at.size(); ++i) {
            const std::string_view cell = csv.field(at[i]);
            const int slot = static_cast<int>(i) + 1;
            if (cell.empty()) {
                sqlite3_bind_null(insert, slot);
            } else if (people || isText(table.columns[i])) {
                sqlite3_bind_text(insert, slot, cell.data(), static_cast<int>(cell.size()),
                                  SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int(insert, slot, std::stoi(std::string(cell)));
            }
        }
        if (sqlite3_step(insert) != SQLITE_DONE) {
            sqlite3_finalize(insert);
            return sqlite3_errmsg(db);
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    return csv.problem();
}

// The name as the data set holds it: first name cut to 10, last name to 14, joined by a
// blank and cut to 22 (the Leader Board's name column).
constexpr const char* nameColumn =
    "substr(rtrim(substr(p.nameFirst, 1, 10)) || ' ' || rtrim(substr(p.nameLast, 1, 14)), 1, 22)";

// A player's seasons in range, the stints of a season added up (a count that a stint lacks
// is unknown for the season, and counts as 0, as the data set holds it), the seasons
// without a game left out as the Leader Board leaves them out; with what chooses the
// season's runs-created version: whether caught stealing is unknown, and whether the
// season's first club is of the American League in a season of one or two clubs (three or
// more are in no league).
constexpr const char* battingSeasons = R"(
WITH seasons AS (
  SELECT playerID, yearID, MIN(stint) first, lgID lg, COUNT(DISTINCT teamID) clubs,
    IIF(COUNT(AB) < COUNT(*), 0, SUM(AB)) ab, IIF(COUNT(H) < COUNT(*), 0, SUM(H)) h,
    IIF(COUNT(D) < COUNT(*), 0, SUM(D)) d, IIF(COUNT(T) < COUNT(*), 0, SUM(T)) t,
    IIF(COUNT(HR) < COUNT(*), 0, SUM(HR)) hr, IIF(COUNT(BB) < COUNT(*), 0, SUM(BB)) bb,
    IIF(COUNT(IBB) < COUNT(*), 0, SUM(IBB)) ibb, IIF(COUNT(HBP) < COUNT(*), 0, SUM(HBP)) hbp,
    IIF(COUNT(SH) < COUNT(*), 0, SUM(SH)) sh, IIF(COUNT(SF) < COUNT(*), 0, SUM(SF)) sf,
    IIF(COUNT(SB) < COUNT(*), 0, SUM(SB)) sb, IIF(COUNT(CS) < COUNT(*), 0, SUM(CS)) cs,
    IIF(COUNT(GIDP) < COUNT(*), 0, SUM(GIDP)) gidp, COUNT(CS) < COUNT(*) csUnknown
  FROM batting WHERE yearID BETWEEN ?1 AND ?2
  GROUP BY playerID, yearID HAVING SUM(IFNULL(G,0)) > 0),
s AS (
  SELECT *, h + d + 2 * t + 3 * hr tb, ab + bb + hbp + sh + sf pa,
    CASE WHEN yearID <= 1907 THEN 11 WHEN yearID <= 1912 THEN 10 WHEN yearID = 1913 THEN 8
      WHEN yearID <= 1916 THEN (CASE WHEN csUnknown THEN 8 ELSE 9 END)
      WHEN yearID <= 1919 THEN 8 WHEN yearID <= 1925 THEN 6 WHEN yearID = 1927 THEN 7
      WHEN yearID <= 1930 THEN (CASE WHEN al THEN 6 ELSE 7 END)
      WHEN yearID <= 1932 THEN (CASE WHEN al THEN 5 ELSE 14 END)
      WHEN yearID <= 1938 THEN (CASE WHEN al THEN 5 ELSE 13 END)
      WHEN yearID = 1939 THEN (CASE WHEN al THEN 4 ELSE 12 END)
      WHEN yearID <= 1950 THEN (CASE WHEN al THEN 3 ELSE 12 END)
      WHEN yearID <= 1953 THEN 3 WHEN yearID = 1954 THEN 2 ELSE 1 END version
  FROM (SELECT *, clubs <= 2 AND lg = 'AL' al FROM seasons))
)";

// Runs created of one season by its era's version: A / C * B, the factors the 32-bit reals
// the product holds (0.26 is 0.25999999046325684 and so on).
constexpr const char* seasonRunsCreated = R"(
  CASE WHEN (CASE WHEN version <= 2 THEN pa ELSE pa - sf END) = 0 THEN 0 ELSE
    (CASE version
      WHEN 1 THEN h + bb + hbp - cs - gidp WHEN 2 THEN h + bb + hbp - cs - gidp
      WHEN 3 THEN h + bb + hbp - cs - gidp WHEN 4 THEN h + bb + hbp - cs - gidp
      WHEN 5 THEN 0.9599999785423279 * (h + bb + hbp - cs)
      WHEN 6 THEN 0.9599999785423279 * (h + bb + hbp - cs)
      WHEN 7 THEN 0.9300000071525574 * (h + bb + hbp)
      WHEN 8 THEN (h + bb + hbp) - 0.019999999552965164 * ab
      WHEN 9 THEN h + bb + hbp - cs
      WHEN 10 THEN (h + bb + hbp) - 0.019999999552965164 * ab
      WHEN 11 THEN h + bb + hbp
      WHEN 12 THEN h + bb + hbp - gidp WHEN 13 THEN h + bb + hbp - gidp
      ELSE 0.949999988079071 * (h + bb + hbp) END) * 1.0 /
    (CASE WHEN version <= 2 THEN pa ELSE pa - sf END) *
    (CASE version
      WHEN 1 THEN tb + 0.25999999046325684 * (bb - ibb + hbp) + 0.5199999809265137 * (sh + sf + sb)
      WHEN 2 THEN tb + 0.25999999046325684 * (bb + hbp) + 0.5199999809265137 * (sh + sf + sb)
      WHEN 3 THEN 1.024999976158142 * tb + 0.25999999046325684 * (bb + hbp) +
        0.5199999809265137 * (sh + sb)
      WHEN 4 THEN tb + 0.25999999046325684 * (bb + hbp) + 0.5199999809265137 * (sh + sb)
      WHEN 5 THEN tb + 0.25999999046325684 * (bb + hbp) + 0.5199999809265137 * (sh + sb)
      WHEN 6 THEN tb + 0.25999999046325684 * (bb + hbp) + 0.5099999904632568 * (sh + sb)
      WHEN 7 THEN tb + 0.25999999046325684 * (bb + hbp) + 0.46000000834465027 * sh
      WHEN 8 THEN tb + 0.8500000238418579 * (sh + sb)
      WHEN 9 THEN tb + 0.8500000238418579 * (sh + sb)
      WHEN 10 THEN 1.024999976158142 * (tb + sb) + 0.75 * sh
      WHEN 11 THEN 1.024999976158142 * (tb + sb) + 0.75 * sh
      WHEN 12 THEN tb + 0.25999999046325684 * (bb + hbp) + 0.5199999809265137 * sh
      ELSE 1.024999976158142 * tb + 0.25999999046325684 * (bb + hbp) +
        0.5199999809265137 * sh END)
  END
)";

// The queries, in Question order, with the column of each one's amount. The home-run
// questions read the one count they rank; runs created needs the stints of a season added
// up first, as its formula is not additive; OPS+ and ERA+ work out every league's figures
// of the seasons first (the query of tests/stats/league_figure_sql.h).
std::vector<std::string> plainQuestions(const std::string& name);
std::vector<std::pair<std::string, int>> questions(int first, int last) {
    const std::string name = nameColumn;
    using gs::test::LeagueFigure;
    using gs::test::leagueFigureQuery;
    std::vector<std::pair<std::string, int>> all;
    for (std::string& sql : plainQuestions(name))
        all.emplace_back(std::move(sql), 1);
    all.emplace_back(leagueFigureQuery(LeagueFigure::opsPlus, false, first, last, 502, 200), 2);
    all.emplace_back(leagueFigureQuery(LeagueFigure::eraPlus, false, first, last, 486, 200), 2);
    all.emplace_back(leagueFigureQuery(LeagueFigure::opsPlus, true, first, last, 5000, 200), 2);
    all.emplace_back(leagueFigureQuery(LeagueFigure::eraPlus, true, first, last, 4500, 200), 2);
    return all;
}

std::vector<std::string> plainQuestions(const std::string& name) {
    return {
        "SELECT " + name +
            ", SUM(HR) v FROM batting b JOIN people p USING(playerID) "
            "WHERE yearID BETWEEN ?1 AND ?2 GROUP BY b.playerID ORDER BY v DESC LIMIT 200",
        "SELECT " + name +
            ", SUM(HR) v FROM batting b JOIN people p USING(playerID) "
            "WHERE yearID BETWEEN ?1 AND ?2 GROUP BY b.playerID, yearID "
            "ORDER BY v DESC LIMIT 200",
        std::string(battingSeasons) + "SELECT " + name + ", SUM(" + seasonRunsCreated +
            ") v FROM s JOIN people p USING(playerID) GROUP BY s.playerID "
            "HAVING SUM(ab) >= 3500 ORDER BY v DESC LIMIT 200",
        "WITH s AS (SELECT playerID, yearID, SUM(IFNULL(IPouts,0)) / 3.0 ip, "
        "SUM(IFNULL(ER,0)) er FROM pitching WHERE yearID BETWEEN ?1 AND ?2 "
        "GROUP BY playerID, yearID HAVING SUM(IFNULL(G,0)) > 0) SELECT " +
            name +
            ", 9.0 * er / ip v FROM s JOIN people p USING(playerID) WHERE ip >= 150 "
            "ORDER BY v ASC LIMIT 200",
    };
}

}  // namespace

SqlBoards::~SqlBoards() {
    for (sqlite3_stmt* query : queries_)
        sqlite3_finalize(query);
    if (db_ != nullptr) sqlite3_close(db_);
}

std::string SqlBoards::load(const std::string& lahmanDir, int first, int last) {
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) return "sqlite3 cannot open a database";
    std::string why = execute(db_, schema);
    if (why.empty()) why = execute(db_, "BEGIN");
    for (const Table& table : tables) {
        if (why.empty()) why = loadTable(db_, lahmanDir, table);
    }
    if (why.empty()) why = execute(db_, "COMMIT");
    if (why.empty()) why = execute(db_, indexes);
    if (why.empty()) why = execute(db_, "ANALYZE");
    for (const auto& [sql, amountColumn] : questions(first, last)) {
        if (!why.empty()) break;
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &query, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db_);
            break;
        }
        if (sqlite3_bind_parameter_count(query) >= 2) {
            sqlite3_bind_int(query, 1, first);
            sqlite3_bind_int(query, 2, last);
        }
        queries_.push_back(query);
        amountColumns_.push_back(amountColumn);
    }
    return why;
}

std::vector<SqlRow> SqlBoards::ask(Question question) {
    std::vector<SqlRow> rows;
    sqlite3_stmt* query = queries_.at(static_cast<std::size_t>(question));
    const int amount = amountColumns_.at(static_cast<std::size_t>(question));
    while (sqlite3_step(query) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        rows.push_back(SqlRow{text != nullptr ? text : "", sqlite3_column_double(query, amount)});
    }
    sqlite3_reset(query);
    return rows;
}

}  // namespace gs::bench
