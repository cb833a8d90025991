// The generated wide league: its players and seasons from a fixed arithmetic rule, its CSV
// files and the importer's run over them.
#include "tests/support/wide_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <type_traits>

namespace gs::test {

namespace fs = std::filesystem;

namespace {

struct Club {
    const char* league;
    const char* teamID;
    const char* name;
};

// Clubs whose Lahman teamID stands for one club in every season of the league.
constexpr std::array<Club, 10> clubs{{{"AL", "NYA", "New York Yankees"},
                                      {"AL", "BOS", "Boston Red Sox"},
                                      {"AL", "CHA", "Chicago White Sox"},
                                      {"AL", "CLE", "Cleveland Indians"},
                                      {"AL", "DET", "Detroit Tigers"},
                                      {"NL", "CHN", "Chicago Cubs"},
                                      {"NL", "CIN", "Cincinnati Reds"},
                                      {"NL", "PHI", "Philadelphia Phillies"},
                                      {"NL", "PIT", "Pittsburgh Pirates"},
                                      {"NL", "SLN", "St. Louis Cardinals"}}};

// The 24 first names set the stride of the name rule in generatedPlayer. Adding or removing one
// renames most of the league.
constexpr std::array<const char*, 24> firstNames{
    "Abe",  "Bert", "Cal",  "Dutch", "Earl", "Fred", "Gus", "Hank", "Ike",  "Jack", "Kip",  "Lou",
    "Mack", "Ned",  "Otis", "Pete",  "Quin", "Ray",  "Sam", "Ted",  "Ulys", "Vern", "Walt", "Zeke"};
// Last names are a front and an end; the fronts lean towards S, as real names do.
constexpr std::array<const char*, 20> nameFronts{"Ash", "Bel",  "Car",  "Dal", "Ell", "Far", "Gar",
                                                 "Hal", "Kel",  "Lan",  "Mar", "Nor", "Pem", "Ran",
                                                 "Sal", "Stan", "Sher", "Sut", "Tal", "Wal"};
constexpr std::array<const char*, 20> nameEnds{
    "ford", "ton",   "wick",  "ley",   "by",    "man",   "son",   "well", "dale", "worth",
    "more", "field", "stead", "hurst", "combe", "ridge", "brook", "wood", "ham",  "gate"};
// OF stands three times, so three in eight of the position players' slots are outfielders.
constexpr std::array<const char*, 8> fieldPositions{"C", "1B", "2B", "3B", "SS", "OF", "OF", "OF"};

// Entry k is the star's total for wideStarDebut + k. The header's constants must agree with this
// table: entry 8 is the 79 of 2009, and the twelve entries add up to 690.
constexpr std::array<int, 12> starHomeRuns{40, 48, 52, 58, 61, 66, 70, 74, 79, 60, 45, 37};

// A fixed pseudo-random number of a player's season.
uint32_t mix(uint32_t player, uint32_t year, uint32_t salt) {
    // Player, year and salt are packed into separate bits, so salts must stay below 256 or they
    // would run into the year. The rest is the SplitMix64 mixing step. Unsigned arithmetic wraps
    // the same way everywhere, which keeps the league identical from run to run.
    uint64_t z = (uint64_t(player) << 32 | (year << 8) | salt) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

// Maps value into low to high, both ends included: 45 with 20 and 40 gives 20 + 45 % 21 = 23. high
// must not be below low, since high = low - 1 would divide by zero.
int between(uint32_t value, int low, int high) {
    return low + static_cast<int>(value % static_cast<uint32_t>(high - low + 1));
}

// Fills the year and the batting counts only; the caller adds club and league. power scales the
// home runs and stays the same for a whole career.
WideSeason battingSeason(int player, int year, bool pitcher, int power) {
    WideSeason s;
    s.year = year;
    // Each salt names one draw of the season. Reusing a salt would tie two counts together, and
    // changing one changes the generated data.
    auto r = [&](uint32_t salt, int low, int high) {
        return between(mix(uint32_t(player), uint32_t(year), salt), low, high);
    };
    // Pitchers leave early with doubles, triples, home runs, runs batted in and stolen bases at
    // zero.
    if (pitcher) {
        s.games = r(1, 20, 40);
        s.atBats = r(2, 10, 80);
        s.hits = s.atBats * r(3, 5, 25) / 100;
        s.runs = s.hits / 3;
        s.strikeouts = s.atBats / 3;
        s.walks = r(4, 0, 6);
        return s;
    }
    s.games = r(1, 90, 162);
    s.atBats = s.games * r(2, 28, 40) / 10;
    // The draw is a batting average in thousandths. Multiplying before dividing keeps the fraction
    // until the end: 525 at-bats at 300 give 157 hits.
    s.hits = s.atBats * r(3, 210, 330) / 1000;
    s.doubles = s.hits * r(4, 12, 24) / 100;
    s.triples = s.hits * r(5, 0, 6) / 100;
    // 500 at-bats with power 100 and a draw of 80 give 40. The cap of 44 keeps every generated
    // season below the star's 79, and twelve capped seasons (528) below his career 690.
    s.homeRuns = std::min(44, s.atBats * power * r(6, 40, 110) / 100000);
    s.runs = s.hits / 2 + s.homeRuns;
    s.runsBattedIn = s.hits / 3 + s.homeRuns * 2;
    s.walks = s.atBats * r(7, 5, 15) / 100;
    s.strikeouts = s.atBats * r(8, 8, 25) / 100;
    s.stolenBases = r(9, 0, 40);
    return s;
}

// Adds the pitching counts to a season that battingSeason has already filled, since it reads
// s.year and s.games. Its salts start at 10 to stay apart from the batting draws.
void pitchingSeason(WideSeason& s, int player) {
    auto r = [&](uint32_t salt, int low, int high) {
        return between(mix(uint32_t(player), uint32_t(s.year), salt), low, high);
    };
    s.pitchingGames = s.games;
    // Pitchers are the indexes divisible by 3, so 0, 6, 12 are starters and 3, 9, 15 relievers.
    const bool starter = player % 2 == 0;
    s.gamesStarted = starter ? s.games - r(10, 0, 4) : 0;
    // Counted in outs, three to an inning: a starter gets 15 to 24 per start, a reliever 2 to 6
    // per game.
    s.outsPitched = starter ? s.gamesStarted * r(11, 15, 24) : s.games * r(11, 2, 6);
    s.wins = starter ? r(12, 3, 22) : r(12, 0, 8);
    s.losses = starter ? r(13, 3, 18) : r(13, 0, 8);
    s.saves = starter ? 0 : r(14, 0, 35);
    s.pitchingStrikeouts = s.outsPitched * r(15, 15, 40) / 100;
    s.earnedRuns = s.outsPitched * r(16, 8, 20) / 100;
}

// Builds a player from his index alone, apart from the shape's years, so the order in which
// players are made does not matter.
WidePlayer generatedPlayer(const WideLeagueShape& shape, int index) {
    WidePlayer p;
    char id[16];
    // Zero padding makes the text order of these ids match the index order, up to five digits.
    std::snprintf(id, sizeof id, "wide%05d", index + 1);
    p.id = id;
    p.first = firstNames[index % firstNames.size()];
    // Moves the last name on by one extra step each time the first names start over. Index 25
    // gives name 26, front 6 and end 1: Bert Garton.
    const int name = index / int(firstNames.size()) + index;
    p.last = std::string(nameFronts[name % nameFronts.size()]) +
             nameEnds[(name / nameFronts.size()) % nameEnds.size()];
    // The number of debut years that leave room for a full career: 89 in the default shape, so
    // debuts run from 1913 to 2001. The minimum of 1 keeps the modulus below valid when a career
    // is longer than the league; the loop then cuts the career at lastSeason.
    const int debutSpan =
        std::max(1, shape.lastSeason - shape.firstSeason - shape.careerLength + 2);
    const int debut = shape.firstSeason + index % debutSpan;
    p.birthYear = debut - 22 - index % 4;
    p.bats = "RRLB"[index % 4];
    p.throws = "RRL"[index % 3];
    p.pitcher = index % 3 == 0;
    // The two position players between one pitcher and the next share index / 3 and so the same
    // position: 1 and 2 catch, 4 and 5 play first base.
    p.position = p.pitcher ? "P" : fieldPositions[(index / 3) % fieldPositions.size()];
    p.hallOfFame = index % 97 == 0;
    // Year 0 and salt 99 are used by no season draw, so power, from 20 to 119, is independent of
    // them.
    const int power = 20 + int(mix(uint32_t(index), 0, 99) % 100);
    for (int k = 0; k < shape.careerLength && debut + k <= shape.lastSeason; ++k) {
        WideSeason s = battingSeason(index, debut + k, p.pitcher, power);
        // A player moves to the next club in the table after every four seasons; index 0 goes from
        // NYA to BOS to CHA. The factor 7 shares no divisor with the ten clubs, so neighbouring
        // indexes spread over all of them.
        const Club& club = clubs[(index * 7 + k / 4) % clubs.size()];
        s.teamID = club.teamID;
        s.league = club.league;
        if (p.pitcher) pitchingSeason(s, index);
        p.seasons.push_back(s);
    }
    return p;
}

// The star's counts are written out rather than drawn, so tests can expect exact values. A shape
// that ends before 2001 leaves him without seasons.
WidePlayer star(const WideLeagueShape& shape) {
    WidePlayer p;
    p.id = "longbre01";
    p.first = wideStarFirst;
    p.last = wideStarLast;
    p.birthYear = wideStarDebut - 23;
    p.bats = 'L';
    p.throws = 'R';
    p.position = "1B";
    for (int k = 0; k < int(starHomeRuns.size()) && wideStarDebut + k <= shape.lastSeason; ++k) {
        WideSeason s;
        s.year = wideStarDebut + k;
        s.teamID = "NYA";
        s.league = "AL";
        s.games = 155;
        s.atBats = 560 + k;
        s.hits = 160 + k;
        s.doubles = 30;
        s.triples = 2;
        s.homeRuns = starHomeRuns[std::size_t(k)];
        s.runs = 100 + s.homeRuns / 2;
        s.runsBattedIn = 90 + s.homeRuns;
        s.walks = 110;
        s.strikeouts = 120;
        p.seasons.push_back(s);
    }
    return p;
}

// Sixteen characters hold any 32-bit int with its sign and the terminating zero.
void append(std::string& out, int value) {
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", value);
    out.append(digits, std::size_t(n));
}

// A row as the Lahman files write one: texts quoted, counts bare, an empty text empty.
template <typename... Fields>
void row(std::string& out, const Fields&... fields) {
    bool first = true;
    auto field = [&](const auto& value) {
        if (!first) out += ',';
        first = false;
        // A char counts as arithmetic and would come out as its number, which is why single
        // letters are passed as strings.
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
            append(out, int(value));
        } else if (!std::string_view(value).empty()) {
            out += '"';
            out += value;
            out += '"';
        }
    };
    (field(fields), ...);
    out += '\n';
}

void writeFile(const fs::path& path, const std::string& text) {
    // Binary mode keeps line ends as a bare newline on every platform.
    std::ofstream(path, std::ios::binary).write(text.data(), std::streamsize(text.size()));
}

}  // namespace

WideLeague::WideLeague(const WideLeagueShape& s) : shape(s) {
    players.reserve(std::size_t(shape.players));
    // Stops one short of shape.players, because the star takes the last place.
    for (int i = 0; i + 1 < shape.players; ++i)
        players.push_back(generatedPlayer(shape, i));
    players.push_back(star(shape));
}

// Generated names repeat, since the last names come round again after 384 players: indexes 0 and
// 384 are both Abe Ashford. The first in list order is returned. The pointer refers into players
// and lasts only as long as that vector is unchanged.
const WidePlayer* WideLeague::find(const std::string& first, const std::string& last) const {
    for (const WidePlayer& p : players) {
        if (p.first == first && p.last == last) return &p;
    }
    return nullptr;
}

// Builds all seven texts in memory and writes them at the end. The arguments of each row call must
// follow the column order of its header, as nothing checks them against each other.
void writeWideLeagueFiles(const WideLeague& league, const fs::path& directory) {
    fs::create_directories(directory);
    std::string people =
        "\"playerID\",\"birthYear\",\"birthMonth\",\"birthDay\",\"deathYear\",\"deathMonth\","
        "\"deathDay\",\"nameFirst\",\"nameLast\",\"nameGiven\",\"bats\",\"throws\"\n";
    std::string batting =
        "\"playerID\",\"yearID\",\"stint\",\"teamID\",\"lgID\",\"G\",\"AB\",\"R\",\"H\",\"2B\","
        "\"3B\",\"HR\",\"RBI\",\"SB\",\"CS\",\"BB\",\"SO\",\"IBB\",\"HBP\",\"SH\",\"SF\","
        "\"GIDP\"\n";
    std::string pitching =
        "\"playerID\",\"yearID\",\"stint\",\"teamID\",\"lgID\",\"W\",\"L\",\"G\",\"GS\",\"CG\","
        "\"SHO\",\"SV\",\"IPouts\",\"H\",\"ER\",\"HR\",\"BB\",\"SO\",\"BAOpp\",\"ERA\",\"IBB\","
        "\"WP\",\"HBP\",\"BK\",\"BFP\",\"GF\",\"R\",\"SH\",\"SF\",\"GIDP\"\n";
    std::string fielding =
        "\"playerID\",\"yearID\",\"stint\",\"teamID\",\"lgID\",\"POS\",\"G\",\"GS\","
        "\"InnOuts\",\"PO\",\"A\",\"E\",\"DP\",\"PB\",\"WP\",\"SB\",\"CS\",\"ZR\"\n";
    std::string appearances =
        "\"yearID\",\"teamID\",\"lgID\",\"playerID\",\"G_all\",\"GS\",\"G_batting\","
        "\"G_defense\",\"G_p\",\"G_c\",\"G_1b\",\"G_2b\",\"G_3b\",\"G_ss\",\"G_lf\",\"G_cf\","
        "\"G_rf\",\"G_of\",\"G_dh\",\"G_ph\",\"G_pr\"\n";
    std::string hallOfFame =
        "\"playerID\",\"yearID\",\"votedBy\",\"ballots\",\"needed\",\"votes\",\"inducted\","
        "\"category\",\"needed_note\"\n";
    std::string teams = "\"yearID\",\"lgID\",\"teamID\",\"franchID\",\"name\"\n";
    for (int year = league.shape.firstSeason; year <= league.shape.lastSeason; ++year) {
        for (const Club& club : clubs)
            row(teams, year, club.league, club.teamID, club.teamID, club.name);
    }
    for (const WidePlayer& p : league.players) {
        const std::string bats(1, p.bats), throws(1, p.throws);
        // Month and day come from the birth year, 1890 giving 7 and 15; days stop at 28, so they
        // exist in every month. The three empty texts are the death date.
        row(people, p.id, p.birthYear, 1 + p.birthYear % 12, 1 + p.birthYear % 28, "", "", "",
            p.first, p.last, p.first + " " + p.last, bats, throws);
        if (p.hallOfFame) {
            // Reads the last season, so an inducted player must have at least one. The votes, 320
            // of 400, exceed the 300 needed.
            row(hallOfFame, p.id, p.seasons.back().year + 6, "BBWAA", 400, 300, 320, "Y", "Player",
                "");
        }
        for (const WideSeason& s : p.seasons) {
            row(batting, p.id, s.year, 1, s.teamID, s.league, s.games, s.atBats, s.runs, s.hits,
                s.doubles, s.triples, s.homeRuns, s.runsBattedIn, s.stolenBases, s.stolenBases / 3,
                s.walks, s.strikeouts, s.walks / 10, 2, 1, 3, 8);
            // Holds outs despite its name, as the InnOuts column expects.
            const int innings = p.pitcher ? s.outsPitched : s.games * 25;
            row(fielding, p.id, s.year, 1, s.teamID, s.league, p.position, s.games, s.games,
                innings, s.games * 2, s.games, s.games / 20, s.games / 10, 0, 0, 0, 0, 0);
            const bool p_ = p.position == "P";
            auto at = [&](const char* position) { return p.position == position ? s.games : 0; };
            const int outfield = at("OF");
            // Outfield games are all credited to centre field and repeated in the G_of total; left
            // and right stay 0.
            row(appearances, s.year, s.teamID, s.league, p.id, s.games, s.games, s.games, s.games,
                p_ ? s.games : 0, at("C"), at("1B"), at("2B"), at("3B"), at("SS"), 0, outfield, 0,
                outfield, 0, 0, 0);
            // Pitchers have batting, fielding and appearance rows too; only the pitching row is
            // theirs alone.
            if (!p.pitcher) continue;
            const int hitsAllowed = s.outsPitched * 3 / 10, walksAllowed = s.outsPitched / 9;
            row(pitching, p.id, s.year, 1, s.teamID, s.league, s.wins, s.losses, s.pitchingGames,
                s.gamesStarted, s.gamesStarted / 5, s.gamesStarted / 15, s.saves, s.outsPitched,
                hitsAllowed, s.earnedRuns, s.outsPitched / 40, walksAllowed, s.pitchingStrikeouts,
                "", "", 2, 3, 2, 0, s.outsPitched * 14 / 10, s.games - s.gamesStarted,
                s.earnedRuns + 5, 4, 3, 6);
        }
    }
    writeFile(directory / "People.csv", people);
    writeFile(directory / "Batting.csv", batting);
    writeFile(directory / "Pitching.csv", pitching);
    writeFile(directory / "Fielding.csv", fielding);
    writeFile(directory / "Appearances.csv", appearances);
    writeFile(directory / "HallOfFame.csv", hallOfFame);
    writeFile(directory / "Teams.csv", teams);
}

bool makeWideDataSet(const std::string& importer, const fs::path& programDirectory,
                     const std::string& name, std::string& output) {
    std::string pattern = (fs::temp_directory_path() / "gswide-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        output = "no temporary folder for the generated league";
        return false;
    }
    const fs::path csv = pattern;
    writeWideLeagueFiles(WideLeague(), csv);
    fs::create_directories(programDirectory);
    // The shell parses this line: the paths are quoted and must not contain a single quote, while
    // name is bare and must be one plain word. Standard error is merged in, so output also shows
    // the importer's error messages.
    const std::string command = "'" + importer + "' --lahman '" + csv.string() + "' '" +
                                programDirectory.string() + "' " + name + " 2>&1";
    output.clear();
    // Stays -1 when popen fails, which the return below reports as failure.
    int status = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        // Reads to the end before pclose waits for the exit status; lines longer than the buffer
        // arrive in pieces and are joined again.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        status = ::pclose(pipe);
    }
    // With an error code remove_all reports a failed clean-up there instead of throwing, and the
    // result still depends on the importer alone.
    std::error_code ignored;
    fs::remove_all(csv, ignored);
    // An importer ended by a signal counts as failed, as does any exit code but 0.
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace gs::test
