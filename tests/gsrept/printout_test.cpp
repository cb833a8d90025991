// The six reports printed over the small hand-made data set, compared byte for byte with
// the pages written out from the layout rules: margins, column starts, field widths, page
// headings and footers. Then the page breaks of long lists and tables.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/gsrept/reptfixture.h"

namespace gs::testing {
namespace {

const std::string stamp = "12-21-1991    01:30:00 PM";  // the job's date and time
const std::string compressed = "\x0f";                  // pitch strings of printer type 2
const std::string normal = "\x12";
const std::string reset = "\x1b@";
// The counts of an empty breakdown row after its label.
const std::string zeros = "    0    0    0    0    0    0    0    0    0    0    0    0      0";

// n copies of a character.
std::string rep(int n, char c = ' ') {
    return std::string(n, c);
}

// The player lines of the small league, each 131 characters: margin 1-10, name from 11,
// real name from 38, positions from 60, hands from 68, born 76-87, died 91-102, career
// 106-116, then the HOF, Bat and Pit columns.
const std::string zeller =
    "          Zeller, Max                                      SS      R / R   Jan 05, 1920"
    "                  1940 - 1955   N    Y    N ";
const std::string adams =
    "          Adams, Bob                 Robert Lee            P /OF   L / L   Dec 17, 1935"
    "   Mar 09, 1990   1956 - 1970   Y    Y    Y ";
const std::string moreno =
    "          Moreno, Luis               Luis Alberto Jose     None    B / B   Feb 29, 1860"
    "   Oct 01, 1931   1880 - 1885   N    Y    Y ";
const std::string kowalski =
    "          Kowalski, Stan             Stanislaus            RP/1B   R / L   Nov 30, 1950"
    "                  1975 - 1975   N    N    Y ";
const std::string baker =
    "          Baker, Ed                  Edward                DH/LF   L / R   Aug 10, 1960"
    "                  1985 - 1991   N    Y    N ";
const std::string ames =
    "          Ames, Carl                 Carl Edward           SS/2B   R / R   Sep 01, 1938"
    "   Jun 30, 2001   1960 - 1962   N    Y    N ";

const std::string heading =
    "          Last Name, First Name      Real Name             Pos    Bat/Thr  Born"
    "           Died           Career       HOF  Bat  Pit";

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// The first lines of a breakdown of the small league: pitch, the underlined title of 55
// characters and the underlined column heading, margin 4.
std::vector<std::string> breakdownStart(const std::string& kind) {
    const std::string m = rep(4);
    return {
        normal + "\r\n",
        "\r\n",
        m + kind + " Breakdown by Primary Position (Data Set = SMALL)\r",
        m + rep(55, '_') + "\r\n",
        "\r\n\r\n",
        m + "Year    RP    P    C   1B   2B   3B   SS   LF   CF   RF   OF   DH  Total\r",
        m + rep(72, '_') + "\r\n",
        "\r\n",
    };
}

// The note and the one footer that close a breakdown: rule of 72 after the margin, the
// date and page ending in column 76, form feed and reset.
std::vector<std::string> breakdownEnd() {
    const std::string m = rep(4);
    return {
        m + "Note : In 1880, Ambidextrous Abel Quint is a Right Handed Pitcher\r\n",
        m + rep(72, '_') + "\r\n",
        rep(42) + stamp + "   Page 1\r\n",
        "\f" + reset + "\r\n",
    };
}

class PrintoutTest : public ::testing::Test {
  protected:
    PrintoutTest() : dir_(leagueSetup("SMALL", 6, 5, 3, 1990, 0)) {}
    void SetUp() override {
        dir_.addPrograms({"gsmenu"});
        writeLeague(dir_, dir_.storedSetup(), smallLeague(), smallLeagueOrders());
    }
    // Runs the program, prints the report and leaves with ESC; the port's bytes.
    std::string printed(int report) {
        ReportUser user;
        printReport(user, report);
        user.whenKeys(selectionShown, {key::escape});
        const ProgramEnd end = runReportsProgram();
        EXPECT_TRUE(user.done());
        EXPECT_EQ(end.program, "gsmenu");
        return user.printed(1);
    }
    ProgramDirectory dir_;
};

TEST_F(PrintoutTest, BiographicalListsInTheOrderOfTheirColumn) {
    struct Case {
        int report;
        std::string title;
        int titleLength;
        std::vector<std::string> players;
    };
    const std::vector<Case> cases{
        {1,
         "Biographical Data by Last Name (6 Players, Data Set = SMALL)",
         60,
         {adams, ames, baker, kowalski, moreno, zeller}},
        {2,
         "Biographical Data by Position, Year (6 Players, Data Set = SMALL)",
         65,
         {moreno, adams, zeller, ames, baker, kowalski}},
        {3,
         "Biographical Data by Position, Last Name (6 Players, Data Set = SMALL)",
         70,
         {moreno, adams, ames, zeller, baker, kowalski}},
    };
    const std::string M = rep(10);
    for (const Case& c : cases) {
        SCOPED_TRACE("report " + std::to_string(c.report));
        std::vector<std::string> job{
            compressed + "\r\n",
            M + c.title + "\r",
            "\r" + M + rep(c.titleLength, '_') + "\r\n\r\n",
            rep(123) + "..DATA..\r\n",
            heading + "\r",
            M + rep(121, '_') + "\r\n\r\n",
        };
        for (const std::string& line : c.players)
            job.push_back(line + "\r\n");
        job.push_back(M + rep(121, '_') + "\r\n");
        job.push_back(rep(97) + stamp + "   Page 1\r\n");
        job.push_back("\f" + reset + "\r\n");
        EXPECT_EQ(printed(c.report), sent(job));
    }
}

TEST_F(PrintoutTest, DecadeBreakdown) {
    const std::vector<std::string> rows{
        "    1870 " + zeros,
        "    1880     1    0    0    0    0    0    0    0    0    0    0    0      1",
        "    1890 " + zeros,
        "    1900 " + zeros,
        "    1910 " + zeros,
        "    1920 " + zeros,
        "    1930 " + zeros,
        "    1940     0    0    0    0    0    0    1    0    0    0    0    0      1",
        "    1950     0    1    0    0    0    0    0    0    0    0    0    0      1",
        "    1960     0    0    0    0    0    0    1    0    0    0    0    0      1",
        "    1970     1    0    0    0    0    0    0    0    0    0    0    0      1",
        "    1980     0    0    0    0    0    0    0    0    0    0    0    1      1",
        "    1990 " + zeros,
    };
    std::vector<std::string> job = breakdownStart("Decade");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        job.push_back(rows[r] + "\r\n");
        if (r + 1 < rows.size()) job.push_back("\r\n");  // a blank line after all but 1990
    }
    job.push_back("\r\n");  // the empty row
    job.push_back(
        "    Total    2    1    0    0    0    0    2    0    0    0    0    1      6\r\n");
    job.push_back("\r\n");
    append(job, breakdownEnd());
    EXPECT_EQ(printed(4), sent(job));
}

TEST_F(PrintoutTest, YearlyBreakdownFrom1960WithoutHistory) {
    // Last season 1990 and no history: rows 1960 to 1990, the empty row and the totals
    // (33 rows) on one page. The three debuts before 1960 have no row: they count in the
    // totals, and a note says so.
    std::vector<std::string> job = breakdownStart("Yearly");
    for (int year = 1960; year <= 1990; ++year) {
        if (year == 1960) {
            job.push_back(
                "    1960     0    0    0    0    0    0    1    0    0    0    0    0      1\r\n");
        } else if (year == 1975) {
            job.push_back(
                "    1975     1    0    0    0    0    0    0    0    0    0    0    0      1\r\n");
        } else if (year == 1985) {
            job.push_back(
                "    1985     0    0    0    0    0    0    0    0    0    0    0    1      1\r\n");
        } else {
            job.push_back("    " + std::to_string(year) + " " + zeros + "\r\n");
        }
    }
    job.push_back("\r\n");
    job.push_back(
        "    Total    2    1    0    0    0    0    2    0    0    0    0    1      6\r\n");
    job.push_back("\r\n");
    job.push_back("    Note : The Total includes 3 Players who debuted before 1960\r\n");
    append(job, breakdownEnd());
    EXPECT_EQ(printed(5), sent(job));
}

TEST(BreakdownNote, NoNoteWithoutAnAmbidextrousThrowerOrAnEarlierDebut) {
    // The decade table keeps its blank line after the totals; the season table closes
    // right after them.
    struct Case {
        int report;
        std::vector<std::string> afterTotals;
    };
    const std::vector<std::string> footer{rep(4) + rep(72, '_') + "\r\n",
                                          rep(42) + stamp + "   Page 1\r\n", "\f" + reset + "\r\n"};
    std::vector<std::string> decadeEnd{"\r\n"};
    append(decadeEnd, footer);
    const std::vector<Case> cases{{4, decadeEnd}, {5, footer}};
    for (const Case& c : cases) {
        SCOPED_TRACE("report " + std::to_string(c.report));
        ProgramDirectory dir(leagueSetup("SMALL", 6, 5, 3, 1990, 0));
        dir.addPrograms({"gsmenu"});
        std::vector<Player> players = smallLeague();
        players[2].throws = "R";  // the only one who threw with both hands
        for (Player& p : players) {
            // No debut before the first season either, which would have its own note.
            p.lastYear += std::max(0, 1960 - p.firstYear);
            p.firstYear = std::max(p.firstYear, 1960);
        }
        writeLeague(dir, dir.storedSetup(), players, smallLeagueOrders());
        ReportUser user;
        printReport(user, c.report);
        user.whenKeys(selectionShown, {key::escape});
        runReportsProgram();
        ASSERT_TRUE(user.done());
        const std::string job = user.printed(1);
        EXPECT_EQ(job.find("Note :"), std::string::npos);
        const auto totals = job.find("    Total ");
        ASSERT_NE(totals, std::string::npos);
        EXPECT_EQ(job.substr(job.find("\r\n", totals) + 2), sent(c.afterTotals));
    }
}

TEST_F(PrintoutTest, StorageAnalysis) {
    // Batting years 16 + 15 + 6 + 7 + 3 = 47 over 5 batters; pitching years 15 + 6 + 1 = 22
    // over 3 pitchers; 6 players.
    const std::string m = rep(20);
    std::vector<std::string> job{
        normal + "\r\n",
        "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
        m + "Data Storage Requirements Analysis\r",
        m + rep(41, '_') + "\r\n\r\n",
        m + "Data Set Subdirectory ......        SMALL\r\n",
        m + "Total Players ..............            6\r\n",
        "\r\n",
        m + "Total Batters & Fielders ...            5\r\n",
        m + "Total Batting Years.........           47\r\n",
        m + "Average Years / Batter .....         9.40\r\n",
        m + "Average Bytes / Batter .....          583\r\n",
        "\r\n",
        m + "Total Pitchers .............            3\r\n",
        m + "Total Pitching Years .......           22\r\n",
        m + "Average Years / Pitcher ....         7.33\r\n",
        m + "Average Bytes / Pitcher ....          455\r\n",
        "\r\n",
        m + "Total Batting  Bytes .......        2,914\r\n",
        m + "Total Pitching Bytes .......        1,364\r\n",
        m + "Total Header   Bytes .......          450\r\n",
        m + "Total Index    Bytes .......           96\r\n",
        m + "Total Other    Bytes .......          210\r\n",
        "\r\n",
        m + "Total Bytes Needed .........        5,034\r\n",
        m + rep(41, '_') + "\r\n",
        rep(36) + stamp + "\r\n",
        "\f" + reset + "\r\n",
    };
    EXPECT_EQ(printed(6), sent(job));
}

// Occurrences of a text.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The text between the n-th occurrence (from 1) of a text and the next one (or the end).
std::string section(const std::string& text, const std::string& mark, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = text.find(mark, i == 0 ? 0 : at + 1);
        if (at == std::string::npos) return "";
    }
    const std::size_t next = text.find(mark, at + 1);
    return text.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

// A data set of n players, all batting infielders of 1970, named in list order.
std::vector<Player> numberedPlayers(int n) {
    std::vector<Player> players;
    for (int i = 1; i <= n; ++i) {
        players.push_back({"Al", "Player" + std::to_string(1000 + i), "", "R", "R", 4, 0, 5, 5,
                           1950, 0, 0, 0, 1970, 1975, "N", i, 0});
    }
    return players;
}
Orders inOrder(int n) {
    Orders o;
    for (int i = 1; i <= n; ++i) {
        o.byName.push_back(i);
        o.byPositionYear.push_back(i);
        o.byPositionName.push_back(i);
    }
    return o;
}

TEST(BiographicalPages, FiftyPlayersAPageAndTheCountAnnounced) {
    struct Case {
        int players;
        std::vector<int> perPage;
    };
    const std::vector<Case> cases{{50, {50}}, {51, {50, 1}}, {101, {50, 50, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players");
        ProgramDirectory dir(leagueSetup("MANY", c.players, c.players, 0, 1991, 1));
        dir.addPrograms({"gsmenu"});
        writeLeague(dir, dir.storedSetup(), numberedPlayers(c.players), inOrder(c.players));
        ReportUser user;
        std::string note;
        user.whenKeys(selectionShown, {key::enter});
        user.when(confirmationShown, [&note](ReportUser& u) {
            note = u.screenRow(16);
            u.pushKey(key::enter);
        });
        user.whenKeys(selectionShown, {key::escape});
        runReportsProgram();
        ASSERT_TRUE(user.done());
        const int pages = static_cast<int>(c.perPage.size());
        EXPECT_NE(note.find("NOTE : This report is " + std::to_string(pages) + " pages long"),
                  std::string::npos)
            << note;

        const std::string job = user.printed(1);
        const std::string title = "Biographical Data by Last Name (" + std::to_string(c.players) +
                                  " Players, Data Set = MANY)";
        EXPECT_EQ(count(job, rep(10) + title + "\r"), pages);
        EXPECT_EQ(count(job, "..DATA..\r\n"), pages);
        int first = 1;
        for (int p = 1; p <= pages; ++p) {
            SCOPED_TRACE("page " + std::to_string(p));
            const std::string page = section(job, "..DATA..", p);
            EXPECT_EQ(count(page, ", Al "), c.perPage[p - 1]);
            // The page's first player, and its footer: mode 2 but on the last page.
            EXPECT_NE(page.find("Player" + std::to_string(1000 + first) + ", Al"),
                      std::string::npos);
            const std::string ending = p == pages ? "\f" + reset + "\r\n" : "\f\r\n";
            EXPECT_NE(page.find(stamp + "   Page " + std::to_string(p) + "\r\n" + sent({ending})),
                      std::string::npos);
            first += c.perPage[p - 1];
        }
        EXPECT_EQ(count(job, "\f"), pages);
        EXPECT_EQ(count(job, reset), 1);
        EXPECT_EQ(job.substr(job.size() - 5), "\f" + reset + "\r\n");
    }
}

TEST(BreakdownPages, SeasonsFromTheHistoryFlagFiftyRowsAPage) {
    struct Case {
        int lastYear;
        int historyFlag;
        int firstRow;  // the first season printed
        int rows;      // seasons + the empty row + the totals
    };
    const std::vector<Case> cases{
        {1990, 0, 1960, 33},
        {1973, 1, 1876, 100},
        {1973, -3, 1876, 100},  // any flag but 0 reaches back to 1876
        {1925, 1, 1876, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("last year " + std::to_string(c.lastYear) + ", history " +
                     std::to_string(c.historyFlag));
        ProgramDirectory dir(leagueSetup("SMALL", 6, 5, 3, c.lastYear, c.historyFlag));
        dir.addPrograms({"gsmenu"});
        writeLeague(dir, dir.storedSetup(), smallLeague(), smallLeagueOrders());
        ReportUser user;
        printReport(user, 5);
        user.whenKeys(selectionShown, {key::escape});
        runReportsProgram();
        ASSERT_TRUE(user.done());
        const std::string job = user.printed(1);

        const int pages = (c.rows + 49) / 50;
        EXPECT_EQ(count(job, "Year    RP    P"), pages);
        EXPECT_EQ(count(job, "\f"), pages);
        EXPECT_EQ(count(job, "   Page "), pages);
        EXPECT_NE(job.find(sent({"\r\n", rep(4) + "Yearly Breakdown"})), std::string::npos);
        EXPECT_NE(job.find(sent({rep(4) + rep(72, '_') + "\r\n", "\r\n"}) + " \b    " +
                           std::to_string(c.firstRow) + "  "),
                  std::string::npos);
        // Every page but the last ends after its fiftieth row with a mode-2 footer; the next
        // page begins with a line end and the heading.
        for (int p = 1; p < pages; ++p) {
            const std::string row = "    " + std::to_string(c.firstRow + 50 * p - 1) + "  ";
            const auto at = job.find(row);
            ASSERT_NE(at, std::string::npos) << row;
            const std::string footer =
                sent({rep(4) + rep(72, '_') + "\r\n",
                      rep(42) + stamp + "   Page " + std::to_string(p) + "\r\n", "\f\r\n", "\r\n",
                      rep(4) + "Yearly Breakdown"});
            EXPECT_EQ(job.find(footer, at), job.find("\r\n", at) + 2) << "after " << row;
        }
        // The last page: the last season, the empty row, the totals, the note, one footer.
        EXPECT_NE(job.find(" \b    " + std::to_string(c.lastYear) + "  "), std::string::npos);
        EXPECT_EQ(job.find(" \b    " + std::to_string(c.lastYear + 1) + "  "), std::string::npos);
        EXPECT_EQ(count(job, sent({"\r\n", "    Total    "})), 1);
        const std::string last = section(job, "Year    RP    P", pages);
        EXPECT_NE(last.find(rep(4) + "Note : In 1880"), std::string::npos);
        EXPECT_EQ(count(last, "   Page "), 1);
        EXPECT_EQ(job.substr(job.size() - 5), "\f" + reset + "\r\n");
    }
}

}  // namespace
}  // namespace gs::testing
