// The glossary's tables, its lookup and the README's list made from it.
#include "lib/dialogue/glossary.h"

#include <array>
#include <cstdint>

#include "console/cp437.h"

namespace gs {

namespace {

using E = GlossaryEntry;

// The batting screens' statistics, in the order of the forms.
constexpr E batting[] = {
    {"G", "games"},
    {"PA", "plate appearances: AB + BB + HBP + SH + SF"},
    {"AB", "at bats"},
    {"H", "hits (by a batter; allowed, by a pitcher)"},
    {"1B", "singles: H − 2B − 3B − HR"},
    {"2B", "doubles"},
    {"3B", "triples"},
    {"HR", "home runs (hit; allowed, by a pitcher)"},
    {"EB", "extra-base hits: 2B + 3B + HR"},
    {"TB", "total bases: H + 2B + 2 × 3B + 3 × HR"},
    {"OM", "outs made: AB − H + SH + SF + CS + GIDP"},
    {"R", "runs (scored; allowed, by a pitcher)"},
    {"RBI", "runs batted in"},
    {"BB", "walks (bases on balls; allowed, by a pitcher)"},
    {"IBB", "intentional walks"},
    {"HBP", "hit by pitch"},
    {"SO", "strikeouts"},
    {"SH", "sacrifice hits"},
    {"SF", "sacrifice flies"},
    {"GIDP", "grounded into double plays"},
    {"ASB", "attempted steals: SB + CS"},
    {"SB", "stolen bases"},
    {"CS", "caught stealing"},
    {"SBP", "stolen-base percentage: SB / ASB × 100"},
    {"AVG", "batting average: H / AB"},
    {"OBA", "on-base average: (H + BB + HBP) / (AB + BB + HBP)"},
    {"SLG", "slugging average: TB / AB"},
    {"PRO", "production: OBA + SLG"},
    {"TA", "total average: (TB + BB + HBP + SB) / (AB − H + CS + GIDP)"},
    {"ISO", "isolated power: SLG − AVG"},
    {"SECA", "secondary average: (TB − H + SB + BB) / AB"},
    {"RC", "runs created, by the formula of the season's era and league"},
    {"RC/G", "runs created per game: RC / OM × the outs in a game of the era (25.5, 26 or 27)"},
    {"SO/BB", "strikeouts per walk: SO / BB"},
};

// The part of a meaning before its first colon, semicolon or parenthesis has to read well alone,
// because glossaryMeaning joins it to a base: E/G gives "errors per game".
constexpr E fielding[] = {
    {"DG", "defensive games: games at the primary position"},
    {"PO", "put outs"},
    {"A", "assists"},
    {"E", "errors"},
    {"SC", "successful chances: PO + A"},
    {"TC", "total chances: SC + E"},
    {"DP", "double plays"},
    {"PB", "passed balls (a catcher's)"},
    {"FLD", "fielding average: SC / TC"},
    {"RNG", "range: SC / DG (N/A for a first baseman)"},
    {"GAPP", "games at the primary position as a percentage of all games: DG / G × 100"},
    {"AGAP",
     "average games at the position per season: DG / the seasons of the seasonal notation "
     "(career totals only)"},
};

// Counts that pitchers share with batters (G, H, HR, R, BB, SO) stand in the batting table only,
// worded for both, since a lookup goes through all the statistic sections.
constexpr E pitching[] = {
    {"GS", "games started"},
    {"GIR", "games in relief: G − GS"},
    {"CG", "complete games"},
    {"GF", "games finished"},
    {"IP", "innings pitched"},
    {"BF", "batters faced"},
    {"ER", "earned runs"},
    {"HB", "hit batsmen"},
    {"WP", "wild pitches"},
    {"BK", "balks"},
    {"BR", "baserunners: BB − IBB + H + HB"},
    {"W", "wins"},
    {"L", "losses"},
    {"PCT", "won-lost percentage: W / (W + L)"},
    {"SW", "starting wins: W − RW"},
    {"SL", "starting losses: L − RL"},
    {"SPCT", "starting won-lost percentage: SW / (SW + SL)"},
    {"DEC", "decisions as a starter: SW + SL"},
    {"DECP", "decisions per start: DEC / GS × 100"},
    {"CGP", "complete games per start: CG / GS × 100"},
    {"SHO", "shutouts"},
    {"SHOP", "shutouts per start: SHO / GS × 100"},
    {"S", "saves"},
    {"RW", "relief wins"},
    {"RL", "relief losses"},
    {"RPCT", "relief won-lost percentage: RW / (RW + RL)"},
    {"RW+S", "relief wins plus saves"},
    {"RPTS", "relief points: RW − RL + S"},
    {"GFP", "games finished per relief game: GF / GIR × 100"},
    {"ERA", "earned run average: ER / IP × 9"},
    {"ERP", "earned runs as a percentage of all runs: ER / R × 100"},
    {"UERP", "unearned runs as a percentage of all runs: (R − ER) / R × 100"},
};

// The bases of the ratios: a count over a base ("/G") or a base over the count ("G/").
constexpr E bases[] = {
    {"/G", "per game: the count / G"},
    {"G/", "games per one: G / the count"},
    {"/PA", "per plate appearance: the count / PA"},
    {"PA/", "plate appearances per one: PA / the count"},
    {"/AB", "per at bat: the count / AB"},
    {"AB/", "at bats per one: AB / the count"},
    {"/H", "per hit: the count / H"},
    {"/DG", "per defensive game: the count / DG"},
    {"DG/", "defensive games per one: DG / the count"},
    {"/GS", "per game started: the count / GS"},
    {"GS/", "starts per one: GS / the count"},
    {"/GIR", "per game in relief: the count / GIR"},
    {"GIR/", "relief games per one: GIR / the count"},
    {"/IP", "per inning pitched: the count / IP"},
    {"IP/", "innings per one: IP / the count"},
    {"/9", "per nine innings: the count / IP × 9"},
};

// Abbreviations of several words must be spelled as glossaryKey gives them, with single blanks and
// none at the ends or around a "/". The lookup normalizes the text asked for, not the table, so an
// entry spelled otherwise would never be found.
constexpr E seasons[] = {
    {"Career Totals", "the sums of all his seasons"},
    {"Years",
     "on the career line, the seasons he played (12 Years); on a pitcher's seasonal line, his "
     "career in standard seasons of 40 starts, a relief appearance counting as 0.6 of a start: "
     "((G − GS) × 0.6 + GS) / 40"},
    {"Career in Seasonal Notation",
     "the career stated per standard season: every career count divided by the seasons the "
     "career amounts to (Yrs Bat, Yrs @ PP or, for a pitcher, Years)"},
    {"Yrs Bat",
     "a batter's career in standard seasons of 162 games: G / 162 (18.47 Yrs Bat: every count of "
     "the seasonal line is his career total / 18.47)"},
    {"Yrs @ PP",
     "a batter's career at his primary position in standard seasons of 162 games there: "
     "DG / 162 (the fielding counts of the seasonal line are per such season)"},
};

// Case counts in the lookup: "Pct" here is percent, while "PCT" in the pitching table is the
// won-lost percentage. "W/L" and "Lg/Tm" need entries of their own because "/L" and "/Tm" are not
// bases.
constexpr E clubs[] = {
    {"Tm", "team (club)"},
    {"Lg", "league"},
    {"2 Tms", "two clubs in the season (3 Tms, 4 Tms: three or four)"},
    {"2Tm", "two or more clubs of the league shown in the season (2Tm AL)"},
    {"None", "no club: a season he did not play"},
    {"N/A", "not applicable"},
    {"AL", "American League"},
    {"NL", "National League"},
    {"AA", "American Association"},
    {"UA", "Union Association"},
    {"PL", "Players League"},
    {"FL", "Federal League"},
    {"---", "no one club: the amount is of several seasons"},
    {"Pri Pos", "primary position"},
    {"No of Years", "the seasons of the board's years in which he played"},
    {"Prime Pos", "primary position"},
    {"Pct", "percent"},
    {"W/L", "won-lost"},
    {"Min", "minimum"},
    {"Lg/Tm", "league and team: the code of one of the season's clubs (the editor)"},
    {"Int.", "intentional"},
    {"Inn. Pitched *10",
     "innings pitched times ten, the last digit 0, 3 or 7 for the thirds (2003 is 200 1/3)"},
    {"Yrs", "seasons"},
};

// The kind of this section keeps its codes apart from the statistics, so "3B" can be third base
// here and triples there.
constexpr E positions[] = {
    {"P", "pitcher"},      {"C", "catcher"},
    {"1B", "first base"},  {"2B", "second base"},
    {"3B", "third base"},  {"SS", "shortstop"},
    {"LF", "left field"},  {"CF", "center field"},
    {"RF", "right field"}, {"DH", "designated hitter"},
    {"OF", "outfield"},    {"RP", "relief pitcher"},
};

// The order is that of the README and also of the lookup, where the first match wins if two
// sections of one kind hold the same abbreviation. The array size must be raised with a new
// section; a size larger than the list would add an empty section to the README.
constexpr std::array<GlossarySection, 7> sections{{
    {"Batting and baserunning", GlossaryKind::statistic, batting},
    {"Fielding (at the primary position)", GlossaryKind::statistic, fielding},
    {"Pitching", GlossaryKind::statistic, pitching},
    {"The bases of the ratios", GlossaryKind::statistic, bases,
     "A count joined to a base reads as the two: HR/9 is home runs per nine innings, TC/G "
     "total chances per game, BB/PA walks per plate appearance."},
    {"Seasons and the seasonal notation", GlossaryKind::statistic, seasons},
    {"Clubs, leagues and the Leader Board", GlossaryKind::statistic, clubs},
    {"Positions", GlossaryKind::position, positions},
}};

// Characters the code page lacks, and what the screen shows for them.
struct Stand {
    char32_t codePoint;
    std::string_view text;
};
constexpr Stand standIns[] = {{U'−', "-"}, {U'×', "x"}, {U'…', "..."}};

// The next code point of UTF-8 text from `at` (moved past it); a broken byte gives U+FFFD,
// which the code page lacks.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    constexpr char32_t broken = 0xFFFD;
    // The cast to unsigned matters where char is signed: a byte such as 0xE2 would otherwise be
    // negative and pass for ASCII in the test below.
    const auto byte = [&](std::size_t k) { return static_cast<uint8_t>(text[k]); };
    // The lead byte is consumed before anything is checked, so even broken text moves the caller
    // on and its loop ends. The caller must make sure that `at` is inside the text.
    const uint8_t lead = byte(at++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if (lead >= 0xF0 && lead < 0xF8) {
        extra = 3;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else {
        return broken;  // a continuation byte without its lead
    }
    for (int k = 0; k < extra; ++k) {
        // A byte that does not continue the character is left unread and starts the next one: 0xE2
        // followed by "A" gives U+FFFD and then "A". The size test comes first so that text cut
        // short is not read past its end.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return broken;
        // Each continuation byte adds its low six bits. The minus sign E2 88 92 starts as 0x2,
        // becomes 0x88 and then 0x2212.
        cp = (cp << 6) | (byte(at++) & 0x3F);
    }
    return cp;
}

}  // namespace

// The spans and texts refer to constants of this file, so they stay valid for the whole run.
std::span<const GlossarySection> glossarySections() {
    return sections;
}

std::string glossaryKey(std::string_view abbreviation) {
    std::string key;
    for (char ch : abbreviation) {
        if (ch == ' ') {
            // A blank is kept only after a character that is neither a blank nor a "/", which
            // drops leading blanks, shortens runs and closes up the right side of a slash.
            if (!key.empty() && key.back() != ' ' && key.back() != '/') key += ' ';
            continue;
        }
        // Closes up the left side of a slash. One pop is enough because the key never holds two
        // blanks in a row: "R / 9" grows as "R", "R ", "R/" and "R/9".
        if (ch == '/' && !key.empty() && key.back() == ' ') key.pop_back();
        key += ch;
    }
    if (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}

const GlossaryEntry* findGlossaryEntry(std::string_view abbreviation, GlossaryKind kind) {
    const std::string key = glossaryKey(abbreviation);
    for (const GlossarySection& section : sections) {
        if (section.kind != kind) continue;
        // The comparison is exact and respects case. The pointer returned is into the constant
        // tables, so callers may keep it and do not own it.
        for (const GlossaryEntry& entry : section.entries)
            if (entry.abbreviation == key) return &entry;
    }
    return nullptr;
}

std::string_view firstPhrase(std::string_view meaning) {
    // Without any of these marks find_first_of gives npos and substr takes the whole meaning. The
    // result is a view into the caller's text, not a copy.
    const std::size_t end = meaning.find_first_of(":;(");
    std::string_view phrase = meaning.substr(0, end);
    // The blank before a parenthesis is left over from the cut: "hits (by a batter; ..." gives
    // "hits " and then "hits".
    while (!phrase.empty() && phrase.back() == ' ')
        phrase.remove_suffix(1);
    return phrase;
}

std::string glossaryMeaning(std::string_view abbreviation, GlossaryKind kind) {
    // The whole abbreviation is tried before it is split, so "RC/G" gives its own entry with the
    // formula and not just the joined phrases.
    if (const GlossaryEntry* entry = findGlossaryEntry(abbreviation, kind)) {
        return std::string(entry->meaning);
    }
    if (kind != GlossaryKind::statistic) return {};
    const std::string key = glossaryKey(abbreviation);
    const std::size_t slash = key.find('/');
    // Both sides of the slash must have text. "/G" and "G/" are bases in themselves, which the
    // lookup above has already answered if the table has them.
    if (slash == 0 || slash == std::string::npos || slash + 1 == key.size()) return {};
    const GlossaryEntry* count = findGlossaryEntry(key.substr(0, slash));
    // The slash stays with the base, as the table spells it: "HR/9" splits into "HR" and "/9", and
    // the phrases "home runs" and "per nine innings" are joined with a blank. The key is cut at
    // its first slash only.
    const GlossaryEntry* base = findGlossaryEntry(key.substr(slash));
    if (count == nullptr || base == nullptr) return {};
    return std::string(firstPhrase(count->meaning)) + " " + std::string(firstPhrase(base->meaning));
}

std::string glossaryScreenText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // nextCodePoint moves `at`, by one to four bytes, so the loop has no step of its own.
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, at);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        bool stood = false;
        for (const Stand& s : standIns) {
            if (s.codePoint == cp) {
                out += s.text;
                stood = true;
            }
        }
        if (stood) continue;
        const int byte = unicodeToCp437(cp);
        // A negative result means the code page has no such character. Broken UTF-8 ends here too,
        // as U+FFFD, and shows as "?".
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::string glossaryMarkdown() {
    std::string md;
    for (const GlossarySection& section : sections) {
        // The blank line goes between sections only, so the list begins directly with the first
        // title.
        if (!md.empty()) md += "\n";
        md += "**" + std::string(section.title) + "**\n\n";
        md += "| Abbreviation | Meaning |\n|---|---|\n";
        for (const GlossaryEntry& entry : section.entries) {
            // The texts go into the cells as they are, so a "|" in an entry would start another
            // column and a line break would end the row.
            md += "| " + std::string(entry.abbreviation) + " | " + std::string(entry.meaning) +
                  " |\n";
        }
        // The blank line ends the table; without it Markdown would take the note for one more row.
        if (!section.note.empty()) md += "\n" + std::string(section.note) + "\n";
    }
    return md;
}

bool replaceReadmeGlossary(std::string& readme) {
    const std::size_t begin = readme.find(glossaryBeginMarker);
    if (begin == std::string::npos) return false;
    // The replaced part starts after the line of the begin marker, so the marker itself survives
    // and the list can be made again.
    const std::size_t bodyStart = readme.find('\n', begin);
    // The search starts at the begin marker, so an end marker earlier in the text is ignored.
    const std::size_t end = readme.find(glossaryEndMarker, begin);
    // The last test refuses two markers on the same line, where the length computed below would
    // wrap around to a huge number. Nothing has been changed at this point, so a failure leaves
    // the text as it was.
    if (bodyStart == std::string::npos || end == std::string::npos || end < bodyStart) return false;
    // With the line break at 100 and the end marker at 500, the 399 characters from 101 to 499 are
    // replaced. The new list ends with a line break, which keeps the end marker at the start of a
    // line, and a second run gives the same text.
    readme.replace(bodyStart + 1, end - bodyStart - 1, glossaryMarkdown());
    return true;
}

}  // namespace gs
