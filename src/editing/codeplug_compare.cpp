/*
 * Compares two codeplugs field by field and returns each difference as a location, a before text
 * and an after text. Comparer walks each record through its RecordFields member list paired with
 * the FieldNames table, recursing into nested named records and arrays. It reads each value the
 * way its editor shows it: as a drop-down list's entry, a MHz frequency, a tone, DTMF digits or
 * escaped text. Channels are matched by number rather than table position, so a channel on one
 * side only gives a single line saying it came or went. CompareWithRadio first lays the radio's
 * bytes over the program's image and decodes both sides, so only bytes the radio receives can
 * differ.
 */
#include "editing/codeplug_compare.h"

#include "app/text_utils.h"
#include "codeplug/address_map.h"
#include "codeplug/bulk_codec.h"
#include "codeplug/frequency.h"
#include "codeplug/tones.h"
#include "editing/five_tone_lists.h"
#include "editing/frequency_value.h"
#include "editing/shown_lists.h"
#include "files/display_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace krv {

namespace {

// How a plain field's value reads.
enum class Shown { Number, Text, Megahertz, Tone };

// A field's member name (turned into words) and how its value reads. Array fields name their
// elements: "M" gives "M1", "M2" ..; "code " gives "code 1" ..  A field an editor shows in a
// drop-down list names that list: the field reads as the list's caption, its value as the entry
// the list shows for it.
struct FieldName {
    // The member's name, turned into words by FieldWords unless a caption or a list supplies the
    // label.
    std::string_view name;
    Shown shown = Shown::Number;
    // The list's control name, looked up among ShownListsOf<R>; empty means the value is not read
    // through a list.
    std::string_view list = {};
    // Or the caption beside the field's box in its editor: OTHER keys, joined by a blank.
    std::array<int, 2> caption = {};
};

// The names of a record's fields, in the order of RecordFields<R>::kList.
template <class R> struct FieldNames;

// The entries must follow RecordFields<ChannelRecord>::kList one for one: Record's static_assert
// checks only the count, so a reordering compiles and misnames fields.
template <> struct FieldNames<ChannelRecord> {
    static constexpr FieldName kNames[] = {{"Number"},
                                           {"Valid"},
                                           {"ScanSkip", Shown::Number, "chkScanSkip"},
                                           {"RxFrequency", Shown::Megahertz, {}, {1101}},
                                           {"OffsetFrequency", Shown::Megahertz},
                                           {"Name", Shown::Text, {}, {1103}},
                                           {"StepIndex"},
                                           {"TxInhibit", Shown::Number, "chkTxInhibit"},
                                           {"Bandwidth", Shown::Number, "cboBandwidth"},
                                           {"TxDcsInverted"},
                                           {"reservedTxBit"},
                                           {"reserved1"},
                                           {"reserved2"},
                                           {"reserved3"},
                                           {"OffsetDirection"},
                                           {"Power", Shown::Number, "cboPower"},
                                           {"Talkaround", Shown::Number, "chkTalkaround"},
                                           {"RxDcsInverted"},
                                           {"reservedRxBit"},
                                           {"Compander", Shown::Number, "chkCompander"},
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
                                           {"Reverse", Shown::Number, "chkReverse"},
                                           {"Scrambler", Shown::Number, "cboScrambler"},
                                           {"DtmfPttId", Shown::Number, "cboDtmfPttId"},
                                           {"FiveTonePttId", Shown::Number, "cboFiveTonePttId"},
                                           {"SquelchMode", Shown::Number, "cboSquelchMode"},
                                           {"DtmfMemoryIndex"},
                                           {"ExtraDisplay", Shown::Number, "cboExtraDisplay"},
                                           {"BusyLock", Shown::Number, "cboBusyLock"},
                                           {"reservedBusyByte"},
                                           {"PttIdDecode"},
                                           {"PttIdCode", Shown::Text},
                                           {"RxTone", Shown::Tone, {}, {1107, 1112}},
                                           {"TxTone", Shown::Tone, {}, {1107, 1113}}};
};

// Names of the form "Option" plus four digits read as the language text with that number (see
// FieldWords), falling back to split words when that text is empty.
template <> struct FieldNames<OptionSettings> {
    static constexpr FieldName kNames[] = {
        {"Option1702", Shown::Number, "cmbOption1702"},
        {"Option1703", Shown::Number, "cmbOption1703"},
        {"OptionChannel", Shown::Number, "cmbOptionChannel"},
        {"Option1705", Shown::Number, "cmbOption1705"},
        {"Option1707", Shown::Number, "cmbOption1707"},
        {"Option1796"},
        {"Option1709", Shown::Number, "cmbOption1709"},
        {"Option1710", Shown::Number, "cmbOption1710"},
        {"ToneBurst", Shown::Number, "cmbToneBurst"},
        {"Option1712", Shown::Number, "cmbOption1712"},
        {"Option1713", Shown::Number, "cmbOption1713"},
        {"Option1714", Shown::Number, "cmbOption1714"},
        {"Option1716", Shown::Number, "cmbOption1716"},
        {"TailElimination", Shown::Number, "cmbTailElimination"},
        {"OptionBusyLock", Shown::Number, "cmbOptionBusyLock"},
        {"Option1730", Shown::Number, "chkOption1730"},
        {"Option1731", Shown::Number, "chkOption1731"},
        {"Option1732", Shown::Number, "chkOption1732"},
        {"Option1718", Shown::Number, "cmbOption1718"},
        {"Option1719", Shown::Number, "cmbOption1719"},
        {"Option1706", Shown::Number, "cmbOption1706"},
        {"Option1708", Shown::Number, "cmbOption1708"},
        {"Option1715", Shown::Number, "cmbOption1715"},
        {"PowerOnMessage", Shown::Text, {}, {1739}},
        {"PowerOnPasswordEnabled", Shown::Number, "chkPassWordEnabled"},
        {"PowerOnPassword", Shown::Text, {}, {1738}},
        {"toneCode1", Shown::Tone},
        {"toneCode2", Shown::Tone},
        {"WeatherChannel", Shown::Number, "cmbWeatherChannel"},
        {"reserved1"},
        {"reserved2"},
        {"DisplayColor", Shown::Number, "cmbDisplayColor"},
        {"ExtendedChannels", Shown::Number, "cmbExtendedChannels"},
        {"Option1728", Shown::Number, "cmbOption1728"},
        {"Option1818", Shown::Number, "chkOption1818"},
        {"Option1819", Shown::Number, "chkOption1819"}};
};

// Each record's name table is read in kList order, so entries without a list, such as the priority
// groups, still need a place here.
template <> struct FieldNames<ScanSettings> {
    static constexpr FieldName kNames[] = {
        {"ScanMode", Shown::Number, "cmbScanMode"},
        {"PriorityMode", Shown::Number, "cmbPriorityMode"},
        {"RevertChannel", Shown::Number, "cmbRevertChannel"},
        {"LookBackTimeA", Shown::Number, "cmbLookBackTimeA"},
        {"LookBackTimeB", Shown::Number, "cmbLookBackTimeB"},
        {"RxResumeDelay", Shown::Number, "cmbRxResumeDelay"},
        {"TxResumeDelay", Shown::Number, "cmbTxResumeDelay"},
        {"ScanType", Shown::Number, "cmbScanType"},
        {"ScanEntryTone", Shown::Number, "chkScanEntryTone"},
        {"WaitTime", Shown::Number, "cmbWaitTime"},
        {"PriorityGroup1"},
        {"PriorityChannel1", Shown::Number, "cmbPriorityChannel1"},
        {"PriorityGroup2"},
        {"PriorityChannel2", Shown::Number, "cmbPriorityChannel2"}};
};

template <> struct FieldNames<AlertSettings> {
    static constexpr FieldName kNames[] = {
        {"EmergencyMode", Shown::Number, "cmbEmergencyMode"},
        {"EmergencyIdType", Shown::Number, "cmbIdType"},
        {"EmergencyIdCode", Shown::Number, "cmbIdCode"},
        {"AlarmTime", Shown::Number, "cmbAlarmTime"},
        {"EmergencyTxTime", Shown::Number, "cmbTxTime"},
        {"EmergencyRxTime", Shown::Number, "cmbRxTime"},
        {"EmergencyChannelSelect", Shown::Number, "cmbChannelSelect"},
        {"EmergencyChannel", Shown::Number, "cmbEmergencyChannel"},
        {"EmergencyCycles", Shown::Number, "cmbCycles"},
        {"LoneWorkerAutoDetect", Shown::Number, "chkAutoDetect"},
        {"LoneWorkerPreAlertTime", Shown::Number, "cmbPreAlertTime"},
        {"LoneWorkerTime", Shown::Number, "cmbLoneWorkerTime"}};
};

template <> struct FieldNames<DtmfSettings> {
    // "M" names an array field; Member keeps it verbatim, so its elements read "M1", "M2" and so
    // on.
    static constexpr FieldName kNames[] = {{"M"},
                                           {"BotCode"},
                                           {"EotCode"},
                                           {"KillCode"},
                                           {"StunCode"},
                                           {"AniEnabled", Shown::Number, "cmbAni"},
                                           {"ToneTimeIndex", Shown::Number, "cmbToneTime"},
                                           {"PttIdMode", Shown::Number, "cmbPttIdMode"},
                                           {"OwnId", Shown::Text},
                                           {"SeparatorDigit", Shown::Number, "cmbSeparator"},
                                           {"GroupDigit", Shown::Number, "cmbGroup"},
                                           {"DecodeResponse", Shown::Number, "cmbDecodeResponse"},
                                           {"FirstDigitDelay", Shown::Number, "cmbFirstDigitDelay"},
                                           {"PreSendDelay", Shown::Number, "cmbPreSendDelay"},
                                           {"ResetTime", Shown::Number, "cmbResetTime"},
                                           {"PostSendDelay", Shown::Number, "cmbPostSendDelay"},
                                           {"PauseTime", Shown::Number, "cmbPauseTime"},
                                           {"SideTone", Shown::Number, "chkSideTone"}};
};

template <> struct FieldNames<ContactBookEntry> {
    static constexpr FieldName kNames[] = {{"Index"}, {"Code", Shown::Text}, {"Name", Shown::Text}};
};

template <> struct FieldNames<TwoToneCode> {
    static constexpr FieldName kNames[] = {{"EmptyFlag"}, {"Tone1Divider"}, {"Tone2Divider"},
                                           {"Tone1"},     {"Tone2"},        {"Name", Shown::Text}};
};

// "code " ends with a blank, so Member keeps it verbatim and Field appends the element number
// directly: "code 1".
template <> struct FieldNames<TwoToneSettings> {
    static constexpr FieldName kNames[] = {{"DecodeFirstTone"},
                                           {"DecodeSecondTone"},
                                           {"DecodeFormat", Shown::Number, "cboDecodeFormat"},
                                           {"DecodeFirstDivider"},
                                           {"DecodeSecondDivider"},
                                           {"EncodeTime4", Shown::Number, "cboEncodeTime4"},
                                           {"DecodeResponse", Shown::Number, "cboDecodeResponse"},
                                           {"SideTone", Shown::Number, "chkSideTone"},
                                           {"ToneA"},
                                           {"ToneB"},
                                           {"ToneC"},
                                           {"ToneD"},
                                           {"EncodeTime1", Shown::Number, "cboEncodeTime1"},
                                           {"EncodeTime2", Shown::Number, "cboEncodeTime2"},
                                           {"EncodeTime3", Shown::Number, "cboEncodeTime3"},
                                           {"EncodeGap", Shown::Number, "cboEncodeGap"},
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

// "info code " and "code " are arrays of records with their own name tables, so an element's
// fields read like "code 3 name".
template <> struct FieldNames<FiveToneSettings> {
    static constexpr FieldName kNames[] = {{"HeaderByte0"},
                                           {"DecodeResponse", Shown::Number, "cboDecodeResponse"},
                                           {"Standard", Shown::Number, "cboStandard"},
                                           {"OwnIdLength"},
                                           {"ToneTime", Shown::Number, "cboToneTime"},
                                           {"OwnId", Shown::Text},
                                           {"Setting60307", Shown::Number, "cboSetting60307"},
                                           {"Setting60081", Shown::Number, "cboSetting60081"},
                                           {"Setting60308", Shown::Number, "cboSetting60308"},
                                           {"Setting60309", Shown::Number, "cboSetting60309"},
                                           {"FirstDigitDelay", Shown::Number, "cboFirstDigitDelay"},
                                           {"PauseTime", Shown::Number, "cboPauseTime"},
                                           {"PauseDigit", Shown::Number, "cboPauseDigit"},
                                           {"SideTone", Shown::Number, "chkSideTone"},
                                           {"AniSeparator"},
                                           {"info code "},
                                           {"PttIdBeginCode"},
                                           {"PttIdEndCode"},
                                           {"code "}};
};

// Records with a name table; Field hands them to Record instead of comparing them as values.
template <class R>
concept Named = requires {
    FieldNames<R>::kNames;
};

// These traits pick out DtmfCode<N> and ByteOrderedWord<kHigh> for Field's dispatch, whatever
// their template argument.
template <class T> struct IsDtmfCode : std::false_type {};
template <std::size_t N> struct IsDtmfCode<DtmfCode<N>> : std::true_type {};
template <class T> struct IsWord : std::false_type {};
template <bool kHigh> struct IsWord<ByteOrderedWord<kHigh>> : std::true_type {};

// Matches exactly, case included, so only the capitalised form that FieldWords' splitting produces
// from member names is recognised.
bool IsAcronym(std::string_view word) {
    static constexpr std::string_view kAcronyms[] = {"Rx", "Tx",   "Dcs", "Ctcss", "Ptt",
                                                     "Id", "Dtmf", "Ani", "Bot",   "Eot"};
    return std::find(std::begin(kAcronyms), std::end(kAcronyms), word) != std::end(kAcronyms);
}

// "RxFrequency" reads "RX frequency", "Option1705" the option's caption ("Squelch Level"),
// "reserved1" "reserved 1".
std::string FieldWords(std::string_view name, const LanguageTexts& texts) {
    // Only "Option" followed by exactly four digits is looked up; substr(6) skips the six letters
    // of "Option", so "Option1705" asks for text 1705.
    constexpr std::string_view kOption = "Option";
    if (name.size() == kOption.size() + 4 && name.starts_with(kOption) &&
        std::all_of(name.begin() + kOption.size(), name.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const std::string caption = texts.GetLanguageText(std::stoi(std::string(name.substr(6))));
        if (!caption.empty())
            return caption;
    }
    // A word starts at index 0, at an uppercase letter, or where digits and non-digits meet:
    // "Tone1Divider" splits into "Tone", "1", "Divider" and reads "tone 1 divider".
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
    // Control bytes below 0x20 and 0x7F become "\x" plus two hex digits, a tab reading "\x09";
    // bytes from 0x80 up pass unchanged.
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

// Only exactly nine digits count as a frequency; anything else reads "(none)".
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
    // A blank or empty code is first normalised the same way the tone kind list reads it.
    DefaultEmptyToneCode(code);
    const std::string off = ToneOffText(texts);
    // A four-character code starting "03" is read as the "02" code with the same digits, and a
    // trailing "N" in that text becomes "I", so the two codes never read alike.
    if (code.size() == 4 && code.starts_with("03")) {
        std::string normal = ToneCodeToText("02" + code.substr(2), off);
        if (normal.ends_with('N'))
            return normal.substr(0, normal.size() - 1) + "I";
    }
    const long value = std::strtol(code.c_str(), nullptr, 16);
    // Four-character codes at or above 0x8000, other than kToneOff, show the excess as tenths: a
    // code "83E8" is 0x83E8, 1000 above 0x8000, and reads "100.0".
    if (code.size() == 4 && value >= 0x8000 && code != kToneOff) {
        const long tenths = value - 0x8000;
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    }
    return ToneCodeToText(code, off);
}

// A value a list has no entry for: its stored number, bracketed so that it never reads like an
// entry ("(9)" beside the entries "Off", "1" .. "5").
template <class T> std::string Unlisted(T value) {
    // The unary plus promotes char-sized types, so a std::uint8_t 9 prints "(9)" rather than a
    // control character.
    return "(" + std::to_string(+value) + ")";
}

template <std::size_t N> std::string DtmfText(const DtmfCode<N>& code) {
    // The stored length is clamped to the digit buffer's size N; the E and F digits are then shown
    // as * and #.
    std::string digits = code.Digits.Raw().substr(0, std::clamp<std::size_t>(code.Length, 0, N));
    for (char& c : digits)
        c = c == 'E' ? '*' : c == 'F' ? '#' : c;
    return OrEmpty(digits);
}

// The editors' lists of every record that has some, built when first needed.
using ListCache = std::tuple<std::optional<std::vector<ShownList<ChannelRecord>>>,
                             std::optional<std::vector<ShownList<OptionSettings>>>,
                             std::optional<std::vector<ShownList<ScanSettings>>>,
                             std::optional<std::vector<ShownList<AlertSettings>>>,
                             std::optional<std::vector<ShownList<DtmfSettings>>>,
                             std::optional<std::vector<ShownList<TwoToneSettings>>>,
                             std::optional<std::vector<ShownList<FiveToneSettings>>>>;

// True when the cache tuple holds a slot for R's lists; Listed keeps Member from asking ListNamed
// about a record the cache has no slot for, where std::get would not compile.
template <class R, class Cache> struct InCache : std::false_type {};
template <class R, class... Lists>
struct InCache<R, std::tuple<Lists...>>
    : std::bool_constant<(std::is_same_v<std::optional<std::vector<ShownList<R>>>, Lists> || ...)> {
};
template <class R>
concept Listed = InCache<R, ListCache>::value;

// Collects differences in walk order into found; each Comparer builds the lists of a record type
// at most once, on first use.
class Comparer {
public:
    explicit Comparer(const LanguageTexts& texts)
        : texts_(texts) {}

    // The branches are tried in order: DTMF codes, words, named records, arrays (each element's
    // location gets its 1-based number), fixed-length texts, then plain numbers, printed with
    // unary plus so byte fields read as numbers.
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

    // The fold expression calls Member once per field, in kList order, pairing each member pointer
    // with the name at the same index.
    template <class R> void Record(const R& a, const R& b, const std::string& where) {
        constexpr auto& names = FieldNames<R>::kNames;
        constexpr auto& members = RecordFields<R>::kList;
        static_assert(std::size(names) ==
                      std::tuple_size_v<std::remove_cvref_t<decltype(members)>>);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (Member(a, b, a.*std::get<I>(members), b.*std::get<I>(members), where, names[I]), ...);
        }
        (std::make_index_sequence<std::size(names)>());
    }

    // Equal texts are dropped, so two raw values that read alike give no line; ToneText and
    // Unlisted exist to keep different values reading differently.
    void Add(const std::string& where, std::string before, std::string after) {
        if (before != after)
            found.push_back({where, std::move(before), std::move(after)});
    }
    // Texts are compared raw first; a raw difference that still reads the same after Value is then
    // dropped by Add.
    void AddText(const std::string& where, const std::string& a, const std::string& b,
                 Shown shown) {
        if (a != b)
            Add(where, Value(a, shown), Value(b, shown));
    }

    std::vector<FieldDifference> found;

private:
    template <class R, class T>
    void Member(const R& recordA, const R& recordB, const T& a, const T& b,
                const std::string& where, const FieldName& name) {
        // Equal values return before any list is built or any words are looked up.
        if (a == b)
            return;
        // No blank is added after an empty location or one ending in a blank: a caption location
        // "...: " takes the field name directly, while "Contact book 1" takes " index".
        const std::string separator = where.empty() || where.ends_with(' ') ? "" : " ";
        // Only arithmetic fields of records with a cache slot are read through a list; the list's
        // entry function gets the whole record, and an empty entry falls back to the bracketed
        // stored number.
        if constexpr (std::is_arithmetic_v<T> && Listed<R>) {
            if (const ShownList<R>* list = ListNamed<R>(name.list)) {
                const auto read = [list](const R& record, T value) {
                    const std::string entry = list->entry(record);
                    return entry.empty() ? Unlisted(value) : entry;
                };
                Add(where + separator + list->caption, read(recordA, a), read(recordB, b));
                return;
            }
        }
        // Caption keys win over the member name; a name ending in a blank, or "M", is kept
        // verbatim so that array element numbers append to it.
        const std::string words = name.caption[0] != 0 ? CaptionText(name.caption)
                                  : name.name.ends_with(' ') || name.name == "M"
                                      ? std::string(name.name)
                                      : FieldWords(name.name, texts_);
        // Fixed-length texts go through AddText with their read mode; everything else goes back
        // through Field, which handles arrays and nested records.
        if constexpr (requires { T::kLength; })
            AddText(where + separator + words, a.Raw(), b.Raw(), name.shown);
        else
            Field(a, b, where + separator + words, name.shown);
    }

    // Number and Text both end here: the raw text as the display routine shows it, escaped by
    // OrEmpty.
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

    // A second key of 0 means a one-part caption.
    std::string CaptionText(const std::array<int, 2>& keys) const {
        std::string text = texts_.GetLanguageText(keys[0]);
        if (keys[1] != 0)
            text += " " + texts_.GetLanguageText(keys[1]);
        return text;
    }

    // The editor's list called `name`; nullptr for a field no list shows.
    template <class R> const ShownList<R>* ListNamed(std::string_view name) {
        auto& lists = std::get<std::optional<std::vector<ShownList<R>>>>(lists_);
        if (name.empty())
            return nullptr;
        // Built on the first lookup with a non-empty name and reused afterwards, so the returned
        // pointer stays valid for the Comparer's lifetime.
        if (!lists)
            lists = ShownListsOf<R>(texts_);
        const auto found =
            std::find_if(lists->begin(), lists->end(),
                         [name](const ShownList<R>& list) { return list.name == name; });
        return found == lists->end() ? nullptr : &*found;
    }

    const LanguageTexts& texts_;
    ListCache lists_;
};

// A channel that one side lacks: the other side's channel by its frequency and name, so that
// the line says which channel came or went.
std::string UseText(const ChannelTable& table, int index) {
    // Used when the channel's number is missing from this side.
    if (index < 0)
        return "(not in use)";
    const ChannelRecord& channel = table.entries[index];
    std::string text = "in use, " + MegahertzText(channel.RxFrequency.Raw());
    if (const std::string name = RecordTextForDisplay(channel.Name.Raw()); !name.empty())
        text += ", " + OrEmpty(name);
    return text;
}

void CompareChannels(const ChannelTable& a, const ChannelTable& b, Comparer& comparer) {
    // The set gives each number once, ascending, from both tables; only the first ChannelCount
    // entries of each table count.
    std::set<int> numbers;
    for (const ChannelTable* table : {&a, &b})
        for (int i = 0; i < table->ChannelCount; ++i)
            numbers.insert(table->entries[i].Number);
    for (const int number : numbers) {
        const std::string where = "CH " + ChannelLabel(number);
        const int ia = ChannelIndexOf(a, number);
        const int ib = ChannelIndexOf(b, number);
        // A channel missing on either side gives one line with both sides' use texts instead of a
        // line per field.
        if (ia < 0 || ib < 0)
            comparer.Add(where, UseText(a, ia), UseText(b, ib));
        else
            comparer.Record(a.entries[ia], b.entries[ib], where);
    }
}

// The radio band code compares as a number, the other fields as texts; the version text is
// compared after escaping, without the raw check AddText does.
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
    // The two values are joined by a right arrow, U+2192.
    return where + ": " + before + " \u2192 " + after;
}

std::vector<FieldDifference> CompareCodeplugs(const Codeplug& before, const Codeplug& after,
                                              const LanguageTexts& texts) {
    Comparer comparer(texts);
    // Channels come first, then the settings records in the order below, and the result keeps that
    // order.
    CompareChannels(before.channels, after.channels, comparer);
    const SettingsRecord& a = before.settings;
    const SettingsRecord& b = after.settings;
    // Each record under its editor's window caption.
    const auto caption = [&texts](std::string_view section, std::string_view key) {
        return PlainCaption(texts.GetLanguageText(section, key)) + ": ";
    };
    const std::string option = caption("OTHER", "1701");
    comparer.Record(a.option, b.option, option);
    // These two values are members of the codeplug itself, not of the option record, so they are
    // compared separately under the same caption.
    comparer.Field(before.Option1734, after.Option1734, option + FieldWords("Option1734", texts));
    comparer.Field(before.Option1735, after.Option1735, option + FieldWords("Option1735", texts));
    comparer.Record(a.scan, b.scan, caption("OTHER", "2400"));
    comparer.Record(a.alert, b.alert, caption("OTHER", "2600"));
    comparer.Record(a.dtmf, b.dtmf, caption("OTHER", "1023"));
    comparer.Record(a.twoTone, b.twoTone, caption("OPTION", "60051"));
    const std::string fiveTone = caption("OPTION", "60052");
    comparer.Record(a.fiveTone, b.fiveTone, fiveTone);
    // The decode time list shows its position's entry, the stored value being the position.
    const TextList decodeTimes = DecodeTimeItems();
    const auto decodeTime = [&decodeTimes](std::uint8_t value) {
        // A value beyond the decode time list reads as its bracketed number, e.g. "(9)".
        return value < decodeTimes.size() ? decodeTimes[value] : Unlisted(value);
    };
    comparer.Add(fiveTone + texts.GetLanguageText("OPTION", "60315"),
                 decodeTime(before.FiveToneExtra), decodeTime(after.FiveToneExtra));
    // The array's elements read "Contact book 1", "Contact book 2" and so on, each compared as a
    // named record.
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
    // The merged image starts as the program's, so bytes outside the write range, and the skipped
    // subrange within it, keep the program's values and cannot differ.
    CodeplugImage merged = program.image;
    const auto copy = [&](int start, int end) {
        std::copy(radioImage.bytes.begin() + start, radioImage.bytes.begin() + end,
                  merged.bytes.begin() + start);
    };
    // The radio's bytes are copied from the start of the write range up to the skipped range, then
    // from the end of the skipped range to the end of the write range.
    copy(address::kWrite.start, address::kWriteSkipped.start);
    copy(address::kWriteSkipped.End(), address::kWrite.End());
    GetCommData(program.image, *written);
    GetCommData(merged, *radio);
    // The program's own image is decoded as "before" and the merged image as "after", so each line
    // reads from the program's value to the radio's.
    return CompareCodeplugs(*written, *radio, texts);
}

} // namespace krv
