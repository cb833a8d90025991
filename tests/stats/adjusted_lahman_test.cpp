// ERA+ and OPS+ of famous seasons and careers, worked out through data sets the importer
// makes from the Lahman files (the whole history in the wide format, 1960-1991 in the
// classic one), against the same figures computed here from the CSV files themselves:
// sqlite3 adds up each league's non-pitcher batting and its clubs' pitching and returns the
// players' stints with their clubs' park factors, and this file applies the formulas.
//
// Needs the Lahman files, the importer and sqlite3; skips loudly otherwise.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/leaguefile.h"
#include "data/recordfile.h"
#include "stats/adjusted.h"
#include "tests/stats/sqlite_rows.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

// The seasons of the table, with the figure computed the same way from the Lahman files
// (where one was computed) and the figure the statistics sites publish.
struct NamedSeason {
    const char* id;
    int year;
    Category category;
    int computed;   // 0: none given
    int published;  // 0: none given
};
const NamedSeason namedSeasons[] = {
    {"martipe02", 2000, Category::pitching, 290, 291},
    {"gibsobo01", 1968, Category::pitching, 258, 258},
    {"maddugr01", 1995, Category::pitching, 261, 260},
    {"coneda01", 1992, Category::pitching, 0, 0},  // New York (NL) and Toronto (AL)
    {"judgeaa01", 2022, Category::batting, 209, 211},
    {"troutmi01", 2018, Category::batting, 204, 199},
    {"bondsba01", 2001, Category::batting, 0, 259},
    {"bondsba01", 2002, Category::batting, 0, 268},
    {"bondsba01", 2004, Category::batting, 261, 263},
    {"ruthba01", 1920, Category::batting, 0, 255},
    {"willite01", 1941, Category::batting, 0, 235},
    {"mcgwima01", 1997, Category::batting, 0, 0},  // Oakland (AL) and St. Louis (NL)
};

// One stint as sqlite3 returns it, with its club's park factor and its league's totals.
struct Stint {
    double ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, hbp = 0, sf = 0, sh = 0;
    bool hbpEmpty = false, sfEmpty = false;
    double er = 0, outs = 0;
    double park = 100;
    // League: batting AB, H, 2B, 3B, HR, BB, HBP, SF; pitching ER, outs.
    std::vector<double> league;
};

struct Person {
    std::string first, last;
    int birthYear = 0;
    std::map<int, std::vector<Stint>> batting, pitching;  // by year
};

std::string idList() {
    std::string ids;
    for (const NamedSeason& s : namedSeasons) {
        const std::string quoted = "'" + std::string(s.id) + "'";
        if (ids.find(quoted) == std::string::npos) ids += (ids.empty() ? "" : ",") + quoted;
    }
    return ids;
}

std::string integer(const std::string& column) {
    return "CAST(" + column + " AS INTEGER)";
}

