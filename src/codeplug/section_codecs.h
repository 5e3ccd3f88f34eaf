#pragma once

#include "codeplug/codec_env.h"
#include "codeplug/codeplug.h"

namespace krv {

// Section encoders: write one section of the records into codeplug.image. They run only directly
// after InitCommData. A value that cannot be encoded throws EncodeError.
void SetCommDataByScan(Codeplug& codeplug, const CodecEnv& env);
void SetCommDataByAlert(Codeplug& codeplug, const CodecEnv& env);
void SetCommDataByFrequency(Codeplug& codeplug, const CodecEnv& env);
void SetCommDataByOption(Codeplug& codeplug, const CodecEnv& env);
void SetCommDataBy5Tone(Codeplug& codeplug, const CodecEnv& env);
void SetCommDataBy2Tone(Codeplug& codeplug, const CodecEnv& env);
void SetCommDataByDTMF(Codeplug& codeplug, const CodecEnv& env);
void SetCommDataByDTMFCommuBook(Codeplug& codeplug, const CodecEnv& env);

// Section decoders: rebuild one section of the records from codeplug.image, replacing
// out-of-range bytes by their defaults. They never fail.
void GetCommDataByFrequency(Codeplug& codeplug, const CodecEnv& env);
void GetCommDataByScan(Codeplug& codeplug, const CodecEnv& env);
void GetCommDataByAlert(Codeplug& codeplug, const CodecEnv& env);
void GetCommDataByEmbeddedMessage(Codeplug& codeplug, const CodecEnv& env);
void GetCommDataByOption(Codeplug& codeplug, const CodecEnv& env);
void GetCommDataBy5Tone(Codeplug& codeplug, const CodecEnv& env);
void GetCommDataBy2Tone(Codeplug& codeplug, const CodecEnv& env);
void GetCommDataByDTMF(Codeplug& codeplug, const CodecEnv& env);
void GetCommDataByDTMFCommuBook(Codeplug& codeplug, const CodecEnv& env);

} // namespace krv
