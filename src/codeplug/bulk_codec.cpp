/*
 * Runs the section codecs in fixed orders: encoder steps each take the Codeplug, and decoder steps
 * take an image and the Codeplug. InitCommData gives a fresh image its base fill. RunEncoders
 * stops at the first encoder that throws and reports which one it was, while decoders run with
 * nothing caught. CorrectReadImage adjusts a read image through two section helpers.
 */
#include "codeplug/bulk_codec.h"

#include "codeplug/section_codecs.h"

#include <array>
#include <exception>
#include <string>

namespace krv {

namespace {

// The order SetCommData uses; each step carries its name and section so a failure can name them.
// Frequency comes third here, after Scan and Alert, but first among the decoders.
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

// Nine steps against eight encoders: the embedded message appears only in this list.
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
// Together the runs cover 16..16383 without a gap, and bytes 0..15, the factory test data, are
// never touched. The last run sets 1008..1023, which lies inside the 928..16383 zero run, back to
// 0xFF, so it must stay after that run.
constexpr std::array<FillRun, 6> kInitialFill{{
    {16, 255, 0x00},
    {256, 511, 0xFF},
    {512, 895, 0x00},
    {896, 927, 0xFF},
    {928, 16383, 0x00},
    {1008, 1023, 0xFF},
}};

} // namespace

void InitCommData(CodeplugImage& image) {
    for (const FillRun& run : kInitialFill)
        image.Fill(run.first, run.last - run.first + 1, run.value);
    // Clearing written after the fills leaves no trace of the base fill in it.
    image.written.Clear();
}

std::span<const EncoderStep> EncoderOrder() {
    return kEncoders;
}
std::span<const DecoderStep> DecoderOrder() {
    return kDecoders;
}

std::string EncodeFailureText(const EncodeFailure& failure) {
    // A failure in SetCommDataByScan gives "SetCommDataByScanError".
    return std::string(failure.encoder) + "Error";
}

EncodeOutcome RunEncoders(std::span<const EncoderStep> steps, Codeplug& codeplug) {
    for (const EncoderStep& step : steps) {
        // Whatever went wrong, the image is incomplete: say which section, so nothing is sent.
        try {
            step.run(codeplug);
        } catch (const std::exception& error) {
            // The first failure ends the run, so no later encoder runs.
            return {EncodeFailure{step.name, step.section, error.what()}};
        } catch (...) {
            return {EncodeFailure{step.name, step.section, "unknown failure"}};
        }
    }
    // An outcome holding no failure means every step finished.
    return {};
}

EncodeOutcome SetCommData(Codeplug& codeplug) {
    return RunEncoders(EncoderOrder(), codeplug);
}

void RunDecoders(std::span<const DecoderStep> steps, const CodeplugImage& image,
                 Codeplug& codeplug) {
    // No exception is caught here: a throwing decoder ends the run and the exception reaches the
    // caller.
    for (const DecoderStep& step : steps)
        step.run(image, codeplug);
}

void GetCommData(const CodeplugImage& image, Codeplug& codeplug) {
    RunDecoders(DecoderOrder(), image, codeplug);
}

void CorrectReadImage(CodeplugImage& image) {
    ClearUnusedOptionByte(image);
    ZeroOversizeCodeDigits(image);
}

} // namespace krv
