/*
 * Builds a DataReport from a codeplug and the app state. It starts with identity rows, then a
 * channel table whose columns are driven by kChannelColumns. Sections follow in a fixed order:
 * function settings, scan, emergency alarm, DTMF and the contact book. Each channel cell comes
 * either from the channel grid's texts or from a list entry picked by a record field through a
 * pointer to member. Captions are looked up in app.texts by language key.
 */
#include "editing/data_report.h"

#include "codeplug/frequency.h"
#include "codeplug/list_helpers.h"
#include "editing/channel_lists.h"
#include "editing/channel_texts.h"
#include "editing/function_settings_lists.h"
#include "files/display_text.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace krv {

namespace {

using R = ChannelRecord;

// A column of the channel table: the grid's text of `gridColumn`, or the entry of `list` that
// `field` names (the channel editor's lists and check boxes).
struct ChannelColumn {
    const char* name;
    int key;
    int secondKey; // 0, or a second caption joined with a blank
    // A value of -1 means the cell is not taken from the grid; `list` and `field` are used
    // instead.
    int gridColumn;
    TextList (*list)(const LanguageTexts&);
    // Pointer to the ChannelRecord member whose value indexes `list`; null when gridColumn is
    // used.
    std::int16_t R::*field;
};

constexpr ChannelColumn kChannelColumns[] = {
    {"number", LanguageKey(3006), 0, 0, nullptr, nullptr},
    {"rxFrequency", LanguageKey(1101), 0, 1, nullptr, nullptr},
    {"txFrequency", LanguageKey(1140), 0, 2, nullptr, nullptr},
    {"name", LanguageKey(1103), 0, 3, nullptr, nullptr},
    {"step", LanguageKey(1104), 0, 4, nullptr, nullptr},
    {"bandwidth", LanguageKey(1106), 0, 5, nullptr, nullptr},
    {"power", LanguageKey(1109), 0, 7, nullptr, nullptr},
    {"rxTone", LanguageKey(1107), LanguageKey(1112), 8, nullptr, nullptr},
    {"txTone", LanguageKey(1107), LanguageKey(1113), 9, nullptr, nullptr},
    {"busyLock", LanguageKey(1717), 0, -1, BusyLockList, &R::BusyLock},
    {"scanSkip", LanguageKey(1111), 0, -1, OffOnList, &R::ScanSkip},
    {"txInhibit", LanguageKey(1105), 0, -1, OffOnList, &R::TxInhibit},
    {"reverse", LanguageKey(1207), 0, -1, OffOnList, &R::Reverse},
    {"talkaround", LanguageKey(1114), 0, -1, OffOnList, &R::Talkaround},
    {"compander", LanguageKey(1746), 0, -1, OffOnList, &R::Compander},
    {"scrambler", LanguageKey(1742), 0, -1, OffOnList, &R::Scrambler},
};

std::string Caption(const LanguageTexts& texts, int key, int secondKey = 0) {
    std::string caption = texts.GetLanguageText(key);
    if (secondKey != 0)
        caption += " " + texts.GetLanguageText(secondKey);
    return caption;
}

void AddChannels(DataReport& report, const Codeplug& codeplug, const AppState& app,
                 MessageSink& messages) {
    const LanguageTexts& texts = app.texts;
    report.channelsCaption = texts.GetLanguageText(LanguageKey(2737));
    for (const ChannelColumn& column : kChannelColumns)
        report.channelColumns.push_back(
            {column.name, Caption(texts, column.key, column.secondKey), {}});
    const std::vector<std::string> steps = StepList(app.BandCode);
    const ChannelTable& table = codeplug.channels;
    // ChannelCount is clamped to 0..kSize, so a negative or oversized count cannot make the loop
    // read past `entries`.
    const int count = std::clamp<int>(table.ChannelCount, 0, ChannelTable::kSize);
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& channel = table.entries[i];
        ChannelRowTexts cells = ChannelCellTexts(channel, steps, app, messages);
        // The number cell shows ChannelLabel(channel.Number) instead of the grid's own first cell.
        cells[0] = ChannelLabel(channel.Number);
        std::vector<std::string> row;
        for (const ChannelColumn& column : kChannelColumns)
            row.push_back(column.gridColumn >= 0
                              ? cells[static_cast<std::size_t>(column.gridColumn)]
                              : ListTextAtOr(column.list(texts), channel.*column.field, 0));
        report.channels.push_back(std::move(row));
    }
}

// The entry a function settings list shows, as its window shows it.
std::string ShownText(const OptionList& list, const OptionSettings& settings) {
    const ShownEntry entry = ShownOptionEntry(list, settings);
    // When the shown entry has a text that appears in the list, that text is used. An empty text
    // uses the entry's position, and a text missing from the list falls back to index 0. Examples:
    // text "Off" in the list gives "Off"; empty text at position 3 gives items[3].
    if (!entry.text.empty() &&
        std::find(list.items.begin(), list.items.end(), entry.text) != list.items.end())
        return entry.text;
    return ListTextAtOr(list.items, entry.text.empty() ? entry.position : 0, 0);
}

