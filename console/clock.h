// The PC clock as the console shows it: ticks of about 55 ms, seconds since midnight at
// tick resolution, and the date and time texts.
#pragma once

#include <string>

namespace gs {

// Clock ticks per second of the PC timer (1193180 Hz / 65536).
constexpr double ticksPerSecond = 1193180.0 / 65536.0;
constexpr double secondsPerDay = 86400.0;

// Seconds since midnight cut down to the last whole tick, wrapped into [0, 86400).
float tickSeconds(double seconds);

// "MM-DD-YYYY".
std::string dateText(int year, int month, int day);

// "HH:MM:SS" of the whole seconds since midnight (wrapped into one day).
std::string timeText(long seconds);

// The local wall clock: seconds since midnight and today's date.
struct WallClock {
    double seconds = 0;
    int year = 1970;
    int month = 1;
    int day = 1;
};
WallClock readWallClock();

}  // namespace gs
