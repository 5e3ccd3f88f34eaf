#include "serial_link.h"

#include <iostream>

namespace krv {

SerialLink::SerialLink(AppState& app, Codeplug& codeplug, LinkData& data, TerminalLinkUser& user)
    : user(user)
    , engine(app, codeplug.image, port, timer, user, data)
    , session(engine, user, data) {}

bool SerialLink::Run(bool (LinkSession::*command)()) {
    if ((session.*command)() && !RunLinkLoop(port, timer, [this] { return !engine.Busy(); }))
        engine.Stop(); // nothing left that could move it on
    // The port's own words say more than the failure text alone.
    if (!user.Succeeded() && !port.LastError().empty())
        std::cerr << port.LastError() << '\n';
    return user.Succeeded();
}

} // namespace krv
