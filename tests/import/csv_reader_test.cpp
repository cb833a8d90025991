// The comma-separated text reader: the forms of RFC 4180 the Lahman releases use, and the
// malformed texts it refuses.
#include "tools/gsimport/csv_reader.h"

#include <gtest/gtest.h>

namespace gs::importer {
namespace {

// Every record after the header, fields joined by "|".
std::vector<std::string> recordsOf(std::string_view text, std::string* problem = nullptr) {
    // The name given here is only what the reader puts at the front of its messages.
    CsvReader reader(text, "T.csv");
    std::vector<std::string> records;
    if (!reader.readHeader()) {
        if (problem) *problem = reader.problem();
        return records;
    }
    while (reader.next()) {
        std::string joined;
        // Four fields are always asked for, which is why the well-formed texts below have four
        // columns.
        for (int i = 0; i < 4; ++i)
            joined += (i ? "|" : "") + std::string(reader.field(i));
        records.push_back(joined + "@" + std::to_string(reader.line()));
    }
    // next() returns false both at the end of the text and at a malformed row; only problem()
    // tells them apart, being empty after a normal end.
    if (problem) *problem = reader.problem();
    return records;
}

TEST(CsvReader, ReadsTheFormsOfTheLahmanFiles) {
    const struct {
        const char* what;
        const char* text;
        std::vector<std::string> records;
    } cases[] = {
        {"bare and quoted", "a,b,c,d\n1,\"x\",,\"\"\n", {"1|x||@2"}},
        {"doubled quotes", "a,b,c,d\n\"say \"\"hi\"\"\",\"\"\"\",z,\n", {"say \"hi\"|\"|z|@2"}},
        {"commas and line breaks inside quotes",
         "a,b,c,d\n\"x,y\",\"two\nlines\",3,4\n5,6,7,8\n",
         {"x,y|two\nlines|3|4@2", "5|6|7|8@4"}},
        {"CRLF ends and a byte-order mark",
         "\xEF\xBB\xBF"
         "a,b,c,d\r\n1,2,3,4\r\n5,6,7,8\r\n",
         {"1|2|3|4@2", "5|6|7|8@3"}},
        {"no final line end", "a,b,c,d\n1,2,3,4", {"1|2|3|4@2"}},
        {"blank lines", "a,b,c,d\n\n1,2,3,4\n\n5,6,7,\n", {"1|2|3|4@3", "5|6|7|@5"}},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(recordsOf(c.text, &problem), c.records) << c.what;
        EXPECT_EQ(problem, "") << c.what;
    }
    // The byte-order mark stands before a quoted name here, so it has to be dropped before the
    // quote is looked at, or playerID would not be found as column 0. A column that is absent
    // gives -1.
    CsvReader reader("\xEF\xBB\xBF\"playerID\",yearID\n", "T.csv");
    ASSERT_TRUE(reader.readHeader());
    EXPECT_EQ(reader.column("playerID"), 0);
    EXPECT_EQ(reader.column("yearID"), 1);
    EXPECT_EQ(reader.column("teamID"), -1);
}

TEST(CsvReader, RefusesMalformedText) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"", "T.csv is empty"},
        {"a,b\n1,\"open\n2,3\n", "T.csv line 2: a quoted field is never closed"},
        {"a,b\n\"x\"y,2\n", "T.csv line 2: text follows a closing quote"},
        {"a,b,c\n1,2,3\n\n4,5\n",
         "T.csv line 4: the row has 2 fields where the header names 3 columns"},
        {"a,b,c\n1,2,3,\n", "T.csv line 2: the row has 4 fields where the header names 3 columns"},
        {"a,b\n\"1\n2\"\n", "T.csv line 2: the row has 1 field where the header names 2 columns"},
    };
    for (const auto& c : cases) {
        std::string problem;
        recordsOf(c.text, &problem);
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

}  // namespace
}  // namespace gs::importer
