/*
 * Drives LinkSession over the rig's fake port, scripted user and counting data, and checks the
 * order each command keeps. The order is: ask the user, open the port, initialise the data (and
 * encode it for a write), send the wake-up frame, then run the loop until the outcome is reported.
 * Refused commands must leave nothing sent, the port closed, the engine idle and Finished
 * uncalled.
 */
#include "link/link_session.h"
#include "link/support/link_rig.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

using test::LinkRig;

// These are the two wake-up frames expected as the first thing sent. The second is expected only
// for a write in factory mode.
const Bytes kWakeup{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D};
const Bytes kFactoryWakeup{0x64, 0x68, 0x02, 0x48, 0x8D, 0x04, 0x23};

// Wires a LinkSession to the rig's engine, user and data. Those base members are built before this
// member, so the session gets live objects.
struct SessionRig : LinkRig {
    LinkSession session{engine, user, data};
};

TEST(LinkSession, ReadAsksThenStartsAndEndsWithTheOutcome) {
    SessionRig rig;
    ASSERT_TRUE(rig.session.Read());
    EXPECT_EQ(rig.user.confirmations, std::vector{LinkOperation::Read});
    EXPECT_EQ(rig.data.inits, 1);
    EXPECT_EQ(rig.port.sent, std::vector<Bytes>{kWakeup});
    // While the read's connection runs, any second command must be refused.
    EXPECT_FALSE(rig.session.Write()) << "a second connection while one runs";
    rig.Run();
    EXPECT_EQ(rig.user.result.outcome, LinkOutcome::Succeeded);
    EXPECT_EQ(rig.data.takeOvers, 1);
}

TEST(LinkSession, WriteEncodesBeforeItStarts) {
    for (const bool factory : {false, true}) {
        SessionRig rig;
        rig.app.FactoryMode = factory;
        ASSERT_TRUE(rig.session.Write());
        EXPECT_EQ(rig.user.confirmations, std::vector{LinkOperation::Write});
        EXPECT_EQ(rig.data.inits, 1);
        EXPECT_EQ(rig.data.encodeCalls, 1);
        EXPECT_EQ(rig.port.sent, std::vector<Bytes>{factory ? kFactoryWakeup : kWakeup});
    }
}

TEST(LinkSession, CommandsThatDoNotStart) {
    const struct Case {
        const char* name;
        // A pointer to member lets one table cover Read, Write and ReadRMGDataFromRadio.
        bool (LinkSession::*command)();
        bool portOpens;
        bool confirm;
        bool encodes;
        int inits;
        std::vector<LinkNotice> notices;
    } cases[] = {
        {"read cancelled", &LinkSession::Read, true, false, true, 0, {}},
        {"write cancelled", &LinkSession::Write, true, false, true, 0, {}},
        {"write with data that does not encode", &LinkSession::Write, true, true, false, 1, {}},
        {"read without a port",
         &LinkSession::Read,
         false,
         true,
         true,
         0,
         {LinkNotice::PortUnavailable}},
        {"message read without a port",
         &LinkSession::ReadRMGDataFromRadio,
         false,
         true,
         true,
         0,
         {LinkNotice::PortUnavailable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        rig.port.openable = c.portOpens;
        rig.user.confirm = c.confirm;
        rig.data.encodes = c.encodes;
        // In every case the command returns false. Only an unopenable port produces a notice; a
        // cancelled confirmation or data that does not encode stays silent.
        EXPECT_FALSE((rig.session.*c.command)());
        EXPECT_TRUE(rig.port.sent.empty());
        EXPECT_FALSE(rig.port.IsOpen());
        EXPECT_FALSE(rig.engine.Busy());
        EXPECT_EQ(rig.data.inits, c.inits);
        EXPECT_EQ(rig.user.notices, c.notices);
        EXPECT_EQ(rig.user.finishedCount, 0);
    }
}

// The message read starts even though confirm is false, and Confirm is never called.
TEST(LinkSession, MessageReadNeedsNoConfirmation) {
    SessionRig rig;
    rig.user.confirm = false;
    ASSERT_TRUE(rig.session.ReadRMGDataFromRadio());
    EXPECT_TRUE(rig.user.confirmations.empty());
    EXPECT_EQ(rig.data.inits, 1);
    rig.Run();
    EXPECT_TRUE(rig.user.result.Succeeded());
    EXPECT_EQ(rig.data.messageDecodes, 1);
}

// When the first frame cannot be written, the command returns false, yet Finished is called
// exactly once with a failure. The cases above are refused without calling Finished.
TEST(LinkSession, FailureAtTheFirstFrameIsReportedOnce) {
    SessionRig rig;
    rig.port.writable = false;
    EXPECT_FALSE(rig.session.Read());
    EXPECT_EQ(rig.user.finishedCount, 1);
    EXPECT_FALSE(rig.user.result.Succeeded());
    EXPECT_EQ(rig.user.notices, std::vector{LinkNotice::PortUnavailable});
    EXPECT_FALSE(rig.port.IsOpen());
}

} // namespace
} // namespace krv
