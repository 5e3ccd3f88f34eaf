// What a real serial line does to the radio's replies: pieces, late and repeated acknowledges,
// stray bytes. A reply is judged once it is complete; a write never counts as done unless every
// block it sent is in the radio.

#include "link/link_engine.h"
#include "link/support/link_rig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace krv {
namespace {

using test::LinkRig;

// The radio's reply to the wake-up frame: 'Q', 'X', 06.
const Bytes kWakeupAck{0x51, 0x58, 0x06};

sim::NamedFault Fault(const std::string& text) {
    std::string error;
    // A text that does not parse fails the test with the parser's message and returns a default
    // NamedFault, so the run still goes on.
    const auto fault = sim::ParseNamedFault(text, error);
    EXPECT_TRUE(fault) << error;
    return fault.value_or(sim::NamedFault{});
}

std::vector<sim::NamedFault> Faults(std::initializer_list<const char*> texts) {
    std::vector<sim::NamedFault> faults;
    for (const char* text : texts)
        faults.push_back(Fault(text));
    return faults;
}

// A reply cut where `cuts` says (offsets into it).
std::vector<Bytes> Pieces(const Bytes& reply, std::vector<std::size_t> cuts) {
    std::vector<Bytes> pieces;
    std::size_t from = 0;
    // Cuts must rise and stay within the reply. The size is appended so the last piece runs to the
    // end: a 16-byte reply cut at {8} gives bytes 0-7 and 8-15, and no cuts give the whole reply
    // as one piece.
    cuts.push_back(reply.size());
    for (const std::size_t to : cuts) {
        pieces.emplace_back(reply.begin() + static_cast<std::ptrdiff_t>(from),
                            reply.begin() + static_cast<std::ptrdiff_t>(to));
        from = to;
    }
    return pieces;
}

std::vector<std::size_t> EveryByte(std::size_t size) {
    std::vector<std::size_t> cuts;
    // Cuts at 1 to size-1, so a 22-byte block arrives as 22 one-byte pieces.
    for (std::size_t i = 1; i < size; ++i)
        cuts.push_back(i);
    return cuts;
}

// A timer tick never came: the link moved on from the pieces alone.
TEST(LinkPieces, EverySplitOfEveryReplyReachesTheNextStep) {
    // The identification reply is sixteen bytes with zero option and status bytes. A block reply
    // is 22 bytes: four header bytes, sixteen data bytes, the checksum and 06.
    const Bytes ident{0x49, 'K', 'R', 'V', '6', '6', '0', 0, 49, 'V', '1', '0', '0', 0, 0, 0x06};
    const struct Case {
        const char* name;
        std::size_t step; // the reply to frame `step` of a read
        Bytes stray;      // arrives first, on its own
        std::vector<std::size_t> cuts;
    } cases[] = {
        {"[QX06]", 0, {}, {}},
        {"[Q][X][06]", 0, {}, {1, 2}},
        {"[QX][06]", 0, {}, {2}},
        {"[Q][X06]", 0, {}, {1}},
        {"[06] left from before, then [QX06]", 0, {0x06}, {}},
        {"identification 1+15", 1, {}, {1}},
        {"identification 8+8", 1, {}, {8}},
        {"identification byte by byte", 1, {}, EveryByte(16)},
        {"block 1+21", 3, {}, {1}},
        {"block 10+12", 3, {}, {10}},
        {"block byte by byte", 3, {}, EveryByte(22)},
        {"block after a stray byte", 3, {0x00}, {}},
        {"block after a stray start of a block", 3, {0x57, 0x00}, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        rig.Start(LinkOperation::Read);
        rig.AnswerFrames(c.step);
        const Bytes reply = c.step == 0 ? kWakeupAck : c.step == 1 ? ident : rig.RadioBlock(0x0010);
        // The count of frames sent so far is the yardstick. No piece before the last may add a
        // frame, and the complete reply must add exactly one.
        const std::size_t sent = rig.port.sent.size();
        if (!c.stray.empty())
            rig.port.Arrive(c.stray);
        for (const Bytes& piece : Pieces(reply, c.cuts)) {
            ASSERT_EQ(rig.port.sent.size(), sent) << "judged before it was complete";
            rig.port.Arrive(piece);
        }
        ASSERT_EQ(rig.port.sent.size(), sent + 1);
        EXPECT_EQ(rig.engine.Context().State, c.step == 0   ? LinkState::AwaitIdentification
                                              : c.step == 1 ? LinkState::AwaitPasswordBlock
                                                            : LinkState::Transfer);
        // The next request is for 0x0020, and the sixteen data bytes, between the header and the
        // checksum and 06, land at 0x10 in the image.
        if (c.step == 3) {
            EXPECT_EQ(rig.LastSent(), (Bytes{0x52, 0x00, 0x20, 0x10}));
            EXPECT_TRUE(
                std::equal(reply.begin() + 4, reply.end() - 2, rig.image.bytes.begin() + 0x10));
        }
    }
}

TEST(LinkPieces, CompleteBlockWithAStrayByteBehindItIsTaken) {
    LinkRig rig;
    rig.Start(LinkOperation::Read);
    rig.AnswerFrames(3);
    Bytes reply = rig.RadioBlock(0x0010);
    // The zero byte after a complete block does not stop it being taken, although IsDataFrameFor
    // refuses a frame with a trailing byte; the read of 0x0020 still goes out.
    reply.push_back(0x00);
    rig.port.Arrive(reply);
    EXPECT_EQ(rig.LastSent(), (Bytes{0x52, 0x00, 0x20, 0x10}));
}

TEST(LinkPieces, WholeTransfersOverEveryKindOfDelivery) {
    for (const sim::Delivery delivery :
         {sim::Delivery::Whole, sim::Delivery::Bytes, sim::Delivery::RandomSplit}) {
        for (const LinkOperation operation : {LinkOperation::Read, LinkOperation::Write}) {
            SCOPED_TRACE(testing::Message() << int(delivery) << " " << int(operation));
            LinkRig rig(test::PacedLine(delivery));
            rig.app.FactoryMode = true; // the factory steps have their own wake-up and frames
            rig.image.bytes.fill(0x3C);
            rig.Start(operation);
            rig.Run();
            EXPECT_TRUE(rig.user.result.Succeeded());
            EXPECT_EQ(rig.user.retryQuestions, 0);
            EXPECT_FALSE(rig.engine.Context().Irregular);
            const auto& memory = rig.radio.Memory().bytes;
            // A read is compared with the image as it was when the data was taken over, and a
            // write with the image that was sent, both over 0x0170-0x23EF.
            const auto& image =
                operation == LinkOperation::Read ? rig.data.imageAtTakeOver.bytes : rig.image.bytes;
            EXPECT_TRUE(std::equal(memory.begin() + 0x0170, memory.begin() + 0x23F0,
                                   image.begin() + 0x0170));
        }
    }
}

// The scenarios of a radio that acknowledges late, twice, or refuses a block: whatever happens,
// the write succeeds only with every block in the radio.
struct AckScenario {
    const char* name;
    std::vector<const char*> faults;
};

// The fault texts give a delay in ms after "late=" and the block address after "@data:".
const AckScenario kAckScenarios[] = {
    // Busy 350 ms on 0x0180, past the reply timer, then 0A once at 0x0800.
    {"late acknowledge, then 0A", {"late=350@data:0x0180", "refuse@data:0x0800"}},
    {"late acknowledge after the quiet wait", {"late=700@data:0x0180"}},
    {"duplicated acknowledge", {"duplicate@data:0x0200"}},
    {"duplicated acknowledge, then 0A", {"duplicate@data:0x0200", "refuse@data:0x0800"}},
    {"duplicated acknowledge, then no reply", {"duplicate@data:0x0200", "no-reply@data:0x0210"}},
    {"duplicated acknowledge with a stray byte", {"duplicate@data:0x0200", "garbage@data:0x0300"}},
    {"late and duplicated", {"late=400@data:0x0400", "duplicate@data:0x0400"}},
    {"duplicated acknowledge of the last block", {"duplicate@data:0x23E0"}},
    {"late acknowledge of the test data", {"late=350@data:0x0000"}},
};

// Exactly one finish is required. A failed write passes, but a success must have every 16-byte
// block from 0x0100 to 0x23E0 in the radio apart from 0x0150 and 0x0160. That is 559 blocks less
// 2, or 557, the number of read-back requests counted below.
void ExpectEveryBlockStoredOrFailure(const LinkRig& rig) {
    ASSERT_EQ(rig.user.finishedCount, 1);
    if (!rig.user.result.Succeeded())
        return;
    const auto& memory = rig.radio.Memory().bytes;
    const auto& image = rig.image.bytes;
    for (int address = 0x0100; address < 0x23F0; address += 16) {
        if (address >= 0x0150 && address < 0x0170)
            continue;
        ASSERT_TRUE(std::equal(memory.begin() + address, memory.begin() + address + 16,
                               image.begin() + address))
            << "success reported with block " << std::hex << address << " not written";
    }
}

TEST(LinkAcknowledges, NoLateOrRepeatedAcknowledgeHidesAHole) {
    for (const bool verify : {true, false}) {
        // Each scenario runs with and without read-back, on a paced line delivering whole replies
        // or single bytes, and on an unpaced line delivering single bytes.
        for (const sim::LineSettings& line :
             {test::PacedLine(sim::Delivery::Whole), test::PacedLine(sim::Delivery::Bytes),
              test::UnpacedLine(sim::Delivery::Bytes)}) {
            for (const AckScenario& scenario : kAckScenarios) {
                SCOPED_TRACE(testing::Message()
                             << scenario.name << ", baud " << line.baud << ", delivery "
                             << int(line.delivery) << (verify ? "" : ", no read-back"));
                std::vector<sim::NamedFault> faults;
                for (const char* text : scenario.faults)
                    faults.push_back(Fault(text));
                LinkRig rig(line, {}, faults);
                rig.app.FactoryMode = true;
                rig.engine.SetVerifyEveryWrite(verify);
                // Each byte gets the low byte of i*3+1, so neighbouring blocks differ by 48 per
                // byte and any block left unwritten shows in the comparison.
                for (std::size_t i = 0; i < rig.image.bytes.size(); ++i)
                    rig.image.bytes[i] = static_cast<std::uint8_t>(i * 3 + 1);
                rig.Start(LinkOperation::Write);
                rig.Run();
                // On the unpaced line, whose baud is not above 0, a failure is allowed; only a
                // success that left a block out fails the test.
                ExpectEveryBlockStoredOrFailure(rig);
                // On a line that keeps its pace every one of these comes through.
                if (line.baud > 0) {
                    EXPECT_TRUE(rig.user.result.Succeeded());
                }
            }
        }
    }
}

TEST(LinkAcknowledges, LateAcknowledgeCountsForItsBlockWhichDoesNotGoAgain) {
    LinkRig rig(test::PacedLine(), {}, Faults({"late=350@data:0x0180"}));
    rig.engine.SetVerifyEveryWrite(false);
    rig.Start(LinkOperation::Write);
    rig.Run();
    EXPECT_TRUE(rig.user.result.Succeeded());
    const auto frames = rig.SentFrames(0x57);
    // Block 0x0180 is acknowledged late but sent only once.
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(),
                            [](const Bytes& f) { return test::AddressOf(f) == 0x0180; }),
              1);
    // BlockRetries counts blocks from 0x0100, so 0x0180 is entry (0x0180 - 0x0100) / 16 = 8.
    EXPECT_EQ(rig.engine.Context().BlockRetries[(0x0180 - 0x0100) / 16], 3);
    // It was irregular all the same: the write was read back.
    EXPECT_TRUE(rig.engine.Context().Irregular);
    // One read request plus the 557 read-backs. Verify is off, so the read-backs come only from
    // the write being marked irregular.
    EXPECT_EQ(rig.SentFrames(0x52).size(), 1u + 557u);
}

