/*
 * Splits comma- or tab-separated text into records and writes records back as lines.
 * ReadDelimitedText skips a leading UTF-8 byte order mark and hands the rest to DelimitedReader,
 * which walks the text once with one cursor and counts lines so each record knows where it began.
 * GuessDelimiter looks only at the first line that is neither a comment nor blank. DelimitedLine
 * is the writing side and quotes only the fields that need it.
 */
#include "editing/delimited_text.h"

#include <algorithm>

namespace krv {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An empty field counts as blank too, so an empty line (one empty field) or a line of ",," (three
// empty fields) is dropped by ReadAll.
bool IsBlank(const std::string& field) {
    return field.find_first_not_of(" \t") == std::string::npos;
}

// Reads one text from its start to its end, a character at a time.
class DelimitedReader {
public:
    DelimitedReader(std::string_view text, char delimiter)
        : text_(text)
        , delimiter_(delimiter) {}

    std::vector<DelimitedRecord> ReadAll() {
        std::vector<DelimitedRecord> records;
        while (at_ < text_.size()) {
            // A '#' is a comment only where a record starts; further into a line, or inside a
            // quoted field that runs onto the next line, it is an ordinary character.
            if (text_[at_] == '#') {
                SkipLine();
                continue;
            }
            DelimitedRecord record = ReadRecord();
            // A record whose quote never closed is kept even when its fields are blank.
            if (record.unclosedQuote || !std::ranges::all_of(record.fields, IsBlank))
                records.push_back(std::move(record));
        }
        return records;
    }

private:
    bool AtLineEnd() const { return text_[at_] == '\n' || text_[at_] == '\r'; }

    // Past one line break: CR LF, LF or CR.
    void SkipLineBreak() {
        // CR LF is one break: the extra step passes the CR, and the line count still rises by one.
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')
            ++at_;
        ++at_;
        ++line_;
    }

    void SkipLine() {
        while (at_ < text_.size() && !AtLineEnd())
            ++at_;
        if (at_ < text_.size())
            SkipLineBreak();
    }

    DelimitedRecord ReadRecord() {
        // The line is taken before reading because a quoted field can move line_ on. Starting with
        // one empty field means a line without a delimiter gives one field, and each delimiter
        // adds the next one: "a,,b" gives "a", "", "b".
        DelimitedRecord record{.line = line_, .fields = {std::string()}};
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (AtLineEnd()) {
                SkipLineBreak();
                return record;
            }
            ++at_;
            if (c == delimiter_)
                record.fields.emplace_back();
            else if (c == '"' && record.fields.back().empty())
                record.unclosedQuote = !ReadQuoted(record.fields.back());
            else
                record.fields.back() += c;
        }
        // A last line without a line break still gives its record.
        return record;
    }

    // The rest of a quoted field after its opening quote; false when no closing quote comes.
    bool ReadQuoted(std::string& field) {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                // Inside quotes, "a""b" reads as a"b.
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    field += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                return true;
            }
            if (AtLineEnd()) {
                // A line break inside quotes stays in the field as written (CR LF stays two
                // characters) and still counts a line, so later records report their own lines.
                const std::size_t from = at_;
                SkipLineBreak();
                field.append(text_.substr(from, at_ - from));
                continue;
            }
            field += c;
            ++at_;
        }
        // The field keeps what was read up to the end of the text.
        return false;
    }

    std::string_view text_;
    char delimiter_;
    std::size_t at_ = 0;
    int line_ = 1;
};

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

bool NeedsQuotes(const std::string& field, char delimiter) {
    // An empty field is written bare. A field with a blank at either end, such as " a", is written
    // in quotes.
    if (field.empty())
        return false;
    return field.find_first_of(std::string{delimiter, '"', '\r', '\n'}) != std::string::npos ||
           field.front() == ' ' || field.back() == ' ';
}

} // namespace

std::vector<DelimitedRecord> ReadDelimitedText(std::string_view text, char delimiter) {
    return DelimitedReader(WithoutByteOrderMark(text), delimiter).ReadAll();
}

char GuessDelimiter(std::string_view text) {
    text = WithoutByteOrderMark(text);
    while (!text.empty()) {
        // On the last line find_first_of finds nothing, so the line runs to the end of the text.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        // Only spaces count as blank here, so a line of tabs alone picks the tab.
        if (!line.starts_with('#') && line.find_first_not_of(" ") != std::string_view::npos)
            return line.find('\t') != std::string_view::npos ? '\t' : ',';
        // Only one break character is passed, so the LF of a CR LF leaves an empty line that the
        // next pass skips as blank.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return ',';
}

std::string DelimitedLine(std::span<const std::string> fields, char delimiter) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += delimiter;
        if (!NeedsQuotes(fields[i], delimiter)) {
            line += fields[i];
            continue;
        }
        line += '"';
        for (const char c : fields[i]) {
            // a"b is written as "a""b".
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    // Every line ends in CR LF, the last one too; no fields give just "\r\n".
    return line + "\r\n";
}

} // namespace krv
