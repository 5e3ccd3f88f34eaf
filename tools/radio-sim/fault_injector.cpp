/*
 * Decides per frame, from a seeded 64-bit generator, which faults a simulated reply suffers, and
 * applies those that change its bytes.
 */
#include "fault_injector.h"

namespace krv::sim {
namespace {

constexpr std::uint8_t kGarbageByte = 0x00;

} // namespace

FaultInjector::FaultInjector(const FaultSettings& settings)
    : settings(settings)
    , generator(settings.seed) {}

bool FaultInjector::Chance(double probability) {
    // Taken from the raw 64-bit output: the standard distributions differ between libraries.
    const double draw = static_cast<double>(generator() >> 11) * 0x1.0p-53;
    return draw < probability;
}

// All five draws are taken in fixed order, whatever the settings.
FaultDecision FaultInjector::Draw() {
    FaultDecision decision;
    decision.drop = Chance(settings.dropReply);
    decision.badChecksum = Chance(settings.badChecksum);
    decision.trailingGarbage = Chance(settings.trailingGarbage);
    decision.nakWrite = Chance(settings.nakWrites);
    decision.late = Chance(settings.lateReply);
    return decision;
}

void FaultInjector::Shape(const FaultDecision& decision, Bytes& reply) {
    // A dropped reply returns at once, so no other fault can refill it.
    if (decision.drop) {
        reply.clear();
        return;
    }
    const bool dataFrame = reply.size() >= kDataFrameOverhead && reply.front() == kDataMark;
    // Only replies that look like data frames have the byte before the last incremented; shorter
    // replies are left alone.
    if (decision.badChecksum && dataFrame)
        ++reply[reply.size() - 2];
    if (decision.trailingGarbage && !reply.empty())
        reply.push_back(kGarbageByte);
}

} // namespace krv::sim
