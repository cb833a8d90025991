// The check that a season record is the player's own, over small sets of headers: every
// way a damaged header could turn a save onto another player's record, or outside the file.
#include "gsedit/seasonspan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace gs {
namespace {

PlayerHeader player(const char* last, int firstYear, int lastYear, int32_t batRecord,
                    int32_t pitRecord = 0) {
    PlayerHeader h;
    h.firstName.assign("Al");
    h.lastName.assign(last);
    h.firstYear = static_cast<int16_t>(firstYear);
    h.lastYear = static_cast<int16_t>(lastYear);
    h.batRecord = batRecord;
    h.pitRecord = pitRecord;
    return h;
}

TEST(SeasonSpan, ASeasonIsWrittenOnlyWithinThePlayersOwnRecords) {
    // Header 1 bats in records 1-3 (1950-1952), header 2 in 4-5 and pitches in 1-2, header 3
    // only pitches: the files hold 5 batting records.
    const std::vector<PlayerHeader> sound{player("One", 1950, 1952, 1),
                                          player("Two", 1960, 1961, 4, 1),
                                          player("Three", 1970, 1970, 0, 3)};
    struct Case {
        const char* name;
        std::vector<PlayerHeader> headers;
        int64_t chosen;
        int64_t record;
        int year;
        int64_t fileRecords;
        std::string problem;
    };
    auto with = [&](std::size_t i, PlayerHeader h) {
        std::vector<PlayerHeader> headers = sound;
        headers[i] = h;
        return headers;
    };
    const Case cases[] = {
        {"his own season", sound, 1, 2, 1951, 5, ""},
        {"his last season at the end of the file", sound, 2, 5, 1961, 5, ""},
        // Another player's pitching records share numbers with his batting ones: no matter.
        {"a pitcher's records are another file's", sound, 2, 4, 1960, 5, ""},
        {"the record is another year's", sound, 1, 3, 1951, 5,
         "BATTER.DAT record 3 is not his 1951 season"},
        {"a year outside his career", sound, 1, 4, 1953, 5,
         "BATTER.DAT record 4 is not his 1953 season"},
        {"he has no batting seasons", sound, 3, 1, 1970, 5,
         "His header gives him no batting seasons"},
        {"his career ends before it begins", with(0, player("One", 1952, 1950, 1)), 1, 1, 1950, 5,
         "His header gives him no batting seasons"},
        {"no such header", sound, 4, 1, 1950, 5, "HEADER.DAT holds no record 4"},
        {"his first record points into another's", with(0, player("One", 1950, 1952, 3)), 1, 4,
         1951, 5, "His seasons (BATTER.DAT records 3 to 5) overlap Al Two's"},
        {"another's first record points into his", with(1, player("Two", 1960, 1961, 3)), 1, 1,
         1950, 5, "His seasons (BATTER.DAT records 1 to 3) overlap Al Two's"},
        {"two one-season players on one record",
         {player("One", 1950, 1950, 2), player("Two", 1960, 1960, 2)},
         2,
         2,
         1960,
         5,
         "His seasons (BATTER.DAT record 2) overlap Al One's"},
        {"his seasons run beyond the file", sound, 2, 4, 1960, 4,
         "BATTER.DAT holds 4 records; his seasons are records 4 to 5"},
        {"his first record before the file", with(0, player("One", 1950, 1952, -1)), 1, 1, 1952, 5,
         "BATTER.DAT holds 5 records; his seasons are records -1 to 1"},
        {"a file of one record", sound, 1, 1, 1950, 1,
         "BATTER.DAT holds 1 record; his seasons are records 1 to 3"},
        // Wide sets number records in 32 bits: a span near the top neither wraps nor passes.
        {"a record number past 32 bits", sound, 1, 2 + (int64_t{1} << 32), 1951, 5,
         "BATTER.DAT record 4294967298 is not his 1951 season"},
        {"a span ending past the 32-bit records", with(0, player("One", 1950, 1952, INT32_MAX)), 1,
         int64_t{INT32_MAX} + 2, 1952, int64_t{INT32_MAX} + 2, ""},
        {"the same span in a file of 32-bit records", with(0, player("One", 1950, 1952, INT32_MAX)),
         1, int64_t{INT32_MAX} + 2, 1952, INT32_MAX,
         "BATTER.DAT holds 2147483647 records; his seasons are records 2147483647 to 2147483649"},
        {"a span from the bottom of 32 bits", with(1, player("Two", 1960, 1961, INT32_MIN)), 1, 1,
         1950, 5, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seasonRecordProblem(c.headers, c.chosen, Category::batting, c.record, c.year,
                                      c.fileRecords),
                  c.problem)
            << c.name;
    }
    // The pitching file has spans of its own.
    EXPECT_EQ(seasonRecordProblem(sound, 3, Category::pitching, 3, 1970, 3), "");
    EXPECT_EQ(seasonRecordProblem(with(2, player("Three", 1970, 1970, 0, 2)), 3, Category::pitching,
                                  2, 1970, 3),
              "His seasons (PITCHER.DAT record 2) overlap Al Two's");
}

}  // namespace
}  // namespace gs
