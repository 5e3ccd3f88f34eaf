/*
 * Runs the serial link against a simulated line on virtual time. The port forwards writes to the
 * line and collects what the line hands back, and the timer holds one deadline. The loop moves the
 * clock straight to whichever of these comes first and delivers it.
 */
#include "radio-sim/harness/virtual_line.h"

#include <utility>

namespace krv::sim {

VirtualPort::VirtualPort(VirtualClock& clock, std::string device)
    : clock(clock)
    , device(std::move(device)) {}

bool VirtualPort::Open(int /*portNumber*/, const std::string& devicePath) {
    ++opens;
    // `opens` counts failed attempts too; an empty path matches any device.
    open = openable && (devicePath.empty() || devicePath == device);
    openFailure = openable ? PortOpenFailure::Unavailable : refusal;
    input.clear();
    threshold = 1;
    return open;
}

void VirtualPort::Close() {
    open = false;
    input.clear();
}

void VirtualPort::Drain() {
    if (line != nullptr)
        clock.AdvanceTo(line->ReceiveFreeAt());
}

bool VirtualPort::Write(const Bytes& bytes) {
    if (!open || !writable)
        return false;
    sent.push_back(bytes);
    // `sent` already includes this write, so with forwardFrames 2 the third write is recorded but
    // never reaches the line.
    if (line != nullptr && sent.size() <= forwardFrames)
        line->Receive(bytes, clock.Now());
    return true;
}

Bytes VirtualPort::TakeAllInput() {
    return std::exchange(input, {});
}

void VirtualPort::Arrive(const Bytes& bytes) {
    if (!open)
        return; // nobody listens: the bytes are lost, as on a line
    input.insert(input.end(), bytes.begin(), bytes.end());
    // The event fires on every arrival while the threshold is met: with threshold 4, arrivals of 3
    // then 2 bytes fire once, with 5 waiting.
    if (events != nullptr && input.size() >= threshold)
        events->OnLinkReceive();
}

void VirtualPort::Vanish() {
    open = false;
    input.clear();
    if (events != nullptr)
        events->OnPortError(device + " removed");
}

void VirtualTimer::Start(int ms) {
    active = true;
    deadline = clock.Now() + std::chrono::milliseconds(ms);
}

void VirtualTimer::Fire() {
    if (!active)
        return;
    // Cleared before the event, so the handler may start the timer again.
    active = false;
    if (events != nullptr)
        events->OnReplyTimeout();
}

bool VirtualLoop::Step() {
    const auto piece = line != nullptr ? line->NextDue() : std::nullopt;
    // On a tie the line's piece goes first; AdvanceTo never moves the clock backwards.
    if (piece && (!timer.IsActive() || *piece <= timer.Deadline())) {
        clock.AdvanceTo(*piece);
        if (const auto bytes = line->TakeDue(clock.Now()))
            port.Arrive(*bytes);
        return true;
    }
    if (!timer.IsActive())
        return false;
    clock.AdvanceTo(timer.Deadline());
    timer.Fire();
    return true;
}

bool VirtualLoop::RunWhile(const std::function<bool()>& more, std::size_t limit) {
    for (std::size_t step = 0; step < limit; ++step) {
        if (!more())
            return true;
        if (!Step())
            return false;
    }
    // Reaching `limit` with `more` still true counts as stopping for another reason.
    return !more();
}

} // namespace krv::sim
