#include "platform/posix/posix_reply_timer.h"

namespace krv {

void PosixReplyTimer::Start(int ms) {
    deadline = Clock::now() + std::chrono::milliseconds(ms);
}

void PosixReplyTimer::Stop() {
    deadline.reset();
}

void PosixReplyTimer::FireIfDue(Clock::time_point now) {
    if (!deadline || now < *deadline)
        return;
    deadline.reset(); // single-shot: inactive before the handler runs, which may start it again
    if (events != nullptr)
        events->OnReplyTimeout();
}

} // namespace krv
