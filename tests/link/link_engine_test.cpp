#include "link/link_engine.h"
#include "link/link_frames.h"
#include "link/support/link_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace krv {
namespace {

using test::LinkRig;
using test::Repeat;

constexpr int kReadRequestsOfFullRead = 574;
constexpr int kBlocksOfFullWrite = 557;

// Brings a fresh connection forward by letting the radio answer `steps` frames:
// 0 awaits the wake-up acknowledge, 1 the identification, 2 the password block, 3 the first
// block's reply.
void Advance(LinkRig& rig, int steps) {
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(rig.AnswerLast());
}

int AddressOf(const Bytes& frame) {
    return frame[1] * 256 + frame[2];
}

void ExpectFinished(const LinkRig& rig, LinkOperation operation, bool success,
                    const std::string& text) {
    EXPECT_EQ(rig.user.finishedCount, 1);
    EXPECT_EQ(rig.user.finishedOperation, operation);
    EXPECT_EQ(rig.user.finishedSuccess, success);
    EXPECT_EQ(rig.user.finishedText, text);
    EXPECT_FALSE(rig.port.open);
    EXPECT_FALSE(rig.timer.active);
    EXPECT_EQ(rig.engine.Context().Operation, kOperationNone);
    EXPECT_EQ(rig.engine.Context().State, kStateIdle);
}

TEST(LinkTransfer, ReadMovesEveryBlockThenTakesTheImageOver) {
    LinkRig rig;
    rig.codeplug.image.bytes.fill(0xEE);
    rig.Start(kOperationRead);
    rig.Pump();

    ASSERT_GE(rig.port.sent.size(), 3u);
    EXPECT_EQ(rig.port.sent[0], kWakeupFrame);
    EXPECT_EQ(rig.port.sent[1], Bytes{0x02});
    EXPECT_EQ(rig.port.sent.back(), kEndFrame);
    const auto requests = rig.SentFrames(kReadCommand);
    ASSERT_EQ(requests.size(), 1u + kReadRequestsOfFullRead);
    EXPECT_EQ(requests[0], ReadRequest(0x0040, 16));
    for (int i = 0; i < kReadRequestsOfFullRead; ++i)
        ASSERT_EQ(requests[1 + i], ReadRequest(0x0010 + 16 * i, 16)) << "request " << i;

    ASSERT_EQ(rig.data.takeOvers, 1);
    const auto& image = rig.data.imageAtTakeOver.bytes;
    EXPECT_TRUE(
        std::equal(image.begin() + 0x10, image.begin() + 0x23F0, rig.radio.memory.begin() + 0x10));
    EXPECT_TRUE(std::all_of(image.begin(), image.begin() + 0x10, [](auto b) { return b == 0xEE; }));
    EXPECT_TRUE(std::all_of(image.begin() + 0x23F0, image.end(), [](auto b) { return b == 0xEE; }));
    EXPECT_EQ(rig.data.takenOver.BandCode, 49);
    EXPECT_EQ(rig.data.takenOver.BandText, "band 49");
    ExpectFinished(rig, kOperationRead, true, test::kReadDone);

    const auto& progress = rig.user.progress;
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin() + 1, progress.end(), std::less_equal<>{}) &&
                std::adjacent_find(progress.begin() + 1, progress.end()) == progress.end());
}

