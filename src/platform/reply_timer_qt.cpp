#include "platform/reply_timer_qt.h"

namespace krv {

ReplyTimerQt::ReplyTimerQt() {
    timer.setSingleShot(true);
    // The link's timeout is a few hundred milliseconds; a coarse timer could be 5% late.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
        if (events != nullptr)
            events->OnReplyTimeout();
    });
}

void ReplyTimerQt::Start(int ms) {
    timer.start(ms);
}

void ReplyTimerQt::Stop() {
    timer.stop();
}

bool ReplyTimerQt::IsActive() const {
    return timer.isActive();
}

} // namespace krv
