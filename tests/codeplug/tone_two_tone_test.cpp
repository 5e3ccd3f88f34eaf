/*
 * Tests the 2-Tone codec. SetCommDataBy2Tone writes TwoToneSettings into the image and marks the
 * blocks it wrote, and GetCommDataBy2Tone reads them back while correcting values it cannot use.
 * The tests cover random round trips, the header and entry byte layouts, the in-use bitmap,
 * decoding of a bad format byte and of names, the marked blocks, and the record's defaults and
 * file layout.
 */
#include "codeplug/tone_settings.h"

#include "codeplug/signalling_codec_fixture.h"

namespace krv {
namespace {

using TwoToneCodecTest = test::SignallingCodecTest;

TwoToneSettings RandomTwoToneSettings(test::RandomValues& random) {
    TwoToneSettings s;
    // Decode tones and dividers are big-endian words and tones A..D are little-endian, and all of
    // them take the full 16-bit range.
    for (BigEndianWord* word :
         {&s.DecodeFirstTone, &s.DecodeSecondTone, &s.DecodeFirstDivider, &s.DecodeSecondDivider})
        word->SetValue(static_cast<std::uint16_t>(random.Between(0, 0xFFFF)));
    for (LittleEndianWord* word : {&s.ToneA, &s.ToneB, &s.ToneC, &s.ToneD})
        word->SetValue(static_cast<std::uint16_t>(random.Between(0, 0xFFFF)));
    // The format stays in 0..14, because 15 decodes as 0.
    s.DecodeFormat = static_cast<std::uint8_t>(random.Between(0, 14));
    for (std::uint8_t* byte : {&s.EncodeTime4, &s.DecodeResponse, &s.SideTone, &s.EncodeTime1,
                               &s.EncodeTime2, &s.EncodeTime3, &s.EncodeGap})
        *byte = random.Byte();
    for (TwoToneCode& code : s.Codes) {
        // The empty flag is 0 or 1 because the image keeps only one bitmap bit per code.
        code.EmptyFlag = static_cast<std::int16_t>(random.Between(0, 1));
        for (BigEndianWord* word :
             {&code.Tone1Divider, &code.Tone2Divider, &code.Tone1, &code.Tone2})
            word->SetValue(static_cast<std::uint16_t>(random.Between(0, 0xFFFF)));
        code.Name.Assign(random.Name(7));
    }
    return s;
}

TEST_F(TwoToneCodecTest, RoundTripReproducesEveryField) {
    test::RandomValues random(2);
    for (int round = 0; round < 10; ++round) {
        SetUp();
        const TwoToneSettings original = RandomTwoToneSettings(random);
        codeplug.settings.twoTone = original;
        SetCommDataBy2Tone(codeplug);
        codeplug.settings.twoTone = TwoToneSettings{};
        GetCommDataBy2Tone(codeplug.image, codeplug);
        EXPECT_EQ(codeplug.settings.twoTone, original) << "round " << round;
    }
}

// Every 16-bit value reaches the radio with its two record bytes swapped: the decode tones and
// dividers (big-endian in the record) go out little-endian, tones A..D the other way round.
TEST_F(TwoToneCodecTest, HeaderBytesInImageOrder) {
    TwoToneSettings& s = codeplug.settings.twoTone;
    s.DecodeFirstTone.SetValue(3217); // record bytes 12, 145
    s.DecodeSecondTone.SetValue(0x0102);
    s.DecodeFirstDivider.SetValue(14920); // record bytes 58, 72
    s.DecodeSecondDivider.SetValue(0x0304);
    s.DecodeResponse = 2;
    s.EncodeTime1 = 5;
    s.EncodeTime2 = 6;
    s.EncodeTime3 = 7;
    s.EncodeGap = 8;
    s.EncodeTime4 = 9;
    s.SideTone = 1;
    s.DecodeFormat = 13;
    s.ToneA.SetValue(3217); // record byte 12 = 0x91, byte 13 = 0x0C
    s.ToneB.SetValue(0x0506);
    s.ToneC.SetValue(0x0708);
    s.ToneD.SetValue(0x090A);
    // Tones A..D sit little-endian in the record, so the image receives them big-endian.
    ASSERT_EQ(s.ToneA.bytes, (std::array<std::uint8_t, 2>{0x91, 0x0C}));
    // The header runs from 768 to 791: decode tones and dividers byte-swapped, then response,
    // times 1..3, gap, time 4, side tone, the format at 783, and tones A..D.
    SetCommDataBy2Tone(codeplug);
    EXPECT_EQ(Bytes(768, 24),
              (std::vector<int>{145, 12, 0x02, 0x01, 72,   58,   0x04, 0x03, 2,    5,    6,   7, 8,
                                9,   1,  13,   0x0C, 0x91, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A}));
}

TEST_F(TwoToneCodecTest, CodeEntriesAndBitmap) {
    TwoToneSettings& s = codeplug.settings.twoTone;
    s.Codes[0].EmptyFlag = 1;
    TwoToneCode& code = s.Codes[9];
    code.EmptyFlag = 0;
    code.Tone1Divider.SetValue(600); // record bytes 2, 88
    code.Tone1.SetValue(10000);      // record bytes 39, 16
    code.Tone2Divider.SetValue(0x0102);
    code.Tone2.SetValue(0x0304);
    code.Name.Assign("AB");
    s.Codes[31].EmptyFlag = 0;
    SetCommDataBy2Tone(codeplug);

    // Bit n%8 of byte n/8, lowest bit first, is clear for a code in use. Code 9 clears 0x02 of
    // byte 1 and code 31 clears the top bit of byte 3, while empty code 0 stays set.
    EXPECT_EQ(Bytes(896, 4), (std::vector<int>{0xFF, 0xFD, 0xFF, 0x7F}));
    // Entries are 16 bytes from 2816: the four words byte-swapped, then the name padded with
    // blanks to seven bytes and a closing 0.
    const int base = 2816 + 16 * 9;
    EXPECT_EQ(Bytes(base, 16), (std::vector<int>{88, 2, 0x02, 0x01, 16, 39, 0x04, 0x03, 'A', 'B',
                                                 ' ', ' ', ' ', ' ', ' ', 0}));
    // An empty name is seven 0x00 bytes; empty entries are written too.
    EXPECT_EQ(Bytes(2816 + 8, 7), std::vector<int>(7, 0));
}

TEST_F(TwoToneCodecTest, DecodingCorrectsFormatAndStopsNamesAtNulOrFF) {
    // A format byte of 15 is out of range, and a bitmap byte of 0xFE leaves code 0 in use and code
    // 1 empty. Names end at the first 0x00 or 0xFF.
    codeplug.image.Put(783, 15);
    PutBytes(2816 + 8, {'A', 'B', 0xFF, 'C', 0, 0, 0});
    PutBytes(2816 + 16 + 8, {'X', 0, 'Y', 'Z', 0, 0, 0});
    codeplug.image.Put(896, 0xFE);
    GetCommDataBy2Tone(codeplug.image, codeplug);
    const TwoToneSettings& s = codeplug.settings.twoTone;
    EXPECT_EQ(s.DecodeFormat, 0);
    EXPECT_EQ(s.Codes[0].EmptyFlag, 0);
    EXPECT_EQ(s.Codes[1].EmptyFlag, 1);
    EXPECT_EQ(s.Codes[0].Name.Stripped(), "AB");
    EXPECT_EQ(s.Codes[1].Name.Stripped(), "X");
}

TEST_F(TwoToneCodecTest, FreshImageDecodesToAnEmptyList) {
    GetCommDataBy2Tone(codeplug.image, codeplug);
    for (const TwoToneCode& code : codeplug.settings.twoTone.Codes) {
        EXPECT_EQ(code.EmptyFlag, 1);
        // A fresh image decodes every code as empty, with zero tones.
        EXPECT_EQ(code.Tone1.Value(), 0);
    }
    EXPECT_EQ(codeplug.settings.twoTone.ToneA.Value(), 0);
}

TEST_F(TwoToneCodecTest, MarksTheHeaderAndTheEntriesInUse) {
    codeplug.settings.twoTone.Codes[0].EmptyFlag = 1;
    codeplug.settings.twoTone.Codes[5].EmptyFlag = 0;
    // Blocks 48 and 49 hold the header and block 56 holds the bitmap. Of the entries, only code
    // 5's block is marked, even though empty code 0 is also written.
    SetCommDataBy2Tone(codeplug);
    EXPECT_EQ(MarkedBlocks({CodecSection::TwoTone}),
              (std::vector<int>{48, 49, 56, (2816 + 16 * 5) / 16}));
}

TEST(TwoToneSettingsRecord, DefaultsAndFileLayout) {
    TwoToneSettings s;
    s.Codes[4].EmptyFlag = 0;
    s.EncodeGap = 7;
    ResetTwoToneSettings(s);
    // Reset brings back the default-constructed settings.
    EXPECT_EQ(s, TwoToneSettings{});

    // The file record is 568 bytes: a 24-byte header with words in record byte order, then 32
    // codes of 17 bytes each. Each code holds a little-endian empty flag, four words and a
    // seven-byte name.
    const std::vector<int> file = test::FileBytesOf(s);
    ASSERT_EQ(file.size(), 568u);
    EXPECT_EQ(std::vector<int>(file.begin(), file.begin() + 24),
              (std::vector<int>{12,  145, 36, 65, 0,   58, 72,  20, 52, 0, 0,  0,
                                145, 12,  65, 36, 121, 24, 214, 79, 5,  5, 10, 0}));
    // Code 0 in use with 321.7 Hz and 928.1 Hz; every other code empty.
    EXPECT_EQ(std::vector<int>(file.begin() + 24, file.begin() + 34),
              (std::vector<int>{0, 0, 58, 72, 20, 52, 12, 145, 36, 65}));
    // Every default code after code 0 is empty, with all four words zero.
    for (std::size_t n = 1; n < kTwoToneCodeCount; ++n) {
        const auto entry = file.begin() + 24 + 17 * static_cast<int>(n);
        EXPECT_EQ(std::vector<int>(entry, entry + 10),
                  (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

} // namespace
} // namespace krv
