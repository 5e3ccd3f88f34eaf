#pragma once

#include "app/app_state.h"
#include "codeplug/list_helpers.h"
#include "codeplug/tone_settings.h"

#include <string_view>
#include <vector>

namespace krv {

// The fixed lists of the channel editor and the channel numbers they depend on.

// Channels whose receive frequency the user may type, and whose transmit frequency is one of
// the repeater list's.
inline constexpr int kFirstRepeaterChannel = 8;
inline constexpr int kLastRepeaterChannel = 14;
bool IsRepeaterChannel(int number);
// The repeater list also takes the stored transmit frequency of this channel when showing it.
inline constexpr int kLastRepeaterShownChannel = 15;
// Channels up to this one transmit at low power only.
inline constexpr int kLastLowPowerChannel = 8;
inline constexpr int kLowPowerEntry = 2;

// The 16 transmit frequencies of the repeater channels, "462.550" .. "467.725".
const TextList& RepeaterFrequencies();

// Bandwidth 0 = 25 kHz, 1 = 20 kHz, 2 = 12.5 kHz: the mirror list's positions.
const TextList& BandwidthMirror();
// What the user may choose: 25 and 12.5 kHz.
const TextList& BandwidthChoices();

// The tone kind list: the word for "off", "CTCSS", "DCS".
enum ToneKindEntry { kToneKindOff = 0, kToneKindCtcss = 1, kToneKindDcs = 2 };
// The kind of a stored ToneCode by its first two characters ("FF", "01", "02"; an empty or blank
// code is off); -1 for any other code, which the kind list cannot show.
int ToneKindOf(std::string_view toneCode);
TextList ToneKindList(const AppState& app);
// The 38 CTCSS tones and the 104 normal DCS codes as the ToneList shows them ("1--023N").
TextList CtcssValueList(const AppState& app);
TextList DcsValueList(const AppState& app);

// "M1" .. "M16".
TextList DtmfCodeList();
// The numbers of the codes in use, ascending, as decimal texts.
TextList TwoToneCodeList(const TwoToneSettings& settings);
TextList FiveToneCodeList(const FiveToneSettings& settings);

// Lists whose entries are language texts.
TextList PowerList(const LanguageTexts& texts);
TextList OffOnList(const LanguageTexts& texts); // the scrambler
TextList BusyLockList(const LanguageTexts& texts);
TextList PttIdList(const LanguageTexts& texts); // DTMF and 5-Tone PTT ID
TextList SquelchMasterList(const LanguageTexts& texts);
TextList ExtraDisplayList(const LanguageTexts& texts);
TextList OffsetDirectionList(const LanguageTexts& texts);
TextList SignallingList(const LanguageTexts& texts);

// The squelch-mode list the editor offers for the tones and signalling chosen: positions in the
// five-entry master list, in order, and the one selected. `previous` is the master position
// shown before (0 when none); `governingToneSet` tells whether the side that governs (transmit
// while reverse is checked, else receive) has a tone kind other than "off". With reverse in its
// third state only entry 0 is offered. Reverse clear selects entry 1; otherwise the previous
// choice stays; either falls back to entry 0 where the list does not offer it.
enum class ReverseState { kClear, kChecked, kGrayed };
struct SquelchModeChoice {
    std::vector<int> offered;
    int selected = 0;
};
SquelchModeChoice SquelchModeChoices(int previous, bool governingToneSet, ReverseState reverse,
                                     bool signalling);

// The signalling types the optional signalling list can name by text (1, 2, 3), 0 for any other.
int SignallingTypeOf(std::string_view signallingText);
// The list text of a signalling type, "" for none.
std::string SignallingTextOf(int signallingType);

// ExtraDisplay stores 0..2 and 4..10 (3 is never offered): list position <-> stored value.
int ExtraDisplayValueOf(int position);
int ExtraDisplayPositionOf(int value);

} // namespace krv
