/*
 * Overloads taking a CodecEnv with empty bodies: calling any of them leaves the codeplug and image
 * unchanged.
 */
#include "codeplug/section_codecs.h"

namespace krv {

void SetCommDataBy5Tone(Codeplug&, const CodecEnv&) {}
void SetCommDataBy2Tone(Codeplug&, const CodecEnv&) {}
void GetCommDataBy5Tone(Codeplug&, const CodecEnv&) {}
void GetCommDataBy2Tone(Codeplug&, const CodecEnv&) {}

} // namespace krv
