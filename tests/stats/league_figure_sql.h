// OPS+ and ERA+ of every player-season or career, asked of sqlite3 over the Lahman rows, for
// the tests and the benchmark that set the Leader Board's boards of them beside an answer
// worked out apart from the product's code.
//
// The query reads these tables or views (the Lahman columns, any empty cell NULL or ''):
//   bat(playerID, yearID, teamID, lgID, G, AB, H, D, T, HR, BB, HBP, SH, SF)   Batting.csv
//   pit(playerID, yearID, teamID, lgID, G, IPouts, ER)                         Pitching.csv
//   club(yearID, lgID, teamID, ER, IPouts, BPF, PPF)                           Teams.csv
//   app(playerID, yearID, G_all, G_p)                                          Appearances.csv
//   person(playerID, nameFirst, nameLast)                                      People.csv
// and gives rows of: the name as the data set holds it (first name cut to 10, last name to
// 14, joined by a blank, cut to 22) | the season (0 for a career) | the figure | 1 when a
// count the figure reads was not recorded (counted 0), else 0; best first.
//
// The formulas: a league's OBP and SLG are those of its non-pitchers (a player-season is a
// pitcher's when more than half his games were pitched), its ERA 27 x ER / IPouts of its
// clubs; a club's baseline is its league's figure times its park factor / 100. A season with
// several clubs weighs each club's baseline by his plate appearances (AB + BB + HBP + SH +
// SF) or outs with it; a career weighs each season's baseline by his plate appearances or
// outs in that season. A count a club's row lacks is unknown for the season and counts 0 in
// it, as the data set stores it.
#pragma once

#include <string>

