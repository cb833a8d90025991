// Real players of a 1960-1991 data set made by the importer from the Lahman files: the
// season and career AVG, SLG, OBA, TB, PA, ERA, innings and PCT of the statistics table,
// as displayed, against figures that sqlite3 computes from the CSV files themselves.
//
// The expected figures are sums over the Lahman stints of each season (a count that any
// stint lacks counts 0, as the data set stores it unknown) and their ratios rounded half
// up with integer arithmetic; the table's values go through the number formatter as a
// form would show them. Needs the Lahman files, the importer and sqlite3; skips loudly
// otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/picture.h"
#include "stats/statistics.h"
#include "tests/stats/lahman_dataset.h"
#include "tests/stats/sqlite_rows.h"

namespace gs {
namespace {

const char* const sampleBatters[] = {"mayswi01",  "willite01", "aaronha01", "yastrca01",
                                     "rosepe01",  "brettge01", "kingmda01", "henderi01",
                                     "benchjo01", "ripkeca01"};
const char* const samplePitchers[] = {"koufasa01", "spahnwa01", "seaveto01", "ryanno01",
                                      "suttebr01", "eckerde01", "abernte02", "gibsobo01"};

// One season (or the career, year 0) of a sample player as sqlite3 reports it.
struct Figures {
    long ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, hbp = 0, sh = 0, sf = 0;
    long outs = 0, er = 0, w = 0, l = 0;
};

struct SamplePlayer {
    std::string first, last;
    int birthYear = 0;
    std::map<int, Figures> seasons;  // by year, 1991 and before
};

// A count of the season: 0 when any stint lacks it, else the sum over the stints.
std::string seasonSum(const std::string& column) {
    return "CASE WHEN SUM(" + column + " = '') > 0 THEN 0 ELSE SUM(CAST(" + column +
           " AS INTEGER)) END";
}

// Joins quoted player ids for an IN list.
std::string idList(const char* const* ids, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += (i ? ",'" : "'") + std::string(ids[i]) + "'";
    return text;
}

// Runs sqlite3 over the Lahman files and collects the sample players' seasons.
bool querySamples(const std::string& lahman, const std::string& workDir,
                  std::map<std::string, SamplePlayer>& players, std::string& why) {
    const std::string batters = idList(sampleBatters, std::size(sampleBatters));
    const std::string pitchers = idList(samplePitchers, std::size(samplePitchers));
    std::ostringstream sql;
    sql << ".mode csv\n"
        << ".import '" << lahman << "/People.csv' people\n"
        << ".import '" << lahman << "/Batting.csv' batting\n"
        << ".import '" << lahman << "/Pitching.csv' pitching\n"
        << ".mode list\n.separator |\n"
        << "SELECT 'P', playerID, nameFirst, nameLast, birthYear FROM people WHERE playerID IN ("
        << batters << "," << pitchers << ");\n"
        << "SELECT 'B', playerID, yearID, " << seasonSum("AB") << ", " << seasonSum("H") << ", "
        << seasonSum("\"2B\"") << ", " << seasonSum("\"3B\"") << ", " << seasonSum("HR") << ", "
        << seasonSum("BB") << ", " << seasonSum("HBP") << ", " << seasonSum("SH") << ", "
        << seasonSum("SF") << " FROM batting WHERE playerID IN (" << batters
        << ") AND CAST(yearID AS INTEGER) <= 1991 GROUP BY playerID, yearID;\n"
        << "SELECT 'T', playerID, yearID, " << seasonSum("IPouts") << ", " << seasonSum("ER")
        << ", " << seasonSum("W") << ", " << seasonSum("L") << " FROM pitching WHERE playerID IN ("
        << pitchers << ") AND CAST(yearID AS INTEGER) <= 1991 GROUP BY playerID, yearID;\n";
    std::vector<std::vector<std::string>> rows;
    if (!test::sqliteRows(sql.str(), workDir, "sample.sql", rows, why)) return false;
    for (const std::vector<std::string>& f : rows) {
        if (f.size() < 5) continue;
        SamplePlayer& p = players[f[1]];
        if (f[0] == "P") {
            p.first = f[2];
            p.last = f[3];
            p.birthYear = std::atoi(f[4].c_str());
            continue;
        }
        Figures& s = p.seasons[std::atoi(f[2].c_str())];
        auto n = [&](std::size_t i) { return i < f.size() ? std::atol(f[i].c_str()) : 0L; };
        if (f[0] == "B" && f.size() == 12) {
            s.ab = n(3), s.h = n(4), s.doubles = n(5), s.triples = n(6), s.hr = n(7);
            s.bb = n(8), s.hbp = n(9), s.sh = n(10), s.sf = n(11);
        } else if (f[0] == "T" && f.size() == 7) {
            s.outs = n(3), s.er = n(4), s.w = n(5), s.l = n(6);
        }
    }
    return true;
}

// num / den rounded half up to the given decimals, as a whole number of those units.
long roundedRatio(long num, long den, int decimals) {
    if (den == 0) return 0;
    long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return (2 * num * scale + den) / (2 * den);
}

// The value as the picture shows it, in units of its last digit.
long shown(float value, const char* picture, int decimals) {
    const std::string text = formatNumber(picture, value);
    EXPECT_EQ(text.find('%'), std::string::npos) << value << " too wide for " << picture;
    double units = std::strtod(text.c_str(), nullptr);
    for (int i = 0; i < decimals; ++i)
        units *= 10;
    return std::lround(units);
}

class RealPlayers : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dataSet_ = new test::LahmanDataSet(GS_LAHMAN_DIR, GS_IMPORTER);
        skipReason_ = dataSet_->missing();
        if (skipReason_.empty() && std::system("command -v sqlite3 > /dev/null 2>&1") != 0) {
            skipReason_ = "sqlite3 is not installed";
        }
        if (!skipReason_.empty()) return;
        failure_ = dataSet_->make();
        if (failure_.empty()) {
            std::string dir = dataSet_->path() + "..";
            if (!querySamples(GS_LAHMAN_DIR, dir, samples_, failure_)) return;
            headers_ = dataSet_->headers();
        }
    }
    static void TearDownTestSuite() {
        delete dataSet_;
        dataSet_ = nullptr;
    }
    void SetUp() override {
        if (!skipReason_.empty()) {
            GTEST_SKIP() << "SKIPPED: real-player check needs " << skipReason_;
        }
        ASSERT_TRUE(failure_.empty()) << failure_;
    }

