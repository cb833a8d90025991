// Leader Boards over data sets of the seasons after 1992, made from the Lahman files when
// they are present: the single-season home-run leaders of 1992-2001 with their clubs, and
// the American League's of 2022-2024.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/codes.h"
#include "data/dataset.h"
#include "gsrank/ranking.h"
#include "tools/gsimport/import_commands.h"

namespace gs::rank {
namespace {

namespace fs = std::filesystem;

// A data set of first..last made in a temporary program directory, removed again.
class LahmanBoardSet {
  public:
    LahmanBoardSet(int first, int last) {
        const std::string csv = GS_LAHMAN_DIR;
        if (!fs::exists(fs::path(csv) / "Teams.csv")) {
            why_ = "the Lahman files are not at " + csv;
            return;
        }
        dir_ = fs::temp_directory_path() /
               ("gsrank-lahman-" + std::to_string(::getpid()) + "-" + std::to_string(first));
        fs::remove_all(dir_);
        importer::LahmanSource source;
        std::string summary;
        if (!importer::loadLahmanDirectory(csv, source, why_) ||
            !importer::importDataSet(source, {first, last, false, dir_.string(), "BOARD"}, summary,
                                     why_))
            return;
        const std::string d = (dir_ / "BOARD").string() + "/";
        ControlRecord control;
        if (!readControl(d, control)) {
            why_ = "no CONTROL.DAT in " + d;
            return;
        }
        source_ = BoardSource{d + sortIndexFileName, d + headerFileName,  d + batterFileName,
                              d + pitcherFileName,   control.batterCount, control.pitcherCount};
    }
    ~LahmanBoardSet() {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    const std::string& why() const { return why_; }
    const BoardSource& source() const { return source_; }

  private:
    fs::path dir_;
    std::string why_;
    BoardSource source_;
};

struct Leader {
    int year;
    std::string name;
    int homeRuns;
    std::string team;  // the abbreviation of the row's club
    bool operator==(const Leader&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Leader& l) {
    return out << l.homeRuns << " " << l.name << " " << l.year << " " << l.team;
}

// The first rows of a single-season home-run board of startYear..endYear in a league.
std::vector<Leader> homeRunLeaders(const BoardSource& source, int startYear, int endYear,
                                   int league, int rows) {
    LeaderBoardRequest r;
    r.category = boardCategory::batting;
    r.statistic = 10;  // home runs
    r.period = period::singleSeason;
    r.league = league;
    r.startYear = startYear;
    r.endYear = endYear;
    SearchMonitor quiet;
    LeaderBoard board;
    EXPECT_EQ(runLeaderBoard(r, source, quiet, board), SearchOutcome::ranked);
    std::vector<Leader> leaders;
    for (int k = 0; k < rows && k < board.rowCount; ++k) {
        const RankedEntry& e = board.table[k];
        std::string name = e.name;
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        leaders.push_back({e.yearOrCount, name, static_cast<int>(e.amount),
                           std::string(teamCode(e.teamCode).abbreviation)});
    }
    return leaders;
}

TEST(ModernBoards, HomeRunSeasonsOf1992To2001) {
    const LahmanBoardSet set(1992, 2001);
    if (!set.why().empty()) GTEST_SKIP() << "SKIPPED: needs " << set.why();
    const std::vector<Leader> expected{
        {2001, "Barry Bonds", 73, "SF  NL"}, {1998, "Mark McGwire", 70, "STL NL"},
        {1998, "Sammy Sosa", 66, "CHI NL"},  {1999, "Mark McGwire", 65, "STL NL"},
        {2001, "Sammy Sosa", 64, "CHI NL"},  {1999, "Sammy Sosa", 63, "CHI NL"},
    };
    EXPECT_EQ(homeRunLeaders(set.source(), 1960, 2001, anyLeague, 6), expected);
    // Luis Gonzalez's 57 of 2001 for Arizona, a club of 1998 onward, leads the NL after them.
    const std::vector<Leader> national = homeRunLeaders(set.source(), 2001, 2001, 3, 3);
    ASSERT_EQ(national.size(), 3u);
    EXPECT_EQ(national[2], (Leader{2001, "Luis Gonzalez", 57, "ARI NL"}));
}

TEST(ModernBoards, AmericanLeagueHomeRunSeasonsOf2022To2024) {
    const LahmanBoardSet set(2022, 2024);
    if (!set.why().empty()) GTEST_SKIP() << "SKIPPED: needs " << set.why();
    const std::vector<Leader> american = homeRunLeaders(set.source(), 2022, 2024, 2, 2);
    const std::vector<Leader> expected{{2022, "Aaron Judge", 62, "NY  AL"},
                                       {2024, "Aaron Judge", 58, "NY  AL"}};
    EXPECT_EQ(american, expected);
    // The National League board leaves him out.
    for (const Leader& l : homeRunLeaders(set.source(), 2022, 2024, 3, 10))
        EXPECT_NE(l.name, "Aaron Judge") << l;
}

}  // namespace
}  // namespace gs::rank