namespace gs::test {

enum class LeagueFigure { opsPlus, eraPlus };

// The query of the best `limit` units of a figure over the seasons first..last: player-
// seasons (career false) or careers, with at least `minimum` plate appearances (OPS+) or
// outs (ERA+) over the unit. A tag that is not empty is put before each row as its first
// field.
inline std::string leagueFigureQuery(LeagueFigure figure, bool career, int first, int last,
                                     int minimum, int limit, const std::string& tag = "") {
    const std::string select = tag.empty() ? "SELECT " : "SELECT '" + tag + "', ";
    // A count as a number, 0 when empty.
    auto n = [](const std::string& column) {
        return "IFNULL(CAST(NULLIF(" + column + ", '') AS INTEGER), 0)";
    };
    // A count of a season over its clubs: 0 when a club's row lacks it.
    auto seasonCount = [](const std::string& column) {
        return "IIF(COUNT(NULLIF(" + column + ", '')) < COUNT(*), 0, SUM(CAST(NULLIF(" + column +
               ", '') AS INTEGER)))";
    };
    const std::string years = " BETWEEN " + std::to_string(first) + " AND " + std::to_string(last);
    const std::string name =
        "substr(rtrim(substr(p.nameFirst, 1, 10)) || ' ' || rtrim(substr(p.nameLast, 1, 14)), 1, "
        "22)";
    std::string sql;
    if (figure == LeagueFigure::opsPlus) {
        sql =
            "WITH pitchers AS MATERIALIZED (SELECT playerID, yearID FROM app WHERE CAST(yearID "
            "AS INTEGER)" +
            years + " GROUP BY playerID, yearID HAVING 2 * SUM(" + n("G_p") + ") > SUM(" +
            n("G_all") +
            ")),\n"
            "lg AS MATERIALIZED (SELECT b.yearID, b.lgID, SUM(" +
            n("H") + " + " + n("BB") + " + " + n("HBP") + ") * 1.0 / SUM(" + n("AB") + " + " +
            n("BB") + " + " + n("HBP") + " + " + n("SF") + ") obp, SUM(" + n("H") + " + " + n("D") +
            " + 2 * " + n("T") + " + 3 * " + n("HR") + ") * 1.0 / SUM(" + n("AB") +
            ") slg FROM bat b LEFT JOIN pitchers x ON x.playerID = b.playerID AND x.yearID = "
            "b.yearID WHERE x.playerID IS NULL AND CAST(b.yearID AS INTEGER)" +
            years +
            " GROUP BY b.yearID, b.lgID),\n"
            "seasons AS (SELECT b.playerID, b.yearID, SUM(" +
            n("b.G") + ") g, " + seasonCount("AB") + " ab, " + seasonCount("H") + " h, " +
            seasonCount("D") + " d, " + seasonCount("T") + " t, " + seasonCount("HR") + " hr, " +
            seasonCount("BB") + " bb, " + seasonCount("HBP") + " hbp, " + seasonCount("SH") +
            " sh, " + seasonCount("SF") +
            " sf, COUNT(NULLIF(HBP, '')) < COUNT(*) OR COUNT(NULLIF(SF, '')) < COUNT(*) "
            "incomplete, SUM(" +
            n("AB") + " + " + n("BB") + " + " + n("HBP") + " + " + n("SH") + " + " + n("SF") +
            ") stintPa, SUM((" + n("AB") + " + " + n("BB") + " + " + n("HBP") + " + " + n("SH") +
            " + " + n("SF") + ") * l.obp * t.BPF / 100.0) wobp, SUM((" + n("AB") + " + " + n("BB") +
            " + " + n("HBP") + " + " + n("SH") + " + " + n("SF") +
            ") * l.slg * t.BPF / 100.0) wslg FROM bat b JOIN club t ON t.yearID = b.yearID "
            "AND t.teamID = b.teamID JOIN lg l ON l.yearID = b.yearID AND l.lgID = b.lgID "
            "WHERE CAST(b.yearID AS INTEGER)" +
            years + " GROUP BY b.playerID, b.yearID HAVING SUM(" + n("b.G") +
            ") > 0),\n"
            "s AS (SELECT *, ab + bb + hbp + sh + sf pa, h + d + 2 * t + 3 * hr tb, wobp / "
            "stintPa bobp, wslg / stintPa bslg FROM seasons),\n";
        if (career) {
            sql +=
                "u AS (SELECT playerID, 0 yearID, SUM(ab) ab, SUM(h) h, SUM(tb) tb, SUM(bb) "
                "bb, SUM(hbp) hbp, SUM(sf) sf, SUM(pa) pa, MAX(incomplete) incomplete, "
                "SUM(pa * bobp) / SUM(pa) bobp, SUM(pa * bslg) / SUM(pa) bslg FROM s GROUP "
                "BY playerID)\n";
        } else {
            sql += "u AS (SELECT * FROM s)\n";
        }
        sql +=
            ", best AS (SELECT playerID, yearID, 100 * ((h + bb + hbp) * 1.0 / (ab + bb + "
            "hbp + sf) / bobp + tb * 1.0 / ab / bslg - 1) v, incomplete FROM u WHERE pa >= " +
            std::to_string(minimum) + " AND ab > 0";
    } else {
        sql = "WITH lg AS MATERIALIZED (SELECT yearID, lgID, 27.0 * SUM(" + n("ER") + ") / SUM(" +
              n("IPouts") + ") era FROM club WHERE CAST(yearID AS INTEGER)" + years +
              " GROUP BY yearID, lgID),\n"
              "seasons AS (SELECT x.playerID, x.yearID, SUM(" +
              n("x.G") + ") g, " + seasonCount("x.ER") + " er, " + seasonCount("x.IPouts") +
              " outs, SUM(" + n("x.IPouts") + ") stintOuts, SUM(" + n("x.IPouts") +
              " * l.era * t.PPF / 100.0) wera FROM pit x JOIN club t ON t.yearID = x.yearID "
              "AND t.teamID = x.teamID JOIN lg l ON l.yearID = x.yearID AND l.lgID = x.lgID "
              "WHERE CAST(x.yearID AS INTEGER)" +
              years + " GROUP BY x.playerID, x.yearID HAVING SUM(" + n("x.G") +
              ") > 0),\n"
              "s AS (SELECT *, wera / stintOuts bera FROM seasons WHERE outs > 0),\n";
        if (career) {
            sql +=
                "u AS (SELECT playerID, 0 yearID, SUM(er) er, SUM(outs) outs, SUM(outs * "
                "bera) / SUM(outs) bera FROM s GROUP BY playerID)\n";
        } else {
            sql += "u AS (SELECT * FROM s)\n";
        }
        sql +=
            ", best AS (SELECT playerID, yearID, 100 * bera / (27.0 * er / outs) v, 0 "
            "incomplete FROM u WHERE outs >= " +
            std::to_string(minimum) + " AND er > 0";
    }
    // The best units first, then their names: the players' rows are looked up for them alone.
    sql += " ORDER BY v DESC LIMIT " + std::to_string(limit) + ")\n" + select + name +
           ", yearID, v, incomplete FROM best JOIN person p USING(playerID) ORDER BY v DESC;\n";
    return sql;
}

// The views of the query over tables the sqlite3 shell's .import made of the Lahman files
// (Batting, Pitching, Teams, Appearances, People, every column text).
inline std::string leagueFigureViewsOfImportedFiles() {
    return "CREATE VIEW bat AS SELECT playerID, yearID, teamID, lgID, G, AB, H, \"2B\" D, "
           "\"3B\" T, HR, BB, HBP, SH, SF FROM Batting;\n"
           "CREATE VIEW pit AS SELECT playerID, yearID, teamID, lgID, G, IPouts, ER FROM "
           "Pitching;\n"
           "CREATE VIEW club AS SELECT yearID, lgID, teamID, ER, IPouts, BPF, PPF FROM Teams;\n"
           "CREATE VIEW app AS SELECT playerID, yearID, G_all, G_p FROM Appearances;\n"
           "CREATE VIEW person AS SELECT playerID, nameFirst, nameLast FROM People;\n";
}

}  // namespace gs::test
