// What the Leader Board remembers: the choices file (its bytes written out by hand, its
// years brought within another data set's seasons, every kind of damaged or foreign file
// refused for the defaults, the file replaced whole), the request the choices stand for,
// and the board kept across a leader's form (every field back, anything a search cannot
// give refused).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "gsrank/boardmemory.h"
#include "tests/data/testfiles.h"

namespace gs::rank {
namespace {

// The season range most tests decode against. Choices hold years as one-based window entries,
// while the file holds the years themselves, so encoding, decoding and requestOf each need a range
// to turn one into the other.
constexpr SeasonRange modern{1960, 1991};

// Pitching, Twenty, National League, Left, Reliever, 1985 to 1989, Least, statistic 37
// (saves), Career Total, minimum entry 3, Min Yrs entry 5.
SelectionChoices sampleChoices() {
    SelectionChoices c;
    c.category = 4;
    c.top = 2;
    c.league = 3;
    c.hand = 3;
    c.position = 14;
    // The start window counts up from the first season, so 1985 is entry 26 of a range that begins
    // in 1960.
    c.startYear = 1985 - 1960 + 1;
    // The end window counts back from the last season: 1991 is entry 1, 1990 entry 2 and 1989
    // entry 3. Counting it from the front like the start year would name another season.
    c.endYear = 1991 - 1989 + 1;
    c.order = 2;
    c.statistic = 37;
    c.period = 2;
    c.minimum = 3;
    c.minimumYears = 5;
    c.minimumRearmed = false;
    return c;
}

// The file of sampleChoices() written out from the layout: signature, version, count,
// the twelve values, then the FNV-1a of the 32 bytes before it.
std::vector<uint8_t> sampleFile() {
    std::vector<uint8_t> bytes{'G', 'S', 'L', 'B', 1, 0, 12, 0};
    // Each value takes two bytes, low byte first, in the order of the choice windows. The years go
    // in as years and not as entries: 1985 is 0x07C1, written C1 07.
    for (const int v : {4, 2, 3, 3, 14, 1985, 1989, 2, 37, 2, 3, 5}) {
        bytes.push_back(static_cast<uint8_t>(v & 0xff));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    // The sum is taken before its own four bytes are appended, so it covers the 8 bytes of heading
    // and the 24 of values. The unsigned product wraps at 32 bits, as FNV-1a requires.
    uint32_t hash = 2166136261u;
    for (const uint8_t b : bytes)
        hash = (hash ^ b) * 16777619u;
    // The check is also stored low byte first, which brings the file to 36 bytes.
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(hash >> (8 * i)));
    return bytes;
}

// Puts the check right after a change of the bytes before it.
void recheck(std::vector<uint8_t>& bytes) {
    // Needs a full 36-byte file, since bytes 32 to 35 are written in place. With the check right
    // again, a spoiled file can only be refused for the field that was changed, not for its sum.
    uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < 32; ++i)
        hash = (hash ^ bytes[i]) * 16777619u;
    for (std::size_t i = 0; i < 4; ++i)
        bytes[32 + i] = static_cast<uint8_t>(hash >> (8 * i));
}

TEST(ChoicesFile, TheBytesOfTheLayoutAndBack) {
    const auto encoded = encodeChoices(sampleChoices(), modern);
    // Compared with bytes built by hand, so an encoder and decoder that were wrong in the same way
    // would still fail here.
    EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), sampleFile());
    SelectionChoices read;
    ASSERT_TRUE(decodeChoices(sampleFile(), modern, read));
    EXPECT_EQ(read, sampleChoices());
    EXPECT_FALSE(read.minimumRearmed);  // the Minimum window opens on the minimum chosen
}

