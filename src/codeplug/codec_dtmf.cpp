#include "codeplug/section_codecs.h"

namespace krv {

void SetCommDataByDTMF(Codeplug&, const CodecEnv&) {}
void SetCommDataByDTMFCommuBook(Codeplug&, const CodecEnv&) {}
void GetCommDataByDTMF(Codeplug&, const CodecEnv&) {}
void GetCommDataByDTMFCommuBook(Codeplug&, const CodecEnv&) {}

} // namespace krv
