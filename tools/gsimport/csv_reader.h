// A reader of comma-separated text (RFC 4180): quoted or bare fields, "" inside quotes,
// commas and line breaks inside quoted fields, CRLF or LF record ends, an optional UTF-8
// byte-order mark. The first record names the columns.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace gs::importer {

class CsvReader {
  public:
    // The text must outlive the reader and every field view it hands out.
    CsvReader(std::string_view text, std::string_view fileName);

    // Reads the header record; false (with problem()) when the text is empty or malformed.
    bool readHeader();
    // Index of the named column, -1 when the header has no such column.
    int column(std::string_view name) const;
    // Reads the next record; false at the end of the text or on a malformed record (then
    // problem() is set): a record with more or fewer fields than the header is malformed.
    // Blank lines are skipped.
    bool next();
    // Field i of the current record; "" outside the record. Views stay valid until the next
    // call of next().
    std::string_view field(int i) const;
    // Line on which the current record begins, counted from 1.
    int line() const { return recordLine_; }
    // The reason the last read failed, "" when none did.
    const std::string& problem() const { return problem_; }
    const std::string& fileName() const { return fileName_; }

  private:
    bool readRecord(std::vector<std::string_view>& out);

    std::string_view text_;
    std::string fileName_;
    size_t pos_ = 0;
    int lineNumber_ = 1;
    int recordLine_ = 0;
    std::vector<std::string> header_;
    std::vector<std::string_view> fields_;
    std::deque<std::string> unescaped_;  // fields whose doubled quotes were undone; a deque
                                         // keeps earlier views valid as it grows
    std::string problem_;
};

}  // namespace gs::importer
