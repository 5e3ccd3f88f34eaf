#include "link/link_frames.h"
#include "link/link_session.h"
#include "link/support/link_fakes.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

using test::LinkRig;

struct SessionRig : LinkRig {
    LinkSession session{engine, app, user, data};
};

TEST(LinkSession, ReadAsksThenStartsAndEndsWithTheOutcome) {
    SessionRig rig;
    ASSERT_TRUE(rig.session.Read());
    EXPECT_EQ(rig.user.questions,
              std::vector<std::string>{"Read data from radio.\r\nDo you wish continue?"});
    EXPECT_EQ(rig.data.inits, 1);
    EXPECT_EQ(rig.port.sent, std::vector<Bytes>{kWakeupFrame});
    EXPECT_FALSE(rig.session.Write()) << "a second connection while one runs";
    rig.Pump();
    EXPECT_EQ(rig.user.finishedText, test::kReadDone);
    EXPECT_EQ(rig.data.takeOvers, 1);
}

TEST(LinkSession, WriteEncodesBeforeItStarts) {
    for (const bool factory : {false, true}) {
        SessionRig rig;
        rig.app.FactoryMode = factory;
        rig.app.LanguageIndex = 2;
        ASSERT_TRUE(rig.session.Write());
        EXPECT_EQ(rig.user.questions, std::vector<std::string>{"向对讲机写入数据。\r\n是否继续？"});
        EXPECT_EQ(rig.data.inits, 1);
        EXPECT_EQ(rig.data.encodeCalls, 1);
        EXPECT_EQ(rig.port.sent, std::vector<Bytes>{factory ? kFactoryWakeupFrame : kWakeupFrame});
    }
}

TEST(LinkSession, CommandsThatDoNotStart) {
    const struct Case {
        const char* name;
        bool (LinkSession::*command)();
        bool portOpens;
        bool confirm;
        bool encodes;
        int inits;
        std::vector<std::string> messages;
    } cases[] = {
        {"read cancelled", &LinkSession::Read, true, false, true, 0, {}},
        {"write cancelled", &LinkSession::Write, true, false, true, 0, {}},
        {"write with data that does not encode", &LinkSession::Write, true, true, false, 1, {}},
        {"read without a port", &LinkSession::Read, false, true, true, 0, {test::kPortError}},
        {"message read without a port",
         &LinkSession::ReadRMGDataFromRadio,
         false,
         true,
         true,
         0,
         {test::kPortError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        rig.port.openable = c.portOpens;
        rig.user.confirm = c.confirm;
        rig.data.encodes = c.encodes;
        EXPECT_FALSE((rig.session.*c.command)());
        EXPECT_TRUE(rig.port.sent.empty());
        EXPECT_FALSE(rig.port.open);
        EXPECT_FALSE(rig.engine.Busy());
        EXPECT_EQ(rig.data.inits, c.inits);
        EXPECT_EQ(rig.user.messages, c.messages);
        EXPECT_EQ(rig.user.finishedCount, 0);
    }
}

TEST(LinkSession, MessageReadNeedsNoConfirmation) {
    SessionRig rig;
    rig.user.confirm = false;
    ASSERT_TRUE(rig.session.ReadRMGDataFromRadio());
    EXPECT_TRUE(rig.user.questions.empty());
    EXPECT_EQ(rig.data.inits, 1);
    rig.Pump();
    EXPECT_TRUE(rig.user.finishedSuccess);
    EXPECT_EQ(rig.data.messageDecodes, 1);
}

TEST(LinkSession, FailureAtTheFirstFrameIsReportedOnce) {
    SessionRig rig;
    rig.port.writable = false;
    EXPECT_FALSE(rig.session.Read());
    EXPECT_EQ(rig.user.finishedCount, 1);
    EXPECT_FALSE(rig.user.finishedSuccess);
    EXPECT_FALSE(rig.port.open);
}

} // namespace
} // namespace krv