TEST(LinkAcknowledges, AcknowledgeFasterThanTheLineIsTakenForAnEarlierOne) {
    // The radio's second 06 for 0x0200 comes a byte's time after the first, long before the
    // next block could have crossed the line: it is not that block's.
    LinkRig rig(test::PacedLine(sim::Delivery::Bytes), {}, Faults({"duplicate@data:0x0200"}));
    rig.engine.SetVerifyEveryWrite(false);
    rig.Start(LinkOperation::Write);
    rig.Run();
    EXPECT_TRUE(rig.user.result.Succeeded());
    EXPECT_TRUE(rig.engine.Context().Irregular);
    EXPECT_EQ(rig.user.retryQuestions, 0);
    // With verify off the read-back still happens, because the second 06 arriving early marked the
    // write irregular.
    EXPECT_EQ(rig.SentFrames(0x52).size(), 1u + 557u) << "read back";
}

TEST(LinkAcknowledges, ResendRequestAndStrayBytesMakeTheWriteReadBack) {
    for (const char* fault :
         {"refuse@data:0x0800", "garbage@data:0x0800", "no-reply@data:0x0800"}) {
        SCOPED_TRACE(fault);
        LinkRig rig(test::PacedLine(), {}, Faults({fault}));
        rig.engine.SetVerifyEveryWrite(false);
        rig.Start(LinkOperation::Write);
        rig.Run();
        EXPECT_TRUE(rig.user.result.Succeeded());
        EXPECT_TRUE(rig.engine.Context().Irregular);
        EXPECT_EQ(rig.SentFrames(0x52).size(), 1u + 557u);
    }
}

