// The link engine against the radio model over the virtual line: the frames it sends, the
// replies it takes, its retries and questions, identity and password checks, the factory steps.

#include "link/link_engine.h"
#include "link/support/link_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace krv {
namespace {

using test::AddressOf;
using test::FrameOf;
using test::LinkRig;

// One request per 16-byte block from 0x0010 to 0x23E0: (0x23E0 − 0x0010) / 16 + 1 = 9168 / 16 + 1
// = 574.
constexpr int kReadRequestsOfFullRead = 574;
// There are (0x23E0 − 0x0100) / 16 + 1 = 559 blocks from 0x0100 to 0x23E0; leaving out 0x0150 and
// 0x0160 gives 557.
constexpr int kBlocksOfFullWrite = 557;

// The first frame of an ordinary connection, answered with kWakeupAck at step 0.
const Bytes kWakeup{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D};
// Sent in place of kWakeup when the program is in factory mode, to open the tuning-byte step.
const Bytes kFactoryWakeup{0x64, 0x68, 0x02, 0x48, 0x8D, 0x04, 0x23};
const Bytes kWakeupAck{0x51, 0x58, 0x06};
// Closes a connection after the last block, and is also the first frame of a restart after Retry.
const Bytes kEnd{0x45, 0x4E, 0x44};

// A read request: the command byte that SentFrames(0x52) picks out, the address high byte first,
// then the block length 16.
Bytes Request(int address) {
    return {0x52, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
            0x10};
}

// The write blocks in order: 0x0100 to 0x23E0 without 0x0150..0x016F.
std::vector<std::uint16_t> WriteBlocks() {
    std::vector<std::uint16_t> blocks;
    for (int address = 0x0100; address <= 0x23E0; address += 16) {
        if (address < 0x0150 || address > 0x016F)
            blocks.push_back(static_cast<std::uint16_t>(address));
    }
    return blocks;
}

// Parses a fault for the simulated radio; text that does not parse fails the test with the
// parser's message and gives a default-constructed fault.
sim::NamedFault Fault(const std::string& text) {
    std::string error;
    const auto fault = sim::ParseNamedFault(text, error);
    EXPECT_TRUE(fault) << error;
    return fault.value_or(sim::NamedFault{});
}

// The end state every finished connection must reach: one finish report with the given operation
// and outcome, the port closed, the reply timer stopped, and the context back to no operation and
// Idle.
void ExpectFinished(const LinkRig& rig, LinkOperation operation, LinkOutcome outcome) {
    EXPECT_EQ(rig.user.finishedCount, 1);
    EXPECT_EQ(rig.user.result.operation, operation);
    EXPECT_EQ(rig.user.result.outcome, outcome);
    EXPECT_FALSE(rig.port.IsOpen());
    EXPECT_FALSE(rig.timer.IsActive());
    EXPECT_EQ(rig.engine.Context().Operation, LinkOperation::None);
    EXPECT_EQ(rig.engine.Context().State, LinkState::Idle);
}

// Compares the half-open range [from, to) of two images.
bool SameBytes(const CodeplugImage& a, const CodeplugImage& b, int from, int to) {
    return std::equal(a.bytes.begin() + from, a.bytes.begin() + to, b.bytes.begin() + from);
}

// Fires the reply timer until the link sends a frame or asks; a write block goes again only
// after the line has stayed quiet for a second period.
void TimeOut(LinkRig& rig) {
    // The counts are taken before firing, so a frame sent or a question asked on the first fire
    // ends the loop before a second fire.
    const std::size_t sent = rig.port.sent.size();
    const int asked = rig.user.retryQuestions;
    for (int fire = 0; fire < 2 && rig.port.sent.size() == sent &&
                       rig.user.retryQuestions == asked && rig.engine.Busy();
         ++fire)
        rig.timer.Fire();
}

TEST(LinkTransfer, ReadMovesEveryBlockThenTakesTheImageOver) {
    LinkRig rig;
    // Filled with 0xEE so the bytes a read does not cover can still be recognised in the image
    // that is taken over.
    rig.image.bytes.fill(0xEE);
    rig.Start(LinkOperation::Read);
    rig.Run();

    ASSERT_GE(rig.port.sent.size(), 3u);
    // A connection begins with the wake-up, then 0x02, which the identification answers.
    EXPECT_EQ(rig.port.sent[0], kWakeup);
    EXPECT_EQ(rig.port.sent[1], Bytes{0x02});
    EXPECT_EQ(rig.port.sent.back(), kEnd);
    const auto requests = rig.SentFrames(0x52);
    // One request per block, plus one for the password block at 0x0040, which is requested before
    // the data.
    ASSERT_EQ(requests.size(), 1u + kReadRequestsOfFullRead);
    EXPECT_EQ(requests[0], (Bytes{0x52, 0x00, 0x40, 0x10}));
    for (int i = 0; i < kReadRequestsOfFullRead; ++i)
        ASSERT_EQ(requests[1 + i], Request(0x0010 + 16 * i)) << "request " << i;

    ASSERT_EQ(rig.data.takeOvers, 1);
    const CodeplugImage& image = rig.data.imageAtTakeOver;
    EXPECT_TRUE(SameBytes(image, rig.radio.Memory(), 0x0010, 0x23F0));
    // Bytes below 0x0010 and from 0x23F0 on are never read, so the image keeps its own 0xEE there.
    EXPECT_TRUE(std::all_of(image.bytes.begin(), image.bytes.begin() + 0x10,
                            [](auto b) { return b == 0xEE; }));
    EXPECT_TRUE(std::all_of(image.bytes.begin() + 0x23F0, image.bytes.end(),
                            [](auto b) { return b == 0xEE; }));
    // The band the radio's identification reports is handed over with the image.
    EXPECT_EQ(rig.data.takenOver.BandCode, 49);
    EXPECT_EQ(rig.data.takenOver.BandText, "band 49");
    ExpectFinished(rig, LinkOperation::Read, LinkOutcome::Succeeded);
}

TEST(LinkTransfer, WriteSendsTheImageButNeverTheRadiosOwnBlocksThenReadsItBack) {
    LinkRig rig;
    for (std::size_t i = 0; i < rig.image.bytes.size(); ++i)
        rig.image.bytes[i] = static_cast<std::uint8_t>(i % 251);
    const CodeplugImage before = rig.radio.Memory();
    rig.Start(LinkOperation::Write);
    rig.Run();

    // Exactly the WriteBlocks addresses, in order: nothing below 0x0100, nothing in
    // 0x0150..0x016F, nothing past 0x23E0.
    EXPECT_EQ(rig.radio.StoredAddresses(), WriteBlocks());
    const CodeplugImage& memory = rig.radio.Memory();
    EXPECT_TRUE(SameBytes(memory, rig.image, 0x0100, 0x0150));
    EXPECT_TRUE(SameBytes(memory, rig.image, 0x0170, 0x23F0));
    // Wherever no block was written, the radio keeps its earlier memory.
    EXPECT_TRUE(SameBytes(memory, before, 0x0000, 0x0100));
    EXPECT_TRUE(SameBytes(memory, before, 0x0150, 0x0170));
    EXPECT_TRUE(SameBytes(memory, before, 0x23F0, 0x4000));
    // Every written block is read back, after the last one was written.
    const auto requests = rig.SentFrames(0x52);
    // The read-back requests each written block once, after the password block.
    ASSERT_EQ(requests.size(), 1u + kBlocksOfFullWrite);
    const auto blocks = WriteBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i)
        ASSERT_EQ(requests[1 + i], Request(blocks[i])) << i;
    // A write never hands an image back to the data model.
    EXPECT_EQ(rig.data.takeOvers, 0);
    ExpectFinished(rig, LinkOperation::Write, LinkOutcome::Succeeded);
}

