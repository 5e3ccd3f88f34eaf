#pragma once

#include "codeplug/change_marks.h"
#include "codeplug/codeplug.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// Gives the image its initial fill: 16..255 zero, 256..511 0xFF, 512..895 zero, 896..927 0xFF,
// 928..16383 zero with 1008..1023 0xFF; 0..15 (the factory test data) keep their content.
// No block counts as written afterwards.
void InitCommData(CodeplugImage& image);

using SectionEncoder = void (*)(Codeplug&);
using SectionDecoder = void (*)(const CodeplugImage&, Codeplug&);

struct EncoderStep {
    std::string_view name; // "SetCommDataByFrequency"
    SectionEncoder run;
    CodecSection section;
};

struct DecoderStep {
    std::string_view name;
    SectionDecoder run;
};

// The section encoders and decoders in the order the bulk operations run them.
std::span<const EncoderStep> EncoderOrder();
std::span<const DecoderStep> DecoderOrder();

// Why a bulk encode stopped: the encoder that refused its records and what it could not encode.
struct EncodeFailure {
    std::string_view encoder;
    CodecSection section;
    std::string reason;
};
// What the user is told of a failure: the encoder's name followed by "Error".
std::string EncodeFailureText(const EncodeFailure& failure);

// The result of a bulk encode (CommDataOK when it holds no failure).
struct EncodeOutcome {
    std::optional<EncodeFailure> failure;
    bool Succeeded() const { return !failure.has_value(); }
};

// Runs the encoders in order on an image fresh from InitCommData. The first that fails ends the
// run and is named in the outcome; the bytes written so far stay.
EncodeOutcome RunEncoders(std::span<const EncoderStep> steps, Codeplug& codeplug);
EncodeOutcome SetCommData(Codeplug& codeplug);

// Runs every decoder in order, rebuilding the records from `image` (usually codeplug.image);
// decoders correct bad bytes in what they read, never in the image, and never fail.
void RunDecoders(std::span<const DecoderStep> steps, const CodeplugImage& image,
                 Codeplug& codeplug);
void GetCommData(const CodeplugImage& image, Codeplug& codeplug);

// The corrections the radio's program makes in an image it has read, beside decoding it: the
// unused function settings byte becomes 0 and oversize per-channel code digits become 0. The
// records decode the same with or without them; only the image kept afterwards differs.
void CorrectReadImage(CodeplugImage& image);

} // namespace krv
