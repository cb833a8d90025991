// The matrix sheet's printout, byte for byte on the port file, for hand-filled tables: a
// batter's season, a catcher's career totals, a first baseman's career in seasonal
// notation, a starter's and a reliever's season. Most values are 0, so that every cell
// shows the short picture; the values set show the point of .300 under that of 1.250,
// thousands separators, the seasonal row's decimal and the incomplete mark. The expected
// bytes are written out from the page's columns, not taken from the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gsform3/matrix.h"
#include "tests/gsform2/sheetblock.h"
#include "tests/lib/libtest.h"
#include "tests/print/printtest.h"

namespace gs {
namespace {

using form3::MatrixSheet;
using testing::season;
using testing::sentLines;
using testing::setStat;
using testing::sheetBlock;
using testing::SheetPlayer;

const std::string M(7, ' ');                                  // the left margin
const std::string stamp = "12-21-1991    01:30:00 PM";        // currentDateTime of the job
const std::string rule = M + std::string(123, '_') + "\r\n";  // under the column heading
const std::string shortRule = M + std::string(58, '_') + "\r\n";

std::string left(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}
std::string right(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// A line of the 132-column page with texts starting at the given columns.
std::string placed(const std::vector<std::pair<int, std::string>>& texts) {
    std::string line(132, ' ');
    for (const auto& [column, text] : texts)
        line.replace(column - 1, text.size(), text);
    return line + "\r\n";
}

// A count line: the name in columns 8 to 32, the count ending in column 39 and its mark,
// then each basis value ending 13 columns further with its mark. Values not given are 0.
struct Line {
    std::string name;
    std::string count = "0";
    std::map<int, std::string> bases = {};  // basis -> text
    std::string marks = "";                 // bases (1..8) whose value is marked, as digits
};
std::string countLine(const Line& l, int lastBasis) {
    auto mark = [&l](int basis) {
        return l.marks.find(static_cast<char>('0' + basis)) != std::string::npos ? '*' : ' ';
    };
    std::string out = M + left(l.name, 25) + right(l.count, 7) + mark(1);
    for (int basis = 2; basis <= lastBasis; ++basis) {
        const auto it = l.bases.find(basis);
        out += right(it != l.bases.end() ? it->second : ".000", 12) + mark(basis);
    }
    return out + "\r\n";
}
// An other statistic: the name in columns 8 to 53, the value ending in column 65.
std::string otherLine(const std::string& name, const std::string& value = ".000") {
    return M + left(name, 46) + right(value, 12) + " \r\n";
}

const std::vector<std::string> battingNames = {"Games",
                                               "Plate Appearances",
                                               "At Bats",
                                               "Hits",
                                               "Singles",
                                               "Doubles",
                                               "Triples",
                                               "Home Runs",
                                               "Extra Base Hits",
                                               "Total Bases",
                                               "Outs Made",
                                               "Runs",
                                               "Runs Batted In",
                                               "Walks",
                                               "Intentional Walks",
                                               "Hit by Pitch",
                                               "Strikeouts",
                                               "Sacrifice Hits",
                                               "Sacrifice Flies",
                                               "Grounded into DP's",
                                               "Attempted Stolen Bases",
                                               "Stolen Bases",
                                               "Caught Stealing"};
const std::vector<std::string> fieldingNames = {
    "Defensive Games",    "Put Outs",      "Assists",      "Errors",
    "Successful Chances", "Total Chances", "Double Plays", "Passed Balls"};
const std::vector<std::string> pitchingNames = {
    "Games",          "Games Started",  "Games in Relief",
    "Complete Games", "Games Finished", "Innings Pitched",
    "Batters Faced",  "Runs",           "Earned Runs",
    "Home Runs",      "Strikeouts",     "Baserunners",
    "Hits",           "Walks",          "Intentional Walks",
    "Hit Batsmen",    "Sacrifice Hits", "Sacrifice Flies",
    "Wild Pitches",   "Balks",          "Wins",
    "Losses",         "Starting Wins",  "Starting Losses",
    "Decisions",      "Shutouts",       "Relief Wins",
    "Relief Losses",  "Saves",          "Relief Wins Plus Saves",
    "Relief Points"};

// The pitch and the heading block with the caption.
std::vector<std::string> pageStart(const std::string& title, const std::string& caption,
                                   int captionColumn) {
    return {"<C>\r\n",
            placed({{56, title}}),
            "\r\n",
            placed({{7, " Bats   Right "}, {64, " Joe Player "}, {115, " b. Mar 04, 1960 "}}),
            placed({{7, " Throws Left  "}, {63, " 1985 to 1996 "}}),
            placed({{63, " Second Base "}, {119, "Hall of Fame "}}),
            "\r\n",
            placed({{captionColumn, caption}}),
            "\r\n"};
}

const std::string battingColumns =
    "       Statistic                  Count       /Games       Games/ "
    "         /PA          PA/     /At Bats     At Bats/        /Hits \r";
const std::string fieldingColumns =
    "\r\n       Stat at Primary Position   Count   /Def Games   Def Games/\r";
const std::string startingColumns =
    "       Statistic                  Count       /Games       Games/ "
    "         /GS          GS/          /IP          IP/           /9 \r";
const std::string reliefColumns =
    "       Statistic                  Count       /Games       Games/ "
    "        /GIR         GIR/          /IP          IP/           /9 \r";
const std::string otherColumns =
    "\r\n       Other Statistics                                     Value\r";

// The footer: the rule, the legend when a value was marked and the date ending in column
// 130, no page number; then the page is ejected and the printer reset.
std::vector<std::string> pageEnd(bool legend) {
    const std::string start = legend ? M + "* = Incomplete Data" : "";
    return {rule, left(start, 105) + stamp + "\r\n", "\f<R>\r\n"};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// The count lines of a list of names, with the lines given by name replacing the zeros.
std::vector<std::string> countLines(const std::vector<std::string>& names,
                                    const std::vector<Line>& set, int lastBasis,
                                    const std::string& zero = "0") {
    std::vector<std::string> out;
    for (const std::string& name : names) {
        Line l{name, zero};
        for (const Line& s : set)
            if (s.name == name) l = s;
        out.push_back(countLine(l, lastBasis));
    }
    return out;
}

const std::vector<std::string> battingOthers = {
    "On Base Average", "Isolated Power",      "Secondary Average",
    "Runs Created",    "Runs Created / Game", "Production",
    "Total Average",   "Strikeouts / Walks",  "Stolen Base Percentage"};
const std::vector<std::string> pitchingOthers = {
    "Complete Games Percent",    "Games Finished Percent", "Unearned Run Percent",
    "Earned Run Percent",        "Strikeouts / Walks",     "Win/Loss Percent",
    "Starting Win/Loss Percent", "Decision Percent",       "Shutout Percent",
    "Relief Win/Loss Percent"};

// The other-statistics lines of a list, with values given by name.
std::vector<std::string> otherLines(const std::vector<std::string>& names,
                                    const std::map<std::string, std::string>& values = {}) {
    std::vector<std::string> out;
    for (const std::string& name : names) {
        const auto it = values.find(name);
        out.push_back(otherLine(name, it != values.end() ? it->second : ".000"));
    }
    return out;
}

class MatrixPrint : public testing::SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        c.usePrinterDirectory(dir.path());
    }
    std::string portFile() const {
        std::ifstream in(dir.path() + "LPT1.PRN", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // A player whose seasons are all zero, for a table filled by hand.
    std::unique_ptr<FormHandOver> emptyPlayer(int category, int position, int seasons, int row) {
        SheetPlayer p;
        p.category = category;
        p.primaryPosition = position;
        p.seasons.assign(seasons, season(66, {}));
        p.startRow = row;
        return sheetBlock(p, 3);
    }
    // Starts the sheet and prints with F5, confirming the job.
    void print(FormHandOver& b) {
        MatrixSheet sheet(b);
        sheet.start();
        c.pushKey(key::enter);
        EXPECT_TRUE(sheet.handleKey(key::f5));
        EXPECT_EQ(c.keysWaiting(), 0u);
    }
    testing::ScratchDir dir;
};

TEST_F(MatrixPrint, BatterSeason) {
    auto b = emptyPlayer(0, 4, 1, 1);
    setStat(*b, 1, 1, 1, 150);         // G
    setStat(*b, 1, 1, 2, 0.3f);        // G per game: a point and 300
    setStat(*b, 1, 1, 3, 1.25f);       // games per G: 1.250, its point under the one above
    setStat(*b, 1, 25, 1, 572, true);  // PA, resting on an unknown count
    setStat(*b, 1, 2, 4, 1234.5678f);  // AB per PA: thousands separator
    setStat(*b, 1, 17, 1, 12);         // GIDP
    setStat(*b, 1, 18, 1, 140);        // DG
    setStat(*b, 1, 18, 2, 1.0f);
    setStat(*b, 1, 24, 9, 0.985f);    // FLD
    setStat(*b, 1, 25, 9, 93.333f);   // GAPP
    setStat(*b, 1, 26, 9, 151.2f);    // AGAP: printed on the career row only
    setStat(*b, 1, 1, 9, 0.381f);     // OBA
    setStat(*b, 1, 5, 9, 1294.578f);  // RC
    print(*b);

    std::vector<std::string> lines = pageStart(
        " Matrix Batting Report For ", " 1985 : Boston Red Sox, American League (Age 25)", 46);
    append(lines, {battingColumns, rule});
    append(lines, countLines(battingNames,
                             {{"Games", "150", {{2, ".300"}, {3, "1.250"}}},
                              {"Plate Appearances", "572", {}, "1"},
                              {"At Bats", "0", {{4, "1,234.568"}}},
                              {"Grounded into DP's", "12"}},
                             8));
    append(lines, {fieldingColumns, shortRule});
    append(lines, countLines({fieldingNames.begin(), fieldingNames.end() - 1},
                             {{"Defensive Games", "140", {{2, "1.000"}}}}, 3));
    append(lines,
           {otherLine("Fielding Average", ".985"),
            otherLine("Games at Primary Position Percent", "93.333"), otherColumns, shortRule});
    append(lines,
           otherLines(battingOthers, {{"On Base Average", ".381"}, {"Runs Created", "1,294.578"}}));
    append(lines, pageEnd(true));
    EXPECT_EQ(portFile(), sentLines(lines));
    // The point of .300 (basis 2) stands in column 49 as that of 1.250 (basis 3) in 62.
    const std::string out = portFile();
    const std::size_t start = out.find(M + "Games ");
    ASSERT_NE(start, std::string::npos);
    const std::string games = out.substr(start, out.find('\r', start) - start);
    EXPECT_EQ(games.substr(44, 8), "    .300");
    EXPECT_EQ(games.substr(57, 8), "   1.250");
    EXPECT_EQ(games.find('.'), 48u);
    EXPECT_EQ(games.rfind('.', 63), 61u);
    EXPECT_EQ(b->statisticNames[0][17], "Grounded into DP's");
}

TEST_F(MatrixPrint, CatcherCareerTotals) {
    auto b = emptyPlayer(0, 2, 2, 3);
    b->stats.yearsPlayed = 2;
    setStat(*b, 3, 1, 1, 300);    // G
    setStat(*b, 3, 25, 1, 1156);  // PA
    setStat(*b, 3, 23, 1, 22);    // PB
    setStat(*b, 3, 23, 2, 0.0786f);
    setStat(*b, 3, 23, 3, 12.727f);
    setStat(*b, 3, 26, 9, 151.2f);  // AGAP
    print(*b);

    std::vector<std::string> lines =
        pageStart(" Matrix Batting Report For ", " Career Totals (2 Years)", 58);
    append(lines, {battingColumns, rule});
    append(lines, countLines(battingNames, {{"Games", "300"}, {"Plate Appearances", "1,156"}}, 8));
    append(lines, {fieldingColumns, shortRule});
    append(lines,
           countLines(fieldingNames, {{"Passed Balls", "22", {{2, ".079"}, {3, "12.727"}}}}, 3));
    append(lines, {otherLine("Fielding Average"), otherLine("Games at Primary Position Percent"),
                   otherLine("Average Games at Position", "151.200"), otherColumns, shortRule});
    append(lines, otherLines(battingOthers));
    append(lines, pageEnd(false));
    EXPECT_EQ(portFile(), sentLines(lines));
}

TEST_F(MatrixPrint, FirstBasemanInSeasonalNotation) {
    auto b = emptyPlayer(0, 3, 2, 4);
    b->stats.seasonalYears = 1.851852f;  // 300 games
    b->stats.fieldingYears = 1.728395f;  // 280 defensive games
    b->stats.seasonalHundredths = 30000.0 / 162;
    b->stats.fieldingHundredths = 28000.0 / 162;
    setStat(*b, 4, 1, 1, 162);       // G
    setStat(*b, 4, 25, 1, 624.24f);  // PA
    setStat(*b, 4, 19, 1, 347.14f);  // PO
    setStat(*b, 4, 26, 9, 151.2f);   // AGAP: not on the seasonal row
    print(*b);

    std::vector<std::string> lines =
        pageStart(" Matrix Batting Report For ",
                  " Career in Seasonal Notation (1.86 Batting Years, 1.73 Fielding Years)", 35);
    append(lines, {battingColumns, rule});
    append(lines, countLines(battingNames, {{"Games", "162.0"}, {"Plate Appearances", "624.2"}}, 8,
                             "0.0"));
    append(lines, {fieldingColumns, shortRule});
    append(lines, countLines({fieldingNames.begin(), fieldingNames.end() - 1},
                             {{"Put Outs", "347.1"}}, 3, "0.0"));
    append(lines, {otherLine("Fielding Average"), otherLine("Games at Primary Position Percent"),
                   otherColumns, shortRule});
    append(lines, otherLines(battingOthers));
    append(lines, pageEnd(false));
    EXPECT_EQ(portFile(), sentLines(lines));
}

// A pitcher's season: the count lines, the other statistics and the footer.
std::vector<std::string> pitcherPage(const std::string& columns) {
    std::vector<std::string> lines = pageStart(
        " Matrix Pitching Report For ", " 1985 : Boston Red Sox, American League (Age 25)", 46);
    append(lines, {columns, rule});
    append(lines, countLines(pitchingNames,
                             {{"Games", "35", {{4, "1.167"}, {5, ".857"}}},
                              {"Innings Pitched", "201", {{8, "9.000"}}},
                              {"Hits", "190", {{8, "8.522"}}, "8"}},
                             8));
    append(lines, {otherColumns, shortRule});
    append(lines, otherLines(pitchingOthers,
                             {{"Win/Loss Percent", ".600"}, {"Complete Games Percent", "16.667"}}));
    append(lines, pageEnd(true));
    return lines;
}

TEST_F(MatrixPrint, StarterAndRelieverSeasons) {
    for (const int position : {1, 12}) {
        std::filesystem::remove(dir.path() + "LPT1.PRN");
        c.setSecondsSinceMidnight(13 * 3600 + 30 * 60);
        auto b = emptyPlayer(1, position, 1, 1);
        setStat(*b, 1, 1, 1, 35);       // G
        setStat(*b, 1, 1, 4, 1.1667f);  // G per start (or per relief game)
        setStat(*b, 1, 1, 5, 0.857f);
        setStat(*b, 1, 5, 1, 200.66667f);  // IP, a whole number among the counts
        setStat(*b, 1, 5, 8, 9.0f);
        setStat(*b, 1, 7, 1, 190);  // H
        setStat(*b, 1, 7, 8, 8.522f, true);
        setStat(*b, 1, 21, 9, 0.6f);    // PCT
        setStat(*b, 1, 4, 9, 16.667f);  // CGP
        print(*b);
        EXPECT_EQ(portFile(),
                  sentLines(pitcherPage(position == 12 ? reliefColumns : startingColumns)))
            << position;
    }
}

TEST_F(MatrixPrint, CancelRequestPrintsNothingAndRedrawsTheMatrix) {
    auto b = emptyPlayer(0, 4, 1, 1);
    setStat(*b, 1, 1, 1, 150);
    MatrixSheet sheet(*b);
    sheet.start();
    sheet.handleKey(key::down);
    c.pushKeys({key::down, key::enter});  // " Cancel Request "
    EXPECT_TRUE(sheet.handleKey(key::f5));
    EXPECT_EQ(portFile(), "");
    EXPECT_EQ(sheet.screenNumber(), 2);
    EXPECT_EQ(text(9, 2, 6), " R   ");
    EXPECT_EQ(text(5, 17, 64), " 1985 : Boston Red Sox, American League (Age 25)");
    EXPECT_EQ(text(23, 9, 71), "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections");
}

TEST_F(MatrixPrint, CompressedDisplayPrintsWithoutAskingAndEscapeStopsIt) {
    SheetPlayer p;
    p.compressed = true;
    p.seasons = {testing::battingSeason(66)};
    auto b = sheetBlock(p, 3);
    sizeFor(*b);
    MatrixSheet sheet(*b);
    sheet.start();
    bool askedToAlign = false;
    int polls = 0;
    c.setIdleHook([&](HeadlessConsole& h) {
        for (int row = 1; row <= h.rows(); ++row)
            askedToAlign |= h.screenRow(row).find("Please Align Paper") != std::string::npos;
        // ESC while the count lines print.
        if (++polls == 20) h.pushKey(key::escape);
    });
    EXPECT_TRUE(sheet.handleKey(key::f5));
    c.setIdleHook({});
    EXPECT_FALSE(askedToAlign);
    const std::string out = portFile();
    EXPECT_EQ(out.substr(0, 7), " \b<C>\r\n");
    EXPECT_NE(out.find("Games"), std::string::npos);
    EXPECT_EQ(out.find("Other Statistics"), std::string::npos);
    const std::string terminated = "      PRINTING TERMINATED .........\f<R>\r\n";
    ASSERT_GE(out.size(), terminated.size());
    EXPECT_EQ(out.substr(out.size() - terminated.size()), terminated);
    EXPECT_EQ(text(8, 2, 12), " G      150");
    EXPECT_EQ(text(41, 4, 77),
              "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Selections");
}

}  // namespace
}  // namespace gs
