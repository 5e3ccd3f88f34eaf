// Stores a channel from arbitrary editor field texts and checks what the record holds: a
// receive frequency inside the band, a direction and an offset that put the transmit frequency
// inside the band, nine digits each; and that the grid and the production sheet show any stored
// record without harm.

#include "codeplug/frequency.h"
#include "editing/channel_lists.h"
#include "editing/channel_storing.h"
#include "editing/channel_texts.h"
#include "editing/transmit_frequency.h"
#include "editing/typed_characters.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krv {
namespace {

using fuzz::Require;

class QuietSink : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

// The input's next text, up to a NUL byte.
std::string NextText(std::string_view& input) {
    const std::size_t end = std::min(input.find('\0'), input.size());
    std::string text(input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));
    return text;
}

// Nine digits, or nothing.
std::optional<Frequency> StoredFrequency(const FixedText<9>& digits) {
    const std::string text = digits.Raw();
    if (text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return Frequency(std::stoll(text));
}

void CheckStored(const ChannelRecord& record, const AppState& app) {
    const auto rx = StoredFrequency(record.RxFrequency);
    const auto offset = StoredFrequency(record.OffsetFrequency);
    Require(rx && offset, "a stored frequency is not nine digits");
    Require(*rx >= Frequency::FromMegahertz(app.limits.rxLow) &&
                *rx <= Frequency::FromMegahertz(app.limits.rxHigh),
            "the receive frequency lies outside the band");
    const auto tx = TransmitFrequency(*rx, record.OffsetDirection, *offset);
    Require(tx.has_value(), "the direction is none of the three");
    Require(*tx >= Frequency::FromMegahertz(app.limits.txLow) &&
                *tx <= Frequency::FromMegahertz(app.limits.txHigh),
            "the transmit frequency lies outside the band");
    Require(record.OffsetDirection != kSimplex || *offset == Frequency(),
            "a simplex channel has an offset");
}

} // namespace
} // namespace krv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace krv;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const int number = size > 0 ? 1 + data[0] % ChannelTable::kSize : 1;

    AppState app;
    QuietSink messages;
    Codeplug codeplug;
    ChannelEditFields fields;
    fields.rxText = NextText(input);
    fields.txText = NextText(input);
    fields.repeaterText = NextText(input);
    fields.rxKind = fields.txKind = kToneKindOff;
    fields.pttIdCode = NextText(input);
    fields.twoToneCode = NextText(input);

    const ChannelEditResult result = StoreEditedChannel(codeplug, number, fields, {app, messages});
    const int index = ChannelIndexOf(codeplug.channels, number);
    if (result == ChannelEditResult::kStored) {
        Require(index >= 0, "a stored channel is not in the table");
        CheckStored(codeplug.channels.entries[index], app);
    } else {
        Require(index < 0, "a cleared channel is still in the table");
    }

    // Any record, stored or not, shows without harm.
    ChannelRecord shown = NewChannelRecord(number);
    shown.RxFrequency.Assign(NextText(input));
    shown.OffsetFrequency.Assign(NextText(input));
    shown.OffsetDirection = static_cast<std::int16_t>(size > 1 ? data[1] % 5 - 1 : 0);
    const std::string rx = DigitsToFrequency(shown.RxFrequency.Stripped(), app.limits).value;
    ShownTransmitFrequency(shown, rx, 0);
    ShownTransmitFrequency(shown, NextText(input), 1);
    ChannelCellTexts(shown, StepList(app.BandCode), app, messages);

    for (const char c : NextText(input)) {
        CodeBoxCharacter(static_cast<unsigned char>(c), kNameCharacters, true);
        MessageBoxCharacter(static_cast<unsigned char>(c));
    }
    return 0;
}