// Runs sqlite3 over the Lahman files; false with the reason when it cannot.
bool queryLahman(const std::string& lahman, const std::string& workDir,
                 std::map<std::string, Person>& people, std::string& why) {
    const std::string ids = idList();
    std::ostringstream sql;
    sql << ".mode csv\n";
    for (const char* table : {"People", "Teams", "Batting", "Pitching", "Appearances"})
        sql << ".import '" << lahman << "/" << table << ".csv' " << table << "\n";
    sql << ".mode list\n.separator |\n"
        // A player-season is a pitcher's when more than half his games were pitched.
        << "CREATE TABLE pitchers AS SELECT playerID, yearID FROM Appearances GROUP BY playerID, "
           "yearID HAVING 2 * SUM("
        << integer("G_p") << ") > SUM(" << integer("G_all") << ");\n"
        << "CREATE INDEX pitcher_key ON pitchers(playerID, yearID);\n"
        << "CREATE TABLE lgbat AS SELECT yearID, lgID, SUM(" << integer("AB") << ") ab, SUM("
        << integer("H") << ") h, SUM(" << integer("\"2B\"") << ") d, SUM(" << integer("\"3B\"")
        << ") t, SUM(" << integer("HR") << ") hr, SUM(" << integer("BB") << ") bb, SUM("
        << integer("HBP") << ") hbp, SUM(" << integer("SF")
        << ") sf FROM Batting b WHERE NOT EXISTS (SELECT 1 FROM pitchers p WHERE p.playerID = "
           "b.playerID AND p.yearID = b.yearID) GROUP BY yearID, lgID;\n"
        << "CREATE TABLE lgpit AS SELECT yearID, lgID, SUM(" << integer("ER") << ") er, SUM("
        << integer("IPouts") << ") outs FROM Teams GROUP BY yearID, lgID;\n"
        << "SELECT 'P', playerID, nameFirst, nameLast, birthYear FROM People WHERE playerID IN ("
        << ids << ");\n"
        << "SELECT 'B', b.playerID, b.yearID, b.AB, b.H, b.\"2B\", b.\"3B\", b.HR, b.BB, b.HBP, "
           "b.SF, b.SH, b.HBP = '', b.SF = '', t.BPF, l.ab, l.h, l.d, l.t, l.hr, l.bb, l.hbp, "
           "l.sf FROM Batting b JOIN Teams t ON t.yearID = b.yearID AND t.teamID = b.teamID "
           "JOIN lgbat l ON l.yearID = b.yearID AND l.lgID = b.lgID WHERE b.playerID IN ("
        << ids << ");\n"
        << "SELECT 'T', p.playerID, p.yearID, p.ER, p.IPouts, t.PPF, l.er, l.outs FROM Pitching p "
           "JOIN Teams t ON t.yearID = p.yearID AND t.teamID = p.teamID JOIN lgpit l ON "
           "l.yearID = p.yearID AND l.lgID = p.lgID WHERE p.playerID IN ("
        << ids << ");\n";
    std::vector<std::vector<std::string>> rows;
    if (!test::sqliteRows(sql.str(), workDir, "adjusted.sql", rows, why)) return false;
    for (const std::vector<std::string>& f : rows) {
        if (f.size() < 5) continue;
        const auto n = [&](std::size_t i) { return i < f.size() ? std::atof(f[i].c_str()) : 0.0; };
        Person& person = people[f[1]];
        if (f[0] == "P") {
            person.first = f[2];
            person.last = f[3];
            person.birthYear = std::atoi(f[4].c_str());
        } else if (f[0] == "B" && f.size() >= 23) {
            Stint s;
            s.ab = n(3), s.h = n(4), s.doubles = n(5), s.triples = n(6), s.hr = n(7);
            s.bb = n(8), s.hbp = n(9), s.sf = n(10), s.sh = n(11);
            s.hbpEmpty = f[12] == "1", s.sfEmpty = f[13] == "1";
            s.park = n(14);
            for (std::size_t i = 15; i < 23; ++i)
                s.league.push_back(n(i));
            person.batting[std::atoi(f[2].c_str())].push_back(s);
        } else if (f[0] == "T" && f.size() >= 8) {
            Stint s;
            s.er = n(3), s.outs = n(4), s.park = n(5);
            s.league = {n(6), n(7)};
            person.pitching[std::atoi(f[2].c_str())].push_back(s);
        }
    }
    return true;
}

// The figures worked out from the stints, by the formulas. A count that a stint leaves
// empty counts 0 for the whole season, as the data set stores it unknown.
struct Expected {
    double value = 0;
    bool incomplete = false;
};

struct BattingSums {
    double ab = 0, h = 0, tb = 0, bb = 0, hbp = 0, sf = 0, pa = 0;
    double baseOnBase = 0, baseSlugging = 0;  // sums of PA x league figure x PF
    bool hbpEmpty = false, sfEmpty = false;
};

