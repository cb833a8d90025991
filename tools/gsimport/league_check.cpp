// Checking the league file: read in the set's format, then every season record against it.
#include "tools/gsimport/league_check.h"

#include <algorithm>

#include "data/codes.h"
#include "data/dataset.h"
#include "data/leaguefile.h"
#include "data/recordimage.h"
#include "data/records.h"
#include "tools/gsimport/problem_list.h"

namespace gs::importer {

namespace {

// Whose season a record of BATTER.DAT or PITCHER.DAT is.
struct Owner {
    int header = 0;  // record number, 0 for none
    int year = 0;
};

// run() must fill file_, headers_ and format_ before anything else here is called, because the
// other methods read them without checking. It then makes one pass for batting and one for
// pitching: owners() works out whose season each record is, checkSeason() compares each owned
// record with its stints, and the stints are looked up among the records in return.
class LeagueChecker {
  public:
    // The slash is added once here because file names are appended directly; an empty directory
    // stays empty, so the names remain relative.
    explicit LeagueChecker(std::string directory) : directory_(std::move(directory)) {
        if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
    }

    std::vector<std::string> run() {
        DataSetFormat format;
        // A set whose format cannot be told is reported by the check of its control record.
        if (!dataSetFormat(directory_, format)) return {};
        std::string problem;
        switch (readLeagueFile(directory_, format, file_, problem)) {
            case LeagueFileState::missing:
                return {};
            case LeagueFileState::refused:
                // Drops whatever the message has before the file name.
                return {problem.substr(problem.find("LEAGUES.DAT"))};
            case LeagueFileState::read:
                break;
        }
        if (headers_.load(directory_ + headerFileName, recordLengths(format).header) !=
            RecordImage::Status::loaded)
            return {};  // the check of the record files reports it
        // Set before the passes, since every HeaderView below is laid over its bytes by this
        // format.
        format_ = format;
        for (const Category category : {Category::batting, Category::pitching})
            checkSeasons(category);
        return problems_.take();
    }

  private:
    // The kinds passed in end with the season file's name, so the same problem in batting and
    // pitching records makes two kinds.
    void report(const std::string& kind, const std::string& message) {
        problems_.report(kind, message);
    }

    // The owner of every record of a season file, from the headers' blocks.
    std::vector<Owner> owners(Category category, int records) const {
        // Records count from 1, so one extra slot lets a record number be the index; slot 0 keeps
        // header 0, as does any record no header claims.
        std::vector<Owner> owner(static_cast<std::size_t>(records) + 1);
        for (int n = 1; n <= headers_.count(); ++n) {
            const HeaderView h{headers_.span().record(n), format_};
            const int32_t first = category == Category::batting ? h.batRecord() : h.pitRecord();
            if (first <= 0) continue;
            for (int year = h.firstYear(); year <= h.lastYear(); ++year) {
                // A block holds one record for each year without gaps: with first record 40 and
                // first year 1990, the season of 1992 is record 42. The sum is made in long long
                // so that a very large first record cannot overflow.
                const long long record = first + static_cast<long long>(year - h.firstYear());
                // A block running past the end of the file is cut off here, which keeps the index
                // below within owner.
                if (record > records) break;
                owner[static_cast<std::size_t>(record)] = {n, year};
            }
        }
        return owner;
    }

    // Needs an owner with a header number above 0, since that number picks the header record the
    // name is read from.
    std::string who(const char* fileName, int record, const Owner& owner) const {
        const HeaderView h{headers_.span().record(owner.header), format_};
        return std::string(fileName) + " record " + std::to_string(record) + " (" +
               std::string(trimmedText(h.lastName())) + ", " +
               std::string(trimmedText(h.firstName())) + ", " + std::to_string(owner.year) + ")";
    }

    static std::string_view trimmedText(std::string_view text) {
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        return text;
    }

    // A season's plate appearances or outs as the stints weigh it; false when a count of it
    // is unknown or the innings are not in thirds.
    static bool weightOf(Category category, const SeasonView& season, long long& weight) {
        if (category == Category::pitching) {
            const int innings = season.field(pit::inningsPitchedX10);
            const int digit = innings % 10;
            if (innings == unknownCount || innings < 0 || (digit != 0 && digit != 3 && digit != 7))
                return false;
            // Innings are held times ten with the thirds as 3 or 7: 2003 is 200 * 3 + 1 = 601
            // outs, 1987 is 198 * 3 + 2 = 596.
            weight = innings / 10 * 3 + (digit == 3 ? 1 : digit == 7 ? 2 : 0);
            return true;
        }
        weight = 0;
        for (const int field :
             {bat::atBats, bat::walks, bat::hitByPitch, bat::sacrificeHits, bat::sacrificeFlies}) {
            if (season.field(field) == unknownCount) return false;
            weight += season.field(field);
        }
        return true;
    }

