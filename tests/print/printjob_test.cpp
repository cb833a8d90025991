// The printing library on the headless console: the confirmation dialog, line output with
// the printer-not-ready loop, resending after a partial send, cancellation, page footers,
// heading lines, print cells, the footer date and the grouped counts.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/print/countformat.h"
#include "lib/print/datetime.h"
#include "lib/print/printjob.h"
#include "lib/print/sheetheading.h"
#include "lib/print/statisticline.h"
#include "stats/stattable.h"
#include "tests/print/printtest.h"

namespace gs {
namespace {

using testing::PrintTest;
using testing::sentLine;
using testing::sentLines;

const std::string notReadyText = " .. PRINTER NOT READY .. ";
// 80 characters, the first 62 all different, so a part lost or sent twice after a cut at 40 would
// show in the comparison.
const std::string eightyCharacters =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefgh";

// ---------------------------------------------------------------- currentDateTime and formatCount

TEST(DateTime, HourOnTheTwelveHourClock) {
    struct Case {
        double seconds;
        const char* expected;
    };
    // Hours 13 to 23 have 12 taken off, noon stays 12, and the hour after midnight stays 00
    // instead of turning into 12.
    const Case cases[] = {
        {5 * 60, "12-21-1991    00:05:00 AM"},               // after midnight: 00
        {12 * 3600 + 30 * 60, "12-21-1991    12:30:00 PM"},  // half past noon
        {13 * 3600 + 30 * 60, "12-21-1991    01:30:00 PM"},  // half past one
        {11 * 3600 + 59 * 60 + 59, "12-21-1991    11:59:59 AM"},
        {23 * 3600 + 9 * 60 + 7, "12-21-1991    11:09:07 PM"},
    };
    HeadlessConsole console;
    setConsole(&console);
    console.setDate(1991, 12, 21);
    for (const Case& c : cases) {
        console.setSecondsSinceMidnight(c.seconds);
        std::string text;
        int length = 0;
        // Both arguments are results. The text is 10 characters of date, 4 blanks, 8 of time and "
        // AM" or " PM", together 25.
        currentDateTime(text, length);
        EXPECT_EQ(text, c.expected) << c.seconds;
        EXPECT_EQ(length, 25);
    }
    // The console is a local object, so the program must let go of it before the test returns.
    setConsole(nullptr);
}

TEST(CountFormat, ElevenColumnsWithCommas) {
    struct Case {
        int32_t value;
        const char* expected;
    };
    // 123,456,789 fills the eleven columns exactly. A tenth digit would need 13 with its commas,
    // so the commas are dropped, and the text is then 10 long with no padding.
    const Case cases[] = {
        {1234567, "  1,234,567"}, {999, "        999"},       {0, "          0"},
        {1000, "      1,000"},    {123456, "    123,456"},    {123456789, "123,456,789"},
        {1000000, "  1,000,000"}, {1234567890, "1234567890"},  // ten digits: plain
    };
    for (const Case& c : cases) {
        std::string text;
        formatCount(c.value, text);
        EXPECT_EQ(text, c.expected) << c.value;
    }
}

// ---------------------------------------------------------------- addStatisticToLine

TEST(PrintCell, ShortPictureKeepsThePointInItsColumn) {
    struct Case {
        float value;
        float threshold;
        const char* picture;
        int pad;
        const char* text;
        int padAfter;
    };
    // The places before the point move from the text into the padding, so their sum stays the
    // same: 1 + 7 for "###.###" becomes 4 + 4 with ".300", and 2 + 8 for "#,###.##" becomes 7 + 3
    // with ".05". The thresholds 0.9995 and 0.995 are where rounding would reach 1.000 and 1.00
    // and the leading digit is needed.
    const Case cases[] = {
        {0.3f, 0.9995f, "###.###", 1, ".300", 4},  // three more pad spaces
        {0.0f, 0.9995f, "###.###", 1, ".000", 4},  // a point and zeros
        {1.25f, 0.9995f, "###.###", 1, "  1.250", 1},
        {0.05f, 0.995f, "#,###.##", 2, ".05", 7},        // the comma counts as a position
        {0.3f, 0.0f, "#.###", 3, "0.300", 3},            // threshold 0: the picture itself
        {1234567.0f, 0.0f, "###,###", 1, "-34,567", 1},  // overflow mark turned into "-"
    };
    for (const Case& c : cases) {
        // The padding is passed in and changed by the call, so each case works on its own copy.
        int pad = c.pad;
        EXPECT_EQ(printCellText(c.value, c.threshold, c.picture, pad), c.text) << c.value;
        EXPECT_EQ(pad, c.padAfter) << c.value;
    }
}

TEST_F(PrintTest, AddBuildsTheLineAndMarksIncompleteValues) {
    // A table for one season; row 1 is the season and row 2 the career.
    StatTable table(1);
    table.setValue(1, 1, 1, 12.0f);
    table.setValue(1, 3, 6, 0.3f);
    table.setMark(1, 3, 6, 1);
    table.setValue(2, 1, 9, 1.25f);
    PrintState& ps = printState();
    // The print state keeps a plain pointer to this local table, which has to stay alive as long
    // as cells are added.
    ps.statTable = &table;
    startPrintJob(132, 6, 8, 1);

    // The label is padded to 10 columns after the margin of 6, then the cell follows: 1 blank, 7
    // for the picture and 1 for the mark, 25 characters in all.
    addStatisticToLine("Games", 10, 1, 1, 1, 0, "###,###", 1);
    EXPECT_EQ(ps.printLineText,
              "      Games      "
              "     12 ");
    // An unmarked value leaves the legend flag alone.
    EXPECT_EQ(ps.incompleteSeen, 0);
    // An empty label of width 0 adds just the cell, which is how several figures get onto one
    // line.
    addStatisticToLine("", 0, 1, 3, 6, 0.9995f, "#.###", 5);
    EXPECT_EQ(ps.printLineText,
              "      Games      "
              "     12 "
              "      .300*");
    // Adding a marked value is enough to set the flag; the page footer later reads it to print the
    // legend.
    EXPECT_EQ(ps.incompleteSeen, 1);
    EXPECT_EQ(console.printed(1), "");  // nothing printed while the line is built

    // In this mode each call sends its own line at once, starting again from the margin. The
    // unfinished line built above does not appear in the output.
    ps.itemLineMode = 1;
    addStatisticToLine("On Base Average", 20, 2, 1, 9, 0.9995f, "###.###", 5);
    EXPECT_EQ(console.printed(1), sentLine("      On Base Average     "
                                           "       1.250 \r\n"));
}

TEST_F(PrintTest, AFigureWithoutAValueIsWrittenNotApplicableAndMarkedWhenUnknown) {
    StatTable table(1);
    // Both marks print "N/A" in place of a number, but just the unknown one adds "*" and calls for
    // the legend; a figure that simply has no value is not incomplete data.
    table.setMark(1, 7, 9, noValueMark);
    table.setMark(1, 4, 9, unknownValueMark);
    PrintState& ps = printState();
    ps.statTable = &table;
    startPrintJob(80, 2, 0, 0);
    // "N/A" is set flush right in the picture's width: 2 blanks of padding, 2 more to fill
    // "#####", the text, and a blank mark column.
    addStatisticToLine("OPS+", 6, 1, 7, 9, 0.9995f, "#####", 2);
    EXPECT_EQ(ps.printLineText, "  OPS+      N/A ");
    EXPECT_EQ(ps.incompleteSeen, 0);
    addStatisticToLine("", 0, 1, 4, 9, 0.9995f, "#.###", 1);
    EXPECT_EQ(ps.printLineText, "  OPS+      N/A    N/A*");
    EXPECT_EQ(ps.incompleteSeen, 1);
}

// ---------------------------------------------------------- printHeadingLine, printSheetHeading

TEST(HeadingLine, CentreColumnByPageWidth) {
    // 132 columns: left from column 6, "CENTRE" from (132 - 6) / 2 + 3 + 1 = 67, right
    // ending in column 131.
    EXPECT_EQ(headingLine(132, 6, "LEFT", "CENTRE", "RIGHT"),
              std::string(5, ' ') + "LEFT" + std::string(57, ' ') + "CENTRE" +
                  std::string(54, ' ') + "RIGHT" + " ");
    // 80 columns: the centre from (80 - 6) / 2 + 1 + 1 = 39.
    EXPECT_EQ(headingLine(80, 6, "", "CENTRE", ""),
              std::string(38, ' ') + "CENTRE" + std::string(36, ' '));
}

TEST(HeadingLine, ALongCentreTextNeverWritesOverTheTextBeforeIt) {
    // Margin 19 on 80 columns: "Bats   Left" ends in column 29, while a 27-character name
    // would start in column (80 - 27) / 2 + 2 = 28; it starts after one blank instead.
    const std::string name = "Gene Ackerly (Eugene Wayne)";
    // "Bats   Left" takes columns 19 to 29, column 30 is the blank, the name runs from 31 to 57,
    // and the right text still ends in column 79.
    EXPECT_EQ(headingLine(80, 19, "Bats   Left", name, "b. Jan 05, 1950"),
              std::string(18, ' ') + "Bats   Left" + " " + name + std::string(7, ' ') +
                  "b. Jan 05, 1950" + " ");
    // A right text that would meet the centre also keeps one blank; the line grows.
    EXPECT_EQ(headingLine(20, 1, "", "CENTRE-TEXT", "RIGHTSIDE"),
              std::string(5, ' ') + "CENTRE-TEXT" + " " + "RIGHTSIDE");
}

TEST_F(PrintTest, HeadingBlockOfTheSheets) {
    startPrintJob(80, 7, 9, 1);
    PrintState& ps = printState();
    // The heading prints this title with one blank added in front, which makes it 32 characters
    // and is counted when it is centred.
    ps.reportTitle = "Single Year Batting Report For ";
    ps.sheetCaption = "1987 Season";
    PrintHeading h;
    h.batsText = "Bats R";
    h.playerTitle = "Joe";
    h.bornText = "b. 1960";
    h.throwsText = "Throws L";
    h.careerYearsText = "1980";
    // An empty text leaves its place blank; the line is still filled up to 80 columns.
    h.diedText = "";
    h.positionText = "Catcher";
    h.hallOfFameText = "HOF";
    printSheetHeading(h);
    // The centre texts start at (80 - length) / 2 + 2; left texts in column 7; right texts
    // end in column 79.
    const std::string title = " Single Year Batting Report For ";  // 32 characters: column 26
    // Odd lengths round down when centred: "Joe" starts at (80 - 3) / 2 + 2 = 40 and "Catcher" at
    // (80 - 7) / 2 + 2 = 38.
    EXPECT_EQ(
        console.printed(1),
        sentLines({std::string(25, ' ') + title + std::string(23, ' ') + "\r\n", "\r\n",
                   std::string(6, ' ') + "Bats R" + std::string(27, ' ') + "Joe" +
                       std::string(30, ' ') + "b. 1960" + " \r\n",
                   std::string(6, ' ') + "Throws L" + std::string(25, ' ') + "1980" +
                       std::string(37, ' ') + "\r\n",
                   std::string(37, ' ') + "Catcher" + std::string(32, ' ') + "HOF" + " \r\n",
                   "\r\n", std::string(35, ' ') + "1987 Season" + std::string(34, ' ') + "\r\n",
                   "\r\n"}));
}

// ---------------------------------------------------------------- printPageFooter

class FooterTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        // Set before the job starts, so the footer's date and time are the fixed stamp below.
        console.setDate(1991, 12, 21);
        console.setSecondsSinceMidnight(13 * 3600 + 30 * 60);
        startPrintJob(132, 6, 8, 1);
        // Title and player line are needed by the page break, which prints them again at the top
        // of the next page.
        printState().reportTitle = "Almanac Batting Report For ";
        printState().printTitleLine = "JOE DOE  2B";
    }
    const std::string rule = std::string(6, ' ') + std::string(124, '_') + "\r\n";
    const std::string stamp = "12-21-1991    01:30:00 PM";
};