BattingSums battingSeason(const std::vector<Stint>& stints) {
    BattingSums s;
    for (const Stint& t : stints) {
        s.hbpEmpty |= t.hbpEmpty;
        s.sfEmpty |= t.sfEmpty;
    }
    for (const Stint& t : stints) {
        const double hbp = s.hbpEmpty ? 0 : t.hbp, sf = s.sfEmpty ? 0 : t.sf;
        const double pa = t.ab + t.bb + t.hbp + t.sh + t.sf;
        const std::vector<double>& l = t.league;  // AB, H, 2B, 3B, HR, BB, HBP, SF
        const double lgOnBase = (l[1] + l[5] + l[6]) / (l[0] + l[5] + l[6] + l[7]);
        const double lgSlugging = (l[1] + l[2] + 2 * l[3] + 3 * l[4]) / l[0];
        s.ab += t.ab, s.h += t.h, s.bb += t.bb, s.hbp += hbp, s.sf += sf;
        s.tb += t.h + t.doubles + 2 * t.triples + 3 * t.hr;
        s.pa += pa;
        s.baseOnBase += pa * lgOnBase * t.park / 100;
        s.baseSlugging += pa * lgSlugging * t.park / 100;
    }
    return s;
}

Expected opsPlusOf(const BattingSums& s, double paWeight, double baseOnBase, double baseSlugging) {
    const double onBase = (s.h + s.bb + s.hbp) / (s.ab + s.bb + s.hbp + s.sf);
    const double slugging = s.tb / s.ab;
    return {100 * (onBase / (baseOnBase / paWeight) + slugging / (baseSlugging / paWeight) - 1),
            s.hbpEmpty || s.sfEmpty};
}

struct PitchingSums {
    double er = 0, outs = 0, base = 0;  // base: sum of outs x league ERA x PPF / 100
};

PitchingSums pitchingSeason(const std::vector<Stint>& stints) {
    PitchingSums s;
    for (const Stint& t : stints) {
        s.er += t.er, s.outs += t.outs;
        s.base += t.outs * (27 * t.league[0] / t.league[1]) * t.park / 100;
    }
    return s;
}

Expected eraPlusOf(const PitchingSums& s) {
    return {100 * (s.base / s.outs) / (27 * s.er / s.outs), false};
}

Expected expectedSeason(const Person& p, const NamedSeason& named) {
    if (named.category == Category::batting) {
        const BattingSums s = battingSeason(p.batting.at(named.year));
        return opsPlusOf(s, s.pa, s.baseOnBase, s.baseSlugging);
    }
    return eraPlusOf(pitchingSeason(p.pitching.at(named.year)));
}

// A career by the rule of the figures: summed counts against the baselines weighed by the
// player's own plate appearances or outs (a season's weight already is its stints' sum).
Expected expectedCareer(const Person& p, Category category, int lastYear) {
    if (category == Category::batting) {
        BattingSums career;
        for (const auto& [year, stints] : p.batting) {
            if (year > lastYear) continue;
            const BattingSums s = battingSeason(stints);
            career.ab += s.ab, career.h += s.h, career.tb += s.tb, career.bb += s.bb;
            career.hbp += s.hbp, career.sf += s.sf, career.pa += s.pa;
            career.baseOnBase += s.baseOnBase, career.baseSlugging += s.baseSlugging;
            if (s.pa > 0) career.hbpEmpty |= s.hbpEmpty, career.sfEmpty |= s.sfEmpty;
        }
        return opsPlusOf(career, career.pa, career.baseOnBase, career.baseSlugging);
    }
    PitchingSums career;
    for (const auto& [year, stints] : p.pitching) {
        if (year > lastYear) continue;
        const PitchingSums s = pitchingSeason(stints);
        career.er += s.er, career.outs += s.outs, career.base += s.base;
    }
    return eraPlusOf(career);
}

