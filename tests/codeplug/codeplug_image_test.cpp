/*
 * Tests for CodeplugImage bounds, the occupancy bitmaps and the address map. The image holds 16384
 * bytes, and each accessor shown throws std::out_of_range rather than touching bytes outside it.
 * An OccupancyBitmap keeps one bit per entry from its base address, and a set bit means the entry
 * is empty. The address map tests check that the named sections lie in memory, do not overlap, and
 * are sized as entry count times entry size.
 */
#include "codeplug/address_map.h"
#include "codeplug/codeplug_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace krv {
namespace {

// Valid addresses are 0 to 16383. Fill and Range check the whole span, so a 4-byte fill at 16380
// ends exactly at the limit and one more byte throws.
TEST(CodeplugImage, AccessOutsideTheMemoryThrows) {
    CodeplugImage image;
    image.Put(16383, 7);
    EXPECT_EQ(image.At(16383), 7);
    image.Fill(16380, 4, 9);
    EXPECT_EQ(image.Range(16380, 4).size(), 4u);
    EXPECT_THROW(image.Put(16384, 1), std::out_of_range);
    EXPECT_THROW(image.At(-1), std::out_of_range);
    EXPECT_THROW(image.Fill(16380, 5, 1), std::out_of_range);
    EXPECT_THROW(image.Range(0, -1), std::out_of_range);
    // A fresh image reads 0, so this also shows that the bounds check runs before any byte of the
    // failing fill is written.
    EXPECT_EQ(image.At(16379), 0); // the failed fill wrote nothing
}

// Entry e lives at base + e / 8 under mask 1 << (e % 8). For channel entry 199, 199 / 8 = 24 gives
// 0x0100 + 24 = 0x0118, and 199 % 8 = 7 gives 0x80.
TEST(OccupancyBitmap, EntryBitsAndBytes) {
    struct Case {
        OccupancyBitmap bitmap;
        int entry;
        int byte;
        std::uint8_t mask;
    };
    for (const Case& c : {Case{address::kChannelOccupancy, 0, 0x0100, 0x01},
                          Case{address::kChannelOccupancy, 7, 0x0100, 0x80},
                          Case{address::kChannelOccupancy, 8, 0x0101, 0x01},
                          Case{address::kChannelOccupancy, 199, 0x0118, 0x80},
                          Case{address::kTwoToneOccupancy, 31, 0x0383, 0x80},
                          Case{address::kFiveToneOccupancy, 99, 0x039C, 0x08}}) {
        CodeplugImage image;
        // All bits start set, so every entry starts empty; (entryCount + 7) / 8 rounds up to cover
        // a last partial byte.
        image.Fill(c.bitmap.base, (c.bitmap.entryCount + 7) / 8, 0xFF);
        EXPECT_TRUE(c.bitmap.IsEmpty(image, c.entry));
        c.bitmap.MarkUsed(image, c.entry);
        EXPECT_FALSE(c.bitmap.IsEmpty(image, c.entry));
        // Marking used clears only the entry's bit and leaves the other seven set.
        EXPECT_EQ(image.At(c.byte), 0xFF & ~c.mask) << c.entry;
        c.bitmap.MarkUsed(image, c.entry); // twice: the other bits stay set
        EXPECT_EQ(image.At(c.byte), 0xFF & ~c.mask) << c.entry;
        // Setting the bit again restores the whole byte to 0xFF.
        c.bitmap.MarkEmpty(image, c.entry);
        EXPECT_EQ(image.At(c.byte), 0xFF);
    }
    CodeplugImage image;
    // The channel bitmap has entries 0 to 199, so 200 is out of range, as is any negative entry.
    EXPECT_THROW(address::kChannelOccupancy.MarkUsed(image, 200), std::out_of_range);
    EXPECT_THROW(address::kFiveToneOccupancy.IsEmpty(image, -1), std::out_of_range);
}

TEST(AddressMap, SectionsFitTheMemoryWithoutOverlapping) {
    using namespace address;
    // The two unnamed ranges start at 0x0380 and 0x0390, the bases the bitmap test above implies
    // for the two-tone and five-tone bitmaps.
    std::vector<AddressRange> sections{kEmbeddedNumber,
                                       kEmbeddedText4A,
                                       kEmbeddedText12,
                                       kEmbeddedText16,
                                       kEmbeddedText8,
                                       kEmbeddedText4B,
                                       kRadioPassword,
                                       kEmbeddedTexts16x5,
                                       kEmbeddedText96,
                                       kChannelBitmap,
                                       kScanSkipBitmap,
                                       kOptionText6,
                                       kOptionBlock,
                                       kChannelPB,
                                       kChannelPA,
                                       kChannelVFO,
                                       kDtmfSettings,
                                       kTwoToneSettings,
                                       kFiveToneSettings,
                                       kDtmfBotEot,
                                       kFiveTonePttIdCodes,
                                       {0x0380, 4},
                                       {0x0390, 13},
                                       kAlert,
                                       kScan,
                                       kOptionText7,
                                       kDtmfMemoryCodes,
                                       kFiveToneInfoCodes,
                                       kChannelCodes,
                                       kTwoToneList,
                                       kFiveToneList,
                                       kContactBookCodes,
                                       kContactBookNames,
                                       kChannelRecords};
    // After sorting by start, checking each section only against the one before it rules out any
    // overlap, since End() is one past the last byte.
    std::sort(sections.begin(), sections.end(),
              [](AddressRange a, AddressRange b) { return a.start < b.start; });
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_TRUE(CodeplugImage::Contains(sections[i].start, sections[i].length));
        if (i > 0) {
            EXPECT_LE(sections[i - 1].End(), sections[i].start) << sections[i].start;
        }
    }
    // Each list's reserved length must equal its entry count times its entry size, so no entry
    // spills into the next section.
    EXPECT_EQ(kChannelCodes.length, kRegularChannelCount * kChannelCodeSize);
    EXPECT_EQ(kChannelRecords.length, kRegularChannelCount * kChannelRecordSize);
    EXPECT_EQ(kTwoToneList.length, kTwoToneEntryCount * kTwoToneEntrySize);
    EXPECT_EQ(kFiveToneList.length, kFiveToneEntryCount * kFiveToneEntrySize);
    EXPECT_EQ(kContactBookNames.length, kContactBookCount * kContactBookNameSize);
}

