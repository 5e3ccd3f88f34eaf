#include "codeplug/section_codecs.h"

namespace krv {

void SetCommDataByScan(Codeplug&, const CodecEnv&) {}
void SetCommDataByAlert(Codeplug&, const CodecEnv&) {}
void SetCommDataByOption(Codeplug&, const CodecEnv&) {}
void GetCommDataByScan(Codeplug&, const CodecEnv&) {}
void GetCommDataByAlert(Codeplug&, const CodecEnv&) {}
void GetCommDataByEmbeddedMessage(Codeplug&, const CodecEnv&) {}
void GetCommDataByOption(Codeplug&, const CodecEnv&) {}

} // namespace krv
