#include "codeplug/section_codecs.h"

namespace krv {

void SetCommDataByFrequency(Codeplug&, const CodecEnv&) {}
void GetCommDataByFrequency(Codeplug&, const CodecEnv&) {}

} // namespace krv
