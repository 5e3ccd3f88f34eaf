#pragma once

namespace krv {

// Function settings, scan, emergency alert and embedded message records: filled in with their
// codecs.
struct OptionSettings {};
struct ScanSettings {};
struct AlertSettings {};
struct EmbeddedMessage {};

} // namespace krv