TEST(LinkTransfer, WriteSendsTheImageButNeverTheRadiosOwnBlocks) {
    LinkRig rig;
    for (std::size_t i = 0; i < rig.codeplug.image.bytes.size(); ++i)
        rig.codeplug.image.bytes[i] = static_cast<std::uint8_t>(i % 251);
    const auto before = rig.radio.memory;
    rig.Start(kOperationWrite);
    rig.Pump();

    const auto& written = rig.radio.writtenAddresses;
    ASSERT_EQ(written.size(), static_cast<std::size_t>(kBlocksOfFullWrite));
    std::vector<int> expected;
    for (int address = 0x0100; address <= 0x23E0; address += 16) {
        if (address < 0x0150 || address > 0x016F)
            expected.push_back(address);
    }
    EXPECT_EQ(written, expected);
    const auto& memory = rig.radio.memory;
    const auto& image = rig.codeplug.image.bytes;
    EXPECT_TRUE(std::equal(memory.begin() + 0x100, memory.begin() + 0x150, image.begin() + 0x100));
    EXPECT_TRUE(std::equal(memory.begin() + 0x170, memory.begin() + 0x23F0, image.begin() + 0x170));
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + 0x100, before.begin()));
    EXPECT_TRUE(std::equal(memory.begin() + 0x150, memory.begin() + 0x170, before.begin() + 0x150));
    EXPECT_TRUE(std::equal(memory.begin() + 0x23F0, memory.end(), before.begin() + 0x23F0));
    EXPECT_EQ(rig.data.takeOvers, 0);
    ExpectFinished(rig, kOperationWrite, true, test::kWriteDone);
    EXPECT_EQ(rig.user.progress.back(), 100);
}

TEST(LinkTransfer, MessageReadFetchesOnlyTheMessageBlock) {
    LinkRig rig;
    rig.Start(kOperationMessageRead);
    rig.Pump();
    const auto requests = rig.SentFrames(kReadCommand);
    ASSERT_EQ(requests.size(), 16u);
    EXPECT_EQ(AddressOf(requests[1]), 0x0010);
    EXPECT_EQ(AddressOf(requests.back()), 0x00F0);
    EXPECT_EQ(rig.data.messageDecodes, 1);
    EXPECT_EQ(rig.data.takeOvers, 0);
    EXPECT_TRUE(rig.user.progress.empty());
    ExpectFinished(rig, kOperationMessageRead, true, "");
}

TEST(LinkTransfer, RangesAndRetryTables) {
    struct Case {
        LinkOperation operation;
        int start, current, end;
        std::size_t retryEntries;
    };
    for (const Case& c : {Case{kOperationRead, 0x0010, 0x0000, 0x23E0, 1023},
                          Case{kOperationWrite, 0x0100, 0x00F0, 0x23E0, 1008},
                          Case{kOperationMessageRead, 0x0010, 0x0000, 0x00FF, 1023}}) {
        LinkRig rig;
        rig.engine.Context().Operation = c.operation;
        ASSERT_TRUE(rig.engine.OpenLink());
        const LinkContext& context = rig.engine.Context();
        EXPECT_EQ(context.StartAddress, c.start);
        EXPECT_EQ(context.CurrentAddress, c.current);
        EXPECT_EQ(context.EndAddress, c.end);
        EXPECT_EQ(context.BlockRetries.size(), c.retryEntries);
        EXPECT_TRUE(std::ranges::all_of(context.BlockRetries, [](auto n) { return n == 3; }));
        EXPECT_EQ(context.State, kStateIdle);
        EXPECT_TRUE(rig.port.open);
    }
}

TEST(LinkTransfer, OpenLinkFailures) {
    LinkRig noOperation;
    EXPECT_FALSE(noOperation.engine.OpenLink());
    EXPECT_EQ(noOperation.port.opens, 0);
    EXPECT_TRUE(noOperation.user.messages.empty());

    LinkRig noPort;
    noPort.port.openable = false;
    noPort.engine.Context().Operation = kOperationRead;
    EXPECT_FALSE(noPort.engine.OpenLink());
    EXPECT_EQ(noPort.user.messages, std::vector<std::string>{test::kPortError});
}

TEST(LinkTransfer, ProgressPercentages) {
    struct Case {
        LinkOperation operation;
        int address;
        int percent;
    };
    for (const Case& c : {Case{kOperationRead, 0x0020, 0}, Case{kOperationRead, 0x11F8, 50},
                          Case{kOperationRead, 0x23E0, 100}, Case{kOperationWrite, 0x0170, 1},
                          Case{kOperationWrite, 0x23E0, 100}}) {
        LinkRig rig;
        rig.engine.Context().Operation = c.operation;
        ASSERT_TRUE(rig.engine.OpenLink());
        rig.engine.Context().CurrentAddress = c.address;
        rig.engine.UpdateProgress();
        EXPECT_EQ(rig.engine.Context().LastPercent, c.percent) << std::hex << c.address;
        // Never backwards.
        rig.engine.Context().CurrentAddress = c.address - 0x100;
        rig.engine.UpdateProgress();
        EXPECT_EQ(rig.engine.Context().LastPercent, c.percent);
    }
}

