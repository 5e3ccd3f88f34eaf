/*
 * Turns delimited text into checked channel records and channels back into rows. ReadChannelRows
 * splits the text with ReadDelimitedText, decides whether the first record is a header, and builds
 * a ColumnMap from field position to layout column. RowReader then maps each row to CsvFields,
 * assigns a channel number, lays the row on the table's channel or a new one, and collects
 * channels or refusals in ChannelRows. The table is only read during this; StoreChannels applies
 * the result afterwards. ChannelsForRows and ChannelRowsText write rows out, and the text helpers
 * build the confirmation and failure messages from language texts.
 */
#include "editing/channel_import.h"

#include "app/text_utils.h"
#include "codeplug/function_settings.h"
#include "codeplug/number_text.h"
#include "editing/delimited_text.h"

#include <algorithm>
#include <map>

namespace krv {

namespace {

// For each field of a row, the layout's column it holds; nothing for an unknown one.
using ColumnMap = std::vector<std::optional<CsvColumn>>;

// Trims the name and compares it without case against each header name, so " frequency " gives
// kFrequency. The index becomes the enum value, which holds only while kCsvHeader lists the names
// in CsvColumn's order.
std::optional<CsvColumn> ColumnNamed(std::string_view name) {
    for (std::size_t i = 0; i < kCsvHeader.size(); ++i)
        if (EqualsIgnoreCase(TrimBlanks(name), kCsvHeader[i]))
            return static_cast<CsvColumn>(i);
    return std::nullopt;
}

// A header line names the Location or the Frequency column; no row can hold those words there
// (a name has at most 7 characters), while "Tone" or "Skip" may well be a row's values.
bool IsHeader(const DelimitedRecord& record) {
    return std::ranges::any_of(record.fields, [](const std::string& field) {
        const auto column = ColumnNamed(field);
        return column == CsvColumn::kLocation || column == CsvColumn::kFrequency;
    });
}

// Maps position i to column i, so a headerless row is read in layout order.
ColumnMap LayoutColumns() {
    ColumnMap columns;
    for (std::size_t i = 0; i < kCsvColumnCount; ++i)
        columns.push_back(static_cast<CsvColumn>(i));
    return columns;
}

// The header's columns; a name the layout lacks, or one named again, is unknown.
ColumnMap HeaderColumns(const DelimitedRecord& header, std::vector<std::string>& unknown) {
    ColumnMap columns;
    for (const std::string& name : header.fields) {
        auto column = ColumnNamed(name);
        // A repeated name becomes unknown so that only its first field is read; otherwise FieldsOf
        // would let the later field overwrite the earlier one.
        if (column && std::ranges::find(columns, column) != columns.end())
            column.reset();
        // Blank header cells, such as one left by a trailing delimiter, map to nothing but are not
        // reported as unknown.
        if (!column && !TrimBlanks(name).empty())
            unknown.emplace_back(TrimBlanks(name));
        columns.push_back(column);
    }
    return columns;
}

bool Holds(const ColumnMap& columns, CsvColumn column) {
    return std::ranges::find(columns, column) != columns.end();
}

// Stops at the shorter of the map and the row. A column past the row's end stays empty, so a
// headerless three-field row sets only Location, Name and Frequency and leaves every other field
// as the base has it.
CsvFields FieldsOf(const DelimitedRecord& record, const ColumnMap& columns) {
    CsvFields fields;
    for (std::size_t i = 0; i < columns.size() && i < record.fields.size(); ++i)
        if (columns[i])
            fields[static_cast<std::size_t>(*columns[i])] = record.fields[i];
    return fields;
}

// Reads the rows after the header line, each into its channel.
class RowReader {
public:
    // Holds references to the table, the app state and the caller's rows, which must outlive the
    // reader.
    RowReader(const ChannelTable& table, const AppState& app, ColumnMap columns,
              bool shortRowsAllowed, std::optional<int> firstChannel, ChannelRows& rows)
        : table_(table)
        , app_(app)
        , columns_(std::move(columns))
        , shortRowsAllowed_(shortRowsAllowed)
        , firstChannel_(firstChannel)
        , rows_(rows) {}

    void Read(const DelimitedRecord& record, int rowIndex) {
        if (record.unclosedQuote)
            return Refuse(record.line, RowProblem::kUnclosedQuote, {});
        // Rows without a header line may stop short: a spreadsheet copies the columns it shows.
        const bool fits = shortRowsAllowed_ ? record.fields.size() <= columns_.size()
                                            : record.fields.size() == columns_.size();
        if (!fits)
            return Refuse(record.line, RowProblem::kFieldCount,
                          {std::to_string(record.fields.size()), std::to_string(columns_.size())});
        const CsvFields fields = FieldsOf(record, columns_);
        const auto number = ChannelNumber(fields, rowIndex, record.line);
        // ChannelNumber has already recorded the refusal.
        if (!number)
            return;
        const int index = ChannelIndexOf(table_, *number);
        // Basing the row on the stored entry means the fields the row omits keep their current
        // values.
        const ChannelRecord base = index >= 0 ? table_.entries[static_cast<std::size_t>(index)]
                                              : NewImportedChannel(*number);
        auto channel = ChannelFromCsvFields(fields, *number, base, app_);
        if (auto* refusal = std::get_if<RowRefusal>(&channel)) {
            refusal->line = record.line;
            rows_.refusals.push_back(std::move(*refusal));
            return;
        }
        rows_.channels.push_back(std::get<ChannelRecord>(channel));
    }

private:
    void Refuse(int line, RowProblem problem, std::vector<std::string> values) {
        rows_.refusals.push_back({line, problem, std::move(values)});
    }

