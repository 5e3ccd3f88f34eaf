#pragma once

#include "link/link_context.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace krv {

using Bytes = std::vector<std::uint8_t>;

// Where the port and the reply timer deliver their events: the link engine. All calls come on
// the one user-interface thread, one at a time.
class LinkEvents {
public:
    virtual ~LinkEvents() = default;
    // New bytes arrived and at least the receive threshold is waiting in the input buffer.
    virtual void OnLinkReceive() = 0;
    // The reply timer expired (it is single-shot: it is no longer active when this is called).
    virtual void OnReplyTimeout() = 0;
    // The port vanished or failed; the adapter has closed it already. Must not be called again
    // for the same failure.
    virtual void OnPortError(const std::string& reason) = 0;
};

// Why a serial port could not be opened; the user's side words it.
enum class PortOpenFailure {
    Unavailable,      // no such device, not a serial port, or it cannot be set up
    PermissionDenied, // this user may not open the device
    InUse,            // another program holds the device
};

// The serial line to the radio: 9600 baud, no parity, 8 data bits, 1 stop bit, no handshaking,
// raw bytes. DTR and RTS are left as they are.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens the device given by its path when devicePath is not empty, otherwise the port with
    // this COM number. False when it cannot be opened or configured; OpenFailure says why.
    virtual bool Open(int portNumber, const std::string& devicePath) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Waits until everything written so far has left the port; nothing sent is ever thrown
    // away, so a frame that has not finished leaving reaches the radio whole.
    virtual void Drain() = 0;
    // OnLinkReceive fires each time bytes arrive while at least this many are waiting.
    virtual void SetReceiveThreshold(std::size_t count) = 0;
    // False when the port is closed or the bytes could not be handed to the line.
    virtual bool Write(const Bytes& bytes) = 0;
    // The whole input buffer, which is empty afterwards.
    virtual Bytes TakeAllInput() = 0;

    // Why the last Open failed.
    PortOpenFailure OpenFailure() const { return openFailure; }

    void SetEventHandler(LinkEvents* handler) { events = handler; }

protected:
    LinkEvents* events = nullptr;
    PortOpenFailure openFailure = PortOpenFailure::Unavailable;
};

// The single-shot reply timer: OnReplyTimeout fires once, ms milliseconds after Start. It also
// tells the time, so that a reply can be set against the moment its request left.
class ReplyTimer {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~ReplyTimer() = default;
    virtual void Start(int ms) = 0; // restarts a running timer
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    virtual Clock::time_point Now() const { return Clock::now(); }

    void SetEventHandler(LinkEvents* handler) { events = handler; }

protected:
    LinkEvents* events = nullptr;
};

// What the link tells the user on its way; the user's side words it.
enum class LinkNotice {
    PortUnavailable,      // the port cannot be opened, or the wake-up cannot be sent
    PortPermissionDenied, // the port cannot be opened: this user may not use it
    PortInUse,            // the port cannot be opened: another program holds it
    WrongModel,           // the radio is another model (its model in the identity)
    WrongVersion,
    WrongBand, // a write to a radio of another band
    RadioKilled,
    RadioStunned,
};

// How a connection ended.
enum class LinkOutcome {
    Succeeded,
    Failed,
    // A write whose read-back found other bytes in the radio than were sent.
    VerifyMismatch,
};

struct LinkResult {
    LinkOperation operation = LinkOperation::None;
    LinkOutcome outcome = LinkOutcome::Failed;
    int address = -1; // VerifyMismatch: the first address that differs

    bool Succeeded() const { return outcome == LinkOutcome::Succeeded; }
};

// The person at the program: the windows show boxes and the progress window, the command line
// prints and answers from its options, the tests script the answers. The link reports what
// happened; the user's side chooses the words.
class LinkUser {
public:
    virtual ~LinkUser() = default;
    // A message box with an OK button. `radio` is what the radio reported about itself.
    virtual void Notify(LinkNotice notice, const RadioIdentity& radio) = 0;
    // The radio does not answer: Retry/Cancel; true for Retry.
    virtual bool AskRetry() = 0;
    // The question before a read or a write; true for OK.
    virtual bool Confirm(LinkOperation operation) = 0;
    // The password dialog, showing `current`; the entered text, or nothing when cancelled.
    virtual std::optional<std::string> AskPassword(const std::string& current) = 0;
    // The progress window's percentage (Read and Write only).
    virtual void Progress(int percent) = 0;
    // The identification changed the option flags: show or hide the 5-Tone, 2-Tone and DTMF
    // menu entries after them and rebuild the tree.
    virtual void OptionFlagsChanged() = 0;
    // The connection is over and the port closed: close the progress window and report the
    // result. After a successful read the records hold the radio's data; after a successful
    // message read the embedded information is decoded.
    virtual void Finished(const LinkResult& result) = 0;
};

// The records' side of a transfer, kept apart so that the link needs none of the codecs.
class LinkData {
public:
    virtual ~LinkData() = default;
    // Refills the whole image with its fill pattern (InitCommData).
    virtual void InitCommData() = 0;
    // Encodes every record into the image (SetCommData); false when an encoder refused its
    // data, after it has shown its own message.
    virtual bool SetCommData() = 0;
    // After a complete read: the radio's band becomes the program's band (code, text, limits),
    // the image is decoded into the records (GetCommData), the data becomes the untitled
    // "new.dat" and the saved copy is taken.
    virtual void TakeOverRead(const RadioIdentity& radio) = 0;
    // After a message read: decodes the embedded message block only.
    virtual void DecodeEmbeddedMessage() = 0;
    // The band description of a band code.
    virtual std::string BandDescription(int bandCode) const = 0;
    // The radio's 16 factory tuning bytes as the program holds them (FactoryTestData).
    virtual std::array<std::uint8_t, 16> GetFactoryTestData() const = 0;
    virtual void SetFactoryTestData(const std::array<std::uint8_t, 16>& bytes) = 0;
};

} // namespace krv