TEST_F(FooterTest, MorePagesFollow) {
    printState().incompleteSeen = 1;
    // The page number is passed by reference and moves on by one with each footer.
    int page = 2;
    printPageFooter(page, 1, pageEnding::morePages);
    // Legend from column 7, then date, time and page ending in column 130.
    EXPECT_EQ(console.printed(1),
              sentLines({rule,
                         std::string(6, ' ') + "* = Incomplete Data" + std::string(71, ' ') +
                             stamp + "   Page 2\r\n",
                         "\f\r\n", "      Almanac Batting Report For JOE DOE  2B\r",
                         "      " + std::string(38, '_') + "\r\n"}));
    EXPECT_EQ(page, 3);
    // Cleared with the page, so the next one shows the legend just when it has marked values of
    // its own.
    EXPECT_EQ(printState().incompleteSeen, 0);
}

TEST_F(FooterTest, EndOfJobWithoutPageNumber) {
    int page = 1;
    // The 0 suppresses the page text, and the stamp moves right to end in the same column: 105 +
    // 25 = 130. The counter still goes up.
    printPageFooter(page, 0, pageEnding::endOfJob);
    EXPECT_EQ(console.printed(1),
              sentLines({rule, std::string(105, ' ') + stamp + "\r\n", "\f<R>\r\n"}));
    EXPECT_EQ(page, 2);
}