TEST(LinkTransfer, WriteWithoutReadBackWhenNothingWentWrong) {
    LinkRig rig;
    // Turns the read-back off; with nothing irregular on the line, the write ends right after its
    // last block.
    rig.engine.SetVerifyEveryWrite(false);
    rig.Start(LinkOperation::Write);
    rig.Run();
    EXPECT_EQ(rig.radio.StoredAddresses(), WriteBlocks());
    EXPECT_EQ(rig.SentFrames(0x52).size(), 1u); // the password block only
    EXPECT_EQ(rig.port.sent.back(), kEnd);
    ExpectFinished(rig, LinkOperation::Write, LinkOutcome::Succeeded);
}

TEST(LinkTransfer, ReadBackFindsWhatTheRadioDidNotKeep) {
    // The radio takes the block but keeps another byte at 0x0805 (a cell that does not hold).
    LinkRig rig;
    rig.image.bytes.fill(0x11);
    rig.Start(LinkOperation::Write);
    // Runs the write until the read-back starts, so the change below comes after the block at
    // 0x0800 was stored.
    rig.loop.RunWhile([&] { return rig.engine.Busy() && !rig.engine.Context().Verifying; });
    rig.radio.Memory().bytes[0x0805] = 0x12;
    rig.Run();
    // The result names the first differing byte, 0x0805, not just its block 0x0800.
    EXPECT_EQ(rig.user.result.address, 0x0805);
    ExpectFinished(rig, LinkOperation::Write, LinkOutcome::VerifyMismatch);
    // The block holding 0x0805 was requested back, and the block after it never was.
    EXPECT_NE(std::find(rig.port.sent.begin(), rig.port.sent.end(), Request(0x0800)),
              rig.port.sent.end());
    EXPECT_EQ(std::find(rig.port.sent.begin(), rig.port.sent.end(), Request(0x0810)),
              rig.port.sent.end())
        << "reading back stops at the first difference";
}

TEST(LinkTransfer, MessageReadFetchesOnlyTheMessageBlock) {
    LinkRig rig;
    rig.Start(LinkOperation::MessageRead);
    rig.Run();
    const auto requests = rig.SentFrames(0x52);
    // The password block plus the blocks from 0x0010 to 0x00F0: 1 + (0x00F0 − 0x0010) / 16 + 1 = 1
    // + 15 = 16.
    ASSERT_EQ(requests.size(), 16u);
    EXPECT_EQ(requests[1], Request(0x0010));
    EXPECT_EQ(requests.back(), Request(0x00F0));
    EXPECT_EQ(rig.data.messageDecodes, 1);
    EXPECT_EQ(rig.data.takeOvers, 0);
    // A message read shows no progress at all.
    EXPECT_TRUE(rig.user.progress.empty());
    ExpectFinished(rig, LinkOperation::MessageRead, LinkOutcome::Succeeded);
}

TEST(LinkTransfer, RangesAndRetryTables) {
    struct Case {
        LinkOperation operation;
        int start, current, end;
        std::size_t retryEntries;
    };
    // The current address starts one block before the start in every case. The table sizes match
    // one entry per 16-byte block from the start up to 0x4000: (0x4000 − 0x0100) / 16 = 1008 for a
    // write and (0x4000 − 0x0010) / 16 = 1023 for the others.
    for (const Case& c : {Case{LinkOperation::Read, 0x0010, 0x0000, 0x23E0, 1023},
                          Case{LinkOperation::Write, 0x0100, 0x00F0, 0x23E0, 1008},
                          Case{LinkOperation::MessageRead, 0x0010, 0x0000, 0x00FF, 1023}}) {
        LinkRig rig;
        ASSERT_TRUE(rig.engine.Open(c.operation));
        const LinkContext& context = rig.engine.Context();
        EXPECT_EQ(context.StartAddress, c.start);
        EXPECT_EQ(context.CurrentAddress, c.current);
        EXPECT_EQ(context.EndAddress, c.end);
        EXPECT_EQ(context.BlockRetries.size(), c.retryEntries);
        // Every block starts with three attempts.
        EXPECT_TRUE(std::ranges::all_of(context.BlockRetries, [](auto n) { return n == 3; }));
        // The state stays Idle after Open, even with the port open.
        EXPECT_EQ(context.State, LinkState::Idle);
        EXPECT_TRUE(rig.port.IsOpen());
        EXPECT_FALSE(rig.engine.Open(LinkOperation::Read)) << "one connection at a time";
    }
}

