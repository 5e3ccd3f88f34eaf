#pragma once

#include "fault_injector.h"
#include "paced_line.h"
#include "pseudo_terminal.h"
#include "radio_frames.h"
#include "simulated_radio.h"

#include <csignal>
#include <functional>
#include <ostream>

namespace krv::sim {

struct RunnerSettings {
    int baud = 9600;
    int turnaroundMs = 0;
    long silentAfter = -1;
    long closeAfter = -1;
};

// Runs the radio on the terminal: cuts the received bytes into frames, answers them through the
// simulated radio, applies the faults and keeps the line's pace.
class SimRunner {
public:
    using WriteSessionHandler = std::function<void(const CodeplugImage&)>;

    SimRunner(SimulatedRadio& radio, const RunnerSettings& settings, const FaultSettings& faults,
              std::ostream* log, WriteSessionHandler onWriteSessionEnded);

    // Serves the terminal until `stop` is set (by a signal delivered only inside the wait, with
    // `waitMask`) or the radio hangs up. Returns an error text, empty on a normal end.
    std::string Run(PseudoTerminal& terminal, const volatile std::sig_atomic_t& stop,
                    const sigset_t& waitMask);

    // Feeds bytes read from the terminal at `readAt`; public so that the pacing can be driven
    // without a terminal.
    void Receive(std::span<const std::uint8_t> bytes, Clock::time_point readAt);
    PacedLine& Line() { return line; }
    bool HangUpRequested() const { return hangUp; }

private:
    void HandleFrame(const ReceivedFrame& frame, Clock::time_point arrived);
    void LogBytes(const char* tag, std::span<const std::uint8_t> bytes, const std::string& note);
    void LogDiscarded();

    SimulatedRadio& radio;
    RunnerSettings settings;
    FaultInjector faults;
    PacedLine line;
    FrameSplitter splitter;
    std::ostream* log;
    WriteSessionHandler onWriteSessionEnded;
    Clock::time_point lastReadAt;
    long framesReceived = 0;
    bool hangUp = false;
};

} // namespace krv::sim
