// A user at the Leader Board, headless: each time the program polls or waits for a key and
// none is waiting, the next step of the script runs if the screen shows what the step waits
// for; otherwise the clock moves on one tick. The search polls the keyboard once a player,
// so a step that waits for a particular screen is never used up by the search.
//
// Also a program directory holding a hand-made league as the data set "RANK", made the
// current directory, with the session settings the programs derive from it, and the
// league of batters most tests rank.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/headless.h"
#include "data/session.h"
#include "gsrank/ranking.h"
#include "lib/dialogue/keys.h"
#include "lib/program/startup.h"
#include "tests/gsrank/rankfixture.h"
#include "tests/hub/headless_user.h"

namespace gs::testing {

class BoardUser : public HeadlessConsole {
  public:
    using Condition = std::function<bool(BoardUser&)>;
    using Action = std::function<void(BoardUser&)>;

    BoardUser() {
        setConsole(this);
        setIdleLimit(3000);
        setIdleHook([this](HeadlessConsole&) {
            if (steps_.empty() || !steps_.front().first(*this)) return;
            Action act = std::move(steps_.front().second);
            steps_.pop_front();
            act(*this);
        });
    }
    ~BoardUser() override { setConsole(nullptr); }

    // When the condition holds at a wait for a key, act.
    BoardUser& when(Condition condition, Action action) {
        steps_.emplace_back(std::move(condition), std::move(action));
        return *this;
    }
    // When the key-help bar (row 23) shows the text, type the keys.
    BoardUser& atHelp(std::string help, std::vector<int> keys) {
        return when([help](BoardUser& u) { return u.row(23).find(help) != std::string::npos; },
                    [keys](BoardUser& u) {
                        for (int k : keys)
                            u.pushKey(k);
                    });
    }
    // When the key-help bar shows the text, look at the screen, then type the keys.
    BoardUser& atHelp(std::string help, Action look, std::vector<int> keys = {}) {
        return when([help](BoardUser& u) { return u.row(23).find(help) != std::string::npos; },
                    [look, keys](BoardUser& u) {
                        look(u);
                        for (int k : keys)
                            u.pushKey(k);
                    });
    }
    bool done() const { return steps_.empty(); }

    // Every tick wait shows the screen to the watcher (to see a message box).
    void watchTicks(std::function<void(BoardUser&)> watcher) { watcher_ = std::move(watcher); }
    void waitTicks(int n) override {
        if (watcher_) watcher_(*this);
        HeadlessConsole::waitTicks(n);
    }

    // The visual page.
    std::string row(int r) const { return screenRow(r); }
    std::string span(int r, int c1, int c2) const {
        return row(r).substr(static_cast<std::size_t>(c1 - 1),
                             static_cast<std::size_t>(c2 - c1 + 1));
    }
    Cell at(int r, int c) const { return cell(displayedPage(), r, c); }
    bool shows(const std::string& text) const {
        for (int r = 1; r <= normalRows; ++r)
            if (row(r).find(text) != std::string::npos) return true;
        return false;
    }

  private:
    std::deque<std::pair<Condition, Action>> steps_;
    std::function<void(BoardUser&)> watcher_;
};

// The board's key-help bar.
inline const std::string boardHelp =
    "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Selections";
// Enough ESC keys to walk back from anywhere to the menu.
inline const std::vector<int> escapes(14, key::escape);

// n batters of one 1960 season each, home runs 60 down by one, except that the 11th has as
// many as the 10th; named Ba01 .. in list order.
inline League batters(int n) {
    League league;
    for (int k = 1; k <= n; ++k) {
        const std::string two = (k < 10 ? "0" : "") + std::to_string(k);
        LeaguePlayer p{"Al", "Ba" + two, 2 + k % 9, 1960};
        const int hr = k == 11 ? 51 : 61 - k;
        p.batting = {season(66, {{bat::games, 100},
                                 {bat::atBats, 400},
                                 {bat::hits, 100},
                                 {bat::doubles, k == 3 ? 9999 : 20},
                                 {bat::homeRuns, hr}})};
        league.add(p);
    }
    LeaguePlayer pitcher{"Pat", "Pitcher", 1, 1960};
    pitcher.pitching = {season(66, {{pit::games, 30}, {pit::inningsPitchedX10, 2003}})};
    league.add(pitcher);
    return league;
}

// The setup of the RANK data set (colour scheme Black, first season 1960 unless history is
// asked for).
inline SetupRecord rankSetup(const League& league, int historyFlag = 0) {
    SetupRecord setup = sampleSetup();
    setup.dataSetName.assign("RANK");
    setup.colourScheme = 0;
    setup.printerType = 2;
    setup.printerPort = 1;
    setup.lastYear = 1991;
    setup.historyFlag = static_cast<int16_t>(historyFlag);
    setup.batterCount = static_cast<int16_t>(league.batterCount());
    setup.pitcherCount = static_cast<int16_t>(league.pitcherCount());
    setup.playerCount = static_cast<int16_t>(league.playerCount());
    return setup;
}

// A program directory with the league as its data set RANK and the menu's program file.
class RankDirectory : public ProgramDirectory {
  public:
    explicit RankDirectory(const League& league, int historyFlag = 0)
        : ProgramDirectory(rankSetup(league, historyFlag)) {
        addDirectory("RANK");
        league.writeInto(path("RANK") + "/");
        addPrograms({"gsmenu"});
    }
    std::string dataFile(const std::string& name) const { return path("RANK/" + name); }
    // The session settings the start-up makes of this directory.
    SessionSettings settings() const {
        return makeSessionSettings(storedSetup(), path(""), DataSetLineForm::plain);
    }
};

}  // namespace gs::testing
