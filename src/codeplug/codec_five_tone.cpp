/*
 * Encodes the 5-Tone settings into the memory image and decodes them back from it.
 * SetCommDataBy5Tone writes the five header bytes from 800, the own ID one digit per byte, the
 * one-byte settings from 811 and the extra byte at 820. It then writes the two PTT ID codes, the
 * info codes and the code list, marking the ranges it covers for the FiveTone section.
 * GetCommDataBy5Tone reads the same addresses in the same order. Decoding replaces out-of-range
 * tone times, digit counts and own-ID bytes with set values, while encoding throws EncodeError for
 * a non-decimal own ID or an info code over 12 digits.
 */
#include "codeplug/address_map.h"
#include "codeplug/image_fields.h"
#include "codeplug/list_helpers.h"
#include "codeplug/section_codecs.h"
#include "codeplug/signalling_bytes.h"

#include <algorithm>
#include <string>

namespace krv {

namespace {

// Header, 800..820.
constexpr int kHeaderAt = 800; // header byte 0, DecodeResponse, Standard, OwnIdLength, ToneTime
// Follows the five header bytes 800..804 directly, so the own ID fills 805..809.
constexpr int kOwnIdAt = 805;  // five bytes, one decimal digit each
constexpr int kOwnIdDigits = 5;
constexpr int kFiveToneExtraAt = 820;
// Two 16-byte blocks, 800..831: the header, own ID, the settings up to 819 and the extra byte at
// 820 all fall inside.
constexpr int kHeaderMarkedLength = 32;

// Code records: 16 bytes for the PTT ID codes, 32 in the list.
constexpr int kStandardOffset = 1;
constexpr int kDigitCountOffset = 2;
constexpr int kToneTimeOffset = 3;
constexpr int kDigitsOffset = 4;
constexpr int kNameOffset = 24;
// 24 digits in the 12 bytes 4..15, so two digits share each byte; the record has no room for a
// name at 24.
constexpr std::size_t kPttIdCodeDigits = 24; // bytes 4..15
// 40 digits in the 20 bytes 4..23, leaving the name at +24.
constexpr std::size_t kListCodeDigits = 40;  // bytes 4..23
constexpr int kMinToneTime = 3;
constexpr int kMaxToneTime = 10;
// Used in both directions, so a tone time outside 3..10 in the record or the image becomes 7.
constexpr int kFallbackToneTime = 7;

// Info codes: three bytes, one digit per byte from +3, the name at +16.
constexpr int kInfoDigitsOffset = 3;
// One digit per byte, so 12 digits fill +3..+14, just before the name at +16.
constexpr std::size_t kInfoCodeDigits = 12;
constexpr int kInfoNameOffset = 16;

constexpr char kFillDigit = 'E';

// The one-byte settings from 811 on, in image order.
template <class Settings, class Visit> void ForEachHeaderSetting(Settings& s, Visit visit) {
    visit(811, s.Setting60081);
    visit(812, s.Setting60308);
    visit(813, s.Setting60309);
    visit(814, s.Setting60307);
    visit(815, s.FirstDigitDelay);
    visit(816, s.SideTone);
    visit(817, s.AniSeparator);
    visit(818, s.PauseDigit);
    visit(819, s.PauseTime);
}

// Inclusive on both ends: 3 and 10 are valid, 2 and 11 are not.
bool IsValidToneTime(int toneTime) {
    return toneTime >= kMinToneTime && toneTime <= kMaxToneTime;
}

// Entry 0 holds the PTT ID begin code and entry 1 the end code.
int PttIdCodeAt(int which) {
    return address::EntryAddress(address::kFiveTonePttIdCodes, address::kFiveTonePttIdCodeSize,
                                 which);
}
int InfoCodeAt(int i) {
    return address::EntryAddress(address::kFiveToneInfoCodes, address::kFiveToneInfoCodeSize, i);
}
int ListCodeAt(int k) {
    return address::EntryAddress(address::kFiveToneList, address::kFiveToneEntrySize, k);
}

// The first `count` digits of a code, filled up with the repeat digit "E".
std::string DigitsToWrite(const FixedText<40>& digits, std::size_t count) {
    return PadOrCut(digits.StrippedView(), count, kFillDigit);
}

// Byte 0 of the record is left alone; pass withName false for the 16-byte PTT ID records, whose
// bytes end before +24.
void PutCode(CodeplugImage& image, int base, const FiveToneCode& code, std::size_t capacity,
             bool withName) {
    PutByte(image, base + kStandardOffset, code.Standard);
    PutByte(image, base + kDigitCountOffset, code.DigitCount);
    // Only the image gets the fallback; the record keeps its invalid value, e.g. ToneTime 12 is
    // written as 7 and stays 12 in the settings.
    PutByte(image, base + kToneTimeOffset,
            IsValidToneTime(code.ToneTime) ? code.ToneTime : kFallbackToneTime);
    PutPackedDigits(image, base + kDigitsOffset, DigitsToWrite(code.Digits, code.DigitCount),
                    capacity, kFillDigit);
    if (withName)
        PutToneName(image, base + kNameOffset, code.Name);
}

// A digit count larger than the record holds reads as an empty code.
void GetCode(const CodeplugImage& image, int base, FiveToneCode& code, std::size_t capacity,
             bool withName) {
    code.Standard = image.At(base + kStandardOffset);
    const std::uint8_t count = image.At(base + kDigitCountOffset);
    // The check uses the record's capacity: a count of 30 in a PTT ID record (capacity 24) reads
    // as 0, while 30 in a list record (capacity 40) is kept.
    code.DigitCount = count > capacity ? 0 : count;
    const std::uint8_t toneTime = image.At(base + kToneTimeOffset);
    code.ToneTime = IsValidToneTime(toneTime) ? toneTime : kFallbackToneTime;
    // The already checked count is passed, so a rejected count never reads digits beyond the
    // record.
    code.Digits.Assign(GetPackedDigits(image, base + kDigitsOffset, code.DigitCount));
    if (withName)
        code.Name.Assign(GetToneName(image, base + kNameOffset));
}

void PutInfoCode(CodeplugImage& image, int base, const FiveToneInfoCode& info) {
    // Throws before any byte is written, so a rejected info code leaves its image record
    // untouched.
    if (info.DigitCount > kInfoCodeDigits)
        throw EncodeError("an info code holds at most " + std::to_string(kInfoCodeDigits) +
                          " digits");
    image.Put(base, info.DecodeFunction);
    image.Put(base + 1, info.DecodeResponse);
    image.Put(base + 2, info.DigitCount);
    // Info digits are stored one per byte, unlike the packed code records.
    PutDigitBytes(image, base + kInfoDigitsOffset,
                  PadOrCut(info.Digits.StrippedView(), info.DigitCount, kFillDigit));
    PutToneName(image, base + kInfoNameOffset, info.Name);
}

// 0xFF reads as 0 in the three leading bytes; so does a digit count the record cannot hold.
void GetInfoCode(const CodeplugImage& image, int base, FiveToneInfoCode& info) {
    // Erased 0xFF memory reads as 0 for the function, response and count bytes.
    const auto byteOrZero = [&](int offset) -> std::uint8_t {
        const std::uint8_t byte = image.At(base + offset);
        return byte == 0xFF ? 0 : byte;
    };
    info.DecodeFunction = byteOrZero(0);
    info.DecodeResponse = byteOrZero(1);
    const std::uint8_t count = byteOrZero(2);
    // A count of 13 or more, after the 0xFF rule, reads as 0, so no digits are taken.
    info.DigitCount = count > kInfoCodeDigits ? 0 : count;
    info.Digits.Assign(
        GetDigitBytes(image, base + kInfoDigitsOffset, info.DigitCount).substr(0, info.DigitCount));
    info.Name.Assign(GetToneName(image, base + kInfoNameOffset));
}

// Always writes all five bytes; positions at or past OwnIdLength become 0, e.g. OwnId "12" with
// length 2 gives 1, 2, 0, 0, 0. Only positions below the length are checked for decimal digits.
void PutOwnId(CodeplugImage& image, const FiveToneSettings& s) {
    for (int k = 0; k < kOwnIdDigits; ++k) {
        int digit = 0;
        if (k < s.OwnIdLength) {
            const char c = s.OwnId[k];
            if (c < '0' || c > '9')
                throw EncodeError("5-Tone own ID \"" + s.OwnId.Raw() + "\" is not decimal");
            digit = c - '0';
        }
        image.Put(kOwnIdAt + k, static_cast<std::uint8_t>(digit));
    }
}

// The ID bytes are only five, whatever the stored length says. A byte above 9 is no digit:
// as with the DTMF own ID, the whole ID then reads as zeros, so it survives a write unchanged.
std::string GetOwnId(const CodeplugImage& image, int length) {
    // E.g. a stored length of 8 still reads only five bytes.
    const int digits = std::min(length, kOwnIdDigits);
    std::string id;
    for (int k = 0; k < digits; ++k) {
        const std::uint8_t digit = image.At(kOwnIdAt + k);
        if (digit > 9)
            return std::string(static_cast<std::size_t>(digits), '0');
        id += static_cast<char>('0' + digit);
    }
    return id;
}

} // namespace

void SetCommDataBy5Tone(Codeplug& codeplug) {
    const FiveToneSettings& s = codeplug.settings.fiveTone;
    CodeplugImage& image = codeplug.image;
    const auto& bitmap = address::kFiveToneOccupancy;

    // Header bytes 800..804 in image order; GetCommDataBy5Tone reads them back through the same
    // order.
    const std::uint8_t header[] = {s.HeaderByte0, s.DecodeResponse, s.Standard, s.OwnIdLength,
                                   s.ToneTime};
    for (int i = 0; i < 5; ++i)
        image.Put(kHeaderAt + i, header[i]);
    PutOwnId(image, s);
    ForEachHeaderSetting(s, [&](int at, auto value) { PutByte(image, at, value); });
    // This byte is held on the Codeplug itself, not in FiveToneSettings.
    image.Put(kFiveToneExtraAt, codeplug.FiveToneExtra);

    PutCode(image, PttIdCodeAt(0), s.PttIdBeginCode, kPttIdCodeDigits, false);
    PutCode(image, PttIdCodeAt(1), s.PttIdEndCode, kPttIdCodeDigits, false);

    for (int i = 0; i < address::kFiveToneInfoCodeCount; ++i)
        PutInfoCode(image, InfoCodeAt(i), s.InfoCodes[i]);

    // The header, PTT ID codes and info codes are marked on every encode; list entries are marked
    // only when used.
    for (const AddressRange& range : {AddressRange{kHeaderAt, kHeaderMarkedLength},
                                      address::kFiveTonePttIdCodes, address::kFiveToneInfoCodes})
        image.written.Mark(CodecSection::FiveTone, range.start, range.length);

    for (int k = 0; k < address::kFiveToneEntryCount; ++k) {
        const FiveToneCode& code = s.Codes[k];
        // The bitmap is only ever cleared here: an entry flagged empty keeps whatever bit the
        // image already holds, though its record bytes are still written.
        if (code.EmptyFlag == 0)
            bitmap.MarkUsed(image, k);
        PutCode(image, ListCodeAt(k), code, kListCodeDigits, true);
        if (code.EmptyFlag == 0) {
            image.written.Mark(CodecSection::FiveTone, bitmap.ByteAddress(k), 1);
            image.written.Mark(CodecSection::FiveTone, ListCodeAt(k), address::kFiveToneEntrySize);
        }
    }
}

void GetCommDataBy5Tone(const CodeplugImage& image, Codeplug& codeplug) {
    FiveToneSettings& s = codeplug.settings.fiveTone;
    const auto& bitmap = address::kFiveToneOccupancy;

    std::uint8_t* header[] = {&s.HeaderByte0, &s.DecodeResponse, &s.Standard, &s.OwnIdLength,
                              &s.ToneTime};
    for (int i = 0; i < 5; ++i)
        *header[i] = image.At(kHeaderAt + i);
    // Must follow the header loop, since GetOwnId needs the OwnIdLength just read.
    s.OwnId.Assign(GetOwnId(image, s.OwnIdLength));
    ForEachHeaderSetting(s, [&](int at, auto& value) { value = image.At(at); });
    codeplug.FiveToneExtra = image.At(kFiveToneExtraAt);

    GetCode(image, PttIdCodeAt(0), s.PttIdBeginCode, kPttIdCodeDigits, false);
    GetCode(image, PttIdCodeAt(1), s.PttIdEndCode, kPttIdCodeDigits, false);

    for (int i = 0; i < address::kFiveToneInfoCodeCount; ++i)
        GetInfoCode(image, InfoCodeAt(i), s.InfoCodes[i]);

    for (int k = 0; k < address::kFiveToneEntryCount; ++k) {
        FiveToneCode& code = s.Codes[k];
        // A set bitmap bit means empty, giving EmptyFlag 1.
        code.EmptyFlag = bitmap.IsEmpty(image, k) ? 1 : 0;
        // Every entry's record is decoded, empty or not, so an empty entry still carries the
        // image's leftover bytes.
        GetCode(image, ListCodeAt(k), code, kListCodeDigits, true);
    }
}

} // namespace krv
