/*
 * Turns the fault options into a FaultDecision for each frame the radio receives. ParseNamedFault
 * reads the command-line form of one targeted fault. FaultInjector::Decide first rolls every
 * seeded random fault from one mt19937_64, then lays each named fault that matches the frame over
 * the result and spends one of its count. The named faults are held by value and their counts drop
 * in place, so a fault with *2 hits the first two matching frames and none after.
 */
#include "fault_injector.h"

#include <array>
#include <charconv>
#include <string_view>

namespace krv::sim {
namespace {

struct KindName {
    NamedFault::Kind kind;
    std::string_view name;
};
constexpr std::array<KindName, 8> kKindNames{{
    {NamedFault::Kind::Lost, "lost"},
    {NamedFault::Kind::NoReply, "no-reply"},
    {NamedFault::Kind::BadChecksum, "bad-checksum"},
    {NamedFault::Kind::RefuseWrite, "refuse"},
    {NamedFault::Kind::ForgetWrite, "forget"},
    {NamedFault::Kind::Late, "late"},
    {NamedFault::Kind::Duplicate, "duplicate"},
    {NamedFault::Kind::Garbage, "garbage"},
}};

struct TargetName {
    FrameKind kind;
    std::string_view name;
};
constexpr std::array<TargetName, 6> kTargetNames{{
    {FrameKind::Wakeup, "wakeup"},
    {FrameKind::FactoryWakeup, "factory-wakeup"},
    {FrameKind::IdentRequest, "ident"},
    {FrameKind::ReadRequest, "read"},
    {FrameKind::DataFrame, "data"},
    {FrameKind::End, "end"},
}};

// A stray byte that cannot be taken for an acknowledge or the start of a frame; the random
// garbage of the seeded faults draws its own values.
constexpr std::uint8_t kNamedGarbage = 0x00;

// Accepts decimal or, after 0x or 0X, hexadecimal, and only when the whole text is a number that
// fits T: "0x0040" gives 64, while "", "0x", "12ms" or 70000 into a std::uint16_t fail.
template <typename T> bool ParseNumber(std::string_view text, T& value) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A fault whose count is spent never hits again. An address narrows the fault to read requests and
// data frames with that start address, so an addressed fault aimed at any other kind never hits.
bool Hits(const NamedFault& fault, const ReceivedFrame& frame) {
    if (fault.count <= 0 || fault.target != frame.kind)
        return false;
    if (!fault.address)
        return true;
    const bool addressed =
        frame.kind == FrameKind::ReadRequest || frame.kind == FrameKind::DataFrame;
    return addressed && FrameAddress(frame.bytes) == *fault.address;
}

// Only sets or adds to the decision, so it is laid over what the random draws chose: a named Late
// replaces the random delay, and each matching Garbage fault adds one more stray byte.
void Apply(const NamedFault& fault, FaultDecision& decision) {
    switch (fault.kind) {
    case NamedFault::Kind::Lost:
        decision.lost = true;
        break;
    case NamedFault::Kind::NoReply:
        decision.noReply = true;
        break;
    case NamedFault::Kind::BadChecksum:
        decision.badChecksum = true;
        break;
    case NamedFault::Kind::RefuseWrite:
        decision.refuseWrite = true;
        break;
    case NamedFault::Kind::ForgetWrite:
        decision.forgetWrite = true;
        break;
    case NamedFault::Kind::Late:
        decision.delay = fault.delay;
        break;
    case NamedFault::Kind::Duplicate:
        decision.duplicate = true;
        break;
    case NamedFault::Kind::Garbage:
        decision.garbageBefore.push_back(kNamedGarbage);
        break;
    }
}

} // namespace

std::optional<NamedFault> ParseNamedFault(const std::string& text, std::string& error) {
    // The message is set first so that every early return leaves it explained; it is cleared only
    // on success.
    error = "a fault is KIND[=MS]@TARGET[:ADDRESS][*COUNT], not \"" + text + "\"";
    std::string_view rest = text;
    NamedFault fault;
    // The count is cut off at the last star first, then kind and target split at the first @:
    // "late=350@data:0x0180*2" gives count 2, kind "late" with 350 ms, and target "data" at
    // 0x0180.
    if (const auto star = rest.rfind('*'); star != std::string_view::npos) {
        if (!ParseNumber(rest.substr(star + 1), fault.count) || fault.count < 1)
            return std::nullopt;
        rest = rest.substr(0, star);
    }
    const auto at = rest.find('@');
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view kind = rest.substr(0, at);
    std::string_view target = rest.substr(at + 1);
    if (const auto equals = kind.find('='); equals != std::string_view::npos) {
        int ms = 0;
        // A delay is read for any kind, but only Late uses it.
        if (!ParseNumber(kind.substr(equals + 1), ms) || ms < 0)
            return std::nullopt;
        fault.delay = milliseconds(ms);
        kind = kind.substr(0, equals);
    }
    if (const auto colon = target.find(':'); colon != std::string_view::npos) {
        std::uint16_t address = 0;
        if (!ParseNumber(target.substr(colon + 1), address))
            return std::nullopt;
        fault.address = address;
        target = target.substr(0, colon);
    }
    bool kindFound = false;
    for (const KindName& entry : kKindNames) {
        if (entry.name == kind) {
            fault.kind = entry.kind;
            kindFound = true;
        }
    }
    bool targetFound = false;
    for (const TargetName& entry : kTargetNames) {
        if (entry.name == target) {
            fault.target = entry.kind;
            targetFound = true;
        }
    }
    if (!kindFound || !targetFound)
        return std::nullopt;
    error.clear();
    return fault;
}

FaultInjector::FaultInjector(const RandomFaults& random, std::vector<NamedFault> named)
    : random(random)
    , named(std::move(named))
    , generator(random.seed) {}

// The top 53 bits scaled by 2^-53 give a draw in [0, 1), so a probability of 0 never hits and 1
// always does.
bool FaultInjector::Chance(double probability) {
    // Taken from the raw 64-bit output: the standard distributions differ between libraries.
    const double draw = static_cast<double>(generator() >> 11) * 0x1.0p-53;
    return draw < probability;
}

std::uint8_t FaultInjector::GarbageByte() {
    // The top eight bits of one draw, so any byte value can come out.
    return static_cast<std::uint8_t>(generator() >> 56);
}

FaultDecision FaultInjector::Decide(const ReceivedFrame& frame) {
    FaultDecision decision;
    decision.lost = Chance(random.lost);
    decision.noReply = Chance(random.noReply);
    decision.badChecksum = Chance(random.badChecksum);
    // Both garbage bytes are drawn even when their chance fails; with them, each frame costs
    // exactly ten draws.
    const bool before = Chance(random.garbageBefore);
    const std::uint8_t beforeByte = GarbageByte();
    const bool after = Chance(random.garbageAfter);
    const std::uint8_t afterByte = GarbageByte();
    if (before)
        decision.garbageBefore.push_back(beforeByte);
    if (after)
        decision.garbageAfter.push_back(afterByte);
    decision.refuseWrite = Chance(random.refuseWrite);
    if (Chance(random.late))
        decision.delay = random.lateBy;
    decision.duplicate = Chance(random.duplicate);
    for (NamedFault& fault : named) {
        if (Hits(fault, frame)) {
            --fault.count;
            Apply(fault, decision);
        }
    }
    return decision;
}

} // namespace krv::sim
