// Loading the player lists and the two-step choice of a player, over a small data set.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/playerlists.h"
#include "data/recordfile.h"
#include "lib/choice/playerchoice.h"
#include "lib/program/startup.h"
#include "lib/screen/windows.h"
#include "libtest.h"

namespace gs::testing {
namespace {

// Writes small and wide data sets to disk, loads the player lists from them and drives the choice
// of an initial and then a player with queued keys. A list position gives a header record number,
// and that record gives the name; the initial table cuts a list into blocks by letter, from which
// the name list for the player window is built. The fixtures write their files to the paths held
// in session(), which the library reads too, so the session must be filled before the files are
// made and again after the setup changes. Keys are queued before the call that waits for them.
struct Player {
    const char* last;
    const char* first;
};
// Header records 1-6.
const Player players[] = {{"Cobb", "Ty"},    {"Aaron", "Hank"}, {"Baker", "Frank"},
                          {"Adams", "Babe"}, {"Young", "Cy"},   {"Abbott", "Jim"}};
// The numbers are header records counted from 1, so a name is found at players[number - 1]. Each
// list must stay sorted by last name, because the letter blocks rely on it.
const std::vector<int16_t> batterOrder{2, 3, 1};           // Aaron, Baker, Cobb
const std::vector<int16_t> pitcherOrder{6, 4, 5};          // Abbott, Adams, Young
const std::vector<int16_t> playerOrder{2, 6, 4, 3, 1, 5};  // all by name

// The last list position of each initial, from the names of a list in order.
InitialIndexRecord initialsOf(const std::vector<int16_t>& order) {
    InitialIndexRecord record;
    // The entries add up from letter to letter: a letter without players repeats the entry before
    // it, and letters ahead of the first name get 0. For the batters Aaron, Baker and Cobb this
    // gives A = 1, B = 2 and 3 from C to Z.
    for (int k = 1; k <= 26; ++k) {
        int16_t last = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            // As the list is in order, the last match is the highest position whose initial is not
            // after letter k.
            if (players[order[i] - 1].last[0] - 'A' + 1 <= k) last = static_cast<int16_t>(i + 1);
        }
        record.entry[k - 1] = last;
    }
    return record;
}

// A program directory with SETUP.REC and data set LIST, the session filled from it.
class PlayerData : public LibTest {
  protected:
    void SetUp() override {
        // The base comes first because it installs the console and the end hook that the library
        // calls of the tests depend on.
        LibTest::SetUp();
        setup_.dataSetName = "LIST";
        setup_.colourScheme = 1;
        setup_.batterCount = 3;
        setup_.pitcherCount = 3;
        setup_.playerCount = 6;
        std::filesystem::create_directory(dir_.path() + "LIST");
        // One record carries the same position of all three lists side by side. The file is as
        // long as the longest list, so the two lists of three are filled up with 0, which means no
        // player.
        std::vector<SortIndexRecord> sort(6);
        for (int i = 0; i < 6; ++i) {
            sort[i].batterByName = i < 3 ? batterOrder[i] : 0;
            sort[i].pitcherByName = i < 3 ? pitcherOrder[i] : 0;
            sort[i].playerByName = playerOrder[i];
            // A value that is no header record here, so that a reader taking the wrong field would
            // show it in a list.
            sort[i].sortSpare1 = 77;
        }
        std::vector<PlayerHeader> headers;
        for (const Player& p : players) {
            PlayerHeader h;
            h.lastName = p.last;
            h.firstName = p.first;
            headers.push_back(h);
        }
        // The paths used below come from the session, so it is made before any file is written.
        session() = makeSessionSettings(setup_, dir_.path());
        ASSERT_TRUE(createRecordFile(session().sortIndexPath, sort));
        ASSERT_TRUE(createRecordFile(
            session().initialIndexPath,
            std::vector<InitialIndexRecord>{initialsOf(batterOrder), initialsOf(pitcherOrder),
                                            initialsOf(playerOrder)}));
        ASSERT_TRUE(createRecordFile(session().headerPath, headers));
    }

    // Needed after a change to setup_, since the session holds values made from it earlier. The
    // files on disk stay as they are.
    void reload() { session() = makeSessionSettings(setup_, dir_.path()); }

