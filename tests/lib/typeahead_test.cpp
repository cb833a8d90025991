// Finding a player by typing his name: the prefix rule in the player window (case, blanks,
// apostrophes, one letter again and again, Backspace, the pause, wrapping, no match), the
// initial window opening a letter's list at the letters typed, and the namesakes' careers
// on the bottom frame. Finding a year by typing it in the year lists: four digits, the
// beginning of a year, two digits as its end, a single digit's jump.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/playerlists.h"
#include "data/recordfile.h"
#include "lib/choice/playerchoice.h"
#include "lib/choice/yearchoice.h"
#include "lib/program/startup.h"
#include "lib/screen/windows.h"
#include "libtest.h"

namespace gs::testing {
namespace {

// One thing the user does: waits some clock ticks after the keys before were read, looks
// at the screen if asked, and types keys.
struct Typing {
    int ticks = 0;
    std::vector<int> keys;
    std::function<void()> look = {};
};

// The key codes of a text of code-page-437 bytes.
std::vector<int> keysOf(std::string_view text) {
    std::vector<int> codes;
    for (const char ch : text)
        codes.push_back(static_cast<unsigned char>(ch));
    return codes;
}

constexpr int shortWait = 10;  // about 0.55 s: the prefix goes on
constexpr int pause = 25;      // about 1.4 s: the prefix has ended
constexpr int backspace = 8;

// Plays the steps: each time the program waits for a key and none is there, the next
// step's ticks pass one by one, then it looks and types.
void play(HeadlessConsole& c, std::vector<Typing> steps) {
    auto queue = std::make_shared<std::deque<Typing>>(steps.begin(), steps.end());
    c.setIdleHook([queue](HeadlessConsole& h) {
        if (queue->empty()) return;
        Typing& step = queue->front();
        if (step.ticks > 0) {
            --step.ticks;
            return;
        }
        if (step.look) step.look();
        for (int code : step.keys)
            h.pushKey(code);
        queue->pop_front();
    });
}

// A player window's names, items 1..12: in list order, then a name with accented letters
// (code page 437, in octal: 244 n and 245 N with tilde, 202 e and 220 E with acute).
NameList sampleNames() {
    NameList names;
    names.items = {" Lee, Bill ",    " Lefebvre, Jim ",   " Mack, Shane ",  " Mays, Carl ",
                   " Mays, Willie ", " O'Brien, Pete ",   " Oliver, Al ",   " Smith, Dave ",
                   " Smith, Dave ",  " Van Slyke, Andy ", " Vance, Dazzy ", " Pe\244a, Jos\202 "};
    for (std::size_t k = 0; k < names.items.size(); ++k)
        names.headers.push_back(static_cast<int>(k) + 1);
    return names;
}

// The lists a case types in.
enum class List {
    names,        // sampleNames()
    startYears,   // the Leader Board's Start Year items 1960..2024, "   1960   "
    endYears,     // its End Year items 2024 down to 1960
    playerYears,  // the browser's year items " 1962 " .. " 1976 ", " Career ", " Seasonal "
    history,      // Start Year items 1876..2024
};

struct PrefixCase {
    const char* name;
    int start;                  // the item highlighted first
    std::vector<Typing> steps;  // ENTER follows the last
    int chosen;                 // the item highlighted at ENTER
    int tunes;                  // refusal tunes sounded
    double clock = 9 * 3600.0;  // seconds since midnight at the start
    List list = List::names;
};

// The items of a year list.
std::vector<std::string> yearList(List list) {
    std::vector<std::string> items;
    const auto add = [&items](int year, std::string_view around) {
        items.push_back(std::string(around) + std::to_string(year) + std::string(around));
    };
    switch (list) {
        case List::startYears:
            for (int year = 1960; year <= 2024; ++year)
                add(year, "   ");
            break;
        case List::endYears:
            for (int year = 2024; year >= 1960; --year)
                add(year, "   ");
            break;
        case List::playerYears:
            for (int year = 1962; year <= 1976; ++year)
                add(year, " ");
            items.insert(items.end(), {" Career ", " Seasonal "});
            break;
        case List::history:
            for (int year = 1876; year <= 2024; ++year)
                add(year, "   ");
            break;
        case List::names:
            break;
    }
    return items;
}

void PrintTo(const PrefixCase& k, std::ostream* os) {
    *os << k.name;
}

class Prefix : public LibTest, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(Prefix, HighlightsTheItemAtEnter) {
    const PrefixCase& k = GetParam();
    std::vector<Typing> steps = k.steps;
    steps.push_back({0, {key::enter}});
    play(c, steps);
    c.setSecondsSinceMidnight(k.clock);
    WindowRecord w;
    setWindowColours(w, session().windowColours);
    if (k.list == List::names) {
        const PlayerChoice chosen =
            choosePlayer(sampleNames(), browserChoiceLayout, "", w, k.start);
        EXPECT_EQ(chosen.position, k.chosen);
    } else {
        const std::vector<std::string> items = yearList(k.list);
        placeSelection(w, {5, 46, 14, 0}, 0, k.start);
        openYearList(w, items, " Start Year ", "");
        ASSERT_GE(w.choice, 1);
        EXPECT_EQ(items[static_cast<std::size_t>(w.choice - 1)],
                  items[static_cast<std::size_t>(k.chosen - 1)]);
    }
    EXPECT_EQ(c.tunes(), std::vector<int>(static_cast<std::size_t>(k.tunes), 2));
}

const int down = key::down;

INSTANTIATE_TEST_SUITE_P(
    Cases, Prefix,
    ::testing::Values(
        PrefixCase{"capitals", 1, {{0, keysOf("MAYS")}}, 4, 0},
        PrefixCase{"mixed case narrows past the comma", 1, {{0, keysOf("mAyS, w")}}, 5, 0},
        PrefixCase{"a blank in the name need not be typed", 1, {{0, keysOf("mays,w")}}, 5, 0},
        PrefixCase{"blanks on both sides are left out", 1, {{0, keysOf("vans")}}, 10, 0},
        PrefixCase{"a typed blank is left out", 1, {{0, keysOf("van s")}}, 10, 0},
        PrefixCase{"one letter more parts the names", 1, {{0, keysOf("vanc")}}, 11, 0},
        PrefixCase{"the apostrophe need not be typed", 1, {{0, keysOf("obr")}}, 6, 0},
        PrefixCase{"a typed apostrophe is left out", 1, {{0, keysOf("o'b")}}, 6, 0},
        PrefixCase{"one letter jumps to the next item with it", 1, {{0, keysOf("L")}}, 2, 0},
        PrefixCase{"the letter again jumps again and wraps", 1, {{0, keysOf("LL")}}, 1, 0},
        PrefixCase{"three times", 1, {{0, keysOf("lll")}}, 2, 0},
        PrefixCase{"twice with a pause between as without",
                   1,
                   {{0, keysOf("L")}, {pause, keysOf("L")}},
                   1,
                   0},
        PrefixCase{"a letter no name begins with does nothing", 3, {{0, keysOf("z")}}, 3, 0},
        PrefixCase{"no match is refused and the highlight stays", 1, {{0, keysOf("mayz")}}, 4, 1},
        PrefixCase{"the refused letter is not kept", 1, {{0, keysOf("mayzs, w")}}, 5, 1},
        PrefixCase{"backspace takes back the last letter's move",
                   1,
                   {{0, keysOf("may")}, {0, {backspace}}},
                   3,
                   0},
        PrefixCase{"backspace to nothing goes back to the start",
                   1,
                   {{0, keysOf("m")}, {0, {backspace}}},
                   1,
                   0},
        PrefixCase{"backspace after a refusal takes back the letter before it",
                   1,
                   {{0, keysOf("mayz")}, {0, {backspace}}},
                   3,
                   1},
        PrefixCase{"backspace with nothing typed does nothing", 2, {{0, {backspace}}}, 2, 0},
        PrefixCase{"backspace after a pause does nothing",
                   1,
                   {{0, keysOf("may")}, {pause, {backspace}}},
                   4,
                   0},
        PrefixCase{"within a second the prefix goes on",
                   1,
                   {{0, keysOf("ma")}, {shortWait, keysOf("ys, w")}},
                   5,
                   0},
        PrefixCase{"after a pause a letter starts afresh",
                   1,
                   {{0, keysOf("ma")}, {pause, keysOf("y")}},
                   3,
                   0},
        PrefixCase{"a second across midnight goes on",
                   1,
                   {{0, keysOf("ma")}, {shortWait, keysOf("ys, w")}},
                   5,
                   0,
                   86399.8},
        PrefixCase{"a pause across midnight ends the prefix",
                   1,
                   {{0, keysOf("ma")}, {pause, keysOf("y")}},
                   3,
                   0,
                   86399.8},
        PrefixCase{
            "after a pause a new prefix", 1, {{0, keysOf("ma")}, {pause, keysOf("sm")}}, 8, 0},
        PrefixCase{"a cursor key ends the prefix", 1, {{0, keysOf("sm")}, {0, {down, 's'}}}, 8, 0},
        PrefixCase{"the search wraps to the top", 9, {{0, keysOf("lef")}}, 2, 0},
        PrefixCase{"the match at the highlight is kept", 5, {{0, keysOf("mays, w")}}, 5, 0},
        PrefixCase{"from the highlight on, then from the top", 5, {{0, keysOf("mays")}}, 4, 0},
        PrefixCase{"an accented capital finds its small letter", 1, {{0, keysOf("PE\245")}}, 12, 0},
        PrefixCase{"an accented small letter as typed", 1, {{0, keysOf("pe\244a")}}, 12, 0},
        PrefixCase{"accented capitals past the comma", 1, {{0, keysOf("PE\245A, JOS\220")}}, 12, 0},
        PrefixCase{"an accented letter is not its plain one", 1, {{0, keysOf("pen")}}, 12, 1},
        // Year lists: item 1 is 1960 in startYears, 2024 in endYears, 1876 in history.
        PrefixCase{.name = "four digits are the year",
                   .start = 1,
                   .steps = {{0, keysOf("2001")}},
                   .chosen = 2001 - 1959,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "the year typed in a list running down",
                   .start = 1,
                   .steps = {{0, keysOf("1987")}},
                   .chosen = 2024 - 1987 + 1,
                   .tunes = 0,
                   .list = List::endYears},
        PrefixCase{.name = "the year typed digit by digit within the pause",
                   .start = 1,
                   .steps = {{0, keysOf("19")}, {shortWait, keysOf("8")}, {shortWait, keysOf("4")}},
                   .chosen = 1984 - 1959,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "the beginning of a year finds its first season",
                   .start = 1,
                   .steps = {{0, keysOf("199")}},
                   .chosen = 1990 - 1959,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "one digit jumps to the next year beginning with it",
                   .start = 1,
                   .steps = {{0, keysOf("2")}},
                   .chosen = 2000 - 1959,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "one digit after a pause jumps again",
                   .start = 1,
                   .steps = {{0, keysOf("2")}, {pause, keysOf("2")}},
                   .chosen = 2001 - 1959,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "two digits are the end of a year",
                   .start = 1,
                   .steps = {{0, keysOf("01")}},
                   .chosen = 2001 - 1959,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "the same digit twice is a year too",
                   .start = 1,
                   .steps = {{0, keysOf("22")}},
                   .chosen = 2022 - 1959,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "two digits a year begins with are its beginning",
                   .start = 2009 - 1959,
                   .steps = {{0, keysOf("19")}},
                   .chosen = 1,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "the end of a year nearest to the highlight",
                   .start = 1990 - 1875,
                   .steps = {{0, keysOf("76")}},
                   .chosen = 1976 - 1875,
                   .tunes = 0,
                   .list = List::history},
        PrefixCase{.name = "of two equally near the later season",
                   .start = 1951 - 1875,
                   .steps = {{0, keysOf("01")}},
                   .chosen = 2001 - 1875,
                   .tunes = 0,
                   .list = List::history},
        PrefixCase{.name = "an end no season has is refused",
                   .start = 5,
                   .steps = {{0, keysOf("55")}},
                   .chosen = 5,
                   .tunes = 1,
                   .list = List::startYears},
        PrefixCase{.name = "a digit that begins no year leads nowhere alone",
                   .start = 5,
                   .steps = {{0, keysOf("0")}},
                   .chosen = 5,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "five digits are refused and the year stays",
                   .start = 1,
                   .steps = {{0, keysOf("20011")}},
                   .chosen = 2001 - 1959,
                   .tunes = 1,
                   .list = List::startYears},
        PrefixCase{.name = "backspace takes back the last digit",
                   .start = 1,
                   .steps = {{0, keysOf("2001")}, {0, {backspace}}},
                   .chosen = 2000 - 1959,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "a cursor key ends the year",
                   .start = 1,
                   .steps = {{0, keysOf("20")}, {0, {down}}, {0, keysOf("1")}},
                   .chosen = 1,
                   .tunes = 0,
                   .list = List::startYears},
        PrefixCase{.name = "the player's seasons by their end",
                   .start = 1,
                   .steps = {{0, keysOf("71")}},
                   .chosen = 1971 - 1961,
                   .tunes = 0,
                   .list = List::playerYears},
        PrefixCase{.name = "letters still find the career",
                   .start = 1,
                   .steps = {{0, keysOf("ca")}},
                   .chosen = 16,
                   .tunes = 0,
                   .list = List::playerYears}),
    caseName<PrefixCase>);

TEST(SearchKey, CapitalsWithoutBlanksOrApostrophes) {
    EXPECT_EQ(searchKey(" O'Neil, Steve "), "ONEIL,STEVE");
    EXPECT_EQ(searchKey(" de la Cruz, Tommy "), "DELACRUZ,TOMMY");
    // Code page 437: \x82 e acute, \x90 its capital; \xA4 n tilde, \xA5 its capital.
    EXPECT_EQ(searchKey(" L\x82"
                        "vesque, Pe\xA4"
                        "a "),
              "L\x90"
              "VESQUE,PE\xA5"
              "A");
    EXPECT_EQ(searchKey("st. 1-2"), "ST.1-2");
}

TEST(CareerCaption, YearsAndPositionWhereKnown) {
    struct Case {
        int first, last, position;
        const char* caption;
    };
    for (const Case& k :
         {Case{1964, 1978, 4, " 1964-1978 2B "}, Case{1990, 1990, 2, " 1990 C "},
          Case{1970, 1975, 0, " 1970-1975 "}, Case{0, 0, 1, " P "}, Case{0, 0, 0, ""}}) {
        PlayerHeader h;
        h.firstYear = static_cast<int16_t>(k.first);
        h.lastYear = static_cast<int16_t>(k.last);
        h.primaryPosition = static_cast<int16_t>(k.position);
        EXPECT_EQ(careerCaption(h), k.caption) << k.first << " " << k.last << " " << k.position;
    }
}

struct Header {
    const char* last;
    const char* first;
    int firstYear, lastYear, position;
};
// Header records 1-6, the list of all players in name order: 2, 4, 3, 1, 5 under A, 6 under
// C; nobody under B.
const Header headerRecords[] = {
    {"Alomar", "Sandy", 1988, 1991, 2}, {"Allen", "Dick", 1963, 1977, 3},
    {"Alomar", "Sandy", 1964, 1978, 4}, {"Alomar", "Roberto", 1988, 1991, 4},
    {"Alou", "Felipe", 1958, 1974, 9},  {"Cey", "Ron", 1971, 1987, 5}};
const int16_t nameOrder[] = {2, 4, 3, 1, 5, 6};

// A data set of six players with their lists, and the player choice's windows over it.
class TypedChoice : public LibTest {
  protected:
    void SetUp() override {
        LibTest::SetUp();
        std::vector<PlayerHeader> headers;
        for (const Header& h : headerRecords) {
            PlayerHeader header;
            header.lastName = h.last;
            header.firstName = h.first;
            header.firstYear = static_cast<int16_t>(h.firstYear);
            header.lastYear = static_cast<int16_t>(h.lastYear);
            header.primaryPosition = static_cast<int16_t>(h.position);
            headers.push_back(header);
        }
        path_ = dir_.path() + "HEADER.DAT";
        ASSERT_TRUE(createRecordFile(path_, headers));
        ASSERT_TRUE(file_.open(path_, headerRecordLength));
        lists_->playerList.assign(std::begin(nameOrder), std::end(nameOrder));
        for (int k = 1; k <= 26; ++k) {
            lists_->initialTable[static_cast<std::size_t>(k - 1)][2] = k < 3 ? 5 : 6;
            const char letter[] = {' ', static_cast<char>('A' + k - 1), ' ', 0};
            lists_->letterItems[static_cast<std::size_t>(k - 1)] = letter;
        }
        setWindowColours(w_, session().windowColours);
    }

