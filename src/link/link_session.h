#pragma once

#include "app/app_state.h"
#include "link/link_engine.h"
#include "link/link_interfaces.h"

namespace krv {

// The three commands that start a connection, as the main window and the command line run them.
// Each returns true while its connection runs; the outcome then comes through
// LinkUser::Finished. False means the command did not start (the user has been told why), or
// that it failed at once and Finished has already reported it. The caller offers to save
// modified data before a read.
class LinkSession {
public:
    LinkSession(LinkEngine& engine, LinkUser& user, LinkData& data);

    // The whole memory from the radio, after the user confirms.
    bool Read();
    // The records to the radio, after the user confirms and every record encodes.
    bool Write();
    // The embedded message block only: no confirmation, no progress.
    bool ReadRMGDataFromRadio();

private:
    bool OpenConfirmed(LinkOperation operation);

    LinkEngine& engine;
    LinkUser& user;
    LinkData& data;
};

} // namespace krv