    ScratchDir dir_;
    SetupRecord setup_;
    std::unique_ptr<PlayerLists> lists_ = std::make_unique<PlayerLists>();
};

TEST_F(PlayerData, LoadsTheThreeListsTheInitialTableAndTheLetters) {
    ASSERT_EQ(loadPlayerLists(session(), *lists_), PlayerListsStatus::loaded);
    const PlayerLists& l = *lists_;
    EXPECT_EQ(l.count(listColumn::batters), 3);
    EXPECT_EQ(l.count(listColumn::pitchers), 3);
    EXPECT_EQ(l.count(listColumn::allPlayers), 6);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(l.entry(listColumn::batters, p), batterOrder[p - 1]);
        EXPECT_EQ(l.entry(listColumn::pitchers, p), pitcherOrder[p - 1]);
    }
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(l.entry(listColumn::allPlayers, p), playerOrder[p - 1]);
    EXPECT_EQ(l.entry(listColumn::batters, 4), 0);  // beyond the list
    // Position 0 and the unknown column 9 must read as 0, the same as a position past the end, so
    // callers can treat 0 as no player.
    EXPECT_EQ(l.entry(listColumn::batters, 0), 0);
    EXPECT_EQ(l.entry(9, 1), 0);
    // Three names begin with A, so that block ends at 3, and Young brings Y to 6. No pitcher
    // begins with B, so B repeats the 2 of A. Letters 0 and 27 lie outside the alphabet and give
    // 0.
    EXPECT_EQ(l.initial(1, listColumn::allPlayers), 3);
    EXPECT_EQ(l.initial(25, listColumn::allPlayers), 6);
    EXPECT_EQ(l.initial(2, listColumn::pitchers), 2);
    EXPECT_EQ(l.initial(0, listColumn::batters), 0);
    EXPECT_EQ(l.initial(27, listColumn::batters), 0);
    EXPECT_EQ(l.letterItems[0].full(), " A ");
    EXPECT_EQ(l.letterItems[25].full(), " Z ");
}

TEST_F(PlayerData, CountsBeyondTheFileReadAsEmptyEntries) {
    // The three counts each break a different bound: 10 is more than the six records on file, -4
    // must become 0, and 2 is fewer than the file holds.
    setup_.batterCount = 10;
    setup_.pitcherCount = -4;
    setup_.playerCount = 2;
    reload();
    ASSERT_EQ(loadPlayerLists(session(), *lists_), PlayerListsStatus::loaded);
    EXPECT_EQ(lists_->count(listColumn::batters), 10);
    // The three stored batters are still read, and the positions past the file come back as 0
    // while the count stays 10.
    EXPECT_EQ(lists_->entry(listColumn::batters, 3), 1);
    EXPECT_EQ(lists_->entry(listColumn::batters, 7), 0);
    EXPECT_EQ(lists_->count(listColumn::pitchers), 0);
    EXPECT_EQ(lists_->count(listColumn::allPlayers), 2);
    // The file has a player at position 3, but the count of 2 hides it.
    EXPECT_EQ(lists_->entry(listColumn::allPlayers, 3), 0);
}

TEST_F(PlayerData, MissingIndexFilesAreReported) {
    std::filesystem::remove(session().initialIndexPath);
    EXPECT_EQ(loadPlayerLists(session(), *lists_), PlayerListsStatus::initialIndexMissing);
    // Both files are gone by now, and the answer names the sort index, so that one is checked
    // first.
    std::filesystem::remove(session().sortIndexPath);
    EXPECT_EQ(loadPlayerLists(session(), *lists_), PlayerListsStatus::sortIndexMissing);
}

