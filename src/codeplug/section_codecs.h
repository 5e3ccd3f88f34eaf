#pragma once

#include "codeplug/codeplug.h"
#include "codeplug/encode_error.h"

namespace krv {

// Section encoders: write one section of the records into codeplug.image and mark the blocks
// they wrote in it. They run only directly after InitCommData. A value that cannot be encoded
// throws EncodeError. (The DTMF encoder puts its corrected own ID back into the record and the
// contact book encoder sorts the book, as the radio's program always did.)
void SetCommDataByScan(Codeplug& codeplug);
void SetCommDataByAlert(Codeplug& codeplug);
void SetCommDataByFrequency(Codeplug& codeplug);
void SetCommDataByOption(Codeplug& codeplug);
void SetCommDataBy5Tone(Codeplug& codeplug);
void SetCommDataBy2Tone(Codeplug& codeplug);
void SetCommDataByDTMF(Codeplug& codeplug);
void SetCommDataByDTMFCommuBook(Codeplug& codeplug);

// Section decoders: rebuild one section of the records from an image, replacing out-of-range
// bytes by their defaults. They never fail and never change the image.
void GetCommDataByFrequency(const CodeplugImage& image, Codeplug& codeplug);
void GetCommDataByScan(const CodeplugImage& image, Codeplug& codeplug);
void GetCommDataByAlert(const CodeplugImage& image, Codeplug& codeplug);
void GetCommDataByEmbeddedMessage(const CodeplugImage& image, Codeplug& codeplug);
void GetCommDataByOption(const CodeplugImage& image, Codeplug& codeplug);
void GetCommDataBy5Tone(const CodeplugImage& image, Codeplug& codeplug);
void GetCommDataBy2Tone(const CodeplugImage& image, Codeplug& codeplug);
void GetCommDataByDTMF(const CodeplugImage& image, Codeplug& codeplug);
void GetCommDataByDTMFCommuBook(const CodeplugImage& image, Codeplug& codeplug);

// What reading a section also corrects in the image itself (CorrectReadImage runs both): the
// function settings byte 553, which belongs to no field, becomes 0; in the code area of every
// regular channel the image holds, a byte above 15 becomes 0 (the decoder reads it as "0").
void ClearUnusedOptionByte(CodeplugImage& image);
void ZeroOversizeCodeDigits(CodeplugImage& image);

} // namespace krv