// A data set made by the importer in a temporary program directory.
struct ImportedSet {
    std::string dir, path;
    DataSetFormat format = DataSetFormat::classic;
    std::vector<PlayerHeader> headers;
    LeagueFile leagues;

    // "" on success, else what went wrong.
    std::string make(const std::string& lahman, const std::string& range, const char* name) {
        dir = (fs::temp_directory_path() / "gsadjusted-XXXXXX").string();
        if (::mkdtemp(dir.data()) == nullptr) return "no temporary directory";
        const std::string command = "'" GS_IMPORTER "' --lahman '" + lahman + "' " + range + " '" +
                                    dir + "' " + name + " > '" + dir + "/import.log' 2>&1";
        if (std::system(command.c_str()) != 0) return "the importer failed: " + command;
        path = dir + "/" + name + "/";
        ControlRecord control;
        if (!readControl(path, control, format)) return "no control record in " + path;
        RecordFile file;
        if (!file.open(path + headerFileName, recordLength<PlayerHeader>(format)) ||
            !file.readAll(headers))
            return "cannot read the headers of " + path;
        std::string problem;
        if (readLeagueFile(path, format, leagues, problem) != LeagueFileState::read)
            return "no league file in " + path + " " + problem;
        return "";
    }
    ~ImportedSet() {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }

    const PlayerHeader* headerOf(const Person& p) const {
        for (const PlayerHeader& h : headers) {
            if (h.lastName.trimmed() == p.last && h.firstName.trimmed() == p.first &&
                h.birthYear == p.birthYear)
                return &h;
        }
        return nullptr;
    }
};

class AdjustedFigures : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const std::string lahman = GS_LAHMAN_DIR;
        for (const char* table : {"People", "Teams", "Batting", "Pitching", "Appearances"}) {
            if (!fs::exists(fs::path(lahman) / (std::string(table) + ".csv"))) {
                skipReason_ = "the Lahman files in " + lahman + " (" + table + ".csv missing)";
                return;
            }
        }
        if (!fs::exists(GS_IMPORTER)) {
            skipReason_ = "the importer " GS_IMPORTER;
            return;
        }
        if (std::system("command -v sqlite3 > /dev/null 2>&1") != 0) {
            skipReason_ = "sqlite3";
            return;
        }
        whole_ = new ImportedSet;
        classic_ = new ImportedSet;
        failure_ = whole_->make(lahman, "", "MLB");
        if (failure_.empty()) failure_ = classic_->make(lahman, "--first 1960 --last 1991", "AL91");
        if (failure_.empty()) queryLahman(lahman, whole_->dir, people_, failure_);
    }
    static void TearDownTestSuite() {
        delete whole_;
        delete classic_;
        whole_ = classic_ = nullptr;
    }
    void SetUp() override {
        if (!skipReason_.empty()) GTEST_SKIP() << "SKIPPED: this check needs " << skipReason_;
        ASSERT_TRUE(failure_.empty()) << failure_;
    }

    // The season and career figures of a player through a data set.
    static AdjustedFigure seasonThrough(const ImportedSet& set, const PlayerHeader& h,
                                        Category category, int year) {
        std::vector<SeasonRecord> seasons;
        EXPECT_TRUE(readSeasons(set.path, h, category, seasons));
        const SeasonRecord& season = seasons.at(year - h.firstYear);
        const int32_t record = seasonRecord(h, category, year);
        return category == Category::batting ? seasonOpsPlus(season, year, record, &set.leagues)
                                             : seasonEraPlus(season, year, record, &set.leagues);
    }
    static AdjustedFigure careerThrough(const ImportedSet& set, const PlayerHeader& h,
                                        Category category) {
        std::vector<SeasonRecord> seasons;
        EXPECT_TRUE(readSeasons(set.path, h, category, seasons));
        return category == Category::batting ? careerOpsPlus(h, seasons, &set.leagues)
                                             : careerEraPlus(h, seasons, &set.leagues);
    }

    static inline ImportedSet* whole_ = nullptr;
    static inline ImportedSet* classic_ = nullptr;
    static inline std::string skipReason_, failure_;
    static inline std::map<std::string, Person> people_;
};