// Each step takes only the reply it waits for; anything else is left to the reply timer.
TEST(LinkReceive, OnlyTheAwaitedReplyMovesTheLinkOn) {
    test::FakeRadio radio;
    const Bytes passwordBlock = *radio.Answer(ReadRequest(0x0040, 16));
    const struct Reply {
        const char* name;
        Bytes bytes;
        int acceptedAtStep; // the Advance steps of a read at which this reply counts
    } replies[] = {
        {"acknowledge", {0x06}, -1},
        {"resend request", {0x0A}, -1},
        {"wake-up acknowledge", kWakeupAck, 0},
        {"identification", radio.IdentificationBlock(), 1},
        {"password block", passwordBlock, 2},
        {"block 0x0010", *radio.Answer(ReadRequest(0x0010, 16)), 3},
        {"block 0x0000", *radio.Answer(ReadRequest(0x0000, 16)), -1},
        {"noise", {0x51, 0x58}, -1},
    };
    for (int step = 0; step <= 3; ++step) {
        for (const Reply& reply : replies) {
            LinkRig rig;
            rig.Start(kOperationRead);
            Advance(rig, step);
            const std::size_t sent = rig.port.sent.size();
            const auto state = rig.engine.Context().State;
            rig.port.Arrive(reply.bytes);
            const bool moved = rig.port.sent.size() > sent;
            EXPECT_EQ(moved, reply.acceptedAtStep == step) << reply.name << " at step " << step;
            if (!moved) {
                EXPECT_EQ(rig.engine.Context().State, state) << reply.name;
                EXPECT_TRUE(rig.timer.active) << reply.name;
            }
        }
    }
}

TEST(LinkReceive, ReplyIsJudgedWhenTheThresholdIsReached) {
    LinkRig rig;
    rig.Start(kOperationRead);
    Advance(rig, 3);
    ASSERT_EQ(rig.port.threshold, 22u);
    const Bytes block = *rig.radio.Answer(rig.port.sent.back());
    rig.port.Arrive(Bytes(block.begin(), block.begin() + 10));
    EXPECT_EQ(rig.port.sent.back(), ReadRequest(0x0010, 16)) << "judged before it was complete";
    rig.port.Arrive(Bytes(block.begin() + 10, block.end()));
    EXPECT_EQ(rig.port.sent.back(), ReadRequest(0x0020, 16));

    // One byte too many: the size test fails and the block is asked for again after the timeout.
    Bytes next = *rig.radio.Answer(rig.port.sent.back());
    next.push_back(0x00);
    rig.port.Arrive(next);
    EXPECT_EQ(rig.port.sent.back(), ReadRequest(0x0020, 16));
    const std::size_t sent = rig.port.sent.size();
    rig.timer.Fire();
    ASSERT_EQ(rig.port.sent.size(), sent + 1);
    EXPECT_EQ(rig.port.sent.back(), ReadRequest(0x0020, 16));
}

TEST(LinkReceive, BadBlocksAreRequestedAgainThenTheUserIsAsked) {
    const struct Case {
        const char* name;
        void (*spoil)(Bytes&);
    } cases[] = {
        {"other address", [](Bytes& f) { f[2] = 0x20; }},
        {"other length", [](Bytes& f) { f[3] = 0x0F; }},
        {"bad checksum", [](Bytes& f) { f[10] ^= 0xFF; }},
        {"no trailer", [](Bytes& f) { f.back() = 0x00; }},
    };
    for (const Case& c : cases) {
        LinkRig rig;
        rig.Start(kOperationRead);
        Advance(rig, 3);
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_EQ(rig.port.sent.back(), ReadRequest(0x0010, 16)) << c.name;
            Bytes reply = *rig.radio.Answer(rig.port.sent.back());
            c.spoil(reply);
            rig.port.Arrive(reply);
            EXPECT_TRUE(rig.user.questions.empty()) << c.name;
            rig.timer.Fire();
        }
        EXPECT_EQ(rig.user.questions, std::vector<std::string>{test::kNoAnswer}) << c.name;
        EXPECT_EQ(rig.data.takeOvers, 0);
        ExpectFinished(rig, kOperationRead, false, test::kReadFailed);
    }
}

