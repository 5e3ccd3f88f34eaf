#include "link/link_engine.h"

#include "app/built_in_messages.h"
#include "link/link_frames.h"
#include "link/radio_password.h"

#include <algorithm>
#include <cmath>

namespace krv {

namespace {

// Transfer ranges: a block is moved while its address is not greater than the end address.
constexpr int kReadStart = 0x0010;
constexpr int kWriteStart = 0x0100;
constexpr int kTransferEnd = 0x23E0;
constexpr int kMessageEnd = 0x00FF;
// The radio's own block in the middle of the write range is never written.
constexpr int kWriteSkipFirst = 0x0150;
constexpr int kWriteSkipLast = 0x016F;
constexpr int kWriteAfterSkip = 0x0170;
// A read request at or beyond this address would run past the memory: the link ends instead.
constexpr int kLastRequestable = 16369;
// The spans the retry table is sized for.
constexpr double kReadSpan = 16352;
constexpr double kWriteSpan = 16112;
// Tuning bytes the radio keeps during a factory write.
constexpr std::array<std::size_t, 4> kRadioOwnedTestBytes{0, 1, 14, 15};

bool IsThreeOrSeven(int bandCode) {
    return bandCode == 3 || bandCode == 7;
}

} // namespace

LinkEngine::LinkEngine(AppState& app, Codeplug& codeplug, SerialPort& port, ReplyTimer& timer,
                       LinkUser& user, LinkData& data)
    : app(app)
    , codeplug(codeplug)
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

bool LinkEngine::OpenLink() {
    switch (context.Operation) {
    case kOperationRead:
    case kOperationMessageRead:
        context.StartAddress = kReadStart;
        context.EndAddress = context.Operation == kOperationRead ? kTransferEnd : kMessageEnd;
        context.CurrentAddress = context.StartAddress - context.ReadBlockLength;
        break;
    case kOperationWrite:
        context.StartAddress = kWriteStart;
        context.EndAddress = kTransferEnd;
        context.CurrentAddress = context.StartAddress - context.WriteBlockLength;
        break;
    default:
        return false;
    }
    timer.Stop();
    context.State = kStateIdle;
    context.FactoryWritten = false;
    awaitingTestData = false;
    if (port.IsOpen())
        port.Close();
    port.SetReceiveThreshold(1);
    ResetRetries();
    if (!port.Open(app.ComPortNumber, app.comDevice)) {
        user.ShowMessage(app.texts.GetLanguageText(2002), LinkIcon::None);
        return false;
    }
    return true;
}

void LinkEngine::CancelLink() {
    timer.Stop();
    if (port.IsOpen())
        port.Close();
    context.State = kStateIdle;
    context.Operation = kOperationNone;
    context.FactoryWritten = false;
    awaitingTestData = false;
}

bool LinkEngine::Transmit(const Bytes& frame, std::size_t threshold) {
    port.ClearBuffers();
    port.SetReceiveThreshold(threshold);
    timer.Start(kReplyTimeoutMs); // before writing: a reply may be handled inside Write
    if (port.IsOpen() && port.Write(frame))
        return true;
    FinishLink(false);
    return false;
}

bool LinkEngine::EnsurePortOpen() {
    if (port.IsOpen() || port.Open(app.ComPortNumber, app.comDevice))
        return true;
    user.ShowMessage(app.texts.GetLanguageText(2002), LinkIcon::None);
    FinishLink(false);
    return false;
}

void LinkEngine::SendWakeup() {
    if (!Busy() || !EnsurePortOpen())
        return;
    context.State = kStateAwaitWakeupAck;
    context.FactoryWritten = false;
    context.LastPercent = 0;
    context.ReplyOffset = 0;
    awaitingTestData = false;
    Transmit(kWakeupFrame, 1);
}

void LinkEngine::SendFactoryWakeup() {
    if (!Busy() || !EnsurePortOpen())
        return;
    context.LastPercent = 0;
    context.State = kStateAwaitWakeupAck;
    context.FactoryWritten = true;
    context.ReplyOffset = 0;
    awaitingTestData = false;
    port.TakeAllInput();
    Transmit(kFactoryWakeupFrame, 3);
}

void LinkEngine::SendIdentRequest() {
    Transmit({kIdentRequest}, kIdentLength);
}

void LinkEngine::SendPasswordRequest() {
    Transmit(ReadRequest(kPasswordBlockAddress, context.ReadBlockLength),
             context.ReadBlockLength + kDataFrameOverhead);
}

void LinkEngine::SendReadRequest() {
    if (context.CurrentAddress >= kLastRequestable) {
        SendEnd(kStateAwaitEndAck);
        return;
    }
    Transmit(ReadRequest(context.CurrentAddress, context.ReadBlockLength),
             context.ReadBlockLength + kDataFrameOverhead);
}

void LinkEngine::NextReadBlock() {
    context.CurrentAddress += context.ReadBlockLength;
    if (context.CurrentAddress > context.EndAddress) {
        SendEnd(kStateAwaitEndAck);
        return;
    }
    if (context.Operation != kOperationMessageRead)
        UpdateProgress();
    SendReadRequest();
}

void LinkEngine::SendWriteBlock() {
    if (context.EndAddress < context.CurrentAddress) {
        SendEnd(kStateAwaitEndAck);
        return;
    }
    const auto block = std::span(codeplug.image.bytes)
                           .subspan(static_cast<std::size_t>(context.CurrentAddress),
                                    static_cast<std::size_t>(context.WriteBlockLength));
    Transmit(DataFrame(context.CurrentAddress, block), 1);
}

void LinkEngine::NextWriteBlock() {
    context.CurrentAddress += context.WriteBlockLength;
    if (context.CurrentAddress >= kWriteSkipFirst && context.CurrentAddress <= kWriteSkipLast)
        context.CurrentAddress = kWriteAfterSkip;
    UpdateProgress();
    if (context.CurrentAddress > context.EndAddress)
        SendEnd(kStateAwaitEndAck);
    else
        SendWriteBlock();
}

void LinkEngine::SendEnd(std::int16_t endState) {
    context.State = endState;
    Transmit(kEndFrame, 1);
}

void LinkEngine::RequestTestData() {
    context.ReplyOffset = 0;
    awaitingTestData = true;
    port.TakeAllInput();
    Transmit(ReadRequest(0x0000, context.ReadBlockLength),
             context.ReadBlockLength + kDataFrameOverhead);
}

void LinkEngine::SendTestData() {
    const auto testData = data.GetFactoryTestData();
    const auto length = std::min<std::size_t>(testData.size(), context.WriteBlockLength);
    context.ReplyOffset = 0;
    Transmit(DataFrame(0x0000, std::span(testData).first(length)), 1);
}

void LinkEngine::ResetRetries() {
    context.WakeupRetries = kAttempts;
    context.IdentRetries = kAttempts;
    context.PasswordRetries = kAttempts;
    const double span = context.Operation == kOperationWrite ? kWriteSpan / context.WriteBlockLength
                                                             : kReadSpan / context.ReadBlockLength;
    context.BlockRetries.assign(static_cast<std::size_t>(std::lround(span)) + 1, kAttempts);
}

void LinkEngine::UpdateProgress() {
    const double moved = (context.CurrentAddress - context.StartAddress) * 100.0;
    const double whole = context.EndAddress - context.StartAddress + 16;
    const auto percent = static_cast<std::int16_t>(std::lround(moved / whole));
    if (percent > context.LastPercent) {
        context.LastPercent = percent;
        user.Progress(percent);
    }
}

bool LinkEngine::CheckIdentity() {
    timer.Stop();
    const auto language = app.LanguageIndex;
    if (identity.Model != app.modelText) {
        user.ShowMessage(BuiltInMessages(BuiltInMessage::WrongModel, language) + "\r\nPC is " +
                             app.modelText + "\r\nRadio is " + identity.Model,
                         LinkIcon::None);
        identity.Model = app.modelText;
        return false;
    }
    if (identity.Version != app.expectedVersion) {
        user.ShowMessage(BuiltInMessages(BuiltInMessage::WrongVersion, language), LinkIcon::None);
        return false;
    }
    if (context.Operation != kOperationWrite)
        return true;
    if (identity.BandCode != app.BandCode &&
        !(IsThreeOrSeven(identity.BandCode) && IsThreeOrSeven(app.BandCode))) {
        user.ShowMessage(BuiltInMessages(BuiltInMessage::WrongBand, language), LinkIcon::Warning);
        return false;
    }
    if (identity.Killed || identity.Stunned) {
        const auto entry =
            identity.Killed ? BuiltInMessage::RadioKilled : BuiltInMessage::RadioStunned;
        user.ShowMessage(BuiltInMessages(entry, language), LinkIcon::None);
        return false;
    }
    return true;
}

void LinkEngine::AdvanceLink(std::int16_t stateOverride) {
    timer.Stop();
    if (stateOverride > 0)
        context.State = stateOverride;
    const bool writing = context.Operation == kOperationWrite;
    switch (context.State) {
    case kStateAwaitWakeupAck:
        context.State = kStateAwaitIdentification;
        if (context.Operation != kOperationMessageRead)
            user.Progress(0);
        SendIdentRequest();
        break;
    case kStateAwaitIdentification:
        context.State = kStateAwaitPasswordBlock;
        SendPasswordRequest();
        break;
    case kStateAwaitPasswordBlock:
        context.State = kStateTransfer;
        StartTransfer();
        break;
    case kStateTransfer:
        if (!writing) {
            NextReadBlock();
        } else if (context.FactoryWritten) {
            // The test data are in: wake the radio again for the ordinary write.
            ResetRetries();
            context.State = kStateAwaitWakeupAck;
            SendWakeup();
        } else {
            NextWriteBlock();
        }
        break;
    case kStateFactoryTransfer:
        context.State = kStateTransfer;
        SendTestData();
        break;
    case kStateAwaitRestartAck:
        SendWakeup();
        break;
    case kStateAwaitEndAck:
        FinishLink(true);
        break;
    default:
        break;
    }
}

void LinkEngine::StartTransfer() {
    // After a restart the transfer goes on with the block that was outstanding.
    const bool begun = context.CurrentAddress >= context.StartAddress;
    if (context.Operation == kOperationWrite) {
        if (context.FactoryWritten) {
            context.State = kStateFactoryTransfer;
            RequestTestData();
        } else if (begun) {
            SendWriteBlock();
        } else {
            NextWriteBlock();
        }
    } else if (begun) {
        SendReadRequest();
    } else if (context.Operation == kOperationRead && app.FactoryMode) {
        RequestTestData();
    } else {
        NextReadBlock();
    }
}

void LinkEngine::ResendCurrentBlock() {
    if (context.Operation == kOperationWrite)
        SendWriteBlock();
    else
        SendReadRequest();
}

void LinkEngine::FinishLink(bool success) {
    if (!Busy())
        return;
    timer.Stop();
    if (port.IsOpen())
        port.Close();
    const auto operation = static_cast<LinkOperation>(context.Operation);
    std::string text;
    if (!success) {
        text = FailureText(operation);
    } else if (operation == kOperationRead) {
        data.TakeOverRead(identity);
        text = app.texts.GetLanguageText(2004);
    } else if (operation == kOperationWrite) {
        text = app.texts.GetLanguageText(2005);
    } else {
        data.DecodeEmbeddedMessage();
    }
    context.State = kStateIdle;
    context.Operation = kOperationNone;
    context.FactoryWritten = false;
    awaitingTestData = false;
    user.Finished(operation, success, text);
}

std::string LinkEngine::FailureText(std::int32_t operation) const {
    switch (operation) {
    case kOperationRead:
        return app.texts.GetLanguageText(2006);
    case kOperationWrite:
        return app.texts.GetLanguageText(2007);
    default:
        return app.texts.GetLanguageText(2008);
    }
}

void LinkEngine::OnLinkReceive() {
    const Bytes reply = port.TakeAllInput();
    // Nothing is outstanding while idle, and a question on screen is answered first.
    if (!Busy() || asking || context.State == kStateIdle)
        return;
    if (HandleReply(reply))
        AdvanceLink();
}

bool LinkEngine::HandleReply(std::span<const std::uint8_t> reply) {
    const auto state = context.State;
    const bool writing = context.Operation == kOperationWrite;
    const bool single = reply.size() == 1;
    // A reply counts only in the step that waits for it; anything else is left to the timer.
    if (single && reply[0] == kAck)
        return state == kStateAwaitRestartAck || state == kStateAwaitEndAck ||
               (state == kStateTransfer && writing);
    if (single && reply[0] == kResend) {
        if (state == kStateTransfer && writing) {
            timer.Stop();
            if (context.FactoryWritten)
                SendTestData();
            else
                SendWriteBlock();
        }
        return false;
    }
    if (std::ranges::equal(reply, kWakeupAck))
        return state == kStateAwaitWakeupAck;
    if (IsIdentificationBlock(reply)) {
        if (state != kStateAwaitIdentification)
            return false;
        AcceptIdentification(reply);
        return Busy() && context.State == kStateAwaitIdentification;
    }
    if (state == kStateAwaitPasswordBlock &&
        IsDataFrameFor(reply, kPasswordBlockAddress, context.ReadBlockLength)) {
        HandlePasswordBlock(reply);
        return Busy() && context.State == kStateAwaitPasswordBlock;
    }
    const bool testDataStep =
        state == kStateFactoryTransfer || (state == kStateTransfer && !writing);
    if (awaitingTestData && testDataStep && IsDataFrameFor(reply, 0x0000, -1)) {
        TakeTestData(reply);
        return true;
    }
    if (state == kStateTransfer && !writing &&
        IsDataFrameFor(reply, context.CurrentAddress, context.ReadBlockLength)) {
        std::ranges::copy(DataFrameBytes(reply),
                          codeplug.image.bytes.begin() + context.CurrentAddress);
        return true;
    }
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
    if (!CheckIdentity()) {
        timer.Stop();
        FinishLink(false);
    }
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
            SendEnd(kStateAwaitRestartAck);
            return;
        }
    }
    FinishLink(false);
}