    // With firstChannel, row n goes to firstChannel + n whatever its Location: first channel 10
    // and row index 2 give 12. The index counts every data row, refused ones too, so a refused row
    // still uses up its number.
    std::optional<int> ChannelNumber(const CsvFields& fields, int rowIndex, int line) {
        std::optional<long> number;
        std::string written;
        if (firstChannel_) {
            number = *firstChannel_ + rowIndex;
            written = std::to_string(*number);
            if (*number > ChannelTable::kRegularChannels)
                number.reset();
        } else {
            written =
                TrimBlanks(fields[static_cast<std::size_t>(CsvColumn::kLocation)].value_or(""));
            // ParseDecimal is given the range 1 to kRegularChannels; when it yields no number, the
            // text as written goes into a kLocation refusal.
            number = ParseDecimal(written, 1, ChannelTable::kRegularChannels);
        }
        if (!number) {
            Refuse(line, RowProblem::kLocation, {written});
            return std::nullopt;
        }
        const auto [first, added] = firstLines_.try_emplace(static_cast<int>(*number), line);
        if (!added) {
            Refuse(line, RowProblem::kRepeatedChannel,
                   {std::to_string(*number), std::to_string(first->second)});
            return std::nullopt;
        }
        return static_cast<int>(*number);
    }

