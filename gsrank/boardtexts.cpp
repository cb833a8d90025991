// The Leader Board's texts, built from the request and the ranked table.
#include "gsrank/boardtexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "console/picture.h"
#include "data/codes.h"
#include "gsrank/catalogue.h"
#include "stats/stattable.h"

namespace gs::rank {

namespace {

// Indexed by the league number less one, so the first entry stands for any league. Each text is
// three characters wide, which gives the club texts built on it in emptyTeamText and clubText the
// same eight columns.
constexpr std::array<std::string_view, leagueCount> leagueAbbreviations{"N/A", " AL", " NL", " AA",
                                                                        " UA", " PL", " FL"};
// The first five follow the tens (10 to 50); topText picks the last two by exact count.
constexpr std::array<std::string_view, 7> topTexts{
    "The Ten",   "The Twenty",      "The Thirty",     "The Forty",
    "The Fifty", "The One Hundred", "The Two Hundred"};

// Trailing blanks removed.
std::string trimmedRight(std::string_view text) {
    // The empty test has to come first, since back() of an empty view is undefined. A text of
    // blanks alone ends as an empty string.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

// Leading blanks removed.
std::string trimmedLeft(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return std::string(text);
}

// The title word of a board of topCount leaders.
std::string_view topText(int topCount) {
    // 200 and 100 are tested before the division, because 100 / 10 is 10 and would be clamped to
    // 5, "The Fifty". A count of 30 gives 3, less one, index 2: "The Thirty". Counts below 10 read
    // as "The Ten".
    if (topCount == 200) return topTexts[6];
    if (topCount == 100) return topTexts[5];
    return topTexts[static_cast<std::size_t>(std::clamp(topCount / 10, 1, 5) - 1)];
}

// The plural ending of a position filter's label in the first title line.
std::string_view positionNoun(int filter) {
    // The ending joins a label whose trailing blank titleLine1 has removed: " First Base" + "men",
    // " Left Field" + "ers", " Catcher" + "s". Filter all adds no label to the title, so its text
    // is a whole word with its own leading blank.
    switch (filter) {
        case positionFilter::all:
            return " Players";
        case 3:
        case 4:
        case 5:
            return "men";
        case 7:
        case 8:
        case 9:
        case positionFilter::infield:
        case positionFilter::outfield:
            return "ers";
        default:
            return "s";
    }
}

// The request's statistic; null outside its category's list.
const BoardStatistic* statisticOf(const LeaderBoardRequest& r) {
    return boardStatistic(r.category, r.statistic);
}

// Whether the request ranks a count (an unknown statistic counts as one).
bool isCount(const LeaderBoardRequest& r) {
    // Decides between "Most" or "Least" and "Highest" or "Lowest" in the second title line.
    const BoardStatistic* s = statisticOf(r);
    return s == nullptr || s->kind == StatKind::count;
}

// " 1954-56": the first season in five columns, a dash and the last two digits of the last
// season. A first season of a damaged header that needs more columns keeps the width in
// the formatter's way ("%2768" for -32768), so that nothing is pushed over the next column.
std::string careerText(const RankedEntry& e) {
    // The absolute value comes first because the remainder of a negative year is negative and
    // would give characters below '0'. 1956 gives 56, written as '5' and '6'; 1905 gives 5 and
    // keeps its zero as "05".
    const int yy = std::abs(e.lastYear) % 100;
    return formatNumber("#####", static_cast<float>(e.firstYear)) + "-" +
           static_cast<char>('0' + yy / 10) + static_cast<char>('0' + yy % 10);
}

// The club-and-league text of a row.
std::string clubText(const LeaderBoardRequest& r, const RankedEntry& e) {
    // A team code is either one of the rowTeam marks or a real club. For two clubs within one
    // league the abbreviation comes from the request's league, not from the row, so that mark has
    // a meaning only when the board is limited to a league.
    switch (e.teamCode) {
        case rowTeam::none:
            return emptyTeamText(r.league);
        case rowTeam::twoTeams:
            return "  2  Tms";
        case rowTeam::twoTeamsInLeague:
            return "  2Tm" + std::string(leagueAbbreviation(r.league));
        default:
            return "  " + std::string(teamCode(e.teamCode).abbreviation);
    }
}

// Whether row k (1-based) has the amount of the row above it.
bool tiedWithAbove(const LeaderBoard& board, int k) {
    // The test on k stops the first row from reading before the table. Each row is compared with
    // its direct neighbour, so the amounts 40, 38, 38, 35 show the ranks 1, 2, blank and 4: a rank
    // is the row's place, and a tie does not shift the ranks after it.
    return k > 1 && board.table[static_cast<std::size_t>(k - 1)].amount ==
                        board.table[static_cast<std::size_t>(k - 2)].amount;
}

// The row's name, trimmed.
std::string rowName(const RankedEntry& e) {
    // The length of this trimmed name also sets how many dots follow it in both row layouts.
    return trimmedRight(e.name);
}

}  // namespace

int topCountOfItem(int item) {
    // Items 6 and 7 break the step of ten and are handled before it. Other values are clamped, so
    // item 0 gives 10 and item 9 gives 50.
    if (item == 6) return 100;
    if (item == 7) return 200;
    return 10 * std::clamp(item, 1, 5);
}

char handOfItem(int item) {
    // The order has to match handItems in the header: Any, Right, Left, Switch.
    static constexpr std::array<char, 4> hands{'A', 'R', 'L', 'B'};
    return hands[static_cast<std::size_t>(std::clamp(item, 1, 4) - 1)];
}

int positionFilterOfItem(int item) {
    // Item 1, " All ", becomes -1, item 3, " Pitcher ", becomes 1 and item 16 becomes 14.
    // titleLine1 adds the 2 back to find the label, so the two offsets must change together.
    return std::clamp(item, 1, 16) - 2;
}

std::string_view leagueAbbreviation(int league) {
    // The number is clamped before it is used as an index, so league 0 reads as "N/A" and a number
    // above the last league as " FL".
    return leagueAbbreviations[static_cast<std::size_t>(std::clamp(league, 1, leagueCount) - 1)];
}

std::string emptyTeamText(int league) {
    // Both beginnings are five characters long, so the text keeps its width whether or not a
    // league was chosen.
    return (league == anyLeague ? "     " : "  ---") + std::string(leagueAbbreviation(league));
}

std::string_view boardPositionCode(int position) {
    return positionColumn(position);
}

std::string yearItem(int year) {
    return "   " + std::to_string(year) + "   ";
}

std::array<std::string, thresholdEntryCount> minimumItems(int category, int filter,
                                                          int periodChosen) {
    std::array<std::string, thresholdEntryCount> items;
    // Baserunning items end in one more blank; the window title for that category, " Min ASB ", is
    // also one character longer than the others.
    const std::string tail = category == boardCategory::baserunning ? "   " : "  ";
    for (int entry = 1; entry <= thresholdEntryCount; ++entry) {
        items[static_cast<std::size_t>(entry - 1)] =
            " " + decimalText(minimumValueOf(category, filter, periodChosen, entry)) + tail;
    }
    return items;
}

std::array<std::string, thresholdEntryCount> minimumYearsItems(int startYear, int endYear) {
    std::array<std::string, thresholdEntryCount> items;
    // Entries are numbered from 1 and the array from 0. The values follow from both years, so the
    // list has to be built again when either year changes.
    for (int entry = 1; entry <= thresholdEntryCount; ++entry) {
        items[static_cast<std::size_t>(entry - 1)] =
            " " + formatNumber("##.#", minimumSeasonsOf(startYear, endYear, entry)) + "  ";
    }
    return items;
}

std::string_view minimumTitle(int category, int statistic) {
    // This test comes before the category because it overrides the batting title for some
    // statistics. The default statistic 0 is in no list, so a call without a statistic gets the
    // category's own title.
    if (minimumCountsPlateAppearances(category, statistic)) return " Min PA ";
    switch (category) {
        case boardCategory::baserunning:
            return " Min ASB ";
        case boardCategory::fielding:
            return " Min DG ";
        case boardCategory::pitching:
            return " Min IP ";
        default:
            return " Min AB ";
    }
}

std::string_view minimumLabel(int category, int statistic) {
    // The same order of tests as in minimumTitle; a change to one has to be made in the other, or
    // window title and label disagree.
    if (minimumCountsPlateAppearances(category, statistic)) return "Plate Appearances";
    switch (category) {
        case boardCategory::baserunning:
            return "Attempted SB's";
        case boardCategory::fielding:
            return "Defensive Games";
        case boardCategory::pitching:
            return "Innings Pitched";
        default:
            return "At Bats";
    }
}

std::string titleLine1(const LeaderBoardRequest& r) {
    // Each piece added brings its own leading blank. With 30 leaders, hand 'L', pitching and the
    // American League the line grows to "The Thirty Left Hand Throwing American League Players".
    std::string line(topText(r.topCount));
    switch (r.hand) {
        case 'L':
            line += " Left Hand";
            break;
        case 'R':
            line += " Right Hand";
            break;
        case 'B':
            line += " Switch";
            break;
        default:
            break;
    }
    if (r.hand != 'A') {
        // For batters and baserunners the hand is the side they bat from; for fielders and
        // pitchers it is the throwing hand.
        const bool byBats =
            r.category == boardCategory::batting || r.category == boardCategory::baserunning;
        line += byBats ? " Hitting" : " Throwing";
    }
    if (r.league != anyLeague) {
        // The window's item text serves as the title text: its leading blank separates the words,
        // its trailing blank would double the next one.
        line += trimmedRight(
            leagueItems[static_cast<std::size_t>(std::clamp(r.league, 1, leagueCount) - 1)]);
    }
    if (r.positionFilter != positionFilter::all) {
        // Turns the filter back into its window item: filter 3 gives item 5, " First Base ".
        const int item = std::clamp(r.positionFilter + 2, 1, 16);
        line += trimmedRight(positionItems[static_cast<std::size_t>(item - 1)]);
    }
    line += positionNoun(r.positionFilter);
    return line;
}

std::string titleLine2(const LeaderBoardRequest& r) {
    // An order other than least counts as most. A count of home runs over a career reads "with the
    // Most" + " Home Runs " + "in a Career".
    const bool most = r.order != order::least;
    std::string line = isCount(r) ? (most ? "with the Most" : "with the Least")
                                  : (most ? "with the Highest" : "with the Lowest");
    // The label has a blank at both ends, so nothing is added around it.
    if (const BoardStatistic* s = statisticOf(r)) line += s->label;
    // Fielding figures are described as those of the prime position, except for the percentage of
    // games there, whose label already says so.
    if (r.category == boardCategory::fielding && r.statistic != primePositionPercentStatistic) {
        line += "at his Prime Position ";
    }
    switch (r.period) {
        case period::careerTotal:
            line += "in a Career";
            break;
        case period::seasonalAverage:
            line += "as a Seasonal Average";
            break;
        default:
            line += "in a Single Season";
            break;
    }
    return line;
}

std::string titleLine3(const LeaderBoardRequest& r) {
    // A range of one season is written with a single year instead of "between" and the same year
    // twice.
    std::string line = r.startYear == r.endYear ? " in" + decimalText(r.startYear)
                                                : " between" + decimalText(r.startYear) + " and" +
                                                      decimalText(r.endYear);
    // Zero stands for no minimum and drops the clause.
    if (r.minimumValue != 0) {
        static constexpr std::array<std::string_view, 4> units{
            " At Bats", " Attempted Stolen Bases", " Defensive Games", " Innings Pitched"};
        // Statistics measured in plate appearances belong to batting, so without this test they
        // would be labelled " At Bats".
        const bool plateAppearances = minimumCountsPlateAppearances(r.category, r.statistic);
        line +=
            " with at least" + decimalText(r.minimumValue) +
            std::string(plateAppearances
                            ? " Plate Appearances"
                            : units[static_cast<std::size_t>(std::clamp(r.category, 1, 4) - 1)]);
    }
    if (r.minimumSeasons != 0) {
        // The picture pads on the left; the padding is removed because " and " already ends in a
        // blank.
        line += " and " + trimmedLeft(formatNumber("##.#", r.minimumSeasons)) + " Years";
    }
    return line;
}

std::array<std::string, 2> headingLines(int periodChosen) {
    std::string first = periodChosen == period::singleSeason ? "     Pri " : "     Pri  No of ";
    // The first line is shorter than the second and is filled up with blanks to the same 77
    // characters.
    first.resize(77, ' ');
    std::string second =
        periodChosen == period::singleSeason
            ? "Rank Pos   Year  Name                          Amount   Age  Tm  Lg   Career "
            : "Rank Pos  Years  Name                          Amount   Age  Tm  Lg   Career ";
    return {first, second};
}

std::string exclusionList(const LeaderBoardRequest& r) {
    static constexpr std::array<std::string_view, 4> minimums{"AB's", "ASB's", "DG's", "IP"};
    // Both conditions are worked out first because the text before "League" depends on whether the
    // seasons follow it.
    const bool minimum = r.minimumValue != 0;
    const bool seasons = r.minimumSeasons != 0;
    std::string list;
    if (minimum) {
        list += minimumCountsPlateAppearances(r.category, r.statistic)
                    ? "PA's"
                    : minimums[static_cast<std::size_t>(std::clamp(r.category, 1, 4) - 1)];
    }
    if (r.league != anyLeague) {
        if (!minimum) {
            list += "League";
        } else {
            // With all three parts the list reads "AB's, League, and Seasonal Years"; without the
            // seasons it ends in "AB's, and League".
            list += seasons ? ", League" : ", and League";
        }
    }
    // The list is empty here when there is neither a minimum nor a league, and then no joining
    // comma is wanted.
    if (seasons) list += list.empty() ? "Seasonal Years" : ", and Seasonal Years";
    return list;
}

std::string summaryLine(const LeaderBoardRequest& r, int candidateCount, int playerSeasons) {
    std::string line = std::to_string(candidateCount) + " player" + (candidateCount > 1 ? "s" : "");
    // A single-season board ranks player-seasons, so one player can take several rows; the second
    // number tells how many such seasons qualified.
    if (r.period == period::singleSeason) {
        line += " (" + std::to_string(playerSeasons) + " years)";
    }
    line += " met the criteria";
    const std::string excluded = exclusionList(r);
    if (!excluded.empty()) line += " excluding " + excluded;
    return line;
}

std::string limitationNote(const LeaderBoardRequest& r, const LeaderBoard& board) {
    const bool single = r.period == period::singleSeason;
    // A single-season board compares player-seasons with rows, the other periods compare
    // candidates. In both cases a full board gets no note. For a career board of 50 with 32 rows
    // out of 40 candidates the note begins " but only 32 players including".
    const bool applies =
        single ? board.playerSeasonsInRange > board.rowCount && board.rowCount != r.topCount
               : r.topCount > board.rowCount && board.candidateCount != board.rowCount;
    if (!applies) return "";
    return " but only " + std::to_string(board.rowCount) + (single ? " year" : " player") +
           (board.rowCount > 1 ? "s" : "") + " including " + exclusionList(r) + " ";
}

int amountPicture(const LeaderBoardRequest& r) {
    const BoardStatistic* s = statisticOf(r);
    if (s == nullptr) return boardPicture::whole;
    // An average of counts has a fraction that the whole-number picture would hide. Rates keep
    // their own picture in each period.
    if (r.period == period::seasonalAverage && s->kind == StatKind::count) {
        return boardPicture::twoPlaces;
    }
    return s->picture;
}

std::string amountText(const LeaderBoardRequest& r, const RankedEntry& e) {
    const std::string_view picture = pictureText(amountPicture(r));
    const BoardStatistic* s = statisticOf(r);
    // The marker amount is accepted with either sign, and only for a statistic that has a league
    // figure; in other statistics the same number is an ordinary amount and is printed.
    if (s != nullptr && s->figure != leagueFigure::none &&
        std::fabs(e.amount) == unknownFigureAmount)
        return noValueCell(picture);
    return formatNumber(picture, e.amount);
}

BoardRowText boardRowText(const LeaderBoardRequest& r, const LeaderBoard& board, int k) {
    // k is not checked: the caller has to pass a row from 1 up to the rows in the table.
    const RankedEntry& e = board.table[static_cast<std::size_t>(k - 1)];
    const std::string name = rowName(e);
    BoardRowText t;
    t.rank = tiedWithAbove(board, k) ? "   " : formatNumber("###", static_cast<float>(k));
    t.position = "   " + std::string(boardPositionCode(e.position)) + " ";
    // In a seasonal average the field holds hundredths, so 450 is shown as 4.50; in the other
    // periods it is a whole number.
    t.yearOrCount = r.period == period::seasonalAverage
                        ? " " + formatNumber("##.##", static_cast<float>(e.yearOrCount) / 100.0f)
                        : " " + formatNumber("#####", static_cast<float>(e.yearOrCount));
    t.name = "  " + name + " ";
    // Name and dots fill 25 columns together: a name of 12 characters gets 13 dots. The maximum
    // with 0 matters because a negative difference would turn into a huge size.
    t.dots = std::string(static_cast<std::size_t>(std::max(0, 25 - static_cast<int>(name.size()))),
                         '.') +
             " ";
    t.amount = amountText(r, e);
    // Age 0 means there is none to show. Both forms are six characters wide.
    t.age = e.age == 0 ? "   N/A" : "    " + formatNumber("##", static_cast<float>(e.age));
    t.club = clubText(r, e);
    t.career = " " + careerText(e);
    return t;
}

std::string printedRowText(const LeaderBoardRequest& r, const LeaderBoard& board, int k) {
    // The values and conditions are those of boardRowText, but the spacing differs, so a change of
    // content belongs in both functions.
    const RankedEntry& e = board.table[static_cast<std::size_t>(k - 1)];
    const std::string name = rowName(e);
    std::string line = tiedWithAbove(board, k) ? "   " : formatNumber("###", static_cast<float>(k));
    line += "   " + std::string(boardPositionCode(e.position));
    line += "  " + (r.period == period::seasonalAverage
                        ? formatNumber("##.##", static_cast<float>(e.yearOrCount) / 100.0f)
                        : formatNumber("#####", static_cast<float>(e.yearOrCount)));
    line += "  " + name + " " +
            std::string(static_cast<std::size_t>(std::max(0, 25 - static_cast<int>(name.size()))),
                        '.') +
            " ";
    line += amountText(r, e);
    // The blank takes the place of the star so that the columns after it stay in line.
    line += e.incomplete != 0 ? "*" : " ";
    // Both forms take five columns here, one less than on the screen.
    line += e.age == 0 ? "  N/A" : formatNumber("#,###", static_cast<float>(e.age));
    line += clubText(r, e);
    line += " " + careerText(e);
    return line;
}

}  // namespace gs::rank
