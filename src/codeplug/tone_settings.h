#pragma once

namespace krv {

// 2-Tone and 5-Tone records: filled in with their codecs.
struct TwoToneSettings {};
struct FiveToneSettings {};

} // namespace krv