    // The initial window at the browser's place; the letter chosen.
    int initial(int remembered = 1) {
        return chooseInitial(*lists_, PlayerListColumn::allPlayers, browserChoiceLayout, w_,
                             {14, 1}, remembered, file_, typed_);
    }
    // The A player window (five names: rows 10-14, bottom frame on row 15, columns 14-39).
    PlayerChoice player(int preselected = 1) {
        return choosePlayer(names(), browserChoiceLayout, " Player ", w_, preselected, typed_);
    }
    const NameList& names() {
        if (names_.items.empty()) {
            names_ = buildNameList(*lists_, PlayerListColumn::allPlayers, 1, file_);
        }
        return names_;
    }
    // The player window's bottom frame between its corners.
    std::string bottomFrame() const { return text(15, 15, 38); }

    ScratchDir dir_;
    std::string path_;
    RecordFile file_;
    std::unique_ptr<PlayerLists> lists_ = std::make_unique<PlayerLists>();
    NameList names_;
    WindowRecord w_;
    TypedName typed_;
};

TEST_F(TypedChoice, NamesakesShowTheirCareersOnTheBottomFrame) {
    EXPECT_EQ(names().items,
              (std::vector<std::string>{" Allen, Dick ", " Alomar, Roberto ", " Alomar, Sandy ",
                                        " Alomar, Sandy ", " Alou, Felipe "}));
    EXPECT_EQ(names().namesake,
              (std::vector<std::string>{"", "", " 1964-1978 2B ", " 1988-1991 C ", ""}));
    const std::string plain = std::string(24, '\xC4');
    std::vector<std::string> seen;
    const auto look = [&] { seen.push_back(bottomFrame()); };
    play(c, {{0, {key::down}, look},
             {0, {key::down}, look},
             {0, {key::down}, look},
             {0, {key::down}, look},
             {0, {key::enter}, look}});
    EXPECT_EQ(player().position, 5);
    // (14 + 39 + 1 - 14) / 2 = 20 is the caption's first column.
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  plain, plain, std::string(5, '\xC4') + " 1964-1978 2B " + std::string(5, '\xC4'),
                  std::string(5, '\xC4') + " 1988-1991 C " + std::string(6, '\xC4'), plain}));
    EXPECT_EQ(at(15, 20).foreground(), w_.footFg);
    EXPECT_EQ(at(15, 19).foreground(), w_.frameFg);
}