TEST(LinkReceive, WriteBlockAnsweredWithResendGoesAgainWithoutUsingAttempts) {
    LinkRig rig;
    rig.Start(kOperationWrite);
    Advance(rig, 3);
    const Bytes first = rig.port.sent.back();
    ASSERT_EQ(AddressOf(first), 0x0100);
    for (int i = 0; i < 5; ++i) {
        rig.port.Arrive({0x0A});
        EXPECT_EQ(rig.port.sent.back(), first);
    }
    EXPECT_EQ(rig.engine.Context().BlockRetries[0], 3);
    rig.port.Arrive({0x06});
    EXPECT_EQ(AddressOf(rig.port.sent.back()), 0x0110);
}

TEST(LinkReceive, ResendRequestDuringReadIsIgnored) {
    LinkRig rig;
    rig.Start(kOperationRead);
    Advance(rig, 3);
    const std::size_t sent = rig.port.sent.size();
    rig.port.Arrive({0x0A});
    EXPECT_EQ(rig.port.sent.size(), sent) << "a read must never write to the radio";
    EXPECT_TRUE(rig.SentFrames(kDataCommand).empty());
}

// The reply timer: three attempts per step, then the Retry/Cancel question (a message read
// fails at once).
TEST(LinkTimeouts, ThreeAttemptsThenTheQuestion) {
    const struct Case {
        int step;
        LinkOperation operation;
        bool portOpenDuringQuestion;
    } cases[] = {
        {0, kOperationRead, false},        {1, kOperationRead, false},
        {2, kOperationRead, true},         {3, kOperationRead, true},
        {0, kOperationWrite, false},       {3, kOperationWrite, true},
        {0, kOperationMessageRead, false}, {1, kOperationMessageRead, false},
        {2, kOperationMessageRead, false}, {3, kOperationMessageRead, false},
    };
    for (const Case& c : cases) {
        for (const bool retry : {true, false}) {
            SCOPED_TRACE(testing::Message() << "step " << c.step << " operation " << c.operation
                                            << (retry ? " retry" : " cancel"));
            LinkRig rig;
            rig.Start(c.operation);
            Advance(rig, c.step);
            const Bytes frame = rig.port.sent.back();
            for (int attempt = 1; attempt < 3; ++attempt) {
                rig.timer.Fire();
                ASSERT_EQ(rig.port.sent.back(), frame);
                ASSERT_TRUE(rig.timer.active);
            }
            bool openDuringQuestion = false;
            rig.user.duringQuestion = [&] { openDuringQuestion = rig.port.open; };
            rig.user.retryAnswers = {retry};
            rig.timer.Fire();
            if (c.operation == kOperationMessageRead) {
                EXPECT_TRUE(rig.user.questions.empty());
                ExpectFinished(rig, c.operation, false, test::kMessageFailed);
                continue;
            }
            EXPECT_EQ(rig.user.questions, std::vector<std::string>{test::kNoAnswer});
            EXPECT_EQ(openDuringQuestion, c.portOpenDuringQuestion);
            if (!retry) {
                ExpectFinished(rig, c.operation, false,
                               c.operation == kOperationRead ? test::kReadFailed
                                                             : test::kWriteFailed);
                continue;
            }
            EXPECT_TRUE(rig.port.open);
            EXPECT_EQ(rig.port.sent.back(), kEndFrame);
            EXPECT_EQ(rig.engine.Context().State, kStateAwaitRestartAck);
            EXPECT_EQ(rig.engine.Context().WakeupRetries, 3);
        }
    }
}

