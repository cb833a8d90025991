// The Leader Board's search: one pass over the data set that turns a request into a ranked
// table of up to topCount leaders.
//
// The candidate pass reads the batter list (batting, baserunning, fielding) or the pitcher
// list of SORTIDX.DAT and each player's header, and keeps the players that pass the year,
// position and hand filters. The season pass reads each candidate's seasons in range from
// BATTER.DAT or PITCHER.DAT, folds them into totals (each season on its own for a
// single-season board), qualifies each unit and writes it into the spare last row of the
// table, from which it is bubbled up to its place: only the best topCount rows are held.
// Equal amounts are never exchanged, so the unit processed first ranks higher.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/dataset.h"
#include "data/folderwatch.h"
#include "data/leaguefile.h"
#include "data/recordimage.h"
#include "data/session.h"
#include "gsrank/catalogue.h"
#include "gsrank/request.h"
#include "stats/adjusted.h"

namespace gs::rank {

// The largest board.
constexpr int maxTopCount = 200;
constexpr int nameWidth = 22;

// One player kept by the candidate pass.
struct CandidatePlayer {
    int position = 0;   // primaryPosition
    int firstYear = 0;  // career span from the header
    int lastYear = 0;
    int ageBase = 0;      // birthYear, plus 1 when born after June; 0: year unknown
    int firstRecord = 0;  // batRecord, or pitRecord for pitching
    int header = 0;       // the player's header record number
    // Trimmed first and last name, padded or cut to 22 (the characters beyond are slack).
    std::array<char, nameWidth + 4> name{};
    uint8_t nameLength = 0;  // of the name without trailing blanks

    std::string_view nameText() const { return {name.data(), nameWidth}; }
    std::string_view trimmedName() const { return {name.data(), nameLength}; }
};

// Team codes of a single-season row beyond the club codes.
namespace rowTeam {
constexpr int none = 0;
constexpr int twoTeamsInLeague = 998;  // a second team, a particular league chosen
constexpr int twoTeams = 999;
}  // namespace rowTeam

// The amount of a unit whose league figure (OPS+, ERA+) is not known, for a board of the
// least; its negation for one of the most. It ranks below every known figure and above the
// empty rows, and shows as "N/A".
constexpr float unknownFigureAmount = 99998.0f;

// One row of the ranked table.
struct RankedEntry {
    int position = 0;
    int yearOrCount = 0;  // season, seasons counted, or seasons equivalent x 100; 0 empty
    std::string name = std::string(nameWidth, ' ');
    float amount = 0;
    int incomplete = 0;  // non-zero: the amount rests on an unknown count
    int firstYear = 0;
    int lastYear = 0;
    int age = 0;       // single season only
    int teamCode = 0;  // single season only: team1, rowTeam::twoTeams or twoTeamsInLeague
    int header = 0;    // the player's header record number

    bool empty() const { return yearOrCount == 0; }
    bool operator==(const RankedEntry&) const = default;
};

// The result of a search.
struct LeaderBoard {
    std::vector<RankedEntry> table;  // topCount + 1 rows; the last one is the insertion slot
    int rowCount = 0;                // ranked rows before the first empty one
    int candidateCount = 0;
    int playerSeasonsInRange = 0;
};

enum class SearchOutcome {
    ranked,                // rowCount > 0
    noCandidate,           // no player passed the candidate pass
    cancelled,             // the monitor asked to stop
    noneQualified,         // no unit met all the criteria
    listFilesMissing,      // SORTIDX.DAT or HEADER.DAT cannot be opened
    statisticFileMissing,  // BATTER.DAT or PITCHER.DAT cannot be opened
    filesChanged,          // a file changed length or was replaced while it was read
};

// Where the search reads: the data-set files, the list lengths and the set's format, which
// gives the record lengths of SORTIDX.DAT and HEADER.DAT (season records are the same in
// both formats).
struct BoardSource {
    std::string sortIndexPath;
    std::string headerPath;
    std::string batterPath;
    std::string pitcherPath;
    int batterCount = 0;
    int pitcherCount = 0;
    DataSetFormat format = DataSetFormat::classic;
    std::string dataSetPath{};  // the set's folder, ending in "/": its league file
};
// The files of the set at dataSetPath (ending in "/") with its counts and format.
BoardSource boardSource(const std::string& dataSetPath, const DataSetCounts& counts);
// The session's data set with the format and counts of session.dataSet (those the start-up
// found examining the set).
BoardSource boardSource(const SessionSettings& session);

// The earliest first season of a career HEADER.DAT holds, from 1876 on; 0 when the file
// cannot be read or holds none.
int earliestSeasonStored(const BoardSource& source);

// The data set as the search reads it, held in memory: the record files of the lists and
// the season file of the request's category (BATTER.DAT for batting, baserunning and
// fielding, PITCHER.DAT for pitching), with the list lengths and the format of the set.
// Records the spans do not hold read as cleared records, as a record beyond the end of a
// file does; so do the lists of spans whose record length is not the format's.
struct BoardData {
    RecordSpan sortIndex;
    RecordSpan headers;
    RecordSpan seasons;
    int batterCount = 0;
    int pitcherCount = 0;
    DataSetFormat format = DataSetFormat::classic;
    // The baselines of the set's league file; null when it has none (OPS+ and ERA+ are
    // then unknown).
    const LeagueBaselines* leagues = nullptr;
};

// The season records of a file laid out field by field, each field on the first board
// that reads it: field n (1..26) of record i (from 1) at field(n)[i - 1]. A board reads a
// few fields of every record in range; laid out so, it reads those fields' bytes alone,
// not the whole records around them, a tenth of the memory for a board of one count.
class SeasonColumns {
  public:
    // The records of the span, none laid out yet; a span of records of another length
    // has none.
    void follow(const RecordSpan& seasons);
    // Field n of every record, record 1 first, laid out unless it is.
    const int16_t* field(int n);

