#pragma once

#include "link/link_interfaces.h"

#include <QTimer>

namespace krv {

// The link's reply timer on a single-shot QTimer of the user-interface thread.
class ReplyTimerQt final : public ReplyTimer {
public:
    ReplyTimerQt();

    void Start(int ms) override;
    void Stop() override;
    bool IsActive() const override;

private:
    QTimer timer;
};

} // namespace krv