TEST(LinkTimeouts, RestartKeepsTheOutstandingBlock) {
    for (const LinkOperation operation : {kOperationRead, kOperationWrite}) {
        SCOPED_TRACE(operation);
        LinkRig rig;
        for (std::size_t i = 0; i < rig.codeplug.image.bytes.size(); ++i)
            rig.codeplug.image.bytes[i] = static_cast<std::uint8_t>(i % 13);
        const int lostBlock = 0x0500;
        int dropped = 0;
        rig.user.retryAnswers = {true};
        rig.Start(operation);
        rig.Pump([&](const Bytes& frame, std::optional<Bytes> reply) -> std::optional<Bytes> {
            if (frame.size() >= 4 && frame[0] != 0x45 && AddressOf(frame) == lostBlock &&
                dropped < 3) {
                ++dropped;
                return std::nullopt;
            }
            return reply;
        });
        EXPECT_EQ(rig.user.questions.size(), 1u);
        ExpectFinished(rig, operation, true,
                       operation == kOperationRead ? test::kReadDone : test::kWriteDone);
        // After the restart's wake-up, identification and password the lost block comes first.
        const auto& sent = rig.port.sent;
        const auto restart = std::find(sent.begin(), sent.end(), kEndFrame);
        ASSERT_NE(restart, sent.end());
        ASSERT_GE(sent.end() - restart, 5);
        EXPECT_EQ(restart[1], kWakeupFrame);
        EXPECT_EQ(restart[3], ReadRequest(0x0040, 16));
        EXPECT_EQ(AddressOf(restart[4]), lostBlock);
        if (operation == kOperationRead) {
            const auto& image = rig.data.imageAtTakeOver.bytes;
            EXPECT_TRUE(std::equal(image.begin() + 0x10, image.begin() + 0x23F0,
                                   rig.radio.memory.begin() + 0x10));
        } else {
            const std::set<int> written(rig.radio.writtenAddresses.begin(),
                                        rig.radio.writtenAddresses.end());
            EXPECT_EQ(written.size(), kBlocksOfFullWrite + 0u);
            EXPECT_TRUE(std::equal(rig.radio.memory.begin() + 0x170,
                                   rig.radio.memory.begin() + 0x23F0,
                                   rig.codeplug.image.bytes.begin() + 0x170));
        }
    }
}

TEST(LinkTimeouts, RestartAndEndFrames) {
    // An unanswered restart asks again; Retry sends the end frame once more.
    LinkRig rig;
    rig.Start(kOperationRead);
    Advance(rig, 2);
    rig.user.retryAnswers = {true, true, false};
    for (int attempt = 0; attempt < 3; ++attempt)
        rig.timer.Fire(); // the password block never comes
    ASSERT_EQ(rig.port.sent.back(), kEndFrame);
    const std::size_t sent = rig.port.sent.size();
    rig.timer.Fire();
    EXPECT_EQ(rig.user.questions.size(), 2u);
    ASSERT_EQ(rig.port.sent.size(), sent + 1);
    EXPECT_EQ(rig.port.sent.back(), kEndFrame);
    rig.timer.Fire();
    ExpectFinished(rig, kOperationRead, false, test::kReadFailed);

    // An unanswered end frame after the last block still counts as success.
    for (const LinkOperation operation : {kOperationRead, kOperationWrite}) {
        LinkRig quiet;
        quiet.Start(operation);
        quiet.Pump([](const Bytes& frame, std::optional<Bytes> reply) {
            return frame == kEndFrame ? std::nullopt : reply;
        });
        ExpectFinished(quiet, operation, true,
                       operation == kOperationRead ? test::kReadDone : test::kWriteDone);
        EXPECT_EQ(quiet.data.takeOvers, operation == kOperationRead ? 1 : 0);
    }
}