TEST(LinkTransfer, OpenFailures) {
    LinkRig noOperation;
    // An operation of None is refused before the port is touched, and without a notice.
    EXPECT_FALSE(noOperation.engine.Open(LinkOperation::None));
    EXPECT_EQ(noOperation.port.opens, 0);
    EXPECT_TRUE(noOperation.user.notices.empty());

    // The user hears why the port would not open.
    const std::pair<PortOpenFailure, LinkNotice> refusals[] = {
        {PortOpenFailure::Unavailable, LinkNotice::PortUnavailable},
        {PortOpenFailure::PermissionDenied, LinkNotice::PortPermissionDenied},
        {PortOpenFailure::InUse, LinkNotice::PortInUse},
    };
    // Each way the port can refuse to open becomes exactly one matching notice, and the engine is
    // left idle.
    for (const auto& [refusal, notice] : refusals) {
        LinkRig noPort;
        noPort.port.openable = false;
        noPort.port.refusal = refusal;
        EXPECT_FALSE(noPort.engine.Open(LinkOperation::Read));
        EXPECT_EQ(noPort.user.notices, std::vector{notice});
        EXPECT_FALSE(noPort.engine.Busy());
    }
}

// The percentage shown when a block's frame goes out: the share of the range moved so far; a
// planned read-back is the second half.
TEST(LinkTransfer, ProgressPercentages) {
    // The read range 0x0010..0x23E0 spans 9168 bytes: 0x0040 comes 48 bytes in, about 0.5 %, shown
    // as 1, and 0x11E0 comes 4560 bytes in, about 49.7 %, shown as 50. With read-back each pass
    // counts for half, so 0x0170, 112 of a write's 8928 bytes in, shows 1 when written and 51 when
    // read back.
    const struct Case {
        LinkOperation operation;
        bool verify;
        std::vector<std::pair<int, Bytes>> shownWith; // percent, the frame that follows it
    } cases[] = {
        {LinkOperation::Read,
         true,
         {{1, Request(0x0040)}, {50, Request(0x11E0)}, {100, Request(0x23D0)}}},
        {LinkOperation::Write, false, {{1, {0x57, 0x01, 0x30}}, {100, {0x57, 0x23, 0xD0}}}},
        {LinkOperation::Write,
         true,
         {{1, {0x57, 0x01, 0x70}},
          {50, {0x57, 0x23, 0xA0}},
          {51, Request(0x0170)},
          {100, Request(0x23A0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.operation) << " verify " << c.verify);
        LinkRig rig;
        rig.engine.SetVerifyEveryWrite(c.verify);
        std::vector<std::size_t> sentAt;
        // Records how many frames had gone out when each percentage was shown, so sent[sentAt[k]]
        // is the frame that followed the k-th value.
        rig.user.onProgress = [&](int) { sentAt.push_back(rig.port.sent.size()); };
        rig.Start(c.operation);
        rig.Run();
        const auto& progress = rig.user.progress;
        ASSERT_EQ(progress.front(), 0);
        // No value repeats or falls: each one shown is greater than the one before.
        EXPECT_TRUE(std::adjacent_find(progress.begin(), progress.end(), std::greater_equal<>{}) ==
                    progress.end())
            << "rises one step at a time";
        EXPECT_EQ(progress.back(), 100);
        for (const auto& [percent, frame] : c.shownWith) {
            const auto at = std::find(progress.begin(), progress.end(), percent);
            ASSERT_NE(at, progress.end()) << percent;
            const Bytes& next =
                rig.port.sent[sentAt[static_cast<std::size_t>(at - progress.begin())]];
            // Only the expected bytes are compared, so write frames are matched by command and
            // address alone.
            EXPECT_TRUE(std::equal(frame.begin(), frame.end(), next.begin()))
                << percent << ": " << testing::PrintToString(next);
        }
    }
}

// Each step takes only the reply it waits for; anything else is left to the reply timer.
TEST(LinkReceive, OnlyTheAwaitedReplyMovesTheLinkOn) {
    const CodeplugImage memory = test::PatternMemory();
    // Builds a well-formed block frame for an address, using the pattern memory's bytes.
    const auto block = [&](int address) {
        return FrameOf(address,
                       {memory.bytes.begin() + address, memory.bytes.begin() + address + 16});
    };
    // Block 0x0000 is well formed but never asked for in a read outside factory mode; the
    // beginning only is the first two bytes of the wake-up acknowledgement.
    const struct Reply {
        const char* name;
        Bytes bytes;
        int acceptedAtStep; // the steps of a read (LinkRig::AnswerFrames) at which it counts
    } replies[] = {
        {"acknowledge", {0x06}, -1},
        {"resend request", {0x0A}, -1},
        {"wake-up acknowledge", kWakeupAck, 0},
        {"identification",
         {0x49, 'K', 'R', 'V', '6', '6', '0', 0, 49, 'V', '1', '0', '0', 0, 0, 6},
         1},
        {"password block", block(0x0040), 2},
        {"block 0x0010", block(0x0010), 3},
        {"block 0x0000", block(0x0000), -1},
        {"a beginning only", {0x51, 0x58}, -1},
    };
    // For each step of a read, each reply is offered on a fresh rig; only the reply marked for
    // that step may make the link send its next frame.
    for (int step = 0; step <= 3; ++step) {
        for (const Reply& reply : replies) {
            LinkRig rig;
            rig.Start(LinkOperation::Read);
            rig.AnswerFrames(static_cast<std::size_t>(step));
            const std::size_t sent = rig.port.sent.size();
            const auto state = rig.engine.Context().State;
            rig.port.Arrive(reply.bytes);
            // A reply counts as taken when it makes the engine send something.
            const bool moved = rig.port.sent.size() > sent;
            EXPECT_EQ(moved, reply.acceptedAtStep == step) << reply.name << " at step " << step;
            // An ignored reply leaves the state as it was and the reply timer running, so a
            // missing answer still times out.
            if (!moved) {
                EXPECT_EQ(rig.engine.Context().State, state) << reply.name;
                EXPECT_TRUE(rig.timer.IsActive()) << reply.name;
            }
        }
    }
}

TEST(LinkReceive, BadBlocksAreRequestedAgainThenTheUserIsAsked) {
    const struct Case {
        const char* name;
        // The spoils change the address byte, the length byte, a byte the checksum covers, the
        // final byte, and the frame's size by dropping its last byte.
        void (*spoil)(Bytes&);
    } cases[] = {
        {"other address", [](Bytes& f) { f[2] = 0x20; }},
        {"other length", [](Bytes& f) { f[3] = 0x0F; }},
        {"bad checksum", [](Bytes& f) { f[10] ^= 0xFF; }},
        {"no trailer", [](Bytes& f) { f.back() = 0x00; }},
        {"cut short", [](Bytes& f) { f.pop_back(); }},
    };
    for (const Case& c : cases) {
        LinkRig rig;
        rig.Start(LinkOperation::Read);
        rig.AnswerFrames(3);
        // A spoiled block neither moves the link on nor asks; only the timer sends the request
        // again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_EQ(rig.LastSent(), Request(0x0010)) << c.name;
            Bytes reply = rig.RadioBlock(0x0010);
            c.spoil(reply);
            rig.port.Arrive(reply);
            EXPECT_EQ(rig.user.retryQuestions, 0) << c.name;
            rig.timer.Fire();
        }
        // One question after three bad replies, and the read ends failed with no image taken over.
        EXPECT_EQ(rig.user.retryQuestions, 1) << c.name;
        EXPECT_EQ(rig.data.takeOvers, 0);
        ExpectFinished(rig, LinkOperation::Read, LinkOutcome::Failed);
    }
}

TEST(LinkReceive, WriteBlockAnsweredWithResendGoesAgainWithoutUsingAttempts) {
    LinkRig rig;
    rig.Start(LinkOperation::Write);
    rig.AnswerFrames(3);
    // After wake-up, identification and password, the first write block, 0x0100, is outstanding.
    const Bytes first = rig.LastSent();
    ASSERT_EQ(AddressOf(first), 0x0100);
    for (std::size_t i = 1; i <= 5; ++i) {
        rig.Wait();
        rig.port.Arrive({0x0A});
        // Each resend request puts the same frame out once more: four frames before it, plus one
        // per request.
        ASSERT_EQ(rig.port.sent.size(), 4 + i);
        EXPECT_EQ(rig.LastSent(), first);
    }
    // Resends leave the block's three attempts untouched but mark the connection Irregular.
    EXPECT_EQ(rig.engine.Context().BlockRetries[0], 3);
    EXPECT_TRUE(rig.engine.Context().Irregular);
    rig.Wait();
    // Only an acknowledgement moves the write on to 0x0110.
    rig.port.Arrive({0x06});
    EXPECT_EQ(AddressOf(rig.LastSent()), 0x0110);
}

TEST(LinkReceive, ResendRequestDuringReadIsIgnored) {
    LinkRig rig;
    rig.Start(LinkOperation::Read);
    rig.AnswerFrames(3);
    const std::size_t sent = rig.port.sent.size();
    rig.port.Arrive({0x0A});
    // During a read the resend byte sends nothing at all, and no write frame is ever sent.
    EXPECT_EQ(rig.port.sent.size(), sent) << "a read must never write to the radio";
    EXPECT_TRUE(rig.SentFrames(0x57).empty());
}

// The reply timer: three attempts per step, then the Retry/Cancel question (a message read
// fails at once).
TEST(LinkTimeouts, ThreeAttemptsThenTheQuestion) {
    // A question about the wake-up or the identification comes with the port closed; from the
    // password step on, the port stays open while asking.
    const struct Case {
        std::size_t step;
        LinkOperation operation;
        bool portOpenDuringQuestion;
    } cases[] = {
        {0, LinkOperation::Read, false},        {1, LinkOperation::Read, false},
        {2, LinkOperation::Read, true},         {3, LinkOperation::Read, true},
        {0, LinkOperation::Write, false},       {3, LinkOperation::Write, true},
        {0, LinkOperation::MessageRead, false}, {1, LinkOperation::MessageRead, false},
        {2, LinkOperation::MessageRead, false}, {3, LinkOperation::MessageRead, false},
    };
    for (const Case& c : cases) {
        for (const bool retry : {true, false}) {
            SCOPED_TRACE(testing::Message() << "step " << c.step << " operation "
                                            << int(c.operation) << (retry ? " retry" : " cancel"));
            LinkRig rig;
            rig.Start(c.operation);
            rig.AnswerFrames(c.step);
            const Bytes frame = rig.LastSent();
            // The first two timeouts repeat the same frame and keep the timer running; the third
            // leads to the question.
            for (int attempt = 1; attempt < 3; ++attempt) {
                TimeOut(rig);
                ASSERT_EQ(rig.LastSent(), frame);
                ASSERT_TRUE(rig.timer.IsActive());
            }
            bool openDuringQuestion = false;
            // Records whether the port was open at the moment the question was put.
            rig.user.duringQuestion = [&] { openDuringQuestion = rig.port.IsOpen(); };
            rig.user.retryAnswers = {retry};
            TimeOut(rig);
            // A message read gives up after the third attempt without asking.
            if (c.operation == LinkOperation::MessageRead) {
                EXPECT_EQ(rig.user.retryQuestions, 0);
                ExpectFinished(rig, c.operation, LinkOutcome::Failed);
                continue;
            }
            EXPECT_EQ(rig.user.retryQuestions, 1);
            EXPECT_EQ(openDuringQuestion, c.portOpenDuringQuestion);
            if (!retry) {
                ExpectFinished(rig, c.operation, LinkOutcome::Failed);
                continue;
            }
            // Retry does not resend the lost frame: it sends the end frame and waits for its
            // acknowledgement, with the wake-up attempts reset to three.
            EXPECT_TRUE(rig.port.IsOpen());
            EXPECT_EQ(rig.LastSent(), kEnd);
            EXPECT_EQ(rig.engine.Context().State, LinkState::AwaitRestartAck);
            EXPECT_EQ(rig.engine.Context().WakeupRetries, 3);
        }
    }
}

TEST(LinkTimeouts, RestartKeepsTheOutstandingBlock) {
    for (const LinkOperation operation : {LinkOperation::Read, LinkOperation::Write}) {
        SCOPED_TRACE(int(operation));
        // The radio does not answer the block at 0x0500 three times.
        LinkRig rig(test::PacedLine(), {},
                    {Fault(operation == LinkOperation::Read ? "no-reply@read:0x0500*3"
                                                            : "no-reply@data:0x0500*3")});
        // A 13-byte period, so blocks differ and the data reached after the restart can be
        // checked.
        for (std::size_t i = 0; i < rig.image.bytes.size(); ++i)
            rig.image.bytes[i] = static_cast<std::uint8_t>(i % 13);
        rig.user.retryAnswers = {true};
        rig.Start(operation);
        rig.Run();
        EXPECT_EQ(rig.user.retryQuestions, 1);
        ExpectFinished(rig, operation, LinkOutcome::Succeeded);
        // After the restart's wake-up, identification and password the lost block comes first.
        const auto& sent = rig.port.sent;
        // The first end frame marks the restart; after it come the wake-up, the identification
        // request, the password request and the block at 0x0500 that went unanswered.
        const auto restart = std::find(sent.begin(), sent.end(), kEnd);
        ASSERT_NE(restart, sent.end());
        ASSERT_GE(sent.end() - restart, 5);
        EXPECT_EQ(restart[1], kWakeup);
        EXPECT_EQ(restart[3], Request(0x0040));
        EXPECT_EQ(AddressOf(restart[4]), 0x0500);
        if (operation == LinkOperation::Read) {
            EXPECT_TRUE(SameBytes(rig.data.imageAtTakeOver, rig.radio.Memory(), 0x10, 0x23F0));
        } else {
            const std::set<std::uint16_t> stored(rig.radio.StoredAddresses().begin(),
                                                 rig.radio.StoredAddresses().end());
            // Counted as a set, because a block can reach the radio more than once; all 557
            // distinct blocks arrived.
            EXPECT_EQ(stored.size(), kBlocksOfFullWrite + 0u);
            EXPECT_TRUE(SameBytes(rig.radio.Memory(), rig.image, 0x0170, 0x23F0));
        }
    }
}

TEST(LinkTimeouts, RestartAndEndFrames) {
    // An unanswered restart asks again; Retry sends the end frame once more.
    LinkRig rig;
    rig.Start(LinkOperation::Read);
    rig.AnswerFrames(2);
    rig.user.retryAnswers = {true, true, false};
    // Three unanswered password requests lead to the first question; Retry sends the end frame.
    for (int attempt = 0; attempt < 3; ++attempt)
        rig.timer.Fire(); // the password block never comes
    ASSERT_EQ(rig.LastSent(), kEnd);
    const std::size_t sent = rig.port.sent.size();
    // A restart gets one period only: one fire without its acknowledgement asks again.
    rig.timer.Fire();
    EXPECT_EQ(rig.user.retryQuestions, 2);
    ASSERT_EQ(rig.port.sent.size(), sent + 1);
    EXPECT_EQ(rig.LastSent(), kEnd);
    // The third answer is Cancel, which ends the read as failed.
    rig.timer.Fire();
    ExpectFinished(rig, LinkOperation::Read, LinkOutcome::Failed);

    // An unanswered end frame after the last block still counts as success.
    for (const LinkOperation operation : {LinkOperation::Read, LinkOperation::Write}) {
        // The radio never acknowledges the end frame, but the data was already complete, so the
        // outcome is success and a read still hands over its image.
        LinkRig quiet(test::PacedLine(), {}, {Fault("no-reply@end")});
        quiet.Start(operation);
        quiet.Run();
        ExpectFinished(quiet, operation, LinkOutcome::Succeeded);
        EXPECT_EQ(quiet.data.takeOvers, operation == LinkOperation::Read ? 1 : 0);
    }
}

TEST(LinkIdentity, ChecksByOperation) {
    // Model and version are checked for every operation, band and the killed and stunned flags
    // only for a write. Bands 3 and 7 pass for each other, a band byte of 0x3A outside the table
    // is let through, and killed is reported before stunned.
    const struct Case {
        const char* name;
        LinkOperation operation;
        std::string model;
        std::string version;
        std::uint8_t band;
        std::int16_t dataBand;
        bool killed, stunned;
        std::optional<LinkNotice> notice; // none: the identification passes
    } cases[] = {
        {"right radio", LinkOperation::Write, "KRV660", "V100", 49, 49, false, false, {}},
        {"wrong model", LinkOperation::Read, "KRV999", "V200", 49, 49, false, false,
         LinkNotice::WrongModel},
        {"wrong version", LinkOperation::Read, "KRV660", "V101", 49, 49, false, false,
         LinkNotice::WrongVersion},
        {"message read, wrong version", LinkOperation::MessageRead, "KRV660", "V101", 49, 49, false,
         false, LinkNotice::WrongVersion},
        {"read ignores band and status",
         LinkOperation::Read,
         "KRV660",
         "V100",
         0x33,
         49,
         true,
         true,
         {}},
        {"write, wrong band", LinkOperation::Write, "KRV660", "V100", 0x33, 49, true, true,
         LinkNotice::WrongBand},
        {"write, band byte outside the table",
         LinkOperation::Write,
         "KRV660",
         "V100",
         0x3A,
         0x30,
         false,
         false,
         {}},
        {"write, band 3 on data 7", LinkOperation::Write, "KRV660", "V100", 3, 7, false, false, {}},
        {"write, band 7 on data 3", LinkOperation::Write, "KRV660", "V100", 7, 3, false, false, {}},
        {"write, band 3 on data 49", LinkOperation::Write, "KRV660", "V100", 3, 49, false, false,
         LinkNotice::WrongBand},
        {"write, killed", LinkOperation::Write, "KRV660", "V100", 49, 49, true, false,
         LinkNotice::RadioKilled},
        {"write, killed and stunned", LinkOperation::Write, "KRV660", "V100", 49, 49, true, true,
         LinkNotice::RadioKilled},
        {"write, stunned", LinkOperation::Write, "KRV660", "V100", 49, 49, false, true,
         LinkNotice::RadioStunned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        rig.app.BandCode = c.dataBand;
        auto& identity = rig.radio.Identity();
        identity.model = c.model;
        identity.version = c.version;
        identity.band = c.band;
        identity.killed = c.killed;
        identity.stunned = c.stunned;
        rig.Start(c.operation);
        rig.AnswerFrames(2);
        // A passing identification lets the link go on to request the password block.
        if (!c.notice) {
            EXPECT_TRUE(rig.user.notices.empty());
            EXPECT_EQ(rig.LastSent(), Request(0x0040));
            continue;
        }
        // A refusal gives exactly one notice, naming the model the radio reported.
        EXPECT_EQ(rig.user.notices, std::vector{*c.notice});
        EXPECT_EQ(rig.user.noticeModels, std::vector{c.model});
        ExpectFinished(rig, c.operation, LinkOutcome::Failed);
        // The engine's Identity() still names KRV660 after a refusal.
        EXPECT_EQ(rig.engine.Identity().Model, "KRV660");
    }
}

TEST(LinkIdentity, OptionFlagsOnceSetStaySet) {
    const struct Case {
        std::array<std::int16_t, 4> before;
        std::uint8_t optionBits;
        std::array<std::int16_t, 4> after;
    } cases[] = {
        {{0, 0, 0, 0}, 0xF0, {1, 1, 1, 1}},
        {{1, 0, 0, 0}, 0x20, {1, 0, 1, 0}},
        {{0, 5, 0, 1}, 0x00, {0, 5, 0, 1}},
        {{0, 0, 0, 0}, 0x0F, {0, 0, 0, 0}},
    };
    // Flags are only ever set: 0xF0 sets all four, 0x20 only the third, a zero byte keeps even the
    // value 5, and the low nibble 0x0F sets none.
    for (const Case& c : cases) {
        LinkRig rig;
        rig.app.OptionFlags = c.before;
        rig.radio.Identity().options = c.optionBits;
        rig.radio.Identity().model = "OTHER"; // the flags are taken even from a refused radio
        rig.Start(LinkOperation::Read);
        rig.AnswerFrames(2);
        EXPECT_EQ(rig.app.OptionFlags, c.after) << int(c.optionBits);
        // The change is reported once per identification, also when no flag moved.
        EXPECT_EQ(rig.user.optionChanges, 1);
    }
}

// Writes the radio's password into its memory at 0x004C, inside the block at 0x0040 that each
// connection requests before the data.
void SetRadioPassword(LinkRig& rig, std::initializer_list<std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), rig.radio.Memory().bytes.begin() + 0x4C);
}

