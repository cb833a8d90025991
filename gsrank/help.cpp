// The Leader Board's help texts: one table row for each selection window, and the board's.
#include "gsrank/help.h"

#include <array>
#include <string>

#include "gsrank/board.h"
#include "gsrank/catalogue.h"

namespace gs::rank {

namespace {

// What a selection window chooses: its title, its about text and the abbreviations its
// items may show.
struct WindowHelp {
    // The lookup key of selectionWindowHelp, compared character for character, so the blanks at
    // both ends belong to it: "Top" without them would match no row.
    std::string_view title;
    std::string_view about;
    // Room for four terms. A row that gives fewer leaves the remaining views empty, and
    // selectionWindowHelp skips those; a fifth term would not compile.
    std::array<std::string_view, 4> terms;
};

// The rows are found by title, not by position, so their order carries no meaning, but each title
// must stay unique.
constexpr WindowHelp windowHelps[] = {
    {" Statistical Category ",
     "The list of statistics the board ranks: Batting, Baserunning and Fielding rank batters, "
     "Pitching pitchers. The windows that follow narrow down who counts.",
     {}},
    {" Top ", "How many players (or seasons) the board lists.", {}},
    {" League ", "Only seasons played in this league count.", {}},
    {"", "Only players who bat (throw) this way count: Switch is a switch hitter.", {}},
    {" Position ",
     "Only players of this primary position count: Non-Pitcher is every position but pitcher; "
     "Infield and Outfield every position there.",
     {"Pri Pos"}},
    {" Start Year ", "The first season of the years the board looks at.", {}},
    {" End Year ", "The last season of the years the board looks at.", {}},
    {" Order ",
     "Most or Highest ranks the largest amounts first; Least or Lowest the smallest.",
     {}},
    {" Statistic ",
     "The statistic the board ranks. Counts are ranked by Most or Least, averages and "
     "percentages by Highest or Lowest. OPS+ and ERA+ measure each season against its league "
     "and park (100 is the league average); a data set without league figures shows them "
     "N/A, and they rank below every known one.",
     {}},
    {" Period ",
     "Single Season ranks player-seasons; Career Total ranks players by their totals over the "
     "years chosen; Seasonal Avg by those totals per standard season (the seasonal notation).",
     {"Career in Seasonal Notation"}},
    {" Min AB ", "The fewest at bats a season (or career) needs to count.", {"Min", "AB"}},
    {" Min PA ",
     "The fewest plate appearances (at bats, walks, hit by pitch and sacrifices) a season (or "
     "career) needs to count for OPS+ and OBP: 500 is about the 502 of a 162-game season.",
     {"Min", "PA"}},
    {" Min ASB ",
     "The fewest attempted steals a season (or career) needs to count.",
     {"Min", "ASB"}},
    {" Min DG ", "The fewest defensive games a season (or career) needs to count.", {"Min", "DG"}},
    {" Min IP ", "The fewest innings pitched a season (or career) needs to count.", {"Min", "IP"}},
    {" Min Yrs ",
     "The fewest standard seasons (of the seasonal notation) a career needs to count.",
     {"Min", "Yrs"}},
};

// The abbreviations in the Statistic window's labels, by category.
std::vector<std::string> statisticTerms(int category) {
    switch (category) {
        case boardCategory::batting:
            return {"PA", "G", "DP", "OPS+", "OBP"};
        case boardCategory::fielding:
            return {"Prime Pos", "Pct", "G"};
        case boardCategory::pitching:
            return {"W/L", "/9", "ERA+"};
        // Baserunning ends here as well as any number outside the four categories. The empty list
        // makes selectionWindowHelp set no glossary.
        default:
            return {};
    }
}

}  // namespace

// Starts from the general help of a selection window and lays the matching table row over it. The
// request is read only for the Statistic window, whose terms depend on the category. A title
// without a row keeps what selectionHelp gave.
ScreenHelp selectionWindowHelp(std::string_view title, std::string_view keyHelpBar,
                               const LeaderBoardRequest& request) {
    ScreenHelp h = selectionHelp("Leader Board", "", keyHelpBar);
    HelpGlossary terms{"Abbreviations", {}};
    for (const WindowHelp& w : windowHelps) {
        // There is no early exit after a match: if two rows shared a title, the later about text
        // would win and the terms of both would pile up.
        if (w.title != title) continue;
        h.about = {std::string(w.about)};
        // " Min AB " fills two of its four slots, so "Min" and "AB" are taken and the two empty
        // views are passed over.
        for (std::string_view term : w.terms)
            if (!term.empty()) terms.abbreviations.emplace_back(term);
    }
    // Assigns rather than appends, so it has to follow the loop. For pitching the terms become
    // "W/L", "/9" and "ERA+".
    if (title == " Statistic ") terms.abbreviations = statisticTerms(request.category);
    // A window without terms, such as " Top ", gets no empty "Abbreviations" group.
    if (!terms.abbreviations.empty()) h.glossary = {terms};
    return h;
}

ScreenHelp boardScreenHelp(const LeaderBoardRequest& request) {
    ScreenHelp h;
    h.title = "Leader Board";
    // Career totals and seasonal averages share the other wording: in both, rankUnit puts a number
    // of seasons where a single season has its year.
    const bool seasons = request.period == period::singleSeason;
    // The explicit std::string makes the + signs join text; two character pointers could not be
    // added.
    h.about = {std::string("The leaders, ten rows at a time: the rank (left out where the amount "
                           "equals the one above), the primary position, ") +
                   (seasons ? "the season" : "the number of seasons") +
                   ", the name, the amount (dim when it is incomplete), the age, club and "
                   "league of the season, and the first and last season of the career.",
               "The lines under the board say how many players met the criteria.",
               "The bar marks one row: the arrow keys, PgUp, PgDn, Home and End move it."};
    const auto lines = boardHelpLines();
    // Copied by iterators, so the two containers need not be of the same type.
    h.cursorHelp.assign(lines.begin(), lines.end());
    // The keys that move the bar are not repeated here, as the about text names them.
    h.keys = {{"F1", "this help"},
              {"ENTER",
               "open the highlighted player's career, as the Almanac shows it; ESC "
               "there comes back to this board"},
              {"F5", "print the whole board, after the print confirmation"},
              {"ESC", "return to the selections"}};
    HelpGlossary columns{
        "Columns",
        {"Pri Pos", seasons ? "" : "No of Years", "Tm", "Lg", "N/A", "2Tm", "2 Tms", "---"}};
    HelpGlossary leagues{"Leagues", {"AL", "NL", "AA", "UA", "PL", "FL"}};
    // The only group given a kind explicitly; the two before it keep the default of HelpGlossary.
    HelpGlossary positions{"Positions",
                           {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "OF", "RP"},
                           GlossaryKind::position};
    h.glossary = {columns, leagues, positions};
    return h;
}

}  // namespace gs::rank
