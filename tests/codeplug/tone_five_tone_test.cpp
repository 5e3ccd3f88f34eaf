/*
 * Tests the 5-Tone codec, which moves FiveToneSettings and the codeplug's FiveToneExtra byte
 * between the settings and the radio image. SetCommDataBy5Tone encodes into the image, marks the
 * blocks it wrote, and throws EncodeError on values it cannot store. GetCommDataBy5Tone decodes
 * the image back and replaces unusable bytes with defaults. The tests cover random round trips,
 * exact byte layouts at fixed addresses, decoding of bad bytes, the blocks marked, and the
 * record's defaults and file layout. Looping tests call SetUp again so each pass starts from a
 * fresh image.
 */
#include "codeplug/tone_settings.h"

#include "codeplug/signalling_codec_fixture.h"

namespace krv {
namespace {

using FiveToneCodecTest = test::SignallingCodecTest;

// The count is drawn first and the digit text is made that long, so the two agree. Tone times stay
// in 3..10, the range the encoder keeps as given.
void FillCode(test::RandomValues& random, FiveToneCode& code, int maxDigits) {
    code.Standard = random.Byte();
    code.DigitCount = static_cast<std::uint8_t>(random.Between(0, maxDigits));
    code.ToneTime = static_cast<std::uint8_t>(random.Between(3, 10));
    code.Digits.Assign(random.HexDigits(code.DigitCount));
}

FiveToneSettings RandomFiveToneSettings(test::RandomValues& random) {
    FiveToneSettings s;
    // Header bytes take any value, because the round trip must return each one exactly as it was
    // stored.
    for (std::uint8_t* byte : {&s.HeaderByte0, &s.DecodeResponse, &s.Standard, &s.ToneTime,
                               &s.Setting60307, &s.Setting60081, &s.Setting60308, &s.Setting60309})
        *byte = random.Byte();
    // The own ID length stays within the five bytes the image reads for the ID.
    s.OwnIdLength = static_cast<std::uint8_t>(random.Between(0, 5));
    s.OwnId.Assign(random.DecimalDigits(s.OwnIdLength));
    // The 16-bit fields get only byte values, because 256 and -1 make the encoder throw.
    for (std::int16_t* word :
         {&s.FirstDigitDelay, &s.PauseTime, &s.PauseDigit, &s.SideTone, &s.AniSeparator})
        *word = random.Byte();
    for (FiveToneInfoCode& info : s.InfoCodes) {
        // Function and response stay below 255, because a byte of 0xFF decodes as 0.
        info.DecodeFunction = static_cast<std::uint8_t>(random.Between(0, 254));
        info.DecodeResponse = static_cast<std::uint8_t>(random.Between(0, 254));
        // Info codes hold at most 12 digits, one per byte.
        info.DigitCount = static_cast<std::uint8_t>(random.Between(0, 12));
        info.Digits.Assign(random.HexDigits(info.DigitCount));
        info.Name.Assign(random.Name(7));
    }
    // The PTT ID codes keep no name, empty flag or spare byte in the radio.
    FillCode(random, s.PttIdBeginCode, 24);
    // 24 digits is the most a PTT ID code takes, and 25 throws.
    FillCode(random, s.PttIdEndCode, 24);
    for (FiveToneCode& code : s.Codes) {
        // Stored codes take up to 40 digits and, unlike the PTT ID codes, also round-trip their
        // empty flag and name.
        FillCode(random, code, 40);
        code.EmptyFlag = static_cast<std::int16_t>(random.Between(0, 1));
        code.Name.Assign(random.Name(7));
    }
    return s;
}

TEST_F(FiveToneCodecTest, RoundTripReproducesEveryStoredField) {
    // A fixed seed makes every run draw the same values, so any failure can be reproduced.
    test::RandomValues random(5);
    for (int round = 0; round < 10; ++round) {
        SetUp();
        const FiveToneSettings original = RandomFiveToneSettings(random);
        const std::uint8_t extra = random.Byte();
        codeplug.settings.fiveTone = original;
        codeplug.FiveToneExtra = extra;
        SetCommDataBy5Tone(codeplug);

        // The settings are cleared before decoding, so every field that matches must have come
        // from the image.
        codeplug.settings.fiveTone = FiveToneSettings{};
        codeplug.FiveToneExtra = 0;
        GetCommDataBy5Tone(codeplug.image, codeplug);
        EXPECT_EQ(codeplug.settings.fiveTone, original) << "round " << round;
        EXPECT_EQ(codeplug.FiveToneExtra, extra);
    }
}

TEST_F(FiveToneCodecTest, HeaderBytesAtTheirAddresses) {
    FiveToneSettings& s = codeplug.settings.fiveTone;
    s.HeaderByte0 = 0xA0;
    s.DecodeResponse = 2;
    s.Standard = 3;
    s.OwnIdLength = 3;
    s.ToneTime = 8;
    s.OwnId.Assign("123");
    s.Setting60081 = 11;
    s.Setting60308 = 12;
    s.Setting60309 = 13;
    s.Setting60307 = 14;
    s.FirstDigitDelay = 15;
    s.SideTone = 1;
    s.AniSeparator = 16;
    s.PauseDigit = 17;
    s.PauseTime = 18;
    codeplug.FiveToneExtra = 19;
    // The header occupies 800..820. Own ID digits are stored as values 1, 2, 3 rather than
    // characters from 805, the remaining settings follow in an order unlike the struct's, and
    // FiveToneExtra lands at 820.
    SetCommDataBy5Tone(codeplug);
    // Own ID digits past OwnIdLength are written as 0; 810 is not written.
    EXPECT_EQ(Bytes(800, 21), (std::vector<int>{0xA0, 2,  3,  3,  8,  1, 2,  3,  0,  0, 0,
                                                11,   12, 13, 14, 15, 1, 16, 17, 18, 19}));
}

// Code records pack two digits per byte, filled up with the repeat digit E.
TEST_F(FiveToneCodecTest, CodeRecordBytes) {
    FiveToneSettings& s = codeplug.settings.fiveTone;
    FiveToneCode& code = s.Codes[7];
    code.EmptyFlag = 0;
    code.Standard = 4;
    code.DigitCount = 5;
    code.ToneTime = 2; // outside 3..10: written as 7
    code.Digits.Assign("12345");
    code.Name.Assign("Base");
    s.PttIdBeginCode.DigitCount = 4;
    // The count is 4 but only AB is given, so the encoder fills the rest with E, giving 0xAB 0xEE.
    s.PttIdBeginCode.Digits.Assign("AB");
    s.PttIdBeginCode.ToneTime = 10;
    s.PttIdEndCode.DigitCount = 1;
    s.PttIdEndCode.Digits.Assign("9");
    s.PttIdEndCode.Name.Assign("Unused"); // the PTT ID records have no name
    // Code records are 32 bytes from 3328: empty flag, standard, count, tone time, packed digits,
    // and then the name at 24..30 padded with blanks before a closing 0.
    SetCommDataBy5Tone(codeplug);

    EXPECT_EQ(
        Bytes(3328 + 32 * 7, 32),
        (std::vector<int>{0, 4, 5, 7, 0x12, 0x34, 0x5E, 0, 0,   0,   0,   0,   0,   0,   0,   0,
                          0, 0, 0, 0, 0,    0,    0,    0, 'B', 'a', 's', 'e', ' ', ' ', ' ', 0}));
    // The PTT ID begin record at 864 starts with two zero bytes, then count, tone time and digits,
    // and it has no name.
    EXPECT_EQ(Bytes(864, 8), (std::vector<int>{0, 0, 4, 10, 0xAB, 0xEE, 0, 0}));
    // The end code's single digit 9 is padded to 0x9E, and its tone time is written as 7.
    EXPECT_EQ(Bytes(880, 16),
              (std::vector<int>{0, 0, 1, 7, 0x9E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Every code is written, in use or not; only used codes clear their bit.
    EXPECT_EQ(codeplug.image.At(3328 + 2), 0);
    EXPECT_EQ(codeplug.image.At(3328 + 3), 7);
    // The in-use bitmap at 912 uses bit n%8 of byte n/8, lowest bit first, with a clear bit
    // meaning in use. Code 7 therefore clears the top bit of byte 0, giving 0x7F.
    EXPECT_EQ(Bytes(912, 13), (std::vector<int>{0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    // Resetting the code first shows that the digits, the clamped tone time and the name are all
    // read back from the image.
    code = FiveToneCode{};
    GetCommDataBy5Tone(codeplug.image, codeplug);
    EXPECT_EQ(code.Digits.Stripped(), "12345");
    EXPECT_EQ(code.ToneTime, 7);
    EXPECT_EQ(code.Name.Stripped(), "Base");
    EXPECT_EQ(s.PttIdBeginCode.Digits.Stripped(), "ABEE");
}

TEST_F(FiveToneCodecTest, InfoCodesHoldOneDigitPerByte) {
    FiveToneInfoCode& info = codeplug.settings.fiveTone.InfoCodes[2];
    info.DecodeFunction = 3;
    info.DecodeResponse = 1;
    info.DigitCount = 4;
    info.Digits.Assign("12");
    info.Name.Assign("Stun");
    SetCommDataBy5Tone(codeplug);
    // Info records are 32 bytes from 1280. The 12 digit bytes start at offset 3, with 14 (E)
    // filling up to the count, and the name sits at 16..22.
    EXPECT_EQ(Bytes(1280 + 64, 24),
              (std::vector<int>{3, 1, 4, 1, 2,   14,  14,  0,   0,   0,   0,   0,
                                0, 0, 0, 0, 'S', 't', 'u', 'n', ' ', ' ', ' ', 0}));
    info = FiveToneInfoCode{};
    GetCommDataBy5Tone(codeplug.image, codeplug);
    EXPECT_EQ(info.Digits.Stripped(), "12EE");
    EXPECT_EQ(info.DigitCount, 4);
    EXPECT_EQ(info.Name.Stripped(), "Stun");
}

TEST_F(FiveToneCodecTest, OutOfRangeBytesDecodeToDefaults) {
    PutBytes(1280, {0xFF, 0xFF, 0xFF});       // info code 0: 0xFF reads as 0
    PutBytes(1280 + 32, {1, 2, 13, 1, 2, 3}); // info code 1: 13 digits do not fit
    PutBytes(864, {0, 1, 25, 11, 0x12});      // PTT ID begin: 25 digits do not fit in 16 bytes
    PutBytes(3328, {0, 1, 41, 2, 0x12});      // code 0: 41 digits do not fit
    // This record's 40 digits fit, but tone time 11 is outside 3..10.
    PutBytes(3328 + 32, {0, 1, 40, 11, 0x12});
    GetCommDataBy5Tone(codeplug.image, codeplug);
    const FiveToneSettings& s = codeplug.settings.fiveTone;
    // A count that does not fit reads as 0 with no digits, and a tone time outside 3..10 reads as
    // 7.
    EXPECT_EQ(s.InfoCodes[0].DecodeFunction, 0);
    EXPECT_EQ(s.InfoCodes[0].DecodeResponse, 0);
    EXPECT_EQ(s.InfoCodes[0].DigitCount, 0);
    EXPECT_EQ(s.InfoCodes[1].DigitCount, 0);
    EXPECT_EQ(s.InfoCodes[1].Digits.Stripped(), "");
    EXPECT_EQ(s.PttIdBeginCode.DigitCount, 0);
    EXPECT_EQ(s.PttIdBeginCode.ToneTime, 7);
    EXPECT_EQ(s.Codes[0].DigitCount, 0);
    EXPECT_EQ(s.Codes[0].ToneTime, 7);
    EXPECT_EQ(s.Codes[1].DigitCount, 40);
    EXPECT_EQ(s.Codes[1].ToneTime, 7);
}

// The own ID reads only its five bytes; a byte that is no decimal digit turns the whole ID
// into zeros, and what is read is written back and read again unchanged.
TEST_F(FiveToneCodecTest, OwnIdDecodesToDecimalDigitsThatSurviveAWrite) {
    struct Case {
        int length;
        std::vector<int> bytes; // from 805
        const char* id;
    };
    // A non-digit byte within the length, such as 10 or 255, zeroes the whole ID. The stored
    // length is kept as read, even above 5.
    const Case cases[] = {
        {3, {1, 2, 3, 4, 5}, "123"},  {7, {1, 2, 3, 4, 5, 9}, "12345"}, // a length above 5
        {0, {12, 3, 4, 5, 6}, ""},    {1, {12}, "0"},
        {3, {1, 2, 10, 4, 5}, "000"}, {5, {1, 2, 3, 4, 255}, "00000"},
        {2, {1, 2, 200, 4, 5}, "12"}, // bytes past the length are not part of the ID
    };
    for (const Case& c : cases) {
        SetUp();
        PutBytes(803, {c.length});
        PutBytes(805, c.bytes);
        GetCommDataBy5Tone(codeplug.image, codeplug);
        const FiveToneSettings& s = codeplug.settings.fiveTone;
        EXPECT_EQ(s.OwnId.Stripped(), c.id) << "length " << c.length;
        EXPECT_EQ(s.OwnIdLength, c.length);

        // Encoding and decoding again must reproduce these settings, including zeroed IDs and
        // lengths above 5.
        const FiveToneSettings decoded = s;
        SetCommDataBy5Tone(codeplug);
        GetCommDataBy5Tone(codeplug.image, codeplug);
        EXPECT_EQ(codeplug.settings.fiveTone, decoded) << "length " << c.length;
    }
}

TEST_F(FiveToneCodecTest, UnencodableValuesThrow) {
    // Each lambda spoils one field: code digits that are not hex, own ID digits that are not
    // decimal, an ID shorter than its length, 16-bit values outside 0..255, or counts that exceed
    // their record.
    const auto bad = std::initializer_list<void (*)(FiveToneSettings&)>{
        [](FiveToneSettings& s) {
            s.Codes[3].Digits.Assign("12G");
            s.Codes[3].DigitCount = 3;
        },
        [](FiveToneSettings& s) {
            s.OwnIdLength = 2;
            s.OwnId.Assign("1A");
        },
        [](FiveToneSettings& s) {
            s.OwnIdLength = 3;
            s.OwnId.Assign("12");
        },
        [](FiveToneSettings& s) { s.PauseTime = 256; },
        [](FiveToneSettings& s) { s.AniSeparator = -1; },
        [](FiveToneSettings& s) {
            s.InfoCodes[1].Digits.Assign("1x");
            s.InfoCodes[1].DigitCount = 2;
        },
        // More digits than the radio's record holds would overwrite the next record.
        [](FiveToneSettings& s) { s.InfoCodes[7].DigitCount = 13; },
        [](FiveToneSettings& s) { s.PttIdEndCode.DigitCount = 25; },
        [](FiveToneSettings& s) { s.Codes[99].DigitCount = 41; },
    };
    int i = 0;
    for (const auto& spoil : bad) {
        SetUp();
        // Defaults are restored before each spoil, so only that one field can cause the throw.
        codeplug.settings.fiveTone = FiveToneSettings{};
        spoil(codeplug.settings.fiveTone);
        EXPECT_THROW(SetCommDataBy5Tone(codeplug), EncodeError) << "case " << i++;
    }
}

TEST_F(FiveToneCodecTest, FreshImageDecodesToAnEmptyList) {
    GetCommDataBy5Tone(codeplug.image, codeplug);
    const FiveToneSettings& s = codeplug.settings.fiveTone;
    for (const FiveToneCode& code : s.Codes) {
        EXPECT_EQ(code.EmptyFlag, 1);
        EXPECT_EQ(code.DigitCount, 0);
        EXPECT_EQ(code.ToneTime, 7);
    }
    EXPECT_EQ(s.OwnId.Stripped(), "");
    EXPECT_EQ(codeplug.FiveToneExtra, 0);
}

TEST_F(FiveToneCodecTest, MarksItsFixedRangesAndTheEntriesInUse) {
    codeplug.settings.fiveTone.Codes[99].EmptyFlag = 0;
    SetCommDataBy5Tone(codeplug);
    // Blocks are 16 bytes. Blocks 50 and 51 hold the header at 800, blocks 54, 55 and 57 hold the
    // PTT ID records and the bitmap, and blocks 80..95 hold the eight info codes from 1280. Of the
    // codes, only code 99, which is in use, marks its two blocks.
    std::vector<int> expected{50, 51, 54, 55, 57};
    for (int b = 80; b < 96; ++b)
        expected.push_back(b);
    expected.push_back((3328 + 32 * 99) / 16);
    expected.push_back((3328 + 32 * 99) / 16 + 1);
    EXPECT_EQ(MarkedBlocks({CodecSection::FiveTone}), expected);
}

TEST(FiveToneSettingsRecord, DefaultsAndFileLayout) {
    FiveToneSettings s;
    std::uint8_t extra = 0;
    s.Codes[4].EmptyFlag = 0;
    // Reset brings back the default-constructed settings and sets the extra byte to 2.
    ResetFiveToneSettings(s, extra);
    EXPECT_EQ(s, FiveToneSettings{});
    EXPECT_EQ(extra, 2);

    s.OwnId.Assign("12345");
    s.AniSeparator = 0x0102;
    s.InfoCodes[0].DigitCount = 9;
    s.PttIdBeginCode.EmptyFlag = 0x0304;
    s.Codes[0].Digits.Assign("D");
    s.Codes[99].Name.Assign("Last");
    // In the file record, 16-bit fields are little-endian and texts keep their padding, making
    // 5607 bytes in all.
    const std::vector<int> file = test::FileBytesOf(s);
    ASSERT_EQ(file.size(), 5607u);
    EXPECT_EQ(std::vector<int>(file.begin(), file.begin() + 25),
              (std::vector<int>{0,  0,  0,  0, 7,  '1', '2', '3', '4', '5', ' ',  0,   20,
                                20, 10, 20, 0, 20, 0,   0,   0,   0,   0,   0x02, 0x01}));
    EXPECT_EQ(file[25 + 2], 9);               // first info code's digit count
    EXPECT_EQ(file[25 + 176], 0x04);          // PTT ID begin code's empty flag
    EXPECT_EQ(file[25 + 176 + 106 + 6], 'D'); // code 0's digits after flag and four bytes
    EXPECT_EQ(file[5607 - 7], 'L');           // code 99's name ends the record
}

} // namespace
} // namespace krv