  private:
    RecordSpan rows_;
    std::array<std::vector<int16_t>, SeasonRecord::fieldCount> fields_;
    std::array<bool, SeasonRecord::fieldCount> laidOut_{};
};

// What the screen sees of a running search. The defaults show nothing and never cancel.
class SearchMonitor {
  public:
    virtual ~SearchMonitor() = default;
    // After the candidate pass, when there is at least one candidate.
    virtual void candidatesFound(int /*candidateCount*/, int /*playerSeasonsInRange*/) {}
    // Before the seasons of candidate number 1..n; true stops the search.
    virtual bool processing(int /*number*/, std::string_view /*trimmedName*/) { return false; }
    // After the seasons of the last candidate, when the search was not stopped.
    virtual void seasonsDone() {}
};

// Folds one season value into the totals: an unknown value (9999) marks total k (and
// clears it for a single season); otherwise it is stored (single season) or added.
void addSeasonField(int periodChosen, int k, int value, SeasonTotals& totals);

// The seasons equivalent of a seasonal average and its display value: round(equivalent x
// 100 + 0.5), ties to even, worked out exactly on the counts (a pitcher's equivalent x 100
// is (3 G + 2 GS) / 2, an exact half for every other pitcher, which single-precision noise
// would otherwise push either way).
float seasonsEquivalentOf(int category, const SeasonTotals& totals);
int seasonsDisplayValue(int category, const SeasonTotals& totals);

// A player of a list as the candidate pass reads him: the candidate he would be and the
// hands its hand filter tests.
struct ListedPlayer {
    CandidatePlayer candidate;
    char bats = ' ';
    char throws = ' ';
};

// The players of the batter list (pitching false) or the pitcher list of a set in memory,
// in list order, each laid out from his header.
void listPlayers(const BoardData& data, bool pitching, std::vector<ListedPlayer>& players);

// The data set as boards read it, held from one board to the next while nothing in its
// folder changes: the list files, each list's players (laid out on the first board of the
// list), each season file (read whole on the first board of its category, each field
// laid out as a column on the first board that reads it) and the league file with its
// baselines (read on the first board of OPS+ or ERA+). A change in the folder or to
// one of the set's files by any name (FolderWatch), or another source, lets everything
// go, to be read again at the next board; a folder that cannot be watched is read again
// for every board.
class HeldBoardSet {
  public:
    // Lets go of what is held when the source is another or its folder changed.
    void follow(const BoardSource& source);
    // The list files read whole unless held; ranked when both are held.
    SearchOutcome lists();
    // The players of a list, laid out unless held; the lists must be held.
    const std::vector<ListedPlayer>& players(bool pitching);
    // The season file of the category read whole unless held, with its columns; ranked
    // when it is.
    SearchOutcome seasons(bool pitching, RecordSpan& span, SeasonColumns*& columns);
    // The baselines of the set's league file, read unless held; null when the set has
    // none or it cannot be read (OPS+ and ERA+ are then unknown).
    const LeagueBaselines* leagues();
    // Lets go of everything held (the memory stays for the next read).
    void release();

  private:
    BoardSource source_;
    FolderWatch watch_;
    bool listsHeld_ = false;
    RecordImage sortIndex_;
    RecordImage headers_;
    std::array<bool, 2> playersHeld_{};  // batter list, pitcher list
    std::array<std::vector<ListedPlayer>, 2> players_;
    std::array<bool, 2> seasonsHeld_{};  // BATTER.DAT, PITCHER.DAT
    std::array<RecordImage, 2> seasons_;
    std::array<SeasonColumns, 2> columns_;
    bool leaguesHeld_ = false;
    LeagueContext leagueContext_;
    std::optional<LeagueBaselines> baselines_;  // over leagueContext_'s file
};

// Runs the search over the set as held: reads each file it needs whole unless held (the
// lists before the candidate pass, the season file after it, and the league file for OPS+
// and ERA+: a missing or refused one leaves them unknown), then searches in memory as
// rankLeaderBoard. The table is reset to topCount + 1 empty rows first (amounts -99999
// for most, +99999 for least). A request whose statistic is outside its category's list
// has no unit to rank.
SearchOutcome runLeaderBoard(const LeaderBoardRequest& request, const BoardSource& source,
                             SearchMonitor& monitor, LeaderBoard& board, HeldBoardSet& held);
// The same with the set held for the thread.
SearchOutcome runLeaderBoard(const LeaderBoardRequest& request, const BoardSource& source,
                             SearchMonitor& monitor, LeaderBoard& board);

// The search over a data set already in memory; reads no file and never reports a file
// missing or changed. Any bytes are safe: bad record numbers read as cleared records.
SearchOutcome rankLeaderBoard(const LeaderBoardRequest& request, const BoardData& data,
                              SearchMonitor& monitor, LeaderBoard& board);

// The candidates of a request (the candidate pass alone), with the player-seasons in range.
// False when SORTIDX.DAT or HEADER.DAT cannot be opened or read.
bool findCandidates(const LeaderBoardRequest& request, const BoardSource& source,
                    std::vector<CandidatePlayer>& candidates, int& playerSeasonsInRange);
// The candidate pass over the lists in memory.
void findCandidates(const LeaderBoardRequest& request, const BoardData& data,
                    std::vector<CandidatePlayer>& candidates, int& playerSeasonsInRange);

}  // namespace gs::rank
