// waitSeconds: waits on clock ticks (never spinning) until the end time is reached.
#include "lib/dialogue/delay.h"

#include "console/console.h"

namespace gs {

namespace {
constexpr float dayLength = 86400.0f;
}  // namespace

void waitSeconds(float seconds, float factor) {
    Console& c = con();
    float end = c.secondsSinceMidnight() + seconds * factor;
    float previous = c.secondsSinceMidnight();
    if (end > dayLength) {
        // The wait crosses midnight: first let the clock pass it.
        end -= dayLength;
        for (float now = previous; now > end; now = c.secondsSinceMidnight()) {
            if (now < previous) break;  // wrapped to just past midnight
            previous = now;
            c.waitTicks(1);
        }
        previous = c.secondsSinceMidnight();
    }
    for (float now = previous; now < end; now = c.secondsSinceMidnight()) {
        // A clock that goes back means midnight passed beyond the end time.
        if (now < previous) break;
        previous = now;
        c.waitTicks(1);
    }
    c.flushKeys();
}

}  // namespace gs
