// Shared set-up of the special reports tests: a small hand-made data set written through
// the data layer into a temporary program directory, and a headless user who acts when
// what he waits for is on the screen or on the paper.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "console/headless.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "gsrept/reports.h"
#include "lib/print/printjob.h"
#include "lib/program/startup.h"
#include "tests/hub/headless_user.h"

namespace gs::testing {

// One player of a hand-made data set.
struct Player {
    std::string first;
    std::string last;
    std::string real;
    std::string bats;
    std::string throws;
    int primary;
    int secondary;
    int birthMonth, birthDay, birthYear;
    int deathMonth, deathDay, deathYear;
    int firstYear, lastYear;
    std::string hallOfFame;
    int batRecord, pitRecord;
};

// The header record of a player.
inline PlayerHeader headerOf(const Player& p, int id) {
    PlayerHeader h;
    h.idNumber = static_cast<int16_t>(id);
    h.firstName.assign(p.first);
    h.lastName.assign(p.last);
    h.realName.assign(p.real);
    h.bats.assign(p.bats);
    h.throws.assign(p.throws);
    h.primaryPosition = static_cast<int16_t>(p.primary);
    h.secondaryPosition = static_cast<int16_t>(p.secondary);
    h.birthMonth = static_cast<int16_t>(p.birthMonth);
    h.birthDay = static_cast<int16_t>(p.birthDay);
    h.birthYear = static_cast<int16_t>(p.birthYear);
    h.deathMonth = static_cast<int16_t>(p.deathMonth);
    h.deathDay = static_cast<int16_t>(p.deathDay);
    h.deathYear = static_cast<int16_t>(p.deathYear);
    h.firstYear = static_cast<int16_t>(p.firstYear);
    h.lastYear = static_cast<int16_t>(p.lastYear);
    h.hallOfFame.assign(p.hallOfFame);
    h.batRecord = static_cast<int16_t>(p.batRecord);
    h.pitRecord = static_cast<int16_t>(p.pitRecord);
    return h;
}

// The six players of the small data set, in HEADER.DAT order.
inline std::vector<Player> smallLeague() {
    return {
        {"Max", "Zeller", "", "R", "R", 6, 0, 1, 5, 1920, 0, 0, 0, 1940, 1955, "N", 1, 0},
        {"Bob", "Adams", "Robert Lee", "L", "L", 1, 11, 12, 17, 1935, 3, 9, 1990, 1956, 1970, "Y",
         17, 1},
        {"Luis", "Moreno", "Luis Alberto Jose", "B", "B", 0, 0, 2, 29, 1860, 10, 1, 1931, 1880,
         1885, " ", 32, 16},
        {"Stan", "Kowalski", "Stanislaus", "R", "L", 12, 3, 11, 30, 1950, 0, 0, 0, 1975, 1975, "N",
         0, 22},
        {"Ed", "Baker", "Edward", "L", "R", 10, 7, 8, 10, 1960, 0, 0, 0, 1985, 1991, "N", 38, 0},
        {"Carl", "Ames", "Carl Edward", "R", "R", 6, 4, 9, 1, 1938, 6, 30, 2001, 1960, 1962, "N",
         45, 0},
    };
}

// The orders of SORTIDX.DAT, one header record number per list position.
struct Orders {
    std::vector<int> byName;
    std::vector<int> byPositionYear;
    std::vector<int> byPositionName;
};
inline Orders smallLeagueOrders() {
    return {{2, 6, 5, 4, 3, 1}, {3, 2, 1, 6, 5, 4}, {3, 2, 6, 1, 5, 4}};
}

// The setup record of a data set.
inline SetupRecord leagueSetup(const std::string& name, int players, int batters, int pitchers,
                               int lastYear, int historyFlag) {
    SetupRecord setup;
    setup.dataSetName.assign(name);
    setup.colourScheme = 1;
    setup.printerType = 2;
    setup.printerPort = 1;
    setup.menuReturnCode = 32;
    setup.lastYear = static_cast<int16_t>(lastYear);
    setup.historyFlag = static_cast<int16_t>(historyFlag);
    setup.batterCount = static_cast<int16_t>(batters);
    setup.pitcherCount = static_cast<int16_t>(pitchers);
    setup.playerCount = static_cast<int16_t>(players);
    return setup;
}

// Writes HEADER.DAT, SORTIDX.DAT and CONTROL.DAT of the players into the data-set folder.
inline void writeLeague(const ProgramDirectory& dir, const SetupRecord& setup,
                        const std::vector<Player>& players, const Orders& orders) {
    const std::string name = setup.dataSetName.trimmed();
    dir.addDirectory(name);
    std::vector<PlayerHeader> headers;
    for (std::size_t i = 0; i < players.size(); ++i)
        headers.push_back(headerOf(players[i], static_cast<int>(i) + 1));
    std::vector<SortIndexRecord> index(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        index[i].batterByName = 1;
        index[i].pitcherByName = 1;
        index[i].playerByName = static_cast<int16_t>(orders.byName[i]);
        index[i].playerByPositionYear = static_cast<int16_t>(orders.byPositionYear[i]);
        index[i].playerByPositionName = static_cast<int16_t>(orders.byPositionName[i]);
    }
    ControlRecord control;
    control.lastYear = setup.lastYear;
    control.historyFlag = setup.historyFlag;
    control.batterCount = setup.batterCount;
    control.pitcherCount = setup.pitcherCount;
    control.playerCount = setup.playerCount;
    ASSERT_TRUE(createRecordFile(dir.path(name + "/HEADER.DAT"), headers));
    ASSERT_TRUE(createRecordFile(dir.path(name + "/SORTIDX.DAT"), index));
    ASSERT_TRUE(
        createRecordFile(dir.path(name + "/CONTROL.DAT"), std::vector<ControlRecord>{control}));
}

// The headless console with a user who waits: each time the program waits for a key, the
// first step whose moment has come (its condition holds) acts, once.
class ReportUser : public HeadlessConsole {
  public:
    using Condition = std::function<bool(ReportUser&)>;
    using Action = std::function<void(ReportUser&)>;

