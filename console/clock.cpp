// Tick arithmetic and the date and time texts, and the local wall clock.
#include "console/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace gs {

// Seconds at the start of the tick that holds the given moment.
float tickSeconds(double seconds) {
    double s = std::fmod(seconds, secondsPerDay);
    if (s < 0) s += secondsPerDay;
    double ticks = std::floor(s * ticksPerSecond);
    return static_cast<float>(ticks / ticksPerSecond);
}

// "MM-DD-YYYY", each part kept within its digits.
std::string dateText(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", month % 100, day % 100, year % 10000);
    return text;
}

// "HH:MM:SS".
std::string timeText(long seconds) {
    long s = seconds % 86400;
    if (s < 0) s += 86400;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// Local time now.
WallClock readWallClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    WallClock clock;
    clock.seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                    static_cast<double>(now.tv_nsec) / 1e9;
    clock.year = local.tm_year + 1900;
    clock.month = local.tm_mon + 1;
    clock.day = local.tm_mday;
    return clock;
}

}  // namespace gs
