// Port files written from the printing rules, for both printer types: every line is sent
// after the ready test (a space and a backspace), a job opens with its pitch string and a
// line end, headings are underlined by a carriage return and a row of "_", pages end with
// a form feed and the job with a form feed, the reset and a line end.
#pragma once

#include <string>
#include <vector>

namespace gs::testing {

struct PrinterStrings {
    std::string name;
    std::string normalPitch;
    std::string compressedPitch;
    std::string printerReset;
};

inline const std::vector<PrinterStrings>& printerTypes() {
    static const std::vector<PrinterStrings> types{
        {"LaserJet", "\x1b(8U\x1b(s0p10.00h12.0v0s0b3T", "\x1b(8U\x1b(s0p16.67h8.5v0s0b0T",
         "\x1b"
         "E"},
        {"AnyOther", "\x12", "\x0f", "\x1b@"},
    };
    return types;
}

// A line as printText sends it.
inline std::string sent(const std::string& line) {
    return " \b" + line;
}

// Two jobs. The first, compressed: an underlined title, accented names (code page 437
// 0x82 é, 0xA4 ñ, 0xA5 Ñ), a line at normal pitch after a pitch change, a form feed and a
// second page. The second, at normal pitch: a line with box characters (0xB3 │, 0xC4 ─,
// 0xDB █) and a character struck over with a backspace.
inline std::string twoJobs(const PrinterStrings& p) {
    return sent(p.compressedPitch + "\r\n") + sent("      Title Line\r") +
           sent("      __________\r\n") +
           sent(
               "Caf\x82 Pe\xa4"
               "a PE\xa5"
               "A\r\n") +
           sent(p.normalPitch + "Wide\r\n") + sent("\f\r\n") + sent("Page two\r\n") +
           sent("\f" + p.printerReset + "\r\n") + sent(p.normalPitch + "\r\n") +
           sent("Second job \xb3\xc4\xdb X\bX\r\n") + sent("\f" + p.printerReset + "\r\n");
}

// The text gsprint gives for twoJobs: three pages.
inline std::string twoJobsText() {
    return "\n      Title Line\nCafé Peña PEÑA\nWide\n"
           "\f\nPage two\n"
           "\f\nSecond job │─█ X\n";
}

// A job without its reset at the end: the port was cut off after the first page.
inline std::string cutOffJob(const PrinterStrings& p) {
    return sent(p.normalPitch + "\r\n") + sent("Page one\r\n") + sent("\f\r\n") +
           sent("Page two, cut");
}

}  // namespace gs::testing
