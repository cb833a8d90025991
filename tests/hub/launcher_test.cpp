// The launcher headless: the title screen in two schemes, the marquee, the program-file
// check, the display refusals and the start of the menu.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.h"
#include "gstart/launcher.h"
#include "tests/hub/headless_user.h"

namespace gs::testing {
namespace {

// Copies the launcher's own list instead of repeating the names here, so these tests follow that
// list when it changes.
std::vector<std::string> allPrograms() {
    return {programFiles.begin(), programFiles.end()};
}

// Every program file but the named ones.
std::vector<std::string> programsWithout(const std::vector<std::string>& missing) {
    // The result keeps the order of programFiles. A name in missing that is not in that list has
    // no effect, so a misspelt name would quietly give a full set.
    std::vector<std::string> names;
    for (std::string_view name : programFiles) {
        if (std::find(missing.begin(), missing.end(), name) == missing.end()) {
            names.emplace_back(name);
        }
    }
    return names;
}

// The start-up and the launcher run inside one runToEnd call, start-up first, because the title
// screen depends on the session it prepares. The ProgramEnd returned says how the run finished and
// which program, if one, was to follow.
ProgramEnd runLauncherToEnd() {
    return runToEnd([] {
        performStartUp(DataSetLineForm::leadingSpace);
        runLauncher();
    });
}

// The marquee is a 14-character window sliding over a 21-character text, "With PLAYER LENS ... ",
// that joins up with its own beginning. Step n starts at character n modulo 21.
TEST(LauncherTagline, RotatesOneCharacterAStepAndComesBackAfterTwentyOne) {
    Tagline tagline;
    std::vector<std::string> shown;
    // One full turn of 21 steps plus two more, so the test sees the text both return to its start
    // and move on again from there.
    for (int i = 0; i < 23; ++i)
        shown.push_back(tagline.next());
    EXPECT_EQ(shown[0], "With PLAYER LE");
    EXPECT_EQ(shown[1], "ith PLAYER LEN");
    // Offset 16 is the blank after LENS: the last five characters, " ... ", are followed by the
    // first nine, "With PLAY", which makes 14 across the join.
    EXPECT_EQ(shown[16], " ... With PLAY");
    EXPECT_EQ(shown[20], " With PLAYER L");
    EXPECT_EQ(shown[21], shown[0]);
    EXPECT_EQ(shown[22], shown[1]);
}

// Where several files are missing, the order of programFiles decides which one is named, not the
// order in which a case lists them.
TEST(LauncherFiles, TheFirstMissingFileInListOrderIsNamed) {
    struct Case {
        std::vector<std::string> missing;
        std::string named;
    };
    // The third case gives gsrept before gsdisp and still expects gsdisp, which stands earlier in
    // the program list. An empty answer means that nothing is missing.
    const std::vector<Case> cases{
        {{}, ""},
        {{"gsrept"}, "gsrept"},
        {{"gsrept", "gsdisp"}, "gsdisp"},
        {{"gsopts"}, "gsopts"},
        {{"gscomp", "gsopts"}, "gscomp"},
        {{"gsmenu", "gsopts"}, "gsmenu"},
    };
    for (const Case& t : cases) {
        ProgramDirectory dir;
        dir.addPrograms(programsWithout(t.missing));
        EXPECT_EQ(firstMissingProgram(dir.programs()), t.named);
    }
    // A file that cannot be run is as good as missing.
    ProgramDirectory dir;
    dir.addPrograms(programsWithout({"gsform2"}));
    // The name now exists in the directory, but as a file without content. A check that only
    // looked for the name would return "" here.
    writeBytes(dir.programs() + "gsform2", {});
    EXPECT_EQ(firstMissingProgram(dir.programs()), "gsform2");
}

// The memory size counts for the three EGA classes alone: 64K is refused there and 128K is enough,
// while a VGA with 64 passes. The monochrome, Hercules and CGA classes are refused by class.
TEST(LauncherDisplay, OnlyMonochromeHerculesCgaAndSmallEgaAreRefused) {
    struct Case {
        AdapterClass adapter;
        int egaKB;
        bool refused;
        std::string firstLine;
    };
    const std::string improper = "Improper Monitor/Graphics Adaptor";
    const std::string ega64 = "Only 64K of EGA Video Memory Available";
    const std::vector<Case> cases{
        {AdapterClass::monochrome, 0, true, improper},
        {AdapterClass::hercules, 0, true, improper},
        {AdapterClass::cga, 0, true, improper},
        {AdapterClass::egaColour, 64, true, ega64},
        {AdapterClass::egaMono, 64, true, ega64},
        {AdapterClass::egaOther, 64, true, ega64},
        {AdapterClass::egaColour, 128, false, ""},
        {AdapterClass::egaMono, 256, false, ""},
        {AdapterClass::vga, 256, false, ""},
        {AdapterClass::vga, 64, false, ""},
        {AdapterClass::mcga, 0, false, ""},
    };
    for (const Case& t : cases) {
        // Puts both inputs in one number for the failure message. The sizes stay below 1000, so
        // the last three digits are the kilobytes and the digits before them the adapter class.
        SCOPED_TRACE(static_cast<int>(t.adapter) * 1000 + t.egaKB);
        const auto refusal = displayRefusal(t.adapter, t.egaKB);
        ASSERT_EQ(refusal.has_value(), t.refused);
        // An accepted display has no lines to compare, and reading through the empty optional
        // below would be undefined. The ASSERT above has already settled that the two agree.
        if (!refusal) continue;
        EXPECT_EQ((*refusal)[0], t.firstLine);
        EXPECT_EQ((*refusal)[1], "Grandstand Analyst");
        EXPECT_EQ((*refusal)[2], "Cannot Be Run On This Machine");
    }
}

TEST(LauncherScreen, TitleScreenColoursFollowTheScheme) {
    struct Case {
        int scheme;
        int frameFg;
        int figureFg;
        int background;
    };
    // Scheme 0 hides the frame black on black and draws the figure blue.
    const std::vector<Case> cases{{0, 0, 1, 0}, {1, 14, 14, 1}, {3, 1, 1, 7}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.scheme);
        SetupRecord setup = sampleSetup();
        setup.colourScheme = static_cast<int16_t>(t.scheme);
        ProgramDirectory dir(setup);
        dir.addPrograms(allPrograms());
        ScriptedConsole c;
        // The step runs while the launcher polls for a key, so the title screen is still up. After
        // the run the screen would no longer show what is checked here.
        c.then([&](ScriptedConsole& user) {
            const Cell corner = user.at(1, 1);
            // 218 and 217 are the top left and bottom right corners of a single-line frame in code
            // page 437, so the frame spans rows 1 to 24. 219 is the full block the figure is drawn
            // with.
            EXPECT_EQ(corner.ch, 218);
            EXPECT_EQ(corner.foreground(), t.frameFg);
            EXPECT_EQ(corner.background(), t.background);
            EXPECT_EQ(user.at(24, 80).ch, 217);
            const Cell figure = user.at(4, 18);
            EXPECT_EQ(figure.ch, 219);
            EXPECT_EQ(figure.foreground(), t.figureFg);
            EXPECT_EQ(user.span(14, 27, 53), "Grandstand Baseball Almanac");
            EXPECT_EQ(user.span(15, 35, 46), "Version 1.00");
            EXPECT_EQ(user.at(14, 27).foreground(), session().titleColour);
            // A plain letter is enough to leave the title screen; the launcher then goes on to
            // gsmenu.
            user.pushKey('q');
        });
        EXPECT_EQ(runLauncherToEnd().program, "gsmenu");
    }
}

TEST(LauncherScreen, TheDiamondAndTheMarqueeInItsCentre) {
    ProgramDirectory dir;
    dir.addPrograms(allPrograms());
    ScriptedConsole c;
    const std::string block(1, '\xDB');
    auto run = [](char ch, int n) { return std::string(static_cast<std::size_t>(n), ch); };
    // 22 full blocks, a left and a right half block, and 22 more make 46 characters, which fill
    // columns 18 to 63. The half blocks fall on columns 40 and 41, the middle of the figure.
    const std::string bar = run('\xDB', 22) + "\xDD\xDE" + run('\xDB', 22);
    c.then([&](ScriptedConsole& user) {
        EXPECT_EQ(user.span(4, 18, 63), bar);
        EXPECT_EQ(user.span(12, 18, 63), bar);
        EXPECT_EQ(user.span(5, 34, 47), "\xDC\xDB\xDB\xDB\xDF    \xDF\xDB\xDB\xDB\xDC");
        // The two sides end at column 33 and begin again at column 48, which leaves columns 34 to
        // 47 free on row 8. That is exactly the 14 characters of the marquee.
        EXPECT_EQ(user.span(8, 29, 33), "\xDF\xDB\xDB\xDB\xDC");
        EXPECT_EQ(user.span(8, 48, 52), "\xDC\xDB\xDB\xDB\xDF");
        EXPECT_EQ(user.span(11, 35, 46), "\xDF\xDB\xDB\xDB\xDC  \xDC\xDB\xDB\xDB\xDF");
        // Each pass polls before its step: the first poll finds the centre still empty.
        EXPECT_EQ(user.span(8, 34, 47), std::string(14, ' '));
    });
    // The marquee moves on with every pass while no key is pressed.
    c.then([](ScriptedConsole& user) { EXPECT_EQ(user.span(8, 34, 47), "With PLAYER LE"); });
    // This is the third poll, so two steps have been drawn. The key is pushed only after the check
    // and is picked up by this same pass.
    c.then([](ScriptedConsole& user) {
        EXPECT_EQ(user.span(8, 34, 47), "ith PLAYER LEN");
        user.pushKey(key::down);
    });
    const ProgramEnd end = runLauncherToEnd();
    EXPECT_TRUE(c.scriptDone());
    // The pass in which the key arrived still took its step; the key went no further.
    EXPECT_EQ(c.span(8, 34, 47), "th PLAYER LENS");
    EXPECT_EQ(c.keysWaiting(), 0u);
    EXPECT_EQ(end.kind, ProgramEnd::Kind::start);
    EXPECT_EQ(end.program, "gsmenu");
    EXPECT_FALSE(end.keepBlock);
    // Started directly: no "Please Wait ..." screen.
    for (int r = 1; r <= normalRows; ++r)
        EXPECT_EQ(c.row(r).find("Please Wait"), std::string::npos);
}

TEST(LauncherRefusal, AMissingProgramFileIsNamedAndTheLauncherEnds) {
    ProgramDirectory dir;
    dir.addPrograms(programsWithout({"gsrept", "gsedit"}));
    ScriptedConsole c;
    std::string noticeRow;
    // A time since midnight is not negative, so -1 can stand for "not seen yet".
    float firstNoticeAt = -1;
    c.setTickWatcher([&](ScriptedConsole& user) {
        // Only the first sighting is kept. Later ticks with the notice still up would otherwise
        // move the time forward and spoil the measured delay.
        if (user.row(11).find("Missing") != std::string::npos && firstNoticeAt < 0) {
            noticeRow = user.row(11);
            firstNoticeAt = user.secondsSinceMidnight();
        }
    });
    // Taken before the start-up, so the difference below covers everything up to the first tick
    // that shows the notice. No key is scripted: the launcher has to get there and end by itself.
    const float started = c.secondsSinceMidnight();
    const ProgramEnd end = runLauncherToEnd();
    EXPECT_NE(noticeRow.find("Program File gsedit Missing"), std::string::npos);
    // About three seconds of title screen first.
    EXPECT_NEAR(firstNoticeAt - started, 3.0, 0.2);
    EXPECT_EQ(end.kind, ProgramEnd::Kind::exit);
    EXPECT_TRUE(clearedGreyOnBlack(c));
}

TEST(LauncherRefusal, ARefusedDisplayShowsItsLinesAndEndsCleared) {
    struct Case {
        AdapterClass adapter;
        int egaKB;
        std::string firstLine;
    };
    const std::vector<Case> cases{
        {AdapterClass::cga, 0, "Improper Monitor/Graphics Adaptor"},
        {AdapterClass::hercules, 0, "Improper Monitor/Graphics Adaptor"},
        {AdapterClass::egaColour, 64, "Only 64K of EGA Video Memory Available"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.firstLine);
        ProgramDirectory dir;
        dir.addPrograms(allPrograms());
        ScriptedConsole c;
        // The adapter must be set before the run, since the launcher decides on it while running.
        c.setAdapter(t.adapter, t.egaKB);
        std::vector<std::string> shown;
        c.setTickWatcher([&](ScriptedConsole& user) {
            // The program name is the second of the three lines and is expected on row 12. Rows 10
            // to 14 therefore hold the top line, the three texts and the bottom line, as shown[0]
            // to shown[4].
            if (shown.empty() && user.row(12).find("Grandstand Analyst") != std::string::npos) {
                for (int r = 10; r <= 14; ++r)
                    shown.push_back(user.row(r));
            }
        });
        const ProgramEnd end = runLauncherToEnd();
        // Stops here if the refusal never appeared, because the indexing below needs all five
        // rows.
        ASSERT_EQ(shown.size(), 5u);
        EXPECT_NE(shown[1].find(t.firstLine), std::string::npos);
        EXPECT_NE(shown[3].find("Cannot Be Run On This Machine"), std::string::npos);
        // The box's top and bottom lines on rows 10 and 14, the rest of the screen framed.
        EXPECT_NE(shown[0].find('\xDA'), std::string::npos);
        EXPECT_NE(shown[4].find('\xC0'), std::string::npos);
        EXPECT_EQ(end.kind, ProgramEnd::Kind::exit);
        EXPECT_TRUE(clearedGreyOnBlack(c));
    }
}

}  // namespace
}  // namespace gs::testing
