// The league file: its bytes in both formats, the refusal of every kind of malformed file,
// the look-ups, and reading it from a data set's folder.
#include "data/leaguefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "data/codes.h"
#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::TempDir;
using testing::writeBytes;

// A small file: two leagues of one season with totals beyond 16 bits, three clubs and one
// traded player's two clubs in each category.
LeagueFile sampleFile() {
    // Each list is already in key order, so tests use this file both as valid input and as the
    // expected result of sorting. The total 78000 exceeds even an unsigned 16-bit word, so cutting
    // a total to one word would show.
    LeagueFile file;
    file.leagues = {
        {1990, americanLeague, 9876, 60423, 78000, 20500, 3900, 450, 2100, 7500, 600, 500},
        {1990, nationalLeague, 8123, 52000, 70000, 18000, 3200, 500, 1500, 6600, 400, 480},
    };
    file.clubs = {{1990, 73, 104, 103, 162}, {1990, 81, 98, 99, 161}, {1990, 142, 100, 100, 0}};
    // The category ranks before the record number: pitching record 12 follows batting record
    // 40000. Within one record the teams ascend.
    file.stints = {{Category::batting, 1990, 40000, 73, 223},
                   {Category::batting, 1990, 40000, 142, 110},
                   {Category::pitching, 1990, 12, 81, 300},
                   {Category::pitching, 1990, 12, 142, 150}};
    return file;
}

// Reads an unsigned 16-bit word, low byte first: 60423 is stored as 0x07 0xEC and comes back as 7
// + 236 * 256. Both at and at + 1 must lie inside the vector.
uint16_t word(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// A round trip alone would not notice an encoder and a decoder that share a mistake, so sizes,
// header words and one total are first checked at fixed offsets.
TEST(LeagueFile, EachFormatReadsBackWhatItWroteInItsOwnLayout) {
    LeagueFile file = sampleFile();
    file.stints[0].record = 30000;  // a record number the classic format holds
    file.stints[1].record = 30000;
    for (const DataSetFormat format : {DataSetFormat::classic, DataSetFormat::wide}) {
        const std::vector<uint8_t> bytes = encodeLeagueFile(file, format);
        const bool wide = format == DataSetFormat::wide;
        // Header, league seasons and club seasons take the same space in both formats; only a
        // stint grows, by two bytes. That gives 182 bytes classic and 190 wide.
        ASSERT_EQ(bytes.size(), 24u + 2 * 44 + 3 * 10 + 4 * (wide ? 12u : 10u));
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "GSLEAGUE");
        EXPECT_EQ(word(bytes, 8), 1);                // version
        EXPECT_EQ(word(bytes, 10), wide ? 32 : 16);  // integer width
        // The first league season's outs, 60423: two 15-bit words classic, 32 bits wide.
        const std::size_t outs = 24 + 4 + 4;
        // Header, season, league code and the 4-byte earned runs put the outs at byte 32. The word
        // order differs between the formats: wide has the low word first, classic the high word.
        if (wide) {
            EXPECT_EQ(word(bytes, outs), 60423);
            EXPECT_EQ(word(bytes, outs + 2), 0);
        } else {
            EXPECT_EQ(word(bytes, outs), 1);                  // high: 60423 / 32768
            // The low word is 27655, and 1 * 32768 + 27655 gives back 60423. Staying below 32768
            // keeps the sign bit of the word clear.
            EXPECT_EQ(word(bytes, outs + 2), 60423 - 32768);  // low
        }
        LeagueFile back;
        std::string problem;
        ASSERT_TRUE(decodeLeagueFile(bytes.data(), bytes.size(), format, back, problem)) << problem;
        EXPECT_EQ(back, file);
    }
}

// Each miss differs from a stored key in one part, be it season, league, team or category, so a
// look-up that ignored that part would fail here.
TEST(LeagueFile, LookUpsFindEveryKeyAndNothingElse) {
    const LeagueFile file = sampleFile();
    ASSERT_NE(file.league(1990, nationalLeague), nullptr);
    EXPECT_EQ(file.league(1990, nationalLeague)->earnedRuns, 8123);
    EXPECT_EQ(file.league(1991, nationalLeague), nullptr);
    EXPECT_EQ(file.league(1990, federalLeague), nullptr);
    ASSERT_NE(file.club(1990, 81), nullptr);
    EXPECT_EQ(file.club(1990, 81)->battingParkFactor, 98);
    EXPECT_EQ(file.club(1990, 82), nullptr);
    EXPECT_EQ(file.club(1989, 81), nullptr);
    const auto batting = file.stintsOf(Category::batting, 40000);
    ASSERT_EQ(batting.size(), 2u);
    EXPECT_EQ(batting[0].team, 73);
    EXPECT_EQ(batting[1].team, 142);
    EXPECT_EQ(file.stintsOf(Category::pitching, 40000).size(), 0u);
    EXPECT_EQ(file.stintsOf(Category::pitching, 12).size(), 2u);
    EXPECT_EQ(file.stintsOf(Category::batting, 12).size(), 0u);
}