TEST_F(FooterTest, EjectOnly) {
    int page = 7;
    // Feeds the paper without repeating the title, for a caller that writes its own heading on the
    // next page.
    printPageFooter(page, 1, pageEnding::ejectOnly);
    EXPECT_EQ(console.printed(1),
              sentLines({rule, std::string(96, ' ') + stamp + "   Page 7\r\n", "\f\r\n"}));
}

// ---------------------------------------------------------------- confirmPrintJob

TEST(ConfirmationNote, TextsByKind) {
    // The arguments are the kind of job, the report chosen and the number of players; the last two
    // matter for kind 5 alone among those tried here.
    EXPECT_EQ(confirmationNote(1, 0, 0), "NOTE : All years will be printed");
    EXPECT_EQ(confirmationNote(2, 0, 0),
              "NOTE : Only the currently displayed year will be printed");
    EXPECT_EQ(confirmationNote(3, 0, 0),
              "NOTE : Only the currently displayed year will be printed");
    EXPECT_EQ(confirmationNote(4, 1, 120), "");
    EXPECT_EQ(confirmationNote(5, 1, 120), "NOTE : This report is 3 pages long");
    EXPECT_EQ(confirmationNote(5, 3, 100), "NOTE : This report is 2 pages long");
    EXPECT_EQ(confirmationNote(5, 4, 120), "");  // reports 4 to 6 have no note
    EXPECT_EQ(confirmationNote(6, 1, 120), "");
}

