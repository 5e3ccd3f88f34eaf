#include "codeplug/bulk_codec.h"

#include "codeplug/conversion_fixture.h"
#include "codeplug/section_codecs.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace krv {
namespace {

using test::RecordingSink;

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

TEST(InitCommData, ClearsTheAutomaticTestMarksOnlyWhenGiven) {
    CodeplugImage image;
    ChangeMarks marks;
    marks.MarkWrittenRange(0x2000, 32);
    InitCommData(image);
    EXPECT_TRUE(marks.IsMarked(512));
    InitCommData(image, &marks);
    EXPECT_FALSE(marks.IsMarked(512));
}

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

// Fake section codecs: each notes that it ran and writes its number at address 4096 + n; the
// one numbered `failing` then throws what `failure` names.
std::vector<int> ran;
int failing = -1;
enum class Failure { Encode, Runtime, Other } failure = Failure::Encode;

template <int N> void FakeCodec(Codeplug& codeplug, const CodecEnv&) {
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

template <int... N> std::array<EncoderStep, sizeof...(N)> FakeEncoders() {
    return {EncoderStep{EncoderOrder()[N].name, FakeCodec<N>, EncoderOrder()[N].section}...};
}

class BulkRun : public ::testing::Test {
protected:
    void SetUp() override {
        ran.clear();
        failing = -1;
        failure = Failure::Encode;
    }
    const std::array<EncoderStep, 8> kFakes = FakeEncoders<0, 1, 2, 3, 4, 5, 6, 7>();
    Codeplug codeplug;
    AppState app;
    RecordingSink messages;
    CodecEnv env{app, messages};
};

TEST_F(BulkRun, AllSectionsSucceed) {
    EXPECT_TRUE(RunEncoders(kFakes, codeplug, env));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BulkRun, FirstFailureShowsOneMessageAndStops) {
    for (int n = 0; n < 8; ++n) {
        SetUp();
        messages.shown.clear();
        failing = n;
        failure = static_cast<Failure>(n % 3);
        EXPECT_FALSE(RunEncoders(kFakes, codeplug, env)) << n;
        std::vector<int> expected;
        for (int i = 0; i <= n; ++i)
            expected.push_back(i);
        EXPECT_EQ(ran, expected) << "later sections must not run after " << n;
        EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kFakes[n].name) + "Error"});
        EXPECT_EQ(codeplug.image.At(4096 + n), n + 1) << "what was written stays";
    }
}

TEST_F(BulkRun, FrequencyFailureNamesTheChannelEncoder) {
    failing = 2;
    EXPECT_FALSE(RunEncoders(kFakes, codeplug, env));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"SetCommDataByFrequencyError"});
}

TEST_F(BulkRun, DecodersAllRunInOrder) {
    const std::array<DecoderStep, 3> fakes{
        {{"a", FakeCodec<0>}, {"b", FakeCodec<1>}, {"c", FakeCodec<2>}}};
    RunDecoders(fakes, codeplug, env);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

} // namespace
} // namespace krv
