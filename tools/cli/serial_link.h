#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "link/link_engine.h"
#include "link/link_session.h"
#include "platform/posix/posix_reply_timer.h"
#include "platform/posix/posix_serial_port.h"
#include "serial_terminal_user.h"

namespace krv {

// One connection to the radio from the command line: the link engine on a POSIX port and
// timer, driven until the connection ends.
class SerialLink {
public:
    SerialLink(AppState& app, Codeplug& codeplug, LinkData& data, TerminalLinkUser& user);

    // Runs one of LinkSession's commands (Read, Write, ReadRMGDataFromRadio) to its end; true
    // when it succeeded. Why it failed has been printed.
    bool Run(bool (LinkSession::*command)());
    // Read back every write (the default), or only one during which something went wrong.
    void VerifyEveryWrite(bool every) { engine.SetVerifyEveryWrite(every); }

private:
    PosixSerialPort port;
    PosixReplyTimer timer;
    TerminalLinkUser& user;
    LinkEngine engine;
    LinkSession session;
};

} // namespace krv
