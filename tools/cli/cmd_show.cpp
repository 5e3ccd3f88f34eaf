// `krv660 show`: a data file as the windows show it, as text or as JSON.
#include "app/language_choice.h"
#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_session.h"
#include "editing/data_report.h"
#include "files/data_file.h"
#include "json_writer.h"

#include <algorithm>
#include <iostream>

namespace krv {

namespace {

// Columns a terminal gives a text: two for a wide (CJK) character, one for any other.
std::size_t DisplayWidth(std::string_view text) {
    // Only lead bytes are counted. Continuation bytes (10xxxxxx) are skipped, so "é" (C3 A9)
    // counts as 1, while "中" (E4 B8 AD) has a lead byte of at least 0xE1 and counts as 2.
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80)
            continue;                  // a continuation byte
        width += byte >= 0xE1 ? 2 : 1; // U+1000 and above: wide enough for CJK
    }
    return width;
}

std::string Padded(const std::string& text, std::size_t width) {
    // std::min keeps the blank count from wrapping below zero when the text is already wider. For
    // example, "ab" padded to 5 gets 3 blanks, and "abcdef" padded to 5 gets none.
    return text + std::string(width - std::min(width, DisplayWidth(text)), ' ');
}

void PrintSettings(const std::vector<ShownSetting>& settings, std::ostream& out) {
    for (const ShownSetting& setting : settings)
        out << "  " << setting.caption << ": " << setting.value << '\n';
}

void PrintText(const std::string& file, const std::string& fileCaption, const DataReport& report,
               std::ostream& out) {
    out << fileCaption << ": " << file << '\n';
    for (const ShownSetting& setting : report.identity)
        out << setting.caption << ": " << setting.value << '\n';
    out << report.channelsCaption << ": " << report.channels.size() << '\n';
    // Each column starts at its caption's width and is widened by every cell below it, so the
    // header and all rows line up.
    std::vector<std::size_t> widths;
    for (const ShownSetting& column : report.channelColumns)
        widths.push_back(DisplayWidth(column.caption));
    for (const auto& row : report.channels)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    // The line starts with one blank and each cell adds one more before it, so the first cell sits
    // in column 2. Trailing blanks are trimmed: with widths {4,3} and texts {"No","Hz"} the line
    // is "  No   Hz".
    const auto printRow = [&](const auto& texts) {
        std::string line = " ";
        for (std::size_t c = 0; c < texts.size(); ++c)
            line += " " + Padded(texts[c], widths[c]);
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    };
    std::vector<std::string> captions;
    for (const ShownSetting& column : report.channelColumns)
        captions.push_back(column.caption);
    printRow(captions);
    for (const auto& row : report.channels)
        printRow(row);
    // Sections with no settings are left out of the text output. The JSON output still lists them.
    for (const SettingsSection& section : report.sections) {
        if (section.settings.empty())
            continue;
        out << section.caption << ":\n";
        PrintSettings(section.settings, out);
    }
}

// The settings' names and captions, and their values unless they are column heads.
void WriteSettings(JsonWriter& json, const std::vector<ShownSetting>& settings, bool values) {
    json.BeginArray();
    for (const ShownSetting& setting : settings) {
        json.BeginObject();
        json.Member("name", setting.name);
        json.Member("caption", setting.caption);
        if (values)
            json.Member("value", setting.value);
        json.EndObject();
    }
    json.EndArray();
}

// The identity settings become top-level members named after their setting names, next to "file".
// Each channel row becomes an object keyed by its column's name.
void PrintJson(const std::string& file, const DataReport& report, std::ostream& out) {
    JsonWriter json(out);
    json.BeginObject();
    json.Member("file", file);
    for (const ShownSetting& setting : report.identity)
        json.Member(setting.name, setting.value);
    json.Key("channelColumns");
    WriteSettings(json, report.channelColumns, false);
    json.Key("channels");
    json.BeginArray();
    for (const auto& row : report.channels) {
        json.BeginObject();
        for (std::size_t c = 0; c < row.size(); ++c)
            json.Member(report.channelColumns[c].name, row[c]);
        json.EndObject();
    }
    json.EndArray();
    json.Key("sections");
    json.BeginArray();
    for (const SettingsSection& section : report.sections) {
        json.BeginObject();
        json.Member("name", section.name);
        json.Member("caption", section.caption);
        json.Key("settings");
        WriteSettings(json, section.settings, true);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    // JsonWriter does not end the last line after the closing brace, so the newline is added here.
    out << '\n';
}

int RunShow(CliSession& session, std::span<const std::string> args);

const CliCommand kShowCommand{
    "show", "prints a data file's channels and settings",
    "usage: krv660 show FILE.dat [--language english|chinese] [--json]\n"
    "  Prints the band, the channel table and every setting of a data file and its channel\n"
    "  file with the captions of the program's windows (English unless --language chinese).\n"
    "  --json prints the same as one JSON object for scripts.\n",
    RunShow};

int RunShow(CliSession& session, std::span<const std::string> args) {
    // "--json" is taken out before the shared parser runs, because that parser knows only options
    // that take a value. Only the first occurrence is removed.
    std::vector<std::string> rest(args.begin(), args.end());
    const auto json = std::find(rest.begin(), rest.end(), "--json");
    const bool asJson = json != rest.end();
    if (asJson)
        rest.erase(json);
    int exitCode = 1;
    const auto parsed = ParseCommandArguments(kShowCommand, rest, {"--language"}, 1, exitCode);
    if (!parsed)
        return exitCode;
    const std::string language = parsed->Option("--language").value_or("english");
    // Any language other than the two is rejected before any texts are loaded.
    if (language != "english" && language != "chinese")
        return CliFailure(kShowCommand.name,
                          "--language is english or chinese, not \"" + language + "\"");
    // The language is chosen by index: 2 for chinese, 1 for english.
    SelectLanguage(session.app, session.paths, language == "chinese" ? 2 : 1);
    const std::string& file = parsed->positional[0];
    if (!OpenDataFile(session.Context(), file))
        return 1;
    const DataReport report = MakeDataReport(session.codeplug, session.app, session.messages);
    if (asJson)
        PrintJson(file, report, std::cout);
    else
        PrintText(file, session.app.texts.GetLanguageText(2012), report, std::cout);
    return 0;
}

// The command registers during static initialisation of this file.
const bool kRegistered = RegisterCliCommand(kShowCommand);

} // namespace

} // namespace krv
