#include "link/link_engine.h"

#include "codeplug/address_map.h"
#include "link/link_frames.h"
#include "link/radio_password.h"

#include <algorithm>
#include <cmath>

namespace krv {

namespace {

// A read request at or beyond this address would run past the memory: the link ends instead.
constexpr int kLastRequestable = 16369;
// The spans the retry table is sized for.
constexpr double kReadSpan = 16352;
constexpr double kWriteSpan = 16112;
// Tuning bytes the radio keeps during a factory write.
constexpr std::array<std::size_t, 4> kRadioOwnedTestBytes{0, 1, 14, 15};
// The line: 10 bits a byte at 9600 baud. A reply cannot be complete before the request and the
// reply have crossed it; one that is, is not the reply to that request. A little is allowed for
// the adapters' clocks.
constexpr auto kByteTime = std::chrono::microseconds(1042);
constexpr double kPaceTolerance = 0.8;
// Stray bytes may keep the line from falling quiet after a timeout only this often per block.
constexpr int kQuietRestarts = 3;

// What the user is told when the port will not open.
LinkNotice OpenFailureNotice(PortOpenFailure failure) {
    switch (failure) {
    case PortOpenFailure::PermissionDenied:
        return LinkNotice::PortPermissionDenied;
    case PortOpenFailure::InUse:
        return LinkNotice::PortInUse;
    case PortOpenFailure::Unavailable:
        break;
    }
    return LinkNotice::PortUnavailable;
}

bool IsThreeOrSeven(int bandCode) {
    return bandCode == 3 || bandCode == 7;
}

// The address of the last block of a range moved in blocks of `blockLength`.
int LastBlock(AddressRange range, int blockLength) {
    return range.End() - blockLength;
}

} // namespace

LinkEngine::LinkEngine(AppState& app, CodeplugImage& image, SerialPort& port, ReplyTimer& timer,
                       LinkUser& user, LinkData& data)
    : app(app)
    , image(image)
    , port(port)
    , timer(timer)
    , user(user)
    , data(data) {
    identity.Model = app.modelText;
    port.SetEventHandler(this);
    timer.SetEventHandler(this);
}

LinkEngine::~LinkEngine() {
    port.SetEventHandler(nullptr);
    timer.SetEventHandler(nullptr);
}

bool LinkEngine::Open(LinkOperation operation) {
    if (Busy() || operation == LinkOperation::None)
        return false;
    context.Operation = operation;
    if (OpenLink())
        return true;
    context.Operation = LinkOperation::None;
    return false;
}

void LinkEngine::Start() {
    SendNextWakeup();
}

void LinkEngine::SendNextWakeup() {
    // A factory write keeps waking the radio for its tuning bytes until they are in, through
    // every retry and restart: a write that reports success has written them.
    if (Writing() && app.FactoryMode && !testDataWritten)
        SendFactoryWakeup();
    else
        SendWakeup();
}

bool LinkEngine::OpenLink() {
    switch (context.Operation) {
    case LinkOperation::Read:
        context.StartAddress = address::kRead.start;
        context.EndAddress = LastBlock(address::kRead, context.ReadBlockLength);
        context.CurrentAddress = context.StartAddress - context.ReadBlockLength;
        break;
    case LinkOperation::MessageRead:
        // A block is moved while its address is not beyond this: the last byte of the range.
        context.StartAddress = address::kEmbeddedRead.start;
        context.EndAddress = address::kEmbeddedRead.End() - 1;
        context.CurrentAddress = context.StartAddress - context.ReadBlockLength;
        break;
    case LinkOperation::Write:
        context.StartAddress = address::kWrite.start;
        context.EndAddress = LastBlock(address::kWrite, context.WriteBlockLength);
        context.CurrentAddress = context.StartAddress - context.WriteBlockLength;
        break;
    default:
        return false;
    }
    timer.Stop();
    context.State = LinkState::Idle;
    context.FactoryWritten = false;
    context.Irregular = false;
    context.Verifying = false;
    awaitingTestData = false;
    testDataWritten = false;
    readBackDone = false;
    pace = LinePace::Unknown;
    replies.Expect({});
    if (port.IsOpen())
        port.Close();
    port.SetReceiveThreshold(1);
    ResetRetries();
    if (!port.Open(app.ComPortNumber, app.comDevice)) {
        user.Notify(OpenFailureNotice(port.OpenFailure()), identity);
        return false;
    }
    return true;
}

void LinkEngine::Cancel() {
    timer.Stop();
    if (port.IsOpen())
        port.Close();
    context.State = LinkState::Idle;
    context.Operation = LinkOperation::None;
    context.FactoryWritten = false;
    awaitingTestData = false;
}

void LinkEngine::Stop() {
    FinishLink(LinkOutcome::Failed);
}

ExpectedReply LinkEngine::ReplyForState() const {
    using Kind = ExpectedReply::Kind;
    switch (context.State) {
    case LinkState::AwaitWakeupAck:
        return {Kind::WakeupAck};
    case LinkState::AwaitIdentification:
        return {Kind::Identification};
    case LinkState::AwaitPasswordBlock:
        return {Kind::DataFrame, kPasswordBlockAddress, context.ReadBlockLength};
    case LinkState::FactoryTransfer:
        return {Kind::DataFrame, address::kFactoryTestData.start, ExpectedReply::kAnyLength};
    case LinkState::Transfer:
        if (awaitingTestData)
            return {Kind::DataFrame, address::kFactoryTestData.start, ExpectedReply::kAnyLength};
        if (Writing() && !context.Verifying)
            return {Kind::Acknowledge};
        return {Kind::DataFrame, context.CurrentAddress, context.ReadBlockLength};
    case LinkState::AwaitQuietLine:
    case LinkState::AwaitRestartAck:
    case LinkState::AwaitEndAck:
        return {Kind::Acknowledge};
    case LinkState::Idle:
        break;
    }
    return {};
}

bool LinkEngine::Transmit(const Bytes& frame, std::size_t threshold) {
    // The frame before may not have left yet: it must not be cut short.
    port.Drain();
    // Whatever is still waiting cannot answer this frame: it is dropped. During a write it may
    // be an acknowledge of an earlier frame, which is worth knowing.
    const Bytes stale = port.TakeAllInput();
    if (Writing() && (!stale.empty() || replies.HasPending()))
        NoteIrregular();
    replies.Expect(ReplyForState());
    port.SetReceiveThreshold(threshold);
    ++framesSent;
    droppedTooSoon = false;
    sentAt = timer.Now();
    sentLength = frame.size();
    timer.Start(kReplyTimeoutMs); // before writing: a reply may be handled inside Write
    return port.IsOpen() && port.Write(frame);
}

void LinkEngine::Send(const Bytes& frame, std::size_t threshold) {
    if (!Transmit(frame, threshold))
        FinishLink(LinkOutcome::Failed);
}

void LinkEngine::SendWakeupFrame(const Bytes& frame, std::size_t threshold) {
    if (Transmit(frame, threshold))
        return;
    user.Notify(LinkNotice::PortUnavailable, identity);
    FinishLink(LinkOutcome::Failed);
}

bool LinkEngine::EnsurePortOpen() {
    if (port.IsOpen() || port.Open(app.ComPortNumber, app.comDevice))
        return true;
    user.Notify(OpenFailureNotice(port.OpenFailure()), identity);
    FinishLink(LinkOutcome::Failed);
    return false;
}

void LinkEngine::SendWakeup() {
    if (!Busy() || !EnsurePortOpen())
        return;
    context.State = LinkState::AwaitWakeupAck;
    context.FactoryWritten = false;
    context.LastPercent = 0;
    context.ReplyOffset = 0;
    awaitingTestData = false;
    SendWakeupFrame(kWakeupFrame, 1);
}

void LinkEngine::SendFactoryWakeup() {
    if (!Busy() || !EnsurePortOpen())
        return;
    context.LastPercent = 0;
    context.State = LinkState::AwaitWakeupAck;
    context.FactoryWritten = true;
    context.ReplyOffset = 0;
    awaitingTestData = false;
    SendWakeupFrame(kFactoryWakeupFrame, kWakeupAck.size());
}

void LinkEngine::SendIdentRequest() {
    Send({kIdentRequest}, kIdentLength);
}

void LinkEngine::SendPasswordRequest() {
    Send(ReadRequest(kPasswordBlockAddress, context.ReadBlockLength),
         context.ReadBlockLength + kDataFrameOverhead);
}

void LinkEngine::SendReadRequest() {
    if (context.CurrentAddress >= kLastRequestable) {
        SendEnd(LinkState::AwaitEndAck);
        return;
    }
    Send(ReadRequest(context.CurrentAddress, context.ReadBlockLength),
         context.ReadBlockLength + kDataFrameOverhead);
}

void LinkEngine::NextReadBlock() {
    context.CurrentAddress += context.ReadBlockLength;
    if (context.CurrentAddress > context.EndAddress) {
        SendEnd(LinkState::AwaitEndAck);
        return;
    }
    if (context.Operation != LinkOperation::MessageRead)
        UpdateProgress();
    SendReadRequest();
}

void LinkEngine::SendWriteBlock() {
    if (context.EndAddress < context.CurrentAddress) {
        SendEnd(LinkState::AwaitEndAck);
        return;
    }
    Send(DataFrame(context.CurrentAddress,
                   image.Range(context.CurrentAddress, context.WriteBlockLength)),
         1);
}

void LinkEngine::NextWriteBlock() {
    context.CurrentAddress += context.WriteBlockLength;
    if (address::kWriteSkipped.Holds(context.CurrentAddress))
        context.CurrentAddress = address::kWriteSkipped.End();
    UpdateProgress();
    if (context.CurrentAddress <= context.EndAddress)
        SendWriteBlock();
    else if (VerifyPlanned() || context.Irregular)
        StartVerification();
    else
        SendEnd(LinkState::AwaitEndAck);
}

void LinkEngine::StartVerification() {
    context.Verifying = true;
    verifyRetries = kAttempts;
    context.CurrentAddress =
        testDataWritten ? address::kFactoryTestData.start : context.StartAddress;
    SendReadRequest();
}

void LinkEngine::NextVerifyBlock() {
    if (context.CurrentAddress < context.StartAddress) {
        context.CurrentAddress = context.StartAddress; // after the tuning bytes
    } else {
        context.CurrentAddress += context.WriteBlockLength;
        if (address::kWriteSkipped.Holds(context.CurrentAddress))
            context.CurrentAddress = address::kWriteSkipped.End();
    }
    verifyRetries = kAttempts;
    UpdateProgress();
    if (context.CurrentAddress <= context.EndAddress) {
        SendReadRequest();
        return;
    }
    readBackDone = true;
    SendEnd(LinkState::AwaitEndAck);
}

void LinkEngine::SendEnd(LinkState endState) {
    context.State = endState;
    Send(kEndFrame, 1);
}

void LinkEngine::RequestTestData() {
    context.ReplyOffset = 0;
    awaitingTestData = true;
    Send(ReadRequest(address::kFactoryTestData.start, context.ReadBlockLength),
         context.ReadBlockLength + kDataFrameOverhead);
}

void LinkEngine::SendTestData() {
    const auto testData = data.GetFactoryTestData();
    const auto length = std::min<std::size_t>(testData.size(), context.WriteBlockLength);
    context.ReplyOffset = 0;
    Send(DataFrame(address::kFactoryTestData.start, std::span(testData).first(length)), 1);
}

void LinkEngine::ResetRetries() {
    context.WakeupRetries = kAttempts;
    context.IdentRetries = kAttempts;
    context.PasswordRetries = kAttempts;
    verifyRetries = kAttempts;
    const double span =
        Writing() ? kWriteSpan / context.WriteBlockLength : kReadSpan / context.ReadBlockLength;
    context.BlockRetries.assign(static_cast<std::size_t>(std::lround(span)) + 1, kAttempts);
}

bool LinkEngine::VerifyPlanned() const {
    return Writing() && verifyEveryWrite;
}

void LinkEngine::UpdateProgress() {
    const double moved = (context.CurrentAddress - context.StartAddress) * 100.0;
    const double whole = context.EndAddress - context.StartAddress + 16;
    double share = moved / whole;
    // A planned read-back is the second half of the work.
    if (VerifyPlanned())
        share = context.Verifying ? 50 + share / 2 : share / 2;
    const auto percent = static_cast<std::int16_t>(std::lround(share));
    if (percent > context.LastPercent) {
        context.LastPercent = percent;
        user.Progress(percent);
    }
}

bool LinkEngine::CheckIdentity() {
    timer.Stop();
    if (identity.Model != app.modelText) {
        user.Notify(LinkNotice::WrongModel, identity);
        identity.Model = app.modelText;
        return false;
    }
    if (identity.Version != app.expectedVersion) {
        user.Notify(LinkNotice::WrongVersion, identity);
        return false;
    }
    if (!Writing())
        return true;
    if (identity.BandCode != app.BandCode &&
        !(IsThreeOrSeven(identity.BandCode) && IsThreeOrSeven(app.BandCode))) {
        user.Notify(LinkNotice::WrongBand, identity);
        return false;
    }
    if (identity.Killed || identity.Stunned) {
        user.Notify(identity.Killed ? LinkNotice::RadioKilled : LinkNotice::RadioStunned, identity);
        return false;
    }
    return true;
}

void LinkEngine::AdvanceLink() {
    timer.Stop();
    switch (context.State) {
    case LinkState::AwaitWakeupAck:
        context.State = LinkState::AwaitIdentification;
        if (context.Operation != LinkOperation::MessageRead)
            user.Progress(0);
        SendIdentRequest();
        break;
    case LinkState::AwaitIdentification:
        context.State = LinkState::AwaitPasswordBlock;
        SendPasswordRequest();
        break;
    case LinkState::AwaitPasswordBlock:
        context.State = LinkState::Transfer;
        StartTransfer();
        break;
    case LinkState::Transfer:
        if (context.Verifying) {
            NextVerifyBlock();
        } else if (!Writing()) {
            NextReadBlock();
        } else if (context.FactoryWritten) {
            // The test data are in: wake the radio again for the ordinary write.
            testDataWritten = true;
            ResetRetries();
            context.State = LinkState::AwaitWakeupAck;
            SendWakeup();
        } else {
            NextWriteBlock();
        }
        break;
    case LinkState::FactoryTransfer:
        context.State = LinkState::Transfer;
        writtenTestData = data.GetFactoryTestData();
        SendTestData();
        break;
    case LinkState::AwaitRestartAck:
        SendNextWakeup();
        break;
    case LinkState::AwaitEndAck:
        EndConnection();
        break;
    default:
        break;
    }
}

void LinkEngine::EndConnection() {
    // Something went wrong after the last block was taken for written (an acknowledge that came
    // too soon for the end frame): the radio is woken again to read the write back.
    if (Writing() && context.Irregular && !readBackDone) {
        context.Verifying = true;
        context.CurrentAddress =
            testDataWritten ? address::kFactoryTestData.start : context.StartAddress;
        ResetRetries();
        SendWakeup();
        return;
    }
    FinishLink(LinkOutcome::Succeeded);
}

void LinkEngine::StartTransfer() {
    // After a restart the transfer goes on with the block that was outstanding.
    const bool begun = context.CurrentAddress >= context.StartAddress;
    if (context.Verifying) {
        SendReadRequest();
    } else if (Writing()) {
        if (context.FactoryWritten) {
            context.State = LinkState::FactoryTransfer;
            RequestTestData();
        } else if (begun) {
            SendWriteBlock();
        } else {
            NextWriteBlock();
        }
    } else if (begun) {
        SendReadRequest();
    } else if (context.Operation == LinkOperation::Read && app.FactoryMode) {
        RequestTestData();
    } else {
        NextReadBlock();
    }
}

void LinkEngine::ResendCurrentBlock() {
    if (Writing())
        SendWriteBlock();
    else
        SendReadRequest();
}

void LinkEngine::FinishLink(LinkOutcome outcome, int address) {
    if (!Busy())
        return;
    timer.Stop();
    if (port.IsOpen())
        port.Close();
    const LinkResult result{context.Operation, outcome, address};
    if (result.Succeeded() && result.operation == LinkOperation::Read)
        data.TakeOverRead(identity);
    else if (result.Succeeded() && result.operation == LinkOperation::MessageRead)
        data.DecodeEmbeddedMessage();
    context.State = LinkState::Idle;
    context.Operation = LinkOperation::None;
    context.FactoryWritten = false;
    context.Verifying = false;
    awaitingTestData = false;
    user.Finished(result);
}

void LinkEngine::NoteIrregular() {
    if (Writing())
        context.Irregular = true;
}

void LinkEngine::OnLinkReceive() {
    const Bytes input = port.TakeAllInput();
    // Nothing is outstanding while idle, and a question on screen is answered first.
    if (!Busy() || asking || context.State == LinkState::Idle)
        return;
    replies.Add(input);
    TakeReplies();
    // Bytes that did not settle the block keep the line from counting as quiet.
    if (Busy() && context.State == LinkState::AwaitQuietLine && quietRestarts < kQuietRestarts) {
        ++quietRestarts;
        timer.Start(kReplyTimeoutMs);
    }
}

void LinkEngine::TakeReplies() {
    const std::uint64_t frame = framesSent;
    // Replies are taken until one moves the link on (its next frame forgets the rest).
    while (Busy() && framesSent == frame) {
        const auto reply = replies.Next();
        if (replies.TakeSkipped() > 0)
            NoteIrregular();
        if (!reply)
            break;
        if (HandleReply(*reply) && Busy() && framesSent == frame)
            AdvanceLink();
    }
    if (Busy() && framesSent == frame)
        port.SetReceiveThreshold(replies.Missing());
}

bool LinkEngine::FasterThanTheLine(std::size_t replyLength) const {
    const auto crossing = kByteTime * static_cast<long long>(sentLength + replyLength);
    return timer.Now() - sentAt <
           std::chrono::duration_cast<ReplyTimer::Clock::duration>(crossing * kPaceTolerance);
}

bool LinkEngine::CameTooSoon(std::size_t replyLength) const {
    return pace == LinePace::Paced && FasterThanTheLine(replyLength);
}

void LinkEngine::LearnLinePace(std::size_t replyLength) {
    // A reply that names what it answers and came faster than a 9600-baud line can carry it:
    // the line is a pseudo-terminal or a virtual port, where the time a reply takes says
    // nothing, for the whole connection.
    if (FasterThanTheLine(replyLength))
        pace = LinePace::Unpaced;
    else if (pace == LinePace::Unknown)
        pace = LinePace::Paced;
}

bool LinkEngine::HandleAcknowledge(const Bytes& reply) {
    // An acknowledge sooner than the frame could have crossed the line answers an earlier one.
    if (CameTooSoon(reply.size())) {
        NoteIrregular();
        droppedTooSoon = true;
        return false;
    }
    const bool resend = reply[0] == kResend;
    switch (context.State) {
    case LinkState::Transfer:
        if (!resend)
            return true;
        NoteIrregular();
        timer.Stop();
        if (context.FactoryWritten)
            SendTestData();
        else
            SendWriteBlock();
        return false;
    case LinkState::AwaitQuietLine:
        if (resend)
            return false; // dropped: the block goes again once the line is quiet
        // The late acknowledge of the block: it is in, and nothing goes twice.
        context.State = LinkState::Transfer;
        return true;
    default: // the end frames
        return !resend;
    }
}

bool LinkEngine::HandleReply(const Bytes& reply) {
    switch (context.State) {
    case LinkState::AwaitWakeupAck:
        LearnLinePace(reply.size());
        return true;
    case LinkState::AwaitIdentification:
        LearnLinePace(reply.size());
        AcceptIdentification(reply);
        return Busy() && context.State == LinkState::AwaitIdentification;
    case LinkState::AwaitPasswordBlock:
        LearnLinePace(reply.size());
        HandlePasswordBlock(reply);
        return Busy() && context.State == LinkState::AwaitPasswordBlock;
    case LinkState::FactoryTransfer:
        TakeTestData(reply);
        return true;
    case LinkState::Transfer:
        if (awaitingTestData) {
            TakeTestData(reply);
            return true;
        }
        if (context.Verifying)
            return CheckReadBack(DataFrameBytes(reply));
        if (Writing())
            return HandleAcknowledge(reply);
        std::ranges::copy(DataFrameBytes(reply),
                          image.Range(context.CurrentAddress, context.ReadBlockLength).begin());
        return true;
    case LinkState::AwaitQuietLine:
    case LinkState::AwaitRestartAck:
    case LinkState::AwaitEndAck:
        return HandleAcknowledge(reply);
    case LinkState::Idle:
        break;
    }
    return false;
}

bool LinkEngine::CheckReadBack(std::span<const std::uint8_t> radioBytes) {
    const bool tuning = context.CurrentAddress == address::kFactoryTestData.start;
    const std::span<const std::uint8_t> sent =
        tuning ? std::span<const std::uint8_t>(writtenTestData)
               : image.Range(context.CurrentAddress, context.WriteBlockLength);
    const auto [radio, ours] = std::ranges::mismatch(radioBytes, sent);
    if (radio == radioBytes.end())
        return true;
    FinishLink(LinkOutcome::VerifyMismatch,
               context.CurrentAddress + static_cast<int>(radio - radioBytes.begin()));
    return false;
}

void LinkEngine::AcceptIdentification(std::span<const std::uint8_t> reply) {
    const IdentificationBlock block = ParseIdentification(reply);
    identity = block.identity;
    identity.BandText = data.BandDescription(identity.BandCode);
    // A flag once set stays set, whatever this radio reports.
    for (std::size_t i = 0; i < block.optionBits.size(); ++i) {
        if (app.OptionFlags[i] == 0)
            app.OptionFlags[i] = block.optionBits[i] ? 1 : 0;
    }
    user.OptionFlagsChanged();
    if (!CheckIdentity())
        FinishLink(LinkOutcome::Failed);
}

void LinkEngine::HandlePasswordBlock(std::span<const std::uint8_t> reply) {
    if (PasswordMatches(reply, app.RadioPassword))
        return;
    timer.Stop();
    asking = true;
    const auto entered = user.AskPassword(app.RadioPassword);
    asking = false;
    if (entered) {
        app.RadioPassword = NormalisePassword(*entered);
        if (PasswordMatches(reply, app.RadioPassword)) {
            // Start again from the wake-up; this time the check passes.
            ResetRetries();
            SendEnd(LinkState::AwaitRestartAck);
            return;
        }
    }
    FinishLink(LinkOutcome::Failed);
}

void LinkEngine::TakeTestData(std::span<const std::uint8_t> reply) {
    awaitingTestData = false;
    const auto radioBytes = DataFrameBytes(reply);
    std::array<std::uint8_t, 16> testData{};
    if (Writing()) {
        testData = data.GetFactoryTestData();
        for (const std::size_t position : kRadioOwnedTestBytes)
            testData[position] = radioBytes[position];
    } else {
        std::ranges::copy(radioBytes.first(testData.size()), testData.begin());
    }
    data.SetFactoryTestData(testData);
}

bool LinkEngine::AskRetry() {
    asking = true;
    const bool retry = user.AskRetry();
    asking = false;
    return retry;
}

void LinkEngine::AskRestart(bool closePort, bool reopenPort) {
    if (closePort && port.IsOpen())
        port.Close();
    if (!AskRetry()) {
        FinishLink(LinkOutcome::Failed);
        return;
    }
    if (reopenPort && !EnsurePortOpen())
        return;
    ResetRetries();
    SendEnd(LinkState::AwaitRestartAck);
}

void LinkEngine::RetryStage(std::int16_t& retries, void (LinkEngine::*resend)(), bool closePort) {
    if (retries-- > 1) {
        (this->*resend)();
        return;
    }
    if (context.Operation == LinkOperation::MessageRead) {
        FinishLink(LinkOutcome::Failed);
        return;
    }
    AskRestart(closePort, closePort);
}

int LinkEngine::BlockLength() const {
    return Writing() ? context.WriteBlockLength : context.ReadBlockLength;
}

void LinkEngine::EnterQuietLine() {
    // Resending now would let a late acknowledge of this block be taken for the resend's, and
    // every later one for the block before: first the line must stay quiet for a while.
    context.State = LinkState::AwaitQuietLine;
    quietRestarts = 0;
    replies.Expect(ReplyForState());
    port.SetReceiveThreshold(1);
    timer.Start(kReplyTimeoutMs);
}

void LinkEngine::BlockTimeout() {
    if (context.Verifying) {
        if (--verifyRetries >= 1)
            SendReadRequest();
        else
            AskRestart(false, false);
        return;
    }
    const int offset = context.CurrentAddress - context.StartAddress;
    const int index = offset < 0 ? -1 : offset / BlockLength();
    if (index < 0 || index >= static_cast<int>(context.BlockRetries.size())) {
        FinishLink(LinkOutcome::Failed);
        return;
    }
    if (--context.BlockRetries[static_cast<std::size_t>(index)] >= 1)
        ResendCurrentBlock();
    else if (context.Operation == LinkOperation::MessageRead)
        FinishLink(LinkOutcome::Failed);
    else
        AskRestart(false, false);
}

void LinkEngine::OnReplyTimeout() {
    if (!Busy() || asking)
        return;
    timer.Stop();
    if (Writing() && context.State != LinkState::AwaitEndAck)
        NoteIrregular();
    // The acknowledge taken for an earlier frame's was this frame's own after all: the line is
    // faster than it seemed, and the time a reply takes says nothing on it.
    if (droppedTooSoon)
        pace = LinePace::Unpaced;
    switch (context.State) {
    case LinkState::AwaitWakeupAck:
        RetryStage(context.WakeupRetries, &LinkEngine::SendNextWakeup, true);
        break;
    case LinkState::AwaitIdentification:
        RetryStage(context.IdentRetries, &LinkEngine::SendIdentRequest, true);
        break;
    case LinkState::AwaitPasswordBlock:
        RetryStage(context.PasswordRetries, &LinkEngine::SendPasswordRequest, false);
        break;
    case LinkState::Transfer:
        if (Writing() && !context.Verifying)
            EnterQuietLine();
        else
            BlockTimeout();
        break;
    case LinkState::AwaitQuietLine:
        context.State = LinkState::Transfer;
        BlockTimeout();
        break;
    case LinkState::FactoryTransfer:
        AskRestart(true, true);
        break;
    case LinkState::AwaitRestartAck:
        if (AskRetry())
            SendEnd(LinkState::AwaitRestartAck);
        else
            FinishLink(LinkOutcome::Failed);
        break;
    case LinkState::AwaitEndAck:
        // The radio has everything; an unanswered end frame does not undo that.
        EndConnection();
        break;
    default:
        break;
    }
}

void LinkEngine::OnPortError(const std::string& /*reason*/) {
    // A question on screen is answered first: its next send finds the port closed and fails.
    if (!Busy() || asking || context.State == LinkState::Idle)
        return;
    FinishLink(LinkOutcome::Failed);
}

} // namespace krv
