/*
 * Encodes the 2-Tone settings into the memory image and decodes them back. The 24 header bytes and
 * the first 8 bytes of each code entry are described as arrays of pointers to record bytes in
 * image order. Encode writes each pointed-to byte to consecutive addresses and decode assigns them
 * back, so the two directions share one layout. Every 16-bit value is stored with its two bytes
 * swapped. Used entries clear their occupancy bit and have their bitmap byte and record marked,
 * while every entry's bytes and name are written.
 */
#include "codeplug/address_map.h"
#include "codeplug/section_codecs.h"
#include "codeplug/signalling_bytes.h"

#include <array>
#include <type_traits>

namespace krv {

namespace {

// A decoded DecodeFormat above 14 becomes 0; encoding writes it as is.
constexpr int kMaxDecodeFormat = 14;
constexpr int kCodeNameOffset = 8;
constexpr int kHeaderMarkedLength = 32; // the header's two blocks are marked whole

// Gives const byte pointers for const settings (encode) and writable ones for decode, so one order
// function serves both.
template <class T>
using ByteOf = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;

// The header bytes 768..791 in image order, each as the record byte it holds. Every 16-bit
// value goes to the radio with its two record bytes swapped.
// clang-format off
template <class Settings> std::array<ByteOf<Settings>*, 24> HeaderImageOrder(Settings& s) {
    // E.g. DecodeFirstTone.bytes {0x12, 0x34} puts 0x34 at 768 and 0x12 at 769.
    return {
        &s.DecodeFirstTone.bytes[1],     &s.DecodeFirstTone.bytes[0],     // 768, 769
        &s.DecodeSecondTone.bytes[1],    &s.DecodeSecondTone.bytes[0],    // 770, 771
        &s.DecodeFirstDivider.bytes[1],  &s.DecodeFirstDivider.bytes[0],  // 772, 773
        &s.DecodeSecondDivider.bytes[1], &s.DecodeSecondDivider.bytes[0], // 774, 775
        &s.DecodeResponse,                                                // 776
        &s.EncodeTime1, &s.EncodeTime2, &s.EncodeTime3,                   // 777..779
        &s.EncodeGap,                                                     // 780
        &s.EncodeTime4,                                                   // 781
        &s.SideTone,                                                      // 782
        &s.DecodeFormat,                                                  // 783
        &s.ToneA.bytes[1],               &s.ToneA.bytes[0],               // 784, 785
        &s.ToneB.bytes[1],               &s.ToneB.bytes[0],               // 786, 787
        &s.ToneC.bytes[1],               &s.ToneC.bytes[0],               // 788, 789
        &s.ToneD.bytes[1],               &s.ToneD.bytes[0]                // 790, 791
    };
}

// Bytes 0..7 of a code entry in image order, each as the record byte it holds.
template <class Code> std::array<ByteOf<Code>*, 8> CodeImageOrder(Code& c) {
    return {
        &c.Tone1Divider.bytes[1], &c.Tone1Divider.bytes[0], // +0, +1
        &c.Tone2Divider.bytes[1], &c.Tone2Divider.bytes[0], // +2, +3
        &c.Tone1.bytes[1],        &c.Tone1.bytes[0],        // +4, +5
        &c.Tone2.bytes[1],        &c.Tone2.bytes[0]         // +6, +7
    };
}
// clang-format on

int CodeAt(int n) {
    return address::EntryAddress(address::kTwoToneList, address::kTwoToneEntrySize, n);
}

} // namespace

void SetCommDataBy2Tone(Codeplug& codeplug) {
    const TwoToneSettings& s = codeplug.settings.twoTone;
    CodeplugImage& image = codeplug.image;
    const auto& bitmap = address::kTwoToneOccupancy;

    const auto header = HeaderImageOrder(s);
    for (std::size_t i = 0; i < header.size(); ++i)
        image.Put(address::kTwoToneSettings.start + static_cast<int>(i), *header[i]);
    // 32 bytes are marked though the header loop writes only 24.
    image.written.Mark(CodecSection::TwoTone, address::kTwoToneSettings.start, kHeaderMarkedLength);

    for (int n = 0; n < address::kTwoToneEntryCount; ++n) {
        const TwoToneCode& code = s.Codes[n];
        // Only a used entry touches the bitmap: its bit is cleared and its bitmap byte marked. An
        // entry flagged empty leaves the bit as the image has it.
        if (code.EmptyFlag == 0) {
            bitmap.MarkUsed(image, n);
            image.written.Mark(CodecSection::TwoTone, bitmap.ByteAddress(n), 1);
            image.written.Mark(CodecSection::TwoTone, CodeAt(n), address::kTwoToneEntrySize);
        }
        const auto bytes = CodeImageOrder(code);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            image.Put(CodeAt(n) + static_cast<int>(i), *bytes[i]);
        // The name starts at +8, right after the eight tone bytes.
        PutToneName(image, CodeAt(n) + kCodeNameOffset, code.Name);
    }
}

void GetCommDataBy2Tone(const CodeplugImage& image, Codeplug& codeplug) {
    TwoToneSettings& s = codeplug.settings.twoTone;
    const auto& bitmap = address::kTwoToneOccupancy;

    const auto header = HeaderImageOrder(s);
    for (std::size_t i = 0; i < header.size(); ++i)
        *header[i] = image.At(address::kTwoToneSettings.start + static_cast<int>(i));
    if (s.DecodeFormat > kMaxDecodeFormat)
        s.DecodeFormat = 0;

    for (int n = 0; n < address::kTwoToneEntryCount; ++n) {
        TwoToneCode& code = s.Codes[n];
        // A set bit reads as empty, EmptyFlag 1; the entry's bytes are decoded either way.
        code.EmptyFlag = bitmap.IsEmpty(image, n) ? 1 : 0;
        const auto bytes = CodeImageOrder(code);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            *bytes[i] = image.At(CodeAt(n) + static_cast<int>(i));
        code.Name.Assign(GetToneName(image, CodeAt(n) + kCodeNameOffset));
    }
}

} // namespace krv