TEST_F(PrintTest, ConfirmBeginPrinting) {
    std::vector<std::string> seen;
    console.setIdleHook([&](HeadlessConsole& c) {
        // The hook runs again while the dialog waits, so this guard keeps it to one picture of the
        // screen and one Enter.
        if (!seen.empty()) return;
        for (int row = 1; row <= 25; ++row)
            seen.push_back(c.screenRow(row));
        // Pressed after the rows are saved, because the dialog is gone once it has been answered.
        c.pushKey(key::enter);
    });
    // A value the dialog does not return, which shows that the answer was really written.
    int answer = -5;
    confirmPrintJob(printKind::yearByYear, answer);
    EXPECT_EQ(answer, 1);
    // Stops before the indexing below if the hook did not run. Indexes count from 0, so seen[15]
    // is screen row 16.
    ASSERT_EQ(seen.size(), 25u);
    // 32 characters centred on 80 columns start at offset (80 - 32) / 2 = 24.
    EXPECT_EQ(seen[15].substr(24, 32), "NOTE : All years will be printed");         // row 16
    EXPECT_EQ(seen[9].substr(25, 30), "Please Align Paper and Confirm");            // row 10
    EXPECT_EQ(seen[10].substr(30, 20), "\xDA" + std::string(18, '\xC4') + "\xBF");  // row 11
    EXPECT_EQ(seen[11].substr(32, 16), " Begin Printing ");                         // row 12
    EXPECT_EQ(seen[12].substr(32, 16), " Cancel Request ");                         // row 13
    EXPECT_NE(seen[22].find("  [ESC] Cancel Printing, [ENTER] Confirm Printing"),
              std::string::npos);
    // Afterwards: the short key help, the table blanked and the message box.
    EXPECT_NE(console.screenRow(23).find("[ESC] Cancel Print"), std::string::npos);
    // The word "Confirm" must be gone, as ESC is the one key that still has a use while printing.
    EXPECT_EQ(console.screenRow(23).find("Confirm"), std::string::npos);
    EXPECT_EQ(console.screenRow(12).substr(27, 25), "        PRINTING         ");
    EXPECT_EQ(console.screenRow(13).substr(27, 25), "       Please Hold       ");
    EXPECT_EQ(console.cell(0, 12, 30).foreground(), 15);
    EXPECT_EQ(console.cell(0, 12, 30).background(), 3);
    // The row that held the note is blank between the frame's borders, so nothing of the dialog is
    // left behind.
    EXPECT_EQ(console.screenRow(16).substr(1, 78), std::string(78, ' '));
    // The frame of the form, redrawn in the category colour, with its joints on row 5.
    EXPECT_EQ(console.cell(0, 1, 1).ch, 0xDA);
    EXPECT_EQ(console.cell(0, 1, 1).foreground(), 3);
    EXPECT_EQ(console.cell(0, 5, 1).ch, 198);
    EXPECT_EQ(console.cell(0, 5, 80).ch, 181);
    // The dialog uses the same shared window record as the caller's menu, so the caller's choice
    // has to be put back.
    EXPECT_EQ(window.choice, 4);  // restored
    EXPECT_EQ(console.displayedPage(), 0);
}

