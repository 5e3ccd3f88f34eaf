#pragma once

#include "fault_injector.h"
#include "radio_frames.h"
#include "simulated_radio.h"

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <span>

namespace krv::sim {

using Clock = std::chrono::steady_clock;

// How the radio's bytes reach the program.
enum class Delivery {
    Whole,       // each reply in one piece, once its last byte has crossed the line
    Bytes,       // every byte on its own as it crosses the line, as a UART hands them over
    RandomSplit, // each reply cut at random points, every piece once its last byte has crossed
};

struct LineSettings {
    int baud = 9600; // 10 bits per byte; 0: no pacing, bytes cross at once
    Delivery delivery = Delivery::Bytes;
    milliseconds turnaround{0}; // between a received frame and the start of the reply
    long silentAfter = -1;      // frames answered before the radio falls silent; -1 never
    long closeAfter = -1;       // frames answered before the radio hangs up; -1 never
    std::uint64_t splitSeed = 1;
};

// The radio at the end of a serial line, without the line's carrier: bytes from the program go in
// with the time they were sent, the radio's answers come out as the pieces the program receives,
// each when its time has come. The line keeps a 9600-baud timetable (the pseudo-terminal and the
// in-process port move bytes at once), cuts the program's bytes into frames, lets the radio
// answer them and applies the faults. The same line serves the simulator process and the link
// tests in process, on a real or a virtual clock.
class RadioLine {
public:
    using WriteSessionHandler = std::function<void(const CodeplugImage&)>;

    RadioLine(SimulatedRadio& radio, const LineSettings& settings, FaultSource& faults,
              std::ostream* log = nullptr);

    // Runs after an END that closed a session in which memory was written, before the END is
    // acknowledged.
    void OnWriteSessionEnded(WriteSessionHandler handler) { onWriteSessionEnded = handler; }

    // Bytes the program sent, all handed to the line at `sentAt`.
    void Receive(std::span<const std::uint8_t> bytes, Clock::time_point sentAt);
    // When the program's last byte has crossed the line: the port's output is drained then.
    Clock::time_point ReceiveFreeAt() const { return receiveFreeAt; }

    // The next piece of the radio's output whose time has come, if any.
    std::optional<Bytes> TakeDue(Clock::time_point now);
    // When the next piece is due; nothing when the radio has nothing to send.
    std::optional<Clock::time_point> NextDue() const;
    bool Idle() const { return pieces.empty(); }
    // The radio has hung up the line (closeAfter).
    bool HangUpRequested() const { return hangUp; }

    Clock::duration ByteTime() const { return byteTime; }
    long FramesReceived() const { return framesReceived; }

private:
    struct Piece {
        Bytes bytes;
        Clock::time_point due;
    };

    void HandleFrame(const ReceivedFrame& frame, Clock::time_point arrived);
    void Send(const Bytes& bytes, Clock::time_point earliest,
              const std::optional<std::vector<std::size_t>>& cuts);
    std::vector<std::size_t> RandomCuts(std::size_t size);
    void LogBytes(const char* tag, std::span<const std::uint8_t> bytes, const std::string& note);

    SimulatedRadio& radio;
    LineSettings settings;
    FaultSource& faults;
    std::ostream* log;
    WriteSessionHandler onWriteSessionEnded;
    FrameSplitter splitter;
    Clock::duration byteTime;
    Clock::time_point receiveFreeAt;
    Clock::time_point sendFreeAt;
    Clock::time_point lastSentAt;
    std::deque<Piece> pieces;
    std::uint64_t splitState;
    long framesReceived = 0;
    bool hangUp = false;
};

} // namespace krv::sim
