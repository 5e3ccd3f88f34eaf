#include "codeplug/address_map.h"
#include "codeplug/channel_fields.h"
#include "codeplug/digits.h"
#include "codeplug/image_fields.h"
#include "codeplug/section_codecs.h"
#include "codeplug/signalling_bytes.h"
#include "codeplug/tones.h"

#include <optional>
#include <string>

namespace krv {

namespace {

using R = ChannelRecord;

// The 32 bytes of a channel record.
enum RecordByte {
    kRxFrequencyByte = 0, // 4 BCD bytes
    kOffsetByte = 4,      // 4 BCD bytes
    kStepByte = 8,
    kFlags9Byte = 9,
    kFlags10Byte = 10,
    kFlags11Byte = 11,
    kRxToneByte = 12, // 2 bytes
    kTxToneByte = 14, // 2 bytes
    kNameByte = 19,   // 7 bytes
    kPttIdByte = 28,
};
constexpr int kNameLength = 7;
constexpr int kCodeLength = address::kChannelCodeSize;

// Fields stored as one plain byte each.
struct ByteField {
    std::int16_t R::*field;
    int offset;
};
constexpr ByteField kByteFields[] = {
    {&R::StepIndex, kStepByte}, {&R::SignallingType, 16}, {&R::TwoToneIndex, 17},
    {&R::FiveToneIndex, 18},    {&R::BusyLock, 26},       {&R::reservedBusyByte, 27},
    {&R::SquelchMode, 29},      {&R::Scrambler, 30},
};

using Bits = PackedField<R, std::int16_t>;
// Byte 9; bit 5 is written from the high byte of TxDcsIndex and read into reservedTxBit.
constexpr Bits kFlags9[] = {
    {&R::TxInhibit, 0, 1},     {&R::Reverse, 1, 1},     {&R::Bandwidth, 2, 2},
    {&R::TxDcsInverted, 4, 1}, {&R::PttIdDecode, 6, 1},
};
// Byte 10; bits 0-1 hold the offset direction (0, 2, 3), bit 5 as byte 9's.
constexpr Bits kFlags10[] = {
    {&R::Power, 2, 2}, {&R::RxDcsInverted, 4, 1}, {&R::Compander, 6, 1}, {&R::Talkaround, 7, 1}};
constexpr Bits kFlags11[] = {{&R::flagA, 0, 2}, {&R::flagB, 2, 2}, {&R::DtmfMemoryIndex, 4, 4}};
constexpr Bits kPttIdBits[] = {{&R::DtmfPttId, 0, 4}, {&R::FiveTonePttId, 4, 4}};

// Where a channel lives. PA and PB share the regular channels' bitmaps as entries 200 and 201;
// the VFO has no bits and is always present.
struct ChannelPlace {
    int base = 0;
    int codeArea = -1; // regular channels only
    bool hasBits = false;
};

std::optional<ChannelPlace> PlaceOf(int number) {
    if (number >= 1 && number <= ChannelTable::kRegularChannels) {
        return ChannelPlace{address::EntryAddress(address::kChannelRecords,
                                                  address::kChannelRecordSize, number - 1),
                            address::EntryAddress(address::kChannelCodes, kCodeLength, number - 1),
                            true};
    }
    switch (number) {
    case ChannelTable::kPaChannel:
        return ChannelPlace{address::kChannelPA.start, -1, true};
    case ChannelTable::kPbChannel:
        return ChannelPlace{address::kChannelPB.start, -1, true};
    case ChannelTable::kVfoChannel:
        return ChannelPlace{address::kChannelVFO.start, -1, false};
    default:
        return std::nullopt;
    }
}

// Channel numbers 1..200, PA and PB as bitmap entries 0..201.
constexpr OccupancyBitmap kOccupancy{address::kChannelBitmap.start, ChannelTable::kPbChannel};
constexpr OccupancyBitmap kScanSkipBits{address::kScanSkipBitmap.start, ChannelTable::kPbChannel};
// Only channels 1 to 31 reach the radio, so the encoder marks only those (and PA, PB) as used.
constexpr int kLastMarkedRegular = 31;

void PutFlagBit(const OccupancyBitmap& bitmap, CodeplugImage& image, int entry, int clear) {
    if (clear != 0 && clear != 1)
        throw EncodeError("channel flag " + std::to_string(clear) + " is neither 0 nor 1");
    if (clear)
        bitmap.MarkUsed(image, entry);
}

void PutTone(CodeplugImage& image, int address, const FixedText<4>& tone) {
    const std::string_view code = tone.StrippedView();
    PutHexPairs(image, address, 2, code.empty() ? kToneOff : code);
}

// FF in the first byte reads as 00; a code of 0000 reads as FFFF.
FixedText<4> GetTone(const CodeplugImage& image, int address) {
    std::string code = GetHexPairs(image, address, 2);
    if (code.starts_with("FF"))
        code.replace(0, 2, "00");
    return FixedText<4>(code == "0000" ? kToneOff : code);
}

// The offset keeps its trailing blanks, so that a short text such as "5" fails the encoder as a
// receive frequency with a blank does, instead of becoming an offset of 500 MHz. A blank offset
// is simplex.
std::string_view OffsetDigits(const FixedText<9>& offset) {
    const std::string_view raw(offset.Bytes().data(), offset.Bytes().size());
    const std::string_view text = raw.substr(0, raw.find('\0'));
    return StripFixedTextView(text).empty() ? std::string_view() : text;
}

void EncodeChannel(CodeplugImage& image, const ChannelPlace& place, const R& r) {
    const int base = place.base;
    PutBcdFrequency(image, base + kRxFrequencyByte, r.RxFrequency.StrippedView(), kNoBcdFrequency);
    PutBcdFrequency(image, base + kOffsetByte, OffsetDigits(r.OffsetFrequency), "");
    for (const ByteField& f : kByteFields)
        PutByte(image, base + f.offset, r.*f.field);

    const int txDcsHigh = r.TxDcsIndex / 256;
    const int rxDcsHigh = r.RxDcsIndex / 256;
    const int direction = r.OffsetDirection <= 0 ? 0 : r.OffsetDirection + 1;
    PutByte(image, base + kFlags9Byte, PackedSum(r, kFlags9) + 32 * txDcsHigh);
    PutByte(image, base + kFlags10Byte, direction + PackedSum(r, kFlags10) + 32 * rxDcsHigh);
    PutByte(image, base + kFlags11Byte, PackedSum(r, kFlags11));
    PutByte(image, base + kPttIdByte, PackedSum(r, kPttIdBits));

    PutTone(image, base + kRxToneByte, r.RxTone);
    PutTone(image, base + kTxToneByte, r.TxTone);

    // An empty name is seven NUL bytes, any other is padded with blanks.
    const std::string_view name = r.Name.StrippedView();
    PutText(image, base + kNameByte, kNameLength, name, name.empty() ? 0x00 : 0x20);

    if (place.codeArea >= 0)
        PutDigitBytes(image, place.codeArea,
                      PadOrCut(r.PttIdCode.StrippedView(), kCodeLength, '0'));
}

void DecodeChannel(const CodeplugImage& image, const ChannelPlace& place, R& r) {
    const int base = place.base;
    r.OffsetFrequency.Assign(GetBcdFrequency(image, base + kOffsetByte).value_or("000000000"));
    for (const ByteField& f : kByteFields)
        r.*f.field = image.At(base + f.offset);

    const std::uint8_t flags9 = image.At(base + kFlags9Byte);
    UnpackByte(flags9, r, kFlags9);
    r.reservedTxBit = (flags9 >> 5) & 1;

    const std::uint8_t flags10 = image.At(base + kFlags10Byte);
    UnpackByte(flags10, r, kFlags10);
    const int direction = flags10 & 3;
    r.OffsetDirection = static_cast<std::int16_t>(direction == 0 ? 0 : direction - 1);
    if (r.Power == 3)
        r.Power = 2;
    r.reservedRxBit = (flags10 >> 5) & 1;

    UnpackByte(image.At(base + kFlags11Byte), r, kFlags11);
    UnpackByte(image.At(base + kPttIdByte), r, kPttIdBits);

    r.RxTone = GetTone(image, base + kRxToneByte);
    r.TxTone = GetTone(image, base + kTxToneByte);
    r.Name.Assign(StripFixedTextView(GetText(image, base + kNameByte, kNameLength, {})));
    if (place.codeArea >= 0)
        r.PttIdCode.Assign(GetCodeDigits(image, place.codeArea, kCodeLength));
}

// The receive frequency of a channel the image holds; nothing for an empty slot (its occupancy
// bit set, or no decimal frequency).
std::optional<std::string> StoredRxFrequency(const CodeplugImage& image, int number,
                                             const ChannelPlace& place) {
    if (place.hasBits && kOccupancy.IsEmpty(image, number - 1))
        return std::nullopt;
    return GetBcdFrequency(image, place.base + kRxFrequencyByte);
}

} // namespace

void SetCommDataByFrequency(Codeplug& codeplug) {
    CodeplugImage& image = codeplug.image;
    const ChannelTable& table = codeplug.channels;
    if (table.ChannelCount < 0 || table.ChannelCount > ChannelTable::kSize)
        throw EncodeError("channel count " + std::to_string(table.ChannelCount) +
                          " is out of range");
    image.written.Mark(CodecSection::Frequency, address::kChannelBitmaps.start,
                       address::kChannelBitmaps.length);
    for (int i = 0; i < table.ChannelCount; ++i) {
        const R& r = table.entries[i];
        const auto place = PlaceOf(r.Number);
        if (!place)
            throw EncodeError("channel number " + std::to_string(r.Number) + " is out of range");
        const int entry = r.Number - 1;
        const bool regular = r.Number <= ChannelTable::kRegularChannels;
        if (place->hasBits && (!regular || r.Number <= kLastMarkedRegular)) {
            PutFlagBit(kOccupancy, image, entry, r.Valid);
            PutFlagBit(kScanSkipBits, image, entry, 1 - r.ScanSkip);
        }
        if (regular)
            image.written.Mark(CodecSection::Frequency, place->base, address::kChannelRecordSize);
        EncodeChannel(image, *place, r);
    }
}

void GetCommDataByFrequency(const CodeplugImage& image, Codeplug& codeplug) {
    ChannelTable& table = codeplug.channels;
    table.ChannelCount = 0;
    for (int number = 1; number <= ChannelTable::kSize; ++number) {
        const ChannelPlace place = *PlaceOf(number);
        const auto rx = StoredRxFrequency(image, number, place);
        if (!rx)
            continue;
        // Fields the radio does not keep stay as the slot held them.
        R& r = table.entries[table.ChannelCount];
        r.Number = static_cast<std::int16_t>(number);
        r.Valid = 1;
        if (place.hasBits)
            r.ScanSkip = kScanSkipBits.IsEmpty(image, number - 1) ? 1 : 0;
        r.RxFrequency.Assign(*rx);
        DecodeChannel(image, place, r);
        ++table.ChannelCount;
    }
}

void ZeroOversizeCodeDigits(CodeplugImage& image) {
    for (int number = 1; number <= ChannelTable::kRegularChannels; ++number) {
        const ChannelPlace place = *PlaceOf(number);
        if (!StoredRxFrequency(image, number, place))
            continue;
        for (std::uint8_t& digit : image.Range(place.codeArea, kCodeLength)) {
            if (digit > 15)
                digit = 0;
        }
    }
}

} // namespace krv