TEST_F(PrintTest, ConfirmCancelled) {
    // Two ways to refuse: moving down to " Cancel Request ", or ESC.
    const std::vector<std::vector<int>> answers{{key::down, key::enter}, {key::escape}};
    for (const auto& keys : answers) {
        console.setIdleHook([&keys](HeadlessConsole& c) {
            for (int k : keys)
                c.pushKey(k);
            c.setIdleHook(nullptr);
        });
        int answer = -5;
        confirmPrintJob(printKind::singleSeason, answer);
        EXPECT_EQ(answer, 0);
        // The dialog's own key help is still there: the switch to the short text and the message
        // box belongs to a confirmed job.
        EXPECT_NE(console.screenRow(23).find("[ENTER] Confirm Printing"), std::string::npos);
        EXPECT_EQ(console.screenRow(12).find("PRINTING"), std::string::npos);
        EXPECT_EQ(window.choice, 4);
    }
}

TEST_F(PrintTest, ConfirmationPlacesByKind) {
    struct Case {
        int kind;
        int choice;
        int noteRow;  // 0: no note
        const char* note;
        int alignRow;
        int firstItemRow;
    };
    // The note and the position of the dialog depend on the kind. Where the first item is on row
    // 12 the prompt is on row 10; the other kinds sit one row lower. Special report 5 has no note
    // but keeps the higher place.
    const Case cases[] = {
        {printKind::leaderBoard, 1, 0, "", 11, 13},
        {printKind::specialReport, 2, 16, "NOTE : This report is 3 pages long", 10, 12},
        {printKind::specialReport, 5, 0, "", 10, 12},
        {printKind::unused, 1, 0, "", 11, 13},
    };
    // 120 players make the chosen report 3 pages long, the number expected in the note.
    printState().playerCount = 120;
    for (const Case& c : cases) {
        console.clear();
        // For a special report the choice on entry tells which report it is: 2 gets a note and 5
        // does not.
        window.choice = c.choice;
        std::vector<std::string> seen;
        console.setIdleHook([&seen](HeadlessConsole& h) {
            if (!seen.empty()) return;
            for (int row = 1; row <= 25; ++row)
                seen.push_back(h.screenRow(row));
            h.pushKey(key::escape);
        });
        int answer = -1;
        confirmPrintJob(c.kind, answer);
        ASSERT_EQ(seen.size(), 25u);
        EXPECT_NE(seen[c.alignRow - 1].find("Please Align Paper and Confirm"), std::string::npos)
            << c.kind;
        EXPECT_EQ(seen[c.firstItemRow - 1].substr(32, 16), " Begin Printing ") << c.kind;
        const std::string note = c.note;
        // find returns npos when there is no note; otherwise the offset also proves the centring,
        // (80 - 34) / 2 = 23.
        EXPECT_EQ(seen[15].find("NOTE"),
                  c.noteRow == 0 ? std::string::npos : (80 - note.size()) / 2)
            << c.kind;
        EXPECT_EQ(window.choice, c.choice);
        // The choice is restored but the top row is not: it keeps the dialog's frame row, one
        // above the first item.
        EXPECT_EQ(window.top, c.firstItemRow - 1);
    }
}

// ---------------------------------------------------------------- printText and endCancelledJob

// A hook that, while the not-ready window shows, runs an action once per window.
HeadlessConsole::IdleHook onNotReadyWindow(std::function<void(HeadlessConsole&)> action,
                                           int* windows = nullptr) {
    // The counter is held by pointer and must outlive the hook. The action is expected to press a
    // key that closes the window; otherwise it would run and be counted again on the next idle
    // call.
    return [action, windows](HeadlessConsole& c) {
        // The window is drawn on a page other than 0, so the usual screen can be ruled out without
        // reading its text.
        if (c.displayedPage() == 0) return;
        if (c.screenRow(12).find(notReadyText) == std::string::npos) return;
        // Counted before the action runs, so the action sees the number of the window now showing.
        if (windows != nullptr) ++*windows;
        action(c);
    };
}

