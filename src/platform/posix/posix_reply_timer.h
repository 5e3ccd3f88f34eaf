#pragma once

#include "link/link_interfaces.h"

#include <chrono>
#include <optional>

namespace krv {

// The reply timer without a window system: it only remembers its deadline. The loop that waits
// on the port (RunLinkLoop) sleeps until that deadline and then calls FireIfDue.
class PosixReplyTimer final : public ReplyTimer {
public:
    using Clock = std::chrono::steady_clock;

    void Start(int ms) override;
    void Stop() override;
    bool IsActive() const override { return deadline.has_value(); }

    // When the timer fires; nothing while it is stopped.
    std::optional<Clock::time_point> Deadline() const { return deadline; }
    // Fires OnReplyTimeout once when the deadline has passed by `now`.
    void FireIfDue(Clock::time_point now);

private:
    std::optional<Clock::time_point> deadline;
};

} // namespace krv