TEST(ChoicesFile, TheYearsComeWithinTheSeasonsOfTheDataSetAtHand) {
    struct Case {
        const char* what;
        SeasonRange seasons;
        // A saved year outside the data set moves to its nearest season: 1989 becomes 1987 in a
        // set that ends in 1987, and both years become 2004 in a set that starts there.
        int startYear, endYear;  // the seasons the windows then highlight
    } cases[] = {
        {"the same seasons", {1960, 1991}, 1985, 1989},
        {"the whole history", {1876, 1991}, 1985, 1989},
        {"a set ending before the end year", {1960, 1987}, 1985, 1987},
        {"a set starting after the start year", {1987, 2003}, 1987, 1989},
        {"a set after both years", {2004, 2021}, 2004, 2004},
        {"a set before both years", {1876, 1941}, 1941, 1941},
    };
    for (const Case& c : cases) {
        SelectionChoices read;
        ASSERT_TRUE(decodeChoices(sampleFile(), c.seasons, read)) << c.what;
        // The decoded choices are window entries again, so they go through requestOf with the same
        // range to be compared as years.
        const LeaderBoardRequest r = requestOf(read, c.seasons);
        EXPECT_EQ(r.startYear, c.startYear) << c.what;
        EXPECT_EQ(r.endYear, c.endYear) << c.what;
        EXPECT_GE(read.startYear, 1) << c.what;
        EXPECT_GE(read.endYear, 1) << c.what;
        // The end window reaches back only as far as the start year chosen. For 2004 to 2021 with
        // both years at 2004, the entry is 18 and the limit is 2021 - 2004 + 1 = 18, so the bound
        // is met exactly.
        EXPECT_LE(read.endYear, c.seasons.last - r.startYear + 1) << c.what;
    }
}

TEST(ChoicesFile, ADamagedOrForeignFileGivesTheDefaults) {
    // Offsets of the values: 8 + 2 x (index).
    const auto value = [](int index, int v) {
        return [index, v](std::vector<uint8_t>& b) {
            b[8 + 2 * index] = static_cast<uint8_t>(v & 0xff);
            b[9 + 2 * index] = static_cast<uint8_t>((v >> 8) & 0xff);
            recheck(b);
        };
    };
    const struct {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
    } cases[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(35); }},
        {"a byte too many", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"a setup record", [](std::vector<uint8_t>& b) { b.assign(38, ' '); }},
        {"another signature",
         [](std::vector<uint8_t>& b) {
             // The check is mended after this change, and after those of the version and the count
             // below, so each of these fields has to be examined for itself.
             b[3] = 'X';
             recheck(b);
         }},
        {"another version",
         [](std::vector<uint8_t>& b) {
             b[4] = 2;
             recheck(b);
         }},
        {"another count of values",
         [](std::vector<uint8_t>& b) {
             // Only the count changes; the file keeps its 36 bytes, so its length does not give
             // the mismatch away.
             b[6] = 11;
             recheck(b);
         }},
        {"a value changed under the check", [](std::vector<uint8_t>& b) { b[9 + 2 * 2] ^= 1; }},
        {"the check changed", [](std::vector<uint8_t>& b) { b[35] ^= 0x80; }},
        {"no category", value(0, 0)},
        {"a fifth category", value(0, 5)},
        {"an eighth Top item", value(1, 8)},
        {"an eighth league", value(2, 8)},
        {"a fifth hand", value(3, 5)},
        {"a seventeenth position", value(4, 17)},
        {"start year 0", value(5, 0)},
        {"end year before the start year", value(6, 1984)},
        {"a third order", value(7, 3)},
        {"pitching statistic 55 of 54", value(8, 55)},
        {"statistic 0", value(8, 0)},
        {"a fourth period", value(9, 4)},
        {"minimum entry 9", value(10, 9)},
        {"Min Yrs entry 0", value(11, 0)},
        {"a negative minimum", value(10, -1)},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = sampleFile();
        c.spoil(bytes);
        // Starts from choices that are not the defaults, so the comparison below shows that a
        // refusal resets the output instead of leaving it as it was.
        SelectionChoices read = sampleChoices();
        EXPECT_FALSE(decodeChoices(bytes, modern, read)) << c.what;
        EXPECT_EQ(read, SelectionChoices{}) << c.what;
    }
    // The statistic's window is its category's list: batting has 39, pitching 54. A file
    // kept before OPS+, OBP and ERA+ were appended names the same statistics as before.
    std::vector<uint8_t> bytes = sampleFile();
    // From here the changes pile up on one buffer: the category becomes batting while statistic 37
    // stays from the sample, and each later step alters only what it names.
    value(0, 1)(bytes);
    SelectionChoices read;
    EXPECT_TRUE(decodeChoices(bytes, modern, read)) << "batting statistic 37 of 39";
    EXPECT_EQ(read.statistic, 37);
    value(8, 39)(bytes);
    EXPECT_TRUE(decodeChoices(bytes, modern, read)) << "batting statistic 39 of 39";
    value(8, 40)(bytes);
    EXPECT_FALSE(decodeChoices(bytes, modern, read)) << "batting statistic 40";
    value(0, 2)(bytes);
    // Statistic 5 is valid for batting and for pitching, so the refusal shows that the limit
    // follows the category stored in the same file.
    value(8, 5)(bytes);
    EXPECT_FALSE(decodeChoices(bytes, modern, read)) << "baserunning statistic 5 of 4";
}

