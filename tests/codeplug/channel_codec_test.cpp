/*
 * Checks the channel section codec: SetCommDataByFrequency writes the channel table into the
 * image, and GetCommDataByFrequency reads it back. Each regular channel has a 32-byte record from
 * 0x2000 and a 5-byte code area from 0x0600. PA, PB and the VFO have records of their own. Two
 * 32-byte bitmaps at 0x0100 and 0x0120 hold occupancy and scan skip. Tests start from an
 * InitCommData image, fill the table with SetTable, encode, and decode back into the same
 * codeplug. A random round trip then compares decoded records with what the radio keeps of each.
 */
#include "codeplug/bulk_codec.h"
#include "codeplug/channel_fields.h"
#include "codeplug/section_codecs.h"

#include "codeplug/conversion_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace krv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fixed record addresses of the VFO, PA and PB, which the tests check byte by byte.
constexpr int kVfoBase = 0x02C0;
constexpr int kPaBase = 0x0280;
constexpr int kPbBase = 0x0260;
// Channel n's record starts 32 * (n - 1) bytes after 0x2000. For example, channel 40 is at 0x2000
// + 39 * 32 = 0x24E0.
constexpr int RecordBase(int number) {
    return 0x2000 + 32 * (number - 1);
}
// Channel n's code area is five bytes per channel after 0x0600. For example, channel 40 is at
// 0x0600 + 39 * 5 = 0x06C3.
constexpr int CodeArea(int number) {
    return 0x0600 + 5 * (number - 1);
}

// A codeplug with a freshly initialised image and an empty channel table.
class ChannelCodecTest : public ::testing::Test {
protected:
    ChannelCodecTest() { InitCommData(model->image); }

    // Builds a valid channel with only a receive frequency set. The default text encodes as 04 62
    // 56 25.
    static ChannelRecord Channel(int number, std::string_view rx = "046256250") {
        ChannelRecord r = NewChannelRecord(number);
        r.Valid = 1;
        r.RxFrequency.Assign(rx);
        return r;
    }
    // ChannelCount becomes the number of records, which are copied to the front of entries.
    // Entries past them keep whatever they held.
    void SetTable(std::vector<ChannelRecord> records) {
        model->channels.ChannelCount = static_cast<std::int16_t>(records.size());
        std::copy(records.begin(), records.end(), model->channels.entries.begin());
    }
    void Encode() { SetCommDataByFrequency(*model); }
    void Decode() { GetCommDataByFrequency(model->image, *model); }
    Bytes ImageBytes(int start, int length) const {
        return Bytes(model->image.bytes.begin() + start,
                     model->image.bytes.begin() + start + length);
    }
    // Lists the channel numbers of the decoded entries, in their order in the table.
    std::vector<int> DecodedNumbers() const {
        std::vector<int> numbers;
        for (int i = 0; i < model->channels.ChannelCount; ++i)
            numbers.push_back(model->channels.entries[i].Number);
        return numbers;
    }
    const ChannelRecord& Decoded(int index) const { return model->channels.entries[index]; }

    std::unique_ptr<Codeplug> model = std::make_unique<Codeplug>();
};

// Only the first eight digits are stored, two per byte. The ninth is dropped on encode and rebuilt
// from the eighth on decode, so 046251119 comes back as 046251110. Short text is padded with zeros
// on the right before packing.
TEST_F(ChannelCodecTest, FrequenciesAreStoredAsBcdAndGetTheirNinthDigitBack) {
    struct Case {
        std::string_view text;
        Bytes stored;
        std::string_view decoded;
    };
    const Case cases[] = {
        {"046256250", {0x04, 0x62, 0x56, 0x25}, "046256250"},
        {"046255625", {0x04, 0x62, 0x55, 0x62}, "046255625"}, // 6.25 kHz grid: 2 -> 5
        {"046256875", {0x04, 0x62, 0x56, 0x87}, "046256875"}, // 7 -> 5
        {"046250833", {0x04, 0x62, 0x50, 0x83}, "046250833"}, // 8.33 kHz grid: 3 -> 3
        {"046251666", {0x04, 0x62, 0x51, 0x66}, "046251666"}, // 6 -> 6
        {"046251119", {0x04, 0x62, 0x51, 0x11}, "046251110"}, // any other -> 0
        {"04625", {0x04, 0x62, 0x50, 0x00}, "046250000"},     // short: zeros on the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InitCommData(model->image);
        SetTable({Channel(1, c.text)});
        Encode();
        EXPECT_EQ(ImageBytes(RecordBase(1), 4), c.stored);
        Decode();
        // The VFO follows channel 1 because its zero record in a fresh image reads as a frequency.
        ASSERT_EQ(DecodedNumbers(), (std::vector<int>{1, ChannelTable::kVfoChannel}));
        EXPECT_EQ(Decoded(0).RxFrequency.Raw(), c.decoded);
    }
}

