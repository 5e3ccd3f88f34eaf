#pragma once

#include "codeplug/codeplug_image.h"

namespace krv {

// A run of image addresses: start and length in bytes.
struct AddressRange {
    int start = 0;
    int length = 0;

    constexpr int End() const { return start + length; } // one past the last address
    constexpr bool Holds(int address) const { return address >= start && address < End(); }
};

// Where each section lives in the radio's memory. Tables of equal entries give the table's
// range and the entry size; EntryAddress finds entry n.
namespace address {

// 0..15 hold the factory test data in the radio; the image leaves them alone.
inline constexpr AddressRange kFactoryTestData{0x0000, 16};

// Embedded dealer information.
inline constexpr AddressRange kEmbeddedNumber{0x0017, 1};
inline constexpr AddressRange kEmbeddedText4A{0x0019, 4};
inline constexpr AddressRange kEmbeddedText12{0x0020, 12};
inline constexpr AddressRange kEmbeddedText16{0x0030, 16};
inline constexpr AddressRange kEmbeddedText8{0x0040, 8};
inline constexpr AddressRange kEmbeddedText4B{0x0048, 4};
inline constexpr AddressRange kRadioPassword{0x004C, 4};
inline constexpr AddressRange kEmbeddedTexts16x5{0x0050, 80}; // five texts at 80, 96 .. 144
inline constexpr int kEmbeddedText16x5Size = 16;
inline constexpr AddressRange kEmbeddedText96{0x00A0, 96};

// Channels: bitmaps, the three special records, per-channel codes and the regular records.
inline constexpr AddressRange kChannelBitmap{0x0100, 32};
inline constexpr AddressRange kScanSkipBitmap{0x0120, 32};
inline constexpr AddressRange kChannelBitmaps{0x0100, 64}; // both, as the automatic test marks them
inline constexpr AddressRange kChannelPB{0x0260, 32};
inline constexpr AddressRange kChannelPA{0x0280, 32};
inline constexpr AddressRange kChannelVFO{0x02C0, 32};
inline constexpr AddressRange kChannelCodes{0x0600, 1000};
inline constexpr int kChannelCodeSize = 5;
inline constexpr AddressRange kChannelRecords{0x2000, 6400};
inline constexpr int kChannelRecordSize = 32;
inline constexpr int kRegularChannelCount = 200;

// Function settings.
inline constexpr AddressRange kOptionText6{0x0210, 6};
inline constexpr AddressRange kOptionBlock{0x0220, 31};
inline constexpr AddressRange kOptionMarked{0x0210, 48}; // as the automatic test marks it
inline constexpr AddressRange kOptionText7{0x03E0, 7};
inline constexpr AddressRange kOptionText7Marked{0x03E0, 16};

// Scan and emergency alert.
inline constexpr AddressRange kAlert{0x03A0, 13};
inline constexpr int kAlertUnwrittenByte = 0x03A7;
inline constexpr AddressRange kScan{0x03B0, 14};

// DTMF.
inline constexpr AddressRange kDtmfSettings{0x02E0, 32};
inline constexpr AddressRange kDtmfBotEot{0x0340, 32};
inline constexpr AddressRange kDtmfMemoryCodes{0x0400, 256};
inline constexpr int kDtmfMemoryCodeSize = 16;
inline constexpr int kDtmfMemoryCodeCount = 16;
inline constexpr AddressRange kContactBookCodes{0x1980, 640};
inline constexpr int kContactBookCodeSize = 5;
inline constexpr AddressRange kContactBookNames{0x1C00, 1024};
inline constexpr int kContactBookNameSize = 8;
inline constexpr int kContactBookCount = 128;

// 2-Tone.
inline constexpr AddressRange kTwoToneSettings{0x0300, 24};
inline constexpr AddressRange kTwoToneList{0x0B00, 512};
inline constexpr int kTwoToneEntrySize = 16;
inline constexpr int kTwoToneEntryCount = 32;

// 5-Tone.
inline constexpr AddressRange kFiveToneSettings{0x0320, 21};
inline constexpr AddressRange kFiveTonePttIdCodes{0x0360, 32}; // begin and end code, 16 bytes each
inline constexpr int kFiveTonePttIdCodeSize = 16;
inline constexpr AddressRange kFiveToneInfoCodes{0x0500, 256};
inline constexpr int kFiveToneInfoCodeSize = 32;
inline constexpr int kFiveToneInfoCodeCount = 8;
inline constexpr AddressRange kFiveToneList{0x0D00, 3200};
inline constexpr int kFiveToneEntrySize = 32;
inline constexpr int kFiveToneEntryCount = 100;

// The list bitmaps (bit set = entry empty).
inline constexpr OccupancyBitmap kChannelOccupancy{0x0100, kRegularChannelCount};
inline constexpr OccupancyBitmap kScanSkip{0x0120, kRegularChannelCount};
inline constexpr OccupancyBitmap kTwoToneOccupancy{0x0380, kTwoToneEntryCount};
inline constexpr OccupancyBitmap kFiveToneOccupancy{0x0390, kFiveToneEntryCount};

// What the link moves. A full read fetches kRead; a write sends kWrite without kWriteSkipped;
// reading the embedded information alone fetches kEmbeddedRead.
inline constexpr AddressRange kRead{0x0010, 0x23F0 - 0x0010};
inline constexpr AddressRange kWrite{0x0100, 0x23F0 - 0x0100};
inline constexpr AddressRange kWriteSkipped{0x0150, 0x0020};
inline constexpr AddressRange kEmbeddedRead{0x0010, 0x0100 - 0x0010};

// Address of entry n of a table of equal entries; throws std::out_of_range past the table.
constexpr int EntryAddress(AddressRange table, int entrySize, int n) {
    if (n < 0 || entrySize <= 0 || (n + 1) * entrySize > table.length)
        throw std::out_of_range("table entry out of range");
    return table.start + n * entrySize;
}

} // namespace address

} // namespace krv
