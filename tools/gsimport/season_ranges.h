// Which runs of seasons a data set can hold. Every file of a data set addresses its records
// with 16-bit numbers, so a range of seasons fits only while no file passes 32767 records.
// The counts are worked out from the Lahman rows by the rules of the player assembly (a
// player belongs to a range when his career up to its last season reaches its first one;
// he has one record a year from his first season to his last up to the range's end), so
// that ranges can be tried without assembling them.
#pragma once

#include <string>
#include <vector>

#include "tools/gsimport/lahman_tables.h"

namespace gs::importer {

// The records the three growing files of a data set would hold.
struct RecordCounts {
    long headers = 0;
    long batting = 0;
    long pitching = 0;
    bool operator==(const RecordCounts&) const = default;
};

// The file that passes the limit first (HEADER.DAT, BATTER.DAT, PITCHER.DAT) and its count;
// false when every file fits.
bool firstFileBeyond(const RecordCounts& counts, long limit, std::string& file, long& count);

// The record counts of every range of seasons, from tables read for earliestSeason up to
// the latest season wanted.
class RangeCounter {
  public:
    explicit RangeCounter(const LahmanTables& tables);

    RecordCounts counts(int firstYear, int lastYear) const;
    bool fits(int firstYear, int lastYear, long limit) const;
    // The latest season of Teams.csv among the tables; 0 when there is none.
    int latestSeason() const { return latestSeason_; }

  private:
    struct Career {
        int firstYear = 0;
        int firstBatting = 0;    // first season with a batting row; 0 for none
        int firstPitching = 0;   // first season with a pitching row; 0 for none
        std::vector<int> years;  // every season with a row of any table, in order
    };
    std::vector<Career> careers_;
    int latestSeason_ = 0;
};

// The widest range firstYear..L with L up to lastYear that fits, as L; 0 when not even the
// first season alone fits.
int widestLastYearFrom(const RangeCounter& counter, int firstYear, int lastYear, long limit);
// The widest range F..lastYear with F from firstYear on that fits, as F; 0 when not even the
// last season alone fits.
int widestFirstYearUpTo(const RangeCounter& counter, int firstYear, int lastYear, long limit);

// The message for a range that does not fit: the file, its count, and the widest ranges that
// fit from the first year asked and up to the last year asked.
std::string rangeAdvice(const RangeCounter& counter, int firstYear, int lastYear, long limit);

struct SeasonRange {
    int firstYear = 0;
    int lastYear = 0;
    std::string name;  // "MLB7619"
    RecordCounts counts;
};

// The whole history firstYear..lastYear as consecutive ranges, each the widest run that fits
// after the previous one, each named by its seasons. False with a message when a season
// alone does not fit.
bool planFamily(const RangeCounter& counter, int firstYear, int lastYear, long limit,
                std::vector<SeasonRange>& family, std::string& problem);

// The name of a range of the family: "MLB" and the last two digits of both years
// ("MLB7619"); "MLB" and both years whole when the short form is already taken.
std::string familyMemberName(int firstYear, int lastYear, const std::vector<SeasonRange>& taken);

}  // namespace gs::importer
