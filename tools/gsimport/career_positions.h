// A player's primary and secondary positions from his career games at each position.
//
// The primary position is the one of most games: the three outfield positions count
// separately when the source splits every outfield season into left, centre and right,
// and as one "OF" when it does not. A pitcher whose relief appearances outnumber his starts
// is a relief pitcher. The secondary position is the next most played one that he played
// substantially and that the editor would accept beside the primary.
#pragma once

#include <array>
#include <cstdint>

namespace gs::importer {

// Position codes of the data set.
enum Position : int {
    noPosition = 0,
    pitcher = 1,
    catcher = 2,
    firstBase = 3,
    secondBase = 4,
    thirdBase = 5,
    shortstop = 6,
    leftField = 7,
    centerField = 8,
    rightField = 9,
    designatedHitter = 10,
    outfield = 11,
    reliefPitcher = 12
};

// A secondary position needs at least this many games and this share of the primary's.
constexpr int32_t secondaryMinimumGames = 20;
constexpr int32_t secondaryMinimumPercent = 10;

struct CareerPositionGames {
    // Games by position code 1..11; leftField..rightField hold the split, outfield the total.
    std::array<int32_t, 13> games{};
    bool outfieldSplit = true;  // false when some outfield season has no split
    int32_t pitchingGames = 0;  // games and starts as a pitcher, for the relief rule
    int32_t gamesStarted = 0;
};

// The position of most games (ties go to the lower code); 0 when he played none.
int primaryPositionOf(const CareerPositionGames& career);
// The secondary position, 0 when no other position was played substantially.
int secondaryPositionOf(const CareerPositionGames& career, int primary);
// Whether the editor accepts secondary beside primary: not the primary itself, no
// relief pitcher as secondary, no pitcher beside a relief pitcher, no outfield position
// beside an outfield primary.
bool secondaryAllowed(int primary, int secondary);

}  // namespace gs::importer
