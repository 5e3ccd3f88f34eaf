#pragma once

#include "radio_frames.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace krv::sim {

using std::chrono::milliseconds;

// What goes wrong with the radio's answer to one received frame.
struct FaultDecision {
    bool lost = false;        // the frame never reaches the radio (spoilt on the line)
    bool noReply = false;     // the radio says nothing
    bool badChecksum = false; // a data frame reply carries a wrong checksum
    bool refuseWrite = false; // a good data frame is answered with 0A and not stored
    bool forgetWrite = false; // a good data frame is acknowledged but not stored
    bool duplicate = false;   // the reply goes out twice, back to back
    Bytes garbageBefore;      // stray bytes ahead of the reply
    Bytes garbageAfter;       // stray bytes behind it
    milliseconds delay{0};    // the radio is busy this long before it answers
    // Where the reply is cut into pieces that reach the program separately; none: the line's
    // own delivery decides.
    std::optional<std::vector<std::size_t>> cuts;
};

// Where the faults come from: seeded chance, named faults, or a fuzzer's input.
class FaultSource {
public:
    virtual ~FaultSource() = default;
    virtual FaultDecision Decide(const ReceivedFrame& frame) = 0;
};

// Faults of a poor line or a misbehaving radio, each with its probability per received frame.
struct RandomFaults {
    std::uint64_t seed = 1;
    double lost = 0;
    double noReply = 0;
    double badChecksum = 0;
    double garbageBefore = 0; // one stray byte ahead of the reply
    double garbageAfter = 0;  // one stray byte behind it
    double refuseWrite = 0;
    double late = 0; // the reply comes only after the program's 300 ms
    double duplicate = 0;
    milliseconds lateBy{450};
};

// One fault aimed at a step: "no reply to the password block" is {NoReply, ReadRequest, 0x0040}.
struct NamedFault {
    enum class Kind {
        Lost,
        NoReply,
        BadChecksum,
        RefuseWrite,
        ForgetWrite,
        Late,
        Duplicate,
        Garbage
    };

    Kind kind = Kind::NoReply;
    FrameKind target = FrameKind::ReadRequest;
    std::optional<std::uint16_t> address; // none: any frame of the target kind
    int count = 1;                        // how many matching frames it hits
    milliseconds delay{350};              // for Late
};

// Reads "KIND[=MS]@TARGET[:ADDRESS][*COUNT]", for example "no-reply@read:0x0040",
// "late=350@data:0x0180" or "refuse@data:0x0800*2". KIND is lost (never reaches the radio),
// no-reply, bad-checksum, refuse, forget (acknowledged, not stored), late, duplicate or garbage;
// TARGET is wakeup, factory-wakeup, ident, read, data or end. On failure returns nothing and sets
// `error`.
std::optional<NamedFault> ParseNamedFault(const std::string& text, std::string& error);

// Named faults first, then the seeded random ones. Every frame takes the same number of random
// draws whatever happens to it, so the same seed and the same frames give the same faults.
class FaultInjector final : public FaultSource {
public:
    explicit FaultInjector(const RandomFaults& random = {}, std::vector<NamedFault> named = {});

    FaultDecision Decide(const ReceivedFrame& frame) override;

private:
    bool Chance(double probability);
    std::uint8_t GarbageByte();

    RandomFaults random;
    std::vector<NamedFault> named;
    std::mt19937_64 generator;
};

} // namespace krv::sim
