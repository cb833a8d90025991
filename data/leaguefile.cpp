// The league file: its byte layout in the two formats, its checks on reading, and the
// look-ups over its ordered lists.
#include "data/leaguefile.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

#include "data/codes.h"
#include "data/recordimage.h"

namespace gs {

namespace {

// The width goes into the header and is compared again on decoding. That comparison is what tells
// the two formats apart before anything whose layout depends on the format is read.
constexpr int16_t widthOf(DataSetFormat format) {
    return format == DataSetFormat::wide ? 32 : 16;
}

const char* formatName(DataSetFormat format) {
    return format == DataSetFormat::wide ? "wide" : "classic";
}

// The keys the lists are ordered by.
auto keyOf(const LeagueSeason& r) {
    return std::make_tuple(r.season, r.league);
}
auto keyOf(const ClubSeason& r) {
    return std::make_tuple(r.season, r.team);
}
// Record comes before team so that all stints of one record lie side by side, which stintsOf
// relies on. The season is not part of the key, so two stints of the same category, record and
// team count as repeated even when their seasons differ.
auto keyOf(const ClubStint& r) {
    return std::make_tuple(static_cast<int>(r.category), r.record, r.team);
}

template <class Row>
bool inOrder(const std::vector<Row>& rows) {
    return std::adjacent_find(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
               return !(keyOf(a) < keyOf(b));
           }) == rows.end();
}

// Appends stored integers to a file's bytes.
class Writer {
  public:
    explicit Writer(DataSetFormat format) : format_(format) {}

    // Stores the low 16 bits, low byte first: 300 becomes the bytes 44 and 1. A value outside 16
    // bits would lose its upper part without notice, so ranges have to be checked before encoding.
    void word(int value) {
        const auto v = static_cast<uint16_t>(value);
        bytes_.push_back(static_cast<uint8_t>(v & 0xff));
        bytes_.push_back(static_cast<uint8_t>(v >> 8));
    }
    void int32(int32_t value) {
        const auto v = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes_.push_back(static_cast<uint8_t>((v >> shift) & 0xff));
    }
    // A total or count: two 15-bit words in the classic format, 32 bits in the wide one.
    void total(int32_t value) {
        if (format_ == DataSetFormat::wide) {
            int32(value);
        } else {
            // High word first, each in 0..32767, so neither is negative when read back as a signed
            // word: 40000 is stored as 1 and 7232. Both formats take four bytes for a total, and
            // only their meaning differs.
            word(value / 32768);
            word(value % 32768);
        }
    }
    // A record number: 16 bits classic, 32 wide.
    void record(int32_t value) {
        if (format_ == DataSetFormat::wide) {
            int32(value);
        } else {
            word(value);
        }
    }
    void text(const char* text, int length) { bytes_.insert(bytes_.end(), text, text + length); }

    // Moves the bytes out, so it must be the last call on a writer.
    std::vector<uint8_t> take() { return std::move(bytes_); }

  private:
    DataSetFormat format_;
    std::vector<uint8_t> bytes_;
};

// Reads stored integers from a file's bytes; the caller has checked the length.
class Reader {
  public:
    // Keeps only a pointer into the caller's bytes, which must outlive the reader. There is no end
    // to check against: every read moves the pointer on, so the calls must follow the order in
    // which the encoder wrote.
    Reader(const uint8_t* bytes, DataSetFormat format) : at_(bytes), format_(format) {}

    int16_t word() {
        const int16_t v = storedInt(at_);
        at_ += 2;
        return v;
    }
    int32_t int32() {
        const int32_t v = storedInt32(at_);
        at_ += 4;
        return v;
    }
    // A total or count; -1 when it is not one (a negative value, or classic words outside
    // 0..32767).
    int32_t total() {
        if (format_ == DataSetFormat::wide) {
            const int32_t v = int32();
            return v < 0 ? -1 : v;
        }
        // Two separate statements fix the order of the reads; calls inside one expression could
        // run in either order. The words 1 and 7232 give 1 * 32768 + 7232 = 40000, and the largest
        // pair gives 1073741823, which still fits in 32 bits.
        const int16_t high = word();
        const int16_t low = word();
        return high < 0 || low < 0 ? -1 : high * 32768 + low;
    }
    int32_t record() { return format_ == DataSetFormat::wide ? int32() : word(); }

