// Key codes, the one-key prompt and the delay on the headless clock.
#include <string>

#include "lib/dialogue/delay.h"
#include "lib/dialogue/keys.h"
#include "lib/dialogue/question.h"
#include "libtest.h"

namespace gs::testing {
namespace {

// Feeds keys to the headless console and checks what the library makes of them: polled or awaited
// codes, one-key answers and dropped typing during a delay. The tests share the console c from
// LibTest, queue keys or set its clock, call the library and read the result back. Where something
// must happen while a call is still waiting, an idle hook does it, because the test itself is
// blocked until the call returns.
class Keys : public LibTest {};

TEST_F(Keys, PollGivesZeroThenCodes) {
    EXPECT_EQ(pollKeyCode(), 0);
    c.pushKey(key::down);
    EXPECT_EQ(pollKeyCode(), 20480);
    // An extended key may also come as two characters, zero then H, and must be taken as one code.
    // The length 2 is given because a plain C string would end at the zero.
    c.pushKeyText(std::string("\0H", 2));
    EXPECT_EQ(pollKeyCode(), key::up);
    c.pushText("aZ");
    EXPECT_EQ(pollKeyCode(), 97);
    EXPECT_EQ(pollKeyCode(), 90);
    EXPECT_EQ(pollKeyCode(), 0);
}

TEST_F(Keys, WaitGivesCodesWithoutCaseChange) {
    struct Case {
        int pushed;
        int code;
    };
    const Case cases[] = {{'a', 97},         {'A', 65},        {key::enter, 13},
                          {key::escape, 27}, {key::f1, 15104}, {key::pageDown, 20736},
                          {0xE9, 0xE9}};
    for (const Case& k : cases) {
        c.pushKey(k.pushed);
        EXPECT_EQ(waitKeyCode(), k.code);
        EXPECT_EQ(c.keysWaiting(), 0u);
    }
}

TEST_F(Keys, WaitWaitsForTheKeyToCome) {
    int idleCalls = 0;
    // The key comes on the 30th idle call, so a wait that gives up early or polls just once fails.
    // 30 stays below the idle limit of 200 set in SetUp.
    c.setIdleHook([&](HeadlessConsole& h) {
        if (++idleCalls == 30) h.pushKey('q');
    });
    EXPECT_EQ(waitKeyCode(), 'q');
    EXPECT_EQ(idleCalls, 30);
}

TEST_F(Keys, PromptUpperCasesTheAnswer) {
    struct Case {
        int key;
        std::string answer;
    };
    // The upper-case form of an extended key is a single zero character, built by count because
    // the literal "\0" would make an empty string.
    const Case cases[] = {{'y', "Y"}, {'N', "N"}, {'3', "3"}, {key::up, std::string(1, '\0')}};
    for (const Case& k : cases) {
        c.clear();
        c.pushKey(k.key);
        std::string answer = "old";
        // The prompt is 22 characters long, so from column 10 it ends in column 31 and leaves the
        // cursor in column 32.
        askOneKey("Ready to Leave (Y/N) ?", 20, 10, 1, answer);
        EXPECT_EQ(answer, k.answer);
        EXPECT_EQ(text(20, 10, 31), "Ready to Leave (Y/N) ?");
        EXPECT_EQ(c.cursorRow(), 20);
        EXPECT_EQ(c.cursorColumn(), 32);
        EXPECT_FALSE(c.cursorVisible());
        EXPECT_EQ(c.keysWaiting(), 0u);  // an extended key's scan code is not left behind
    }
}

TEST_F(Keys, PromptShowsTheCursorOnlyWhenAsked) {
    for (int flag : {0, 1}) {
        bool visibleWhileWaiting = false;
        // The cursor has to be sampled from inside the wait, as it is hidden again once the prompt
        // returns.
        c.setIdleHook([&](HeadlessConsole& h) {
            visibleWhileWaiting = h.cursorVisible();
            h.pushKey('x');
        });
        std::string answer;
        askOneKey("?", 5, 5, flag, answer);
        EXPECT_EQ(visibleWhileWaiting, flag == 1);
    }
}

TEST_F(Keys, DelayWaitsOnTheClock) {
    struct Case {
        const char* name;
        double start;
        float seconds, factor;
        double end;  // seconds since midnight when it returns
    };
    // The end is start + seconds * factor, less 86400 past midnight: 86398 + 5 = 86403, which
    // reads as 3.
    const Case cases[] = {
        {"plain", 1000.0, 5, 1, 1005.0},
        {"factor", 1000.0, 5, 0.75f, 1003.75},
        {"across midnight", 86398.0, 5, 1, 3.0},
        {"ending just before midnight", 86390.0, 5, 1, 86395.0},
        {"zero", 500.0, 0, 1, 500.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.setSecondsSinceMidnight(k.start);
        c.pushText("typed meanwhile");
        waitSeconds(k.seconds, k.factor);
        EXPECT_GE(c.exactSeconds(), k.end - 0.01);  // the clock is a single-precision number
        EXPECT_LT(c.exactSeconds(), k.end + 0.11);  // within two ticks
        EXPECT_EQ(c.keysWaiting(), 0u);
        EXPECT_EQ(pollKeyCode(), 0);
    }
}

TEST_F(Keys, DelayAcrossMidnightStopsEvenIfTheClockSkipsTheEnd) {
    // The clock jumps from just before midnight past the end time in one step.
    c.setSecondsSinceMidnight(86399.9);
    // The end, 86399.95, lies less than a tick ahead, so the clock can wrap to near 0 without ever
    // showing it. A wait that just compared the clock with the end would then run on for almost a
    // day.
    const long before = c.ticksElapsed();
    waitSeconds(0.05f, 1);
    EXPECT_LT(c.ticksElapsed() - before, 5);
}

}  // namespace
}  // namespace gs::testing