// Each test gets its own temporary folder, so listing its names shows whether a save left a
// working file behind.
class ChoicesOnDisk : public ::testing::Test {
  protected:
    std::string path() const { return dir.file("BOARD.REC"); }
    // The names in the folder.
    std::vector<std::string> names() const {
        // The directory iterator promises no order. The tests expect a single name, so none is
        // imposed here; a test expecting several would have to sort them.
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.slash()))
            found.push_back(entry.path().filename().string());
        return found;
    }
    testing::TempDir dir;
};

TEST_F(ChoicesOnDisk, SavedWholeAndLoadedAgain) {
    EXPECT_EQ(loadChoices(path(), modern), SelectionChoices{});  // no file yet
    ASSERT_TRUE(saveChoices(path(), sampleChoices(), modern));
    EXPECT_EQ(testing::readBytes(path()), sampleFile());
    EXPECT_EQ(loadChoices(path(), modern), sampleChoices());
    // A second save with other values runs over an existing file, which the first save did not
    // have to replace.
    SelectionChoices other = sampleChoices();
    other.category = 1;
    other.statistic = 10;
    ASSERT_TRUE(saveChoices(path(), other, modern));
    EXPECT_EQ(loadChoices(path(), modern), other);
    EXPECT_EQ(names(), std::vector<std::string>{"BOARD.REC"});  // nothing left beside it
    // A damaged file reads as the defaults, and a directory in its place as none.
    testing::writeBytes(path(), std::vector<uint8_t>(36, 0));
    // The 36 zero bytes have the right length, so the file is refused for its content and not for
    // its size.
    EXPECT_EQ(loadChoices(path(), modern), SelectionChoices{});
    // The file has to go first, because a directory cannot be created under a name already taken
    // by a file.
    std::filesystem::remove(path());
    std::filesystem::create_directory(path());
    EXPECT_EQ(loadChoices(path(), modern), SelectionChoices{});
}

TEST_F(ChoicesOnDisk, AFileThatCannotBeReplacedLeavesNothingBehind) {
    // A folder of that name (with something in it) cannot be replaced by the file.
    std::filesystem::create_directory(path());
    testing::writeBytes(dir.file("BOARD.REC/kept"), {1, 2, 3});
    EXPECT_FALSE(saveChoices(path(), sampleChoices(), modern));
    EXPECT_TRUE(std::filesystem::is_directory(path()));
    // The one name found is the directory itself, so the failed save left no partial file next to
    // it.
    EXPECT_EQ(names(), std::vector<std::string>{"BOARD.REC"});
    // Nor is there a file in a folder that does not exist.
    EXPECT_FALSE(saveChoices(dir.file("none/BOARD.REC"), sampleChoices(), modern));
}

TEST_F(ChoicesOnDisk, AFolderThatRefusesTheFileKeepsTheOldOne) {
    ASSERT_TRUE(saveChoices(path(), sampleChoices(), modern));
    // Permission bits do not hold root back, so the save would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "SKIPPED: root writes into a read-only folder";
    // Mode 0500 lets the owner list and enter the folder but not create, rename or remove names in
    // it. The mode is put back before the last checks, which also lets the folder be emptied
    // afterwards.
    ASSERT_EQ(::chmod(dir.slash().c_str(), 0500), 0);
    // The defaults are offered here because they differ from the sample: if any of this save got
    // through, the load below would not give the sample back.
    EXPECT_FALSE(saveChoices(path(), SelectionChoices{}, modern));
    ::chmod(dir.slash().c_str(), 0700);
    EXPECT_EQ(loadChoices(path(), modern), sampleChoices());
    EXPECT_EQ(names(), std::vector<std::string>{"BOARD.REC"});
}

