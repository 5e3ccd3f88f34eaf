#pragma once

#include "codeplug/codeplug_image.h"
#include "radio_frames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace krv::sim {

// What the radio reports in its identification block.
struct RadioIdentitySettings {
    std::string model = "KRV660"; // at most 7 characters
    std::uint8_t band = 49;
    std::string version = "V100"; // at most 4 characters
    // Bit 7 5-Tone, bit 6 2-Tone, bit 5 DTMF, bit 4 fourth option: the signalling options of a
    // usual radio.
    std::uint8_t options = 0xE0;
    bool killed = false;
    bool stunned = false;
};

// The radio's side of the programming protocol: it answers each frame from the program with the
// bytes a KRV660 sends back, and keeps its 16,384-byte memory.
class SimulatedRadio {
public:
    SimulatedRadio(const RadioIdentitySettings& identity, const CodeplugImage& memory);

    // The reply to one frame; empty when the radio stays silent.
    Bytes Answer(const ReceivedFrame& frame);

    const CodeplugImage& Memory() const { return memory; }
    // For a test that prepares the radio before the program talks to it.
    CodeplugImage& Memory() { return memory; }
    RadioIdentitySettings& Identity() { return identity; }
    // The address of every data frame stored, in order (a block written twice counts twice).
    const std::vector<std::uint16_t>& StoredAddresses() const { return stored; }
    // Woken by a wake-up frame and not yet sent to sleep by END.
    bool Awake() const { return awake; }
    // The identification block as the radio sends it.
    Bytes IdentificationBlock() const;
    // True once after an END that closed a session in which memory was written.
    bool TakeWriteSessionEnded();

private:
    Bytes AnswerRead(const ReceivedFrame& frame) const;
    Bytes AnswerData(const ReceivedFrame& frame);

    RadioIdentitySettings identity;
    CodeplugImage memory;
    std::vector<std::uint16_t> stored;
    bool awake = false;
    bool written = false;
    bool writeSessionEnded = false;
};

} // namespace krv::sim
