#pragma once

#include "link/link_interfaces.h"
#include "radio-sim/model/radio_line.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace krv::sim {

// Time in a world where nothing happens unless an event is due: a transfer that takes a quarter
// of a minute on the line passes in moments, and every run of it is the same.
class VirtualClock {
public:
    Clock::time_point Now() const { return now; }
    void AdvanceTo(Clock::time_point when) { now = std::max(now, when); }

private:
    Clock::time_point now = Clock::time_point{} + std::chrono::hours(1);
};

// The program's serial port at the near end of a RadioLine, in process: what the link writes
// crosses the line at its pace and the radio's pieces arrive as the line hands them over.
// Without a line (or beyond `forwardFrames`) it only records what is written, and a test
// delivers the radio's side with Arrive.
class VirtualPort final : public SerialPort {
public:
    explicit VirtualPort(VirtualClock& clock, std::string device = "virtual0");

    void AttachLine(RadioLine* radioLine) { line = radioLine; }

    bool Open(int portNumber, const std::string& devicePath) override;
    void Close() override;
    bool IsOpen() const override { return open; }
    void Drain() override;
    void SetReceiveThreshold(std::size_t count) override { threshold = count == 0 ? 1 : count; }
    bool Write(const Bytes& bytes) override;
    Bytes TakeAllInput() override;

    // Bytes arriving from the radio: the receive event fires once the threshold is waiting.
    void Arrive(const Bytes& bytes);
    // The adapter is pulled: the port closes, then the link hears of it.
    void Vanish();

    const std::string& Device() const { return device; }
    std::size_t Threshold() const { return threshold; }
    const Bytes& Waiting() const { return input; }

    bool openable = true;
    PortOpenFailure refusal = PortOpenFailure::Unavailable; // why Open fails when not openable
    bool writable = true;
    int opens = 0;
    // How many frames reach the radio; the later ones are only recorded.
    std::size_t forwardFrames = std::numeric_limits<std::size_t>::max();
    std::vector<Bytes> sent; // every write, in order

private:
    VirtualClock& clock;
    std::string device;
    RadioLine* line = nullptr;
    bool open = false;
    std::size_t threshold = 1;
    Bytes input;
};

// The link's reply timer on the virtual clock.
class VirtualTimer final : public ReplyTimer {
public:
    explicit VirtualTimer(VirtualClock& clock)
        : clock(clock) {}

    void Start(int ms) override;
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }
    Clock::time_point Now() const override { return clock.Now(); }

    Clock::time_point Deadline() const { return deadline; }
    // The deadline has come: the timer stops and the link hears of it.
    void Fire();

private:
    VirtualClock& clock;
    bool active = false;
    Clock::time_point deadline;
};

// Runs the events of a port, its line and a timer in time order: the radio's next piece or the
// timer, whichever is due first (the piece when both are).
class VirtualLoop {
public:
    VirtualLoop(VirtualClock& clock, VirtualPort& port, VirtualTimer& timer, RadioLine* line)
        : clock(clock)
        , port(port)
        , timer(timer)
        , line(line) {}

    // Delivers the next event; false when nothing is due ever again.
    bool Step();
    // Steps while `more` holds, at most `limit` events; false when it stopped for another reason.
    bool RunWhile(const std::function<bool()>& more, std::size_t limit = 200000);

private:
    VirtualClock& clock;
    VirtualPort& port;
    VirtualTimer& timer;
    RadioLine* line;
};

} // namespace krv::sim
