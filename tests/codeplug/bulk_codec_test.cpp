/*
 * Checks the whole-image codec layer. InitCommData fills a fresh image, and EncoderOrder and
 * DecoderOrder fix the order in which section codecs run. RunEncoders stops at the first encoder
 * that throws and reports it; RunDecoders runs every decoder on the image it is given. Read
 * corrections are a pass of their own, compared against decoding with and without them. Template
 * encoders and decoders record each run in the shared vector ran and use image bytes from 4096
 * upward; BulkRun resets that shared state before each test.
 */
#include "codeplug/bulk_codec.h"

#include "codeplug/section_codecs.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace krv {
namespace {

// An image full of 0xA5 shows which bytes InitCommData sets. The first 16 bytes are kept, runs of
// 0x00 and 0xFF follow, and everything from 1024 to the end of the 16384-byte image is zero.
TEST(InitCommData, FillPattern) {
    CodeplugImage image;
    image.bytes.fill(0xA5);
    InitCommData(image);
    struct Run {
        int first;
        int last;
        std::uint8_t value;
    };
    for (const Run& run :
         {Run{0, 15, 0xA5}, // the factory test data stays
          Run{16, 255, 0x00}, Run{256, 511, 0xFF}, Run{512, 895, 0x00}, Run{896, 927, 0xFF},
          Run{928, 1007, 0x00}, Run{1008, 1023, 0xFF}, Run{1024, 16383, 0x00}})
        for (int address = run.first; address <= run.last; ++address)
            ASSERT_EQ(image.bytes[address], run.value) << "address " << address;
}

// Marks made before initialisation are cleared. Block 512 is the one holding address 0x2000, since
// 0x2000 / 16 = 512.
TEST(InitCommData, NoBlockCountsAsWrittenAfterwards) {
    CodeplugImage image;
    image.written.Mark(CodecSection::Frequency, 0x2000, 32);
    InitCommData(image);
    EXPECT_FALSE(image.written.WrittenBy(512, {CodecSection::Frequency}));
}

// Decoding reads an image without changing it; the corrections a read makes are a step of their
// own, and the records come out the same with or without them.
TEST(ReadCorrections, AreApartFromDecodingAndChangeNoRecord) {
    CodeplugImage image;
    InitCommData(image);
    image.Put(0x0100, 0xFE); // channel 1 in use, 2 empty
    for (const auto& [address, byte] : {std::pair{0x2000, 0x04},
                                        {0x2001, 0x62},
                                        {0x2002, 0x56},
                                        {0x2003, 0x25},
                                        {0x2020, 0x04},
                                        {0x2021, 0x62}})
        image.Put(address, static_cast<std::uint8_t>(byte));
    // Byte 553 is one the correction clears, while the option settings decode the same either way.
    image.Put(553, 0x77);
    image.Put(0x0600, 0x1A); // channel 1's code: 1A 03 FF 00 10
    image.Put(0x0601, 0x03);
    image.Put(0x0602, 0xFF);
    image.Put(0x0604, 0x10);
    image.Put(0x0605, 0x1A); // channel 2's code, but channel 2 is not in the image
    const CodeplugImage received = image;

    Codeplug raw;
    // Decoding must leave the image bytes exactly as received.
    GetCommData(image, raw);
    EXPECT_EQ(image.bytes, received.bytes);
    ASSERT_EQ(raw.channels.ChannelCount, 2); // channel 1 and the VFO
    // The raw decode already shows 03000. Each digit byte above 15 (0x1A, 0xFF and 0x10) reads as
    // 0.
    EXPECT_EQ(raw.channels.entries[0].PttIdCode.Raw(), "03000");

    // The correction zeroes those oversize digits in channel 1's code area and clears byte 553. It
    // leaves 0x0605 alone because channel 2 is not marked in use.
    CorrectReadImage(image);
    EXPECT_EQ(image.At(553), 0);
    for (const auto& [address, byte] :
         {std::pair{0x0600, 0x00}, {0x0601, 0x03}, {0x0602, 0x00}, {0x0604, 0x00}, {0x0605, 0x1A}})
        EXPECT_EQ(image.At(address), byte) << address;
    Codeplug corrected;
    GetCommData(image, corrected);
    // Equal records before and after correction show that it only brings the bytes in line with
    // what decoding already reported.
    EXPECT_EQ(corrected.channels, raw.channels);
    EXPECT_EQ(corrected.settings.option, raw.settings.option);

    image.Put(553, 0x77); // only these bytes ever change
    image.Put(0x0600, 0x1A);
    image.Put(0x0602, 0xFF);
    image.Put(0x0604, 0x10);
    EXPECT_EQ(image.bytes, received.bytes);
}

// Encoders run in the radio's section order, with channels third. Decoders begin with channels and
// include an embedded-message decoder that has no encoder. The run pointers are also checked to be
// the real codec functions.
TEST(BulkOrder, EncodersAndDecodersRunInTheRadioSectionOrder) {
    const std::vector<std::pair<std::string_view, CodecSection>> encoders{
        {"SetCommDataByScan", CodecSection::Scan},
        {"SetCommDataByAlert", CodecSection::Alert},
        {"SetCommDataByFrequency", CodecSection::Frequency},
        {"SetCommDataByOption", CodecSection::Option},
        {"SetCommDataBy5Tone", CodecSection::FiveTone},
        {"SetCommDataBy2Tone", CodecSection::TwoTone},
        {"SetCommDataByDTMF", CodecSection::Dtmf},
        {"SetCommDataByDTMFCommuBook", CodecSection::DtmfContactBook}};
    std::vector<std::pair<std::string_view, CodecSection>> actual;
    for (const EncoderStep& step : EncoderOrder())
        actual.emplace_back(step.name, step.section);
    EXPECT_EQ(actual, encoders);
    EXPECT_EQ(EncoderOrder()[2].run, &SetCommDataByFrequency);

    std::vector<std::string_view> decoders;
    for (const DecoderStep& step : DecoderOrder())
        decoders.push_back(step.name);
    EXPECT_EQ(decoders,
              (std::vector<std::string_view>{
                  "GetCommDataByFrequency", "GetCommDataByScan", "GetCommDataByAlert",
                  "GetCommDataByEmbeddedMessage", "GetCommDataByOption", "GetCommDataBy5Tone",
                  "GetCommDataBy2Tone", "GetCommDataByDTMF", "GetCommDataByDTMFCommuBook"}));
    EXPECT_EQ(DecoderOrder()[3].run, &GetCommDataByEmbeddedMessage);
}

// Fake section codecs: each notes that it ran; an encoder writes its number at address
// 4096 + n, and the one numbered `failing` then throws what `failure` names.
std::vector<int> ran;
// Position of the encoder that throws; -1 means no encoder throws.
int failing = -1;
// Selects what the failing encoder throws: an EncodeError, a std::out_of_range, or an int that is
// no standard exception at all.
enum class Failure { Encode, Runtime, Other } failure = Failure::Encode;

// The byte N + 1 is written before the failure check, so the failing encoder's write stays in the
// image after it throws.
template <int N> void FakeEncoder(Codeplug& codeplug) {
    ran.push_back(N);
    codeplug.image.Put(4096 + N, N + 1);
    if (N != failing)
        return;
    if (failure == Failure::Encode)
        throw EncodeError("bad hexadecimal digit");
    if (failure == Failure::Runtime)
        throw std::out_of_range("address");
    throw 42;
}

// The byte read from the image lands in FiveToneExtra, so a test can see which image the decoder
// read.
template <int N> void FakeDecoder(const CodeplugImage& image, Codeplug& codeplug) {
    ran.push_back(N);
    codeplug.FiveToneExtra = image.At(4096 + N);
}

// Each step keeps the name and section of the real encoder at the same position, so failure
// reports carry the real names.
template <int... N> std::array<EncoderStep, sizeof...(N)> FakeEncoders() {
    return {EncoderStep{EncoderOrder()[N].name, FakeEncoder<N>, EncoderOrder()[N].section}...};
}

class BulkRun : public ::testing::Test {
protected:
    // This is called again between iterations of the failure test, because the shared globals
    // outlive one run.
    void SetUp() override {
        ran.clear();
        failing = -1;
        failure = Failure::Encode;
    }
    const std::array<EncoderStep, 8> kFakes = FakeEncoders<0, 1, 2, 3, 4, 5, 6, 7>();
    Codeplug codeplug;
};

TEST_F(BulkRun, AllSectionsSucceed) {
    EXPECT_TRUE(RunEncoders(kFakes, codeplug).Succeeded());
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// n % 3 cycles through the three failure kinds. For n = 4 the failure is std::out_of_range, and
// its what() text, "address", becomes the reason. An exception of no standard type gives "unknown
// failure". The failure text is the encoder name with Error appended.
TEST_F(BulkRun, FirstFailureIsNamedAndStopsTheRun) {
    const char* const reasons[] = {"bad hexadecimal digit", "address", "unknown failure"};
    for (int n = 0; n < 8; ++n) {
        SetUp();
        failing = n;
        failure = static_cast<Failure>(n % 3);
        const EncodeOutcome outcome = RunEncoders(kFakes, codeplug);
        ASSERT_FALSE(outcome.Succeeded()) << n;
        EXPECT_EQ(outcome.failure->encoder, kFakes[n].name);
        EXPECT_EQ(outcome.failure->section, kFakes[n].section);
        EXPECT_EQ(outcome.failure->reason, reasons[n % 3]);
        EXPECT_EQ(EncodeFailureText(*outcome.failure), std::string(kFakes[n].name) + "Error");
        std::vector<int> expected;
        for (int i = 0; i <= n; ++i)
            expected.push_back(i);
        EXPECT_EQ(ran, expected) << "later sections must not run after " << n;
        EXPECT_EQ(codeplug.image.At(4096 + n), n + 1) << "what was written stays";
    }
}

TEST_F(BulkRun, FrequencyFailureNamesTheChannelEncoder) {
    failing = 2;
    const EncodeOutcome outcome = RunEncoders(kFakes, codeplug);
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(EncodeFailureText(*outcome.failure), "SetCommDataByFrequencyError");
    EXPECT_EQ(outcome.failure->section, CodecSection::Frequency);
}

// FakeDecoder<2> reads address 4098 of the image passed in, not codeplug.image, so FiveToneExtra
// == 77 proves the given image is the one decoded.
TEST_F(BulkRun, DecodersAllRunInOrderOnTheImageGiven) {
    const std::array<DecoderStep, 3> fakes{
        {{"a", FakeDecoder<0>}, {"b", FakeDecoder<1>}, {"c", FakeDecoder<2>}}};
    CodeplugImage other;
    other.Put(4098, 77);
    RunDecoders(fakes, other, codeplug);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(codeplug.FiveToneExtra, 77);
}

} // namespace
} // namespace krv
