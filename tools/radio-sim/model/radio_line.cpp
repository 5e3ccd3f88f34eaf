/*
 * Plays the serial line between the program and the simulated radio on a simulated clock. Receive
 * paces the program's bytes at the byte time, splits them into frames and hands each to
 * HandleFrame. HandleFrame asks the FaultSource, lets the radio answer and shapes the reply. Send
 * cuts the reply into pieces stamped with the time their last byte is out, which the runner
 * collects through NextDue and TakeDue. receiveFreeAt and sendFreeAt carry each direction's busy
 * time between calls.
 */
#include "radio_line.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace krv::sim {
namespace {

constexpr long long kBitsPerByte = 10;
// A frame left incomplete this long was abandoned by the sender; its bytes are dropped so that
// the next frame is recognised.
constexpr milliseconds kStaleFrame{200};
// Random splits: up to this many extra cuts per reply, and up to this long between two pieces
// (a USB adapter's latency), so that the pieces arrive apart even on a line without pacing.
constexpr std::uint64_t kMaxExtraCuts = 3;
constexpr std::uint64_t kMaxPieceGapUs = 5000;

// Ten bits per byte: at 9600 baud that is 10 * 1,000,000,000 / 9600 = 1,041,666 ns, about 1.04 ms;
// a baud of zero or less means no pacing.
Clock::duration ByteTimeAt(int baud) {
    if (baud <= 0)
        return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(
        kBitsPerByte * std::chrono::nanoseconds(std::chrono::seconds(1)).count() / baud));
}

// splitmix64: a small generator whose sequence is the same with every standard library.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::string FaultNote(const FaultDecision& decision, bool refused, const Bytes& reply) {
    std::string note;
    // With no-reply the other faults go unreported, and even no-reply is left out when the radio
    // had nothing to say.
    if (decision.noReply)
        return reply.empty() ? note : " no-reply";
    if (refused)
        note += " refuse";
    if (decision.forgetWrite)
        note += " forget";
    if (decision.badChecksum && !reply.empty() && reply.front() == kDataMark)
        note += " bad-checksum";
    if (!decision.garbageBefore.empty())
        note += " garbage-before";
    if (!decision.garbageAfter.empty())
        note += " garbage-after";
    if (decision.duplicate)
        note += " duplicate";
    if (decision.delay > milliseconds(0))
        note += " late=" + std::to_string(decision.delay.count());
    return note;
}

} // namespace

RadioLine::RadioLine(SimulatedRadio& radio, const LineSettings& settings, FaultSource& faults,
                     std::ostream* log)
    : radio(radio)
    , settings(settings)
    , faults(faults)
    , log(log)
    , byteTime(ByteTimeAt(settings.baud))
    , splitState(settings.splitSeed) {}

void RadioLine::LogBytes(const char* tag, std::span<const std::uint8_t> bytes,
                         const std::string& note) {
    if (log == nullptr)
        return;
    *log << tag;
    for (std::uint8_t byte : bytes) {
        std::array<char, 4> hex{};
        std::snprintf(hex.data(), hex.size(), " %02X", byte);
        *log << hex.data();
    }
    if (!note.empty())
        *log << " #" << note;
    *log << '\n' << std::flush;
}

void RadioLine::Receive(std::span<const std::uint8_t> bytes, Clock::time_point sentAt) {
    if (splitter.HasPartial() && sentAt - lastSentAt > kStaleFrame)
        splitter.DropPartial();
    lastSentAt = sentAt;
    for (std::uint8_t byte : bytes) {
        // Each byte arrives one byte time after the later of its send time and the previous byte's
        // arrival. On an idle line, three bytes sent together at 9600 baud land about 1.04, 2.08
        // and 3.13 ms later, and a frame is handled at its last byte's time.
        receiveFreeAt = std::max(receiveFreeAt, sentAt) + byteTime;
        const std::vector<ReceivedFrame> frames = splitter.Push(byte);
        if (const Bytes discarded = splitter.TakeDiscarded(); !discarded.empty())
            LogBytes("??", discarded, " discarded");
        for (const ReceivedFrame& frame : frames)
            HandleFrame(frame, receiveFreeAt);
    }
}

