#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Comma- or tab-separated text as spreadsheets and other radio programmers write it.

// One record and the line of the text it starts on (counted from 1).
struct DelimitedRecord {
    int line = 0;
    std::vector<std::string> fields;
    bool unclosedQuote = false; // a quoted field ran on to the end of the text
};

// The records of `text`. A UTF-8 byte order mark at its start is skipped; lines end in CR LF, LF
// or CR; a field in double quotes may hold the delimiter, line breaks and doubled quotes ("").
// Lines starting with '#' and records whose fields are all blank are left out.
std::vector<DelimitedRecord> ReadDelimitedText(std::string_view text, char delimiter);

// The delimiter of a pasted text: a tab when its first record line holds one, else a comma.
char GuessDelimiter(std::string_view text);

// One record as a line ending in CR LF. A field holding the delimiter, a double quote, a line
// break or blanks at either end is written in double quotes, its quotes doubled.
std::string DelimitedLine(std::span<const std::string> fields, char delimiter);

} // namespace krv
