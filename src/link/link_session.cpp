#include "link/link_session.h"

namespace krv {

LinkSession::LinkSession(LinkEngine& engine, LinkUser& user, LinkData& data)
    : engine(engine)
    , user(user)
    , data(data) {}

bool LinkSession::OpenConfirmed(LinkOperation operation) {
    // One connection at a time.
    if (!engine.Open(operation))
        return false;
    if (user.Confirm(operation))
        return true;
    engine.Cancel();
    return false;
}

bool LinkSession::Read() {
    if (!OpenConfirmed(LinkOperation::Read))
        return false;
    data.InitCommData();
    engine.Start();
    return engine.Busy();
}

bool LinkSession::Write() {
    if (!OpenConfirmed(LinkOperation::Write))
        return false;
    data.InitCommData();
    if (!data.SetCommData()) {
        // The encoder has shown its message; nothing is sent and the port is not left open.
        engine.Cancel();
        return false;
    }
    engine.Start();
    return engine.Busy();
}

bool LinkSession::ReadRMGDataFromRadio() {
    if (!engine.Open(LinkOperation::MessageRead))
        return false;
    data.InitCommData();
    engine.Start();
    return engine.Busy();
}

} // namespace krv
