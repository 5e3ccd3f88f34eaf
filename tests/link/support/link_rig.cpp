/*
 * Implements the LinkRig that drives LinkEngine and LinkSession over a simulated line. Frames
 * written to the port travel over a simulated line to a simulated radio, with random and named
 * faults. An event loop on a virtual clock delivers replies and timeouts. ScriptedUser and
 * FakeData record notices, confirmations, progress, results and data calls for the tests to check.
 */
#include "link/support/link_rig.h"

#include <gtest/gtest.h>

#include <utility>

namespace krv::test {

// The radio's model is kept beside each notice, so a test can see which model a notice referred
// to.
void ScriptedUser::Notify(LinkNotice notice, const RadioIdentity& radio) {
    notices.push_back(notice);
    noticeModels.push_back(radio.Model);
}

// Counts the question and answers from the queue, and Cancel once the queue runs out.
bool ScriptedUser::AskRetry() {
    ++retryQuestions;
    if (duringQuestion)
        duringQuestion();
    if (retryAnswers.empty())
        return false;
    const bool retry = retryAnswers.front();
    retryAnswers.pop_front();
    return retry;
}

void ScriptedUser::Progress(int percent) {
    progress.push_back(percent);
    // onProgress runs after the value is recorded, so a test can act at a chosen percentage.
    if (onProgress)
        onProgress(percent);
}

bool ScriptedUser::Confirm(LinkOperation operation) {
    confirmations.push_back(operation);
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

void ScriptedUser::Finished(const LinkResult& finished) {
    ++finishedCount;
    // Only the latest result is kept; finishedCount tells how many arrived.
    result = finished;
}

void FakeData::InitCommData() {
    ++inits;
    image.bytes.fill(0xFF);
}

bool FakeData::SetCommData() {
    ++encodeCalls;
    return encodes;
}

void FakeData::TakeOverRead(const RadioIdentity& radio) {
    ++takeOvers;
    takenOver = radio;
    imageAtTakeOver = image;
}

std::string FakeData::BandDescription(int bandCode) const {
    return "band " + std::to_string(bandCode);
}

void FakeData::SetFactoryTestData(const std::array<std::uint8_t, 16>& bytes) {
    ++testDataSets;
    testData = bytes;
}

// 9600 baud with the chosen delivery; UnpacedLine differs only in setting baud to 0.
sim::LineSettings PacedLine(sim::Delivery delivery) {
    sim::LineSettings settings;
    settings.baud = 9600;
    settings.delivery = delivery;
    return settings;
}

sim::LineSettings UnpacedLine(sim::Delivery delivery) {
    sim::LineSettings settings = PacedLine(delivery);
    settings.baud = 0;
    return settings;
}

// The same pattern as the radio fake. Address 0x20 holds (224 + 2) modulo 256 = 0xE2, and 0x4C to
// 0x4F hold 0xFF.
CodeplugImage PatternMemory() {
    CodeplugImage memory;
    for (std::size_t i = 0; i < memory.bytes.size(); ++i)
        memory.bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 16);
    for (std::size_t i = 0x4C; i <= 0x4F; ++i)
        memory.bytes[i] = 0xFF;
    return memory;
}

// The line takes the radio, the settings and the faults. app.comDevice takes the port's device
// name, so texts naming the device name this one.
LinkRig::LinkRig(const sim::LineSettings& settings, const sim::RandomFaults& random,
                 std::vector<sim::NamedFault> named)
    : faults(random, std::move(named))
    , line(radio, settings, faults) {
    port.AttachLine(&line);
    app.comDevice = port.Device();
}

void LinkRig::Start(LinkOperation operation) {
    // If Open fails, the ASSERT returns before the engine is started.
    ASSERT_TRUE(engine.Open(operation));
    engine.Start();
}

void LinkRig::Run() {
    // RunWhile's result tells whether the engine went idle, and a false result fails the test.
    const bool ended = loop.RunWhile([this] { return engine.Busy(); });
    ASSERT_TRUE(ended) << "the connection never ended";
}

void LinkRig::AnswerFrames(std::size_t frames) {
    port.forwardFrames = frames;
    // Runs until the engine is idle or more than `frames` frames are sent. If it is still busy,
    // exactly frames + 1 must have gone out: AnswerFrames(3) stops with the fourth frame sent.
    loop.RunWhile([&] { return engine.Busy() && port.sent.size() <= frames; });
    if (engine.Busy()) {
        ASSERT_EQ(port.sent.size(), frames + 1) << "the link did not get that far";
    }
}

void LinkRig::Wait(std::chrono::milliseconds time) {
    // Only the virtual clock moves; nothing here runs the loop.
    clock.AdvanceTo(clock.Now() + time);
}

std::vector<Bytes> LinkRig::SentFrames(std::uint8_t command) const {
    std::vector<Bytes> frames;
    for (const Bytes& frame : port.sent) {
        if (!frame.empty() && frame[0] == command)
            frames.push_back(frame);
    }
    return frames;
}

// The data frame for the 16 bytes of radio memory starting at address.
Bytes LinkRig::RadioBlock(int address) const {
    const auto& memory = radio.Memory().bytes;
    return FrameOf(address, {memory.begin() + address, memory.begin() + address + 16});
}

Bytes FrameOf(int address, const std::vector<std::uint8_t>& data) {
    // A frame is laid out as command, address high, address low, count, data, then the low byte of
    // the sum of all but the command, then a closing byte. Address 0x0805 with data 1, 2 gives a
    // sum of 8 + 5 + 2 + 1 + 2 = 18.
    Bytes frame{0x57, static_cast<std::uint8_t>(address >> 8),
                static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(data.size())};
    unsigned sum = frame[1] + frame[2] + frame[3];
    for (const std::uint8_t byte : data) {
        frame.push_back(byte);
        sum += byte;
    }
    frame.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    frame.push_back(0x06);
    return frame;
}

int AddressOf(const Bytes& frame) {
    // The address is big-endian in bytes 1 and 2; the frame needs at least three bytes.
    return frame[1] * 256 + frame[2];
}

} // namespace krv::test
