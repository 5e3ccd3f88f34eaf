#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krv {

// What one connection to the radio does.
enum LinkOperation : std::int32_t {
    kOperationNone = 0,
    kOperationRead = 1,        // the whole memory from the radio
    kOperationWrite = 2,       // the memory to the radio
    kOperationMessageRead = 3, // the embedded message block only
};

// The step a connection waits in; the numbers are those the radio link has always used.
enum LinkState : std::int16_t {
    kStateIdle = 0,
    kStateAwaitWakeupAck = 1,
    kStateAwaitIdentification = 2,
    kStateAwaitPasswordBlock = 3,
    kStateTransfer = 4,
    kStateFactoryTransfer = 31,
    kStateAwaitRestartAck = 45,
    kStateAwaitEndAck = 69,
};

// The one state record of the radio link.
struct LinkContext {
    std::int32_t Operation = kOperationNone;
    std::int16_t State = kStateIdle;
    std::int16_t WakeupRetries = 0;
    std::int16_t IdentRetries = 0;
    std::int16_t PasswordRetries = 0;
    std::vector<std::int16_t> BlockRetries; // the BlockRetryTable, attempts left per block
    std::int32_t CurrentAddress = 0;
    std::int32_t StartAddress = 0;
    std::int32_t EndAddress = 0;
    std::int32_t ReadBlockLength = 16;
    std::int32_t WriteBlockLength = 16;
    std::int16_t LastPercent = 0;
    std::int32_t ReplyOffset = 0;
    bool FactoryWritten = false; // the factory test-data step of a write is pending
};

// What the radio reported about itself in its identification block; kept after the connection.
struct RadioIdentity {
    std::string Model = "KRV660";
    std::int16_t BandCode = 49;
    std::string BandText;
    std::string Version;
    bool Killed = false;
    bool Stunned = false;
};

} // namespace krv