void LinkEngine::TakeTestData(std::span<const std::uint8_t> reply) {
    awaitingTestData = false;
    const auto radioBytes = DataFrameBytes(reply);
    std::array<std::uint8_t, 16> testData{};
    if (context.Operation == kOperationWrite) {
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
    const bool retry = user.AskRetryCancel(app.texts.GetLanguageText(2003));
    asking = false;
    return retry;
}

void LinkEngine::AskRestart(bool closePort, bool reopenPort) {
    if (closePort && port.IsOpen())
        port.Close();
    if (!AskRetry()) {
        FinishLink(false);
        return;
    }
    if (reopenPort && !EnsurePortOpen())
        return;
    ResetRetries();
    SendEnd(kStateAwaitRestartAck);
}

void LinkEngine::RetryStage(std::int16_t& retries, void (LinkEngine::*resend)(), bool closePort) {
    if (retries-- > 1) {
        (this->*resend)();
        return;
    }
    if (context.Operation == kOperationMessageRead) {
        FinishLink(false);
        return;
    }
    AskRestart(closePort, closePort);
}

int LinkEngine::BlockLength() const {
    return context.Operation == kOperationWrite ? context.WriteBlockLength
                                                : context.ReadBlockLength;
}

void LinkEngine::OnReplyTimeout() {
    if (!Busy() || asking)
        return;
    timer.Stop();
    switch (context.State) {
    case kStateAwaitWakeupAck:
        RetryStage(context.WakeupRetries, &LinkEngine::SendWakeup, true);
        break;
    case kStateAwaitIdentification:
        RetryStage(context.IdentRetries, &LinkEngine::SendIdentRequest, true);
        break;
    case kStateAwaitPasswordBlock:
        RetryStage(context.PasswordRetries, &LinkEngine::SendPasswordRequest, false);
        break;
    case kStateTransfer: {
        const int offset = context.CurrentAddress - context.StartAddress;
        const int index = offset < 0 ? -1 : offset / BlockLength();
        if (index < 0 || index >= static_cast<int>(context.BlockRetries.size())) {
            FinishLink(false);
            break;
        }
        if (--context.BlockRetries[static_cast<std::size_t>(index)] >= 1)
            ResendCurrentBlock();
        else if (context.Operation == kOperationMessageRead)
            FinishLink(false);
        else
            AskRestart(false, false);
        break;
    }
    case kStateFactoryTransfer:
        AskRestart(true, true);
        break;
    case kStateAwaitRestartAck:
        if (AskRetry())
            SendEnd(kStateAwaitRestartAck);
        else
            FinishLink(false);
        break;
    case kStateAwaitEndAck:
        // The radio has everything; an unanswered end frame does not undo that.
        FinishLink(true);
        break;
    default:
        break;
    }
}

void LinkEngine::OnPortError(const std::string& /*reason*/) {
    // A question on screen is answered first: its next send finds the port closed and fails.
    if (!Busy() || asking || context.State == kStateIdle)
        return;
    FinishLink(false);
}

} // namespace krv
