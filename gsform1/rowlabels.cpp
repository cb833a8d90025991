// Row labels, innings notation and the page-break rule of the year-by-year form.
#include "gsform1/rowlabels.h"

#include <cmath>

#include "console/picture.h"
#include "forms/sheetcaption.h"

namespace gs::form1 {

// Each of the three results is seven characters wide, so the age after it keeps its column. A
// second team is tested first and wins even when the first code is 0.
std::string teamText(const SeasonLabel& season) {
    if (season.team2 != 0) return "2  Tms ";
    if (season.team1 == 0) return "None   ";
    std::string text = season.teamAbbreviation;
    // This both pads and cuts: an empty abbreviation becomes six blanks.
    text.resize(6, ' ');
    return text + " ";
}

int ageInSeason(const SeasonLabel& season) {
    return sheet::ageInSeason(season.year, season.birthYear, season.birthMonth);
}

// Without a birth year the difference would be about the year itself, so that case is ruled out
// apart from the range 0 to 99.
bool ageShown(const SeasonLabel& season) {
    const int age = ageInSeason(season);
    return season.birthYear != 0 && age >= 0 && age <= 99;
}

// With a two-digit age or the two blanks the label is 15 characters; drawn from column 3 it ends
// at column 17, just before the separator in column 18.
std::string screenSeasonLabel(const SeasonLabel& season) {
    // A missing birth year shows no age rather than a four-digit one over the separator.
    const std::string age = ageShown(season) ? std::to_string(ageInSeason(season)) : "  ";
    return std::to_string(season.year) + " " + teamText(season) + age + " ";
}

std::string screenCareerLabel(int yearsPlayed) {
    // The three pictures are equally long, so one digit or two leaves the label 15 characters
    // wide. Zero years takes the plural.
    const char* picture = yearsPlayed == 1    ? "#     Year     "
                          : yearsPlayed >= 10 ? "##    Years    "
                                              : "#     Years    ";
    return formatUsing(picture, {yearsPlayed});
}

namespace {

const char* screenSuffix(SeasonalKind kind) {
    switch (kind) {
        case SeasonalKind::fielding:
            return " Yrs @ PP";
        case SeasonalKind::batting:
            return " Yrs Bat";
        default:
            return " Years";
    }
}

const char* printSuffix(SeasonalKind kind) {
    switch (kind) {
        case SeasonalKind::fielding:
            return "Yrs @ PP  ";
        case SeasonalKind::batting:
            return "Yrs Bat   ";
        default:
            return "Years     ";
    }
}

}  // namespace

std::string screenSeasonalLabel(double times100, SeasonalKind kind) {
    const long hundredths = sheet::roundedHundredths(times100);
    const float shown = static_cast<float>(hundredths) / 100.0f;
    // The picture is chosen from the rounded value, so a number just under ten that rounds up to
    // 1000 hundredths still gets two places before the point.
    const char* picture = hundredths > 999 ? "##.##" : "#.## ";
    return formatUsing(picture, {shown}) + screenSuffix(kind);
}

// The age takes three columns, a blank and two digits, which brings the label to 16 characters.
std::string printSeasonLabel(const SeasonLabel& season) {
    std::string age = "   ";
    if (ageShown(season)) {
        const int years = ageInSeason(season);
        age = (years < 0 ? "-" : " ") + std::to_string(years < 0 ? -years : years);
    }
    return std::to_string(season.year) + " " + teamText(season) + age + " ";
}

std::string printGapRunLabel(int firstGapYear, int seasonYear) {
    return std::to_string(firstGapYear) + " Thru  " + std::to_string(seasonYear) + " ";
}

std::string printCareerLabel(int yearsPlayed) {
    // The words are one character shorter for a two-digit count, so the label stays 16 characters
    // wide.
    const char* words = yearsPlayed == 1    ? "     Year      "
                        : yearsPlayed >= 10 ? "    Years     "
                                            : "     Years     ";
    return std::to_string(yearsPlayed) + words;
}

std::string printSeasonalLabel(double times100, SeasonalKind kind) {
    // Plus 0.005, to two decimals with halves away from zero, worked out on the hundredths.
    const float shown = static_cast<float>(std::round(times100 + 0.5)) / 100.0f;
    // The blanks make up for the shorter picture: number and blanks take six columns, and the ten
    // of the suffix complete the 16.
    const std::string number = sheet::roundedHundredths(times100) > 999
                                   ? formatNumber("##.##", shown) + " "
                                   : formatNumber("#.##", shown) + "  ";
    return number + printSuffix(kind);
}

// The thirds are matched by ranges because a float holds them only nearly: 200.667 gives 200.2,
// and 200.995 gives 201.0. A fraction outside the ranges is dropped, so 10.5 gives 10.0.
float inningsNotation(float innings) {
    const float whole = std::trunc(innings);
    const float fraction = innings - whole;
    float digit = 0.0f;
    float wholePart = whole;
    if (fraction >= 0.33f && fraction <= 0.34f) {
        digit = 1.0f;
    } else if (fraction >= 0.66f && fraction <= 0.67f) {
        digit = 2.0f;
    } else if (fraction >= 0.99f && fraction <= 0.99999f) {
        wholePart = whole + 1.0f;
    }
    return wholePart + digit / 10.0f;
}

unsigned pageBreaksAfter(int printedSeasonLines, int blockCount) {
    unsigned breaks = 0;
    // The last block is left out because the job's closing footer follows it; a block number past
    // the count is ignored too, so the fixed numbers below suit a form with fewer blocks.
    auto breakAfter = [&breaks, blockCount](int block) {
        if (block >= 1 && block < blockCount) breaks |= 1u << block;
    };
    if (printedSeasonLines <= 5) {
        return 0;
    } else if (printedSeasonLines <= 14) {
        breakAfter(3);
    } else if (printedSeasonLines <= 23) {
        // Breaks after blocks 2 and 4 set bits 2 and 4, so with five or more blocks the result is
        // 4 + 16 = 20.
        breakAfter(2);
        breakAfter(4);
    } else {
        for (int b = 1; b < blockCount; ++b)
            breakAfter(b);
    }
    return breaks;
}

}  // namespace gs::form1
