#include "codeplug/bulk_codec.h"

#include "codeplug/section_codecs.h"

#include <array>
#include <string>

namespace krv {

namespace {

constexpr std::array<EncoderStep, 8> kEncoders{{
    {"SetCommDataByScan", SetCommDataByScan, CodecSection::Scan},
    {"SetCommDataByAlert", SetCommDataByAlert, CodecSection::Alert},
    {"SetCommDataByFrequency", SetCommDataByFrequency, CodecSection::Frequency},
    {"SetCommDataByOption", SetCommDataByOption, CodecSection::Option},
    {"SetCommDataBy5Tone", SetCommDataBy5Tone, CodecSection::FiveTone},
    {"SetCommDataBy2Tone", SetCommDataBy2Tone, CodecSection::TwoTone},
    {"SetCommDataByDTMF", SetCommDataByDTMF, CodecSection::Dtmf},
    {"SetCommDataByDTMFCommuBook", SetCommDataByDTMFCommuBook, CodecSection::DtmfContactBook},
}};

constexpr std::array<DecoderStep, 9> kDecoders{{
    {"GetCommDataByFrequency", GetCommDataByFrequency},
    {"GetCommDataByScan", GetCommDataByScan},
    {"GetCommDataByAlert", GetCommDataByAlert},
    {"GetCommDataByEmbeddedMessage", GetCommDataByEmbeddedMessage},
    {"GetCommDataByOption", GetCommDataByOption},
    {"GetCommDataBy5Tone", GetCommDataBy5Tone},
    {"GetCommDataBy2Tone", GetCommDataBy2Tone},
    {"GetCommDataByDTMF", GetCommDataByDTMF},
    {"GetCommDataByDTMFCommuBook", GetCommDataByDTMFCommuBook},
}};

// The fill a fresh image gets, applied in this order (the last run lies inside the one before).
struct FillRun {
    int first;
    int last;
    std::uint8_t value;
};
constexpr std::array<FillRun, 6> kInitialFill{{
    {16, 255, 0x00},
    {256, 511, 0xFF},
    {512, 895, 0x00},
    {896, 927, 0xFF},
    {928, 16383, 0x00},
    {1008, 1023, 0xFF},
}};

} // namespace

void InitCommData(CodeplugImage& image, ChangeMarks* autoTestMarks) {
    for (const FillRun& run : kInitialFill)
        image.Fill(run.first, run.last - run.first + 1, run.value);
    if (autoTestMarks)
        autoTestMarks->Clear();
}

std::span<const EncoderStep> EncoderOrder() {
    return kEncoders;
}
std::span<const DecoderStep> DecoderOrder() {
    return kDecoders;
}

bool RunEncoders(std::span<const EncoderStep> steps, Codeplug& codeplug, const CodecEnv& env) {
    for (const EncoderStep& step : steps) {
        try {
            step.run(codeplug, env);
        } catch (...) {
            // Whatever went wrong, the image is incomplete: say which section and send nothing.
            env.messages.ShowMessage(std::string(step.name) + "Error");
            return false;
        }
    }
    return true;
}

bool SetCommData(Codeplug& codeplug, const CodecEnv& env) {
    return RunEncoders(EncoderOrder(), codeplug, env);
}

void RunDecoders(std::span<const DecoderStep> steps, Codeplug& codeplug, const CodecEnv& env) {
    for (const DecoderStep& step : steps)
        step.run(codeplug, env);
}

void GetCommData(Codeplug& codeplug, const CodecEnv& env) {
    RunDecoders(DecoderOrder(), codeplug, env);
}

} // namespace krv
