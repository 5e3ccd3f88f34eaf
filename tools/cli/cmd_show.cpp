// `krv660 show`: a data file as readable text.
#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_session.h"
#include "codeplug/frequency.h"
#include "codeplug/tones.h"
#include "editing/transmit_frequency.h"
#include "files/data_file.h"
#include "files/display_text.h"

#include <cstdio>
#include <iostream>
#include <tuple>

namespace krv {

namespace {

std::string ToneText(const FixedText<4>& code, const AppState& app) {
    std::string raw = code.Raw();
    DefaultEmptyToneCode(raw);
    return ToneCodeToText(raw, ToneOffText(app.texts));
}

std::string ShownTransmit(const ChannelRecord& record, const std::string& rx, CliSession& session) {
    const auto tx = ShownTransmitFrequency(record, rx, 1);
    ShowWarning(session.messages, FrequencyWarningText(tx.warning, session.app.texts));
    return tx.value;
}

std::string Cell(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text + ' ';
}

void PrintChannels(CliSession& session, std::ostream& out) {
    const ChannelTable& table = session.codeplug.channels;
    out << "Channels: " << table.ChannelCount << '\n';
    out << "  " << Cell("No.", 4) << Cell("Name", 7) << Cell("Rx MHz", 10) << Cell("Tx MHz", 10)
        << Cell("Rx tone", 9) << Cell("Tx tone", 9) << Cell("Power", 6) << Cell("Band", 5)
        << "Scan skip\n";
    static const char* const kPower[] = {"high", "mid", "low"};
    static const char* const kBandwidth[] = {"25K", "20K", "12.5K"};
    for (int i = 0; i < table.ChannelCount; ++i) {
        const ChannelRecord& record = table.entries[i];
        const auto shown = DigitsToFrequency(record.RxFrequency.Raw(), session.app.limits);
        ShowWarning(session.messages, FrequencyWarningText(shown.warning, session.app.texts));
        const std::string& rx = shown.value;
        out << "  " << Cell(ChannelLabel(record.Number), 4)
            << Cell(RecordTextForDisplay(record.Name.Raw()), 7) << Cell(rx, 10)
            << Cell(ShownTransmit(record, rx, session), 10)
            << Cell(ToneText(record.RxTone, session.app), 9)
            << Cell(ToneText(record.TxTone, session.app), 9)
            << Cell(kPower[std::clamp<int>(record.Power, 0, 2)], 6)
            << Cell(kBandwidth[std::clamp<int>(record.Bandwidth, 0, 2)], 5)
            << (record.ScanSkip ? "yes" : "no") << '\n';
    }
}

// Name and value of every field of a settings record that the table lists.
template <class Record, class... Members>
void PrintFields(std::ostream& out, const char* title, const Record& record,
                 const std::tuple<std::pair<const char*, Members>...>& fields) {
    out << title << ":\n";
    std::apply(
        [&](const auto&... field) {
            ((out << "  " << field.first << " = " << +(record.*field.second) << '\n'), ...);
        },
        fields);
}

void PrintSettings(CliSession& session, std::ostream& out) {
    const SettingsRecord& settings = session.codeplug.settings;
    const OptionSettings& option = settings.option;
    out << "Function settings:\n"
        << "  PowerOnMessage = " << RecordTextForDisplay(option.PowerOnMessage.Raw()) << '\n'
        << "  PowerOnPasswordEnabled = " << option.PowerOnPasswordEnabled << '\n'
        << "  PowerOnPassword = " << RecordTextForDisplay(option.PowerOnPassword.Raw()) << '\n';
    using O = OptionSettings;
    PrintFields(
        out, "Options", option,
        std::make_tuple(
            std::pair("Option1702", &O::Option1702), std::pair("Option1703", &O::Option1703),
            std::pair("OptionChannel", &O::OptionChannel), std::pair("Option1705", &O::Option1705),
            std::pair("Option1707", &O::Option1707), std::pair("Option1709", &O::Option1709),
            std::pair("Option1710", &O::Option1710), std::pair("ToneBurst", &O::ToneBurst),
            std::pair("Option1712", &O::Option1712), std::pair("Option1713", &O::Option1713),
            std::pair("Option1714", &O::Option1714),
            std::pair("TailElimination", &O::TailElimination),
            std::pair("Option1718", &O::Option1718), std::pair("Option1719", &O::Option1719),
            std::pair("Option1730", &O::Option1730), std::pair("Option1731", &O::Option1731),
            std::pair("Option1732", &O::Option1732), std::pair("Option1796", &O::Option1796),
            std::pair("ExtendedChannels", &O::ExtendedChannels)));
    using S = ScanSettings;
    PrintFields(out, "Scan", settings.scan,
                std::make_tuple(std::pair("ScanMode", &S::ScanMode),
                                std::pair("PriorityMode", &S::PriorityMode),
                                std::pair("RevertChannel", &S::RevertChannel),
                                std::pair("PriorityChannel1", &S::PriorityChannel1),
                                std::pair("PriorityChannel2", &S::PriorityChannel2)));
    using A = AlertSettings;
    PrintFields(out, "Emergency alarm", settings.alert,
                std::make_tuple(std::pair("EmergencyMode", &A::EmergencyMode),
                                std::pair("AlarmTime", &A::AlarmTime),
                                std::pair("EmergencyChannel", &A::EmergencyChannel)));
    out << "DTMF:\n  OwnId = " << RecordTextForDisplay(settings.dtmf.OwnId.Raw()) << '\n';
    int used = 0;
    for (const ContactBookEntry& entry : session.codeplug.contactBook) {
        const std::string code = RecordTextForDisplay(entry.Code.Raw());
        if (code.empty())
            continue;
        if (used++ == 0)
            out << "Contact book:\n";
        out << "  " << Cell(code, 5) << RecordTextForDisplay(entry.Name.Raw()) << '\n';
    }
}

int RunShow(CliSession& session, std::span<const std::string> args);

const CliCommand kShowCommand{"show", "prints a data file's channels and settings",
                              "usage: krv660 show FILE.dat\n"
                              "  Prints the band, the channel table and the settings of a data "
                              "file and its channel file.\n",
                              RunShow};

int RunShow(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto parsed = ParseCommandArguments(kShowCommand, args, {}, 1, exitCode);
    if (!parsed)
        return exitCode;
    if (!OpenDataFile(session.Context(), parsed->positional[0]))
        return 1;
    std::cout << "File: " << parsed->positional[0] << '\n'
              << "Band: " << session.app.BandCode << ' ' << session.app.bandText << '\n';
    PrintChannels(session, std::cout);
    PrintSettings(session, std::cout);
    return 0;
}

const bool kRegistered = RegisterCliCommand(kShowCommand);

} // namespace

} // namespace krv