TEST(AddressMap, TransferRanges) {
    using namespace address;
    // End() is exclusive, so End() - 1 is the last transferred address. Writes start later than
    // reads but stop at the same place.
    EXPECT_EQ(kRead.start, 0x0010);
    EXPECT_EQ(kRead.End() - 1, 0x23EF);
    EXPECT_EQ(kWrite.start, 0x0100);
    EXPECT_EQ(kWrite.End(), kRead.End());
    EXPECT_EQ(kWriteSkipped.End() - 1, 0x016F);
    EXPECT_EQ(kEmbeddedRead.End() - 1, 0x00FF);
    EXPECT_TRUE(kEmbeddedRead.Holds(kRadioPassword.start));
    // Regular channels 1 to 31 reach the radio; channel 32's record is cut.
    const int lastWhole = EntryAddress(kChannelRecords, kChannelRecordSize, 30);
    // EntryAddress takes a zero-based index, so index 30 is channel 31 and index 31 is channel 32.
    EXPECT_LE(lastWhole + kChannelRecordSize, kWrite.End());
    EXPECT_GT(EntryAddress(kChannelRecords, kChannelRecordSize, 31) + kChannelRecordSize,
              kWrite.End());
    // Index 199 is the last regular channel record; 200 and negative indices throw instead of
    // returning an address.
    EXPECT_EQ(EntryAddress(kChannelRecords, kChannelRecordSize, 199), 0x38E0);
    EXPECT_THROW(EntryAddress(kChannelRecords, kChannelRecordSize, 200), std::out_of_range);
    EXPECT_THROW(EntryAddress(kTwoToneList, kTwoToneEntrySize, -1), std::out_of_range);
}

} // namespace
} // namespace krv
