#pragma once

#include "link/link_interfaces.h"

#include <cstddef>
#include <optional>
#include <span>

namespace krv {

// What the step in progress waits for from the radio.
struct ExpectedReply {
    enum class Kind {
        Nothing,
        WakeupAck,      // 51 58 06
        Identification, // 16 bytes, 49 ... 06
        DataFrame,      // 57, address, length, data, checksum, 06
        Acknowledge,    // 06, or 0A asking for the frame again
    };

    Kind kind = Kind::Nothing;
    int address = 0; // DataFrame
    int length = 16; // DataFrame: its length byte; kAnyLength takes any of at least 16
    static constexpr int kAnyLength = -1;
};

// Gathers a reply that reaches the port in pieces (a USB adapter hands bytes on as they arrive)
// and finds it behind bytes that cannot begin it. A reply is judged once it is complete: while
// the bytes gathered are still the beginning of the awaited reply they are kept.
class ReplyAssembler {
public:
    // A new request is out: forgets whatever was gathered.
    void Expect(const ExpectedReply& reply);
    const ExpectedReply& Expected() const { return expected; }

    void Add(std::span<const std::uint8_t> bytes);
    // The next complete reply, taken out of the gathered bytes. Bytes before it that cannot
    // begin the awaited reply are dropped and counted.
    std::optional<Bytes> Next();
    // How many more bytes the reply needs at least (the whole reply when nothing has begun).
    std::size_t Missing() const;
    // Bytes gathered but not yet taken.
    bool HasPending() const { return !pending.empty(); }
    // Bytes dropped since the last call.
    std::size_t TakeSkipped();

private:
    enum class Fit { Complete, Partial, Wrong };
    Fit FitAtStart(std::size_t& length) const;

    ExpectedReply expected;
    Bytes pending;
    std::size_t skipped = 0;
};

} // namespace krv
