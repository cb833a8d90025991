// The Leader Board's texts: the item lists of the selection windows, the board's title
// lines, column headings, summary line and limitation note, and the fields of one ranked
// row as the screen and the printer write them. Pure text, no screen.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gsrank/ranking.h"
#include "gsrank/request.h"

namespace gs::rank {

// Window item lists, exactly as shown.
inline const std::array<std::string, 4> categoryItems{" Batting ", " Baserunning ", " Fielding ",
                                                      " Pitching "};
inline const std::array<std::string, 7> topItems{" Ten ",   " Twenty  ", " Thirty ", " Forty ",
                                                 " Fifty ", " 100 ",     " 200 "};
inline const std::array<std::string, leagueCount> leagueItems{
    " Any League ",        " American League ", " National League", " American Association ",
    " Union Association ", " Players League ",  " Federal League "};
inline const std::array<std::string, 4> handItems{" Any  ", " Right ", " Left  ", " Switch "};
inline const std::array<std::string, 16> positionItems{
    " All ",        " Non-Pitcher ",  " Pitcher ",     " Catcher ",
    " First Base ", " Second Base ",  " Third Base ",  " Shortstop ",
    " Left Field ", " Center Field ", " Right Field ", " Designated Hitter ",
    " Starter ",    " Reliever ",     " Infield ",     " Outfield "};
inline const std::array<std::string, 2> orderItems{" Most / Highest ", " Least / Lowest "};
inline const std::array<std::string, 3> periodItems{" Single Season ", " Career Total ",
                                                    " Seasonal Avg "};

// The request values of window items.
int topCountOfItem(int item);        // 1..5: 10 x item; 6: 100; 7: 200
char handOfItem(int item);           // "A", "R", "L", "B"
int positionFilterOfItem(int item);  // item - 2

// League abbreviation of league 1..7 ("N/A", " AL" ...).
std::string_view leagueAbbreviation(int league);
// The club-and-league text of a row without a club: "     N/A", or "  ---" + abbreviation.
std::string emptyTeamText(int league);
// The board's two-character position code of a primary position ("  " when unknown).
std::string_view boardPositionCode(int position);

// The Start Year and End Year window items: "   " + year + "   ".
std::string yearItem(int year);
// The Min AB / ASB / DG / IP items of the request's category, filter and period.
std::array<std::string, thresholdEntryCount> minimumItems(int category, int positionFilter,
                                                          int periodChosen);
// The Min Yrs items for the chosen years.
std::array<std::string, thresholdEntryCount> minimumYearsItems(int startYear, int endYear);
// " Min AB ", " Min ASB ", " Min DG " or " Min IP "; " Min PA " for a batting statistic
// whose minimum counts plate appearances (OPS+, OBP).
std::string_view minimumTitle(int category, int statistic = 0);
// "At Bats", "Attempted SB's", "Defensive Games" or "Innings Pitched"; "Plate Appearances"
// as above.
std::string_view minimumLabel(int category, int statistic = 0);

// The three title lines.
std::string titleLine1(const LeaderBoardRequest& r);
std::string titleLine2(const LeaderBoardRequest& r);
std::string titleLine3(const LeaderBoardRequest& r);

// The two column heading lines (77 characters each) of the request's period.
std::array<std::string, 2> headingLines(int periodChosen);

// What the board excludes: "AB's", ", and League", "Seasonal Years" and so on.
std::string exclusionList(const LeaderBoardRequest& r);
// The summary line under the board: "152 players met the criteria excluding AB's, League,
// and Seasonal Years".
std::string summaryLine(const LeaderBoardRequest& r, int candidateCount, int playerSeasons);
// The note when fewer rows were ranked than could be (empty when it does not apply).
std::string limitationNote(const LeaderBoardRequest& r, const LeaderBoard& board);

// The picture a request's amounts are written with (3 for counts in a seasonal average).
int amountPicture(const LeaderBoardRequest& r);
// A row's amount in that picture; "N/A", right-aligned, for a league figure not known.
std::string amountText(const LeaderBoardRequest& r, const RankedEntry& e);

// The fields of ranked row k (1-based) as the board screen writes them.
struct BoardRowText {
    std::string rank;
    std::string position;
    std::string yearOrCount;
    std::string name;
    std::string dots;
    std::string amount;
    std::string age;
    std::string club;
    std::string career;
};
BoardRowText boardRowText(const LeaderBoardRequest& r, const LeaderBoard& board, int k);

// Ranked row k as the printer writes it, from the rank to the career, without the margin
// and the line end; the amount is followed by "*" when incomplete, else a blank.
std::string printedRowText(const LeaderBoardRequest& r, const LeaderBoard& board, int k);

}  // namespace gs::rank
