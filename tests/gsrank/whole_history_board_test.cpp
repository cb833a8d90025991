// Leader Boards over one wide data set of the whole history (1876 to the latest season),
// made from the Lahman files when they are present: the all-time home-run leaders, and
// every statistic, period and filter over the seasons of two classic sets of the family
// answered by the wide set exactly as by the classic one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "console/picture.h"
#include "data/codes.h"
#include "data/dataset.h"
#include "data/leaguefile.h"
#include "data/recordimage.h"
#include "gsrank/boardtexts.h"
#include "gsrank/ranking.h"
#include "tests/stats/league_figure_sql.h"
#include "tests/stats/sqlite_rows.h"
#include "tools/gsimport/import_commands.h"

namespace gs::rank {
namespace {

namespace fs = std::filesystem;

// A data set made by the importer and held in memory as the search reads it.
class LoadedSet {
  public:
    LoadedSet(const importer::LahmanSource& source, const fs::path& programs,
              const importer::ImportRequest& request, std::string& why) {
        std::string summary;
        importer::ImportRequest r = request;
        r.programDirectory = programs.string();
        if (!importer::importDataSet(source, r, summary, why)) return;
        const std::string d = (programs / r.name).string() + "/";
        ControlRecord control;
        DataSetFormat format;
        if (!readControl(d, control, format)) {
            why = "no CONTROL.DAT in " + d;
            return;
        }
        source_ = boardSource(
            d, {format, control.batterCount, control.pitcherCount, control.playerCount});
        if (sortIndex_.load(source_.sortIndexPath, recordLengths(format).sortIndex) !=
                RecordImage::Status::loaded ||
            headers_.load(source_.headerPath, recordLengths(format).header) !=
                RecordImage::Status::loaded ||
            batting_.load(source_.batterPath, seasonRecordLength) != RecordImage::Status::loaded ||
            pitching_.load(source_.pitcherPath, seasonRecordLength) !=
                RecordImage::Status::loaded) {
            why = "the files of " + d + " cannot be read";
        }
    }
    const BoardSource& source() const { return source_; }
    BoardData data(int category) const {
        const RecordImage& seasons = category == boardCategory::pitching ? pitching_ : batting_;
        return {sortIndex_.span(),   headers_.span(),      seasons.span(),
                source_.batterCount, source_.pitcherCount, source_.format};
    }

  private:
    BoardSource source_;
    RecordImage sortIndex_, headers_, batting_, pitching_;
};

// The whole history (wide) and the classic sets of 1876-1941, 1980-2003 and 2022-2024,
// made once for the test program in a temporary program directory.
class Sets {
  public:
    static Sets& get() {
        static Sets sets;
        return sets;
    }
    const std::string& why() const { return why_; }
    const LoadedSet& wide() const { return *wide_; }
    const LoadedSet& early() const { return *early_; }
    const LoadedSet& middle() const { return *middle_; }
    const LoadedSet& late() const { return *late_; }

