// The comma-separated text reader: one record at a time, fields as views into the text.
#include "tools/gsimport/csv_reader.h"

namespace gs::importer {

CsvReader::CsvReader(std::string_view text, std::string_view fileName)
    : text_(text), fileName_(fileName) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

bool CsvReader::readHeader() {
    std::vector<std::string_view> names;
    if (!readRecord(names)) {
        if (problem_.empty()) problem_ = fileName_ + " is empty";
        return false;
    }
    header_.assign(names.begin(), names.end());
    return true;
}

int CsvReader::column(std::string_view name) const {
    for (size_t i = 0; i < header_.size(); ++i) {
        if (header_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

bool CsvReader::next() {
    unescaped_.clear();
    if (!readRecord(fields_)) return false;
    // A row cut short or run on past the header has its values in unknown columns.
    if (fields_.size() != header_.size()) {
        const std::size_t n = fields_.size();
        problem_ = fileName_ + " line " + std::to_string(recordLine_) + ": the row has " +
                   std::to_string(n) + (n == 1 ? " field" : " fields") +
                   " where the header names " + std::to_string(header_.size()) + " columns";
        fields_.clear();
        return false;
    }
    return true;
}

std::string_view CsvReader::field(int i) const {
    if (i < 0 || i >= static_cast<int>(fields_.size())) return {};
    return fields_[i];
}

// Reads one record into out; skips blank lines; false at the end or on an error.
bool CsvReader::readRecord(std::vector<std::string_view>& out) {
    out.clear();
    // Blank lines carry no record.
    while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) {
        if (text_[pos_] == '\n') ++lineNumber_;
        ++pos_;
    }
    if (pos_ >= text_.size()) return false;
    recordLine_ = lineNumber_;
    const size_t n = text_.size();
    while (true) {
        if (pos_ < n && text_[pos_] == '"') {
            // Quoted field: runs to the closing quote; "" stands for one quote.
            size_t start = ++pos_;
            bool doubled = false;
            while (true) {
                if (pos_ >= n) {
                    problem_ = fileName_ + " line " + std::to_string(recordLine_) +
                               ": a quoted field is never closed";
                    return false;
                }
                char c = text_[pos_];
                if (c == '"') {
                    if (pos_ + 1 < n && text_[pos_ + 1] == '"') {
                        doubled = true;
                        pos_ += 2;
                        continue;
                    }
                    break;
                }
                if (c == '\n') ++lineNumber_;
                ++pos_;
            }
            std::string_view raw = text_.substr(start, pos_ - start);
            ++pos_;  // the closing quote
            if (doubled) {
                std::string plain;
                plain.reserve(raw.size());
                for (size_t i = 0; i < raw.size(); ++i) {
                    plain += raw[i];
                    if (raw[i] == '"') ++i;
                }
                unescaped_.push_back(std::move(plain));
                out.push_back(unescaped_.back());
            } else {
                out.push_back(raw);
            }
            if (pos_ < n && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r') {
                problem_ = fileName_ + " line " + std::to_string(recordLine_) +
                           ": text follows a closing quote";
                return false;
            }
        } else {
            size_t start = pos_;
            while (pos_ < n && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r')
                ++pos_;
            out.push_back(text_.substr(start, pos_ - start));
        }
        if (pos_ < n && text_[pos_] == ',') {
            ++pos_;
            continue;
        }
        // End of the record: CRLF, LF, a lone CR, or the end of the text.
        if (pos_ < n && text_[pos_] == '\r') ++pos_;
        if (pos_ < n && text_[pos_] == '\n') {
            ++pos_;
            ++lineNumber_;
        }
        return true;
    }
}

}  // namespace gs::importer
