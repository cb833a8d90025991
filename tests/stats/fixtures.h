// Small hand-made players for the statistics tests: headers and season records built from
// named fields, and the table computed from them.
#pragma once

#include <initializer_list>
#include <vector>

#include "data/codes.h"
#include "data/leaguefile.h"
#include "data/records.h"
#include "stats/statistics.h"

namespace gs::test {

struct Field {
    int number;  // field number of the season record (bat:: or pit::)
    int value;
};

// A season record with the given teams and fields; every other field 0.
inline SeasonRecord season(int team1, std::initializer_list<Field> fields, int team2 = 0) {
    SeasonRecord record;
    record.setField(bat::team1, static_cast<int16_t>(team1));
    record.setField(bat::team2, static_cast<int16_t>(team2));
    for (const Field& f : fields)
        record.setField(f.number, static_cast<int16_t>(f.value));
    return record;
}

// A header for a career from firstYear to lastYear.
inline PlayerHeader header(int firstYear, int lastYear, int primaryPosition = 0) {
    PlayerHeader h;
    h.firstYear = static_cast<int16_t>(firstYear);
    h.lastYear = static_cast<int16_t>(lastYear);
    h.primaryPosition = static_cast<int16_t>(primaryPosition);
    return h;
}

// The statistics of a player whose career starts in firstYear and runs one calendar year
// per given record.
inline PlayerStatistics compute(Category category, int firstYear,
                                const std::vector<SeasonRecord>& seasons, int primaryPosition = 0) {
    PlayerStatistics out;
    const int last = firstYear + static_cast<int>(seasons.size()) - 1;
    computePlayerStatistics(header(firstYear, last, primaryPosition), category, seasons, out);
    return out;
}

inline PlayerStatistics batting(int firstYear, const std::vector<SeasonRecord>& seasons,
                                int primaryPosition = 0) {
    return compute(Category::batting, firstYear, seasons, primaryPosition);
}

inline PlayerStatistics pitching(int firstYear, const std::vector<SeasonRecord>& seasons,
                                 int primaryPosition = 1) {
    return compute(Category::pitching, firstYear, seasons, primaryPosition);
}

// A full batting season of a regular.
inline SeasonRecord regularBattingSeason(int team1) {
    return season(team1, {{bat::games, 150},         {bat::atBats, 500},
                          {bat::hits, 150},          {bat::doubles, 30},
                          {bat::triples, 5},         {bat::homeRuns, 20},
                          {bat::runs, 90},           {bat::runsBattedIn, 85},
                          {bat::walks, 60},          {bat::intentionalWalks, 8},
                          {bat::hitByPitch, 5},      {bat::strikeouts, 100},
                          {bat::sacrificeHits, 7},   {bat::sacrificeFlies, 6},
                          {bat::stolenBases, 20},    {bat::caughtStealing, 9},
                          {bat::groundedIntoDP, 12}, {bat::defensiveGames, 140},
                          {bat::putOuts, 300},       {bat::assists, 20},
                          {bat::errors, 5},          {bat::doublePlays, 30}});
}

// A full pitching season of a starter with a few relief games.
inline SeasonRecord regularPitchingSeason(int team1) {
    return season(team1, {{pit::games, 35},
                          {pit::gamesStarted, 30},
                          {pit::completeGames, 5},
                          {pit::gamesFinished, 2},
                          {pit::inningsPitchedX10, 2007},
                          {pit::battersFaced, 850},
                          {pit::hits, 190},
                          {pit::runs, 90},
                          {pit::earnedRuns, 80},
                          {pit::homeRuns, 20},
                          {pit::walks, 70},
                          {pit::intentionalWalks, 6},
                          {pit::hitBatsmen, 4},
                          {pit::strikeouts, 150},
                          {pit::sacrificeHits, 8},
                          {pit::sacrificeFlies, 5},
                          {pit::wildPitches, 7},
                          {pit::balks, 1},
                          {pit::wins, 15},
                          {pit::losses, 10},
                          {pit::shutouts, 2},
                          {pit::saves, 1},
                          {pit::reliefWins, 2},
                          {pit::reliefLosses, 1}});
}

// A league file for the hand-made players: the American League of every season from 1980 to
// 1999 with the same totals (league OBP 3700 / 11180, SLG .395, ERA 4.00), and its club 66
// (Boston) with the park factors 105 for batting and 103 for pitching. A regular's batting
// season there has OPS+ 128.91, his pitching season ERA+ 114.83.
inline const LeagueFile& americanLeagueFile() {
    static const LeagueFile file = [] {
        LeagueFile f;
        for (int year = 1980; year <= 1999; ++year) {
            const auto y = static_cast<int16_t>(year);
            f.leagues.push_back(
                {y, americanLeague, 4000, 27000, 10000, 2600, 500, 50, 250, 1000, 100, 80});
            f.clubs.push_back({y, 66, 105, 103, 162});
        }
        sortLeagueFile(f);
        return f;
    }();
    return file;
}

}  // namespace gs::test
