#include "link/link_session.h"

namespace krv {

LinkSession::LinkSession(LinkEngine& engine, AppState& app, LinkUser& user, LinkData& data)
    : engine(engine)
    , app(app)
    , user(user)
    , data(data) {}

bool LinkSession::Prepare(LinkOperation operation) {
    if (engine.Busy())
        return false; // one connection at a time
    engine.Context().Operation = operation;
    if (engine.OpenLink())
        return true;
    engine.Context().Operation = kOperationNone;
    return false;
}

bool LinkSession::Confirm(BuiltInMessage question) {
    if (user.AskOkCancel(BuiltInMessages(question, app.LanguageIndex)))
        return true;
    engine.CancelLink();
    return false;
}

bool LinkSession::Read() {
    if (!Prepare(kOperationRead) || !Confirm(BuiltInMessage::ReadConfirmation))
        return false;
    data.InitCommData();
    engine.SendWakeup();
    return engine.Busy();
}

bool LinkSession::Write() {
    if (!Prepare(kOperationWrite) || !Confirm(BuiltInMessage::WriteConfirmation))
        return false;
    data.InitCommData();
    if (!data.SetCommData()) {
        // The encoder has shown its message; nothing is sent and the port is not left open.
        engine.CancelLink();
        return false;
    }
    if (app.FactoryMode)
        engine.SendFactoryWakeup();
    else
        engine.SendWakeup();
    return engine.Busy();
}

bool LinkSession::ReadRMGDataFromRadio() {
    if (!Prepare(kOperationMessageRead))
        return false;
    data.InitCommData();
    engine.SendWakeup();
    return engine.Busy();
}

} // namespace krv