TEST(LeagueFile, SortingPutsEachListInTheOrderTheFileNeeds) {
    LeagueFile file = sampleFile();
    LeagueFile shuffled = file;
    // Every list gets a swap that breaks its order: the leagues trade places, clubs 73 and 142
    // change ends, and a pitching stint moves to the front.
    std::swap(shuffled.leagues[0], shuffled.leagues[1]);
    std::swap(shuffled.clubs[0], shuffled.clubs[2]);
    std::swap(shuffled.stints[0], shuffled.stints[3]);
    EXPECT_NE(leagueFileProblem(shuffled, DataSetFormat::wide), "");
    sortLeagueFile(shuffled);
    // Comparing with the untouched file shows that each entry kept its figures with its key, which
    // the order check on the next line could not tell.
    EXPECT_EQ(shuffled, file);
    EXPECT_EQ(leagueFileProblem(shuffled, DataSetFormat::wide), "");
}

// A malformed file and the words its refusal must contain.
struct Malformed {
    const char* what;
    // Damages the bytes in place and may change their length. It is given a fresh copy of the
    // valid file, so the cases do not add up.
    std::function<void(std::vector<uint8_t>&)> spoil;
    std::string message;
};

// Stores the low 16 bits of the value, low byte first, as word reads them. Negative values go in
// as two's complement: -1 becomes 0xff 0xff.
void setWord(std::vector<uint8_t>& b, std::size_t at, int value) {
    b[at] = static_cast<uint8_t>(value & 0xff);
    b[at + 1] = static_cast<uint8_t>((value >> 8) & 0xff);
}

TEST(LeagueFile, AMalformedFileIsRefusedSayingWhatIsWrong) {
    // Offsets in the classic file of sampleFile with classic record numbers.
    LeagueFile file = sampleFile();
    // 40000 does not fit a signed 16-bit record number. Both batting stints take the same new
    // number, so they remain one player's and stay in order by team.
    file.stints[0].record = file.stints[1].record = 30000;
    // The lists start at bytes 24, 112 and 142. A field is reached by adding whole records and its
    // own offset: the last case edits 142 + 30 + 8 = 180, the final word of the 182-byte file.
    constexpr std::size_t league1 = 24, club1 = 24 + 2 * 44, stint1 = club1 + 3 * 10;
    // A case changes one word, one byte or the length and leaves the rest valid, so the refusal
    // comes from that change. The two order cases work by repetition: the second league season
    // gets the first one's code, and the second club gets team 73.
    const Malformed cases[] = {
        {"shorter than the header", [](auto& b) { b.resize(20); },
         "LEAGUES.DAT is 20 bytes long, shorter than its 24-byte header"},
        {"another signature", [](auto& b) { b[0] = 'X'; }, "does not begin with the signature"},
        {"another version", [](auto& b) { setWord(b, 8, 2); }, "is of version 2"},
        {"a wide file in a classic set", [](auto& b) { setWord(b, 10, 32); },
         "written for the wide format, the data set is classic"},
        {"a width that is none", [](auto& b) { setWord(b, 10, 8); },
         "integer width of 8, neither 16 nor 32"},
        {"a count that is not one", [](auto& b) { setWord(b, 12, -1); },
         "a count in its header that is not a count"},
        {"a record missing at the end", [](auto& b) { b.resize(b.size() - 10); },
         "counts 2 league seasons, 3 club seasons and 4 stints, which take"},
        {"a byte too many", [](auto& b) { b.push_back(0); }, "bytes long; its header counts"},
        {"a total's low word beyond 15 bits", [&](auto& b) { setWord(b, league1 + 6, -5); },
         "league season 1: a total is not a count the file holds"},
        {"a season that is none", [&](auto& b) { setWord(b, league1, 0); },
         "league season 1: the season 0 is not one"},
        {"a league code that is none", [&](auto& b) { setWord(b, league1 + 2, 7); },
         "league season 1: the league code 7 is not a league"},
        {"league seasons out of order",
         [&](auto& b) { setWord(b, league1 + 44 + 2, americanLeague); },
         "league season 2: out of order or repeated"},
        {"a team code of no club", [&](auto& b) { setWord(b, club1 + 2, 1); },
         "club season 1: the team code 1 is not a club"},
        {"a park factor out of range", [&](auto& b) { setWord(b, club1 + 4, 1000); },
         "club season 1: a park factor is not between 0 and 999"},
        {"games out of range", [&](auto& b) { setWord(b, club1 + 8, -1); },
         "club season 1: the games are not between 0 and 999"},
        {"a club twice", [&](auto& b) { setWord(b, club1 + 10 + 2, 73); },
         "club season 2: out of order or repeated"},
        {"a stint of no category", [&](auto& b) { setWord(b, stint1, 2); },
         "stint 1: the category is neither batting nor pitching"},
        {"a stint of record 0", [&](auto& b) { setWord(b, stint1 + 4, 0); },
         "stint 1: the record number 0 is not one"},
        {"negative outs", [&](auto& b) { setWord(b, stint1 + 30 + 8, -1); },
         "stint 4: the plate appearances or outs are negative"},
    };
    const std::vector<uint8_t> good = encodeLeagueFile(file, DataSetFormat::classic);
    for (const Malformed& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        // Filled beforehand, so that the comparison below proves a refusal empties the result
        // instead of leaving old or half-read data in it.
        LeagueFile out = file;
        std::string problem;
        EXPECT_FALSE(
            decodeLeagueFile(bytes.data(), bytes.size(), DataSetFormat::classic, out, problem))
            << c.what;
        EXPECT_NE(problem.find(c.message), std::string::npos) << c.what << ": " << problem;
        EXPECT_EQ(out, LeagueFile{}) << c.what;
    }
    // A classic file read as wide is refused by its width before anything else.
    std::string problem;
    LeagueFile out;
    EXPECT_FALSE(decodeLeagueFile(good.data(), good.size(), DataSetFormat::wide, out, problem));
    EXPECT_NE(problem.find("written for the classic format, the data set is wide"),
              std::string::npos);
}

