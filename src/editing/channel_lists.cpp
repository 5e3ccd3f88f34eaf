/*
 * Builds the channel editor's choice lists and converts between list positions and the values a
 * channel record stores. The three constant lists are function-local statics built on first call
 * and returned by reference; the others are built anew on each call, from language texts or from
 * the codeplug's tone and signalling settings. The CTCSS and DCS value lists are cut out of the
 * single ToneList, which they expect to hold the off entry first, then every CTCSS tone, then the
 * DCS codes. The signalling and extra-display conversions are inverse pairs on their valid values.
 */
#include "editing/channel_lists.h"

#include "codeplug/tones.h"

#include <algorithm>
#include <string>

namespace krv {

namespace {

// Copies `count` entries starting at `first`; nothing is bounds-checked, so callers must keep
// first + count within the list.
TextList Slice(const TextList& list, int first, int count) {
    return TextList(list.begin() + first, list.begin() + first + count);
}

// Works for any indexable container whose elements have EmptyFlag: a flag of 0 marks the code in
// use and its zero-based index is listed, so flags {1, 0, 0, 1} give "1", "2".
TextList CodesInUse(const auto& codes) {
    TextList list;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i].EmptyFlag == 0)
            list.push_back(std::to_string(i));
    return list;
}

} // namespace

// Both bounds are inclusive.
bool IsRepeaterChannel(int number) {
    return number >= kFirstRepeaterChannel && number <= kLastRepeaterChannel;
}

// StoreFrequencies takes the first entry as the transmit frequency of a repeater channel whose
// list has no selection.
const TextList& RepeaterFrequencies() {
    static const TextList list = {"462.550", "462.575", "462.600", "462.625", "462.650", "462.675",
                                  "462.700", "462.725", "467.550", "467.575", "467.600", "467.625",
                                  "467.650", "467.675", "467.700", "467.725"};
    return list;
}

// Keeps all three stored bandwidths so that a stored 1 can still be shown, though BandwidthChoices
// does not offer it.
const TextList& BandwidthMirror() {
    static const TextList list = {"25KHz", "20KHz", "12.5KHz"};
    return list;
}

const TextList& BandwidthChoices() {
    static const TextList list = {"25KHz", "12.5KHz"};
    return list;
}

TextList ToneKindList(const AppState& app) {
    return {ToneOffText(app.texts), "CTCSS", "DCS"};
}

// The code is copied because DefaultEmptyToneCode rewrites its argument; a code shorter than two
// characters gives a prefix that matches nothing, so it reads -1.
int ToneKindOf(std::string_view toneCode) {
    std::string code(toneCode);
    DefaultEmptyToneCode(code); // no tone at all reads as off, as the channel list shows it
    const std::string_view prefix = std::string_view(code).substr(0, 2);
    if (prefix == "FF")
        return kToneKindOff;
    if (prefix == "01")
        return kToneKindCtcss;
    if (prefix == "02")
        return kToneKindDcs;
    return -1;
}

// Entry 0 of ToneList is the off text, so the CTCSS tones start at 1 and the DCS codes right after
// the last CTCSS tone.
TextList CtcssValueList(const AppState& app) {
    return Slice(ToneList(ToneOffText(app.texts)), 1, kCtcssToneCount);
}

TextList DcsValueList(const AppState& app) {
    return Slice(ToneList(ToneOffText(app.texts)), 1 + kCtcssToneCount, kDcsCodeCount);
}

// Position p holds "M(p+1)", matching the grid's DTMF memory shown as DtmfMemoryIndex + 1.
TextList DtmfCodeList() {
    TextList list;
    for (int memory = 1; memory <= 16; ++memory)
        list.push_back("M" + std::to_string(memory));
    return list;
}

TextList TwoToneCodeList(const TwoToneSettings& settings) {
    return CodesInUse(settings.Codes);
}

TextList FiveToneCodeList(const FiveToneSettings& settings) {
    return CodesInUse(settings.Codes);
}

TextList PowerList(const LanguageTexts& texts) {
    return {texts.GetLanguageText(1204), texts.GetLanguageText(1221), texts.GetLanguageText(1205)};
}

TextList OffOnList(const LanguageTexts& texts) {
    return {texts.GetLanguageText(1755), texts.GetLanguageText(1756)};
}

TextList BusyLockList(const LanguageTexts& texts) {
    return {texts.GetLanguageText(1755), "Repeater", "Busy"};
}

TextList PttIdList(const LanguageTexts& texts) {
    return {texts.GetLanguageText(1755), texts.GetLanguageText(1765), texts.GetLanguageText(1766),
            texts.GetLanguageText(1767)};
}

TextList SquelchMasterList(const LanguageTexts& texts) {
    return {texts.GetLanguageText(1784), texts.GetLanguageText(1785), texts.GetLanguageText(1786),
            texts.GetLanguageText(1787), texts.GetLanguageText(1788)};
}

TextList ExtraDisplayList(const LanguageTexts& texts) {
    return {texts.GetLanguageText(1210), texts.GetLanguageText(1211), texts.GetLanguageText(1212),
            texts.GetLanguageText(1214), texts.GetLanguageText(1215), texts.GetLanguageText(1216),
            texts.GetLanguageText(1217), texts.GetLanguageText(1218), texts.GetLanguageText(1219),
            texts.GetLanguageText(1220)};
}

TextList OffsetDirectionList(const LanguageTexts& texts) {
    return {texts.GetLanguageText(2436), "-", "+"};
}

TextList SignallingList(const LanguageTexts& texts) {
    return {texts.GetLanguageText(1206)};
}

// Trace: tone set with signalling offers {0, 1, 2, 3, 4}; tone set alone {0, 1}; signalling alone
// {0, 2}; neither {0}. With reverse checked, previous 3 and a tone but no signalling, 3 is not
// offered, so entry 0 is selected.
SquelchModeChoice SquelchModeChoices(int previous, bool governingToneSet, ReverseState reverse,
                                     bool signalling) {
    SquelchModeChoice choice{{0}, 0};
    if (reverse == ReverseState::kGrayed)
        return choice;
    if (governingToneSet) {
        for (int master = 1; master <= (signalling ? 4 : 1); ++master)
            choice.offered.push_back(master);
    } else if (signalling) {
        choice.offered.push_back(2);
    }
    const int wanted = reverse == ReverseState::kClear ? 1 : previous;
    const bool offered = std::ranges::find(choice.offered, wanted) != choice.offered.end();
    choice.selected = offered ? wanted : 0;
    return choice;
}

int SignallingTypeOf(std::string_view signallingText) {
    if (signallingText == "DTMF")
        return 1;
    if (signallingText == "2Tone")
        return 2;
    if (signallingText == "5Tone")
        return 3;
    return 0;
}

std::string SignallingTextOf(int signallingType) {
    switch (signallingType) {
    case 1:
        return "DTMF";
    case 2:
        return "2Tone";
    case 3:
        return "5Tone";
    default:
        return {};
    }
}

// Skips stored value 3: position 3 stores 4, position 9 stores 10.
int ExtraDisplayValueOf(int position) {
    return position > 2 ? position + 1 : position;
}

// A stored 3 has no position and shows as position 0; value 4 goes back to position 3.
int ExtraDisplayPositionOf(int value) {
    if (value == 3)
        return 0;
    return value > 3 ? value - 1 : value;
}

} // namespace krv