TEST_F(PrintTest, NotReadyAtFirstLineThenReady) {
    console.setPrinterReady(1, false);
    int windows = 0;
    std::vector<Cell> frame;
    console.setIdleHook(onNotReadyWindow(
        [&frame](HeadlessConsole& c) {
            // Cells are copied here because the page with the window is no longer displayed when
            // printText returns.
            frame.push_back(c.cell(c.displayedPage(), 11, 26));
            frame.push_back(c.cell(c.displayedPage(), 12, 28));
            EXPECT_EQ(c.printed(1), "");  // nothing before the window
            // The printer is made ready before the key is pressed, as the key leads straight to
            // the next ready test.
            c.setPrinterReady(1, true);
            c.pushKey('x');
        },
        &windows));
    // Does not return until the line has been sent or the job cancelled; the hook above is what
    // lets it go on.
    printText("FIRST LINE\r\n");
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(console.printed(1), sentLine("FIRST LINE\r\n"));
    // One tune for each time the window opens.
    EXPECT_EQ(console.tunes(), std::vector<int>{6});
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].ch, 0xDA);  // single-line frame at row 11, column 26
    EXPECT_EQ(frame[0].foreground(), 15);
    EXPECT_EQ(frame[0].background(), 3);
    EXPECT_EQ(frame[1].ch, ' ');  // " .. PRINTER NOT READY .. " from column 28
    EXPECT_EQ(frame[1].background(), 3);
    EXPECT_EQ(console.displayedPage(), 0);
    // The record: choice back, frame and text colours titleColour on backColour, top 11.
    EXPECT_EQ(window.choice, 4);
    EXPECT_EQ(window.frameFg, 15);
    EXPECT_EQ(window.frameBg, 1);
    EXPECT_EQ(window.textFg, 15);
    EXPECT_EQ(window.textBg, 1);
    EXPECT_EQ(window.highBg, 3);
    // Like the confirmation dialog, the window leaves its top row in the record; endCancelledJob
    // places its notice by it.
    EXPECT_EQ(window.top, 11);
    EXPECT_EQ(printState().printCancelled, 0);
}

TEST_F(PrintTest, NotReadyEveryTestShowsTheWindowAgain) {
    console.setPrinterReady(1, false);
    int windows = 0;
    console.setIdleHook(onNotReadyWindow(
        [&windows](HeadlessConsole& c) {
            // Windows 1 and 2 are answered with the printer still off, so the test fails again and
            // a new window opens; in the third the printer comes on.
            if (windows == 3) c.setPrinterReady(1, true);
            c.pushKey(' ');
        },
        &windows));
    printText("LINE\r\n");
    EXPECT_EQ(windows, 3);
    EXPECT_EQ(console.tunes(), (std::vector<int>{6, 6, 6}));
    EXPECT_EQ(console.printed(1), sentLine("LINE\r\n"));
}

TEST_F(PrintTest, NotReadyThenEscapePrintsNothing) {
    console.setPrinterReady(1, false);
    console.setIdleHook(onNotReadyWindow([](HeadlessConsole& c) { c.pushKey(key::escape); }));
    printText("FIRST LINE\r\n");
    // The hook must not press ESC again during the calls that follow.
    console.setIdleHook(nullptr);
    EXPECT_EQ(printState().printCancelled, 1);
    // Once the cancel flag is set, printText sends nothing and opens no window.
    printText("SECOND LINE\r\n");  // dropped
    const double before = console.exactSeconds();
    endCancelledJob();
    EXPECT_EQ(console.printed(1), "");  // no "PRINTING TERMINATED" for a printer not ready
    // The first tune belongs to the window, the second to the cancellation notice.
    EXPECT_EQ(console.tunes(), (std::vector<int>{6, 6}));
    // The notice below the window's top row 11, for 3.75 seconds.
    EXPECT_EQ(console.screenRow(12).substr(27, 25), "    Printing Has Been    ");
    EXPECT_EQ(console.screenRow(13).substr(27, 25), "        Cancelled        ");
    EXPECT_GE(console.exactSeconds() - before, 3.75 - 0.06);
    EXPECT_LE(console.exactSeconds() - before, 3.75 + 0.12);
}

TEST_F(PrintTest, PartialSendResumesWhereItStopped) {
    // The ready test itself uses 2 characters of the port, so 42 lets exactly 40 of the text
    // through.
    console.setPrinterCapacity(1, 2 + 40);  // the ready test, then 40 of the 80 characters
    int windows = 0;
    console.setIdleHook(onNotReadyWindow(
        [](HeadlessConsole& c) {
            EXPECT_EQ(c.printed(1), sentLine(eightyCharacters.substr(0, 40)));
            // -1 takes the limit away, so the rest of the line can go out after the key.
            c.setPrinterCapacity(1, -1);
            c.pushKey('x');
        },
        &windows));
    printText(eightyCharacters);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(console.printed(1), sentLine(eightyCharacters));  // nothing sent twice
    // -1 stands for no partial send pending; the count is kept only while a line is stopped
    // halfway.
    EXPECT_EQ(printState().charsSent, -1);
}

