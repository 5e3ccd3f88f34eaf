/*
 * Builds the DTMF settings editor's drop-down lists and maps each list between a stored field and
 * a list position. DtmfSettingsLists ties each control name to a pointer to a member of
 * DtmfSettings, a rule and its entries in the interface language. ShowDtmfList reads the field
 * through that pointer when the editor opens and corrects the record under some rules.
 * StoredDtmfValue turns a chosen position back into a field value. For any value the list has an
 * entry for, storing the shown position gives back the same value.
 */
#include "editing/dtmf_lists.h"

#include "codeplug/number_text.h"

#include <string>

namespace krv {

namespace {

constexpr int kFirstSignalDigit = 10; // "A"
constexpr int kLastSignalDigit = 15;  // "#"
constexpr int kStarDigit = 14;
constexpr int kLeastPauseTime = 5;
constexpr int kLongestPauseTime = 75;
constexpr int kLongestDelay = 250; // in steps of 10 ms, or of 0.1 s for the reset time

// The numbers k x scale for k = first..last, counted in units of 10^-decimals: (0, 2, 1, 1)
// gives "0.0", "0.1", "0.2".
TextList Steps(int first, int last, int scale, int decimals = 0) {
    TextList list;
    for (int k = first; k <= last; ++k)
        list.push_back(FormatScaled(static_cast<long long>(k) * scale, 1, decimals));
    return list;
}

TextList Joined(TextList head, const TextList& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

bool IsWithin(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

std::vector<DtmfList> DtmfSettingsLists(const LanguageTexts& texts) {
    const auto text = [&texts](int key) { return texts.GetLanguageText(key); };
    using S = DtmfSettings;
    using enum DtmfListRule;
    const std::string off = text(LanguageKey(1755));
    const TextList signalDigits = {"A", "B", "C", "D", "*", "#"};
    TextList toneTimes;
    // Each tone time entry is the number followed by the text of key 1780.
    for (const char* ms : {"30", "50", "100", "200", "300", "500"})
        toneTimes.push_back(ms + text(LanguageKey(1780)));
    // Given the steps' scales, the first-digit delay offers 0..2500 in steps of 10 (251 entries).
    // The pre- and post-send delays start at 10 because their rule stores position + 1. The reset
    // time offers "0.0".."25.0", and the pause time offers off followed by 5..75.
    return {
        {"cmbAni",
         &S::AniEnabled,
         kPosition,
         LanguageKey(1740),
         true,
         {off, text(LanguageKey(1756))}},
        {"cmbToneTime", &S::ToneTimeIndex, kPosition, LanguageKey(1741), true, toneTimes},
        {"cmbPttIdMode",
         &S::PttIdMode,
         kPosition,
         LanguageKey(1743),
         false,
         {off, text(LanguageKey(1765)), text(LanguageKey(1766)), text(LanguageKey(1767))}},
        {"cmbSeparator", &S::SeparatorDigit, kSeparator, LanguageKey(1604), true, signalDigits},
        {"cmbGroup", &S::GroupDigit, kGroup, LanguageKey(1605), true, Joined({off}, signalDigits)},
        {"cmbDecodeResponse",
         &S::DecodeResponse,
         kPosition,
         LanguageKey(1606),
         true,
         {text(LanguageKey(1650)), text(LanguageKey(1651)), text(LanguageKey(1653))}},
        {"cmbFirstDigitDelay", &S::FirstDigitDelay, kPosition, LanguageKey(1607), true,
         Steps(0, kLongestDelay, 10)},
        {"cmbPreSendDelay", &S::PreSendDelay, kAfterFirst, LanguageKey(1608), true,
         Steps(1, kLongestDelay, 10)},
        {"cmbResetTime", &S::ResetTime, kPositionKept, LanguageKey(1609), true,
         Steps(0, kLongestDelay, 1, 1)},
        {"cmbPostSendDelay", &S::PostSendDelay, kAfterFirst, LanguageKey(1610), true,
         Steps(1, kLongestDelay, 10)},
        {"cmbPauseTime", &S::PauseTime, kPauseTime, LanguageKey(1611), true,
         Joined({off}, Steps(kLeastPauseTime, kLongestPauseTime, 1))},
    };
}

int ShowDtmfList(const DtmfList& list, DtmfSettings& settings) {
    // A reference into the record, so the rules that correct a value write into the settings
    // themselves.
    std::int16_t& field = settings.*list.field;
    const int last = static_cast<int>(list.items.size()) - 1;
    switch (list.rule) {
    case DtmfListRule::kPosition:
        // A two-entry list holding 3 shows its first entry, and the record becomes 0.
        if (!IsWithin(field, 0, last))
            field = 0;
        return field;
    case DtmfListRule::kPositionKept:
        // Unlike kPosition, the record keeps the value; only the view falls back to the first
        // entry.
        return IsWithin(field, 0, last) ? field : 0;
    case DtmfListRule::kAfterFirst:
        // Stored 1 shows position 0; stored 0, or anything past the last entry plus one, also
        // shows position 0 but stays in the record.
        return IsWithin(field, 1, last + 1) ? field - 1 : 0;
    case DtmfListRule::kSeparator:
        // Stored 10..15 shows A..# at positions 0..5; anything else becomes 14 and shows "*" at
        // position 4.
        if (!IsWithin(field, kFirstSignalDigit, kLastSignalDigit))
            field = kStarDigit;
        return field - kFirstSignalDigit;
    case DtmfListRule::kGroup:
        if (!IsWithin(field, kFirstSignalDigit, kLastSignalDigit)) {
            // A value outside A..# is rewritten as no group, which the first entry ("off") shows.
            field = kNoGroupDigit;
            return 0;
        }
        return field - kFirstSignalDigit + 1;
    case DtmfListRule::kPauseTime:
        if (field < kLeastPauseTime) {
            field = 0;
            return 0;
        }
        // Stored 1..4 becomes 0. Stored 20 shows position 16, whose entry is "20". A value above
        // 75 shows off but stays in the record.
        return field <= kLongestPauseTime ? field - kLeastPauseTime + 1 : 0;
    }
    // Reached only for a rule value outside the enumerators.
    return 0;
}

std::int16_t StoredDtmfValue(const DtmfList& list, int position) {
    const int last = static_cast<int>(list.items.size()) - 1;
    // A position outside the list stores what its first entry stores.
    const int p = IsWithin(position, 0, last) ? position : 0;
    switch (list.rule) {
    case DtmfListRule::kPosition:
    case DtmfListRule::kPositionKept:
        return static_cast<std::int16_t>(p);
    case DtmfListRule::kAfterFirst:
        return static_cast<std::int16_t>(p + 1);
    case DtmfListRule::kSeparator:
        return static_cast<std::int16_t>(p + kFirstSignalDigit);
    case DtmfListRule::kGroup:
        // Position 0 stores no group; position 1 ("A") stores 10.
        return static_cast<std::int16_t>(p == 0 ? kNoGroupDigit : p + kFirstSignalDigit - 1);
    case DtmfListRule::kPauseTime:
        // The value is read back from the entry's text, so position 1 ("5") stores 5.
        return static_cast<std::int16_t>(p == 0 ? 0 : NumberOr(list.items[p], 0));
    }
    return 0;
}

bool ShowDtmfSideTone(DtmfSettings& settings) {
    // A side tone of 2 opens unchecked and is rewritten as 0.
    if (!IsWithin(settings.SideTone, 0, 1))
        settings.SideTone = 0;
    return settings.SideTone == 1;
}

} // namespace krv
