#pragma once

#include "link/link_interfaces.h"
#include "platform/posix/posix_reply_timer.h"

#include <functional>
#include <string>

namespace krv {

// The link's serial port on a POSIX terminal device: 9600 baud, 8N1, raw, no flow control,
// opened exclusively (TIOCEXCL against other openers, an flock against other copies of this
// program, which TIOCEXCL does not stop when they run as root). DTR and RTS are left as they
// are. Nothing happens by itself: RunLinkLoop waits on the device and hands the arrived bytes
// to ServiceInput.
class PosixSerialPort final : public SerialPort {
public:
    PosixSerialPort() = default;
    ~PosixSerialPort() override;
    PosixSerialPort(const PosixSerialPort&) = delete;
    PosixSerialPort& operator=(const PosixSerialPort&) = delete;

    bool Open(int portNumber, const std::string& devicePath) override;
    void Close() override;
    bool IsOpen() const override { return fd >= 0; }
    void Drain() override;
    void SetReceiveThreshold(std::size_t count) override;
    bool Write(const Bytes& bytes) override;
    Bytes TakeAllInput() override;

    // Why the last Open failed or the port was lost.
    const std::string& LastError() const { return lastError; }
    // The open device's descriptor, -1 while closed.
    int Descriptor() const { return fd; }

    // Takes what the device has delivered (poll reported `pollEvents`) and fires OnLinkReceive
    // when the threshold is reached. A hang-up or read error closes the port and fires
    // OnPortError, after the bytes that came before it were handed on.
    void ServiceInput(short pollEvents);

private:
    // Appends whatever is waiting on the device to `input`; false when the device failed.
    bool ReadAvailable();
    void CloseDevice();

    int fd = -1;
    Bytes input;
    std::size_t threshold = 1;
    std::string device;
    std::string lastError;
};

// Delivers the port's and the timer's events until `finished` says the connection is over.
// Returns false when it stopped because nothing could ever happen again (port closed and timer
// stopped while the connection was not finished).
bool RunLinkLoop(PosixSerialPort& port, PosixReplyTimer& timer,
                 const std::function<bool()>& finished);

} // namespace krv
