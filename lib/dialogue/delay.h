// waitSeconds: a wait of some seconds on the console clock, safe across midnight.
#pragma once

namespace gs {

// Waits seconds * factor seconds, then discards every key typed meanwhile.
// Formerly DELAY.
void waitSeconds(float seconds, float factor);

}  // namespace gs