  private:
    Sets() {
        const std::string csv = GS_LAHMAN_DIR;
        if (!fs::exists(fs::path(csv) / "Teams.csv")) {
            why_ = "the Lahman files are not at " + csv;
            return;
        }
        dir_ = fs::temp_directory_path() / ("gsrank-history-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        importer::LahmanSource source;
        if (!importer::loadLahmanDirectory(csv, source, why_)) return;
        importer::ImportRequest whole;
        whole.name = "MLB";
        whole.wholeHistory = true;
        wide_ = std::make_unique<LoadedSet>(source, dir_, whole, why_);
        if (!why_.empty()) return;
        early_ = std::make_unique<LoadedSet>(source, dir_, classic(1876, 1941, "MLB7641"), why_);
        if (!why_.empty()) return;
        middle_ = std::make_unique<LoadedSet>(source, dir_, classic(1980, 2003, "MLB8003"), why_);
        if (!why_.empty()) return;
        late_ = std::make_unique<LoadedSet>(source, dir_, classic(2022, 2024, "MLB2224"), why_);
    }
    ~Sets() {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    static importer::ImportRequest classic(int first, int last, const char* name) {
        importer::ImportRequest r;
        r.firstYear = first;
        r.lastYear = last;
        r.name = name;
        r.classicOnly = true;
        return r;
    }

    fs::path dir_;
    std::string why_;
    std::unique_ptr<LoadedSet> wide_, early_, middle_, late_;
};

#define REQUIRE_SETS()                                                                      \
    do {                                                                                    \
        if (!Sets::get().why().empty())                                                     \
            GTEST_SKIP() << "SKIPPED: the whole-history boards need " << Sets::get().why(); \
    } while (0)

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

LeaderBoardRequest homeRuns(int periodChosen) {
    LeaderBoardRequest r;
    r.category = boardCategory::batting;
    r.statistic = 10;  // home runs
    r.period = periodChosen;
    r.startYear = 1876;
    r.endYear = 2024;
    r.topCount = 10;
    return r;
}

struct Leader {
    std::string name;
    int homeRuns;
    int year;          // single season: the season; career: 0
    std::string team;  // single season: the club and league of the row
    bool operator==(const Leader&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Leader& l) {
    return out << l.homeRuns << " " << l.name << " " << l.year << " " << l.team;
}

std::vector<Leader> leaders(const LeaderBoardRequest& r, int rows) {
    SearchMonitor quiet;
    LeaderBoard board;
    EXPECT_EQ(runLeaderBoard(r, Sets::get().wide().source(), quiet, board), SearchOutcome::ranked);
    std::vector<Leader> out;
    for (int k = 0; k < rows && k < board.rowCount; ++k) {
        const RankedEntry& e = board.table[static_cast<std::size_t>(k)];
        const bool single = r.period == period::singleSeason;
        out.push_back({trimmed(e.name), static_cast<int>(e.amount), single ? e.yearOrCount : 0,
                       single ? std::string(teamCode(e.teamCode).abbreviation) : ""});
    }
    return out;
}

TEST(WholeHistoryBoards, TheAllTimeHomeRunLeaders) {
    REQUIRE_SETS();
    const std::vector<Leader> career{{"Barry Bonds", 762, 0, ""},
                                     {"Hank Aaron", 755, 0, ""},
                                     {"Babe Ruth", 714, 0, ""},
                                     {"Albert Pujols", 703, 0, ""},
                                     {"Alex Rodriguez", 696, 0, ""}};
    EXPECT_EQ(leaders(homeRuns(period::careerTotal), 5), career);
    const std::vector<Leader> single{
        {"Barry Bonds", 73, 2001, "SF  NL"}, {"Mark McGwire", 70, 1998, "STL NL"},
        {"Sammy Sosa", 66, 1998, "CHI NL"},  {"Mark McGwire", 65, 1999, "STL NL"},
        {"Sammy Sosa", 64, 2001, "CHI NL"},  {"Sammy Sosa", 63, 1999, "CHI NL"},
        {"Aaron Judge", 62, 2022, "NY  AL"}, {"Roger Maris", 61, 1961, "NY  AL"},
    };
    EXPECT_EQ(leaders(homeRuns(period::singleSeason), 8), single);
}

// What a board of the wide set must give as the classic set gives it: every row's player,
// amount, mark, seasons counted or season, age, club and first season; and the primary
// position and last season of every player whose career ends within the classic set (the
// importer forms them over the career up to a set's last season).
void expectSameRows(const LeaderBoard& wide, const LeaderBoard& classic, int classicLast,
                    const std::string& what) {
    ASSERT_EQ(wide.rowCount, classic.rowCount) << what;
    for (int k = 0; k < classic.rowCount; ++k) {
        const RankedEntry& w = wide.table[static_cast<std::size_t>(k)];
        const RankedEntry& c = classic.table[static_cast<std::size_t>(k)];
        const std::string row = what + ", row " + std::to_string(k + 1) + " " + trimmed(c.name);
        ASSERT_EQ(w.name, c.name) << row;
        ASSERT_EQ(w.amount, c.amount) << row;
        ASSERT_EQ(w.incomplete, c.incomplete) << row;
        ASSERT_EQ(w.yearOrCount, c.yearOrCount) << row;
        ASSERT_EQ(w.age, c.age) << row;
        ASSERT_EQ(w.teamCode, c.teamCode) << row;
        ASSERT_EQ(w.firstYear, c.firstYear) << row;
        if (w.lastYear <= classicLast) {
            ASSERT_EQ(w.lastYear, c.lastYear) << row;
            ASSERT_EQ(w.position, c.position) << row;
        }
    }
}

// The same board over both sets, in memory.
void compareBoard(const LoadedSet& classic, int first, int last, LeaderBoardRequest r,
                  const std::string& what) {
    r.startYear = first;
    r.endYear = last;
    SearchMonitor quiet;
    LeaderBoard w, c;
    const SearchOutcome wideOutcome =
        rankLeaderBoard(r, Sets::get().wide().data(r.category), quiet, w);
    const SearchOutcome classicOutcome = rankLeaderBoard(r, classic.data(r.category), quiet, c);
    ASSERT_EQ(wideOutcome, classicOutcome) << what;
    expectSameRows(w, c, last, what);
}

struct Span {
    const char* name;
    int first, last;
    const LoadedSet& (Sets::*set)() const;
};
// The last span ends with the whole history: its players' headers are the same in both.
const Span spans[] = {{"1876-1941", 1876, 1941, &Sets::early},
                      {"1980-2003", 1980, 2003, &Sets::middle},
                      {"2022-2024", 2022, 2024, &Sets::late}};

bool sameHeaders(const Span& span) {
    return span.last == spans[std::size(spans) - 1].last;
}

std::string describe(const Span& span, const LeaderBoardRequest& r) {
    return std::string(span.name) + " category " + std::to_string(r.category) + " statistic " +
           std::to_string(r.statistic) + " period " + std::to_string(r.period) + " order " +
           std::to_string(r.order) + " league " + std::to_string(r.league) + " hand " + r.hand +
           " position " + std::to_string(r.positionFilter) + " minimum " +
           std::to_string(r.minimumValue);
}

std::string categoryName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"", "Batting", "Baserunning", "Fielding", "Pitching"};
    return names[info.param];
}

// Every statistic of a category in every period, most without a minimum and least with the
// category's default minimum, over the seasons of each classic set. Fielding only over the
// set whose headers are the wide set's: a season holds the fielding at the primary position.
class EveryStatistic : public ::testing::TestWithParam<int> {};

TEST_P(EveryStatistic, TheWideSetRanksAsTheClassicSets) {
    REQUIRE_SETS();
    const int category = GetParam();
    for (const Span& span : spans) {
        if (category == boardCategory::fielding && !sameHeaders(span)) continue;
        const LoadedSet& classic = (Sets::get().*span.set)();
        for (int statistic = 1; statistic <= int(statisticList(category).size()); ++statistic) {
            for (int p = period::singleSeason; p <= period::seasonalAverage; ++p) {
                for (int o : {order::most, order::least}) {
                    LeaderBoardRequest r;
                    r.category = category;
                    r.statistic = statistic;
                    r.period = p;
                    r.order = o;
                    r.topCount = maxTopCount;
                    if (o == order::least) {
                        r.minimumValue =
                            minimumValueOf(category, r.positionFilter, p,
                                           defaultMinimumEntry(category, r.positionFilter));
                        if (p == period::seasonalAverage) r.minimumSeasons = 5;
                    }
                    compareBoard(classic, span.first, span.last, r, describe(span, r));
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, EveryStatistic,
                         ::testing::Values(boardCategory::batting, boardCategory::baserunning,
                                           boardCategory::fielding, boardCategory::pitching),
                         categoryName);

// Every league (the leagues of the nineteenth century among them) and hand over the seasons
// of each classic set, and every position over the set whose headers are the wide set's
// (a primary position is formed over the career up to a set's last season); single season
// and career.
TEST(WholeHistoryBoards, EveryFilterRanksAsTheClassicSets) {
    REQUIRE_SETS();
    for (const Span& span : spans) {
        const LoadedSet& classic = (Sets::get().*span.set)();
        for (int category : {boardCategory::batting, boardCategory::pitching}) {
            for (int p : {period::singleSeason, period::careerTotal}) {
                LeaderBoardRequest base;
                base.category = category;
                base.statistic = category == boardCategory::pitching ? 51 : 8;  // wins, hits
                base.period = p;
                base.topCount = 100;
                for (int league = 1; league <= leagueCount; ++league) {
                    LeaderBoardRequest r = base;
                    r.league = league;
                    compareBoard(classic, span.first, span.last, r, describe(span, r));
                }
                for (char hand : {'R', 'L', 'B'}) {
                    LeaderBoardRequest r = base;
                    r.hand = hand;
                    compareBoard(classic, span.first, span.last, r, describe(span, r));
                }
                for (int filter = positionFilter::all;
                     sameHeaders(span) && filter <= positionFilter::outfield; ++filter) {
                    LeaderBoardRequest r = base;
                    r.positionFilter = filter;
                    compareBoard(classic, span.first, span.last, r, describe(span, r));
                }
                if (HasFatalFailure()) return;
            }
        }
    }
}

// The clubs of every era on the single-season rows: the home-run leaders of each league of
// the nineteenth century and of the Federal League with their clubs (as the Lahman rows give
// them; a season with a stint in another league is left out, as Charlie Levis's 1884).
TEST(WholeHistoryBoards, ClubsOfEveryEra) {
    REQUIRE_SETS();
    const struct {
        int league;
        std::vector<Leader> first;
    } leagues[] = {
        {4,
         {{"Bug Holliday", 19, 1889, "CIN AA"},
          {"Harry Stovey", 19, 1889, "PHI AA"},
          {"Charlie Duffee", 16, 1889, "STL AA"}}},
        {5,
         {{"Fred Dunlap", 13, 1884, "STL UA"},
          {"Ed Crane", 12, 1884, "BOS UA"},
          {"Henry Boyle", 4, 1884, "STL UA"}}},
        {6,
         {{"Hardy Richardson", 16, 1890, "BOS PL"},
          {"Roger Connor", 14, 1890, "NY  PL"},
          {"Harry Stovey", 12, 1890, "BOS PL"}}},
        {7,
         {{"Hal Chase", 17, 1915, "BUF FL"},
          {"Dutch Zwilling", 16, 1914, "CHI FL"},
          {"Duke Kenworthy", 15, 1914, "KC  FL"}}},
    };
    for (const auto& l : leagues) {
        LeaderBoardRequest r = homeRuns(period::singleSeason);
        r.league = l.league;
        EXPECT_EQ(leaders(r, 3), l.first) << "league " << l.league;
    }
}

// The Start Year window of two sets of the classic family: MLB8003 (1980-2003) opens on
// 1980 and reaches 1949, the first season of the earliest career it stores; MLB0421
// (2004-2021) opens on 2004, and its default single-season board is of 2004 on.
TEST(FamilyStartYears, EachSetOpensOnItsFirstSeasonAndReachesItsEarlierCareers) {
    const std::string csv = GS_LAHMAN_DIR;
    if (!fs::exists(fs::path(csv) / "Teams.csv"))
        GTEST_SKIP() << "SKIPPED: the family's start years need the Lahman files at " << csv;
    const fs::path dir =
        fs::temp_directory_path() / ("gsrank-family-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    importer::LahmanSource source;
    std::string summary, problem;
    ASSERT_TRUE(importer::loadLahmanDirectory(csv, source, problem)) << problem;
    ASSERT_TRUE(importer::importWholeHistory(source, dir.string(), false,
                                             importer::largestRecordCount, summary, problem))
        << problem;
    const struct {
        const char* name;
        int first, opening, last;
    } sets[] = {{"MLB8003", 1949, 1980, 2003}, {"MLB0421", 0, 2004, 2021}};
    for (const auto& set : sets) {
        const std::string d = (dir / set.name).string() + "/";
        ControlRecord control;
        DataSetFormat format;
        ASSERT_TRUE(readControl(d, control, format)) << set.name;
        SetupRecord setup;
        setup.lastYear = control.lastYear;
        setup.historyFlag = control.historyFlag;
        setup.controlWord3 = control.controlWord3;
        const BoardSource board = boardSource(
            d, {format, control.batterCount, control.pitcherCount, control.playerCount});
        const StartYears years = startYearsOf(setup, earliestSeasonStored(board));
        if (set.first != 0) {
            EXPECT_EQ(years.first, set.first) << set.name;
        }
        EXPECT_LT(years.first, years.opening) << set.name;  // earlier careers are reachable
        EXPECT_EQ(years.opening, set.opening) << set.name;
        EXPECT_EQ(control.lastYear, set.last) << set.name;
    }
    // MLB0421's default single-season board: between 2004 and 2021, without Bonds's 73 of
    // 2001 that the set holds among the earlier careers of its players.
    const std::string d = (dir / "MLB0421").string() + "/";
    ControlRecord control;
    DataSetFormat format;
    ASSERT_TRUE(readControl(d, control, format));
    LeaderBoardRequest r = homeRuns(period::singleSeason);
    r.startYear = 2004;
    r.endYear = control.lastYear;
    EXPECT_EQ(titleLine3(r), " between 2004 and 2021");
    SearchMonitor quiet;
    LeaderBoard board;
    ASSERT_EQ(runLeaderBoard(r,
                             boardSource(d, {format, control.batterCount, control.pitcherCount,
                                             control.playerCount}),
                             quiet, board),
              SearchOutcome::ranked);
    EXPECT_EQ(trimmed(board.table[0].name), "Giancarlo Stanton");
    EXPECT_EQ(board.table[0].amount, 59);
    EXPECT_EQ(board.table[0].yearOrCount, 2017);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

// The Lahman files' rows of sqlite3's answer to the league-figure questions, by tag.
struct FigureRow {
    std::string name;
    int year = 0;
    double value = 0;
    bool incomplete = false;
};

// One board of OPS+ or ERA+ and the same question asked of sqlite3.
struct FigureQuestion {
    const char* tag;
    test::LeagueFigure figure;
    int periodChosen;
    int minimum;     // plate appearances, or innings for ERA+
    int sqlMinimum;  // plate appearances, or outs
};
const FigureQuestion figureQuestions[] = {
    {"season OPS+", test::LeagueFigure::opsPlus, period::singleSeason, 502, 502},
    {"season ERA+", test::LeagueFigure::eraPlus, period::singleSeason, 162, 486},
    {"career OPS+", test::LeagueFigure::opsPlus, period::careerTotal, 5000, 5000},
    {"career ERA+", test::LeagueFigure::eraPlus, period::careerTotal, 1500, 4500},
};
constexpr int figureRows = 10;

// sqlite3's rows of every question, read from the Lahman files; false with the reason.
bool askSqlite(std::map<std::string, std::vector<FigureRow>>& answers, std::string& why) {
    const std::string csv = GS_LAHMAN_DIR;
    std::string sql = ".mode csv\n";
    for (const char* table : {"People", "Teams", "Batting", "Pitching", "Appearances"})
        sql += ".import '" + csv + "/" + table + ".csv' " + table + "\n";
    sql += ".mode list\n.separator |\n" + test::leagueFigureViewsOfImportedFiles();
    for (const FigureQuestion& q : figureQuestions) {
        // Twice the rows the board is compared on: the neighbours of a row of equal figure.
        sql += test::leagueFigureQuery(q.figure, q.periodChosen == period::careerTotal, 1876, 2024,
                                       q.sqlMinimum, 2 * figureRows, q.tag);
    }
    const fs::path work =
        fs::temp_directory_path() / ("gsrank-figures-" + std::to_string(::getpid()));
    fs::create_directories(work);
    std::vector<std::vector<std::string>> rows;
    const bool ran = test::sqliteRows(sql, work.string(), "figures.sql", rows, why);
    std::error_code ignored;
    fs::remove_all(work, ignored);
    if (!ran) return false;
    for (const std::vector<std::string>& f : rows) {
        if (f.size() != 5) continue;
        answers[f[0]].push_back(
            {f[1], std::atoi(f[2].c_str()), std::atof(f[3].c_str()), f[4] == "1"});
    }
    return true;
}

// The board's whole figure: its picture's text.
std::string shown(double amount) {
    return trimmed(formatNumber(pictureText(boardPicture::whole), static_cast<float>(amount)));
}

// Whether a name can be compared byte for byte: the data set holds code page 437, the
// Lahman files UTF-8.
bool plain(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x80; });
}

// The whole history's leaders of single-season and career OPS+ and ERA+, each row's figure
// as the board shows it, against sqlite3's, worked out from the Lahman files by the same
// formulas: the names, seasons, figures to the display's rounding and incomplete marks
// (SF and HBP, which the early seasons lack).
TEST(WholeHistoryBoards, OpsPlusAndEraPlusLeadersAgreeWithTheLahmanFilesToTheDisplaysRounding) {
    REQUIRE_SETS();
    std::map<std::string, std::vector<FigureRow>> answers;
    std::string why;
    if (!askSqlite(answers, why)) GTEST_SKIP() << "SKIPPED: the figures need sqlite3: " << why;
    for (const FigureQuestion& q : figureQuestions) {
        SCOPED_TRACE(q.tag);
        LeaderBoardRequest r;
        r.category = q.figure == test::LeagueFigure::opsPlus ? boardCategory::batting
                                                             : boardCategory::pitching;
        r.statistic = q.figure == test::LeagueFigure::opsPlus ? 38 : 54;
        r.period = q.periodChosen;
        r.minimumValue = q.minimum;
        r.startYear = 1876;
        r.endYear = 2024;
        r.topCount = figureRows;
        SearchMonitor quiet;
        LeaderBoard board;
        ASSERT_EQ(runLeaderBoard(r, Sets::get().wide().source(), quiet, board),
                  SearchOutcome::ranked);
        const std::vector<FigureRow>& expected = answers[q.tag];
        ASSERT_GE(expected.size(), static_cast<std::size_t>(figureRows));
        ASSERT_EQ(board.rowCount, figureRows);
        for (int k = 0; k < figureRows; ++k) {
            const RankedEntry& e = board.table[static_cast<std::size_t>(k)];
            const FigureRow& x = expected[static_cast<std::size_t>(k)];
            const std::string name = trimmed(e.name);
            // The row's figure is sqlite3's row k's, to the display's rounding, and within a
            // thousandth (the board's single precision).
            EXPECT_NEAR(e.amount, x.value, 1e-3 * std::max(1.0, x.value)) << "row " << k + 1;
            EXPECT_EQ(
                boardRowText(r, board, k + 1).amount.find(shown(x.value)) != std::string::npos,
                true)
                << "row " << k + 1 << " " << name << " " << e.amount << " against " << x.value;
            // The player and season are sqlite3's row of that figure.
            const auto match =
                std::find_if(expected.begin(), expected.end(), [&](const FigureRow& y) {
                    return std::abs(y.value - e.amount) <= 1e-3 * std::max(1.0, y.value) &&
                           (q.periodChosen == period::careerTotal ? y.year == 0
                                                                  : y.year == e.yearOrCount) &&
                           (!plain(name) || trimmed(y.name) == name);
                });
            ASSERT_NE(match, expected.end()) << "row " << k + 1 << " " << name << " " << e.amount;
            EXPECT_EQ(e.incomplete != 0, match->incomplete) << "row " << k + 1 << " " << name;
        }
    }
}

// A classic set made before the league file, or with it removed: the boards of OPS+ and
// ERA+ show every amount N/A and marked, and every other board is the one of the same set
// with the file.
TEST(WholeHistoryBoards, AClassicSetWithoutTheLeagueFileShowsTheFiguresUnknownAndNothingElseMoves) {
    REQUIRE_SETS();
    const BoardSource with = Sets::get().late().source();
    ASSERT_TRUE(fs::exists(with.dataSetPath + leagueFileName));
    const fs::path copy =
        fs::temp_directory_path() / ("gsrank-nofile-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(with.dataSetPath, copy);
    fs::remove(copy / leagueFileName);
    BoardSource without = with;
    const std::string d = copy.string() + "/";
    without.sortIndexPath = d + sortIndexFileName;
    without.headerPath = d + headerFileName;
    without.batterPath = d + batterFileName;
    without.pitcherPath = d + pitcherFileName;
    without.dataSetPath = d;

    auto board = [](const BoardSource& source, int category, int statistic, int periodChosen,
                    int minimum) {
        LeaderBoardRequest r;
        r.category = category;
        r.statistic = statistic;
        r.period = periodChosen;
        r.minimumValue = minimum;
        r.startYear = 2022;
        r.endYear = 2024;
        r.topCount = 20;
        SearchMonitor quiet;
        LeaderBoard b;
        EXPECT_EQ(runLeaderBoard(r, source, quiet, b), SearchOutcome::ranked);
        return std::pair{r, b};
    };
    for (const auto& [category, statistic, minimum] :
         {std::tuple{boardCategory::batting, 38, 502},
          std::tuple{boardCategory::pitching, 54, 162}}) {
        for (const int periodChosen : {period::singleSeason, period::careerTotal}) {
            SCOPED_TRACE(std::to_string(statistic) + " period " + std::to_string(periodChosen));
            const auto [known, withFile] = board(with, category, statistic, periodChosen, minimum);
            const auto [r, b] = board(without, category, statistic, periodChosen, minimum);
            EXPECT_EQ(b.rowCount, withFile.rowCount);
            EXPECT_EQ(trimmed(boardRowText(known, withFile, 1).amount).find("N/A"),
                      std::string::npos);
            for (int k = 1; k <= b.rowCount; ++k) {
                EXPECT_EQ(boardRowText(r, b, k).amount, "      N/A") << "row " << k;
                EXPECT_NE(printedRowText(r, b, k).find("N/A*"), std::string::npos) << "row " << k;
            }
        }
    }
    struct Other {
        int category, statistic, periodChosen, minimum;
    };
    for (const Other& o : {Other{boardCategory::batting, 10, period::singleSeason, 0},
                           Other{boardCategory::batting, 39, period::singleSeason, 502},
                           Other{boardCategory::batting, 15, period::careerTotal, 500},
                           Other{boardCategory::pitching, 12, period::singleSeason, 150},
                           Other{boardCategory::pitching, 51, period::seasonalAverage, 0}}) {
        SCOPED_TRACE(std::to_string(o.category) + "/" + std::to_string(o.statistic));
        EXPECT_EQ(board(without, o.category, o.statistic, o.periodChosen, o.minimum).second.table,
                  board(with, o.category, o.statistic, o.periodChosen, o.minimum).second.table);
    }
    std::error_code ignored;
    fs::remove_all(copy, ignored);
}

}  // namespace
}  // namespace gs::rank