TEST(LinkPassword, DialogOnlyWhenThePasswordDiffers) {
    // The check ignores trailing blanks but not letter case; whatever was typed is kept even when
    // wrong, while Cancel keeps the earlier entry.
    const struct Case {
        const char* name;
        std::string entered;                            // before the read
        std::vector<std::optional<std::string>> dialog; // answers, if the dialog opens
        bool dialogShown;
        bool success;
        std::string after;
    } cases[] = {
        {"entered before", "ab", {}, false, true, "ab"},
        {"typed in the dialog", "", {"ab"}, true, true, "ab"},
        {"typed with a trailing blank", "", {"ab "}, true, true, "ab"},
        {"wrong in the dialog", "", {"xy"}, true, false, "xy"},
        {"letter case differs", "", {"AB"}, true, false, "AB"},
        {"dialog cancelled", "zz", {std::nullopt}, true, false, "zz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        // The radio's password is ab, padded with zero bytes.
        SetRadioPassword(rig, {'a', 'b', 0x00, 0x00});
        rig.app.RadioPassword = c.entered;
        // Queued dialog answers; nullopt stands for a cancelled dialog.
        rig.user.passwordAnswers = {c.dialog.begin(), c.dialog.end()};
        rig.Start(LinkOperation::Read);
        rig.Run();
        EXPECT_EQ(rig.user.passwordShown.size(), c.dialogShown ? 1u : 0u);
        if (c.dialogShown) {
            // The dialog opens showing the password entered before.
            EXPECT_EQ(rig.user.passwordShown[0], c.entered);
        }
        EXPECT_EQ(rig.app.RadioPassword, c.after);
        ExpectFinished(rig, LinkOperation::Read,
                       c.success ? LinkOutcome::Succeeded : LinkOutcome::Failed);
        EXPECT_EQ(rig.data.takeOvers, c.success ? 1 : 0);
        // After a right password from the dialog the connection starts again from the wake-up, so
        // the password block is requested twice: 2 + 574 requests.
        if (c.success && c.dialogShown) {
            // The connection was started again from the wake-up.
            EXPECT_EQ(std::count(rig.port.sent.begin(), rig.port.sent.end(), kWakeup), 2);
            EXPECT_EQ(rig.SentFrames(0x52).size(), 2u + kReadRequestsOfFullRead);
        }
    }
}

TEST(LinkPassword, EmptyRadioPasswordNeedsNoDialog) {
    // An all-zero and an all-0xFF password both mean the radio has none, so no dialog opens.
    for (const std::uint8_t fill : {0x00, 0xFF}) {
        LinkRig rig;
        SetRadioPassword(rig, {fill, fill, fill, fill});
        rig.Start(LinkOperation::MessageRead);
        rig.Run();
        EXPECT_TRUE(rig.user.passwordShown.empty());
        ExpectFinished(rig, LinkOperation::MessageRead, LinkOutcome::Succeeded);
    }
}

TEST(LinkFactory, ReadTakesTheTuningBytesFirst) {
    for (const bool factory : {true, false}) {
        SCOPED_TRACE(factory);
        LinkRig rig;
        rig.app.FactoryMode = factory;
        rig.Start(LinkOperation::Read);
        rig.Run();
        const auto requests = rig.SentFrames(0x52);
        ASSERT_GE(requests.size(), 3u);
        // In factory mode the 16 tuning bytes at 0x0000 are requested right after the password
        // block, before the normal range from 0x0010.
        EXPECT_EQ(requests[1], factory ? Request(0x0000) : Request(0x0010));
        EXPECT_EQ(requests.size(), (factory ? 2u : 1u) + kReadRequestsOfFullRead);
        EXPECT_EQ(rig.data.testDataSets, factory ? 1 : 0);
        if (factory) {
            // The tuning bytes handed to the data model are the radio's first 16 bytes.
            EXPECT_TRUE(std::equal(rig.data.testData.begin(), rig.data.testData.end(),
                                   rig.radio.Memory().bytes.begin()));
        }
        ExpectFinished(rig, LinkOperation::Read, LinkOutcome::Succeeded);
    }
}

TEST(LinkFactory, WriteSendsTheTuningBytesKeepingTheRadiosOwnAndReadsThemBack) {
    LinkRig rig;
    rig.app.FactoryMode = true;
    for (std::size_t i = 0; i < 16; ++i)
        rig.data.testData[i] = static_cast<std::uint8_t>(i * 0x11);
    std::fill_n(rig.radio.Memory().bytes.begin(), 16, 0x5A);
    rig.Start(LinkOperation::Write);
    rig.Run();

    // Bytes 0, 1, 14 and 15 keep the radio's 0x5A; bytes 2 to 13 come from the document's tuning
    // data, i × 0x11.
    const std::vector<std::uint8_t> expected{0x5A, 0x5A, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                             0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0x5A, 0x5A};
    const auto& sent = rig.port.sent;
    ASSERT_GE(sent.size(), 10u);
    // The tuning step runs on its own: factory wake-up, identification, password request, a read
    // of 0x0000, then the write of the merged bytes.
    EXPECT_EQ(sent[0], kFactoryWakeup);
    EXPECT_EQ(sent[1], Bytes{0x02});
    EXPECT_EQ(sent[2], Request(0x0040));
    EXPECT_EQ(sent[3], Request(0x0000));
    EXPECT_EQ(sent[4], FrameOf(0x0000, expected));
    // Then the ordinary write on the same connection.
    EXPECT_EQ(sent[5], kWakeup);
    EXPECT_EQ(sent[6], Bytes{0x02});
    EXPECT_EQ(sent[7], Request(0x0040));
    EXPECT_EQ(AddressOf(sent[8]), 0x0100);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), rig.radio.Memory().bytes.begin()));
    // One tuning block plus the 557 ordinary blocks.
    EXPECT_EQ(rig.radio.StoredAddresses().size(), 1u + kBlocksOfFullWrite);
    // The read-back begins with the tuning bytes.
    const auto requests = rig.SentFrames(0x52);
    // The tuning step's password and 0x0000, the ordinary write's password, then the read-back of
    // 0x0000 and of every written block: 4 + 557.
    ASSERT_EQ(requests.size(), 4u + kBlocksOfFullWrite);
    EXPECT_EQ(requests[3], Request(0x0000));
    EXPECT_EQ(requests[4], Request(0x0100));
    ExpectFinished(rig, LinkOperation::Write, LinkOutcome::Succeeded);
}