TEST_F(TypedChoice, LettersInTheInitialWindowOpenTheListAtTheirName) {
    // "a" lights A, "al" opens the A list at Allen, and the rest goes on there.
    std::string frameAtEnter;
    play(c, {{0, keysOf("alomar, s")}, {0, {key::enter}, [&] { frameAtEnter = bottomFrame(); }}});
    EXPECT_EQ(initial(), 1);
    EXPECT_EQ(typed_.position, 1);
    EXPECT_EQ(c.displayedPage(), 1);
    const PlayerChoice chosen = player(4);
    EXPECT_EQ(chosen.position, 3);
    EXPECT_EQ(frameAtEnter, std::string(5, '\xC4') + " 1964-1978 2B " + std::string(5, '\xC4'));
    EXPECT_EQ(typed_.position, 0);  // used once
    EXPECT_TRUE(c.tunes().empty());
}

TEST_F(TypedChoice, BackspaceInTheOpenedListGoesNoFurtherBackThanWhereItOpened) {
    // "al" opens the list at Allen, "o" goes on to Alomar, Roberto; Backspace takes "o" back
    // and then stays on Allen, not on the position remembered before.
    play(c, {{0, keysOf("alo")}, {0, {backspace, backspace, backspace, key::enter}}});
    EXPECT_EQ(initial(), 1);
    EXPECT_EQ(player(4).position, 1);
}

