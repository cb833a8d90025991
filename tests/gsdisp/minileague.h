// A small hand-made league for the browser's headless tests: five players in a data set
// "MINI" of a temporary program directory, with the lists cut by initial as a data set
// holds them.
//
//   header  player               lists            career     notes
//   1       Hank Aaron           batters (A, 2nd) 1954-1956  real name, Hall of Fame
//   2       Babe Adams           pitchers (A)     1906-1907  died, secondary position OF
//   3       Jim Abbott           batters (A, 1st) 1927       one season
//   4       Ernie Banks          batters (B)      1953-1954
//   5       Ty Cobb              batters (C)      1905-1906  died, Hall of Fame
//
// No batter's name begins with D or any later letter.
#pragma once

#include <string>
#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "tests/hub/headless_user.h"

namespace gs::testing {

// Header record numbers of the league.
namespace mini {
constexpr int aaron = 1;
constexpr int adams = 2;
constexpr int abbott = 3;
constexpr int banks = 4;
constexpr int cobb = 5;
}  // namespace mini

// The setup record of the league: scheme Black, data set MINI.
inline SetupRecord miniSetup() {
    SetupRecord setup = sampleSetup();
    setup.dataSetName.assign("MINI");
    setup.colourScheme = 0;
    setup.batterCount = 4;
    setup.pitcherCount = 1;
    setup.playerCount = 5;
    return setup;
}

// One header record.
inline PlayerHeader miniHeader(const char* first, const char* last, const char* real, int primary,
                               int secondary, int firstYear, int lastYear, int batRecord,
                               int pitRecord) {
    PlayerHeader h;
    h.firstName.assign(first);
    h.lastName.assign(last);
    h.realName.assign(real);
    h.bats.assign("R");
    h.throws.assign("R");
    h.primaryPosition = static_cast<int16_t>(primary);
    h.secondaryPosition = static_cast<int16_t>(secondary);
    h.birthMonth = 2;
    h.birthDay = 5;
    h.birthYear = static_cast<int16_t>(firstYear - 20);
    h.firstYear = static_cast<int16_t>(firstYear);
    h.lastYear = static_cast<int16_t>(lastYear);
    h.hallOfFame.assign("N");
    h.batRecord = static_cast<int16_t>(batRecord);
    h.pitRecord = static_cast<int16_t>(pitRecord);
    return h;
}

// A season with a team and a few counts.
inline SeasonRecord miniSeason(int team, int games, int second, int third) {
    SeasonRecord s;
    s.setField(1, static_cast<int16_t>(team));
    s.setField(3, static_cast<int16_t>(games));
    s.setField(4, static_cast<int16_t>(second));
    s.setField(5, static_cast<int16_t>(third));
    return s;
}

// The league written into directory dataSet (ending in "/").
inline void writeMiniLeague(const std::string& dataSet) {
    std::vector<PlayerHeader> headers{
        miniHeader("Hank", "Aaron", "Henry Louis", 9, 0, 1954, 1956, 1, 0),
        miniHeader("Babe", "Adams", "Charles Benjamin", 1, 11, 1906, 1907, 0, 1),
        miniHeader("Jim", "Abbott", "", 3, 0, 1927, 1927, 4, 0),
        miniHeader("Ernie", "Banks", "", 6, 5, 1953, 1954, 5, 0),
        miniHeader("Ty", "Cobb", "Tyrus Raymond", 8, 0, 1905, 1906, 7, 0),
    };
    headers[0].hallOfFame.assign("Y");
    headers[1].deathMonth = 7;
    headers[1].deathDay = 27;
    headers[1].deathYear = 1968;
    headers[4].hallOfFame.assign("Y");
    headers[4].deathMonth = 7;
    headers[4].deathDay = 17;
    headers[4].deathYear = 1961;
    createRecordFile(dataSet + "HEADER.DAT", headers);

    std::vector<SortIndexRecord> sort(5);
    const int batters[] = {mini::abbott, mini::aaron, mini::banks, mini::cobb};
    const int players[] = {mini::abbott, mini::aaron, mini::adams, mini::banks, mini::cobb};
    for (int i = 0; i < 4; ++i)
        sort[i].batterByName = static_cast<int16_t>(batters[i]);
    sort[0].pitcherByName = mini::adams;
    for (int i = 0; i < 5; ++i)
        sort[i].playerByName = static_cast<int16_t>(players[i]);
    createRecordFile(dataSet + "SORTIDX.DAT", sort);

    std::vector<InitialIndexRecord> initials(3);
    for (int k = 1; k <= 26; ++k) {
        initials[0].entry[k - 1] = static_cast<int16_t>(k == 1 ? 2 : k == 2 ? 3 : 4);
        initials[1].entry[k - 1] = 1;
        initials[2].entry[k - 1] = static_cast<int16_t>(k == 1 ? 3 : k == 2 ? 4 : 5);
    }
    createRecordFile(dataSet + "HEADPTRS.DAT", initials);

    createRecordFile(
        dataSet + "BATTER.DAT",
        std::vector<SeasonRecord>{miniSeason(125, 122, 468, 131), miniSeason(125, 153, 602, 189),
                                  miniSeason(125, 153, 609, 200), miniSeason(81, 10, 20, 5),
                                  miniSeason(107, 10, 35, 11), miniSeason(107, 154, 593, 163),
                                  miniSeason(73, 41, 150, 36), miniSeason(73, 98, 358, 113)});
    createRecordFile(
        dataSet + "PITCHER.DAT",
        std::vector<SeasonRecord>{miniSeason(136, 1, 0, 0), miniSeason(136, 22, 13, 4)});
}

// A program directory holding the league, with the programs the browser starts.
class MiniLeague : public ProgramDirectory {
  public:
    MiniLeague() : ProgramDirectory(miniSetup()) {
        addDirectory("MINI");
        writeMiniLeague(path("MINI") + "/");
        addPrograms({"gsmenu", "gsform1", "gsform2", "gsform3"});
    }
    std::string dataFile(const std::string& name) const { return path("MINI/" + name); }
};

}  // namespace gs::testing
