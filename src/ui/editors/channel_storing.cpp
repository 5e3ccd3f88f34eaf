/*
 * Writes the channel editor's field values into a channel table, either over the existing record
 * with the given number or as a new record at the end. Both go through StoreFields, which also
 * rewrites the frequency texts in the fields with their checked values. It shows any frequency
 * warning through the context's messages and derives the offset from the receive and transmit
 * frequencies. A new record also takes the DCS-inversion flags, the tone list positions and the
 * PTT-ID flag; a modified record keeps its old ones.
 */
#include "ui/editors/channel_storing.h"

#include "codeplug/frequency.h"
#include "codeplug/list_helpers.h"
#include "codeplug/number_text.h"
#include "codeplug/tones.h"
#include "ui/editors/frm_ch_edit_lists.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace krv {

namespace {

// Frequency texts are scaled into whole numbers with this many decimals, so comparing and
// subtracting them is exact.
constexpr int kFrequencyDecimals = 5;
constexpr int kPttIdCodeLength = 5;

// A negative position, such as a list with no selection, is stored as 0.
std::int16_t Position(int listPosition) {
    return static_cast<std::int16_t>(std::max(0, listPosition));
}

std::int16_t Flag(bool checked) {
    return checked ? 1 : 0;
}

// The tone a kind list and its two value lists name. Without a kind, a record being modified
// keeps the tone it has: the kind list cannot show it (a non-standard or inverted code), and
// the user cannot choose "no kind".
void StoreTone(FixedText<4>& tone, int kind, const std::string& ctcssText,
               const std::string& dcsText, bool keepUnshown, std::string_view offText) {
    // Example: kind -1 with keepUnshown true leaves the tone untouched; with keepUnshown false, or
    // with any non-negative kind that is neither CTCSS nor DCS, the tone becomes kToneOff.
    if (kind == kToneKindCtcss)
        tone.Assign(ToneTextToCode(ctcssText, offText));
    else if (kind == kToneKindDcs)
        tone.Assign(ToneTextToCode(dcsText, offText));
    else if (kind >= 0 || !keepUnshown)
        tone.Assign(kToneOff);
}

// The direction and offset between the normalised receive and transmit texts.
void DeriveOffset(ChannelEditFields& fields) {
    const auto rx = ScaledValue(fields.rxText, kFrequencyDecimals);
    const auto tx = ScaledValue(fields.txText, kFrequencyDecimals);
    // If either text is empty or does not parse, the offset text is cleared and offsetDirection
    // keeps its earlier value.
    if (fields.rxText.empty() || fields.txText.empty() || !rx || !tx) {
        fields.offsetText.clear();
        return;
    }
    // Direction 0 when the two are equal, 1 when transmit is below receive, 2 when it is above.
    // Example: receive 145.0 and transmit 144.4 give direction 1 and an offset of 0.6.
    fields.offsetDirection = *tx == *rx ? 0 : (*rx > *tx ? 1 : 2);
    fields.offsetText = FormatScaled(std::llabs(*tx - *rx), 1, kFrequencyDecimals);
}

// A checked frequency text; its warning, if any, is shown.
std::string Shown(const Warned<std::string>& checked, const ChannelStoreContext& context) {
    ShowWarning(context.messages, FrequencyWarningText(checked.warning, context.app.texts));
    return checked.value;
}

// Everything both operations take from the fields.
void StoreFields(ChannelRecord& record, int number, ChannelEditFields& fields,
                 bool keepUnshownTones, const ChannelStoreContext& context) {
    const AppState& app = context.app;
    const std::string offText = ToneOffText(app.texts);
    record.Valid = 1;
    record.StepIndex = Position(fields.stepIndex);

    // The checked text is written back into the fields, so DeriveOffset and TxOffsetText below
    // work from the normalised receive frequency, not the typed one.
    fields.rxText = Shown(RxFrequencyText(fields.rxText, app.limits, app.BandCode), context);
    record.RxFrequency.Assign(FrequencyToDigits(fields.rxText));

    std::string name;
    // Each name box gives exactly one character, and an empty box a space. Example: boxes "A", ""
    // and "BC" give "A B".
    for (const std::string& box : fields.nameBoxes)
        name += box.empty() ? std::string(" ") : box.substr(0, 1);
    record.Name.Assign(name);

    // On repeater channels the transmit text is replaced by the chosen repeater frequency, or by
    // the first in the list when none is chosen.
    if (number >= kFirstRepeaterChannel && number <= kLastRepeaterChannel)
        fields.txText =
            fields.repeaterText.empty() ? RepeaterFrequencies().front() : fields.repeaterText;
    fields.txText = Shown(TxFrequencyText(fields.txText, app.limits, app.BandCode), context);
    // Must come after both frequencies are checked, because the offset is derived from their
    // normalised texts.
    DeriveOffset(fields);
    record.OffsetDirection = Position(fields.offsetDirection);
    // The derived offset is checked like the frequencies, and its warning is shown too.
    record.OffsetFrequency.Assign(
        FrequencyToDigits(Shown(TxOffsetText(fields.offsetText, fields.rxText,
                                             fields.offsetDirection, app.limits, app.BandCode),
                                context)));

    // Bandwidth is cast as it is, without Position's clamping of negative values.
    record.Bandwidth = static_cast<std::int16_t>(fields.bandwidth);
    record.Power = Position(fields.power);
    // keepUnshownTones lets a modified record keep a tone its kind list cannot show.
    StoreTone(record.RxTone, fields.rxKind, fields.rxCtcssText, fields.rxDcsText, keepUnshownTones,
              offText);
    StoreTone(record.TxTone, fields.txKind, fields.txCtcssText, fields.txDcsText, keepUnshownTones,
              offText);
    record.Scrambler = Position(fields.scrambler);
    record.DtmfPttId = Position(fields.dtmfPttId);
    record.FiveTonePttId = Position(fields.fiveTonePttId);
    record.BusyLock = Position(fields.busyLock);
    record.SquelchMode = Position(fields.squelchMode);
    // The list position is mapped through ExtraDisplayValueOf rather than stored directly.
    record.ExtraDisplay =
        static_cast<std::int16_t>(ExtraDisplayValueOf(Position(fields.extraDisplay)));
    // The signalling type is taken from the shown text, not from a list position.
    record.SignallingType = static_cast<std::int16_t>(SignallingTypeOf(fields.signallingText));
    record.TxInhibit = Flag(fields.txInhibit);
    record.Reverse = Flag(fields.reverse);
    record.Talkaround = Flag(fields.talkaround);
    record.Compander = Flag(fields.compander);
    record.ScanSkip = Flag(fields.scanSkip);
    record.PttIdDecode = Flag(fields.pttIdDecode);
    record.DtmfMemoryIndex = Position(fields.dtmfCode);
    // The code texts are stored as numbers, with 0 as the fallback given to NumberOr.
    record.TwoToneIndex = static_cast<std::int16_t>(NumberOr(fields.twoToneCode, 0));
    record.FiveToneIndex = static_cast<std::int16_t>(NumberOr(fields.fiveToneCode, 0));
    record.PttIdCode.Assign(fields.pttIdCode);
}

} // namespace

