/*
 * Fills the shared program data with a small sample radio: channel records built by two helpers,
 * three 2-Tone codes, the embedded dealer block, DTMF codes and option flags. The last step takes
 * a saved copy, so everything written before it counts as unchanged data. The picture makers read
 * this data, and some of them write more into it afterwards.
 */
#include "screenshot_sample_data.h"

#include "codeplug/channel_record.h"
#include "codeplug/function_settings.h"
#include "files/saved_copy.h"

namespace krv {

namespace {

// Builds a plain channel on top of a new record for `number`, marked valid, with fixed tone codes.
ChannelRecord Channel(int number, const char* rx, const char* name) {
    ChannelRecord channel = NewChannelRecord(number);
    channel.Valid = 1;
    channel.RxFrequency.Assign(rx);
    channel.Name.Assign(name);
    channel.RxTone.Assign("0107");
    channel.TxTone.Assign("FFFF");
    channel.Power = number <= 8 ? 2 : 0; // as the channel editor stores them
    return channel;
}

// A Channel with an offset, a transmit tone and bandwidth 0 added over the plain fields.
ChannelRecord Repeater(int number, const char* rx, const char* name) {
    ChannelRecord channel = Channel(number, rx, name);
    channel.OffsetDirection = 2;
    channel.OffsetFrequency.Assign("000500000");
    channel.TxTone.Assign("0214");
    channel.Bandwidth = 0;
    return channel;
}

} // namespace

void PutSampleData(ProgramData& data) {
    ChannelTable& table = data.codeplug.channels;
    // Clears the table first so the entry index and ChannelCount both start at zero.
    table = ChannelTable{};
    const ChannelRecord channels[] = {
        Channel(1, "046256250", "SITE A"), Channel(2, "046258750", "SITE B"),
        Channel(3, "046261250", "YARD"),   Channel(5, "046262500", "LOCAL5"),
        Repeater(8, "046255000", "RPT 1"), Repeater(10, "046265000", "REPEAT"),
        Channel(203, "046255000", ""),
    };
    // Entries are stored by position, not by channel number: entries[1] is channel 2 and
    // entries[5] is channel 10, and ChannelCount ends at 7.
    for (const ChannelRecord& channel : channels)
        table.entries[table.ChannelCount++] = channel;
    table.entries[1].Bandwidth = 2;
    table.entries[5].Power = 1;

    // A few 2-Tone codes besides the one new data starts with.
    const struct {
        int number;
        std::uint16_t tone1, tone2; // tenths of a hertz
        const char* name;
    } twoToneCodes[] = {
        {1, 10000, 20000, "DEPOT"}, {2, 15340, 0, "ALERT"}, {5, 8800, 11240, "YARD"}};
    for (const auto& sample : twoToneCodes) {
        TwoToneCode& code = data.codeplug.settings.twoTone.Codes[sample.number];
        code.EmptyFlag = 0;
        code.Tone1.SetValue(sample.tone1);
        // The divider is 6,000,000 divided by the tone, with integer division: 10000 gives 600 and
        // 15340 gives 391.
        code.Tone1Divider.SetValue(static_cast<std::uint16_t>(6'000'000 / sample.tone1));
        code.Tone2.SetValue(sample.tone2);
        // A zero second tone gets divider 0, which also keeps the division from running on zero.
        code.Tone2Divider.SetValue(
            sample.tone2 ? static_cast<std::uint16_t>(6'000'000 / sample.tone2) : 0);
        code.Name.Assign(sample.name);
    }

    EmbeddedMessage& message = data.codeplug.embedded;
    message.RadioBandCode = data.app.BandCode;
    message.SerialNumber.Assign("202401020001");
    message.DealerCode.Assign("D42");
    message.RepairReason.Assign("Antenna replaced");

    data.app.OptionFlags = {1, 1, 1, 0}; // as a radio with the signalling options reports them
    DtmfSettings& dtmf = data.codeplug.settings.dtmf;
    // Stores the digits and their count together, so "012E456" gets length 7 and
    // "1234567890ABCDEF" gets 16.
    const auto code = [](auto& field, const char* digits) {
        field.Digits.Assign(digits);
        field.Length = static_cast<std::int16_t>(std::string_view(digits).size());
    };
    dtmf.OwnId.Assign("456");
    code(dtmf.MemoryCodes[0], "012E456");
    code(dtmf.MemoryCodes[1], "E456");
    code(dtmf.MemoryCodes[2], "1234567890ABCDEF");
    code(dtmf.BotCode, "E456");
    code(dtmf.KillCode, "13579");
    code(dtmf.StunCode, "24680");
    // Must stay last: any change made after this would show as unsaved.
    TakeSavedCopy(data.context); // as after a read: nothing to save
}

} // namespace krv