TEST_F(PlayerData, MissingIndexFilesShowTheirNoticeAndStartTheMenu) {
    programs.addProgram("gsmenu");
    struct Case {
        std::string remove;
        std::string message;
    };
    // The order of the cases matters, as removed files are not put back: in the second round both
    // are missing and the sort index must be the one reported. The two blanks in its message are
    // part of the text compared.
    const Case cases[] = {{session().initialIndexPath, "Player A-Z Index File Missing"},
                          {session().sortIndexPath, "Player Index  File Missing"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        std::filesystem::remove(k.remove);
        // The form without a session argument returns no status to check; on a missing file it
        // shows the notice and starts the menu, which endingOf catches.
        const ProgramEnd end = endingOf([&] { loadPlayerLists(*lists_); });
        EXPECT_TRUE(c.wasShown(11, k.message, 11, 1));  // alert colour on the back colour
        EXPECT_EQ(end.program, "gsmenu");
        EXPECT_FALSE(end.keepBlock);
    }
}

TEST_F(PlayerData, LetterBlocks) {
    ASSERT_EQ(loadPlayerLists(session(), *lists_), PlayerListsStatus::loaded);
    struct Case {
        PlayerListColumn column;
        int letter;
        int first, last;
        bool empty;
    };
    // A block runs from one past the previous letter's entry to the letter's own entry, and is
    // empty when the last comes before the first. For D among the batters, C ends at 3 and D
    // repeats it, giving 4 to 3. Letters outside 1 to 26 give 1 to 0, which is empty too.
    const Case cases[] = {
        {PlayerListColumn::batters, 1, 1, 1, false},  // A starts at 1
        {PlayerListColumn::batters, 2, 2, 2, false},  // B one after A's entry
        {PlayerListColumn::batters, 4, 4, 3, true},   // D: nobody
        {PlayerListColumn::pitchers, 1, 1, 2, false},
        {PlayerListColumn::pitchers, 2, 3, 2, true},
        {PlayerListColumn::pitchers, 25, 3, 3, false},
        {PlayerListColumn::allPlayers, 1, 1, 3, false},
        {PlayerListColumn::allPlayers, 26, 7, 6, true},
        {PlayerListColumn::allPlayers, 0, 1, 0, true},
        {PlayerListColumn::allPlayers, 27, 1, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.letter);
        const LetterBlock b = letterBlock(*lists_, k.column, k.letter);
        EXPECT_EQ(b.first, k.first);
        EXPECT_EQ(b.last, k.last);
        EXPECT_EQ(b.empty(), k.empty);
    }
}

TEST(PlayerChoice, WindowPlaceFollowsTheHeightLimit) {
    struct Case {
        PlayerChoiceLayout layout;
        int n;
        int top, rows;
    };
    // The window is centred in its band and cut to the band's height, with halves rounded down.
    // The browser's band has 13 rows from row 5: 5 players start at 5 + (13 - 5) / 2 = 9, 12
    // players at 5 + 0, and 40 are cut to 13. The editor's has 9 rows from row 7, so 4 players
    // start at 7 + 2 = 9.
    const Case cases[] = {
        {browserChoiceLayout, 5, 9, 5},           {browserChoiceLayout, 12, 5, 12},
        {browserChoiceLayout, 13, 5, 13},         {browserChoiceLayout, 40, 5, 13},
        {editorStatisticsChoiceLayout, 9, 7, 9},  {editorStatisticsChoiceLayout, 4, 9, 4},
        {editorStatisticsChoiceLayout, 30, 7, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        const PlayerWindowPlace place = playerWindowPlace(k.layout, k.n);
        EXPECT_EQ(place.top, k.top);
        EXPECT_EQ(place.rows, k.rows);
    }
}

TEST(PlayerChoice, NameItemsDropThePadding) {
    PlayerHeader h;
    h.lastName = "Aaron";
    h.firstName = "Hank";
    EXPECT_EQ(nameItem(h), " Aaron, Hank ");
    // Names of 14 and 10 characters must come through whole, which makes an item of 28 with the
    // comma and blanks.
    h.lastName = "Fourteenchars!";
    h.firstName = "Tenletters";
    EXPECT_EQ(nameItem(h), " Fourteenchars!, Tenletters ");
}

TEST(PlayerChoice, Preselection) {
    // The given position 7 is kept when the first two numbers agree and the flag is false. If
    // either condition fails, the choice starts at 1.
    EXPECT_EQ(playerPreselection(3, 3, 7, false), 7);
    EXPECT_EQ(playerPreselection(3, 4, 7, false), 1);
    EXPECT_EQ(playerPreselection(3, 3, 7, true), 1);
}

TEST_F(PlayerData, InitialWindowReopensOnALetterWithoutPlayers) {
    ASSERT_EQ(loadPlayerLists(session(), *lists_), PlayerListsStatus::loaded);
    WindowRecord w;
    setWindowColours(w, session().windowColours);
    const PlayerChoiceColours colours{session().frameColour, session().backColour};
    int remembered = 1;
    RecordFile headers;
    ASSERT_TRUE(headers.open(session().headerPath, headerRecordLength));
    TypedName typed;
    // D has no batters, so the first Enter must bring the initial window back instead of
    // returning. The second pair of keys then chooses B, and the mixed case shows that letters are
    // matched in either case.
    c.pushKeys({'d', key::enter, 'B', key::enter});
    const int letter = chooseInitial(*lists_, PlayerListColumn::batters, browserChoiceLayout, w,
                                     colours, remembered, headers, typed);
    EXPECT_EQ(letter, 2);
    EXPECT_EQ(remembered, 4);         // the empty letter was shown again
    EXPECT_EQ(c.displayedPage(), 1);  // the window stays open
    EXPECT_EQ(text(10, 4, 10), "Initial");
    EXPECT_EQ(at(10, 4).foreground(), session().frameColour);
    EXPECT_EQ(text(11, 4, 10), "\xDA\xC4\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(text(12, 4, 10), "\xB3  B  \xB3");
    // A choice leaves its window open for the caller to close. Escape, tried next, closes it by
    // itself, as the return to page 0 shows.
    closeWindow();

    c.pushKey(key::escape);
    EXPECT_EQ(chooseInitial(*lists_, PlayerListColumn::batters, browserChoiceLayout, w, colours,
                            remembered, headers, typed),
              0);
    EXPECT_EQ(c.displayedPage(), 0);
}

TEST_F(PlayerData, PlayerWindowOverOneLetter) {
    ASSERT_EQ(loadPlayerLists(session(), *lists_), PlayerListsStatus::loaded);
    RecordFile headers;
    ASSERT_TRUE(headers.open(session().headerPath, headerRecordLength));
    // Letter 1 takes positions 1 to 3 of the full list. The items and the header numbers run in
    // parallel, so an item's place also finds its record.
    const NameList names = buildNameList(*lists_, PlayerListColumn::allPlayers, 1, headers);
    EXPECT_EQ(names.items,
              (std::vector<std::string>{" Aaron, Hank ", " Abbott, Jim ", " Adams, Babe "}));
    EXPECT_EQ(names.headers, (std::vector<int>{2, 6, 4}));

    WindowRecord w;
    setWindowColours(w, session().windowColours);
    // The window opens on item 2, the last argument of the call, so one step down reaches item 3,
    // Adams, whose header record is 4.
    c.pushKeys({key::down, key::enter});
    const PlayerChoice chosen = choosePlayer(names, browserChoiceLayout, " Batter ", w, 2);
    EXPECT_EQ(chosen.position, 3);
    EXPECT_EQ(chosen.header, 4);
    EXPECT_EQ(c.displayedPage(), 1);
    // 3 players in a band of 13 from row 5: top frame row 10, 22 columns from column 14.
    EXPECT_EQ(text(10, 14, 14), "\xDA");
    EXPECT_EQ(text(10, 39, 39), "\xBF");
    EXPECT_EQ(text(14, 14, 14), "\xC0");
    // The title of 8 characters is centred in the 26 columns from 14 to 39, with 9 columns left on
    // each side.
    EXPECT_EQ(text(10, 23, 30), " Batter ");
    closeWindow();

    c.pushKey(key::escape);
    const PlayerChoice none = choosePlayer(names, browserChoiceLayout, " Batter ", w, 1);
    EXPECT_FALSE(none.chosen());
    EXPECT_EQ(c.displayedPage(), 0);
    // No key is queued here, so an empty list has to return without waiting for one.
    EXPECT_FALSE(choosePlayer(NameList{}, browserChoiceLayout, "", w, 1).chosen());
}

}  // namespace
}  // namespace gs::testing

namespace gs::testing {
namespace {

// A wide data set WIDE of 40,000 players, every one with initial S: the batter list runs
// backwards through the headers, the pitcher list over the first 20,000; positions, record
// numbers and the letter block all go beyond what 16 bits hold.
class WideLists : public LibTest {
  protected:
    // More than 32,767, the most a signed 16-bit number holds, so a position or record number
    // squeezed into 16 bits comes out wrong.
    static constexpr int players = 40000;
    static constexpr int pitchers = 20000;

    void SetUp() override {
        LibTest::SetUp();
        SetupRecord setup;
        setup.dataSetName = "WIDE";
        setup.colourScheme = 1;
        const ControlRecord control{2024, 1, 1876, players, pitchers, players, 0, 0};
        // The counts reach the setup through the control record, and the format passed along must
        // match the one the files below are written in.
        copyControlIntoSetup(control, DataSetFormat::wide, setup);
        std::filesystem::create_directory(dir_.path() + "WIDE");
        session() = makeSessionSettings(setup, dir_.path());
        const SessionSettings& s = session();
        constexpr DataSetFormat wide = DataSetFormat::wide;
        ASSERT_TRUE(createRecordFile(s.controlPath, std::vector<ControlRecord>{control}, wide));
        std::vector<SortIndexRecord> sort(players);
        std::vector<PlayerHeader> headers(players);
        for (int i = 0; i < players; ++i) {
            // Position p of the batters holds header 40001 - p, so a position and its record
            // number differ throughout and cannot be mixed up unnoticed.
            sort[i].batterByName = players - i;
            sort[i].pitcherByName = i < pitchers ? i + 1 : 0;
            sort[i].playerByName = i + 1;
            headers[i].lastName = "Smith";
            // All last names are equal, so the first name carries the record number and shows in
            // the window which header was read.
            headers[i].firstName = std::to_string(i + 1);
            headers[i].batRecord = 100000 + i;
        }
        ASSERT_TRUE(createRecordFile(s.sortIndexPath, sort, wide));
        ASSERT_TRUE(createRecordFile(s.headerPath, headers, wide));
        InitialIndexRecord batters, pitcherIndex;
        // T to Z repeat the entry of S, which makes their blocks empty, while S starts at 1
        // because the letters before it have no players.
        for (int k = 19; k <= 26; ++k) {  // S to Z end with the last player
            batters.entry[k - 1] = players;
            pitcherIndex.entry[k - 1] = pitchers;
        }
        ASSERT_TRUE(createRecordFile(
            s.initialIndexPath, std::vector<InitialIndexRecord>{batters, pitcherIndex, batters},
            wide));
    }

    ScratchDir dir_;
};

TEST_F(WideLists, EveryPlayerOfAWideSetIsListedChosenAndRemembered) {
    requireReadableDataSet();
    EXPECT_EQ(session().dataSet, (DataSetCounts{DataSetFormat::wide, players, pitchers, players}));
    PlayerLists lists;
    ASSERT_EQ(loadPlayerLists(session(), lists), PlayerListsStatus::loaded);
    EXPECT_EQ(lists.count(listColumn::batters), players);
    EXPECT_EQ(lists.count(listColumn::pitchers), pitchers);
    EXPECT_EQ(lists.entry(listColumn::batters, 1), players);
    EXPECT_EQ(lists.entry(listColumn::batters, players), 1);
    EXPECT_EQ(lists.entry(listColumn::pitchers, pitchers), pitchers);
    const LetterBlock s = letterBlock(lists, PlayerListColumn::batters, 19);
    EXPECT_EQ(s.first, 1);
    EXPECT_EQ(s.last, players);

    RecordFile headers;
    // A wide file must be opened with the wide record length, or each record after the first would
    // be read from the wrong place.
    ASSERT_TRUE(headers.open(session().headerPath, wideHeaderRecordLength));
    const NameList names = buildNameList(lists, PlayerListColumn::batters, 19, headers);
    ASSERT_EQ(names.items.size(), static_cast<std::size_t>(players));
    EXPECT_EQ(names.items.front(), " Smith, 40000 ");
    EXPECT_EQ(names.items.back(), " Smith, 1 ");

    // The last of 40,000 items is chosen, and a position beyond 32,767 remembered opens the
    // window on it: the window counts and chooses in 32 bits.
    WindowRecord w;
    setWindowColours(w, session().windowColours);
    // End jumps from item 1 to item 40,000, which in the reversed batter list is header 1.
    c.pushKeys({key::end, key::enter});
    const PlayerChoice last = choosePlayer(names, browserChoiceLayout, " Batter ", w, 1);
    EXPECT_EQ(last.position, players);
    EXPECT_EQ(last.header, 1);
    EXPECT_EQ(text(18, 16, 27), " Smith, 1   ");  // the bottom row of the thirteen
    closeWindow();
    // The window now opens on the remembered position 40,000, so one step up gives 39,999, and
    // 40001 - 39999 is header 2. Had the position been lost, the result would lie elsewhere.
    c.pushKeys({key::up, key::enter});
    const PlayerChoice remembered =
        choosePlayer(names, browserChoiceLayout, " Batter ", w, last.position);
    EXPECT_EQ(remembered.position, players - 1);
    EXPECT_EQ(remembered.header, 2);
    closeWindow();
}

}  // namespace
}  // namespace gs::testing
