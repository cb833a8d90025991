// Record counts of ranges of seasons, the widest ranges that fit, and the family of data
// sets that holds the whole history.
#include "tools/gsimport/season_ranges.h"

#include <algorithm>

namespace gs::importer {

namespace {

// "1950 to 1979", or "1979" for a single season.
std::string rangeText(int firstYear, int lastYear) {
    if (firstYear == lastYear) return std::to_string(firstYear);
    return std::to_string(firstYear) + " to " + std::to_string(lastYear);
}

// The last two digits of a year, always two characters.
std::string twoDigits(int year) {
    // Adding 100 before the second remainder keeps the result in 0..99 even for a negative year,
    // so both digits below are valid; 1905 gives 5 and then "05".
    const int d = ((year % 100) + 100) % 100;
    return std::string(1, char('0' + d / 10)) + char('0' + d % 10);
}

}  // namespace

// Tests the files in the order listed, so HEADER.DAT is named when several are too long. A count
// equal to the limit still fits, and file and count keep their old values when the result is
// false.
bool firstFileBeyond(const RecordCounts& counts, long limit, std::string& file, long& count) {
    const std::pair<const char*, long> files[] = {{"HEADER.DAT", counts.headers},
                                                  {"BATTER.DAT", counts.batting},
                                                  {"PITCHER.DAT", counts.pitching}};
    for (const auto& [name, records] : files) {
        if (records > limit) {
            file = name;
            count = records;
            return true;
        }
    }
    return false;
}

RangeCounter::RangeCounter(const LahmanTables& tables) : careers_(tables.people.size()) {
    // The player number of a row indexes careers_ directly, so careers_ must keep one entry per
    // person, in the order of tables.people, until every row has been noted.
    auto note = [this](int player, int year) { careers_[player].years.push_back(year); };
    for (const BattingRow& row : tables.batting) {
        note(row.player, row.year);
        int& first = careers_[row.player].firstBatting;
        // Rows need not come in year order: 0 marks no row so far, and after that only an earlier
        // year replaces the value.
        if (first == 0 || row.year < first) first = row.year;
    }
    for (const PitchingRow& row : tables.pitching) {
        note(row.player, row.year);
        int& first = careers_[row.player].firstPitching;
        if (first == 0 || row.year < first) first = row.year;
    }
    // Fielding and appearance rows lengthen a career without marking it as batting or pitching, so
    // a player who has only these adds to the headers alone.
    for (const FieldingRow& row : tables.fielding)
        note(row.player, row.year);
    for (const AppearanceRow& row : tables.appearances)
        note(row.player, row.year);
    for (Career& career : careers_) {
        // Several rows can note the same year. Sorting comes first because std::unique drops only
        // neighbouring duplicates, and counts() relies on the order for its binary search.
        std::sort(career.years.begin(), career.years.end());
        career.years.erase(std::unique(career.years.begin(), career.years.end()),
                           career.years.end());
        if (!career.years.empty()) career.firstYear = career.years.front();
    }
    // People without rows go last, because from here on a position in careers_ no longer matches a
    // player number.
    std::erase_if(careers_, [](const Career& career) { return career.years.empty(); });
    for (const TeamSeasonRow& team : tables.teams)
        latestSeason_ = std::max(latestSeason_, team.year);
}

// For rows in 1950, 1951 and 1954, the range 1951 to 1953 finds 1951 as the last season and counts
// 2 years. The range 1952 to 1953 also finds 1951, which is too early, so the player is left out.
// The range 1954 alone counts 5 years, 1950 to 1954.
RecordCounts RangeCounter::counts(int firstYear, int lastYear) const {
    RecordCounts counts;
    for (const Career& career : careers_) {
        // His last season up to the range's end, which must reach the range's first.
        auto after = std::upper_bound(career.years.begin(), career.years.end(), lastYear);
        if (after == career.years.begin()) continue;
        const int last = *(after - 1);
        if (last < firstYear) continue;
        // The run starts at the career's first year, not the range's, and takes in years without
        // rows.
        const long years = last - career.firstYear + 1;
        ++counts.headers;
        // One batting row up to lastYear is enough to add the whole run of years, even those
        // before it; a first batting row after lastYear adds nothing. Pitching works the same way.
        if (career.firstBatting != 0 && career.firstBatting <= lastYear) counts.batting += years;
        if (career.firstPitching != 0 && career.firstPitching <= lastYear) counts.pitching += years;
    }
    return counts;
}

bool RangeCounter::fits(int firstYear, int lastYear, long limit) const {
    std::string file;
    long count = 0;
    return !firstFileBeyond(counts(firstYear, lastYear), limit, file, count);
}

int widestLastYearFrom(const RangeCounter& counter, int firstYear, int lastYear, long limit) {
    // Counts only grow as the range reaches further.
    int widest = 0;
    // The first season that fails ends the search, as no later one could fit again. An empty range
    // leaves the result at 0.
    for (int last = firstYear; last <= lastYear && counter.fits(firstYear, last, limit); ++last)
        widest = last;
    return widest;
}

int widestFirstYearUpTo(const RangeCounter& counter, int firstYear, int lastYear, long limit) {
    // Counts only shrink as the range starts later.
    for (int first = firstYear; first <= lastYear; ++first) {
        // Going upward from the earliest start, the first fit is also the widest.
        if (counter.fits(first, lastYear, limit)) return first;
    }
    return 0;
}

// Expects a range that does not fit, since only then does firstFileBeyond fill in the file and
// count quoted in the message.
std::string rangeAdvice(const RangeCounter& counter, int firstYear, int lastYear, long limit) {
    std::string file;
    long count = 0;
    firstFileBeyond(counter.counts(firstYear, lastYear), limit, file, count);
    std::string text = "the seasons " + rangeText(firstYear, lastYear) + " would need " +
                       std::to_string(count) + " records in " + file + ", more than the " +
                       std::to_string(limit) + " a data set can address";
    const int widestLast = widestLastYearFrom(counter, firstYear, lastYear, limit);
    const int widestFirst = widestFirstYearUpTo(counter, firstYear, lastYear, limit);
    text += widestLast != 0
                ? "; from " + std::to_string(firstYear) + " the widest range that fits is " +
                      rangeText(firstYear, widestLast)
                : "; not even " + std::to_string(firstYear) + " alone fits";
    text += widestFirst != 0 ? "; up to " + std::to_string(lastYear) + " it is " +
                                   rangeText(widestFirst, lastYear)
                             : "; not even " + std::to_string(lastYear) + " alone fits";
    return text + " (gsimport --all makes the whole history as several data sets)";
}

// 1876 to 1919 and 1976 to 2019 both shorten to MLB7619, so whichever is named second gets its
// years in full, as in MLB19762019.
std::string familyMemberName(int firstYear, int lastYear, const std::vector<SeasonRange>& taken) {
    const std::string name = "MLB" + twoDigits(firstYear) + twoDigits(lastYear);
    const bool used = std::any_of(taken.begin(), taken.end(),
                                  [&name](const SeasonRange& range) { return range.name == name; });
    if (!used) return name;
    return "MLB" + std::to_string(firstYear) + std::to_string(lastYear);
}

bool planFamily(const RangeCounter& counter, int firstYear, int lastYear, long limit,
                std::vector<SeasonRange>& family, std::string& problem) {
    family.clear();
    // The step is at the end of the body: each range starts the year after the previous one ended.
    // As last is never below first here, the loop always moves forward.
    for (int first = firstYear; first <= lastYear;) {
        const int last = widestLastYearFrom(counter, first, lastYear, limit);
        // Ranges already planned are dropped, so a caller never sees part of a family.
        if (last == 0) {
            problem = "the season " + std::to_string(first) + " alone would need more than " +
                      std::to_string(limit) + " records in a file";
            family.clear();
            return false;
        }
        // The name is chosen before the range joins the family, so it is compared with earlier
        // members only. The counts of members overlap: a batter of 1915 to 1922 takes 8 batting
        // records in a member that starts in 1920, five of them for years before it.
        SeasonRange range{first, last, familyMemberName(first, last, family),
                          counter.counts(first, last)};
        family.push_back(std::move(range));
        first = last + 1;
    }
    return true;
}

}  // namespace gs::importer