// What the function settings window shows: its lists, the check boxes it offers, the power-on
// message and, when it is on, the power-on password.
SettingsSection FunctionSettings(const Codeplug& codeplug, const LanguageTexts& texts) {
    SettingsSection section{"functionSettings", Caption(texts, LanguageKey(1701)), {}};
    // Every value in this section is read from the edit buffer OptionEditBufferOf returns, not
    // from codeplug.settings.option directly.
    const OptionSettings shown = OptionEditBufferOf(codeplug.settings.option);
    // Lists placed beside Option1702 are reported only in this mode, when Option1702 equals 2.
    const bool secondWorkMode = shown.Option1702 == 2;
    auto& settings = section.settings;
    settings.push_back({"PowerOnMessage", Caption(texts, LanguageKey(1739)),
                        RecordTextForDisplay(shown.PowerOnMessage.Raw())});
    for (const OptionList& list : FunctionSettingsLists(texts, codeplug.channels, shown)) {
        // Requires list names of at least three characters, otherwise substr throws
        // std::out_of_range.
        const std::string name = std::string(list.name).substr(3); // without "cmb"
        // Lists in any other place, or beside Option1702 outside the second mode, are left out.
        if (list.place == OptionListPlace::kLeftColumn ||
            list.place == OptionListPlace::kRightColumn)
            settings.push_back({name, Caption(texts, list.captionKey), ShownText(list, shown)});
        else if (list.place == OptionListPlace::kBesideOption1702 && secondWorkMode)
            settings.push_back({name, Caption(texts, LanguageKey(1715)), ShownText(list, shown)});
    }
    const TextList offOn = OffOnList(texts);
    const std::tuple<const char*, int, int> checks[] = {
        {"Option1732", LanguageKey(1732), shown.Option1732},
        {"Option1818", LanguageKey(1818), shown.Option1818},
        {"Option1819", LanguageKey(1819), shown.Option1819},
    };
    for (const auto& [name, key, value] : checks)
        settings.push_back({name, Caption(texts, key), offOn[value != 0 ? 1 : 0]});
    // The password row appears only when PowerOnPasswordEnabled is exactly 1.
    if (shown.PowerOnPasswordEnabled == 1)
        settings.push_back({"PowerOnPassword", Caption(texts, LanguageKey(1738)),
                            RecordTextForDisplay(shown.PowerOnPassword.Raw())});
    return section;
}

// A section of plain numbers, as the records hold them.
struct NumberRow {
    const char* name;
    int key;
    int value;
};
SettingsSection NumberSection(const char* name, int key, std::initializer_list<NumberRow> rows,
                              const LanguageTexts& texts) {
    SettingsSection section{name, Caption(texts, key), {}};
    for (const NumberRow& row : rows)
        section.settings.push_back({row.name, Caption(texts, row.key), std::to_string(row.value)});
    return section;
}

} // namespace

DataReport MakeDataReport(const Codeplug& codeplug, const AppState& app, MessageSink& messages) {
    const LanguageTexts& texts = app.texts;
    DataReport report;
    // The band row joins the code and its text with a blank, so BandCode 3 gives "3 " followed by
    // bandText.
    report.identity = {
        {"model", Caption(texts, LanguageKey(2301)), app.modelText},
        {"band", Caption(texts, LanguageKey(2302)),
         std::to_string(app.BandCode) + " " + app.bandText},
    };
    AddChannels(report, codeplug, app, messages);
    report.sections.push_back(FunctionSettings(codeplug, texts));

    const ScanSettings& scan = codeplug.settings.scan;
    report.sections.push_back(
        NumberSection("scan", LanguageKey(2400),
                      {{"ScanMode", LanguageKey(2402), scan.ScanMode},
                       {"PriorityMode", LanguageKey(2403), scan.PriorityMode},
                       {"RevertChannel", LanguageKey(2406), scan.RevertChannel},
                       {"PriorityChannel1", LanguageKey(2404), scan.PriorityChannel1},
                       {"PriorityChannel2", LanguageKey(2405), scan.PriorityChannel2}},
                      texts));
    const AlertSettings& alert = codeplug.settings.alert;
    report.sections.push_back(
        NumberSection("emergencyAlarm", LanguageKey(2600),
                      {{"EmergencyMode", LanguageKey(2602), alert.EmergencyMode},
                       {"AlarmTime", LanguageKey(2605), alert.AlarmTime},
                       {"EmergencyChannel", LanguageKey(2610), alert.EmergencyChannel}},
                      texts));

    // This section's caption is the literal "DTMF", not a language text.
    report.sections.push_back({"dtmf",
                               "DTMF",
                               {{"OwnId", Caption(texts, LanguageKey(3002)),
                                 RecordTextForDisplay(codeplug.settings.dtmf.OwnId.Raw())}}});

    SettingsSection book{"contactBook", Caption(texts, LanguageKey(1800)), {}};
    // Entries whose code displays as empty are skipped. The code serves as both the row's name and
    // its caption, and duplicate codes produce duplicate rows.
    for (const ContactBookEntry& entry : codeplug.contactBook) {
        const std::string code = RecordTextForDisplay(entry.Code.Raw());
        if (!code.empty())
            book.settings.push_back({code, code, RecordTextForDisplay(entry.Name.Raw())});
    }
    report.sections.push_back(std::move(book));
    return report;
}

} // namespace krv
