// A small hand-made league for the editor's headless tests: five players in a data set
// "EDIT" of a temporary program directory. Every season record carries a nonzero field 26
// and nonzero unused tail bytes, and every header a marked spare byte, so that a save can
// be checked to leave them as they were.
//
//   header  player        lists                 career     seasons
//   1       Hank Aaron    batters, all (A)      1954-1956  BATTER 1-3, team 125
//   2       Babe Adams    pitchers, all (A)     1884-1885  PITCHER 1-2, teams 30 and 137
//   3       Jim Abbott    batters, all (A)      1948       BATTER 4, team 97; birth month 0
//   4       Gus Bell      pitchers, all (B)     1960-1961  PITCHER 3-4, team 110; primary RP
//   5       Ty Cobb       batters, all (C)      1905-1906  BATTER 5-6, team 73; died
//
// WideEditLeague holds the same league in the wide format, with widenedBatterRecords empty
// seasons before the batting seasons, so that every batting record number is beyond what
// 16 bits hold (Aaron's 1954 is record 40001).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "tests/data/testfiles.h"
#include "tests/hub/headless_user.h"

namespace gs::testing {

namespace league {
constexpr int aaron = 1;
constexpr int adams = 2;
constexpr int abbott = 3;
constexpr int bell = 4;
constexpr int cobb = 5;
}  // namespace league

// The setup record of the league: scheme Black, data set EDIT.
inline SetupRecord editSetup() {
    SetupRecord setup = sampleSetup();
    setup.dataSetName.assign("EDIT");
    setup.colourScheme = 0;
    setup.batterCount = 3;
    setup.pitcherCount = 2;
    setup.playerCount = 5;
    return setup;
}

// One header record, with editFlag "N" and a marked spare byte.
inline PlayerHeader leagueHeader(int id, const char* first, const char* last, const char* real,
                                 int primary, int firstYear, int lastYear, int batRecord,
                                 int pitRecord) {
    PlayerHeader h;
    h.idNumber = static_cast<int16_t>(id);
    h.firstName.assign(first);
    h.lastName.assign(last);
    h.realName.assign(real);
    h.bats.assign("R");
    h.throws.assign("L");
    h.primaryPosition = static_cast<int16_t>(primary);
    h.birthMonth = 2;
    h.birthDay = 5;
    h.birthYear = static_cast<int16_t>(firstYear - 20);
    h.firstYear = static_cast<int16_t>(firstYear);
    h.lastYear = static_cast<int16_t>(lastYear);
    h.hallOfFame.assign("N");
    h.batRecord = static_cast<int16_t>(batRecord);
    h.pitRecord = static_cast<int16_t>(pitRecord);
    h.editFlag.assign("N");
    h.headerSpare.assign("*");
    return h;
}

// A season of a team with counts 1..25 derived from a seed, and field 26 and the unused
// tail bytes filled with a pattern no save may lose.
inline SeasonRecord leagueSeason(int team, int seed) {
    SeasonRecord s;
    s.setField(1, static_cast<int16_t>(team));
    for (int n = 3; n <= 25; ++n)
        s.setField(n, static_cast<int16_t>((seed * 7 + n * 3) % 90 + 1));
    s.setField(26, static_cast<int16_t>(-300 - seed));
    const std::vector<uint8_t> tail = patternBytes(s.tail.size(), static_cast<uint32_t>(seed));
    for (std::size_t i = 0; i < s.tail.size(); ++i)
        s.tail[i] = static_cast<uint8_t>(tail[i] | 0x01);
    return s;
}

inline std::vector<PlayerHeader> leagueHeaders() {
    std::vector<PlayerHeader> headers{
        leagueHeader(101, "Hank", "Aaron", "Henry Louis", 9, 1954, 1956, 1, 0),
        leagueHeader(102, "Babe", "Adams", "Charles Benjamin", 1, 1884, 1885, 0, 1),
        leagueHeader(103, "Jim", "Abbott", "", 3, 1948, 1948, 4, 0),
        leagueHeader(104, "Gus", "Bell", "David Russell", 12, 1960, 1961, 0, 3),
        leagueHeader(105, "Ty", "Cobb", "Tyrus Raymond", 8, 1905, 1906, 5, 0),
    };
    headers[0].hallOfFame.assign("Y");
    headers[1].deathMonth = 7;
    headers[1].deathDay = 27;
    headers[1].deathYear = 1968;
    headers[1].secondaryPosition = 11;
    headers[2].birthMonth = 0;
    headers[2].birthDay = 0;
    headers[4].deathMonth = 7;
    headers[4].deathDay = 17;
    headers[4].deathYear = 1961;
    return headers;
}

// Empty seasons before the batting seasons of the wide league.
constexpr int widenedBatterRecords = 40000;

// The league written into directory dataSet (ending in "/"), in the format; the wide one
// with its control record and the batting seasons moved widenedBatterRecords on.
inline void writeEditLeague(const std::string& dataSet,
                            DataSetFormat format = DataSetFormat::classic) {
    const bool wide = format == DataSetFormat::wide;
    const int batShift = wide ? widenedBatterRecords : 0;
    std::vector<PlayerHeader> headers = leagueHeaders();
    for (PlayerHeader& h : headers) {
        if (h.batRecord != 0) h.batRecord += batShift;
    }
    createRecordFile(dataSet + "HEADER.DAT", headers, format);
    if (wide) {
        const ControlRecord control{1961, 1, 1884, 3, 2, 5, 0, 0};
        createRecordFile(dataSet + "CONTROL.DAT", std::vector<ControlRecord>{control}, format);
    }

    std::vector<SortIndexRecord> sort(5);
    const int batters[] = {league::aaron, league::abbott, league::cobb};
    const int pitchers[] = {league::adams, league::bell};
    const int players[] = {league::aaron, league::abbott, league::adams, league::bell,
                           league::cobb};
    for (int i = 0; i < 3; ++i)
        sort[i].batterByName = static_cast<int16_t>(batters[i]);
    for (int i = 0; i < 2; ++i)
        sort[i].pitcherByName = static_cast<int16_t>(pitchers[i]);
    for (int i = 0; i < 5; ++i)
        sort[i].playerByName = static_cast<int16_t>(players[i]);
    createRecordFile(dataSet + "SORTIDX.DAT", sort, format);

    std::vector<InitialIndexRecord> initials(3);
    for (int k = 1; k <= 26; ++k) {
        initials[0].entry[k - 1] = static_cast<int16_t>(k <= 2 ? 2 : 3);
        initials[1].entry[k - 1] = static_cast<int16_t>(k == 1 ? 1 : 2);
        initials[2].entry[k - 1] = static_cast<int16_t>(k == 1 ? 3 : k == 2 ? 4 : 5);
    }
    createRecordFile(dataSet + "HEADPTRS.DAT", initials, format);

    std::vector<SeasonRecord> batting(static_cast<std::size_t>(batShift));
    for (const auto& [team, seed] :
         {std::pair{125, 1}, {125, 2}, {125, 3}, {97, 4}, {73, 5}, {73, 6}}) {
        batting.push_back(leagueSeason(team, seed));
    }
    createRecordFile(dataSet + "BATTER.DAT", batting);
    std::vector<SeasonRecord> pitching{leagueSeason(30, 7), leagueSeason(137, 8),
                                       leagueSeason(110, 9), leagueSeason(110, 10)};
    pitching[1].setField(7, 2003);
    createRecordFile(dataSet + "PITCHER.DAT", pitching);
}

// The data-set files.
inline const std::vector<std::string>& leagueFiles() {
    static const std::vector<std::string> files{"HEADER.DAT", "SORTIDX.DAT", "HEADPTRS.DAT",
                                                "BATTER.DAT", "PITCHER.DAT"};
    return files;
}

// A program directory holding the league, with the menu's program file.
class EditLeague : public ProgramDirectory {
  public:
    EditLeague() : ProgramDirectory(editSetup()) {
        addDirectory("EDIT");
        writeEditLeague(path("EDIT") + "/");
        addPrograms({"gsmenu"});
    }
    std::string dataFile(const std::string& name) const { return path("EDIT/" + name); }
    std::vector<uint8_t> bytes(const std::string& name) const { return readBytes(dataFile(name)); }

  protected:
    explicit EditLeague(DataSetFormat format) : ProgramDirectory(wideEditSetup()) {
        addDirectory("EDIT");
        writeEditLeague(path("EDIT") + "/", format);
        addPrograms({"gsmenu"});
    }

  private:
    // The setup as the configuration leaves it for the wide league: its counts marked.
    static SetupRecord wideEditSetup() {
        SetupRecord setup = editSetup();
        copyControlIntoSetup({1961, 1, 1884, 3, 2, 5, 0, 0}, DataSetFormat::wide, setup);
        return setup;
    }
};

// The league in the wide format, its batting records beyond 16 bits.
class WideEditLeague : public EditLeague {
  public:
    WideEditLeague() : EditLeague(DataSetFormat::wide) {}
};

// A 16-bit little-endian integer put into bytes at an offset.
inline void putInt(std::vector<uint8_t>& bytes, std::size_t offset, int value) {
    bytes[offset] = static_cast<uint8_t>(value & 0xff);
    bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xff);
}

}  // namespace gs::testing