    ReportUser() {
        setConsole(this);
        setDate(1991, 12, 21);
        setSecondsSinceMidnight(13 * 3600 + 30 * 60);
        setIdleLimit(5000);
        setIdleHook([this](HeadlessConsole&) {
            if (!steps_.empty() && steps_.front().ready(*this)) {
                const Action act = steps_.front().act;
                steps_.pop_front();
                act(*this);
            }
        });
    }
    ~ReportUser() override { setConsole(nullptr); }

    // When the condition holds, act.
    ReportUser& when(Condition ready, Action act) {
        steps_.push_back({std::move(ready), std::move(act)});
        return *this;
    }
    // When the condition holds, type the keys.
    ReportUser& whenKeys(Condition ready, std::vector<int> codes) {
        return when(std::move(ready), [codes](ReportUser& c) {
            for (int code : codes)
                c.pushKey(code);
        });
    }
    bool done() const { return steps_.empty(); }

    // Texts looked for on the visual page during every timed wait (a message box stays
    // up only for its wait), and whether each was seen.
    void watch(const std::string& text) { watched_.push_back({text, false, {}}); }
    bool seen(const std::string& text) const {
        for (const Watched& w : watched_)
            if (w.text == text) return w.found;
        return false;
    }
    // The cell of the text's first character when it was first seen.
    Cell seenCell(const std::string& text) const {
        for (const Watched& w : watched_)
            if (w.text == text) return w.cell;
        return {};
    }
    void waitTicks(int n) override {
        for (Watched& w : watched_) {
            if (!w.found && shows(w.text)) {
                w.found = true;
                w.cell = cellOf(w.text);
            }
        }
        HeadlessConsole::waitTicks(n);
    }

    // The cell of the first character of a text on the visual page.
    Cell cellOf(const std::string& text) const {
        for (int r = 1; r <= normalRows; ++r) {
            const auto column = screenRow(r).find(text);
            if (column != std::string::npos)
                return cell(displayedPage(), r, static_cast<int>(column) + 1);
        }
        return {};
    }

    // True when the text is on the visual page.
    bool shows(const std::string& text) const {
        for (int r = 1; r <= normalRows; ++r)
            if (screenRow(r).find(text) != std::string::npos) return true;
        return false;
    }

  private:
    struct Step {
        Condition ready;
        Action act;
    };
    struct Watched {
        std::string text;
        bool found;
        Cell cell;
    };
    std::deque<Step> steps_;
    std::vector<Watched> watched_;
};

// The moments the user waits for.
inline bool selectionShown(ReportUser& c) {
    return c.displayedPage() == 1 && c.screenRow(8).find(" Report ") != std::string::npos &&
           c.screenRow(23).find("[ESC] Exit Special Reports") != std::string::npos;
}
inline bool confirmationShown(ReportUser& c) {
    return c.shows("Begin Printing");
}

// Chooses report n from the remembered first item and confirms it.
inline void printReport(ReportUser& user, int report) {
    std::vector<int> keys(static_cast<std::size_t>(report - 1), key::down);
    keys.push_back(key::enter);
    user.whenKeys(selectionShown, keys);
    user.whenKeys(confirmationShown, {key::enter});
}

// The program from its start-up to its end (the main menu started after ESC, or a notice).
inline ProgramEnd runReportsProgram() {
    return runToEnd([] { rept::runGsrept(); });
}

// What the port receives for the lines sent one by one: the ready test's space and
// backspace before each.
inline std::string sent(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += " \b" + line;
    return out;
}

}  // namespace gs::testing
