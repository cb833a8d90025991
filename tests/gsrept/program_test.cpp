// The special reports program headless: the selection screen and its remembered choice,
// ESC to the main menu, a declined confirmation, ESC in the middle of each kind of report,
// a printer that is not ready, and the files a report needs.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/gsrept/reptfixture.h"

namespace gs::testing {
namespace {

// Runs the reports program in-process against a small league on disk, with a scripted user
// standing in for screen, keyboard and printer. A test creates the user, which installs itself as
// the console, then queues steps, and then calls runReportsProgram, which returns when the program
// ends. A step acts once, at a key wait where its condition holds, and a later step cannot
// overtake an earlier one. Steps copy the live screen into locals, while the printed job, the
// tunes and the watched messages are checked after the run. user.done() tells whether the whole
// script was played.
const std::string terminated = "      PRINTING TERMINATED .........\f\x1b@\r\n";

// The report window on the visual page: items on rows 9-14 from column 20.
constexpr int firstItemRow = 9;
constexpr int itemColumn = 20;

// The report highlighted in the window, or 0.
int highlightedReport(const ReportUser& c) {
    // The bar is recognised by the session's own colours rather than fixed numbers, so the helper
    // works under any scheme whose bar differs from the plain items. Item k sits on row 9 + k - 1,
    // so report 4 is looked for on row 12.
    const SessionSettings& s = session();
    for (int k = 1; k <= 6; ++k) {
        const Cell cell = c.cell(c.displayedPage(), firstItemRow + k - 1, itemColumn);
        if (cell.foreground() == s.barTextColour && cell.background() == s.barBackColour) return k;
    }
    return 0;
}

class ProgramTest : public ::testing::Test {
  protected:
    // The counts are players, batters, pitchers, and must agree with smallLeague(): six players,
    // five with a batting record number and three with a pitching one.
    ProgramTest() : dir_(leagueSetup("SMALL", 6, 5, 3, 1990, 0)) {}
    void SetUp() override {
        dir_.addPrograms({"gsmenu"});
        // A failed ASSERT inside writeLeague is a fatal failure during SetUp, so GoogleTest skips
        // the test body instead of running it on half a data set.
        writeLeague(dir_, dir_.storedSetup(), smallLeague(), smallLeagueOrders());
    }
    ProgramDirectory dir_;
};

TEST_F(ProgramTest, SelectionScreenRemembersTheReportAndEscapeStartsTheMenu) {
    ReportUser user;
    // One spare element lets rows[r] hold screen row r, counted from 1. Within a row the string
    // index is the column less 1.
    std::vector<std::string> rows(26);
    int firstHighlight = 0;
    int afterReport = 0;
    user.when(selectionShown, [&](ReportUser& u) {
        for (int r = 1; r <= 25; ++r)
            rows[r] = u.screenRow(r);
        firstHighlight = highlightedReport(u);
        const SessionSettings& s = session();
        // The line is 25 characters centred from column 28, so column 29 falls inside its text.
        const Cell line = u.cell(u.displayedPage(), 18, 29);
        EXPECT_EQ(line.foreground(), s.alertColour);
        EXPECT_EQ(line.background(), s.backColour);
        // Three downs move the bar from report 1 to report 4, which is what afterReport must find
        // later.
        u.pushKeys({key::down, key::down, key::down, key::enter});
    });
    user.whenKeys(confirmationShown, {key::enter});
    // The same condition is queued a second time: the first step was used up by the opening
    // screen, so this one waits for the screen that follows the print job.
    user.when(selectionShown, [&](ReportUser& u) {
        afterReport = highlightedReport(u);
        u.pushKey(key::escape);
    });
    const ProgramEnd end = runReportsProgram();
    ASSERT_TRUE(user.done());
    EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
    EXPECT_EQ(end.program, "gsmenu");
    EXPECT_FALSE(end.keepBlock);
    EXPECT_TRUE(user.shows("Please Wait ..."));

    EXPECT_EQ(rows[2].substr(32, 15), "Special Reports");
    EXPECT_EQ(rows[23].substr(1, 78),
              "          [F1] Help, [ESC] Exit Special Reports, [ENTER] Select Report        ");
    EXPECT_EQ(rows[18].substr(27, 25), "Current Data Set is SMALL");
    // The frame in code page 437 bytes, 47 columns wide from column 18. Item text starts at column
    // 21, one past the column where highlightedReport reads the bar.
    const std::vector<std::string> window{
        "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 Report "
        "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF",
        "\xB3  Biographical Data by Last Name             \xB3",
        "\xB3  Biographical Data by Position, Year        \xB3",
        "\xB3  Biographical Data by Position, Last Name   \xB3",
        "\xB3  Decade Breakdown by Primary Position       \xB3",
        "\xB3  Yearly Breakdown by Primary Position       \xB3",
        "\xB3  Data Storage Requirements Analysis         \xB3",
        "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
        "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
        "\xC4\xC4\xD9",
    };
    // Entry 0 is the top border on row 8, entries 1 to 6 are the items on rows 9 to 14, and entry
    // 7 is the bottom border on row 15.
    for (std::size_t i = 0; i < window.size(); ++i)
        EXPECT_EQ(rows[8 + i].substr(17, 47), window[i]) << "row " << 8 + i;
    EXPECT_EQ(firstHighlight, 1);
    EXPECT_EQ(afterReport, 4);
}

TEST_F(ProgramTest, DecliningTheConfirmationPrintsNothing) {
    struct Case {
        int report;
        std::vector<int> keys;  // at the confirmation
        std::string note;       // row 16
    };
    // Both ways of declining are covered: moving off the confirming choice before ENTER, and ESC.
    // Of these three reports, the page-count note is expected for report 2 alone.
    const std::vector<Case> cases{
        {2, {key::down, key::enter}, "NOTE : This report is 1 pages long"},
        {5, {key::escape}, ""},
        {6, {key::down, key::enter}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("report " + std::to_string(c.report));
        ReportUser user;
        std::string note;
        int highlight = 0;
        // Report 5 takes four downs and then ENTER. This relies on each run opening with item 1
        // highlighted: had report 2 carried over from the case before, four downs would end on 6.
        std::vector<int> choose(static_cast<std::size_t>(c.report - 1), key::down);
        choose.push_back(key::enter);
        user.whenKeys(selectionShown, choose);
        user.when(confirmationShown, [&](ReportUser& u) {
            // Row 16 is copied here because the selection screen has replaced the confirmation by
            // the time the run ends.
            note = u.screenRow(16);
            EXPECT_NE(u.screenRow(10).find("Please Align Paper and Confirm"), std::string::npos);
            EXPECT_NE(u.screenRow(23).find("[ESC] Cancel Printing, [ENTER] Confirm Printing"),
                      std::string::npos);
            for (int k : c.keys)
                u.pushKey(k);
        });
        user.when(selectionShown, [&](ReportUser& u) {
            highlight = highlightedReport(u);
            u.pushKey(key::escape);
        });
        runReportsProgram();
        ASSERT_TRUE(user.done());
        EXPECT_EQ(user.printed(1), "");
        EXPECT_EQ(highlight, c.report);
        const std::string blank(78, ' ');
        // An empty note needs its own check: find("") matches at position 0 of any string, so the
        // search below would pass whatever the row held.
        if (c.note.empty()) {
            EXPECT_EQ(note.substr(1, 78), blank);
        } else {
            EXPECT_NE(note.find(c.note), std::string::npos) << note;
        }
    }
}

TEST_F(ProgramTest, EscapeWhilePrintingEndsTheJobAndTheScreenReturns) {
    // ESC is typed once the trigger text is on the paper; the next line sees it.
    struct Case {
        int report;
        std::string trigger;
        std::string lastLine;  // the last line that went out
    };
    // Each trigger belongs to the line expected to be the last one out. Report 3 compares a
    // complete line, 123 spaces, the marker and the line end; the others compare only how the line
    // begins.
    const std::vector<Case> cases{
        {1, "Ames, Carl", "          Ames, Carl "},
        {3, "..DATA..", std::string(123, ' ') + "..DATA..\r\n"},
        {4, "    1930", "    1930     0"},
        {6, "Total Pitchers", "                    Total Pitchers ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("report " + std::to_string(c.report));
        ReportUser user;
        user.watch("    Printing Has Been    ");
        printReport(user, c.report);
        // The condition is tried whenever the job polls the keyboard, so ESC arrives at the first
        // poll after the trigger has reached the paper.
        user.when([&c](ReportUser& u) { return u.printed(1).find(c.trigger) != std::string::npos; },
                  [](ReportUser& u) { u.pushKey(key::escape); });
        user.whenKeys(selectionShown, {key::escape});
        const double started = user.exactSeconds();
        runReportsProgram();
        ASSERT_TRUE(user.done());
        const std::string job = user.printed(1);
        // Stops a short job here; otherwise the unsigned subtraction below would wrap and substr
        // would throw.
        ASSERT_GE(job.size(), terminated.size());
        EXPECT_EQ(job.substr(job.size() - terminated.size()), terminated);
        const std::string before = job.substr(0, job.size() - terminated.size());
        // A space and backspace precede each ordinary line as the ready test, so the last such
        // pair marks where the final report line starts. The termination line must come without
        // one, or the search would stop at that pair instead.
        const auto last = before.rfind(" \b");
        ASSERT_NE(last, std::string::npos);
        EXPECT_EQ(before.compare(last + 2, c.lastLine.size(), c.lastLine), 0)
            << before.substr(last);
        // The job broke off before the first page's footer.
        EXPECT_EQ(job.find("Page 1"), std::string::npos);
        EXPECT_EQ(user.tunes(), std::vector<int>{6});
        // The notice is up only during a timed wait, so it is gone from the final screen and has
        // to be caught by watch().
        EXPECT_TRUE(user.seen("    Printing Has Been    "));
        EXPECT_GE(user.exactSeconds() - started, 3.75);
    }
}

TEST_F(ProgramTest, PrinterNotReadyAtTheFirstLine) {
    // The window shows before anything goes out. A key once the printer is ready prints
    // the whole job; ESC prints nothing and gives the notice without the terminated line.
    struct Case {
        bool resume;
    };
    std::string whole;
    {
        // The reference job, printed with the printer ready throughout. The block ends this user,
        // and with it its hold on the console, before the next one is created.
        ReportUser user;
        printReport(user, 6);
        user.whenKeys(selectionShown, {key::escape});
        runReportsProgram();
        whole = user.printed(1);
    }
    // Without this check an empty reference would let the resumed case pass with nothing printed.
    ASSERT_NE(whole.find("Total Bytes Needed"), std::string::npos);
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.resume ? "resumed" : "cancelled");
        ReportUser user;
        user.watch("    Printing Has Been    ");
        // Set before the run, so that the very first line meets the printer that is not ready.
        user.setPrinterReady(1, false);
        printReport(user, 6);
        user.when([](ReportUser& u) { return u.shows(" .. PRINTER NOT READY .. "); },
                  [&c](ReportUser& u) {
                      // Not even the ready test's space and backspace may have gone out yet.
                      EXPECT_EQ(u.printed(1), "");
                      EXPECT_TRUE(u.shows(" Press Any Key To Resume "));
                      EXPECT_TRUE(u.shows("   or ESCAPE to Cancel   "));
                      // The printer becomes ready in both cases, so the key alone decides between
                      // resuming and cancelling.
                      u.setPrinterReady(1, true);
                      u.pushKey(c.resume ? 'x' : key::escape);
                  });
        user.whenKeys(selectionShown, {key::escape});
        runReportsProgram();
        ASSERT_TRUE(user.done());
        // A resumed job must match the reference byte for byte, with no line lost or sent twice.
        EXPECT_EQ(user.printed(1), c.resume ? whole : "");
        EXPECT_EQ(user.seen("    Printing Has Been    "), !c.resume);
        // Tune 6 is expected once for the printer window and once more for the cancellation
        // notice.
        const std::vector<int> tunes = c.resume ? std::vector<int>{6} : std::vector<int>{6, 6};
        EXPECT_EQ(user.tunes(), tunes);
    }
}

TEST(PrintBoxes, ReadableInEveryColourScheme) {
    // The selection bar's pair of each scheme: never white on the frame colour (white on
    // yellow in Blue and Brown, white on white in Mono).
    struct Case {
        int scheme;
        int text;
        int back;
    };
    const std::string notReady = " .. PRINTER NOT READY .. ";
    const std::string cancelled = "    Printing Has Been    ";
    const std::string printing = "        PRINTING         ";
    for (const Case c :
         {Case{0, 15, 1}, Case{1, 0, 3}, Case{2, 15, 0}, Case{3, 15, 0}, Case{4, 15, 0}}) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme));
        // The scheme has to be in the setup record before the program directory is built from it,
        // so each scheme gets its own directory instead of the fixture's.
        SetupRecord setup = leagueSetup("SMALL", 6, 5, 3, 1990, 0);
        setup.colourScheme = static_cast<int16_t>(c.scheme);
        ProgramDirectory dir(setup);
        dir.addPrograms({"gsmenu"});
        writeLeague(dir, dir.storedSetup(), smallLeague(), smallLeagueOrders());
        ReportUser user;
        user.watch(cancelled);
        user.watch(printing);
        user.setPrinterReady(1, false);
        printReport(user, 6);
        Cell box;
        user.when([&](ReportUser& u) { return u.shows(notReady); },
                  [&](ReportUser& u) {
                      // This window waits for a key, so its cell can be read in the step; the
                      // other two boxes are recorded by watch(). Each text begins with a space,
                      // whose cell still carries both colours.
                      box = u.cellOf(notReady);
                      u.pushKey(key::escape);
                  });
        user.whenKeys(selectionShown, {key::escape});
        runReportsProgram();
        ASSERT_TRUE(user.done());
        EXPECT_EQ(box.foreground(), c.text);
        EXPECT_EQ(box.background(), c.back);
        for (const std::string& shown : {printing, cancelled}) {
            // seenCell returns a default cell for a text that never appeared, so its colours mean
            // something only after this check.
            ASSERT_TRUE(user.seen(shown)) << shown;
            EXPECT_EQ(user.seenCell(shown).foreground(), c.text) << shown;
            EXPECT_EQ(user.seenCell(shown).background(), c.back) << shown;
        }
    }
}

