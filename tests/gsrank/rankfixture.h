// Hand-made leagues for the Leader Board tests: players with their seasons, written through
// the data layer as a data set in a temporary directory, with the batter and pitcher lists
// in the order the players are added (the tests add them in last-name order).
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "gsrank/ranking.h"
#include "tests/data/testfiles.h"

namespace gs::testing {

// A season record: the team codes and the fields given as (field number, value).
inline SeasonRecord season(int team1, std::initializer_list<std::pair<int, int>> fields,
                           int team2 = 0) {
    SeasonRecord s;
    s.setField(bat::team1, static_cast<int16_t>(team1));
    s.setField(bat::team2, static_cast<int16_t>(team2));
    for (const auto& [field, value] : fields)
        s.setField(field, static_cast<int16_t>(value));
    return s;
}

// One player of a league: header fields and one season per year of his career.
struct LeaguePlayer {
    LeaguePlayer(std::string firstName, std::string lastName, int primaryPosition, int firstSeason,
                 char batsHand = 'R', char throwsHand = 'R')
        : first(std::move(firstName)),
          last(std::move(lastName)),
          position(primaryPosition),
          firstYear(firstSeason),
          bats(batsHand),
          throws(throwsHand) {}

    std::string first;
    std::string last;
    int position = 0;
    int firstYear = 1960;
    char bats = 'R';
    char throws = 'R';
    int birthYear = 1935;
    int birthMonth = 3;
    std::vector<SeasonRecord> batting;   // firstYear, firstYear + 1, ...; empty: no batter
    std::vector<SeasonRecord> pitching;  // empty: no pitcher
};

// A data set of hand-made players in a temporary directory.
class League {
  public:
    League& add(LeaguePlayer player) {
        players_.push_back(std::move(player));
        return *this;
    }

    // Writes the data set into its own temporary directory and gives where the search
    // reads it.
    gs::rank::BoardSource write() const { return writeInto(dir_->slash()); }

    // Writes the files into a directory (ending in "/").
    gs::rank::BoardSource writeInto(const std::string& d) const {
        std::vector<PlayerHeader> headers;
        std::vector<SeasonRecord> batting, pitching;
        std::vector<int> batters, pitchers;
        for (std::size_t i = 0; i < players_.size(); ++i) {
            const LeaguePlayer& p = players_[i];
            const int seasons = static_cast<int>(std::max(p.batting.size(), p.pitching.size()));
            PlayerHeader h;
            h.idNumber = static_cast<int16_t>(i + 1);
            h.firstName.assign(p.first);
            h.lastName.assign(p.last);
            h.bats.assign(std::string(1, p.bats));
            h.throws.assign(std::string(1, p.throws));
            h.primaryPosition = static_cast<int16_t>(p.position);
            h.birthYear = static_cast<int16_t>(p.birthYear);
            h.birthMonth = static_cast<int16_t>(p.birthMonth);
            h.birthDay = 1;
            h.firstYear = static_cast<int16_t>(p.firstYear);
            h.lastYear = static_cast<int16_t>(p.firstYear + seasons - 1);
            if (!p.batting.empty()) {
                h.batRecord = static_cast<int16_t>(batting.size() + 1);
                batting.insert(batting.end(), p.batting.begin(), p.batting.end());
                batters.push_back(static_cast<int>(i + 1));
            }
            if (!p.pitching.empty()) {
                h.pitRecord = static_cast<int16_t>(pitching.size() + 1);
                pitching.insert(pitching.end(), p.pitching.begin(), p.pitching.end());
                pitchers.push_back(static_cast<int>(i + 1));
            }
            headers.push_back(h);
        }
        std::vector<SortIndexRecord> sort(players_.size());
        for (std::size_t i = 0; i < batters.size(); ++i)
            sort[i].batterByName = static_cast<int16_t>(batters[i]);
        for (std::size_t i = 0; i < pitchers.size(); ++i)
            sort[i].pitcherByName = static_cast<int16_t>(pitchers[i]);
        for (std::size_t i = 0; i < players_.size(); ++i)
            sort[i].playerByName = static_cast<int16_t>(i + 1);
        createRecordFile(d + "HEADER.DAT", headers);
        createRecordFile(d + "SORTIDX.DAT", sort);
        createRecordFile(d + "HEADPTRS.DAT", std::vector<InitialIndexRecord>(3));
        createRecordFile(d + "BATTER.DAT", batting);
        createRecordFile(d + "PITCHER.DAT", pitching);
        gs::rank::BoardSource source;
        source.sortIndexPath = d + "SORTIDX.DAT";
        source.headerPath = d + "HEADER.DAT";
        source.batterPath = d + "BATTER.DAT";
        source.pitcherPath = d + "PITCHER.DAT";
        source.batterCount = static_cast<int>(batters.size());
        source.pitcherCount = static_cast<int>(pitchers.size());
        return source;
    }

    // The data-set directory, ending in "/".
    std::string path() const { return dir_->slash(); }
    int batterCount() const { return count(&LeaguePlayer::batting); }
    int pitcherCount() const { return count(&LeaguePlayer::pitching); }
    int playerCount() const { return static_cast<int>(players_.size()); }

  private:
    int count(std::vector<SeasonRecord> LeaguePlayer::*seasons) const {
        int n = 0;
        for (const LeaguePlayer& p : players_)
            n += (p.*seasons).empty() ? 0 : 1;
        return n;
    }

    std::vector<LeaguePlayer> players_;
    std::unique_ptr<TempDir> dir_ = std::make_unique<TempDir>();
};

}  // namespace gs::testing
