// The six special reports over the whole history, 1876 to the last season of the Lahman
// files, in one wide data set made by the importer: each biographical list prints every
// player once, the breakdowns run from 1876 and count every player, and the storage
// analysis counts the wide format's records. Skips loudly when the files are absent.
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "gsrept/biographical.h"
#include "gsrept/reporttables.h"
#include "tests/gsrept/reptfixture.h"

namespace gs::testing {
namespace {

constexpr int wholeHistoryPlayers = 20790;

// The program directory with the whole history as data set MLB, SETUP.REC naming it as the
// configuration leaves it.
class WholeHistoryReports : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* file : {"People.csv", "Batting.csv", "Pitching.csv"}) {
            if (!std::filesystem::exists(std::filesystem::path(GS_LAHMAN_DIR) / file)) {
                GTEST_SKIP() << "SKIPPED: the whole-history reports need the Lahman files in "
                             << GS_LAHMAN_DIR << " (" << file << " missing)";
            }
        }
        dir_.addPrograms({"gsmenu"});
        const std::string command = std::string("'") + GS_IMPORTER + "' --lahman '" +
                                    GS_LAHMAN_DIR + "' '" + dir_.path(".") + "' MLB >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ASSERT_TRUE(examineDataSet(dir_.path("MLB/"), shape_, problem_)) << problem_;
        ASSERT_EQ(shape_.format, DataSetFormat::wide);
        SetupRecord setup = dir_.storedSetup();
        setup.dataSetName.assign("MLB");
        copyControlIntoSetup(shape_.control, shape_.format, setup);
        dir_.writeSetupFile(setup);
    }

    // What the printer port receives for the report, its lines without the ready test's
    // space and backspace.
    std::vector<std::string> printedLines(int report) {
        ReportUser user;
        user.setIdleLimit(1000000);  // the job polls the keyboard as it prints 416 pages
        printReport(user, report);
        user.whenKeys(selectionShown, {key::escape});
        EXPECT_EQ(runReportsProgram().program, "gsmenu");
        EXPECT_TRUE(user.done());
        std::vector<std::string> lines;
        std::string text = user.printed(1);
        for (std::size_t at = 0; (at = text.find(" \b", at)) != std::string::npos;)
            text.erase(at, 2);
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            lines.push_back(text.substr(start, end - start));
        }
        return lines;
    }

    ProgramDirectory dir_{leagueSetup("MLB", 0, 0, 0, 0, 0)};
    DataSetShape shape_;
    std::string problem_;
};

TEST_F(WholeHistoryReports, EachBiographicalListPrintsEveryPlayerOnce) {
    std::vector<PlayerHeader> headers;
    RecordFile file;
    ASSERT_TRUE(file.open(dir_.path("MLB/HEADER.DAT"), wideHeaderRecordLength));
    ASSERT_TRUE(file.readAll(headers));
    ASSERT_EQ(headers.size(), static_cast<std::size_t>(wholeHistoryPlayers));
    for (const int report : {1, 2, 3}) {
        SCOPED_TRACE("report " + std::to_string(report));
        std::map<std::string, int> expected;
        for (const PlayerHeader& h : headers)
            ++expected[rept::biographicalLine(h, rept::pageSettings(report).marginWidth)];
        const std::vector<std::string> lines = printedLines(report);
        int players = 0;
        std::map<std::string, int> printed;
        for (const std::string& line : lines) {
            if (expected.count(line) != 0) {
                ++printed[line];
                ++players;
            }
        }
        EXPECT_EQ(players, wholeHistoryPlayers);
        EXPECT_EQ(printed, expected) << "every player once";
        const std::string title = rept::biographicalTitle(report, wholeHistoryPlayers, "MLB");
        int titles = 0;
        for (const std::string& line : lines)
            titles += line.find(title) != std::string::npos ? 1 : 0;
        EXPECT_EQ(titles, (wholeHistoryPlayers + rept::playersPerPage - 1) / rept::playersPerPage)
            << "one heading a page of fifty";
    }
}

TEST_F(WholeHistoryReports, BreakdownsRunFrom1876AndTheStorageCountsTheWideRecords) {
    const auto lineWith = [](const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return line;
        }
        return std::string();
    };
    const std::string last = std::to_string(shape_.control.lastYear);
    // The total of a breakdown's Total row: its last figure.
    const auto total = [](const std::string& line) {
        std::istringstream figures(line.substr(line.find("Total") + 5));
        std::string figure, lastFigure;
        while (figures >> figure)
            lastFigure = figure;
        return lastFigure;
    };
    const std::vector<std::string> decades = printedLines(4);
    EXPECT_NE(lineWith(decades, "    1870 "), "");
    EXPECT_NE(lineWith(decades, "    2020 "), "");
    EXPECT_EQ(total(lineWith(decades, "    Total ")), std::to_string(wholeHistoryPlayers));
    const std::vector<std::string> seasons = printedLines(5);
    EXPECT_NE(lineWith(seasons, "    1876 "), "") << "the first row is the set's first season";
    EXPECT_EQ(lineWith(seasons, "    1875 "), "");
    EXPECT_NE(lineWith(seasons, "    " + last + " "), "");
    EXPECT_EQ(total(lineWith(seasons, "    Total ")), std::to_string(wholeHistoryPlayers));
    EXPECT_EQ(lineWith(seasons, "debuted before"), "") << "nobody debuted before 1876";
    const std::vector<std::string> storage = printedLines(6);
    const struct {
        const char* label;
        const char* figure;
    } figures[] = {
        {"Total Players ....", "20,790"},      {"Total Batting Years..", "119,659"},
        {"Total Pitchers ....", "10,701"},     {"Total Pitching Years ..", "60,537"},
        {"Total Header   Bytes", "1,683,990"},  // 20,790 headers of 81 bytes
        {"Total Index    Bytes", "665,280"},    // and index records of 32
        {"Total Batting  Bytes", "7,418,858"},  // 62 bytes a season
    };
    for (const auto& f : figures) {
        const std::string line = lineWith(storage, f.label);
        EXPECT_NE(line.find(std::string(" ") + f.figure), std::string::npos)
            << f.label << ": " << line;
    }
}

}  // namespace
}  // namespace gs::testing
