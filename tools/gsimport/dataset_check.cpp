// Checking a data set: every file read whole, every record decoded and compared.
#include "tools/gsimport/dataset_check.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <tuple>

#include "data/codes.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "tools/gsimport/league_check.h"
#include "tools/gsimport/name_text.h"
#include "tools/gsimport/problem_list.h"

namespace gs::importer {

namespace {

// The latest last season a data set can have: the current year.
int latestCheckedSeason() {
    // The clock reading is cut to whole days because year_month_day is built from a day-resolution
    // time point; the year is therefore the UTC one, so 31 December 23:30 UTC still counts as the
    // old year.
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

// One file of the data set read whole.
struct FileBytes {
    // Stays false for a file that is absent or not a regular file, so that checkControl doesn't
    // add a count mismatch to the message already given.
    bool present = false;
    std::vector<uint8_t> bytes;
    // Rounded down, so 1050 bytes in 100-byte records count as 10.
    int count = 0;  // whole records
};

// "Last, First" of a header, for messages.
std::string nameOf(const PlayerHeader& header) {
    return header.lastName.trimmed() + ", " + header.firstName.trimmed();
}

// Whether a bats or throws field holds R, L or B.
bool isHand(const FixedText<1>& hand) {
    // The comparison is exact, so a blank or a lower-case letter fails.
    return hand.bytes[0] == 'R' || hand.bytes[0] == 'L' || hand.bytes[0] == 'B';
}

// Holds the state of one check and is meant for a single run(). Each step leaves something for
// later ones: readAll the bytes, headers and sort index, checkControl the counts and last year in
// record_, checkHeaders the first season records, and checkList the lists that checkInitialIndex
// walks. A second run would append to the vectors filled by checkHeaders.
class Checker {
  public:
    // A check of the data set in directory.
    explicit Checker(std::string directory) : directory_(std::move(directory)) {
        // File names are appended directly to the directory, so it must end in a slash. An empty
        // one stays empty: adding a slash would turn the current directory into the root.
        if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
    }

    // Runs every check; the problems found, with the counts of repeated kinds at the end.
    std::vector<std::string> run() {
        // The order matters: checkSeasons indexes the vectors that checkHeaders fills, and
        // checkInitialIndex needs the lists of checkSortIndex.
        readAll();
        checkControl();
        checkHeaders();
        checkSeasons(batting_, headerBatRecords_, "BATTER.DAT", Category::batting);
        checkSeasons(pitching_, headerPitRecords_, "PITCHER.DAT", Category::pitching);
        checkSortIndex();
        checkInitialIndex();
        return problems_.take();
    }

  private:
    // Records a problem; kind groups repeated problems of one sort.
    void report(const std::string& kind, const std::string& message) {
        problems_.report(kind, message);
    }

    // Reports a file whose length is not a whole number of records.
    void reportTorn(const char* name, std::uintmax_t size, int recordLength) {
        report(name, std::string(name) + " is " + std::to_string(size) +
                         " bytes long, not a whole number of " + std::to_string(recordLength) +
                         "-byte records");
    }

    // Reads one file of the data set whole; reports it missing or torn.
    FileBytes readFile(const char* name, int recordLength) {
        FileBytes file;
        const std::string path = directory_ + name;
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        // status follows symbolic links, so a link to a regular file passes. A path that does not
        // exist also gets past this test and is reported by the failed open below.
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            // A FIFO or device would be read for ever (or block); it is no record file.
            report(name, std::string(name) + " is not a regular file");
            return file;
        }
        RecordFile records;
        if (!records.open(path, recordLength)) {
            report(name, std::string(name) + " is missing");
            // The returned count is 0 and the bytes are empty, so the later loops over this file's
            // records simply do nothing.
            return file;
        }
        file.present = true;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        // One read of the whole records; a file that changes meanwhile is not checked.
        if (records.readWhole(file.bytes) == RecordFile::WholeRead::changed) {
            report(name, std::string(name) + " changed while it was read");
        }
        // file_size returns a huge value when it fails, so the remainder means something only
        // without an error. A size of 1050 with 100-byte records leaves 50 and is reported.
        if (!error && size % recordLength != 0) reportTorn(name, size, recordLength);
        file.count = static_cast<int>(file.bytes.size() / recordLength);
        return file;
    }

    // The format CONTROL.DAT marks (read whole as bytes), and its record count in it. A
    // damaged wide record still makes the set wide, but gives no control record.
    void readFormat() {
        const ControlMark mark = wideControlMark(control_.bytes.data(), control_.bytes.size());
        // Any mark but classic selects wide, damaged ones included, so that the other five files
        // are still cut at the wide record lengths.
        format_ = mark == ControlMark::classic ? DataSetFormat::classic : DataSetFormat::wide;
        const std::string problem =
            wideControlProblem(mark, control_.bytes.data(), control_.bytes.size());
        if (!problem.empty()) {
            report("control", problem);
            // Makes checkControl fall back on the files' own counts instead of decoding a record
            // it cannot rely on.
            controlUsable_ = false;
        }
        lengths_ = recordLengths(format_);
        // readFile took this file with a record length of 1, which divides every size, so a torn
        // classic file can only be noticed here, once the real length is known.
        if (control_.present && mark == ControlMark::classic &&
            control_.bytes.size() % lengths_.control != 0) {
            reportTorn("CONTROL.DAT", control_.bytes.size(), lengths_.control);
        }
        // Until here count was the number of bytes; from here on it is the number of records, as
        // for the other files.
        control_.count = static_cast<int>(control_.bytes.size() / lengths_.control);
    }

    // Reads the six files in the format CONTROL.DAT marks, and decodes the headers and the
    // sort index.
    void readAll() {
        // The record length depends on the format, and the format is read from this very file, so
        // it is read byte by byte first.
        control_ = readFile("CONTROL.DAT", 1);
        // Must come before the other reads, which take their record lengths from lengths_.
        readFormat();
        sortFile_ = readFile("SORTIDX.DAT", lengths_.sortIndex);
        headerFile_ = readFile("HEADER.DAT", lengths_.header);
        batting_ = readFile("BATTER.DAT", lengths_.season);
        pitching_ = readFile("PITCHER.DAT", lengths_.season);
        initialFile_ = readFile("HEADPTRS.DAT", lengths_.initialIndex);
        headers_.resize(headerFile_.count);
        // The index is widened before the multiplication so that the byte offset is not computed
        // in int. Record n of the file ends up in headers_[n - 1], the shift used wherever a
        // header record number is looked up.
        for (int i = 0; i < headerFile_.count; ++i)
            decodeRecord(headerFile_.bytes.data() + static_cast<std::size_t>(i) * lengths_.header,
                         lengths_.header, headers_[i]);
        sortIndex_.resize(sortFile_.count);
        for (int i = 0; i < sortFile_.count; ++i)
            decodeRecord(sortFile_.bytes.data() + static_cast<std::size_t>(i) * lengths_.sortIndex,
                         lengths_.sortIndex, sortIndex_[i]);
    }

    // The control record against the files and itself.
    void checkControl() {
        // A missing or damaged control file has its own message already, so the count is judged
        // only for a usable one.
        if (control_.present && controlUsable_ && control_.count != 1)
            report("control",
                   "CONTROL.DAT holds " + std::to_string(control_.count) + " records instead of 1");
        // With more than one record the first still serves for the checks that follow.
        if (control_.count >= 1 && controlUsable_) {
            decodeRecord(control_.bytes.data(), lengths_.control, record_);
        } else {
            // Without a control record the files themselves give the counts to check by.
            record_.playerCount = headerFile_.count;
            // The current year becomes the upper limit for careers in checkHeaders.
            record_.lastYear = static_cast<int16_t>(latestCheckedSeason());
        }
        if (record_.lastYear < 1876 || record_.lastYear > latestCheckedSeason())
            report("control", "CONTROL.DAT gives the last season as " +
                                  std::to_string(record_.lastYear) + ", outside 1876 to " +
                                  std::to_string(latestCheckedSeason()));
        // Zero is accepted without a range test; any other value must lie between 1876 and the
        // last season, so 1996 is reported when the last season is 1995.
        if (record_.controlWord3 != 0 &&
            (record_.controlWord3 < 1876 || record_.controlWord3 > record_.lastYear))
            report("control", "CONTROL.DAT gives the first season as " +
                                  std::to_string(record_.controlWord3) + ", outside 1876 to " +
                                  std::to_string(record_.lastYear));
        const int players = record_.playerCount;
        if (players < 0 || record_.batterCount < 0 || record_.pitcherCount < 0)
            report("control", "CONTROL.DAT holds a negative count");
        // Each count is compared with the players on its own, not their sum, because one header
        // can have both batting and pitching records: 80 batters and 60 pitchers among 100 players
        // are fine.
        if (record_.batterCount > players || record_.pitcherCount > players)
            report("control", "CONTROL.DAT counts more batters (" +
                                  std::to_string(record_.batterCount) + ") or pitchers (" +
                                  std::to_string(record_.pitcherCount) + ") than players (" +
                                  std::to_string(players) + ")");
        if (headerFile_.present && headerFile_.count != players)
            report("control", "CONTROL.DAT counts " + std::to_string(players) +
                                  " players, HEADER.DAT holds " +
                                  std::to_string(headerFile_.count) + " records");
        if (sortFile_.present && sortFile_.count != players)
            report("control", "CONTROL.DAT counts " + std::to_string(players) +
                                  " players, SORTIDX.DAT holds " + std::to_string(sortFile_.count) +
                                  " records");
        // One record for each of the three lists that checkInitialIndex compares: batters,
        // pitchers and all players.
        if (initialFile_.present && initialFile_.count != 3)
            report("control", "HEADPTRS.DAT holds " + std::to_string(initialFile_.count) +
                                  " records instead of 3");
    }

    // Every header: ID, codes, hands, career, dates; and the batter and pitcher counts.
    void checkHeaders() {
        // ID number to the header record that had it first.
        std::map<int, int> ids;
        int batters = 0, pitchers = 0;
        for (size_t i = 0; i < headers_.size(); ++i) {
            const PlayerHeader& h = headers_[i];
            const int record = static_cast<int>(i) + 1;
            const std::string who =
                "HEADER.DAT record " + std::to_string(record) + " (" + nameOf(h) + ")";
            // emplace leaves an existing entry as it is, so a third header with the same ID is
            // also reported against the first one.
            auto [seen, fresh] = ids.emplace(h.idNumber, record);
            if (!fresh)
                report("id", who + " has the ID number " + std::to_string(h.idNumber) +
                                 " of record " + std::to_string(seen->second));
            if (h.primaryPosition < 0 || h.primaryPosition >= positionCodeCount ||
                h.secondaryPosition < 0 || h.secondaryPosition >= positionCodeCount)
                report("position", who + " has a position code outside 0 to 12 (" +
                                       std::to_string(h.primaryPosition) + ", " +
                                       std::to_string(h.secondaryPosition) + ")");
            if (!isHand(h.bats) || !isHand(h.throws))
                report("hand", who + " bats \"" + h.bats.full() + "\" and throws \"" +
                                   h.throws.full() + "\", not R, L or B");
            // A career of one season, with both years equal, is valid. One that ends before it
            // starts is reported here and then left out by checkSeasons.
            if (h.firstYear < 1876 || h.firstYear > h.lastYear || h.lastYear > record_.lastYear)
                report("career", who + " has the career " + std::to_string(h.firstYear) + " to " +
                                     std::to_string(h.lastYear) +
                                     ", which does not lie within 1876 to " +
                                     std::to_string(record_.lastYear));
            // Zero passes in all four fields, and the day is held to 31 whatever the month.
            if (h.birthMonth < 0 || h.birthMonth > 12 || h.birthDay < 0 || h.birthDay > 31 ||
                h.deathMonth < 0 || h.deathMonth > 12 || h.deathDay < 0 || h.deathDay > 31)
                report("date", who + " has a birth or death date outside the calendar");
            // A death month of 0 stands for no death date, so the day and year must then be 0 as
            // well.
            if (h.deathMonth == 0 && (h.deathDay != 0 || h.deathYear != 0))
                report("date", who + " has a death day or year without a death month");
            if (h.batRecord != 0) ++batters;
            if (h.pitRecord != 0) ++pitchers;
            // Pushed for every header, zeros included, so that entry i belongs to headers_[i].
            // Leaving out players without records would give later players the wrong seasons.
            headerBatRecords_.push_back(h.batRecord);
            headerPitRecords_.push_back(h.pitRecord);
        }
        // Without HEADER.DAT the tally is 0 for want of headers, not because the control count is
        // wrong, so nothing is compared.
        if (headerFile_.present && batters != record_.batterCount)
            report("control", "CONTROL.DAT counts " + std::to_string(record_.batterCount) +
                                  " batters, " + std::to_string(batters) +
                                  " headers have batting records");
        if (headerFile_.present && pitchers != record_.pitcherCount)
            report("control", "CONTROL.DAT counts " + std::to_string(record_.pitcherCount) +
                                  " pitchers, " + std::to_string(pitchers) +
                                  " headers have pitching records");
    }

    // The season blocks of one category: in the file, not shared, every record owned, and
    // every record sound.
    void checkSeasons(const FileBytes& file, const std::vector<int32_t>& firstRecords,
                      const char* fileName, Category category) {
        // Indexed by record number from 1, with slot 0 unused; the value is the header record that
        // claims the season record, or 0 for none.
        std::vector<int> owner(file.count + 1, 0);
        for (size_t i = 0; i < headers_.size(); ++i) {
            const int start = firstRecords[i];
            if (start == 0) continue;
            const PlayerHeader& h = headers_[i];
            const int record = static_cast<int>(i) + 1;
            const std::string who =
                "HEADER.DAT record " + std::to_string(record) + " (" + nameOf(h) + ")";
            // A player's block has one record for each year of the career, gap years included:
            // 1990 to 1994 is 5 records, so a start of 11 covers 11 to 15.
            const int years = h.lastYear - h.firstYear + 1;
            if (years < 1) continue;  // already reported as a career problem
            // Keeps both the owner index and the byte offset below within the file. The last
            // record of the block may be the last of the file.
            if (start < 1 || start + years - 1 > file.count) {
                report(std::string("beyond ") + fileName,
                       who + " has seasons in " + fileName + " records " + std::to_string(start) +
                           " to " + std::to_string(start + years - 1) + ", beyond the file's " +
                           std::to_string(file.count) + " records");
                // The block claims no records, so those of its records that do lie in the file may
                // also be reported as belonging to no player.
                continue;
            }
            // Limits the message to one for each header, since two overlapping blocks usually
            // share a run of records.
            bool shared = false;
            for (int r = start; r < start + years; ++r) {
                if (owner[r] != 0 && !shared) {
                    report(std::string("shared ") + fileName,
                           who + " shares " + fileName + " record " + std::to_string(r) +
                               " with HEADER.DAT record " + std::to_string(owner[r]));
                    shared = true;
                }
                // The latest claimant replaces the earlier one, so a third header on the same
                // record is reported against the second.
                owner[r] = record;
                // The season's year is not taken from the record but from its place in the block:
                // record 13 of a block that starts at 11 in 1990 is 1992. A shared record is
                // checked once for each claimant, with that player's year.
                checkSeason(decodeSeason(file.bytes.data() +
                                         static_cast<std::size_t>(r - 1) * seasonRecordLength),
                            category, h.firstYear + (r - start),
                            std::string(fileName) + " record " + std::to_string(r) + " (" +
                                nameOf(h) + ", " + std::to_string(h.firstYear + (r - start)) + ")");
            }
        }
        for (int r = 1; r <= file.count; ++r) {
            if (owner[r] == 0)
                report(std::string("unowned ") + fileName, std::string(fileName) + " record " +
                                                               std::to_string(r) +
                                                               " belongs to no player");
        }
    }

    // One season record: team codes and their years, gap years, counts and innings.
    void checkSeason(const SeasonRecord& s, Category category, int year, const std::string& who) {
        // The two team fields are read by their batting numbers for both categories.
        const int team1 = s.field(bat::team1), team2 = s.field(bat::team2);
        const int lastField =
            category == Category::batting ? int{bat::passedBalls} : int{pit::reliefLosses};
        if (!isTeamCode(team1) || !isTeamCode(team2)) {
            report("team code", who + " has a team code outside 0 to " +
                                    std::to_string(teamCodeCount - 1) + " (" +
                                    std::to_string(team1) + ", " + std::to_string(team2) + ")");
            // The tests below look the codes up by number, so they run only on codes within the
            // table.
            return;
        }
        for (int code : {team1, team2}) {
            // Codes 0 to 2 are not held against the year; only those from 3 up are.
            if (code >= 3 && !teamExistedIn(code, year))
                report("team year", who + ": team code " + std::to_string(code) + " (" +
                                        std::string(teamCode(code).name) + ") did not play in " +
                                        std::to_string(year));
        }
        // A second team needs both codes to be 3 or more and different. The pair 5, 0 passes; 5, 5
        // and 2, 7 do not.
        if (team2 != 0 && (team1 < 3 || team2 < 3 || team2 == team1))
            report("team pair", who + " has the team pair " + std::to_string(team1) + ", " +
                                    std::to_string(team2) + ", which the editor would refuse");
        if (team1 == 0) {
            // Starts at the second team, so a gap year must be zero in every field after the first
            // team. One message is enough for the record, hence the break.
            for (int f = bat::team2; f <= SeasonRecord::fieldCount; ++f) {
                if (s.field(f) != 0) {
                    report("gap year",
                           who + " has no team but a count in field " + std::to_string(f));
                    break;
                }
            }
            // The count and innings tests apply only to seasons with a team.
            return;
        }
        for (int f = bat::games; f <= lastField; ++f) {
            if (s.field(f) < 0) {
                report("negative", who + " has the negative count " + std::to_string(s.field(f)) +
                                       " in field " + std::to_string(f));
            }
        }
        if (category == Category::pitching) {
            // Innings are stored times ten, with a third rounded to one decimal: 1853 is 185 and a
            // third, 1857 is 185 and two thirds, and 1855 leaves 5 and is reported. The value
            // unknownCount is exempt.
            const int innings = s.field(pit::inningsPitchedX10);
            const int thirds = innings % 10;
            if (innings != unknownCount && thirds != 0 && thirds != 3 && thirds != 7)
                report("innings", who + " has innings pitched x10 of " + std::to_string(innings) +
                                      ", not in thirds");
        }
    }

    // Whether list entry a may come before entry b in name order.
    bool inNameOrder(int a, int b) const {
        const PlayerHeader& x = headers_[a - 1];
        const PlayerHeader& y = headers_[b - 1];
        // Last names decide and first names break ties. Equal full names compare as in order, so
        // namesakes may stand either way round.
        return std::make_tuple(foldedName(x.lastName.trimmed()),
                               foldedName(x.firstName.trimmed())) <=
               std::make_tuple(foldedName(y.lastName.trimmed()), foldedName(y.firstName.trimmed()));
    }

    // One column of the sort index: every entry a header record, none twice, of a player
    // of the list, in the list's order; the full lists hold every player.
    void checkList(const char* column, int length, int32_t SortIndexRecord::*field,
                   bool (*belongs)(const PlayerHeader&), int order) {
        const int players = static_cast<int>(headers_.size());
        // Holds, for each header record number, the sort index row that lists it; 0 means not
        // listed.
        std::vector<int> seen(players + 1, 0);
        int previous = 0;
        // Only the first length rows belong to the column, and the file may hold fewer than that.
        const int rows = std::min<int>(length, static_cast<int>(sortIndex_.size()));
        std::vector<int> list;
        for (int i = 1; i <= rows; ++i) {
            const int record = sortIndex_[i - 1].*field;
            const std::string where =
                "SORTIDX.DAT record " + std::to_string(i) + ": " + column + " ";
            // Must precede every use of the number, since the headers and seen are indexed by it.
            if (record < 1 || record > players) {
                report(std::string("range ") + column,
                       where + std::to_string(record) + " is not a header record");
                // The next entry then has no neighbour to be compared with and starts the order
                // afresh.
                previous = 0;
                continue;
            }
            // Repeated entries are kept but out-of-range ones are not, so a list shorter than its
            // count tells checkInitialIndex that positions no longer line up.
            list.push_back(record);
            if (seen[record] != 0) {
                report(std::string("twice ") + column,
                       where + "lists header record " + std::to_string(record) +
                           " again (first at record " + std::to_string(seen[record]) + ")");
            }
            seen[record] = i;
            if (!belongs(headers_[record - 1]))
                report(std::string("belongs ") + column, where + "lists " +
                                                             nameOf(headers_[record - 1]) +
                                                             ", who has no records of that list");
            // Each entry is compared only with the one before it, so in Adams, Young, Baker, Clark
            // only Baker is reported.
            if (previous != 0 && !inOrder(order, previous, record))
                report(std::string("order ") + column, where + nameOf(headers_[record - 1]) +
                                                           " is out of order after " +
                                                           nameOf(headers_[previous - 1]));
            previous = record;
        }
        for (int record = 1; record <= players; ++record) {
            // When the file has fewer rows than the column needs, the missing players follow from
            // its length and are not listed one by one.
            if (seen[record] == 0 && belongs(headers_[record - 1]) && length == rows)
                report(std::string("missing ") + column,
                       std::string("SORTIDX.DAT: ") + column + " lacks header record " +
                           std::to_string(record) + " (" + nameOf(headers_[record - 1]) + ")");
        }
        // The key must be the same text as the column names in checkInitialIndex, which finds the
        // list by it.
        lists_[column] = std::move(list);
    }

    // Whether b may follow a in the order: 0 by name, 1 by position and year, 2 by position
    // and name.
    bool inOrder(int order, int a, int b) const {
        const PlayerHeader& x = headers_[a - 1];
        const PlayerHeader& y = headers_[b - 1];
        if (order == 0) return inNameOrder(a, b);
        // Position decides whenever it differs; year or name matters only within one position.
        if (x.primaryPosition != y.primaryPosition) return x.primaryPosition < y.primaryPosition;
        if (order == 1) return x.firstYear <= y.firstYear;
        return inNameOrder(a, b);
    }

    // Which headers belong in a list.
    static bool anyPlayer(const PlayerHeader&) { return true; }
    static bool hasBatting(const PlayerHeader& h) { return h.batRecord != 0; }
    static bool hasPitching(const PlayerHeader& h) { return h.pitRecord != 0; }

    // The five columns of the sort index.
    void checkSortIndex() {
        // A column is checked only as far as its own count: with 100 players and 60 batters, rows
        // 61 to 100 of batterByName are not looked at.
        checkList("batterByName", record_.batterCount, &SortIndexRecord::batterByName, hasBatting,
                  0);
        checkList("pitcherByName", record_.pitcherCount, &SortIndexRecord::pitcherByName,
                  hasPitching, 0);
        checkList("playerByPositionYear", record_.playerCount,
                  &SortIndexRecord::playerByPositionYear, anyPlayer, 1);
        checkList("playerByPositionName", record_.playerCount,
                  &SortIndexRecord::playerByPositionName, anyPlayer, 2);
        checkList("playerByName", record_.playerCount, &SortIndexRecord::playerByName, anyPlayer,
                  0);
    }

    // The three initial index records against their lists and the names in them.
    void checkInitialIndex() {
        struct Indexed {
            const char* list;
            const char* column;
            int count;
        };
        // The order is that of the records in HEADPTRS.DAT, so record 1 is held against the
        // batters. The two position columns have no initial index.
        const Indexed indexed[3] = {{"batter list", "batterByName", record_.batterCount},
                                    {"pitcher list", "pitcherByName", record_.pitcherCount},
                                    {"all-player list", "playerByName", record_.playerCount}};
        // A missing or short file just ends the loop early; its record count was judged in
        // checkControl.
        for (int r = 0; r < 3 && r < initialFile_.count; ++r) {
            InitialIndexRecord index;
            decodeRecord(initialFile_.bytes.data() + r * lengths_.initialIndex,
                         lengths_.initialIndex, index);
            const std::string where =
                "HEADPTRS.DAT record " + std::to_string(r + 1) + " (" + indexed[r].list + ")";
            bool monotone = true;
            // Entry k is the last list position of the k-th letter, so the entries may never fall
            // or pass the count. With 0, 12 and 40 at the start, A has positions 1 to 12 and B 13
            // to 40.
            for (int k = 1; k <= 26; ++k) {
                if (index.at(k) < index.at(k - 1) || index.at(k) > indexed[r].count)
                    monotone = false;
            }
            if (!monotone || index.at(26) != indexed[r].count) {
                report("initial entries", where + " does not rise from 0 to the list's " +
                                              std::to_string(indexed[r].count) + " entries");
                // The positions of such a record could run past the end of the list, so its
                // letters are not compared.
                continue;
            }
            const std::vector<int>& list = lists_[indexed[r].column];
            // Equal sizes are what keeps list[p - 1] below within bounds and on the right row.
            if (static_cast<int>(list.size()) != indexed[r].count) continue;  // reported already
            for (int k = 1; k <= 26; ++k) {
                // Two equal neighbouring entries mean a letter without names, and the loop does
                // not run.
                for (int p = index.at(k - 1) + 1; p <= index.at(k); ++p) {
                    // Two shifts from 1-based numbers: position p to its place in the list, then
                    // the header record number found there to its place in headers_.
                    const PlayerHeader& h = headers_[list[p - 1] - 1];
                    const int initial = nameInitial(h.lastName.trimmed());
                    if (initial != k)
                        report("initial " + where,
                               where + ": position " + std::to_string(p) + " (" + nameOf(h) +
                                   ") is under the letter " + std::string(1, char('A' + k - 1)) +
                                   " but belongs under " + std::string(1, char('A' + initial - 1)));
                }
            }
        }
    }

    std::string directory_;
    ProblemList problems_;
    // Kept for the whole run, because season and initial index records are decoded from these
    // bytes only when they are checked.
    FileBytes control_, sortFile_, headerFile_, batting_, pitching_, initialFile_;
    DataSetFormat format_ = DataSetFormat::classic;
    RecordLengths lengths_ = recordLengths(DataSetFormat::classic);
    bool controlUsable_ = true;
    ControlRecord record_;
    std::vector<PlayerHeader> headers_;
    std::vector<SortIndexRecord> sortIndex_;
    // Parallel to headers_: the number of each player's first season record, counted from 1, or 0
    // for none.
    std::vector<int32_t> headerBatRecords_, headerPitRecords_;
    // Header record numbers in list order, by sort index column.
    std::map<std::string, std::vector<int>> lists_;
};

}  // namespace

std::vector<std::string> checkDataSet(const std::string& dataSetDirectory) {
    std::vector<std::string> problems = Checker(dataSetDirectory).run();
    // The league file is checked apart from the Checker, so its messages come after the Checker's
    // closing counts and do not enter into them.
    for (std::string& problem : checkLeagueFile(dataSetDirectory))
        problems.push_back(std::move(problem));
    return problems;
}

}  // namespace gs::importer