TEST(LinkIdentity, ChecksByOperation) {
    const std::string wrongModel =
        "Model type is wrong. Overwrite?\r\nPC is KRV660\r\nRadio is KRV999";
    const struct Case {
        const char* name;
        LinkOperation operation;
        std::string model;
        std::string version;
        std::uint8_t band;
        std::int16_t dataBand;
        std::uint8_t status;
        std::string message; // empty: the identification passes
    } cases[] = {
        {"right radio", kOperationWrite, "KRV660", "V100", 49, 49, 0, ""},
        {"wrong model", kOperationRead, "KRV999", "V200", 49, 49, 0, wrongModel},
        {"wrong version", kOperationRead, "KRV660", "V101", 49, 49, 0,
         "Version is wrong. Overwrite?"},
        {"message read, wrong version", kOperationMessageRead, "KRV660", "V101", 49, 49, 0,
         "Version is wrong. Overwrite?"},
        {"read ignores band and status", kOperationRead, "KRV660", "V100", 0x33, 49, 0x03, ""},
        {"write, wrong band", kOperationWrite, "KRV660", "V100", 0x33, 49, 0x03,
         "Frequencys is wrong!"},
        {"write, band byte outside the table", kOperationWrite, "KRV660", "V100", 0x3A, 0x30, 0,
         ""},
        {"write, band 3 on data 7", kOperationWrite, "KRV660", "V100", 3, 7, 0, ""},
        {"write, band 7 on data 3", kOperationWrite, "KRV660", "V100", 7, 3, 0, ""},
        {"write, band 3 on data 49", kOperationWrite, "KRV660", "V100", 3, 49, 0,
         "Frequencys is wrong!"},
        {"write, killed", kOperationWrite, "KRV660", "V100", 49, 49, 0x01,
         "Radio is killed,can't be written!"},
        {"write, killed and stunned", kOperationWrite, "KRV660", "V100", 49, 49, 0x03,
         "Radio is killed,can't be written!"},
        {"write, stunned", kOperationWrite, "KRV660", "V100", 49, 49, 0x02,
         "Radio is fainted,can't be written!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        rig.app.BandCode = c.dataBand;
        rig.radio.model = c.model;
        rig.radio.version = c.version;
        rig.radio.band = c.band;
        rig.radio.status = c.status;
        rig.Start(c.operation);
        Advance(rig, 2);
        if (c.message.empty()) {
            EXPECT_TRUE(rig.user.messages.empty());
            EXPECT_EQ(rig.port.sent.back(), ReadRequest(0x0040, 16));
            continue;
        }
        EXPECT_EQ(rig.user.messages, std::vector<std::string>{c.message});
        const char* failure = c.operation == kOperationRead    ? test::kReadFailed
                              : c.operation == kOperationWrite ? test::kWriteFailed
                                                               : test::kMessageFailed;
        ExpectFinished(rig, c.operation, false, failure);
        EXPECT_EQ(rig.engine.Identity().Model, "KRV660");
    }
}

TEST(LinkIdentity, WrongBandIsAWarningAndChineseTextsFollowTheLanguage) {
    LinkRig rig;
    rig.app.LanguageIndex = 2;
    rig.radio.band = 0x33;
    rig.Start(kOperationWrite);
    Advance(rig, 2);
    ASSERT_EQ(rig.user.icons.size(), 1u);
    EXPECT_EQ(rig.user.icons[0], LinkIcon::Warning);
    EXPECT_EQ(rig.user.messages[0], "频段类型错误！");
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
    for (const Case& c : cases) {
        LinkRig rig;
        rig.app.OptionFlags = c.before;
        rig.radio.options = c.optionBits;
        rig.radio.model = "OTHER"; // the flags are taken even from a radio that is refused
        rig.Start(kOperationRead);
        Advance(rig, 2);
        EXPECT_EQ(rig.app.OptionFlags, c.after) << int(c.optionBits);
        EXPECT_EQ(rig.user.optionChanges, 1);
    }
}

void SetRadioPassword(LinkRig& rig, std::initializer_list<std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), rig.radio.memory.begin() + 0x4C);
}

TEST(LinkPassword, DialogOnlyWhenThePasswordDiffers) {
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
        SetRadioPassword(rig, {'a', 'b', 0x00, 0x00});
        rig.app.RadioPassword = c.entered;
        rig.user.passwordAnswers = {c.dialog.begin(), c.dialog.end()};
        rig.Start(kOperationRead);
        rig.Pump();
        EXPECT_EQ(rig.user.passwordShown.size(), c.dialogShown ? 1u : 0u);
        if (c.dialogShown) {
            EXPECT_EQ(rig.user.passwordShown[0], c.entered);
        }
        EXPECT_EQ(rig.app.RadioPassword, c.after);
        ExpectFinished(rig, kOperationRead, c.success,
                       c.success ? test::kReadDone : test::kReadFailed);
        EXPECT_EQ(rig.data.takeOvers, c.success ? 1 : 0);
        if (c.success && c.dialogShown) {
            // The connection was started again from the wake-up.
            EXPECT_EQ(std::count(rig.port.sent.begin(), rig.port.sent.end(), kWakeupFrame), 2);
            EXPECT_EQ(rig.SentFrames(kReadCommand).size(), 2u + kReadRequestsOfFullRead);
        }
    }
}

