#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "link/link_context.h"
#include "link/link_interfaces.h"

#include <span>

namespace krv {

// The program's side of the radio link: wakes the radio, identifies it, checks its password,
// moves the image block by block and ends the connection. Nothing here waits: every step sends
// one frame and returns, and the next step runs from OnLinkReceive or OnReplyTimeout.
class LinkEngine : public LinkEvents {
public:
    static constexpr int kReplyTimeoutMs = 300;
    static constexpr int kAttempts = 3;

    LinkEngine(AppState& app, Codeplug& codeplug, SerialPort& port, ReplyTimer& timer,
               LinkUser& user, LinkData& data);
    ~LinkEngine() override;
    LinkEngine(const LinkEngine&) = delete;
    LinkEngine& operator=(const LinkEngine&) = delete;

    LinkContext& Context() { return context; }
    const LinkContext& Context() const { return context; }
    const RadioIdentity& Identity() const { return identity; }
    // New data belongs to no radio: forget what the last radio said about being killed or stunned.
    void ForgetRadioStatus() { identity.Killed = identity.Stunned = false; }
    // A connection is prepared or running (the Operation is set).
    bool Busy() const { return context.Operation != kOperationNone; }

    // Prepares a connection for the Operation already set in the context and opens the port.
    // False (after telling the user) when the port cannot be opened or the Operation is none.
    bool OpenLink();
    void SendWakeup();
    // The wake-up that starts a factory write: the test data go first.
    void SendFactoryWakeup();
    void SendIdentRequest();
    void SendPasswordRequest();
    void SendReadRequest();
    void NextReadBlock();
    void SendWriteBlock();
    void NextWriteBlock();
    void SendEnd(std::int16_t endState);
    void RequestTestData();
    void SendTestData();
    void ResetRetries();
    void UpdateProgress();
    bool CheckIdentity();
    void AdvanceLink(std::int16_t stateOverride = 0);
    // Ends the connection: port closed, records taken over after a successful read, outcome
    // reported through LinkUser::Finished. Does nothing when no connection is open.
    void FinishLink(bool success);
    // Drops a prepared connection without any message: the port is closed, Operation 0.
    void CancelLink();

    void OnLinkReceive() override;
    void OnReplyTimeout() override;
    void OnPortError(const std::string& reason) override;

private:
    bool Transmit(const Bytes& frame, std::size_t threshold);
    bool EnsurePortOpen();
    bool HandleReply(std::span<const std::uint8_t> reply);
    void AcceptIdentification(std::span<const std::uint8_t> reply);
    void HandlePasswordBlock(std::span<const std::uint8_t> reply);
    void TakeTestData(std::span<const std::uint8_t> reply);
    void StartTransfer();
    void ResendCurrentBlock();
    void RetryStage(std::int16_t& retries, void (LinkEngine::*resend)(), bool closePort);
    void AskRestart(bool closePort, bool reopenPort);
    bool AskRetry();
    int BlockLength() const;
    std::string FailureText(std::int32_t operation) const;

    AppState& app;
    Codeplug& codeplug;
    SerialPort& port;
    ReplyTimer& timer;
    LinkUser& user;
    LinkData& data;

    LinkContext context;
    RadioIdentity identity;
    bool asking = false;           // a modal question is open; events wait for its answer
    bool awaitingTestData = false; // the factory test-data request is outstanding
};

} // namespace krv
