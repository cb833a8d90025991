// The Leader Board's statistic lists as data: one row per statistic with its label, kind,
// picture, value rule and the totals the rule reads.
#include "gsrank/catalogue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "stats/stattable.h"

namespace gs::rank {

namespace {

using T = SeasonTotals;
// Short names that keep each row of the tables below to a line or two.
constexpr StatKind count = StatKind::count;
constexpr StatKind rate = StatKind::rate;

// A quotient that is 0 when its divisor is 0.
double q(double a, double b) {
    // Without the test a player with no at bats would get an infinity or a NaN, and a NaN compares
    // false with each number, which upsets any ordering by amount.
    return b != 0 ? a / b : 0.0;
}

// The rule of a figure the search forms season by season (never called on totals).
double noRule(const T&) {
    // Fills the value column of OPS+, OBP and ERA+, whose figure mark tells that the amount comes
    // from elsewhere; its 0 is not a result.
    return 0;
}

// The rule of a statistic that is one total as it stands.
template <int K>
double oneTotal(const T& t) {
    // Each K makes a function with an address of its own, and directTotal recognises a plain total
    // by that address. A lambda with the same body would give the same value but would not be
    // recognised.
    return t[K];
}

// The set of totals a rule reads, as bits.
template <class... K>
constexpr uint32_t reads(K... k) {
    // Total k becomes bit k: reads(1, 3) is 2 | 8 = 10. The numbers must lie below 32 to fit the
    // mask.
    return ((1u << k) | ... | 0u);
}

// Batting totals (statistic numbers of the player forms).
namespace b {
// These are indexes into SeasonTotals, not values. The namespace p uses many of the same short
// names for pitching, so a mixed-up prefix still compiles and reads another total.
constexpr int G = bstat::games, AB = bstat::atBats, H = bstat::hits, D = bstat::doubles,
              TR = bstat::triples, HR = bstat::homeRuns, R = bstat::runs, RBI = bstat::runsBattedIn,
              BB = bstat::walks, IBB = bstat::intentionalWalks, HBP = bstat::hitByPitch,
              SO = bstat::strikeouts, SH = bstat::sacrificeHits, SF = bstat::sacrificeFlies,
              SB = bstat::stolenBases, CS = bstat::caughtStealing, GIDP = bstat::groundedIntoDP,
              DG = bstat::defensiveGames, PO = bstat::putOuts, A = bstat::assists,
              E = bstat::errors, DP = bstat::doublePlays, PB = bstat::passedBalls;
// Both are read as ready totals; no rule in the tables below works them out.
constexpr int RC = total::runsCreated, RCG = total::runsCreatedPerGame;
// This mask and the next two go with tb, pa and oba. When one of those functions reads another
// total its mask has to follow, or statisticMark misses that total's mark.
constexpr uint32_t tbReads = reads(H, D, TR, HR);
constexpr uint32_t paReads = reads(AB, BB, HBP, SH, SF);
// On base average also carries the mark of sacrifice hits.
constexpr uint32_t obaReads = reads(H, BB, HBP, AB, SH);

// Total bases, plate appearances and on base average of the totals.
double tb(const T& t) {
    // Hits already count each extra-base hit once, so a double adds one more base, a triple two
    // and a home run three. Ten hits with 2 doubles, a triple and a home run give 10 + 2 + 2 + 3 =
    // 17.
    return t[H] + t[D] + 2 * t[TR] + 3 * t[HR];
}
double pa(const T& t) {
    // Interference and the like have no total here; the five parts are the same ones that paReads
    // names.
    return t[AB] + t[BB] + t[HBP] + t[SH] + t[SF];
}
double oba(const T& t) {
    // Sacrifice flies are not in the divisor. The separate OBP row names them among its totals, so
    // the two statistics are not interchangeable.
    return q(t[H] + t[BB] + t[HBP], t[AB] + t[BB] + t[HBP]);
}
}  // namespace b

// Pitching totals.
namespace p {
// Indexes into the totals of a pitcher, to be used with rows of pitchingList.
constexpr int G = pstat::games, GS = pstat::gamesStarted, CG = pstat::completeGames,
              GF = pstat::gamesFinished, IP = pstat::inningsPitched, BF = pstat::battersFaced,
              H = pstat::hits, R = pstat::runs, ER = pstat::earnedRuns, HR = pstat::homeRuns,
              BB = pstat::walks, IBB = pstat::intentionalWalks, HB = pstat::hitBatsmen,
              SO = pstat::strikeouts, SH = pstat::sacrificeHits, SF = pstat::sacrificeFlies,
              WP = pstat::wildPitches, BK = pstat::balks, W = pstat::wins, L = pstat::losses,
              SHO = pstat::shutouts, S = pstat::saves, RW = pstat::reliefWins,
              RL = pstat::reliefLosses;

// Nine times a count per inning pitched.
double per9(const T& t, int k) {
    // 20 walks in 60 innings give 9 * 20 / 60 = 3. A pitcher without an inning gets 0 through q.
    return q(9 * t[k], t[IP]);
}
// Walks less intentional ones, hits and hit batsmen.
double baserunners(const T& t) {
    // 50 walks of which 5 intentional, 180 hits and 4 hit batsmen give 50 - 5 + 180 + 4 = 229.
    return t[BB] - t[IBB] + t[H] + t[HB];
}
// Starting wins plus starting losses.
double decisions(const T& t) {
    // Starts have no win and loss totals of their own, so the relief part is taken off: 15 wins
    // with 3 in relief and 10 losses with 1 in relief give 12 + 9 = 21.
    return (t[W] - t[RW]) + (t[L] - t[RL]);
}
// Earned runs are a share of runs only when there are runs and no more earned than runs.
bool runsShareable(const T& t) {
    // Guards the two run percentages, which divide by runs directly instead of through q. The
    // second half keeps the earned share from passing 100 and the unearned share from going below
    // 0; both rules give 0 when it fails.
    return t[R] != 0 && t[R] >= t[ER];
}
}  // namespace p

// A row holds the label, the kind, the picture, the value rule and the mask of totals the rule
// reads, then the league figure where there is one. The row's place, counted from 1, is the
// statistic's number: boardStatistic looks it up that way and BOARD.REC stores the item chosen, so
// inserting or moving a row gives saved choices another meaning. The rule and its mask are written
// separately and must be kept in agreement.
constexpr BoardStatistic battingList[] = {
    {" At Bats ", count, 1, oneTotal<b::AB>, reads(b::AB)},
    {" Batting Average ", rate, 2, [](const T& t) { return q(t[b::H], t[b::AB]); },
     reads(b::H, b::AB)},
    {" Doubles ", count, 1, oneTotal<b::D>, reads(b::D)},
    {" Extra Base Hits ", count, 1, [](const T& t) { return t[b::D] + t[b::TR] + t[b::HR]; },
     reads(b::D, b::TR, b::HR)},
    {" Games Played ", count, 1, oneTotal<b::G>, reads(b::G)},
    {" Grounded into DP ", count, 1, oneTotal<b::GIDP>, reads(b::GIDP)},
    {" Hit by Pitch ", count, 1, oneTotal<b::HBP>, reads(b::HBP)},
    {" Hits ", count, 1, oneTotal<b::H>, reads(b::H)},
    {" Hits / PA ", rate, 2, [](const T& t) { return q(t[b::H], b::pa(t)); },
     reads(b::H) | b::paReads},
    {" Home Runs ", count, 1, oneTotal<b::HR>, reads(b::HR)},
    {" Home Run Percent ", rate, 3, [](const T& t) { return q(100 * t[b::HR], t[b::AB]); },
     reads(b::HR, b::AB)},
    {" Home Runs / PA ", rate, 2, [](const T& t) { return q(t[b::HR], b::pa(t)); },
     reads(b::HR) | b::paReads},
    {" Intentional Walks ", count, 1, oneTotal<b::IBB>, reads(b::IBB)},
    {" Isolated Power ", rate, 2,
     [](const T& t) { return q(t[b::D] + 2 * t[b::TR] + 3 * t[b::HR], t[b::AB]); },
     reads(b::D, b::TR, b::HR, b::AB)},
    {" On Base Average ", rate, 2, [](const T& t) { return b::oba(t); }, b::obaReads},
    {" Outs Made ", count, 1,
     [](const T& t) { return t[b::AB] - t[b::H] + t[b::SH] + t[b::SF] + t[b::CS] + t[b::GIDP]; },
     reads(b::AB, b::H, b::SH, b::SF, b::CS, b::GIDP)},
    {" Plate Appearances ", count, 1, [](const T& t) { return b::pa(t); }, b::paReads},
    {" Production ", rate, 2, [](const T& t) { return b::oba(t) + q(b::tb(t), t[b::AB]); },
     b::obaReads | b::tbReads},
    {" Runs Created ", count, 3, oneTotal<b::RC>, reads(b::RC)},
    {" Runs Created / G ", rate, 3, oneTotal<b::RCG>, reads(b::RCG)},
    {" Runs Scored ", count, 1, oneTotal<b::R>, reads(b::R)},
    {" Runs Scored / G ", rate, 2, [](const T& t) { return q(t[b::R], t[b::G]); },
     reads(b::R, b::G)},
    {" Runs Batted In ", count, 1, oneTotal<b::RBI>, reads(b::RBI)},
    {" Runs Batted In / G ", rate, 2, [](const T& t) { return q(t[b::RBI], t[b::G]); },
     reads(b::RBI, b::G)},
    {" Sacrifice Flies ", count, 1, oneTotal<b::SF>, reads(b::SF)},
    {" Sacrifice Hits ", count, 1, oneTotal<b::SH>, reads(b::SH)},
    {" Secondary Average ", rate, 2,
     [](const T& t) {
         // Extra bases, walks and steals per at bat, without the hit itself: 60 walks, 20 doubles,
         // 5 triples, 10 home runs and 10 steals in 500 at bats give 130 / 500 = .260.
         return q(t[b::BB] + t[b::D] + 2 * t[b::TR] + 3 * t[b::HR] + t[b::SB], t[b::AB]);
     },
     reads(b::BB, b::D, b::TR, b::HR, b::SB, b::AB)},
    {" Singles ", count, 1, [](const T& t) { return t[b::H] - t[b::D] - t[b::TR] - t[b::HR]; },
     b::tbReads},
    {" Slugging Average ", rate, 2, [](const T& t) { return q(b::tb(t), t[b::AB]); },
     b::tbReads | reads(b::AB)},
    {" Strikeouts ", count, 1, oneTotal<b::SO>, reads(b::SO)},
    {" Strikeouts / PA ", rate, 2, [](const T& t) { return q(t[b::SO], b::pa(t)); },
     reads(b::SO) | b::paReads},
    {" Strikeouts / Walks ", rate, 2, [](const T& t) { return q(t[b::SO], t[b::BB]); },
     reads(b::SO, b::BB)},
    {" Total Average ", rate, 2,
     [](const T& t) {
         // Bases gained over outs made. The outs here leave out sacrifice hits and flies, which
         // the Outs Made row does count.
         return q(b::tb(t) + t[b::BB] + t[b::HBP] + t[b::SB],
                  t[b::AB] - t[b::H] + t[b::CS] + t[b::GIDP]);
     },
     b::tbReads | reads(b::BB, b::HBP, b::SB, b::AB, b::CS, b::GIDP)},
    {" Total Bases ", count, 1, [](const T& t) { return b::tb(t); }, b::tbReads},
    {" Triples ", count, 1, oneTotal<b::TR>, reads(b::TR)},
    {" Walks ", count, 1, oneTotal<b::BB>, reads(b::BB)},
    {" Walks / PA ", rate, 2, [](const T& t) { return q(t[b::BB], b::pa(t)); },
     reads(b::BB) | b::paReads},
    // Measured season by season against the league file: the value is not a rule of the
    // totals, which only carry the minimum's plate appearances.
    {" OPS+ ", rate, 1, noRule, b::tbReads | b::paReads, leagueFigure::opsPlus},
    {" OBP ", rate, 2, noRule, reads(b::H, b::BB, b::HBP, b::AB, b::SF), leagueFigure::onBase},
};

// These rows read the batting totals, so they use the names of namespace b. 30 steals and 10 times
// caught give 100 * 30 / 40 = 75 percent; without an attempt the percentage is 0.
constexpr BoardStatistic baserunningList[] = {
    {" Attempted Stolen Bases ", count, 1, [](const T& t) { return t[b::SB] + t[b::CS]; },
     reads(b::SB, b::CS)},
    {" Caught Stealing ", count, 1, oneTotal<b::CS>, reads(b::CS)},
    {" Stolen Bases ", count, 1, oneTotal<b::SB>, reads(b::SB)},
    {" Stolen Base Percent ", rate, 3,
     [](const T& t) { return q(100 * t[b::SB], t[b::SB] + t[b::CS]); }, reads(b::SB, b::CS)},
};

// The figures per game divide by defensive games, not by games played. The prime position
// percentage compares the two and is capped, so 110 defensive games in 100 games show 100, not
// 110. titleLine2 knows that row by its number, so moving it means changing that constant too.
constexpr BoardStatistic fieldingList[] = {
    {" Assists ", count, 1, oneTotal<b::A>, reads(b::A)},
    {" Defensive Games ", count, 1, oneTotal<b::DG>, reads(b::DG)},
    {" Double Plays ", count, 1, oneTotal<b::DP>, reads(b::DP)},
    {" Errors ", count, 1, oneTotal<b::E>, reads(b::E)},
    {" Fielding Average ", rate, 2,
     [](const T& t) { return q(t[b::PO] + t[b::A], t[b::PO] + t[b::A] + t[b::E]); },
     reads(b::PO, b::A, b::E)},
    {" Games at Prime Pos Pct ", rate, 3,
     [](const T& t) { return std::min(100.0, q(100 * t[b::DG], t[b::G])); }, reads(b::DG, b::G)},
    {" Passed Balls ", count, 1, oneTotal<b::PB>, reads(b::PB)},
    {" Put Outs ", count, 1, oneTotal<b::PO>, reads(b::PO)},
    {" Range ", rate, 3, [](const T& t) { return q(t[b::PO] + t[b::A], t[b::DG]); },
     reads(b::PO, b::A, b::DG)},
    {" Successful Chances ", count, 1, [](const T& t) { return t[b::PO] + t[b::A]; },
     reads(b::PO, b::A)},
    {" Total Chances ", count, 1, [](const T& t) { return t[b::PO] + t[b::A] + t[b::E]; },
     reads(b::PO, b::A, b::E)},
    {" Total Chances / G ", rate, 3,
     [](const T& t) { return q(t[b::PO] + t[b::A] + t[b::E], t[b::DG]); },
     reads(b::PO, b::A, b::E, b::DG)},
};

// Relief appearances are games less starts, and starting wins and losses are the totals less the
// relief ones. With 40 games, 25 starts and 9 games finished, Games in Relief is 15 and Games
// Finished Percent is 100 * 9 / 15 = 60. The rates divide through q, so a pitcher who never
// started has 0 in the percentages of starts.
constexpr BoardStatistic pitchingList[] = {
    {" Balks ", count, 1, oneTotal<p::BK>, reads(p::BK)},
    {" Balks / 9 ", rate, 2, [](const T& t) { return p::per9(t, p::BK); }, reads(p::BK, p::IP)},
    {" Baserunners ", count, 1, [](const T& t) { return p::baserunners(t); },
     reads(p::BB, p::IBB, p::H, p::HB)},
    {" Baserunners / 9 ", rate, 3, [](const T& t) { return q(9 * p::baserunners(t), t[p::IP]); },
     reads(p::BB, p::IBB, p::H, p::HB, p::IP)},
    {" Batters Faced ", count, 1, oneTotal<p::BF>, reads(p::BF)},
    {" Batters Faced / 9 ", rate, 3, [](const T& t) { return p::per9(t, p::BF); },
     reads(p::BF, p::IP)},
    {" Complete Games ", count, 1, oneTotal<p::CG>, reads(p::CG)},
    {" Complete Games Percent ", rate, 3, [](const T& t) { return q(100 * t[p::CG], t[p::GS]); },
     reads(p::CG, p::GS)},
    {" Decisions ", count, 1, [](const T& t) { return p::decisions(t); },
     reads(p::W, p::RW, p::L, p::RL)},
    {" Decisions Percent ", rate, 3, [](const T& t) { return q(100 * p::decisions(t), t[p::GS]); },
     reads(p::W, p::RW, p::L, p::RL, p::GS)},
    {" Earned Runs ", count, 1, oneTotal<p::ER>, reads(p::ER)},
    {" Earned Run Average ", rate, 3, [](const T& t) { return p::per9(t, p::ER); },
     reads(p::ER, p::IP)},
    {" Earned Run Percent ", rate, 3,
     [](const T& t) { return p::runsShareable(t) ? 100 * t[p::ER] / t[p::R] : 0.0; },
     reads(p::ER, p::R)},
    {" Games Finished ", count, 1, oneTotal<p::GF>, reads(p::GF)},
    {" Games Finished Percent ", rate, 3,
     [](const T& t) { return q(100 * t[p::GF], t[p::G] - t[p::GS]); }, reads(p::GF, p::G, p::GS)},
    {" Games in Relief ", count, 1, [](const T& t) { return t[p::G] - t[p::GS]; },
     reads(p::G, p::GS)},
    {" Games Played ", count, 1, oneTotal<p::G>, reads(p::G)},
    {" Games Started ", count, 1, oneTotal<p::GS>, reads(p::GS)},
    {" Hit Batsman ", count, 1, oneTotal<p::HB>, reads(p::HB)},
    {" Hit Batsman / 9 ", rate, 2, [](const T& t) { return p::per9(t, p::HB); },
     reads(p::HB, p::IP)},
    {" Hits ", count, 1, oneTotal<p::H>, reads(p::H)},
    {" Hits / 9 ", rate, 3, [](const T& t) { return p::per9(t, p::H); }, reads(p::H, p::IP)},
    {" Home Runs ", count, 1, oneTotal<p::HR>, reads(p::HR)},
    {" Home Runs / 9 ", rate, 3, [](const T& t) { return p::per9(t, p::HR); }, reads(p::HR, p::IP)},
    {" Innings Pitched ", count, 1, oneTotal<p::IP>, reads(p::IP)},
    {" Intentional Walks ", count, 1, oneTotal<p::IBB>, reads(p::IBB)},
    {" Intentional Walks / 9 ", rate, 2, [](const T& t) { return p::per9(t, p::IBB); },
     reads(p::IBB, p::IP)},
    {" Losses ", count, 1, oneTotal<p::L>, reads(p::L)},
    {" Relief Losses ", count, 1, oneTotal<p::RL>, reads(p::RL)},
    {" Relief Points ", count, 1, [](const T& t) { return t[p::RW] - t[p::RL] + t[p::S]; },
     reads(p::RW, p::RL, p::S)},
    {" Relief Wins ", count, 1, oneTotal<p::RW>, reads(p::RW)},
    {" Relief W/L Percent ", rate, 2, [](const T& t) { return q(t[p::RW], t[p::RW] + t[p::RL]); },
     reads(p::RW, p::RL)},
    {" Runs ", count, 1, oneTotal<p::R>, reads(p::R)},
    {" Runs / 9 ", rate, 3, [](const T& t) { return p::per9(t, p::R); }, reads(p::R, p::IP)},
    {" Sacrifice Flies ", count, 1, oneTotal<p::SF>, reads(p::SF)},
    {" Sacrifice Hits ", count, 1, oneTotal<p::SH>, reads(p::SH)},
    {" Saves ", count, 1, oneTotal<p::S>, reads(p::S)},
    {" Shutouts ", count, 1, oneTotal<p::SHO>, reads(p::SHO)},
    {" Shutouts Percent ", rate, 3, [](const T& t) { return q(100 * t[p::SHO], t[p::GS]); },
     reads(p::SHO, p::GS)},
    {" Starting Losses ", count, 1, [](const T& t) { return t[p::L] - t[p::RL]; },
     reads(p::L, p::RL)},
    {" Starting Wins ", count, 1, [](const T& t) { return t[p::W] - t[p::RW]; },
     reads(p::W, p::RW)},
    {" Starting W/L Percent ", rate, 2,
     [](const T& t) { return q(t[p::W] - t[p::RW], p::decisions(t)); },
     reads(p::W, p::RW, p::L, p::RL)},
    {" Strikeouts ", count, 1, oneTotal<p::SO>, reads(p::SO)},
    {" Strikeouts / Walks ", rate, 3, [](const T& t) { return q(t[p::SO], t[p::BB]); },
     reads(p::SO, p::BB)},
    {" Strikeouts / 9 ", rate, 3, [](const T& t) { return p::per9(t, p::SO); },
     reads(p::SO, p::IP)},
    {" Unearned Run Percent ", rate, 3,
     [](const T& t) { return p::runsShareable(t) ? 100 * (t[p::R] - t[p::ER]) / t[p::R] : 0.0; },
     reads(p::R, p::ER)},
    {" Walks ", count, 1, oneTotal<p::BB>, reads(p::BB)},
    {" Walks / 9 ", rate, 3, [](const T& t) { return p::per9(t, p::BB); }, reads(p::BB, p::IP)},
    {" Wild Pitches ", count, 1, oneTotal<p::WP>, reads(p::WP)},
    {" Wild Pitches / 9 ", rate, 3, [](const T& t) { return p::per9(t, p::WP); },
     reads(p::WP, p::IP)},
    {" Wins ", count, 1, oneTotal<p::W>, reads(p::W)},
    {" Wins Plus Saves ", count, 1, [](const T& t) { return t[p::S] + t[p::RW]; },
     reads(p::S, p::RW)},
    {" Win/Loss Percent ", rate, 2, [](const T& t) { return q(t[p::W], t[p::W] + t[p::L]); },
     reads(p::W, p::L)},
    {" ERA+ ", rate, 1, noRule, reads(p::ER, p::IP), leagueFigure::eraPlus},
};

// A row added or dropped stops the build here, as a reminder that the numbers of the rows after it
// have moved. Two rows changing places are not noticed.
static_assert(std::size(battingList) == 39);
static_assert(std::size(baserunningList) == 4);
static_assert(std::size(fieldingList) == 12);
static_assert(std::size(pitchingList) == 54);

// A row's picture number less one is the index; pictureText does not hand out the last, empty
// entry.
constexpr std::array<std::string_view, 4> pictures{"#,###,###", "#,###.###", "##,###.##", ""};

}  // namespace

std::string_view pictureText(int picture) {
    // A number outside 1 to 3 gets the whole-number picture, and the range test also keeps the
    // index inside the array.
    return picture >= 1 && picture <= 3 ? pictures[picture - 1] : pictures[0];
}

// Tells whether a statistic is a single total as it stands, and which one. The table holds the
// address of oneTotal for each number from 0 to 24, made at compile time, and the statistic's rule
// is compared with them. At Bats gives b::AB; Batting Average has a lambda and gives 0.
int directTotal(const BoardStatistic& statistic) {
    static constexpr auto rules = []<std::size_t... K>(std::index_sequence<K...>) {
        return std::array<ValueRule, sizeof...(K)>{&oneTotal<static_cast<int>(K)>...};
    }
    (std::make_index_sequence<25>{});
    // Starts at 1 because 0 is the answer for a rule that is not a plain total. A plain total
    // numbered 25 or more would also end as 0 unless the table grows.
    for (std::size_t k = 1; k < rules.size(); ++k) {
        if (statistic.value == rules[k]) return static_cast<int>(k);
    }
    return 0;
}

// The spans refer to constant tables that last as long as the program, so they can be kept.
std::span<const BoardStatistic> statisticList(int category) {
    switch (category) {
        case boardCategory::batting:
            return battingList;
        case boardCategory::baserunning:
            return baserunningList;
        case boardCategory::fielding:
            return fieldingList;
        case boardCategory::pitching:
            return pitchingList;
        default:
            // The empty span makes boardStatistic return null for whatever number is asked of an
            // unknown category.
            return {};
    }
}

const BoardStatistic* boardStatistic(int category, int statistic) {
    const std::span<const BoardStatistic> list = statisticList(category);
    // Numbers start at 1, so 0 means no statistic. The test comes before the access because a span
    // does not check its index.
    if (statistic < 1 || statistic > static_cast<int>(list.size())) return nullptr;
    // Points into the constant table: the caller does not free it, and two lookups of the same
    // statistic give the same address.
    return &list[static_cast<std::size_t>(statistic - 1)];
}

bool minimumCountsPlateAppearances(int category, int statistic) {
    // Other categories skip the lookup, since the same statistic number means something else in
    // their lists.
    const BoardStatistic* s =
        category == boardCategory::batting ? boardStatistic(category, statistic) : nullptr;
    // Decided by the figure and not by the row number, so the answer stays right when rows of the
    // batting list move.
    return s != nullptr &&
           (s->figure == leagueFigure::opsPlus || s->figure == leagueFigure::onBase);
}

// Adds up the unknown marks of the totals that the statistic's rule reads, so a gap in a total it
// does not use leaves it unmarked. That holds only while the reads mask names each total of the
// rule.
int statisticMark(const BoardStatistic& statistic, const SeasonTotals& totals) {
    int mark = 0;
    // Bit 0 is cleared first, so total 0 does not count. Each pass then drops the lowest set bit:
    // for totals 1 and 3 the bits are 10, k is 1, 10 & 9 leaves 8, k is 3, and 8 & 7 leaves 0,
    // which ends the loop.
    for (uint32_t bits = statistic.reads & ~1u; bits != 0; bits &= bits - 1) {
        const int k = std::countr_zero(bits);
        // Keeps k within the totals that carry a mark; a bit above that limit is passed over.
        if (k <= total::count) mark += totals.unknown[static_cast<std::size_t>(k)];
    }
    return mark;
}

}  // namespace gs::rank
