#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug_image.h"
#include "link/link_context.h"
#include "link/link_interfaces.h"
#include "link/reply_assembler.h"

#include <array>
#include <span>

namespace krv {

// The program's side of the radio link: wakes the radio, identifies it, checks its password,
// moves the image block by block and ends the connection. Nothing here waits: every step sends
// one frame and returns, and the next step runs from OnLinkReceive or OnReplyTimeout. What
// happens is reported to the LinkUser as notices, questions and a result; the words are theirs.
//
// An acknowledge carries no block number, so a write that met anything irregular (a timeout,
// 0A, an acknowledge that came too soon, a stray byte) is read back on the same connection
// before it counts as done; by default every write is.
class LinkEngine : public LinkEvents {
public:
    static constexpr int kReplyTimeoutMs = 300;
    static constexpr int kAttempts = 3;

    LinkEngine(AppState& app, CodeplugImage& image, SerialPort& port, ReplyTimer& timer,
               LinkUser& user, LinkData& data);
    ~LinkEngine() override;
    LinkEngine(const LinkEngine&) = delete;
    LinkEngine& operator=(const LinkEngine&) = delete;

    // Prepares a connection for `operation` and opens the port. False when the port cannot be
    // opened (the user has been told) and at once for LinkOperation::None.
    bool Open(LinkOperation operation);
    // Starts the prepared connection with the wake-up; a factory write starts with the factory
    // wake-up, so that the tuning bytes go first.
    void Start();
    // Drops a prepared connection without any message: the port is closed, no operation.
    void Cancel();
    // The user gives up the running connection: it ends as failed.
    void Stop();
    // Read back every write (the default), or only one during which something went wrong.
    void SetVerifyEveryWrite(bool every) { verifyEveryWrite = every; }

    // A connection is prepared or running.
    bool Busy() const { return context.Operation != LinkOperation::None; }
    const LinkContext& Context() const { return context; }
    const RadioIdentity& Identity() const { return identity; }
    // New data belongs to no radio: forget what the last radio said about being killed or stunned.
    void ForgetRadioStatus() { identity.Killed = identity.Stunned = false; }

    void OnLinkReceive() override;
    void OnReplyTimeout() override;
    void OnPortError(const std::string& reason) override;

private:
    // Whether the replies keep to the pace of a 9600-baud line; learnt from the wake-up.
    enum class LinePace { Unknown, Paced, Unpaced };

    bool OpenLink();
    void SendNextWakeup();
    void SendWakeup();
    void SendFactoryWakeup();
    void SendIdentRequest();
    void SendPasswordRequest();
    void SendReadRequest();
    void NextReadBlock();
    void SendWriteBlock();
    void NextWriteBlock();
    void SendEnd(LinkState endState);
    void RequestTestData();
    void SendTestData();
    void StartVerification();
    void NextVerifyBlock();
    void ResetRetries();
    void UpdateProgress();
    bool CheckIdentity();
    void AdvanceLink();
    void EndConnection();
    void FinishLink(LinkOutcome outcome, int address = -1);

    bool Transmit(const Bytes& frame, std::size_t threshold);
    void Send(const Bytes& frame, std::size_t threshold);
    void SendWakeupFrame(const Bytes& frame, std::size_t threshold);
    ExpectedReply ReplyForState() const;
    void TakeReplies();
    bool HandleReply(const Bytes& reply);
    bool HandleAcknowledge(const Bytes& reply);
    bool FasterThanTheLine(std::size_t replyLength) const;
    bool CameTooSoon(std::size_t replyLength) const;
    void LearnLinePace(std::size_t replyLength);
    void NoteIrregular();
    bool EnsurePortOpen();
    void AcceptIdentification(std::span<const std::uint8_t> reply);
    void HandlePasswordBlock(std::span<const std::uint8_t> reply);
    void TakeTestData(std::span<const std::uint8_t> reply);
    bool CheckReadBack(std::span<const std::uint8_t> reply);
    void StartTransfer();
    void EnterQuietLine();
    void BlockTimeout();
    void ResendCurrentBlock();
    void RetryStage(std::int16_t& retries, void (LinkEngine::*resend)(), bool closePort);
    void AskRestart(bool closePort, bool reopenPort);
    bool AskRetry();
    bool Writing() const { return context.Operation == LinkOperation::Write; }
    int BlockLength() const;
    bool VerifyPlanned() const;

    AppState& app;
    CodeplugImage& image;
    SerialPort& port;
    ReplyTimer& timer;
    LinkUser& user;
    LinkData& data;

    LinkContext context;
    RadioIdentity identity;
    ReplyAssembler replies;
    bool verifyEveryWrite = true;
    bool asking = false;           // a modal question is open; events wait for its answer
    bool awaitingTestData = false; // the factory test-data request is outstanding
    bool testDataWritten = false;  // the factory write has put `writtenTestData` into the radio
    bool readBackDone = false;
    std::array<std::uint8_t, 16> writtenTestData{};
    std::int16_t verifyRetries = 0; // attempts left for the block being read back
    int quietRestarts = 0;          // stray bytes that kept the line from falling quiet
    std::uint64_t framesSent = 0;
    ReplyTimer::Clock::time_point sentAt;
    std::size_t sentLength = 0;
    LinePace pace = LinePace::Unknown;
    bool droppedTooSoon = false; // an acknowledge for the frame out now was taken as stale
};

} // namespace krv
