#pragma once

#include <stdexcept>

namespace krv {

// Thrown by a section encoder for a record value it cannot encode (a bad hexadecimal digit, a
// number out of byte range); the bulk encode turns it into a failure naming the encoder.
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace krv
