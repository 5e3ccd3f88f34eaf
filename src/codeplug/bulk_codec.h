#pragma once

#include "codeplug/change_marks.h"
#include "codeplug/codec_env.h"
#include "codeplug/codeplug.h"

#include <span>
#include <string_view>

namespace krv {

// Gives the image its initial fill: 16..255 zero, 256..511 0xFF, 512..895 zero, 896..927 0xFF,
// 928..16383 zero with 1008..1023 0xFF; 0..15 (the factory test data) keep their content.
// While the automatic test runs it also clears its marks.
void InitCommData(CodeplugImage& image, ChangeMarks* autoTestMarks = nullptr);

using SectionCodec = void (*)(Codeplug&, const CodecEnv&);

struct EncoderStep {
    std::string_view name; // the message on failure is name + "Error"
    SectionCodec run;
    CodecSection section;
};

struct DecoderStep {
    std::string_view name;
    SectionCodec run;
};

// The section encoders and decoders in the order the bulk operations run them.
std::span<const EncoderStep> EncoderOrder();
std::span<const DecoderStep> DecoderOrder();

// Runs the encoders in order on an image fresh from InitCommData. The first that fails
// (throws) shows "<name>Error" and ends the run: the result (CommDataOK) is then false and the
// bytes written so far stay.
bool RunEncoders(std::span<const EncoderStep> steps, Codeplug& codeplug, const CodecEnv& env);
bool SetCommData(Codeplug& codeplug, const CodecEnv& env);

// Runs every decoder in order; decoders correct bad bytes themselves and never fail.
void RunDecoders(std::span<const DecoderStep> steps, Codeplug& codeplug, const CodecEnv& env);
void GetCommData(Codeplug& codeplug, const CodecEnv& env);

} // namespace krv
