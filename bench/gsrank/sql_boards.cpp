// The benchmark's sqlite3 side: the Lahman rows in memory and four prepared queries.
#include "bench/gsrank/sql_boards.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string_view>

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
CREATE TABLE batting(playerID TEXT, yearID INTEGER, stint INTEGER, G INTEGER, AB INTEGER,
  R INTEGER, H INTEGER, D INTEGER, T INTEGER, HR INTEGER, RBI INTEGER, SB INTEGER,
  CS INTEGER, BB INTEGER, SO INTEGER, IBB INTEGER, HBP INTEGER, SH INTEGER, SF INTEGER,
  GIDP INTEGER);
CREATE TABLE pitching(playerID TEXT, yearID INTEGER, stint INTEGER, G INTEGER,
  GS INTEGER, IPouts INTEGER, ER INTEGER);
)";

constexpr const char* indexes = R"(
CREATE INDEX batting_year ON batting(yearID);
CREATE INDEX pitching_year ON pitching(yearID);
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
     "INSERT INTO batting VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
     {"playerID", "yearID", "stint", "G",  "AB", "R",   "H",   "2B", "3B", "HR",
      "RBI",      "SB",     "CS",    "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"}},
    {"Pitching.csv",
     "INSERT INTO pitching VALUES(?,?,?,?,?,?,?)",
     {"playerID", "yearID", "stint", "G", "GS", "IPouts", "ER"}},
};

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
            } else if (i == 0 || people) {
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

// A player's seasons in range, the stints of a season added up (unknown counts as 0), the
// seasons without a game left out as the Leader Board leaves them out.
constexpr const char* battingSeasons = R"(
WITH s AS (
  SELECT playerID, yearID, SUM(IFNULL(AB,0)) ab, SUM(IFNULL(H,0)) h, SUM(IFNULL(D,0)) d,
    SUM(IFNULL(T,0)) t, SUM(IFNULL(HR,0)) hr, SUM(IFNULL(BB,0)) bb, SUM(IFNULL(IBB,0)) ibb,
    SUM(IFNULL(HBP,0)) hbp, SUM(IFNULL(SH,0)) sh, SUM(IFNULL(SF,0)) sf, SUM(IFNULL(SB,0)) sb,
    SUM(IFNULL(CS,0)) cs, SUM(IFNULL(GIDP,0)) gidp
  FROM batting WHERE yearID BETWEEN ?1 AND ?2
  GROUP BY playerID, yearID HAVING SUM(IFNULL(G,0)) > 0)
)";

// Runs created of one season from 1955 on (version 1): A / C * B.
constexpr const char* seasonRunsCreated = R"(
  CASE WHEN ab + bb + hbp + sh + sf <> 0 THEN
    (h + bb + hbp - cs - gidp) * 1.0 / (ab + bb + hbp + sh + sf) *
    (h + d + 2 * t + 3 * hr + 0.25999999046325684 * (bb - ibb + hbp) +
     0.51999998092651367 * (sh + sf + sb))
  ELSE 0 END
)";

// The four queries, in Question order. The home-run questions read the one count they
// rank; runs created needs the stints of a season added up first, as its formula is not
// additive.
std::vector<std::string> questions() {
    const std::string name = nameColumn;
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
    for (const std::string& sql : questions()) {
        if (!why.empty()) break;
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &query, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db_);
            break;
        }
        sqlite3_bind_int(query, 1, first);
        sqlite3_bind_int(query, 2, last);
        queries_.push_back(query);
    }
    return why;
}

std::vector<SqlRow> SqlBoards::ask(Question question) {
    std::vector<SqlRow> rows;
    sqlite3_stmt* query = queries_.at(static_cast<std::size_t>(question));
    while (sqlite3_step(query) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        rows.push_back(SqlRow{text != nullptr ? text : "", sqlite3_column_double(query, 1)});
    }
    sqlite3_reset(query);
    return rows;
}

}  // namespace gs::bench
