/*
 * Describes the 5-Tone editor's drop-down lists and the helper lists used by the code list and
 * info codes. Each `FiveToneList` pairs its texts with a `shown` function, mapping a settings
 * field to a position, and a `store` function mapping a position back. Several `shown` functions
 * write corrected values into the record, so showing should come before storing. Lists built by
 * `OffsetList` show an unlisted value as the first entry, while most other lists show -1 and keep
 * the record's value.
 */
#include "editing/five_tone_lists.h"

#include "codeplug/number_text.h"
#include "editing/five_tone_standards.h"

namespace krv {

namespace {

using S = FiveToneSettings;

// Tone time 3 is position 0, the "30" entry.
constexpr int kFirstToneTime = 3;
constexpr int kOffPosition = 0;

// Both ends are included: `Items(30, 100, 10)` gives 8 entries, "30" to "100".
TextList Items(int first, int last, int step) {
    TextList items;
    for (int value = first; value <= last; value += step)
        items.push_back(std::to_string(value));
    return items;
}

// A position inside a list of `count` entries, or `beyond`.
int Within(int position, int count, int beyond) {
    return position >= 0 && position < count ? position : beyond;
}

// A field holding the position plus `offset` (the tenfold delays start at 1 for "10"); a value
// the list lacks shows the first entry.
template <typename Field>
FiveToneList OffsetList(const char* name, std::string caption, TextList items, Field S::*field,
                        int offset) {
    // With the 255-entry tenfold list and offset 1, a stored 1 shows position 0 ("10"), 255 shows
    // 254 ("2550"), and 0 gives -1, which `Within` turns into 0.
    const int count = static_cast<int>(items.size());
    return {
        name, std::move(caption), std::move(items),
        [field, offset, count](S& s) { return Within(s.*field - offset, count, 0); },
        [field, offset](S& s, int position) { s.*field = static_cast<Field>(position + offset); }};
}

} // namespace

TextList ToneDurationItems() {
    return Items(30, 100, 10);
}

TextList DecodeTimeItems() {
    // 201 entries, matching the count that `ShownDecodeTime` checks.
    return Items(0, 2000, 10);
}

int ShownDecodeTime(std::uint8_t value) {
    // A byte above 200 shows position 0, the "0" entry.
    return Within(value, 201, 0);
}

TextList DecodeFunctionItems(const LanguageTexts& texts) {
    TextList items;
    for (const char* key : {"60098", "60075", "60074", "60069", "60093", "60082", "60099"})
        items.push_back(texts.GetLanguageText("OPTION", key));
    return items;
}

TextList DecodeResponseItems(const LanguageTexts& texts) {
    TextList items;
    for (const char* key : {"60057", "60058", "60059"})
        items.push_back(texts.GetLanguageText("OPTION", key));
    return items;
}

std::vector<FiveToneList> FiveToneHeaderLists(const LanguageTexts& texts) {
    const auto option = [&texts](const char* key) { return texts.GetLanguageText("OPTION", key); };
    const std::string off = texts.GetLanguageText("OTHER", "1755");
    // 255 entries, "10" to "2550", shared by the three delay lists stored with offset 1.
    const TextList tenfold = Items(10, 2550, 10);

    TextList tenths;
    // 251 entries, one for each value 0..250, as `FormatScaled` writes them; stored with offset 0.
    for (int k = 0; k <= 250; ++k)
        tenths.push_back(FormatScaled(k, 1, 1));
    // "off" plus the 71 values 5..75 makes the 72 positions the lambdas below check.
    TextList setting60309 = {off};
    for (const std::string& item : Items(5, 75, 1))
        setting60309.push_back(item);
    // The letters are the hexadecimal digits stored as 11, 12, 13 and 15, at positions 1 to 4.
    TextList pauseDigits = {off, "B", "C", "D", "F"};

    std::vector<FiveToneList> lists;
    lists.push_back({"cboStandard", texts.GetLanguageText("OTHER", "3004"), FiveToneStandardNames(),
                     [](S& s) { return Within(s.Standard, 14, -1); },
                     [](S& s, int p) { s.Standard = static_cast<std::uint8_t>(p); }});
    lists.push_back({"cboDecodeResponse", option("60070"), DecodeResponseItems(texts),
                     [](S& s) { return Within(s.DecodeResponse, 3, -1); },
                     [](S& s, int p) { s.DecodeResponse = static_cast<std::uint8_t>(p); }});
    lists.push_back(
        {"cboToneTime", option("60071"), ToneDurationItems(),
         [](S& s) {
             if (s.ToneTime == 0)
                 s.ToneTime = 7; // a radio that never set it sends 70 ms
             // Position is `ToneTime` minus 3: 10 shows 7 ("100"), while 11 shows -1 and is kept.
             return Within(s.ToneTime - kFirstToneTime, 8, -1);
         },
         [](S& s, int p) { s.ToneTime = static_cast<std::uint8_t>(p + kFirstToneTime); }});
    lists.push_back(OffsetList("cboSetting60081", option("60081"), tenfold, &S::Setting60081, 1));
    lists.push_back(OffsetList("cboSetting60307", option("60307"), tenths, &S::Setting60307, 0));
    lists.push_back(OffsetList("cboSetting60308", option("60308"), tenfold, &S::Setting60308, 1));
    lists.push_back({"cboSetting60309", option("60309"), setting60309,
                     [](S& s) {
                         // Stored 1..4 are rewritten to 0 in the record. A value above 75, such as
                         // 80, gives 76, which falls outside, so it shows "off" without being
                         // rewritten.
                         if (s.Setting60309 <= 4)
                             s.Setting60309 = 0; // below 5 means off
                         return s.Setting60309 == 0 ? kOffPosition
                                                    : Within(s.Setting60309 - 4, 72, kOffPosition);
                     },
                     [](S& s, int p) {
                         // Position 1 stores 5 and position 71 stores 75; "off" stores 0.
                         s.Setting60309 = static_cast<std::uint8_t>(p == kOffPosition ? 0 : p + 4);
                     }});
    lists.push_back(
        OffsetList("cboFirstDigitDelay", option("60310"), tenfold, &S::FirstDigitDelay, 1));
    lists.push_back({"cboPauseDigit", option("60314"), pauseDigits,
                     [](S& s) {
                         // Any other stored value, 0 included, shows "off".
                         switch (s.PauseDigit) {
                         case 11:
                             return 1;
                         case 12:
                             return 2;
                         case 13:
                             return 3;
                         case 15:
                             return 4;
                         default:
                             return kOffPosition;
                         }
                     },
                     [](S& s, int p) {
                         // Indexed by list position; position 0 stores 0.
                         constexpr std::int16_t kDigits[] = {0, 11, 12, 13, 15};
                         s.PauseDigit = kDigits[p];
                     }});
    lists.push_back(
        OffsetList("cboPauseTime", option("60311"), Items(0, 2550, 10), &S::PauseTime, 0));
    return lists;
}

InfoFunctionEffect EffectOfFunction(int function) {
    // Fields run response count, selected response, response enabled, name enabled. Function 1
    // offers two responses and selects the first; 2 selects the first with responses disabled; 3
    // to 5 select the third, disabled; 6 disables both; anything else keeps the list's choice and
    // disables only the name.
    switch (function) {
    case 1:
        return {2, 0, true, true};
    case 2:
        return {3, 0, false, true};
    case 3:
    case 4:
    case 5:
        return {3, 2, false, true};
    case 6:
        return {3, 0, false, false};
    default:
        return {3, -1, true, false};
    }
}

bool PauseTimeEnabled(int pauseDigitPosition) {
    // A negative position (no selection) counts as off too.
    return pauseDigitPosition > kOffPosition;
}

} // namespace krv