// A port that records the order of what the link asks of it.
class CallLog final : public SerialPort {
public:
    // Wraps another port. Drain and Write note a letter before forwarding and the other calls only
    // forward, so the log holds the order of drains and writes.
    explicit CallLog(SerialPort& port)
        : port(port) {}
    bool Open(int number, const std::string& device) override { return port.Open(number, device); }
    void Close() override { port.Close(); }
    bool IsOpen() const override { return port.IsOpen(); }
    void Drain() override {
        calls.push_back('D');
        port.Drain();
    }
    void SetReceiveThreshold(std::size_t count) override { port.SetReceiveThreshold(count); }
    bool Write(const Bytes& bytes) override {
        calls.push_back('W');
        return port.Write(bytes);
    }
    Bytes TakeAllInput() override { return port.TakeAllInput(); }

    SerialPort& port;
    // One letter per call, in order: 'D' for a drain and 'W' for a write.
    std::string calls;
};

TEST(LinkAcknowledges, EveryFrameWaitsForTheOneBeforeToLeave) {
    LinkRig rig;
    CallLog log(rig.port);
    // The engine writes through the log instead of rig.port, and the port's events are pointed at
    // this engine so that the replies reach it.
    LinkEngine engine(rig.app, rig.image, log, rig.timer, rig.user, rig.data);
    rig.port.SetEventHandler(&engine);
    ASSERT_TRUE(engine.Open(LinkOperation::Write));
    engine.Start();
    rig.loop.RunWhile([&] { return engine.Busy(); });
    EXPECT_TRUE(rig.user.result.Succeeded());
    ASSERT_FALSE(log.calls.empty());
    // "WW" in the log would mean a write sent without a drain after the one before it, and the
    // very first call must also be a drain.
    EXPECT_EQ(log.calls.find("WW"), std::string::npos) << "a write without a drain before it";
    EXPECT_EQ(log.calls.front(), 'D');
}

} // namespace
} // namespace krv
