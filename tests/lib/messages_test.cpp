// The message box, the missing-file notice and what follows it, the program exit screen,
// file opening and the key-help pop-up.
#include <fstream>
#include <string>
#include <vector>

#include "lib/dialogue/messagebox.h"
#include "lib/dialogue/notice.h"
#include "lib/program/openrecordfile.h"
#include "lib/program/pleasewait.h"
#include "lib/screen/box.h"
#include "lib/screen/text.h"
#include "libtest.h"

namespace gs::testing {
namespace {

// Runs the full-screen notice, the Please Wait screen, program starts, the message box and the
// opening of record files, and reads the cells or files they leave. Calls that end the program go
// through endingOf, which catches the exception thrown by the end hook and hands back how the
// program ended. Screens that were replaced before that end are looked up with wasShown among the
// frames kept at each present, while text and at read the screen as it now stands. The programs
// directory starts empty, so a test that expects a start to succeed must first put an executable
// file there.
class Messages : public LibTest {};

// The first and last column of the box corner on a row, found from its characters.
std::pair<int, int> boxColumns(const std::string& row) {
    // Columns count from 1, hence the + 1. A missing corner gives column 0, because npos turns
    // into -1 as an int, so the comparison fails instead of reading a wild column.
    const auto first = row.find('\xDA');
    const auto last = row.find('\xBF');
    return {static_cast<int>(first) + 1, static_cast<int>(last) + 1};
}

TEST_F(Messages, NoticeBoxWidthFollowsTheMessage) {
    struct Case {
        int length;
        int first, last;
    };
    // The box is four columns wider than the longer of the message and the 26-character manual
    // line. Up to 26 characters it therefore stays 30 wide, columns 26 to 55; 27 makes it 31, from
    // 25 to 55, and 40 makes it 44, from 19 to 62.
    const Case cases[] = {{10, 26, 55}, {25, 26, 55}, {26, 26, 55},
                          {27, 25, 55}, {28, 25, 56}, {40, 19, 62}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.length);
        const std::string message(k.length, 'M');
        fullScreenNotice(message, "", 0, 4, 1, 7);
        // Rows 1-24 are one framed area; the inner box covers rows 10-13.
        EXPECT_EQ(text(1, 1, 1), "\xDA");
        EXPECT_EQ(text(24, 80, 80), "\xD9");
        EXPECT_EQ(boxColumns(c.screenRow(10)), std::make_pair(k.first, k.last));
        EXPECT_EQ(text(13, k.first, k.first), "\xC0");
        EXPECT_EQ(text(13, k.last, k.last), "\xD9");
        EXPECT_EQ(text(11, centredColumn(k.length), centredColumn(k.length) + k.length - 1),
                  message);
        EXPECT_EQ(text(12, 28, 53), "Please consult your Manual");
    }
}

TEST_F(Messages, NoticeWithoutSchemeUsesTheDefaultColours) {
    // Four zero colours stand for no scheme. The result must match what 0, 4, 1, 7 would give for
    // the inner box, the message, the frame and the background.
    fullScreenNotice("Setup Parameter File Missing", "", 0, 0, 0, 0);
    EXPECT_EQ(at(1, 1).foreground(), 1);   // blue frame lines
    EXPECT_EQ(at(1, 1).background(), 7);   // on grey
    EXPECT_EQ(at(5, 40).background(), 7);  // blanked inside
    const auto [first, last] = boxColumns(c.screenRow(10));
    EXPECT_EQ(at(10, first).foreground(), 0);              // black inner box
    EXPECT_EQ(at(11, centredColumn(28)).foreground(), 4);  // red message
    EXPECT_EQ(at(12, 28).foreground(), 4);
    (void)last;
}

TEST_F(Messages, NoticeKeepsGivenColoursWhenASchemeIsKnown) {
    // Four different colours show which argument goes where: 15 to the inner box, 11 to the
    // message, 14 to the frame and 1 to the background.
    fullScreenNotice("Player Index  File Missing", "", 15, 11, 14, 1);
    EXPECT_EQ(at(1, 1).foreground(), 14);
    EXPECT_EQ(at(1, 1).background(), 1);
    EXPECT_EQ(at(10, 26).foreground(), 15);
    EXPECT_EQ(at(11, 28).foreground(), 11);
}

TEST_F(Messages, EmptyFollowOnReturnsAfterFiveSecondsWithTheNoticeUp) {
    // A known clock lets the five-second wait be checked as an end time, 105. The keys pushed next
    // must be gone afterwards, so that they don't answer a later question.
    c.setSecondsSinceMidnight(100);
    c.pushText("abc");
    fullScreenNotice("Control Parameter File Missing", "", 0, 4, 1, 7);
    EXPECT_GE(c.exactSeconds(), 105 - 0.01);
    EXPECT_LT(c.exactSeconds(), 105.2);
    EXPECT_EQ(c.keysWaiting(), 0u);
    EXPECT_EQ(text(12, 28, 53), "Please consult your Manual");
}

TEST_F(Messages, EndFollowOnInAnyCaseEndsWithAClearedScreen) {
    for (const char* next : {"end", "End", "END", "eNd"}) {
        SCOPED_TRACE(next);
        // Starting on another page proves that the ending goes back to page 0 and clears that one.
        c.showPage(2);
        const ProgramEnd end = endingOf([&] { fullScreenNotice("Gone", next, 0, 4, 1, 7); });
        EXPECT_EQ(end.kind, ProgramEnd::Kind::exit);
        EXPECT_EQ(end.status, 0);
        // The notice is already wiped when the exception arrives, so it has to be sought in the
        // recorded frames.
        EXPECT_TRUE(c.wasShown(11, "Gone"));
        EXPECT_EQ(c.displayedPage(), 0);
        EXPECT_EQ(c.screenRow(1), std::string(80, ' '));
        EXPECT_EQ(at(12, 40).background(), 0);
        EXPECT_EQ(c.foreground(), 7);
        EXPECT_EQ(c.background(), 0);
    }
}

TEST_F(Messages, ProgramFollowOnShowsPleaseWaitAndStartsIt) {
    programs.addProgram("gsmenu");
    // 43 rows and page 3 are left behind on purpose: the next program must find 25 rows and page
    // 0.
    c.setRows(43);
    c.showPage(3);
    // The follow-on is given in capitals but the file is named in small letters, so the start
    // works only if the name is lowered first.
    const ProgramEnd end = endingOf([&] { fullScreenNotice("Gone", "GSMENU", 15, 11, 14, 1); });
    EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
    EXPECT_EQ(end.program, "gsmenu");
    EXPECT_EQ(end.path, programs.path() + "gsmenu");
    EXPECT_FALSE(end.keepBlock);
    EXPECT_EQ(c.rows(), 25);
    EXPECT_EQ(c.displayedPage(), 0);
    // switchAfterPleaseWait gets the notice's box colour as text colour and its frame colour
    // as box.
    EXPECT_EQ(text(12, 33, 47), "Please Wait ...");
    EXPECT_EQ(at(12, 33).foreground(), 15);
    EXPECT_EQ(at(1, 1).foreground(), 14);
    EXPECT_EQ(at(1, 1).background(), 1);
    // Row 11 held the notice's message, so blanks between the frame lines show that the notice was
    // cleared before Please Wait was written.
    EXPECT_EQ(text(11, 2, 79), std::string(78, ' '));
}

TEST_F(Messages, ProgramExitScreen) {
    programs.addProgram("gsrank");
    c.showPage(5);
    const ProgramEnd end = endingOf([&] { switchAfterPleaseWait("gsrank", 15, 9, 0); });
    EXPECT_EQ(end.program, "gsrank");
    EXPECT_EQ(c.displayedPage(), 0);
    EXPECT_EQ(c.video().activePage, 0);
    EXPECT_EQ(text(1, 1, 2), "\xDA\xC4");
    EXPECT_EQ(text(24, 79, 80), "\xC4\xD9");
    EXPECT_EQ(text(12, 33, 47), "Please Wait ...");
    EXPECT_EQ(at(12, 33).foreground(), 15);
    EXPECT_EQ(at(1, 1).foreground(), 9);
    EXPECT_EQ(c.screenRow(25), std::string(80, ' '));
}

TEST_F(Messages, MissingProgramIsReportedAndTheMenuStarted) {
    programs.addProgram("gsmenu");
    const ProgramEnd end = endingOf([&] { startProgram("gsrept", HandOver::drop); });
    // Two screens follow each other here, the notice and then the Please Wait screen of the menu's
    // start, so both are checked in the frames.
    EXPECT_TRUE(c.wasShown(11, "Program File gsrept Missing"));
    EXPECT_TRUE(c.wasShown(12, "Please consult your Manual"));
    EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
    EXPECT_EQ(end.program, "gsmenu");
    EXPECT_TRUE(c.wasShown(12, "Please Wait ..."));
}

TEST_F(Messages, MissingMenuEndsTheProgram) {
    // With no menu to fall back on, the program must exit; starting the menu again would only
    // report it missing again, without end.
    const ProgramEnd end = endingOf([&] { startProgram("gsmenu", HandOver::drop); });
    EXPECT_TRUE(c.wasShown(11, "Program File gsmenu Missing"));
    EXPECT_EQ(end.kind, ProgramEnd::Kind::exit);
    EXPECT_EQ(c.screenRow(11), std::string(80, ' '));
}

TEST_F(Messages, AChainThatCannotStartFallsBackToTheMenuWithoutTheBlock) {
    programs.addProgram("gsmenu");
    // A chain that works keeps the block, but the menu that replaces a failed one must be started
    // without it.
    const ProgramEnd end = endingOf([&] { chainProgram("gsform2"); });
    EXPECT_TRUE(c.wasShown(11, "Program File gsform2 Missing"));
    EXPECT_EQ(end.program, "gsmenu");
    EXPECT_FALSE(end.keepBlock);
}

TEST_F(Messages, ProgramNamesThatAreNotPlainFileNamesAreNeverStarted) {
    programs.addProgram("gsmenu");
    ScratchDir other;
    other.addProgram("gsdisp");
    // Both scratch directories lie in the same temporary directory, so this name leads to a real
    // executable file, and a refusal must come from the form of the name. The search starts at
    // size - 2 to pass over the closing slash and find the one before the directory's own name.
    const std::string sneaky =
        "../" + other.path().substr(other.path().rfind('/', other.path().size() - 2) + 1) +
        "gsdisp";
    for (const std::string& name : {sneaky, std::string(".hidden"), std::string()}) {
        SCOPED_TRACE(name);
        const ProgramEnd end = endingOf([&] { startProgram(name, HandOver::keep); });
        EXPECT_EQ(end.program, "gsmenu");
    }
}

TEST_F(Messages, AFileThatIsNotExecutableIsMissing) {
    programs.addProgram("gsmenu");
    // The stream creates the file without execute permission, so a check that it merely exists
    // would wrongly accept it.
    std::ofstream(programs.path() + "gsedit") << "data";
    const ProgramEnd end = endingOf([&] { startProgram("gsedit", HandOver::drop); });
    EXPECT_TRUE(c.wasShown(11, "Program File gsedit Missing"));
    EXPECT_EQ(end.program, "gsmenu");
}

TEST_F(Messages, ChainKeepsTheBlockAndStartsDirectly) {
    programs.addProgram("gsform1");
    c.showPage(0);
    c.locate(5, 5);
    c.write("browser screen");
    const ProgramEnd end = endingOf([&] { chainProgram("gsform1"); });
    EXPECT_EQ(end.program, "gsform1");
    EXPECT_TRUE(end.keepBlock);
    EXPECT_EQ(text(5, 5, 18), "browser screen");  // no Please Wait screen
}

TEST_F(Messages, MessageBoxGeometryAndTime) {
    // Both lines are 25 characters long. Two columns more on each side make the box 29 wide,
    // columns 26 to 54, with the text from column 28; two lines and two frame rows fill rows 10 to
    // 13.
    const std::vector<std::string> lines{"        PRINTING         ", "       Please Hold       "};
    c.setSecondsSinceMidnight(50);
    showMessageBox(lines, 2, 10, 15, 14, 4, 1);
    EXPECT_EQ(text(10, 26, 26), "\xDA");
    EXPECT_EQ(text(10, 54, 54), "\xBF");
    EXPECT_EQ(text(13, 26, 26), "\xC0");
    EXPECT_EQ(text(13, 54, 54), "\xD9");
    EXPECT_EQ(text(10, 25, 25), " ");
    EXPECT_EQ(text(10, 55, 55), " ");
    EXPECT_EQ(text(14, 26, 26), " ");
    EXPECT_EQ(text(11, 28, 52), lines[0]);
    EXPECT_EQ(text(12, 28, 52), lines[1]);
    EXPECT_EQ(at(11, 30).foreground(), 14);
    EXPECT_EQ(at(11, 30).background(), 4);
    EXPECT_EQ(at(10, 26).foreground(), 15);
    EXPECT_GE(c.exactSeconds(), 55 - 0.01);
    EXPECT_LT(c.exactSeconds(), 55.2);

    // The clock is set back so that the factor can be seen by itself: 5 * 0.75 = 3.75 seconds
    // after 50.
    c.setSecondsSinceMidnight(50);
    showMessageBox(lines, 2, 10, 15, 14, 4, 0.75f);
    EXPECT_GE(c.exactSeconds(), 53.75 - 0.01);
    EXPECT_LT(c.exactSeconds(), 53.9);
}

TEST_F(Messages, MessageBoxUsesOnlyTheCountedLines) {
    // The first line is the longest with 33 characters, which gives a box of 37 columns. The
    // fourth line lies beyond the count of 3 and must not add a row.
    const std::vector<std::string> lines{"Improper Monitor/Graphics Adaptor", "Grandstand Analyst",
                                         "Cannot Be Run On This Machine", "not shown"};
    showMessageBox(lines, 3, 10, 15, 14, 4, 1);
    EXPECT_EQ(text(14, 22, 22), "\xC0");  // rows 10-14, columns 22-58
    EXPECT_EQ(text(14, 58, 58), "\xD9");
    EXPECT_EQ(text(15, 22, 22), " ");
    // The count 9 is cut to the four lines there are, so from row 2 the bottom frame lands on row
    // 7.
    showMessageBox(lines, 9, 2, 15, 14, 4, 1);  // a count beyond the list stops at its end
    EXPECT_EQ(text(7, 22, 22), "\xC0");
}

TEST_F(Messages, OpenRecordFileCountsWholeRecordsAndCreatesMissingFiles) {
    ScratchDir dir;
    {
        // The inner block closes both streams at its end, which writes their data out before the
        // records are counted.
        std::ofstream out(dir.path() + "SETUP.REC", std::ios::binary);
        out << std::string(380, 'x');
        std::ofstream odd(dir.path() + "ODD.DAT", std::ios::binary);
        odd << std::string(39, 'x');
    }
    struct Case {
        std::string name;
        int length;
        int records;
    };
    // Only whole records count: 380 / 38 is 10, while 39 bytes hold one record and a stray byte.
    const Case cases[] = {{"SETUP.REC", 38, 10}, {"ODD.DAT", 38, 1}, {"NEW.DAT", 38, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RecordFile file;
        // Starting at -1 shows that the count is set by the call, also when it is 0 for a new file
        // or a failed opening.
        int count = -1;
        EXPECT_TRUE(openRecordFile(dir.path() + k.name, file, count, k.length));
        EXPECT_EQ(count, k.records);
        EXPECT_TRUE(file.isOpen());
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "NEW.DAT"));
    EXPECT_EQ(std::filesystem::file_size(dir.path() + "NEW.DAT"), 0u);
    RecordFile file;
    int count = -1;
    // A missing file is created but a missing directory is not, so this opening must fail.
    EXPECT_FALSE(openRecordFile(dir.path() + "no/such/dir/X.DAT", file, count, 38));
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace gs::testing