// Example: "12" becomes "12000"; a code of five or more characters comes back unchanged.
std::string PadPttIdCode(std::string code) {
    if (code.size() < kPttIdCodeLength)
        code.append(kPttIdCodeLength - code.size(), '0');
    return code;
}

bool ModifyUFreData(ChannelTable& table, int number, ChannelEditFields& fields,
                    const ChannelStoreContext& context) {
    // A negative index means no record has this number; the user is told and the table is left
    // unchanged.
    const int index = ChannelIndexOf(table, number);
    if (index < 0) {
        context.messages.ShowMessage("No Find Data!");
        return false;
    }
    // The record is changed as a copy and written back whole, so fields StoreFields does not touch
    // (DCS inversion, tone indexes, PttId) keep their old values.
    ChannelRecord record = table.entries[static_cast<std::size_t>(index)];
    StoreFields(record, number, fields, true, context);
    table.entries[static_cast<std::size_t>(index)] = record;
    return true;
}

bool AddNewUFreData(ChannelTable& table, int number, ChannelEditFields& fields,
                    const ChannelStoreContext& context) {
    // Each number occurs once, so only a damaged table can be full; it is left as it is.
    if (table.ChannelCount < 0 || table.ChannelCount >= ChannelTable::kSize)
        return false;
    // Value-initialised, so every field not set below or by StoreFields starts at zero.
    ChannelRecord record{};
    record.Number = static_cast<std::int16_t>(number);
    // false: a new record has no earlier tone to keep, so a missing kind stores kToneOff.
    StoreFields(record, number, fields, false, context);
    record.RxDcsInverted = Flag(fields.rxDcsInverted);
    record.TxDcsInverted = Flag(fields.txDcsInverted);
    record.RxCtcssIndex = Position(fields.rxCtcssIndex);
    record.TxCtcssIndex = Position(fields.txCtcssIndex);
    record.RxDcsIndex = Position(fields.rxDcsIndex);
    record.TxDcsIndex = Position(fields.txDcsIndex);
    record.PttId = Flag(fields.pttId);
    // ChannelCount is the next free slot before the increment and the new record count after it.
    table.entries[static_cast<std::size_t>(table.ChannelCount++)] = record;
    return true;
}

} // namespace krv