TEST(LeagueFile, TotalsTheFormatCannotHoldAreNamedBeforeWriting) {
    LeagueFile file = sampleFile();
    EXPECT_NE(leagueFileProblem(file, DataSetFormat::classic).find("record number 40000"),
              std::string::npos);  // beyond the classic format's 16-bit record numbers
    // The same file passes as wide, whose longer stint has room for record 40000.
    EXPECT_EQ(leagueFileProblem(file, DataSetFormat::wide), "");
    file.leagues[0].atBats = largestClassicTotal + 1;
    EXPECT_NE(leagueFileProblem(file, DataSetFormat::classic), "");
    EXPECT_EQ(leagueFileProblem(file, DataSetFormat::wide).find("total"), std::string::npos);
}

TEST(LeagueFile, ASetIsReadWithoutOneRefusedWithABadOneAndReadWithAGoodOne) {
    TempDir dir;
    LeagueFile out = sampleFile();
    std::string problem;
    EXPECT_EQ(readLeagueFile(dir.slash(), DataSetFormat::wide, out, problem),
              LeagueFileState::missing);
    EXPECT_EQ(out, LeagueFile{});

    // These two bytes match the start of the signature, yet the message below is about the length:
    // that is checked first.
    writeBytes(dir.file(leagueFileName), {'G', 'S'});
    EXPECT_EQ(readLeagueFile(dir.slash(), DataSetFormat::wide, out, problem),
              LeagueFileState::refused);
    std::string folder = dir.slash();
    folder.pop_back();
    EXPECT_EQ(problem, "the league figures of the data set " + folder +
                           " cannot be read: LEAGUES.DAT is 2 bytes long, shorter than its "
                           "24-byte header");

    writeBytes(dir.file(leagueFileName), encodeLeagueFile(sampleFile(), DataSetFormat::wide));
    EXPECT_EQ(readLeagueFile(dir.slash(), DataSetFormat::wide, out, problem),
              LeagueFileState::read);
    EXPECT_EQ(out, sampleFile());

    // The good file has to go first, as mkdir fails on an existing name. A directory under this
    // name counts as refused, not missing, so it is not mistaken for a set without league figures.
    std::filesystem::remove(dir.file(leagueFileName));
    ::mkdir(dir.file(leagueFileName).c_str(), 0700);
    EXPECT_EQ(readLeagueFile(dir.slash(), DataSetFormat::wide, out, problem),
              LeagueFileState::refused);
    EXPECT_NE(problem.find("LEAGUES.DAT is not a regular file"), std::string::npos);
}

}  // namespace
}  // namespace gs
