/*
 * Implements the fakes that drive LinkEngine step by step inside one test. Frames the engine
 * writes are recorded on the port. A FakeRadio turns the newest recorded frame into reply bytes,
 * which arrive back on the port and raise the receive event. When no reply comes, the test fires
 * the timer instead. LinkRig::Pump repeats that choice until the engine is idle, while a
 * per-process language file gives each message number its own text.
 */
#include "link/support/link_fakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <utility>

namespace krv::test {

// The port number and device are ignored. opens counts every attempt, and openable alone decides
// the result.
bool FakePort::Open(int, const std::string&) {
    ++opens;
    open = openable;
    return open;
}

// A write fails while closed or while writable is cleared, and a failed write is not recorded in
// sent.
bool FakePort::Write(const Bytes& bytes) {
    if (!open || !writable)
        return false;
    sent.push_back(bytes);
    return true;
}

Bytes FakePort::TakeAllInput() {
    // Hands over everything received and leaves input empty, so the next event counts only new
    // bytes.
    return std::exchange(input, {});
}

void FakePort::Arrive(const Bytes& bytes) {
    input.insert(input.end(), bytes.begin(), bytes.end());
    // Bytes always queue, but the event fires only with the port open, a handler set and at least
    // threshold bytes waiting. With threshold 16, arrivals of 8 and 8 bytes give one event, on the
    // second.
    if (open && events && input.size() >= threshold)
        events->OnLinkReceive();
}

void FakePort::Vanish() {
    // The port is closed before the error is reported, so a handler that asks IsOpen sees it
    // closed.
    open = false;
    if (events)
        events->OnPortError("device removed");
}

void FakeTimer::Start(int ms) {
    active = true;
    lastMs = ms;
}

void FakeTimer::Fire() {
    // Firing a stopped timer fails the test, and the ASSERT returns at once, so OnReplyTimeout is
    // not called then.
    ASSERT_TRUE(active) << "the reply timer was not running";
    active = false;
    if (events)
        events->OnReplyTimeout();
}

void ScriptedUser::ShowMessage(const std::string& text, LinkIcon icon) {
    messages.push_back(text);
    icons.push_back(icon);
}

bool ScriptedUser::AskRetryCancel(const std::string& text) {
    questions.push_back(text);
    // duringQuestion runs before the answer is taken, so a test can act while the question is
    // open.
    if (duringQuestion)
        duringQuestion();
    // With no scripted answers left, the answer is Cancel.
    if (retryAnswers.empty())
        return false;
    const bool retry = retryAnswers.front();
    retryAnswers.pop_front();
    return retry;
}

bool ScriptedUser::AskOkCancel(const std::string& text) {
    questions.push_back(text);
    // Records the text and always answers with confirm.
    return confirm;
}

std::optional<std::string> ScriptedUser::AskPassword(const std::string& current) {
    passwordShown.push_back(current);
    if (duringQuestion)
        duringQuestion();
    if (passwordAnswers.empty())
        return std::nullopt;
    auto answer = passwordAnswers.front();
    passwordAnswers.pop_front();
    return answer;
}

void ScriptedUser::Finished(LinkOperation operation, bool success, const std::string& text) {
    ++finishedCount;
    finishedOperation = operation;
    finishedSuccess = success;
    finishedText = text;
}

void FakeData::InitCommData() {
    ++inits;
    // Each init resets the whole image to 0xFF, so bytes no read has touched stay 0xFF.
    codeplug.image.bytes.fill(0xFF);
}

bool FakeData::SetCommData() {
    ++encodeCalls;
    return encodes;
}

void FakeData::TakeOverRead(const RadioIdentity& radio) {
    ++takeOvers;
    takenOver = radio;
    // The image is copied at take-over, so later changes to the codeplug do not alter what the
    // test checks.
    imageAtTakeOver = codeplug.image;
}

std::string FakeData::BandDescription(int bandCode) const {
    return "band " + std::to_string(bandCode);
}

void FakeData::SetFactoryTestData(const std::array<std::uint8_t, 16>& bytes) {
    ++testDataSets;
    testData = bytes;
}

// Byte i holds (i * 7 + i / 16) modulo 256; address 17, for example, holds 119 + 1 = 120.
FakeRadio::FakeRadio() {
    // A recognisable pattern, different in every block.
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>(i * 7 + i / 16);
    // No password.
    for (std::size_t i = 0x4C; i <= 0x4F; ++i)
        memory[i] = 0xFF;
}

// Builds the 16-byte answer with fixed first and last bytes. Up to 7 model characters go from byte
// 1, the band at 8, up to 4 version characters from byte 9, and options and status at 13 and 14.
// Unused places stay zero.
Bytes FakeRadio::IdentificationBlock() const {
    Bytes block(16, 0x00);
    block[0] = 0x49;
    for (std::size_t i = 0; i < model.size() && i < 7; ++i)
        block[1 + i] = static_cast<std::uint8_t>(model[i]);
    block[8] = band;
    for (std::size_t i = 0; i < version.size() && i < 4; ++i)
        block[9 + i] = static_cast<std::uint8_t>(version[i]);
    block[13] = options;
    block[14] = status;
    block[15] = 0x06;
    return block;
}

// The checks run in order. Wake-up frames get the wake-up acknowledgement, and any frame that
// matches none of them gets no answer, which leaves the rig to fire the timer.
std::optional<Bytes> FakeRadio::Answer(const Bytes& frame) {
    if (frame == kWakeupFrame || frame == kFactoryWakeupFrame)
        return kWakeupAck;
    if (frame == Bytes{kIdentRequest})
        return IdentificationBlock();
    if (frame == kEndFrame)
        return Bytes{kAck};
    if (frame.size() == 4 && frame[0] == kReadCommand) {
        // The address is big-endian in bytes 1 and 2, and byte 3 is the count. Bytes 0x08, 0x05,
        // 0x10 return 16 bytes from address 2053.
        const int address = frame[1] * 256 + frame[2];
        return DataFrame(address, std::span(memory).subspan(address, frame[3]));
    }
    if (frame.size() > 6 && frame[0] == kDataCommand) {
        // The checksum sits second from the end. A mismatch gets a resend request and leaves
        // memory and writtenAddresses unchanged.
        if (frame[frame.size() - 2] != FrameChecksum(frame))
            return Bytes{kResend};
        const int address = frame[1] * 256 + frame[2];
        writtenAddresses.push_back(address);
        // The payload runs from byte 4 up to, but not including, the checksum and the last byte.
        std::copy(frame.begin() + 4, frame.end() - 2, memory.begin() + address);
        return Bytes{kAck};
    }
    return std::nullopt;
}

namespace {

std::filesystem::path LanguageFile() {
    // One file per process: ctest runs test cases side by side, and one process must never
    // read the file while another rewrites it.
    const auto path = std::filesystem::path(testing::TempDir()) /
                      ("krv_link_texts_" + std::to_string(getpid()) + ".ini");
    std::ofstream out(path, std::ios::trunc);
    // Only numbers 2002 to 2008 are written, all under [OTHER], and trunc rewrites the file whole.
    out << "[OTHER]\n2002=" << kPortError << "\n2003=" << kNoAnswer << "\n2004=" << kReadDone
        << "\n2005=" << kWriteDone << "\n2006=" << kReadFailed << "\n2007=" << kWriteFailed
        << "\n2008=" << kMessageFailed << "\n";
    return path;
}

} // namespace

LinkRig::LinkRig() {
    // Being static, the file is written once per process, by the first rig, and every later rig
    // loads the same path.
    static const std::filesystem::path texts = LanguageFile();
    app.texts.Load(texts);
}

void LinkRig::Start(LinkOperation operation) {
    engine.Context().Operation = operation;
    ASSERT_TRUE(engine.OpenLink());
    // Only a write in factory mode sends the factory wake-up; a read in factory mode sends the
    // normal one.
    if (operation == kOperationWrite && app.FactoryMode)
        engine.SendFactoryWakeup();
    else
        engine.SendWakeup();
}

bool LinkRig::AnswerLast() {
    // Returns false when no frame is new or the radio has no answer. In either case the newest
    // frame now counts as answered.
    if (port.sent.size() == answered)
        return false;
    answered = port.sent.size();
    if (auto reply = radio.Answer(port.sent.back())) {
        port.Arrive(*reply);
        return true;
    }
    return false;
}

void LinkRig::Pump(
    const std::function<std::optional<Bytes>(const Bytes&, std::optional<Bytes>)>& answer) {
    // Far more steps than the longest transfer needs: a connection that never ends fails here.
    for (int step = 0; step < 20000 && engine.Busy(); ++step) {
        // Only the newest frame is answered; earlier frames sent since the last step get no reply.
        if (port.sent.size() > answered) {
            answered = port.sent.size();
            auto reply = radio.Answer(port.sent.back());
            // The test's function sees the radio's reply and may replace or drop it. A dropped
            // reply falls through to firing the timer.
            if (answer)
                reply = answer(port.sent.back(), reply);
            if (reply) {
                port.Arrive(*reply);
                // Loops again so a frame sent in reaction to this reply is answered before any
                // timeout.
                continue;
            }
        }
        if (!engine.Busy())
            break;
        // With no reply to deliver, the engine must be waiting on the timer, and firing it moves
        // the link on.
        ASSERT_TRUE(timer.active) << "the link waits with no reply timer running";
        timer.Fire();
    }
    // Fails when 20000 steps pass and the engine is still busy.
    ASSERT_FALSE(engine.Busy()) << "the connection never ended";
}

std::vector<Bytes> LinkRig::SentFrames(std::uint8_t command) const {
    // Keeps the sending order and skips empty frames.
    std::vector<Bytes> frames;
    for (const Bytes& frame : port.sent) {
        if (!frame.empty() && frame[0] == command)
            frames.push_back(frame);
    }
    return frames;
}

Bytes FrameOf(int address, const std::vector<std::uint8_t>& data) {
    return DataFrame(address, data);
}

Bytes Repeat(std::uint8_t value, std::size_t count) {
    return Bytes(count, value);
}

} // namespace krv::test