TEST(ChoicesRequest, TheRequestOfTheChoices) {
    const LeaderBoardRequest r = requestOf(sampleChoices(), modern);
    EXPECT_EQ(r.category, 4);
    // The choices hold positions in windows and the request holds what they mean: Top entry 2 is
    // 20 rows, and hand entry 3 is the letter L.
    EXPECT_EQ(r.topCount, 20);
    EXPECT_EQ(r.league, 3);
    EXPECT_EQ(r.hand, 'L');
    EXPECT_EQ(r.positionFilter, positionFilter::reliever);
    EXPECT_EQ(r.startYear, 1985);
    EXPECT_EQ(r.endYear, 1989);
    EXPECT_EQ(r.order, 2);
    EXPECT_EQ(r.statistic, 37);
    EXPECT_EQ(r.period, period::careerTotal);
    EXPECT_EQ(r.minimumValue, 250);  // innings for others, entry 3 (25), x 10 for a career
    // The sample has Min Yrs entry 5, yet a career total asks for no minimum of seasons. The entry
    // counts once the period is 3, as checked below, where it gives 2.0.
    EXPECT_EQ(r.minimumSeasons, 0.0f);
    SelectionChoices seasonal = sampleChoices();
    seasonal.period = 3;
    EXPECT_FLOAT_EQ(requestOf(seasonal, modern).minimumSeasons, 5 * 0.4f);  // 5 years x .4
}

// A kept board of n single-season rows, the highlight on row `highlighted`.
KeptBoard sampleBoard(int n, int firstShown, int highlighted) {
    KeptBoard kept;
    kept.choices = sampleChoices();
    kept.choices.period = 1;
    kept.firstShown = firstShown;
    kept.highlighted = highlighted;
    LeaderBoard& b = kept.board;
    b.table.assign(21, RankedEntry{});
    b.rowCount = n;
    b.candidateCount = 40;
    b.playerSeasonsInRange = 123;
    for (int k = 0; k < n; ++k) {
        RankedEntry& e = b.table[static_cast<std::size_t>(k)];
        e.position = 12;
        // The years cycle through 1985 to 1989, which keeps each row inside the seasons chosen.
        e.yearOrCount = 1985 + k % 5;
        // The padding makes each name 22 characters long: 11 for the text, then one digit and 10
        // blanks, or two digits and 9 blanks.
        e.name = "Relief Man " + std::to_string(k) + std::string(k < 10 ? 10 : 9, ' ');
        // Thirds have no exact float form, so row equality after the round trip shows that amounts
        // are kept without rounding through text.
        e.amount = 40.0f - static_cast<float>(k) / 3;
        e.incomplete = k == 2 ? 1 : 0;
        e.firstYear = 1980;
        e.lastYear = 1991;
        e.age = 25 + k;
        // One row carries the two-team mark in place of a club, so both kinds of code go through
        // the round trip.
        e.teamCode = k == 3 ? rowTeam::twoTeams : 120 + k;
        e.header = 900 + k;
    }
    return kept;
}

TEST(KeptBoard, EveryRowAndTheHighlightComeBack) {
    const KeptBoard sent = sampleBoard(14, 5, 13);
    KeptBoard back;
    // The highlight on row 13 lies within the rows shown from 5, and 5 is the last start accepted
    // for 14 rows, leaving ten from there to the end.
    ASSERT_TRUE(decodeKeptBoard(encodeKeptBoard(sent, modern), modern, back));
    EXPECT_EQ(back.choices, sent.choices);
    EXPECT_EQ(back.firstShown, 5);
    EXPECT_EQ(back.highlighted, 13);
    EXPECT_EQ(back.board.rowCount, 14);
    EXPECT_EQ(back.board.candidateCount, 40);
    EXPECT_EQ(back.board.playerSeasonsInRange, 123);
    ASSERT_EQ(back.board.table.size(), 21u);  // topCount + 1, as a search leaves it
    // Only the filled rows are compared; the entries after row 14 are checked by the table's size
    // alone.
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(back.board.table[static_cast<std::size_t>(k)],
                  sent.board.table[static_cast<std::size_t>(k)])
            << "row " << k + 1;
}

