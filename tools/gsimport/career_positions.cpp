// Choosing the primary and secondary positions.
#include "tools/gsimport/career_positions.h"

namespace gs::importer {

namespace {

// Whether a code is one of the outfield positions.
bool isOutfield(int code) {
    return code == leftField || code == centerField || code == rightField || code == outfield;
}

// Whether a code competes for the player's positions: the split outfield positions or the
// one outfield, never both.
bool isCandidate(const CareerPositionGames& career, int code) {
    if (code == leftField || code == centerField || code == rightField) return career.outfieldSplit;
    if (code == outfield) return !career.outfieldSplit;
    return code >= pitcher && code <= designatedHitter;
}

// Games at a position; a relief pitcher's are his games as a pitcher.
int32_t gamesAt(const CareerPositionGames& career, int code) {
    return code == reliefPitcher ? career.games[pitcher] : career.games[code];
}

}  // namespace

int primaryPositionOf(const CareerPositionGames& career) {
    int best = noPosition;
    int32_t bestGames = 0;
    for (int code = pitcher; code <= outfield; ++code) {
        if (isCandidate(career, code) && career.games[code] > bestGames) {
            best = code;
            bestGames = career.games[code];
        }
    }
    if (best == pitcher && career.pitchingGames - career.gamesStarted > career.gamesStarted)
        return reliefPitcher;
    return best;
}

bool secondaryAllowed(int primary, int secondary) {
    if (secondary == pitcher) return primary != reliefPitcher && primary != pitcher;
    if (isOutfield(secondary)) return !isOutfield(primary);
    return secondary != primary && secondary >= noPosition && secondary <= outfield;
}

int secondaryPositionOf(const CareerPositionGames& career, int primary) {
    if (primary == noPosition) return noPosition;
    const int32_t primaryGames = gamesAt(career, primary);
    int best = noPosition;
    int32_t bestGames = 0;
    for (int code = pitcher; code <= outfield; ++code) {
        if (!isCandidate(career, code) || !secondaryAllowed(primary, code)) continue;
        const int32_t games = career.games[code];
        if (games > bestGames) {
            best = code;
            bestGames = games;
        }
    }
    const bool substantial =
        bestGames >= secondaryMinimumGames &&
        int64_t{bestGames} * 100 >= int64_t{primaryGames} * secondaryMinimumPercent;
    return substantial ? best : noPosition;
}

}  // namespace gs::importer