// A write that reports success has put the tuning bytes in: a factory wake-up that goes
// unanswered is repeated as such, also after the user's Retry.
TEST(LinkFactory, RetriesKeepTheTuningBytesStep) {
    // One lost reply is covered by the timer's attempts; three lost replies reach the question,
    // answered Retry.
    for (const char* fault : {"no-reply@factory-wakeup", "no-reply@factory-wakeup*3"}) {
        SCOPED_TRACE(fault);
        LinkRig rig(test::PacedLine(), {}, {Fault(fault)});
        rig.app.FactoryMode = true;
        rig.user.retryAnswers = {true};
        rig.data.testData.fill(0x77);
        rig.Start(LinkOperation::Write);
        rig.Run();
        ExpectFinished(rig, LinkOperation::Write, LinkOutcome::Succeeded);
        // Only one ordinary wake-up: each retry repeated the factory wake-up and did not jump
        // ahead to the ordinary write.
        EXPECT_EQ(std::count(rig.port.sent.begin(), rig.port.sent.end(), kWakeup), 1);
        // Byte 2 holds tuning data, so the tuning block reached the radio.
        EXPECT_EQ(rig.radio.Memory().bytes[2], 0x77);
    }
}

TEST(LinkFactory, TestDataFrameAnsweredWithResendGoesAgain) {
    LinkRig rig;
    rig.app.FactoryMode = true;
    rig.Start(LinkOperation::Write);
    rig.AnswerFrames(4); // wake-up, identification, password, test data request
    const Bytes testFrame = rig.LastSent();
    ASSERT_EQ(AddressOf(testFrame), 0x0000);
    ASSERT_EQ(testFrame[0], 0x57);
    rig.Wait();
    rig.port.Arrive({0x0A});
    // Factory wake-up, identification request, password request, tuning read, tuning write and its
    // repeat: six frames.
    ASSERT_EQ(rig.port.sent.size(), 6u);
    EXPECT_EQ(rig.LastSent(), testFrame);
    rig.Wait();
    rig.port.Arrive({0x06});
    // Once acknowledged, the tuning step is over and the ordinary write begins with its wake-up.
    EXPECT_EQ(rig.LastSent(), kWakeup);
}