TEST(LinkPassword, EmptyRadioPasswordNeedsNoDialog) {
    for (const std::uint8_t fill : {0x00, 0xFF}) {
        LinkRig rig;
        SetRadioPassword(rig, {fill, fill, fill, fill});
        rig.Start(kOperationMessageRead);
        rig.Pump();
        EXPECT_TRUE(rig.user.passwordShown.empty());
        ExpectFinished(rig, kOperationMessageRead, true, "");
    }
}

TEST(LinkFactory, ReadTakesTheTuningBytesFirst) {
    for (const bool factory : {true, false}) {
        SCOPED_TRACE(factory);
        LinkRig rig;
        rig.app.FactoryMode = factory;
        rig.Start(kOperationRead);
        rig.Pump();
        const auto requests = rig.SentFrames(kReadCommand);
        ASSERT_GE(requests.size(), 3u);
        EXPECT_EQ(requests[1], factory ? ReadRequest(0x0000, 16) : ReadRequest(0x0010, 16));
        EXPECT_EQ(requests.size(), (factory ? 2u : 1u) + kReadRequestsOfFullRead);
        EXPECT_EQ(rig.data.testDataSets, factory ? 1 : 0);
        if (factory) {
            EXPECT_TRUE(std::equal(rig.data.testData.begin(), rig.data.testData.end(),
                                   rig.radio.memory.begin()));
        }
        ExpectFinished(rig, kOperationRead, true, test::kReadDone);
    }
}

TEST(LinkFactory, WriteSendsTheTuningBytesKeepingTheRadiosOwn) {
    LinkRig rig;
    rig.app.FactoryMode = true;
    for (std::size_t i = 0; i < 16; ++i)
        rig.data.testData[i] = static_cast<std::uint8_t>(i * 0x11);
    std::fill(rig.radio.memory.begin(), rig.radio.memory.begin() + 16, 0x5A);
    rig.Start(kOperationWrite);
    rig.Pump();

    const Bytes expectedData{0x5A, 0x5A, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                             0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0x5A, 0x5A};
    const auto& sent = rig.port.sent;
    ASSERT_GE(sent.size(), 10u);
    EXPECT_EQ(sent[0], (Bytes{0x64, 0x68, 0x02, 0x48, 0x8D, 0x04, 0x23}));
    EXPECT_EQ(sent[1], Bytes{0x02});
    EXPECT_EQ(sent[2], ReadRequest(0x0040, 16));
    EXPECT_EQ(sent[3], ReadRequest(0x0000, 16));
    EXPECT_EQ(sent[4], DataFrame(0x0000, expectedData));
    // Then the ordinary write on the same connection.
    EXPECT_EQ(sent[5], kWakeupFrame);
    EXPECT_EQ(sent[6], Bytes{0x02});
    EXPECT_EQ(sent[7], ReadRequest(0x0040, 16));
    EXPECT_EQ(AddressOf(sent[8]), 0x0100);
    EXPECT_TRUE(std::equal(expectedData.begin(), expectedData.end(), rig.radio.memory.begin()));
    EXPECT_EQ(rig.radio.writtenAddresses.size(), 1u + kBlocksOfFullWrite);
    ExpectFinished(rig, kOperationWrite, true, test::kWriteDone);
}

TEST(LinkFactory, TestDataFrameAnsweredWithResendGoesAgain) {
    LinkRig rig;
    rig.app.FactoryMode = true;
    rig.Start(kOperationWrite);
    Advance(rig, 4); // wake-up, identification, password, test data request
    const Bytes testFrame = rig.port.sent.back();
    ASSERT_EQ(AddressOf(testFrame), 0x0000);
    ASSERT_EQ(testFrame[0], kDataCommand);
    rig.port.Arrive({0x0A});
    EXPECT_EQ(rig.port.sent.back(), testFrame);
    rig.port.Arrive({0x06});
    EXPECT_EQ(rig.port.sent.back(), kWakeupFrame);
}

