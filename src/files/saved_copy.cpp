#include "files/saved_copy.h"

#include "files/band_profiles.h"

#include <algorithm>
#include <type_traits>

namespace krv {

namespace {

// Characters past the first `count` are made blank, so that two texts equal over their
// significant part compare equal.
template <std::size_t N> void BlankFrom(FixedText<N>& text, int count) {
    const auto from = static_cast<std::size_t>(std::clamp<int>(count, 0, N));
    std::fill(text.Bytes().begin() + from, text.Bytes().end(), ' ');
}

template <std::size_t N> void NormaliseDtmfCode(DtmfCode<N>& code) {
    // A length beyond the field says nothing about the digits: only the length counts then.
    BlankFrom(code.Digits, code.Length >= 0 && code.Length <= int(N) ? code.Length : 0);
}

void NormaliseFiveToneCode(FiveToneCode& code) {
    BlankFrom(code.Digits, code.DigitCount);
}

// The record as IsDataModified sees it: digit strings cut to their lengths, the model text fixed.
DataRecord Comparable(DataRecord record) {
    record.modelText.Assign(kModelText);
    record.ChannelCount = 0; // compared with the channel table
    DtmfSettings& dtmf = record.settings.dtmf;
    for (auto& code : dtmf.MemoryCodes)
        NormaliseDtmfCode(code);
    NormaliseDtmfCode(dtmf.BotCode);
    NormaliseDtmfCode(dtmf.EotCode);
    NormaliseDtmfCode(dtmf.KillCode);
    NormaliseDtmfCode(dtmf.StunCode);
    FiveToneSettings& fiveTone = record.settings.fiveTone;
    BlankFrom(fiveTone.OwnId, fiveTone.OwnIdLength);
    NormaliseFiveToneCode(fiveTone.PttIdBeginCode);
    NormaliseFiveToneCode(fiveTone.PttIdEndCode);
    for (auto& code : fiveTone.Codes)
        NormaliseFiveToneCode(code);
    return record;
}

// A channel with every text reduced to its stripped form.
ChannelRecord Comparable(ChannelRecord record) {
    ForEachField(record, [](auto& field) {
        if constexpr (requires { field.Stripped(); })
            field.Assign(field.Stripped());
    });
    return record;
}

const ChannelRecord* MatchingChannel(const ChannelTable& table, int index, int number) {
    const int count = std::clamp<int>(table.ChannelCount, 0, ChannelTable::kSize);
    if (index < count && table.entries[index].Number == number)
        return &table.entries[index];
    const int found = ChannelIndexOf(table, number);
    return found >= 0 ? &table.entries[found] : nullptr;
}

// Every channel of `from` has an equal channel of the same number in `to`.
bool ChannelsContained(const ChannelTable& from, const ChannelTable& to) {
    const int count = std::clamp<int>(from.ChannelCount, 0, ChannelTable::kSize);
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& record = from.entries[i];
        const ChannelRecord* match = MatchingChannel(to, i, record.Number);
        if (!match || Comparable(*match) != Comparable(record))
            return false;
    }
    return true;
}

} // namespace

SavedData CurrentSavedData(const DataContext& context) {
    SavedData current;
    current.data = MakeDataRecord(context.codeplug, context.app.BandCode);
    current.channels = context.codeplug.channels;
    current.testData = context.app.FactoryMode ? context.document.FactoryTestData
                                               : context.document.saved.testData;
    return current;
}

void TakeSavedCopy(const DataContext& context) {
    context.document.saved = CurrentSavedData(context);
}

void ApplySavedCopy(const DataContext& context) {
    const SavedData& saved = context.document.saved;
    ApplyDataRecord(saved.data, context.codeplug);
    SetBand(context.app, saved.data.BandCode);
    context.codeplug.channels = saved.channels;
    if (context.app.FactoryMode)
        context.document.FactoryTestData = saved.testData;
}

bool IsDataModified(const DataContext& context) {
    const SavedData current = CurrentSavedData(context);
    const SavedData& saved = context.document.saved;
    if (current.channels.ChannelCount != saved.channels.ChannelCount)
        return true;
    if (Comparable(current.data) != Comparable(saved.data))
        return true;
    if (!ChannelsContained(current.channels, saved.channels) ||
        !ChannelsContained(saved.channels, current.channels))
        return true;
    return context.app.FactoryMode && current.testData != saved.testData;
}

} // namespace krv