TEST(LinkFactory, LostTestDataReplies) {
    const struct Case {
        const char* name;
        LinkOperation operation;
        const char* fault;
        // A lost answer to the tuning read fails a read at once but asks during a write, where
        // Retry then completes it; a lost acknowledgement of the tuning write fails without a
        // question.
        bool asks;    // otherwise the connection fails at once
        bool success; // after Retry
    } cases[] = {
        {"read, test data", LinkOperation::Read, "no-reply@read:0x0000", false, false},
        {"write, test data", LinkOperation::Write, "no-reply@read:0x0000", true, true},
        {"write, acknowledge of the test data", LinkOperation::Write, "no-reply@data:0x0000", false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig(test::PacedLine(), {}, {Fault(c.fault)});
        rig.app.FactoryMode = true;
        rig.user.retryAnswers = {true};
        // Starts true, so only a question put with the port closed passes the check below.
        bool openDuringQuestion = true;
        rig.user.duringQuestion = [&] { openDuringQuestion = rig.port.IsOpen(); };
        rig.Start(c.operation);
        rig.Run();
        EXPECT_EQ(rig.user.retryQuestions, c.asks ? 1 : 0);
        if (c.asks) {
            EXPECT_FALSE(openDuringQuestion);
        }
        EXPECT_EQ(rig.user.result.Succeeded(), c.success);
        EXPECT_EQ(rig.user.finishedCount, 1);
    }
}

// A port that goes away ends the connection as failed and leaves the records alone.
TEST(LinkPortFailure, EndsTheConnectionCleanly) {
    const struct Case {
        const char* name;
        LinkOperation operation;
        bool vanish; // otherwise the port refuses to write
    } cases[] = {
        {"read, adapter removed", LinkOperation::Read, true},
        {"read, write fails", LinkOperation::Read, false},
        {"write, adapter removed", LinkOperation::Write, true},
        {"write, write fails", LinkOperation::Write, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        rig.Start(c.operation);
        // Runs until the last frame sent is a block frame for 0x0800, partway through the
        // transfer.
        rig.loop.RunWhile([&] {
            return rig.engine.Busy() && !(rig.LastSent().size() >= 4 && rig.LastSent()[0] != 0x45 &&
                                          AddressOf(rig.LastSent()) == 0x0800);
        });
        if (c.vanish) {
            // Vanish ends the connection on its own; an unwritable port fails on the next send,
            // which Run drives.
            rig.port.Vanish();
        } else {
            rig.port.writable = false;
            rig.Run();
        }
        EXPECT_EQ(rig.data.takeOvers, 0);
        ExpectFinished(rig, c.operation, LinkOutcome::Failed);
        // A port lost mid-transfer gives no notice, only the failed result.
        EXPECT_TRUE(rig.user.notices.empty());
        // Late events change nothing.
        rig.port.Open(0, "");
        rig.port.Arrive({0x06});
        rig.engine.OnReplyTimeout();
        EXPECT_EQ(rig.user.finishedCount, 1);
    }
}

TEST(LinkPortFailure, AdapterRemovedWhileTheUserIsAsked) {
    for (const bool retry : {true, false}) {
        LinkRig rig;
        rig.Start(LinkOperation::Read);
        rig.AnswerFrames(3);
        rig.user.retryAnswers = {retry};
        // The port vanishes while the question is open; whatever the answer, the read ends failed.
        rig.user.duringQuestion = [&] { rig.port.Vanish(); };
        for (int attempt = 0; attempt < 3; ++attempt)
            rig.timer.Fire();
        ExpectFinished(rig, LinkOperation::Read, LinkOutcome::Failed);
    }
}

TEST(LinkPortFailure, WakeupOnAPortThatCannotBeOpenedOrWritten) {
    // Retry after three silent wake-ups reopens the port, which fails now.
    LinkRig reopen;
    reopen.Start(LinkOperation::Read);
    reopen.user.retryAnswers = {true};
    // Start has already opened the port, so this refusal only takes effect when Retry reopens it
    // after the third silent wake-up.
    reopen.port.openable = false;
    reopen.port.refusal = PortOpenFailure::InUse; // another program took it meanwhile
    for (int attempt = 0; attempt < 3; ++attempt)
        reopen.timer.Fire();
    EXPECT_EQ(reopen.user.notices, std::vector{LinkNotice::PortInUse});
    ExpectFinished(reopen, LinkOperation::Read, LinkOutcome::Failed);

    // The port is open but takes no bytes: the wake-up says so, as any wake-up failure does.
    for (const bool factory : {false, true}) {
        LinkRig rig;
        rig.app.FactoryMode = factory;
        // Open comes first, so the port accepts being opened but refuses the wake-up bytes that
        // Start then sends, in normal and factory mode alike.
        ASSERT_TRUE(rig.engine.Open(LinkOperation::Write));
        rig.port.writable = false;
        rig.engine.Start();
        EXPECT_EQ(rig.user.notices, std::vector{LinkNotice::PortUnavailable}) << factory;
        ExpectFinished(rig, LinkOperation::Write, LinkOutcome::Failed);
    }
}

} // namespace
} // namespace krv
