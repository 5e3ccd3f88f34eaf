#pragma once

#include "radio_frames.h"

#include <cstdint>
#include <random>

namespace krv::sim {

// Faults of a poor line or a misbehaving radio, each with its probability per received frame.
struct FaultSettings {
    std::uint64_t seed = 1;
    double dropReply = 0;       // no reply at all
    double badChecksum = 0;     // a data frame reply carries a wrong checksum
    double trailingGarbage = 0; // one stray byte follows the reply
    double nakWrites = 0;       // a good data frame is refused with 0A and not stored
    double lateReply = 0;       // the reply comes only after the program's 300 ms
    bool splitReplies = false;  // every reply leaves in two parts with a pause between
};

// The faults chosen for one received frame.
struct FaultDecision {
    bool drop = false;
    bool badChecksum = false;
    bool trailingGarbage = false;
    bool nakWrite = false;
    bool late = false;
};

// Draws the faults frame by frame from a seeded generator. Every frame takes the same number of
// draws whatever its kind, so the same seed and the same frames give the same faults.
class FaultInjector {
public:
    explicit FaultInjector(const FaultSettings& settings);

    FaultDecision Draw();
    // Applies the reply-shaping faults of `decision` to a reply; an emptied reply is dropped.
    static void Shape(const FaultDecision& decision, Bytes& reply);

    bool SplitReplies() const { return settings.splitReplies; }

private:
    bool Chance(double probability);

    FaultSettings settings;
    std::mt19937_64 generator;
};

} // namespace krv::sim
