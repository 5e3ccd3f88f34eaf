/*
 * Builds the drop-down lists of the 2-Tone editor's encode and decode pages, and maps each list's
 * position to and from its byte in TwoToneSettings. Each TwoToneList carries a pointer to its
 * settings member, the offset between the stored value and the position, and the fallback entry
 * shown for a value the list lacks. ShownTwoTonePosition reads through that pointer when a page is
 * filled, and StoreTwoTonePosition writes back through it, so both go by the same offset.
 */
#include "editing/two_tone_lists.h"

#include "codeplug/number_text.h"
#include "editing/two_tone_decode.h"

namespace krv {

namespace {

using S = TwoToneSettings;

// The values first..last in tenths, one decimal: "0.5", "0.6" .. "10.0".
TextList TenthsItems(int first, int last) {
    TextList items;
    for (int tenths = first; tenths <= last; ++tenths)
        items.push_back(FormatScaled(tenths, 1, 1));
    return items;
}

// "0", "100" .. "2000".
TextList GapItems() {
    TextList items;
    for (int ms = 0; ms <= 2000; ms += 100)
        items.push_back(std::to_string(ms));
    return items;
}

} // namespace

std::vector<TwoToneList> TwoToneEncodeLists(const LanguageTexts& texts) {
    constexpr int kFirstTime = 5; // 0.5 s, the first entry of the tone time lists
    // With offset 5, a stored 5 shows position 0 ("0.5") and a stored 100 shows position 95
    // ("10.0"). The fourth time's list starts at 0.0, so its offset is 0.
    const TextList times = TenthsItems(kFirstTime, 100);
    return {
        {"cboEncodeTime1", texts.GetLanguageText("OPTION", "60045"), &S::EncodeTime1, times,
         kFirstTime, 0},
        {"cboEncodeTime2", texts.GetLanguageText("OPTION", "60046"), &S::EncodeTime2, times,
         kFirstTime, 0},
        {"cboEncodeTime3", texts.GetLanguageText("OPTION", "60047"), &S::EncodeTime3, times,
         kFirstTime, 5},
        {"cboEncodeGap", texts.GetLanguageText("OPTION", "60048"), &S::EncodeGap, GapItems(), 0,
         10},
        {"cboEncodeTime4", texts.GetLanguageText("OPTION", "60307"), &S::EncodeTime4,
         TenthsItems(0, 250), 0, 0},
    };
}

std::vector<TwoToneList> TwoToneDecodeLists(const LanguageTexts& texts) {
    TextList formats;
    for (const DecodeFormat& format : DecodeFormats())
        formats.emplace_back(format.text);
    return {
        {"cboDecodeFormat", texts.GetLanguageText("OPTION", "60049"), &S::DecodeFormat, formats, 0,
         0},
        {"cboDecodeResponse",
         texts.GetLanguageText("OPTION", "60050"),
         &S::DecodeResponse,
         {texts.GetLanguageText("OPTION", "60057"), texts.GetLanguageText("OPTION", "60058"),
          texts.GetLanguageText("OPTION", "60059")},
         0,
         0},
    };
}

int ShownTwoTonePosition(const TwoToneList& list, const TwoToneSettings& settings) {
    // For example, EncodeTime3 storing 3 gives position -2, which is outside the 96 entries, so
    // fallback 5 ("1.0") is shown. Storing 20 gives position 15 ("2.0").
    const int position = settings.*list.field - list.offset;
    return position >= 0 && position < static_cast<int>(list.items.size()) ? position
                                                                           : list.fallback;
}

void StoreTwoTonePosition(const TwoToneList& list, TwoToneSettings& settings, int position) {
    // This is the inverse of ShownTwoTonePosition: position 15 of a time list with offset 5 stores
    // 20. The sum is narrowed to one byte, so positions are expected to come from the list's own
    // range.
    settings.*list.field = static_cast<std::uint8_t>(position + list.offset);
}

} // namespace krv
