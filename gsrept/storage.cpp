// The storage analysis: the figures and their page.
#include "gsrept/storage.h"

#include <cmath>
#include <limits>

#include "console/picture.h"
#include "data/recordfile.h"
#include "data/session.h"
#include "lib/print/countformat.h"
#include "lib/print/printjob.h"

namespace gs::rept {

namespace {

// Estimates the disk space of the data set from its headers and counts, and prints the result as a
// one-page table. The printing function reads the header records, has them turned into figures,
// has the figures turned into text lines, and sends those lines to the print job, which must
// already be set up. File sizes are calculated from record counts and record lengths, not measured
// on disk. Totals are summed in 64 bits and held to 32 bits before they are stored.
constexpr std::string_view analysisTitle = "Data Storage Requirements Analysis";
// As wide as the table rows, not the 34-character title: a 28-character label and a 13-character
// value field. With the report's margin of 20 this fills its line width of 61.
constexpr int titleRuleLength = 41;
constexpr int blankLinesAbove = 18;
constexpr int nameWidth = 13;
// HEADPTRS.DAT (three records), SETUP.REC and CONTROL.DAT in a format.
constexpr int otherFileBytes(const RecordLengths& lengths) {
    return 3 * lengths.initialIndex + setupRecordLength + lengths.control;
}

// A 64-bit sum held to the 32-bit range.
int32_t clamped(int64_t value) {
    // Both limits are tested while the value is still 64 bits wide; after the cast an excess could
    // no longer be seen.
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Years over players count, or 0 without players.
float average(int32_t years, int count) {
    // A data set without batters or pitchers prints an average of zero instead of dividing by
    // zero.
    return count > 0 ? static_cast<float>(years) / static_cast<float>(count) : 0.0f;
}

// Bytes of the average player's season records, rounded.
int32_t averageBytes(float years) {
    // Uses the unrounded average, so the result can differ from the printed two-decimal average
    // times the record length.
    return static_cast<int32_t>(std::lround(static_cast<float>(seasonRecordLength) * years));
}

// A count in the picture "###,###".
std::string countText(int32_t value) {
    return formatNumber("###,###", static_cast<float>(value));
}

// A large count as formatCount writes it.
std::string longText(int32_t value) {
    std::string text;
    formatCount(value, text);
    return text;
}

// The data-set name right-aligned in 13 characters.
std::string nameText(const std::string& name) {
    // A name longer than the field is kept whole and makes its row wider than the others.
    const int pad = nameWidth - static_cast<int>(name.size());
    return pad > 0 ? std::string(pad, ' ') + name : name;
}

}  // namespace

StorageFigures storageFigures(const std::vector<PlayerHeader>& headers,
                              const DataSetCounts& counts) {
    const RecordLengths lengths = recordLengths(counts.format);
    int64_t battingYears = 0;
    int64_t pitchingYears = 0;
    for (const PlayerHeader& h : headers) {
        // Both end years count: 1960 to 1965 gives 6. Years missed in between count too, as only
        // the two ends are known here.
        const int64_t years = int64_t{h.lastYear} - h.firstYear + 1;
        // A player with both record numbers adds his years to both sums; one with neither adds
        // nothing.
        if (h.batRecord != 0) battingYears += years;
        if (h.pitRecord != 0) pitchingYears += years;
    }
    StorageFigures f;
    f.battingYears = clamped(battingYears);
    f.pitchingYears = clamped(pitchingYears);
    // The years come from the headers but the divisor from the data set's counts, so the two must
    // describe the same data set.
    f.yearsPerBatter = average(f.battingYears, counts.batterCount);
    f.bytesPerBatter = averageBytes(f.yearsPerBatter);
    f.yearsPerPitcher = average(f.pitchingYears, counts.pitcherCount);
    f.bytesPerPitcher = averageBytes(f.yearsPerPitcher);
    // One factor is widened first, so the product cannot overflow before it is clamped.
    f.battingBytes = clamped(int64_t{f.battingYears} * seasonRecordLength);
    f.pitchingBytes = clamped(int64_t{f.pitchingYears} * seasonRecordLength);
    f.headerBytes = clamped(int64_t{counts.playerCount} * lengths.header);
    f.indexBytes = clamped(int64_t{counts.playerCount} * lengths.sortIndex);
    f.otherBytes = otherFileBytes(lengths);
    // Widening the first term makes the whole sum 64-bit. It adds the already clamped parts, so it
    // matches the printed lines unless it reaches the limit itself.
    f.bytesNeeded = clamped(int64_t{f.battingBytes} + f.pitchingBytes + f.headerBytes +
                            f.indexBytes + f.otherBytes);
    return f;
}

std::vector<StorageLine> storageLines(const StorageFigures& f, const DataSetCounts& counts,
                                      std::string_view dataSetName) {
    // The flag asks for a blank line after the row, which splits the table into groups.
    return {
        {"Data Set Subdirectory ......" + nameText(std::string(dataSetName)), false},
        {"Total Players ..............      " + countText(counts.playerCount), true},
        {"Total Batters & Fielders ...      " + countText(counts.batterCount), false},
        {"Total Batting Years.........      " + countText(f.battingYears), false},
        {"Average Years / Batter .....       " + formatNumber("###.##", f.yearsPerBatter), false},
        {"Average Bytes / Batter .....      " + countText(f.bytesPerBatter), true},
        {"Total Pitchers .............      " + countText(counts.pitcherCount), false},
        {"Total Pitching Years .......      " + countText(f.pitchingYears), false},
        {"Average Years / Pitcher ....       " + formatNumber("###.##", f.yearsPerPitcher), false},
        {"Average Bytes / Pitcher ....      " + countText(f.bytesPerPitcher), true},
        {"Total Batting  Bytes .......  " + longText(f.battingBytes), false},
        {"Total Pitching Bytes .......  " + longText(f.pitchingBytes), false},
        {"Total Header   Bytes .......  " + longText(f.headerBytes), false},
        {"Total Index    Bytes .......  " + longText(f.indexBytes), false},
        {"Total Other    Bytes .......  " + longText(f.otherBytes), true},
        {"Total Bytes Needed .........  " + longText(f.bytesNeeded), false},
    };
}

bool printStorageAnalysis(const SessionSettings& session) {
    RecordFile file;
    const DataSetCounts& counts = session.dataSet;
    if (!file.open(session.headerPath, recordLengths(counts.format).header)) return false;
    std::vector<PlayerHeader> headers;
    if (!file.readAll(headers)) return false;  // unreadable, or changed while it was read
    file.close();
    const StorageFigures figures = storageFigures(headers, counts);

    PrintState& ps = printState();
    std::string blank;
    for (int i = 0; i < blankLinesAbove; ++i)
        blank += ps.lineEnd;
    printText(blank);
    // The carriage return keeps the printer on the title's line, so the rule that follows
    // underlines it.
    printText(ps.leftMargin + std::string(analysisTitle) + ps.carriageReturn);
    printText(ps.leftMargin + std::string(titleRuleLength, '_') + ps.lineEnd + ps.lineEnd);
    for (const StorageLine& line :
         storageLines(figures, counts, session.setup.dataSetName.trimmed())) {
        printText(ps.leftMargin + line.text + ps.lineEnd);
        if (line.gapAfter) printText(ps.lineEnd);
    }
    int page = 1;
    printPageFooter(page, 0, pageEnding::endOfJob);
    // Cancelling is checked once, after the footer. The result stays true, because the caller
    // answers false with the missing-file notice.
    if (ps.printCancelled != 0) endCancelledJob();
    return true;
}

}  // namespace gs::rept