TEST_F(PrintTest, PartialSendThenEscapeEndsWithoutTerminatedLine) {
    console.setPrinterCapacity(1, 2 + 40);
    console.setIdleHook(onNotReadyWindow([](HeadlessConsole& c) {
        // Room is given back before ESC, so the missing "PRINTING TERMINATED" line below is a
        // decision of endCancelledJob and not a full port.
        c.setPrinterCapacity(1, -1);
        c.pushKey(key::escape);
    }));
    printText(eightyCharacters);
    endCancelledJob();
    // The count stays at 40 after the cancel, unlike after a completed line, where it returns to
    // -1.
    EXPECT_EQ(printState().charsSent, 40);
    EXPECT_EQ(console.printed(1), sentLine(eightyCharacters.substr(0, 40)));
}

TEST_F(PrintTest, EscapeOnTheSecondPage) {
    console.setIdleHook([](HeadlessConsole& c) {
        if (c.printed(1).find("PAGE 2 LINE 2") != std::string::npos) {
            c.pushKey(key::escape);
            c.setIdleHook(nullptr);
        }
    });
    startPrintJob(80, 0, 0, 0);
    int page = 1;
    printText("PAGE 1\r\n");
    printPageFooter(page, 0, pageEnding::ejectOnly);
    for (int line = 1; line <= 5; ++line)
        printText("PAGE 2 LINE " + std::to_string(line) + "\r\n");
    // Runs with the cancel flag already set, so neither the rule nor the footer reaches the paper.
    printPageFooter(page, 0, pageEnding::endOfJob);
    ASSERT_EQ(printState().printCancelled, 1);
    endCancelledJob();
    // On 80 columns the stamp ends in column 79: 54 blanks and 25 characters.
    const std::string footer = std::string(79 - 25, ' ') + printState().dateTimeText + "\r\n";
    // The printer was ready all along, so here the job does end with the notice and the reset,
    // sent without a ready test.
    EXPECT_EQ(console.printed(1), sentLines({"PAGE 1\r\n", std::string(80, '_') + "\r\n", footer,
                                             "\f\r\n", "PAGE 2 LINE 1\r\n", "PAGE 2 LINE 2\r\n"}) +
                                      "      PRINTING TERMINATED .........\f<R>\r\n");
}

TEST_F(PrintTest, OtherKeysBetweenLinesAreDropped) {
    // printText looks for ESC between lines and takes other keys out of the queue too, so they
    // cannot act on the form after the job.
    console.pushKeys({'a', key::down});
    printText("ONE\r\n");
    printText("TWO\r\n");
    printText("THREE\r\n");
    EXPECT_EQ(console.printed(1), sentLines({"ONE\r\n", "TWO\r\n", "THREE\r\n"}));
    EXPECT_EQ(console.keysWaiting(), 0u);
}

// ---------------------------------------------------------------- real port files

class PortFileTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        // An array and not a pointer, since mkdtemp replaces the X characters in place.
        char name[] = "/tmp/gs-print-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        console.usePrinterDirectory(dir);
    }
    void TearDown() override {
        PrintTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // The file that printer port 1 writes to within the directory.
    std::string port() const { return dir + "/LPT1.PRN"; }
    std::string contents() const {
        std::ifstream in(port(), std::ios::binary);
        // A missing file reads as an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string dir;
};

TEST_F(PortFileTest, FifoWithNoReaderIsAPrinterThatIsOff) {
    // Without a reader the FIFO cannot be opened for writing unless the writer waits, which is how
    // the printer being off is shown.
    ASSERT_EQ(mkfifo(port().c_str(), 0600), 0);
    int reader = -1;
    console.setIdleHook(onNotReadyWindow([this, &reader](HeadlessConsole& c) {
        // Switching the printer on: a reader appears.
        if (reader < 0) reader = ::open(port().c_str(), O_RDONLY | O_NONBLOCK);
        c.pushKey('x');
    }));
    printText("HELLO PRINTER\r\n");
    ASSERT_GE(reader, 0);
    char buffer[64] = {};
    const ssize_t n = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    // A failed read returns -1, which must not be used as a length. The 17 bytes expected fit the
    // buffer easily.
    EXPECT_EQ(std::string(buffer, n > 0 ? n : 0), sentLine("HELLO PRINTER\r\n"));
    EXPECT_EQ(console.tunes(), std::vector<int>{6});
}

// Limits the size of files this process writes, for the scope of the object.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the printing code can report.
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        // Lowers the soft limit alone; the hard limit stays, so the old value can be set again
        // without special rights. It holds for regular files written anywhere in the process,
        // hence the short scope.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit even when a failed assertion leaves the test early.
    ~FileSizeLimit() { lift(); }
    void lift() {
        // Makes a second call harmless, since tests lift the limit by hand and the destructor
        // calls this again.
        if (lifted_) return;
        // The limit goes first: with the old signal handling back while the limit was still low, a
        // long write could end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousSignal_);
        lifted_ = true;
    }

  private:
    rlimit saved_{};
    void (*previousSignal_)(int) = SIG_DFL;
    bool lifted_ = false;
};

