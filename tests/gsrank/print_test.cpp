// The Leader Board's printout, byte for byte on the port file: a seven-row board with a
// two-team season, a three-team season, ties and an incomplete amount; boards of 60 and
// 200 rows over two and four pages; a seasonal average; a job cancelled at the
// confirmation and one cancelled while it prints. The expected bytes are written out from
// the page layout (margin, column widths, the footer ending in column 79), not taken from
// the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gsrank/board.h"
#include "tests/gsrank/boarduser.h"
#include "tests/print/printtest.h"

namespace gs::rank {
namespace {

using testing::BoardUser;
using testing::League;
using testing::LeaguePlayer;
using testing::RankDirectory;
using testing::season;
using testing::sentLines;

const std::string M = "   ";                            // the left margin
const std::string rule = M + std::string(76, '_');      // the headings' and the footer's rule
const std::string stamp = "12-21-1991    01:30:00 PM";  // currentDateTime of the job

std::string spaces(std::size_t n) {
    return std::string(n, ' ');
}
// A number right-aligned in a width.
std::string right(const std::string& text, std::size_t width) {
    return spaces(width > text.size() ? width - text.size() : 0) + text;
}
std::string right(int n, std::size_t width) {
    return right(std::to_string(n), width);
}

// The page header: the three titles centred over the 76 columns after two blanks, an empty
// line, the two headings (the second overprinted by the rule), an empty line.
std::vector<std::string> header(const std::string& t1, const std::string& t2, const std::string& t3,
                                bool single) {
    const std::string h1 = single ? "     Pri " + spaces(68) : "     Pri  No of " + spaces(61);
    const std::string h2 =
        single ? "Rank Pos   Year  Name                          Amount   Age  Tm  Lg   Career "
               : "Rank Pos  Years  Name                          Amount   Age  Tm  Lg   Career ";
    std::vector<std::string> lines;
    for (const std::string& t : {t1, t2, t3})
        lines.push_back(spaces((76 - t.size()) / 2 + 2) + t + "\r\n");
    lines.push_back("\r\n");
    lines.push_back(M + h1 + "\r\n");
    lines.push_back(M + h2 + "\r");
    lines.push_back(rule + "\r\n\r\n");
    return lines;
}

// One printed row: rank (3), "   " + position, "  " + season or count (5), "  " + name,
// a blank, dots to 25, a blank, the amount (9) and its mark, the age (5), the club and
// league (8), a blank and the career.
std::string row(const std::string& rank, const std::string& position, const std::string& year,
                const std::string& name, const std::string& amount, char mark,
                const std::string& age, const std::string& club, const std::string& career) {
    return M + rank + "   " + position + "  " + year + "  " + name + " " +
           std::string(25 - name.size(), '.') + " " + amount + mark + age + club + " " + career +
           "\r\n";
}

// The footer: the rule, the legend (when a marked amount is on the page) and the date,
// time and page number ending in column 79, and the form feed.
std::vector<std::string> footer(int page, bool legend) {
    const std::string tail = stamp + "   Page " + std::to_string(page);
    std::string line = legend ? M + "* = Incomplete Data" : "";
    line += spaces(79 - tail.size() - line.size());
    return {rule + "\r\n", line + tail + "\r\n", "\f\r\n"};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

class BoardPrint : public ::testing::Test {
  protected:
    void open(League& league, const LeaderBoardRequest& r) {
        dir = std::make_unique<RankDirectory>(league);
        u.usePrinterDirectory(dir->path(""));
        s = dir->settings();
        setWindowColours(window, s.windowColours);
        screen = std::make_unique<BoardScreen>(s, r, window);
        ASSERT_EQ(screen->search(), SearchOutcome::ranked);
        screen->showRanked();
    }
    // F5 with the keys given for the confirmation, at 1:30 in the afternoon.
    void print(std::vector<int> keys = {key::enter}) {
        for (int k : keys)
            u.pushKey(k);
        u.setSecondsSinceMidnight(13.5 * 3600);
        EXPECT_EQ(screen->handleKey(key::f5), BoardAction::stay);
    }
    std::string portFile() const {
        std::ifstream in(dir->path("LPT1.PRN"), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static LeaderBoardRequest request(int statistic, int top, int periodChosen = 1) {
        LeaderBoardRequest r;
        r.category = 1;
        r.statistic = statistic;
        r.topCount = top;
        r.period = periodChosen;
        r.startYear = 1960;
        r.endYear = 1991;
        return r;
    }

    BoardUser u;
    std::unique_ptr<RankDirectory> dir;
    SessionSettings s;
    WindowRecord window;
    std::unique_ptr<BoardScreen> screen;
};

constexpr int extraBaseHits = 4;

// Extra base hits of six batters: a two-team season, a three-team season, an unknown
// doubles count, equal amounts of one player and of two players, a name cut at 22.
League sevenRows() {
    auto hits = [](int team, int d, int t, int hr, int team2 = 0) {
        return season(
            team, {{bat::games, 100}, {bat::doubles, d}, {bat::triples, t}, {bat::homeRuns, hr}},
            team2);
    };
    LeaguePlayer abel{"Al", "Abel", 9, 1960};
    abel.batting = {hits(66, 30, 5, 40)};
    LeaguePlayer bauer{"Bo", "Bauer", 3, 1960};
    bauer.batting = {hits(107, 9999, 2, 30), hits(107, 20, 0, 12)};
    LeaguePlayer carr{"Cy", "Carr", 2, 1960};
    carr.batting = {hits(66, 25, 3, 20, 81)};
    LeaguePlayer dorn{"Di", "Dorn", 6, 1961};
    dorn.batting = {hits(1, 10, 1, 5)};
    LeaguePlayer esch{"Ed", "Esch", 0, 1961};
    esch.batting = {hits(136, 15, 0, 0)};
    LeaguePlayer long_{"Maximilian", "Featherstonehaugh", 8, 1960};
    long_.birthMonth = 7;
    long_.batting = {hits(121, 12, 2, 2)};
    League league;
    league.add(abel).add(bauer).add(carr).add(dorn).add(esch).add(long_);
    return league;
}

TEST_F(BoardPrint, SevenRowsOnOnePageWithTheLegend) {
    League league = sevenRows();
    open(league, request(extraBaseHits, 10));
    print();
    std::vector<std::string> lines{"\x12\r\n"};
    append(lines, header("The Ten Players", "with the Most Extra Base Hits in a Single Season",
                         " between 1960 and 1991", true));
    const std::string bos = "  BOS AL", chi = "  CHI NL";
    append(
        lines,
        {
            row("  1", "RF", " 1960", "Al Abel", "       75", ' ', "   25", bos, " 1960-60"),
            row("  2", " C", " 1960", "Cy Carr", "       48", ' ', "   25", "  2  Tms", " 1960-60"),
            row("  3", "1B", " 1960", "Bo Bauer", "       32", '*', "   25", chi, " 1960-61"),
            row("   ", "1B", " 1961", "Bo Bauer", "       32", ' ', "   26", chi, " 1960-61"),
            row("  5", "SS", " 1961", "Di Dorn", "       16", ' ', "   26", "  3  Tms", " 1961-61"),
            row("   ", "CF", " 1960", "Maximilian Featherston", "       16", ' ', "   24",
                "  LA  NL", " 1960-60"),
            row("  7", "  ", " 1961", "Ed Esch", "       15", ' ', "   26", "  PIT NL", " 1961-61"),
        });
    append(lines, footer(1, true));
    EXPECT_EQ(portFile(), sentLines(lines));
    EXPECT_NE(u.row(23).find("[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections"),
              std::string::npos);
    EXPECT_EQ(u.row(9).substr(2, 3), "  1");  // the board again
}

// n batters of 1960 with 300 - k extra base hits each (all home runs), the one at
// `unknownRow` with an unknown doubles count.
League generated(int n, int unknownRow) {
    League league;
    for (int k = 1; k <= n; ++k) {
        LeaguePlayer p{"Al", "Gen" + std::to_string(1000 + k), 4, 1960};
        p.batting = {season(66, {{bat::games, 100},
                                 {bat::doubles, k == unknownRow ? 9999 : 0},
                                 {bat::homeRuns, 300 - k}})};
        league.add(p);
    }
    return league;
}

TEST_F(BoardPrint, FiftyRowsAPageEachWithItsHeaderAndFooter) {
    struct Case {
        int units, top, unknownRow;
        const char* title;
    } cases[] = {
        {60, 100, 55, "The One Hundred Players"},
        {200, 200, 0, "The Two Hundred Players"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        League league = generated(c.units, c.unknownRow);
        open(league, request(extraBaseHits, c.top));
        print();
        std::vector<std::string> lines{"\x12\r\n"};
        int page = 1;
        bool legend = false;
        for (int k = 1; k <= c.units; ++k) {
            if (k % 50 == 1) {
                append(lines, header(c.title, "with the Most Extra Base Hits in a Single Season",
                                     " between 1960 and 1991", true));
            }
            const bool marked = k == c.unknownRow;
            legend = legend || marked;
            lines.push_back(row(right(k, 3), "2B", " 1960", "Al Gen" + std::to_string(1000 + k),
                                right(300 - k, 9), marked ? '*' : ' ', "   25", "  BOS AL",
                                " 1960-60"));
            if (k % 50 == 0 || k == c.units) {
                append(lines, footer(page++, legend));
                legend = false;
            }
        }
        EXPECT_EQ(portFile(), sentLines(lines));
        EXPECT_EQ(page - 1, (c.units + 49) / 50);
        std::filesystem::remove(dir->path("LPT1.PRN"));
    }
}

TEST_F(BoardPrint, ASeasonalAverageShowsYearsAndTwoPlaces) {
    League league;
    LeaguePlayer full{"Sy", "Full", 5, 1960};
    full.batting = {season(66, {{bat::games, 162}, {bat::atBats, 600}, {bat::homeRuns, 30}})};
    LeaguePlayer half{"Sy", "Half", 5, 1960};
    half.batting = {season(66, {{bat::games, 81}, {bat::atBats, 300}, {bat::homeRuns, 20}})};
    league.add(full).add(half);
    LeaderBoardRequest r = request(10, 10, period::seasonalAverage);
    r.endYear = 1960;
    r.minimumValue = 350;
    r.minimumSeasons = 0.5f;
    open(league, r);
    print();
    std::vector<std::string> lines{"\x12\r\n"};
    append(lines, header("The Ten Players", "with the Most Home Runs as a Seasonal Average",
                         " in 1960 with at least 350 At Bats and 0.5 Years", false));
    append(
        lines,
        {row("  1", "3B", " 0.50", "Sy Half", "    40.00", ' ', "  N/A", "     N/A", " 1960-60"),
         row("  2", "3B", " 1.00", "Sy Full", "    30.00", ' ', "  N/A", "     N/A", " 1960-60")});
    append(lines, footer(1, false));
    EXPECT_EQ(portFile(), sentLines(lines));
}

TEST_F(BoardPrint, ATitleLongerThanTheRuleStartsOneBlankIn) {
    // 77 characters: INT((76 - 77) / 2) + 2 = INT(-0.5) + 2 gives one blank, not two.
    const std::string longTitle =
        "with the Lowest Total Chances / G at his Prime Position as a Seasonal Average";
    ASSERT_EQ(longTitle.size(), 77u);
    League league;
    LeaguePlayer glove{"Sy", "Glove", 6, 1960};
    glove.batting = {season(66, {{bat::games, 100},
                                 {bat::defensiveGames, 100},
                                 {bat::putOuts, 200},
                                 {bat::assists, 50},
                                 {bat::errors, 10}})};
    league.add(glove);
    LeaderBoardRequest r = request(12, 10, period::seasonalAverage);
    r.category = 3;
    r.order = order::least;
    r.endYear = 1960;
    open(league, r);
    print();
    std::vector<std::string> lines{"\x12\r\n"};
    std::vector<std::string> head = header("The Ten Players", "", " in 1960", false);
    head[1] = " " + longTitle + "\r\n";
    append(lines, head);
    append(lines, {row("  1", "SS", " 0.62", "Sy Glove", "     2.60", ' ', "  N/A", "     N/A",
                       " 1960-60")});
    append(lines, footer(1, false));
    EXPECT_EQ(portFile(), sentLines(lines));
}

TEST_F(BoardPrint, CancelledAtTheConfirmationPrintsNothing) {
    League league = sevenRows();
    open(league, request(extraBaseHits, 10));
    print({key::down, key::enter});
    EXPECT_EQ(portFile(), "");
    EXPECT_EQ(u.row(9).substr(2, 3), "  1");
    EXPECT_NE(u.row(23).find("[F5] Print Report"), std::string::npos);
}

TEST_F(BoardPrint, EscapeWhilePrintingStopsTheJob) {
    League league = generated(60, 0);
    open(league, request(extraBaseHits, 100));
    bool notice = false;
    u.watchTicks(
        [&notice](BoardUser& user) { notice = notice || user.shows("Printing Has Been"); });
    u.when([this](BoardUser&) { return portFile().find('\f') != std::string::npos; },
           [](BoardUser& user) { user.pushKey(key::escape); });
    print();
    std::vector<std::string> lines{"\x12\r\n"};
    append(lines,
           header("The One Hundred Players", "with the Most Extra Base Hits in a Single Season",
                  " between 1960 and 1991", true));
    for (int k = 1; k <= 50; ++k)
        lines.push_back(row(right(k, 3), "2B", " 1960", "Al Gen" + std::to_string(1000 + k),
                            right(300 - k, 9), ' ', "   25", "  BOS AL", " 1960-60"));
    append(lines, footer(1, false));
    EXPECT_EQ(portFile(), sentLines(lines) + "      PRINTING TERMINATED .........\f\x1b@\r\n");
    EXPECT_TRUE(notice);
    EXPECT_EQ(u.tunes(), std::vector<int>{6});
    EXPECT_EQ(u.row(9).substr(2, 3), "  1");
}

}  // namespace
}  // namespace gs::rank
