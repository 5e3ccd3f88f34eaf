#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krv {

// What one connection to the radio does.
enum class LinkOperation : std::int32_t {
    None = 0,
    Read = 1,        // the whole memory from the radio
    Write = 2,       // the memory to the radio
    MessageRead = 3, // the embedded message block only
};

// The step a connection waits in; the numbers are those the radio link has always used.
enum class LinkState : std::int16_t {
    Idle = 0,
    AwaitWakeupAck = 1,
    AwaitIdentification = 2,
    AwaitPasswordBlock = 3,
    Transfer = 4,
    FactoryTransfer = 31,
    // A write block went unanswered: the line must stay quiet before the block goes again, and
    // an acknowledge that comes now is the late one of that block.
    AwaitQuietLine = 40,
    AwaitRestartAck = 45,
    AwaitEndAck = 69,
};

// The one state record of the radio link.
struct LinkContext {
    LinkOperation Operation = LinkOperation::None;
    LinkState State = LinkState::Idle;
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
    // Something happened during a write that an acknowledge without a block number cannot
    // settle (a timeout, 0A, a stale, extra or unexpected byte, a restart): the write is read
    // back before it may count as done.
    bool Irregular = false;
    bool Verifying = false; // the written blocks are being read back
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