  private:
    const uint8_t* at_;
    DataSetFormat format_;
};

// The totals of a league season in file order, for the writer and the reader alike.
std::array<int32_t LeagueSeason::*, 10> leagueTotals() {
    return {&LeagueSeason::earnedRuns,    &LeagueSeason::outs,    &LeagueSeason::atBats,
            &LeagueSeason::hits,          &LeagueSeason::doubles, &LeagueSeason::triples,
            &LeagueSeason::homeRuns,      &LeagueSeason::walks,   &LeagueSeason::hitByPitch,
            &LeagueSeason::sacrificeFlies};
}

bool validSeason(int season) {
    return season >= earliestLeagueSeason && season <= latestLeagueSeason;
}
// Codes below 3 are refused here even where isTeamCode accepts them.
bool validTeam(int team) {
    return team >= 3 && isTeamCode(team);
}
bool validParkFactor(int factor) {
    return factor >= 0 && factor <= 999;
}

std::string where(const char* list, std::size_t index) {
    return std::string("LEAGUES.DAT ") + list + " " + std::to_string(index + 1) + ": ";
}

// What is wrong with one record of each list, "" when nothing.
std::string problemOf(const LeagueSeason& r, DataSetFormat format) {
    if (!validSeason(r.season)) return "the season " + std::to_string(r.season) + " is not one";
    if (r.league < americanAssociation || r.league > nationalLeague)
        return "the league code " + std::to_string(r.league) + " is not a league";
    // In the wide format the upper bound can never be exceeded, so only negative totals are
    // refused there. The -1 that Reader::total returns for a malformed total is caught by the same
    // test.
    const int32_t largest = format == DataSetFormat::wide ? INT32_MAX : largestClassicTotal;
    for (const auto total : leagueTotals()) {
        if (r.*total < 0 || r.*total > largest) return "a total is not a count the file holds";
    }
    return "";
}
std::string problemOf(const ClubSeason& r, DataSetFormat) {
    if (!validSeason(r.season)) return "the season " + std::to_string(r.season) + " is not one";
    if (!validTeam(r.team)) return "the team code " + std::to_string(r.team) + " is not a club";
    if (!validParkFactor(r.battingParkFactor) || !validParkFactor(r.pitchingParkFactor))
        return "a park factor is not between 0 and 999";
    if (r.games < 0 || r.games > 999) return "the games are not between 0 and 999";
    return "";
}
std::string problemOf(const ClubStint& r, DataSetFormat format) {
    if (r.category != Category::batting && r.category != Category::pitching)
        return "the category is neither batting nor pitching";
    if (!validSeason(r.season)) return "the season " + std::to_string(r.season) + " is not one";
    // The limit depends on the format, so stints that pass for a wide data set can fail for a
    // classic one.
    if (r.record < 1 || r.record > recordLimit(format))
        return "the record number " + std::to_string(r.record) + " is not one";
    if (!validTeam(r.team)) return "the team code " + std::to_string(r.team) + " is not a club";
    if (r.weight < 0) return "the plate appearances or outs are negative";
    return "";
}

// Returns the first problem found, or an empty string. A row's own values are checked before its
// place in the list, so a bad value is reported as such and not as a wrong order.
template <class Row>
std::string listProblem(const std::vector<Row>& rows, const char* list, const char* order,
                        DataSetFormat format) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string what = problemOf(rows[i], format);
        if (!what.empty()) return where(list, i) + what;
        // Comparing neighbours is enough to prove the whole list ordered. The comparison is
        // strict, so equal keys fail too: if the first two rows share a key, the message names row
        // 2, counted from 1.
        if (i > 0 && !(keyOf(rows[i - 1]) < keyOf(rows[i])))
            return where(list, i) + "out of order or repeated (the list is in order of " + order +
                   ")";
    }
    return "";
}

}  // namespace

// A binary search, right only while the list is in key order, as sortLeagueFile leaves it and
// leagueFileProblem checks. The pointer leads into the list itself and no longer holds once the
// list is resized or sorted again; null means no such row.
const LeagueSeason* LeagueFile::league(int season, int league) const {
    const auto key = std::make_tuple(season, league);
    const auto found = std::lower_bound(
        leagues.begin(), leagues.end(), key, [](const LeagueSeason& r, const auto& k) {
            return std::make_tuple(int(r.season), int(r.league)) < k;
        });
    // lower_bound gives the first row not below the key, which may be a later one: with seasons
    // 1990 and 1992 in the list, asking for 1991 stops at 1992. Hence the second comparison, after
    // the test for the end.
    return found != leagues.end() && found->season == season && found->league == league ? &*found
                                                                                        : nullptr;
}

const ClubSeason* LeagueFile::club(int season, int team) const {
    const auto key = std::make_tuple(season, team);
    const auto found =
        std::lower_bound(clubs.begin(), clubs.end(), key, [](const ClubSeason& r, const auto& k) {
            return std::make_tuple(int(r.season), int(r.team)) < k;
        });
    return found != clubs.end() && found->season == season && found->team == team ? &*found
                                                                                  : nullptr;
}

