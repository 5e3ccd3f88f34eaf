#pragma once

#include "link/link_interfaces.h"

#include <QSerialPort>

#include <string>

namespace krv {

// The link's serial port on QSerialPort: 9600 baud, 8N1, no flow control, opened exclusively;
// DTR and RTS are left as the driver has them.
class SerialPortQt final : public SerialPort {
public:
    SerialPortQt();
    ~SerialPortQt() override;
    SerialPortQt(const SerialPortQt&) = delete;
    SerialPortQt& operator=(const SerialPortQt&) = delete;

    bool Open(int portNumber, const std::string& devicePath) override;
    void Close() override;
    bool IsOpen() const override;
    void Drain() override;
    void SetReceiveThreshold(std::size_t count) override;
    bool Write(const Bytes& bytes) override;
    Bytes TakeAllInput() override;

    // Why the last Open failed or the port was lost.
    const std::string& LastError() const { return lastError; }

private:
    void OnReadyRead();
    void OnError(QSerialPort::SerialPortError error);
    void GiveUp();

    QSerialPort port;
    std::size_t threshold = 1;
    bool opening = false;
    bool failing = false; // a fatal error is being reported; later errors are its echoes
    std::string device;
    std::string lastError;
};

} // namespace krv