TEST_F(AdjustedFigures, NamedSeasonsAgreeWithTheFiguresWorkedOutFromTheLahmanFiles) {
    std::ostringstream table;
    table << "\nplayer           season figure ours     exact expect published\n";
    for (const NamedSeason& named : namedSeasons) {
        const Person& person = people_.at(named.id);
        const PlayerHeader* h = whole_->headerOf(person);
        ASSERT_NE(h, nullptr) << named.id;
        const Expected expected = expectedSeason(person, named);
        const AdjustedFigure figure = seasonThrough(*whole_, *h, named.category, named.year);
        const std::string what = std::string(named.id) + " " + std::to_string(named.year);
        ASSERT_TRUE(figure.known) << what;
        EXPECT_NEAR(figure.value, expected.value, 1e-9) << what;
        EXPECT_EQ(figure.incomplete, expected.incomplete) << what;
        if (named.computed != 0) {
            EXPECT_EQ(std::lround(figure.value), named.computed) << what;
        }
        char row[160];
        std::snprintf(row, sizeof row, "%-16s %6d %-6s %4ld %9.3f %6s %9s\n",
                      (person.first + " " + person.last).c_str(), named.year,
                      named.category == Category::batting ? "OPS+" : "ERA+",
                      std::lround(figure.value), figure.value,
                      named.computed ? std::to_string(named.computed).c_str() : "-",
                      named.published ? std::to_string(named.published).c_str() : "-");
        table << row;
    }
    std::cout << table.str();
}

TEST_F(AdjustedFigures, CareersAcrossLeaguesAndClubsAgreeInBothFormats) {
    for (const auto& [id, person] : people_) {
        for (const Category category : {Category::batting, Category::pitching}) {
            const bool batting = category == Category::batting;
            if ((batting ? person.batting : person.pitching).empty()) continue;
            // Pitchers' batting is not a figure anyone reads, but it must agree all the same
            // where it can be worked out.
            const PlayerHeader* h = whole_->headerOf(person);
            ASSERT_NE(h, nullptr) << id;
            const Expected expected = expectedCareer(person, category, 9999);
            const AdjustedFigure figure = careerThrough(*whole_, *h, category);
            if (!std::isfinite(expected.value)) {
                EXPECT_FALSE(figure.known) << id;
                continue;
            }
            ASSERT_TRUE(figure.known) << id << (batting ? " OPS+" : " ERA+");
            EXPECT_NEAR(figure.value, expected.value, 1e-9) << id;
            EXPECT_EQ(figure.incomplete, expected.incomplete) << id;
            std::cout << person.first << " " << person.last << " career "
                      << (batting ? "OPS+ " : "ERA+ ") << std::lround(figure.value) << " ("
                      << figure.value << ")\n";
        }
    }
    // The classic set of 1960-1991 holds whole careers up to 1991, with the league file for
    // their earlier seasons too: Gibson from 1959.
    const Person& gibson = people_.at("gibsobo01");
    const PlayerHeader* h = classic_->headerOf(gibson);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(classic_->format, DataSetFormat::classic);
    EXPECT_EQ(h->firstYear, 1959);
    const AdjustedFigure season = seasonThrough(*classic_, *h, Category::pitching, 1968);
    ASSERT_TRUE(season.known);
    EXPECT_NEAR(season.value,
                expectedSeason(gibson, {"gibsobo01", 1968, Category::pitching, 0, 0}).value, 1e-9);
    const AdjustedFigure career = careerThrough(*classic_, *h, Category::pitching);
    ASSERT_TRUE(career.known);
    EXPECT_NEAR(career.value, expectedCareer(gibson, Category::pitching, 1991).value, 1e-9);
}

}  // namespace
}  // namespace gs