// Searches on the first two parts of the stints' key and leaves the team out, so the result is the
// whole run of rows for one record, in order of team code. The span is empty when there are none,
// and it views the list without copying it, so changing the list invalidates it.
std::span<const ClubStint> LeagueFile::stintsOf(Category category, int32_t record) const {
    const auto key = std::make_tuple(static_cast<int>(category), record);
    const auto below = [](const ClubStint& r, const auto& k) {
        return std::make_tuple(static_cast<int>(r.category), r.record) < k;
    };
    // upper_bound passes the key first and the row second, the reverse of lower_bound, so each
    // search needs its own comparison.
    const auto above = [](const auto& k, const ClubStint& r) {
        return k < std::make_tuple(static_cast<int>(r.category), r.record);
    };
    const auto first = std::lower_bound(stints.begin(), stints.end(), key, below);
    const auto last = std::upper_bound(first, stints.end(), key, above);
    return {first, last};
}

// Puts the lists in the order the look-ups and the checks need. Repeated keys are not removed:
// they end up next to each other, where leagueFileProblem reports them.
void sortLeagueFile(LeagueFile& file) {
    const auto byKey = [](const auto& a, const auto& b) { return keyOf(a) < keyOf(b); };
    std::sort(file.leagues.begin(), file.leagues.end(), byKey);
    std::sort(file.clubs.begin(), file.clubs.end(), byKey);
    std::sort(file.stints.begin(), file.stints.end(), byKey);
}

// Checks the three lists in file order and returns the first problem only, or an empty string. The
// format matters because the limits on totals and record numbers differ between the two.
std::string leagueFileProblem(const LeagueFile& file, DataSetFormat format) {
    std::string problem = listProblem(file.leagues, "league season", "season and league", format);
    if (problem.empty())
        problem = listProblem(file.clubs, "club season", "season and team code", format);
    if (problem.empty())
        problem = listProblem(file.stints, "stint", "category, record and team code", format);
    return problem;
}

// Values are written without any check, so leagueFileProblem should have found nothing wrong for
// this same format beforehand. The layout must stay in step with decodeLeagueFile and with the
// record lengths it multiplies by: a league season takes 44 bytes, a club season 10, and a stint
// 10 in the classic format or 12 in the wide one.
std::vector<uint8_t> encodeLeagueFile(const LeagueFile& file, DataSetFormat format) {
    Writer out(format);
    out.text(leagueFileSignature, leagueFileSignatureLength);
    out.word(leagueFileVersion);
    out.word(widthOf(format));
    // The counts come before the rows because the decoder works out the expected file size from
    // them before it reads a row.
    out.total(static_cast<int32_t>(file.leagues.size()));
    out.total(static_cast<int32_t>(file.clubs.size()));
    out.total(static_cast<int32_t>(file.stints.size()));
    for (const LeagueSeason& r : file.leagues) {
        out.word(r.season);
        out.word(r.league);
        for (const auto total : leagueTotals())
            out.total(r.*total);
    }
    for (const ClubSeason& r : file.clubs) {
        out.word(r.season);
        out.word(r.team);
        out.word(r.battingParkFactor);
        out.word(r.pitchingParkFactor);
        out.word(r.games);
    }
    for (const ClubStint& r : file.stints) {
        out.word(r.category == Category::pitching ? 1 : 0);
        out.word(r.season);
        out.record(r.record);
        out.word(r.team);
        out.word(r.weight);
    }
    return out.take();
}