TEST_F(PortFileTest, WriterThatStopsAfterFortyCharacters) {
    FileSizeLimit limit(2 + 40);  // room for the ready test and 40 characters
    int windows = 0;
    console.setIdleHook(onNotReadyWindow(
        [this, &limit](HeadlessConsole& c) {
            EXPECT_EQ(contents(), sentLine(eightyCharacters.substr(0, 40)));
            // Plays the part of freeing space: the file can grow again before the key asks for
            // another try, and the remaining 40 characters follow.
            limit.lift();
            c.pushKey('x');
        },
        &windows));
    printText(eightyCharacters);
    // Does nothing if the hook has run; if it has not, the checks below still work without the
    // limit.
    limit.lift();
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(contents(), sentLine(eightyCharacters));
}

// The not-ready window over a real port file: a port that failed for a reason the user can
// mend where its file lies says so on a fourth line; a printer that is off (a FIFO nobody
// reads) gets the three lines alone, its frame closing on row 15.
TEST_F(PortFileTest, TheNotReadyWindowSaysWhyThePortFileFailed) {
    struct Case {
        const char* port;
        std::function<void()> setUp;
        rlim_t sizeLimit;    // 0: none
        std::string reason;  // the fourth line trimmed; "" for none
    };
    // The last two cases fail with a system error whose text is shown: writing to /dev/full
    // reports a full device, and the 42-byte limit cuts the line after 40 characters.
    const std::vector<Case> cases{
        {"a FIFO nobody reads", [this] { ASSERT_EQ(mkfifo(port().c_str(), 0600), 0); }, 0, ""},
        {"a link to a device that takes nothing",
         [this] { std::filesystem::create_symlink("/dev/full", port()); }, 0,
         "No space left on device"},
        {"a file past the size limit", [] {}, 2 + 40, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        // Removes the link itself and not /dev/full. In the first round there is nothing to
        // remove, which is no error.
        std::filesystem::remove(port());
        console.usePrinterDirectory(dir);
        // The previous case ended with ESC, and with the flag still set printText would drop the
        // line without opening a window.
        printState().printCancelled = 0;
        c.setUp();
        std::string line;
        unsigned bottomLeft = 0;
        console.setIdleHook(onNotReadyWindow([&](HeadlessConsole& h) {
            // The window's three usual lines are on rows 12 to 14, so row 15 holds either the
            // reason or the bottom of the frame.
            line = h.screenRow(15).substr(27, 25);  // the items from column 28
            bottomLeft = h.cell(h.displayedPage(), 15, 26).ch;
            h.pushKey(key::escape);
        }));
        {
            // Optional, so the limit exists just for the case that asks for one, and it ends with
            // this block before the results are checked.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit != 0) limit.emplace(c.sizeLimit);
            printText(eightyCharacters);
        }
        console.setIdleHook(nullptr);
        EXPECT_EQ(printState().printCancelled, 1);
        if (c.reason.empty()) {
            EXPECT_EQ(bottomLeft, 0xC0u);  // the frame's corner: three lines
        } else {
            const auto first = line.find_first_not_of(' ');
            ASSERT_NE(first, std::string::npos);
            EXPECT_EQ(line.substr(first, c.reason.size()), c.reason);
            // Centred in the 25 columns with the odd blank on the right: 14 characters start at
            // (25 - 14) / 2 = 5.
            EXPECT_EQ(first, (25 - c.reason.size()) / 2);
        }
    }
}

}  // namespace
}  // namespace gs