    // The data set's header of a sample player, matched by names and birth year.
    static const PlayerHeader* headerOf(const SamplePlayer& p) {
        for (const PlayerHeader& h : headers_) {
            if (h.lastName.trimmed() == p.last.substr(0, 14) &&
                h.firstName.trimmed() == p.first.substr(0, 10) && h.birthYear == p.birthYear) {
                return &h;
            }
        }
        return nullptr;
    }

    static inline test::LahmanDataSet* dataSet_ = nullptr;
    static inline std::string skipReason_;
    static inline std::string failure_;
    static inline std::map<std::string, SamplePlayer> samples_;
    static inline std::vector<PlayerHeader> headers_;
};

TEST_F(RealPlayers, BattingAveragesAndCountsAgreeToTheLastDigit) {
    for (const char* id : sampleBatters) {
        const SamplePlayer& p = samples_[id];
        ASSERT_FALSE(p.seasons.empty()) << id;
        const PlayerHeader* h = headerOf(p);
        ASSERT_NE(h, nullptr) << id << " not in the data set";
        EXPECT_EQ(h->firstYear, p.seasons.begin()->first) << id;
        EXPECT_EQ(h->lastYear, p.seasons.rbegin()->first) << id;
        PlayerStatistics s;
        ASSERT_TRUE(computePlayerStatistics(dataSet_->path(), *h, Category::batting, s)) << id;

        Figures career;
        auto check = [&](int row, const Figures& f, const std::string& what) {
            const long tb = f.h + f.doubles + 2 * f.triples + 3 * f.hr;
            const long pa = f.ab + f.bb + f.hbp + f.sh + f.sf;
            const StatTable& t = s.table;
            EXPECT_EQ(t.value(row, bstat::totalBases, 1), tb) << what << " TB";
            EXPECT_EQ(t.value(row, bstat::plateAppearances, 1), pa) << what << " PA";
            EXPECT_EQ(shown(t.value(row, bstat::hits, 6), "##.###", 3), roundedRatio(f.h, f.ab, 3))
                << what << " AVG";
            EXPECT_EQ(shown(t.value(row, bstat::totalBases, 6), "###.###", 3),
                      roundedRatio(tb, f.ab, 3))
                << what << " SLG";
            EXPECT_EQ(shown(t.value(row, bother::onBaseAverage, 9), "###.###", 3),
                      roundedRatio(f.h + f.bb + f.hbp, f.ab + f.bb + f.hbp, 3))
                << what << " OBA";
        };
        for (const auto& [year, f] : p.seasons) {
            check(year - h->firstYear + 1, f, std::string(id) + " " + std::to_string(year));
            career.ab += f.ab, career.h += f.h, career.doubles += f.doubles;
            career.triples += f.triples, career.hr += f.hr, career.bb += f.bb;
            career.hbp += f.hbp, career.sh += f.sh, career.sf += f.sf;
        }
        check(s.careerRow(), career, std::string(id) + " career");
    }
}

TEST_F(RealPlayers, PitchingInningsEraAndPercentageAgreeToTheLastDigit) {
    for (const char* id : samplePitchers) {
        const SamplePlayer& p = samples_[id];
        ASSERT_FALSE(p.seasons.empty()) << id;
        const PlayerHeader* h = headerOf(p);
        ASSERT_NE(h, nullptr) << id << " not in the data set";
        PlayerStatistics s;
        ASSERT_TRUE(computePlayerStatistics(dataSet_->path(), *h, Category::pitching, s)) << id;

        Figures career;
        auto check = [&](int row, const Figures& f, const std::string& what) {
            const StatTable& t = s.table;
            const float ip = t.value(row, pstat::inningsPitched, 1);
            EXPECT_EQ(shown(ip, "######", 0), roundedRatio(f.outs, 3, 0)) << what << " IP";
            EXPECT_EQ(shown(ip, "#####.#", 1), roundedRatio(f.outs, 3, 1)) << what << " IP";
            EXPECT_EQ(shown(t.value(row, pstat::earnedRuns, 8), "####.##", 2),
                      roundedRatio(27 * f.er, f.outs, 2))
                << what << " ERA";
            EXPECT_EQ(shown(t.value(row, pother::winLossPercent, 9), "##.###", 3),
                      roundedRatio(f.w, f.w + f.l, 3))
                << what << " PCT";
        };
        for (const auto& [year, f] : p.seasons) {
            check(year - h->firstYear + 1, f, std::string(id) + " " + std::to_string(year));
            career.outs += f.outs, career.er += f.er, career.w += f.w, career.l += f.l;
        }
        check(s.careerRow(), career, std::string(id) + " career");
    }
}

}  // namespace
}  // namespace gs
