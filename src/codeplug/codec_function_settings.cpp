/*
 * Encodes and decodes the Option, Scan and Alert settings and decodes the embedded message texts.
 * Fixed tables pair each record field with its image address, so each Set function and its Get
 * function walk the same table. The Option encoder also packs bit fields into the bytes at 560,
 * 563 and 574, writes two 2-byte hex tone codes and two texts, and carries the DTMF ToneTimeIndex
 * at 562. Scan and alert fields are one byte each, and channel fields go through the
 * channel-number byte rule. Each encoder marks its ranges for its own section; the decoders mark
 * nothing.
 */
#include "codeplug/address_map.h"
#include "codeplug/digits.h"
#include "codeplug/image_fields.h"
#include "codeplug/section_codecs.h"

#include <string>

namespace krv {

namespace {

using O = OptionSettings;

// Function settings kept as one plain byte each.
struct OptionByte {
    // The field is 16-bit, but PutByte writes it as one image byte.
    std::int16_t O::*field;
    int address;
};
// Addresses 553, 560..563 and 567 are absent here; 560, 562 and 563 are handled separately below.
constexpr OptionByte kOptionBytes[] = {
    {&O::Option1702, 544},
    {&O::Option1703, 545},
    {&O::OptionChannel, 546},
    {&O::Option1705, 547},
    {&O::WeatherChannel, 548},
    {&O::Option1707, 549},
    {&O::Option1796, 550},
    {&O::Option1709, 551},
    {&O::Option1710, 552},
    {&O::Option1728, 554},
    {&O::ToneBurst, 555},
    {&O::Option1712, 556},
    {&O::ExtendedChannels, 557},
    {&O::DisplayColor, 558},
    {&O::Option1714, 559},
    {&O::Option1718, 564},
    {&O::Option1719, 565},
    {&O::Option1713, 566},
    {&O::PowerOnPasswordEnabled, 568},
};
constexpr int kOption1796Address = 550;
// Sets to 0 by ClearUnusedOptionByte, which takes a writable image, unlike GetCommDataByOption.
constexpr int kUnusedOptionByte = 553; // belongs to no field; reading clears it
constexpr int kTailEliminationAddress = 560;
// Byte 560 is built with PackedSum on encode and split back into the field with UnpackByte on
// decode.
constexpr PackedField<O, std::int16_t> kTailElimination[] = {{&O::TailElimination, 1, 2}};
// The Option encoder and decoder carry this DTMF field, so its image byte is written only when the
// Option section is encoded.
constexpr int kToneTimeAddress = 562; // ToneTimeIndex of the DTMF settings
constexpr int kFlags563Address = 563;
// Three one-bit flags share byte 563, packed and unpacked together through this table.
constexpr PackedField<O, std::int16_t> kFlags563[] = {
    {&O::Option1730, 0, 1}, {&O::Option1731, 1, 1}, {&O::Option1732, 3, 1}};
constexpr int kToneCode1Address = 569; // two bytes
constexpr int kToneCode2Address = 571; // two bytes
constexpr int kFlags574Address = 574;
constexpr PackedField<O, std::uint8_t> kFlags574[] = {{&O::Option1818, 0, 1},
                                                      {&O::Option1819, 1, 1}};
constexpr AddressRange kPowerOnPassword = address::kOptionText6; // 528..533
constexpr AddressRange kPowerOnMessage = address::kOptionText7;  // 992..998

// A scan or alert field, one byte; a channel field holds the channel number by the
// channel-number byte rule (0xFF = none).
template <class Settings> struct SettingsByte {
    std::uint8_t Settings::*field;
    int address;
    // When true the field goes through ChannelNumberToByte and ByteToChannelNumber: channel 12 is
    // stored as 11 and 0 (none) as 0xFF.
    bool channelNumber = false;
};

using S = ScanSettings;
// Scan bytes 944..957; the encoder marks 16 bytes from the scan block's start.
constexpr SettingsByte<S> kScanBytes[] = {
    {&S::ScanMode, 944},
    {&S::PriorityMode, 945},
    {&S::RevertChannel, 946},
    {&S::LookBackTimeA, 947},
    {&S::LookBackTimeB, 948},
    {&S::RxResumeDelay, 949},
    {&S::TxResumeDelay, 950},
    {&S::ScanType, 951},
    {&S::ScanEntryTone, 952},
    {&S::WaitTime, 953},
    {&S::PriorityGroup1, 954, true},
    {&S::PriorityChannel1, 955, true},
    {&S::PriorityGroup2, 956, true},
    {&S::PriorityChannel2, 957, true},
};

using A = AlertSettings;
// Alert bytes 928..940, leaving 935 unwritten and unread.
constexpr SettingsByte<A> kAlertBytes[] = {
    {&A::EmergencyMode, 928},          {&A::EmergencyIdType, 929},
    {&A::EmergencyIdCode, 930},        {&A::AlarmTime, 931},
    {&A::EmergencyTxTime, 932},        {&A::EmergencyRxTime, 933},
    {&A::EmergencyChannelSelect, 934}, // 935 belongs to no field
    {&A::EmergencyChannel, 936, true}, {&A::EmergencyCycles, 937},
    {&A::LoneWorkerAutoDetect, 938},   {&A::LoneWorkerPreAlertTime, 939},
    {&A::LoneWorkerTime, 940},
};

constexpr int kMarkedLength = 16; // the scan and alert blocks are marked whole

// Each field is read as a byte and written to its table address, converted first when it is a
// channel field.
template <class Settings, class Table>
void EncodeSettings(CodeplugImage& image, const Settings& settings, const Table& table) {
    for (const auto& f : table) {
        const std::uint8_t value = settings.*f.field;
        image.Put(f.address, f.channelNumber ? ChannelNumberToByte(value) : value);
    }
}

template <class Settings, class Table>
void DecodeSettings(const CodeplugImage& image, Settings& settings, const Table& table) {
    for (const auto& f : table) {
        const std::uint8_t byte = image.At(f.address);
        // ByteToChannelNumber gives at most 255 (from 0xFE), so the cast to a byte keeps the
        // value.
        settings.*f.field =
            static_cast<std::uint8_t>(f.channelNumber ? ByteToChannelNumber(byte) : byte);
    }
}

// A tone code without an editor; an empty one is written as 00 00.
void PutOptionTone(CodeplugImage& image, int address, const FixedText<4>& code) {
    // An empty code becomes "0000", i.e. bytes 00 00; otherwise the stripped text is parsed as two
    // hex pairs.
    const std::string text = code.Stripped();
    PutHexPairs(image, address, 2, text.empty() ? "0000" : text);
}

} // namespace

void SetCommDataByScan(Codeplug& codeplug) {
    EncodeSettings(codeplug.image, codeplug.settings.scan, kScanBytes);
    // Marks 16 bytes whatever the table covers.
    codeplug.image.written.Mark(CodecSection::Scan, address::kScan.start, kMarkedLength);
}

void GetCommDataByScan(const CodeplugImage& image, Codeplug& codeplug) {
    DecodeSettings(image, codeplug.settings.scan, kScanBytes);
}

void SetCommDataByAlert(Codeplug& codeplug) {
    EncodeSettings(codeplug.image, codeplug.settings.alert, kAlertBytes);
    codeplug.image.written.Mark(CodecSection::Alert, address::kAlert.start, kMarkedLength);
}

void GetCommDataByAlert(const CodeplugImage& image, Codeplug& codeplug) {
    DecodeSettings(image, codeplug.settings.alert, kAlertBytes);
}

void SetCommDataByOption(Codeplug& codeplug) {
    CodeplugImage& image = codeplug.image;
    const O& option = codeplug.settings.option;
    for (const OptionByte& f : kOptionBytes)
        PutByte(image, f.address, option.*f.field);
    // Each packed byte is rebuilt from the record alone, so bits outside a table's fields are
    // written as whatever PackedSum yields for them.
    PutByte(image, kTailEliminationAddress, PackedSum(option, kTailElimination));
    PutByte(image, kFlags563Address, PackedSum(option, kFlags563));
    PutByte(image, kFlags574Address, PackedSum(option, kFlags574));
    PutByte(image, kToneTimeAddress, codeplug.settings.dtmf.ToneTimeIndex);
    PutOptionTone(image, kToneCode1Address, option.toneCode1);
    PutOptionTone(image, kToneCode2Address, option.toneCode2);
    // Both texts are padded with 0x00 to their full ranges.
    PutText(image, kPowerOnMessage.start, kPowerOnMessage.length, option.PowerOnMessage.Stripped(),
            0x00);
    PutText(image, kPowerOnPassword.start, kPowerOnPassword.length,
            option.PowerOnPassword.Stripped(), 0x00);
    // The marked ranges come from the address map and are marked whole after all writes.
    for (const AddressRange& range : {address::kOptionMarked, address::kOptionText7Marked})
        image.written.Mark(CodecSection::Option, range.start, range.length);
}

void GetCommDataByOption(const CodeplugImage& image, Codeplug& codeplug) {
    O& option = codeplug.settings.option;
    for (const OptionByte& f : kOptionBytes)
        option.*f.field = image.At(f.address);
    // Only 0 and 1 are kept; any larger byte reads as 0.
    if (option.Option1796 > 1)
        option.Option1796 = 0;
    UnpackByte(image.At(kTailEliminationAddress), option, kTailElimination);
    UnpackByte(image.At(kFlags563Address), option, kFlags563);
    UnpackByte(image.At(kFlags574Address), option, kFlags574);
    codeplug.settings.dtmf.ToneTimeIndex = image.At(kToneTimeAddress);
    option.toneCode1.Assign(GetHexPairs(image, kToneCode1Address, 2));
    option.toneCode2.Assign(GetHexPairs(image, kToneCode2Address, 2));
    // 0xFF is a stop byte too, so erased memory ends the text as NUL does.
    option.PowerOnPassword.Assign(
        GetText(image, kPowerOnPassword.start, kPowerOnPassword.length, {0x00, 0xFF}));
    option.PowerOnMessage.Assign(
        GetText(image, kPowerOnMessage.start, kPowerOnMessage.length, {0x00, 0xFF}));
}

// Kept apart from GetCommDataByOption because that decoder takes the image as const.
void ClearUnusedOptionByte(CodeplugImage& image) {
    image.Put(kUnusedOptionByte, 0);
}

// Decode only: each text's length is its field's kLength, and the start addresses are fixed.
void GetCommDataByEmbeddedMessage(const CodeplugImage& image, Codeplug& codeplug) {
    EmbeddedMessage& message = codeplug.embedded;
    // Each text runs to its first NUL (the sales area code also to its first 0xFF).
    auto text = [&](auto& field, int address, std::initializer_list<std::uint8_t> stops) {
        using Field = std::remove_cvref_t<decltype(field)>;
        field.Assign(StripFixedTextView(GetText(image, address, Field::kLength, stops)));
    };
    // A single byte, read without conversion.
    message.RadioBandCode = image.At(address::kEmbeddedNumber.start);
    text(message.SalesAreaCode, 25, {0x00, 0xFF});
    text(message.SerialNumber, 32, {0x00});
    text(message.FactoryDate, 48, {0x00});
    text(message.BatchNumber, 64, {0x00});
    text(message.CustomerCode, 72, {0x00});
    text(message.RepairDate, 80, {0x00});
    text(message.DealerCode, 96, {0x00});
    text(message.StockInDate, 112, {0x00});
    text(message.SaleDate, 128, {0x00});
    text(message.Handler, 144, {0x00});
    text(message.RepairReason, 160, {0x00});
}

} // namespace krv
