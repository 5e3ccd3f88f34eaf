/*
 * Tests the DTMF settings codec. SetCommDataByDTMF packs codeplug.settings.dtmf into the image,
 * and GetCommDataByDTMF reads it back. The cases pin down byte addresses, the nibble packing of
 * codes, the substitutes written for out-of-range values, the errors thrown for values that cannot
 * be encoded, and the 16-byte blocks marked as written. Loops inside one fixture call SetUp()
 * again so each round starts from a fresh image and record. RandomDtmfSettings only produces
 * values the codec accepts unchanged, so a write then a read must reproduce them exactly.
 */
#include "codeplug/dtmf_settings.h"

#include "codeplug/signalling_codec_fixture.h"

namespace krv {
namespace {

using test::SignallingCodecTest;

using DtmfCodecTest = SignallingCodecTest;

// Builds a record whose fields all lie inside the ranges the encoder keeps as they are. Codes get
// 0 to kMaxDigits hexadecimal digits, and the separator is 10..15. The group digit is 10..15 or
// kNoGroupDigit. The delays stay within 0..250 (the two send delays from 1), the pause time within
// 0..75, and the side tone is 0 or 1.
DtmfSettings RandomDtmfSettings(test::RandomValues& random) {
    DtmfSettings s;
    const auto fill = [&](auto& code) {
        // Length and Digits are drawn together, so a code never claims more digits than it holds.
        const int n = random.Between(0, static_cast<int>(code.kMaxDigits));
        code.Length = static_cast<std::int16_t>(n);
        code.Digits.Assign(random.HexDigits(n));
    };
    for (auto& code : s.MemoryCodes)
        fill(code);
    fill(s.BotCode);
    fill(s.EotCode);
    fill(s.KillCode);
    fill(s.StunCode);
    s.OwnId.Assign(random.DecimalDigits(3));
    s.SeparatorDigit = static_cast<std::int16_t>(random.Between(10, 15));
    // kNoGroupDigit is picked only when Between(0, 6) yields 6; otherwise a second draw picks a
    // digit from 10 to 15.
    s.GroupDigit = static_cast<std::int16_t>(random.Between(0, 6) == 6 ? kNoGroupDigit
                                                                       : random.Between(10, 15));
    s.DecodeResponse = static_cast<std::int16_t>(random.Between(0, 2));
    s.FirstDigitDelay = static_cast<std::int16_t>(random.Between(0, 250));
    s.PreSendDelay = static_cast<std::int16_t>(random.Between(1, 250));
    s.ResetTime = static_cast<std::int16_t>(random.Between(0, 250));
    s.PostSendDelay = static_cast<std::int16_t>(random.Between(1, 250));
    s.PauseTime = static_cast<std::int16_t>(random.Between(0, 75));
    s.SideTone = static_cast<std::int16_t>(random.Between(0, 1));
    return s;
}

TEST_F(DtmfCodecTest, RoundTripReproducesEveryStoredField) {
    // The fixed seed makes all twenty rounds draw the same records on every run.
    test::RandomValues random(660);
    for (int round = 0; round < 20; ++round) {
        SetUp();
        const DtmfSettings original = RandomDtmfSettings(random);
        codeplug.settings.dtmf = original;
        SetCommDataByDTMF(codeplug);

        // The fields the image does not hold keep whatever the record had.
        codeplug.settings.dtmf = DtmfSettings{};
        // Decoding into a default record shows that each compared field came from the image and
        // not from what the record held before.
        GetCommDataByDTMF(codeplug.image, codeplug);
        EXPECT_EQ(codeplug.settings.dtmf, original) << "round " << round;
    }
}

// Traced over 736..751: separator 15, group 11, decode response 2, pre-send 31, first-digit 32,
// reset 33, byte 742, own ID digits 4, 8, 2 as byte values at 743..745, bytes 746..748, side tone
// 1, post-send 34, pause 35. The order in the image differs from the order of the assignments.
TEST_F(DtmfCodecTest, SettingsBytesSitAtTheirAddresses) {
    DtmfSettings& s = codeplug.settings.dtmf;
    s.SeparatorDigit = 15;
    s.GroupDigit = 11;
    s.DecodeResponse = 2;
    s.PreSendDelay = 31;
    s.FirstDigitDelay = 32;
    s.ResetTime = 33;
    s.OwnId.Assign("482");
    s.SideTone = 1;
    s.PostSendDelay = 34;
    s.PauseTime = 35;
    SetCommDataByDTMF(codeplug);
    // 742 and 746..748 are not written: they keep the fill.
    EXPECT_EQ(Bytes(736, 16),
              (std::vector<int>{15, 11, 2, 31, 32, 33, 0, 4, 8, 2, 0, 0, 0, 1, 34, 35}));
}

// Codes are packed two digits per byte, the first in the high nibble, with the length after.
TEST_F(DtmfCodecTest, CodesArePackedAtTheirSlots) {
    // A pointer to member lets the same checks run on BotCode and EotCode. digitsAt is the first
    // packed byte and lengthAt the byte that holds the length.
    struct Case {
        const char* name;
        DtmfCode<24> DtmfSettings::*code;
        int digitsAt;
        int lengthAt;
    };
    // A 24-digit code needs 12 packed bytes, so each length byte sits 12 bytes after its digits,
    // and EOT starts 16 bytes after BOT.
    const Case cases[] = {{"BOT", &DtmfSettings::BotCode, 832, 844},
                          {"EOT", &DtmfSettings::EotCode, 848, 860}};
    for (const Case& c : cases) {
        SetUp();
        DtmfCode<24>& code = codeplug.settings.dtmf.*c.code;
        code.Digits.Assign("1234E");
        code.Length = 5;
        SetCommDataByDTMF(codeplug);
        // Five digits fill two and a half bytes. 'E' goes into the high nibble of the third byte
        // with 0 below it, and the fourth byte shows that nothing more is written.
        EXPECT_EQ(Bytes(c.digitsAt, 4), (std::vector<int>{0x12, 0x34, 0xE0, 0x00})) << c.name;
        EXPECT_EQ(codeplug.image.At(c.lengthAt), 5) << c.name;

        // The code is cleared before decoding so both checks prove the values were read from the
        // image.
        code = {};
        GetCommDataByDTMF(codeplug.image, codeplug);
        EXPECT_EQ(code.Digits.Stripped(), "1234E") << c.name;
        EXPECT_EQ(code.Length, 5) << c.name;
    }

    SetUp();
    DtmfSettings& s = codeplug.settings.dtmf;
    // The kill code takes 14 digits in 752..758 with its length at 759. The stun code follows with
    // digits at 760..766 and its length at 767.
    s.KillCode.Digits.Assign("0123456789ABCD");
    s.KillCode.Length = 14;
    s.StunCode.Digits.Assign("F");
    s.StunCode.Length = 1;
    // Memory codes sit in 16-byte slots from 1024, so slot 15 starts at 1264. Its 12 digit bytes
    // are followed by the length in the 13th byte.
    s.MemoryCodes[15].Digits.Assign("9");
    s.MemoryCodes[15].Length = 3; // too few digits: filled up with 0
    SetCommDataByDTMF(codeplug);
    EXPECT_EQ(Bytes(752, 8), (std::vector<int>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 14}));
    EXPECT_EQ(Bytes(760, 8), (std::vector<int>{0xF0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Bytes(1024 + 16 * 15, 13),
              (std::vector<int>{0x90, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}));
}

// The radio only sees `Length` digits: characters after them never reach the image.
TEST_F(DtmfCodecTest, DigitsBeyondTheLengthAreNotWritten) {
    DtmfSettings& s = codeplug.settings.dtmf;
    // The 'X' lies past Length 3, so it is never encoded and no EncodeError is thrown. Only "123"
    // is packed, as 0x12, 0x30.
    s.BotCode.Digits.Assign("123X5");
    s.BotCode.Length = 3;
    SetCommDataByDTMF(codeplug);
    EXPECT_EQ(Bytes(832, 3), (std::vector<int>{0x12, 0x30, 0x00}));
}

// Lengths above a code's capacity (20 for the 14-digit kill code, 25 for the 24-digit BOT code) do
// not throw. The image gets zero digits and a zero length instead.
TEST_F(DtmfCodecTest, LengthAboveTheFieldIsWrittenAsEmptyCode) {
    DtmfSettings& s = codeplug.settings.dtmf;
    s.KillCode.Digits.Assign("12345678901234");
    s.KillCode.Length = 20;
    s.BotCode.Digits.Assign("1");
    s.BotCode.Length = 25;
    SetCommDataByDTMF(codeplug);
    EXPECT_EQ(Bytes(752, 8), std::vector<int>(8, 0));
    EXPECT_EQ(codeplug.image.At(844), 0);
    EXPECT_EQ(s.KillCode.Length, 20); // only what is written is corrected
}

TEST_F(DtmfCodecTest, CorrectionsApplyToTheImageOnly) {
    struct Case {
        std::int16_t DtmfSettings::*field;
        int value;
        int address;
        int written;
    };
    // Traced per case: a separator of 9 or 16 is written as 14, a group digit of 0 or 255 is
    // written as 255, a decode response of 3 as 0, and a first-digit delay of 251 as 0. A delay of
    // 250 is the largest value kept.
    const Case cases[] = {
        {&DtmfSettings::SeparatorDigit, 9, 736, 14},
        {&DtmfSettings::SeparatorDigit, 16, 736, 14},
        {&DtmfSettings::GroupDigit, 255, 737, 255},
        {&DtmfSettings::GroupDigit, 0, 737, 255},
        {&DtmfSettings::DecodeResponse, 3, 738, 0},
        {&DtmfSettings::FirstDigitDelay, 251, 740, 0},
        {&DtmfSettings::FirstDigitDelay, 250, 740, 250},
    };
    for (const Case& c : cases) {
        SetUp();
        codeplug.settings.dtmf.*c.field = static_cast<std::int16_t>(c.value);
        SetCommDataByDTMF(codeplug);
        EXPECT_EQ(codeplug.image.At(c.address), c.written) << c.address << " " << c.value;
        // The record still holds the out-of-range value after encoding; only the image carries the
        // substitute.
        EXPECT_EQ(codeplug.settings.dtmf.*c.field, c.value);
    }
}

// The own ID is the one correction that goes back into the record.
TEST_F(DtmfCodecTest, OwnIdIsFilledUpWithZerosInRecordAndImage) {
    struct Case {
        const char* ownId;
        const char* stored;
    };
    // Short IDs are padded with '0' on the right ("7" becomes "700"). An empty ID, or one with a
    // non-digit such as "A1", becomes "000".
    const Case cases[] = {{"7", "700"}, {"12", "120"}, {"345", "345"}, {"", "000"}, {"A1", "000"}};
    for (const Case& c : cases) {
        SetUp();
        codeplug.settings.dtmf.OwnId.Assign(c.ownId);
        SetCommDataByDTMF(codeplug);
        EXPECT_EQ(codeplug.settings.dtmf.OwnId.Stripped(), c.stored) << c.ownId;
        // Each ID digit is stored as its numeric value in its own byte, not as a character.
        EXPECT_EQ(Bytes(743, 3),
                  (std::vector<int>{c.stored[0] - '0', c.stored[1] - '0', c.stored[2] - '0'}))
            << c.ownId;
    }
}

// Unlike the substitutions above, these values throw EncodeError: a non-hexadecimal character
// within the length, a blank inside a memory code, a negative code length, and delays or times
// below 0 or above 255.
TEST_F(DtmfCodecTest, UnencodableValuesThrow) {
    const auto bad = std::initializer_list<void (*)(DtmfSettings&)>{
        [](DtmfSettings& s) {
            s.BotCode = {FixedText<24>("12G4"), 4};
        },
        [](DtmfSettings& s) {
            s.MemoryCodes[3] = {FixedText<24>("1 3"), 3};
        },
        [](DtmfSettings& s) { s.StunCode.Length = -1; },
        [](DtmfSettings& s) { s.PreSendDelay = 256; },
        [](DtmfSettings& s) { s.ResetTime = -1; },
        [](DtmfSettings& s) { s.PauseTime = 300; },
    };
    int i = 0;
    for (const auto& spoil : bad) {
        SetUp();
        // Starting from a default record leaves the spoiled field as the only bad value.
        codeplug.settings.dtmf = DtmfSettings{};
        spoil(codeplug.settings.dtmf);
        EXPECT_THROW(SetCommDataByDTMF(codeplug), EncodeError) << "case " << i++;
    }
}

// The record is first filled with random values so each expectation proves the decoder overwrote
// it. A fresh image decodes to empty codes, separator 14, no group digit, own ID "000" and a
// pre-send delay of 0.
TEST_F(DtmfCodecTest, DecodingAFreshImageGivesEmptyCodesAndSafeValues) {
    test::RandomValues random(1);
    codeplug.settings.dtmf = RandomDtmfSettings(random);
    GetCommDataByDTMF(codeplug.image, codeplug);
    const DtmfSettings& s = codeplug.settings.dtmf;
    for (const auto& code : s.MemoryCodes) {
        EXPECT_EQ(code.Length, 0);
        EXPECT_EQ(code.Digits.Stripped(), "");
    }
    EXPECT_EQ(s.BotCode.Length, 0);
    EXPECT_EQ(s.KillCode.Length, 0);
    EXPECT_EQ(s.SeparatorDigit, 14);
    EXPECT_EQ(s.GroupDigit, kNoGroupDigit);
    EXPECT_EQ(s.OwnId.Stripped(), "000");
    EXPECT_EQ(s.PreSendDelay, 0);
}

TEST_F(DtmfCodecTest, OutOfRangeBytesDecodeToDefaults) {
    // Traced from 736: 0xFF decodes to separator 14, 9 to kNoGroupDigit, decode response 3 to 0,
    // and pre-send 7 is kept. First-digit 251 decodes to 0 and reset 9 is read as is. Byte 742 is
    // 0, and the own ID bytes are 1, 10, 2.
    PutBytes(736, {0xFF, 0x09, 3, 7, 251, 9, 0, 1, 10, 2});
    codeplug.image.Put(844, 25); // BOT length above 24
    codeplug.image.Put(759, 15); // kill length above 14
    codeplug.image.Put(767, 14); // stun length at the maximum
    // With the stun length at its maximum of 14, all 14 nibbles in 760..766 are decoded.
    PutBytes(760, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE});
    GetCommDataByDTMF(codeplug.image, codeplug);
    const DtmfSettings& s = codeplug.settings.dtmf;
    EXPECT_EQ(s.SeparatorDigit, 14);
    EXPECT_EQ(s.GroupDigit, kNoGroupDigit);
    EXPECT_EQ(s.DecodeResponse, 0);
    EXPECT_EQ(s.PreSendDelay, 7);
    EXPECT_EQ(s.FirstDigitDelay, 0);
    EXPECT_EQ(s.OwnId.Stripped(), "000"); // a digit byte above 9 voids the whole ID
    EXPECT_EQ(s.BotCode.Length, 0);
    EXPECT_EQ(s.KillCode.Length, 0);
    EXPECT_EQ(s.StunCode.Digits.Stripped(), "123456789ABCDE");
}

// Expected blocks traced at 16 bytes each: 736..767 gives 46 and 47, 832..863 gives 52 and 53, and
// the memory slots 1024..1279 give 64 to 79. None of them is attributed to the two-tone or contact
// book sections.
TEST_F(DtmfCodecTest, MarksItsThreeRangesWritten) {
    SetCommDataByDTMF(codeplug);
    std::vector<int> expected{46, 47, 52, 53};
    for (int b = 64; b < 80; ++b)
        expected.push_back(b);
    EXPECT_EQ(MarkedBlocks({CodecSection::Dtmf}), expected);
    EXPECT_TRUE(MarkedBlocks({CodecSection::TwoTone, CodecSection::DtmfContactBook}).empty());
}

// ResetDtmfSettings restores the default-constructed record. Its file form is 527 bytes with
// little-endian integers. Memory codes take 26 bytes each (24 digits and a 2-byte length), so M2
// starts at 26 and BOT at 416. EOT and KILL then take 26 and 16 bytes before STUN begins.
TEST(DtmfSettingsRecord, DefaultsAndFileLayout) {
    DtmfSettings s;
    s.MemoryCodes[0].Length = 9;
    ResetDtmfSettings(s);
    EXPECT_EQ(s, DtmfSettings{});
    EXPECT_EQ(s.ToneTimeIndex, 1);
    EXPECT_EQ(s.PttIdMode, 3);
    EXPECT_EQ(s.OwnId.Raw(), "000");
    EXPECT_EQ(s.GroupDigit, 10);
    EXPECT_EQ(s.PauseTime, 10);

    s.MemoryCodes[1].Length = 0x0102;
    s.BotCode.Length = 0x0304;
    s.StunCode.Digits.Assign("S");
    s.SideTone = 0x0506;
    const std::vector<int> file = test::FileBytesOf(s);
    ASSERT_EQ(file.size(), 527u);
    // 0x0102 is stored low byte first, as 0x02 then 0x01.
    EXPECT_EQ(file[26 + 24], 0x02); // M2's length, little-endian
    EXPECT_EQ(file[26 + 25], 0x01);
    EXPECT_EQ(file[416 + 24], 0x04);     // BOT length
    EXPECT_EQ(file[416 + 52 + 16], 'S'); // STUN digits after KILL (14 + 2)
    EXPECT_EQ(std::string(file.begin() + 506, file.begin() + 509), "000"); // own ID
    EXPECT_EQ(file[525], 0x06);                                            // SideTone last
    EXPECT_EQ(file[526], 0x05);
}

} // namespace
} // namespace krv
