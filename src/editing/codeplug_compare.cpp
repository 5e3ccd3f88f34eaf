#include "editing/codeplug_compare.h"

#include "codeplug/address_map.h"
#include "codeplug/bulk_codec.h"
#include "codeplug/frequency.h"
#include "codeplug/tones.h"
#include "editing/frequency_value.h"
#include "files/display_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

namespace krv {

namespace {

// How a plain field's value reads.
enum class Shown { Number, Text, Megahertz, Tone };

// A field's member name (turned into words) and how its value reads. Array fields name their
// elements: "M" gives "M1", "M2" ..; "code " gives "code 1" ..
struct FieldName {
    std::string_view name;
    Shown shown = Shown::Number;
};

// The names of a record's fields, in the order of RecordFields<R>::kList.
template <class R> struct FieldNames;

template <> struct FieldNames<ChannelRecord> {
    static constexpr FieldName kNames[] = {{"Number"},
                                           {"Valid"},
                                           {"ScanSkip"},
                                           {"RxFrequency", Shown::Megahertz},
                                           {"OffsetFrequency", Shown::Megahertz},
                                           {"Name", Shown::Text},
                                           {"StepIndex"},
                                           {"TxInhibit"},
                                           {"Bandwidth"},
                                           {"TxDcsInverted"},
                                           {"reservedTxBit"},
                                           {"reserved1"},
                                           {"reserved2"},
                                           {"reserved3"},
                                           {"OffsetDirection"},
                                           {"Power"},
                                           {"Talkaround"},
                                           {"RxDcsInverted"},
                                           {"reservedRxBit"},
                                           {"Compander"},
                                           {"reserved4"},
                                           {"flagA"},
                                           {"flagB"},
                                           {"TxCtcssIndex"},
                                           {"RxCtcssIndex"},
                                           {"TxDcsIndex"},
                                           {"RxDcsIndex"},
                                           {"SignallingType"},
                                           {"reserved5"},
                                           {"TwoToneIndex"},
                                           {"FiveToneIndex"},
                                           {"PttId"},
                                           {"Reverse"},
                                           {"Scrambler"},
                                           {"DtmfPttId"},
                                           {"FiveTonePttId"},
                                           {"SquelchMode"},
                                           {"DtmfMemoryIndex"},
                                           {"ExtraDisplay"},
                                           {"BusyLock"},
                                           {"reservedBusyByte"},
                                           {"PttIdDecode"},
                                           {"PttIdCode", Shown::Text},
                                           {"RxTone", Shown::Tone},
                                           {"TxTone", Shown::Tone}};
};

template <> struct FieldNames<OptionSettings> {
    static constexpr FieldName kNames[] = {{"Option1702"},
                                           {"Option1703"},
                                           {"OptionChannel"},
                                           {"Option1705"},
                                           {"Option1707"},
                                           {"Option1796"},
                                           {"Option1709"},
                                           {"Option1710"},
                                           {"ToneBurst"},
                                           {"Option1712"},
                                           {"Option1713"},
                                           {"Option1714"},
                                           {"Option1716"},
                                           {"TailElimination"},
                                           {"OptionBusyLock"},
                                           {"Option1730"},
                                           {"Option1731"},
                                           {"Option1732"},
                                           {"Option1718"},
                                           {"Option1719"},
                                           {"Option1706"},
                                           {"Option1708"},
                                           {"Option1715"},
                                           {"PowerOnMessage", Shown::Text},
                                           {"PowerOnPasswordEnabled"},
                                           {"PowerOnPassword", Shown::Text},
                                           {"toneCode1", Shown::Tone},
                                           {"toneCode2", Shown::Tone},
                                           {"WeatherChannel"},
                                           {"reserved1"},
                                           {"reserved2"},
                                           {"DisplayColor"},
                                           {"ExtendedChannels"},
                                           {"Option1728"},
                                           {"Option1818"},
                                           {"Option1819"}};
};

template <> struct FieldNames<ScanSettings> {
    static constexpr FieldName kNames[] = {
        {"ScanMode"},       {"PriorityMode"},    {"RevertChannel"},  {"LookBackTimeA"},
        {"LookBackTimeB"},  {"RxResumeDelay"},   {"TxResumeDelay"},  {"ScanType"},
        {"ScanEntryTone"},  {"WaitTime"},        {"PriorityGroup1"}, {"PriorityChannel1"},
        {"PriorityGroup2"}, {"PriorityChannel2"}};
};

template <> struct FieldNames<AlertSettings> {
    static constexpr FieldName kNames[] = {{"EmergencyMode"},          {"EmergencyIdType"},
                                           {"EmergencyIdCode"},        {"AlarmTime"},
                                           {"EmergencyTxTime"},        {"EmergencyRxTime"},
                                           {"EmergencyChannelSelect"}, {"EmergencyChannel"},
                                           {"EmergencyCycles"},        {"LoneWorkerAutoDetect"},
                                           {"LoneWorkerPreAlertTime"}, {"LoneWorkerTime"}};
};

template <> struct FieldNames<DtmfSettings> {
    static constexpr FieldName kNames[] = {{"M"},
                                           {"BotCode"},
                                           {"EotCode"},
                                           {"KillCode"},
                                           {"StunCode"},
                                           {"AniEnabled"},
                                           {"ToneTimeIndex"},
                                           {"PttIdMode"},
                                           {"OwnId", Shown::Text},
                                           {"SeparatorDigit"},
                                           {"GroupDigit"},
                                           {"DecodeResponse"},
                                           {"FirstDigitDelay"},
                                           {"PreSendDelay"},
                                           {"ResetTime"},
                                           {"PostSendDelay"},
                                           {"PauseTime"},
                                           {"SideTone"}};
};

template <> struct FieldNames<ContactBookEntry> {
    static constexpr FieldName kNames[] = {{"Index"}, {"Code", Shown::Text}, {"Name", Shown::Text}};
};

template <> struct FieldNames<TwoToneCode> {
    static constexpr FieldName kNames[] = {{"EmptyFlag"}, {"Tone1Divider"}, {"Tone2Divider"},
                                           {"Tone1"},     {"Tone2"},        {"Name", Shown::Text}};
};

template <> struct FieldNames<TwoToneSettings> {
    static constexpr FieldName kNames[] = {{"DecodeFirstTone"},
                                           {"DecodeSecondTone"},
                                           {"DecodeFormat"},
                                           {"DecodeFirstDivider"},
                                           {"DecodeSecondDivider"},
                                           {"EncodeTime4"},
                                           {"DecodeResponse"},
                                           {"SideTone"},
                                           {"ToneA"},
                                           {"ToneB"},
                                           {"ToneC"},
                                           {"ToneD"},
                                           {"EncodeTime1"},
                                           {"EncodeTime2"},
                                           {"EncodeTime3"},
                                           {"EncodeGap"},
                                           {"code "}};
};

template <> struct FieldNames<FiveToneCode> {
    static constexpr FieldName kNames[] = {
        {"EmptyFlag"},           {"Unused"},           {"Standard"}, {"DigitCount"}, {"ToneTime"},
        {"Digits", Shown::Text}, {"Name", Shown::Text}};
};

template <> struct FieldNames<FiveToneInfoCode> {
    static constexpr FieldName kNames[] = {{"DecodeFunction"},
                                           {"DecodeResponse"},
                                           {"DigitCount"},
                                           {"Digits", Shown::Text},
                                           {"Name", Shown::Text}};
};

template <> struct FieldNames<FiveToneSettings> {
    static constexpr FieldName kNames[] = {
        {"HeaderByte0"},  {"DecodeResponse"},  {"Standard"},
        {"OwnIdLength"},  {"ToneTime"},        {"OwnId", Shown::Text},
        {"Setting60307"}, {"Setting60081"},    {"Setting60308"},
        {"Setting60309"}, {"FirstDigitDelay"}, {"PauseTime"},
        {"PauseDigit"},   {"SideTone"},        {"AniSeparator"},
        {"info code "},   {"PttIdBeginCode"},  {"PttIdEndCode"},
        {"code "}};
};

template <class R>
concept Named = requires {
    FieldNames<R>::kNames;
};

template <class T> struct IsDtmfCode : std::false_type {};
template <std::size_t N> struct IsDtmfCode<DtmfCode<N>> : std::true_type {};
template <class T> struct IsWord : std::false_type {};
template <bool kHigh> struct IsWord<ByteOrderedWord<kHigh>> : std::true_type {};

bool IsAcronym(std::string_view word) {
    static constexpr std::string_view kAcronyms[] = {"Rx", "Tx",   "Dcs", "Ctcss", "Ptt",
                                                     "Id", "Dtmf", "Ani", "Bot",   "Eot"};
    return std::find(std::begin(kAcronyms), std::end(kAcronyms), word) != std::end(kAcronyms);
}

// "RxFrequency" reads "RX frequency", "Option1705" the option's caption ("Squelch Level"),
// "reserved1" "reserved 1".
std::string FieldWords(std::string_view name, const LanguageTexts& texts) {
    constexpr std::string_view kOption = "Option";
    if (name.size() == kOption.size() + 4 && name.starts_with(kOption) &&
        std::all_of(name.begin() + kOption.size(), name.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const std::string caption = texts.GetLanguageText(std::stoi(std::string(name.substr(6))));
        if (!caption.empty())
            return caption;
    }
    std::vector<std::string> words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool digit = std::isdigit(c) != 0;
        const bool startsWord =
            i == 0 || std::isupper(c) ||
            digit != (std::isdigit(static_cast<unsigned char>(name[i - 1])) != 0);
        if (startsWord)
            words.emplace_back();
        words.back() += name[i];
    }
    std::string text;
    for (std::string& word : words) {
        if (IsAcronym(word))
            std::transform(word.begin(), word.end(), word.begin(), ::toupper);
        else if (word.size() > 1)
            std::transform(word.begin(), word.end(), word.begin(), ::tolower);
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// A text as one line: control characters written as \xNN, nothing as "(empty)".
std::string OrEmpty(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string line;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            line += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
        else
            line += c;
    }
    return line.empty() ? "(empty)" : line;
}

std::string MegahertzText(std::string_view digits) {
    if (digits.size() != 9 || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return "(none)";
    return Frequency(std::stoll(std::string(digits))).Text(1) + " MHz";
}

// The tone list has no text for a non-standard CTCSS tone or an inverted DCS code; those show
// their own value, so that two different tones never read alike.
std::string ToneText(std::string code, const LanguageTexts& texts) {
    DefaultEmptyToneCode(code);
    const std::string off = ToneOffText(texts);
    if (code.size() == 4 && code.starts_with("03")) {
        std::string normal = ToneCodeToText("02" + code.substr(2), off);
        if (normal.ends_with('N'))
            return normal.substr(0, normal.size() - 1) + "I";
    }
    const long value = std::strtol(code.c_str(), nullptr, 16);
    if (code.size() == 4 && value >= 0x8000 && code != kToneOff) {
        const long tenths = value - 0x8000;
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    }
    return ToneCodeToText(code, off);
}

template <std::size_t N> std::string DtmfText(const DtmfCode<N>& code) {
    std::string digits = code.Digits.Raw().substr(0, std::clamp<std::size_t>(code.Length, 0, N));
    for (char& c : digits)
        c = c == 'E' ? '*' : c == 'F' ? '#' : c;
    return OrEmpty(digits);
}

class Comparer {
public:
    explicit Comparer(const LanguageTexts& texts)
        : texts_(texts) {}

    template <class T>
    void Field(const T& a, const T& b, const std::string& where, Shown shown = Shown::Number) {
        if constexpr (IsDtmfCode<T>::value) {
            Add(where, DtmfText(a), DtmfText(b));
        } else if constexpr (IsWord<T>::value) {
            Add(where, std::to_string(a.Value()), std::to_string(b.Value()));
        } else if constexpr (Named<T>) {
            Record(a, b, where);
        } else if constexpr (IsStdArray<T>::value) {
            for (std::size_t i = 0; i < a.size(); ++i)
                Field(a[i], b[i], where + std::to_string(i + 1), shown);
        } else if constexpr (requires { T::kLength; }) {
            Add(where, Value(a.Raw(), shown), Value(b.Raw(), shown));
        } else {
            Add(where, std::to_string(+a), std::to_string(+b));
        }
    }

    template <class R> void Record(const R& a, const R& b, const std::string& where) {
        constexpr auto& names = FieldNames<R>::kNames;
        constexpr auto& members = RecordFields<R>::kList;
        static_assert(std::size(names) ==
                      std::tuple_size_v<std::remove_cvref_t<decltype(members)>>);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (Member(a.*std::get<I>(members), b.*std::get<I>(members), where, names[I]), ...);
        }
        (std::make_index_sequence<std::size(names)>());
    }

    void Add(const std::string& where, std::string before, std::string after) {
        if (before != after)
            found.push_back({where, std::move(before), std::move(after)});
    }
    void AddText(const std::string& where, const std::string& a, const std::string& b,
                 Shown shown) {
        if (a != b)
            Add(where, Value(a, shown), Value(b, shown));
    }

    std::vector<FieldDifference> found;

private:
    template <class T>
    void Member(const T& a, const T& b, const std::string& where, const FieldName& name) {
        if (a == b)
            return;
        const std::string words = name.name.ends_with(' ') || name.name == "M"
                                      ? std::string(name.name)
                                      : FieldWords(name.name, texts_);
        const std::string separator = where.empty() ? "" : " ";
        if constexpr (requires { T::kLength; })
            AddText(where + separator + words, a.Raw(), b.Raw(), name.shown);
        else
            Field(a, b, where + separator + words, name.shown);
    }

    std::string Value(const std::string& raw, Shown shown) const {
        switch (shown) {
        case Shown::Megahertz:
            return MegahertzText(raw);
        case Shown::Tone:
            return ToneText(raw, texts_);
        case Shown::Number:
        case Shown::Text:
            break;
        }
        return OrEmpty(RecordTextForDisplay(raw));
    }

    const LanguageTexts& texts_;
};

void CompareChannels(const ChannelTable& a, const ChannelTable& b, Comparer& comparer) {
    std::set<int> numbers;
    for (const ChannelTable* table : {&a, &b})
        for (int i = 0; i < table->ChannelCount; ++i)
            numbers.insert(table->entries[i].Number);
    for (const int number : numbers) {
        const std::string where = "CH " + ChannelLabel(number);
        const int ia = ChannelIndexOf(a, number);
        const int ib = ChannelIndexOf(b, number);
        if (ia < 0 || ib < 0)
            comparer.Add(where, ia < 0 ? "(not in use)" : "in use",
                         ib < 0 ? "(not in use)" : "in use");
        else
            comparer.Record(a.entries[ia], b.entries[ib], where);
    }
}

void CompareEmbedded(const EmbeddedMessage& a, const EmbeddedMessage& b, Comparer& comparer) {
    const std::string where = "Embedded information ";
    comparer.Field(a.RadioBandCode, b.RadioBandCode, where + "radio band code");
    const auto text = [&](const auto& x, const auto& y, const char* name) {
        comparer.AddText(where + name, x.Raw(), y.Raw(), Shown::Text);
    };
    text(a.SalesAreaCode, b.SalesAreaCode, "sales area code");
    text(a.SerialNumber, b.SerialNumber, "serial number");
    text(a.FactoryDate, b.FactoryDate, "factory date");
    text(a.BatchNumber, b.BatchNumber, "batch number");
    text(a.CustomerCode, b.CustomerCode, "customer code");
    text(a.RepairDate, b.RepairDate, "repair date");
    text(a.DealerCode, b.DealerCode, "dealer code");
    text(a.StockInDate, b.StockInDate, "stock-in date");
    text(a.SaleDate, b.SaleDate, "sale date");
    text(a.Handler, b.Handler, "handler");
    text(a.RepairReason, b.RepairReason, "repair reason");
    comparer.Add(where + "version", OrEmpty(a.versionText), OrEmpty(b.versionText));
}

} // namespace

std::string FieldDifference::Text() const {
    return where + ": " + before + " \u2192 " + after;
}

std::vector<FieldDifference> CompareCodeplugs(const Codeplug& before, const Codeplug& after,
                                              const LanguageTexts& texts) {
    Comparer comparer(texts);
    CompareChannels(before.channels, after.channels, comparer);
    const SettingsRecord& a = before.settings;
    const SettingsRecord& b = after.settings;
    comparer.Record(a.option, b.option, "Option");
    comparer.Field(before.Option1734, after.Option1734,
                   "Option " + FieldWords("Option1734", texts));
    comparer.Field(before.Option1735, after.Option1735,
                   "Option " + FieldWords("Option1735", texts));
    comparer.Record(a.scan, b.scan, "Scan");
    comparer.Record(a.alert, b.alert, "Emergency alarm");
    comparer.Record(a.dtmf, b.dtmf, "DTMF");
    comparer.Record(a.twoTone, b.twoTone, "2-Tone");
    comparer.Record(a.fiveTone, b.fiveTone, "5-Tone");
    comparer.Field(before.FiveToneExtra, after.FiveToneExtra, "5-Tone decode time");
    comparer.Field(before.contactBook, after.contactBook, "Contact book ");
    comparer.Field(before.reserved, after.reserved, "Reserved ");
    CompareEmbedded(before.embedded, after.embedded, comparer);
    return std::move(comparer.found);
}

std::vector<FieldDifference> CompareWithRadio(const Codeplug& program,
                                              const CodeplugImage& radioImage,
                                              const LanguageTexts& texts) {
    // Both sides decoded from images, so fields that never reach the radio compare equal.
    auto written = std::make_unique<Codeplug>(program);
    auto radio = std::make_unique<Codeplug>(program);
    CodeplugImage merged = program.image;
    const auto copy = [&](int start, int end) {
        std::copy(radioImage.bytes.begin() + start, radioImage.bytes.begin() + end,
                  merged.bytes.begin() + start);
    };
    copy(address::kWrite.start, address::kWriteSkipped.start);
    copy(address::kWriteSkipped.End(), address::kWrite.End());
    GetCommData(program.image, *written);
    GetCommData(merged, *radio);
    return CompareCodeplugs(*written, *radio, texts);
}

} // namespace krv
