#pragma once

namespace krv {

// DTMF settings and contact book records: filled in with their codecs.
struct DtmfSettings {};
struct ContactBookEntry {};

} // namespace krv