    // Every season record of a category against the file, and the file's stints of that
    // category against the records.
    void checkSeasons(Category category) {
        const bool batting = category == Category::batting;
        const char* fileName = batting ? batterFileName : pitcherFileName;
        RecordImage seasons;
        if (seasons.load(directory_ + fileName, seasonRecordLength) != RecordImage::Status::loaded)
            return;
        const std::vector<Owner> owner = owners(category, seasons.count());
        for (int n = 1; n <= seasons.count(); ++n) {
            if (owner[n].header == 0) continue;
            checkSeason(category, fileName, n, owner[n], SeasonView{seasons.span().record(n)});
        }
        for (const ClubStint& stint : file_.stints) {
            if (stint.category != category) continue;
            // The count is compared first because owner has no slot beyond seasons.count().
            const bool held = stint.record <= seasons.count() && owner[stint.record].header != 0;
            if (!held || owner[stint.record].year != stint.season) {
                report(std::string("stint of no season ") + fileName,
                       "LEAGUES.DAT has a stint of " + std::to_string(stint.season) + " for " +
                           fileName + " record " + std::to_string(stint.record) +
                           (held ? ", a season of " + std::to_string(owner[stint.record].year)
                                 : ", which is no player's season"));
            }
        }
    }

    void checkSeason(Category category, const char* fileName, int record, const Owner& owner,
                     const SeasonView& season) {
        // The batting field numbers serve pitching records too, so both layouts must keep the two
        // team fields in the same places.
        const int team1 = season.field(bat::team1), team2 = season.field(bat::team2);
        if (team1 == 0 && team2 == 0) return;  // a year he did not play
        const std::span<const ClubStint> stints = file_.stintsOf(category, record);
        // A first team field of 1 or 2 is a marker, not a team code: 1 stands for three clubs, 2
        // for four or more. Otherwise the fields hold the codes themselves, and a second field of
        // 0 means a single club.
        const int clubs = team1 == 1 ? 3 : team1 == 2 ? 4 : team2 != 0 ? 2 : 1;
        std::vector<int> teams;
        for (const ClubStint& stint : stints)
            teams.push_back(stint.team);
        // A season with one club may go without stints; its own team code is then looked up below.
        if (clubs == 1 && stints.empty()) teams.push_back(team1);
        // Two clubs are compared in ascending order, so codes 45 and 30 match only stints listed
        // as 30, 45; stintsOf must therefore give them by team code. With three or more only the
        // number can be compared, as the record does not name the clubs.
        const bool fit =
            clubs == 2 ? teams == std::vector<int>{std::min(team1, team2), std::max(team1, team2)}
            : clubs == 4
                ? teams.size() >= 4
                : static_cast<int>(teams.size()) == clubs && (clubs == 3 || teams.front() == team1);
        if (!fit) {
            report(std::string("clubs of a season ") + fileName,
                   who(fileName, record, owner) + " names " +
                       (clubs == 1 ? "one club" : std::to_string(clubs) + " clubs") +
                       " and LEAGUES.DAT holds " + std::to_string(stints.size()) +
                       " stints for it");
            return;
        }
        for (const int team : teams) {
            if (file_.club(owner.year, team) == nullptr) {
                report(std::string("park factors of a season ") + fileName,
                       "LEAGUES.DAT has no park factors of team code " + std::to_string(team) +
                           " in " + std::to_string(owner.year) + ", which " +
                           who(fileName, record, owner) + " played for");
            } else if (file_.league(owner.year, leagueOf(team)) == nullptr) {
                report(std::string("league of a season ") + fileName,
                       "LEAGUES.DAT has no " + std::to_string(owner.year) + " season of the " +
                           std::string(leagueTitle(leagueOf(team))) + ", which " +
                           who(fileName, record, owner) + " played in");
            }
        }
        // The editor may change the counts of a season; the stints add up to those the
        // importer wrote.
        const HeaderView h{headers_.span().record(owner.header), format_};
        // The flag belongs to the header, so one edit exempts all the player's seasons from the
        // comparison of sums, but not from the club checks above.
        const bool edited = h.bytes[headerEditFlagOffset(format_)] == 'Y';
        long long weight = 0, stintWeight = 0;
        for (const ClubStint& stint : stints)
            stintWeight += stint.weight;
        // The order matters: weightOf fills weight before it is compared, and its false skips
        // seasons that cannot be weighed.
        if (!stints.empty() && !edited && weightOf(category, season, weight) &&
            weight != stintWeight) {
            report(std::string("stints of a season ") + fileName,
                   who(fileName, record, owner) + " has " + std::to_string(weight) +
                       (category == Category::batting ? " plate appearances" : " outs") +
                       ", its stints in LEAGUES.DAT " + std::to_string(stintWeight));
        }
    }

    std::string directory_;
    DataSetFormat format_ = DataSetFormat::classic;
    LeagueFile file_;
    RecordImage headers_;
    ProblemList problems_;
};

}  // namespace

// An empty list can also mean that the league file is missing, or that the format or the headers
// could not be read, so it does not prove that the seasons were compared.
std::vector<std::string> checkLeagueFile(const std::string& dataSetDirectory) {
    return LeagueChecker(dataSetDirectory).run();
}

}  // namespace gs::importer