    const ChannelTable& table_;
    const AppState& app_;
    ColumnMap columns_;
    bool shortRowsAllowed_;
    std::optional<int> firstChannel_;
    ChannelRows& rows_;
    std::map<int, int> firstLines_; // channel -> the line that named it
};

bool HasFrequency(const ChannelRecord& channel) {
    // A channel counts as holding a frequency only when the stripped receive frequency is
    // non-empty and made only of digits.
    const std::string digits = channel.RxFrequency.Stripped();
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
}

// The refusals, one "line N: reason" a line, the first `shown` of them and a count of the rest.
std::string RefusalLines(const ChannelRows& rows, const LanguageTexts& texts, std::size_t shown) {
    // With 20 refusals and 15 shown, this writes 15 lines and then text 6112 filled with 5.
    std::string text;
    for (std::size_t i = 0; i < rows.refusals.size() && i < shown; ++i)
        text += RowRefusalText(rows.refusals[i], texts) + "\n";
    if (rows.refusals.size() > shown)
        text += FillPlaceholders(texts.GetLanguageText(LanguageKey(6112)),
                                 {std::to_string(rows.refusals.size() - shown)}) +
                "\n";
    return text;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

} // namespace

ChannelRows ReadChannelRows(std::string_view text, char delimiter, const ChannelTable& table,
                            const AppState& app, std::optional<int> firstChannel) {
    ChannelRows rows;
    const std::vector<DelimitedRecord> records = ReadDelimitedText(text, delimiter);
    // Empty text yields no channels and no refusal.
    if (records.empty())
        return rows;
    const bool header = IsHeader(records.front());
    ColumnMap columns =
        header ? HeaderColumns(records.front(), rows.unknownColumns) : LayoutColumns();
    for (const CsvColumn needed : {CsvColumn::kLocation, CsvColumn::kFrequency}) {
        // A paste numbers rows from firstChannel, so only Frequency is required then. A missing
        // required column refuses the whole text at the header's line and reads no row. Only a
        // header can trigger this, since LayoutColumns holds every column.
        if (needed == CsvColumn::kLocation && firstChannel)
            continue;
        if (!Holds(columns, needed)) {
            const auto name = kCsvHeader[static_cast<std::size_t>(needed)];
            rows.refusals.push_back(
                {records.front().line, RowProblem::kMissingColumn, {std::string(name)}});
            return rows;
        }
    }
    // Headerless rows may be short; rows under a header must match it.
    RowReader reader(table, app, std::move(columns), !header, firstChannel, rows);
    // row counts data rows from 0, so the first data row goes to firstChannel itself.
    for (std::size_t i = header ? 1 : 0, row = 0; i < records.size(); ++i, ++row)
        reader.Read(records[i], static_cast<int>(row));
    return rows;
}

std::vector<int> ChannelsReplaced(const ChannelTable& table,
                                  const std::vector<ChannelRecord>& channels) {
    std::vector<int> numbers;
    for (const ChannelRecord& channel : channels)
        numbers.push_back(channel.Number);
    // Passing the numbers filters them to channels in use, sorted and without repeats.
    return ChannelsForRows(table, numbers);
}

void StoreChannels(Codeplug& codeplug, const std::vector<ChannelRecord>& channels) {
    // Works on a copy and assigns it once. A number already present is replaced in place; a new
    // one goes at ChannelCount while there is room, and once ChannelCount reaches kSize a new
    // channel is not stored.
    ChannelTable table = codeplug.channels;
    for (const ChannelRecord& channel : channels) {
        const int index = ChannelIndexOf(table, channel.Number);
        if (index >= 0)
            table.entries[static_cast<std::size_t>(index)] = channel;
        else if (table.ChannelCount >= 0 && table.ChannelCount < ChannelTable::kSize)
            table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
    }
    codeplug.channels = table;
    // Runs after the table is assigned, so the repair sees the stored channels.
    RepairChannelReferences(codeplug.channels, codeplug.settings.scan, codeplug.settings.alert);
}

std::vector<int> ChannelsForRows(const ChannelTable& table,
                                 const std::optional<std::vector<int>>& numbers) {
    std::vector<int> found;
    // Clamping keeps a negative or oversized ChannelCount from reading outside entries.
    const int count = std::clamp<int>(table.ChannelCount, 0, ChannelTable::kSize);
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& channel = table.entries[static_cast<std::size_t>(i)];
        const int number = channel.Number;
        const bool wanted = !numbers || std::ranges::find(*numbers, number) != numbers->end();
        // Takes a number only once, even if several entries carry it, and only when it is a valid
        // regular channel with a digit frequency.
        if (wanted && number >= 1 && number <= ChannelTable::kRegularChannels &&
            channel.Valid == 1 && HasFrequency(channel) &&
            std::ranges::find(found, number) == found.end())
            found.push_back(number);
    }
    std::ranges::sort(found);
    return found;
}

std::string ChannelRowsText(const ChannelTable& table, const std::vector<int>& numbers,
                            std::int16_t bandCode, char delimiter) {
    const std::vector<std::string> header(kCsvHeader.begin(), kCsvHeader.end());
    // The header line is written even when no number is given; a number missing from the table
    // writes no row.
    std::string text = DelimitedLine(header, delimiter);
    for (const int number : numbers) {
        const int index = ChannelIndexOf(table, number);
        if (index >= 0)
            text += DelimitedLine(
                ChannelToCsvRow(table.entries[static_cast<std::size_t>(index)], bandCode),
                delimiter);
    }
    return text;
}

std::string ChannelNumbersText(const std::vector<int>& numbers) {
    std::vector<std::string> parts;
    // Collapses runs of consecutive numbers: {1,2,3,8,12,13,14} gives "1-3, 8, 12-14". The input
    // should be ascending; a repeat breaks a run, so {3,3} gives "3, 3".
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        parts.push_back(std::to_string(numbers[i]) +
                        (last > i ? "-" + std::to_string(numbers[last]) : ""));
        i = last + 1;
    }
    return Joined(parts);
}

std::string StoreQuestionText(const ChannelRows& rows, const std::vector<int>& replaced,
                              const LanguageTexts& texts, int questionKey,
                              std::size_t shownRefusals) {
    std::vector<int> numbers;
    for (const ChannelRecord& channel : rows.channels)
        numbers.push_back(channel.Number);
    // rows.channels keeps text order; sorting lets ChannelNumbersText find the runs.
    std::ranges::sort(numbers);
    // Sections follow in order: the count and numbers (6105), the replaced channels (6106) if any,
    // the refusal count (6107) with its lines, the unknown columns (6108), then a blank line and
    // the question.
    std::string text =
        FillPlaceholders(texts.GetLanguageText(LanguageKey(6105)),
                         {std::to_string(numbers.size()), ChannelNumbersText(numbers)}) +
        "\n";
    if (!replaced.empty())
        text += FillPlaceholders(texts.GetLanguageText(LanguageKey(6106)),
                                 {ChannelNumbersText(replaced)}) +
                "\n";
    if (!rows.refusals.empty())
        text += "\n" +
                FillPlaceholders(texts.GetLanguageText(LanguageKey(6107)),
                                 {std::to_string(rows.refusals.size())}) +
                "\n" + RefusalLines(rows, texts, shownRefusals);
    if (!rows.unknownColumns.empty())
        text += "\n" +
                FillPlaceholders(texts.GetLanguageText(LanguageKey(6108)),
                                 {Joined(rows.unknownColumns)}) +
                "\n";
    return text + "\n" + texts.GetLanguageText(questionKey);
}

std::string NothingStoredText(const ChannelRows& rows, const LanguageTexts& texts,
                              std::size_t shownRefusals) {
    // A blank line separates the refusals from text 6110 only when there are refusals.
    return RefusalLines(rows, texts, shownRefusals) + (rows.refusals.empty() ? "" : "\n") +
           texts.GetLanguageText(LanguageKey(6110));
}

} // namespace krv