TEST_F(ProgramTest, AMissingFileIsNamedAndTheMenuStarted) {
    struct Case {
        std::string removed;
        int report;
        std::string message;     // "" when the report prints
        bool directory = false;  // a directory stands in its place
    };
    // A directory in a file's place is no file of the set: the start-up refuses the set.
    const std::vector<Case> cases{
        {"HEADER.DAT", 1, "Player Biographical File Missing"},
        {"HEADER.DAT", 4, "Player Biographical File Missing"},
        {"HEADER.DAT", 6, "Data Set Cannot Be Read", true},
        {"SORTIDX.DAT", 2, "Player Index  File Missing"},
        {"SORTIDX.DAT", 3, "Data Set Cannot Be Read", true},
        {"SORTIDX.DAT", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed + ", report " + std::to_string(c.report));
        // A fresh directory for each case, because the case removes one of its files.
        ProgramDirectory dir(leagueSetup("SMALL", 6, 5, 3, 1990, 0));
        dir.addPrograms({"gsmenu"});
        writeLeague(dir, dir.storedSetup(), smallLeague(), smallLeagueOrders());
        std::filesystem::remove(dir.path("SMALL/" + c.removed));
        if (c.directory) std::filesystem::create_directory(dir.path("SMALL/" + c.removed));
        ReportUser user;
        if (!c.message.empty()) user.watch(c.message);
        printReport(user, c.report);
        user.whenKeys(selectionShown, {key::escape});
        // user.done() is not asserted: when the program ends early on a refused set or a missing
        // file, the steps for later screens stay queued.
        const ProgramEnd end = runReportsProgram();
        EXPECT_EQ(end.program, "gsmenu");
        if (c.message.empty()) {
            EXPECT_NE(user.printed(1).find("Yearly Breakdown"), std::string::npos);
        } else {
            EXPECT_TRUE(user.seen(c.message));
            EXPECT_TRUE(user.shows("Please Wait ..."));
            EXPECT_EQ(user.printed(1), "");
            EXPECT_FALSE(user.shows("Begin Printing"));
            // The program must leave the folder as it found it: a missing file is not created, and
            // a directory standing in its place is not removed.
            EXPECT_EQ(std::filesystem::exists(dir.path("SMALL/" + c.removed)), c.directory);
        }
    }
}

}  // namespace
}  // namespace gs::testing
