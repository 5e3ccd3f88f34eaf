#include "editing/channel_storing.h"

#include "app/text_utils.h"

#include "codeplug/frequency.h"
#include "codeplug/function_settings.h"
#include "codeplug/list_helpers.h"
#include "codeplug/number_text.h"
#include "codeplug/tones.h"
#include "editing/channel_lists.h"
#include "editing/transmit_frequency.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

namespace krv {

namespace {

constexpr std::size_t kPttIdCodeLength = 5;

using F = ChannelEditFields;
using R = ChannelRecord;

// Lists whose position is the stored value (no selection stores 0), and check boxes.
template <class Field> using FieldPair = std::pair<Field F::*, std::int16_t R::*>;
constexpr FieldPair<int> kListPositions[] = {
    {&F::stepIndex, &R::StepIndex},         {&F::power, &R::Power},
    {&F::scrambler, &R::Scrambler},         {&F::dtmfPttId, &R::DtmfPttId},
    {&F::fiveTonePttId, &R::FiveTonePttId}, {&F::busyLock, &R::BusyLock},
    {&F::squelchMode, &R::SquelchMode},     {&F::dtmfCode, &R::DtmfMemoryIndex},
};
constexpr FieldPair<bool> kCheckBoxes[] = {
    {&F::txInhibit, &R::TxInhibit},   {&F::reverse, &R::Reverse},
    {&F::talkaround, &R::Talkaround}, {&F::compander, &R::Compander},
    {&F::scanSkip, &R::ScanSkip},     {&F::pttIdDecode, &R::PttIdDecode},
};
// The hidden fields a new channel takes and a modified one keeps.
constexpr FieldPair<int> kHiddenListPositions[] = {
    {&F::rxCtcssIndex, &R::RxCtcssIndex},
    {&F::txCtcssIndex, &R::TxCtcssIndex},
    {&F::rxDcsIndex, &R::RxDcsIndex},
    {&F::txDcsIndex, &R::TxDcsIndex},
};
constexpr FieldPair<bool> kHiddenCheckBoxes[] = {
    {&F::rxDcsInverted, &R::RxDcsInverted},
    {&F::txDcsInverted, &R::TxDcsInverted},
    {&F::pttId, &R::PttId},
};

std::int16_t Position(int listPosition) {
    return static_cast<std::int16_t>(std::max(0, listPosition));
}

void StorePositions(ChannelRecord& record, const ChannelEditFields& fields,
                    std::span<const FieldPair<int>> pairs) {
    for (const auto& [field, stored] : pairs)
        record.*stored = Position(fields.*field);
}

void StoreChecks(ChannelRecord& record, const ChannelEditFields& fields,
                 std::span<const FieldPair<bool>> pairs) {
    for (const auto& [field, stored] : pairs)
        record.*stored = fields.*field ? 1 : 0;
}

// A frequency in MHz as the warning names it.
std::string MegahertzText(const std::string& text) {
    const auto frequency = Frequency::FromText(text);
    return frequency ? frequency->Text(1) : text;
}
std::string MegahertzText(double megahertz) {
    return Frequency::FromMegahertz(megahertz).Text(1);
}

// A checked value whose warning, if any, is shown; a value moved to the band's limit is named,
// so the user knows what the channel now holds.
template <class Value>
Value Shown(const Warned<Value>& checked, const ChannelStoreContext& context) {
    const LanguageTexts& texts = context.app.texts;
    std::string warning = FrequencyWarningText(checked.warning, texts);
    const std::string stored = texts.GetLanguageText(LanguageKey(2736));
    if (checked.warning == FrequencyWarning::OutOfBand && !stored.empty())
        warning += "\n" + FillPlaceholders(stored, {MegahertzText(checked.value)});
    ShowWarning(context.messages, warning);
    return checked.value;
}

// A typed receive or transmit frequency on the band's grid: one outside the band (or no number
// at all) shows OTHER/2001 and becomes the band's limit.
Frequency CheckedRx(std::string_view text, const ChannelStoreContext& context) {
    const AppState& app = context.app;
    return Frequency::FromText(Shown(RxFrequencyText(text, app.limits, app.BandCode), context))
        .value_or(Frequency());
}

Frequency CheckedTx(std::string_view text, const ChannelStoreContext& context) {
    const AppState& app = context.app;
    return Frequency::FromText(Shown(TxFrequencyText(text, app.limits, app.BandCode), context))
        .value_or(Frequency());
}

// The offset that remains once the transmit frequency it implies has been checked against the
// band once more. A simplex channel counts upwards.
Frequency CheckedOffset(Frequency rx, const ChannelOffset& offset,
                        const ChannelStoreContext& context) {
    const bool upward = offset.direction != kTransmitBelow;
    const Frequency implied = upward ? rx + offset.distance : rx - offset.distance;
    const Frequency tx = Frequency::FromMegahertz(Shown(
        CheckTxFrequency(implied.Megahertz(), context.app.limits, context.app.BandCode), context));
    return upward ? tx - rx : rx - tx;
}

// The tone a kind list and its two value lists name. Without a kind, a record being modified
// keeps the tone it has: the kind list cannot show it (a non-standard or inverted code), and
// the user cannot choose "no kind".
void StoreTone(FixedText<4>& tone, int kind, const std::string& ctcssText,
               const std::string& dcsText, bool keepUnshown, std::string_view offText) {
    if (kind == kToneKindCtcss)
        tone.Assign(ToneTextToCode(ctcssText, offText));
    else if (kind == kToneKindDcs)
        tone.Assign(ToneTextToCode(dcsText, offText));
    else if (kind >= 0 || !keepUnshown)
        tone.Assign(kToneOff);
}

// Both frequencies go through the band checks; the direction and offset follow from them.
void StoreFrequencies(ChannelRecord& record, int number, const ChannelEditFields& fields,
                      const ChannelStoreContext& context) {
    const Frequency rx = CheckedRx(fields.rxText, context);
    record.RxFrequency.Assign(rx.Digits());
    std::string_view txText = fields.txText;
    if (IsRepeaterChannel(number))
        txText = fields.repeaterText.empty() ? RepeaterFrequencies().front() : fields.repeaterText;
    const ChannelOffset offset = OffsetBetween(rx, CheckedTx(txText, context));
    record.OffsetDirection = static_cast<std::int16_t>(offset.direction);
    record.OffsetFrequency.Assign(CheckedOffset(rx, offset, context).Digits());
}

// Everything both operations take from the fields.
void StoreFields(ChannelRecord& record, int number, const ChannelEditFields& fields,
                 bool keepUnshownTones, const ChannelStoreContext& context) {
    const std::string offText = ToneOffText(context.app.texts);
    record.Valid = 1;
    StoreFrequencies(record, number, fields, context);
    StorePositions(record, fields, kListPositions);
    StoreChecks(record, fields, kCheckBoxes);

    std::string name;
    for (const std::string& box : fields.nameBoxes)
        name += box.empty() ? std::string(" ") : box.substr(0, 1);
    record.Name.Assign(name);

    record.Bandwidth = static_cast<std::int16_t>(fields.bandwidth);
    StoreTone(record.RxTone, fields.rxKind, fields.rxCtcssText, fields.rxDcsText, keepUnshownTones,
              offText);
    StoreTone(record.TxTone, fields.txKind, fields.txCtcssText, fields.txDcsText, keepUnshownTones,
              offText);
    record.ExtraDisplay =
        static_cast<std::int16_t>(ExtraDisplayValueOf(Position(fields.extraDisplay)));
    record.SignallingType = static_cast<std::int16_t>(SignallingTypeOf(fields.signallingText));
    record.TwoToneIndex = static_cast<std::int16_t>(NumberOr(fields.twoToneCode, 0));
    record.FiveToneIndex = static_cast<std::int16_t>(NumberOr(fields.fiveToneCode, 0));
    record.PttIdCode.Assign(fields.pttIdCode);
}

} // namespace

std::string PadPttIdCode(std::string code) {
    if (code.size() < kPttIdCodeLength)
        code.append(kPttIdCodeLength - code.size(), '0');
    return code;
}

bool ModifyUFreData(ChannelTable& table, int number, const ChannelEditFields& fields,
                    const ChannelStoreContext& context) {
    const int index = ChannelIndexOf(table, number);
    if (index < 0) {
        context.messages.ShowMessage("No Find Data!");
        return false;
    }
    ChannelRecord record = table.entries[static_cast<std::size_t>(index)];
    StoreFields(record, number, fields, true, context);
    table.entries[static_cast<std::size_t>(index)] = record;
    return true;
}

bool AddNewUFreData(ChannelTable& table, int number, const ChannelEditFields& fields,
                    const ChannelStoreContext& context) {
    // Each number occurs once, so only a damaged table can be full; it is left as it is.
    if (table.ChannelCount < 0 || table.ChannelCount >= ChannelTable::kSize)
        return false;
    ChannelRecord record{};
    record.Number = static_cast<std::int16_t>(number);
    StoreFields(record, number, fields, false, context);
    StorePositions(record, fields, kHiddenListPositions);
    StoreChecks(record, fields, kHiddenCheckBoxes);
    table.entries[static_cast<std::size_t>(table.ChannelCount++)] = record;
    return true;
}

ChannelEditResult StoreEditedChannel(Codeplug& codeplug, int number, ChannelEditFields fields,
                                     const ChannelStoreContext& context) {
    fields.pttIdCode = PadPttIdCode(std::move(fields.pttIdCode));
    ChannelTable& table = codeplug.channels;
    ChannelEditResult result = ChannelEditResult::kStored;
    if (fields.rxText.empty() || !IsNumeric(fields.rxText)) {
        if (number == ChannelTable::kVfoChannel) {
            context.messages.ShowMessage(std::string(kVfoNeedsFrequency));
            return ChannelEditResult::kVfoNeedsFrequency;
        }
        DeleteChannel(table, number);
        result = ChannelEditResult::kCleared;
    } else if (FindChannel(table, number)) {
        ModifyUFreData(table, number, fields, context);
    } else {
        AddNewUFreData(table, number, fields, context);
    }
    RepairChannelReferences(table, codeplug.settings.scan, codeplug.settings.alert);
    return result;
}

} // namespace krv
