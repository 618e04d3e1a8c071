#pragma once
// The reader of the reference tables committed under tools/refdata/data: comma-separated fields
// under a header line of column names. A field may be quoted ("a, b", with "" for a quote inside
// it); lines may end in CR LF; blank lines are skipped.
//
// Whatever would let a reference test pass without comparing anything throws
// ReferenceTableError with the file's name, so the test reading the table fails: a file that
// cannot be read, no header, a header with no rows, a row whose field count differs from the
// header's, a column the header lacks, a field read as a number that is not one.

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace testsupport {

class ReferenceTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

struct TableHead {
    std::string file;
    std::vector<std::string> columns;
};

[[noreturn]] inline void Fail(const std::string &file, int line, const std::string &what) {
    std::ostringstream message;
    message << "reference table " << file;
    if (line > 0) message << " line " << line;
    message << ": " << what;
    throw ReferenceTableError(message.str());
}

struct Record {
    int line;
    std::vector<std::string> fields;
};

// The records of `text`, each with the line it starts on.
inline std::vector<Record> SplitRecords(const std::string &text, const std::string &file) {
    std::vector<Record> records;
    Record record{1, {}};
    std::string field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the current field was quoted, so nothing but , or a line end may follow
    int line = 1;
    auto endField = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
        wasQuoted = false;
    };
    auto endRecord = [&] {
        const bool blank = record.fields.empty() && field.empty() && !wasQuoted;
        if (!blank) {
            endField();
            records.push_back(std::move(record));
        }
        record = Record{line + 1, {}};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == ',') {
            endField();
        } else if (c == '\n') {
            endRecord();
            ++line;
        } else if (wasQuoted) {
            Fail(file, line, "text after the closing quote of a field");
        } else if (c == '"') {
            if (!field.empty()) Fail(file, line, "a quote inside an unquoted field");
            quoted = wasQuoted = true;
        } else {
            field += c;
        }
    }
    if (quoted) Fail(file, record.line, "a quoted field is not closed");
    endRecord();
    return records;
}

}  // namespace detail

// One row of a table; it keeps the table's file name and column names, so it can be copied
// on its own and still name where it came from.
class ReferenceRow {
public:
    ReferenceRow(std::shared_ptr<const detail::TableHead> head, int line, std::vector<std::string> fields)
        : head_(std::move(head)), line_(line), fields_(std::move(fields)) {}

    const std::string &File() const { return head_->file; }
    int Line() const { return line_; }

    // The field's text as written, without its quotes.
    const std::string &Text(std::string_view column) const { return fields_[Index(column)]; }

    // The field read as a double; blanks around the number are allowed. A value below the range of
    // a double (a far tail probability) reads as the nearest double, 0 or a subnormal; one beyond
    // it is refused.
    double Number(std::string_view column) const {
        const std::string &text = Text(column);
        const char *first = text.data();
        const char *last = first + text.size();
        while (first < last && (*first == ' ' || *first == '\t')) ++first;
        while (last > first && (last[-1] == ' ' || last[-1] == '\t')) --last;
        if (first < last && *first == '+') ++first;
        double value = 0.0;
        std::from_chars_result read = std::from_chars(first, last, value);
        if (read.ec == std::errc::result_out_of_range) {
            long double wide = 0.0L;
            read = std::from_chars(first, last, wide);
            if (read.ec == std::errc() && std::fabs(wide) < 1.0L) {
                value = static_cast<double>(wide);
            } else if (read.ec == std::errc::result_out_of_range && BelowOne(first, last)) {
                // Below even a long double (1e-8526, say): the nearest double is 0.
                value = *first == '-' ? -0.0 : 0.0;
                read.ec = std::errc();
            } else {
                read.ec = std::errc::result_out_of_range;
            }
        }
        if (first == last || read.ec != std::errc() || read.ptr != last)
            detail::Fail(File(), line_, "column " + std::string(column) + ": \"" + text + "\" is not a number");
        return value;
    }

    // column=text for every column, for a failure message.
    std::string Describe() const {
        std::string text;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (i > 0) text += ' ';
            text += head_->columns[i] + "=" + fields_[i];
        }
        return text;
    }

private:
    // Whether a number text that no floating type holds has a negative exponent.
    static bool BelowOne(const char *first, const char *last) {
        for (const char *c = first; c + 1 < last; ++c)
            if ((*c == 'e' || *c == 'E') && c[1] == '-') return true;
        return false;
    }

    std::size_t Index(std::string_view column) const {
        const std::vector<std::string> &columns = head_->columns;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == column) return i;
        std::string known;
        for (const std::string &name : columns) known += (known.empty() ? "" : ", ") + name;
        detail::Fail(File(), 0, "no column \"" + std::string(column) + "\" (it has " + known + ")");
    }

    std::shared_ptr<const detail::TableHead> head_;
    int line_;
    std::vector<std::string> fields_;
};

class ReferenceTable {
public:
    ReferenceTable(std::shared_ptr<const detail::TableHead> head, std::vector<ReferenceRow> rows)
        : head_(std::move(head)), rows_(std::move(rows)) {}

    const std::string &File() const { return head_->file; }
    const std::vector<std::string> &Columns() const { return head_->columns; }
    const std::vector<ReferenceRow> &Rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::shared_ptr<const detail::TableHead> head_;
    std::vector<ReferenceRow> rows_;
};

// The table in `path`, with at least one row.
inline ReferenceTable ReadTable(const std::filesystem::path &path) {
    const std::string file = path.string();
    std::ifstream in(path, std::ios::binary);
    if (!in) detail::Fail(file, 0, "cannot be opened");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) detail::Fail(file, 0, "cannot be read");

    std::vector<detail::Record> records = detail::SplitRecords(text, file);
    if (records.empty()) detail::Fail(file, 0, "is empty: no header line");
    auto head = std::make_shared<detail::TableHead>(detail::TableHead{file, std::move(records.front().fields)});
    for (std::size_t i = 0; i < head->columns.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (head->columns[i] == head->columns[j])
                detail::Fail(file, 1, "column \"" + head->columns[i] + "\" twice");
    if (records.size() == 1) detail::Fail(file, 0, "has a header but no rows");

    std::vector<ReferenceRow> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        detail::Record &record = records[r];
        if (record.fields.size() != head->columns.size())
            detail::Fail(file,
                         record.line,
                         std::to_string(record.fields.size()) + " fields under a header of " +
                             std::to_string(head->columns.size()));
        rows.emplace_back(head, record.line, std::move(record.fields));
    }
    return ReferenceTable(std::move(head), std::move(rows));
}

#ifdef QUANTARA_REFERENCE_DIR
// A table of tools/refdata/data by its file name.
inline ReferenceTable ReadReferenceTable(const std::string &name) {
    return ReadTable(std::filesystem::path(QUANTARA_REFERENCE_DIR) / name);
}
#endif

}  // namespace testsupport