void RadioLine::HandleFrame(const ReceivedFrame& frame, Clock::time_point arrived) {
    if (hangUp)
        return;
    ++framesReceived;
    // framesReceived is counted before the test, so closeAfter 3 answers three frames and hangs up
    // on the fourth; a negative setting turns the limit off.
    if (settings.closeAfter >= 0 && framesReceived > settings.closeAfter) {
        LogBytes("RX", frame.bytes, " hang-up");
        hangUp = true;
        return;
    }
    if (settings.silentAfter >= 0 && framesReceived > settings.silentAfter) {
        LogBytes("RX", frame.bytes, " silent");
        return;
    }
    const FaultDecision decision = faults.Decide(frame);
    if (decision.lost) {
        LogBytes("RX", frame.bytes, " lost");
        return;
    }
    // A refused write never reaches the radio, so its memory is untouched; while radio.Awake() is
    // false the frame goes to the radio as usual.
    const bool refused =
        decision.refuseWrite && frame.kind == FrameKind::DataFrame && radio.Awake();
    // The copy is taken only when forgetWrite is set, and it replaces whatever Answer stored for a
    // data frame.
    const CodeplugImage before = decision.forgetWrite ? radio.Memory() : CodeplugImage{};
    Bytes reply = refused ? Bytes{kResend} : radio.Answer(frame);
    if (decision.forgetWrite && frame.kind == FrameKind::DataFrame)
        radio.Memory() = before; // acknowledged all the same
    // The memory is saved before the END is acknowledged, so a program that sees the
    // acknowledgement finds the file complete.
    if (radio.TakeWriteSessionEnded() && onWriteSessionEnded)
        onWriteSessionEnded(radio.Memory());
    LogBytes("RX", frame.bytes, FaultNote(decision, refused, reply));
    // With no-reply the radio has still taken the frame and changed its state; only its answer is
    // dropped.
    if (decision.noReply || reply.empty())
        return;
    if (decision.badChecksum && reply.size() >= kDataFrameOverhead && reply.front() == kDataMark)
        ++reply[reply.size() - 2];
    if (decision.duplicate) {
        const Bytes once = reply;
        reply.insert(reply.end(), once.begin(), once.end());
    }
    Bytes out = decision.garbageBefore;
    out.insert(out.end(), reply.begin(), reply.end());
    out.insert(out.end(), decision.garbageAfter.begin(), decision.garbageAfter.end());
    Send(out, arrived + settings.turnaround + decision.delay, decision.cuts);
}

std::vector<std::size_t> RadioLine::RandomCuts(std::size_t size) {
    std::vector<std::size_t> cuts;
    if (size < 2)
        return cuts;
    // Picks one to three cut points between 1 and size - 1, sorted and deduplicated so every piece
    // is non-empty. For 8 bytes, draws of 5, 2 and 5 give cuts 2 and 5.
    const std::uint64_t count = 1 + NextRandom(splitState) % kMaxExtraCuts;
    for (std::uint64_t i = 0; i < count; ++i)
        cuts.push_back(1 + NextRandom(splitState) % (size - 1));
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

void RadioLine::Send(const Bytes& bytes, Clock::time_point earliest,
                     const std::optional<std::vector<std::size_t>>& givenCuts) {
    std::vector<std::size_t> cuts;
    Clock::duration gap{};
    if (givenCuts) {
        cuts = *givenCuts;
    } else if (settings.delivery == Delivery::Bytes) {
        for (std::size_t i = 1; i < bytes.size(); ++i)
            cuts.push_back(i);
    } else if (settings.delivery == Delivery::RandomSplit) {
        cuts = RandomCuts(bytes.size());
        gap = std::chrono::microseconds(NextRandom(splitState) % kMaxPieceGapUs);
    }
    // The final cut at the reply's size makes the last piece end there; given cuts that go
    // backwards, repeat or run past the end are skipped below.
    cuts.push_back(bytes.size());
    // A reply starts no sooner than the end of the previous one, so pieces stay in due order and
    // TakeDue can look at the front only. Each piece is due when its last byte is out, and a piece
    // after the first also waits the gap, which is drawn once per reply.
    Clock::time_point due = std::max(sendFreeAt, earliest);
    std::size_t from = 0;
    for (const std::size_t to : cuts) {
        if (to <= from || to > bytes.size())
            continue;
        if (from > 0)
            due += gap;
        due += byteTime * static_cast<long long>(to - from);
        pieces.push_back({Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                bytes.begin() + static_cast<std::ptrdiff_t>(to)),
                          due});
        from = to;
    }
    sendFreeAt = due;
}

std::optional<Bytes> RadioLine::TakeDue(Clock::time_point now) {
    if (pieces.empty() || pieces.front().due > now)
        return std::nullopt;
    Bytes piece = std::move(pieces.front().bytes);
    pieces.pop_front();
    return piece;
}

std::optional<Clock::time_point> RadioLine::NextDue() const {
    if (pieces.empty())
        return std::nullopt;
    return pieces.front().due;
}

} // namespace krv::sim