TEST(LinkFactory, LostTestDataReplies) {
    const struct Case {
        const char* name;
        LinkOperation operation;
        Bytes lostAnswerTo;
        bool asks;    // otherwise the connection fails at once
        bool success; // after Retry
    } cases[] = {
        {"read, test data", kOperationRead, ReadRequest(0x0000, 16), false, false},
        {"write, test data", kOperationWrite, ReadRequest(0x0000, 16), true, true},
        {"write, acknowledge of the test data", kOperationWrite, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        rig.app.FactoryMode = true;
        rig.user.retryAnswers = {true};
        bool openDuringQuestion = true;
        rig.user.duringQuestion = [&] { openDuringQuestion = rig.port.open; };
        rig.Start(c.operation);
        bool lost = false;
        rig.Pump([&](const Bytes& frame, std::optional<Bytes> reply) -> std::optional<Bytes> {
            const bool testFrame = frame[0] == kDataCommand && AddressOf(frame) == 0x0000;
            if (!lost && (c.lostAnswerTo.empty() ? testFrame : frame == c.lostAnswerTo)) {
                lost = true;
                return std::nullopt;
            }
            return reply;
        });
        EXPECT_EQ(rig.user.questions.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_FALSE(openDuringQuestion);
        }
        EXPECT_EQ(rig.user.finishedSuccess, c.success);
        EXPECT_EQ(rig.user.finishedCount, 1);
    }
}

// A port that goes away ends the connection with the failure text and leaves the records alone.
TEST(LinkPortFailure, EndsTheConnectionCleanly) {
    const struct Case {
        const char* name;
        LinkOperation operation;
        bool vanish; // otherwise the port refuses to write
    } cases[] = {
        {"read, adapter removed", kOperationRead, true},
        {"read, write fails", kOperationRead, false},
        {"write, adapter removed", kOperationWrite, true},
        {"write, write fails", kOperationWrite, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        rig.Start(c.operation);
        rig.Pump([&](const Bytes& frame, std::optional<Bytes> reply) -> std::optional<Bytes> {
            if (frame.size() >= 4 && frame[0] != 0x45 && AddressOf(frame) == 0x0800) {
                if (c.vanish) {
                    rig.port.Vanish();
                    return std::nullopt;
                }
                rig.port.writable = false;
            }
            return reply;
        });
        EXPECT_EQ(rig.data.takeOvers, 0);
        ExpectFinished(rig, c.operation, false,
                       c.operation == kOperationRead ? test::kReadFailed : test::kWriteFailed);
        // Late events change nothing.
        rig.port.open = true;
        rig.port.Arrive({0x06});
        rig.engine.OnReplyTimeout();
        EXPECT_EQ(rig.user.finishedCount, 1);
    }
}

TEST(LinkPortFailure, AdapterRemovedWhileTheUserIsAsked) {
    for (const bool retry : {true, false}) {
        LinkRig rig;
        rig.Start(kOperationRead);
        Advance(rig, 3);
        rig.user.retryAnswers = {retry};
        rig.user.duringQuestion = [&] { rig.port.Vanish(); };
        for (int attempt = 0; attempt < 3; ++attempt)
            rig.timer.Fire();
        ExpectFinished(rig, kOperationRead, false, test::kReadFailed);
    }
}

TEST(LinkPortFailure, WakeupOnAPortThatCannotBeOpened) {
    LinkRig rig;
    rig.Start(kOperationRead);
    rig.user.retryAnswers = {true};
    rig.port.openable = false;
    for (int attempt = 0; attempt < 3; ++attempt)
        rig.timer.Fire(); // the third closes the port and asks; Retry cannot reopen it
    EXPECT_EQ(rig.user.messages, std::vector<std::string>{test::kPortError});
    ExpectFinished(rig, kOperationRead, false, test::kReadFailed);
}

} // namespace
} // namespace krv