// The offset is packed the same way into record bytes 4..7, and an all-blank offset encodes as
// zeros. A byte that is not two decimal digits, such as 0x4A, makes the whole offset read as zero.
TEST_F(ChannelCodecTest, OffsetsUseTheSameDigitsAndAnUnreadableOffsetIsSimplex) {
    ChannelRecord r = Channel(1);
    r.OffsetFrequency.Assign("000500000");
    ChannelRecord blank = Channel(2);
    blank.OffsetFrequency.Assign(""); // all blanks: simplex
    SetTable({r, blank});
    Encode();
    EXPECT_EQ(ImageBytes(RecordBase(1) + 4, 4), (Bytes{0x00, 0x05, 0x00, 0x00}));
    EXPECT_EQ(ImageBytes(RecordBase(2) + 4, 4), (Bytes{0x00, 0x00, 0x00, 0x00}));
    model->image.bytes[RecordBase(2) + 5] = 0x4A; // not decimal
    Decode();
    EXPECT_EQ(Decoded(0).OffsetFrequency.Raw(), "000500000");
    EXPECT_EQ(Decoded(1).OffsetFrequency.Raw(), "000000000");
}

// Unreadable receive text, all F or empty, is stored as FF FF FF FF. On decode, a record whose
// frequency bytes are not all decimal digits is dropped. Here that drops channels 1 and 2, and
// channel 4 because 0x5C was written into its third byte.
TEST_F(ChannelCodecTest, ChannelsWithoutAReadableReceiveFrequencyAreDropped) {
    SetTable({Channel(1, "FFFFFFFFF"), Channel(2, ""), Channel(3), Channel(4)});
    Encode();
    EXPECT_EQ(ImageBytes(RecordBase(1), 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ImageBytes(RecordBase(2), 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    model->image.bytes[RecordBase(4) + 2] = 0x5C;
    Decode();
    // The VFO's zero bytes in a fresh image read as a frequency.
    EXPECT_EQ(DecodedNumbers(), (std::vector<int>{3, ChannelTable::kVfoChannel}));
}

// Both bitmaps use one bit per channel, cleared for in use or scanned. Channel n uses bit (n - 1)
// % 8 of byte (n - 1) / 8, so 9 is bit 0 of byte 1 and 31 is bit 6 of byte 3. PA and PB use bits 0
// and 1 of byte 25, and channels above 31 get no bit.
TEST_F(ChannelCodecTest, BitmapsMarkChannelsOneToThirtyOneAndPaPbOnly) {
    std::vector<ChannelRecord> table;
    for (int number : {1, 9, 31, 32, 40, 200, ChannelTable::kPaChannel, ChannelTable::kPbChannel,
                       ChannelTable::kVfoChannel})
        table.push_back(Channel(number));
    table[1].ScanSkip = 1;              // channel 9
    table[7].ScanSkip = 1;              // PB
    table[2].Valid = 0;                 // channel 31: stored but not marked in use
    table[4].PttIdCode.Assign("12345"); // channel 40
    SetTable(table);
    Encode();

    Bytes occupancy(32, 0xFF), scanSkip(32, 0xFF);
    occupancy[0] = 0xFE;  // 1
    occupancy[1] = 0xFE;  // 9
    occupancy[25] = 0xFC; // PA bit 0, PB bit 1
    scanSkip[0] = 0xFE;   // 1 is scanned
    scanSkip[3] = 0xBF;   // 31 is scanned although not in use
    scanSkip[25] = 0xFE;  // PA scanned, PB skipped
    EXPECT_EQ(ImageBytes(0x0100, 32), occupancy);
    EXPECT_EQ(ImageBytes(0x0120, 32), scanSkip);

    // Records beyond 31 are still written, but without their bit they read back as empty.
    EXPECT_EQ(ImageBytes(RecordBase(40), 4), (Bytes{0x04, 0x62, 0x56, 0x25}));
    // The code 12345 is stored one digit per byte.
    EXPECT_EQ(ImageBytes(CodeArea(40), 5), (Bytes{1, 2, 3, 4, 5}));
    Decode();
    EXPECT_EQ(DecodedNumbers(),
              (std::vector<int>{1, 9, ChannelTable::kPaChannel, ChannelTable::kPbChannel,
                                ChannelTable::kVfoChannel}));
    // Index 1 is channel 9 and index 3 is PB, both skipped; PA at index 2 is scanned.
    EXPECT_EQ(Decoded(1).ScanSkip, 1);
    EXPECT_EQ(Decoded(3).ScanSkip, 1);
    EXPECT_EQ(Decoded(2).ScanSkip, 0);
}

// PA, PB and the VFO are written at their fixed records whatever their order in the table. None of
// them gets a code area, not even PA with a code set. They decode in the order PA, PB, VFO.
TEST_F(ChannelCodecTest, SpecialChannelsLiveAtTheirOwnRecordsWithoutCodes) {
    ChannelRecord pa = Channel(ChannelTable::kPaChannel, "044000000");
    ChannelRecord pb = Channel(ChannelTable::kPbChannel, "045000000");
    ChannelRecord vfo = Channel(ChannelTable::kVfoChannel, "044500000");
    pa.PttIdCode.Assign("12345");
    SetTable({vfo, pb, pa});
    Encode();
    EXPECT_EQ(ImageBytes(kPaBase, 4), (Bytes{0x04, 0x40, 0x00, 0x00}));
    EXPECT_EQ(ImageBytes(kPbBase, 4), (Bytes{0x04, 0x50, 0x00, 0x00}));
    EXPECT_EQ(ImageBytes(kVfoBase, 4), (Bytes{0x04, 0x45, 0x00, 0x00}));
    EXPECT_EQ(ImageBytes(0x0600, 1000), Bytes(1000, 0)); // no code area for PA, PB, VFO
    Decode();
    EXPECT_EQ(DecodedNumbers(),
              (std::vector<int>{ChannelTable::kPaChannel, ChannelTable::kPbChannel,
                                ChannelTable::kVfoChannel}));
}

// With no regular channel, PA or PB in the table, the bitmaps and every other byte stay as
// InitCommData left them. The VFO record is copied back into the after image so that the rest can
// be compared.
TEST_F(ChannelCodecTest, ATableWithOnlyTheVfoLeavesTheBitmapsAlone) {
    const Bytes before = ImageBytes(0, CodeplugImage::kSize);
    SetTable({Channel(ChannelTable::kVfoChannel, "044500000")});
    Encode();
    Bytes after = ImageBytes(0, CodeplugImage::kSize);
    EXPECT_EQ(ImageBytes(kVfoBase, 4), (Bytes{0x04, 0x45, 0x00, 0x00}));
    std::copy(before.begin() + kVfoBase, before.begin() + kVfoBase + 32, after.begin() + kVfoBase);
    EXPECT_EQ(after, before); // nothing outside the VFO record changed
    Decode();
    EXPECT_EQ(DecodedNumbers(), std::vector<int>{ChannelTable::kVfoChannel});
}

// Flags and small fields share record bytes 8..11. Bytes 16..18 hold signalling type, two-tone
// index and five-tone index. Bytes 26..31 hold busy lock, the reserved byte, DtmfPttId in the low
// nibble and FiveTonePttId in the high one (0x23), squelch, scrambler and a zero. The code 1A is
// padded to 1A000 and stored as digit values 1, 10, 0, 0, 0.
TEST_F(ChannelCodecTest, PackedBytesFollowTheRecordLayout) {
    ChannelRecord r = Channel(1);
    r.StepIndex = 7;
    r.TxInhibit = 1;
    r.Reverse = 1;
    r.Bandwidth = 2;
    r.TxDcsInverted = 1;
    r.TxDcsIndex = 256 + 12; // the high byte feeds bit 5
    r.PttIdDecode = 1;
    r.OffsetDirection = 2;
    r.Power = 1;
    r.RxDcsInverted = 1;
    r.Compander = 1;
    r.Talkaround = 1;
    r.flagA = 3;
    r.flagB = 1;
    r.DtmfMemoryIndex = 15;
    r.SignallingType = 3;
    r.TwoToneIndex = 31;
    r.FiveToneIndex = 99;
    r.BusyLock = 2;
    r.reservedBusyByte = 0x42;
    r.DtmfPttId = 3;
    r.FiveTonePttId = 2;
    r.SquelchMode = 4;
    r.Scrambler = 9;
    r.PttIdCode.Assign("1A");
    SetTable({r});
    Encode();
    EXPECT_EQ(ImageBytes(RecordBase(1) + 8, 4), (Bytes{7, 0x7B, 0xD7, 0xF7}));
    EXPECT_EQ(ImageBytes(RecordBase(1) + 16, 3), (Bytes{3, 31, 99}));
    EXPECT_EQ(ImageBytes(RecordBase(1) + 26, 6), (Bytes{2, 0x42, 0x23, 4, 9, 0}));
    EXPECT_EQ(ImageBytes(CodeArea(1), 5), (Bytes{1, 10, 0, 0, 0}));

    Decode();
    const ChannelRecord& d = Decoded(0);
    // TxDcsIndex 268 has high byte 1, which comes back as reservedTxBit; RxDcsIndex is 0, so its
    // bit stays 0. The DCS and CTCSS indexes are left out of the tied list because the record does
    // not keep them.
    EXPECT_EQ(d.reservedTxBit, 1);
    EXPECT_EQ(d.reservedRxBit, 0);
    EXPECT_EQ(d.PttIdCode.Raw(), "1A000");
    EXPECT_EQ(
        std::tie(d.StepIndex, d.TxInhibit, d.Reverse, d.Bandwidth, d.TxDcsInverted, d.PttIdDecode,
                 d.OffsetDirection, d.Power, d.RxDcsInverted, d.Compander, d.Talkaround, d.flagA,
                 d.flagB, d.DtmfMemoryIndex, d.DtmfPttId, d.FiveTonePttId),
        std::tie(r.StepIndex, r.TxInhibit, r.Reverse, r.Bandwidth, r.TxDcsInverted, r.PttIdDecode,
                 r.OffsetDirection, r.Power, r.RxDcsInverted, r.Compander, r.Talkaround, r.flagA,
                 r.flagB, r.DtmfMemoryIndex, r.DtmfPttId, r.FiveTonePttId));
}

// Offset direction lives in the low two bits of byte 10. Direction 0 stores 0, 1 stores 2 and 2
// stores 3. A stored 1, which the encoder never writes, reads back as 0. Power sits in bits 2 and
// 3, where 3 reads back as 2.
TEST_F(ChannelCodecTest, OffsetDirectionAndPowerReadBackAsTheRadioKeepsThem) {
    struct Case {
        int direction; // as the record holds it, or -1 for a byte written straight into the image
        std::uint8_t storedBits;
        int decodedDirection;
    };
    const Case cases[] = {{0, 0, 0}, {1, 2, 1}, {2, 3, 2}, {-1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedBits);
        InitCommData(model->image);
        ChannelRecord r = Channel(1);
        // max keeps -1 out of the record; for that case the byte is written straight into the
        // image after encoding.
        r.OffsetDirection = static_cast<std::int16_t>(std::max(c.direction, 0));
        SetTable({r});
        Encode();
        std::uint8_t& byte10 = model->image.bytes[RecordBase(1) + 10];
        if (c.direction < 0)
            byte10 = c.storedBits;
        EXPECT_EQ(byte10 & 3, c.storedBits);
        Decode();
        EXPECT_EQ(Decoded(0).OffsetDirection, c.decodedDirection);
    }
    model->image.bytes[RecordBase(1) + 10] = 0x0C; // power bits 3
    Decode();
    EXPECT_EQ(Decoded(0).Power, 2);
}

// Each tone is four hex digits packed into two bytes, and lowercase is accepted. Empty text or a
// first byte of FF is stored as off. On decode, a first byte of FF gives 00 followed by the second
// byte, so FF 12 reads 0012. 00 00 reads as FFFF.
TEST_F(ChannelCodecTest, TonesAreTwoHexadecimalBytes) {
    struct Case {
        std::string_view code;
        Bytes stored;
        std::string_view decoded;
    };
    const Case cases[] = {
        {"", {0xFF, 0xFF}, "00FF"}, // off, read back as a code that also shows as off
        {"FFFF", {0xFF, 0xFF}, "00FF"}, {"0107", {0x01, 0x07}, "0107"},
        {"0267", {0x02, 0x67}, "0267"}, {"83ED", {0x83, 0xED}, "83ED"},
        {"0000", {0x00, 0x00}, "FFFF"}, // 00 00 reads as off
        {"ff12", {0xFF, 0x12}, "0012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        InitCommData(model->image);
        ChannelRecord r = Channel(1);
        r.RxTone.Assign(c.code);
        r.TxTone.Assign(c.code);
        SetTable({r});
        Encode();
        EXPECT_EQ(ImageBytes(RecordBase(1) + 12, 2), c.stored);
        EXPECT_EQ(ImageBytes(RecordBase(1) + 14, 2), c.stored);
        Decode();
        EXPECT_EQ(Decoded(0).RxTone.Raw(), c.decoded);
        EXPECT_EQ(Decoded(0).TxTone.Raw(), c.decoded);
    }
}

// The name fills record bytes 19..25: the text padded with 0x20 to seven bytes. An empty name, or
// one starting with NUL, is stored as seven zero bytes instead.
TEST_F(ChannelCodecTest, NamesArePaddedWithBlanksAndAnEmptyNameWithNuls) {
    struct Case {
        std::string name;
        Bytes stored;
    };
    const Case cases[] = {
        {"", Bytes(7, 0x00)},
        {"Hi", {'H', 'i', 0x20, 0x20, 0x20, 0x20, 0x20}},
        {"A B", {'A', ' ', 'B', 0x20, 0x20, 0x20, 0x20}},
        {"CHANNEL", {'C', 'H', 'A', 'N', 'N', 'E', 'L'}},
        {std::string("\0      ", 7), Bytes(7, 0x00)}, // a NUL ends the name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitCommData(model->image);
        ChannelRecord r = Channel(1);
        r.Name.Assign(c.name);
        SetTable({r});
        Encode();
        EXPECT_EQ(ImageBytes(RecordBase(1) + 19, 7), c.stored);
        Decode();
        // The decoded name equals the stripped text in a seven-character FixedText, whatever
        // padding was stored.
        EXPECT_EQ(Decoded(0).Name, FixedText<7>(r.Name.Stripped()));
    }
    // A NUL among the stored bytes ends the name on decode, and the rest is filled with blanks: AB
    // followed by five blanks.
    const std::uint8_t withNul[] = {'A', 'B', 0x00, 'C', 'D', 0x20, 0x20};
    std::copy(std::begin(withNul), std::end(withNul),
              model->image.bytes.begin() + RecordBase(1) + 19);
    Decode();
    EXPECT_EQ(Decoded(0).Name.Raw(), "AB     ");
}

// An oversize code digit reads as "0"; a read's correction then zeroes it in the image too, but
// only for channels the image holds.
TEST_F(ChannelCodecTest, OversizeCodeDigitsReadAsZeroAndAreZeroedByTheReadCorrection) {
    SetTable({Channel(1), Channel(40)}); // channel 40's occupancy bit stays set
    Encode();
    for (const int number : {1, 40}) {
        // 0x1A is above 15, so it is oversize; 0x0F is the largest digit kept, reading as F.
        model->image.bytes[CodeArea(number) + 2] = 0x1A;
        model->image.bytes[CodeArea(number) + 4] = 0x0F;
    }
    Decode();
    EXPECT_EQ(Decoded(0).PttIdCode.Raw(), "0000F");
    EXPECT_EQ(ImageBytes(CodeArea(1), 5), (Bytes{0, 0, 0x1A, 0, 0x0F}));

    // Channel 40's code area is untouched because it lies beyond the occupancy bitmap.
    ZeroOversizeCodeDigits(model->image);
    EXPECT_EQ(ImageBytes(CodeArea(1), 5), (Bytes{0, 0, 0, 0, 0x0F}));
    EXPECT_EQ(ImageBytes(CodeArea(40), 5), (Bytes{0, 0, 0x1A, 0, 0x0F}));
}

// The stale ChannelCount of 5 must be replaced by the decoded count. Only the VFO decodes, with
// zero frequencies, an off tone (00 00 read as FFFF) and an empty name.
TEST_F(ChannelCodecTest, DecodingAFreshImageLeavesOnlyTheVfo) {
    model->channels.ChannelCount = 5;
    Decode();
    ASSERT_EQ(DecodedNumbers(), std::vector<int>{ChannelTable::kVfoChannel});
    EXPECT_EQ(Decoded(0).RxFrequency.Raw(), "000000000");
    EXPECT_EQ(Decoded(0).OffsetFrequency.Raw(), "000000000");
    EXPECT_EQ(Decoded(0).RxTone.Raw(), "FFFF");
    EXPECT_EQ(Decoded(0).Name.Stripped(), "");
}

// Decoding fills the slot in place. Fields the image does not store, such as the CTCSS index,
// ExtraDisplay, the VFO's code and its scan skip, keep what the slot held before.
TEST_F(ChannelCodecTest, DecodingKeepsWhatTheRadioDoesNotStoreFromTheSlot) {
    ChannelRecord& slot = model->channels.entries[0];
    slot.TxCtcssIndex = 20;
    slot.ExtraDisplay = 1;
    slot.ScanSkip = 1;
    slot.PttIdCode.Assign("ABCDE");
    SetTable({});
    InitCommData(model->image);
    Decode(); // the VFO lands in slot 0
    EXPECT_EQ(slot.Number, ChannelTable::kVfoChannel);
    EXPECT_EQ(slot.Valid, 1);
    EXPECT_EQ(slot.TxCtcssIndex, 20);
    EXPECT_EQ(slot.ExtraDisplay, 1);
    EXPECT_EQ(slot.ScanSkip, 1);
    EXPECT_EQ(slot.PttIdCode.Raw(), "ABCDE");
}

// Each spoiled channel 2 must make the encoder throw EncodeError, while channel 1, encoded first,
// stays in the image. An all-blank offset is accepted as simplex, but a digit followed by blanks
// is rejected. Likewise an empty frequency is stored as FF, but one with a blank inside throws.
// Fields beyond a byte or their bit width, flags other than 0 or 1, and channel numbers 0 and 204
// also throw.
TEST_F(ChannelCodecTest, ValuesThatCannotBeEncodedThrowAndKeepEarlierChannels) {
    struct Case {
        const char* what;
        void (*spoil)(ChannelRecord&);
    };
    const Case cases[] = {
        {"tone with a non-hex digit", [](ChannelRecord& r) { r.RxTone.Assign("01G7"); }},
        {"tone too short", [](ChannelRecord& r) { r.TxTone.Assign("01"); }},
        {"frequency with a blank", [](ChannelRecord& r) { r.RxFrequency.Assign("0462 6250"); }},
        {"offset with a letter", [](ChannelRecord& r) { r.OffsetFrequency.Assign("0005000X0"); }},
        {"offset of one digit and blanks", [](ChannelRecord& r) { r.OffsetFrequency.Assign("5"); }},
        {"offset with a blank inside",
         [](ChannelRecord& r) { r.OffsetFrequency.Assign("0005 0000"); }},
        {"code with a letter", [](ChannelRecord& r) { r.PttIdCode.Assign("12X45"); }},
        {"step above a byte", [](ChannelRecord& r) { r.StepIndex = 256; }},
        {"negative scrambler", [](ChannelRecord& r) { r.Scrambler = -1; }},
        {"bandwidth overflowing byte 9", [](ChannelRecord& r) { r.Bandwidth = 100; }},
        {"valid neither 0 nor 1", [](ChannelRecord& r) { r.Valid = 2; }},
        {"scan skip neither 0 nor 1", [](ChannelRecord& r) { r.ScanSkip = -1; }},
        {"channel number 0", [](ChannelRecord& r) { r.Number = 0; }},
        {"channel number 204", [](ChannelRecord& r) { r.Number = 204; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitCommData(model->image);
        ChannelRecord bad = Channel(2);
        c.spoil(bad);
        SetTable({Channel(1), bad});
        EXPECT_THROW(Encode(), EncodeError);
        EXPECT_EQ(ImageBytes(RecordBase(1), 4), (Bytes{0x04, 0x62, 0x56, 0x25}));
    }
    // A count one above the table size throws as well.
    model->channels.ChannelCount = ChannelTable::kSize + 1;
    EXPECT_THROW(Encode(), EncodeError);
}

// Both bitmaps and every regular record count as written by the channel section, whether or
// not the radio receives them; PA, PB and the VFO do not.
TEST_F(ChannelCodecTest, TheBitmapsAndEveryRegularRecordAreMarkedWritten) {
    // Blocks 16..19 are the two bitmaps at 0x0100..0x013F. Blocks 512 and 513 are channel 1, 516
    // and 517 are channel 3 at 0x2040, and 590 and 591 are channel 40 at 0x24E0.
    SetTable({Channel(3), Channel(ChannelTable::kPaChannel), Channel(1), Channel(40),
              Channel(ChannelTable::kVfoChannel)});
    Encode();
    std::vector<int> marked;
    for (int block = 0; block < kMarkedBlockCount; ++block) {
        if (model->image.written.WrittenBy(block, {CodecSection::Frequency}))
            marked.push_back(block);
    }
    EXPECT_EQ(marked, (std::vector<int>{16, 17, 18, 19, 512, 513, 516, 517, 590, 591}));
    // No other section's marks are set by the channel encoder.
    EXPECT_EQ(model->image.written.MarksOf({CodecSection::Scan, CodecSection::Option}),
              ChangeMarks{});
}

// Through the whole SetCommData run, a tone that is not hex is reported by the channel encoder's
// name.
TEST_F(ChannelCodecTest, AnInvalidToneStopsTheBulkEncodeNamingTheChannelEncoder) {
    ChannelRecord bad = Channel(1);
    bad.RxTone.Assign("XYZ1");
    SetTable({bad});
    const EncodeOutcome outcome = SetCommData(*model);
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(EncodeFailureText(*outcome.failure), "SetCommDataByFrequencyError");
}

// What the radio does not keep, as a freshly decoded table holds it.
ChannelRecord AsStoredByTheRadio(ChannelRecord r) {
    // The high bit of each DCS index survives as the reserved bit. The indexes themselves, the
    // CTCSS indexes, the reserved fields, PttId and ExtraDisplay come back as zero.
    r.reservedTxBit = static_cast<std::int16_t>(r.TxDcsIndex / 256);
    r.reservedRxBit = static_cast<std::int16_t>(r.RxDcsIndex / 256);
    r.reserved1 = r.reserved2 = r.reserved3 = r.reserved4 = r.reserved5 = 0;
    r.TxCtcssIndex = r.RxCtcssIndex = r.TxDcsIndex = r.RxDcsIndex = 0;
    r.PttId = r.ExtraDisplay = 0;
    // Numbers above kRegularChannels have no code area, so their code decodes empty. The VFO has
    // no scan-skip bit.
    if (r.Number > ChannelTable::kRegularChannels)
        r.PttIdCode = FixedText<5>();
    if (r.Number == ChannelTable::kVfoChannel)
        r.ScanSkip = 0;
    // A name is compared in the form decode gives it, assigned again from its stripped text.
    r.Name.Assign(r.Name.Stripped());
    return r;
}

TEST_F(ChannelCodecTest, RandomTablesSurviveEncodingAndDecoding) {
    // A fixed seed makes a failing iteration repeat.
    std::mt19937 random(20240517);
    auto pick = [&](int low, int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random));
    };
    auto digits = [&](int count, std::string_view alphabet) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)];
        return text;
    };
    auto frequency = [&] {
        std::string text = digits(8, "0123456789");
        // AppendedDigit derives the ninth digit from the eighth, so the frequency survives the
        // dropped ninth digit.
        return text + AppendedDigit(text.back());
    };
    auto tone = [&] {
        std::string code;
        do
            code = digits(4, "0123456789ABCDEF");
        while (code.starts_with("FF") || code == "0000");
        return code;
    };

    std::vector<int> numbers;
    for (int n = 1; n <= 31; ++n)
        numbers.push_back(n);
    // Only 1..31, PA and PB are candidates, since higher regular channels have no bitmap bit and
    // would not decode.
    numbers.insert(numbers.end(), {ChannelTable::kPaChannel, ChannelTable::kPbChannel});

    for (int iteration = 0; iteration < 300; ++iteration) {
        std::vector<int> chosen;
        // Draws 0 to 33 of the 33 candidates, without repeats.
        std::sample(numbers.begin(), numbers.end(), std::back_inserter(chosen), pick(0, 33),
                    random);
        chosen.push_back(ChannelTable::kVfoChannel); // always there, as in new data
        std::vector<ChannelRecord> table;
        for (int number : chosen) {
            ChannelRecord r = NewChannelRecord(number);
            r.Valid = 1;
            r.ScanSkip = pick(0, 1);
            r.RxFrequency.Assign(frequency());
            r.OffsetFrequency.Assign(frequency());
            r.Name.Assign(digits(pick(0, 7), " 0123456789ABCXYZabcxyz-_*#"));
            r.StepIndex = pick(0, 255);
            r.TxInhibit = pick(0, 1);
            r.Reverse = pick(0, 1);
            r.Bandwidth = pick(0, 3);
            r.TxDcsInverted = pick(0, 1);
            r.PttIdDecode = pick(0, 1);
            r.OffsetDirection = pick(0, 2);
            r.Power = pick(0, 2);
            r.RxDcsInverted = pick(0, 1);
            r.Compander = pick(0, 1);
            r.Talkaround = pick(0, 1);
            r.flagA = pick(0, 3);
            r.flagB = pick(0, 3);
            r.DtmfMemoryIndex = pick(0, 15);
            r.TxCtcssIndex = pick(0, 50);
            r.RxCtcssIndex = pick(0, 50);
            // Values up to 511 exercise the high DCS bit that comes back as reservedTxBit or
            // reservedRxBit.
            r.TxDcsIndex = pick(0, 511);
            r.RxDcsIndex = pick(0, 511);
            r.SignallingType = pick(0, 3);
            r.TwoToneIndex = pick(0, 255);
            r.FiveToneIndex = pick(0, 255);
            r.PttId = pick(0, 1);
            r.Scrambler = pick(0, 255);
            r.DtmfPttId = pick(0, 15);
            r.FiveTonePttId = pick(0, 15);
            r.SquelchMode = pick(0, 255);
            r.ExtraDisplay = pick(0, 3);
            r.BusyLock = pick(0, 255);
            r.reservedBusyByte = pick(0, 255);
            r.PttIdCode.Assign(digits(5, "0123456789ABCDEF"));
            r.RxTone.Assign(tone());
            r.TxTone.Assign(tone());
            table.push_back(r);
        }

        InitCommData(model->image);
        // Shuffling makes the encoder place records by number rather than table position. Decode
        // returns them in number order, hence the sort before comparing.
        std::shuffle(table.begin(), table.end(), random);
        SetTable(table);
        Encode();
        auto decoded = std::make_unique<Codeplug>();
        // Decoding into a fresh Codeplug keeps anything left in model's entries from hiding a
        // field the decoder failed to set.
        decoded->image = model->image;
        GetCommDataByFrequency(decoded->image, *decoded);

        std::sort(table.begin(), table.end(),
                  [](const auto& a, const auto& b) { return a.Number < b.Number; });
        ASSERT_EQ(decoded->channels.ChannelCount, static_cast<int>(table.size()));
        for (std::size_t i = 0; i < table.size(); ++i) {
            SCOPED_TRACE("channel " + std::to_string(table[i].Number));
            ASSERT_EQ(decoded->channels.entries[i], AsStoredByTheRadio(table[i]));
        }
    }
}

} // namespace
} // namespace krv