TEST_F(TypedChoice, InitialWindowRefusesLettersNoNameBeginsWith) {
    // A: no "AX"; B: no players at all; C twice is the letter jump; ENTER chooses C.
    play(c, {{0, keysOf("ax")}, {pause, keysOf("bo")}, {pause, keysOf("cc")}, {0, {key::enter}}});
    EXPECT_EQ(initial(), 3);
    EXPECT_EQ(typed_.position, 0);
    EXPECT_EQ(c.tunes(), (std::vector<int>{2, 2}));
    closeWindow();
    // A pause between two letters is two letter jumps, as before.
    play(c, {{0, keysOf("a")}, {pause, keysOf("c")}, {0, {key::enter}}});
    EXPECT_EQ(initial(), 3);
    EXPECT_EQ(typed_.position, 0);
}

TEST_F(TypedChoice, ThePlayerWindowOpenedOtherwiseStartsAfresh) {
    // ENTER on A after "a": the preselection holds, and the old letters are forgotten.
    play(c, {{0, keysOf("a")}, {0, {key::enter}}});
    EXPECT_EQ(initial(), 1);
    play(c, {{0, keysOf("u")}, {0, {key::enter}}});
    EXPECT_EQ(player(2).position, 2);  // "u" alone: no name begins with it
    EXPECT_TRUE(c.tunes().empty());    // "au" would have been refused
}

}  // namespace
}  // namespace gs::testing
