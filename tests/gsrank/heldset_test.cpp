// The data set held from one board to the next: a board after any change to the set's
// files ranks what the files then hold, never what an earlier board read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/records.h"
#include "gsrank/ranking.h"
#include "tests/gsrank/rankfixture.h"

namespace gs::rank {
namespace {

using testing::League;
using testing::LeaguePlayer;
using testing::season;

constexpr int homeRuns = 10;

// Two batters of 1960, Al Able ahead of Bo Baker by their home runs, or behind him.
League twoBatters(int ableHomeRuns, int bakerHomeRuns, const std::string& ableFirst = "Al") {
    League league;
    LeaguePlayer able{ableFirst, "Able", 3, 1960};
    able.batting = {
        season(66, {{bat::games, 150}, {bat::atBats, 500}, {bat::homeRuns, ableHomeRuns}})};
    LeaguePlayer baker{"Bo", "Baker", 8, 1960};
    baker.batting = {
        season(66, {{bat::games, 150}, {bat::atBats, 500}, {bat::homeRuns, bakerHomeRuns}})};
    league.add(able).add(baker);
    return league;
}

// The leader's trimmed name and amount of the single-season home-run board.
std::string leaderOf(const BoardSource& source, HeldBoardSet& held) {
    LeaderBoardRequest r;
    r.category = boardCategory::batting;
    r.statistic = homeRuns;
    r.period = period::singleSeason;
    r.startYear = 1960;
    r.endYear = 1960;
    SearchMonitor quiet;
    LeaderBoard board;
    if (runLeaderBoard(r, source, quiet, board, held) != SearchOutcome::ranked) return "none";
    std::string name = board.table[0].name;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name + " " + std::to_string(static_cast<int>(board.table[0].amount));
}

// Writes bytes over a file from an offset on, in place: its size and inode stay.
void overwrite(const std::string& path, std::streamoff offset, const std::vector<uint8_t>& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Change {
    const char* what;
    // Changes the set in dir (made by twoBatters(30, 20)) and gives the source to ask.
    std::function<BoardSource(const BoardSource& source, const std::string& dir,
                              const std::string& spare)>
        apply;
    std::string leader;
};

TEST(HeldSet, ABoardAfterAChangeRanksWhatTheFilesHold) {
    const Change changes[] = {
        {"nothing changed",
         [](const BoardSource& source, const std::string&, const std::string&) { return source; },
         "Al Able 30"},
        {"a season record rewritten in place",
         [](const BoardSource& source, const std::string& dir, const std::string&) {
             // Bo Baker's season is record 2; its home runs field 2 bytes into it.
             const uint8_t fifty[] = {50, 0};
             overwrite(dir + "BATTER.DAT", seasonRecordLength + 2 * (bat::homeRuns - 1),
                       {fifty[0], fifty[1]});
             return source;
         },
         "Bo Baker 50"},
        {"the season file replaced by another renamed over it",
         [](const BoardSource& source, const std::string& dir, const std::string& spare) {
             twoBatters(30, 40).writeInto(spare);
             std::filesystem::rename(spare + "BATTER.DAT", dir + "BATTER.DAT");
             return source;
         },
         "Bo Baker 40"},
        {"a name rewritten in the header file",
         [](const BoardSource& source, const std::string& dir, const std::string& spare) {
             twoBatters(30, 20, "Cy").writeInto(spare);
             overwrite(dir + "HEADER.DAT", 0, bytesOf(spare + "HEADER.DAT"));
             return source;
         },
         "Cy Able 30"},
        {"another set asked",
         [](const BoardSource&, const std::string&, const std::string& spare) {
             return twoBatters(10, 60).writeInto(spare);
         },
         "Bo Baker 60"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const League league = twoBatters(30, 20);
        const BoardSource source = league.write();
        const testing::TempDir spare;
        HeldBoardSet held;
        ASSERT_EQ(leaderOf(source, held), "Al Able 30");
        const BoardSource asked = change.apply(source, league.path(), spare.slash());
        EXPECT_EQ(leaderOf(asked, held), change.leader);
        // And again, from what is now held.
        EXPECT_EQ(leaderOf(asked, held), change.leader);
    }
}

// A file that goes missing after a board is missed at the next, and found again once it
// is back.
TEST(HeldSet, AFileGoneAfterABoardIsMissedUntilItIsBack) {
    const League league = twoBatters(30, 20);
    const BoardSource source = league.write();
    HeldBoardSet held;
    ASSERT_EQ(leaderOf(source, held), "Al Able 30");
    const std::string batter = league.path() + "BATTER.DAT";
    std::filesystem::rename(batter, batter + ".away");
    LeaderBoardRequest r;
    r.statistic = homeRuns;
    r.period = period::singleSeason;
    r.startYear = r.endYear = 1960;
    SearchMonitor quiet;
    LeaderBoard board;
    EXPECT_EQ(runLeaderBoard(r, source, quiet, board, held), SearchOutcome::statisticFileMissing);
    std::filesystem::rename(batter + ".away", batter);
    EXPECT_EQ(leaderOf(source, held), "Al Able 30");
}

}  // namespace
}  // namespace gs::rank
