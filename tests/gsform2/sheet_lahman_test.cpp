// Well-known seasons of the league-adjusted figures, as the single-season sheet shows
// them over the whole history imported from the Lahman files: the browser's report
// computes the player's statistics against the set's LEAGUES.DAT, and the sheet of the
// season writes OPS+ or ERA+ at the foot of its column. The figures are those worked out
// from the Lahman files by the formulas (tests/stats/adjusted_lahman_test.cpp checks them
// against sqlite3 to 1e-9); here they are read off the screen, dim where the season did
// not record sacrifice flies. The published figures (the statistics sites', whose park
// factors span several seasons) stand beside them in the printed table.
//
// Needs the Lahman files and the importer; skips loudly otherwise.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "data/session.h"
#include "forms/playerreport.h"
#include "gsform2/sheet.h"
#include "tests/gsform2/sheetblock.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

struct NamedSeason {
    const char* first;
    const char* last;
    int birthYear;
    int year;
    int category;      // 0 batting (OPS+), 1 pitching (ERA+)
    const char* club;  // the caption after the year
    int shown;         // the figure on the sheet
    bool dim;          // incomplete: the season did not record sacrifice flies
    int published;     // 0: none given
};
const NamedSeason namedSeasons[] = {
    {"Pedro", "Martinez", 1971, 2000, 1, "Boston Red Sox, American League", 290, false, 291},
    {"Bob", "Gibson", 1935, 1968, 1, "St. Louis Cardinals, National League", 258, false, 258},
    {"Greg", "Maddux", 1966, 1995, 1, "Atlanta Braves, National League", 261, false, 260},
    {"David", "Cone", 1963, 1992, 1, "NY  NL, TOR AL", 128, false, 0},
    {"Aaron", "Judge", 1992, 2022, 0, "New York Yankees, American League", 209, false, 211},
    {"Mike", "Trout", 1991, 2018, 0, "Los Angeles Angels of Anaheim, American League", 204, false,
     199},
    {"Barry", "Bonds", 1964, 2001, 0, "San Francisco Giants, National League", 274, false, 259},
    {"Barry", "Bonds", 1964, 2002, 0, "San Francisco Giants, National League", 279, false, 268},
    {"Barry", "Bonds", 1964, 2004, 0, "San Francisco Giants, National League", 261, false, 263},
    {"Babe", "Ruth", 1895, 1920, 0, "New York Yankees, American League", 248, true, 255},
    {"Ted", "Williams", 1918, 1941, 0, "Boston Red Sox, American League", 228, true, 235},
    {"Mark", "McGwire", 1963, 1997, 0, "OAK AL, STL NL", 174, false, 0},
};

// The whole history made by the importer in a temporary program directory.
class WholeHistory {
  public:
    ~WholeHistory() {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    // "" on success, else what went wrong.
    std::string make() {
        dir_ = (fs::temp_directory_path() / "gssheet-XXXXXX").string();
        if (::mkdtemp(dir_.data()) == nullptr) return "no temporary directory";
        const std::string command = "'" GS_IMPORTER "' --lahman '" GS_LAHMAN_DIR "' '" + dir_ +
                                    "' MLB > '" + dir_ + "/import.log' 2>&1";
        if (std::system(command.c_str()) != 0) return "the importer failed: " + command;
        paths_ = dataSetPaths(dir_ + "/", "MLB");
        ControlRecord control;
        if (!readControl(paths_.dataSetPath, control, format_)) return "no control record";
        RecordFile file;
        if (!file.open(paths_.headerPath, recordLength<PlayerHeader>(format_)) ||
            !file.readAll(headers_))
            return "cannot read the headers";
        return "";
    }
    const PlayerHeader* find(const NamedSeason& s) const {
        for (const PlayerHeader& h : headers_) {
            if (h.firstName.trimmed() == s.first && h.lastName.trimmed() == s.last &&
                h.birthYear == s.birthYear)
                return &h;
        }
        return nullptr;
    }
    const DataSetPaths& paths() const { return paths_; }
    DataSetFormat format() const { return format_; }

  private:
    std::string dir_;
    DataSetPaths paths_;
    DataSetFormat format_ = DataSetFormat::classic;
    std::vector<PlayerHeader> headers_;
};

class NamedSeasonSheets : public testing::SheetTest {
  protected:
    static void SetUpTestSuite() {
        for (const char* table : {"People", "Teams", "Batting", "Pitching", "Appearances"}) {
            if (!fs::exists(fs::path(GS_LAHMAN_DIR) / (std::string(table) + ".csv"))) {
                skipReason_ = "the Lahman files in " GS_LAHMAN_DIR " (" + std::string(table) +
                              ".csv missing)";
                return;
            }
        }
        if (!fs::exists(GS_IMPORTER)) {
            skipReason_ = "the importer " GS_IMPORTER;
            return;
        }
        set_ = new WholeHistory;
        failure_ = set_->make();
    }
    static void TearDownTestSuite() {
        delete set_;
        set_ = nullptr;
    }
    void SetUp() override {
        testing::SheetTest::SetUp();
        if (!skipReason_.empty()) GTEST_SKIP() << "SKIPPED: this check needs " << skipReason_;
        ASSERT_TRUE(failure_.empty()) << failure_;
    }

    static inline WholeHistory* set_ = nullptr;
    static inline std::string skipReason_, failure_;
};

TEST_F(NamedSeasonSheets, TheSheetOfEachSeasonShowsItsFigureAgainstTheLeague) {
    std::ostringstream table;
    table << "\nseason" << std::string(57, ' ') << "sheet          published\n";
    for (const NamedSeason& named : namedSeasons) {
        const std::string what =
            std::string(named.first) + " " + named.last + " " + std::to_string(named.year);
        SCOPED_TRACE(what);
        const PlayerHeader* header = set_->find(named);
        ASSERT_NE(header, nullptr);
        testing::SheetPlayer p;
        p.category = named.category;
        p.seasons = {SeasonRecord{}};
        auto b = testing::sheetBlock(p);
        // The block as the browser fills it for the player, and his statistics as it computes
        // them: his season file and the set's league file.
        static_cast<DataSetPaths&>(*b) = set_->paths();
        b->dataSet.format = set_->format();
        b->header = *header;
        b->seasonCount = static_cast<int16_t>(shownSeasonCount(*header));
        b->startRow = static_cast<int16_t>(named.year - header->firstYear + 1);
        b->selectedYear = static_cast<int16_t>(named.year);
        ASSERT_TRUE(computeReportStatistics(*b));
        c.clear();
        form2::SingleSeasonSheet sheet(*b);
        sheet.start();
        EXPECT_EQ(caption().substr(0, caption().find(" (Age")),
                  std::to_string(named.year) + " : " + named.club);
        const bool pitching = named.category == 1;
        const int column = pitching ? 64 : 4;
        char shown[32];
        std::snprintf(shown, sizeof shown, pitching ? "ERA+  : %6d" : "OPS+  : %5d", named.shown);
        EXPECT_EQ(text(20, column, column + static_cast<int>(std::string(shown).size()) - 1),
                  shown);
        EXPECT_EQ(c.cell(0, 20, column + 12).foreground(),
                  named.dim ? testing::fixtureDim : testing::fixtureTitle);
        char row[160];
        std::snprintf(row, sizeof row, "%-62s %-14s %s\n", caption().c_str(),
                      text(20, column, column + 13).c_str(),
                      named.published != 0 ? std::to_string(named.published).c_str() : "-");
        table << row;
    }
    std::cout << table.str();
}

}  // namespace
}  // namespace gs
