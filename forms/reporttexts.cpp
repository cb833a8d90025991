// Composition of the report heading texts from a player's header record.
#include "forms/reporttexts.h"

#include <array>
#include <string_view>

#include "console/cp437.h"
#include "data/codes.h"
#include "lib/dialogue/keyhelp.h"

namespace gs {

namespace {

// Turns a player's header record into the finished strings of the report heading, the printed
// title line and the key help, and picks the heading's colours. composeReportTexts does the main
// work and writes its results into the same block it reads from. It builds the printed line in
// stages, reusing playerTitle, bornText and diedText, so those must be composed before they are
// appended. Missing dates give empty strings, which the painting code takes as nothing to draw.
constexpr std::array<std::string_view, 4> formatWords{"", "Almanac ", "Single Year ", "Matrix "};

// The word of a hand: "Right", "Left " or "Both ", blanks for anything else.
std::string_view handWord(char hand) {
    // Each word is padded to the five characters of "Right", so the Bats and Throws texts keep one
    // length for every player.
    switch (hand) {
        case 'R':
            return "Right";
        case 'L':
            return "Left ";
        case 'B':
            return "Both ";
        default:
            return "     ";
    }
}

// The letter of a hand in the bats-throws code: the stored character, a space when blank.
char handLetter(char hand) {
    // Keeps printable ASCII only, so a zero byte or a control character in the record becomes a
    // space in the printed line.
    return (hand >= 32 && hand < 127) ? hand : ' ';
}

}  // namespace

std::string lifeDateText(const char* prefix, int month, int day, int year) {
    // Only what is known is written: a month outside 1..12, a day or a year of 0 is left
    // out (a day only with its month), and a date of which nothing is known gives "".
    std::string date;
    const bool hasMonth = month >= 1 && month <= 12;
    const bool hasDay = hasMonth && day >= 1;
    if (hasMonth) date += monthAbbreviation(month);
    if (hasDay) {
        // Days are written with two digits: 7 gives " 07" and 12 gives " 12".
        date += day <= 9 ? " 0" : " ";
        date += std::to_string(day);
    }
    if (year != 0) {
        // The comma needs a day, the space needs anything before the year. Day 7 of 1920 ends in "
        // 07, 1920"; with the month unknown the day is dropped too and only "1920" remains.
        if (hasDay) date += ',';
        if (!date.empty()) date += ' ';
        date += std::to_string(year);
    }
    // The prefix is left off as well, so callers can test for an unknown date with empty().
    if (date.empty()) return "";
    return prefix + date + " ";
}

std::string printPositionName(int code) {
    return std::string(positionColumn(code));
}

void composeReportTexts(FormHandOver& t) {
    const PlayerHeader& header = t.header;
    const int formatIndex = t.formNumber;
    // The format words carry their own trailing space. Format 1 with category 1 gives "Almanac
    // Pitching Report For "; a number outside 1..3 gives just "Pitching Report For ".
    t.reportTitle = std::string(formatIndex >= 1 && formatIndex <= 3 ? formatWords[formatIndex]
                                                                     : formatWords[0]);
    t.reportTitle += t.category == 1 ? "Pitching" : "Batting";
    t.reportTitle += " Report For ";

    t.playerTitle = " " + header.firstName.trimmed() + " " + header.lastName.trimmed() + " ";
    // substr(1) drops the leading space of the screen title. The capitals are made before the real
    // name is added, so the real name keeps its own case in print.
    t.printTitleLine = cp437UpperCased(t.playerTitle.substr(1));
    // A blank first character marks a header without a real name, which would otherwise add empty
    // parentheses.
    if (header.realName.bytes[0] != ' ') {
        const std::string realPart = "(" + header.realName.trimmed() + ") ";
        t.playerTitle += realPart;
        t.printTitleLine += realPart;
    }

    const int first = header.firstYear;
    const int last = header.lastYear;
    t.careerYearsText = first == last
                            ? " " + std::to_string(first) + " "
                            : " " + std::to_string(first) + " to " + std::to_string(last) + " ";

    const char bats = header.bats.bytes[0];
    const char throws = header.throws.bytes[0];
    t.batsText = " Bats   " + std::string(handWord(bats)) + " ";
    t.throwsText = " Throws " + std::string(handWord(throws)) + " ";
    std::string handsCode = "  B";
    handsCode += handLetter(bats);
    handsCode += "/T";
    handsCode += handLetter(throws);

    t.bornText = lifeDateText(" b. ", header.birthMonth, header.birthDay, header.birthYear);
    // Cleared first because the block may still hold the text of an earlier player.
    t.diedText.clear();
    if (header.deathMonth != 0) {
        t.diedText = lifeDateText(" d. ", header.deathMonth, header.deathDay, header.deathYear);
    }

    t.positionText = " " + std::string(positionLong(header.primaryPosition)) + " ";
    if (header.secondaryPosition != 0) {
        // positionText already has a space on both sides, so two positions A and B become "  A / B
        // ".
        t.positionText =
            " " + t.positionText + "/ " + std::string(positionLong(header.secondaryPosition)) + " ";
    }
    const bool hallOfFame = header.hallOfFame.bytes[0] == 'Y';
    t.hallOfFameText = hallOfFame ? "Hall of Fame " : "";

    t.printTitleLine += " " + printPositionName(header.primaryPosition);
    if (header.secondaryPosition != 0) {
        t.printTitleLine += "/" + printPositionName(header.secondaryPosition);
    }
    // bornText may be empty, which leaves only the two spaces before what follows.
    t.printTitleLine += "  " + t.bornText;
    if (!t.diedText.empty()) t.printTitleLine += " " + t.diedText;
    t.printTitleLine += handsCode;
    if (hallOfFame) t.printTitleLine += "   HOF";

    t.keyHelpText = std::string(formKeyHelpText(t.compressedMode != 0, t.returnTo));
}

std::string_view formKeyHelpText(bool compressed, FormReturn returnTo) {
    if (returnTo == FormReturn::leaderBoard)
        return compressed ? compressedLeaderBoardKeyHelpText : leaderBoardKeyHelpText;
    return compressed ? compressedKeyHelpText : standardKeyHelpText;
}

int categoryColourFor(int category, int battingColour, int pitchingColour) {
    // Category 1 alone is pitching; every other value counts as batting.
    return category == 1 ? pitchingColour : battingColour;
}

int headingBackColourFor(int colourScheme, int categoryColour) {
    return (colourScheme == 1 || colourScheme == 2) ? 0 : categoryColour;
}

}  // namespace gs
