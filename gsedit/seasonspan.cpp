// The season-record check of the statistical save.
#include "gsedit/seasonspan.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "gsedit/editscreen.h"

namespace gs {

namespace {

// The records of a header's seasons of a category; empty (first > last) when it has none.
struct Span {
    // The defaults make an empty span, so a plain return {} from seasonSpan stands for no seasons.
    int64_t first = 1;
    int64_t last = 0;
    bool empty() const { return first > last; }
};

// The span is the first record plus one record for each career year, both ends included: batRecord
// 4 with years 1980 to 1982 gives records 4 to 6. Record 0, or a last year before the first, gives
// the empty span. A negative first record is passed on as it is and is refused by the bounds test
// in seasonRecordProblem.
Span seasonSpan(const PlayerHeader& h, Category category) {
    const int64_t first = category == Category::batting ? h.batRecord : h.pitRecord;
    const int64_t years = int64_t{h.lastYear} - h.firstYear + 1;
    if (first == 0 || years < 1) return {};
    return {first, first + years - 1};
}

// "records 4 to 6", "record 4".
std::string recordsText(const Span& span) {
    if (span.first == span.last) return "record " + std::to_string(span.first);
    return "records " + std::to_string(span.first) + " to " + std::to_string(span.last);
}

}  // namespace

// The order of the tests matters: chosen is checked before it indexes the headers, and the
// player's own span must hold seasons before a record is worked out from it or compared with the
// others. The first test that fails supplies the message.
std::string seasonRecordProblem(const std::vector<PlayerHeader>& headers, int64_t chosen,
                                Category category, int64_t record, int year, int64_t fileRecords) {
    const char* file = category == Category::batting ? batterFileName : pitcherFileName;
    if (chosen < 1 || chosen > static_cast<int64_t>(headers.size()))
        return "HEADER.DAT holds no record " + std::to_string(chosen);
    const PlayerHeader& h = headers[static_cast<std::size_t>(chosen - 1)];
    const Span own = seasonSpan(h, category);
    if (own.empty())
        return std::string("His header gives him no ") +
               (category == Category::batting ? "batting" : "pitching") + " seasons";
    // The year fixes the record: with first record 4 and first year 1980, season 1982 must be
    // record 6.
    if (year < h.firstYear || year > h.lastYear || record != own.first + (year - h.firstYear))
        return std::string(file) + " record " + std::to_string(record) + " is not his " +
               std::to_string(year) + " season";
    // The whole span must lie in the file, not just the record being saved: records 4 to 6 are
    // refused in a file of 5 even when record 4 is edited.
    if (own.first < 1 || own.last > fileRecords)
        return std::string(file) + " holds " + std::to_string(fileRecords) +
               (fileRecords == 1 ? " record" : " records") + "; his seasons are " +
               recordsText(own);
    for (std::size_t j = 0; j < headers.size(); ++j) {
        // The index j counts from 0 and chosen from 1, so the player is not compared with himself.
        if (static_cast<int64_t>(j) + 1 == chosen) continue;
        const Span other = seasonSpan(headers[j], category);
        // Two spans are apart only when one ends before the other starts; 4 to 6 and 6 to 8 share
        // record 6 and are refused.
        if (other.empty() || other.last < own.first || other.first > own.last) continue;
        return "His seasons (" + std::string(file) + " " + recordsText(own) + ") overlap " +
               headers[j].firstName.trimmed() + " " + headers[j].lastName.trimmed() + "'s";
    }
    return {};
}

std::vector<std::string> seasonRecordRefusal(const SessionSettings& settings, Category category,
                                             int64_t chosen, int64_t record, int year) {
    // The headers are small (75 or 81 bytes a player): all of them are read for every save,
    // in the set's format.
    std::vector<PlayerHeader> headers;
    RecordFile headerFile;
    DataSetFormat format = DataSetFormat::classic;
    dataSetFormat(settings.dataSetPath, format);
    // Cleared so that a value found after a failure does not come from an earlier call; if it is
    // still 0, the text about a changed file is given instead.
    errno = 0;
    if (!headerFile.open(settings.headerPath, recordLengths(format).header) ||
        !headerFile.readAll(headers)) {
        return {std::string(headerNotReadText),
                errno != 0 ? std::strerror(errno) : "HEADER.DAT changed while it was read"};
    }
    std::error_code error;
    const std::string seasonPath =
        category == Category::batting ? settings.batterPath : settings.pitcherPath;
    // The overload with an error code does not throw, so a missing season file becomes a refusal
    // with the system's message.
    const auto size = std::filesystem::file_size(seasonPath, error);
    if (error) return {std::string(seasonNotWrittenText), error.message()};
    // The division drops an incomplete record at the end of the file, so only whole records count.
    const std::string problem = seasonRecordProblem(
        headers, chosen, category, record, year, static_cast<int64_t>(size / seasonRecordLength));
    if (problem.empty()) return {};
    return {std::string(seasonRecordsDamagedText), problem};
}

}  // namespace gs