TEST(KeptBoard, WhatNoSearchGivesIsRefused) {
    using Change = std::function<void(KeptBoard&)>;
    // Turns a change of one row into a change of the board, applied to the second row, so the
    // first row stays good and a check of the first alone would not be enough.
    const auto row = [](std::function<void(RankedEntry&)> change) {
        return [change](KeptBoard& k) { change(k.board.table[1]); };
    };
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"no rows", [](KeptBoard& k) { k.board.rowCount = 0; }},
        {"a row count near the least int",
         [](KeptBoard& k) { k.board.rowCount = std::numeric_limits<int>::min() + 9; }},
        {"more rows than the Top chosen",
         [](KeptBoard& k) {
             // One entry more than the 21 rows claimed, matching the spare entry a search leaves.
             k.board.table.resize(22);
             // Fills the 21st row, which would otherwise be empty and could get the board refused
             // for that instead of for its count.
             k.board.table[20] = k.board.table[0];
             k.board.table[20].yearOrCount = 1990;
             k.board.rowCount = 21;
         }},
        {"the highlight above the rows shown", [](KeptBoard& k) { k.highlighted = 4; }},
        {"the highlight below them", [](KeptBoard& k) { k.highlighted = 15; }},
        {"rows shown from beyond the last page", [](KeptBoard& k) { k.firstShown = 6; }},
        {"no candidate", [](KeptBoard& k) { k.board.candidateCount = 0; }},
        {"a position code 13", row([](RankedEntry& e) { e.position = 13; })},
        {"an empty row among the rows", row([](RankedEntry& e) { e.yearOrCount = 0; })},
        {"a club code 500", row([](RankedEntry& e) { e.teamCode = 500; })},
        {"no header", row([](RankedEntry& e) { e.header = 0; })},
        {"an amount that is not a number",
         row([](RankedEntry& e) { e.amount = std::numeric_limits<float>::quiet_NaN(); })},
        {"an endless amount",
         row([](RankedEntry& e) { e.amount = std::numeric_limits<float>::infinity(); })},
        {"an age of 5000", row([](RankedEntry& e) { e.age = 5000; })},
        {"a choice outside its window", [](KeptBoard& k) { k.choices.hand = 9; }},
    };
    for (const auto& c : cases) {
        // A fresh board for each case, so one change never carries over into the next.
        KeptBoard sent = sampleBoard(14, 5, 13);
        c.change(sent);
        // Begins with three rows, so a row count of 0 afterwards shows that the refusal emptied
        // the board.
        KeptBoard back = sampleBoard(3, 1, 1);
        // The encoder is given the spoiled board as it stands and must cope with it, even with a
        // negative row count; the refusal is expected from the decoder.
        EXPECT_FALSE(decodeKeptBoard(encodeKeptBoard(sent, modern), modern, back)) << c.what;
        EXPECT_EQ(back.board.rowCount, 0) << c.what;
    }
    const std::vector<uint8_t> good = encodeKeptBoard(sampleBoard(14, 5, 13), modern);
    KeptBoard back;
    // Starts with no bytes at all and goes up in steps of 7, staying below the full size, so each
    // piece tried is truly cut short.
    for (std::size_t cut = 0; cut < good.size(); cut += 7)
        EXPECT_FALSE(decodeKeptBoard(std::span(good).first(cut), modern, back)) << cut;
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_FALSE(decodeKeptBoard(longer, modern, back)) << "a byte after the last row";
    std::vector<uint8_t> other = good;
    other[2] = 'L';  // the choices file's signature
    EXPECT_FALSE(decodeKeptBoard(other, modern, back));
}

}  // namespace
}  // namespace gs::rank