bool decodeLeagueFile(const uint8_t* bytes, std::size_t size, DataSetFormat format, LeagueFile& out,
                      std::string& problem) {
    // Emptied at the start and filled only at the very end, so on every refusal the caller holds
    // an empty league file and never a half-read one. On success problem is left as it was.
    out = LeagueFile{};
    const auto refuse = [&](const std::string& what) {
        out = LeagueFile{};
        problem = what;
        return false;
    };
    // Must come first: the signature comparison and the header reads below take their bytes
    // without looking at the size again.
    if (size < static_cast<std::size_t>(leagueFileHeaderLength)) {
        return refuse("LEAGUES.DAT is " + std::to_string(size) +
                      " bytes long, shorter than its 24-byte header");
    }
    if (std::memcmp(bytes, leagueFileSignature, leagueFileSignatureLength) != 0)
        return refuse("LEAGUES.DAT does not begin with the signature GSLEAGUE");
    Reader in(bytes + leagueFileSignatureLength, format);
    const int16_t version = in.word();
    if (version != leagueFileVersion) {
        return refuse("LEAGUES.DAT is of version " + std::to_string(version) +
                      ", which this program cannot read");
    }
    const int16_t width = in.word();
    // Has to be settled before the counts, because the same four bytes mean different numbers in
    // each format: the classic words 1 and 7232, for 40000, would read as 473956353 in the wide
    // one.
    if (width != widthOf(format)) {
        const bool other =
            width == widthOf(DataSetFormat::wide) || width == widthOf(DataSetFormat::classic);
        return refuse(other ? std::string("LEAGUES.DAT is written for the ") +
                                  (width == 32 ? "wide" : "classic") + " format, the data set is " +
                                  formatName(format)
                            : "LEAGUES.DAT names an integer width of " + std::to_string(width) +
                                  ", neither 16 nor 32");
    }
    // Declarators in one declaration are evaluated from left to right, so the three reads follow
    // the file's order.
    const int32_t leagues = in.total(), clubs = in.total(), stints = in.total();
    if (leagues < 0 || clubs < 0 || stints < 0)
        return refuse("LEAGUES.DAT has a count in its header that is not a count");
    // Worked out in 64 bits, since a damaged header can hold counts whose product with the record
    // length overflows 32. For 2 league seasons, 3 club seasons and 4 stints the classic size is
    // 24 + 88 + 30 + 40 = 182 bytes.
    const long long expected = leagueFileHeaderLength +
                               static_cast<long long>(leagues) * leagueSeasonRecordLength +
                               static_cast<long long>(clubs) * clubSeasonRecordLength +
                               static_cast<long long>(stints) * clubStintRecordLength(format);
    // An exact match refuses both a file cut short and one with bytes left over. It also keeps
    // every read below within the buffer, and keeps the resizes in proportion to the real file
    // size, so it must stay ahead of them.
    if (static_cast<long long>(size) != expected) {
        return refuse("LEAGUES.DAT is " + std::to_string(size) + " bytes long; its header counts " +
                      std::to_string(leagues) + " league seasons, " + std::to_string(clubs) +
                      " club seasons and " + std::to_string(stints) + " stints, which take " +
                      std::to_string(expected) + " bytes in the " + formatName(format) + " format");
    }
    LeagueFile file;
    file.leagues.resize(static_cast<std::size_t>(leagues));
    file.clubs.resize(static_cast<std::size_t>(clubs));
    file.stints.resize(static_cast<std::size_t>(stints));
    for (LeagueSeason& r : file.leagues) {
        r.season = in.word();
        r.league = in.word();
        for (const auto total : leagueTotals())
            r.*total = in.total();
    }
    for (ClubSeason& r : file.clubs) {
        r.season = in.word();
        r.team = in.word();
        r.battingParkFactor = in.word();
        r.pitchingParkFactor = in.word();
        r.games = in.word();
    }
    for (ClubStint& r : file.stints) {
        const int16_t category = in.word();
        // A category neither 0 nor 1 is kept out of range, for the check to refuse.
        r.category = category == 0   ? Category::batting
                     : category == 1 ? Category::pitching
                                     : static_cast<Category>(2);
        r.season = in.word();
        r.record = in.record();
        r.team = in.word();
        r.weight = in.word();
    }
    // The same check as for a file built in memory. It catches malformed totals and unknown
    // categories, and it proves the order that the binary searches depend on.
    const std::string what = leagueFileProblem(file, format);
    if (!what.empty()) return refuse(what);
    out = std::move(file);
    return true;
}

LeagueFileState readLeagueFile(const std::string& dataSetPath, DataSetFormat format,
                               LeagueFile& out, std::string& problem) {
    out = LeagueFile{};
    // Trailing slashes are dropped only for the wording of the message; a lone "/" is kept. The
    // path below uses dataSetPath as given and adds no separator of its own.
    std::string folder = dataSetPath;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::string path = dataSetPath + leagueFileName;
    struct stat info {};
    // Here out is empty and problem is untouched, so the caller has to go by the returned state
    // and not by the text.
    if (::stat(path.c_str(), &info) != 0) return LeagueFileState::missing;
    const auto refuse = [&](const std::string& what) {
        problem = "the league figures of the data set " + folder + " cannot be read: " + what;
        return LeagueFileState::refused;
    };
    // Asked before loading, since opening something like a named pipe could block. stat follows
    // symbolic links, so a link to a regular file passes.
    if (!S_ISREG(info.st_mode)) return refuse("LEAGUES.DAT is not a regular file");
    RecordImage image;
    if (image.load(path, 1) != RecordImage::Status::loaded)
        return refuse("LEAGUES.DAT cannot be read whole");
    // The span is used only while image is alive. The decoder copies the values it reads into out,
    // so nothing refers to the image after the return.
    const RecordSpan bytes = image.span();
    std::string what;
    if (!decodeLeagueFile(bytes.bytes, static_cast<std::size_t>(bytes.count), format, out, what))
        return refuse(what);
    return LeagueFileState::read;
}

}  // namespace gs
